/*
 * The main "Sequence 1" window is built on the sequence editor window kind. The constructor adds
 * the window's own controls, menus and launchers, and links the Close buttons of the genetic-code,
 * web-link and import windows to this window's toggles. The arguments stored by setCommandLine are
 * read in FormCreate, which puts the start-up path in Edit6; FormShow opens that path on the first
 * show only. applyLanguage sets the window's language and the program's together, and every later
 * change of the program's language reaches this window through the language service. Closing, by
 * button or title bar, goes through confirmClose, and an accepted close ends the whole
 * application.
 */
#include "gui/app/Inicio_form1.h"

#include "core/app/examplesequence.h"
#include "core/app/filetypes.h"
#include "core/app/openbyextension.h"
#include "core/app/sequencefile.h"
#include "gui/launch/launch.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace yarwick;

// A QPointer, so it reads null once the window is destroyed.
QPointer<TForm1> Form1;

namespace {

// A function-local static is built on first use, so setCommandLine can store the arguments before
// any window exists.
QStringList &commandLine()
{
    static QStringList args;
    return args;
}

// Small painted flags, so the buttons need no picture files.
QIcon flagIcon(bool spanish)
{
    // Both branches first fill the whole 32×20 area, so nothing of the pixmap's undefined initial
    // content shows; the Spanish branch then paints the band from y 5 to 15, the middle half of
    // the height.
    QPixmap pm(32, 20);
    QPainter p(&pm);
    if (spanish) {
        p.fillRect(0, 0, 32, 20, QColor(198, 11, 30));
        p.fillRect(0, 5, 32, 10, QColor(255, 196, 0));
    } else {
        p.fillRect(0, 0, 32, 20, QColor(1, 33, 105));
        // The white diagonals come first and the crosses over them: the white bars span x 13–19
        // and y 7–13, and the red bars span 14–18 and 8–12, leaving a one-pixel white edge on each
        // side.
        p.setPen(QPen(Qt::white, 6));
        p.drawLine(0, 0, 32, 20);
        p.drawLine(0, 20, 32, 0);
        p.fillRect(13, 0, 6, 20, Qt::white);
        p.fillRect(0, 7, 32, 6, Qt::white);
        p.fillRect(14, 0, 4, 20, QColor(200, 16, 46));
        p.fillRect(0, 8, 32, 4, QColor(200, 16, 46));
    }
    return QIcon(pm);
}

// The program's icon: a short double strand.
QIcon programIcon()
{
    // This pixmap is filled transparent because the strokes below cover only part of it.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 90, 200), 3));
    p.drawLine(4, 8, 28, 8);
    p.setPen(QPen(QColor(200, 30, 30), 3));
    p.drawLine(4, 24, 28, 24);
    p.setPen(QPen(Qt::darkGray, 2));
    // x takes 7, 13, 19 and 25, giving four rungs from y 10 to 22 between the strands drawn at y 8
    // and y 24.
    for (int x = 7; x <= 25; x += 6)
        p.drawLine(x, 10, x, 22);
    return QIcon(pm);
}

// The main window's own captions; the caption "Yarwick" stays in Spanish.
constexpr CaptionText kCaptions[] = {
    { u"ButtonSALVAR", u"Save", u"Salvar" },
    { u"ButtonPROCESAR", u"Processing", u"Procesamiento" },
    { u"ButtonGeneticCode", u"Genetic code", u"Código genético" },
    { u"BtnOtherSequences", u"Other sequences", u"Otras secuencias" },
    { u"BtnLabelOthers", u"Label characters", u"Marcar caracteres" },
    { u"BitOPENTRANSLATION", u"Translation-ORF", u"Traducción/MLA" },
    { u"BitOPENPRIMERS", u"Primers", u"Cebadores (PCR)" },
    { u"BitOPENDATABASE", u"Sequences database", u"Base de datos de secuencias" },
    { u"BitOPENDRAW", u"Draw vector", u"Dibujar vector" },
    { u"Label3", u"File:", u"Archivo:" },
    { u"BitCompare", u"Two sequences", u"Dos secuencias" },
    { u"BitOPENSEQ2", u"Sequence 2", u"Secuencia 2" },
    { u"BitOPENSEQ3", u"Sequence 3", u"Secuencia 3" },
    { u"BitOPENSEQ4", u"Sequence 4", u"Secuencia 4" },
    { u"BitOPENSEQ5", u"Sequence 5", u"Secuencia 5" },
    { u"BtnAll", u"All sequences", u"Todas las secuencias" },
    { u"AdvSmoothLabel2", u"Processing", u"Procesamiento" },
};

// The %1 is replaced by the Edit6 path in BtnTipoFileClick.
constexpr TextPair kNotOpened { u"%1 is not a file Yarwick opens (.YWK, .YWD, .YWA, .YWP or .YWE).",
    u"%1 no es un archivo que Yarwick abra (.YWK, .YWD, .YWA, .YWP o .YWE)." };
// Shown by otherCharacters after the characters that are not nucleotides have been coloured.
constexpr TextPair kNotNucleotides {
    u"Yarwick has deleted numbers and labelled characters that are not nucleotides. Revise, this text can not be "
    u"used in Yarwick",
    u"Yarwick borró los números y detecta que el texto contiene caracteres que no son nucleótidos. Revise, este "
    u"texto no puede ser usado en Yarwick"
};

// The designed size is cut to the screen before the fit.
const editor::EditorShape kShape {
    .ownCaptions = kCaptions,
    .designedSize = QSize(1520, 802),
    .fit = screenfit::mainWindowFit,
};

} // namespace

// buildMain must run before the toggle table, since it creates ButtonGeneticCode and Btnwww.
TForm1::TForm1(QWidget *parent)
    : SequenceEditorForm(kShape, parent)
{
    setWindowTitle(QStringLiteral("Yarwick"));
    buildMain();
    // A genetic-code window's Close button pops this window's toggle up.
    // The windows whose Close pops this window's toggles up.
    const std::pair<launch::ToolWindow, QPushButton *> toggles[] = {
        { launch::ToolWindow::GeneticCode, ButtonGeneticCode },
        { launch::ToolWindow::WebLinks, Btnwww },
        { launch::ToolWindow::Import, BtnOPENtxt },
    };
    // Each lambda holds a QPointer, so a close signal that arrives after the button is gone does
    // nothing.
    for (const auto &[kind, toggle] : toggles)
        launch::whenClosed(kind, [toggle = QPointer<QPushButton>(toggle)] {
            if (toggle)
                toggle->setChecked(false);
        });
}

TForm1::~TForm1()
{
    // The program's language goes with its main window.
    platform::setLanguage(platform::Language::Unset);
}

// Replaces the whole list. FormCreate reads it, so this must run before FormCreate.
void TForm1::setCommandLine(const QStringList &arguments)
{
    commandLine() = arguments;
}

void TForm1::buildMain()
{
    Cabecera->setText(QStringLiteral("   Yarwick.23"));

    BitEspanol = makeButton(QStringLiteral("BitEspanol"), QString());
    BitEspanol->setIcon(flagIcon(true));
    BitEspanol->setToolTip(QStringLiteral("Español"));
    BitEnglish = makeButton(QStringLiteral("BitEnglish"), QString());
    BitEnglish->setIcon(flagIcon(false));
    BitEnglish->setToolTip(QStringLiteral("English"));
    // Both flags go to index 0, so Español ends up first and English second; Image1, inserted at
    // 2, then sits after both flags.
    headerRow()->insertWidget(0, BitEnglish);
    headerRow()->insertWidget(0, BitEspanol);

    Image1 = new QLabel;
    Image1->setPixmap(programIcon().pixmap(32, 32));
    Image1->setObjectName(QStringLiteral("Image1"));
    headerRow()->insertWidget(2, Image1);

    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->hide();
    BtnMorvesa = makeButton(QStringLiteral("BtnMorvesa"), QString());
    BtnMorvesa->hide();

    ButtonPROCESAR = makeButton(QStringLiteral("ButtonPROCESAR"), QStringLiteral("Processing"), true);
    // Hidden, but the window's own: its caption follows the language.
    ButtonPROCESAR->setParent(this);
    ButtonPROCESAR->hide();

    Btnwww = makeButton(QStringLiteral("Btnwww"), QStringLiteral("www"), true);
    ButtonGeneticCode = makeButton(QStringLiteral("ButtonGeneticCode"), QStringLiteral("Genetic code"), true);
    BtnOtherSequences = makeButton(QStringLiteral("BtnOtherSequences"), QStringLiteral("Other sequences"), true);
    BtnSeQExample = makeButton(QStringLiteral("BtnSeQExample"), QStringLiteral("Sequence Example"));
    // Order of the file row: Open, Save, Import, www, Genetic code, Other
    // sequences, then the example and Clear all.
    fileRow()->insertWidget(3, Btnwww);
    fileRow()->insertWidget(4, ButtonGeneticCode);
    fileRow()->insertWidget(5, BtnOtherSequences);
    fileRow()->insertWidget(6, BtnSeQExample);

    Panel2 = new QFrame;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    AdvSmoothLabel5 = new QLabel;
    AdvSmoothLabel5->setObjectName(QStringLiteral("AdvSmoothLabel5"));
    p2->addWidget(AdvSmoothLabel5);
    BitOPENSEQ2 = makeButton(QStringLiteral("BitOPENSEQ2"), QStringLiteral("Sequence 2"));
    BitOPENSEQ3 = makeButton(QStringLiteral("BitOPENSEQ3"), QStringLiteral("Sequence 3"));
    BitOPENSEQ4 = makeButton(QStringLiteral("BitOPENSEQ4"), QStringLiteral("Sequence 4"));
    BitOPENSEQ5 = makeButton(QStringLiteral("BitOPENSEQ5"), QStringLiteral("Sequence 5"));
    BtnAll = makeButton(QStringLiteral("BtnAll"), QStringLiteral("All sequences"));
    for (QPushButton *b : { BitOPENSEQ2, BitOPENSEQ3, BitOPENSEQ4, BitOPENSEQ5, BtnAll })
        p2->addWidget(b);
    Panel2->hide();
    // Index 6 pushes BtnSeQExample from 6 to 7, so the hidden panel sits between Other sequences
    // and the example.
    fileRow()->insertWidget(6, Panel2);

    AdvSmoothLabel2 = new QLabel(QStringLiteral("Processing"));
    AdvSmoothLabel2->setObjectName(QStringLiteral("AdvSmoothLabel2"));
    rightColumn()->insertWidget(1, AdvSmoothLabel2);
    AdvSmoothLabel4 = new QLabel(QStringLiteral("_____Edit_______"));
    AdvSmoothLabel4->setObjectName(QStringLiteral("AdvSmoothLabel4"));
    AdvSmoothLabel4->hide();

    // MainMenu1 and MainMenuEs must exist before buildMenus fills them and applyLanguage switches
    // between them.
    const auto menus = yarwick::platform::installLanguageMenus(this);
    MainMenu1 = menus.english;
    MainMenuEs = menus.spanish;

    setLanguage(platform::Language::Unset);
    // The program has no language until the creation step chooses one; the
    // flag follows the program's language whoever sets it.
    platform::setLanguage(platform::Language::Unset);
    // This connection is made after the Unset calls above. From here on, any change of the
    // program's language, from this window or another, is passed to this window's setLanguage.
    connect(&platform::languageService(), &platform::LanguageService::changed, this,
        [this](platform::Language language) { setLanguage(language); });
    // The image holds the template until a file is opened.
    ListBox1 = ListBoxOPEN = seqfile::SequenceFileTemplate();

    // buildMenus fills the two menu bars that installLanguageMenus returned just above.
    buildMenus();
    ButtonRepeatsMayor4 = makeButton(QStringLiteral("ButtonRepeatsMayor4"), QStringLiteral("Find Repeats >4"));
    ButtonRepeatsMayor4->hide();
    // Pasted and dropped content arrives as text; the type check decides
    // what it is.
    RichEdit1->setAcceptRichText(false);
    // Open, Save, Print and the editor's popup menus are connected once, by
    // the editor window kind.

    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm1::ButtonCERRARClick);
    connect(BitEnglish, &QPushButton::clicked, this, &TForm1::BitEnglishClick);
    connect(BitEspanol, &QPushButton::clicked, this, &TForm1::BitEspanolClick);
    connect(BtnSeQExample, &QPushButton::clicked, this, &TForm1::BtnSeQExampleClick);
    // The button passes the window's current language, while F2 passes false with the function-key
    // trigger.
    connect(BitOPENRESTRICTION, &QPushButton::clicked, this,
        [this] { launch::openWindow(launch::ToolWindow::Restriction, launch::pressed(spanish())); });
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, [] {
        launch::openWindow(launch::ToolWindow::Restriction, launch::pressed(false, launch::Trigger::FunctionKey));
    });
    connect(BitOPENSEQ2, &QPushButton::clicked, this, &TForm1::BitOPENSEQ2Click);
    connect(BitOPENSEQ3, &QPushButton::clicked, this, &TForm1::BitOPENSEQ3Click);
    connect(BitOPENSEQ4, &QPushButton::clicked, this, &TForm1::BitOPENSEQ4Click);
    connect(BitOPENSEQ5, &QPushButton::clicked, this, &TForm1::BitOPENSEQ5Click);
    connect(BtnAll, &QPushButton::clicked, this, &TForm1::BtnAllClick);
    connect(BotonAnalyzeSequence, &QPushButton::clicked, this, &TForm1::BotonAnalyzeSequenceClick);
    connect(BitOPENDATABASE, &QPushButton::clicked, this, &TForm1::BitOPENDATABASEClick);
    buildLaunchers();
    setWindowIcon(programIcon());
    connect(BitOPENTRANSLATION, &QPushButton::clicked, this, &TForm1::BitOPENTRANSLATIONClick);
    // F1 opens a translation window maximised, in the language of its creation step.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] {
        launch::openWindow(launch::ToolWindow::Translation, launch::pressed(false, launch::Trigger::FunctionKey));
    });
    // The toggle's checked state after the click decides whether the panel is shown or hidden.
    connect(
        BtnOtherSequences, &QPushButton::clicked, this, [this] { showOtherSequences(BtnOtherSequences->isChecked()); });
    // Opening the import window also closes the other-sequences panel and releases its toggle.
    connect(BtnOPENtxt, &QPushButton::clicked, this, [this] {
        launch::openWindow(launch::ToolWindow::Import);
        Panel2->hide();
        BtnOtherSequences->setChecked(false);
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
        [] { launch::openWindow(launch::ToolWindow::Import, launch::pressed(false, launch::Trigger::FunctionKey)); });
}

void TForm1::showOtherSequences(bool shown)
{
    if (shown) {
        // Beside the file commands where the row has room for it, else in
        // a row of its own below them: the panel must never widen the window
        // past the screen and push the launchers off it.
        auto *outer = qobject_cast<QBoxLayout *>(fileRow()->parent());
        // The panel is moved only while it is still in the file row, so once it has gone to its
        // own row it stays there on later shows.
        const bool inFileRow = fileRow()->indexOf(Panel2) >= 0;
        // The row's own need leaves out the panel while it is hidden.
        const int beside = fileRow()->sizeHint().width() + Panel2->sizeHint().width();
        const int room = centralWidget()->contentsRect().width();
        // Example: with a row hint of 900, a panel of 500 and 1200 of room, 1400 > 1200, so the
        // panel moves to a new row just below the file row. If the row's parent is not a box
        // layout, it stays where it is.
        if (outer && inFileRow && beside > room) {
            fileRow()->removeWidget(Panel2);
            outer->insertWidget(outer->indexOf(fileRow()) + 1, Panel2, 0, Qt::AlignLeft);
        }
    }
    Panel2->setVisible(shown);
}

void TForm1::buildMenus()
{
    // The English and Spanish menus are built separately with parallel contents; applyLanguage
    // shows one bar or the other.
    QMenu *help = MainMenu1->addMenu(QStringLiteral("Help"));
    for (const char *t : { "Write a sequence of nucleotides, paste it, import form sequencing archives with the "
                           "Import button or Open an *YWK file",
             "Click on Editing to display functions such as length, reverse, complementary or text format",
             "Click on Processing to display the applications of Yarwick",
             "Enter Sequence data information and save the sequence (*YWK file)" })
        help->addAction(QString::fromUtf8(t));
    QMenu *refs = MainMenu1->addMenu(QStringLiteral("References"));
    refs->addAction(QStringLiteral("Yarwick: a sequence workbench for teaching and the laboratory. 2nd edition"));
    refs->addAction(QStringLiteral("Aplicaciones y manual de instrucciones"));
    refs->addAction(QStringLiteral("Published with the program's user manual"));
    refs->addAction(QStringLiteral("The Yarwick authors"));

    QMenu *ayuda = MainMenuEs->addMenu(QStringLiteral("Ayuda"));
    for (const char *t : { "Escriba una seuencia de nucleótidos, péguela, importe archivos de secuenciación con el "
                           "botón o abra un archivo YWK",
             "Click en Edición para mostar funciones como longitud, reversa, complñementaria y "
             "edición del texto de la secuencia",
             "Click en Procesamiento para mostrar las aplicaciones de Yarwick",
             "Introduzca la información en datos de secuencia y salve (archivo tipo: *YWK)" })
        ayuda->addAction(QString::fromUtf8(t));
    QMenu *bib = MainMenuEs->addMenu(QStringLiteral("Bibliografía"));
    bib->addAction(
        QStringLiteral("Yarwick: un banco de trabajo de secuencias para la docencia y el laboratorio. 2ª edición"));
    bib->addAction(QStringLiteral("Publicado con el manual de usuario del programa"));
    bib->addAction(QStringLiteral("Los autores de Yarwick"));
    MainMenuEs->addMenu(QStringLiteral("30062023"));
}

QMenuBar *TForm1::currentMenu() const
{
    // Returns whichever of the two bars the platform reports as shown.
    return yarwick::platform::shownMenu(this, { MainMenu1, MainMenuEs });
}

// Order matters here: file types are registered and the window is fitted first, then the
// command-line path goes into Edit6, and English is applied last. The path is opened later, by
// FormShow, not in this method.
void TForm1::FormCreate()
{
    REGISTROClick();
    ButtonPANTALLAClick();
    const QString path = seqfile::commandLinePath(commandLine());
    if (!path.isEmpty())
        Edit6->setText(path);
    BitEnglishClick();
}

void TForm1::BtnLabelOthersClick()
{
    // Nothing happens unless the editor's text passes the type check.
    if (!typeCheckedText())
        return;
    closeOtherSequences();
    showCharacterPanel();
}

void TForm1::closeOtherSequences()
{
    Panel2->hide();
    BtnOtherSequences->setChecked(false);
}

// number is 2 to 5, from the BitOPENSEQ buttons. The panel and its toggle are closed after each
// open.
void TForm1::openSequenceWindow(int number)
{
    launch::LaunchContext context;
    context.number = number;
    launch::openWindow(launch::ToolWindow::Sequence, context);
    closeOtherSequences();
}

void TForm1::BtnAllClick()
{
    // The "Other sequences" toggle stays down.
    launch::openWindow(launch::ToolWindow::AllSequences);
    // Only the panel is hidden, so the toggle stays checked: its next click unchecks it and hides
    // the already hidden panel, and a second click shows the panel again.
    Panel2->hide();
}

void TForm1::BtnTipoFileClick()
{
    const QString path = Edit6->text();
    const auto plan = seqfile::planOpenByExtension(path);
    // A plan can name a sequence file, a list or table, or both. The list or table opens only when
    // there is no sequence part or that part was read.
    if (plan.opensNothing()) {
        platform::inform(QStringLiteral("Yarwick"), text(kNotOpened).arg(path));
        return;
    }
    if (plan.sequenceFile && !openSequenceFileByExtension(path))
        return;
    if (plan.listOrTable)
        openListOrTable(path, *plan.listOrTable);
}

bool TForm1::openSequenceFileByExtension(const QString &path)
{
    const auto result = seqfile::readSequenceFile(path, QDate::currentDate());
    if (!result.ok()) {
        showReadError(path, result);
        return false;
    }
    // A protein file is handed over and not loaded. Edit6 and ListBox1 are cleared and the editor
    // is left at its start, unmodified.
    if (result.content.protein) {
        Edit6->clear();
        handProteinFile(path, result.content);
        ListBox1.clear();
        editor().caretToStart();
        editor().setModified(false);
        return true;
    }
    loadSequence({ result.content, path, true });
    return true;
}

void TForm1::BotonAnalyzeSequenceClick()
{
    // The composition window opens only when sequencePrologue accepts the editor's sequence.
    if (sequencePrologue())
        launch::openWindow(launch::ToolWindow::Composition, launchContext(QStringLiteral("Sequence 1")));
}

void TForm1::BitOPENDATABASEClick()
{
    launch::openWindow(launch::ToolWindow::Database, launchContext(QStringLiteral("Sequence 1")));
}

void TForm1::REGISTROClick()
{
    // Opening one of the program's files from the file manager starts the
    // program with its path. A convenience only: a read-only home or a
    // desktop without the tools must never keep the program from starting,
    // so a failure is not even mentioned.
    filetypes::registerForUser(filetypes::userDataHome(), QCoreApplication::applicationFilePath());
}

void TForm1::ButtonPANTALLAClick()
{
    // The window is fitted first; then the date is set to today and its change handler is run
    // directly.
    fitToShape();
    AdvSmoothDatePicker1->setDate(QDate::currentDate());
    AdvSmoothDatePicker1Change();
}

void TForm1::BitEnglishClick()
{
    applyLanguage(false);
}

void TForm1::BitEspanolClick()
{
    applyLanguage(true);
}

void TForm1::applyLanguage(bool es)
{
    // The order is: the menu bar, then the window's language, then the program's language (which
    // other windows read), and finally the editor's captions.
    platform::showMenu({ MainMenu1, MainMenuEs }, es ? MainMenuEs : MainMenu1);
    const auto language = es ? platform::Language::Spanish : platform::Language::English;
    setLanguage(language);
    platform::setLanguage(language);
    applyEditorLanguage();
}

void TForm1::otherCharacters()
{
    using namespace platform;
    // Every character that is not a nucleotide letter is coloured red before the message is shown
    // and the character panel opens.
    editor().colourCharacters([](QChar c) { return !isNucleotideLetter(c); }, Qt::red);
    inform(QStringLiteral("Yarwick"), text(kNotNucleotides));
    PanelCaracteres->show();
}

void TForm1::BtnSeQExampleClick()
{
    takeSequenceFromElsewhere(exampleSequence());
    // Like BtnAllClick, this hides Panel2 but leaves BtnOtherSequences checked.
    ButtonABRIR->setChecked(false);
    Panel2->hide();
}

void TForm1::FormShow()
{
    // With no start-up path, the first show opens nothing.
    if (!Edit6->text().isEmpty())
        BtnTipoFileClick();
}

void TForm1::showEvent(QShowEvent *event)
{
    SequenceEditorForm::showEvent(event);
    // m_shown limits FormShow to the first show, so showing the window again later does not reopen
    // the start-up file.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

bool TForm1::confirmClose()
{
    // An empty or unmodified editor closes without a question.
    if (editor().isEmpty() || !editor().isModified())
        return true;
    const auto a = platform::ask(QStringLiteral("Yarwick"),
        QStringLiteral("Do you Want To Save this Sequence before you leave?"), platform::Buttons::YesNoCancel);
    if (a == platform::Answer::No)
        return true;
    // Cancel returns focus to the editor. Yes runs the save dialog, and either way the window
    // stays open, so after saving the user closes again.
    if (a == platform::Answer::Cancel)
        editor().focus();
    else
        saveWithDialog();
    return false;
}

void TForm1::ButtonCERRARClick()
{
    ButtonCERRAR->setChecked(false);
    if (confirmClose()) {
        // m_closing is set before close(), so closeEvent does not ask the question a second time.
        m_closing = true;
        close();
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The title bar's close box asks the same question as the Close button.
    if (m_closing || confirmClose()) {
        // m_closing is also set on the title-bar path, so any later close event passes without
        // asking again.
        m_closing = true;
        event->accept();
        // The program ends with the main window, even while a protein or
        // tool window is still shown.
        QCoreApplication::quit();
    } else {
        event->ignore();
    }
}

void TForm1::BitOPENTRANSLATIONClick()
{
    // Unlike F1, the button passes the window's current language.
    launch::openWindow(launch::ToolWindow::Translation, launch::pressed(spanish()));
}
