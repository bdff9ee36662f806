// The ten tool launchers of the main window and of Sequence 2 to 5, each
// pressed: its hint in either language, and the window it shows.
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/app/Database_form15.h"
#include "gui/app/Inicio_form1.h"
#include "gui/draw/Draw_form41.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/primers/Primers_form23.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/translation/Translation_form3.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "test_responders.h"

#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

using namespace yarwick;

namespace {

// One tool launcher: the object name to look up in each window, the tooltip it must carry, and how
// to find the window of its kind.
struct Launcher {
    const char *name;
    const char *hint; // the same in both languages
    // This is a function and not a stored pointer because a press may replace the global window of
    // that kind, so it is read again after each click.
    std::function<QWidget *()> window; // the kind's current window
};

// The ten launchers are looked up by these same object names in the main window and in Sequence 2
// to 5.
const Launcher kLaunchers[] = {
    { "BitOPENTRANSLATION", "Access Translation of sequences", [] { return Form3.data(); } },
    { "BitOPENRESTRICTION", "Access Restriction of sequences", [] { return Form2.data(); } },
    { "BitOPENPRIMERS", "Access Primer design", [] { return Form23.data(); } },
    { "BitOPENALIGNEMENT", "Align sequences", [] { return Form4.data(); } },
    { "BitOPENContig", "Make Contigs of sequences", [] { return Form31.data(); } },
    { "BitOPENDATABASE", "Access Sequences database", [] { return Form15.data(); } },
    { "BitOPENDRAW", "Drawing Tool", [] { return Form41.data(); } },
    { "BitPROTEIN", "Access Protein Analysis", [] { return Form29.data(); } },
    { "BitBtn6", "Access restriction fragment polymorphism", [] { return Form39.data(); } },
    { "BitCompare", "Analyze to sequences", [] { return Form43.data(); } },
};

class EveryLauncher : public ::testing::Test {
protected:
    // Every test starts in English with no command-line arguments and with the main window shown.
    void SetUp() override
    {
        platform::setLanguage(platform::Language::English);
        TForm1::setCommandLine({});
        root::createStartupWindows();
        Form1->show();
    }
    void TearDown() override
    {
        platform::releaseAllWindows();
        // The language is set back to English on teardown as well, so a test that switched to
        // Spanish leaves nothing behind for the next one.
        platform::setLanguage(platform::Language::English);
        TForm1::setCommandLine({});
    }

    // The main window and Sequence 2 to 5, each with its name.
    static std::vector<std::pair<QWidget *, const char *>> launchingWindows()
    {
        // The names only label the traces; the widgets are the current global forms, read at each
        // call.
        return { { Form1, "main window" }, { Form10, "Sequence 2" }, { Form11, "Sequence 3" }, { Form12, "Sequence 4" },
            { Form13, "Sequence 5" } };
    }

    // Each window's language step, as the user reaches it.
    static void setLanguage(bool spanish)
    {
        // Each window changes language separately: the main window through its own language
        // button, then each sequence window through its own handler. A window that was skipped
        // would keep the old language.
        spanish ? Form1->BitEspanol->click() : Form1->BitEnglish->click();
        for (SequenceWindow *w :
            std::initializer_list<SequenceWindow *> { Form10.data(), Form11.data(), Form12.data(), Form13.data() })
            w->ButtonIDIOMAClick();
    }
};

} // namespace

TEST_F(EveryLauncher, EveryLauncherShowsItsHintInEitherLanguage)
{
    // English runs first, then Spanish; each pass checks the same constant hint, because the hints
    // do not change with the language.
    for (bool spanish : { false, true }) {
        setLanguage(spanish);
        for (const auto &[window, name] : launchingWindows()) {
            for (const Launcher &l : kLaunchers) {
                SCOPED_TRACE(std::string(name) + " " + l.name + (spanish ? " Es" : " En"));
                // The lookup is by object name; the ASSERT stops this row when a window lacks the
                // button, so the tooltip is never read from a null pointer.
                const auto *button = window->findChild<QPushButton *>(QString::fromLatin1(l.name));
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->toolTip(), QString::fromLatin1(l.hint));
            }
        }
    }
}

TEST_F(EveryLauncher, EveryLauncherShowsItsWindow)
{
    // The responder is held for the whole test, with nothing scripted in it.
    test::ScriptedMessages unexpected;
    for (const auto &[window, name] : launchingWindows()) {
        window->show();
        for (const Launcher &l : kLaunchers) {
            SCOPED_TRACE(std::string(name) + " " + l.name);
            auto *button = window->findChild<QPushButton *>(QString::fromLatin1(l.name));
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isEnabled());
            // The current window of that kind is hidden first, so that a visible window afterwards
            // proves this click showed it and that it was not left open by an earlier row or
            // window.
            if (QWidget *before = l.window())
                before->hide();
            button->click();
            // The window is read again after the click because the launcher may have created a new
            // one in place of the window hidden above.
            QWidget *shown = l.window();
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->isVisible());
        }
        // The RFLP window comes empty, whichever window opened it.
        ASSERT_TRUE(Form39);
        EXPECT_TRUE(Form39->RichEdit3->toPlainText().isEmpty());
        EXPECT_TRUE(Form39->Panel12->isHidden());
    }
}
