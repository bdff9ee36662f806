// The restriction window's "Cut lineal" on a random sequence with every
// catalogue entry selected, driven offscreen through the real window at
// 1366x768: type check, site search, cut positions, the text map written
// into the editor and shown, and the sites window filled. Then six cuts in
// a row in one window, whose heap after the last must be what one cut
// leaves.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/restriction/Restriction_form2.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <unistd.h>

namespace {

using yarwick::bench::heapMegabytes;
using yarwick::bench::randomDna;

// The memory the process holds now, in megabytes.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

// The restriction window emptied, then the sequence loaded and every entry
// selected, outside the timing.
TForm2 *loadWithEveryEntry(benchmark::State &state, const QString &dna)
{
    state.PauseTiming();
    TForm2 *w = Form2;
    w->BtnNewClick();
    w->RichEdit6 = dna;
    w->setEditorText(dna);
    w->ButSELECTALLEnzymesClick();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    return w;
}

void BM_CutLinealAllEntries(benchmark::State &state)
{
    const QString dna = randomDna(state.range(0));
    qsizetype mapChars = 0;
    qsizetype lines = 0;
    double beforeCut = 0;
    double firstCutPeak = 0;
    for (auto _ : state) {
        TForm2 *w = loadWithEveryEntry(state, dna);
        if (beforeCut == 0)
            beforeCut = residentMegabytes();
        w->BtnCutLineal->click();
        QCoreApplication::processEvents();
        if (firstCutPeak == 0)
            firstCutPeak = yarwick::bench::peakMemoryMb();
        mapChars = w->RichEdit9.size();
        lines = w->ListBox1.size();
    }
    state.counters["list_lines"] = static_cast<double>(lines);
    state.counters["map_chars"] = static_cast<double>(mapChars);
    yarwick::bench::reportPeakMemory(state);
    // What a cut asks of memory over the process as it stood before the
    // first cut, sequence loaded: the first cut alone, and with the later
    // cut, which runs while the results of the one before are still kept.
    state.counters["rss_before_cut_MB"] = beforeCut;
    state.counters["peak_rise_1st_cut_MB"] = firstCutPeak - beforeCut;
    state.counters["peak_rise_MB"] = yarwick::bench::peakMemoryMb() - beforeCut;
}

// One window, six cuts of the same sequence, each after "Reset" and "Select
// All Enzymes": the heap after the first cut and after the sixth.
void BM_SixCutsInARow(benchmark::State &state)
{
    const QString dna = randomDna(state.range(0));
    double afterOne = 0;
    double afterSix = 0;
    for (auto _ : state) {
        TForm2 *w = loadWithEveryEntry(state, dna);
        for (int cut = 1; cut <= 6; ++cut) {
            // A map on show is cut again from the sequence it came from.
            if (cut > 1) {
                w->BtnReload->click();
                w->ButSELECTALLEnzymes->click();
            }
            w->BtnCutLineal->click();
            QCoreApplication::processEvents();
            if (cut == 1)
                afterOne = heapMegabytes();
        }
        afterSix = heapMegabytes();
    }
    state.counters["heap_after_1_MB"] = afterOne;
    state.counters["heap_after_6_MB"] = afterSix;
    yarwick::bench::reportPeakMemory(state);
}
BENCHMARK(BM_CutLinealAllEntries)
    ->Arg(50'000)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_SixCutsInARow)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    yarwick::bench::AnswerYes answers;
    return yarwick::bench::runWindowBenchmarks(argc, argv, answers, [] { TForm2::open(false)->resize(1366, 768); });
}
