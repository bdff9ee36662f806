/*
 * Runs the restriction window: a nucleotide sequence is loaded from a YWK or text file, from a
 * numbered sequence window or from the built-in example, enzymes are ticked in a catalogue, and
 * the sequence is cut as a line or closed into a circle. RichEdit6 holds the kept upper-case copy
 * that every cut and Reset start again from; a cut fills ListBox1 with linear results, ListBox32
 * with cut positions and RichEdit9 with the text map, and a circular step fills ListBox2.
 * AdvSmoothLabel3's state caption decides which steps still have to run. A cut goes through
 * BtnCUTClick, TipoSecuenciaClick, ButtonENZIMASClick and ButtonESCRIBIRLINEALClick, plus
 * BitCUTPlasmidClick for a circle, under one progress box whose cancel puts back a snapshot. Text
 * sits in the editor or, for a large map, in a read-only MapView, and editorText and setEditorText
 * hide which one holds it.
 */
#include "gui/restriction/Restriction_form2.h"

#include "core/app/editing.h"
#include "core/app/examplesequence.h"
#include "core/app/sequencefile.h"
#include "core/common/textfile.h"
#include "core/restriction/commands.h"
#include "core/restriction/cutting.h"
#include "core/restriction/textmap.h"
#include "core/restriction/userenzyme.h"
#include "core/windowrules/screenfit.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/progress.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/restriction/captiontables.h"
#include "gui/restriction/companions.h"
#include "gui/restriction/mapview.h"
#include "gui/restriction/vectorwindows.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace yarwick;
using restriction::SelectionState;

// The running restriction window; restriction::currentTarget hands out the window this holds.
yarwick::platform::StartupReference<TForm2> Form2;

namespace {

const QString kYarwick = QStringLiteral("Yarwick");
const QString kSorryNucleotides
    = QStringLiteral("Sorry, this text can not be used in this application for nucleotides");
const QString kDeleteOthers = QStringLiteral("Do you want to delete other characters than A,G,C,T?");

// Push button with a UTF-8 caption and a Latin-1 object name; toggle makes it checkable, which the
// toggle handlers' setChecked calls need in order to have any effect.
QPushButton *button(const char *name, const char *caption, bool toggle = false)
{
    auto *b = new QPushButton(QString::fromUtf8(caption));
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(toggle);
    return b;
}

// An empty background gives a plain QFrame and any other a coloured panel; the object name is set
// in both cases, which stylesheets such as the #HeaderBar one select on.
QFrame *panel(const char *name, const QString &background = QString())
{
    QFrame *p = background.isEmpty() ? new QFrame : platform::colouredPanel(QString::fromLatin1(name), background);
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

// The legend of the ambiguity codes, as the window has always shown it.
const char *const kLegend[] = { "B= C or  G or T  ", "D= A or G or T", "H= A or C or T", "", "M=A or C   ",
    "N=A, G, C, T ", "R=A or G ", "", "S=C or G  ", "V=A or C or G ", "W=A or T  ", "Y=C or T" };

// The copy commands' message for an empty source, by source window.
constexpr TextPair kEmptySequence { u"The sequence is empty. Load, write or paste one sequence",
    u"La secuencia está vacía; cargue, escriba o pegue una secuencia" };
constexpr TextPair kEmptySequence4 { u"The sequence 4is empty. Load, write or paste one sequence",
    u"La secuencia 4 está vacía; cargue, escriba o pegue una secuencia" };
constexpr TextPair kEmptySequence5 { u"The sequence 5 is empty. Load, write or paste one sequence",
    u"La secuencia 5 está vacía; cargue, escriba o pegue una secuencia" };

// Sequence windows 4 and 5 have their own message; 1, 2, 3 and any other number get the general
// one.
const TextPair &emptyMessage(int number)
{
    switch (number) {
    case 4:
        return kEmptySequence4;
    case 5:
        return kEmptySequence5;
    default:
        return kEmptySequence;
    }
}

// The progress box of a cut that runs over a second.
constexpr TextPair kCutting { u"Cutting the sequence", u"Cortando la secuencia" };

// The load toggle's caption after a copy from Sequence 3 or 4.
constexpr TextPair kOpenCaption { u"Open", u"Abrir" };

// Window shape handed to ToolWindow: designed at 1264 by 722, shown maximized, with a language
// menu and the restriction title's Spanish caption.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Restriction"),
    .spanishCaption = restriction::kRestrictionTitle.spanish.toString(),
    .captions = restriction::restrictionWindowCaptions(),
    .designedSize = QSize(1264, 722),
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

} // namespace

// Menus are built after the controls because their context-menu connections read RichEdit1 and
// m_mapView, and connectCommands connects buttons that must already exist; startUp is given
// FormShow to run.
TForm2::TForm2(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    buildControls();
    buildMenus();
    connectCommands();
    startUp([this] { FormShow(); });
}

TForm2::~TForm2() = default;

// Opens a new window through Form2, giving openWindow FormCreate as the step for that window;
// runLanguageAgain reruns the language choice on the window returned.
TForm2 *TForm2::open(bool runLanguageAgain)
{
    TForm2 *w = platform::openWindow<TForm2>(Form2, platform::Reuse::New, [](TForm2 &r) { r.FormCreate(); });
    if (runLanguageAgain)
        w->ButtonIDIOMAClick();
    return w;
}

void TForm2::buildControls()
{
    setStyleSheet(QStringLiteral("TForm2 { background: white; }"));
    setFont(platform::pixelFont(QStringLiteral("Verdana"), 11));

    // Header bar: title, state label, example and Close.
    auto *header = panel("HeaderBar");
    header->setStyleSheet(
        QStringLiteral("#HeaderBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 white, "
                       "stop:1 #b9d7f5); }"));
    Cabecera = new QLabel(QStringLiteral("Restriction"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Cabecera->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 29));
    AdvSmoothLabel3 = new QLabel;
    AdvSmoothLabel3->setObjectName(QStringLiteral("AdvSmoothLabel3"));
    AdvSmoothLabel3->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 21));
    AdvSmoothLabel3->setAlignment(Qt::AlignCenter);
    AdvSmoothLabel3->hide();
    BtnSeQExample = button("BtnSeQExample", "Sequence Example");
    // Close is a toggle whose handler hides the window and then unchecks it.
    ButtonCERRAR = button("ButtonCERRAR", "Close", true);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->addWidget(Cabecera);
    headerRow->addStretch(1);
    headerRow->addWidget(AdvSmoothLabel3, 2);
    headerRow->addStretch(1);
    headerRow->addWidget(BtnSeQExample);
    headerRow->addWidget(ButtonCERRAR);
    body()->addWidget(header);

    // Toggle buttons
    ButtonABRIR = button("ButtonABRIR", "Open", true);
    BtnCutLineal = button("BtnCutLineal", "Cut lineal", true);
    BtnCutCircular = button("BtnCutCircular", "Cut circular", true);
    BtnCutVectors = button("BtnCutVectors", "Cut for vectors", true);
    BtnShowProtein = button("BtnShowProtein", "Display protein", true);
    // Stays hidden until ButtonENZIMASClick finds cutting enzymes, a map is drawn, or a user
    // enzyme cuts.
    BtnShowProtein->hide();
    ButtonPRINT = button("ButtonPRINT", "Print", true);
    AdvSmoothLabel5 = new QLabel;
    AdvSmoothLabel5->setObjectName(QStringLiteral("AdvSmoothLabel5"));
    AdvSmoothLabel5->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 21));
    AdvSmoothLabel5->hide();
    auto *toggleRow = new QHBoxLayout;
    for (QPushButton *b : { ButtonABRIR, BtnCutLineal, BtnCutCircular, BtnCutVectors }) {
        b->setMinimumSize(180, 36);
        toggleRow->addWidget(b);
    }
    toggleRow->addWidget(BtnShowProtein);
    toggleRow->addWidget(AdvSmoothLabel5);
    toggleRow->addStretch(1);
    ButtonPRINT->setMinimumSize(180, 36);
    toggleRow->addWidget(ButtonPRINT);
    body()->addLayout(toggleRow);
    // FuncionAllButtonsUpClick unchecks these seven buttons, the header's Close and the Print
    // button among them.
    m_toggles = { ButtonABRIR, BtnCutLineal, BtnCutCircular, BtnCutVectors, BtnShowProtein, ButtonCERRAR, ButtonPRINT };

    // Panels behind the toggle buttons
    Panel1 = panel("Panel1", platform::skyBlue());
    BitOPENFILE = button("BitOPENFILE", "YWK file");
    BitOPENSEQ1 = button("BitOPENSEQ1", "Sequence 1");
    BitOPENSEQ2 = button("BitOPENSEQ2", "Sequence 2");
    BitOPENSEQ3 = button("BitOPENSEQ3", "Sequence 3");
    BitOPENSEQ4 = button("BitOPENSEQ4", "Sequence 4");
    BitOPENSEQ5 = button("BitOPENSEQ5", "Sequence 5");
    auto *loads = new QHBoxLayout(Panel1);
    int n = 1;
    for (QPushButton *b : { BitOPENFILE, BitOPENSEQ1, BitOPENSEQ2, BitOPENSEQ3, BitOPENSEQ4, BitOPENSEQ5 }) {
        loads->addWidget(b);
        if (b != BitOPENFILE && b != BitOPENSEQ1)
            b->setToolTip(QStringLiteral("Access to Sequence %1").arg(n));
        ++n;
    }
    Panel1->hide();
    body()->addWidget(Panel1);

    Panel5 = panel("Panel5", platform::skyBlue());
    auto *vectors = new QHBoxLayout(Panel5);
    // Each vector button takes its caption and object name from restriction::vectorWindow of its
    // kind and is connected to the handler beside it, which opens the vector set of that same
    // kind.
    const std::pair<void (TForm2::*)(), restriction::VectorKind> openers[] = {
        { &TForm2::ButOPENpGEMTClick, restriction::VectorKind::PGemT },
        { &TForm2::ButOpenpGEMTEVClick, restriction::VectorKind::PGemTEv },
        { &TForm2::ButOPENpCDNAClick, restriction::VectorKind::PcDna3 },
        { &TForm2::ButOPENpegfpc1Click, restriction::VectorKind::PEgfpC1 },
        { &TForm2::ButOPENpegfpn1Click, restriction::VectorKind::PEgfpN1 },
        { &TForm2::ButOPENpBlueScriptClick, restriction::VectorKind::PBc },
    };
    for (const auto &[handler, kind] : openers) {
        const restriction::VectorWindow &window = restriction::vectorWindow(kind);
        auto *b = new QPushButton(window.openerCaption.toString());
        b->setObjectName(window.openerButton.toString());
        platform::styleWidget(b, platform::pixelFont(QStringLiteral("Verdana"), 13));
        connect(b, &QPushButton::clicked, this, handler);
        vectors->addWidget(b);
    }
    Panel5->hide();
    body()->addWidget(Panel5);

    Panel22 = panel("Panel22", platform::skyBlue());
    ButtonFrame1 = button("ButtonFrame1", "Frame 1");
    ButtonFrame2 = button("ButtonFrame2", "Frame 2");
    ButtonFrame3 = button("ButtonFrame3", "Frame 3");
    ButtonClearFrame = button("ButtonClearFrame", "Clear protein");
    auto *frames = new QHBoxLayout(Panel22);
    for (QPushButton *b : { ButtonFrame1, ButtonFrame2, ButtonFrame3, ButtonClearFrame }) {
        b->setEnabled(false);
        frames->addWidget(b);
    }
    Panel22->hide();
    body()->addWidget(Panel22);

    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    body()->addWidget(ProgressBar1);

    // Sequence column
    Edit6 = new QLineEdit;
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->hide();
    m_editor = new editor::TextEditor(this);
    RichEdit1 = m_editor->widget();
    // The editor runs this type check once it has taken in text, which is how a paste gets
    // classified.
    m_editor->setTypeCheck([this] { TipoSecuenciaClick(); });
    RichEdit1->setAcceptRichText(false);
    // The window rewrites its text a dozen times a cut (cleaned sequence,
    // upper case, map) and offers no undo; a document that kept each old
    // text for one would hold every map of every cut of a long sequence.
    RichEdit1->setUndoRedoEnabled(false);
    // A sequence is one unbroken word, so breaking anywhere is what lets it wrap at the editor's
    // edge at all.
    RichEdit1->setWordWrapMode(QTextOption::WrapAnywhere);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A map line is at most 59 asterisks and a name: room for 72 columns
    // keeps every line of a block on one screen line.
    RichEdit1->setMinimumWidth(QFontMetrics(RichEdit1->font()).horizontalAdvance(QString(72, u'*'))
        + RichEdit1->verticalScrollBar()->sizeHint().width() + 2 * RichEdit1->frameWidth() + 8);
    // eventFilter watches both views: Ctrl+V in the editor and Ctrl+C in the map view go to the
    // window's own commands.
    RichEdit1->installEventFilter(this);
    m_mapView = new restriction::MapView;
    // The map view gets the editor's font and minimum width, so a map keeps its column layout
    // whichever of the two shows it.
    m_mapView->setFont(RichEdit1->font());
    m_mapView->setMinimumWidth(RichEdit1->minimumWidth());
    m_mapView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_mapView->installEventFilter(this);
    m_mapView->hide();
    auto *sequenceColumn = new QVBoxLayout;
    sequenceColumn->addWidget(Edit6);
    sequenceColumn->addWidget(RichEdit1, 1);
    sequenceColumn->addWidget(m_mapView, 1);

    // Catalogue column
    ButSELECTALLEnzymes = button("ButSELECTALLEnzymes", "Select All Enzymes");
    ButCLEARAllEnzymes = button("ButCLEARAllEnzymes", "Clear All Enzymes");
    ButOPENEditenzymes = button("ButOPENEditenzymes", "Enzyme out of the list");
    CheckListBox1 = new enzymes::EnzymeCheckList(
        QStringLiteral("CheckListBox1"), enzymes::EntryTexts::Catalogue, enzymes::Clicks::Grayed);
    CheckListBox1->setFont(platform::pixelFont(QStringLiteral("Verdana"), 13));
    auto *catalogue = new QWidget;
    catalogue->setFixedWidth(311);
    auto *catalogueColumn = new QVBoxLayout(catalogue);
    catalogueColumn->setContentsMargins(0, 0, 0, 0);
    catalogueColumn->addWidget(ButSELECTALLEnzymes);
    catalogueColumn->addWidget(ButCLEARAllEnzymes);
    catalogueColumn->addWidget(ButOPENEditenzymes);
    catalogueColumn->addWidget(CheckListBox1, 1);

    // Right-hand command panel
    Panel20 = panel("Panel20");
    Panel20->setFixedWidth(242);
    BtnReload = button("BtnReload", "Reset");
    AdvSmoothButton8 = button("AdvSmoothButton8", "Find");
    BtnRestrictionSites = button("BtnRestrictionSites", "Report sites");
    BtnReportEnzymes = button("BtnReportEnzymes", "Report enzymes");
    BitBtn6 = button("BitBtn6", "RFLP");
    BitBtn6->setToolTip(QStringLiteral("Access restriction fragment polymorphism"));
    BitOPENLABLIST = button("BitOPENLABLIST", "Laboratory List");
    BitOPENLABLIST->setToolTip(QStringLiteral("Open a list of enzymes in the lab"));
    BitGraphic = button("BitGraphic", "Graph");
    BitGraphic->setToolTip(QStringLiteral("Display a graph after restriction"));
    BitGel = button("BitGel", "Gel");
    BitGel->setToolTip(QStringLiteral("Display a graph of agarose after restriction"));
    RichEdit10 = new QPlainTextEdit;
    RichEdit10->setObjectName(QStringLiteral("RichEdit10"));
    RichEdit10->setReadOnly(true);
    QStringList legend;
    for (const char *line : kLegend)
        legend.append(QString::fromLatin1(line));
    RichEdit10->setPlainText(legend.join(u'\n'));
    RichEdit10->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; }").arg(platform::skyBlue()));
    RichEdit10->setFont(platform::pixelFont(QStringLiteral("Verdana"), 11));
    // Thirteen line heights fit the twelve legend lines, blank ones included, with one to spare.
    RichEdit10->setFixedHeight(QFontMetrics(RichEdit10->font()).lineSpacing() * 13);
    auto *commands = new QVBoxLayout(Panel20);
    commands->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : { BtnReload, AdvSmoothButton8, BtnRestrictionSites, BtnReportEnzymes, BitBtn6, BitOPENLABLIST,
             BitGraphic, BitGel }) {
        b->setMinimumHeight(32);
        commands->addWidget(b);
    }
    commands->addWidget(RichEdit10);
    commands->addStretch(1);

    auto *columns = new QHBoxLayout;
    columns->addLayout(sequenceColumn, 1);
    columns->addWidget(catalogue);
    columns->addWidget(Panel20);
    body()->addLayout(columns, 1);

    // Commands whose windows are not built yet stay disabled rather than
    // look as if they worked.
    for (QPushButton *b : { ButtonPRINT, AdvSmoothButton8, BtnRestrictionSites, BtnReportEnzymes, BitBtn6, BitGraphic,
             BitGel, BtnShowProtein })
        b->setEnabled(false);
}

void TForm2::buildMenus()
{
    const char *const helpItems[] = { "HELP FOR THIS FORM", "-", "1-Open one sequence", "2-Select enzymes either",
        "                 -By Checking enzymes in the list.", "                  -By Pressing SELECT ALL ENZYMES",
        "                 -Alternatively choose the enzymes in the polylinker of various  VECTORS",
        "                 -If the enzyme is not in the list,  Press EDIT ONE ENZYME to write a new enzyme",
        "3-Press Cut Lineal or Cut Circular to make the restriction", "-" };
    const char *const afterItems[]
        = { "AFTER RESTRICTION", "Click REPORT ENZYMES to check enzimes that either cut or do not cut the sequence",
              "Press REPORT RESTRICTION SITES", "        - To display the size of the restriction fragments",
              "        - To display the position of the restriction sites in the sequence",
              "Click SHOW PROTEIN to add the translated protein of the sequence", "See the Gel",
              "See one Graph of restriction sites (only for lineal sequences)", "",
              "Use ALIGN AND RESTRICTION to analyze restriction sites in aligned sequences" };
    const char *const ayudaItems[]
        = { "Ayuda para esta página", "-", "1. Abra, copie o pegue una secuencia de nucleótidos ",
              "2. Seleccione las enzimas:", "                 -Apretando el botón SELECCIONAR TODAS.",
              "                  -Seleccionando enzimas de la lista haciendo clic en los recuadros.",
              "                 -Seleccionando las enzimas que aparecen en los vectores del botón CORTAR PARA VECTOR.",
              "                 -Si una enzima no se encuentra en la lista apretando el botón EDITAR ENZIMA.",
              "                 -Con las enzimas del laboratorio en el botón LISTA DEL LAB.",
              "3-Presionar en uno de los botones CORTAR LINEAL ó CORTAR CIRCULAR.", "-" };
    // Each "-" entry becomes a separator and any other a plain action; afterItems goes into both
    // the English and the Spanish menu after their own items.
    const auto fill = [](QMenu *menu, std::span<const char *const> items) {
        for (const char *item : items) {
            if (qstrcmp(item, "-") == 0)
                menu->addSeparator();
            else
                menu->addAction(QString::fromUtf8(item));
        }
    };
    QMenu *help = MainMenu1->addMenu(QStringLiteral("Help"));
    fill(help, helpItems);
    fill(help, afterItems);
    QMenu *ayuda = MainMenuEs->addMenu(QStringLiteral("Ayuda"));
    fill(ayuda, ayudaItems);
    fill(ayuda, afterItems);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenuEs = new QMenu(this);
    PopupMenuEs->setObjectName(QStringLiteral("PopupMenuEs"));
    platform::fillEditPopups(PopupMenu1, PopupMenuEs, this,
        { [this] { Cut2Click(); }, [this] { Copy2Click(); }, [this] { Paste2Click(); },
            [this] { SelectAll1Click(); } });
    // The popup is chosen from inSpanish at each request, so a change of language needs no
    // reconnection; both views share the Cut, Copy, Paste and Select All handlers, which check
    // which view is showing.
    for (QWidget *view : { static_cast<QWidget *>(RichEdit1), static_cast<QWidget *>(m_mapView) }) {
        connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint &p) { (inSpanish() ? PopupMenuEs : PopupMenu1)->exec(view->mapToGlobal(p)); });
    }
}

void TForm2::connectCommands()
{
    // A generic lambda, so one helper connects handlers of any member-function type.
    const auto on = [this](QPushButton *b, auto handler) { connect(b, &QPushButton::clicked, this, handler); };
    on(ButtonCERRAR, &TForm2::ButtonCERRARClick);
    on(ButtonABRIR, &TForm2::ButtonABRIRClick);
    on(BitOPENFILE, &TForm2::BtnOpenTo1Click);
    on(BitOPENSEQ1, &TForm2::BitOPENSEQ1Click);
    on(BitOPENSEQ2, &TForm2::BitOPENSEQ2Click);
    on(BitOPENSEQ3, &TForm2::BitOPENSEQ3Click);
    on(BitOPENSEQ4, &TForm2::BitOPENSEQ4Click);
    on(BitOPENSEQ5, &TForm2::BitOPENSEQ5Click);
    on(BtnSeQExample, &TForm2::BtnSeQExampleClick);
    on(BtnReload, &TForm2::BtnReloadClick);
    on(ButSELECTALLEnzymes, &TForm2::ButSELECTALLEnzymesClick);
    on(ButCLEARAllEnzymes, &TForm2::ButCLEARAllEnzymesClick);
    on(BtnCutLineal, &TForm2::BtnCutLinealClick);
    on(BtnCutCircular, &TForm2::BtnCutCircularClick);
    connectViewCommands();
    on(BtnCutVectors, &TForm2::BtnCutVectorsClick);
    on(BitOPENLABLIST, &TForm2::BitOPENLABLISTClick);
    on(ButOPENEditenzymes, &TForm2::ButOPENEditenzymesClick);
}

// ---------------------------------------------------------------------------
// Life cycle and language

void TForm2::FormCreate()
{
    // The screen fit ran as the window was built. Each restriction window makes its own companions; those of the newest
    // window are the current ones of their kinds.
    if (const auto &create = restriction::companions().createFor)
        create(this);
}

void TForm2::FormShow()
{
    ButtonIDIOMAClick();
}

// The header caption changes only when takeLanguage reports that a language was taken.
void TForm2::ButtonIDIOMAClick()
{
    if (takeLanguage())
        Cabecera->setText(platform::text(restriction::kRestrictionTitle, true));
}

void TForm2::hideVectorPanel()
{
    Panel5->hide();
}

void TForm2::releaseVectorButton()
{
    BtnCutVectors->setChecked(false);
}

// Every entry is unchecked first, then the vector's states are applied on top.
void TForm2::selectVectorEntries(std::span<const restriction::SelectionState> states)
{
    ClearAllEnzymesClick();
    setSelectionStates(states);
}

// Starts a vector cut from a reset window: BtnNewClick clears editor, state and catalogue but not
// RichEdit6, so the kept copy goes back in before the vector's enzymes are selected and the linear
// cut runs. A linear vector only gets its Cut lineal toggle set again. For a circular one the
// state label decides, because only a cut that ran leaves the linear caption; a refused type
// check, or a cancel whose snapshot was taken with the label already cleared, leaves it empty, and
// no circle is attempted.
void TForm2::cutVector(const QString &tag, std::span<const restriction::SelectionState> states, bool linear)
{
    BtnNewClick();
    AdvSmoothLabel3->clear();
    AdvSmoothLabel5->setText(tag);
    AdvSmoothLabel5->show();
    setEditorText(RichEdit6);
    selectVectorEntries(states);
    BtnCUTClick();
    if (linear)
        BtnCutLineal->setChecked(true);
    else if (AdvSmoothLabel3->text() == restriction::kLinearStateCaption)
        // A sequence the type check refused has no linear result to close
        // into a circle; its questions are not asked twice.
        BitCUTPlasmidClick();
}

// Only a window already in the linear or circular state has its kept copy put back over the map;
// clearing the state and ListBox1 then makes BitCUTPlasmidClick run a fresh linear cut before
// closing it into a circle.
void TForm2::cutCircularWith(std::span<const restriction::SelectionState> states)
{
    show();
    const QString state = AdvSmoothLabel3->text();
    if (state == restriction::kLinearStateCaption || state == restriction::kCircularStateCaption)
        setEditorText(RichEdit6);
    AdvSmoothLabel3->clear();
    ListBox1.clear();
    setSelectionStates(states);
    BitCUTPlasmidClick();
}

// Applies the given selection to the kept copy, then runs the ordinary linear command, refusal
// checks included.
void TForm2::cutLinealWith(std::span<const restriction::SelectionState> states)
{
    setSelectionStates(states);
    setEditorText(RichEdit6);
    ListBox1.clear();
    BtnCutLinealClick();
}

void TForm2::showKeptCopy()
{
    setEditorText(RichEdit6);
}

restriction::RestrictionTarget *restriction::currentTarget()
{
    return Form2.data();
}

// Language Unset keeps the window's language; a given text goes in and is then cleaned of whatever
// CleanSequence drops.
void TForm2::takeSequence(const std::optional<QString> &text, platform::Language language, bool maximised)
{
    maximised ? showMaximized() : show();
    if (language != platform::Language::Unset)
        setLanguage(language);
    if (text) {
        setEditorText(*text);
        FuncionQuitaEspaciosNumerosPuntosClick();
    }
}

// The window is hidden, not destroyed; its companions close through the closeWithTarget hook when
// one is set.
void TForm2::ButtonCERRARClick()
{
    hide();
    ButtonCERRAR->setChecked(false);
    if (const auto &close = restriction::companions().closeWithTarget)
        close();
}

void TForm2::ButtonABRIRClick()
{
    Panel1->setVisible(ButtonABRIR->isChecked());
}

void TForm2::FuncionAllButtonsUpClick()
{
    for (QPushButton *b : std::as_const(m_toggles))
        b->setChecked(false);
}

// ---------------------------------------------------------------------------
// Editor

QString TForm2::editorText() const
{
    // With a map in the map view, the map's own text stands in for the editor's, so callers read
    // the same text wherever it is shown.
    return mapInView() ? m_mapView->map().text() : m_editor->text();
}

QString TForm2::shownTextForChecks() const
{
    return mapInView() ? m_mapView->map().characters() : m_editor->text();
}

bool TForm2::mapInView() const
{
    return !m_mapView->isHidden();
}

// Leaves the map view first, so after any call the editor is the view shown and mapInView is
// false.
void TForm2::setEditorText(const QString &text)
{
    if (mapInView()) {
        m_mapView->clear();
        m_mapView->hide();
        RichEdit1->show();
    }
    m_editor->setText(text);
}

// Maps up to kEditorMapLimit go into the editor. A larger one empties the editor, so it holds no
// second large text, and goes to the read-only map view with its find position back at the start.
void TForm2::showMap(const restriction::TextMap &map)
{
    if (map.size() <= kEditorMapLimit) {
        // One paragraph per 60-base block: the editor lays out a map many
        // times faster than with a paragraph per line, and reads it back the
        // same.
        setEditorText(map.text(QChar(QChar::LineSeparator)));
        return;
    }
    m_editor->setText(QString());
    RichEdit1->hide();
    m_mapView->setMap(map);
    m_mapView->show();
    m_mapFindFrom = 0;
}

// Colours red every run of characters that is neither a base letter nor a newline; with no such
// run, no formatting is touched.
void TForm2::markNonBases()
{
    const auto runs
        = editing::runsWhere(editorText(), [](QChar c) { return !restriction::isBaseLetter(c) && c != u'\n'; });
    if (runs.isEmpty())
        return;
    QTextCharFormat red;
    red.setForeground(Qt::red);
    m_editor->formatRanges(runs, red);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // The editor would take Ctrl+V itself; the window's paste also runs
    // the type check.
    if (watched == RichEdit1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        Paste2Click();
        return true;
    }
    if (watched == m_mapView && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        Copy2Click();
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

// A map in the map view is read-only: Cut and Paste leave it alone, and
// Copy and Select All act on its lines.
void TForm2::Cut2Click()
{
    if (!mapInView())
        RichEdit1->cut();
}

// In the map view the selected lines go to the clipboard directly, since the editor is hidden and
// empty while a map is shown there.
void TForm2::Copy2Click()
{
    if (mapInView())
        QGuiApplication::clipboard()->setText(m_mapView->selectedText());
    else
        RichEdit1->copy();
}

void TForm2::Paste2Click()
{
    if (mapInView())
        return;
    // Through the editor part, which runs the type check after the text is
    // in: a long paste then goes in with Cancel that takes it back, and
    // leaves the caret at the start, where showing it lays out no more
    // than the first screen.
    RichEdit1->setFocus();
    m_editor->paste();
}

// Select All focuses the view that is shown, so a following Copy acts on what was selected there.
void TForm2::SelectAll1Click()
{
    if (mapInView()) {
        m_mapView->setFocus();
        m_mapView->selectAll();
        return;
    }
    RichEdit1->setFocus();
    RichEdit1->selectAll();
}

// ---------------------------------------------------------------------------
// Selection

QList<SelectionState> TForm2::selectionStates() const
{
    return CheckListBox1->states();
}

void TForm2::setSelectionStates(std::span<const SelectionState> states)
{
    CheckListBox1->setStates(states);
}

// Select All sets every catalogue entry to Grayed and Clear sets them to Unchecked; searchSites
// later receives these states along with the sequence.
void TForm2::ButSELECTALLEnzymesClick()
{
    CheckListBox1->setAll(SelectionState::Grayed);
}

void TForm2::ButCLEARAllEnzymesClick()
{
    ClearAllEnzymesClick();
}

void TForm2::ClearAllEnzymesClick()
{
    CheckListBox1->setAll(SelectionState::Unchecked);
}

void TForm2::setStateLabel(const QString &text)
{
    AdvSmoothLabel3->setText(text);
}

QString TForm2::sourceText() const
{
    return Edit6->text();
}

QString TForm2::stateText() const
{
    return AdvSmoothLabel3->text();
}

void TForm2::clearResults()
{
    // The derived lists go with the linear one: the sites window and the
    // map read them, and they must not show a previous sequence's cuts.
    ListBox1.clear();
    ListBox2.clear();
    ListBox32.clear();
}

// ---------------------------------------------------------------------------
// Loading

void TForm2::copyFromSequenceWindow(int number)
{
    // An empty source only shows that window's message and changes nothing. Otherwise the text
    // goes in upper case, and Edit6 names the source's path or, with none, "Sequence N" (source 2
    // without a path shows "Sequence 2"). Old results, selection and state are then cleared, and
    // the type check runs before the kept copy is taken. Sources above 1 release every toggle, 3
    // and 4 recaption the load toggle, 1 hides Display protein, and 4 ends with the whole text
    // selected.
    const handover::SequenceValue source = handover::sequence(number);
    const QString text = source.text;
    if (text.isEmpty()) {
        platform::inform(kYarwick, platform::text(emptyMessage(number), language()));
        return;
    }
    if (number > 1)
        FuncionAllButtonsUpClick();
    if (number == 3 || number == 4)
        ButtonABRIR->setText(platform::text(kOpenCaption));
    if (number == 1)
        BtnShowProtein->hide();

    // Only the final state of the copy counts: upper case, black, plain
    // "Courier New".
    setEditorText(text.toUpper());
    const QString &path = source.path;
    Edit6->setText(path.isEmpty() ? QStringLiteral("Sequence %1").arg(number) : path);
    Edit6->show();
    clearResults();
    ClearAllEnzymesClick();
    setStateLabel(QString());
    TipoSecuenciaClick();
    Panel1->hide();
    // Text that contains "|" stays as the type check left it; any other text is cleaned of
    // whatever CleanSequence drops.
    if (!editorText().contains(u'|'))
        FuncionQuitaEspaciosNumerosPuntosClick();
    // Taken last, after the type check and the cleaning, so Reset and every cut start again from
    // this text.
    RichEdit6 = restriction::upperCaseLetters(editorText());
    if (number == 4)
        RichEdit1->selectAll();
}

void TForm2::BitOPENSEQ1Click()
{
    copyFromSequenceWindow(1);
}

void TForm2::BitOPENSEQ2Click()
{
    copyFromSequenceWindow(2);
}

void TForm2::BitOPENSEQ3Click()
{
    copyFromSequenceWindow(3);
}

void TForm2::BitOPENSEQ4Click()
{
    copyFromSequenceWindow(4);
}

void TForm2::BitOPENSEQ5Click()
{
    copyFromSequenceWindow(5);
}

// A failed read or a failed parse against today's date only shows a message; the window changes
// only after both succeed.
void TForm2::BtnOpenTo1Click()
{
    const auto path = platform::getOpenFileName(this,
        { QStringLiteral("Open"), QStringLiteral("Yarwick (*.YWK *.ywk);;Text (*.txt *.TXT);;All Files (*)"), {},
            QStringLiteral("YWK") });
    if (!path)
        return;
    // The whole file is read and checked before the window changes.
    const text::ReadResult read = text::readLines(*path);
    if (!read.ok) {
        platform::inform(kYarwick, QStringLiteral("Cannot open %1: %2").arg(*path, read.error));
        return;
    }
    const seqfile::SequenceFileResult parsed = seqfile::parseSequenceFile(read.lines, QDate::currentDate());
    if (!parsed.ok()) {
        platform::inform(kYarwick, QStringLiteral("%1 is not a complete YWK file.").arg(*path));
        return;
    }

    setStateLabel(QString());
    BtnShowProtein->hide();
    Edit6->show();
    Edit6->setText(*path);
    // The raw file lines are kept for a possible protein hand-over.
    ListBox4 = read.lines;
    // For a protein file, Yes hands the lines and the path to protein analysis when that hook is
    // set, clearing the path field and the linear results; No drops the path and the lines. The
    // editor keeps its earlier text in both cases.
    if (parsed.content.protein) {
        if (platform::ask(kYarwick,
                QStringLiteral("This function of Yarwick is for nucleotides, the sequence is a protein, do you want "
                               "to send it to protein analysis"),
                platform::Buttons::YesNo)
            == platform::Answer::Yes) {
            if (const auto &toProtein = handover::entries().proteinHandOver) {
                const QString protein = Edit6->text();
                Edit6->clear();
                ListBox1.clear();
                toProtein(
                    { .window = handover::ProteinHandOver::Window::Current, .fileLines = ListBox4, .path = protein });
            }
        } else {
            Edit6->clear();
            ListBox4.clear();
        }
    } else {
        ClearAllEnzymesClick();
        // Sequence lines are joined with nothing between them, then cleaned and upper-cased.
        const QString sequence = m_model.CleanSequence(parsed.content.sequenceLines.join(QString())).toUpper();
        setEditorText(sequence);
        // A text file is read as a sequence file, so its first sixteen lines
        // are header; say so when nothing is left.
        if (sequence.isEmpty()) {
            platform::inform(kYarwick,
                QStringLiteral("No sequence was found in %1: a sequence file holds its sequence from line 17 on.")
                    .arg(QFileInfo(*path).fileName()));
        }
        TipoSecuenciaClick();
        Panel1->hide();
        ButtonABRIR->setChecked(false);
    }
    // Runs after both branches; after a protein file the editor still holds its earlier text, and
    // that text becomes the kept copy.
    RichEdit6 = restriction::upperCaseLetters(editorText());
}

// Unlike the other loads, the example goes in as it is, with no type check, and becomes the kept
// copy itself.
void TForm2::BtnSeQExampleClick()
{
    const QString example = exampleSequence();
    setEditorText(example);
    RichEdit6 = example;
    ClearAllEnzymesClick();
    // Results of the sequence shown before would otherwise stay readable
    // by the report and sites windows as if they were the example's.
    clearResults();
    setStateLabel(QString());
    ButtonABRIR->setChecked(false);
    Panel1->hide();
}

// Resets the toggles, panels, state, selection, editor and intermediate texts but keeps RichEdit6,
// which Reset and the vector cut put back afterwards; ListBox1, ListBox2 and ListBox32 are left as
// they were.
void TForm2::BtnNewClick()
{
    FuncionAllButtonsUpClick();
    Panel1->hide();
    Panel22->hide();
    Panel5->hide();
    AdvSmoothLabel5->hide();
    setStateLabel(QString());
    ClearAllEnzymesClick();
    setEditorText(QString());
    RichEdit2.clear();
    RichEdit3.clear();
    RichEdit9.clear();
    RPrint.clear();
}

void TForm2::BtnReloadClick()
{
    BtnNewClick();
    ClearAllEnzymesClick();
    setEditorText(RichEdit6);
}

// Classifies the cleaned text and acts on m_model.Kind: 'N' stores the kept copy. 'A' or 'B' asks
// whether it is a protein, where Yes only says proteins cannot be used, then offers to delete
// every other character. Any other kind marks the offending characters red and offers the deletion
// only once the text is confirmed as nucleotides. Kind stays other than 'N' unless
// RemoveForNucClick runs, and that is what stops BtnCUTClick.
void TForm2::TipoSecuenciaClick()
{
    const QString cleaned = m_model.CleanSequence(editorText());
    m_model.ClassifySequence(cleaned);
    switch (m_model.Kind) {
    case 'N':
        // Kept upper case so that a typed lower-case sequence is cut.
        RichEdit6 = restriction::upperCaseLetters(cleaned);
        return;
    case 'A':
    case 'B':
        if (platform::ask(kYarwick,
                QStringLiteral("Yarwick detected that the text looks a sequence of aminoacids. Is it a protein?"),
                platform::Buttons::YesNo)
            == platform::Answer::Yes)
            platform::inform(kYarwick, kSorryNucleotides);
        if (platform::ask(kYarwick, kDeleteOthers, platform::Buttons::YesNo) == platform::Answer::Yes)
            RemoveForNucClick();
        else
            platform::inform(kYarwick, QStringLiteral("Sorry, this text can not be used in Yarwick"));
        return;
    default:
        markNonBases();
        if (platform::ask(kYarwick,
                QStringLiteral("Yarwick detected that the text contains characters that are neither nucleotides nor "
                               "aminoacids. Is this text made of nucleotides?"),
                platform::Buttons::YesNo)
                == platform::Answer::Yes
            && platform::ask(kYarwick, kDeleteOthers, platform::Buttons::YesNo) == platform::Answer::Yes) {
            RemoveForNucClick();
            return;
        }
        platform::inform(kYarwick, kSorryNucleotides);
        return;
    }
}

// Setting Kind to 'N' directly lets the BtnCUTClick that asked go on with the kept letters instead
// of stopping.
void TForm2::RemoveForNucClick()
{
    const restriction::NucleotideRemoval removal = restriction::removeForNuc(editorText());
    const QString message = restriction::removalMessage(removal.removed, platform::spanish());
    if (!message.isEmpty())
        platform::inform(kYarwick, message);
    setEditorText(removal.kept);
    RichEdit6 = restriction::upperCaseLetters(removal.kept);
    m_model.Kind = 'N';
}

// The editor is written only when cleaning changed something, so an unchanged text keeps its
// formatting, and a map in the map view stays there.
void TForm2::FuncionQuitaEspaciosNumerosPuntosClick()
{
    const QString text = editorText();
    const QString cleaned = m_model.CleanSequence(text);
    if (cleaned != text)
        setEditorText(cleaned);
}

// ---------------------------------------------------------------------------
// Cutting

bool TForm2::refused(QPushButton *pressed)
{
    // Returns true after showing cutRefusal's message when there is a reason not to cut. With no
    // sequence only the pressed toggle springs back; any other refusal releases every toggle.
    const auto refusal = restriction::cutRefusal(shownTextForChecks(), selectionStates());
    if (refusal == restriction::CutRefusal::None)
        return false;
    const restriction::RefusalMessage m = restriction::refusalMessage(refusal);
    if (refusal == restriction::CutRefusal::NoSequence)
        pressed->setChecked(false);
    else
        FuncionAllButtonsUpClick();
    platform::inform(m.caption.toString(), m.text.toString());
    return true;
}

// Other toggles are released and this one left checked before the cut starts.
void TForm2::BtnCutLinealClick()
{
    if (refused(BtnCutLineal))
        return;
    FuncionAllButtonsUpClick();
    BtnCutLineal->setChecked(true);
    BtnCUTClick();
}

// BtnCUTClick leaves the linear state caption, so BitCUTPlasmidClick skips its own linear cut and
// only closes the result into a circle.
void TForm2::BtnCutCircularClick()
{
    if (refused(BtnCutCircular))
        return;
    FuncionAllButtonsUpClick();
    BtnCutCircular->setChecked(true);
    restoreKeptCopy();
    // A sequence the type check refused is not cut at all; asking its
    // questions again in the circular step would not help. A cut that found
    // nothing still leaves the window in the circular state.
    if (BtnCUTClick())
        BitCUTPlasmidClick();
}

void TForm2::restoreKeptCopy()
{
    // A sequence typed or pasted into a window that never loaded one has
    // no kept copy yet; it is the sequence to cut, not something to wipe.
    if (!RichEdit6.isEmpty())
        setEditorText(RichEdit6);
}

// Snapshot of everything a cut changes, taken before the outermost cut so that a cancel can put it
// all back; only one of shownMap and shownText is filled, depending on which view held the text.
struct TForm2::CutState {
    std::optional<restriction::TextMap> shownMap; // a map in the map view
    QString shownText; // otherwise the editor's text
    QString richEdit2, richEdit3, richEdit6;
    restriction::TextMap richEdit9;
    restriction::ResultLines listBox1, listBox2, listBox32;
    QList<SelectionState> states;
    QString stateLabel;
    bool stateLabelShown = false;
    bool showProteinShown = false;
    ClaseSecuencia model;
};

TForm2::CutState TForm2::cutState() const
{
    CutState s;
    if (mapInView())
        s.shownMap = m_mapView->map();
    else
        s.shownText = m_editor->text();
    s.richEdit2 = RichEdit2;
    s.richEdit3 = RichEdit3;
    s.richEdit6 = RichEdit6;
    s.richEdit9 = RichEdit9;
    s.listBox1 = ListBox1;
    s.listBox2 = ListBox2;
    s.listBox32 = ListBox32;
    s.states = selectionStates();
    s.stateLabel = AdvSmoothLabel3->text();
    s.stateLabelShown = !AdvSmoothLabel3->isHidden();
    s.showProteinShown = !BtnShowProtein->isHidden();
    s.model = m_model;
    return s;
}

// showMap sorts the map back into the editor or the map view by its size, as at its first showing.
// All toggles are released and the progress bar is hidden, whatever was showing before.
void TForm2::restoreCutState(const CutState &s)
{
    if (s.shownMap)
        showMap(*s.shownMap);
    else
        setEditorText(s.shownText);
    RichEdit2 = s.richEdit2;
    RichEdit3 = s.richEdit3;
    RichEdit6 = s.richEdit6;
    RichEdit9 = s.richEdit9;
    ListBox1 = s.listBox1;
    ListBox2 = s.listBox2;
    ListBox32 = s.listBox32;
    setSelectionStates(s.states);
    setStateLabel(s.stateLabel);
    AdvSmoothLabel3->setVisible(s.stateLabelShown);
    BtnShowProtein->setVisible(s.showProteinShown);
    m_model = s.model;
    // The cut's toggle springs back up, as it does for a refused cut.
    FuncionAllButtonsUpClick();
    ProgressBar1->hide();
}

// With no progress box every step goes on; otherwise the box's report decides, given the share of
// the cut done: 0.1 and 0.5 around the site search, 0.6 and 0.8 around the map.
bool TForm2::cutGoesOn(double fraction)
{
    return !m_cutProgress || m_cutProgress->report(fraction);
}

// Returns true only for a cut that ran to the end. The outermost call takes the snapshot and owns
// the progress box; m_cutProgress points into that local box, so it is set back to null before the
// box goes out of scope and before a cancel restores the snapshot. A nested call finds
// m_cutProgress already set, reports into it, and leaves the snapshot and restore to the outer
// call.
bool TForm2::BtnCUTClick()
{
    TipoSecuenciaClick();
    if (m_model.Kind != 'N')
        return false;
    // A cut nested in another (the circular step's own linear cut) reports
    // to the progress of the outer one.
    const bool outermost = !m_cutProgress;
    std::optional<platform::Progress> progress;
    std::optional<CutState> before;
    if (outermost) {
        before = cutState();
        progress.emplace(this, platform::text(kCutting));
        m_cutProgress = &*progress;
    }
    // Every cut starts from the kept copy, so a map left by an earlier cut is never searched as if
    // it were sequence.
    setEditorText(RichEdit6);
    setStateLabel(restriction::kLinearStateCaption.toString());
    FuncionQuitaEspaciosNumerosPuntosClick();
    ButtonENZIMASClick();
    // A cancel during the site search skips the map; the flag is read once more below, so a cancel
    // during the map counts as well.
    if (!m_cutProgress->cancelled())
        ButtonESCRIBIRLINEALClick();
    const bool cancelled = m_cutProgress->cancelled();
    if (outermost) {
        m_cutProgress = nullptr;
        if (cancelled)
            restoreCutState(*before);
    }
    if (cancelled)
        return false;
    m_editor->caretToStart();
    return true;
}

// Runs the site search on the cleaned upper-case text with the catalogue's states. The lists and
// the map are emptied first, so later steps never mix this cut with lists from an earlier one; a
// bar left showing by a cancelled step is hidden when the snapshot is restored. The catalogue then
// gets search.states back, and when no enzyme cuts, a message is shown instead of the Display
// protein button.
void TForm2::ButtonENZIMASClick()
{
    QString upper = restriction::upperCaseLetters(editorText());
    // The cut has just put the kept copy in the editor: one string for both
    // rather than a second copy of a genome.
    if (upper == RichEdit6)
        upper = RichEdit6;
    setEditorText(upper);
    ProgressBar1->setValue(10);
    ProgressBar1->show();
    AdvSmoothLabel3->show();
    setStateLabel(restriction::kLinearStateCaption.toString());
    RichEdit3 = upper;
    ListBox1.clear();
    ListBox2.clear();
    RichEdit9.clear();
    if (!cutGoesOn(0.1))
        return;
    const restriction::SiteSearchResult search
        = restriction::searchSites(m_model.CleanSequence(upper), RichEdit6, selectionStates());
    if (!cutGoesOn(0.5))
        return;
    ListBox1 = search.lines;
    setSelectionStates(search.states);
    // The bar ends at the last progress value the search reports, when it reports any.
    if (search.progress.size() > 0)
        ProgressBar1->setValue(search.progress.last());
    if (search.noneCut)
        platform::inform(restriction::kNoCutCaption.toString(), restriction::kNoCutMessage.toString());
    else
        BtnShowProtein->show();
    ProgressBar1->hide();
}

// Closes the linear result into a circle. A window not yet in the linear or circular state first
// cuts the kept copy as a line, returning false when that cut is refused or cancelled. The linear
// result's own line is then taken out of ListBox1 and ListBox2 is built from what remains; true
// means ListBox2 holds at least one line.
bool TForm2::BitCUTPlasmidClick()
{
    const QString state = AdvSmoothLabel3->text();
    if (state != restriction::kLinearStateCaption && state != restriction::kCircularStateCaption) {
        restoreKeptCopy();
        if (!BtnCUTClick())
            return false;
    }
    AdvSmoothLabel3->show();
    setStateLabel(restriction::kCircularStateCaption.toString());
    restriction::dropLinealLine(ListBox1);
    ListBox2 = restriction::circularResultList(ListBox1);
    return !ListBox2.isEmpty();
}

void TForm2::ButtonPOSICIONDEDIANASClick()
{
    ListBox32 = restriction::cutPositionList(ListBox1);
}

// Cut positions are derived only in the linear state, which BtnCUTClick has just set; otherwise
// ListBox32 stays empty. The map is built from the positions, the kept copy and the cleaned length
// of RichEdit3, and when it cannot be built the editor keeps its text. A built map is stored in
// RichEdit9 and shown, and the sites report follows.
void TForm2::ButtonESCRIBIRLINEALClick()
{
    ListBox32.clear();
    if (AdvSmoothLabel3->text() == restriction::kLinearStateCaption)
        ButtonPOSICIONDEDIANASClick();
    if (!cutGoesOn(0.6))
        return;
    ProgressBar1->setValue(10);
    ProgressBar1->show();
    const std::optional<restriction::TextMap> map
        = restriction::TextMap::build(ListBox32, RichEdit6, m_model.CleanSequence(RichEdit3).size());
    if (!map) {
        ProgressBar1->hide();
        return;
    }
    if (!cutGoesOn(0.8))
        return;
    RichEdit9 = *map;
    showMap(*map);
    BtnRestrictionSitesClick();
    BtnShowProtein->show();
    ProgressBar1->hide();
}

// ---------------------------------------------------------------------------
// User enzyme, laboratory list and cloning-vector sets

void TForm2::ButOPENEditenzymesClick()
{
    if (const auto &open = restriction::companions().userEnzyme)
        open(this);
}

// Cuts the kept copy with a site typed for a user enzyme. An empty window or a site not found only
// shows a message, and in the second case the editor holds the kept copy and the catalogue is
// cleared. A found site puts the window in the linear state with the marked sequence and its
// result lines in ListBox1, and draws each highlight range red, bold and underlined.
void TForm2::BitEditEnzymeClick(const QString &site, const QString &name)
{
    if (editorText().isEmpty()) {
        platform::inform(restriction::kUserEnzymeCaption.toString(), restriction::kUserEnzymeNoSequence.toString());
        return;
    }
    restoreKeptCopy();
    ClearAllEnzymesClick();
    const restriction::UserEnzymeCut cut = restriction::cutWithUserEnzyme(editorText(), site, name);
    if (!cut.found) {
        platform::inform(restriction::kUserEnzymeCaption.toString(), restriction::kUserEnzymeSiteAbsent.toString());
        return;
    }
    BtnShowProtein->show();
    AdvSmoothLabel3->show();
    setStateLabel(restriction::kLinearStateCaption.toString());
    setEditorText(cut.markedSequence);
    ListBox1 = cut.resultLines;
    RichEdit2.clear();
    RichEdit3.clear();

    QTextCharFormat marked;
    marked.setForeground(Qt::red);
    marked.setFontWeight(QFont::Bold);
    marked.setFontUnderline(true);
    QList<editing::Span> sites;
    for (const restriction::HighlightRange &h : cut.highlights)
        sites.append({ h.start, h.length });
    m_editor->formatRanges(sites, marked);
    m_editor->caretToStart();
}

// The toggle is released before the list opens, so it does not stay pressed.
void TForm2::BitOPENLABLISTClick()
{
    BitOPENLABLIST->setChecked(false);
    if (const auto &open = restriction::companions().laboratoryList)
        open(this);
}

// Checking releases the other toggles and shows the vector panel; unchecking hides it. The frame
// panel is hidden either way.
void TForm2::BtnCutVectorsClick()
{
    if (BtnCutVectors->isChecked()) {
        FuncionAllButtonsUpClick();
        BtnCutVectors->setChecked(true);
        Panel5->show();
    } else {
        Panel5->hide();
    }
    Panel22->hide();
}

// Opens the vector set of the given kind for this window when the vectorSet hook is set; the six
// vector handlers differ only in the kind they pass.
void TForm2::openVectorSet(restriction::VectorKind kind)
{
    if (const auto &open = restriction::companions().vectorSet)
        open(this, kind);
}

void TForm2::ButOPENpGEMTClick()
{
    openVectorSet(restriction::VectorKind::PGemT);
}

void TForm2::ButOpenpGEMTEVClick()
{
    openVectorSet(restriction::VectorKind::PGemTEv);
}

void TForm2::ButOPENpCDNAClick()
{
    openVectorSet(restriction::VectorKind::PcDna3);
}

void TForm2::ButOPENpegfpc1Click()
{
    openVectorSet(restriction::VectorKind::PEgfpC1);
}

void TForm2::ButOPENpegfpn1Click()
{
    openVectorSet(restriction::VectorKind::PEgfpN1);
}

void TForm2::ButOPENpBlueScriptClick()
{
    openVectorSet(restriction::VectorKind::PBc);
}
