// Opening imported text: a 1 Mb and a 5 Mb FASTA file read from its bytes (as plain
// text and as the rich text "Save Txt" writes), classified, cleaned up; and
// writing it as rich text.
#include "core/app/importclassify.h"
#include "core/common/rtf.h"
#include "core/common/textfile.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <map>

namespace {

// A FASTA file as sequencers and databases write it: a header and lines of
// 60 bases, CR LF; made once per size.
const QByteArray &fastaFile(qsizetype bases)
{
    static std::map<qsizetype, QByteArray> made;
    QByteArray &b = made[bases];
    if (b.isEmpty()) {
        QRandomGenerator rng(7);
        b = ">chromosome 1 of a bacterium, complete sequence\r\n";
        b.reserve(bases + bases / 30 + 64);
        for (qsizetype i = 0; i < bases; ++i) {
            b += "ACGT"[rng.bounded(4)];
            if (i % 60 == 59)
                b += "\r\n";
        }
    }
    return b;
}

void BM_ReadFastaAsPlainText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(yarwick::rtf::read(fastaFile(state.range(0))));
    state.SetBytesProcessed(state.iterations() * fastaFile(state.range(0)).size());
}
BENCHMARK(BM_ReadFastaAsPlainText)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

void BM_ReadFastaAsRichText(benchmark::State &state)
{
    const QByteArray rtf = yarwick::rtf::write(yarwick::rtf::read(fastaFile(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(yarwick::rtf::read(rtf));
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadFastaAsRichText)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

void BM_WriteFastaAsRichText(benchmark::State &state)
{
    const yarwick::rtf::Document d = yarwick::rtf::read(fastaFile(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(yarwick::rtf::write(d));
    state.SetBytesProcessed(state.iterations() * fastaFile(state.range(0)).size());
}
BENCHMARK(BM_WriteFastaAsRichText)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

void BM_ClassifyFasta(benchmark::State &state)
{
    const QString text = yarwick::rtf::readPlainText(fastaFile(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(yarwick::import::classify(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ClassifyFasta)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

// What a send of the file does in core: open, take the text, classify (the
// header line dropped), then the clean-up and the marks a refusal runs. The
// text is taken in one piece, as the window's editor gives it, not a
// paragraph a line, and handed to the classification as the window hands it.
void BM_OpenClassifyAndCleanFasta(benchmark::State &state)
{
    for (auto _ : state) {
        const auto c = yarwick::import::classify(yarwick::rtf::readPlainText(fastaFile(state.range(0))));
        benchmark::DoNotOptimize(yarwick::import::removeForNuc(c.workCopy));
        benchmark::DoNotOptimize(yarwick::import::foreignRanges(c.workCopy));
    }
    state.SetBytesProcessed(state.iterations() * fastaFile(state.range(0)).size());
}
BENCHMARK(BM_OpenClassifyAndCleanFasta)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

} // namespace
