// The main window's commands on a long sequence, driven offscreen as the user
// would press them: type check, groups of ten, length display and
// reverse-complement, each from a freshly loaded editor.
#include "gui/app/Inicio_form1.h"
#include "gui/app/startup.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextEdit>

namespace {

using yarwick::bench::randomDna;

template <class Command> void runCommand(benchmark::State &state, Command command)
{
    const QString dna = randomDna(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Form1->RichEdit1->setPlainText(dna);
        state.ResumeTiming();
        command(Form1.data());
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}

void BM_TypeCheck(benchmark::State &s)
{
    runCommand(s, [](TForm1 *w) { w->TipoSecuenciaClick(); });
}
void BM_GroupsOfTen(benchmark::State &s)
{
    runCommand(s, [](TForm1 *w) { w->BtnDivide10Click(); });
}
void BM_LengthDisplay(benchmark::State &s)
{
    runCommand(s, [](TForm1 *w) { w->BtnLongitudClick(); });
}
void BM_ReverseComplement(benchmark::State &s)
{
    runCommand(s, [](TForm1 *w) { w->BtnRevComClick(); });
}

#define EDITOR_SIZES ->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2)
BENCHMARK(BM_TypeCheck) EDITOR_SIZES;
BENCHMARK(BM_GroupsOfTen) EDITOR_SIZES;
BENCHMARK(BM_LengthDisplay) EDITOR_SIZES;
BENCHMARK(BM_ReverseComplement) EDITOR_SIZES;

} // namespace

int main(int argc, char **argv)
{
    yarwick::bench::AnswerYes answers;
    return yarwick::bench::runWindowBenchmarks(
        argc, argv, answers, [] { yarwick::bench::showMainWindow(QSize(1400, 800)); });
}
