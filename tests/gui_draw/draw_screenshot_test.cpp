// Pictures of the drawing window for a person to look at, in English and
// Spanish at two screen sizes, with a sequence loaded; written only when
// YARWICK_SCREENSHOT_DIR names a folder.
#include "gui/app/Inicio_form1.h"
#include "gui/draw/Draw_form41.h"
#include "gui/handover/sources.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

using namespace yarwick;

// Each of the four rounds starts the program from nothing, so a picture never shows what an
// earlier size or language left behind.
TEST(DrawWindowPictures, EnglishAndSpanishAtTwoSizes)
{
    // An unset or empty variable skips the whole test, so nothing is grabbed or written.
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "YARWICK_SCREENSHOT_DIR not set";
    for (const QSize size : { QSize(1366, 768), QSize(800, 600) }) {
        for (const bool spanish : { false, true }) {
            // The override is set before the startup windows exist so the drawing window opens for
            // that screen; it is cleared only after every window is released.
            platform::setScreenSizeOverride(size);
            TForm1::setCommandLine({});
            root::createStartupWindows();
            if (spanish)
                Form1->BitEspanolClick();
            Form1->BitOPENDRAWClick();
            TForm41 *w = Form41.data();
            ASSERT_TRUE(w);
            w->setWindowState(Qt::WindowNoState);
            w->resize(size);
            handover::SequenceValue v;
            v.available = true;
            v.text = QStringLiteral("GATTACACCGGTTAACG").repeated(40);
            v.record.name = QStringLiteral("insert");
            // Button index 2 opens sequence 3, so the provider is installed just around that click
            // and removed at once.
            handover::provideSequence(3, [v] { return v; });
            w->BitOPENSEQ[2]->click();
            handover::provideSequence(3, {});
            // Pending layout and painting run before the grab.
            QCoreApplication::processEvents();
            // Names come out as draw_En_1366x768.png, draw_Es_800x600.png and so on.
            w->grab().save(QDir(dir).filePath(
                QStringLiteral("draw_%1_%2x%3.png").arg(spanish ? "Es" : "En").arg(size.width()).arg(size.height())));
            platform::releaseAllWindows();
            platform::setScreenSizeOverride({});
        }
    }
}
