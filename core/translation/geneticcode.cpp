#include "core/translation/geneticcode.h"

#include "core/kernels/codons.h"

namespace yarwick::translation {

namespace {

    // Codons in the order TTT, TTC, TTA, TTG, TCT, ... GGG (bases T, C, A, G);
    // the standard code is the kernels' own.
    // Mouse mitochondria: AGA and AGG stop, TGA tryptophan, ATA methionine.
    constexpr char kMus[] = "FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRIIMMTTTTNNKKSS**VVVVAAAADDEEGGGG";
    // The vertebrate code of this program also reads ATT as methionine.
    constexpr char kVertebrate[] = "FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRMIMMTTTTNNKKSS**VVVVAAAADDEEGGGG";

    constexpr std::array<char, 64> toArray(const char (&s)[65])
    {
        std::array<char, 64> a {};
        for (int i = 0; i < 64; ++i)
            a[i] = s[i];
        return a;
    }

    constexpr const std::array<char, 64> &kStandardTable = kernels::kStandardCode;
    constexpr std::array<char, 64> kMusTable = toArray(kMus);
    constexpr std::array<char, 64> kVertebrateTable = toArray(kVertebrate);

    struct Name {
        char residue;
        char16_t name[4];
    };
    constexpr Name kNames[] = { { 'A', u"Ala" }, { 'R', u"Arg" }, { 'N', u"Asn" }, { 'D', u"Asp" }, { 'C', u"Cys" },
        { 'Q', u"Gln" }, { 'E', u"Glu" }, { 'G', u"Gly" }, { 'H', u"His" }, { 'I', u"Ile" }, { 'L', u"Leu" },
        { 'K', u"Lys" }, { 'M', u"Met" }, { 'F', u"Phe" }, { 'P', u"Pro" }, { 'S', u"Ser" }, { 'T', u"Thr" },
        { 'W', u"Trp" }, { 'Y', u"Tyr" }, { 'V', u"Val" }, { '*', u"***" } };

} // namespace

const std::array<char, 64> &codeTable(GeneticCode code)
{
    switch (code) {
    case GeneticCode::Vertebrate:
        return kVertebrateTable;
    case GeneticCode::Mus:
        return kMusTable;
    case GeneticCode::Standard:
        break;
    }
    return kStandardTable;
}

QStringView threeLetterName(char residue)
{
    for (const Name &n : kNames) {
        if (n.residue == residue)
            return QStringView(n.name, 3);
    }
    return {};
}

QString aminoAcidText(QStringView codon)
{
    if (codon.size() != 3)
        return {};
    // Only upper-case letters match, and a codon is either all DNA or all RNA
    // letters: the look-up tries the DNA spelling, then the RNA one.
    bool hasT = false;
    bool hasU = false;
    for (const QChar c : codon) {
        const char16_t u = c.unicode();
        if (u != 'A' && u != 'C' && u != 'G' && u != 'T' && u != 'U')
            return {};
        hasT = hasT || u == 'T';
        hasU = hasU || u == 'U';
    }
    if (hasT && hasU)
        return {};
    const char r = kStandardTable[codonIndex(codon.data(), true)];
    if (r == '*')
        return QStringLiteral("Stop");
    return threeLetterName(r).toString() + QStringLiteral(" (") + QChar(r) + u')';
}

} // namespace yarwick::translation
