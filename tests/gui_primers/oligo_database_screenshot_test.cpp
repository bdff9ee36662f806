// Pictures of the oligo analysis and primer database windows for a person
// to look at, at two screen sizes, with a 500-row primer table, and the
// database report as a PDF; written only when YARWICK_SCREENSHOT_DIR names
// a folder.
#include "core/primers/primerdatabase.h"
#include "gui/grid/gridpart.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/printing.h"
#include "gui/platform/windows.h"
#include "gui/primers/OligoAnalysis_form26.h"
#include "gui/primers/PrimerDatabase_form25.h"
#include "gui/root/startup.h"

#include <QDir>
#include <QLineEdit>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace yarwick;

TEST(OligoAndDatabasePictures, TwoSizesAndTheReport)
{
    // The pictures are for a person to look at, so without a folder to write them to the test does
    // nothing.
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "YARWICK_SCREENSHOT_DIR not set";
    platform::setLanguage(platform::Language::English);
    // The handover entries are registered fresh so the forms below can be opened; they are
    // registered again at the end to undo the primerPairs replacement for later tests.
    root::registerSourcesAndEntries();
    QStringList sense, antisense;
    // 250 pairs give 500 rows; each sense name differs by its number and by a tail of 0 to 4
    // letters from "ACGT", chosen by i % 5.
    for (int i = 0; i < 250; ++i) {
        sense << QStringLiteral("%1-AGCTTGCATGCCTGCAGG%2").arg(i * 7 + 1).arg(QStringLiteral("ACGT").left(i % 5));
        antisense << QStringLiteral("GACCTGCAGGCATGCAAGCT-%1").arg(i * 7 + 400);
    }
    // The entry captures sense and antisense by reference, so it is only valid until the
    // registration at the end of the test.
    handover::entries().primerPairs = [&] { return handover::PrimerPairs { sense, antisense, {}, {} }; };
    for (const QSize size : { QSize(1366, 768), QSize(800, 600) }) {
        // The override makes the windows open and fit as they would on a screen of this size; it
        // is cleared after each pass.
        platform::setScreenSizeOverride(size);
        handover::entries().oligoAnalysis(true, "AGCTTGCATGCCTGCAGGTC", "GAATTCGGATCCAAGCTTGC", "101", "480");
        TForm26 *o = Form26.data();
        // The window is taken out of any maximized or minimized state first, so resize gives the
        // picture exactly this size.
        o->setWindowState(Qt::WindowNoState);
        o->resize(size);
        o->grab().save(QDir(dir).filePath(QStringLiteral("oligo_%1x%2.png").arg(size.width()).arg(size.height())));

        handover::entries().primerDatabase(platform::Language::English);
        TForm25 *d = Form25.data();
        d->setWindowState(Qt::WindowNoState);
        d->resize(size);
        d->AdvSmoothButton8Click();
        d->grab().save(QDir(dir).filePath(QStringLiteral("primerdb_%1x%2.png").arg(size.width()).arg(size.height())));
        if (size.width() == 1366) {
            // The report shows what shownPath makes of a long, deeply nested path.
            d->Edit24->setText(primerdb::shownPath(QStringLiteral("/home/lab/primers/2024/spring/cloning-set.YWP")));
            QTextDocument report;
            // The integer 8 is the report's font size in points.
            platform::fillReport(report, primerdb::reportLines(d->Edit24->text(), d->Grid->table()), 8);
            platform::printDocumentToPdf(report, QDir(dir).filePath("primerdb_report.pdf"), QPageLayout::Landscape);
        }
        // The windows are released so that the next size opens them anew under its own screen
        // override.
        platform::releaseAllWindows();
        platform::setScreenSizeOverride({});
    }
    root::registerSourcesAndEntries();
}
