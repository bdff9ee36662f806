// Pictures of the alignment, result and list windows for a person to look
// at, and the printed result as PDF; written only when
// YARWICK_SCREENSHOT_DIR names a folder.
#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignmentList_form46.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/printing.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "test_responders.h"
#include "window_shots.h"

#include <QApplication>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace yarwick;

TEST(AlignmentPictures, WindowsInBothLanguagesAndThePrintedResult)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "no picture folder";
    // Four passes, two screen sizes by two languages; each pass builds the start-up windows from
    // nothing and releases them at its end, so no window carries state into the next pass.
    for (const QSize screen : { QSize(1366, 768), QSize(800, 600) }) {
        for (const bool spanish : { false, true }) {
            // The size override is set before the windows are built and cleared only after they
            // are released, so it spans the whole pass.
            platform::setScreenSizeOverride(screen);
            TForm1::setCommandLine({});
            root::createStartupWindows();
            platform::setLanguage(spanish ? platform::Language::Spanish : platform::Language::English);
            Form1->setLanguage(spanish ? platform::Language::Spanish : platform::Language::English);
            TForm4 *w = platform::createCurrent(Form4);
            // Every picture is taken at the screen's width and 30 pixels less than its height,
            // e.g. 1366 by 738 for the larger screen.
            test::showAtSize(w, QSize(screen.width(), screen.height() - 30));
            w->ButtonABRIR->click();
            w->BtnSeQExample->click();
            w->ButtonABRIR->click();
            // The stem names the pass, e.g. "<dir>/align_800x600_es_", and each picture adds the
            // window's name, as in "align_800x600_es_form4.png".
            const QString stem = QStringLiteral("%1/align_%2x%3_%4_")
                                     .arg(dir)
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .arg(spanish ? QStringLiteral("es") : QStringLiteral("en"));
            // Pending layout and paint events run before the grab, so the picture shows the window
            // as laid out after the clicks.
            QApplication::processEvents();
            w->grab().save(stem + QStringLiteral("form4.png"));
            TForm55 *r = Form55.data();
            // The result window must exist once the alignment has run; without it the rest of the
            // pass would dereference a null pointer.
            ASSERT_TRUE(r);
            r->showNormal();
            r->resize(screen.width(), screen.height() - 30);
            QApplication::processEvents();
            r->grab().save(stem + QStringLiteral("form55.png"));
            // Adding the result to the list fills the list window that is grabbed next.
            r->BitADDToLIST->click();
            TForm46 *list = Form46.data();
            list->resize(screen.width(), screen.height() - 30);
            QApplication::processEvents();
            list->grab().save(stem + QStringLiteral("form46.png"));
            // Printing is checked once only, in the wide English pass; the other three passes take
            // pictures alone.
            if (screen.width() == 1366 && !spanish) {
                test::CapturedPrints prints;
                test::ScriptedDialogs dialogs;
                // One "yes" is queued for the print dialog, and exactly one captured job shows the
                // click printed once.
                dialogs.printAnswers.enqueue(true);
                r->ButtonPRINT->click();
                ASSERT_EQ(prints.jobs.size(), 1);
                // The result's print document is also written as a landscape PDF beside the
                // pictures.
                platform::printDocumentToPdf(
                    *r->RPrint, dir + QStringLiteral("/align_result.pdf"), QPageLayout::Landscape);
            }
            platform::releaseAllWindows();
            platform::setScreenSizeOverride({});
        }
    }
}
