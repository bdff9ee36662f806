#include "gui/root/startup.h"

#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignResult_form56.h"
#include "gui/alignment/AlignResult_form57.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/app/FileBrowser_form21.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/application.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/primers/SnpPrimers_form28.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/protein/Protein3_form52.h"
#include "gui/protein/Protein4_form53.h"
#include "gui/protein/Protein5_form54.h"
#include "gui/protein/ProteinComparison_form32.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/translation/Translation_form3.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QScreen>
#include <exception>

namespace yarwick::root {

namespace {

    // The window is built hidden, made current and through its creation step
    // when its reference is first used (by a launcher, a hand-over, a show).
    template <class T> void startupWindow(platform::StartupReference<T> &reference)
    {
        reference.buildOnFirstUse([&reference] {
            T *window = platform::createCurrent(reference);
            if constexpr (requires { window->FormCreate(); })
                runCreationStep([window] { window->FormCreate(); });
        });
    }

} // namespace

void runCreationStep(const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &e) {
        platform::inform(QStringLiteral("Yarwick21"), QString::fromUtf8(e.what()));
    } catch (...) {
        platform::inform(QStringLiteral("Yarwick21"), QString());
    }
}

void createOtherStartupWindows()
{
    // In the order start-up names them; a window nobody uses is never built.
    startupWindow(Form10);
    startupWindow(Form11);
    startupWindow(Form12);
    startupWindow(Form13);
    startupWindow(Form29);
    startupWindow(Form51);
    startupWindow(Form52);
    startupWindow(Form53);
    startupWindow(Form54);
    startupWindow(Form39);
    startupWindow(Form3);
    startupWindow(Form4);
    startupWindow(Form2);
    startupWindow(Form32);
    startupWindow(Form55);
    startupWindow(Form56);
    startupWindow(Form57);
    startupWindow(Form21);
    startupWindow(Form28);
    startupWindow(Form58);
    registerSourcesAndEntries();
}

void createStartupWindows()
{
    // The main window's creation step runs before any other window exists,
    // so every later one already sees the language flag.
    platform::createCurrent(Form1);
    Form1->FormCreate();
    createOtherStartupWindows();
}

int run(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Yarwick21"));
    // File names come as the bytes the file system holds, UTF-8 or not.
    TForm1::setCommandLine(platform::commandLineArguments());
    try {
        createStartupWindows();
        // Without a window manager a maximise request is not honoured: start
        // from the whole available screen.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            Form1->setGeometry(screen->availableGeometry());
        Form1->showMaximized();
        // With YARWICK_QUIT_WHEN_IDLE set the program ends as soon as the
        // main window is shown and the loop has nothing left to do: what
        // tools/startup_bench.sh times.
        if (qEnvironmentVariableIsSet("YARWICK_QUIT_WHEN_IDLE"))
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app,
                [] { QCoreApplication::exit(0); });
        app.exec();
    } catch (const std::exception &e) {
        platform::inform(QStringLiteral("Yarwick21"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        platform::inform(QStringLiteral("Yarwick21"), QString());
    }
    platform::releaseAllWindows();
    return 0;
}

} // namespace yarwick::root
