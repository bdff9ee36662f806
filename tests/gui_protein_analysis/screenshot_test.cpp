// Screenshots of the protein tools in English and Spanish at two screen
// sizes, and their printed reports as PDF, for a person to look at; taken
// only when YARWICK_SCREENSHOT_DIR names a folder.
#include "core/protein/aminoclasses.h"
#include "core/protein/comparison.h"
#include "core/protein/composition.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/ProteinComparison_form32.h"
#include "gui/protein/Proteinaminoacidtypes_form30.h"
#include "gui/protein/Proteinanalysis_form19.h"
#include "gui/root/startup.h"
#include "window_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace yarwick;

TEST(ProteinToolsLook, ScreenshotsAndReports)
{
    // The test writes files only when this variable names a folder; if it is unset or empty, the
    // test is skipped rather than failed.
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "no picture folder";
    // There are four passes, one for each screen size in each language, and every file name
    // carries a tag such as "800x600_es" so the passes never overwrite each other's pictures.
    for (const QSize screen : { QSize(1366, 768), QSize(800, 600) }) {
        for (const bool spanish : { false, true }) {
            // The override is in place before the startup windows are created, so they are built
            // for this size; it is cleared once, after both loops.
            platform::setScreenSizeOverride(screen);
            TForm1::setCommandLine({});
            root::createStartupWindows();
            platform::setLanguage(spanish ? platform::Language::Spanish : platform::Language::English);
            const QString tag
                = QStringLiteral("%1x%2_%3").arg(screen.width()).arg(screen.height()).arg(spanish ? "es" : "en");
            // The window is shown at the pass's screen size before the grab, so the picture is of
            // the laid-out window and not of its default size.
            auto shoot = [&](QWidget *w, const QString &name) {
                test::showAtSize(w, screen);
                w->grab().save(dir + "/" + name + "_" + tag + ".png");
            };
            // The example is cleaned once and then reused by the analysis window, both comparison
            // editors and the composition count, so all of them work on the same letters.
            const QString example = ClaseSecuencia().CleanSequence(protein::classesExampleText());
            TForm19 *analysis = TForm19::open(example, QStringLiteral("/home/lab/proteins/example.ywk"));
            shoot(analysis, "analysis");

            // The window opens empty, and the example and hydropathy buttons then fill it the way
            // a user would.
            TForm30 *classes = TForm30::open(QString(), QStringLiteral("/home/lab/proteins/example.ywk"));
            classes->BtnSeQExample->click();
            classes->Hydropathy->click();
            shoot(classes, "classes");

            // The comparison window created at startup is used: the full example against its first
            // 200 characters, so the two sides differ in length.
            TForm32 *compare = Form32;
            compare->RichEdit1->setPlainText(example);
            compare->RichEdit2->setPlainText(example.left(200));
            compare->Edit45->setText("Example");
            compare->Edit46->setText("Part of the example");
            compare->ButtonFUNCIONClick();
            // The button is checked before its handler runs, as it would be after a user's press.
            compare->ButtonABRIR->setChecked(true);
            compare->ButtonABRIRClick();
            shoot(compare, "comparison");

            // Reports are printed on the 1366x768 passes only, so each language gets one analysis
            // PDF and one comparison PDF.
            if (screen.width() == 1366) {
                QTextDocument doc;
                QList<QStringList> table;
                const auto composition = protein::countComposition(example);
                // The report takes four fields read back from the analysis window after it has
                // computed them, plus a table built from the composition count.
                platform::fillReport(doc,
                    protein::analysisReport({ analysis->Edit7->text(), analysis->Edit1->text(), analysis->Edit2->text(),
                                                analysis->Edit6->text() },
                        protein::analysisTable(composition, spanish), spanish),
                    platform::ReportStyle { platform::courierFont(15), 0 });
                platform::printDocumentToPdf(doc, dir + "/analysis_report_" + tag + ".pdf", QPageLayout::Portrait);
                protein::ComparisonSide a { "Example", {}, compare->Edit41->text(), compare->Edit42->text() };
                protein::ComparisonSide b { "Part", {}, compare->Edit44->text(), compare->Edit43->text() };
                // Edit[1] to Edit[20] hold the first side's counts and Edit[21] to Edit[40] the
                // second side's, copied in the same order for both.
                for (int r = 1; r <= 20; ++r) {
                    a.counts << compare->Edit[r]->text();
                    b.counts << compare->Edit[r + 20]->text();
                }
                platform::fillReport(
                    doc, protein::comparisonReport(a, b), platform::ReportStyle { platform::courierFont(13), 0 });
                platform::printDocumentToPdf(doc, dir + "/comparison_report_" + tag + ".pdf", QPageLayout::Portrait);
            }
            // Closing every window ends the pass, so the next pass's startup builds its windows
            // under its own size and language.
            platform::releaseAllWindows();
        }
    }
    platform::setScreenSizeOverride(QSize());
}
