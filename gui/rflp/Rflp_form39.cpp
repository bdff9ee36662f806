/*
 * Runs the RFLP window, which compares restriction sites between two nucleotide sequences, A and
 * B, held in two editors. The editors are filled from sequence files, from numbered sequence
 * windows, from a built-in example or from a pair handed over by another window; while a load
 * runs, m_loading stops the editors' change hooks from dropping the loaded name. BtnALIGNClick
 * checks both texts, cleans them, lines them up, aligns them if needed, searches the selected
 * enzymes and writes the result into a new QTextDocument, all behind one progress dialog; only
 * then does showResult swap that document into the result pane. The aligned rows stay in string
 * members, which later searches, writes and the graph window read.
 */
#include "gui/rflp/Rflp_form39.h"

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"
#include "core/rflp/rflpexample.h"
#include "core/rflp/rflpgraph.h"
#include "core/rflp/rflpresult.h"
#include "core/rflp/rflprun.h"
#include "core/windowrules/captions.h"
#include "core/windowrules/screenfit.h"
#include "gui/editor/editorformat.h"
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
#include "gui/rflp/companions.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

// Process-wide reference to the window; open() goes through it, and the lab-list callback falls
// back on it when its own window is gone.
yarwick::platform::StartupReference<TForm39> Form39;

using namespace yarwick;
using restriction::SelectionState;

namespace {

// Shared by every RFLP window: the type checks read its Kind right after
// classifying.
ClaseSecuencia &sequenceModel()
{
    // A function-local static is built on first use, so its construction never depends on the
    // order in which other globals are built.
    static ClaseSecuencia model;
    return model;
}

// Caption used for most of the window's message boxes.
const QString kYarwick = QStringLiteral("Yarwick");

// Each pair holds the English text first and the Spanish second; platform::text picks one by the
// window's language.
constexpr TextPair kOtherCharacters {
    u"Yarwick detected that the text contains characters that are neither nucleotides nor aminoacids. This text "
    u"can not be used in this application",
    u"Yarwick detecta que el texto contiene caracteres que no pertenece a un ácido nucleíco. Este texto no puede "
    u"ser usado en esta aplicación",
};
constexpr TextPair kAminoAcids {
    u"Yarwick detected that the sequence may be made up of aminoacids. The sequence can not be used here?",
    u"Yarwick detecta que la secuencia puede ser de aminoácidos. Esta secuencia no puede usarse en esta aplicación",
};
constexpr TextPair kSelectEnzymes {
    u"Select enzimes and click Alignement-Restriction",
    u"Seleccione enzimas y click en Alineamiento-Restricción",
};
constexpr TextPair kRunning {
    u"Alignment and restriction sites",
    u"Alineamiento y dianas de restricción",
};
constexpr TextPair kGraphShows {
    u"The graph will display different restriction sites between both sequences",
    u"La gráfica mostrará las dianas diferenciales entre ambas secuencias",
};

// The first column matches the objectName each widget gets through named(); the window shape
// carries this table for switching the captions between English and Spanish.
const CaptionText kCaptions[] = {
    { u"Cabecera", u"Restriction fragment length polymorphism", u"RFLP" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"ButtonABRIR", u"Open", u"Abrir" },
    { u"ButtonPRINT", u"Print", u"Imprimir" },
    { u"BtnALIGN", u"Alignment-Restriction", u"Alineamiento-Restricción" },
    { u"BitCompare", u"Compare ", u"Comparar" },
    { u"AdvSmoothLabel1", u"", u"Abrir dos secuencias" },
    { u"BitOPENFILE", u"YWK file", u"Archivo YWK" },
    { u"BtnOpenTo2", u"YWK file", u"Archivo YWK" },
    { u"BitOPENSEQ1", u"Sequence 1", u"Secuencia 1" },
    { u"BitOPENSEQ2", u"Sequence 2", u"Secuencia 2" },
    { u"BitOPENSEQ3", u"Sequence 3", u"Secuencia 3" },
    { u"BitOPENSEQ4", u"Sequence 4", u"Secuencia 4" },
    { u"BitOPENSEQ5", u"Sequence 5", u"Secuencia 5" },
    { u"ButtonOpenSeq1To2", u"Sequence 1", u"Secuencia 1" },
    { u"ButtonOpenSeq2To2", u"Sequence 2", u"Secuencia 2" },
    { u"BitBtnOpenSeq3To2", u"Sequence 3", u"Secuencia 3" },
    { u"BitBtnOpenSeq4To2", u"Sequence 4", u"Secuencia 4" },
    { u"BitBtnOpenSeq5To2", u"Sequence 5", u"Secuencia 5" },
    { u"Label18", u"Sequence A", u"Secuencia A" },
    { u"Label19", u"Sequence B", u"Secuencia B" },
    { u"AdvSmoothLabel3", u"Sequence A", u"Secuencia A" },
    { u"AdvSmoothLabel4", u"Sequence B", u"Secuencia B" },
    { u"ButSELECTALLEnzymes", u"Select All Enzymes", u"Seleccionar todas" },
    { u"ButCLEARAllEnzymes", u"Clear All Enzymes", u"Borrar todas" },
    { u"BitOPENLABLIST", u"Laboratory List", u"Lista del lab" },
    { u"BitGraphic", u"Graph", u"Gráfica" },
    { u"BtnFind", u"Find", u"Buscar" },
    { u"BtnSeQExample", u"Sequence Example", u"Secuencias ejemplo" },
    { u"ClearResults", u"Clear results", u"Clear results" },
    { u"BitBtn1", u"RFLP MultiSequence", u"RFLP MultiSequence" },
};

// Legend of IUPAC ambiguity codes, shown one per line in RichEdit10.
const char *const kLegend[] = { "B= C or  G or T  ", "D= A or G or T", "H= A or C or T", "M=A or C   ", "N=A, G, C, T ",
    "R=A or G ", "S=C or G  ", "V=A or C or G ", "W=A or T  ", "Y=C or T" };

// Names a widget and sets its text in one step. The requires-expression is checked at compile
// time, so types without setText, such as QFrame, only get the name. A null QString (the default)
// leaves the text alone, but an empty non-null one still sets it.
template <typename W> W *named(W *widget, const char *name, const QString &text = {})
{
    widget->setObjectName(QLatin1StringView(name));
    if constexpr (requires { widget->setText(text); })
        if (!text.isNull())
            widget->setText(text);
    return widget;
}

// Turns an editor part's widget into a sequence pane: named, wrapping anywhere at the widget's
// width, in a fixed-width font, with the context menu left to this window.
QTextEdit *sequencePane(editor::TextEditor &part, const char *name)
{
    QTextEdit *e = named(part.widget(), name);
    // A long sequence is one word: wrapped anywhere it is laid out at once.
    e->setLineWrapMode(QTextEdit::WidgetWidth);
    e->setWordWrapMode(QTextOption::WrapAnywhere);
    // The widget's own font: a font change of the widget (the screen fit's
    // scaling) resets the document's default font to it.
    e->setFont(platform::courierFont(13));
    // With a custom policy the editor emits customContextMenuRequested instead of showing its own
    // menu; buildPopups connects that signal to the window's menus.
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    return e;
}

// The cleaning of a file's sequence lines: decorations, blanks, line
// breaks and digits go; letters are upper-cased.
QString cleanedFileText(QString text)
{
    text.remove(u'·');
    text.remove(u' ');
    for (QChar c : { u'\r', u'\t', u'\n', u'\v' })
        text.remove(c);
    for (QChar d = u'0'; d <= u'9'; d = QChar(d.unicode() + 1))
        text.remove(d);
    text = text.toUpper();
    text.remove(u'|');
    return text;
}

} // namespace

namespace {

// Window shape handed to ToolWindow: the caption table for language switches, a designed size of
// 1280x780 that the staged fit scales to the screen, only the language menu, and a maximized first
// showing.
const platform::WindowShape kShape {
    .caption = QStringLiteral("RFLP"),
    .spanishCaption = QStringLiteral("Alineamiento-Restricción"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 780),
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

} // namespace

// Builds the widgets from top to bottom (header, command row, open panel, editors with result,
// enzyme list, tool panel, progress bar), then the help menus, the button connections and the
// popups, and finally applies the language.
TForm39::TForm39(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // English is set first; ButtonIDIOMAClick at the end switches to Spanish only if the main
    // window's flag asks for it.
    setLanguage(platform::Language::English);
    Cabecera = named(new QLabel, "Cabecera", QStringLiteral("Restriction fragment length polymorphism"));
    Cabecera->setAlignment(Qt::AlignCenter);
    QFont header = Cabecera->font();
    header.setPointSize(header.pointSize() + 4);
    header.setBold(true);
    Cabecera->setFont(header);

    // Checkable buttons hold a pressed state that the code reads or sets: ButtonABRIR shows or
    // hides the open panel, BtnALIGN is pressed after a successful run, and ButtonPRINT stays
    // pressed after a cancelled print.
    auto toggle = [](const char *name, const char *text) {
        auto *b = named(new QPushButton, name, QString::fromUtf8(text));
        b->setCheckable(true);
        return b;
    };
    auto button
        = [](const char *name, const char *text) { return named(new QPushButton, name, QString::fromUtf8(text)); };

    ButtonABRIR = toggle("ButtonABRIR", "Open");
    BtnSeQExample = button("BtnSeQExample", "Sequence Example");
    BtnALIGN = toggle("BtnALIGN", "Alignment-Restriction");
    // Clicking this button leaves the keyboard focus where it was, in an editor for instance.
    BtnALIGN->setFocusPolicy(Qt::NoFocus);
    ClearResults = button("ClearResults", "Clear results");
    ButtonPRINT = toggle("ButtonPRINT", "Print");
    ButtonCERRAR = button("ButtonCERRAR", "Close");

    auto *commands = new QHBoxLayout;
    commands->addWidget(ButtonABRIR);
    commands->addWidget(BtnSeQExample);
    commands->addStretch(1);
    commands->addWidget(BtnALIGN);
    commands->addStretch(1);
    commands->addWidget(ClearResults);
    commands->addWidget(ButtonPRINT);
    commands->addWidget(ButtonCERRAR);

    // The open panel: a file and the five sequence windows for each side.
    Panel12 = named(new QFrame, "Panel12");
    Panel12->setFrameShape(QFrame::StyledPanel);
    auto *open = new QGridLayout(Panel12);
    open->addWidget(named(new QLabel, "AdvSmoothLabel1"), 0, 0, 1, 7);
    open->addWidget(named(new QLabel, "Label18", QStringLiteral("Sequence A")), 1, 0);
    open->addWidget(named(new QLabel, "Label19", QStringLiteral("Sequence B")), 2, 0);
    BitOPENFILE = button("BitOPENFILE", "YWK file");
    BtnOpenTo2 = button("BtnOpenTo2", "YWK file");
    BtnOpenTo2->setToolTip(QStringLiteral("Open *.YWK files to Sequence 2"));
    open->addWidget(BitOPENFILE, 1, 1);
    open->addWidget(BtnOpenTo2, 2, 1);
    const char *namesA[] = { "BitOPENSEQ1", "BitOPENSEQ2", "BitOPENSEQ3", "BitOPENSEQ4", "BitOPENSEQ5" };
    const char *namesB[]
        = { "ButtonOpenSeq1To2", "ButtonOpenSeq2To2", "BitBtnOpenSeq3To2", "BitBtnOpenSeq4To2", "BitBtnOpenSeq5To2" };
    // One button per numbered sequence for each side. For n = 3 both buttons read "Sequence 3",
    // sit in grid column 4 and call openFromWindow(3, side). Tooltips go on A's buttons from 2 up
    // and on B's from 3 up.
    for (int n = 1; n <= 5; ++n) {
        // The UTF-8 bytes live until the end of this pass, and button() copies them into a QString
        // at once.
        const QByteArray caption = QStringLiteral("Sequence %1").arg(n).toUtf8();
        QPushButton *a = button(namesA[n - 1], caption.constData());
        QPushButton *b = button(namesB[n - 1], caption.constData());
        if (n > 1)
            a->setToolTip(QStringLiteral("Access to Sequence %1").arg(n));
        if (n > 2)
            b->setToolTip(QStringLiteral("Access to Sequence %1").arg(n));
        open->addWidget(a, 1, n + 1);
        open->addWidget(b, 2, n + 1);
        // Index n - 1 of each list holds the button for sequence n.
        BitOPENSEQ << a;
        OpenSeqTo2 << b;
        connect(a, &QPushButton::clicked, this, [this, n] { openFromWindow(n, 0); });
        connect(b, &QPushButton::clicked, this, [this, n] { openFromWindow(n, 1); });
    }
    // The open panel stays hidden until the Open toggle is pressed.
    Panel12->hide();

    // The two sequences with their names, the result below them.
    m_editA = new editor::TextEditor(this);
    m_editB = new editor::TextEditor(this);
    RichEdit1 = sequencePane(*m_editA, "RichEdit1");
    RichEdit2 = sequencePane(*m_editB, "RichEdit2");
    for (int side : { 0, 1 }) {
        editor::TextEditor *part = side == 0 ? m_editA : m_editB;
        // Whenever the editor runs its type check, the loaded file name is dropped first
        // (loadedTextReplaced does nothing during a load), since the text may no longer be the
        // file's, and then the new text is classified.
        part->setTypeCheck([this, part, side] {
            loadedTextReplaced(side);
            typeCheck(part->widget());
        });
        connect(part->widget(), &QTextEdit::textChanged, this, [this, part, side] {
            // A command's rewrite passes through an empty text; only a text
            // still empty once the command is over was emptied.
            if (m_loading || !part->isEmpty())
                return;
            // Because this window is the context object, the deferred call is dropped if the
            // window is destroyed first, and the captured part and side are tested again only
            // then.
            QTimer::singleShot(0, this, [this, part, side] {
                if (part->isEmpty())
                    loadedTextReplaced(side);
            });
        });
    }
    Edit1 = named(new QLineEdit, "Edit1");
    Edit2 = named(new QLineEdit, "Edit2");
    // The result pane takes plain text only and does not wrap, so each site line stays one line
    // and its columns stay under the sequence columns.
    RichEdit3 = named(new QTextEdit, "RichEdit3");
    RichEdit3->setAcceptRichText(false);
    RichEdit3->setLineWrapMode(QTextEdit::NoWrap);
    // The site labels stand over their columns only in a fixed-width font.
    // Its letters need no shaping and no kerning: without either, a site
    // line of 100,000 columns is laid out several times faster.
    QFont resultFont = platform::courierFont(15);
    resultFont.setStyleStrategy(QFont::PreferNoShaping);
    resultFont.setKerning(false);
    RichEdit3->setFont(resultFont);
    auto *sequences = new QGridLayout;
    sequences->addWidget(named(new QLabel, "AdvSmoothLabel3", QStringLiteral("Sequence A")), 0, 0);
    sequences->addWidget(Edit1, 0, 1);
    sequences->addWidget(RichEdit1, 1, 0, 1, 2);
    sequences->addWidget(named(new QLabel, "AdvSmoothLabel4", QStringLiteral("Sequence B")), 0, 2);
    sequences->addWidget(Edit2, 0, 3);
    sequences->addWidget(RichEdit2, 1, 2, 1, 2);
    auto *left = new QVBoxLayout;
    // Stretch 1 against 2: the sequence editors get a third of the left column's height and the
    // result gets two thirds.
    left->addLayout(sequences, 1);
    left->addWidget(RichEdit3, 2);

    // The catalogue with its two commands.
    ButSELECTALLEnzymes = button("ButSELECTALLEnzymes", "Select All Enzymes");
    ButCLEARAllEnzymes = button("ButCLEARAllEnzymes", "Clear All Enzymes");
    CheckListBox1 = new enzymes::EnzymeCheckList(
        QStringLiteral("CheckListBox1"), enzymes::EntryTexts::Rflp, enzymes::Clicks::CheckOnly);
    auto *enzymes = new QVBoxLayout;
    enzymes->addWidget(ButSELECTALLEnzymes);
    enzymes->addWidget(ButCLEARAllEnzymes);
    enzymes->addWidget(CheckListBox1, 1);

    // The tool panel; in a layout every button stays inside it whatever the
    // screen's size.
    Panel20 = named(new QFrame, "Panel20");
    auto *tools = new QVBoxLayout(Panel20);
    tools->setContentsMargins(0, 0, 0, 0);
    BitOPENLABLIST = button("BitOPENLABLIST", "Laboratory List");
    BitOPENLABLIST->setToolTip(QStringLiteral("Open a list of enzymes in the laboartory"));
    BitGraphic = button("BitGraphic", "Graph");
    BitGraphic->setToolTip(QStringLiteral("Display a graph"));
    BitCompare = button("BitCompare", "Compare ");
    BitCompare->setToolTip(QStringLiteral("Compare sequences A and B"));
    BtnFind = button("BtnFind", "Find");
    BitBtn1 = button("BitBtn1", "RFLP MultiSequence");
    BitBtn1->setToolTip(QStringLiteral("Access restriction fragment polymorphism"));
    // The ambiguity legend is read-only and unwrapped, one code per line.
    RichEdit10 = named(new QTextEdit, "RichEdit10");
    RichEdit10->setReadOnly(true);
    RichEdit10->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit10->setFont(platform::courierFont(11));
    QStringList legend;
    for (const char *line : kLegend)
        legend << QString::fromLatin1(line);
    RichEdit10->setPlainText(legend.join(u'\n'));
    // The list has the common type QWidget *, so pointers of different button types can share one
    // loop.
    for (QWidget *w : std::initializer_list<QWidget *> { BitOPENLABLIST, BitGraphic, BitCompare, BtnFind, BitBtn1 })
        tools->addWidget(w);
    tools->addWidget(RichEdit10, 1);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(enzymes);
    columns->addWidget(Panel20);

    // Hidden until a write shows it; showResult hides it again after every shown result.
    ProgressBar1 = named(new QProgressBar, "ProgressBar1");
    ProgressBar1->hide();

    body()->addWidget(Cabecera);
    body()->addLayout(commands);
    body()->addWidget(Panel12);
    body()->addLayout(columns, 1);
    body()->addWidget(ProgressBar1);

    // Two help menus are built, English and Spanish; the English one is shown first.
    platform::fillHelpMenu(MainMenu1, QStringLiteral("Help"),
        { QStringLiteral("HELP FOR THIS FORM"),
            QStringLiteral("This funtion searchs different restriction sites in aligned sequences"),
            QStringLiteral("-"), QStringLiteral("1-In this funtion you need to OPEN 2 sequences"),
            QStringLiteral("2-Select the enzymes by checking in the list or pressing SELECT ALL ENZYMES"),
            QStringLiteral("3-Press FIND RESTRICTION DIFFERENCES"), QString(),
            QStringLiteral("Press GRAPH to display the result in one image") },
        u"-");
    platform::fillHelpMenu(MainMenuEs, QStringLiteral("Ayuda"),
        { QStringLiteral("Esta aplicación busca polimorfismos en dianas de restricción (RFLP)"), QStringLiteral("-"),
            QStringLiteral("-Abrir dos secuencias"),
            QStringLiteral("-Seleccionar en la lista haciendo clic en los elelmentos o seleccionar todos. Se puede "
                           "usar las enzimas de la lista de laboratorio"),
            QStringLiteral("-Clic Alineamiento-Restricción"), QString(),
            QStringLiteral("El botón gráfica muestra una imagen del RFLP"),
            QStringLiteral("El botón comparar analiza los P.M. y composición de ambas secuencias") },
        u"-");
    setMenu(MainMenu1);

    connect(BtnALIGN, &QPushButton::clicked, this, &TForm39::BtnALIGNClick);
    connect(ClearResults, &QPushButton::clicked, this, &TForm39::ClearResultsClick);
    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm39::ButtonABRIRClick);
    connect(BitOPENFILE, &QPushButton::clicked, this, &TForm39::BtnOpenTo1Click);
    connect(BtnOpenTo2, &QPushButton::clicked, this, &TForm39::BtnOpenTo2Click);
    connect(BtnSeQExample, &QPushButton::clicked, this, &TForm39::BtnSeQExampleClick);
    connect(ButtonPRINT, &QPushButton::clicked, this, &TForm39::ButtonPRINTClick);
    connect(BitGraphic, &QPushButton::clicked, this, &TForm39::BitGraphicClick);
    connect(BitOPENLABLIST, &QPushButton::clicked, this, &TForm39::BitOPENLABLISTClick);
    connect(BitCompare, &QPushButton::clicked, this, &TForm39::BitCompareClick);
    connect(BtnFind, &QPushButton::clicked, this, &TForm39::BtnFindClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm39::ButtonCERRARClick);
    connect(ButCLEARAllEnzymes, &QPushButton::clicked, this, &TForm39::ButCLEARAllEnzymesClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm39::BitBtn1Click);
    connect(ButSELECTALLEnzymes, &QPushButton::clicked, this, &TForm39::ButSELECTALLEnzymesClick);

    // Must come after the editors exist: the popups capture RichEdit1 and RichEdit2 and install
    // event filters on them.
    buildPopups();

    // The language step is handed to startUp and also run at once, so the captions follow the main
    // window's flag from construction on.
    startUp([this] { ButtonIDIOMAClick(); });
    ButtonIDIOMAClick();
}

// Builds one English popup per sequence editor and one Spanish popup shared by both; m_popupFor
// records which editor opened the menu, so the shared menu acts on that editor.
void TForm39::buildPopups()
{
    const struct {
        // A reference member: although the array is const, assigning p.menu below stores the new
        // menu in PopupMenu1 or PopupMenu2 itself.
        QMenu *&menu;
        const char *name;
        QTextEdit *editor;
        const char *entries[4];
    } popups[] = {
        { PopupMenu1, "PopupMenu1", RichEdit1, { "Cut3", "Copy3", "Paste3", "SelectAll3" } },
        { PopupMenu2, "PopupMenu2", RichEdit2, { "Cut2", "Copy2", "Paste2", "SelectAll2" } },
    };
    const char *const english[] = { "Cut", "Copy", "Paste", "Select All" };
    const char *const spanish[] = { "Cortar", "Copiar", "Pegar", "Seleccionar todo" };
    const QKeySequence::StandardKey keys[]
        = { QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll };
    // The keys are shown in the menus; the editors hand them to their menu's
    // commands themselves (eventFilter), so they never fire twice.
    auto entry = [&keys](QMenu *menu, const char *text, int command, std::function<void()> run) {
        QAction *action = menu->addAction(QString::fromUtf8(text));
        action->setShortcut(keys[command]);
        // WidgetShortcut ties each action's key to the menu widget, which has focus only while it
        // is open; in the editors the keys reach eventFilter instead.
        action->setShortcutContext(Qt::WidgetShortcut);
        // The menu is the connection's context, so the command is disconnected along with the
        // menu.
        connect(action, &QAction::triggered, menu, std::move(run));
        return action;
    };
    for (const auto &p : popups) {
        p.menu = new QMenu(this);
        p.menu->setObjectName(QLatin1StringView(p.name));
        for (int k = 0; k < 4; ++k)
            entry(p.menu, english[k], k, [this, editor = p.editor, k] {
                editorCommand(editor, k);
            })->setObjectName(QLatin1StringView(p.entries[k]));
        // Lets eventFilter catch this editor's clipboard keys before the editor handles them.
        p.editor->installEventFilter(this);
        connect(
            p.editor, &QWidget::customContextMenuRequested, this, [this, editor = p.editor, menu = p.menu](QPoint at) {
                // Recorded before exec, which blocks until the menu closes, so a Spanish command
                // chosen from it knows its editor.
                m_popupFor = editor;
                (inSpanish() ? PopupMenu1Es : menu)->exec(editor->viewport()->mapToGlobal(at));
            });
    }
    PopupMenu1Es = new QMenu(this);
    PopupMenu1Es->setObjectName(QStringLiteral("PopupMenu1Es"));
    for (int k = 0; k < 4; ++k)
        entry(PopupMenu1Es, spanish[k], k, [this, k] { editorCommand(m_popupFor ? m_popupFor : RichEdit1, k); });
}

// Only key presses in the two sequence editors are looked at; the order Cut, Copy, Paste,
// SelectAll gives the command index that editorCommand expects, and returning true keeps the key
// from the editor.
bool TForm39::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+X, C, V and A in a sequence editor are its menu's commands, the
    // paste with its type check, not the editor's own clipboard keys.
    if (event->type() == QEvent::KeyPress && (watched == RichEdit1 || watched == RichEdit2)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence::StandardKey keys[]
            = { QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll };
        for (int k = 0; k < 4; ++k)
            if (key->matches(keys[k])) {
                editorCommand(static_cast<QTextEdit *>(watched), k);
                return true;
            }
    }
    return ToolWindow::eventFilter(watched, event);
}

// Maps a command index (0 cut, 1 copy, 2 paste, 3 select all) to editor A's or B's handler; any
// editor other than RichEdit2 gets A's. Both tables paste through Paste3Click, which offers the
// clipboard to both editors, so for example index 2 on RichEdit2 also calls Paste3Click.
void TForm39::editorCommand(const QTextEdit *editor, int command)
{
    using Handler = void (TForm39::*)();
    static constexpr Handler a[]
        = { &TForm39::Cut3Click, &TForm39::Copy3Click, &TForm39::Paste3Click, &TForm39::SelectAll3Click };
    static constexpr Handler b[]
        = { &TForm39::Cut2Click, &TForm39::Copy2Click, &TForm39::Paste3Click, &TForm39::SelectAll2Click };
    (this->*(editor == RichEdit2 ? b : a)[command])();
}

void TForm39::Cut3Click()
{
    m_editA->cut();
}

void TForm39::Copy3Click()
{
    m_editA->copy();
}

void TForm39::SelectAll3Click()
{
    m_editA->selectAll();
}

void TForm39::Cut2Click()
{
    m_editB->cut();
}

void TForm39::Copy2Click()
{
    m_editB->copy();
}

void TForm39::SelectAll2Click()
{
    // B's select-all moves the focus to B first; A's leaves the focus where it is.
    m_editB->focus();
    m_editB->selectAll();
}

void TForm39::Paste3Click()
{
    // A first, then B: whichever has the focus takes the clipboard. Neither
    // is cleaned nor run: the analysis checks and cleans both again.
    m_editA->paste();
    m_editB->paste();
}

// ---------------------------------------------------------------------------
// Window

void TForm39::ButtonPANTALLAClick()
{
    // Fits the window to its shape again.
    fitToShape();
}

void TForm39::ButtonIDIOMAClick()
{
    // The main window's flag decides; English leaves earlier captions alone.
    if (platform::spanish())
        setLanguageTexts(true);
    else
        setLanguage(platform::Language::English);
}

void TForm39::ButtonCERRARClick()
{
    // The window keeps its sequences and results for the next showing.
    hide();
}

// ---------------------------------------------------------------------------
// The run

bool TForm39::typeCheck(QTextEdit *editor)
{
    editor::TextEditor &part = partOf(editor);
    const QString text = part.text();
    if (text.isEmpty())
        return true;
    ClaseSecuencia &model = sequenceModel();
    model.ClassifySequence(text);
    const bool es = inSpanish();
    if (model.Kind == 'X') {
        // Everything that is no DNA letter shows red, U included.
        QTextCharFormat red;
        red.setForeground(Qt::red);
        // The newline is on the list so that line breaks are never coloured.
        const QString dna = QStringLiteral("AaTtGgCc\n");
        part.formatCharacters([&dna](QChar c) { return !dna.contains(c); }, red);
        platform::inform(kYarwick, platform::text(kOtherCharacters, es));
    } else if (model.Kind == 'A' || model.Kind == 'B') {
        platform::inform(kYarwick, platform::text(kAminoAcids, es));
    }
    const char kind = model.Kind;
    m_editA->caretToStart();
    m_editB->caretToStart();
    return kind == 'N';
}

// True when editor A holds nucleotides or nothing.
bool TForm39::TipoSecuenciaAClick()
{
    return typeCheck(RichEdit1);
}

// True when editor B holds nucleotides or nothing.
bool TForm39::TipoSecuenciaBClick()
{
    return typeCheck(RichEdit2);
}

// Replaces the text of both editors with the model's cleaned form of it.
void TForm39::QuitaNumerosRayasClick()
{
    const ClaseSecuencia &model = sequenceModel();
    for (editor::TextEditor *e : { m_editA, m_editB })
        e->setText(model.CleanSequence(e->text()));
}

// Runs the whole analysis in steps that can each stop it; the window itself changes only after the
// last step has succeeded.
void TForm39::BtnALIGNClick()
{
    using namespace yarwick::rflp;
    // Unpressed first: every early return leaves the button up, and only a shown result presses it
    // again.
    BtnALIGN->setChecked(false);
    rflp::EntryInput input { m_editA->text(), m_editB->text() };
    // Checked before the type checks, so an empty side gets only this message.
    if (input.a.isEmpty() || input.b.isEmpty()) {
        const Message m = entryMessage(EntryStop::EmptyInput);
        platform::inform(m.caption, m.text);
        return;
    }
    // Both checks run, so that each side shows its own message.
    input.aIsNucleotide = TipoSecuenciaAClick();
    input.bIsNucleotide = TipoSecuenciaBClick();
    input.anySelected = CheckListBox1->anySelected();
    // TypeRefused returns in silence, since typeCheck has already shown its message. SameText
    // keeps the open panel and the lists, while every other stop hides the panel and clears both
    // lists before its message is shown.
    const EntryStop stop = entryDecision(input);
    if (stop == EntryStop::TypeRefused)
        return;
    if (stop != EntryStop::Proceed) {
        if (stop != EntryStop::SameText) {
            Panel12->hide();
            ListBox1.clear();
            ListBox2.clear();
        }
        const Message m = entryMessage(stop);
        platform::inform(m.caption, m.text);
        return;
    }
    // The cleaned, upper-cased pair is made, lined up, aligned and searched
    // as text first: a pair too long to align is refused from its lengths,
    // and a cancelled run leaves the editors, the result and the panel as
    // they were.
    const ClaseSecuencia &model = sequenceModel();
    // Cleaned, upper-cased copies; the editors receive them only once the run has succeeded.
    const QString a = model.CleanSequence(input.a).toUpper();
    const QString b = model.CleanSequence(input.b).toUpper();
    const LinedUp lined = lineUp(a, b);
    const alignment::Options options = rflpAlignmentOptions();
    // Refused from the lengths alone, before the progress dialog opens or any alignment memory is
    // taken.
    if (lined.how == LineUp::Global && alignment::cellsNeeded(a.size(), b.size()) > options.cellLimit) {
        platform::inform(kYarwick, alignment::tooLargeMessage(a.size(), b.size(), options.cellLimit, inSpanish()));
        return;
    }
    platform::Progress progress(this, platform::text(kRunning, language()));
    // The alignment is most of the work; the search takes the last tenth.
    const double searchFrom = lined.how == LineUp::Global ? 0.9 : 0.0;
    // Rows as lineUp made them; a global alignment replaces them below.
    AlignedRows rows { lined.rowA, lined.rowB, lined.matchLine };
    if (lined.how == LineUp::Global) {
        const alignment::Outcome out
            = alignment::align(a, b, options, [&progress](double f) { return progress.report(0.9 * f); });
        if (out.cancelled)
            return;
        if (out.refused) {
            platform::inform(kYarwick, alignment::tooLargeMessage(a.size(), b.size(), options.cellLimit, inSpanish()));
            return;
        }
        rows = { out.result.rowA, out.result.rowB, out.result.matchLine };
    }
    // The search takes the alignment's last tenth, or most of a run without
    // one; the result text is written in what is left.
    const double writeFrom = lined.how == LineUp::Global ? 0.97 : 0.7;
    RflpHits hits;
    // A result-only pair skips the search and writes with no hits.
    if (!lined.resultOnly) {
        std::optional<RflpHits> found = searchSites(rows, [&progress, searchFrom, writeFrom](double f) {
            return progress.report(searchFrom + (writeFrom - searchFrom) * f);
        });
        // No hits means the search was cancelled through the progress callback.
        if (!found)
            return;
        hits = std::move(*found);
    }
    // Written before the window changes: a result past what the editor can
    // show is refused, and a cancelled one leaves the window as it was.
    std::optional<WrittenResult> written = writeResult(
        rows, hits, [&progress, writeFrom](double f) { return progress.report(writeFrom + (1 - writeFrom) * f); });
    if (!written)
        return;

    // From here on the run has succeeded: the panel and lists are reset, the button is pressed and
    // the cleaned texts replace what was typed.
    Panel12->hide();
    ListBox1.clear();
    ListBox2.clear();
    BtnALIGN->setChecked(true);
    m_editA->setText(a);
    m_editB->setText(b);
    // The line-up note is shown after the editors hold their new texts but before the result
    // replaces the old one.
    if (!lined.message.isEmpty())
        platform::inform(kLineUpCaption.toString(), lined.message);
    showRun(rows, std::move(*written));
}

// Aligns the editors' texts as they stand, not cleaned, and stores the three rows in RichEdit6,
// RichEdit7 and RichEdit8; returns false when the pair is refused or cancelled, leaving the stored
// rows unchanged.
bool TForm39::ALIGNNEUMANSClick()
{
    const QString a = m_editA->text();
    const QString b = m_editB->text();
    const alignment::Options options = rflp::rflpAlignmentOptions();
    // Refused before any memory is taken; cancelled, it keeps the last rows.
    platform::Progress progress(this, platform::text(kRunning, language()));
    const alignment::Outcome out = alignment::align(a, b, options, progress.callback());
    if (out.refused) {
        platform::inform(kYarwick, alignment::tooLargeMessage(a.size(), b.size(), options.cellLimit, inSpanish()));
        return false;
    }
    if (out.cancelled)
        return false;
    RichEdit6 = out.result.rowA;
    RichEdit7 = out.result.rowB;
    RichEdit8 = out.result.matchLine;
    return true;
}

// Clears the result pane, every stored row and hit string, and all enzyme checks.
void TForm39::ClearResultsClick()
{
    // The legend of ambiguity codes is no result: it stays.
    RichEdit3->clear();
    RichEdit6.clear();
    RichEdit7.clear();
    RichEdit8.clear();
    RichEdit14.clear();
    RichEdit15.clear();
    RichEdit17.clear();
    ButCLEARAllEnzymesClick();
    ClearResults->setChecked(false);
}

// Clears the result and the checks and hides the open panel; the editors keep their texts.
void TForm39::showEmpty()
{
    RichEdit3->clear();
    ButCLEARAllEnzymesClick();
    Panel12->hide();
}

void TForm39::ButCLEARAllEnzymesClick()
{
    CheckListBox1->setAll(SelectionState::Unchecked);
}

void TForm39::ButSELECTALLEnzymesClick()
{
    CheckListBox1->setAll(SelectionState::Checked);
}

// Returns nullopt when the progress callback cancels the search.
std::optional<rflp::RflpHits> TForm39::searchSites(
    const rflp::AlignedRows &rows, const std::function<bool(double)> &progress) const
{
    // Entries handed over grayed take part like checked ones.
    return rflp::rflpSearch(rows, rflp::selectionFromStates(CheckListBox1->checkStates()), progress);
}

// Measures, builds and fills a new result document without touching the one on screen. It returns
// nullopt when the result is over kResultLimit characters or the progress callback cancels; the
// half-built document is then freed with its unique_ptr.
std::optional<TForm39::WrittenResult> TForm39::writeResult(
    const rflp::AlignedRows &rows, const rflp::RflpHits &hits, const std::function<bool(double)> &progress)
{
    using namespace yarwick::rflp;
    // Counted first: the text of a long alignment with many sites can be
    // far past anything that holds it, and is never made to learn so.
    const ResultSize size = rflpResultSize(rows, hits);
    if (size.characters > kResultLimit) {
        platform::inform(kYarwick, resultTooLargeMessage(size.characters, inSpanish()));
        return std::nullopt;
    }
    // The text is built only after it has passed the size limit.
    const RflpResult result = rflpResultText(rows, hits);
    // A document of its own, shown once whole: the one on screen stays as it
    // is until then, and the editor lays the new one out as it waits for the
    // user instead of once for every piece.
    const QTextDocument *shown = RichEdit3->document();
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(shown->defaultFont());
    document->setDocumentMargin(shown->documentMargin());
    // Inserts into a document with undo off are not recorded; undo is turned back on before the
    // document is handed over.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document.get());
    // Every line runs left to right: left to find out, the layout reads
    // each line whole for its direction.
    QTextBlockFormat leftToRight;
    leftToRight.setLayoutDirection(Qt::LeftToRight);
    cursor.setBlockFormat(leftToRight);
    QTextCharFormat black, red;
    black.setForeground(Qt::black);
    red.setForeground(Qt::red);
    // Pieces of a few pages: each goes in well within a frame, and a site
    // line of millions of columns is never made whole.
    constexpr qsizetype kPiece = qsizetype(1) << 16;
    std::int64_t written = 0;
    const bool done = resultPieces(result, kPiece, [&](const QString &piece, bool isRed) {
        cursor.insertText(piece, isRed ? red : black);
        written += piece.size();
        // The fraction is characters written over the counted total, with the total raised to at
        // least 1 so an empty result divides safely. After 50,000 of 200,000 characters f is 0.25,
        // which BtnALIGNClick's global range turns into 0.97 + 0.03 * 0.25 = 0.9775.
        return progress(double(written) / double(std::max<std::int64_t>(size.characters, 1)));
    });
    if (!done)
        return std::nullopt;
    document->setUndoRedoEnabled(true);
    // The result carries the document's ownership, the number ruler and whether no differences
    // were found.
    return WrittenResult { std::move(document), result.numberRuler, result.noDifferences };
}

// Stores rows A and B for later use (the graph and re-runs), then shows the written result.
void TForm39::showRun(const rflp::AlignedRows &rows, WrittenResult result)
{
    RichEdit6 = rows.a;
    RichEdit7 = rows.b;
    showResult(std::move(result));
}

// Searches the stored rows again with the current enzyme selection and rewrites the result; the
// search takes 0 to 0.7 of the bar and writing the rest.
void TForm39::Button3Click()
{
    platform::Progress progress(this, platform::text(kRunning, language()));
    const rflp::AlignedRows rows { RichEdit6, RichEdit7, RichEdit8 };
    const std::optional<rflp::RflpHits> hits
        = searchSites(rows, [&progress](double f) { return progress.report(0.7 * f); });
    if (!hits)
        return;
    if (std::optional<WrittenResult> written
        = writeResult(rows, *hits, [&progress](double f) { return progress.report(0.7 + 0.3 * f); }))
        showRun(rows, std::move(*written));
}

// Rewrites the result from the stored rows and the stored hits in RichEdit14 and RichEdit15,
// without any search.
void TForm39::ButtonEscribirClick()
{
    ProgressBar1->setValue(60);
    platform::Progress progress(this, platform::text(kRunning, language()));
    if (std::optional<WrittenResult> written
        = writeResult({ RichEdit6, RichEdit7, RichEdit8 }, { RichEdit14, RichEdit15 }, progress.callback()))
        showResult(std::move(*written));
}

// Takes the written result into the window. Afterwards the match line, the stored hits, the lists
// and every enzyme check are cleared, so the next run needs a new selection.
void TForm39::showResult(WrittenResult result)
{
    RichEdit17 = std::move(result.numberRuler);
    // The document goes to the editor, which parents it to itself only when
    // it made it: the one it shows until now is let go here.
    QTextDocument *previous = RichEdit3->document();
    // Parenting the new document to RichEdit3 before setDocument makes the editor its owner. A
    // previous document parented to RichEdit3 is deleted once it is replaced; any other previous
    // document is left to its own parent.
    const bool ours = previous->parent() == RichEdit3;
    result.document->setParent(RichEdit3);
    RichEdit3->setDocument(result.document.release());
    if (ours)
        delete previous;
    if (result.noDifferences)
        platform::inform(kYarwick, QStringLiteral("NO RESTRICTION DIFFERENCES WHERE FOUND"));
    RichEdit8.clear();
    RichEdit14.clear();
    RichEdit15.clear();
    ListBox1.clear();
    ListBox2.clear();
    ButCLEARAllEnzymesClick();
    ProgressBar1->hide();
}

// ---------------------------------------------------------------------------
// Input

void TForm39::ButtonABRIRClick()
{
    // The open panel follows the Open toggle's pressed state.
    Panel12->setVisible(ButtonABRIR->isChecked());
}

// Shows the name and remembers it, so loadedTextReplaced can later tell whether the name field
// still shows what was loaded.
void TForm39::nameLoaded(int side, const QString &name)
{
    (side == 0 ? Edit1 : Edit2)->setText(name);
    m_loadedName[side] = name;
}

// Forgets a loaded name once its text has been replaced by hand. The field is cleared only if it
// still shows that name: a loaded "a.ywk" still in the field is cleared, while a name the user
// typed over it stays. During a load this does nothing.
void TForm39::loadedTextReplaced(int side)
{
    if (m_loading)
        return;
    QLineEdit *name = side == 0 ? Edit1 : Edit2;
    if (!m_loadedName[side].isEmpty() && name->text() == m_loadedName[side])
        name->clear();
    m_loadedName[side].clear();
}

void TForm39::applyPanelRule()
{
    // Once both editors hold text the open panel hides; the Open toggle keeps its pressed state.
    if (!m_editA->text().isEmpty() && !m_editB->text().isEmpty())
        Panel12->hide();
}

void TForm39::BtnOpenTo1Click()
{
    loadFile(0);
}

void TForm39::BtnOpenTo2Click()
{
    loadFile(1);
}

// Loads a sequence file into one side. A cancelled dialog still applies the panel rule, while a
// refused or protein file returns with both editors, the name and the result unchanged.
void TForm39::loadFile(int side)
{
    editor::TextEditor &editor = side == 0 ? *m_editA : *m_editB;
    const std::optional<QString> path = platform::getOpenFileName(this,
        { QString(), platform::dialogFilter(QStringLiteral("Yarwick(*.YWK)|*.YWK|All files|*.*")), QString(),
            QStringLiteral("ywk") });
    if (!path) {
        applyPanelRule();
        return;
    }
    // Read and check the whole file first: a refused file changes nothing.
    const seqfile::SequenceFileResult read = seqfile::readSequenceFile(*path, QDate::currentDate());
    if (!read.ok()) {
        platform::inform(kYarwick,
            read.error == seqfile::ReadError::TooShort
                ? QStringLiteral("This file is not a Yarwick sequence file (too few lines): %1").arg(*path)
                : QStringLiteral("The file could not be read: %1").arg(read.detail));
        return;
    }
    if (read.content.protein) {
        platform::inform(kYarwick, QStringLiteral("This function does not admit protein sequences"));
        return;
    }
    // m_loading is set only after every check has passed and goes back to its old value when the
    // function returns, so the rewrite below neither clears the new name nor starts a delayed
    // clear.
    const QScopedValueRollback loading(m_loading, true);
    nameLoaded(side, *path);
    // A new sequence makes the old result stale; the stored rows stay until the next run.
    RichEdit3->clear();
    const QString joined = read.content.sequenceLines.join(QString());
    const QString cleaned = cleanedFileText(joined);
    // The cleaned text replaces the editor's text in one rewrite.
    editor.rewrite(cleaned);
    // The file's formats survive only on text the cleaning left as it was;
    // records that do not fit were passed over when the file was read.
    if (cleaned == joined && read.content.sequenceLines.size() <= 1 && !read.content.runs.isEmpty())
        editor.applyRuns(read.content.runs, seqfile::RunReader { side == 1, false });
    editor.caretToStart();
    applyPanelRule();
}

// Copies a numbered sequence window's text into one side. The caption of the empty message is
// "Yarwick-ALIGNMENT" only for side B with a number above 1.
void TForm39::openFromWindow(int number, int side)
{
    editor::TextEditor &editor = side == 0 ? *m_editA : *m_editB;
    const handover::SequenceValue source = handover::sequence(number);
    if (!source.available || source.text.isEmpty()) {
        // An empty source is reported and the target keeps its sequence.
        platform::inform(side == 1 && number > 1 ? QStringLiteral("Yarwick-ALIGNMENT") : kYarwick,
            QStringLiteral("Sequence %1 is Empty").arg(number));
        return;
    }
    const QScopedValueRollback loading(m_loading, true);
    if (!source.path.isEmpty())
        nameLoaded(side, number == 1 ? QStringLiteral("Seq 1=") + source.path : source.path);
    else
        nameLoaded(side, QStringLiteral("Sequence %1").arg(number));
    RichEdit3->clear();
    QString text = source.text;
    text.remove(u'·');
    // Only the dots go and the letters are upper-cased; unlike a file's text, digits and blanks
    // stay in.
    editor.rewrite(text.toUpper());
    applyPanelRule();
}

void TForm39::BtnSeQExampleClick()
{
    // Clearing the results also clears the enzyme checks, which is why the message below asks for
    // a new selection.
    ClearResultsClick();
    const QScopedValueRollback loading(m_loading, true);
    nameLoaded(0, rflp::kExampleNameA.toString());
    nameLoaded(1, rflp::kExampleNameB.toString());
    m_editA->rewrite(rflp::exampleSequenceA());
    m_editB->rewrite(rflp::exampleSequenceB());
    m_editA->caretToStart();
    m_editB->caretToStart();
    platform::inform(kYarwick, platform::text(kSelectEnzymes, language()));
}

// ---------------------------------------------------------------------------
// Print, find and hand-overs

void TForm39::ButtonPRINTClick()
{
    // The print lines take both names, both sequence lengths and the result pane's lines split at
    // each newline.
    RPrint = rflp::rflpPrintLines(
        Edit1->text(), Edit2->text(), m_editA->length(), m_editB->length(), RichEdit3->toPlainText().split(u'\n'));
    QTextDocument document;
    platform::fillReport(document, RPrint, platform::ReportStyle { platform::courierFont(15) });
    // A cancelled dialog leaves the button pressed until it is clicked again.
    if (!platform::printDocument(this, document, QStringLiteral("Sequence 1"), QPageLayout::Landscape))
        return;
    ButtonPRINT->setChecked(false);
}

void TForm39::BitGraphicClick()
{
    // Checked on the editors first, then on the result.
    if (m_editA->isEmpty() || m_editB->isEmpty()) {
        platform::inform(kYarwick,
            QStringLiteral("Load sequences A and B and click Alignment-Restriction before displaying the graph"));
        return;
    }
    // Asked of the document: the result of a long pair is a text of many
    // megabytes, not to be built only to learn it is there.
    if (RichEdit3->document()->isEmpty()) {
        platform::inform(kYarwick, QStringLiteral("First clic the Align and restriccion button"));
        return;
    }
    platform::inform(kYarwick, platform::text(kGraphShows, language()));
    // The graph takes this window's run as values, whichever window is newest.
    // It refuses sequences longer than it draws before it reads the result
    // lines, so theirs are not copied out.
    const bool drawable = m_editA->length() <= rflp::kGraphMaxLength && m_editB->length() <= rflp::kGraphMaxLength;
    // An empty graph entry is passed over in silence; for a pair over kGraphMaxLength the graph
    // gets an empty list of result lines.
    if (const auto &open = rflp::companions().graph)
        open({ m_editA->text(), m_editB->text(), Edit1->text(), Edit2->text(), RichEdit6, RichEdit7,
            drawable ? RichEdit3->toPlainText().split(u'\n') : QStringList() });
}

// Opens the laboratory enzyme list once both sequences are loaded; its choice arrives through
// takeLabSelection.
void TForm39::BitOPENLABLISTClick()
{
    if (m_editA->text().isEmpty() || m_editB->text().isEmpty()) {
        platform::inform(QStringLiteral("Align-Restriction"),
            QStringLiteral("To use the laboratory list of restriction enzimes, first load two sequences"));
        return;
    }
    // The list drives the window that opened it, not merely the newest one.
    QPointer<TForm39> self(this);
    if (const auto &open = handover::entries().rflpLabList)
        open([self](const QList<restriction::SelectionState> &states) {
            // QPointer turns null if this window is destroyed; the choice then goes to whatever
            // window Form39 holds at that moment, if any.
            TForm39 *target = self ? self.data() : Form39.data();
            if (target)
                target->takeLabSelection(states);
        });
}

// The list's states replace all checks and the run starts at once.
void TForm39::takeLabSelection(const QList<restriction::SelectionState> &states)
{
    CheckListBox1->setStates(states);
    ListBox1.clear();
    BtnALIGNClick();
}

void TForm39::BitCompareClick()
{
    // Refused on the name fields' text alone, whatever the editors hold.
    if (Edit1->text() == u"PROTEIN 1" || Edit2->text() == u"PROTEIN 2") {
        platform::inform(kYarwick, QStringLiteral("This function is only for nucleotide sequences"));
        return;
    }
    // One loaded sequence is enough; only two empty ones are refused.
    if (m_editA->text().isEmpty() && m_editB->text().isEmpty()) {
        platform::inform(kYarwick, QStringLiteral("Sequences 1 and 2 are empty, load at least one sequence"));
        return;
    }
    const auto &entry = handover::entries().comparison;
    if (!entry) {
        platform::inform(kYarwick, QStringLiteral("The comparison window is not available"));
        return;
    }
    entry({ m_editA->text(), m_editB->text(), Edit1->text(), Edit2->text() });
}

void TForm39::BitBtn1Click()
{
    // Nothing is handed over: the new window has its own inputs and language.
    if (const auto &open = rflp::companions().multiRestriction)
        open();
}

// The find dialog is made once and kept; each click clears its text and starts the search from the
// top of the result.
void TForm39::BtnFindClick()
{
    if (RichEdit3->toPlainText().isEmpty()) {
        platform::inform(kYarwick, QStringLiteral("First Find restriction differences between two sequences"));
        return;
    }
    if (!m_find) {
        m_find = new platform::FindReplaceDialog(platform::FindReplaceDialog::Mode::Find, this);
        connect(m_find, &platform::FindReplaceDialog::findNext, this, &TForm39::findNext);
    }
    m_find->setFindText(QString());
    RichEdit3->moveCursor(QTextCursor::Start);
    m_find->show();
    m_find->raise();
}

// Searches forward from the result pane's cursor. An empty search text or no further match shows
// the end message and moves the cursor to the start, so the next search begins at the top.
void TForm39::findNext()
{
    QTextDocument::FindFlags flags;
    if (m_find->wholeWord())
        flags |= QTextDocument::FindWholeWords;
    if (m_find->matchCase())
        flags |= QTextDocument::FindCaseSensitively;
    if (!m_find->findText().isEmpty() && RichEdit3->find(m_find->findText(), flags))
        return;
    platform::inform(QStringLiteral("Find in Sequence"), QStringLiteral("End of Document Reached!             "));
    RichEdit3->moveCursor(QTextCursor::Start);
}

TForm39 *TForm39::open(platform::Reuse reuse)
{
    // Opens the window through Form39, reusing an existing one as reuse says.
    return platform::openWindow(Form39, reuse);
}

void TForm39::takePair(const handover::RflpPair &pair)
{
    // For every pair the result, the checks and the open panel are reset and the language is
    // applied again, before the pair's contents are looked at.
    RichEdit3->clear();
    ButCLEARAllEnzymesClick();
    Panel12->hide();
    ButtonIDIOMAClick();
    // The sequences come across whether or not the run starts; a pair with
    // neither (a sender with nothing loaded) leaves the window as it is.
    if (pair.sequenceA.isEmpty() && pair.sequenceB.isEmpty())
        return;
    // The rewrites and names below run with m_loading set, so the editors' change hooks leave the
    // new names in place.
    const QScopedValueRollback loading(m_loading, true);
    m_editA->rewrite(pair.sequenceA);
    m_editB->rewrite(pair.sequenceB);
    nameLoaded(0, pair.nameA);
    nameLoaded(1, pair.nameB);
    m_editA->caretToStart();
    m_editB->caretToStart();
    if (!pair.run)
        return;
    // All checks were cleared above, so only the pair's enzymes take part; grayed entries count as
    // selected in searchSites.
    for (int index : pair.enzymes)
        CheckListBox1->setState(index, SelectionState::Grayed);
    // A shown result clears these grayed marks again in showResult.
    BtnALIGNClick();
}
