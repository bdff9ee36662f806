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

namespace {

    // The "M" codons of frame k under the standard code: as many ORFs as the
    // nested listing can hold at most.
    qsizetype metCodons(QByteArrayView bases, int k)
    {
        qsizetype count = 0;
        const auto lower = [](char c) { return char(c | 0x20); };
        for (qsizetype i = k - 1; i + 2 < bases.size(); i += 3)
            count += lower(bases[i]) == 'a' && lower(bases[i + 1]) == 't' && lower(bases[i + 2]) == 'g';
        return count;
    }

} // namespace

FrameOrfs frameOrfs(QByteArrayView bases, int k)
{
    // Room for every ORF at once: a list that doubles as it grows writes
    // each page of a long listing twice or three times, on fresh memory
    // each time, and that grew faster than the sequence.
    std::vector<NestedOrf> nested;
    nested.reserve(std::size_t(metCodons(bases, k)));
    kernels::FrameOrfs found = kernels::frameOrfs(bases.data(), bases.size(), k, &nested,
        [](void *list, const NestedOrf &orf) { static_cast<std::vector<NestedOrf> *>(list)->push_back(orf); });
    FrameOrfs r;
    r.nested.orfs = std::move(nested);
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
