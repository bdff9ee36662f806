#pragma once
// The translation kernels on plain bytes, for the command-line tools and for
// the Qt wrappers the windows call (core/translation/basekernels.h): one pass
// over the bases with a 64-entry codon table, one byte per residue, and the
// ORF scans straight from the codes. No Qt here, so that a tool linking only
// these starts as fast as the system can load a plain program.

#include <array>
#include <vector>

namespace yarwick::kernels {

/// Positions and lengths, the same width as Qt's sizes.
using Index = long long;

/// Codons in the order TTT, TTC, TTA, TTG, TCT, ... GGG (bases T, C, A, G).
inline constexpr std::array<char, 64> kStandardCode = [] {
    constexpr char letters[] = "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";
    std::array<char, 64> a {};
    for (int i = 0; i < 64; ++i)
        a[static_cast<std::size_t>(i)] = letters[i];
    return a;
}();

/// The bases a standard translation reads, in place over n bytes of 8-bit
/// text: decoration removed (digits, blanks, line breaks, tabs, "|", "·" as
/// byte 0xB7), U and u read as T and t. Returns the length kept.
Index prepareInPlace(char *text, Index n);

/// How many whole codons frame k (1, 2 or 3) of n bases holds.
Index wholeCodons(Index n, int k);

/// Frame k of the bases under a code, one byte per whole codon into out
/// (room for wholeCodons(n, k)): the residue letter, "*" for a stop, "?"
/// where the three characters are no codon. Letter case does not matter; U is
/// no base here. Returns the residues written.
Index frameResidues(const char *bases, Index n, int k, const std::array<char, 64> &code, char *out);

/// One ORF of a frame's nested listing, positions 1-based in the frame's
/// loaded text (start, stop) and in the bases (base, stopBase).
struct NestedOrf {
    Index start = 0; ///< position of the "M"
    Index stop = 0; ///< position of the "*"
    Index base = 0; ///< base of the "M"
    Index stopBase = 0; ///< base of the stop
    Index length() const { return stop - start; } ///< in characters
    Index aminoAcids() const { return length() / 3; }
};

/// The largest ORF of a frame: its start position in the loaded frame text
/// (0 when none), its base and amino-acid count.
struct LargestSummary {
    bool hasMetAndStop = false;
    Index start = 0;
    Index base = 0;
    Index aminoAcids = 0;
};

/// Both ORF searches of frame k under the standard code in one pass: every
/// "M" that a stop follows up to that stop, and the largest (only the first
/// "M" after each stop tried; of equal lengths the first kept). noOrfMessage
/// tells whether the window says that the frame holds none.
struct FrameOrfs {
    std::vector<NestedOrf> nested;
    bool noOrfMessage = false;
    LargestSummary largest;
};
FrameOrfs frameOrfs(const char *bases, Index n, int k);

/// The same pass handing each nested ORF on as its stop is found, so that a
/// genome's ORFs need not be held; the returned nested list stays empty.
using TakeOrf = void (*)(void *context, const NestedOrf &orf);
FrameOrfs frameOrfs(const char *bases, Index n, int k, void *context, TakeOrf take);

/// The four alternative start codons, in the order the windows list them.
enum class AlternativeCodon { Gtg, Ttg, Ctg, Att };

/// One ORF from an alternative start: its start base and the bases from the
/// start codon to the stop codon.
struct StartedOrf {
    Index start = 0;
    Index length = 0;
};

/// The ORFs of frame k that begin with the codon and end at the frame's first
/// stop after it, under a code; a start counts only where the code reads the
/// codon as its standard amino acid.
std::vector<StartedOrf> alternativeStarts(
    const char *bases, Index n, int k, AlternativeCodon codon, const std::array<char, 64> &code);

/// The translation window's all-frames view of the bases (8-bit text,
/// Latin-1) under the standard code, as UTF-8: per block of 80 bases a number
/// line, the position ruler, the bases and the three frame texts ("M··"
/// cells, "NO=" for no codon, leading "·" fillers), then a line of one blank.
std::vector<char> frameViewUtf8(const char *bases, Index n);

} // namespace yarwick::kernels
