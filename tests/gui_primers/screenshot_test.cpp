// Pictures of the primer window for a person to look at, in English and
// Spanish at two screen sizes; written only when YARWICK_SCREENSHOT_DIR
// names a folder.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/primers/Primers_form23.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include "mouse.h"
#include <QDir>
#include <QListView>
#include <QPushButton>

using namespace yarwick;

TEST(PrimerWindowPictures, EnglishAndSpanishAtTwoSizes)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "YARWICK_SCREENSHOT_DIR not set";
    // Four pictures in all, two sizes for each of two languages, each saved under its language and
    // size, e.g. primers_Es_800x600.png.
    for (const QSize size : { QSize(1366, 768), QSize(800, 600) }) {
        for (const char *lang : { "En", "Es" }) {
            // Each pass sets the size override and builds its own startup windows; the end of the
            // pass releases them and clears the override.
            platform::setScreenSizeOverride(size);
            TForm1::setCommandLine({});
            root::createStartupWindows();
            Form1->BitOPENPRIMERSClick();
            TForm23 *w = Form23.data();
            w->setWindowState(Qt::WindowNoState);
            w->resize(size);
            {
                // One message box is scripted for the language and example steps only; its scope
                // closes before the list is used.
                test::ScriptedMessages m;
                m.expect("");
                w->setPrimerLanguage(platform::languageOfFlag(QString::fromLatin1(lang)));
                w->ButtonIDIOMA();
                w->BtnSeQExampleClick();
            }
            w->BtnPRIMERSClick();
            QListView *list = w->ListBoxSense;
            // Clicks the centre of the second row (index 1) of ListBoxSense, so the picture is
            // taken after a row has been clicked.
            test::leftClick(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
            w->grab().save(QDir(dir).filePath(QStringLiteral("primers_%1_%2x%3.png")
                                                  .arg(QString::fromLatin1(lang))
                                                  .arg(size.width())
                                                  .arg(size.height())));
            platform::releaseAllWindows();
            platform::setScreenSizeOverride({});
        }
    }
}
