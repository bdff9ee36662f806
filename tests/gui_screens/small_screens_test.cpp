// The tool windows as a person sees them on small and common screens: every
// text readable however far the screen fit shrinks the window, content that
// does not fit scrolls, and every window opens inside the part of the
// screen left to windows. Set YARWICK_SCREENSHOT_DIR to keep the pictures.
#include "core/app/examplesequence.h"
#include "gui/app/Composition_form48.h"
#include "gui/app/Database_form15.h"
#include "gui/app/Import_form44.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/printing.h"
#include "gui/platform/screenfitter.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/restriction/EnzymeReport_form37.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/RestrictionSites_form40.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/restriction/Restrictiongel_form20.h"
#include "gui/restriction/Restrictiongrafic_form18.h"
#include "gui/root/startup.h"
#include "gui/translation/Geneticcode_form45.h"
#include "gui/translation/Orf_form27.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/Translationgraphic_form17.h"
#include "restriction_setting.h"
#include "test_responders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

using namespace yarwick;

namespace {

void keep(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    const QImage shot = w->grab().toImage();
    EXPECT_TRUE(shot.save(QDir(dir).filePath(name + QStringLiteral(".png"))));
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

/// The visible widgets of a window whose text is smaller than readable,
/// with their sizes.
QStringList unreadable(const QWidget *window)
{
    QStringList found;
    auto widgets = window->findChildren<QWidget *>();
    widgets.prepend(const_cast<QWidget *>(window));
    for (const QWidget *w : widgets) {
        if (!w->isVisibleTo(window))
            continue;
        const int px = QFontInfo(w->font()).pixelSize();
        if (px < platform::kSmallestFontPixels)
            found << QStringLiteral("%1 %2 px").arg(w->objectName()).arg(px);
    }
    return found;
}

struct Opened {
    const char *name;
    std::function<QWidget *()> open;
};

class SmallScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setLanguage(platform::Language::English);
        unexpected = std::make_unique<test::ScriptedMessages>();
    }
    void TearDown() override
    {
        unexpected.reset();
        platform::releaseAllWindows();
        platform::setScreenSizeOverride({});
    }

    static void startOn(const QSize &screen, const QRect &available = {})
    {
        platform::setScreenSizeOverride(screen, available);
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1 && Form3);
    }

    static TForm2 *cutExample()
    {
        TForm2 *w = TForm2::open(false);
        w->RichEdit1->setPlainText(exampleSequence());
        w->Edit6->setText(QStringLiteral("example.ywk"));
        for (int i : { 114, 188 })
            w->CheckListBox1->item(i)->setCheckState(Qt::PartiallyChecked);
        w->BtnCutLineal->click();
        return w;
    }

    static TForm27 *orfOnExample()
    {
        Form3->BtnSeQExampleClick();
        Form3->Btn1LetterCodeClick();
        Form3->BitOpenORFClick();
        return Form27.data();
    }

    /// Every window opened one way or another, as the screen's user sees it.
    static std::vector<Opened> windows()
    {
        return {
            { "restriction", [] { return cutExample(); } },
            { "sites",
                [] {
                    cutExample()->BtnRestrictionSitesClick();
                    return Form40.data();
                } },
            { "report",
                [] {
                    cutExample()->BtnReportEnzymes->click();
                    return Form37.data();
                } },
            { "lablist", [] { return TForm16::openForRestriction(cutExample()); } },
            { "gel",
                [] {
                    cutExample()->BitGelClick();
                    return Form20.data();
                } },
            { "translation",
                [] {
                    Form3->BtnSeQExampleClick();
                    Form3->Btn1LetterCodeClick();
                    Form3->show();
                    return Form3.data();
                } },
            { "orf", [] { return orfOnExample(); } },
            { "import",
                [] {
                    TForm44 *w = TForm44::open();
                    w->show();
                    return w;
                } },
            { "database", [] { return TForm15::openWithSequencePanel(); } },
        };
    }

    std::unique_ptr<test::ScriptedMessages> unexpected;
};

} // namespace

TEST_F(SmallScreens, At800x600EveryTextIsReadableAndEveryWindowOnTheScreen)
{
    const QRect screen(0, 0, 800, 600);
    for (const Opened &o : windows()) {
        startOn(screen.size());
        QWidget *w = o.open();
        ASSERT_TRUE(w) << o.name;
        w->show();
        settle();
        EXPECT_TRUE(unreadable(w).isEmpty()) << o.name << ": " << unreadable(w).join(u", ").toStdString();
        if (w->isMaximized()) {
            // Maximised as it would be on a screen of this size (the test
            // screen is larger than the one the windows were fitted to).
            w->showNormal();
            settle();
            const QRect frame = w->frameGeometry();
            const QRect inner = w->geometry();
            w->setGeometry(screen.adjusted(inner.left() - frame.left(), inner.top() - frame.top(),
                inner.right() - frame.right(), inner.bottom() - frame.bottom()));
            settle();
        }
        EXPECT_TRUE(screen.contains(w->frameGeometry()))
            << o.name << " " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
            << w->frameGeometry().width() << "x" << w->frameGeometry().height();
        keep(w, QStringLiteral("%1_800x600").arg(QString::fromLatin1(o.name)));
        platform::releaseAllWindows();
    }
}

// A tool window whose controls need more room than the fitted size keeps
// them whole behind scroll bars instead of cutting them off.
TEST_F(SmallScreens, ContentThatDoesNotFitScrolls)
{
    startOn({ 800, 600 });
    TForm27 *w = orfOnExample();
    ASSERT_TRUE(w);
    w->show();
    settle();
    // It opens maximised; the test screen is larger than the one it was
    // fitted to, so its restored place is the one to measure.
    if (w->isMaximized()) {
        w->showNormal();
        settle();
    }
    auto *scroll = w->findChild<QScrollArea *>(QStringLiteral("yarwickContentScroll"));
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->widget(), w->centralWidget());
    const QSize content = w->centralWidget()->minimumSizeHint();
    EXPECT_GE(w->centralWidget()->width(), std::min(content.width(), w->centralWidget()->maximumWidth()));
    EXPECT_GE(w->centralWidget()->height(), std::min(content.height(), w->centralWidget()->maximumHeight()));
    EXPECT_LE(w->frameGeometry().bottom(), 599);
}

// On a 1366 x 768 screen whose panel takes the lowest 30 pixels, the
// windows that used to reach below it open inside.
TEST_F(SmallScreens, At1366x768WindowsOpenAboveThePanel)
{
    const QRect available(0, 0, 1366, 738);
    const Opened cases[] = {
        { "orf", [] { return orfOnExample(); } },
        { "translation_graph",
            [] {
                Form3->BtnSeQExampleClick();
                Form3->Btn1LetterCodeClick();
                Form3->BitGraphicClick();
                return Form17.data();
            } },
        { "genetic_code",
            [] {
                Form3->ButtonGeneticCodeClick();
                return Form45.data();
            } },
        { "protein2",
            [] {
                Form51->show();
                return Form51.data();
            } },
    };
    for (const Opened &o : cases) {
        startOn({ 1366, 768 }, available);
        QWidget *w = o.open();
        ASSERT_TRUE(w) << o.name;
        w->show();
        settle();
        // A maximised window's restored place lies inside the area too.
        if (w->isMaximized()) {
            w->showNormal();
            settle();
        }
        EXPECT_TRUE(available.contains(w->frameGeometry()))
            << o.name << " " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
            << w->frameGeometry().width() << "x" << w->frameGeometry().height();
        EXPECT_TRUE(unreadable(w).isEmpty()) << o.name << ": " << unreadable(w).join(u", ").toStdString();
        keep(w, QStringLiteral("%1_1366x768").arg(QString::fromLatin1(o.name)));
        platform::releaseAllWindows();
    }
}

// For a look at the paper: the restriction graph, the translation graph and
// the composition report printed to PDF files in YARWICK_REPORT_DIR, through
// the print jobs the windows' Print buttons make.
TEST_F(SmallScreens, PrintsForALook)
{
    const QString dir = qEnvironmentVariable("YARWICK_REPORT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "YARWICK_REPORT_DIR is not set";
    startOn({ 1366, 768 });
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    const auto printed = [&](QPushButton *button) {
        dialogs.printAnswers.enqueue(true);
        button->click();
        EXPECT_FALSE(prints.jobs.isEmpty());
        return prints.jobs.isEmpty() ? platform::PrintJob {} : prints.jobs.takeLast();
    };
    cutExample()->BitGraphicClick();
    ASSERT_TRUE(Form18);
    Form18->Image1MouseDown({ 300, 500 });
    platform::PrintJob job = printed(Form18->ButtonPRINT);
    EXPECT_TRUE(platform::printImageToPdf(
        job.image, QDir(dir).filePath(QStringLiteral("restriction_graph.pdf")), job.orientation, job.maxFactor));

    Form3->BtnSeQExampleClick();
    Form3->Btn1LetterCodeClick();
    Form3->BitGraphicClick();
    ASSERT_TRUE(Form17);
    job = printed(Form17->ButtonPRINT);
    EXPECT_TRUE(platform::printImageToPdf(
        job.image, QDir(dir).filePath(QStringLiteral("translation_graph.pdf")), job.orientation, job.maxFactor));

    Form1->RichEdit1->setPlainText(exampleSequence());
    Form1->BotonAnalyzeSequence->click();
    ASSERT_TRUE(Form48);
    job = printed(Form48->BtnPRINT);
    QTextDocument report;
    report.setHtml(job.html);
    EXPECT_TRUE(platform::printDocumentToPdf(
        report, QDir(dir).filePath(QStringLiteral("composition_report.pdf")), job.orientation));
}
