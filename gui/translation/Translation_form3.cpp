/*
 * The translation window: a sequence editor, a pane for the translated frames, and panels of
 * commands that open beside them. A sequence comes into the editor from a numbered sequence
 * window, a YWK file or the example. checkType classifies it and may clean it or hand it to the
 * protein window. A translation command turns the text into three compact frames, kept in
 * RichEdit2, RichEdit3 and RichEdit4, and writes a view of them into the pane under a progress box
 * that can cancel it. m_paneView, m_paneKnown and m_paneMarks record whether the pane still holds
 * the view the window wrote and which stretches carry marks, so marking and printing can rebuild
 * the text instead of reading it back. The frames then go to the protein, graph and reading-frame
 * companions through frameSource.
 */
#include "gui/translation/Translation_form3.h"

#include "core/app/examplesequence.h"
#include "core/app/sequencefile.h"
#include "core/common/textfile.h"
#include "core/translation/frameview.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/language.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/progress.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/translation/companions.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

// The current translation window. createTranslationWindow and open fill it through the platform
// helpers.
yarwick::platform::StartupReference<TForm3> Form3;

using namespace yarwick;
using platform::Answer;
using platform::Buttons;
namespace tr = yarwick::translation;

namespace {

// The title of every message box and question this window raises.
const QString kCaption = QStringLiteral("Yarwick");

// Both ways: the English texts bring back the design captions after Spanish.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", u"Translation", u"Traducción" },
    { u"AdvSmoothLabel5", u"Display", u"Mostrar" },
    { u"AdvSmoothLabel6", u"Select", u"Seleccionar" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"ButtonABRIR", u"Open", u"Abrir" },
    { u"ButtonPRINT", u"Print", u"Imprimir" },
    { u"Btn1LetterCode", u"1 letter code", u"Código 1 letra" },
    { u"Btn3LetterCode", u"3 letters code", u"Código 3 letras" },
    { u"BtnSelectedText", u"Selected text", u"Texto seleccionado" },
    { u"Mitochondrial", u"Mitochondrial", u"Mitocondrial" },
    { u"BitOPENFILE", u"File YWK", u"Archivo YWK" },
    { u"BitOPENSEQ1", u"Sequence 1", u"Secuencia 1" },
    { u"BitOPENSEQ2", u"Sequence 2", u"Secuencia 2" },
    { u"BitOPENSEQ3", u"Sequence  3", u"Secuencia 3" },
    { u"BitOPENSEQ4", u"Sequence  4", u"Secuencia 4" },
    { u"BitOPENSEQ5", u"Sequence  5", u"Secuencia 5" },
    { u"ButtonGeneticCode", u"Genetic code", u"Código genético" },
    { u"ButtonEDITAR", u"Edit sequence", u"EditarSecuencia" },
    { u"BtnRevCom", u"Reverse & Complementary", u"Reversa y Complementaria" },
    { u"BtnReversa", u"Reverse", u"Reversa" },
    { u"BtnComplementaria", u"Complementary", u"Complementaria" },
    { u"AdvSmoothButton16", u"Delete other characters", u"Eliminar otros caracteres" },
    { u"AdvSmoothButton8", u"Find", u"Buscar" },
    { u"AdvSmoothButton1", u"Delete data", u"Borrar datos" },
    { u"BtnVertebrate", u"Vertebrate", u"Vertebrados" },
    { u"BtnMus", u"Mus", u"Ratón" },
    { u"BitGraphic", u"Graph", u"Gráfica" },
    { u"BitOpenORF", u"ORF", u"Marco Lectura" },
    { u"BitPROTEIN", u"Protein", u"Proteína" },
    { u"Button1", u"Frame 1", u"Marco 1" },
    { u"Button2", u"Frame 2", u"Marco 2" },
    { u"Button3", u"Frame 3", u"Marco 3" },
    { u"Button11", u"Frame 1 only", u"Solo marco 1" },
    { u"Button12", u"Frame 2 only", u"Solo marco 2" },
    { u"Button13", u"Frame 3 only", u"Solo marco 3" },
    { u"BtnLabelStops", u"Label stop", u"Marcar stop" },
    { u"BtnLabelMet", u"Label Met", u"Marcar Metionina" },
    { u"BtnSeQExample", u"Sequence Example", u"Secuencia Ejemplo" },
    { u"Label2", u"* stop codon", u"* Codón stop" },
    { u"BotonDelete", u"Delete Translated Sequence", u"Borra secuencia traducida" },
};

// Handed to ToolWindow in the constructor: the caption in both languages, the caption table, the
// size the layout was designed for, the staged screen fit and a maximised first showing.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Translation"),
    .spanishCaption = QStringLiteral("Traducción"),
    .captions = kCaptions,
    .designedSize = QSize(1284, 749), // the client area the screen fit scales
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

// Inside a block of the frame view lines end in a line separator: a block is
// one paragraph, and a long view lays out in a tenth of the paragraphs. The
// pane's plain text and its positions read it as a line break.
constexpr QChar kPaneLineBreak = QChar::LineSeparator;

// Each TextPair holds the English text, then the Spanish one, and platform::text picks one by
// language(). BtnLabelStopsClick shows this one when marking finds no '*' in the pane.
constexpr TextPair kNoStopCodon {
    u"No stop codon was found in the sequence",
    u"No se ha encontrado codón de parada en la secuencia",
};
// Shown by BtnLabelMetClick when no Met mark is found: "M" in one-letter code, "Met" in
// three-letter code.
constexpr TextPair kNoMetCodon {
    u"No Methinonine codon was found in the sequence",
    u"No se ha encontrado codón de Metionina en la secuencia",
};
// BotonDeleteClick asks this before it empties the pane. The sequence editor is not touched.
constexpr TextPair kClearTranslated {
    u"The translated sequence will be cleared",
    u"La secuencia trasducida se borrará",
};
// Button1Click shows this in the window's language when frame 1 is empty.
constexpr TextPair kTranslateFirst {
    u"Please, first translate the sequence",
    u"Por favor, primero traduzca la secuencia",
};
// BtnComplementariaClick asks this when the model's NucleicAcidMark is '2'. A Yes rewrites the
// editor with m_model.RnaToDna.
constexpr TextPair kRnaToDna {
    u"The sequence is RNA. Change to DNA?",
    u"La secuencia es ARN. Cambiar a ADN?",
};
// Shown when the RNA question is declined. The editor then stays as it was.
constexpr TextPair kNoComplementOfRna {
    u"There is no complementary sequence to RNA",
    u"No hay secuencia complementaria de un ARN",
};
// Shown by AdvSmoothButton16Click when tr::nonNucleotideCount finds nothing to remove.
constexpr TextPair kAllNucleotides {
    u"All characters in the sequence are nucleotides",
    u"Todos los caracteres de la secuencia son nucleótidos",
};
// %1 takes the removed count. For example, 3 gives "The sequence had 3 characters ...".
constexpr TextPair kOthersRemoved {
    u"The sequence had %1 characters without nucleotide code in it and were removed",
    u"La secuencia tenía %1 caracteres sin código de nuleótidos y han sido eliminados",
};
// Shown through BtnSequenceEmptyClick whenever editorHasText finds the editor empty.
constexpr TextPair kSequenceEmpty {
    u"The sequence is empty. Load, write or paste one sequence",
    u"La secuencia está vacía. Cargue, escriba o pegue una secuencia",
};
// The refusal checkType shows after a No to either of its two questions. The command that asked
// then stops.
constexpr TextPair kCannotUse {
    u"Sorry, this text can not be used in this application",
    u"Lo sentimos pero este texto no puede ser usado en esta aplicación",
};
// Asked by checkType for kind 'X', after the characters that are not nucleotide letters have been
// coloured red.
constexpr TextPair kDeleteOthers {
    u"Yarwick detected that the text contains characters that are neither nucleotides nor aminoacids. Do you "
    u"want to delete other characters than A,G,C,T or U ?",
    u"Yarwick detecta que el texto contiene caracteres que no pertenece a un ácido nucleíco o a una proteína. "
    u"¿Quiere borrar caracteres que no son de A,G,C,T or U?",
};
// Asked by checkType for kinds 'A' and 'B'. A Yes hands the whole editor text to the protein
// window.
constexpr TextPair kOpenProtein {
    u"Yarwick detected that the sequence bay be made up of aminoacids. Do you want to open the protein "
    u"application?",
    u"Yarwick detecta que la secuencia puede ser de aminoácidos. ¿Quiere abrir la aplicación de proteínas?",
};
// Asked by BtnClearClick before the editor, the pane and the frames are all emptied.
constexpr TextPair kSequenceCleared { u"The sequence will be cleared", u"La secuencia se borrará" };

// The help menus are written as UTF-8 literals, and this keeps their Spanish accents when they
// become QStrings.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A selection as the editor hands it out, with its line breaks as "\n".
QString selectedText(const QTextEdit *edit)
{
    // QTextCursor::selectedText gives paragraph breaks as U+2029, and line separators stay as
    // U+2028. Both become '\n' so the text reads as plain lines.
    QString t = edit->textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, u'\n');
    t.replace(QChar::LineSeparator, u'\n');
    return t;
}

} // namespace

// Makes a new window current in Form3 and runs FormCreate on it, the screen fit and the language,
// before returning it. No maximising is asked for here, unlike open(true).
TForm3 *createTranslationWindow()
{
    TForm3 *w = platform::createCurrent(Form3);
    w->FormCreate();
    return w;
}

// Always makes a new window (Reuse::New). The set-up callback runs FormCreate and, when asked,
// adds the maximised state to the state the window already has.
TForm3 *TForm3::open(bool maximised)
{
    return platform::openWindow<TForm3>(Form3, platform::Reuse::New, [maximised](TForm3 &w) {
        w.FormCreate();
        if (maximised)
            w.setWindowState(w.windowState() | Qt::WindowMaximized);
    });
}

TForm3::TForm3(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // buildWindow has to come before buildMenus: the context menus that buildMenus connects need
    // RichEdit1 and RichEditProt to exist.
    buildWindow();
    buildMenus();
    // The language is taken at creation and by the flag buttons, not at
    // each showing.
    startUp([] {});
}

TForm3::~TForm3() = default;

// The object name is the key kCaptions lists the texts under. The buttons made checkable here are
// exactly the seven that toggleButtons returns.
QPushButton *TForm3::makeButton(const QString &name, const QString &text, bool toggle)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setCheckable(toggle);
    return b;
}

// Lays out a header, then one row: the two editors, the hidden command panels, the command column
// and the right-hand button panel. The frame-choice panel floats over the window. The method ends
// by wiring every button to its handler.
void TForm3::buildWindow()
{
    setObjectName(QStringLiteral("Form3"));
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));

    // Header
    auto *header = new QHBoxLayout;
    // Each flag button applies one language's texts directly; see BitEspanolClick and
    // BitEnglishClick.
    BitEspanol = makeButton(QStringLiteral("BitEspanol"), QStringLiteral("ES"));
    BitEnglish = makeButton(QStringLiteral("BitEnglish"), QStringLiteral("EN"));
    BitEspanol->setToolTip(QStringLiteral("Español"));
    BitEnglish->setToolTip(QStringLiteral("English"));
    for (QPushButton *b : { BitEspanol, BitEnglish })
        b->setFixedWidth(36);
    Cabecera = new QLabel(QStringLiteral("Translation"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    platform::styleWidget(Cabecera, platform::pixelFont(QStringLiteral("Tahoma"), 24, true),
        QStringLiteral("color: white; background: #1f4e79; padding: 4px;"));
    // The status caption. It stays hidden until setStatus gives it text, and every type check
    // hides it again.
    AdvSmoothLabel7 = new QLabel;
    AdvSmoothLabel7->setObjectName(QStringLiteral("AdvSmoothLabel7"));
    platform::styleWidget(AdvSmoothLabel7, platform::pixelFont(QStringLiteral("Tahoma"), 18, true),
        QStringLiteral("color: #1f4e79; padding: 4px;"));
    AdvSmoothLabel7->hide();
    header->addWidget(BitEspanol);
    header->addWidget(BitEnglish);
    header->addWidget(Cabecera, 1);
    header->addWidget(AdvSmoothLabel7);
    body()->addLayout(header);

    auto *row = new QHBoxLayout;
    body()->addLayout(row, 1);

    // Editors on the left
    auto *left = new QVBoxLayout;
    // Holds the path of the loaded source. It is hidden until a sequence window or a file fills
    // it. Printing and the protein hand-over read it.
    Edit6 = new QLineEdit;
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setReadOnly(true);
    Edit6->hide();
    m_editor = new editor::TextEditor(this);
    RichEdit1 = m_editor->widget();
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setWordWrapMode(QTextOption::WrapAnywhere);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Each type check the editor asks for hides the status caption and classifies the whole editor
    // text, not just a selection.
    m_editor->setTypeCheck([this] {
        AdvSmoothLabel7->hide();
        checkType(editorText());
    });
    // The program writes the frame view whole at every translation; keeping
    // each old view for an undo would hold a long sequence's views forever.
    m_frameEditor = new editor::TextEditor(this);
    RichEditProt = m_frameEditor->widget();
    RichEditProt->setObjectName(QStringLiteral("RichEditProt"));
    // With undo off, replacing the view does not keep the old one in the document's history.
    RichEditProt->setUndoRedoEnabled(false);
    RichEditProt->setAcceptRichText(false);
    RichEditProt->setLineWrapMode(QTextEdit::NoWrap);
    RichEditProt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditProt->setContextMenuPolicy(Qt::CustomContextMenu);
    // A view the user changes is read back from the pane from then on.
    connect(m_frameEditor, &editor::TextEditor::edited, this, [this] { m_paneKnown = false; });
    // The stop-codon key. showPane shows it with each view, and a new source hides it.
    Label2 = new QLabel(QStringLiteral("*= stop codon"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 21));
    Label2->hide();
    left->addWidget(Edit6);
    left->addWidget(RichEdit1, 2);
    left->addWidget(RichEditProt, 3);
    left->addWidget(Label2);
    row->addLayout(left, 1);

    // Panels the commands open, between the editors and the command column
    auto panel = [](const QString &name) {
        QFrame *p = platform::colouredPanel(name, platform::skyBlue());
        p->setFrameShape(QFrame::StyledPanel);
        p->hide();
        return p;
    };
    auto *panels = new QVBoxLayout;
    // The source panel, which ButtonABRIR opens and closes.
    Panel1 = panel(QStringLiteral("Panel1"));
    {
        auto *l = new QVBoxLayout(Panel1);
        BitOPENFILE = makeButton(QStringLiteral("BitOPENFILE"), QStringLiteral("YWK file"));
        BitOPENSEQ1 = makeButton(QStringLiteral("BitOPENSEQ1"), QStringLiteral("Sequence 1"));
        BitOPENSEQ2 = makeButton(QStringLiteral("BitOPENSEQ2"), QStringLiteral("Sequence 2"));
        BitOPENSEQ3 = makeButton(QStringLiteral("BitOPENSEQ3"), QStringLiteral("Sequence 3"));
        BitOPENSEQ4 = makeButton(QStringLiteral("BitOPENSEQ4"), QStringLiteral("Sequence 4"));
        BitOPENSEQ5 = makeButton(QStringLiteral("BitOPENSEQ5"), QStringLiteral("Sequence 5"));
        for (QPushButton *b : { BitOPENFILE, BitOPENSEQ1, BitOPENSEQ2, BitOPENSEQ3, BitOPENSEQ4, BitOPENSEQ5 })
            l->addWidget(b);
    }
    // The display panel. showTranslation and showFrameView show it after each view they write.
    Panel2 = panel(QStringLiteral("Panel2"));
    {
        auto *l = new QVBoxLayout(Panel2);
        AdvSmoothLabel5 = new QLabel(QStringLiteral("Display"));
        AdvSmoothLabel5->setObjectName(QStringLiteral("AdvSmoothLabel5"));
        AdvSmoothLabel5->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 16, true));
        Button11 = makeButton(QStringLiteral("Button11"), QStringLiteral("Only Frame 1"));
        Button12 = makeButton(QStringLiteral("Button12"), QStringLiteral("Only Frame 2"));
        Button13 = makeButton(QStringLiteral("Button13"), QStringLiteral("Only Frame 3"));
        Button5 = makeButton(QStringLiteral("Button5"), QStringLiteral("All frames"));
        BtnLabelStops = makeButton(QStringLiteral("BtnLabelStops"), QStringLiteral("Label STOP"));
        BtnLabelMet = makeButton(QStringLiteral("BtnLabelMet"), QStringLiteral("Label Met"));
        AdvSmoothButton2 = makeButton(QStringLiteral("AdvSmoothButton2"), QStringLiteral("Label Met and Stops"));
        BtnLabelStops->setStyleSheet(QStringLiteral("color: red;"));
        BtnLabelMet->setStyleSheet(QStringLiteral("color: green;"));
        l->addWidget(AdvSmoothLabel5);
        for (QPushButton *b : { Button11, Button12, Button13, Button5, BtnLabelStops, BtnLabelMet, AdvSmoothButton2 })
            l->addWidget(b);
    }
    // The mitochondrial code panel, opened by MitochondrialClick. Its buttons do the translating.
    Panel5 = panel(QStringLiteral("Panel5"));
    {
        auto *l = new QVBoxLayout(Panel5);
        BtnVertebrate = makeButton(QStringLiteral("BtnVertebrate"), QStringLiteral("Vertebrate"));
        BtnMus = makeButton(QStringLiteral("BtnMus"), QStringLiteral("Mus"));
        l->addWidget(BtnVertebrate);
        l->addWidget(BtnMus);
    }
    // The edit panel, opened and closed by ButtonEDITAR. Its commands rewrite the editor text.
    Panel8 = panel(QStringLiteral("Panel8"));
    {
        auto *l = new QVBoxLayout(Panel8);
        BtnRevCom = makeButton(QStringLiteral("BtnRevCom"), QStringLiteral("Reverse - Complementary"));
        BtnReversa = makeButton(QStringLiteral("BtnReversa"), QStringLiteral("Reverse"));
        BtnComplementaria = makeButton(QStringLiteral("BtnComplementaria"), QStringLiteral("Complementary"));
        AdvSmoothButton16 = makeButton(QStringLiteral("AdvSmoothButton16"), QStringLiteral("Remove other characters"));
        AdvSmoothButton8 = makeButton(QStringLiteral("AdvSmoothButton8"), QStringLiteral("Find"));
        AdvSmoothButton1 = makeButton(QStringLiteral("AdvSmoothButton1"), QStringLiteral("Clear data"));
        for (QPushButton *b :
            { BtnRevCom, BtnReversa, BtnComplementaria, AdvSmoothButton16, AdvSmoothButton8, AdvSmoothButton1 })
            l->addWidget(b);
    }
    // Columns take the width their buttons ask for, so that the texts
    // stay whole whatever the screen fit made of the fonts.
    for (QFrame *p : { Panel1, Panel2, Panel5, Panel8 })
        panels->addWidget(p);
    panels->addStretch(1);
    row->addLayout(panels);

    // Command column
    auto *commands = new QVBoxLayout;
    // Checkable: its checked state decides whether ButtonABRIRClick shows or hides Panel1.
    ButtonABRIR = makeButton(QStringLiteral("ButtonABRIR"), QStringLiteral("Open"), true);
    BtnSeQExample = makeButton(QStringLiteral("BtnSeQExample"), QStringLiteral("Sequence Example"));
    Btn1LetterCode = makeButton(QStringLiteral("Btn1LetterCode"), QStringLiteral("1 letter code"), true);
    Btn3LetterCode = makeButton(QStringLiteral("Btn3LetterCode"), QStringLiteral("3 letters code"), true);
    BtnSelectedText = makeButton(QStringLiteral("BtnSelectedText"), QStringLiteral("Selected text"), true);
    Mitochondrial = makeButton(QStringLiteral("Mitochondrial"), QStringLiteral("Mitochondrial"), true);
    ButtonEDITAR = makeButton(QStringLiteral("ButtonEDITAR"), QStringLiteral("Edit sequence"), true);
    ButtonGeneticCode = makeButton(QStringLiteral("ButtonGeneticCode"), QStringLiteral("Genetic code"));
    BotonDelete = makeButton(QStringLiteral("BotonDelete"), QStringLiteral("Delete Translated Sequence"));
    ButtonPRINT = makeButton(QStringLiteral("ButtonPRINT"), QStringLiteral("Print"), true);
    ButtonCERRAR = makeButton(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"));
    for (QPushButton *b : { ButtonABRIR, BtnSeQExample, Btn1LetterCode, Btn3LetterCode, BtnSelectedText, Mitochondrial,
             ButtonEDITAR, ButtonGeneticCode })
        commands->addWidget(b);
    // The stretch pushes the delete, print and close buttons to the bottom of the column.
    commands->addStretch(1);
    for (QPushButton *b : { BotonDelete, ButtonPRINT, ButtonCERRAR })
        commands->addWidget(b);
    auto *commandBox = new QWidget;
    commandBox->setLayout(commands);
    row->addWidget(commandBox);

    // Button panel at the right edge
    Panel20 = platform::colouredPanel(QStringLiteral("Panel20"), QStringLiteral("#dbe9f6"));
    {
        auto *l = new QVBoxLayout(Panel20);
        AdvSmoothLabel3 = new QLabel;
        AdvSmoothLabel3->setObjectName(QStringLiteral("AdvSmoothLabel3"));
        AdvSmoothLabel3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        AdvSmoothLabel3->setWordWrap(true);
        // Shown only through the toggleStatus call in BtnRevComClick.
        AdvSmoothLabel3->hide();
        BitPROTEIN = makeButton(QStringLiteral("BitPROTEIN"), QStringLiteral("Protein"));
        BitOpenORF = makeButton(QStringLiteral("BitOpenORF"), QStringLiteral("ORF"));
        BitGraphic = makeButton(QStringLiteral("BitGraphic"), QStringLiteral("Graph"));
        BitOpenORF->setToolTip(QStringLiteral("Display open rading frames"));
        BitGraphic->setToolTip(QStringLiteral("Display graph after translation"));
        l->addWidget(AdvSmoothLabel3);
        l->addStretch(1);
        for (QPushButton *b : { BitPROTEIN, BitOpenORF, BitGraphic })
            l->addWidget(b);
    }
    row->addWidget(Panel20);

    // The frame-choice panel floats over the window, centred when shown.
    Panel3 = panel(QStringLiteral("Panel3"));
    // Put in no layout, only parented to the central widget, so that BitPROTEINClick can move it
    // to the middle of the window.
    Panel3->setParent(centralWidget());
    {
        auto *l = new QVBoxLayout(Panel3);
        AdvSmoothLabel6 = new QLabel(QStringLiteral("Select frame of aminoacids"));
        AdvSmoothLabel6->setObjectName(QStringLiteral("AdvSmoothLabel6"));
        AdvSmoothLabel6->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 16, true));
        Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("Frame 1"));
        Button2 = makeButton(QStringLiteral("Button2"), QStringLiteral("Frame 2"));
        Button3 = makeButton(QStringLiteral("Button3"), QStringLiteral("Frame 3"));
        Button6 = makeButton(QStringLiteral("Button6"), QStringLiteral("None"));
        SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("Close"));
        l->addWidget(AdvSmoothLabel6);
        for (QPushButton *b : { Button1, Button2, Button3, Button6, SpeedButton1 })
            l->addWidget(b);
    }
    // Since no layout sizes it, its size comes from its contents here. The centring in
    // BitPROTEINClick reads that size.
    Panel3->adjustSize();
    Panel3->hide();

    // The find dialog for the sequence editor. Its findNext signal drives FindDialog1Find.
    FindDialog1 = new platform::FindReplaceDialog(platform::FindReplaceDialog::Mode::Find, this);
    FindDialog1->setObjectName(QStringLiteral("FindDialog1"));

    // One row per button, connected in the loop below. AdvSmoothButton1, "Clear data", runs
    // BtnClearClick.
    const struct {
        QPushButton *button;
        void (TForm3::*handler)();
    } wiring[] = {
        { BitEspanol, &TForm3::BitEspanolClick },
        { BitEnglish, &TForm3::BitEnglishClick },
        { ButtonABRIR, &TForm3::ButtonABRIRClick },
        { BitOPENFILE, &TForm3::BitOPENFILEClick },
        { BitOPENSEQ1, &TForm3::BitOPENSEQ1Click },
        { BitOPENSEQ2, &TForm3::BitOPENSEQ2Click },
        { BitOPENSEQ3, &TForm3::BitOPENSEQ3Click },
        { BitOPENSEQ4, &TForm3::BitOPENSEQ4Click },
        { BitOPENSEQ5, &TForm3::BitOPENSEQ5Click },
        { BtnSeQExample, &TForm3::BtnSeQExampleClick },
        { Btn1LetterCode, &TForm3::Btn1LetterCodeClick },
        { Btn3LetterCode, &TForm3::Btn3LetterCodeClick },
        { BtnSelectedText, &TForm3::BtnSelectedTextClick },
        { Mitochondrial, &TForm3::MitochondrialClick },
        { BtnVertebrate, &TForm3::BtnVertebrateClick },
        { BtnMus, &TForm3::BtnMusClick },
        { Button5, &TForm3::Button5Click },
        { Button11, &TForm3::Button11Click },
        { Button12, &TForm3::Button12Click },
        { Button13, &TForm3::Button13Click },
        { BtnLabelStops, &TForm3::BtnLabelStopsClick },
        { BtnLabelMet, &TForm3::BtnLabelMetClick },
        { AdvSmoothButton2, &TForm3::AdvSmoothButton2Click },
        { BotonDelete, &TForm3::BotonDeleteClick },
        { BitPROTEIN, &TForm3::BitPROTEINClick },
        { Button1, &TForm3::Button1Click },
        { Button2, &TForm3::Button2Click },
        { Button3, &TForm3::Button3Click },
        { Button6, &TForm3::Button6Click },
        { SpeedButton1, &TForm3::SpeedButton1Click },
        { ButtonGeneticCode, &TForm3::ButtonGeneticCodeClick },
        { BitGraphic, &TForm3::BitGraphicClick },
        { BitOpenORF, &TForm3::BitOpenORFClick },
        { ButtonEDITAR, &TForm3::ButtonEDITARClick },
        { BtnComplementaria, &TForm3::BtnComplementariaClick },
        { BtnReversa, &TForm3::BtnReversaClick },
        { BtnRevCom, &TForm3::BtnRevComClick },
        { AdvSmoothButton16, &TForm3::AdvSmoothButton16Click },
        { AdvSmoothButton8, &TForm3::AdvSmoothButton8Click },
        { AdvSmoothButton1, &TForm3::BtnClearClick },
        { ButtonPRINT, &TForm3::ButtonPRINTClick },
        { ButtonCERRAR, &TForm3::ButtonCERRARClick },
    };
    // Each clicked signal goes to its member handler, with this window as the receiver.
    for (const auto &w : wiring)
        connect(w.button, &QPushButton::clicked, this, w.handler);
    // Each "find next" press in the dialog searches once more, starting from the end of the
    // current selection.
    connect(FindDialog1, &platform::FindReplaceDialog::findNext, this, &TForm3::FindDialog1Find);
}

void TForm3::buildMenus()
{
    // One help menu per language. Which menu bar is shown is left to the ToolWindow's language
    // handling.
    QMenu *help = MainMenu1->addMenu(QStringLiteral("Help"));
    for (const char *t : { "HELP FOR THIS FORM", "-", "1-OPEN one Sequence",
             "2-Translate the nucleotide Sequence in either the 3 or 1 letter aminoacid code",
             "Alternatively, select part of the sequence with the mouse and press the SELECTED TEXT button", "",
             "AFTER TRANSLATION", "-You may DISPLAY ONLY one of the three frames", "-Label stop o methinonie codons",
             "-Display results in one GRAPH ", "-Look for the Open Reading Frame (ORF)" }) {
        // A "-" entry becomes a separator. The empty string becomes an action with no text.
        if (qstrcmp(t, "-") == 0)
            help->addSeparator();
        else
            help->addAction(u8(t));
    }
    QMenu *ayuda = MainMenuEs->addMenu(QStringLiteral("Ayuda"));
    for (const char *t : { "Ayuda para esta página", "-", "1-ABRIR, escribir, o pegar una secuencia",
             "2-TRADUCIR la secuencia de nucleótidos en el código de aminoácidos de 1 o 3 letras",
             "Alternativamente, seleccione con el ratón parte de la secuencia y apriete el botón TEXTO SELECCIONADO",
             "", "Tras la traducción:", "-Apretando los botones, mostrar solo uno de los marcos de lectura",
             "-Marcar codones stop o que codifican metionina", "-Mostrar los resultados en una gráfica",
             "-Buscar marcos de lectura abiertos (ORF)" }) {
        if (qstrcmp(t, "-") == 0)
            ayuda->addSeparator();
        else
            ayuda->addAction(u8(t));
    }

    // The same four clipboard commands back the English and the Spanish popup menus.
    const platform::ClipboardMenus menus = platform::clipboardMenus(this,
        { [this] { Cut3Click2(); }, [this] { Copy3Click2(); }, [this] { Paste3Click2(); },
            [this] { SelectAll3Click2(); } });
    PopupMenu1 = menus.english;
    PopupMenuEs = menus.spanish;
    // A right-click on the sequence editor opens the popup in the window's current language.
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { (inSpanish() ? PopupMenuEs : PopupMenu1)->exec(RichEdit1->mapToGlobal(p)); });
    // The result pane keeps the English menu in both languages.
    connect(RichEditProt, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->exec(RichEditProt->mapToGlobal(p)); });
}

// These seven are released together by BtnClearClick and ButtonUpButtonsClick.
// ButtonUpPanelOutClick releases them all except ButtonPRINT.
QList<QPushButton *> TForm3::toggleButtons() const
{
    return { ButtonABRIR, Btn1LetterCode, Btn3LetterCode, BtnSelectedText, Mitochondrial, ButtonEDITAR, ButtonPRINT };
}

QString TForm3::sourcePath() const
{
    return Edit6->text();
}

QString TForm3::editorText() const
{
    return m_editor->text();
}

void TForm3::setEditorText(const QString &text)
{
    m_editor->setText(text);
}

// An empty text hides the label, so setStatus(label, QString()) clears it and hides it.
void TForm3::setStatus(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// Giving the same text a second time takes it off. "Reverse" pressed twice first shows the
// caption, then clears and hides it.
void TForm3::toggleStatus(QLabel *label, const QString &text)
{
    setStatus(label, label->text() == text ? QString() : text);
}

// ---------------------------------------------------------------------------
// Creation, language, screen fit, close and print

void TForm3::FormCreate()
{
    // The window is set up in one step: the screen fit first, then the language.
    BtnPANTALLAClick();
}

void TForm3::BtnPANTALLAClick()
{
    // m_scale keeps the percent the screen fit chose. The language is put back to English before
    // followLanguage applies the application's language.
    m_scale = fitToShape().percent;
    Panel2->hide();
    Label2->hide();
    setLanguage(platform::Language::English);
    ButtonIDIOMAClick();
}

void TForm3::ButtonIDIOMAClick()
{
    // followLanguage calls back with whether the application is in Spanish, and the matching flag
    // handler applies those texts.
    platform::followLanguage([this](bool spanish) { spanish ? BitEspanolClick() : BitEnglishClick(); });
}

void TForm3::BitEspanolClick()
{
    applyTexts(true);
}

void TForm3::BitEnglishClick()
{
    applyTexts(false);
}

void TForm3::applyTexts(bool spanish)
{
    // After the caption texts change, BtnSelectedText is held at 10 points in both languages.
    setLanguageTexts(spanish);
    QFont f = BtnSelectedText->font();
    f.setPointSize(10);
    BtnSelectedText->setFont(f);
}

void TForm3::ButtonCERRARClick()
{
    close();
}

void TForm3::ButtonPRINTClick()
{
    // A checkable button that never stays down: each press releases it at once.
    ButtonPRINT->setChecked(false);
    // The pane's line separators become '\n', so printLines gets the view one row per line.
    QString pane = paneText();
    pane.replace(kPaneLineBreak, u'\n');
    // With an empty pane, the print dialog still opens, but nothing is printed.
    if (pane.isEmpty()) {
        // The dialog comes first; there is nothing to print afterwards.
        QPrinter printer;
        platform::execPrintDialog(this, printer);
        return;
    }
    QTextDocument RPrint;
    // The report is the source path followed by the pane text, printed landscape.
    platform::fillReport(RPrint, tr::printLines(Edit6->text(), pane));
    platform::printDocument(this, RPrint, QStringLiteral("Translation"), QPageLayout::Landscape);
}

// ---------------------------------------------------------------------------
// Checks and resets

bool TForm3::editorHasText()
{
    // Callers treat false as "stop": the empty-sequence message has already been shown here.
    if (!m_editor->isEmpty())
        return true;
    BtnSequenceEmptyClick();
    return false;
}

void TForm3::BtnSequenceEmptyClick()
{
    platform::inform(kCaption, platform::text(kSequenceEmpty, language()));
}

void TForm3::TipoSecuenciaClick()
{
    // Checks the text last taken for translation, not what the editor holds now.
    checkType(TranslationSource);
}

// Returns true only for kind 'N', or for an 'X' the user agreed to clean. An empty editor gives
// false with no message, even when only a selection is being checked. A false from the protein
// branch means the text went to the protein window, so the caller has nothing left to translate.
bool TForm3::checkType(const QString &text, bool selectionOnly)
{
    if (m_editor->isEmpty())
        return false;
    // ClassifySequence sets Kind and the nucleic-acid mark that the edit commands read afterwards.
    m_model.ClassifySequence(text);
    const QString refusal = platform::text(kCannotUse, language());
    if (m_model.Kind == 'X') {
        // Only formats change until the question is answered: the checked
        // stretch keeps its place.
        const qsizetype checkedStart = m_editor->selectionStart();
        const qsizetype checkedEnd = m_editor->selectionEnd();
        // Only the colour of the non-nucleotide letters changes, so the user sees what the
        // question is about.
        m_editor->colourCharacters([](QChar c) { return !isNucleotideLetter(c); }, Qt::red);
        const Answer a = platform::ask(kCaption, platform::text(kDeleteOthers, language()), Buttons::YesNo);
        if (a != Answer::Yes) {
            platform::inform(kCaption, refusal);
            return false;
        }
        // Classified again after cleaning, so Kind and NucleicAcidMark describe the cleaned text,
        // which is what the caller goes on to use.
        const QString bases = m_model.NucleotidesOnly(text);
        m_model.ClassifySequence(bases);
        if (selectionOnly) {
            // Only the checked stretch is cleaned; the rest of the sequence
            // stays, and the cleaned stretch stays selected.
            m_editor->replaceRange(checkedStart, checkedEnd, bases);
            // The selection is given as a start and a length: the cleaned stretch starts where the
            // checked one did and is bases.size() long.
            m_editor->selectRange(checkedStart, bases.size());
        } else {
            setEditorText(bases);
        }
        return true;
    }
    if (m_model.Kind == 'A' || m_model.Kind == 'B') {
        const Answer a = platform::ask(kCaption, platform::text(kOpenProtein, language()), Buttons::YesNo);
        if (a != Answer::Yes) {
            platform::inform(kCaption, refusal);
            return false;
        }
        handover::ProteinHandOver protein;
        // The whole editor text goes, even when only a selection was checked. The pane is emptied
        // because no nucleotide view applies to it.
        protein.text = editorText();
        toProtein(protein);
        setPaneText(QString());
        return false;
    }
    return m_model.Kind == 'N';
}

// Nothing to clear means no question. Callers then find both editors empty and go on.
void TForm3::BtnClearClick()
{
    if (m_editor->isEmpty() && m_frameEditor->isEmpty())
        return;
    // On No, focus goes back to the editor and nothing changes. copyFromSequenceWindow and
    // BitOPENFILEClick test the editors afterwards to learn that answer.
    if (platform::ask(kCaption, platform::text(kSequenceCleared, language()), Buttons::YesNo) != Answer::Yes) {
        m_editor->focus();
        return;
    }
    // The loaded file's lines each become a single space. The list keeps its count.
    for (QString &line : ListBox1)
        line = QStringLiteral(" ");
    for (QPushButton *b : toggleButtons())
        b->setChecked(false);
    setEditorText(QString());
    setPaneText(QString());
    RichEdit2.clear();
    RichEdit3.clear();
    RichEdit4.clear();
    setStatus(AdvSmoothLabel7, QString());
    Panel8->hide();
}

// Drops the frames and the pane but keeps the sequence. It runs when a new source arrives, so no
// frames from the old sequence survive next to the new text.
void TForm3::ButtonUpButtonsClick()
{
    Panel1->hide();
    Panel3->hide();
    AdvSmoothLabel7->hide();
    setPaneText(QString());
    RichEdit2.clear();
    RichEdit3.clear();
    RichEdit4.clear();
    for (QPushButton *b : toggleButtons())
        b->setChecked(false);
}

// Hides the four command panels and releases the toggles tied to them. ButtonPRINT is left alone.
void TForm3::ButtonUpPanelOutClick()
{
    for (QFrame *p : { Panel1, Panel2, Panel5, Panel8 })
        p->hide();
    for (QPushButton *b : { Btn1LetterCode, ButtonABRIR, Btn3LetterCode, Mitochondrial, BtnSelectedText, ButtonEDITAR })
        b->setChecked(false);
}

// Hides the frame-choice, mitochondrial and edit panels. The source panel and the display panel
// stay as they are.
void TForm3::BtnBorrarPanelesClick()
{
    for (QFrame *p : { Panel3, Panel5, Panel8 })
        p->hide();
}

// ---------------------------------------------------------------------------
// Sources

void TForm3::ButtonABRIRClick()
{
    // Opening the source panel releases the three translation toggles, since a new source will
    // replace their result.
    if (ButtonABRIR->isChecked()) {
        Panel1->show();
        for (QPushButton *b : { Btn1LetterCode, Btn3LetterCode, BtnSelectedText })
            b->setChecked(false);
    } else {
        Panel1->hide();
    }
}

// When no protein hand-over entry is registered, the call does nothing.
void TForm3::toProtein(const handover::ProteinHandOver &protein)
{
    if (const auto &entry = handover::entries().proteinHandOver)
        entry(protein);
}

void TForm3::copyFromSequenceWindow(int number)
{
    // The source's text arrives with its colours and styles.
    BtnClearClick();
    // A No to the clear question leaves text in an editor, and the copy stops there.
    if (!m_editor->isEmpty() || !m_frameEditor->isEmpty())
        return;
    // formattedSequence gives nothing, or an empty fragment, when that numbered sequence has no
    // text. The window then stays as it was.
    const std::optional<QTextDocumentFragment> source = handover::formattedSequence(number);
    if (!source || source->isEmpty()) {
        platform::inform(kCaption, QStringLiteral("Sequence %1 is empty").arg(number));
        return;
    }
    ButtonUpButtonsClick();
    Label2->hide();
    Edit6->setText(handover::sequence(number).path);
    Edit6->show();
    // The fragment keeps the source's colours and styles, unlike setEditorText.
    m_editor->setContent(*source);
    m_editor->caretToStart();
    Panel1->hide();
}

void TForm3::BitOPENSEQ1Click()
{
    copyFromSequenceWindow(1);
}

void TForm3::BitOPENSEQ2Click()
{
    copyFromSequenceWindow(2);
}

void TForm3::BitOPENSEQ3Click()
{
    copyFromSequenceWindow(3);
}

void TForm3::BitOPENSEQ4Click()
{
    copyFromSequenceWindow(4);
}

void TForm3::BitOPENSEQ5Click()
{
    copyFromSequenceWindow(5);
}

void TForm3::BitOPENFILEClick()
{
    // Only a chosen path goes on. A cancelled dialog leaves the window untouched.
    const auto path = platform::getOpenFileName(this,
        { QString(), QStringLiteral("Yarwick (*.YWK *.ywk);;Text (*.txt);;All Files (*)"), QString(),
            QStringLiteral("YWK") });
    if (!path)
        return;
    // The whole file is read and checked before the window changes.
    QByteArray bytes;
    QString error;
    // Reading or parsing can fail. In both cases the message names the path, and nothing in the
    // window has changed yet.
    if (!text::readBytes(*path, bytes, &error)) {
        platform::inform(kCaption, QStringLiteral("Cannot open %1: %2").arg(*path, error));
        return;
    }
    const QStringList lines = text::decodeLines(bytes);
    const auto result = seqfile::parseSequenceFile(lines, QDate::currentDate());
    if (!result.ok()) {
        platform::inform(kCaption, QStringLiteral("%1 is not a complete YWK file.").arg(*path));
        return;
    }
    // The clear question comes only after the file has read and parsed. A No to it stops the load.
    BtnClearClick();
    if (!m_editor->isEmpty() || !m_frameEditor->isEmpty())
        return;
    Panel1->hide();
    ButtonUpButtonsClick();
    Label2->hide();
    Edit6->setText(*path);
    Edit6->show();
    // ListBox1 keeps the raw file lines, and the protein branch empties them again.
    ListBox1 = lines;
    // A protein file goes to the protein window with its path and content. The sequence editor and
    // Edit6 stay empty.
    if (result.content.protein) {
        Edit6->clear();
        ListBox1.clear();
        handover::ProteinHandOver protein;
        protein.path = *path;
        protein.file = result.content;
        toProtein(protein);
    } else {
        setEditorText(result.content.sequenceText());
        // The file's colour runs are laid over the text just set, so the positions match.
        m_editor->applyRuns(result.content.runs, {});
        checkType(editorText());
    }
    m_editor->caretToStart();
    // The typing format goes back to black, so text typed next does not carry the file's last
    // colour.
    QTextCharFormat black;
    black.setForeground(Qt::black);
    RichEdit1->mergeCurrentCharFormat(black);
    ButtonABRIR->setChecked(false);
    Panel1->hide();
}

void TForm3::BtnSeQExampleClick()
{
    // The example text replaces the editor text directly. It has no path, and no clear question is
    // asked.
    setEditorText(exampleSequence());
    ButtonABRIR->setChecked(false);
    Panel1->hide();
}

// ---------------------------------------------------------------------------
// Translations

void TForm3::BtnFuncionTraducirClick()
{
    // Uppercased first, because the frame builder reads codons in capitals.
    TranslationSource = TranslationSource.toUpper();
    // The old frames go first: nothing here can be cancelled, and they are
    // never needed beside the new ones.
    RichEdit2.clear();
    RichEdit3.clear();
    RichEdit4.clear();
    // Called without a code, so the builder's default code applies.
    const tr::CompactFrames f = tr::compactStandardFrames(TranslationSource);
    RichEdit2 = f[0];
    RichEdit3 = f[1];
    RichEdit4 = f[2];
}

// Classifies the editor text, builds the three frames in the given code, and writes the view.
// Returns true only when the view reached the pane. On a cancel, TranslationSource and the button
// go back to how they were.
bool TForm3::translateStandard(tr::CellCode code, QPushButton *button)
{
    if (!editorHasText()) {
        button->setChecked(false);
        return false;
    }
    // Kept so that a cancelled translation restores the previous source, which the open companions
    // read through frames().
    const QString before = TranslationSource;
    TranslationSource = editorText();
    if (!checkType(TranslationSource))
        return false;
    const bool three = code == tr::CellCode::ThreeLetter;
    // The cleaned text is uppercased, and both the frames and the view's base line are made from
    // it.
    const QString source = tr::prepareTranslationText(editorText()).toUpper();
    // The labels callback runs only after the pane holds the new view, so a cancel never reaches
    // the captions or the button.
    const bool shown = showTranslation(
        source, [&] { return tr::compactStandardFrames(source, code); },
        [&] {
            RichEditProt->show();
            Label17 = QStringLiteral("All");
            ButtonUpPanelOutClick();
            button->setChecked(true);
            Label1 = three ? QStringLiteral("3Code") : QStringLiteral("1Code");
            TranslationSource = source;
            setStatus(AdvSmoothLabel7, three ? QStringLiteral("3 letters code") : QStringLiteral("1 letter code"));
        });
    // sender() is this button only when the click itself called this method. When called from
    // code, nothing is toggled.
    if (!shown) {
        TranslationSource = before;
        // The press toggled the button; Cancel puts it back.
        if (sender() == button)
            button->toggle();
    }
    return shown;
}

bool TForm3::showTranslation(
    const QString &viewSource, const std::function<tr::CompactFrames()> &translate, const std::function<void()> &labels)
{
    // The pane is written before anything else changes, and Cancel at any
    // report takes it back, so that the window stays as it was.
    platform::Progress progress(this, QStringLiteral("Translating"));
    // Each report can return false for a Cancel, and the method then returns before anything in
    // the window has changed.
    if (!progress.report(0.0))
        return false;
    const tr::CompactFrames f = translate();
    if (!progress.report(0.4))
        return false;
    // The view is made from the frames as it goes into the pane.
    if (!showPane(allFramesView(viewSource, f), progress, 0.4))
        return false;
    // The captions and the stored frames change only after the pane is in. A cancel leaves
    // RichEdit2 to RichEdit4 matching the previous view.
    labels();
    RichEdit2 = f[0];
    RichEdit3 = f[1];
    RichEdit4 = f[2];
    BtnBorrarPanelesClick();
    Panel2->show();
    return true;
}

void TForm3::Btn1LetterCodeClick()
{
    translateStandard(tr::CellCode::OneLetter, Btn1LetterCode);
    // The caret is put at the start even after a cancel.
    m_frameEditor->caretToStart();
}

void TForm3::Btn3LetterCodeClick()
{
    translateStandard(tr::CellCode::ThreeLetter, Btn3LetterCode);
}

void TForm3::BtnSelectedTextClick()
{
    if (!editorHasText()) {
        BtnSelectedText->setChecked(false);
        return;
    }
    // With text but no selection there is nothing to translate, and the button is released again.
    if (!m_editor->hasSelection()) {
        platform::inform(kCaption,
            QStringLiteral("Please, select nucleotides in the sequence with the mouse and clic the button again"));
        BtnSelectedText->setChecked(false);
        return;
    }
    ButtonUpPanelOutClick();
    BtnSelectedText->setChecked(true);
    const QString before = TranslationSource;
    TranslationSource = selectedText(RichEdit1);
    // selectionOnly cleans only the selected stretch and leaves it selected, so the reading below
    // gets the cleaned bases.
    if (!checkType(TranslationSource, true))
        return;
    // The selection is read again, because a clean in checkType may have changed it.
    const QString source = tr::prepareTranslationText(selectedText(RichEdit1)).toUpper();
    const bool shown = showTranslation(
        source, [&] { return tr::compactStandardFrames(source); },
        [&] {
            Label17 = QStringLiteral("All");
            RichEditProt->show();
            setStatus(AdvSmoothLabel7, QStringLiteral("Selected sequence"));
            Label1 = QStringLiteral("1Code");
            TranslationSource = source;
        });
    if (!shown) {
        TranslationSource = before;
        return;
    }
    BtnBorrarPanelesClick();
}

// Does not translate. It opens the code panel, whose Vertebrate and Mus buttons do the
// translation. A failed check releases the button.
void TForm3::MitochondrialClick()
{
    if (!editorHasText()) {
        Mitochondrial->setChecked(false);
        return;
    }
    TranslationSource = editorText();
    if (!checkType(TranslationSource)) {
        Mitochondrial->setChecked(false);
        return;
    }
    ButtonUpPanelOutClick();
    Mitochondrial->setChecked(true);
    Panel5->show();
    // The edit panel gives way to the code panel; "Edit sequence" is only
    // released, so that it can open the edit panel again later.
    Panel8->hide();
    ButtonEDITAR->setChecked(false);
}

void TForm3::translateMitochondrial(tr::GeneticCode code)
{
    // The frames come from editorText() in the chosen code. The view's base line comes from
    // TranslationSource, which MitochondrialClick set to that same text. The result is not
    // checked, so a cancel leaves the captions untouched.
    showTranslation(
        TranslationSource, [&] { return tr::compactMitochondrialFrames(editorText(), code); },
        [&] {
            Label17 = QStringLiteral("All");
            RichEditProt->show();
            // The status caption names the code used, as tr::mitochondrialTitle words it.
            setStatus(AdvSmoothLabel7, tr::mitochondrialTitle(code));
            Label1 = QStringLiteral("1Code");
        });
}

void TForm3::BtnVertebrateClick()
{
    translateMitochondrial(tr::GeneticCode::Vertebrate);
}

void TForm3::BtnMusClick()
{
    translateMitochondrial(tr::GeneticCode::Mus);
}

// ---------------------------------------------------------------------------
// Views and marks

QString TForm3::paneText() const
{
    // While the pane holds the view the window wrote, its text is rebuilt from the view parts
    // instead of being read out of the editor. After a user edit, m_paneKnown is false and the
    // editor's text is read.
    return m_paneKnown && m_paneView ? tr::frameView(*m_paneView) : m_frameEditor->text();
}

void TForm3::setPaneText(const QString &text)
{
    // Emptied first: telling a new view from an old one of the same length
    // would build the old one's text only to compare it.
    m_frameEditor->setText(QString());
    m_frameEditor->setText(text);
    // Text set directly has no view parts. m_paneKnown is true with no m_paneView, so paneText and
    // labelMarks read the editor.
    m_paneView.reset();
    m_paneKnown = true;
    // An empty or freshly set pane carries no marks to clear later.
    m_paneMarks.clear();
}

bool TForm3::writePane(const tr::FrameViewParts &view, platform::Progress &progress, double from)
{
    // The view goes in a few blocks at a time: made whole first, it would
    // be in memory twice, beside the pane's own copy.
    constexpr qsizetype kPiece = qsizetype(1) << 18;
    // About as long as the view: a line for the bases, each frame, the
    // numbers and the ruler.
    const qsizetype about = view.bases.size() * (view.frames.size() + 3);
    // The editor's last report, with the view in, is the command's last:
    // a Cancel there still takes the whole view back. Until then the box
    // does not read full, however far the length was guessed short.
    bool allIn = false;
    // The editor's fraction is mapped onto what remains after from. With from = 0.4 and half the
    // text written, the report is 0.4 + 0.6 × 0.5 = 0.7. It is capped at 0.4 + 0.6 × 0.99 until
    // frameViewPieces says the whole view is in.
    const auto told = [&](double fraction) {
        return progress.report(from + (1.0 - from) * (allIn ? 1.0 : std::min(fraction, 0.99)));
    };
    // writeText gives false when a report is cancelled, and the pane then keeps what it held
    // before.
    const bool written = m_frameEditor->writeText(
        about, [&](const editor::TextEditor::PieceWriter &write) { allIn = tr::frameViewPieces(view, kPiece, write); },
        told);
    if (!written)
        return false;
    // The record of the view is set only after a full write, so paneText and labelMarks never
    // rebuild a view that did not arrive.
    m_paneView = view;
    m_paneKnown = true;
    m_paneMarks.clear();
    return true;
}

bool TForm3::showPane(const tr::FrameViewParts &view, platform::Progress &progress, double from)
{
    // One text, set once; a view that reads as the one shown still loses
    // the marks put on it.
    if (m_paneKnown && m_paneView == view) {
        // The same view is not written again. Only the marks come off, and the progress box is
        // filled at once.
        if (!progress.report(1.0))
            return false;
        clearMarks();
    } else if (!writePane(view, progress, from)) {
        return false;
    }
    // Each shown view starts at the top, with the stop-codon key visible under it.
    m_frameEditor->caretToStart();
    Label2->show();
    return true;
}

tr::FrameViewParts TForm3::allFramesView(const QString &source, const tr::CompactFrames &frames)
{
    // The base line, the three frames numbered through the full length, and rows joined by line
    // separators.
    return { tr::viewBases(source), { frames[0], frames[1], frames[2] }, tr::NumberRule::ThroughLength,
        kPaneLineBreak };
}

void TForm3::ButtonESCRIBIRENRE1Click()
{
    // Rewrites the three-frame view from the stored frames and the last source. No caption
    // changes.
    showFrameView([this] { return allFramesView(TranslationSource, { RichEdit2, RichEdit3, RichEdit4 }); });
}

void TForm3::Button5Click()
{
    // Label17 records which frames are shown, and only a view that reached the pane changes it.
    if (showFrameView([this] { return allFramesView(TranslationSource, { RichEdit2, RichEdit3, RichEdit4 }); }))
        Label17 = QStringLiteral("All");
}

bool TForm3::showFrameView(const std::function<tr::FrameViewParts()> &view)
{
    platform::Progress progress(this, QStringLiteral("Translating"));
    if (!progress.report(0.0))
        return false;
    // The view is built between the 0 and 0.5 reports. showPane fills the rest of the box.
    const tr::FrameViewParts made = view();
    if (!progress.report(0.5))
        return false;
    if (!showPane(made, progress, 0.5))
        return false;
    // Each view hides the frame-choice, mitochondrial and edit panels, and shows the display
    // panel.
    BtnBorrarPanelesClick();
    Panel2->show();
    return true;
}

bool TForm3::showOneFrame(const tr::FrameText &frame, bool belowLength)
{
    return showFrameView([&] {
        // One frame under the editor's bases. The base line comes from editorText(), not from
        // TranslationSource.
        return tr::FrameViewParts { tr::viewBases(editorText()), { frame },
            belowLength ? tr::NumberRule::BelowLength : tr::NumberRule::ThroughLength, kPaneLineBreak };
    });
}

void TForm3::Button11Click()
{
    // Frames 1 and 3 are numbered through the length, frame 2 below it. The name written to
    // Label17 reaches the companions through frames().
    if (showOneFrame(RichEdit2, false))
        Label17 = QStringLiteral("Uno");
}

void TForm3::Button12Click()
{
    if (showOneFrame(RichEdit3, true))
        Label17 = QStringLiteral("Dos");
}

void TForm3::Button13Click()
{
    if (showOneFrame(RichEdit4, false))
        Label17 = QStringLiteral("Tres");
}

QList<editor::TextEditor::FormatStep> TForm3::clearingSteps() const
{
    // The plain format takes back the three properties a mark sets: weight, underline and colour.
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontUnderline(false);
    plain.setForeground(Qt::black);
    // Only the stretches marked last carry a mark while the pane holds the
    // view as written; after the user's edits the whole pane is cleared.
    if (!m_paneKnown)
        return { { { editing::Span { 0, m_frameEditor->length() } }, plain } };
    QList<editor::TextEditor::FormatStep> steps;
    // One plain step per recorded list: the stop marks, then the Met marks.
    for (const QList<editing::Span> &marks : m_paneMarks)
        steps.append({ marks, plain });
    return steps;
}

void TForm3::clearMarks()
{
    // The clear is applied before the record is dropped, since the steps are built from that
    // record.
    m_frameEditor->formatRanges(clearingSteps());
    m_paneMarks.clear();
}

editor::TextEditor::FormatStep TForm3::markingStep(std::vector<tr::MarkRange> finds, const QColor &colour)
{
    // The finds go through tr::joinTouching before they become spans of start and length.
    finds = tr::joinTouching(std::move(finds));
    QList<editing::Span> spans;
    spans.reserve(qsizetype(finds.size()));
    for (const tr::MarkRange &r : finds)
        spans.append({ r.start, r.length });
    // Bold, underlined and coloured: exactly what clearingSteps sets back.
    QTextCharFormat mark;
    mark.setFontWeight(QFont::Bold);
    mark.setFontUnderline(true);
    mark.setForeground(colour);
    return { spans, mark };
}

std::optional<TForm3::MarkCounts> TForm3::labelMarks(bool stops, bool mets)
{
    // nullopt, for an empty pane or a cancel, tells the callers to show no "none found" message.
    if (m_frameEditor->isEmpty())
        return std::nullopt;
    platform::Progress progress(this, QStringLiteral("Marking"));
    if (!progress.report(0.0))
        return std::nullopt;
    // The view the window wrote is searched as its parts make it, a few
    // blocks at a time; a pane the user edited is read back.
    const bool written = m_paneKnown && m_paneView;
    const QString other = written ? QString() : m_frameEditor->text();
    const auto finds = [&](QStringView target, qsizetype width) {
        return written ? tr::frameViewMarks(*m_paneView, target, width) : tr::markRanges(other, target, width);
    };
    // Label1 is set by the translations. Three-letter code marks "Met" with a width of 3,
    // one-letter code marks "M" with a width of 1.
    const bool three = Label1 == QLatin1String("3Code");
    std::vector<tr::MarkRange> stopFinds = stops ? finds(u"*", 1) : std::vector<tr::MarkRange> {};
    std::vector<tr::MarkRange> metFinds
        = mets ? finds(three ? u"Met" : u"M", three ? 3 : 1) : std::vector<tr::MarkRange> {};
    // The finds are made before the pane changes: Cancel leaves it as it was.
    if (!progress.report(0.3))
        return std::nullopt;
    // Counted before the finds are moved into the marking steps.
    const MarkCounts counts { qsizetype(stopFinds.size()), qsizetype(metFinds.size()) };
    // The old marks off and the new ones on as one change, laid out once.
    // Each list of finds goes as its stretches are made, and the record of
    // the marks shares the stretches: a long pane's marks are held once.
    QList<editor::TextEditor::FormatStep> steps = clearingSteps();
    // The steps run clear-then-mark in one call. This index finds the stop step, and the Met step
    // follows it.
    const qsizetype marking = steps.size();
    steps.append(markingStep(std::move(stopFinds), Qt::red));
    steps.append(markingStep(std::move(metFinds), QColor(0, 128, 0)));
    m_frameEditor->formatRanges(steps);
    // The stop spans come first and the Met spans second, and the next clearingSteps takes them
    // off in that order.
    m_paneMarks = { steps[marking].first, steps[marking + 1].first };
    m_frameEditor->caretToStart();
    // The marks are already on, so a Cancel at this last report changes nothing.
    progress.report(1.0);
    return counts;
}

void TForm3::BtnLabelStopsClick()
{
    const auto found = labelMarks(true, false);
    // Shows the message only when marking ran and found no stop. A cancel stays silent.
    if (found && found->stops == 0)
        platform::inform(kCaption, platform::text(kNoStopCodon, language()));
}

void TForm3::BtnLabelMetClick()
{
    const auto found = labelMarks(false, true);
    if (found && found->mets == 0)
        platform::inform(kCaption, platform::text(kNoMetCodon, language()));
}

void TForm3::AdvSmoothButton2Click()
{
    // Marks both kinds, and shows no message when either is missing.
    labelMarks(true, true);
}

void TForm3::BotonDeleteClick()
{
    if (m_frameEditor->isEmpty())
        return;
    // Only the pane is emptied. The stored frames stay, so the protein, graph and reading-frame
    // buttons still work.
    if (platform::ask(kCaption, platform::text(kClearTranslated, language()), Buttons::YesNo) == Answer::Yes)
        setPaneText(QString());
    else
        m_frameEditor->focus();
}

// ---------------------------------------------------------------------------
// Hand-overs

void TForm3::BitPROTEINClick()
{
    // Any one non-empty frame is enough to open the frame choice.
    if (RichEdit2.isEmpty() && RichEdit3.isEmpty() && RichEdit4.isEmpty()) {
        platform::inform(kCaption, QStringLiteral("Please, first translate one nucleotide sequence"));
        return;
    }
    // A second press while the panel is up closes it.
    if (Panel3->isVisible()) {
        Panel3->hide();
        return;
    }
    const QWidget *area = centralWidget();
    // Centred in the central widget: with 1000 × 600 and a 200 × 300 panel, it goes to (400, 150).
    Panel3->move(area->width() / 2 - Panel3->width() / 2, area->height() / 2 - Panel3->height() / 2);
    Panel3->show();
    Panel3->raise();
}

void TForm3::handFrame(const tr::FrameText &frame, const QString &emptyMessage)
{
    // An empty frame shows the given message, and the panel stays open.
    if (frame.isEmpty()) {
        platform::inform(kCaption, emptyMessage);
        return;
    }
    handover::ProteinHandOver protein;
    protein.window = handover::ProteinHandOver::Window::New;
    // The frame text goes without spaces, to a new protein window, with its type checked there.
    // Edit6 supplies the path.
    protein.text = frame.toString().remove(u' ');
    protein.typeCheck = true;
    protein.path = Edit6->text();
    toProtein(protein);
    Panel3->hide();
}

void TForm3::Button1Click()
{
    handFrame(RichEdit2, platform::text(kTranslateFirst, language()));
}

void TForm3::Button2Click()
{
    handFrame(RichEdit3, QStringLiteral("Please, first translate the sequence"));
}

void TForm3::Button3Click()
{
    handFrame(RichEdit4, QStringLiteral("Please, first translate the sequence"));
}

void TForm3::Button6Click()
{
    // Hands over a default ProteinHandOver, with no text and no path.
    toProtein({});
}

void TForm3::SpeedButton1Click()
{
    Panel3->hide();
}

void TForm3::BitGraphicClick()
{
    if (!editorHasText())
        return;
    // Graph needs any one frame. The reading-frame window below needs all three.
    if (RichEdit2.isEmpty() && RichEdit3.isEmpty() && RichEdit4.isEmpty()) {
        platform::inform(kCaption, QStringLiteral("Please, first translate one nucleotide sequence"));
        return;
    }
    // Opens the graph companion only when one is registered.
    if (const auto &open = tr::companions().graph)
        open(frameSource());
}

void TForm3::BitOpenORFClick()
{
    if (!editorHasText())
        return;
    // All three frames must be present, because the reading-frame window loads each forward frame.
    if (RichEdit2.isEmpty() || RichEdit3.isEmpty() || RichEdit4.isEmpty()) {
        platform::inform(kCaption, QStringLiteral("Please, first translate the sequence"));
        return;
    }
    if (const auto &open = tr::companions().readingFrames)
        open(frameSource());
}

TranslationFrames TForm3::frames() const
{
    // A copy of the frames, the code and frame-display labels, the source, the editor text, the
    // path and the language, taken at the moment of the call.
    return { { RichEdit2, RichEdit3, RichEdit4 }, Label1, Label17, TranslationSource, editorText(), sourcePath(),
        language() };
}

FrameSource TForm3::frameSource()
{
    // The lambda builds frames() when it is called, so a companion reads this window's frames as
    // they are at that moment, not as they were when it opened.
    return FrameSource(this, [this] { return frames(); });
}

void TForm3::ButtonGeneticCodeClick()
{
    // The genetic-code companion opens in the application's language, when one is registered.
    if (const auto &open = tr::companions().geneticCode)
        open(platform::spanish());
}

// ---------------------------------------------------------------------------
// Edit panel

void TForm3::ButtonEDITARClick()
{
    // The edit commands need a sequence. With none, the button is released again.
    if (m_editor->isEmpty()) {
        platform::inform(kCaption, QStringLiteral("Please, load one sequence"));
        ButtonEDITAR->setChecked(false);
        return;
    }
    // A press while the panel is open closes it. Opening it closes the mitochondrial panel, since
    // the two share the space.
    if (Panel8->isVisible()) {
        ButtonEDITAR->setChecked(false);
        Panel8->hide();
        return;
    }
    ButtonEDITAR->setChecked(true);
    Panel8->show();
    Mitochondrial->setChecked(false);
    Panel5->hide();
}

void TForm3::BtnComplementariaClick()
{
    if (!editorHasText())
        return;
    TranslationSource = editorText();
    if (!checkType(TranslationSource))
        return;
    QString text = editorText();
    // '2' is the RNA case: a complement is made only after the text has been turned into DNA.
    if (m_model.NucleicAcidMark == '2') {
        if (platform::ask(kCaption, platform::text(kRnaToDna, language()), Buttons::YesNo) == Answer::Yes) {
            text = m_model.RnaToDna(text);
            setEditorText(text);
        } else {
            platform::inform(kCaption, platform::text(kNoComplementOfRna, language()));
            return;
        }
    }
    if (m_model.NucleicAcidMark == '1') {
        setEditorText(m_model.Complement(text));
        // Each complement toggles the caption, so a second complement takes "Complementary" off
        // again.
        toggleStatus(AdvSmoothLabel7, QStringLiteral("Complementary"));
    }
}

void TForm3::BtnReversaClick()
{
    if (editorHasText()) {
        TranslationSource = editorText();
        if (checkType(TranslationSource)) {
            // m_model.Reverse gives the editor text reversed, and the caption toggles as in the
            // complement.
            setEditorText(m_model.Reverse(editorText()));
            toggleStatus(AdvSmoothLabel7, QStringLiteral("Reverse"));
        }
    }
    // Released whether or not the reverse ran.
    ButtonEDITAR->setChecked(false);
}

void TForm3::BtnRevComClick()
{
    if (editorHasText()) {
        TranslationSource = editorText();
        if (checkType(TranslationSource)) {
            // The complement, then the reverse, each checking the text again and toggling
            // AdvSmoothLabel7. From an empty caption, that label ends on "Reverse".
            BtnComplementariaClick();
            BtnReversaClick();
            toggleStatus(AdvSmoothLabel3, QStringLiteral("Reverse-Complementary"));
        }
    }
    ButtonEDITAR->setChecked(false);
}

void TForm3::AdvSmoothButton16Click()
{
    const QString text = editorText();
    // The count is taken from the same text that is cleaned, so the message reports what was
    // removed.
    const qsizetype removed = tr::nonNucleotideCount(text);
    if (removed == 0) {
        platform::inform(kCaption, platform::text(kAllNucleotides, language()));
    } else {
        setEditorText(m_model.NucleotidesOnly(text));
        platform::inform(kCaption, platform::text(kOthersRemoved, language()).arg(removed));
    }
    Panel8->hide();
    ButtonEDITAR->setChecked(false);
}

void TForm3::AdvSmoothButton8Click()
{
    m_editor->caretToStart();
    // The find text is whatever selectedText reads after the caret move.
    FindDialog1->setFindText(selectedText(RichEdit1));
    FindDialog1->show();
    ButtonEDITAR->setChecked(false);
    Panel8->hide();
}

void TForm3::FindDialog1Find()
{
    // The search runs from the end of the current selection. The two texts are the find caption
    // and the message shown when the end is reached.
    m_editor->findNext(
        FindDialog1, m_editor->selectionEnd(), QStringLiteral("Find"), QStringLiteral("End of Document Reached!"), 1);
    // The dialog is kept clear of the new selection in the editor.
    FindDialog1->keepClearOfSelection(RichEdit1);
}

// ---------------------------------------------------------------------------
// The editor's popup menu: each command acts on the sequence editor, and
// only while it has the focus.

void TForm3::Cut3Click2()
{
    m_editor->cut();
}

void TForm3::Copy3Click2()
{
    m_editor->copy();
}

void TForm3::Paste3Click2()
{
    m_editor->paste();
}

void TForm3::SelectAll3Click2()
{
    m_editor->selectAll();
}
