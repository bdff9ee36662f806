/*
 * Builds and runs the two-sequence window: two editors, side A and side B, each with its own tools
 * for reversing, complementing, grouping in tens, showing the length, finding, replacing, changing
 * the font with a one-step undo, printing and saving. A side is filled from a YWK file, from one
 * of five numbered sequence slots or from a handed-over pair, and the pair can be joined, searched
 * together or handed to the comparison, alignment, contig, RFLP and primer windows. Each side is
 * one SidePart, reached through m_a or m_b, so every button handler only picks a part and calls
 * one shared method. The parts point at the form's own lists and at SequenceModelA or
 * SequenceModelB. Before most tools run, typeCheck classifies the text and the model's Kind
 * decides whether the tool goes on. The constructor must set up the parts, then build() must
 * create the widgets, and only then can connectCommands() wire them.
 */
#include "gui/twoseq/TwoSequences_form43.h"

#include "core/app/editing.h"
#include "core/app/formatrecord.h"
#include "core/common/dates.h"
#include "core/twoseq/examplepair.h"
#include "core/windowrules/screenfit.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/fontdialog.h"
#include "gui/platform/language.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

// The window that open() passes to platform::openWindow; a QPointer reads as null once the window
// it points to is destroyed.
QPointer<TForm43> Form43;

using namespace yarwick;
using twoseq::Side;

namespace {

// The designed size handed to the window shape in kShape.
const QSize kDesignedSize(1199, 694);
// Caption of most message boxes in this file.
const QString kCaption = QStringLiteral("Yarwick");

// English and Spanish text pairs; platform::text(pair, es) picks one by the language flag.
constexpr TextPair kNoComplementOfRna { u"There is no complementary sequence to RNA",
    u"No hay secuencia complementaria de un ARN" };
constexpr TextPair kDna { u"DNA", u"ADN" };
constexpr TextPair kRna { u"RNA", u"ARN" };
// Shown when the user declines to hand a text that reads as protein over to the protein
// application.
constexpr TextPair kNotUsableHere {
    u"Sorry, revise the sequence, this text can not be used in this application of Yarwick",
    u"Revise la secuencia, este texto no puede ser usado en esta aplicación",
};

// Every widget gets an object name, and these are the same strings that kCaptions lists beside
// their Spanish captions.
QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent = nullptr)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QLabel *makeLabel(const QString &name, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

} // namespace

// Everything one side needs, so that each tool is written once and called with *m_a or *m_b. The
// constructor points image, formats and model at the form's own ListBox1/ListBox3,
// ListBox4/ListBox5 and SequenceModelA/SequenceModelB. buildSide fills in the editor, the widgets,
// the dialogs and the menus.
struct TForm43::SidePart {
    Side side = Side::A;
    editor::TextEditor *editor = nullptr;
    QTextEdit *edit = nullptr;
    QLineEdit *name = nullptr;
    QLabel *state = nullptr;
    QPushButton *undoButton = nullptr;
    // The side's file image, which starts as the template. A successful open or save replaces it,
    // and save() builds the next image from it.
    QStringList *image = nullptr;
    // The side's format records: an open with a font section replaces them, each accepted font
    // change appends to them, and save() writes them.
    QStringList *formats = nullptr;
    ClaseSecuencia *model = nullptr;
    /// The side's own content before its last font change (one snapshot per
    /// side: an undo never brings the other side's text).
    QTextDocumentFragment undoSnapshot;
    // Proposed file name for the save dialog. It is refreshed from the name field before each save
    // and set to the written path afterwards.
    QString lastSaveName;
    // Per-side Find and Replace dialogs, created in buildSide with the form as parent.
    platform::FindReplaceDialog *find = nullptr;
    platform::FindReplaceDialog *replace = nullptr;
    // English and Spanish context menus; the context-menu request picks one by inSpanish().
    QMenu *popup = nullptr;
    QMenu *popupEs = nullptr;

    bool isA() const { return side == Side::A; }
    // Reads the editor each time, so callers see the text as it stands after any setText.
    QString text() const { return editor->text(); }
};

namespace {

// Spanish captions for the window's widgets, keyed by the object names that build(),
// buildOpenPanel() and buildSide() give them.
constexpr CaptionText kCaptions[] = {
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"ButtonABRIR", {}, u"Abrir" },
    { u"BtnFindAB", {}, u"Buscar en A y B" },
    { u"BtnJoin", {}, u"Unir B en A" },
    { u"BitCompare", {}, u"Comparar" },
    { u"BitOPENALIGNEMENT", {}, u"Alineamiento" },
    { u"BitOPENContig", {}, u"Concatenación" },
    { u"BitOpenPrimers", {}, u"Cebadores en 2 secuencias" },
    { u"BitOPENFILE", {}, u"Archivo YWK" },
    { u"BtnOpenTo2", {}, u"Archivo YWK" },
    { u"BtnLongitud1", {}, u"Longitud de secuencia" },
    { u"BtnLongitud2", {}, u"Longitud de secuencia" },
    { u"RevCom1", {}, u"Rev-Comp" },
    { u"RevCom2", {}, u"Rev-Comp" },
    { u"Reverse1", {}, u"Reversa" },
    { u"Reverse2", {}, u"Reversa" },
    { u"Comp1", {}, u"Complementaria" },
    { u"Complement2", {}, u"Complementaria" },
    { u"BtnFind1", {}, u"Buscar" },
    { u"BotonFind2", {}, u"Buscar" },
    { u"BotonReplace1", {}, u"Reemplazar" },
    { u"BotonReplace2", {}, u"Reemplazar" },
    { u"BtnUNDO1", {}, u"Deshacer" },
    { u"BtnUNDO2", {}, u"Deshacer" },
    { u"BtnFont1", {}, u"Fuente" },
    { u"Font2", {}, u"Fuente" },
    { u"BitPRINT1", {}, u"Imprimir Sec A" },
    { u"BitPRINTSEQ2", {}, u"Imprimir Sec B" },
    { u"BitOPENSEQ1", {}, u"Secuencia 1" },
    { u"BitOPENSEQ2", {}, u"Secuencia 2" },
    { u"BitOPENSEQ3", {}, u"Secuencia 3" },
    { u"BitOPENSEQ4", {}, u"Secuencia 4" },
    { u"BitOPENSEQ5", {}, u"Secuencia 5" },
    { u"ButtonOpenSeq1To2", {}, u"Secuencia 1" },
    { u"ButtonOpenSeq2To2", {}, u"Secuencia 2" },
    { u"BitBtnOpenSeq3To2", {}, u"Secuencia 3" },
    { u"BitBtnOpenSeq4To2", {}, u"Secuencia 4" },
    { u"BitBtnOpenSeq5To2", {}, u"Secuencia 5" },
    { u"AdvSmoothLabel4", {}, u"Secuencia A" },
    { u"AdvSmoothLabel5", {}, u"Secuencia B" },
    { u"AdvSmoothLabel1", {}, u"Abrir dos secuencias" },
    { u"Label4", {}, u"Secuencia A" },
    { u"Label18", {}, u"Secuencia B" },
};

// The window's captions in both languages, its caption table, designed size and fit rule, the
// language menu, and a maximized first showing.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Two Sequences"),
    .spanishCaption = QStringLiteral("Dos secuencias"),
    .captions = kCaptions,
    .designedSize = kDesignedSize,
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

} // namespace

// ListBox4 and ListBox5 are initialised from the editors' runLines(), so m_editorA and m_editorB
// must already exist when those two members are initialised.
TForm43::TForm43(QWidget *parent)
    : ToolWindow(kShape, parent)
    , m_editorA(new editor::TextEditor(this))
    , m_editorB(new editor::TextEditor(this))
    , ListBox4(m_editorA->runLines())
    , ListBox5(m_editorB->runLines())
    , m_a(std::make_unique<SidePart>())
    , m_b(std::make_unique<SidePart>())
{
    // Wires each part to its side's lists and model; later handlers reach them only through the
    // part.
    m_a->side = Side::A;
    m_b->side = Side::B;
    m_a->image = &ListBox1;
    m_b->image = &ListBox3;
    m_a->formats = &ListBox4;
    m_b->formats = &ListBox5;
    m_a->model = &SequenceModelA;
    m_b->model = &SequenceModelB;
    // Both images start from the empty sequence-file template, so a save before any open still has
    // an image to build on.
    ListBox1 = seqfile::SequenceFileTemplate();
    ListBox3 = seqfile::SequenceFileTemplate();
    // build() must run before connectCommands(), which connects the buttons that build() creates.
    build();
    connectCommands();

    startUp();
}

TForm43::~TForm43() = default;

TForm43 *TForm43::open()
{
    return platform::openWindow(Form43);
}

// Maps a Side to its part; any side other than A gives part B.
TForm43::SidePart &TForm43::part(Side side) const
{
    return side == Side::A ? *m_a : *m_b;
}

// ---------------------------------------------------------------------------
// Layout

void TForm43::build()
{
    // Help menus with fixed text in both languages. A "-" line becomes a separator and every other
    // line becomes an action that no slot in this file is connected to.
    QMenu *help = MainMenu1->addMenu(QStringLiteral("Help"));
    for (const char *line : { "This form allows to process two sequences simultaneuosly", "-",
             "After Opening sequences ", "-Specific text can be found in both sequences", "-Sequences can be compared",
             "-Sequences can be joined", "-Pass sequences to ALIGNMENT,CONTIG OR ALIGNMENT AND RESTRICTION" })
        qstrcmp(line, "-") == 0 ? (void)help->addSeparator() : (void)help->addAction(QString::fromUtf8(line));
    QMenu *ayuda = MainMenuEs->addMenu(QStringLiteral("Ayuda"));
    for (const char *line : { "Esta aplicación permite procesar dos secuencias simultáneamente", "-",
             "Tras abrir dos secuencias:", "-Clic el botó encontrar un texto en ambas secuencias",
             "-Clic en comparación para hacer un análisis de la composición y P.M. de ambas secuencias",
             "-Clic en el botón Unir para pergar la secuencia B al extremo final de la secuencia A",
             "-Utilice los botones de Alineamiento, Contig, RFLP, Primers para procesar ambas secuencias" })
        qstrcmp(line, "-") == 0 ? (void)ayuda->addSeparator() : (void)ayuda->addAction(QString::fromUtf8(line));

    // Top row: the Open toggle, join, find-in-both, the date of saved files, the example pair and
    // close.
    auto *top = new QHBoxLayout;
    ButtonABRIR = makeButton(QStringLiteral("ButtonABRIR"), QStringLiteral("Open"));
    // Checkable so that its checked state is the open panel's visibility; openPanelCheck()
    // unchecks it once both sides hold text.
    ButtonABRIR->setCheckable(true);
    BtnJoin = makeButton(QStringLiteral("BtnJoin"), QStringLiteral("Join sequence B to A"));
    BtnFindAB = makeButton(QStringLiteral("BtnFindAB"), QStringLiteral("Find in sequences"));
    // Starts at today's date. save() puts whatever date it holds into each written file image.
    AdvSmoothDatePicker1 = new QDateEdit(QDate::currentDate());
    AdvSmoothDatePicker1->setObjectName(QStringLiteral("AdvSmoothDatePicker1"));
    AdvSmoothDatePicker1->setCalendarPopup(true);
    AdvSmoothDatePicker1->setDisplayFormat(dates::shortDateFormat());
    BtnSeQExample = makeButton(QStringLiteral("BtnSeQExample"), QStringLiteral("Sequence Example"));
    ButtonCERRAR = makeButton(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"));
    top->addWidget(ButtonABRIR);
    top->addWidget(BtnJoin);
    top->addWidget(BtnFindAB);
    top->addWidget(AdvSmoothDatePicker1);
    top->addStretch(1);
    top->addWidget(BtnSeQExample);
    top->addWidget(ButtonCERRAR);
    body()->addLayout(top);

    // Middle area: the hidden open panel on the left, the two sides stacked with the
    // other-characters bar and the status bar, and the tool column on the right.
    auto *middle = new QHBoxLayout;
    Panel8 = platform::colouredPanel(QStringLiteral("Panel8"), platform::skyBlue());
    buildOpenPanel();
    Panel8->hide();
    middle->addWidget(Panel8);

    auto *sides = new QVBoxLayout;
    Panel11 = platform::colouredPanel(QStringLiteral("Panel11"), QString());
    Panel6 = platform::colouredPanel(QStringLiteral("Panel6"), QString());
    buildSide(Side::A, Panel11);
    buildSide(Side::B, Panel6);
    sides->addWidget(Panel11, 1);
    // Stays hidden until a Yes to typeCheck's other-characters question shows it;
    // BtnRemoveNClick() hides it again.
    PanelCaracteres = platform::colouredPanel(QStringLiteral("PanelCaracteres"), platform::skyBlue());
    auto *others = new QHBoxLayout(PanelCaracteres);
    BtnRemoveN = makeButton(QStringLiteral("BtnRemoveN"), QStringLiteral("Remove other characters"));
    others->addWidget(BtnRemoveN);
    others->addStretch(1);
    PanelCaracteres->hide();
    sides->addWidget(Panel6, 1);
    sides->addWidget(PanelCaracteres);
    Panel3 = platform::colouredPanel(QStringLiteral("Panel3"), QString());
    auto *sb = new QHBoxLayout(Panel3);
    sb->setContentsMargins(0, 0, 0, 0);
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // The four fields share the bar as the designed widths 250, 250, 250
    // and 200 do, each with room for its text: fixed widths would hold the
    // window wider than a small screen.
    const int shares[4] = { 5, 5, 5, 4 };
    // Status fields: 0 holds A's caret position and the DNA/RNA type of either side, 1 holds A's
    // selection length, 2 holds B's caret position and 3 holds B's selection length.
    for (int i = 0; i < 4; ++i) {
        m_status[i] = new QLabel;
        StatusBar1->addWidget(m_status[i], shares[i]);
    }
    sb->addWidget(StatusBar1);
    sides->addWidget(Panel3);
    middle->addLayout(sides, 1);

    PanelProcesar = platform::colouredPanel(QStringLiteral("PanelProcesar"), platform::skyBlue());
    auto *tools = new QVBoxLayout(PanelProcesar);
    // Each tool in the right-hand column is a button of at least 110 by 80 pixels, stacked from
    // the top.
    auto tool = [tools](const QString &name, const QString &text) {
        QPushButton *b = makeButton(name, text);
        b->setMinimumSize(110, 80);
        tools->addWidget(b);
        return b;
    };
    BitCompare = tool(QStringLiteral("BitCompare"), QStringLiteral("Compare "));
    BitOPENALIGNEMENT = tool(QStringLiteral("BitOPENALIGNEMENT"), QStringLiteral("Alignment"));
    BitOpenRFLP = tool(QStringLiteral("BitOpenRFLP"), QStringLiteral("RFLP"));
    BitOPENContig = tool(QStringLiteral("BitOPENContig"), QStringLiteral("Contig"));
    BitOpenPrimers = tool(QStringLiteral("BitOpenPrimers"), QStringLiteral("Primers in 2 sequences"));
    tools->addStretch(1);
    middle->addWidget(PanelProcesar);
    body()->addLayout(middle, 1);

    // The dialog for finding in both sequences, answered by FindDialog3Find().
    FindDialog3 = new platform::FindReplaceDialog(platform::FindReplaceDialog::Mode::Find, this);
    FindDialog3->setObjectName(QStringLiteral("FindDialog3"));
}

void TForm43::buildOpenPanel()
{
    // For each side, a YWK file button and five slot buttons. connectCommands() maps button n to
    // slot n + 1.
    auto *col = new QVBoxLayout(Panel8);
    AdvSmoothLabel1 = makeLabel(QStringLiteral("AdvSmoothLabel1"), QStringLiteral("Open two sequences"));
    col->addWidget(AdvSmoothLabel1);
    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("Sequence A"));
    col->addWidget(Label4);
    BitOPENFILE = makeButton(QStringLiteral("BitOPENFILE"), QStringLiteral("YWK file"));
    col->addWidget(BitOPENFILE);
    for (int n = 0; n < 5; ++n) {
        OpenToA[n] = makeButton(QStringLiteral("BitOPENSEQ%1").arg(n + 1), QStringLiteral("Sequence %1").arg(n + 1));
        col->addWidget(OpenToA[n]);
    }
    Label18 = makeLabel(QStringLiteral("Label18"), QStringLiteral("Sequence B"));
    col->addWidget(Label18);
    BtnOpenTo2 = makeButton(QStringLiteral("BtnOpenTo2"), QStringLiteral("YWK file"));
    col->addWidget(BtnOpenTo2);
    // B's slot buttons do not share one naming pattern, so their names are listed; they match B's
    // entries in kCaptions.
    const char *namesB[5]
        = { "ButtonOpenSeq1To2", "ButtonOpenSeq2To2", "BitBtnOpenSeq3To2", "BitBtnOpenSeq4To2", "BitBtnOpenSeq5To2" };
    for (int n = 0; n < 5; ++n) {
        OpenToB[n] = makeButton(QString::fromLatin1(namesB[n]), QStringLiteral("Sequence %1").arg(n + 1));
        col->addWidget(OpenToB[n]);
    }
    col->addStretch(1);
}

void TForm43::buildSide(Side side, QFrame *panel)
{
    // One side's tools, name row and editor. Side A and side B differ only in object names,
    // captions, tooltips and the members the widgets are stored in.
    SidePart &s = part(side);
    const bool a = side == Side::A;
    auto *row = new QHBoxLayout(panel);
    auto *toolsBox = new QGridLayout;
    // Makes a named button, with a tooltip when one is given.
    auto btn = [&](const char *name, const char *text, const char *hint = nullptr) {
        QPushButton *b = makeButton(QString::fromLatin1(name), QString::fromLatin1(text));
        if (hint)
            b->setToolTip(QString::fromLatin1(hint));
        return b;
    };
    QPushButton *reverse = btn(a ? "Reverse1" : "Reverse2", "Reverse           ");
    QPushButton *comp = btn(a ? "Comp1" : "Complement2", a ? "Complementary " : "Complementary");
    QPushButton *revcom = btn(a ? "RevCom1" : "RevCom2", "Reverse-Complement");
    QPushButton *divide = btn(a ? "Divide10Uno" : "Divide10Dos", "10·10",
        a ? "See the sequence in groups of 10" : "See the sequence 2 in groups of 10");
    // btn() reads its text with fromLatin1, which turns each byte of the UTF-8 middle dot into a
    // separate character; QStringLiteral reads the source as UTF-8, so this line restores "10·10".
    divide->setText(QStringLiteral("10·10"));
    QPushButton *plain = btn(
        a ? "SinPuntos1" : "SinPuntos2", "ACGT", a ? "See the sequence continuous" : "See the sequence 2 continuous");
    QPushButton *length = btn(a ? "BtnLongitud1" : "BtnLongitud2", "Display length");
    QPushButton *find = btn(
        a ? "BtnFind1" : "BotonFind2", a ? "Find  " : "Find ", a ? "Find text in sequence" : "Find Text in Sequence 2");
    QPushButton *replace = btn(a ? "BotonReplace1" : "BotonReplace2", a ? "Replace           " : "Replace          ",
        a ? "Replace text in Sequence" : "Replace Text in Sequence 2");
    QPushButton *font
        = btn(a ? "BtnFont1" : "Font2", "Font", a ? "Edit Font in Seq 1" : "Change the font of selected sequence 2");
    QPushButton *print = btn(a ? "BitPRINT1" : "BitPRINTSEQ2", a ? "Print A" : "Print B");
    QPushButton *undoBtn = btn(a ? "BtnUNDO1" : "BtnUNDO2", a ? "UnDo A" : "UnDo B");
    // Hidden until fontCommand() takes a snapshot; undo() hides it again.
    undoBtn->hide();
    // Eleven buttons, two per row: index i goes to row i / 2 and column i % 2, so rows 0 to 4 are
    // full and the undo button sits alone at row 5, column 0.
    QPushButton *const grid[] = { reverse, comp, revcom, divide, plain, length, find, replace, font, print, undoBtn };
    for (int i = 0; i < 11; ++i)
        toolsBox->addWidget(grid[i], i / 2, i % 2);
    // Row 6 is the first empty row, and its stretch keeps the buttons packed at the top.
    toolsBox->setRowStretch(6, 1);
    if (a) {
        // Stored in the named members that connectCommands() connects.
        Reverse1 = reverse, Comp1 = comp, RevCom1 = revcom, Divide10Uno = divide, SinPuntos1 = plain;
        BtnLongitud1 = length, BtnFind1 = find, BotonReplace1 = replace, BtnFont1 = font, BitPRINT1 = print;
        BtnUNDO1 = undoBtn;
    } else {
        Reverse2 = reverse, Complement2 = comp, RevCom2 = revcom, Divide10Dos = divide, SinPuntos2 = plain;
        BtnLongitud2 = length, BotonFind2 = find, BotonReplace2 = replace, Font2 = font, BitPRINTSEQ2 = print;
        BtnUNDO2 = undoBtn;
    }
    // Kept in the part so that fontCommand() and undo() can show and hide the side's own undo
    // button.
    s.undoButton = undoBtn;

    auto *col = new QVBoxLayout;
    auto *head = new QHBoxLayout;
    QLabel *header = makeLabel(a ? QStringLiteral("AdvSmoothLabel4") : QStringLiteral("AdvSmoothLabel5"),
        a ? QStringLiteral("Sequence A") : QStringLiteral("Sequence B"));
    header->setFont(platform::pixelFont(QStringLiteral("Verdana"), 15, true));
    // Hidden until toggleState() or lengthDisplay() writes to it.
    QLabel *state = makeLabel(a ? QStringLiteral("AdvSmoothLabel3") : QStringLiteral("AdvSmoothLabel7"), QString());
    state->hide();
    auto *name = new QLineEdit;
    name->setObjectName(a ? QStringLiteral("Edit1") : QStringLiteral("Edit2"));
    name->setFont(platform::pixelFont(QStringLiteral("Verdana"), 13));
    QPushButton *saveBtn
        = makeButton(a ? QStringLiteral("ButtonSALVAR1") : QStringLiteral("ButtonSALVAR2"), QStringLiteral("Save"));
    // save() unchecks it as soon as it starts.
    saveBtn->setCheckable(true);
    head->addWidget(header);
    head->addWidget(state);
    head->addWidget(name, 1);
    head->addWidget(saveBtn);
    col->addLayout(head);

    // The editors come from the constructor; the part keeps both the editor and its QTextEdit
    // widget.
    s.editor = a ? m_editorA : m_editorB;
    s.edit = s.editor->widget();
    s.edit->setObjectName(a ? QStringLiteral("RichEdit1") : QStringLiteral("RichEdit2"));
    s.edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A sequence has no spaces, so it wraps at any character at the widget's width.
    s.edit->setLineWrapMode(QTextEdit::WidgetWidth);
    s.edit->setWordWrapMode(QTextOption::WrapAnywhere);
    // A custom menu lets the request choose between the English and the Spanish popup.
    s.edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // Enter adds no line break: a sequence is one line.
    s.edit->installEventFilter(this);
    col->addWidget(s.edit, 1);
    row->addLayout(col, 1);
    row->addLayout(toolsBox);

    s.name = name;
    s.state = state;
    if (a) {
        AdvSmoothLabel4 = header, AdvSmoothLabel3 = state, Edit1 = name, RichEdit1 = s.edit, ButtonSALVAR1 = saveBtn;
    } else {
        AdvSmoothLabel5 = header, AdvSmoothLabel7 = state, Edit2 = name, RichEdit2 = s.edit, ButtonSALVAR2 = saveBtn;
    }

    s.find = new platform::FindReplaceDialog(platform::FindReplaceDialog::Mode::Find, this);
    s.replace = new platform::FindReplaceDialog(platform::FindReplaceDialog::Mode::Replace, this);
    s.find->setObjectName(a ? QStringLiteral("FindDialog1") : QStringLiteral("FindDialog2"));
    s.replace->setObjectName(a ? QStringLiteral("ReplaceDialog1") : QStringLiteral("ReplaceDialog2"));

    // A's clipboard actions go to the *3Click handlers and B's to the *2Click handlers.
    const platform::ClipboardMenus menus = a ? platform::clipboardMenus(this,
                                               { [this] { Cut3Click(); }, [this] { Copy3Click(); },
                                                   [this] { Paste3Click(); }, [this] { SelectAll3Click(); } })
                                             : platform::clipboardMenus(this,
                                                 { [this] { Cut2Click(); }, [this] { Copy2Click(); },
                                                     [this] { Paste2Click(); }, [this] { SelectAll2Click(); } });
    s.popup = menus.english;
    s.popupEs = menus.spanish;
    s.popup->setObjectName(a ? QStringLiteral("PopupMenu1") : QStringLiteral("PopupMenu2"));
    s.popupEs->setObjectName(a ? QStringLiteral("PopupMenu1Es") : QStringLiteral("PopupMenu2Es"));
    (a ? PopupMenu1 : PopupMenu2) = s.popup;
    (a ? PopupMenu1Es : PopupMenu2Es) = s.popupEs;
    // Every lambda below captures this address. It stays valid because each part is held by a
    // unique_ptr for as long as the form exists.
    SidePart *sp = &s;
    connect(s.edit, &QWidget::customContextMenuRequested, this,
        [this, sp](const QPoint &p) { (inSpanish() ? sp->popupEs : sp->popup)->exec(sp->edit->mapToGlobal(p)); });
    // The editor gets this side's typeCheck as its callback.
    s.editor->setTypeCheck([this, sp] { typeCheck(*sp); });
    // Caret position on press and selection length on release go to this side's status fields.
    connect(s.editor, &editor::TextEditor::mousePressed, this, [this, sp] { statusOnPress(*sp); });
    connect(s.editor, &editor::TextEditor::mouseReleased, this, [this, sp] { statusOnRelease(*sp); });
    // Each Find Next starts at the end of the current selection, so it moves past the match found
    // before.
    connect(s.find, &platform::FindReplaceDialog::findNext, this, [sp] {
        sp->editor->findNext(sp->find, sp->editor->selectionEnd(),
            sp->isA() ? QStringLiteral("Find in Sequence") : QStringLiteral("Find"),
            sp->isA() ? QStringLiteral("Sequence 1.  End of Document Reached!             ")
                      : QStringLiteral("Sequence 2.  End of Document Reached!             "),
            0);
    });
    connect(s.replace, &platform::FindReplaceDialog::findNext, this, [sp] {
        // Sequence A stays on a match at the very start until it is replaced.
        const qsizetype from = sp->isA() && sp->editor->selectionStart() == 0 ? 0 : sp->editor->selectionEnd();
        sp->editor->findNext(sp->replace, from, QStringLiteral("Find"), QStringLiteral("End of Document Reached!"), 1);
    });
    // Replaces only when a match is selected, which in practice means after a Find Next has found
    // one.
    connect(s.replace, &platform::FindReplaceDialog::replaceOne, this, [sp] {
        if (!sp->editor->hasSelection())
            return;
        sp->editor->replaceSelection(sp->replace->replaceText());
        sp->editor->focus();
    });
    connect(s.replace, &platform::FindReplaceDialog::replaceAll, this, [sp] {
        sp->editor->replaceAllAndReport(sp->replace);
        sp->editor->focus();
    });
}

void TForm43::connectCommands()
{
    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm43::ButtonABRIRClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm43::ButtonCERRARClick);
    connect(BtnSeQExample, &QPushButton::clicked, this, &TForm43::BtnSeQExampleClick);
    connect(BtnJoin, &QPushButton::clicked, this, &TForm43::BtnJoinClick);
    connect(BtnFindAB, &QPushButton::clicked, this, &TForm43::BtnFindABClick);
    connect(FindDialog3, &platform::FindReplaceDialog::findNext, this, &TForm43::FindDialog3Find);
    connect(BitOPENFILE, &QPushButton::clicked, this, &TForm43::BtnOpenTo1Click);
    connect(BtnOpenTo2, &QPushButton::clicked, this, &TForm43::BtnOpenTo2Click);
    for (int n = 0; n < 5; ++n) {
        connect(OpenToA[n], &QPushButton::clicked, this, [this, n] { openFromWindow(Side::A, n + 1); });
        connect(OpenToB[n], &QPushButton::clicked, this, [this, n] { openFromWindow(Side::B, n + 1); });
    }
    connect(ButtonSALVAR1, &QPushButton::clicked, this, &TForm43::ButtonSALVAR1Click);
    connect(ButtonSALVAR2, &QPushButton::clicked, this, &TForm43::ButtonSALVAR2Click);
    connect(Reverse1, &QPushButton::clicked, this, &TForm43::Reverse1Click);
    connect(Reverse2, &QPushButton::clicked, this, &TForm43::Reverse2Click);
    connect(Comp1, &QPushButton::clicked, this, &TForm43::Comp1Click);
    connect(Complement2, &QPushButton::clicked, this, &TForm43::Complement2Click);
    connect(RevCom1, &QPushButton::clicked, this, &TForm43::RevCom1Click);
    connect(RevCom2, &QPushButton::clicked, this, &TForm43::RevCom2Click);
    connect(Divide10Uno, &QPushButton::clicked, this, &TForm43::Divide10UnoClick);
    connect(Divide10Dos, &QPushButton::clicked, this, &TForm43::Divide10DosClick);
    connect(SinPuntos1, &QPushButton::clicked, this, &TForm43::SinPuntos1Click);
    connect(SinPuntos2, &QPushButton::clicked, this, &TForm43::SinPuntos2Click);
    connect(BtnLongitud1, &QPushButton::clicked, this, &TForm43::BtnLongitud1Click);
    connect(BtnLongitud2, &QPushButton::clicked, this, &TForm43::BtnLongitud2Click);
    connect(BtnFind1, &QPushButton::clicked, this, &TForm43::BtnFind1Click);
    connect(BotonFind2, &QPushButton::clicked, this, &TForm43::BotonFind2Click);
    connect(BotonReplace1, &QPushButton::clicked, this, &TForm43::BotonReplace1Click);
    connect(BotonReplace2, &QPushButton::clicked, this, &TForm43::BotonReplace2Click);
    connect(BtnFont1, &QPushButton::clicked, this, &TForm43::BtnFont1Click);
    connect(Font2, &QPushButton::clicked, this, &TForm43::Font2Click);
    connect(BitPRINT1, &QPushButton::clicked, this, &TForm43::BitPRINT1Click);
    connect(BitPRINTSEQ2, &QPushButton::clicked, this, &TForm43::BitPRINTSEQ2Click);
    connect(BtnUNDO1, &QPushButton::clicked, this, &TForm43::BtnUNDO1Click);
    connect(BtnUNDO2, &QPushButton::clicked, this, &TForm43::BtnUNDO2Click);
    connect(BtnRemoveN, &QPushButton::clicked, this, &TForm43::BtnRemoveNClick);
    connect(BitCompare, &QPushButton::clicked, this, &TForm43::BitCompareClick);
    connect(BitOPENALIGNEMENT, &QPushButton::clicked, this, &TForm43::BitOPENALIGNEMENTClick);
    connect(BitOPENContig, &QPushButton::clicked, this, &TForm43::BitOPENContigClick);
    connect(BitOpenRFLP, &QPushButton::clicked, this, &TForm43::BitOpenRFLPClick);
    connect(BitOpenPrimers, &QPushButton::clicked, this, &TForm43::BitOpenPrimersClick);
}

// Returning true consumes Return and Enter in both editors; every other event goes on to the base
// class.
bool TForm43::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == RichEdit1 || watched == RichEdit2)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

QString TForm43::statusText(int panel) const
{
    // Out-of-range panels give an empty string rather than touching the array.
    return panel >= 0 && panel < 4 ? m_status[panel]->text() : QString();
}

platform::FindReplaceDialog *TForm43::findDialog(int which) const
{
    // Index 0 is A's Find dialog, 1 is B's, and any other index is the dialog for finding in both.
    return which == 0 ? m_a->find : (which == 1 ? m_b->find : FindDialog3);
}

platform::FindReplaceDialog *TForm43::replaceDialog(int which) const
{
    // Index 0 is A's Replace dialog; any other index gives B's.
    return which == 0 ? m_a->replace : m_b->replace;
}

// ---------------------------------------------------------------------------
// Window

void TForm43::BtnIDIOMAClick()
{
    takeLanguage();
}

void TForm43::ButtonABRIRClick()
{
    // The open panel follows the toggle's checked state.
    Panel8->setVisible(ButtonABRIR->isChecked());
}

void TForm43::ButtonCERRARClick()
{
    // This window, whichever the newest is.
    platform::releaseWindow(this);
}

void TForm43::BtnSeQExampleClick()
{
    // Loads the built-in pair: T001 into A and T005 into B, each with its name, and moves both
    // carets to the start.
    Edit1->clear();
    Edit2->clear();
    m_a->editor->setText(twoseq::exampleT001());
    Edit1->setText(QStringLiteral("T001"));
    m_b->editor->setText(twoseq::exampleT005());
    Edit2->setText(QStringLiteral("T005"));
    m_a->editor->caretToStart();
    m_b->editor->caretToStart();
}

void TForm43::takePair(const handover::SequencePair &pair)
{
    // A Spanish opener runs this window's language step: the window follows
    // it into Spanish.
    if (pair.language == platform::Language::Spanish && !inSpanish())
        setLanguageTexts(true);
    // Both sides are emptied before the pair's texts are set.
    m_b->editor->setText(QString());
    m_a->editor->setText(QString());
    m_a->editor->setText(pair.textA);
    m_b->editor->setText(pair.textB);
    Edit1->setText(pair.nameA);
    Edit2->setText(pair.nameB);
}

void TForm43::statusOnPress(SidePart &s)
{
    const QString t = s.text();
    // While the text holds '|' or the group separator, caret offsets would count those characters
    // too, so no position is shown.
    if (t.contains(u'|') || t.contains(twoseq::kGroupSeparator))
        return;
    // A shows the raw caret offset and B adds one, so with the caret before the first base A reads
    // 0 and B reads 1.
    const qsizetype caret = s.editor->caretPosition();
    if (s.isA())
        m_status[0]->setText(QStringLiteral("Nucleotide position=") + QString::number(caret));
    else
        m_status[2]->setText(QStringLiteral(" SeQ B Nucleotide position=") + QString::number(caret + 1));
}

void TForm43::statusOnRelease(SidePart &s)
{
    const QString t = s.text();
    if (t.contains(u'|') || t.contains(twoseq::kGroupSeparator))
        return;
    // The selection length: selecting from offset 3 to offset 9 reports 6.
    const qsizetype n = s.editor->selectionEnd() - s.editor->selectionStart();
    if (s.isA())
        m_status[1]->setText(QStringLiteral(" SeqQ A selected=") + QString::number(n));
    else
        m_status[3]->setText(QStringLiteral(" SeQ B selected=") + QString::number(n));
}

// ---------------------------------------------------------------------------
// Loading and saving

void TForm43::BtnOpenTo1Click()
{
    openFile(*m_a);
}

void TForm43::BtnOpenTo2Click()
{
    openFile(*m_b);
}

void TForm43::openFile(SidePart &s)
{
    // Asks for a YWK file; a cancelled dialog changes nothing.
    platform::FileDialogRequest request;
    request.filter = platform::dialogFilter(QStringLiteral("Yarwick(*.YWK)|*.YWK|All files|*.*"));
    const auto path = platform::getOpenFileName(this, request);
    if (!path)
        return;
    // The whole file is read and checked before the side changes.
    const twoseq::LoadedSide file = twoseq::readSideFile(*path);
    // A file that cannot be read, or that has too few lines, leaves the side untouched.
    if (file.error == twoseq::LoadedSide::Error::CannotRead) {
        platform::inform(kCaption, QStringLiteral("The file could not be read: ") + file.detail);
        return;
    }
    if (file.error == twoseq::LoadedSide::Error::TooShort) {
        platform::inform(
            kCaption, QStringLiteral("This is not a sequence file: it has only %1 lines").arg(file.detail));
        return;
    }
    // The path goes into the name field before the protein check, so even a refused protein file
    // shows its path.
    s.name->setText(*path);
    if (file.protein) {
        // Refused: the side keeps its own header, so its next save is no
        // protein file.
        platform::inform(kCaption, QStringLiteral("This is a PROTEIN sequence, open it with the protein application"));
    } else {
        *s.image = file.image;
        s.editor->setText(file.text);
        if (file.hasFontSection) {
            *s.formats = file.records;
            QList<seqfile::FormatRecord> runs;
            for (const QString &line : file.records)
                runs.append(*seqfile::FormatRecord::parse(line));
            seqfile::RunReader reader;
            reader.removals = !s.isA();
            reader.reset = true;
            s.editor->applyRuns(runs, reader);
        }
    }
    // The side is then reduced to nucleotides only; after a refused protein file this runs on the
    // side's existing text.
    s.editor->setText(s.model->NucleotidesOnly(s.text()));
    s.editor->caretToStart();
    // Reports how many format lines readSideFile passed over.
    if (file.skippedRecords > 0)
        platform::inform(kCaption,
            QStringLiteral("%1 format lines of the file could not be read and were passed over")
                .arg(file.skippedRecords));
    // The open panel closes only if both sides now hold text.
    openPanelCheck();
}

void TForm43::openFromWindow(Side side, int n)
{
    // Slot n runs from 1 to 5. A slot that is unavailable or empty leaves the side unchanged and
    // shows a message.
    SidePart &s = part(side);
    const handover::SequenceValue v = handover::sequence(n);
    if (!v.available || v.text.isEmpty()) {
        platform::inform(kCaption, QStringLiteral("Sequence %1 is Empty").arg(n));
    } else {
        s.editor->setText(s.model->NucleotidesOnly(v.text));
        // With no path, the name becomes "SEQUENCE n".
        s.name->setText(v.path.isEmpty() ? QStringLiteral("SEQUENCE %1").arg(n) : v.path);
    }
    // Checked after failures too; a failed slot leaves the side as it was.
    openPanelCheck();
}

void TForm43::openPanelCheck()
{
    // Closes the open panel and unchecks its toggle only when neither editor is empty.
    if (!m_editorA->isEmpty() && !m_editorB->isEmpty()) {
        Panel8->hide();
        ButtonABRIR->setChecked(false);
    }
}

void TForm43::ButtonSALVAR1Click()
{
    save(*m_a);
}

void TForm43::ButtonSALVAR2Click()
{
    save(*m_b);
}

void TForm43::save(SidePart &s)
{
    (s.isA() ? ButtonSALVAR1 : ButtonSALVAR2)->setChecked(false);
    // An empty side cannot be saved. This message follows the program's language, not the
    // window's.
    if (s.text().isEmpty()) {
        platform::inform(kCaption, twoseq::sideTexts(s.side, platform::spanish()).saveEmpty);
        return;
    }
    // A non-empty name field proposes the next file name.
    if (!s.name->text().isEmpty())
        s.lastSaveName = twoseq::proposedSaveName(s.name->text());
    platform::FileDialogRequest request;
    request.filter = platform::dialogFilter(QStringLiteral("Yarwick(*.YWK)|*.YWK"));
    request.defaultSuffix = QStringLiteral("YWK");
    request.fileName = s.lastSaveName.isEmpty() && s.isA() ? QStringLiteral(" ") : s.lastSaveName;
    const auto path = platform::getSaveFileName(this, request);
    if (!path)
        return;
    // The text's own lines: the editor holds a long line as several
    // paragraphs, which are no lines of the file.
    const QStringList lines = s.editor->text().split(u'\n');
    // The new image is built from the side's last image, the picked date, the text's lines and the
    // side's format records.
    const seqfile::SequenceFileImage image
        = twoseq::sideImage(*s.image, AdvSmoothDatePicker1->date(), lines, *s.formats);
    QString error;
    // If the write fails, the side keeps its previous image and name.
    if (!seqfile::writeSequenceFile(*path, image, &error)) {
        platform::inform(kCaption, QStringLiteral("The file could not be written: ") + error);
        return;
    }
    *s.image = image;
    s.lastSaveName = *path;
    s.name->setText(*path);
}

// ---------------------------------------------------------------------------
// Per-side tools

bool TForm43::toolStart(SidePart &s)
{
    // An empty side gets a message in the window's language and no tool runs.
    if (s.text().isEmpty()) {
        platform::inform(kCaption, twoseq::sideTexts(s.side, inSpanish()).emptyTool);
        return false;
    }
    // typeCheck may ask the user questions or hand the text away. The tool runs only if the
    // model's Kind is 'N' afterwards.
    typeCheck(s);
    return s.model->Kind == 'N';
}

void TForm43::toggleState(SidePart &s, const QString &caption)
{
    // Pressing the same tool again clears the label: Reverse twice shows "Reverse" and then
    // nothing, matching the restored text.
    if (s.state->text() != caption) {
        s.state->setText(caption);
        s.state->show();
    } else {
        s.state->clear();
        s.state->hide();
    }
}

void TForm43::reverse(SidePart &s)
{
    if (!toolStart(s))
        return;
    // Reverses the side's text through its model.
    s.editor->setText(s.model->Reverse(s.text()));
    // When the model's GroupsMark is 'D', the reversed text is regrouped in tens; when its
    // RulerMark is 'P', the text is made continuous.
    if (s.model->GroupsMark == 'D')
        groupsOfTen(s);
    if (s.model->RulerMark == 'P')
        continuous(s);
    toggleState(s, QStringLiteral("Reverse"));
}

bool TForm43::complement(SidePart &s)
{
    if (!toolStart(s))
        return false;
    const bool es = inSpanish();
    QString t = s.text();
    // An RNA side (NucleicAcidMark '2') must first become DNA, and only with the user's Yes. A No
    // shows a message and returns false.
    if (s.model->NucleicAcidMark == '2') {
        if (platform::ask(kCaption, twoseq::sideTexts(s.side, es).rnaQuestion, platform::Buttons::YesNo)
            != platform::Answer::Yes) {
            platform::inform(kCaption, platform::text(kNoComplementOfRna, es));
            return false;
        }
        t = s.model->RnaToDna(t);
        s.editor->setText(t);
        // Once converted, the side is marked DNA ('1'), so the next complement asks no question.
        s.model->NucleicAcidMark = '1';
    }
    // Complements whatever text stands at this point, converted or not.
    s.editor->setText(s.model->Complement(t));
    if (s.model->GroupsMark == 'D')
        groupsOfTen(s);
    if (s.model->RulerMark == 'P')
        continuous(s);
    toggleState(s, QStringLiteral("Complementary"));
    // True only when a complement was applied; reverseComplement() relies on this.
    return true;
}

void TForm43::reverseComplement(SidePart &s)
{
    // A's empty message here follows the program's language, not the window's.
    if (s.isA() && s.text().isEmpty()) {
        platform::inform(kCaption, twoseq::sideTexts(s.side, platform::spanish()).emptyTool);
        return;
    }
    // complement() and reverse() each run toolStart again, so typeCheck can run three times in one
    // press.
    if (!toolStart(s))
        return;
    // A refused complement stops here: the text is not reversed alone under
    // the reverse-complement's name.
    if (!complement(s))
        return;
    reverse(s);
    // The two inner tools set the label to "Complementary" and then "Reverse", so this toggle
    // always ends on "Reverse-Complementary", even on a repeated press.
    toggleState(s, QStringLiteral("Reverse-Complementary"));
}

void TForm43::groupsOfTen(SidePart &s)
{
    if (!toolStart(s))
        return;
    // The text is made continuous first so that old separators are not counted into the new groups
    // of ten.
    continuous(s);
    s.editor->setText(editing::groupsOfTen(s.text()));
    s.editor->caretToStart();
}

void TForm43::continuous(SidePart &s)
{
    if (!toolStart(s))
        return;
    // NucleotidesOnly drops every character that the model does not keep as a nucleotide, which
    // removes grouping separators too.
    s.editor->setText(s.model->NucleotidesOnly(s.text()));
    s.editor->caretToStart();
}

void TForm43::printSide(SidePart &s)
{
    // The print document holds five header lines in 10-point black Courier New: title, blank,
    // side, name indented ten spaces, blank. The editor's content follows them.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFont(QFont(QStringLiteral("Courier New"), 10));
    plain.setForeground(Qt::black);
    const QStringList header { QStringLiteral("          Yarwick"), QStringLiteral(" "),
        s.isA() ? QStringLiteral("          SEQUENCE A  ") : QStringLiteral("          SEQUENCE B  "),
        QString(10, u' ') + s.name->text(), QStringLiteral(" ") };
    for (const QString &line : header) {
        c.insertText(line, plain);
        c.insertBlock();
    }
    // The copy keeps the editor's own formatting.
    c.insertFragment(s.editor->content());
    // Printed in portrait under the title "Sequence 1" or "Sequence 2".
    platform::printDocument(
        this, doc, s.isA() ? QStringLiteral("Sequence 1") : QStringLiteral("Sequence 2"), QPageLayout::Portrait);
}

void TForm43::undo(SidePart &s)
{
    // Restores the content saved before the last accepted font change and hides the button, so
    // each snapshot is used once.
    s.editor->setContent(s.undoSnapshot);
    s.undoButton->hide();
}

// This handler and the ones below only pass *m_a or *m_b to the shared method.
void TForm43::Reverse1Click()
{
    reverse(*m_a);
}
void TForm43::Reverse2Click()
{
    reverse(*m_b);
}
void TForm43::Comp1Click()
{
    complement(*m_a);
}
void TForm43::Complement2Click()
{
    complement(*m_b);
}
void TForm43::RevCom1Click()
{
    reverseComplement(*m_a);
}
void TForm43::RevCom2Click()
{
    reverseComplement(*m_b);
}
void TForm43::Divide10UnoClick()
{
    groupsOfTen(*m_a);
}
void TForm43::Divide10DosClick()
{
    groupsOfTen(*m_b);
}
void TForm43::SinPuntos1Click()
{
    continuous(*m_a);
}
void TForm43::SinPuntos2Click()
{
    continuous(*m_b);
}
void TForm43::BitPRINT1Click()
{
    printSide(*m_a);
}
void TForm43::BitPRINTSEQ2Click()
{
    printSide(*m_b);
}
void TForm43::BtnUNDO1Click()
{
    undo(*m_a);
}
void TForm43::BtnUNDO2Click()
{
    undo(*m_b);
}
void TForm43::BtnFind1Click()
{
    findButton(*m_a);
}
void TForm43::BotonFind2Click()
{
    findButton(*m_b);
}
void TForm43::BotonReplace1Click()
{
    replaceButton(*m_a);
}
void TForm43::BotonReplace2Click()
{
    replaceButton(*m_b);
}
void TForm43::BtnFont1Click()
{
    fontCommand(*m_a);
}
void TForm43::Font2Click()
{
    fontCommand(*m_b);
}

void TForm43::findButton(SidePart &s)
{
    // Find Next searches from the selection end, so the caret goes to the start to make the first
    // search cover the whole text.
    s.editor->caretToStart();
    if (s.text().contains(twoseq::kGroupSeparator)) {
        platform::inform(s.isA() ? kCaption : QStringLiteral("Finding"),
            QStringLiteral("Edition of Sequence %1 in groups of 10 nucleotides may not find your query")
                .arg(s.isA() ? 1 : 2));
    }
    // Each opening starts with an empty search text.
    s.find->setFindText(QString());
    s.find->show();
    s.find->raise();
}

void TForm43::replaceButton(SidePart &s)
{
    // Only B clears its previous replacement text; A's dialog keeps it.
    if (!s.isA())
        s.replace->setReplaceText(QString());
    if (s.text().contains(twoseq::kGroupSeparator)) {
        platform::inform(QStringLiteral("Replacing"),
            QStringLiteral("Edition of Sequence %1 in groups of 10 nucleotides may not find your query for Replacement")
                .arg(s.isA() ? 1 : 2));
    }
    s.editor->caretToStart();
    s.replace->setFindText(QString());
    s.replace->show();
    s.replace->raise();
}

void TForm43::fontCommand(SidePart &s)
{
    // The current format seeds the dialog with its font and colour.
    const QTextCharFormat current = s.edit->textCursor().charFormat();
    // Positions in the text, not in the editor's paragraphs.
    const qsizetype start = s.editor->selectionStart();
    const qsizetype length = s.editor->selectionEnd() - start;
    platform::FontChoice initial;
    initial.font = current.font();
    initial.color = current.foreground().color();
    // The whole content before the dialog, because the dialog's Apply can change the text before
    // it closes.
    const QTextDocumentFragment before = s.editor->content();
    SidePart *sp = &s;
    const auto chosen = platform::FontColorDialog::getFont(
        this, initial, [sp](const platform::FontChoice &c) { sp->editor->applyFontChoice(c); });
    // When the dialog is cancelled, no snapshot or format record is stored.
    if (!chosen)
        return;
    // The snapshot is the side's own, taken before the dialog's Apply.
    s.undoSnapshot = before;
    s.undoButton->show();
    // The remembered range is selected again so the final choice lands where the dialog was
    // opened.
    s.editor->selectRange(start, length);
    s.editor->applyFontChoice(*chosen);
    twoseq::FontRecordChoice record;
    if (chosen->color.isValid()) {
        // Drops alpha to keep 24-bit RGB, so an opaque red 0xFFFF0000 becomes 0xFF0000. A colour
        // with no code leaves the record's default code.
        const QRgb rgb = chosen->color.rgb() & 0xFFFFFF;
        if (const auto code = seqfile::colourCodeFor(rgb))
            record.colourCode = *code;
    }
    record.bold = chosen->font.bold();
    record.italic = chosen->font.italic();
    record.underline = chosen->font.underline();
    record.strikeOut = chosen->font.strikeOut();
    // With bold off, the range is set to normal weight explicitly, which also covers characters
    // that FindDialog3Find() bolded earlier.
    if (!record.bold) {
        QTextCharFormat unbold;
        unbold.setFontWeight(QFont::Normal);
        editor::TextEditor::FormatGuard guard(*s.editor);
        s.editor->formatRanges({ { start, length } }, unbold);
    }
    *s.formats += twoseq::fontRecords(static_cast<qint32>(start), static_cast<qint32>(length), record);
    // The range is selected again after the formatting calls.
    s.editor->selectRange(start, length);
}

void TForm43::Cut3Click()
{
    m_a->editor->cut();
}
void TForm43::Copy3Click()
{
    m_a->editor->copy();
}
void TForm43::Paste3Click()
{
    // A pastes only while its editor has focus.
    if (RichEdit1->hasFocus())
        m_a->editor->paste();
}
void TForm43::SelectAll3Click()
{
    m_a->editor->selectAll();
}
void TForm43::Cut2Click()
{
    m_b->editor->cut();
}
void TForm43::Copy2Click()
{
    m_b->editor->copy();
}
void TForm43::Paste2Click()
{
    // B's paste needs no focus first.
    RichEdit2->setFocus();
    m_b->editor->paste();
}
void TForm43::SelectAll2Click()
{
    // B's editor takes focus before its select-all.
    RichEdit2->setFocus();
    m_b->editor->selectAll();
}

// ---------------------------------------------------------------------------
// Type checks and other characters

void TForm43::TipoSecuenciaAClick()
{
    typeCheck(*m_a);
}

void TForm43::TipoSecuenciaBClick()
{
    typeCheck(*m_b);
}

void TForm43::typeCheck(SidePart &s)
{
    const bool es = inSpanish();
    // typeReaction decides the response from the side's model and text.
    const twoseq::SideTexts texts = twoseq::sideTexts(s.side, es);
    switch (twoseq::typeReaction(*s.model, s.text())) {
    case twoseq::TypeReaction::Nothing:
        return;
    // The type of either side is written to status field 0.
    case twoseq::TypeReaction::Dna:
        m_status[0]->setText(platform::text(kDna, es));
        return;
    case twoseq::TypeReaction::Rna:
        m_status[0]->setText(platform::text(kRna, es));
        return;
    // A Yes shows the other-characters bar and marks those characters in both sides; a No only
    // shows a message.
    case twoseq::TypeReaction::AskOtherCharacters:
        if (platform::ask(kCaption, texts.otherCharactersQuestion, platform::Buttons::YesNo) == platform::Answer::Yes) {
            PanelCaracteres->show();
            LabelOthersClick();
        } else {
            platform::inform(kCaption, QStringLiteral("Sorry, this text can not be used in Yarwick"));
        }
        return;
    case twoseq::TypeReaction::AskProtein:
        if (platform::ask(kCaption, texts.proteinQuestion, platform::Buttons::YesNo) == platform::Answer::Yes) {
            // The side is emptied only once the text has somewhere to go.
            if (const auto &take = handover::entries().proteinHandOver) {
                // Hands the text over with the protein window's type check on. The protein window
                // is not told to empty itself first.
                take({ .window = handover::ProteinHandOver::Window::Current,
                    .text = s.text(),
                    .emptiedFirst = false,
                    .typeCheck = true });
                s.editor->setText(QString());
            }
        } else {
            platform::inform(kCaption, platform::text(kNotUsableHere, es));
        }
        return;
    }
}

void TForm43::LabelOthersClick()
{
    // Both models are classified again, so only sides whose Kind is 'X' are cleaned and marked.
    SequenceModelA.ClassifySequence(m_a->text());
    SequenceModelB.ClassifySequence(m_b->text());
    for (SidePart *s : { m_a.get(), m_b.get() }) {
        if (s->model->Kind != 'X')
            continue;
        s->editor->setText(s->model->CleanSequence(s->text()));
        QTextCharFormat mark;
        mark.setFontUnderline(true);
        mark.setFontWeight(QFont::Bold);
        mark.setForeground(QColor(0xFF, 0, 0));
        // Marks every other character red, bold and underlined. The run lengths are summed, so
        // runs of 2 and 3 give "5 characters".
        const QList<editing::Span> runs = s->editor->formatCharacters(twoseq::isOtherCharacter, mark);
        qsizetype n = 0;
        for (const editing::Span &r : runs)
            n += r.length;
        s->edit->setFocus();
        if (n > 0) {
            platform::inform(kCaption,
                twoseq::sideTexts(s->side, false).labelledHead + QString::number(n)
                    + QStringLiteral(" characters that are not nucleotides"));
        }
    }
    m_a->editor->caretToStart();
    m_b->editor->caretToStart();
}

void TForm43::BtnRemoveNClick()
{
    SequenceModelA.ClassifySequence(m_a->text());
    SequenceModelB.ClassifySequence(m_b->text());
    const bool es = inSpanish();
    for (SidePart *s : { m_a.get(), m_b.get() }) {
        if (s->model->Kind != 'X')
            continue;
        // The marks are read before the text is replaced, because they decide which layout is
        // restored after stripping.
        const char ruler = s->model->RulerMark;
        const char groups = s->model->GroupsMark;
        const QString old = s->text();
        s->editor->setText(s->model->NucleotidesOnly(old));
        // The count removed: shown length of the old text minus the new length, so 12 shown with 2
        // others removed leaves 10 and reports 2.
        const qsizetype n = editing::shownLength(old) - s->text().size();
        const twoseq::SideTexts texts = twoseq::sideTexts(s->side, es);
        platform::inform(kCaption, texts.removed + QString::number(n) + texts.removedTail);
        // When RulerMark is 'P' the length display is restored; when GroupsMark is 'D' the groups
        // of ten are restored.
        if (ruler == 'P')
            lengthDisplay(*s);
        if (groups == 'D')
            groupsOfTen(*s);
    }
    PanelCaracteres->hide();
}

// ---------------------------------------------------------------------------
// Join, length, find in both

bool TForm43::bothNucleotides()
{
    // Checks both sides even when the first fails, so the user may be asked about each. The result
    // is true only if both Kinds are 'N'.
    typeCheck(*m_a);
    typeCheck(*m_b);
    return SequenceModelA.Kind == 'N' && SequenceModelB.Kind == 'N';
}

void TForm43::BtnJoinClick()
{
    // An empty side makes the join return silently.
    if (m_a->text().isEmpty() || m_b->text().isEmpty())
        return;
    if (!bothNucleotides())
        return;
    const QString a = SequenceModelA.NucleotidesOnly(m_a->text());
    const QString b = SequenceModelB.NucleotidesOnly(m_b->text());
    m_a->editor->setText(QString());
    // A becomes A's nucleotides followed by B's, so "ACG" and "TT" give "ACGTT". B and both names
    // are then cleared.
    m_a->editor->setText(a + b);
    m_b->editor->setText(QString());
    Edit2->clear();
    Edit1->clear();
    m_a->editor->caretToStart();
}

void TForm43::BtnLongitud1Click()
{
    lengthDisplay(*m_a);
}

void TForm43::BtnLongitud2Click()
{
    lengthDisplay(*m_b);
}

void TForm43::lengthDisplay(SidePart &s)
{
    if (s.text().isEmpty()) {
        // This empty message follows the program's language.
        platform::inform(kCaption, twoseq::sideTexts(s.side, platform::spanish()).lengthEmpty);
        return;
    }
    typeCheck(s);
    // Only a side classified as nucleotides gets a length display.
    if (s.model->Kind != 'N')
        return;
    const QString bases = s.model->NucleotidesOnly(s.text());
    // Written a few blocks at a time: made whole first, the display (three
    // times the bases) would be in memory beside the editor's own copy.
    constexpr qsizetype kPiece = qsizetype(1) << 18;
    // The editor gets the full display size up front and then receives it in pieces of 2^18 from
    // lengthDisplayPieces.
    s.editor->writeText(twoseq::lengthDisplaySize(bases),
        [&](const editor::TextEditor::PieceWriter &write) { twoseq::lengthDisplayPieces(bases, kPiece, write); }, {});
    s.editor->caretToStart();
    // The count is of bases only: 1000 nucleotides read "Length= 1000" whatever the display adds.
    s.state->setText(QStringLiteral("Length= ") + QString::number(bases.size()));
    s.state->show();
}

void TForm43::BtnFindABClick()
{
    const QString caption = QStringLiteral("Find in 1 and 2");
    // Both sides must hold text. A is checked first, so with both empty only A's message appears.
    if (m_a->text().isEmpty()) {
        platform::inform(caption, QStringLiteral("Sequence 1 is empty"));
        return;
    }
    if (m_b->text().isEmpty()) {
        platform::inform(caption, QStringLiteral("Sequence 2 is empty, "));
        return;
    }
    // Both carets go to the start so the first search covers both texts from the beginning.
    m_a->editor->caretToStart();
    m_b->editor->caretToStart();
    if (m_a->text().contains(twoseq::kGroupSeparator) || m_b->text().contains(twoseq::kGroupSeparator)) {
        platform::inform(QStringLiteral("Finding"),
            QStringLiteral("Edition of Sequence in groups of 10 nucleotides may not find your query"));
    }
    FindDialog3->setFindText(QString());
    FindDialog3->show();
    FindDialog3->raise();
}

void TForm43::FindDialog3Find()
{
    const QString caption = QStringLiteral("Find in 1 and 2");
    const QString what = FindDialog3->findText();
    // Searches one side from its selection end. No match, or an empty query, puts the caret at the
    // end; a match is bolded and selected.
    auto step = [&](SidePart &s) {
        const QString t = s.text();
        const qsizetype from = s.editor->selectionEnd();
        const qsizetype at = what.isEmpty()
            ? -1
            : editing::findText(t, what, from, FindDialog3->matchCase(), FindDialog3->wholeWord());
        if (at < 0) {
            s.editor->selectRange(t.size(), 0);
            return;
        }
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        {
            editor::TextEditor::FormatGuard guard(*s.editor);
            // The bold stays in the text after the search moves on.
            s.editor->formatRanges({ { at, what.size() } }, bold);
        }
        s.editor->selectRange(at, what.size());
    };
    // A side counts as finished when its selection starts at or after its text's end.
    auto atEnd = [](const SidePart &s) { return s.editor->selectionStart() >= s.text().size(); };

    // A is searched first; the checks that follow then use A's new position and B's old one.
    step(*m_a);
    if (atEnd(*m_a) && m_b->text().isEmpty()) {
        platform::inform(caption, QStringLiteral("Please, Load Sequence 2!"));
        m_a->editor->caretToStart();
    }
    if (atEnd(*m_b) && m_a->text().isEmpty())
        platform::inform(caption, QStringLiteral("Please, Load Sequence 1!"));
    if (atEnd(*m_a) || atEnd(*m_b)) {
        platform::inform(caption, QStringLiteral("End of Document Reached!"));
        // A finished side restarts at offset 1, or 0 when empty. With "ACGT" and no further match,
        // A's caret goes from 4 to 1.
        m_a->editor->selectRange(qMin<qsizetype>(1, m_a->text().size()), 0);
    }
    step(*m_b);
    RichEdit2->setFocus();
    // After B's step, a finished B restarts the same way and B keeps focus.
    if (atEnd(*m_b)) {
        platform::inform(QStringLiteral("Find"), QStringLiteral("End of Document Reached!"));
        m_b->editor->selectRange(qMin<qsizetype>(1, m_b->text().size()), 0);
    }
}

// ---------------------------------------------------------------------------
// Hand-overs

void TForm43::BitCompareClick()
{
    const bool emptyA = m_a->text().isEmpty();
    const bool emptyB = m_b->text().isEmpty();
    if (emptyA && emptyB) {
        platform::inform(kCaption, QStringLiteral("Sequences A and B are empty, load at least one sequence"));
        return;
    }
    // With only one side empty, the comparison returns without a message.
    if (emptyA || emptyB)
        return;
    if (!bothNucleotides())
        return;
    if (const auto &compare = handover::entries().comparison)
        compare({ m_a->text(), m_b->text(), Edit1->text(), Edit2->text(), platform::Language::Unset });
}

void TForm43::BitOPENALIGNEMENTClick()
{
    const auto &align = handover::entries().alignmentPair;
    // With either side empty, an empty pair is handed over.
    if (m_a->text().isEmpty() || m_b->text().isEmpty()) {
        if (align)
            align({});
        return;
    }
    const QString a = SequenceModelA.NucleotidesOnly(m_a->text());
    // Both editors are reduced to nucleotides before the pair is handed over, and empty names get
    // the plain default names.
    m_a->editor->setText(a);
    const QString b = SequenceModelB.NucleotidesOnly(m_b->text());
    m_b->editor->setText(b);
    if (align) {
        align({ a, b, Edit1->text().isEmpty() ? twoseq::plainDefaultName(Side::A) : Edit1->text(),
            Edit2->text().isEmpty() ? twoseq::plainDefaultName(Side::B) : Edit2->text(), platform::Language::Unset });
    }
}

void TForm43::BitOPENContigClick()
{
    // Hands over nucleotides-only texts and contigName names without checking for empty sides.
    if (const auto &contig = handover::entries().contigPair) {
        contig({ SequenceModelA.NucleotidesOnly(m_a->text()), SequenceModelB.NucleotidesOnly(m_b->text()),
            twoseq::contigName(Edit1->text(), Side::A), twoseq::contigName(Edit2->text(), Side::B),
            platform::Language::Unset });
    }
}

void TForm43::BitOpenRFLPClick()
{
    const auto &rflp = handover::entries().rflpPair;
    // With either side empty, an empty pair is handed over that does not run and asks for a new
    // window.
    if (m_a->text().isEmpty() || m_b->text().isEmpty()) {
        handover::RflpPair empty;
        empty.run = false;
        empty.window = handover::RflpPair::Window::New;
        if (rflp)
            rflp(empty);
        return;
    }
    if (rflp) {
        // Texts go through CleanSequence rather than NucleotidesOnly; empty names get
        // pairDefaultName. No enzymes are given and the analysis does not run.
        rflp({ .sequenceA = SequenceModelA.CleanSequence(m_a->text()),
            .nameA = Edit1->text().isEmpty() ? twoseq::pairDefaultName(Side::A) : Edit1->text(),
            .sequenceB = SequenceModelB.CleanSequence(m_b->text()),
            .nameB = Edit2->text().isEmpty() ? twoseq::pairDefaultName(Side::B) : Edit2->text(),
            .enzymes = {},
            .run = false,
            .window = handover::RflpPair::Window::New });
    }
}

void TForm43::BitOpenPrimersClick()
{
    const auto &primers = handover::entries().primerSequences;
    // With either side empty, empty lists are handed over.
    if (m_a->text().isEmpty() || m_b->text().isEmpty()) {
        if (primers)
            primers({}, {});
        return;
    }
    if (!bothNucleotides()) {
        platform::inform(kCaption,
            QStringLiteral("Please, revise the sequence,; there are characters that are not nucleotides. This "
                           "function can not be used"));
        return;
    }
    const QString a = SequenceModelA.NucleotidesOnly(m_a->text());
    const QString b = SequenceModelB.NucleotidesOnly(m_b->text());
    if (primers) {
        // Each sequence goes as a record with its name field, alongside the display names, which
        // fall back to the plain defaults when empty.
        primers({ twoseq::namedSequenceRecord(Edit1->text(), a), twoseq::namedSequenceRecord(Edit2->text(), b) },
            { Edit1->text().isEmpty() ? twoseq::plainDefaultName(Side::A) : Edit1->text(),
                Edit2->text().isEmpty() ? twoseq::plainDefaultName(Side::B) : Edit2->text() });
    }
}
