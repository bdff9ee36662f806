#include "core/kernels/codons.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace yarwick::kernels {

namespace {

    // Codon index of a byte triple through one table: 0..63, or a value
    // with bit 6 set when a character is no base.
    struct CodeOfByte {
        std::array<unsigned char, 256> v {};
        constexpr CodeOfByte()
        {
            for (auto &x : v)
                x = 64;
            const char *letters = "TCAG";
            for (unsigned char i = 0; i < 4; ++i) {
                v[static_cast<unsigned char>(letters[i])] = i;
                v[static_cast<unsigned char>(letters[i] + ('a' - 'A'))] = i;
            }
        }
    };
    constexpr CodeOfByte kCode;

    // What cleaning makes of a byte: decoration (digits, blanks, line
    // breaks, tabs, "|", "·" as 0xB7) is not kept, U and u become T and t.
    struct Cleaning {
        std::array<char, 256> to {};
        std::array<unsigned char, 256> kept {};
        constexpr Cleaning()
        {
            for (int c = 0; c < 256; ++c) {
                to[std::size_t(c)] = char(c == 'U' ? 'T' : c == 'u' ? 't' : c);
                kept[std::size_t(c)] = 1;
            }
            for (int c = '0'; c <= '9'; ++c)
                kept[static_cast<std::size_t>(c)] = 0;
            for (const unsigned char c : { ' ', '\r', '\t', '\n', '\v', '|' })
                kept[c] = 0;
            kept[0xB7] = 0;
        }
    };
    constexpr Cleaning kCleaning;

    // The first two bases of a codon in one look-up: 16 x first + 4 x
    // second, or 64 when either is no base. Adding the third base's code
    // (0..3, or 64) gives the codon's index, 64 and above for no codon.
    struct PairCode {
        std::array<unsigned char, 65536> v {};
        PairCode()
        {
            for (unsigned a = 0; a < 256; ++a)
                for (unsigned b = 0; b < 256; ++b) {
                    const unsigned x = kCode.v[a], y = kCode.v[b];
                    v[a | b << 8] = ((x | y) & 64) ? 64 : static_cast<unsigned char>(16 * x + 4 * y);
                }
        }
    };
    const PairCode &pairCode()
    {
        static const PairCode table;
        return table;
    }

    // 0..63, or 64 when one of the three characters is no base.
    inline unsigned codonAt(const unsigned char *s)
    {
        const unsigned a = kCode.v[s[0]], b = kCode.v[s[1]], c = kCode.v[s[2]];
        return ((a | b | c) & 64) ? 64 : 16 * a + 4 * b + c;
    }

} // namespace

Index prepareInPlace(char *text, Index n)
{
    Index kept = 0;
    // Without a branch: every byte is stored, and kept only when it counts.
    for (Index i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        text[kept] = kCleaning.to[c];
        kept += kCleaning.kept[c];
    }
    return kept;
}

Index wholeCodons(Index n, int k)
{
    return n >= k + 2 ? (n - k + 1) / 3 : 0;
}

Index frameResidues(const char *bases, Index n, int k, const std::array<char, 64> &code, char *out)
{
    // The code's residues, then "?" for every sum that is no codon.
    std::array<char, 129> lookup {};
    lookup.fill('?');
    std::memcpy(lookup.data(), code.data(), 64);
    const PairCode &pairs = pairCode();
    const Index whole = wholeCodons(n, k);
    const auto *s = reinterpret_cast<const unsigned char *>(bases) + (k - 1);
    for (Index j = 0; j < whole; ++j, s += 3) {
        out[j] = lookup[pairs.v[s[0] | s[1] << 8] + kCode.v[s[2]]];
    }
    return whole;
}

FrameOrfs frameOrfs(const char *bases, Index n, int k)
{
    std::vector<NestedOrf> nested;
    FrameOrfs r = frameOrfs(bases, n, k, &nested,
        [](void *list, const NestedOrf &orf) { static_cast<std::vector<NestedOrf> *>(list)->push_back(orf); });
    r.nested = std::move(nested);
    return r;
}

FrameOrfs frameOrfs(const char *bases, Index n, int k, void *context, TakeOrf take)
{
    FrameOrfs r;
    // The offset of frame k's loaded text: the "·" fillers a load removes.
    const Index offset = k - 1;
    const Index whole = wholeCodons(n, k);
    const auto *s = reinterpret_cast<const unsigned char *>(bases) + (k - 1);
    // "M"s waiting for their stop, by residue index; each stop closes all.
    std::vector<Index> waiting;
    bool anyMet = false, anyStop = false;
    Index firstM = -1, bestM = -1, bestLength = 0;
    for (Index j = 0; j < whole; ++j, s += 3) {
        const unsigned codon = codonAt(s);
        if (codon == 64)
            continue;
        const char residue = kStandardCode[codon];
        if (residue == 'M') {
            anyMet = true;
            waiting.push_back(j);
            if (firstM < 0)
                firstM = j;
        } else if (residue == '*') {
            anyStop = true;
            for (const Index m : waiting)
                take(context, { 3 * m + 1, 3 * j + 1, 3 * m + 1 + offset, 3 * j + 1 + offset });
            waiting.clear();
            if (firstM >= 0 && j - firstM > bestLength) {
                bestLength = j - firstM;
                bestM = firstM;
            }
            firstM = -1;
        }
    }
    // An ORF needs an "M" and a stop, so none was handed on here.
    if (!anyMet || !anyStop) {
        // The window's message needs a loaded frame text that is not
        // empty: some codon, or frame 3 of four bases, whose text keeps a
        // third filler.
        r.noOrfMessage = whole > 0 || (k == 3 && n == 4);
        return r;
    }
    r.largest.hasMetAndStop = true;
    if (bestM >= 0) {
        r.largest.start = 3 * bestM + 1;
        r.largest.base = r.largest.start + offset;
        r.largest.aminoAcids = bestLength;
    }
    return r;
}

std::vector<StartedOrf> alternativeStarts(
    const char *bases, Index n, int k, AlternativeCodon codon, const std::array<char, 64> &code)
{
    // The codon's index in the table (T, C, A, G order) and the amino acid
    // the standard code gives it.
    static constexpr struct {
        unsigned index;
        char residue;
    } kStart[] = { { 16 * 3 + 4 * 0 + 3, 'V' }, { 16 * 0 + 4 * 0 + 3, 'L' }, { 16 * 1 + 4 * 0 + 3, 'L' },
        { 16 * 2 + 4 * 0 + 0, 'I' } };
    std::vector<StartedOrf> out;
    if (k < 1 || k > 3)
        return out;
    const unsigned wanted = kStart[int(codon)].index;
    if (code[wanted] != kStart[int(codon)].residue)
        return out;
    const Index whole = wholeCodons(n, k);
    const auto *s = reinterpret_cast<const unsigned char *>(bases) + (k - 1);
    // Starts waiting for their stop, as base positions; each stop closes all.
    std::vector<Index> waiting;
    for (Index j = 0; j < whole; ++j, s += 3) {
        const unsigned index = codonAt(s);
        if (index == 64)
            continue;
        const Index base = 3 * j + k;
        if (index == wanted) {
            waiting.push_back(base);
        } else if (code[index] == '*') {
            for (const Index start : waiting)
                out.push_back({ start, base - start });
            waiting.clear();
        }
    }
    return out;
}

std::vector<char> frameViewUtf8(const char *bases, Index n)
{
    static constexpr Index kBlock = 80;
    static constexpr char kDot[] = "\xC2\xB7";
    // Each base is one character of the view: ASCII as it is, the upper
    // half of Latin-1 in two UTF-8 bytes.
    std::vector<char> out;
    const Index blocks = n > 0 ? (n + kBlock - 1) / kBlock : 1;
    // Number line (at most 8 fields of 10 and more for long numbers),
    // ruler, bases and three frames of up to 2 bytes a character.
    out.resize(static_cast<std::size_t>(blocks * (8 * 24 + 5 * 2 * (kBlock + 1) + 4)));
    char *d = out.data();

    // The length of frame k's text in characters, as the window builds it.
    const auto frameLength = [n](int k) -> Index {
        const Index starts = n > k ? (n - k - 1) / 3 + 1 : 0;
        const bool shortLast = starts > 0 && (n - (k + 3 * (starts - 1)) + 1) == 2;
        return k - 1 + 3 * (starts - (shortLast ? 1 : 0)) + (shortLast ? 1 : 0);
    };
    const Index frameLengths[3] = { frameLength(1), frameLength(2), frameLength(3) };
    const auto *s = reinterpret_cast<const unsigned char *>(bases);

    // Character i of frame k's text, as UTF-8: k - 1 leading "·", then a
    // cell of three characters for each codon start ("M··", "NO=" where the
    // three are no codon), and a lone "·" where only two bases are left.
    const auto putFrameChar = [&](int k, Index i, char *to) -> char * {
        if (i < k - 1) {
            *to++ = kDot[0];
            *to++ = kDot[1];
            return to;
        }
        const Index j = i - (k - 1);
        const Index cellStart = k - 1 + 3 * (j / 3);
        const Index within = j % 3;
        if (cellStart + 2 >= n) {
            // Two bases left: the lone filler.
            *to++ = kDot[0];
            *to++ = kDot[1];
            return to;
        }
        const unsigned c = codonAt(s + cellStart);
        if (c == 64) {
            *to++ = "NO="[within];
        } else if (within == 0) {
            *to++ = kStandardCode[c];
        } else {
            *to++ = kDot[0];
            *to++ = kDot[1];
        }
        return to;
    };
    // The position ruler: nine blanks, then a bar every ten characters while
    // the running position stays below the count less nine; one bar always.
    const long long count = std::min<long long>(n + 1, 0x7FFF'FFFF);
    const long long bars = count > 10 ? (count - 10 + 9) / 10 : 1;
    const Index rulerLength = 9 + 10 * bars;

    char digits[24];
    for (Index b = 0; b < blocks; ++b) {
        const Index from = b * kBlock;
        if (b > 0)
            *d++ = '\n';
        // Up to eight numbers each ending above the base it counts.
        Index number = from + 10;
        for (int field = 0; field < 8; ++field, number += 10) {
            if (field > 0 && number > n)
                break;
            int len = 0;
            for (Index v = number; len == 0 || v > 0; v /= 10)
                digits[len++] = char('0' + v % 10);
            for (int pad = len; pad < 10; ++pad)
                *d++ = ' ';
            while (len > 0)
                *d++ = digits[--len];
        }
        *d++ = '\n';
        for (Index i = from; i < std::min(from + kBlock, rulerLength); ++i)
            *d++ = (i >= 9 && (i - 9) % 10 == 0) ? '|' : ' ';
        *d++ = '\n';
        for (Index i = from; i < std::min(from + kBlock, n); ++i) {
            const unsigned char c = s[i];
            if (c < 0x80) {
                *d++ = char(c);
            } else {
                *d++ = char(0xC0 | (c >> 6));
                *d++ = char(0x80 | (c & 0x3F));
            }
        }
        for (int k = 1; k <= 3; ++k) {
            *d++ = '\n';
            for (Index i = from; i < std::min(from + kBlock, frameLengths[k - 1]); ++i)
                d = putFrameChar(k, i, d);
        }
        *d++ = '\n';
        *d++ = ' ';
    }
    out.resize(static_cast<std::size_t>(d - out.data()));
    return out;
}

} // namespace yarwick::kernels
