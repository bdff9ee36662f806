#include "core/translation/basekernels.h"

#include "core/kernels/codons.h"

namespace yarwick::translation::bases {

qsizetype prepareInPlace(char *text, qsizetype n)
{
    return kernels::prepareInPlace(text, n);
}

QByteArray prepare(QByteArrayView text)
{
    QByteArray out = text.toByteArray();
    out.truncate(prepareInPlace(out.data(), out.size()));
    return out;
}

QByteArray frameResidues(QByteArrayView bases, int k, GeneticCode code)
{
    QByteArray out(kernels::wholeCodons(bases.size(), k), Qt::Uninitialized);
    kernels::frameResidues(bases.data(), bases.size(), k, codeTable(code), out.data());
    return out;
}

FrameOrfs frameOrfs(QByteArrayView bases, int k)
{
    kernels::FrameOrfs found = kernels::frameOrfs(bases.data(), bases.size(), k);
    FrameOrfs r;
    r.nested.orfs = std::move(found.nested);
    r.nested.noOrfMessage = found.noOrfMessage;
    r.largest = found.largest;
    return r;
}

std::vector<AlternativeStartOrf> alternativeStarts(QByteArrayView bases, int k, StartCodon codon, GeneticCode code)
{
    const std::vector<kernels::StartedOrf> found = kernels::alternativeStarts(
        bases.data(), bases.size(), k, static_cast<kernels::AlternativeCodon>(codon), codeTable(code));
    std::vector<AlternativeStartOrf> out;
    out.reserve(found.size());
    for (const kernels::StartedOrf &orf : found)
        out.push_back({ orf.start, orf.length, {} });
    return out;
}

} // namespace yarwick::translation::bases
