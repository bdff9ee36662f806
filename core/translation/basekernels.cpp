#include "core/translation/basekernels.h"

#include <array>
#include <cstring>

namespace yarwick::translation::bases {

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

    struct Decoration {
        std::array<bool, 256> v {};
        constexpr Decoration()
        {
            for (int c = '0'; c <= '9'; ++c)
                v[c] = true;
            for (const unsigned char c : { ' ', '\r', '\t', '\n', '\v', '|' })
                v[c] = true;
            v[0xB7] = true;
        }
    };
    constexpr Decoration kDecoration;

    // The offset of frame k's loaded text: the "·" fillers a load removes.
    qsizetype offsetOf(int k)
    {
        return k - 1;
    }

} // namespace

qsizetype prepareInPlace(char *text, qsizetype n)
{
    qsizetype kept = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kDecoration.v[c])
            continue;
        text[kept++] = c == 'U' ? 'T' : c == 'u' ? 't' : char(c);
    }
    return kept;
}

QByteArray prepare(QByteArrayView text)
{
    QByteArray out = text.toByteArray();
    out.truncate(prepareInPlace(out.data(), out.size()));
    return out;
}

QByteArray frameResidues(QByteArrayView bases, int k, GeneticCode code)
{
    const std::array<char, 64> &table = codeTable(code);
    // 65 entries: the code's residues, then "?" for no codon.
    std::array<char, 65> lookup {};
    std::memcpy(lookup.data(), table.data(), 64);
    lookup[64] = '?';
    const qsizetype n = bases.size();
    const qsizetype start = k - 1;
    const qsizetype whole = n >= start + 3 ? (n - start) / 3 : 0;
    QByteArray out(whole, Qt::Uninitialized);
    const auto *s = reinterpret_cast<const unsigned char *>(bases.data()) + start;
    char *d = out.data();
    for (qsizetype j = 0; j < whole; ++j, s += 3) {
        const unsigned a = kCode.v[s[0]], b = kCode.v[s[1]], c = kCode.v[s[2]];
        d[j] = lookup[((a | b | c) & 64) ? 64 : 16 * a + 4 * b + c];
    }
    return out;
}

FrameOrfs frameOrfs(QByteArrayView bases, int k)
{
    FrameOrfs r;
    const std::array<char, 64> &table = codeTable(GeneticCode::Standard);
    const qsizetype n = bases.size();
    const qsizetype offset = offsetOf(k);
    const qsizetype whole = n >= k + 2 ? (n - k + 1) / 3 : 0;
    const auto *s = reinterpret_cast<const unsigned char *>(bases.data()) + (k - 1);
    // "M"s waiting for their stop, by residue index; each stop closes all.
    std::vector<qsizetype> waiting;
    bool anyMet = false, anyStop = false;
    qsizetype firstM = -1, bestM = -1, bestLength = 0;
    for (qsizetype j = 0; j < whole; ++j, s += 3) {
        const unsigned a = kCode.v[s[0]], b = kCode.v[s[1]], c = kCode.v[s[2]];
        if ((a | b | c) & 64)
            continue;
        const char residue = table[16 * a + 4 * b + c];
        if (residue == 'M') {
            anyMet = true;
            waiting.push_back(j);
            if (firstM < 0)
                firstM = j;
        } else if (residue == '*') {
            anyStop = true;
            for (const qsizetype m : waiting)
                r.nested.orfs.push_back({ 3 * m + 1, 3 * j + 1, 3 * m + 1 + offset, 3 * j + 1 + offset });
            waiting.clear();
            if (firstM >= 0 && j - firstM > bestLength) {
                bestLength = j - firstM;
                bestM = firstM;
            }
            firstM = -1;
        }
    }
    if (!anyMet || !anyStop) {
        r.nested.orfs.clear();
        // The window's message needs a loaded frame text that is not
        // empty: some codon, or frame 3 of four bases, whose text keeps a
        // third filler.
        r.nested.noOrfMessage = whole > 0 || (k == 3 && n == 4);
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

std::vector<AlternativeStartOrf> alternativeStarts(QByteArrayView bases, int k, StartCodon codon, GeneticCode code)
{
    // The codon's index in the table (T, C, A, G order) and the amino acid
    // the standard code gives it.
    static constexpr struct {
        unsigned index;
        char residue;
    } kStart[] = { { 16 * 3 + 4 * 0 + 3, 'V' }, { 16 * 0 + 4 * 0 + 3, 'L' }, { 16 * 1 + 4 * 0 + 3, 'L' },
        { 16 * 2 + 4 * 0 + 0, 'I' } };
    std::vector<AlternativeStartOrf> out;
    if (k < 1 || k > 3)
        return out;
    const std::array<char, 64> &table = codeTable(code);
    const unsigned wanted = kStart[int(codon)].index;
    if (table[wanted] != kStart[int(codon)].residue)
        return out;
    const qsizetype n = bases.size();
    const qsizetype whole = n >= k + 2 ? (n - k + 1) / 3 : 0;
    const auto *s = reinterpret_cast<const unsigned char *>(bases.data()) + (k - 1);
    // Starts waiting for their stop, as base positions; each stop closes all.
    std::vector<qsizetype> waiting;
    for (qsizetype j = 0; j < whole; ++j, s += 3) {
        const unsigned a = kCode.v[s[0]], b = kCode.v[s[1]], c = kCode.v[s[2]];
        if ((a | b | c) & 64)
            continue;
        const unsigned index = 16 * a + 4 * b + c;
        const qsizetype base = 3 * j + k;
        if (index == wanted) {
            waiting.push_back(base);
        } else if (table[index] == '*') {
            for (const qsizetype start : waiting)
                out.push_back({ start, base - start, {} });
            waiting.clear();
        }
    }
    return out;
}

} // namespace yarwick::translation::bases
