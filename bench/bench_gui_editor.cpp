// The main window's commands on a long sequence, driven offscreen as the user
// would press them: opening a sequence file, type check, groups of ten,
// length display, reverse-complement and continuous text, each from a
// freshly loaded editor; a paste into an empty editor and the read of the
// text with its formats. peak_MB is the process's peak so far: run one size
// per process to read it per size.
#include "core/app/sequencefile.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/messages.h"
#include "gui/platform/progress.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

namespace {

using yarwick::bench::randomDna;

template <class Command> void runCommand(benchmark::State &state, Command command)
{
    const double before = yarwick::bench::residentMemoryMb();
    const QString dna = randomDna(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Form1->setEditorText(dna);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        command(Form1.data());
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
    yarwick::bench::reportPeakRise(state, before);
}

// The open dialog answers with the file the benchmark wrote.
struct OpenAnswer : yarwick::platform::DialogResponder {
    QString path;
    std::optional<QString> openFile(const yarwick::platform::FileDialogRequest &) override { return path; }
    std::optional<QString> saveFile(const yarwick::platform::FileDialogRequest &) override { return std::nullopt; }
    bool print(QPrinter &) override { return false; }
    std::optional<yarwick::platform::FontChoice> font(const yarwick::platform::FontChoice &) override
    {
        return std::nullopt;
    }
    std::optional<QColor> color(const QColor &) override { return std::nullopt; }
};

void BM_OpenSequenceFile(benchmark::State &state)
{
    using namespace yarwick;
    const double before = bench::residentMemoryMb();
    QTemporaryDir dir;
    OpenAnswer answer;
    answer.path = dir.filePath(QStringLiteral("long.YWK"));
    seqfile::writeSequenceFile(
        answer.path, seqfile::buildImage(seqfile::SequenceFileTemplate(), {}, randomDna(state.range(0)), {}));
    auto *previous = platform::setDialogResponder(&answer);
    for (auto _ : state) {
        state.PauseTiming();
        Form1->setEditorText(QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Form1->ButtonABRIR->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (Form1->editor().length() != state.range(0))
            state.SkipWithError("the sequence did not arrive");
        state.ResumeTiming();
    }
    platform::setDialogResponder(previous);
    bench::reportPeakRise(state, before);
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
void BM_ContinuousText(benchmark::State &s)
{
    runCommand(s, [](TForm1 *w) { w->BtnLinealClick(); });
}

// Stands in for the progress box and keeps the longest stretch between two
// of its reports, where the box can take events; the start and the end of
// the command count as reports.
struct GapWatch : yarwick::platform::ProgressResponder {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    void start()
    {
        clock.start();
        last = 0;
    }
    bool report(const QString &, double) override
    {
        mark();
        return true;
    }
    void mark()
    {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
};

// The window's Paste of a long sequence into an empty editor, through to
// the type check; gap_ms is the longest time the window took no events.
void BM_Paste(benchmark::State &state)
{
    using namespace yarwick;
    const double before = bench::residentMemoryMb();
    QApplication::clipboard()->setText(randomDna(state.range(0)));
    GapWatch watch;
    auto *previous = platform::setProgressResponder(&watch);
    for (auto _ : state) {
        state.PauseTiming();
        Form1->setEditorText(QString());
        QApplication::setActiveWindow(Form1);
        Form1->RichEdit1->setFocus();
        QCoreApplication::processEvents();
        if (!Form1->RichEdit1->hasFocus())
            state.SkipWithError("the editor has no focus");
        state.ResumeTiming();
        watch.start();
        Form1->Paste3Click();
        watch.mark();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (Form1->editor().length() != state.range(0))
            state.SkipWithError("the sequence did not arrive");
        state.ResumeTiming();
    }
    platform::setProgressResponder(previous);
    state.counters["gap_ms"] = double(watch.longest);
    bench::reportPeakRise(state, before);
}

// The text with its formats, as a window keeps it for Cancel or a report.
void BM_Content(benchmark::State &state)
{
    const double before = yarwick::bench::residentMemoryMb();
    Form1->setEditorText(randomDna(state.range(0)));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const QTextDocumentFragment whole = Form1->editor().content();
        benchmark::DoNotOptimize(whole.isEmpty());
    }
    yarwick::bench::reportPeakRise(state, before);
}

#define EDITOR_SIZES ->Arg(50'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2)
BENCHMARK(BM_OpenSequenceFile) EDITOR_SIZES;
BENCHMARK(BM_TypeCheck) EDITOR_SIZES;
BENCHMARK(BM_GroupsOfTen) EDITOR_SIZES;
BENCHMARK(BM_LengthDisplay) EDITOR_SIZES;
BENCHMARK(BM_ReverseComplement) EDITOR_SIZES;
BENCHMARK(BM_ContinuousText) EDITOR_SIZES;
BENCHMARK(BM_Paste)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Content)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    yarwick::bench::AnswerYes answers;
    return yarwick::bench::runWindowBenchmarks(
        argc, argv, answers, [] { yarwick::bench::showMainWindow(QSize(1400, 800)); });
}
