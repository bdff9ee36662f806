/*
 * Holds one sequence in a text editor, together with its record fields, file commands, editing
 * commands and launchers for other tools. The constructor builds the window in a fixed order,
 * after which each button runs one command. Most commands first check the text through
 * typeCheckedText or sequencePrologue, which classify it into m_model, and later steps read the
 * marks that this leaves: Kind, NucleicAcidMark, CaseMark, GroupsMark and RulerMark. Commands that
 * replace the whole text go through setEditorText, or through the progress variants for texts of
 * half a million characters or more, where a false result stops the command. Opening reads and
 * checks the whole file before anything changes, and loadSequence then fills the record, the text
 * and the formats.
 */
#include "gui/editor/SequenceEditorForm.h"

#include "core/app/editing.h"
#include "core/app/printreport.h"
#include "core/common/dates.h"
#include "gui/handover/sources.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/progress.h"
#include "gui/platform/screenfitter.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

using namespace yarwick;

namespace {

// The captions every sequence editor window shares. The Save button is
// each window's own row: the second sequence window names it otherwise.
constexpr CaptionText kEditorCaptions[] = {
    { u"BtnClear", u"Delete sequence", u"Borrar secuencia" },
    { u"BotonAnalyzeSequence", u"Sequence analysis", u"Analizar secuencia" },
    { u"BtnLongitud", u"Display length", u"Longitud de secuencia" },
    { u"BtnRevCom", u"Reverse-complementary", u"Reversa y Complementaria" },
    { u"BtnReversa", u"Reverse", u"Reversa" },
    { u"BtnComplementaria", u"Complementary", u"Complementaria" },
    { u"BotonFont", u"Font", u"Fuente" },
    { u"BotonMayus", u"CAPITAL", u"MAYÚSCULAS" },
    { u"BotonMinus", u"Small", u"Minúsculas" },
    { u"BotonEncontrarRepeticiones", u"Find repetitions", u"Encontrar repeticiones" },
    { u"BtnUndo", u"Undo", u"Deshacer" },
    { u"BitOPENRESTRICTION", u"Restriction", u"Restricción" },
    { u"BitOPENALIGNEMENT", u"Align", u"Alineamiento" },
    { u"BitOPENContig", u"Contig", u"Concatenación" },
    { u"BitPROTEIN", u"Protein", u"Proteínas" },
    { u"Label1", u"Label:", u"Marcar:" },
    { u"BtnRemoveN", u"Remove other characters", u"Eliminar otros caracteres" },
};

// The English half of the empty-sequence message. The Spanish half is passed in, so a window can
// word it differently, as ButtonSALVARClick does with m_saveEmptyEs.
constexpr QStringView kEmptyEnglish = u"The sequence is empty. Load, write or paste one sequence";
constexpr QStringView kEmptySpanish = u"La secuencia está vacía. Cargue, escriba o pegue una secuencia";
// Each pair holds an English and a Spanish wording and is passed to text(), which yields the
// message shown.
constexpr TextPair kRnaToDna { u"The sequence is RNA. Change to DNA?", u"La secuencia es ARN. Cambiar a ADN?" };
constexpr TextPair kNoRnaComplement { u"There is no complementary sequence to RNA",
    u"No hay secuencia complementaria de un ARN" };
constexpr TextPair kWillClear { u"The sequence will be cleared", u"La secuencia se borrará" };
constexpr TextPair kWillClearAll { u"The sequence and data will be cleared", u"La secuencia y los datos se borrarán" };
constexpr TextPair kDna { u"DNA", u"ADN" };
constexpr TextPair kRna { u"RNA", u"ARN" };
constexpr TextPair kUracilToThymine { u"The sequence contains Ts and Us. Convert Uracil to Timine (DNA)?",
    u"La secuencia contiene T y U; ¿Convertir Uracilos en Timinas (ADN)?" };
constexpr TextPair kMaybeProtein {
    u"Yarwick detected that the sequence may be made up of aminoacids. Do you want to open the protein application?",
    u"Yarwick detecta que la secuencia puede ser de aminoácidos. ¿Quiere abrir la aplicación de proteínas?"
};
constexpr TextPair kNotUsable { u"Sorry, revise the sequence, this text can not be used in this application of "
                                u"Yarwick",
    u"Revise la secuencia, este texto no puede ser usado en esta aplicación" };
constexpr TextPair kAllNucleotides { u"All characters in the sequence are nucleotides",
    u"Todos los caracteres de la secuencia son nucleótidos" };
constexpr TextPair kRemoved { u"The sequence had %1 characters without nucleotide code in it and were removed",
    u"La secuencia tenía %1 caracteres sin código de nuleótidos y han sido eliminados" };
constexpr TextPair kNotYwk { u"This is not one YWK file; try to ckick the IMPORT buton",
    u"Esto no es un archivo YWK; intente usar el boton IMPORT" };

// Copies the shape with this window's captions set in it. It is used in the constructor's
// initialiser, so the base window receives the captions when it is built.
editor::EditorShape withEditorCaptions(editor::EditorShape shape)
{
    shape.captions = kEditorCaptions;
    return shape;
}

} // namespace

SequenceEditorForm::SequenceEditorForm(const editor::EditorShape &shape, QWidget *parent)
    : EditorWindow(withEditorCaptions(shape), parent)
{
    // Without delete-on-close, closing hides the window instead of destroying it, so the window
    // and its text survive a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The Spanish save-empty message starts out as the general one; ButtonSALVARClick reads it
    // from this member.
    m_saveEmptyEs = kEmptySpanish.toString();
    // After the end message the replace dialog searches on from the second
    // character.
    m_search = { true, 1, true, false };
    // buildEditor must come first: it creates PanelCaracteres and BtnLabelOthers, which
    // buildCharacterPanel then fills and connects.
    buildEditor();
    buildCharacterPanel();
    buildEditorPopups();
    connect(ButtonSALVAR, &QPushButton::clicked, this, &SequenceEditorForm::ButtonSALVARClick);
    connect(ButtonABRIR, &QPushButton::clicked, this, &SequenceEditorForm::ButtonABRIRClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &SequenceEditorForm::BtnPRINTClick);
    connect(AdvSmoothDatePicker1, &QDateEdit::dateChanged, this, &SequenceEditorForm::AdvSmoothDatePicker1Change);
}

SequenceEditorForm::~SequenceEditorForm() = default;

// Buttons never take focus, so clicking one leaves the caret in the editor. Checkable buttons are
// the ones toggleButtons collects and clearSequenceState unchecks.
QPushButton *SequenceEditorForm::makeButton(const QString &name, const QString &text, bool toggle)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setCheckable(toggle);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void SequenceEditorForm::buildEditor()
{
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("central"));
    central->setStyleSheet(QStringLiteral("QWidget#central { background: white; }"));
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);
    // Content that does not fit a small screen scrolls; the scroll area
    // itself takes no focus from the window's first field.
    setCentralWidget(platform::contentScrollArea(central));
    centralWidget()->setFocusPolicy(Qt::NoFocus);

    // Header band
    m_headerRow = new QHBoxLayout;
    Cabecera = new QLabel;
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    platform::styleWidget(Cabecera, platform::pixelFont(QStringLiteral("Tahoma"), 24),
        QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 white, stop:1 "
                       "rgb(153,204,255)); padding: 4px; }"));
    AdvSmoothLabel3 = new QLabel;
    AdvSmoothLabel3->setObjectName(QStringLiteral("AdvSmoothLabel3"));
    platform::styleWidget(
        AdvSmoothLabel3, platform::pixelFont(QStringLiteral("Tahoma"), 26), QStringLiteral("color: navy;"));
    // The operation label stays hidden until a command writes its name in it; any edit hides it
    // again through RichEdit1Change.
    AdvSmoothLabel3->hide();
    // Close is checkable, so clearSequenceState resets it along with the others.
    ButtonCERRAR = makeButton(QStringLiteral("ButtonCERRAR"), tr("Close"), true);
    ButtonCERRAR->setFont(platform::pixelFont(QStringLiteral("Verdana"), 16, true, true));
    m_headerRow->addWidget(Cabecera, 1);
    m_headerRow->addWidget(AdvSmoothLabel3);
    m_headerRow->addWidget(ButtonCERRAR);
    outer->addLayout(m_headerRow);

    // Record panel
    placeRecordPanel(new editor::RecordPanel(editor::RecordPanel::sequenceFields()));
    platform::styleWidget(
        m_record, platform::pixelFont(QStringLiteral("Tahoma"), 15), QStringLiteral("QGroupBox { color: blue; }"));
    outer->addWidget(AdvSmoothPanel1);

    // File commands
    m_fileRow = new QHBoxLayout;
    ButtonABRIR = makeButton(QStringLiteral("ButtonABRIR"), QStringLiteral("Open"), true);
    ButtonSALVAR = makeButton(QStringLiteral("ButtonSALVAR"), QStringLiteral("Save"), true);
    BtnOPENtxt = makeButton(QStringLiteral("BtnOPENtxt"), QStringLiteral("Import"), true);
    BtnReset = makeButton(QStringLiteral("BtnReset"), QStringLiteral("Clear all"), true);
    BtnPRINT = makeButton(QStringLiteral("BtnPRINT"), QStringLiteral("Print"), true);
    // Print is not in this row; it heads the right-hand column.
    for (QPushButton *b : { ButtonABRIR, ButtonSALVAR, BtnOPENtxt, BtnReset })
        m_fileRow->addWidget(b);
    m_fileRow->addStretch(1);
    outer->addLayout(m_fileRow);

    // Body: editing panel | editor | tools
    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);

    PanelEditar = platform::colouredPanel(QStringLiteral("PanelEditar"), platform::skyBlue());
    auto *ed = new QVBoxLayout(PanelEditar);
    ed->setSpacing(3);
    AdvSmoothLabel1 = new QLabel(QStringLiteral("_____Edit_______"));
    AdvSmoothLabel1->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    AdvSmoothLabel1->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 20));
    ed->addWidget(AdvSmoothLabel1);
    BtnClear = makeButton(QStringLiteral("BtnClear"), QStringLiteral("Delete sequence"));
    BotonAnalyzeSequence = makeButton(QStringLiteral("BotonAnalyzeSequence"), QStringLiteral("Sequence analysis"));
    BtnLongitud = makeButton(QStringLiteral("BtnLongitud"), QStringLiteral("Display length"));
    BtnRevCom = makeButton(QStringLiteral("BtnRevCom"), QStringLiteral("Reverse-complementary"));
    BtnReversa = makeButton(QStringLiteral("BtnReversa"), QStringLiteral("Reverse"));
    BtnComplementaria = makeButton(QStringLiteral("BtnComplementaria"), QStringLiteral("Complementary"));
    BotonFont = makeButton(QStringLiteral("BotonFont"), QStringLiteral("Font"));
    AdvSmoothButton8 = makeButton(QStringLiteral("AdvSmoothButton8"), QStringLiteral("Find"));
    AdvSmoothButton9 = makeButton(QStringLiteral("AdvSmoothButton9"), QStringLiteral("Replace"));
    // The caption shows the middle dot U+00B7, which Find and Replace look for when warning about
    // grouped text.
    BtnDivide10 = makeButton(QStringLiteral("BtnDivide10"), QStringLiteral("ACGT\u00B7ACGT"));
    BtnDivide10->setToolTip(QStringLiteral("Groups of ten"));
    BtnLineal = makeButton(QStringLiteral("BtnLineal"), QStringLiteral("ACGTACGT"));
    BtnLineal->setToolTip(QStringLiteral("Continuous text"));
    BotonMayus = makeButton(QStringLiteral("BotonMayus"), QStringLiteral("CAPITAL"));
    BotonMinus = makeButton(QStringLiteral("BotonMinus"), QStringLiteral("Small"));
    BtnLabelOthers = makeButton(QStringLiteral("BtnLabelOthers"), QStringLiteral("Label characters"));
    BotonEncontrarRepeticiones
        = makeButton(QStringLiteral("BotonEncontrarRepeticiones"), QStringLiteral("Find repetitions"));
    BtnUndo = makeButton(QStringLiteral("BtnUndo"), QStringLiteral("Undo"));
    for (QPushButton *b : { BtnClear, BotonAnalyzeSequence, BtnRevCom, BtnReversa, BtnComplementaria, AdvSmoothButton8,
             BotonEncontrarRepeticiones, AdvSmoothButton9, BtnLongitud })
        ed->addWidget(b);
    auto *row1 = new QHBoxLayout;
    row1->addWidget(BtnDivide10);
    row1->addWidget(BotonFont);
    row1->addWidget(BtnLineal);
    ed->addLayout(row1);
    auto *row2 = new QHBoxLayout;
    row2->addWidget(BotonMayus);
    row2->addWidget(BotonMinus);
    ed->addLayout(row2);
    ed->addWidget(BtnLabelOthers);
    ed->addWidget(BtnUndo);
    ed->addStretch(1);
    PanelEditar->setFixedWidth(250);
    body->addWidget(PanelEditar);

    auto *editorColumn = new QVBoxLayout;
    // Every type check the editor asks for runs TipoSecuenciaClick.
    m_editor->setTypeCheck([this] { TipoSecuenciaClick(); });
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    // Wrapping anywhere breaks a sequence with no spaces at the editor's width, instead of letting
    // it run past the edge.
    RichEdit1->setWordWrapMode(QTextOption::WrapAnywhere);
    editorColumn->addWidget(RichEdit1, 1);
    PanelCaracteres = platform::colouredPanel(QStringLiteral("PanelCaracteres"), platform::skyBlue());
    // Stays hidden until BtnLabelOthersClick finds text to label.
    PanelCaracteres->hide();
    editorColumn->addWidget(PanelCaracteres);
    Panel5 = platform::colouredPanel(QStringLiteral("Panel5"), QString());
    auto *sb = new QHBoxLayout(Panel5);
    sb->setContentsMargins(0, 0, 0, 0);
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Three status fields with minimum widths of 50, 250 and 200 pixels. Indexes 0 to 2 are the
    // only ones statusPanel and setStatusPanel accept. Field 0 shows DNA or RNA, and the caret and
    // selection go to m_rules.caretPanel and the field after it.
    const int widths[3] = { 50, 250, 200 };
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel;
        m_status[i]->setMinimumWidth(widths[i]);
        StatusBar1->addWidget(m_status[i]);
    }
    // The fields keep their widths where the window has room; on a small
    // screen the bar gives way to the editor's commands and launchers
    // instead of widening the window past the screen.
    StatusBar1->setMinimumWidth(widths[1]);
    sb->addWidget(StatusBar1);
    editorColumn->addWidget(Panel5);
    body->addLayout(editorColumn, 1);

    m_rightColumn = new QVBoxLayout;
    m_rightColumn->addWidget(BtnPRINT);
    PanelProcesar = platform::colouredPanel(QStringLiteral("PanelProcesar"), platform::skyBlue());
    auto *tools = new QGridLayout(PanelProcesar);
    auto tool = [this](const QString &name, const QString &text) {
        QPushButton *b = makeButton(name, text);
        b->setMinimumSize(110, 60);
        b->setFont(platform::pixelFont(QStringLiteral("Verdana"), 13));
        return b;
    };
    BitCompare = tool(QStringLiteral("BitCompare"), QStringLiteral("Two sequences"));
    BitOPENTRANSLATION = tool(QStringLiteral("BitOPENTRANSLATION"), QStringLiteral("Translation-ORF"));
    BitOPENRESTRICTION = tool(QStringLiteral("BitOPENRESTRICTION"), QStringLiteral("Restriction"));
    BitOPENALIGNEMENT = tool(QStringLiteral("BitOPENALIGNEMENT"), QStringLiteral("Align"));
    BitOPENContig = tool(QStringLiteral("BitOPENContig"), QStringLiteral("Contig"));
    BitOPENPRIMERS = tool(QStringLiteral("BitOPENPRIMERS"), QStringLiteral("Primers"));
    BitBtn6 = tool(QStringLiteral("BitBtn6"), QStringLiteral("RFLP"));
    BitPROTEIN = tool(QStringLiteral("BitPROTEIN"), QStringLiteral("Protein"));
    BitOPENDRAW = tool(QStringLiteral("BitOPENDRAW"), QStringLiteral("Draw vector"));
    BitOPENDATABASE = tool(QStringLiteral("BitOPENDATABASE"), QStringLiteral("Sequences database"));
    const QPushButton *grid[5][2] = { { BitCompare, BitOPENTRANSLATION }, { BitOPENRESTRICTION, BitOPENALIGNEMENT },
        { BitOPENContig, BitOPENPRIMERS }, { BitBtn6, BitPROTEIN }, { BitOPENDRAW, BitOPENDATABASE } };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c)
            tools->addWidget(const_cast<QPushButton *>(grid[r][c]), r, c);
    // Five rows of two tools. Row 5, past the last button, takes the stretch so the buttons stay
    // at the top.
    tools->setRowStretch(5, 1);
    m_rightColumn->addWidget(PanelProcesar, 1);
    body->addLayout(m_rightColumn);

    // Any edit hides the operation label; presses and releases update the caret and selection
    // fields.
    connect(m_editor, &editor::TextEditor::edited, this, &SequenceEditorForm::RichEdit1Change);
    connect(m_editor, &editor::TextEditor::mousePressed, this, &SequenceEditorForm::RichEdit1MouseDown);
    connect(m_editor, &editor::TextEditor::mouseReleased, this, &SequenceEditorForm::RichEdit1MouseUp);
    connect(BotonFont, &QPushButton::clicked, this, &SequenceEditorForm::BotonFontClick);
    connect(AdvSmoothButton8, &QPushButton::clicked, this, &SequenceEditorForm::AdvSmoothButton8Click);
    connect(AdvSmoothButton9, &QPushButton::clicked, this, &SequenceEditorForm::AdvSmoothButton9Click);
    connect(
        BotonEncontrarRepeticiones, &QPushButton::clicked, this, &SequenceEditorForm::BotonEncontrarRepeticionesClick);
    connect(BtnReversa, &QPushButton::clicked, this, &SequenceEditorForm::BtnReversaClick);
    connect(BtnComplementaria, &QPushButton::clicked, this, &SequenceEditorForm::BtnComplementariaClick);
    connect(BtnRevCom, &QPushButton::clicked, this, &SequenceEditorForm::BtnRevComClick);
    connect(BtnLineal, &QPushButton::clicked, this, &SequenceEditorForm::BtnLinealClick);
    connect(BtnDivide10, &QPushButton::clicked, this, &SequenceEditorForm::BtnDivide10Click);
    connect(BtnLongitud, &QPushButton::clicked, this, &SequenceEditorForm::BtnLongitudClick);
    connect(BotonMayus, &QPushButton::clicked, this, &SequenceEditorForm::BotonMayusClick);
    connect(BotonMinus, &QPushButton::clicked, this, &SequenceEditorForm::BotonMinusClick);
    connect(BtnUndo, &QPushButton::clicked, this, &SequenceEditorForm::BtnUndoClick);
    connect(BtnClear, &QPushButton::clicked, this, &SequenceEditorForm::BtnClearClick);
    connect(BtnReset, &QPushButton::clicked, this, &SequenceEditorForm::BtnResetClick);
}

void SequenceEditorForm::buildCharacterPanel()
{
    auto *row = new QHBoxLayout(PanelCaracteres);
    Label1 = new QLabel(QStringLiteral("Label:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    row->addWidget(Label1);
    // Each letter button is 32 pixels wide and carries a tooltip; an empty hint leaves it with
    // none.
    auto letter = [this, row](const char *name, const char *text, const char *hint) {
        QPushButton *b = makeButton(QString::fromLatin1(name), QString::fromLatin1(text));
        b->setToolTip(QString::fromLatin1(hint));
        b->setFixedWidth(32);
        row->addWidget(b);
        return b;
    };
    SpeedButA = letter("SpeedButA", "A", "Replace N in sequence by A");
    SpeedButG = letter("SpeedButG", "G", "Replace N in sequence by G");
    SpeedButC = letter("SpeedButC", "C", "Replace N in sequence by C");
    SpeedButT = letter("SpeedButT", "T", "Replace N in sequence by T");
    // U gets its own slot, which colours U and u. A, G, C and T highlight their letter through
    // highlightLetter.
    SpeedButU = letter("SpeedButU", "U", "");
    LabelOthers = makeButton(QStringLiteral("LabelOthers"), QStringLiteral("Label other characters"));
    BtnRemoveN = makeButton(QStringLiteral("BtnRemoveN"), QStringLiteral("Remove other characters"));
    // This close button hides the character panel.
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("\u2715"));
    SpeedButton1->setFixedWidth(28);
    row->addWidget(LabelOthers);
    row->addWidget(BtnRemoveN);
    row->addStretch(1);
    row->addWidget(SpeedButton1);
    connect(SpeedButA, &QPushButton::clicked, this, [this] { highlightLetter(u'A'); });
    connect(SpeedButG, &QPushButton::clicked, this, [this] { highlightLetter(u'G'); });
    connect(SpeedButC, &QPushButton::clicked, this, [this] { highlightLetter(u'C'); });
    connect(SpeedButT, &QPushButton::clicked, this, [this] { highlightLetter(u'T'); });
    connect(SpeedButU, &QPushButton::clicked, this, &SequenceEditorForm::SpeedButUClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &SequenceEditorForm::SpeedButton1Click);
    connect(LabelOthers, &QPushButton::clicked, this, &SequenceEditorForm::LabelOthersClick);
    connect(BtnRemoveN, &QPushButton::clicked, this, &SequenceEditorForm::BtnRemoveNClick);
    connect(BtnLabelOthers, &QPushButton::clicked, this, &SequenceEditorForm::BtnLabelOthersClick);
}

void SequenceEditorForm::SpeedButton1Click()
{
    PanelCaracteres->hide();
}

void SequenceEditorForm::showCharacterPanel()
{
    PanelCaracteres->show();
}

void SequenceEditorForm::BtnLabelOthersClick()
{
    // The panel opens only for non-empty text, and only after the type check has run, which may
    // ask questions or change the text.
    if (typeCheckedText())
        showCharacterPanel();
}

QList<QPushButton *> SequenceEditorForm::toggleButtons() const
{
    // Collects, at call time, every checkable push button among the window's descendants.
    QList<QPushButton *> out;
    const auto all = findChildren<QPushButton *>();
    for (QPushButton *b : all)
        if (b->isCheckable())
            out.append(b);
    return out;
}

QString SequenceEditorForm::statusPanel(int index) const
{
    // Indexes outside 0 to 2 read as empty text.
    return (index >= 0 && index < 3) ? m_status[index]->text() : QString();
}

void SequenceEditorForm::setStatusPanel(int index, const QString &text)
{
    // Indexes out of range are ignored.
    if (index >= 0 && index < 3)
        m_status[index]->setText(text);
}

launch::LaunchContext SequenceEditorForm::launchContext(const QString &sourceName)
{
    launch::LaunchContext context;
    context.spanish = spanish();
    // The source carries the text, the path field Edit6 and the record as they are at the moment
    // of the call.
    context.source = { true, editorText(), Edit6->text(), recordPanel().record() };
    context.sourceName = sourceName;
    // The callback holds a QPointer, so it does nothing once the window has been deleted.
    context.sourceEmpty = [window = QPointer<SequenceEditorForm>(this)] {
        if (window)
            window->BtnSequenceEmptyClick();
    };
    return context;
}

QString SequenceEditorForm::editorText() const
{
    return m_editor->text();
}

void SequenceEditorForm::setEditorText(const QString &text)
{
    m_editor->setText(text);
}

namespace {
// Below this many characters the editor takes a text in well under a
// second and a box would only flicker.
constexpr qsizetype kLongText = 500'000;
} // namespace

bool SequenceEditorForm::setEditorTextShowingProgress(const QString &text, const QString &label)
{
    // Both the new length and the current length count, so replacing a 600,000-character text with
    // an empty one still shows progress. Below the threshold the text is set directly and the call
    // always succeeds.
    if (std::max(text.size(), m_editor->length()) < kLongText) {
        setEditorText(text);
        return true;
    }
    platform::Progress progress(this, label);
    // Otherwise the editor's result is returned, and callers stop when it is false.
    return m_editor->setText(text, progress.callback());
}

bool SequenceEditorForm::writeEditorTextShowingProgress(qsizetype length,
    const std::function<void(const yarwick::editor::TextEditor::PieceWriter &write)> &pieces, const QString &label)
{
    // The text arrives in pieces through the callback instead of as one whole string, and the same
    // threshold decides whether a progress box is shown.
    if (std::max(length, m_editor->length()) < kLongText)
        return m_editor->writeText(length, pieces, {});
    platform::Progress progress(this, label);
    return m_editor->writeText(length, pieces, progress.callback());
}

void SequenceEditorForm::takeSequenceFromElsewhere(const QString &text)
{
    // The path is cleared first, since text taken from elsewhere did not come from that file.
    setSourcePath(QString());
    setEditorText(text);
}

QString SequenceEditorForm::sourcePath() const
{
    return Edit6->text();
}

void SequenceEditorForm::setSourcePath(const QString &path)
{
    // Reports, printouts and companion windows name the sequence by this
    // field: it never keeps a path the editor's text did not come from.
    Edit6->setText(path);
    // The path field is hidden while it is empty.
    Edit6->setVisible(!path.isEmpty());
}

// ---------------------------------------------------------------------------
// Shared commands

void SequenceEditorForm::emptyMessage(const QString &spanish)
{
    yarwick::platform::inform(QStringLiteral("Yarwick"), text({ kEmptyEnglish, spanish }));
}

void SequenceEditorForm::BtnSequenceEmptyClick()
{
    emptyMessage(kEmptySpanish.toString());
}

void SequenceEditorForm::SpeedButUClick()
{
    // All text goes black first, so only U and u are red afterwards.
    m_editor->colourAll(Qt::black);
    m_editor->colourCharacters([](QChar c) { return c == u'U' || c == u'u'; }, Qt::red);
}

bool SequenceEditorForm::typeCheckedText()
{
    // Returns false only for an empty editor, after telling the user. Otherwise it classifies the
    // text, which may ask questions and replace the text, and returns true whatever kind it found.
    if (m_editor->isEmpty()) {
        BtnSequenceEmptyClick();
        return false;
    }
    TipoSecuenciaClick();
    return true;
}

bool SequenceEditorForm::sequencePrologue()
{
    // Only text classified as nucleotides ('N') lets a sequence command go on.
    return typeCheckedText() && m_model.Kind == 'N';
}

void SequenceEditorForm::restoreLayout()
{
    // A command that replaced the text lays it out again as before: in groups of ten when
    // GroupsMark is D, and as a length listing when RulerMark is P. Each of these runs its own
    // type check.
    if (m_model.GroupsMark == 'D')
        BtnDivide10Click();
    if (m_model.RulerMark == 'P')
        BtnLongitudClick();
}

void SequenceEditorForm::toggleOperationLabel(const QString &word)
{
    // Pressing the same command twice clears the label. Reverse shows Reverse, and a second
    // Reverse, which restores the original order, hides it.
    if (AdvSmoothLabel3->text() == word) {
        AdvSmoothLabel3->clear();
        AdvSmoothLabel3->hide();
    } else {
        AdvSmoothLabel3->setText(word);
        AdvSmoothLabel3->show();
    }
}

void SequenceEditorForm::BtnReversaClick()
{
    if (!sequencePrologue())
        return;
    setEditorText(m_model.Reverse(editorText()));
    restoreLayout();
    toggleOperationLabel(QStringLiteral("Reverse"));
}

bool SequenceEditorForm::rnaAsDna(QString &sequence)
{
    using namespace yarwick::platform;
    // Anything other than RNA ('2') passes through unchanged.
    if (m_model.NucleicAcidMark != '2')
        return true;
    // Yes converts the string the caller passed, not the editor's text. No explains why and stops
    // the command.
    if (ask(QStringLiteral("Yarwick"), text(kRnaToDna), Buttons::YesNo) == Answer::Yes) {
        sequence = m_model.RnaToDna(sequence);
        return true;
    }
    inform(QStringLiteral("Yarwick"), text(kNoRnaComplement));
    return false;
}

void SequenceEditorForm::BtnComplementariaClick()
{
    using namespace yarwick::platform;
    if (!sequencePrologue())
        return;
    QString t = editorText();
    // Whether the text was RNA is read before rnaAsDna runs, because rnaAsDna changes only the
    // local copy; the converted copy is written back to the editor just below.
    const bool rna = m_model.NucleicAcidMark == '2';
    if (!rnaAsDna(t))
        return;
    if (rna)
        setEditorText(t);
    // The complement is taken only when the model marks the text as DNA ('1').
    if (m_model.NucleicAcidMark == '1') {
        setEditorText(m_model.Complement(t));
        restoreLayout();
        toggleOperationLabel(QStringLiteral("Complementary"));
    }
}

void SequenceEditorForm::BtnRevComClick()
{
    using namespace yarwick::platform;
    if (!sequencePrologue())
        return;
    // Reverse-complementing RNA would silently drop every U; ask first, as
    // the complement command does.
    QString t = editorText();
    if (!rnaAsDna(t))
        return;
    // A false result from the progress setter leaves the operation label unchanged. This command
    // does not restore the groups or the length listing afterwards.
    if (!setEditorTextShowingProgress(m_model.ReverseComplement(t), QStringLiteral("Reverse-Complementary")))
        return;
    toggleOperationLabel(QStringLiteral("Reverse-Complementary"));
}

void SequenceEditorForm::BtnLinealClick()
{
    if (!sequencePrologue())
        return;
    const QString t = editorText();
    // m_rules.continuousKeepsCase chooses CleanSequence over NucleotidesOnly; the caret goes to
    // the start afterwards.
    setEditorText(m_rules.continuousKeepsCase ? m_model.CleanSequence(t) : m_model.NucleotidesOnly(t));
    m_editor->caretToStart();
}

void SequenceEditorForm::BtnDivide10Click()
{
    if (!sequencePrologue())
        return;
    // Continuous text and its groups in one step, so that Cancel leaves the
    // text as it was.
    const QString t = editorText();
    const QString continuous = m_rules.continuousKeepsCase ? m_model.CleanSequence(t) : m_model.NucleotidesOnly(t);
    if (!setEditorTextShowingProgress(yarwick::editing::groupsOfTen(continuous), QStringLiteral("ABC\u00B7DEF")))
        return;
    m_editor->caretToStart();
}

void SequenceEditorForm::BtnLongitudClick()
{
    if (!sequencePrologue())
        return;
    using namespace yarwick::editing;
    // The length shown counts only nucleotides, whatever separators or listing the editor held.
    const QString s = m_model.NucleotidesOnly(editorText());
    const qsizetype length = s.size();
    // Written a few blocks at a time: made whole first, the display (three
    // times the letters) would be in memory beside the editor's own copy.
    constexpr qsizetype kPiece = qsizetype(1) << 18;
    const bool written = writeEditorTextShowingProgress(
        lengthListingSize(s, true, true), [&](const auto &write) { lengthListingPieces(s, true, true, kPiece, write); },
        QStringLiteral("Display length"));
    if (!written)
        return;
    m_editor->caretToStart();
    // The caret and selection fields are emptied, since the listing changed every position.
    setStatusPanel(2, QString());
    setStatusPanel(1, QString());
    AdvSmoothLabel3->setText(QStringLiteral("Length= ") + QString::number(length));
    AdvSmoothLabel3->show();
}

void SequenceEditorForm::BotonMayusClick()
{
    // Text already in capitals (CaseMark M) is left as it is.
    if (!sequencePrologue() || m_model.CaseMark == 'M')
        return;
    setEditorText(m_model.ToUpperCase(editorText()));
    restoreLayout();
}

void SequenceEditorForm::BotonMinusClick()
{
    // Text already in lower case (CaseMark m) is left as it is.
    if (!sequencePrologue() || m_model.CaseMark == 'm')
        return;
    setEditorText(m_model.ToLowerCase(editorText()));
    restoreLayout();
}

void SequenceEditorForm::BtnUndoClick()
{
    // Undo needs non-empty text and runs the type check first.
    if (typeCheckedText())
        m_editor->undo();
}

void SequenceEditorForm::clearSequenceState(bool keepText)
{
    // Every line of ListBox1 becomes a single space, so the line count is kept; ListBox4 is
    // emptied.
    for (QString &line : ListBox1)
        line = QStringLiteral(" ");
    ListBox4.clear();
    for (QPushButton *b : toggleButtons())
        b->setChecked(false);
    Edit6->clear();
    Edit6->hide();
    AdvSmoothLabel3->clear();
    AdvSmoothLabel3->hide();
    // keepText is for callers that have just put new text in and want only the rest of the state
    // cleared.
    if (!keepText)
        setEditorText(QString());
    // The date picker goes back to today.
    AdvSmoothDatePicker1->setDate(QDate::currentDate());
}

bool SequenceEditorForm::BtnClearClick()
{
    using namespace yarwick::platform;
    // An empty editor counts as cleared without asking.
    if (editorText().isEmpty())
        return true;
    // No puts focus back in the editor and returns false, leaving everything as it was.
    if (ask(QStringLiteral("Yarwick"), text(kWillClear), Buttons::YesNo) != Answer::Yes) {
        m_editor->focus();
        return false;
    }
    clearSequenceState();
    return true;
}

bool SequenceEditorForm::BtnResetClick()
{
    // The button is checkable, so it is unchecked first, on every path.
    BtnReset->setChecked(false);
    if (m_editor->isEmpty())
        return true;
    // resetAllowed asks the user; on No nothing is cleared.
    if (!resetAllowed())
        return false;
    // The record is cleared first, then the text and the window state.
    clearRecord();
    clearSequenceState();
    return true;
}

bool SequenceEditorForm::resetAllowed()
{
    using namespace yarwick::platform;
    // An empty editor allows a reset without asking.
    if (m_editor->isEmpty())
        return true;
    if (ask(QStringLiteral("Yarwick"), text(kWillClearAll), Buttons::YesNo) != Answer::Yes) {
        m_editor->focus();
        return false;
    }
    return true;
}

bool SequenceEditorForm::takeImportedSequence(const QString &path, const QString &text)
{
    BtnReset->setChecked(false);
    // Cleared only once the new text is in, so that Cancel finds the record
    // as it was; the send goes on whatever the answer.
    const bool clear = !m_editor->isEmpty() && resetAllowed();
    // If progress is cancelled the function returns false, and because the clearing waits until
    // below, the record is untouched.
    if (!setEditorTextShowingProgress(text, QStringLiteral("Import")))
        return false;
    if (clear) {
        clearRecord();
        // The new text is kept; only the rest of the state is cleared.
        clearSequenceState(true);
    }
    // The path is set last, so clearSequenceState emptying Edit6 does not remove it.
    setSourcePath(path);
    return true;
}

void SequenceEditorForm::clearRecord()
{
    ListBox4.clear();
    Edit6->clear();
    // Edit4 is the hidden date text, held here as a string.
    Edit4.clear();
    Edit2->clear();
    Edit1->clear();
    ComboBox1->clear();
    ComboBox2->clear();
    ComboBox3->clear();
    // Placeholders are written over whatever the fields hold, and then the memo field is set to
    // Memo.
    writePlaceholders(true);
    Edit2->setText(QStringLiteral("Memo"));
}

void SequenceEditorForm::writePlaceholders(bool overwrite)
{
    m_record->writePlaceholders(spanish(), overwrite);
}

void SequenceEditorForm::RichEdit1Change()
{
    // Any edit makes the operation label stale, so it is cleared and hidden.
    AdvSmoothLabel3->clear();
    AdvSmoothLabel3->hide();
}

void SequenceEditorForm::classifyEditorText(const QString &raw)
{
    // The editor gets the cleaned text, but the classification runs on the raw text as it was
    // given.
    setEditorText(m_model.CleanSequence(raw));
    m_model.ClassifySequence(raw);
    if (m_model.Kind == 'N') {
        // For nucleotides, the operation label is shown and status field 0 says DNA or RNA.
        AdvSmoothLabel3->show();
        const bool dna = m_model.NucleicAcidMark == '1';
        setStatusPanel(0, text(dna ? kDna : kRna));
    }
}

void SequenceEditorForm::TipoSecuenciaClick()
{
    using namespace platform;
    const QString raw = editorText();
    // Empty text is reported only when m_rules.typeCheckReportsEmpty is set.
    if (raw.isEmpty()) {
        if (m_rules.typeCheckReportsEmpty)
            BtnSequenceEmptyClick();
        return;
    }
    classifyEditorText(raw);
    switch (m_model.Kind) {
    case 'N':
        // Text that is not plain DNA prompts the user to convert uracil. Yes converts either the
        // raw or the cleaned text, as m_rules.uracilOnRawText says; No colours the U's red
        // instead.
        if (m_model.NucleicAcidMark != '1') {
            const auto a = ask(QStringLiteral("Yarwick"), text(kUracilToThymine), Buttons::YesNo);
            if (a == Answer::Yes)
                setEditorText(m_model.RnaToDna(m_rules.uracilOnRawText ? raw : editorText()));
            else
                SpeedButUClick();
        }
        break;
    // Kinds A and B may be protein: Yes hands the text over, and No explains that the text cannot
    // be used here.
    case 'A':
    case 'B':
        if (ask(QStringLiteral("Yarwick"), text(kMaybeProtein), Buttons::YesNo) == Answer::Yes) {
            handProteinText();
        } else {
            inform(QStringLiteral("Yarwick"), text(kNotUsable));
        }
        break;
    // Every other kind goes to otherCharacters.
    default:
        otherCharacters();
        break;
    }
}

void SequenceEditorForm::handProteinText()
{
    // Protein 1 takes the text as it is: no type check.
    if (const auto &toProtein = handover::entries().proteinHandOver)
        toProtein(
            { .window = handover::ProteinHandOver::Window::Current, .text = editorText(), .emptiedFirst = false });
    // The editor is emptied whether or not a protein handover is registered.
    setEditorText(QString());
}

// ---------------------------------------------------------------------------
// Find and replace

void SequenceEditorForm::AdvSmoothButton8Click()
{
    using namespace platform;
    // Find needs non-empty text of kind N. The caret goes to the start and the caret and selection
    // fields are cleared before the kind is checked.
    if (!typeCheckedText())
        return;
    m_editor->caretToStart();
    setStatusPanel(2, QString());
    setStatusPanel(1, QString());
    if (m_model.Kind != 'N')
        return;
    // Text containing the middle dot U+00B7, the mark the groups-of-ten caption shows, gets a
    // warning before the dialog opens.
    if (editorText().contains(QChar(0x00B7)))
        inform(QStringLiteral("Yarwick"),
            QStringLiteral("The edition of the Sequence in groups of 10 nucleotides may not find your text"));
    showSearchDialog(searchDialog(false), m_editor->selectedText());
}

void SequenceEditorForm::AdvSmoothButton9Click()
{
    using namespace platform;
    if (editorText().isEmpty()) {
        BtnSequenceEmptyClick();
        return;
    }
    // The type check runs only when the text is not already of kind N, so nucleotide text is not
    // questioned again.
    if (m_model.Kind != 'N') {
        TipoSecuenciaClick();
        if (m_model.Kind != 'N')
            return;
    }
    if (editorText().contains(QChar(0x00B7)))
        inform(QStringLiteral("Replacing"),
            QStringLiteral("The edition of the Sequence in groups of 10 nucleotides may not find your text"));
    m_editor->caretToStart();
    showSearchDialog(searchDialog(true), m_editor->selectedText());
}

// ---------------------------------------------------------------------------
// Formatting and highlighting

void SequenceEditorForm::BotonFontClick()
{
    if (editorText().isEmpty()) {
        BtnSequenceEmptyClick();
        return;
    }
    // The font chooser gets the length of the cleaned text.
    m_editor->chooseFont(this, m_model.CleanSequence(editorText()).size());
}

void SequenceEditorForm::highlightLetter(QChar letter)
{
    // Everything goes black first, then both cases of the letter turn red: A marks both A and a.
    m_editor->colourAll(Qt::black);
    const QChar lower = letter.toLower();
    m_editor->colourCharacters([letter, lower](QChar c) { return c == letter || c == lower; }, Qt::red);
    // Unless m_rules.letterKeepsSelection is set, the caret returns to the start.
    if (!m_rules.letterKeepsSelection)
        m_editor->caretToStart();
}

void SequenceEditorForm::LabelOthersClick()
{
    using namespace platform;
    // An empty editor gets no message here.
    if (editorText().isEmpty())
        return;
    // The text is cleaned first, so the ranges found below refer to the text as shown.
    setEditorText(m_model.CleanSequence(editorText()));
    // Any character that is not a, g, c, t or u, in either case, counts as foreign, digits and
    // spaces included.
    auto foreign = [](QChar c) {
        const QChar l = c.toLower();
        return l != u'a' && l != u'g' && l != u'c' && l != u't' && l != u'u';
    };
    QTextCharFormat f;
    f.setFontUnderline(true);
    f.setFontWeight(QFont::Bold);
    f.setForeground(Qt::red);
    const auto ranges = m_editor->formatCharacters(foreign, f);
    qsizetype count = 0;
    for (const auto &r : ranges)
        count += r.length;
    // The count is the sum of the range lengths. For ACNNTX the ranges cover positions 2, 3 and 5,
    // so the count is 3 and the character at position 2, the first foreign one, is selected.
    const qsizetype first = ranges.isEmpty() ? -1 : ranges.first().start;
    m_editor->focus();
    if (count > 0) {
        inform(QStringLiteral("Yarwick"),
            QStringLiteral("The sequence has %1 characters that are not nucleotides").arg(count));
        m_editor->selectRange(first, 1);
    } else {
        inform(QStringLiteral("Yarwick"), QStringLiteral("In the Sequence, all characters are either A,G,C or T"));
    }
}

void SequenceEditorForm::BtnRemoveNClick()
{
    using namespace platform;
    const QString before = editorText();
    const QString kept = m_model.NucleotidesOnly(before);
    // The number removed is shownLength minus the kept count: 12 shown and 10 kept reports 2.
    const qsizetype shownLength = editing::shownLength(before);
    if (shownLength == kept.size()) {
        inform(QStringLiteral("Yarwick"), text(kAllNucleotides));
    } else {
        setEditorText(kept);
        const qsizetype removed = shownLength - kept.size();
        inform(QStringLiteral("Yarwick"), text(kRemoved).arg(removed));
    }
    // The type check and restoreLayoutAfterRemoval run whether or not anything was removed.
    TipoSecuenciaClick();
    restoreLayoutAfterRemoval(before);
}

void SequenceEditorForm::restoreLayoutAfterRemoval(const QString &) { }

void SequenceEditorForm::BotonEncontrarRepeticionesClick()
{
    if (!sequencePrologue())
        return;
    m_editor->caretToStart();
    // The text is reduced to nucleotides before the runs are found, so their positions match what
    // the editor then holds.
    setEditorText(m_model.NucleotidesOnly(editorText()));
    const auto runs = editing::repeatRuns(editorText(), 5);
    QTextCharFormat f;
    f.setFontUnderline(true);
    f.setForeground(Qt::red);
    m_editor->formatRanges(runs, f);
    // The last run found is selected.
    if (!runs.isEmpty())
        m_editor->selectRange(runs.last().start, runs.last().length);
}

// ---------------------------------------------------------------------------
// Status bar

void SequenceEditorForm::RichEdit1MouseDown()
{
    // The caret position text, counted from 1 or from 0 as m_rules.caretFromOne says, goes to
    // field m_rules.caretPanel. Nothing is written when the editor returns no text.
    if (const auto text = m_editor->caretPositionText(m_rules.caretFromOne))
        setStatusPanel(m_rules.caretPanel, *text);
}

void SequenceEditorForm::RichEdit1MouseUp()
{
    // The selection length goes to the field after the caret's.
    if (const auto text = m_editor->selectionLengthText())
        setStatusPanel(m_rules.caretPanel + 1, *text);
}

// ---------------------------------------------------------------------------
// Sequence file

void SequenceEditorForm::AdvSmoothDatePicker1Change()
{
    // Edit4 keeps the date as short date text for the record.
    Edit4 = dates::shortDateText(AdvSmoothDatePicker1->date());
}

void SequenceEditorForm::SaveDialog1CanClose()
{
    const auto rec = m_record->record();
    Edit15 = dates::shortDateText(rec.date);
    // The runs are reduced and written back to the editor before the image is built, so the window
    // and the file hold the same formats. The new ListBox1 is built from the old one, the record,
    // the text and those runs.
    const auto runs = seqfile::reduceRuns(m_editor->runList());
    m_editor->setRunList(runs);
    ListBox1 = seqfile::buildImage(ListBox1, rec, editorText(), runs);
}

bool SequenceEditorForm::saveWithDialog()
{
    // The remembered name is proposed; a cancelled dialog returns false with nothing changed.
    const auto path = askSavePath(m_saveName);
    if (!path)
        return false;
    m_saveName = *path;
    SaveDialog1CanClose();
    // The file image is rebuilt just before writing.
    return writeImage(*path);
}

void SequenceEditorForm::ButtonSALVARClick()
{
    if (editorText().isEmpty()) {
        // Uses this window's Spanish wording for the empty message.
        emptyMessage(m_saveEmptyEs);
        ButtonSALVAR->setChecked(false);
        return;
    }
    // The proposed name comes from Edit1. The path shown in Edit6 changes only when the save
    // succeeds, and the button is unchecked on every path.
    m_saveName = Edit1->text();
    if (saveWithDialog())
        Edit6->setText(m_saveName);
    ButtonSALVAR->setChecked(false);
}

void SequenceEditorForm::ButtonABRIRClick()
{
    using namespace platform;
    const auto path = askOpenPath();
    if (!path) {
        ButtonABRIR->setChecked(false);
        return;
    }
    // Only paths the open command accepts are read; others get the Import hint.
    if (!seqfile::openCommandAcceptsPath(*path)) {
        inform(QStringLiteral("Yarwick"), text(kNotYwk));
        ButtonABRIR->setChecked(false);
        return;
    }
    // The whole file is read and checked before anything in a window changes.
    const auto result = seqfile::readSequenceFile(*path, QDate::currentDate());
    if (!result.ok()) {
        showReadError(*path, result);
        ButtonABRIR->setChecked(false);
        return;
    }
    // Protein files go to the protein window, and this editor keeps its text.
    if (result.content.protein) {
        handProteinFile(*path, result.content);
        ButtonABRIR->setChecked(false);
        return;
    }
    // Replacing non-empty text asks first; No returns focus to the editor.
    const bool clearing = !m_editor->isEmpty();
    if (clearing && ask(QStringLiteral("Yarwick"), text(kWillClear), Buttons::YesNo) != Answer::Yes) {
        m_editor->focus();
        ButtonABRIR->setChecked(false);
        return;
    }
    // The text goes in first: a cancelled open leaves the window as it was.
    if (!setEditorTextShowingProgress(result.content.sequenceText(), QStringLiteral("Open"))) {
        ButtonABRIR->setChecked(false);
        return;
    }
    // The new text is kept while the old state is cleared.
    if (clearing)
        clearSequenceState(true);
    loadSequence({ result.content, *path, false, true });
}

void SequenceEditorForm::checkOpenedText(const LoadRequest &request)
{
    // A file without format records (no "Font" line, or nothing after it)
    // is shown as continuous text.
    const bool formatted = !request.content.runs.isEmpty() || !request.content.skippedRecordLines.isEmpty();
    // Only files opened by their extension are turned into continuous text, and only when they
    // hold no formats and no '|'. The type check then always runs.
    if (request.byExtension && !formatted && !editorText().contains(u'|'))
        BtnLinealClick();
    TipoSecuenciaClick();
}

void SequenceEditorForm::showReadError(const QString &path, const seqfile::SequenceFileResult &result)
{
    EditorWindow::showReadError(path, result.error, result.detail);
}

void SequenceEditorForm::handProteinFile(const QString &path, const seqfile::SequenceFileContent &content)
{
    if (const auto &toProtein = handover::entries().proteinHandOver)
        toProtein({ .window = handover::ProteinHandOver::Window::Current, .file = content, .path = path });
}

void SequenceEditorForm::loadSequence(const LoadRequest &request)
{
    const auto &content = request.content;
    ListBox1 = content.header;
    // On a screen exactly 800 pixels wide, the editor is held to 500 pixels.
    if (platform::screenSize().width() == 800)
        RichEdit1->setMaximumWidth(500);
    // The path is shown after every open: Delete sequence may have hidden it.
    Edit6->setText(request.path);
    Edit6->show();
    // The file's date replaces the picker's only for files opened by extension that carry a date.
    // Edit4 then keeps the file's date text as dateTextAsKept gives it.
    if (request.byExtension && content.dateFromFile) {
        AdvSmoothDatePicker1->setDate(content.record.date);
        Edit4 = dates::dateTextAsKept(content.dateText, content.record.date);
    }
    m_record->showRecord(content.record);

    // When the caller has already put the text in, it is not set again.
    if (!request.textIn)
        setEditorText(content.sequenceText());
    // The runs are stored and then applied; the reader resets its state for files opened by
    // extension.
    m_editor->setRunList(content.runs);
    seqfile::RunReader reader;
    reader.reset = request.byExtension;
    m_editor->applyRuns(content.runs, reader);
    checkOpenedText(request);
    // The caret goes to the start, except for kind X text that was not opened by extension.
    if (m_model.Kind != 'X' || request.byExtension)
        m_editor->caretToStart();
    // The freshly loaded text counts as unmodified.
    m_editor->setModified(false);
    ButtonABRIR->setChecked(false);
}

// ---------------------------------------------------------------------------
// Printing

void SequenceEditorForm::BtnPRINTClick()
{
    // The date the window shows: the hidden date text is emptied by Clear
    // all while the picker keeps showing its date.
    QStringList lines = seqfile::printReportLines(
        m_record->record(), dates::shortDateText(AdvSmoothDatePicker1->date()), Edit6->text(), editorText());
    // A formatted print shows the editor's own text, formats included.
    if (m_print.formatted)
        lines.removeLast();
    // The button stays checked when printReport returns false.
    if (printReport(lines, m_print.indent, m_print.title, m_print.formatted))
        BtnPRINT->setChecked(false);
}
