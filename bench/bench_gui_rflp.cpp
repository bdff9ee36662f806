// The RFLP window at 1 and 5 Mb, driven offscreen through its buttons at
// 1366x768: a sequence file opened into each side, the run (line-up, site
// search with every entry selected, result text shown), the print report
// of that result and the graph, which refuses sequences of that length.
// Sequence B is sequence A less its first 600 bases: the run lines them up
// and searches the whole length. Then the result text of a pair that differs
// all along: B is A with one base in every hundred changed, so that the site
// lines, each as long as its column, make a text of hundreds of megabytes.
#include "core/rflp/rflpresult.h"
#include "core/rflp/sitetables.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/printing.h"
#include "gui/rflp/Rflp_form39.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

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

// A with one base in every hundred changed, at a random place in each.
QString substituted(const QString &a)
{
    QRandomGenerator rng(11);
    QString b = a;
    for (qsizetype at = 0; at + 100 <= b.size(); at += 100) {
        const qsizetype i = at + rng.bounded(100);
        b[i] = QChar(u"CGTA"[QStringView(u"ACGT").indexOf(b[i])]);
    }
    return b;
}

// How long the program goes without handling an event: a timer that should
// fire every millisecond notes the longest wait between two of its turns.
class Heartbeat {
public:
    Heartbeat()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_clock.start();
        m_timer.start();
    }
    qint64 longestMs() const { return std::max(m_longest, m_clock.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// Events handled until the result editor has laid its text out to the end,
// as it does while it waits for the user.
void untilLaidOut()
{
    const QTextDocument *document = window()->RichEdit3->document();
    while (document->lastBlock().layout()->lineCount() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

void reportResult(benchmark::State &state, qint64 longestGapMs)
{
    state.counters["result_chars"] = double(window()->RichEdit3->document()->characterCount());
    state.counters["longest_gap_ms"] = double(longestGapMs);
    state.counters["peak_MB"] = yarwick::bench::peakMemoryMb();
}

// The whole run through the button: the global alignment (its 10^10 cells
// at 100 kb are the engine's limit), the search with every entry selected
// and the result text, laid out to its end.
void BM_RflpRunSubstituted(benchmark::State &state)
{
    const QString a = randomDna(state.range(0), 5);
    const QString b = substituted(a);
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window()->ClearResults->click();
        window()->editorA().setText(a);
        window()->editorB().setText(b);
        window()->ButSELECTALLEnzymes->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Heartbeat beat;
        window()->BtnALIGN->click();
        untilLaidOut();
        longest = beat.longestMs();
    }
    reportResult(state, longest);
}

// The result text alone, from the rows and sites of the same pair (its
// changes keep the columns, so the rows are the sequences themselves).
void BM_RflpWriteResult(benchmark::State &state)
{
    namespace rflp = yarwick::rflp;
    const QString a = randomDna(state.range(0), 5);
    const rflp::AlignedRows rows { a, substituted(a), rflp::matchLine(a, substituted(a)) };
    rflp::EnzymeSelection all;
    all.set();
    const rflp::RflpHits hits = rflp::rflpSearch(rows, all);
    const rflp::ResultSize size = rflp::rflpResultSize(rows, hits);
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window()->ClearResults->click();
        window()->RichEdit6 = rows.a;
        window()->RichEdit7 = rows.b;
        window()->RichEdit8 = rows.match;
        window()->RichEdit14 = hits.a;
        window()->RichEdit15 = hits.b;
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Heartbeat beat;
        window()->ButtonEscribirClick();
        untilLaidOut();
        longest = beat.longestMs();
    }
    reportResult(state, longest);
    state.counters["sites"] = double(hits.a.size() + hits.b.size());
    state.counters["counted_chars"] = double(size.characters);
}

BENCHMARK(BM_RflpOpenFiles)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RflpRun)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RflpPrint)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RflpGraph)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RflpRunSubstituted)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RflpWriteResult)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
