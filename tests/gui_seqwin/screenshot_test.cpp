// Pictures of the five sequence windows for a person to look at; written
// only when YARWICK_SCREENSHOT_DIR names a folder.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "gui/seqwin/SequenceWindow.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace yarwick;

namespace {

// Tiles the grabs of the windows into a grid of three columns and two rows, each grab scaled into
// a cell half the given size. For each = 1366x738 a cell is 683x369 and the image 2049x738.
QImage sideBySide(const QList<SequenceEditorForm *> &windows, const QSize &each)
{
    const int columns = 3;
    const QSize cell = each / 2;
    QImage out(cell.width() * columns, cell.height() * 2, QImage::Format_RGB32);
    // Dark grey fills the sixth cell, which stays empty when five windows are drawn.
    out.fill(Qt::darkGray);
    QPainter p(&out);
    for (int i = 0; i < windows.size(); ++i) {
        const QPixmap shot = windows[i]->grab();
        // Window i goes to column i % 3 and row i / 3. Index 3 lands at (0, 369) for 683x369
        // cells. drawPixmap scales the grab into the cell's rectangle.
        p.drawPixmap(QRect(QPoint((i % columns) * cell.width(), (i / columns) * cell.height()), cell), shot);
    }
    return out;
}

} // namespace

TEST(SequenceWindowPictures, FiveWindowsInBothLanguages)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    // Without a folder the test checks nothing and is reported as skipped.
    if (dir.isEmpty())
        GTEST_SKIP() << "no picture folder";
    for (const QSize screen : { QSize(1366, 768), QSize(800, 600) }) {
        platform::setScreenSizeOverride(screen);
        TForm1::setCommandLine({});
        root::createStartupWindows();
        Form1->FormCreate();
        // The main window is the first of the five, followed by Sequence 2 to 5 in order.
        QList<SequenceEditorForm *> windows { Form1 };
        for (int n = 2; n <= 5; ++n)
            windows << SequenceWindow::window(n);
        for (const bool spanish : { false, true }) {
            if (spanish)
                Form1->BitEspanolClick();
            for (SequenceEditorForm *w : windows) {
                w->resize(screen.width(), screen.height() - 30);
                w->show();
                if (auto *s = qobject_cast<SequenceWindow *>(w)) {
                    // Each sequence window's language button is run, so its texts follow the
                    // language in force before the grab.
                    s->ButtonIDIOMAClick();
                    // The pattern has 25 letters and window n gets it n times: 50 letters in
                    // window 2, 125 in window 5. The pictures therefore differ in text length.
                    s->RichEdit1->setPlainText(QStringLiteral("ACGTTGCAAGGCTTAACCGGTTAGC").repeated(s->number()));
                }
            }
            const QString name = QStringLiteral("%1/seqwin_%2x%3_%4.png")
                                     .arg(dir)
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .arg(spanish ? QStringLiteral("es") : QStringLiteral("en"));
            EXPECT_TRUE(sideBySide(windows, QSize(screen.width(), screen.height() - 30)).save(name));
            // At 800x600 window 2 is also saved alone, at its own size.
            if (screen.width() == 800) {
                const QString one = QStringLiteral("%1/seqwin2_800x600_%2.png").arg(dir, spanish ? "es" : "en");
                EXPECT_TRUE(SequenceWindow::window(2)->grab().save(one));
            }
        }
        // Windows are released and the language unset for each screen size. The next size then
        // starts from freshly built windows with no language set.
        platform::releaseAllWindows();
        platform::setLanguage(platform::Language::Unset);
    }
    // An empty size clears the override, so later tests see the real screen.
    platform::setScreenSizeOverride(QSize());
}
