// The main window's launchers, toggles, header links and function keys:
// each enabled one opens its window, each disabled one (and its key) does
// nothing, and every web page goes through the desktop's service.
#include "core/app/weblinks.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/app/About_form14.h"
#include "gui/app/Database_form15.h"
#include "gui/app/Inicio_form1.h"
#include "gui/app/WebLinks_form50.h"
#include "gui/draw/Draw_form41.h"
#include "gui/platform/windows.h"
#include "gui/primers/Primers_form23.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"
#include "gui/translation/Geneticcode_form45.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "test_responders.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include <functional>

using namespace yarwick;

namespace {

// Each test starts with the main window shown and a command line holding only "yarwick".
class Launchers : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({ QStringLiteral("yarwick") });
        root::createStartupWindows();
        Form1->show();
    }
    void TearDown() override
    {
        platform::releaseAllWindows();
        TForm1::setCommandLine({});
    }

    // Finds the main window's shortcut for the key and emits its activated signal directly. Only
    // the first match fires, and a key with no shortcut fails the test.
    static void pressKey(Qt::Key key)
    {
        for (QShortcut *s : Form1->findChildren<QShortcut *>())
            if (s->key() == QKeySequence(key)) {
                emit s->activated();
                return;
            }
        ADD_FAILURE() << "no shortcut for key " << key;
    }

    // A left press and release at (5, 5) inside Panel1 are sent synchronously, so the click has
    // been handled by the time the call returns.
    static void clickPanel1()
    {
        const QPointF at(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, Form1->Panel1->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Form1->Panel1->mapToGlobal(at), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Form1->Panel1, &press);
        QApplication::sendEvent(Form1->Panel1, &release);
    }

    // Delivers pending deferred deletions, so that a QPointer to a window released with
    // deleteLater becomes null at once.
    static void processReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace

TEST_F(Launchers, ProteinButtonCreatesANewProtein1EachPressAndF8ShowsTheCurrentOne)
{
    // The startup Form29 exists hidden; F8 only shows it, and each button press creates a new
    // maximised window.
    QPointer<TForm29> startup = Form29;
    ASSERT_TRUE(startup);
    EXPECT_FALSE(startup->isVisible());
    ASSERT_TRUE(Form1->BitPROTEIN->isEnabled());

    pressKey(Qt::Key_F8);
    EXPECT_EQ(Form29.data(), startup.data()) << "F8 creates no window";
    EXPECT_TRUE(startup->isVisible());

    Form1->BitPROTEIN->click();
    QPointer<TForm29> first = Form29;
    Form1->BitPROTEIN->click();
    ASSERT_TRUE(first && Form29);
    EXPECT_NE(first.data(), startup.data());
    EXPECT_NE(Form29.data(), first.data()) << "every press makes a new window";
    for (TForm29 *w : { first.data(), Form29.data() }) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isMaximized());
    }
    EXPECT_TRUE(startup->isVisible()) << "earlier windows stay open";

    // Later hand-overs go to the newest window.
    startup->hide();
    // With the startup window hidden, F8 shows the newest window and leaves the hidden startup
    // window hidden.
    pressKey(Qt::Key_F8);
    EXPECT_FALSE(startup->isVisible());
    EXPECT_TRUE(Form29->isVisible());
}

// Every tool window is built now, so every tool launcher is on; the RFLP
// button shows the RFLP window.
TEST_F(Launchers, EveryToolLauncherIsOnNowThatItsWindowIsBuilt)
{
    // All six tool launchers of the main window are checked to be enabled.
    for (QPushButton *b : { Form1->BitOPENPRIMERS, Form1->BitOPENALIGNEMENT, Form1->BitOPENContig, Form1->BitOPENDRAW,
             Form1->BitBtn6, Form1->BitCompare })
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    Form1->BitBtn6->click();
    ASSERT_TRUE(Form39);
    EXPECT_TRUE(Form39->isVisible());
}

// "Align" shows the current alignment window; F4 makes a new one each time.
TEST_F(Launchers, AlignShowsTheCurrentAlignmentWindowAndF4MakesANewOne)
{
    // The button shows the same Form4 that the start created, while F4 puts a new window in Form4.
    QPointer<TForm4> startup = Form4;
    ASSERT_TRUE(startup);
    Form1->BitOPENALIGNEMENT->click();
    EXPECT_EQ(Form4.data(), startup.data());
    EXPECT_TRUE(startup->isVisible());
    pressKey(Qt::Key_F4);
    ASSERT_TRUE(Form4);
    EXPECT_NE(Form4.data(), startup.data());
    EXPECT_TRUE(Form4->isVisible());
}

TEST_F(Launchers, F6OpensADatabaseWithItsOwnFieldTextsAndTheButtonCopiesTheRecord)
{
    // The name typed into the main window is copied by the button but not by F6, so the two
    // database windows differ in Edit1.
    Form1->Edit1->setText(QStringLiteral("pUC19"));
    pressKey(Qt::Key_F6);
    ASSERT_TRUE(Form15);
    QPointer<TForm15> byKey = Form15;
    EXPECT_TRUE(byKey->isVisible());
    EXPECT_NE(byKey->Edit1->text(), QStringLiteral("pUC19"));
    Form1->BitOPENDATABASE->click();
    ASSERT_TRUE(Form15);
    EXPECT_NE(Form15.data(), byKey.data());
    EXPECT_EQ(Form15->Edit1->text(), QStringLiteral("pUC19"));
}

TEST_F(Launchers, GeneticCodeToggleAndF9OpenANewWindowEach)
{
    ASSERT_TRUE(Form1->ButtonGeneticCode->isEnabled());
    // The toggle and F9 each create their own genetic-code window, so Form45 changes between them.
    Form1->ButtonGeneticCode->click();
    QPointer<TForm45> first = Form45;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(Form45);
    EXPECT_NE(Form45.data(), first.data());
    EXPECT_TRUE(Form45->isVisible());
}

TEST_F(Launchers, ToolCommandsOpenTheirWindowsAsTheyWillWhenEnabled)
{
    // The commands behind the disabled buttons, run directly: ready for the
    // day their windows are.
    Form1->BitOPENPRIMERSClick();
    ASSERT_TRUE(Form23);
    EXPECT_TRUE(Form23->isVisible());

    QPointer<TForm4> align = Form4;
    Form1->BitOPENALIGNEMENTClick();
    // Called twice, it leaves Form4 the same, so Align never creates a second window.
    Form1->BitOPENALIGNEMENTClick();
    EXPECT_EQ(Form4.data(), align.data()) << "Align shows the one alignment window";
    EXPECT_TRUE(align->isVisible());

    Form1->BitOPENContigClick();
    ASSERT_TRUE(Form31);
    EXPECT_TRUE(Form31->isVisible());

    Form1->BitOPENDRAWClick();
    ASSERT_TRUE(Form41);
    EXPECT_TRUE(Form41->isVisible());

    // Each RFLP command creates a new window, so Form39 changes, and the new window comes with
    // Panel12 hidden and RichEdit3 empty.
    QPointer<TForm39> rflp = Form39;
    Form1->BitBtn6Click();
    ASSERT_TRUE(Form39);
    EXPECT_NE(Form39.data(), rflp.data());
    EXPECT_TRUE(Form39->isVisible());
    EXPECT_FALSE(Form39->Panel12->isVisible());
    EXPECT_TRUE(Form39->RichEdit3->toPlainText().isEmpty());

    // The toggle is checked and Panel2 shown beforehand, so the compare command can be seen to
    // hide the panel and release the toggle.
    Form1->BtnOtherSequences->setChecked(true);
    Form1->Panel2->show();
    Form1->BitCompareClick();
    ASSERT_TRUE(Form43);
    EXPECT_TRUE(Form43->isVisible());
    EXPECT_FALSE(Form1->Panel2->isVisible());
    EXPECT_FALSE(Form1->BtnOtherSequences->isChecked());

    // The toggle is checked first, as a real click would leave it before the handler runs.
    Form1->ButtonGeneticCode->setChecked(true);
    Form1->ButtonGeneticCodeClick();
    QPointer<TForm45> code = Form45;
    ASSERT_TRUE(code);
    EXPECT_TRUE(code->isVisible());
    code->ButtonCERRARClick();
    EXPECT_FALSE(Form1->ButtonGeneticCode->isChecked()) << "the window's Close releases the toggle";

    // The keys, through the same table, as long as the buttons are enabled.
    for (QPushButton *b : { Form1->BitOPENALIGNEMENT, Form1->BitOPENContig, Form1->BitOPENDRAW })
        b->setEnabled(true);
    // F4 creates a new alignment window, F5 a new maximised contig window, and F7 shows the
    // drawing window maximised with focus in RichEdit1.
    Form1->FormKeyDown(Qt::Key_F4);
    EXPECT_NE(Form4.data(), align.data()) << "F4 makes a new alignment window";
    QPointer<TForm31> contig = Form31;
    Form1->FormKeyDown(Qt::Key_F5);
    EXPECT_NE(Form31.data(), contig.data());
    EXPECT_TRUE(Form31->isMaximized());
    Form1->FormKeyDown(Qt::Key_F7);
    EXPECT_TRUE(Form41->isMaximized());
    EXPECT_EQ(Form41->focusWidget(), static_cast<QWidget *>(Form41->RichEdit1));
}

TEST_F(Launchers, SpanishReachesTheWindowsThatTakeIt)
{
    // In Spanish, the alignment window uses its Spanish menu and the drawing and compare windows
    // show "Es", while the primer window does not take the language.
    Form1->BitEspanolClick();
    Form1->BitOPENALIGNEMENTClick();
    EXPECT_EQ(Form4->menu(), Form4->MainMenuEs);
    Form1->BitOPENDRAWClick();
    EXPECT_EQ(Form41->LabelIdioma, "Es");
    Form1->BitCompareClick();
    EXPECT_EQ(Form43->LabelIdioma, "Es");
    Form1->BitOPENPRIMERSClick();
    EXPECT_NE(Form23->LabelIdioma, "Es") << "the primer window opens in English";
}

TEST_F(Launchers, WwwToggleOpensAndHidesTheWebLinksWindowAndItsCloseReleasesIt)
{
    ASSERT_TRUE(Form1->Btnwww->isEnabled());
    // No web-links window exists before the first press.
    EXPECT_FALSE(Form50);
    // Pressed down, the toggle becomes checked and creates a 570x282 window.
    Form1->Btnwww->click();
    EXPECT_TRUE(Form1->Btnwww->isChecked());
    QPointer<TForm50> first = Form50;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "Yarwick");
    EXPECT_EQ(first->size(), QSize(570, 282));

    // Pressed up, it unchecks and hides that window without deleting it.
    Form1->Btnwww->click();
    EXPECT_FALSE(Form1->Btnwww->isChecked());
    ASSERT_TRUE(first) << "pressed up, the window is only hidden";
    EXPECT_FALSE(first->isVisible());

    // Pressed down again, it creates a new window instead of showing the hidden one.
    Form1->Btnwww->click();
    ASSERT_TRUE(Form50);
    EXPECT_NE(Form50.data(), first.data());
    QPointer<TForm50> second = Form50;
    // The window's Close unchecks the toggle and releases the window, which is gone only once the
    // deferred deletions run.
    second->ButtonCERRAR->click();
    EXPECT_FALSE(Form1->Btnwww->isChecked());
    processReleases();
    EXPECT_FALSE(second);
    // Up with its window gone: nothing to hide, nothing used.
    Form1->Btnwww->setChecked(true);
    Form1->Btnwww->click();
    EXPECT_FALSE(Form1->Btnwww->isChecked());
}

TEST_F(Launchers, WebDatabasePagesGoThroughTheDesktopService)
{
    // Pages are captured here instead of opened, so their URLs can be compared.
    test::CapturedWebPages pages;
    Form1->Btnwww->click();
    ASSERT_TRUE(Form50);
    for (QPushButton *b : { Form50->Button3, Form50->Button6, Form50->Button7, Form50->Button8 })
        b->click();
    // All four buttons open pages under the host from weblinks::hosts().
    const QString host = weblinks::hosts().nucleotideDatabase;
    ASSERT_EQ(pages.urls.size(), 4);
    EXPECT_EQ(pages.urls[0].toString(), host + "/sites/entrez?db=nucleotide");
    EXPECT_EQ(pages.urls[1].toString(), host + "/Entrez/");
    EXPECT_EQ(pages.urls[2].toString(), host + "/BLAST/");
    EXPECT_EQ(pages.urls[3].toString(), host + "/BankIt/");
    EXPECT_EQ(Form50->Button3->text(), "GenBank");
    EXPECT_EQ(Form50->Button6->text(), "ENTREZ / PubMed");
    EXPECT_EQ(Form50->Button7->text(), "BLAST");
    EXPECT_EQ(Form50->Button8->text(), "BankIt");
    // Four buttons of equal width.
    Form50->ensurePolished();
    EXPECT_EQ(Form50->Button3->width(), Form50->Button8->width());
}

TEST_F(Launchers, WebLinksWindowInSpanishKeepsItsPageCaptions)
{
    // In Spanish the title, its 20-point font and the Close caption change, while the page button
    // keeps its caption.
    Form1->BitEspanolClick();
    Form1->Btnwww->click();
    ASSERT_TRUE(Form50);
    EXPECT_EQ(Form50->LabelIdioma, "Es");
    EXPECT_EQ(Form50->AdvSmoothLabel4->text(), "Bases de datos en red");
    EXPECT_EQ(Form50->AdvSmoothLabel4->font().pointSize(), 20);
    EXPECT_EQ(Form50->ButtonCERRAR->text(), "Cerrar");
    EXPECT_EQ(Form50->Button6->text(), "ENTREZ / PubMed");

    // The first press releases the toggle and hides the Spanish window. The second creates a new
    // window, which now comes in English.
    Form1->BitEnglishClick();
    Form1->Btnwww->click();
    Form1->Btnwww->click();
    EXPECT_EQ(Form50->AdvSmoothLabel4->text(), "Web databases");
    EXPECT_EQ(Form50->ButtonCERRAR->text(), "Close");
}

TEST_F(Launchers, ContactPanelOpensTheMakersPageWhenConfiguredAndANewAboutBoxEachClick)
{
    test::CapturedWebPages pages;
    EXPECT_TRUE(Form1->Panel1->isVisible());
    // Each click on Panel1 creates a new About box, and both boxes stay visible.
    clickPanel1();
    QPointer<TForm14> first = Form14;
    ASSERT_TRUE(first);
    clickPanel1();
    ASSERT_TRUE(Form14);
    EXPECT_NE(Form14.data(), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(Form14->isVisible());
    EXPECT_EQ(Form14->windowTitle(), "Autor");
    EXPECT_EQ(Form14->size(), QSize(535, 245));

    // Pages are opened only where an address is configured.
    const QUrl maker = weblinks::pageUrl(weblinks::Page::Maker);
    // Each click opens the maker page only when an address is configured, so two clicks give it
    // twice or nothing; the box's button is enabled just in that case.
    EXPECT_EQ(pages.urls, maker.isEmpty() ? QList<QUrl>() : QList<QUrl>({ maker, maker }));
    EXPECT_EQ(Form14->AdvSmoothButton5->isEnabled(), !maker.isEmpty());
    pages.urls.clear();
    // The institution page opens only when its address is configured, and only then does the main
    // window show the button.
    Form1->BtnMorvesaClick();
    const QUrl institution = weblinks::pageUrl(weblinks::Page::Institution);
    EXPECT_EQ(pages.urls, institution.isEmpty() ? QList<QUrl>() : QList<QUrl>({ institution }));
    EXPECT_EQ(Form1->BtnMorvesa->isVisibleTo(Form1), !institution.isEmpty());

    // Each box's close button releases that box only.
    first->AdvSmoothButton1->click();
    processReleases();
    EXPECT_FALSE(first);
    ASSERT_TRUE(Form14);
    EXPECT_TRUE(Form14->isVisible());
}
