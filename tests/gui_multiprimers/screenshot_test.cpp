// Pictures of the multi-sequence and SNP windows for a person to look at,
// in English and Spanish at two screen sizes; written only when
// YARWICK_SCREENSHOT_DIR names a folder.
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/windows.h"
#include "gui/primers/MultiPrimers_form33.h"
#include "gui/primers/SnpPrimers_form28.h"
#include "gui/root/startup.h"
#include "pictures.h"
#include "test_responders.h"

#include "../gui_primers/mouse.h"
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>

using namespace yarwick;

TEST(MultiPrimerWindowPictures, EnglishAndSpanishAtTwoSizes)
{
    // The folder comes from the environment. Without it the test is skipped, so ordinary runs
    // write no files.
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "YARWICK_SCREENSHOT_DIR not set";
    // forEachPictureWindow builds a fresh window for each language and screen size and releases it
    // after this lambda returns. Every picture therefore starts from the same state.
    forEachPictureWindow([&dir](TForm33 *w, const QString &tag) {
        {
            // The scripted answers last only until this block ends, so they cover just the two
            // clicks inside it. The second answer is Yes.
            test::ScriptedMessages m;
            m.expect("");
            m.expect("", platform::Answer::Yes);
            w->Button2Click();
            w->BtnPRIMERSClick();
        }
        QListView *list = w->LBSame;
        // Row 1 is clicked only when the list holds at least two rows, so a short result list is
        // never clicked past its end.
        if (list->model()->rowCount() > 1)
            test::leftClick(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
        // Lets the click's effects run and be painted before the window is grabbed.
        QApplication::processEvents();
        // With YARWICK_DEBUG_SIZES set, the object name, size hints and size of each listed widget
        // are logged next to the picture being taken.
        if (qEnvironmentVariableIsSet("YARWICK_DEBUG_SIZES"))
            for (QWidget *c : { static_cast<QWidget *>(w->PanelSimDif), static_cast<QWidget *>(w->REsecuence),
                     static_cast<QWidget *>(w->AdvSmoothPanel1), static_cast<QWidget *>(w->Panel20), w->centralWidget(),
                     static_cast<QWidget *>(w->ScrollBox1) })
                qInfo() << c->objectName() << c->minimumSizeHint() << c->sizeHint() << c->size();
        w->grab().save(QDir(dir).filePath(QStringLiteral("multiprimers_%1.png").arg(tag)));
        // The SNP picture is saved only when that window exists.
        if (Form28)
            Form28->grab().save(QDir(dir).filePath(QStringLiteral("snpprimers_%1.png").arg(tag)));
        {
            test::ScriptedMessages m;
            m.expect("");
            w->Button3Click();
        }
        // The second multi-sequence picture is taken after the length search, with the second pair
        // selected when there is one.
        w->BtnFindLPClick();
        QListView *pairs = w->ListBoxSense;
        if (pairs->model()->rowCount() > 1)
            test::leftClick(pairs->viewport(), pairs->visualRect(pairs->model()->index(1, 0)).center());
        w->grab().save(QDir(dir).filePath(QStringLiteral("multiprimers_length_%1.png").arg(tag)));
    });
}
