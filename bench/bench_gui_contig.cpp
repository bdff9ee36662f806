// The contig window on a long upstream read and a short downstream one,
// driven offscreen as the user would: A and B set as a paste sets them, the
// Contig command (type checks, search, the rows in blocks of 80) and the
// Join that follows it (the contig and its red run in the result pane). The
// core search and join alone are in bench_contig. A search cancelled at its
// first progress report shows how soon the user can stop it and that the
// window then stands as it was.
#include "gui/alignment/Contig_form31.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/progress.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace {

// A of range(0) bases; B of range(1) bases that starts with A's last 200.
void setPair(TForm31 *w, const benchmark::State &state)
{
    const QString a = yarwick::bench::randomDna(state.range(0), 31);
    const QString b = a.right(200) + yarwick::bench::randomDna(state.range(1) - 200, 32);
    // Through the window's entry, as a hand-over or an open puts them in:
    // the panes are the editor part, not bare text edits.
    w->takePair(a, QStringLiteral("A"), b, QStringLiteral("B"));
}

void finish(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
}

void BM_ContigWindowSetTexts(benchmark::State &state)
{
    TForm31 *w = Form31.data();
    for (auto _ : state) {
        setPair(w, state);
        QCoreApplication::processEvents();
        state.PauseTiming();
        w->takePair(QString(), QString(), QString(), QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    finish(state);
}

void BM_ContigWindowSearch(benchmark::State &state)
{
    TForm31 *w = Form31.data();
    setPair(w, state);
    for (auto _ : state) {
        w->BtnCONTIG->click();
        QCoreApplication::processEvents();
    }
    finish(state);
}

void BM_ContigWindowJoin(benchmark::State &state)
{
    TForm31 *w = Form31.data();
    setPair(w, state);
    w->BtnCONTIG->click();
    for (auto _ : state) {
        w->BtnJoin->click();
        QCoreApplication::processEvents();
    }
    finish(state);
}

// Stands in for the user who presses Cancel at the first report; notes when
// that report came.
class CancelAtFirstReport : public yarwick::platform::ProgressResponder {
public:
    bool report(const QString &, double) override
    {
        if (firstMs < 0)
            firstMs = double(clock.nsecsElapsed()) / 1e6;
        return false;
    }
    QElapsedTimer clock;
    double firstMs = -1;
};

void BM_ContigWindowSearchCancelled(benchmark::State &state)
{
    TForm31 *w = Form31.data();
    setPair(w, state);
    const QString before = w->sequenceA();
    const bool joinShown = w->BtnJoin->isVisible();
    CancelAtFirstReport cancel;
    yarwick::platform::ProgressResponder *previous = yarwick::platform::setProgressResponder(&cancel);
    double firstMs = 0;
    for (auto _ : state) {
        cancel.firstMs = -1;
        cancel.clock.start();
        w->BtnCONTIG->click();
        QCoreApplication::processEvents();
        firstMs = std::max(firstMs, cancel.firstMs);
    }
    yarwick::platform::setProgressResponder(previous);
    state.counters["first_report_ms"] = firstMs;
    state.counters["unchanged"] = w->sequenceA() == before && w->BtnJoin->isVisible() == joinShown ? 1 : 0;
    finish(state);
}

// A whole Contig press on two long reads of the same length: when its
// first report comes, the longest wait between reports, and the process's
// peak beside the two texts (two bytes a character). Run one size per
// process to read its peak.
void BM_ContigWindowSearchReports(benchmark::State &state)
{
    TForm31 *w = Form31.data();
    setPair(w, state);
    QCoreApplication::processEvents();
    const double before = yarwick::bench::peakMemoryMb();
    yarwick::bench::timeReports(state, [w] { w->BtnCONTIG->click(); });
    state.counters["peak_MB"] = yarwick::bench::peakMemoryMb();
    state.counters["rise_MB"] = yarwick::bench::peakMemoryMb() - before;
    state.counters["texts_MB"]
        = double((state.range(0) + state.range(1)) * qsizetype(sizeof(QChar))) / (1024.0 * 1024.0);
    finish(state);
}

#define CONTIG_BENCH(name)                                                                                             \
    BENCHMARK(name)->Args({ 100'000, 10'000 })->Args({ 1'000'000, 10'000 })->Unit(benchmark::kMillisecond)

CONTIG_BENCH(BM_ContigWindowSetTexts);
CONTIG_BENCH(BM_ContigWindowSearch);
CONTIG_BENCH(BM_ContigWindowJoin);
CONTIG_BENCH(BM_ContigWindowSearchCancelled);
BENCHMARK(BM_ContigWindowSearchReports)
    ->Args({ 1'000'000, 1'000'000 })
    ->Args({ 5'000'000, 5'000'000 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    yarwick::bench::AnswerYes answers;
    return yarwick::bench::runWindowBenchmarks(argc, argv, answers, [] {
        TForm1::setCommandLine({});
        yarwick::root::createStartupWindows();
        TForm31 *w = yarwick::platform::createCurrent(Form31);
        w->resize(1366, 738);
        w->show();
    });
}
