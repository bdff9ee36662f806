// The RFLP window at 1 and 5 Mb, driven offscreen through its buttons at
// 1366x768: a sequence file opened into each side, the run (line-up, site
// search with every entry selected, result text shown), the print report
// of that result and the graph, which refuses sequences of that length.
// Sequence B is sequence A less its first 600 bases: the run lines them up
// and searches the whole length.
#include "gui/platform/dialogs.h"
#include "gui/platform/printing.h"
#include "gui/rflp/Rflp_form39.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

using yarwick::bench::randomDna;
namespace platform = yarwick::platform;

// Open answers the path of the side asked for; print dialogs are accepted.
struct Answers : platform::DialogResponder {
    QString next;
    std::optional<QString> openFile(const platform::FileDialogRequest &) override { return next; }
    std::optional<QString> saveFile(const platform::FileDialogRequest &) override { return std::nullopt; }
    bool print(QPrinter &) override { return true; }
    std::optional<platform::FontChoice> font(const platform::FontChoice &) override { return std::nullopt; }
    std::optional<QColor> color(const QColor &) override { return std::nullopt; }
};

struct Prints : platform::PrintSink {
    qsizetype pages = 0;
    void print(const platform::PrintJob &) override { ++pages; }
};

Answers answers;
Prints prints;
QTemporaryDir directory;

// B: A less its first 600 bases. The line-up places B within A (pairs this
// long are beyond the alignment's cell limit), and the sites of A's first
// 600 columns are its differences.
QString changed(const QString &a)
{
    return a.mid(600);
}

QString writeYwk(const QString &name, const QString &sequence)
{
    const QString path = directory.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QStringList lines(16);
    for (qsizetype i = 0; i < sequence.size(); i += 60)
        lines << sequence.mid(i, 60);
    f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
    return path;
}

TForm39 *window()
{
    return Form39.data();
}

void openBoth(const QString &pathA, const QString &pathB)
{
    TForm39 *w = window();
    answers.next = pathA;
    w->BitOPENFILE->click();
    answers.next = pathB;
    w->BtnOpenTo2->click();
    QCoreApplication::processEvents();
}

void BM_RflpOpenFiles(benchmark::State &state)
{
    const QString a = randomDna(state.range(0));
    const QString pathA = writeYwk(QStringLiteral("a.ywk"), a);
    const QString pathB = writeYwk(QStringLiteral("b.ywk"), changed(a));
    for (auto _ : state)
        openBoth(pathA, pathB);
    yarwick::bench::reportPeakMemory(state);
}

void BM_RflpRun(benchmark::State &state)
{
    const QString a = randomDna(state.range(0));
    const QString pathA = writeYwk(QStringLiteral("a.ywk"), a);
    const QString pathB = writeYwk(QStringLiteral("b.ywk"), changed(a));
    qsizetype resultChars = 0;
    for (auto _ : state) {
        state.PauseTiming();
        openBoth(pathA, pathB);
        window()->ButSELECTALLEnzymes->click();
        state.ResumeTiming();
        window()->BtnALIGN->click();
        QCoreApplication::processEvents();
        resultChars = window()->RichEdit3->document()->characterCount();
    }
    state.counters["result_chars"] = static_cast<double>(resultChars);
    yarwick::bench::reportPeakMemory(state);
}

// The result of one run, made outside the timing.
void runOnce(qsizetype length)
{
    const QString a = randomDna(length);
    openBoth(writeYwk(QStringLiteral("a.ywk"), a), writeYwk(QStringLiteral("b.ywk"), changed(a)));
    window()->ButSELECTALLEnzymes->click();
    window()->BtnALIGN->click();
    QCoreApplication::processEvents();
}

void BM_RflpPrint(benchmark::State &state)
{
    runOnce(state.range(0));
    for (auto _ : state) {
        window()->ButtonPRINT->click();
        QCoreApplication::processEvents();
    }
    state.counters["print_lines"] = static_cast<double>(window()->RPrint.size());
    yarwick::bench::reportPeakMemory(state);
}

void BM_RflpGraph(benchmark::State &state)
{
    runOnce(state.range(0));
    for (auto _ : state) {
        window()->BitGraphic->click();
        QCoreApplication::processEvents();
    }
    yarwick::bench::reportPeakMemory(state);
}

BENCHMARK(BM_RflpOpenFiles)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RflpRun)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RflpPrint)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RflpGraph)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    yarwick::bench::AnswerYes yes;
    return yarwick::bench::runWindowBenchmarks(argc, argv, yes, [] {
        platform::setDialogResponder(&answers);
        platform::setPrintSink(&prints);
        TForm39::open()->resize(1366, 768);
    });
}
