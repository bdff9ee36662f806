// A long paste into the sequence editor of every window that takes one,
// driven offscreen as the user does it: the clipboard holds random DNA, the
// editor has the focus and Ctrl+V goes to it, so the window's own paste
// handler, route and type check all run. Each benchmark is one window and
// one size: total time (to the end of the events the paste left behind),
// gap_ms (the longest time the window took no events, the layout that goes
// on in steps afterwards included), settled_ms (how long until that layout
// was done), reports (how often a progress box could take events) and the
// memory. The real box takes events only once it shows, after a second: a
// paste whose total passes a second holds the window at least that long.
// peak_MB is the process's peak so far: run one benchmark per process to
// read it per window and size, e.g.
//   bench_gui_paste --benchmark_filter='Paste/TForm2/5000000/'
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/app/Inicio_form1.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/progress.h"
#include "gui/platform/windows.h"
#include "gui/primers/Primers_form23.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"
#include "gui/translation/Translation_form3.h"
#include "gui/twoseq/TwoSequences_form43.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

using yarwick::editor::TextEditor;

// Stands in for the progress box and keeps the longest stretch in which the
// window took no events: a report is where the real box takes them, and a
// timer that fires is an event taken. The key press and the end of the
// events it left behind (the layout among them) close the stretches.
struct GapWatch : yarwick::platform::ProgressResponder {
    QElapsedTimer clock;
    QTimer tick;
    qint64 last = 0;
    qint64 longest = 0;
    int reports = 0;
    GapWatch()
    {
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [this] { mark(); });
    }
    void start()
    {
        clock.start();
        last = 0;
        tick.start();
    }
    void stop()
    {
        mark();
        tick.stop();
    }
    bool report(const QString &, double) override
    {
        ++reports;
        mark();
        return true;
    }
    void mark()
    {
        if (!clock.isValid())
            return;
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
};

// The window's input editor, the window opened and shown on first use.
struct Target {
    const char *name;
    std::function<QTextEdit *()> editor;
};

template <class Window> QTextEdit *shown(Window *w, QTextEdit *edit)
{
    w->showNormal();
    w->resize(1366, 738);
    return edit;
}

const Target kTargets[] = {
    { "TForm1", [] { return shown(Form1.data(), Form1->RichEdit1); } },
    { "TForm2",
        [] {
            static TForm2 *w = TForm2::open(false);
            return shown(w, w->RichEdit1);
        } },
    { "TForm3",
        [] {
            static TForm3 *w = TForm3::open();
            return shown(w, w->RichEdit1);
        } },
    { "TForm4",
        [] {
            static TForm4 *w = TForm4::open();
            return shown(w, w->RichEdit1);
        } },
    { "TForm31",
        [] {
            static TForm31 *w = TForm31::open();
            return shown(w, w->RichEdit7);
        } },
    { "TForm39",
        [] {
            static TForm39 *w = TForm39::open();
            return shown(w, w->RichEdit1);
        } },
    { "TForm43",
        [] {
            static TForm43 *w = TForm43::open();
            return shown(w, w->RichEdit1);
        } },
    { "TForm23",
        [] {
            static TForm23 *w = TForm23::open();
            return shown(w, w->RichEdit2);
        } },
};

TextEditor *partOf(QTextEdit *edit)
{
    for (TextEditor *part : edit->window()->findChildren<TextEditor *>())
        if (part->widget() == edit)
            return part;
    return nullptr;
}

// Lets the events run until the editor's layout, which goes on in steps
// after the paste, has stopped growing; the time it took, in milliseconds.
double settle(QTextEdit *edit)
{
    QElapsedTimer clock;
    clock.start();
    int still = 0;
    int height = -1;
    while (still < 10 && clock.elapsed() < 120'000) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        const int now = edit->verticalScrollBar()->maximum();
        still = now == height ? still + 1 : 0;
        height = now;
    }
    return double(clock.elapsed());
}

void pressPaste(QTextEdit *edit)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(edit, &release);
}

void pasteInto(benchmark::State &state, const Target &target)
{
    using namespace yarwick;
    const double before = bench::residentMemoryMb();
    QApplication::clipboard()->setText(bench::randomDna(state.range(0)));
    QTextEdit *edit = target.editor();
    TextEditor *part = partOf(edit);
    if (!part) {
        state.SkipWithError("no editor part behind the editor");
        return;
    }
    GapWatch watch;
    double settled = 0;
    auto *previous = platform::setProgressResponder(&watch);
    for (auto _ : state) {
        state.PauseTiming();
        part->setText(QString());
        QApplication::setActiveWindow(edit->window());
        edit->setFocus();
        QCoreApplication::processEvents();
        if (!edit->hasFocus())
            state.SkipWithError("the editor has no focus");
        state.ResumeTiming();
        watch.start();
        pressPaste(edit);
        QCoreApplication::processEvents();
        state.PauseTiming();
        settled += settle(edit);
        watch.stop();
        state.ResumeTiming();
        state.PauseTiming();
        if (part->length() != state.range(0))
            state.SkipWithError("the sequence did not arrive");
        state.ResumeTiming();
    }
    platform::setProgressResponder(previous);
    state.counters["gap_ms"] = double(watch.longest);
    state.counters["settled_ms"] = settled / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["reports"]
        = double(watch.reports) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    bench::reportPeakRise(state, before);
}

} // namespace

int main(int argc, char **argv)
{
    yarwick::bench::AnswerYes answers;
    return yarwick::bench::runWindowBenchmarks(argc, argv, answers, [] {
        TForm1::setCommandLine({});
        yarwick::bench::showMainWindow(QSize(1400, 800));
        for (const Target &target : kTargets)
            benchmark::RegisterBenchmark((std::string("Paste/") + target.name).c_str(),
                [&target](benchmark::State &state) { pasteInto(state, target); })
                ->Arg(1'000'000)
                ->Arg(5'000'000)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(2);
    });
}
