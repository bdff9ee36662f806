// The restriction window's "Cut lineal" on a random 5 Mb sequence with every
// catalogue entry selected, driven offscreen through the real window: type
// check, site search, cut positions, the text map written into the editor
// and its hidden copy. Target: a few seconds at most.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/restriction/Restriction_form2.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

namespace {

using yarwick::bench::randomDna;

void BM_CutLinealAllEntries(benchmark::State &state)
{
    const QString dna = randomDna(state.range(0));
    TForm2 *w = Form2;
    qsizetype mapChars = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w->BtnNewClick();
        w->RichEdit6 = dna;
        w->setEditorText(dna);
        w->ButSELECTALLEnzymesClick();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w->BtnCutLinealClick();
        QCoreApplication::processEvents();
        mapChars = w->RichEdit9.size();
        lines = w->ListBox1.size();
    }
    state.counters["list_lines"] = static_cast<double>(lines);
    state.counters["map_chars"] = static_cast<double>(mapChars);
}
BENCHMARK(BM_CutLinealAllEntries)
    ->Arg(50'000)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    yarwick::bench::AnswerYes answers;
    return yarwick::bench::runWindowBenchmarks(argc, argv, answers, [] { TForm2::open(false)->resize(1366, 768); });
}
