/*
 * Runs the multi-sequence restriction window: records go into two lists, A and B, from files,
 * pastes or two built-in example sets; enzymes are picked in a check list; and a comparison of the
 * checked records of A with those of B fills three result lists. BtnCOMPAREClick checks its
 * inputs, then ClearParcialClick, Enzimas4Click and BtnFuncion1Click empty the old results, gather
 * the selected enzymes' sites and run rflp::compareRecords. In the check list, Grayed marks a
 * selected enzyme and Checked marks one found to differ. Any change to either sequence list runs
 * sequencesChanged, which drops the results and turns Checked back into Grayed. The checked
 * records can then be saved, printed, exported to a spreadsheet or handed to the single-sequence
 * restriction and RFLP windows.
 */
#include "gui/rflp/RestrictionMulti_form58.h"

#include "core/app/clasesecuencia.h"
#include "core/common/textfile.h"
#include "core/rflp/multiexamples.h"
#include "core/rflp/multioutputs.h"
#include "core/rflp/multirecords.h"
#include "core/windowrules/captions.h"
#include "core/windowrules/screenfit.h"
#include "gui/handover/sources.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/spreadsheet.h"
#include "gui/platform/windows.h"
#include "gui/seqlist/sequencelist.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

// The window instance that open() passes to platform::openWindow.
yarwick::platform::StartupReference<TForm58> Form58;

using namespace yarwick;
using restriction::SelectionState;

namespace {

// Title of every message box this window raises, and the text of its Cabecera header.
const QString kCaption = QStringLiteral("YWKRestriction");

// Texts the language action changes; the rest keep their design texts.
constexpr CaptionText kCaptions[] = {
    { u"BtnReset", u"Clear all", u"Borra todo" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"ButtonABRIR", u"Open", u"Abrir" },
    { u"ButtonABRIR2", u"Open", u"Abrir" },
    { u"BtnPRINT", u"Print", u"Imprimir" },
    { u"BtnCOMPARE", u"Compare enzymes in pairs of sequences", u"Comparar enzimas en pares de secuencias" },
    { u"BitOPENRESTRICTION", u"Restriction of single sequence", u"Restricción de secuencia única" },
    { u"ButSELECTALLEnzymes", u"Select all enzymes", u"Seleccionar todas" },
    { u"ButCLEARAllEnzymes", u"Delete all enzymes", u"Borrar todas" },
    { u"Button2", u"Alleles", u"Alelos" },
    { u"Button1", u"Orthologous", u"Ortólogos" },
    { u"AdvSmoothLabel2", u"Example sequences", u"Secuencias ejemplo" },
    { u"LabelOpen", u"Open or paste at least one sequence in each input box    ",
        u"Abra o pegue al menos una secuencia en cada caja de entrada    " },
    { u"LabelFile", u"File", u"Archivo" },
    { u"LabelFile2", u"File", u"Archivo" },
    { u"AdvSmoothLabel5", u"Identical restriction sites and positions    ",
        u"Sitios y posición de sitios idénticos de restricción    " },
    { u"AdvSmoothLabel1", u"Different restriction sites and positions    ",
        u"Sitios y posición de sitios diferentes de restricción    " },
    { u"AdvSmoothLabel3", u"Enzimes that do not cut pairs of sequences    ",
        u"Enzimas que no cortan en pares de secuencias    " },
    { u"BitBtn6", u"Align-RFLP  ", u"Alineamiento-RFLP" },
    { u"Label18", u"Sequences A     ", u"Secuencias A     " },
    { u"Label19", u"Sequences B     ", u"Secuencias B     " },
};

// One entry of a help menu; buildMenus turns each entry into a plain action with no handler, or
// into a separator.
struct MenuText {
    const char16_t *text; // nullptr: separator
};
// English help menu: nine entries, with a quick-start line and a separator before the numbered
// steps.
constexpr MenuText kHelpEn[] = {
    { u"Quick start: 1:Click one of the example sequences. 2:Select enzymes in the list by checking. 3: Press button "
      u"Compare enzymes" },
    { nullptr },
    { u"1-Open or paste two or several sequences (at least one by input sequence box). Use example sequences to "
      u"familiarize the application" },
    { u"2-Check restriction enzymes or select all of them." },
    { u"3-Click the green button of function." },
    { nullptr },
    { u"The application will display lists of identical and differential restriction sites and their position in "
      u"pairs of sequences and  also the enzymes thad do not cut sequences will be displayed." },
    { u"Check one sequence to analyze the restriction sites of a single sequence" },
    { u"Check two sequences, one of each input sequence box, to align them, show the RFLP analysis and a graphical "
      u"display" },
};
// Spanish help menu: seven entries, with no quick-start line, so it is shorter than the English
// menu.
constexpr MenuText kHelpEs[] = {
    { u"1-Abrir dos o más secuencias, al menos una por cada caja de entrada de secuencias. Puede cargar las "
      u"secuencias ejemplo para familiarizarse con la aplicación." },
    { u"2-Chequee enzimas que desee seleccionar o selecione todas ellas" },
    { u"3-Click el botón verde de función." },
    { nullptr },
    { u"La aplicación mostrará listas de enzimas idénticas y diferenciales que cortan pares de secuencias y una lista "
      u"de enzimas que no cortan las secuencias" },
    { u"Chequee una secuencia si desea hacer una análisis de restricción de una sola secuencia" },
    { u"Chequee dos secuencias, una de cada caja de entrada de secuencias si desea hacer un alineamiento y análisis de "
      u"RFLP y ver una imagen gráfica" },
};

// Sets the object name. The text is set only when the widget type has setText, which is checked at
// compile time, and only when the text is not null. A QListWidget or QFrame therefore skips
// setText entirely, and the default QString() leaves a label's design text alone, while an
// explicit empty literal would still blank it.
template <typename W> W *named(W *widget, const char *name, const QString &textValue = {})
{
    widget->setObjectName(QLatin1StringView(name));
    if constexpr (requires { widget->setText(textValue); })
        if (!textValue.isNull())
            widget->setText(textValue);
    return widget;
}

// Copies the row texts in their order. It is used for the file-name lists, when naming a paste,
// and for the three result lists when exporting or printing.
QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Checkable buttons stay pressed to show which command ran last; FuncionAllButtonsUpClick releases
// all seven of them.
QPushButton *toggle(const char *name, const QString &caption)
{
    auto *b = named(new QPushButton, name, caption);
    b->setCheckable(true);
    return b;
}

// Designed at 1362 by 730, fitted with stagedFit<70>, opened maximized and given the language
// menu; the Spanish caption is used when the window's language is Spanish.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Restriction.Multi-sequence"),
    .spanishCaption = QStringLiteral("Restricción. Multi-secuencia"),
    .captions = kCaptions,
    .designedSize = QSize(1362, 730),
    .fit = platform::stagedFit<70>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

} // namespace

TForm58::TForm58(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // The language is set before the widgets exist, so that the ButtonIDIOMAClick at the end has a
    // language other than Unset to apply.
    setLanguage(platform::Language::English);
    // A companion of the other windows, without a taskbar entry of its own.
    setWindowFlag(Qt::Tool, true);
    // Until a save replaces it, ListBoxSave holds the first kHeaderLineCount lines of the
    // sequence-file template.
    ListBoxSave = seqfile::SequenceFileTemplate().mid(0, seqfile::kHeaderLineCount);
    // buildLayout must run first: buildMenus attaches its shortcut actions to REsecuence1 and
    // REsecuence2, which only exist afterwards.
    buildLayout();
    buildMenus();

    // The window keeps its own language, set by its flag buttons.
    startUp([] {});
    // With every widget built, this applies the English texts chosen above.
    ButtonIDIOMAClick();
}

TForm58 *TForm58::open()
{
    return platform::openWindow(Form58);
}

void TForm58::buildLayout()
{
    // Top bar: the header stretches and the language buttons and the five command toggles sit at
    // its right.
    auto *top = new QHBoxLayout;
    Cabecera = named(new QLabel, "Cabecera", kCaption);
    Cabecera->setStyleSheet(QStringLiteral(
        "QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 #a6caf0); color: navy; "
        "font: bold 20px Tahoma; padding: 2px 8px; }"));
    BitEnglish = named(new QToolButton, "BitEnglish", QStringLiteral("En"));
    BitEspanol = named(new QToolButton, "BitEspanol", QStringLiteral("Es"));
    BtnCOMPARE = toggle("BtnCOMPARE", QStringLiteral("Compare enzimes in pairs of sequences"));
    BtnCOMPARE->setStyleSheet(
        QStringLiteral("QPushButton { background: #a6caf0; border: 2px solid lime; padding: 6px; }"));
    BtnSave = toggle("BtnSave", QStringLiteral("Save"));
    BtnReset = toggle("BtnReset", QStringLiteral("Clear all"));
    BtnPRINT = toggle("BtnPRINT", QStringLiteral("Print"));
    ButtonCERRAR = toggle("ButtonCERRAR", QStringLiteral("Close"));
    top->addWidget(Cabecera, 1);
    top->addWidget(BitEnglish);
    top->addWidget(BitEspanol);
    for (QPushButton *b : { BtnCOMPARE, BtnSave, BtnReset, BtnPRINT, ButtonCERRAR })
        top->addWidget(b);
    body()->addLayout(top);

    auto *main = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    // Grid with column 0 for side A and column 1 for side B: open button, file caption, file
    // names, side label and records, row by row.
    auto *sides = new QGridLayout;
    ButtonABRIR = toggle("ButtonABRIR", QStringLiteral("Open"));
    ButtonABRIR2 = toggle("ButtonABRIR2", QStringLiteral("Open"));
    LabelFile = named(new QLabel, "LabelFile", QStringLiteral("Files"));
    LabelFile2 = named(new QLabel, "LabelFile2", QStringLiteral("Files"));
    ListFiles1 = named(new QListWidget, "ListFiles1");
    ListFiles2 = named(new QListWidget, "ListFiles2");
    Label18 = named(new QLabel, "Label18", QStringLiteral("Sequences A     "));
    Label19 = named(new QLabel, "Label19", QStringLiteral("Sequences B     "));
    Label18->setStyleSheet(QStringLiteral("color: blue; font: 16px Verdana;"));
    Label19->setStyleSheet(QStringLiteral("color: green; font: 16px Verdana;"));
    REsecuence1 = new seqlist::SequenceList(QStringLiteral("REsecuence1"));
    REsecuence2 = new seqlist::SequenceList(QStringLiteral("REsecuence2"));
    // The popup commands act on the list last pressed or focused, with the
    // menu of the window's language.
    for (seqlist::SequenceList *list : { REsecuence1, REsecuence2 }) {
        // A press on either list makes it the target of the popup and shortcut commands; until
        // then focusedList is null and those commands do nothing.
        connect(list, &seqlist::SequenceList::touched, this, [this, list] { setFocusedList(list); });
        // The popup is chosen at each request, so it follows a language change made after the
        // window was built.
        connect(list, &seqlist::SequenceList::menuRequested, this,
            [this](const QPoint &at) { (spanish() ? PopMenuEs : PopMenuEn)->exec(at); });
        // However a list changes, the same signals come: loads, pastes,
        // examples, delete, rename and every check box.
        QAbstractItemModel *records = list->model();
        // All four model signals lead to one handler. Adding or removing rows and changing check
        // boxes all drop the results of the last comparison.
        connect(records, &QAbstractItemModel::rowsInserted, this, &TForm58::sequencesChanged);
        connect(records, &QAbstractItemModel::rowsRemoved, this, &TForm58::sequencesChanged);
        connect(records, &QAbstractItemModel::dataChanged, this, &TForm58::sequencesChanged);
        connect(records, &QAbstractItemModel::modelReset, this, &TForm58::sequencesChanged);
    }
    // The file-name lists are kept short; the record lists below them take the remaining height.
    for (QListWidget *l : { ListFiles1, ListFiles2 })
        l->setMaximumHeight(60);
    for (QLabel *l : { LabelFile, LabelFile2 })
        l->setStyleSheet(QStringLiteral("color: blue; font: 16px Verdana;"));
    // File captions and names stay hidden until a load, a paste or an example set shows them.
    for (QWidget *w : { static_cast<QWidget *>(LabelFile), static_cast<QWidget *>(ListFiles1),
             static_cast<QWidget *>(LabelFile2), static_cast<QWidget *>(ListFiles2) })
        w->hide();
    sides->addWidget(ButtonABRIR, 0, 0, Qt::AlignLeft);
    sides->addWidget(ButtonABRIR2, 0, 1, Qt::AlignLeft);
    sides->addWidget(LabelFile, 1, 0);
    sides->addWidget(LabelFile2, 1, 1);
    sides->addWidget(ListFiles1, 2, 0);
    sides->addWidget(ListFiles2, 2, 1);
    sides->addWidget(Label18, 3, 0);
    sides->addWidget(Label19, 3, 1);
    sides->addWidget(REsecuence1, 4, 0);
    sides->addWidget(REsecuence2, 4, 1);
    left->addLayout(sides);
    // The progress bar is shown only while BtnFuncion1Click runs.
    ProgressBar1 = named(new QProgressBar, "ProgressBar1");
    ProgressBar1->hide();
    LabelOpen = named(new QLabel, "LabelOpen", QStringLiteral("Open or paste at least one sequence in each input box"));
    LabelOpen->setStyleSheet(QStringLiteral("color: navy; font: 16px Tahoma;"));
    // Shown once a load or an example set adds records; BtnResetClick hides it again.
    BtnUncheck = named(new QPushButton, "BtnUncheck", QStringLiteral("Uncheck all sequences"));
    BtnUncheck->hide();
    left->addWidget(ProgressBar1);
    left->addWidget(LabelOpen);
    left->addWidget(BtnUncheck, 0, Qt::AlignHCenter);

    // Result panel with the identical, differing and non-cutting lists; it stays hidden until a
    // comparison actually scans.
    Panel1 = named(new QFrame, "Panel1");
    auto *results = new QVBoxLayout(Panel1);
    results->setContentsMargins(0, 0, 0, 0);
    AdvSmoothLabel5
        = named(new QLabel, "AdvSmoothLabel5", QStringLiteral("Identical restriction sites and positions    "));
    AdvSmoothLabel1
        = named(new QLabel, "AdvSmoothLabel1", QStringLiteral("Different restriction sites and positions    "));
    AdvSmoothLabel3
        = named(new QLabel, "AdvSmoothLabel3", QStringLiteral("Enzimes that do not cut pairs of sequences    "));
    LBSame = named(new QListWidget, "LBSame");
    LBDif = named(new QListWidget, "LBDif");
    LBNocut = named(new QListWidget, "LBNocut");
    for (auto [label, list] : { std::pair { AdvSmoothLabel5, LBSame }, std::pair { AdvSmoothLabel1, LBDif },
             std::pair { AdvSmoothLabel3, LBNocut } }) {
        label->setStyleSheet(QStringLiteral("font: bold 13px Tahoma; color: navy;"));
        results->addWidget(label);
        results->addWidget(list);
    }
    Panel1->hide();
    left->addWidget(Panel1, 1);

    // The rename and paste panels float over the lists when shown.
    Panel3 = named(new QFrame, "Panel3");
    Panel3->setStyleSheet(QStringLiteral("QFrame#Panel3 { background: #a6caf0; }"));
    // Rename panel: Rename1Click shows it, BtnRenombrarClick applies Edit1's text and SpeedButton2
    // cancels.
    auto *rename = new QGridLayout(Panel3);
    Label2 = named(new QLabel, "Label2", QStringLiteral("Rename sequence"));
    Edit1 = named(new QLineEdit, "Edit1");
    BtnRenombrar = named(new QToolButton, "BtnRenombrar", QStringLiteral("OK"));
    SpeedButton2 = named(new QToolButton, "SpeedButton2", QStringLiteral("X"));
    rename->addWidget(Label2, 0, 0);
    rename->addWidget(SpeedButton2, 0, 1, Qt::AlignRight);
    rename->addWidget(Edit1, 1, 0);
    rename->addWidget(BtnRenombrar, 1, 1);
    Panel3->hide();
    left->addWidget(Panel3, 0, Qt::AlignHCenter);

    Panel2 = named(new QFrame, "Panel2");
    Panel2->setStyleSheet(QStringLiteral("QFrame#Panel2 { background: #a6caf0; }"));
    // Paste panel: it asks which side a paste goes to when neither RadioButton1 nor RadioButton2
    // is checked.
    auto *paste = new QGridLayout(Panel2);
    Label1
        = named(new QLabel, "Label1", QStringLiteral("Please indicate to what input box the sequence will be pasted:"));
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("font: 15px Tahoma;"));
    RadioButton1 = named(new QRadioButton, "RadioButton1", QStringLiteral("Sequences A       "));
    RadioButton2 = named(new QRadioButton, "RadioButton2", QStringLiteral("Sequences B       "));
    // The three radio buttons share Panel2, so they are mutually exclusive. Keeping this hidden
    // one checked leaves RadioButton1 and RadioButton2 unchecked, which makes the next paste ask
    // for its side again.
    RadioButton3 = named(new QRadioButton, "RadioButton3");
    RadioButton1->setStyleSheet(QStringLiteral("color: blue;"));
    RadioButton2->setStyleSheet(QStringLiteral("color: green;"));
    RadioButton3->setChecked(true);
    RadioButton3->hide();
    SpeedButton1 = named(new QToolButton, "SpeedButton1", QStringLiteral("X"));
    paste->addWidget(Label1, 0, 0);
    paste->addWidget(SpeedButton1, 0, 1, Qt::AlignRight | Qt::AlignTop);
    paste->addWidget(RadioButton1, 1, 0);
    paste->addWidget(RadioButton2, 2, 0);
    paste->addWidget(RadioButton3, 3, 0);
    Panel2->hide();
    left->addWidget(Panel2, 0, Qt::AlignHCenter);
    main->addLayout(left, 3);

    auto *enzymes = new QVBoxLayout;
    // Shown after a comparison, when Checked entries mean differing enzymes rather than a
    // selection.
    ASLDifferential = named(new QLabel, "ASLDifferential", QStringLiteral("Differential enzymes are checked"));
    ASLDifferential->setStyleSheet(QStringLiteral("font: bold 16px Tahoma; color: red;"));
    ASLDifferential->hide();
    ButSELECTALLEnzymes = named(new QPushButton, "ButSELECTALLEnzymes", QStringLiteral("Select All Enzymes"));
    ButCLEARAllEnzymes = named(new QPushButton, "ButCLEARAllEnzymes", QStringLiteral("Clear All Enzymes"));
    auto *selection = new QHBoxLayout;
    selection->addWidget(ButSELECTALLEnzymes);
    selection->addWidget(ButCLEARAllEnzymes);
    // Enzyme catalogue. Select-all and sequencesChanged put entries in the Grayed state, which
    // counts as selected; BtnFuncion1Click uses Checked for the differing ones.
    CheckListBox1 = new enzymes::EnzymeCheckList(
        QStringLiteral("CheckListBox1"), enzymes::EntryTexts::Catalogue, enzymes::Clicks::Grayed);
    CheckListBox1->setStyleSheet(QStringLiteral("font: 13px Verdana;"));
    enzymes->addWidget(ASLDifferential);
    enzymes->addLayout(selection);
    enzymes->addWidget(CheckListBox1, 1);
    main->addLayout(enzymes, 2);

    auto *examples = new QVBoxLayout;
    AdvSmoothLabel2 = named(new QLabel, "AdvSmoothLabel2", QStringLiteral("Example Sequences"));
    AdvSmoothLabel2->setStyleSheet(QStringLiteral("color: white; background: blue; font: bold 13px Tahoma;"));
    Button2 = named(new QPushButton, "Button2", QStringLiteral("Alleles"));
    Button1 = named(new QPushButton, "Button1", QStringLiteral("Orthologous"));
    BitOPENRESTRICTION = named(new QPushButton, "BitOPENRESTRICTION", QStringLiteral("Single sequence restriction"));
    BitOPENRESTRICTION->setToolTip(QStringLiteral("Access Restriction of single nucleotide sequence"));
    BitBtn6 = named(new QPushButton, "BitBtn6", QStringLiteral("Align-RFLP"));
    BitBtn6->setToolTip(QStringLiteral("Access restriction fragment polymorphism"));
    Excel1 = named(new QPushButton, "Excel1", QStringLiteral("Excel"));
    Memo1 = named(new QPlainTextEdit, "Memo1");
    // Read-only key to the ambiguity codes used in site patterns.
    Memo1->setPlainText(
        QStringLiteral("B= C or G or T  \nD= A or G or T\nH= A or C or T\n\nM=A or C   \nN=A, G, C, T \n"
                       "R=A or G \n\nS=C or G  \nV=A or C or G \nW=A or T  \nY=C or T"));
    Memo1->setReadOnly(true);
    for (QWidget *w : std::initializer_list<QWidget *> {
             AdvSmoothLabel2, Button2, Button1, BitOPENRESTRICTION, BitBtn6, Excel1, Memo1 })
        examples->addWidget(w);
    examples->addStretch();
    // The column is as wide as its widest caption: a width fixed in pixels
    // shrank with the screen fit below the captions, whose fonts stay
    // readable, and cut them. The codes' memo follows the column.
    Memo1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    main->addLayout(examples);
    body()->addLayout(main, 1);

    connect(BtnCOMPARE, &QPushButton::clicked, this, &TForm58::BtnCOMPAREClick);
    connect(BtnSave, &QPushButton::clicked, this, &TForm58::BtnSaveClick);
    connect(BtnReset, &QPushButton::clicked, this, &TForm58::BtnResetClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &TForm58::BtnPRINTClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm58::ButtonCERRARClick);
    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm58::ButtonABRIRClick);
    connect(ButtonABRIR2, &QPushButton::clicked, this, &TForm58::ButtonABRIR2Click);
    connect(BitEnglish, &QToolButton::clicked, this, &TForm58::BitEnglishClick);
    connect(BitEspanol, &QToolButton::clicked, this, &TForm58::BitEspanolClick);
    connect(BtnUncheck, &QPushButton::clicked, this, &TForm58::BtnUncheckClick);
    connect(ButSELECTALLEnzymes, &QPushButton::clicked, this, &TForm58::ButSELECTALLEnzymesClick);
    connect(ButCLEARAllEnzymes, &QPushButton::clicked, this, &TForm58::ButCLEARAllEnzymesClick);
    connect(Button2, &QPushButton::clicked, this, &TForm58::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm58::Button1Click);
    connect(BitOPENRESTRICTION, &QPushButton::clicked, this, &TForm58::BitOPENRESTRICTIONClick);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm58::BitBtn6Click);
    connect(Excel1, &QPushButton::clicked, this, &TForm58::Excel1Click2);
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm58::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm58::RadioButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm58::SpeedButton1Click);
    connect(BtnRenombrar, &QToolButton::clicked, this, &TForm58::BtnRenombrarClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm58::SpeedButton2Click);
    // Only one list shows a selected item at a time.
    auto clearOther = [](QListWidget *other) { other->setCurrentRow(-1); };
    // A click on side A's records or names clears side B's current row.
    connect(REsecuence1, &QListWidget::itemClicked, this, [=, this] { clearOther(REsecuence2); });
    connect(ListFiles1, &QListWidget::itemClicked, this, [=, this] { clearOther(REsecuence2); });
    // A click on side B's records or names clears side A's current row.
    connect(REsecuence2, &QListWidget::itemClicked, this, [=, this] { clearOther(REsecuence1); });
    connect(ListFiles2, &QListWidget::itemClicked, this, [=, this] { clearOther(REsecuence1); });
}

void TForm58::buildMenus()
{
    // Builds one help menu: a null text becomes a separator and any other text becomes an action
    // with no handler.
    auto fill = [](QMenuBar *bar, const QString &title, std::span<const MenuText> items) {
        QMenu *help = bar->addMenu(title);
        for (const MenuText &item : items) {
            if (item.text)
                help->addAction(QString::fromUtf16(item.text));
            else
                help->addSeparator();
        }
    };
    // MainMenu1 carries the English help and MainMenuEs the Spanish help.
    fill(MainMenu1, QStringLiteral("Help"), kHelpEn);
    fill(MainMenuEs, QStringLiteral("Ayuda"), kHelpEs);

    PopMenuEn = new QMenu(this);
    PopMenuEn->setObjectName(QStringLiteral("PopMenuEn"));
    PopMenuEs = new QMenu(this);
    PopMenuEs->setObjectName(QStringLiteral("PopMenuEs"));
    // Each command appears in both popups with its own caption and the same member function to
    // run.
    const struct {
        const char16_t *en;
        const char16_t *es;
        QKeySequence key;
        void (TForm58::*run)();
    } items[] = {
        { u"Uncheck", u"Quitar chequeo", {}, &TForm58::Quitarchequeo1Click },
        { u"Copy", u"Copiar", QKeySequence(Qt::CTRL | Qt::Key_C), &TForm58::Copy3Click },
        { u"Paste", u"Pegar", QKeySequence(Qt::CTRL | Qt::Key_V), &TForm58::Paste3Click },
        { u"Delete", u"Eliminar", {}, &TForm58::DeleteClick },
        { u"Rename", u"Renombrar", {}, &TForm58::Rename1Click },
    };
    for (const auto &item : items) {
        auto run = item.run;
        // Both language entries run the same member through a pointer-to-member, so a command
        // behaves the same in either language.
        QAction *en = PopMenuEn->addAction(QString::fromUtf16(item.en), this, [this, run] { (this->*run)(); });
        QAction *es = PopMenuEs->addAction(QString::fromUtf16(item.es), this, [this, run] { (this->*run)(); });
        // On a popup entry the shortcut only shows the key; the per-list actions below are what
        // make Ctrl+C and Ctrl+V work.
        en->setShortcut(item.key);
        es->setShortcut(item.key);
        // The shortcuts work while either list has the focus.
        if (!item.key.isEmpty()) {
            for (QListWidget *list : { REsecuence1, REsecuence2 }) {
                // Owned by the list. With WidgetShortcut the key fires only while this list has
                // the focus, and it runs the same command as the popup entry.
                auto *shortcut = new QAction(list);
                shortcut->setShortcut(item.key);
                shortcut->setShortcutContext(Qt::WidgetShortcut);
                connect(shortcut, &QAction::triggered, this, [this, run] { (this->*run)(); });
                list->addAction(shortcut);
            }
        }
    }
}

// Shows the English or Spanish half of a text pair, following the window's own language.
void TForm58::message(const TextPair &text)
{
    platform::inform(kCaption, platform::text(text, language()));
}

// The list last pressed, or null if neither has been.
QListWidget *TForm58::focusedList() const
{
    return m_focused;
}
void TForm58::setFocusedList(QListWidget *list)
{
    m_focused = list;
}

// Checks every record on both sides, including ones the user unchecked before. The change fires
// dataChanged, so any shown results are dropped.
void TForm58::checkAllItems()
{
    for (seqlist::SequenceList *list : { REsecuence1, REsecuence2 })
        list->setAllChecked(true);
}

TForm58::~TForm58()
{
    // The lists empty themselves as they go, after the result panels they
    // would clear are gone.
    for (QListWidget *list : { static_cast<QListWidget *>(REsecuence1), static_cast<QListWidget *>(REsecuence2) })
        list->model()->disconnect(this);
}

void TForm58::sequencesChanged()
{
    // Nothing to clear when no results are shown, no differing enzymes are marked and LBXA is
    // empty.
    if (Panel1->isHidden() && ASLDifferential->isHidden() && LBXA.isEmpty())
        return;
    ClearParcialClick();
    Panel1->hide();
    ASLDifferential->hide();
    // Checked means "found to differ" in the comparison just left; the
    // entries stay selected for the next one.
    const QList<Qt::CheckState> states = CheckListBox1->checkStates();
    // Worked example: entries 1, 3 and 7 are Grayed, and a comparison finds only 3 differing.
    // BtnFuncion1Click leaves 3 Checked and 1 and 7 Unchecked. A later list change turns 3 Grayed,
    // so only 3 stays selected.
    for (int i = 0; i < states.size(); ++i)
        if (states[i] == Qt::Checked)
            CheckListBox1->setState(i, SelectionState::Grayed);
}

// Only hides the prompt, once both sides hold a record; BtnResetClick is what shows it again.
void TForm58::updateLabelOpen()
{
    if (REsecuence1->count() > 0 && REsecuence2->count() > 0)
        LabelOpen->hide();
}

// ---------------------------------------------------------------------------
// Compare

void TForm58::BtnCOMPAREClick()
{
    // With at least one enzyme selected, both sides must have file names and at least one checked
    // record before anything runs.
    if (CheckListBox1->anySelected()) {
        // The test reads the file-name lists, which loads, pastes and example sets fill alongside
        // the records.
        if (ListFiles1->count() == 0 || ListFiles2->count() == 0) {
            message({ u"The sequence boxes are empty. Please load one sequence per box",
                u"Las cajas de secuencias están vacías. Por favor, cargue al menos una secuencia por caja" });
            FuncionAllButtonsUpClick();
            return;
        }
        if (REsecuence1->checkedRecords().isEmpty() || REsecuence2->checkedRecords().isEmpty()) {
            message({ u"Please check at least one sequence per list of sequences",
                u"Por favor chequee al menos una secuencia por lista de secuencias" });
            FuncionAllButtonsUpClick();
            return;
        }
        // The order matters: old results and site lists are emptied first, because Enzimas4Click
        // appends and does not replace.
        ClearParcialClick();
        Enzimas4Click();
        BtnFuncion1Click();
        // Left pressed to show that a comparison ran.
        BtnCOMPARE->setChecked(true);
        return;
    }
    // With no enzyme selected, the prompt depends on whether both sides already hold records.
    if (REsecuence1->count() > 0 && REsecuence2->count() > 0)
        message({ u"Select the enzymes and finally click the green button of function",
            u"Seleccione las enzimas y finalmente haga click en el botón verde de función" });
    else
        message({ u"The sequence is empty. Load one sequence, then select the enzymes and finally click the green "
                  u"button "
                  u"of function",
            u"La secuencia esta vacía. Cargue una secuencia, después seleccione las enzimas y finalmente haga click en "
            u"el "
            u"botón verde de función" });
    FuncionAllButtonsUpClick();
}

// Empties the site lists, the result lists, LBXA and the identical-pair counter; enzyme states and
// panel visibility are left as they are.
void TForm58::ClearParcialClick()
{
    ListBox1.clear();
    ListBox2.clear();
    LBSame->clear();
    LBDif->clear();
    LBNocut->clear();
    LBXA.clear();
    LabelContadorDeSecuencias = QStringLiteral("0");
}

void TForm58::Enzimas4Click()
{
    // The sites and labels of the selected entries, built for the multi-sequence window.
    const rflp::SiteList list
        = rflp::buildSiteList(rflp::selectionFromStates(CheckListBox1->checkStates()), rflp::SiteWindow::Multi);
    // ListBox2 takes the sites and ListBox1 the labels; the two lists stay parallel and are passed
    // to the comparison in that order.
    ListBox2 += list.sites;
    ListBox1 += list.labels;
}

void TForm58::BtnFuncion1Click()
{
    ProgressBar1->show();
    std::vector<rflp::MultiRecord> a, b;
    // Each checked record becomes a MultiRecord, in list order.
    for (const QString &item : REsecuence1->checkedRecords())
        a.push_back(rflp::multiRecord(item));
    for (const QString &item : REsecuence2->checkedRecords())
        b.push_back(rflp::multiRecord(item));
    // The Current fields keep the last checked record of each side, and only when both sides have
    // one.
    if (!a.empty() && !b.empty()) {
        CurrentLabelA = a.back().label;
        CurrentSequenceA = a.back().sequence;
        CurrentLabelB = b.back().label;
        CurrentSequenceB = b.back().sequence;
    }
    const rflp::MultiComparison result = rflp::compareRecords(a, b, { ListBox2, ListBox1 });
    // Each pair event sets PairVerdict to Equal. An identical pair sets the counter to 1, and the
    // event may raise its own message.
    for (const rflp::PairEvent &event : result.events) {
        PairVerdict = QStringLiteral("Equal");
        if (event.relation == rflp::PairRelation::Identical)
            LabelContadorDeSecuencias = QStringLiteral("1");
        if (event.showMessage)
            platform::inform(kCaption, rflp::pairRelationMessage(event.relation, spanish()));
    }
    // Kept so that sequencesChanged knows there are results to clear.
    LBXA = result.LBXA;
    // Only a comparison that scanned fills the result lists; otherwise the panel stays hidden.
    if (result.scanned()) {
        PairVerdict = QStringLiteral("UnEqual");
        LBSame->addItems(result.LBSame);
        LBDif->addItems(result.LBDif);
        LBNocut->addItems(result.LBNocut);
        // Every enzyme is unchecked first, so after this only the differing ones are marked; the
        // earlier Grayed selection is gone.
        ButCLEARAllEnzymesClick();
        // Row i of the check list is marked when bit i of result.differential is set.
        for (int i = 0; i < CheckListBox1->count(); ++i)
            if (result.differential.test(static_cast<std::size_t>(i)))
                CheckListBox1->setState(i, SelectionState::Checked);
        ASLDifferential->show();
        if (result.summary != rflp::MultiSummary::None)
            platform::inform(kCaption, rflp::summaryMessage(result.summary, spanish()));
        Panel1->show();
        // Called only for its place in the sequence of steps.
        HorizontalBarListClick();
    }
    ProgressBar1->hide();
}

// ---------------------------------------------------------------------------
// Clearing and selection

void TForm58::BtnResetClick()
{
    // Clears everything back to the state before any input: the panels are hidden, the buttons
    // released, the enzymes unchecked, the lists and site lists emptied and the prompt shown
    // again.
    Panel2->hide();
    FuncionAllButtonsUpClick();
    ButCLEARAllEnzymesClick();
    LabelContadorDeSecuencias = QStringLiteral("0");
    ASLDifferential->hide();
    Panel1->hide();
    // The rename field is reset to the text 0.
    Edit1->setText(QStringLiteral("0"));
    for (QListWidget *list : std::initializer_list<QListWidget *> {
             ListFiles1, ListFiles2, LBSame, LBDif, LBNocut, REsecuence1, REsecuence2 })
        list->clear();
    ListBox1.clear();
    ListBox2.clear();
    ListBoxOpen.clear();
    LBXA.clear();
    LabelOpen->show();
    BtnUncheck->hide();
}

// Releases the seven command toggles, leaving none of them showing as the last command run.
void TForm58::FuncionAllButtonsUpClick()
{
    for (QPushButton *b : { ButtonABRIR, ButtonABRIR2, BtnCOMPARE, BtnSave, BtnReset, BtnPRINT, ButtonCERRAR })
        b->setChecked(false);
}

// Called after loads, pastes, example sets and comparisons; its body is empty.
void TForm58::HorizontalBarListClick()
{
    // Qt's lists size their horizontal scroll range to their items themselves.
}

void TForm58::ButSELECTALLEnzymesClick()
{
    // Select-all uses Grayed, the state this window reads as selected by the user.
    CheckListBox1->setAll(SelectionState::Grayed);
    FuncionAllButtonsUpClick();
}

void TForm58::ButCLEARAllEnzymesClick()
{
    // Unchecked removes both kinds of mark, the user's selection and the differing marks.
    CheckListBox1->setAll(SelectionState::Unchecked);
}

void TForm58::BtnUncheckClick()
{
    // Unchecking every record fires dataChanged, so any shown results are dropped.
    for (seqlist::SequenceList *list : { REsecuence1, REsecuence2 })
        list->setAllChecked(false);
}

// ---------------------------------------------------------------------------
// List editing

void TForm58::Quitarchequeo1Click()
{
    QListWidget *list = focusedList();
    // Needs a focused list with a current row; otherwise nothing happens.
    if (list && list->currentItem())
        list->currentItem()->setCheckState(Qt::Unchecked);
}

void TForm58::Copy3Click()
{
    QListWidget *list = focusedList();
    if (!list || !list->currentItem() || list->currentRow() < 0)
        return;
    const QString item = list->currentItem()->text();
    // Copies what follows the first '>' of the row's text, or the whole text if it has no '>'.
    // Example: 'A>ACGT' gives 'ACGT'.
    const qsizetype mark = item.indexOf(u'>');
    QApplication::clipboard()->setText(mark < 0 ? item : item.mid(mark + 1));
}

void TForm58::DeleteClick()
{
    QListWidget *list = focusedList();
    if (!list)
        return;
    // Without a current row the user is asked to select one first.
    if (list->currentRow() < 0 || !list->currentItem()) {
        message({ u"Please click the sequence until it becomes blue selected",
            u"Por favor haga click en la secuencia hasta que se selecciona en azul" });
        return;
    }
    const int row = list->currentRow();
    // The file-name list is paired with the record list row by row, so the same row index is
    // removed from both.
    QListWidget *names = list == REsecuence1 ? ListFiles1 : ListFiles2;
    // A side can hold more records than names, so the name is removed only if that row exists.
    if (row < names->count())
        delete names->takeItem(row);
    // Removing the record fires rowsRemoved, which drops any shown results.
    delete list->takeItem(row);
    updateLabelOpen();
}

void TForm58::Rename1Click()
{
    Panel3->show();
    // Only one side's row is remembered, as its number in text; an empty text means nothing is
    // selected on that side.
    SeqSelected1.clear();
    SeqSelected2.clear();
    Edit1->clear();
    QListWidget *list = focusedList();
    // With nothing selected there is nothing to rename later.
    if (list == REsecuence1 && REsecuence1->currentRow() >= 0)
        SeqSelected1 = QString::number(REsecuence1->currentRow());
    else if (list == REsecuence2 && REsecuence2->currentRow() >= 0)
        SeqSelected2 = QString::number(REsecuence2->currentRow());
    Edit1->setFocus();
}

void TForm58::BtnRenombrarClick()
{
    seqlist::SequenceList *list = nullptr;
    QListWidget *names = nullptr;
    int row = -1;
    // Side A's stored row takes precedence when both are set.
    if (!SeqSelected1.isEmpty()) {
        list = REsecuence1;
        names = ListFiles1;
        row = SeqSelected1.toInt();
    } else if (!SeqSelected2.isEmpty()) {
        list = REsecuence2;
        names = ListFiles2;
        row = SeqSelected2.toInt();
    }
    // The row is checked against the current count, because the list may have changed since the
    // rename started.
    if (list && row >= 0 && row < list->count()) {
        list->renameRecord(row, Edit1->text());
        if (row < names->count())
            names->item(row)->setText(Edit1->text() + u'>');
    }
    Panel3->hide();
}

void TForm58::SpeedButton2Click()
{
    // Cancelling forgets the stored rows, so a later OK renames nothing.
    Panel3->hide();
    SeqSelected1.clear();
    SeqSelected2.clear();
}

// ---------------------------------------------------------------------------
// Language and window

void TForm58::BitEnglishClick()
{
    // The language is stored first, then the texts are applied.
    setLanguage(platform::Language::English);
    ButtonIDIOMAClick();
}

void TForm58::BitEspanolClick()
{
    setLanguage(platform::Language::Spanish);
    ButtonIDIOMAClick();
}

void TForm58::ButtonIDIOMAClick()
{
    // With no language set, the design texts stay as they are.
    if (language() == platform::Language::Unset)
        return;
    setLanguageTexts(spanish());
}

void TForm58::ButtonCERRARClick()
{
    // The toggles are released before the window closes.
    FuncionAllButtonsUpClick();
    close();
}

// ---------------------------------------------------------------------------
// Input

void TForm58::ButtonABRIRClick()
{
    // Side A's load.
    openInto(REsecuence1, ListFiles1, LabelFile, ButtonABRIR);
}
void TForm58::ButtonABRIR2Click()
{
    // Side B's load.
    openInto(REsecuence2, ListFiles2, LabelFile2, ButtonABRIR2);
}

void TForm58::openInto(seqlist::SequenceList *list, QListWidget *names, QLabel *caption, QPushButton *button)
{
    // The button is released at once, so a cancelled or failed load does not leave it pressed.
    button->setChecked(false);
    const std::optional<QString> path = platform::getOpenFileName(this,
        { QString(), platform::dialogFilter(QStringLiteral("Yarwick(*.YWK)|*.YWK|Text|*.txt|All Files|*.*")), QString(),
            QStringLiteral("YWK") });
    // A cancelled open leaves every check state as the user set it.
    if (!path)
        return;
    // A read error is shown and nothing is loaded.
    text::ReadResult read = text::readLines(*path);
    if (!read.ok) {
        platform::inform(kCaption, read.error);
        return;
    }
    // ListBoxOpen holds the file's lines only during this load, and is cleared once the record is
    // added.
    ListBoxOpen = read.lines;
    // A text file is used as its joined lines; any other file has its sequence taken out by
    // sequenceFileSequence. Either way the result is upper-cased.
    REPaste = (rflp::isTextFilePath(*path) ? read.lines.join(u'\n') : rflp::sequenceFileSequence(read.lines)).toUpper();
    // TipoSecClick sets LabelTipoSec to 1 only if the text is accepted, possibly after cleaning;
    // otherwise nothing is added.
    TipoSecClick();
    if (LabelTipoSec != u"1")
        return;
    FuncionAllButtonsUpClick();
    // Only this side's button stays pressed after a successful load.
    button->setChecked(true);
    names->show();
    caption->show();
    const QString name = rflp::FileBaseName(*path);
    names->addItem(name);
    // The name goes into the file-name list and the record into the side's list at the same row
    // index.
    list->addRecord(rflp::recordItem(name, REPaste));
    updateLabelOpen();
    ListBoxOpen.clear();
    BtnUncheck->show();
    // Checks every record on both sides, including ones the user unchecked before, and so drops
    // shown results.
    checkAllItems();
    HorizontalBarListClick();
}

void TForm58::Paste3Click()
{
    // Re-read from the clipboard on each call, including the second call made by a radio button
    // choice.
    REPaste = QApplication::clipboard()->text().toUpper();
    // With neither side chosen, the paste panel asks for one, and the radio button's handler calls
    // Paste3Click again.
    if (!RadioButton1->isChecked() && !RadioButton2->isChecked()) {
        Panel2->show();
        Label1->setText(platform::text({ u"Please indicate to what input box the sequence will be pasted:",
                                           u"Por favor indique en que caja de entrada se incluirá esa secuencia:" },
            language()));
        updateLabelOpen();
        return;
    }
    // An over-long paste is cut by limitPaste, and the user is told.
    const rflp::PasteText limited = rflp::limitPaste(REPaste);
    if (limited.cut) {
        message({ u"The length of the sequence is limited in this application. Only the first 4500 bases are loaded",
            u"La longitud de secuencia está limitada en esta aplicación. Solo se cargan las primeras 4500 bases" });
        REPaste = limited.text;
    }
    // A refused text leaves both lists unchanged.
    TipoSecClick();
    if (LabelTipoSec != u"1") {
        updateLabelOpen();
        return;
    }
    const bool sideA = RadioButton1->isChecked();
    seqlist::SequenceList *list = sideA ? REsecuence1 : REsecuence2;
    QListWidget *names = sideA ? ListFiles1 : ListFiles2;
    // The name is made from the names already on the chosen side.
    const QString name = rflp::pasteName(items(names));
    list->addRecord(rflp::recordItem(name, REPaste));
    names->addItem(name);
    REPaste.clear();
    names->show();
    (sideA ? LabelFile : LabelFile2)->show();
    checkAllItems();
    // Checking the hidden button unchecks both side choices, so the next paste asks for its side
    // again.
    RadioButton3->setChecked(true);
    HorizontalBarListClick();
    updateLabelOpen();
}

void TForm58::RadioButton1Click()
{
    Panel2->hide();
    // Focusing and marking side A as the focused list before pasting makes it the target of later
    // popup commands.
    REsecuence1->setFocus();
    setFocusedList(REsecuence1);
    Paste3Click();
}

void TForm58::RadioButton2Click()
{
    REsecuence2->setFocus();
    setFocusedList(REsecuence2);
    Panel2->hide();
    // Runs the paste again, now with side B chosen.
    Paste3Click();
}

void TForm58::SpeedButton1Click()
{
    Panel2->hide();
}

void TForm58::Button2Click()
{
    // Each example set first resets the whole window, so it replaces any input.
    BtnResetClick();
    // One allele record goes on each side, named CLRP1 and CLRP2.
    REsecuence1->addRecord(rflp::allelesRecord(1));
    ListFiles1->addItem(QStringLiteral("CLRP1"));
    ListFiles2->addItem(QStringLiteral("CLRP2"));
    REsecuence2->addRecord(rflp::allelesRecord(2));
    checkAllItems();
    LabelOpen->hide();
    message({ u"CLRP1 is a sequence of 1054 nucleotides. The CLRP2 is an allele with 2 SNPs compared with CLRP1. First "
              u"check enzimes to analyze and then Click the function Compare enzimes. ",
        u"CLRP1 es una secuencia de 1054 nucleotidos. La secuencia CLRP2 es un alelo con 2 SNPs comparada con CLRP1. "
        u"Primero selecciona las enzimas para analizar y después haga click en el botón de función Comparar "
        u"enzimas." });
    for (QWidget *w : std::initializer_list<QWidget *> { ListFiles1, ListFiles2, LabelFile, LabelFile2, BtnUncheck })
        w->show();
}

void TForm58::Button1Click()
{
    BtnResetClick();
    // The same three orthologue records and names go on both sides.
    const QStringList records = rflp::orthologueRecords();
    for (QListWidget *names : { ListFiles1, ListFiles2 })
        names->addItems({ QStringLiteral("Rat_CLRP"), QStringLiteral("CHO_CLRP"), QStringLiteral("Human_CLRP") });
    for (seqlist::SequenceList *list : { REsecuence1, REsecuence2 })
        for (const QString &record : records)
            list->addRecord(record);
    LabelOpen->hide();
    for (QWidget *w : std::initializer_list<QWidget *> { ListFiles1, ListFiles2, LabelFile, LabelFile2, BtnUncheck })
        w->show();
    checkAllItems();
    HorizontalBarListClick();
}

void TForm58::TipoSecClick()
{
    // Any value other than 1 means refused, so every return without acceptance leaves the text
    // unloaded.
    LabelTipoSec = QStringLiteral("LabelTipoSec");
    ClaseSecuencia model;
    model.ClassifySequence(REPaste);
    // Accepted at once when the classifier reports kind 'N', or when the text is only white space.
    if (model.Kind == 'N' || REPaste.trimmed().isEmpty()) {
        LabelTipoSec = QStringLiteral("1");
        return;
    }
    // A refused text loads nothing; the lists and the selection stay as they are.
    const platform::Answer isNucleotide = platform::ask(kCaption,
        platform::text({ u"The text contains characters that are not nucleotides. ¿Is this a nucleotide sequence?",
                           u"El texto tiene caracteres que no son nucleótidos. ¿Es una secuencia de nucleotidos? " },
            language()),
        platform::Buttons::YesNo);
    // Only Yes to both questions cleans the text and accepts it; a No to either ends in the
    // refusal message.
    if (isNucleotide == platform::Answer::Yes) {
        const platform::Answer remove = platform::ask(kCaption,
            platform::text({ u"Do you want to delete other characters than A,G,C,T?",
                               u"Quiere eliminar los caracteres que no son A,G,C,T?" },
                language()),
            platform::Buttons::YesNo);
        if (remove == platform::Answer::Yes) {
            RemoveForNucClick();
            LabelTipoSec = QStringLiteral("1");
            return;
        }
    }
    message({ u"Sorry, this text can not be used in this application",
        u"Lo sentimos, este texto no puede ser usado por el programa" });
}

void TForm58::RemoveForNucClick()
{
    // Replaces REPaste with the cleaned text, and reports the count of characters removed when
    // there were any.
    const rflp::NucleotideText cleaned = rflp::RemoveForNuc(REPaste);
    if (cleaned.removed > 0)
        platform::inform(kCaption, rflp::removedMessage(cleaned.removed, spanish()));
    REPaste = cleaned.text;
}

// ---------------------------------------------------------------------------
// Outputs

void TForm58::BitOPENRESTRICTIONClick()
{
    // The hand-over entry may be empty, and each call below is guarded.
    auto &entry = handover::entries().restrictionSequence;
    // With both lists empty, the restriction window is opened with no sequence and the language
    // Unset.
    if (REsecuence1->count() == 0 && REsecuence2->count() == 0) {
        if (entry)
            entry(std::nullopt, platform::Language::Unset, true);
        return;
    }
    const QStringList a = REsecuence1->checkedRecords();
    const QStringList b = REsecuence2->checkedRecords();
    // Two or more checked records across both sides are too many: the user is told, and the window
    // opens with no sequence.
    if (a.size() + b.size() >= 2) {
        message({ u"For this application you might also want to analyze one selected sequence. Check only one sequence "
                  u"in any of the input sequence boxes",
            u"Para esta aplicación se puede analizar una de secuencia seleccionadas. Seleccione solamente una "
            u"secuencia "
            u"de cualquiera de las cajas de entrada de secuencias" });
        if (entry)
            entry(std::nullopt, language(), false);
        return;
    }
    if (a.isEmpty() && b.isEmpty()) {
        if (entry)
            entry(std::nullopt, language(), false);
        return;
    }
    // Exactly one record is checked: its label and raw sequence are stored as that side's current
    // record, and the raw sequence is handed over.
    const QString item = a.isEmpty() ? b.front() : a.front();
    (a.isEmpty() ? CurrentLabelB : CurrentLabelA) = rflp::RecordLabel(item);
    (a.isEmpty() ? CurrentSequenceB : CurrentSequenceA) = rflp::recordRawSequence(item);
    if (entry)
        entry(rflp::recordRawSequence(item), language(), false);
}

void TForm58::BitBtn6Click()
{
    auto &entry = handover::entries().rflpPair;
    handover::RflpPair pair;
    // A pair that does not run is the default hand-over whenever the selection does not fit.
    pair.run = false;
    const QStringList a = REsecuence1->checkedRecords();
    const QStringList b = REsecuence2->checkedRecords();
    const bool empty = REsecuence1->count() == 0 && REsecuence2->count() == 0;
    // Lists that are both empty raise no message; a side with no checked record and a side with
    // several get different messages.
    if (!empty && (a.isEmpty() || b.isEmpty()))
        message({ u"For this application you might also want to compare the RFLP of two selected sequences. Check one "
                  u"sequence at each input sequence box.",
            u"Para esta aplicación se pueden comparar dos secuencias seleccionadas. Seleccione una de cada caja de "
            u"secuencias." });
    else if (!empty && (a.size() > 1 || b.size() > 1))
        message({ u"This application only analyzes one checked sequence by input box. Check only one sequence at each "
                  u"box.",
            u"Para esta aplicación solo se puede seleccionar una secuencia de cada caja de secuencias. Seleccione solo "
            u"una de cada caja de entrada." });
    // Only exactly one checked record per side goes on to a full hand-over.
    if (empty || a.size() != 1 || b.size() != 1) {
        if (entry)
            entry(pair);
        return;
    }
    // The sequences are handed over with all line breaks removed.
    auto raw = [](const QString &item) {
        QString text = rflp::recordRawSequence(item);
        text.remove(u'\r');
        text.remove(u'\n');
        text.remove(QChar::LineSeparator); // the base class's stand-in for a line break
        return text;
    };
    CurrentLabelA = rflp::RecordLabel(a.front());
    CurrentSequenceA = raw(a.front());
    CurrentLabelB = rflp::RecordLabel(b.front());
    CurrentSequenceB = raw(b.front());
    // Sequence and label of A, then of B, an empty enzyme list filled below, and run set to true.
    pair = { CurrentSequenceA, CurrentLabelA, CurrentSequenceB, CurrentLabelB, {}, true };
    // Entries marked as differing by a comparison are handed over as well as
    // the user's grayed ones, all as grayed.
    pair.enzymes << CheckListBox1->selectedEntries();
    if (entry)
        entry(pair);
    // The window closes only after a full hand-over.
    close();
}

void TForm58::BtnSaveClick()
{
    const QStringList a = REsecuence1->checkedRecords();
    const QStringList b = REsecuence2->checkedRecords();
    // Released at the start, and pressed again only after a successful write.
    BtnSave->setChecked(false);
    if (a.isEmpty() && b.isEmpty()) {
        message({ u"There is no nucleotide sequence to save. Please, paste one or several nucleotide sequences",
            u"No hay secuencias de nucleótidos para salvar. Por favor, pegue una o varias secuencias de "
            u"nucléoptidos" });
        return;
    }
    // Exactly one checked record across both sides can be saved.
    if (a.size() + b.size() > 1) {
        message({ u"Please, among the sequences check just one to save",
            u"Por favor, entre las secuencias chequee solo una para salvar" });
        return;
    }
    const std::optional<QString> path = platform::getSaveFileName(this,
        { QString(), platform::dialogFilter(QStringLiteral("Yarwick(*.YWK)|*.YWK")), QStringLiteral(" "),
            QStringLiteral("YWK") });
    if (!path)
        return;
    const QString item = a.isEmpty() ? b.front() : a.front();
    (a.isEmpty() ? CurrentLabelB : CurrentLabelA) = rflp::RecordLabel(item);
    (a.isEmpty() ? CurrentSequenceB : CurrentSequenceA) = rflp::recordRawSequence(item);
    FuncionAllButtonsUpClick();
    // ListBoxSave is replaced by the save lines of the record's raw sequence.
    ListBoxSave = rflp::multiSaveLines(rflp::recordRawSequence(item));
    QString error;
    // A failed write shows the error and leaves the button released.
    if (!text::writeLines(*path, ListBoxSave, &error)) {
        platform::inform(kCaption, error);
        return;
    }
    BtnSave->setChecked(true);
}

void TForm58::Excel1Click2()
{
    // The three result lists, in the order identical, differing, non-cutting, become cells at the
    // row and column multiExportCells gives them.
    const rflp::MultiResultLists lists { items(LBSame), items(LBDif), items(LBNocut) };
    std::vector<platform::SpreadsheetCell> cells;
    for (const rflp::SheetCell &cell : rflp::multiExportCells(lists, spanish()))
        cells.push_back({ cell.row, cell.column, cell.text });
    // The message shown if no spreadsheet program can be found follows the window's language.
    platform::openInSpreadsheet(cells,
        { QStringLiteral("YWKPrimer"),
            platform::text(
                { u"Probably Microsoft Excel is not installed, the application can not find it",
                    u"Probablemente Excel de Microsoft no está instalado, el programa no puede encontrarlo " },
                language()),
            spanish() });
}

void TForm58::BtnPRINTClick()
{
    // Prints only when the result panel is shown, with the labels of the records checked on each
    // side.
    if (!Panel1->isHidden()) {
        QStringList labelsA, labelsB;
        for (const QString &item : REsecuence1->checkedRecords())
            labelsA << rflp::RecordLabel(item);
        for (const QString &item : REsecuence2->checkedRecords())
            labelsB << rflp::RecordLabel(item);
        QTextDocument RPrint;
        platform::fillReport(RPrint,
            rflp::multiPrintLines(labelsA, labelsB, { items(LBSame), items(LBDif), items(LBNocut) }, spanish()));
        BtnPRINT->setChecked(true);
        platform::printDocument(this, RPrint, QStringLiteral("Restriction"), QPageLayout::Portrait);
    }
    // The button is pressed even when there was nothing to print.
    BtnPRINT->setChecked(true);
}
