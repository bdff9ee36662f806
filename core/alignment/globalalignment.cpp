#include "core/alignment/globalalignment.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace yarwick::alignment {

namespace {

    // Trace moves, two bits each.
    constexpr std::uint8_t kDiagonal = 0;
    constexpr std::uint8_t kUp = 1; // a letter of A against a gap
    constexpr std::uint8_t kLeft = 2; // a gap against a letter of B

    char16_t complementOf(char16_t c)
    {
        switch (c) {
        case u'A':
            return u'T';
        case u'T':
            return u'A';
        case u'G':
            return u'C';
        case u'C':
            return u'G';
        default:
            return 0; // matches nothing: other letters have no complementary pair
        }
    }

    int maxAbsScore(const Scoring &s)
    {
        return std::max(
            { std::abs(s.match), std::abs(s.mismatch), std::abs(s.complementMismatch), std::abs(s.gap), 1 });
    }

    // Fills row by row with a rolling score row, packing each row's moves four
    // to a byte. The tie order is a template argument so the inner loop has no
    // branch on it.
    template <TieOrder order>
    std::int32_t fill(const QString &a, const QString &b, const Scoring &scoring, std::vector<std::uint8_t> &trace,
        qsizetype rowBytes)
    {
        const qsizetype n = a.size();
        const qsizetype m = b.size();
        const char16_t *bs = reinterpret_cast<const char16_t *>(b.constData());
        const std::int32_t gap = scoring.gap;
        std::vector<std::int32_t> prev(static_cast<size_t>(m) + 1);
        std::vector<std::int32_t> cur(static_cast<size_t>(m) + 1);
        std::vector<std::int32_t> pairScore(static_cast<size_t>(m) + 1);
        for (qsizetype j = 0; j <= m; ++j)
            prev[static_cast<size_t>(j)] = gap * static_cast<std::int32_t>(j);
        for (qsizetype i = 1; i <= n; ++i) {
            const char16_t ai = a.at(i - 1).unicode();
            const char16_t partner = complementOf(ai);
            // The scores of this row's letter against every letter of B, in a
            // loop the compiler can vectorise.
            for (qsizetype j = 1; j <= m; ++j) {
                const char16_t bj = bs[j - 1];
                pairScore[static_cast<size_t>(j)] = bj == ai ? scoring.match
                    : (partner != 0 && bj == partner)        ? scoring.complementMismatch
                                                             : scoring.mismatch;
            }
            std::uint8_t *row = trace.data() + (i - 1) * rowBytes;
            std::int32_t left = gap * static_cast<std::int32_t>(i);
            cur[0] = left;
            // Branch-free cell: on real text the winning move is unpredictable,
            // and a mispredicted branch costs more than the whole cell.
            // Plain pointers: the byte stores of the trace may alias anything,
            // and would otherwise make the compiler reload the rows' addresses.
            const std::int32_t *up0 = prev.data();
            std::int32_t *out = cur.data();
            const std::int32_t *pair = pairScore.data();
            const auto cell = [&](qsizetype j) -> std::uint32_t {
                const std::int32_t diagonal = up0[j - 1] + pair[j];
                const std::int32_t up = up0[j] + gap;
                const std::int32_t fromLeft = left + gap;
                std::int32_t best;
                std::uint32_t move;
                if constexpr (order == TieOrder::DiagonalUpLeft) {
                    const std::uint32_t upWins = up > diagonal;
                    const std::int32_t first = std::max(diagonal, up);
                    const std::uint32_t leftWins = fromLeft > first;
                    best = std::max(first, fromLeft);
                    move = (leftWins << 1) | (upWins & (leftWins ^ 1U));
                } else {
                    const std::uint32_t leftWins = fromLeft > diagonal;
                    const std::int32_t first = std::max(diagonal, fromLeft);
                    const std::uint32_t upWins = up > first;
                    best = std::max(first, up);
                    move = upWins | ((leftWins & (upWins ^ 1U)) << 1);
                }
                out[j] = best;
                left = best;
                return move;
            };
            qsizetype j = 1;
            for (; j + 3 <= m; j += 4) {
                const std::uint32_t m0 = cell(j);
                const std::uint32_t m1 = cell(j + 1);
                const std::uint32_t m2 = cell(j + 2);
                const std::uint32_t m3 = cell(j + 3);
                row[(j - 1) >> 2] = static_cast<std::uint8_t>(m0 | (m1 << 2) | (m2 << 4) | (m3 << 6));
            }
            if (j <= m) {
                std::uint32_t packed = 0;
                for (int slot = 0; j <= m; ++j, ++slot)
                    packed |= cell(j) << (2 * slot);
                row[(j - 2) >> 2] = static_cast<std::uint8_t>(packed);
            }
            std::swap(prev, cur);
        }
        return prev[static_cast<size_t>(m)];
    }

    // Drops the columns whose rows hold a line break, so the three texts stay
    // aligned column for column.
    void dropLineBreakColumns(Result &r)
    {
        const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
        if (std::none_of(r.rowA.cbegin(), r.rowA.cend(), isBreak)
            && std::none_of(r.rowB.cbegin(), r.rowB.cend(), isBreak))
            return;
        QString a, mline, b;
        for (qsizetype k = 0; k < r.rowA.size(); ++k) {
            if (isBreak(r.rowA.at(k)) || isBreak(r.rowB.at(k)))
                continue;
            a += r.rowA.at(k);
            mline += r.matchLine.at(k);
            b += r.rowB.at(k);
        }
        r.rowA = a;
        r.matchLine = mline;
        r.rowB = b;
    }

} // namespace

std::int64_t cellsNeeded(qsizetype n, qsizetype m)
{
    return static_cast<std::int64_t>(n) * static_cast<std::int64_t>(m);
}

Outcome align(const QString &a, const QString &b, const Options &options)
{
    Outcome out;
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    out.cells = cellsNeeded(n, m);
    // The scores must also stay within 32 bits along the longest path.
    const std::int64_t worst = (static_cast<std::int64_t>(n) + m) * maxAbsScore(options.scoring);
    if (out.cells > options.cellLimit || worst > std::numeric_limits<std::int32_t>::max()) {
        out.refused = true;
        return out;
    }

    const qsizetype rowBytes = (m + 3) / 4;
    std::vector<std::uint8_t> trace(static_cast<size_t>(n * rowBytes));
    Result &r = out.result;
    r.score = options.ties == TieOrder::DiagonalUpLeft
        ? fill<TieOrder::DiagonalUpLeft>(a, b, options.scoring, trace, rowBytes)
        : fill<TieOrder::DiagonalLeftUp>(a, b, options.scoring, trace, rowBytes);

    const auto moveAt = [&](qsizetype i, qsizetype j) {
        const std::uint8_t byte = trace[static_cast<size_t>((i - 1) * rowBytes + ((j - 1) >> 2))];
        return static_cast<std::uint8_t>((byte >> (2 * ((j - 1) & 3))) & 3);
    };

    // The rows are collected from their right ends and turned round at the end.
    r.rowA.reserve(n + m);
    r.matchLine.reserve(n + m);
    r.rowB.reserve(n + m);
    qsizetype i = n;
    qsizetype j = m;
    while (i > 0 || j > 0) {
        if (i == 0) {
            r.rowA += u'-';
            r.matchLine += u'-';
            r.rowB += b.at(j - 1);
            ++r.gaps;
            --j;
        } else if (j == 0) {
            r.rowA += a.at(i - 1);
            r.matchLine += u'-';
            r.rowB += u'-';
            ++r.gaps;
            --i;
        } else {
            const std::uint8_t move = moveAt(i, j);
            if (move == kDiagonal) {
                const QChar ca = a.at(i - 1);
                const QChar cb = b.at(j - 1);
                r.rowA += ca;
                r.rowB += cb;
                if (ca == cb) {
                    r.matchLine += u'|';
                    ++r.matches;
                } else {
                    r.matchLine += u'X';
                    ++r.mismatches;
                }
                --i;
                --j;
            } else if (move == kLeft) {
                r.rowA += u'-';
                r.matchLine += u'-';
                r.rowB += b.at(j - 1);
                ++r.gaps;
                --j;
            } else {
                r.rowA += a.at(i - 1);
                r.matchLine += u'-';
                r.rowB += u'-';
                ++r.gaps;
                --i;
            }
        }
    }
    trace = {};
    std::reverse(r.rowA.begin(), r.rowA.end());
    std::reverse(r.matchLine.begin(), r.matchLine.end());
    std::reverse(r.rowB.begin(), r.rowB.end());

    if (options.slideGaps)
        slideGaps(r.rowA, r.matchLine, r.rowB);
    if (options.removeLineBreaks)
        dropLineBreakColumns(r);
    return out;
}

void slideGaps(QString &rowA, QString &matchLine, QString &rowB)
{
    const qsizetype length = matchLine.size();
    const qsizetype firstMatch = matchLine.indexOf(u'|');
    if (firstMatch < 0)
        return;
    // scanFrom remembers where the current gap run's end was last searched,
    // so a long run sliding a long way costs one step per column moved.
    qsizetype scanFrom = 0;
    qsizetype j = firstMatch + 1;
    while (j < length) {
        if (matchLine.at(j) != u'-') {
            ++j;
            continue;
        }
        qsizetype k = std::max(j + 1, scanFrom);
        while (k < length && matchLine.at(k) == u'-')
            ++k;
        if (k >= length)
            break;
        QString &gapped = rowA.at(j) == u'-' ? rowA : rowB;
        const QString &other = rowA.at(j) == u'-' ? rowB : rowA;
        if (gapped.at(k) == other.at(j)) {
            gapped[j] = gapped.at(k);
            gapped[k] = u'-';
            matchLine[j] = u'|';
            matchLine[k] = u'-';
            scanFrom = k + 1;
            ++j;
        } else {
            j = k + 1;
        }
    }
}

std::int64_t scoreOfRows(const QString &rowA, const QString &rowB, const Scoring &scoring)
{
    std::int64_t total = 0;
    for (qsizetype k = 0; k < rowA.size() && k < rowB.size(); ++k) {
        const char16_t ca = rowA.at(k).unicode();
        const char16_t cb = rowB.at(k).unicode();
        if (ca == u'-' || cb == u'-')
            total += scoring.gap;
        else if (ca == cb)
            total += scoring.match;
        else if (complementOf(ca) == cb)
            total += scoring.complementMismatch;
        else
            total += scoring.mismatch;
    }
    return total;
}

QString tooLargeMessage(qsizetype n, qsizetype m, std::int64_t cellLimit, bool spanish)
{
    if (spanish)
        return QStringLiteral("Las secuencias son demasiado largas para alinearlas: %1 x %2 posiciones "
                              "superan el límite de %3 celdas. Alinee fragmentos más cortos")
            .arg(n)
            .arg(m)
            .arg(cellLimit);
    return QStringLiteral("The sequences are too long to align: %1 x %2 positions exceed the limit "
                          "of %3 cells. Align shorter pieces")
        .arg(n)
        .arg(m)
        .arg(cellLimit);
}

} // namespace yarwick::alignment
