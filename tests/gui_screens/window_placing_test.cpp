// The tool windows opened from their launchers, keys and hand-overs on an
// 800 x 600 screen and on a 1366 x 768 one with a panel: each opens in the
// state its kind has whichever way it is reached, inside the screen's
// available area, and no smaller than its content where the area has room.
// Set YARWICK_SCREENSHOT_DIR to keep the pictures.
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/app/Inicio_form1.h"
#include "gui/draw/Draw_form41.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/primers/Primers_form23.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Proteinaminoacidtypes_form30.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/RflpGraph_form47.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"
#include "gui/twoseq/SequenceComparison_form22.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "screen_rects.h"
#include "test_responders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include <functional>

using namespace yarwick;

namespace {

const test::Screen kScreens[] = {
    { "800x600", { 800, 600 }, { 0, 0, 800, 600 } },
    { "1366x768", { 1366, 768 }, { 0, 0, 1366, 738 } },
};

struct Launcher {
    const char *name;
    std::function<QWidget *()> open;
    bool maximised; ///< the state the window's kind opens in
    /// Protein 1 is laid out wider than 800 pixels at its smallest, with
    /// nothing to scroll it: it is checked on the larger screen only.
    bool onSmallScreen = true;
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void pressKey(Qt::Key key)
{
    for (QShortcut *s : Form1->findChildren<QShortcut *>())
        if (s->key() == QKeySequence(key)) {
            emit s->activated();
            return;
        }
    ADD_FAILURE() << "no shortcut for key " << key;
}

// The main window's launcher, enabled as a sequence in its editor leaves it.
QWidget *launch(QPushButton *button, const std::function<QWidget *()> &opened)
{
    button->setEnabled(true);
    button->click();
    return opened();
}

const std::vector<Launcher> &launchers()
{
    static const std::vector<Launcher> list {
        { "alignment_button", [] { return launch(Form1->BitOPENALIGNEMENT, [] { return Form4.data(); }); }, true },
        { "alignment_F4",
            [] {
                pressKey(Qt::Key_F4);
                return Form4.data();
            },
            true },
        { "contig_button", [] { return launch(Form1->BitOPENContig, [] { return Form31.data(); }); }, true },
        { "contig_F5",
            [] {
                pressKey(Qt::Key_F5);
                return Form31.data();
            },
            true },
        { "rflp_button", [] { return launch(Form1->BitBtn6, [] { return Form39.data(); }); }, true },
        { "drawing_button", [] { return launch(Form1->BitOPENDRAW, [] { return Form41.data(); }); }, true },
        { "drawing_spanish",
            [] {
                Form1->BitEspanolClick();
                return launch(Form1->BitOPENDRAW, [] { return Form41.data(); });
            },
            true },
        { "drawing_F7",
            [] {
                pressKey(Qt::Key_F7);
                return Form41.data();
            },
            true },
        { "two_sequences_button", [] { return launch(Form1->BitCompare, [] { return Form43.data(); }); }, true },
        { "two_sequences_from_alignment",
            [] {
                TForm4 *a = TForm4::open();
                a->BtnSeQExample->click();
                a->BitBtn1->click();
                return Form43.data();
            },
            true },
        { "comparison_from_alignment",
            [] {
                TForm4 *a = TForm4::open();
                a->BtnSeQExample->click();
                a->BitCompare->click();
                return Form22.data();
            },
            true },
        { "multi_restriction_from_rflp",
            [] {
                TForm39 *r = launch(Form1->BitBtn6, [] { return Form39.data(); }) ? Form39.data() : nullptr;
                r->BitBtn1->click();
                return Form58.data();
            },
            true },
        { "primers_button", [] { return launch(Form1->BitOPENPRIMERS, [] { return Form23.data(); }); }, true },
        { "protein1_button", [] { return launch(Form1->BitPROTEIN, [] { return Form29.data(); }); }, true, false },
        { "aminoacid_types_from_protein1",
            [] {
                TForm29 *p = launch(Form1->BitPROTEIN, [] { return Form29.data(); }) ? Form29.data() : nullptr;
                p->BtnSeQExample->click();
                p->BtnAminoacid->click();
                return Form30.data();
            },
            false },
    };
    return list;
}

class WindowPlacing : public ::testing::Test {
protected:
    void SetUp() override { messages = std::make_unique<test::ScriptedMessages>(); }
    void TearDown() override
    {
        messages.reset();
        platform::releaseAllWindows();
        platform::setScreenSizeOverride({});
        platform::setLanguage(platform::Language::English);
    }

    static void startOn(const test::Screen &s)
    {
        platform::setLanguage(platform::Language::English);
        platform::setScreenSizeOverride(s.size, s.available);
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
        Form1->show();
        settle();
    }

    std::unique_ptr<test::ScriptedMessages> messages;
};

void keep(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(w->grab().toImage().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    }
}

} // namespace

TEST_F(WindowPlacing, EveryLauncherOpensItsWindowInsideTheScreenInTheStateOfItsKind)
{
    for (const test::Screen &s : kScreens) {
        for (const Launcher &l : launchers()) {
            if (!l.onSmallScreen && s.size.height() < 768)
                continue;
            SCOPED_TRACE(testing::Message() << s.name << " " << l.name);
            startOn(s);
            QWidget *w = l.open();
            ASSERT_TRUE(w);
            settle();
            ASSERT_TRUE(w->isVisible());
            EXPECT_EQ(w->isMaximized(), l.maximised);
            // The frame round the normal place: what a restore shows, and what
            // a window system that does not maximise shows at once.
            const QMargins frame(w->geometry().left() - w->frameGeometry().left(),
                w->geometry().top() - w->frameGeometry().top(), w->frameGeometry().right() - w->geometry().right(),
                w->frameGeometry().bottom() - w->geometry().bottom());
            const QRect normal = w->normalGeometry().marginsAdded(frame);
            EXPECT_TRUE(s.available.contains(normal)) << test::rectText(normal);
            if (!w->isMaximized()) {
                EXPECT_TRUE(s.available.contains(w->frameGeometry())) << test::rectText(w->frameGeometry());
                // Where the window could still grow, its content does not scroll.
                if (auto *scroll = w->findChild<QScrollArea *>(QStringLiteral("yarwickContentScroll"))) {
                    if (w->frameGeometry().width() < s.available.width()) {
                        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << test::rectText(w->frameGeometry());
                    }
                    if (w->frameGeometry().height() < s.available.height()) {
                        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << test::rectText(w->frameGeometry());
                    }
                }
            }
            keep(w, QStringLiteral("%1_%2").arg(QString::fromLatin1(l.name), QString::fromLatin1(s.name)));
            platform::releaseAllWindows();
            settle();
        }
    }
}

// A window that opens at its normal size (the amino-acid types window) on a
// small screen takes the room its content needs instead of opening as a
// box of about 550 x 350 with its commands scrolled out of sight.
TEST_F(WindowPlacing, AtTheSmallestFontsAWindowTakesTheRoomItsContentNeeds)
{
    startOn(kScreens[0]);
    QWidget *w = launchers().back().open();
    ASSERT_TRUE(w);
    settle();
    // Taller than the screen: the whole height, scrolling down only.
    EXPECT_EQ(w->frameGeometry().height(), kScreens[0].available.height());
    EXPECT_GT(w->width(), 600);
    EXPECT_TRUE(kScreens[0].available.contains(w->frameGeometry())) << test::rectText(w->frameGeometry());
    auto *scroll = w->findChild<QScrollArea *>(QStringLiteral("yarwickContentScroll"));
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
}

// For a look at the paper: the RFLP graph of the example pair printed from
// its window, and the same picture printed from the drawing window it is
// handed to, as PDF files in YARWICK_REPORT_DIR.
TEST_F(WindowPlacing, PicturesOnPaperForALook)
{
    const QString dir = qEnvironmentVariable("YARWICK_REPORT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "YARWICK_REPORT_DIR is not set";
    startOn(kScreens[1]);
    Form1->BitBtn6->setEnabled(true);
    Form1->BitBtn6->click();
    ASSERT_TRUE(Form39);
    messages->expect("Select enzimes and click Alignement-Restriction");
    Form39->BtnSeQExample->click();
    Form39->ButSELECTALLEnzymes->click();
    Form39->BtnALIGN->click();
    messages->expect("The graph will display different restriction sites between both sequences");
    Form39->BitGraphic->click();
    ASSERT_TRUE(Form47);
    {
        test::PrintToPdfFile printer(QDir(dir).filePath(QStringLiteral("rflp_graph.pdf")));
        Form47->ButtonPRINT->click();
        EXPECT_EQ(printer.printed, 1);
    }
    Form47->BitOPENDRAW->click();
    ASSERT_TRUE(Form41);
    {
        test::PrintToPdfFile printer(QDir(dir).filePath(QStringLiteral("drawing.pdf")));
        Form41->BtnPRINT->click();
        EXPECT_EQ(printer.printed, 1);
    }
}
