// A window that runs the language step of the window it opens when it is in
// Spanish itself takes that window into Spanish, also where the program is
// in English: the primer database from the single-template primer window,
// the alignment window from the contig window.
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/primers/PrimerDatabase_form25.h"
#include "gui/primers/Primers_form23.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QPushButton>

#include <functional>

using namespace yarwick;

namespace {

// Each test builds the start-up windows with no file to open; the language and windows are reset
// afterwards.
class OpenerLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
    }
    void TearDown() override
    {
        // The language is set back to English before release, so a Spanish setting cannot carry
        // into the next test, which expects English.
        platform::setLanguage(platform::Language::English);
        platform::releaseAllWindows();
    }
};

} // namespace

TEST_F(OpenerLanguage, SpanishOpenerOpensItsWindowInSpanish)
{
    struct Case {
        const char *what;
        bool openerSpanish;
        std::function<platform::ToolWindow *(bool spanish)> open;
        const char *title;
    };
    // Opens the primer window and switches only that window to Spanish with its own button; Form25
    // is cleared so that only a database opened by this click is returned.
    const auto database = [](bool spanish) -> platform::ToolWindow * {
        TForm23 *primers = TForm23::open();
        if (spanish)
            primers->BitEspanol->click();
        Form25 = nullptr;
        primers->BitOPENDATABASE->click();
        return Form25.data();
    };
    const auto alignment = [](bool spanish) -> platform::ToolWindow * {
        TForm31 *contig = TForm31::open();
        if (spanish)
            contig->BitEspanol->click();
        // The start-up step already makes Form4, so it is cleared here; otherwise the start-up
        // window, never put through the language step, could be returned.
        Form4 = nullptr;
        contig->BitBtn1->click();
        return Form4.data();
    };
    // Each opener is tried in both languages; the English cases show that the opened window
    // follows its opener and not an earlier Spanish opening.
    const Case cases[] = {
        { "primer database from a Spanish primer window", true, database, "Base de datos de cebadores" },
        { "primer database from an English primer window", false, database, "Primer database" },
        { "alignment from a Spanish contig window", true, alignment, "Alineamiento" },
        { "alignment from an English contig window", false, alignment, "Alignment" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedMessages none;
        platform::ToolWindow *w = c.open(c.openerSpanish);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w->inSpanish(), c.openerSpanish);
        // The Spanish menu must be installed exactly when the opener was Spanish, not just the
        // title changed.
        EXPECT_EQ(w->menu() == w->MainMenuEs, c.openerSpanish);
    }
}
