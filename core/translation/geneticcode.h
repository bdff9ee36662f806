#pragma once
// The genetic codes the translation tools read: the standard code and the two
// mitochondrial codes of the translation window, all indexed by codon, and
// the amino-acid texts of the genetic-code window's look-up.

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>

namespace yarwick::translation {

/// The codes a frame can be read under.
enum class GeneticCode {
    Standard, ///< the standard code (table 1 of the published genetic-code tables)
    Vertebrate, ///< the vertebrate mitochondrial code as this program has it: ATT and ATA read as M
    Mus, ///< the mouse mitochondrial code (table 2): ATA read as M, ATT as I
};

namespace detail {
    // Base indices of the ASCII characters, two tables: U as no base, U as T.
    // Looked up rather than switched on, since the bases of a sequence are
    // as unpredictable to the processor as they are to the reader.
    constexpr std::array<std::array<signed char, 128>, 2> makeBaseTables()
    {
        std::array<std::array<signed char, 128>, 2> t {};
        for (auto &row : t)
            row.fill(-1);
        for (int u = 0; u < 2; ++u) {
            t[u]['T'] = t[u]['t'] = 0;
            t[u]['C'] = t[u]['c'] = 1;
            t[u]['A'] = t[u]['a'] = 2;
            t[u]['G'] = t[u]['g'] = 3;
        }
        t[1]['U'] = t[1]['u'] = 0;
        return t;
    }
    inline constexpr auto kBaseTables = makeBaseTables();
} // namespace detail

/// Index 0..3 of a base in the order T, C, A, G; -1 for anything else. Upper
/// and lower case count alike; U counts as T only when uIsT is set.
inline int baseIndex(QChar c, bool uIsT)
{
    const char16_t u = c.unicode();
    return u < 128 ? detail::kBaseTables[uIsT][u] : -1;
}

/// Index 0..63 of the codon at p (16 x first + 4 x second + third, bases in
/// the order T, C, A, G); -1 when one of its three characters is no base.
inline int codonIndex(const QChar *p, bool uIsT)
{
    const int a = baseIndex(p[0], uIsT);
    const int b = baseIndex(p[1], uIsT);
    const int c = baseIndex(p[2], uIsT);
    return (a | b | c) < 0 ? -1 : 16 * a + 4 * b + c;
}

/// The 64 one-letter residues of a code, by codon index; "*" for a stop.
const std::array<char, 64> &codeTable(GeneticCode code);

/// The one-letter residue of a codon index under a code.
inline char residueOf(GeneticCode code, int codon)
{
    return codeTable(code)[codon];
}

/// The three-letter name of a one-letter residue ("Met", "***" for "*");
/// empty for a character that names no residue.
QStringView threeLetterName(char residue);

/// The genetic-code window's look-up: the amino-acid text ("Met (M)",
/// "Stop") of a codon written in DNA letters or in RNA letters, exact and in
/// upper case; empty when the three characters are no codon (fewer than three
/// characters, other letters, or T and U mixed).
QString aminoAcidText(QStringView codon);

} // namespace yarwick::translation
