// The translation window on a long sequence, driven offscreen as the user
// would: "1 letter code" (type check, three frames, all-frames view in the
// result pane), its two halves alone (the three frames, and the all-frames
// view written into the pane in place of a one-frame view) and "Label Met
// and Stops" on that view, and the translation graph window's "Label Met
// and Stops" over its pane of the three frames. The core kernels' own figures are in
// bench_translation. Each run reports the process's peak memory beside the
// sequence's length.
#include "../tests/core_restriction/cut_helpers.h"
#include "gui/app/Inicio_form1.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/progress.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/Translationgraphic_form17.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace {

TForm3 *loadedWindow(qsizetype n)
{
    static qsizetype loaded = -1;
    if (loaded != n) {
        // Loaded as a sequence file or a hand-over loads it: through the editor part.
        Form3->editor().setText(yarwick::restriction::testing::cachedRandomSequence(n));
        loaded = n;
    }
    return Form3.data();
}

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMb(QByteArrayView key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key) && line.size() > key.size() && line[key.size()] == ':')
            return line.mid(key.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Starts the peak afresh from what the process holds now (the sequence
// loaded, the window set up), so that the rise is the command's own.
double startPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
    return statusMb("VmRSS");
}

void finish(benchmark::State &state, double before)
{
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    yarwick::bench::reportPeakMemory(state);
    state.counters["peak_MB"] = statusMb("VmHWM");
    state.counters["rise_MB"] = statusMb("VmHWM") - before;
}

// Each press translates afresh: the pane is emptied between presses, so
// that none of them finds the view it would write already there.
void BM_WindowOneLetterCode(benchmark::State &state)
{
    TForm3 *w = loadedWindow(state.range(0));
    const double before = startPeak();
    for (auto _ : state) {
        w->Btn1LetterCode->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        w->ButtonUpButtonsClick();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    finish(state, before);
}

// "1 letter code" as above, noting when its first report comes and the
// longest wait between reports, from the press to the end of the view.
void BM_WindowOneLetterCodeReports(benchmark::State &state)
{
    TForm3 *w = loadedWindow(state.range(0));
    const double before = startPeak();
    yarwick::bench::timeReports(
        state, [w] { w->Btn1LetterCode->click(); }, [w] { w->ButtonUpButtonsClick(); });
    finish(state, before);
}

void BM_WindowThreeFrames(benchmark::State &state)
{
    TForm3 *w = loadedWindow(state.range(0));
    w->Btn1LetterCodeClick();
    const double before = startPeak();
    for (auto _ : state)
        w->BtnFuncionTraducirClick();
    finish(state, before);
}

// "All frames" pressed while "Frame 1 only" is shown, so that each press
// writes its view afresh.
void BM_WindowAllFramesView(benchmark::State &state)
{
    TForm3 *w = loadedWindow(state.range(0));
    w->Btn1LetterCodeClick();
    const double before = startPeak();
    for (auto _ : state) {
        state.PauseTiming();
        w->Button11->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w->Button5->click();
        QCoreApplication::processEvents();
    }
    finish(state, before);
}

void BM_WindowLabelMetAndStops(benchmark::State &state)
{
    TForm3 *w = loadedWindow(state.range(0));
    w->Btn1LetterCodeClick();
    const double before = startPeak();
    for (auto _ : state) {
        w->AdvSmoothButton2->click();
        QCoreApplication::processEvents();
    }
    finish(state, before);
}

// The graph window opened on the long sequence's frames once; each press
// clears the pane's marks and sets them again over the whole pane.
void BM_GraphLabelMetAndStops(benchmark::State &state)
{
    TForm3 *w = loadedWindow(state.range(0));
    w->Btn1LetterCodeClick();
    w->BitGraphic->click();
    QCoreApplication::processEvents();
    TForm17 *g = Form17.data();
    if (!g) {
        state.SkipWithError("no graph window");
        return;
    }
    const double before = startPeak();
    for (auto _ : state) {
        g->AdvSmoothButton1->click();
        QCoreApplication::processEvents();
    }
    yarwick::platform::releaseWindow(g);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    finish(state, before);
}

#define WINDOW_BENCH(name)                                                                                             \
    BENCHMARK(name)                                                                                                    \
        ->Arg(50'000)                                                                                                  \
        ->Arg(1'000'000)                                                                                               \
        ->Arg(5'000'000)                                                                                               \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Complexity(benchmark::oN)

WINDOW_BENCH(BM_WindowOneLetterCode);
BENCHMARK(BM_WindowOneLetterCodeReports)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);
WINDOW_BENCH(BM_WindowThreeFrames);
WINDOW_BENCH(BM_WindowAllFramesView);
WINDOW_BENCH(BM_WindowLabelMetAndStops);
WINDOW_BENCH(BM_GraphLabelMetAndStops);

} // namespace

int main(int argc, char **argv)
{
    yarwick::bench::AnswerYes answers;
    return yarwick::bench::runWindowBenchmarks(argc, argv, answers, [] {
        TForm1::setCommandLine({});
        yarwick::root::createStartupWindows();
        Form3->show();
    });
}
