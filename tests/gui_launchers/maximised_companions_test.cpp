// The reading-frame window, the translation graph and the alignment list are
// designed maximised: every window and file that opens one shows it so.
#include "core/common/textfile.h"
#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignmentList_form46.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "gui/translation/Orf_form27.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/Translationgraphic_form17.h"
#include "test_responders.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>

using namespace yarwick;

namespace {

// Each test starts from the start-up windows built with no file to open, and TearDown releases
// every window, so no form from one test is still there in the next.
class MaximisedCompanions : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        // The openings below use Form1, Form3 and Form4 without checking them, so a missing
        // start-up window stops the test here instead.
        ASSERT_TRUE(Form1 && Form3 && Form4);
    }
    void TearDown() override { platform::releaseAllWindows(); }

    // The translation window with the example translated, as the user
    // leaves it before asking for its frames.
    static TForm3 *translated()
    {
        Form3->show();
        // The example is loaded and then translated in one-letter code before any frame or graph
        // button is pressed.
        Form3->BtnSeQExample->click();
        Form3->Btn1LetterCode->click();
        return Form3.data();
    }

    // Holds the list file that the fourth opening writes; the folder goes away with the fixture.
    QTemporaryDir dir;
};

} // namespace

TEST_F(MaximisedCompanions, EveryOpenerShowsThemMaximised)
{
    struct Opening {
        const char *what;
        std::function<QWidget *()> open;
    };
    // Each entry opens its window in its own way and returns it, or null when the window did not
    // come up, so the loop below can check every opener in the same way.
    const Opening openings[] = {
        { "reading frames, from the translation window's ORF button",
            [] {
                translated()->BitOpenORF->click();
                return static_cast<QWidget *>(Form27.data());
            } },
        { "translation graph, from the translation window's Graph button",
            [] {
                translated()->BitGraphic->click();
                return static_cast<QWidget *>(Form17.data());
            } },
        { "alignment list, from an alignment result's add-to-list button",
            [] {
                Form4->show();
                Form4->RichEdit1->setPlainText(QStringLiteral("CAAAT"));
                Form4->RichEdit2->setPlainText(QStringLiteral("CAAT"));
                // Cleared first so that a result window left over from an earlier opening cannot
                // pass for one made by this click; if the alignment makes none, null reaches
                // ASSERT_TRUE(w) under this entry's trace.
                Form55 = nullptr;
                Form4->BtnALIGN->click();
                if (!Form55)
                    return static_cast<QWidget *>(nullptr);
                Form55->BitADDToLIST->click();
                return static_cast<QWidget *>(Form46.data());
            } },
        { "alignment list, from a list file the main window opens",
            [this] {
                // The ".YWA" extension is what sends the file to an alignment list; the main
                // window opens the path set in its Edit6.
                const QString path = dir.filePath(QStringLiteral("run.YWA"));
                EXPECT_TRUE(text::writeLines(path, { QStringLiteral("ACGT") }));
                Form1->Edit6->setText(path);
                Form1->BtnTipoFileClick();
                return static_cast<QWidget *>(Form46.data());
            } },
    };
    for (const Opening &o : openings) {
        SCOPED_TRACE(o.what);
        // Nothing is scripted, so the opening is expected to raise no message box.
        test::ScriptedMessages none;
        QWidget *w = o.open();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isMaximized());
        // Released here because two openings return Form46: the next one must make and show its
        // own window, not find this one still maximised.
        platform::releaseWindow(w);
    }
}
