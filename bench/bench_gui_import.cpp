// The import window on a 5 Mb FASTA file, driven offscreen as the user
// would: open the file (read, shown, classified: the header makes it text of
// neither kind, so the clean-up down to nucleotides is chosen), then send it
// to Sequence 1 (classified again, written into the main window).
#include "gui/app/Import_form44.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

using yarwick::platform::Answer;

// The protein dialogue's answers for a FASTA file: not protein, nucleotides,
// delete the other characters. Every other box is answered Yes or OK.
struct FastaAnswers : yarwick::platform::MessageResponder {
    Answer answer(const yarwick::platform::MessageBox &box) override
    {
        if (box.text.startsWith(QLatin1String("Is this text one sequence of aminoacids?")))
            return Answer::No;
        return box.buttons == yarwick::platform::Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
};

QString writeFasta(const QTemporaryDir &dir, qsizetype bases)
{
    QRandomGenerator rng(7);
    QByteArray b = ">chromosome 1 of a bacterium, complete sequence\r\n";
    b.reserve(bases + bases / 30 + 64);
    for (qsizetype i = 0; i < bases; ++i) {
        b += "ACGT"[rng.bounded(4)];
        if (i % 60 == 59)
            b += "\r\n";
    }
    const QString path = dir.filePath(QStringLiteral("genome.fa"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return path;
}

void BM_OpenFastaAndSendToSequence1(benchmark::State &state)
{
    const double before = yarwick::bench::residentMemoryMb();
    QTemporaryDir dir;
    const QString path = writeFasta(dir, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Form1->setEditorText(QString());
        TForm44 *w = TForm44::open();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w->openFile(path);
        w->SEQ1Click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        // The file's lines arrive as lines: more characters than bases.
        if (Form1->editor().length() < state.range(0))
            state.SkipWithError("the sequence did not arrive");
        yarwick::platform::releaseWindow(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    yarwick::bench::reportPeakRise(state, before);
}
BENCHMARK(BM_OpenFastaAndSendToSequence1)
    ->Arg(50'000)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    FastaAnswers answers;
    return yarwick::bench::runWindowBenchmarks(
        argc, argv, answers, [] { yarwick::bench::showMainWindow(QSize(1400, 800)); });
}
