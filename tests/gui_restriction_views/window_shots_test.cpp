// Pictures of the restriction windows in both languages on a common screen,
// kept for a look when YARWICK_SCREENSHOT_DIR names a folder; skipped
// otherwise.
#include "core/app/examplesequence.h"
#include "core/restriction/site_search.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/restriction/EnzymeReport_form37.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/RestrictionSites_form40.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/restriction/Restrictiongel_form20.h"
#include "gui/restriction/Restrictiongrafic_form18.h"
#include "gui/restriction/UserEnzyme_form38.h"
#include "gui/restriction/VectorPGEMT_form5.h"
#include "restriction_setting.h"
#include "test_responders.h"

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <random>

using namespace yarwick;

TEST(RestrictionWindowShots, BothLanguagesAt1366x768)
{
    // The folder comes only from the environment; an empty value skips the test, so ordinary runs
    // write no files.
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set YARWICK_SCREENSHOT_DIR to keep the pictures";
    // Kept for the whole test, so any message box that opening a window raises goes to the
    // scripted responder.
    test::ScriptedMessages messages;
    // The example sequence cut by EcoRI and PstI.
    const auto cutExample = [] {
        TForm2 *w = TForm2::open(false);
        w->BtnSeQExampleClick();
        // Every enzyme entry starts Unchecked. The list is sized from the window's own
        // CheckListBox1 count, so it always matches the catalogue that window loaded.
        QList<restriction::SelectionState> states(w->CheckListBox1->count(), restriction::SelectionState::Unchecked);
        // Only entries 114 and 188 are Grayed, and Grayed is the state that marks an entry as
        // chosen for the cut.
        states[114] = states[188] = restriction::SelectionState::Grayed;
        w->setSelectionStates(states);
        // click() runs the button's own handler, so the cut happens as a user's press would make
        // it.
        w->BtnCutLineal->click();
        return w;
    };
    // Each entry pairs a file stem with a factory that returns the window to photograph. The
    // factories run inside the loops, so every window is rebuilt after each releaseAllWindows. The
    // "sites" entry returns Form40, which the cut itself opened.
    const std::pair<const char *, std::function<QWidget *()>> windows[] = {
        { "restriction", cutExample },
        { "sites", [&] { return static_cast<QWidget *>((cutExample(), Form40.data())); } },
        { "report",
            [&] {
                // The report button fills the Form37 pointer, and the factory returns that pointer
                // rather than the restriction window.
                cutExample()->BtnReportEnzymes->click();
                return static_cast<QWidget *>(Form37.data());
            } },
        { "lablist", [&] { return static_cast<QWidget *>(TForm16::openForRestriction(cutExample())); } },
        { "graph",
            [&] {
                // The graph button fills Form18; the restriction window that made the cut stays
                // open behind it.
                cutExample()->BitGraphicClick();
                return static_cast<QWidget *>(Form18.data());
            } },
        { "gel",
            [&] {
                // The gel button fills Form20 in the same way.
                cutExample()->BitGelClick();
                return static_cast<QWidget *>(Form20.data());
            } },
        { "userenzyme", [] { return static_cast<QWidget *>(TForm38::open(TForm2::open(false))); } },
        { "pgemt",
            [] {
                // The vector window gets a restriction window that holds the example sequence but
                // has made no cut.
                TForm2 *r = TForm2::open(false);
                r->setEditorText(exampleSequence());
                return static_cast<QWidget *>(VectorSetForm::open(r, Form5));
            } },
    };
    // Language is the outer loop, so all eight windows are shot in English first and then in
    // Spanish: sixteen files.
    for (const bool spanish : { false, true }) {
        for (const auto &[name, open] : windows) {
            // The setting, the 1366x768 screen and the language are applied before each open,
            // because the end of the previous pass clears the windows and the screen override.
            test::openRestrictionSetting();
            platform::setScreenSizeOverride({ 1366, 768 });
            platform::setLanguage(spanish ? platform::Language::Spanish : platform::Language::English);
            QWidget *w = open();
            // The test stops at the first factory that returned null, and the message names that
            // window.
            ASSERT_TRUE(w) << name;
            // Three passes of the event loop let queued layout and paint events settle before the
            // grab.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            // The stem and a language suffix make the name; "gel" in Spanish gives "gel_es.png".
            const QString file = QStringLiteral("%1_%2.png").arg(QString::fromLatin1(name), spanish ? u"es" : u"en");
            // A failed write fails only this expectation, and the loop goes on to the next window.
            EXPECT_TRUE(w->grab().save(QDir(dir).filePath(file)));
            // All windows are closed and the override is dropped, so the next pass opens its
            // window with nothing else on screen.
            platform::releaseAllWindows();
            platform::setScreenSizeOverride({});
        }
    }
    // Language is process-wide, so it is put back to English for the tests that run after this
    // one.
    platform::setLanguage(platform::Language::English);
}

// The restriction window after a cut of one and of five megabases with
// every entry, its map in the map view, and the sites window the cut opened,
// at both screen sizes.
TEST(RestrictionWindowShots, LongCutAtBothScreenSizes)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set YARWICK_SCREENSHOT_DIR to keep the pictures";
    test::ScriptedMessages messages;
    // One and five megabases give sequences of 1,000,000 and 5,000,000 characters.
    for (const qsizetype megabases : { 1, 5 }) {
        // The generator is seeded with 5 again for each size, so every run cuts the same bases.
        std::mt19937 random(5);
        QString bases(megabases * 1'000'000, u'A');
        for (QChar &base : bases)
            base = QChar::fromLatin1("ACGT"[random() % 4]);
        // Each sequence is cut once per screen size, which makes four runs and up to eight
        // pictures.
        for (const QSize screen : { QSize(1366, 768), QSize(800, 600) }) {
            test::openRestrictionSetting();
            platform::setScreenSizeOverride(screen);
            TForm2 *w = TForm2::open(false);
            // The text goes into RichEdit6 as well as into the editor before the cut.
            w->RichEdit6 = bases;
            w->setEditorText(bases);
            // Every enzyme entry is selected, so the cut covers the whole list.
            w->ButSELECTALLEnzymes->click();
            w->BtnCutLineal->click();
            // As maximized on a screen of that size: the test platform's own
            // screen is of neither size, and a maximized window takes its size.
            w->showNormal();
            w->setGeometry(QRect(QPoint(0, 0), screen));
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            // For example, five megabases on the small screen give "5mb_800x600".
            const QString size = QStringLiteral("%1mb_%2x%3").arg(megabases).arg(screen.width()).arg(screen.height());
            EXPECT_TRUE(w->grab().save(QDir(dir).filePath(QStringLiteral("restriction_%1.png").arg(size))));
            // Form40 may be null if the cut opened no sites window; then only the restriction
            // picture is kept.
            if (Form40) {
                EXPECT_TRUE(Form40->grab().save(QDir(dir).filePath(QStringLiteral("sites_%1.png").arg(size))));
            }
            // Closing every window lets the next size open a fresh restriction window under its
            // own override.
            platform::releaseAllWindows();
            platform::setScreenSizeOverride({});
        }
    }
}
