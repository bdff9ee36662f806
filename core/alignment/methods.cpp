/*
 * Pair alignments for the alignment window's Align Method 2 and panel methods, with their refusal
 * texts and progress splitting. alignMethod2 fills with fixed scores, keeping two-bit marks, and
 * walks them back. ScoreTrace fills with LinearScores, keeping for each cell whether its score
 * equals the left and the up move, and its traceback may start from any row. runPanelMethod runs
 * panelAlign, which traces B against A, then applies a chosen sequence of gap passes: right
 * slides, a left slide of row A and an end correction of row B. Both fills check the cell count
 * before allocating and report through RowReports.
 */
#include "core/alignment/methods.h"

#include "core/app/clasesecuencia.h"

#include <algorithm>

namespace yarwick::alignment {

namespace {

    // The marks of Align Method 2, two bits each. The origin has a mark of its
    // own that no test of the traceback takes.
    constexpr std::uint8_t kFromLeft = 0; // "h"
    constexpr std::uint8_t kFromAbove = 1; // "v"
    constexpr std::uint8_t kDiagonal = 2; // "d"
    // The grid starts zeroed, so an interior cell never set reads as kFromLeft; kOrigin is never
    // stored, only returned by markAt for cell (0, 0).
    constexpr std::uint8_t kOrigin = 3; // "*"

    constexpr QChar kWorkFill = QChar(0x00C6); // what the working rows start filled with

    std::int64_t cells(qsizetype n, qsizetype m)
    {
        return static_cast<std::int64_t>(n) * static_cast<std::int64_t>(m);
    }

    // Four two-bit values per byte, cell k at bits 2 x (k mod 4); set ORs into a zeroed byte, so
    // each cell can be set only once.
    class TwoBitGrid {
    public:
        TwoBitGrid(qsizetype rows, qsizetype columns)
            : m_columns(columns)
            , m_bytes(static_cast<size_t>((cells(rows, columns) + 3) / 4))
        {
        }
        void set(qsizetype i, qsizetype j, std::uint8_t v)
        {
            const std::int64_t k = cells(i, m_columns) + j;
            m_bytes[static_cast<size_t>(k >> 2)] |= static_cast<std::uint8_t>(v << ((k & 3) * 2));
        }
        std::uint8_t get(qsizetype i, qsizetype j) const
        {
            const std::int64_t k = cells(i, m_columns) + j;
            return (m_bytes[static_cast<size_t>(k >> 2)] >> ((k & 3) * 2)) & 3;
        }

    private:
        qsizetype m_columns;
        std::vector<std::uint8_t> m_bytes;
    };

    // The traceback's working row: written from position 1 onward over a row
    // of n + m fill characters, then cut before the first fill character.
    QString cutAtFill(const QString &row, qsizetype size)
    {
        QString work = row;
        if (work.size() < size)
            work.append(QString(size - work.size(), kWorkFill));
        // A row shorter than size comes back up to its first fill character, which is its own end
        // unless it already held one.
        const qsizetype at = work.indexOf(kWorkFill);
        return at < 0 ? QString() : work.left(at);
    }

    // Deletes position `from` and inserts c at `to` (1-based, into the text
    // as it stands after the deletion).
    void moveChar(QString &text, qsizetype from, qsizetype to, QChar c)
    {
        // Example: moveChar on "AB-C" from 4 to 3 with 'C' removes the 'C' and inserts it at 3,
        // giving "ABC-"; a target past the end appends.
        text.remove(from - 1, 1);
        text.insert(std::min(to - 1, text.size()), c);
    }

    // 1-based access that reads beyond either end as a character no text
    // compares equal to.
    QChar at(const QString &text, qsizetype p)
    {
        return p >= 1 && p <= text.size() ? text.at(p - 1) : QChar(0xFFFF);
    }

    // Passes 1 and 2: the gapped row's runs slide right.
    void slideRight(QString &gapped, const QString &other, QString &matchLine)
    {
        // p is the 1-based position scanned and r the length of the '-' run just before it; a
        // letter after a run moves to the run's first column s when other holds the same letter
        // there, and matchLine gets '|' at s. After a miss, scanning restarts at s + 1, so the
        // letter is tried against each run column from left to right.
        qsizetype p = 1;
        qsizetype r = 0;
        while (p <= gapped.size()) {
            if (gapped.at(p - 1) == u'-') {
                ++r;
                ++p;
                continue;
            }
            const QChar c = gapped.at(p - 1);
            const qsizetype s = p - r;
            if (r > 0 && c == at(other, s)) {
                moveChar(gapped, p, s, c);
                moveChar(matchLine, p, s, u'|');
                p = s + 1;
                r = 0;
            } else if (r > 0) {
                p = s + 1;
                r = 0;
            } else {
                ++p;
            }
        }
    }

} // namespace

QString loadTwoSequencesMessage()
{
    return QStringLiteral("Load 2 sequences in the program");
}

QString methodTooLargeMessage(qsizetype n, qsizetype m, std::int64_t cellLimit)
{
    return QStringLiteral("Sequences of %1 and %2 characters need %3 cells, more than the %4 this method "
                          "allows. Align shorter pieces.")
        .arg(n)
        .arg(m)
        .arg(cells(n, m))
        .arg(cellLimit);
}

MethodProgress progressPart(const MethodProgress &whole, double from, double to)
{
    if (!whole)
        return {};
    // Example: from 0.5 to 1, a part reporting 0.4 reports 0.7 to the whole. An empty whole gives
    // an empty function, which callers test before calling.
    return [whole, from, to](double fraction) { return whole(from + (to - from) * fraction); };
}

namespace {

    // Cells between two progress reports: a few milliseconds of a fill.
    constexpr std::int64_t kReportCells = std::int64_t(1) << 21;

    // Reports a fill's progress every so many rows; false once stopped.
    class RowReports {
    public:
        // Holds a reference to the progress function, so it must not outlive it. Reports come
        // every max(1, 2^21 / columns) rows: with 1000 columns, every 2097 rows.
        RowReports(const MethodProgress &progress, qsizetype rows, qsizetype columns)
            : m_progress(progress)
            , m_rows(std::max<qsizetype>(rows, 1))
            , m_every(std::max<qsizetype>(1, qsizetype(kReportCells / std::max<qsizetype>(columns, 1))))
        {
        }
        bool operator()(qsizetype row) const
        {
            // True means keep going: no function, a row between reports, or the function's own
            // yes; the fraction is row / rows, rows raised to at least 1.
            return !m_progress || row % m_every != 0 || m_progress(double(row) / double(m_rows));
        }

    private:
        const MethodProgress &m_progress;
        qsizetype m_rows;
        qsizetype m_every;
    };

} // namespace

Method2Result alignMethod2(const QString &a, const QString &b, std::int64_t cellLimit, const MethodProgress &progress)
{
    Method2Result out;
    // emptyInput is only reported; the fill and traceback still run, on zero cells.
    out.emptyInput = a.isEmpty() || b.isEmpty();
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (cells(n, m) > cellLimit) {
        out.refused = true;
        return out;
    }
    TwoBitGrid marks(n, m); // interior cells only; borders follow from the indices
    // Only two score rows are kept: prev holds row i - 1 and cur row i, swapped after each row.
    std::vector<std::int32_t> prev(static_cast<size_t>(m) + 1);
    std::vector<std::int32_t> cur(static_cast<size_t>(m) + 1);
    for (qsizetype j = 0; j <= m; ++j)
        prev[static_cast<size_t>(j)] = -2 * static_cast<std::int32_t>(j);
    const RowReports report(progress, n, m);
    for (qsizetype i = 1; i <= n; ++i) {
        if (!report(i)) {
            out.cancelled = true;
            return out;
        }
        cur[0] = -2 * static_cast<std::int32_t>(i);
        const QChar ai = a.at(i - 1);
        for (qsizetype j = 1; j <= m; ++j) {
            const auto uj = static_cast<size_t>(j);
            // Scores are fixed: +1 equal, -1 unequal, -2 per gap. Ties go to the left step, then
            // up; the diagonal wins only when strictly better.
            std::int32_t s = cur[uj - 1] - 2;
            std::uint8_t mark = kFromLeft;
            if (prev[uj] - 2 > s) {
                s = prev[uj] - 2;
                mark = kFromAbove;
            }
            if (ai == b.at(j - 1)) {
                if (prev[uj - 1] + 1 > s) {
                    s = prev[uj - 1] + 1;
                    mark = kDiagonal;
                }
            } else if (prev[uj - 1] - 1 > s) {
                // A diagonal over two different letters keeps the mark of a
                // step from the left.
                s = prev[uj - 1] - 1;
                mark = kFromLeft;
            }
            cur[uj] = s;
            // kFromLeft is the grid's zero value, so it needs no write.
            if (mark != kFromLeft)
                marks.set(i - 1, j - 1, mark);
        }
        std::swap(prev, cur);
    }
    auto markAt = [&](qsizetype i, qsizetype j) -> std::uint8_t {
        if (i == 0 && j == 0)
            return kOrigin;
        if (i == 0)
            return kFromLeft;
        if (j == 0)
            return kFromAbove;
        return marks.get(i - 1, j - 1);
    };
    QString rowA;
    QString match;
    QString rowB;
    qsizetype i = n;
    qsizetype j = m;
    // One pass of the loop can take up to three steps, each test reading the mark of the cell the
    // previous step reached; at (0, 0) no test matches and the loop ends. Rows are appended from
    // the last letters toward the first.
    while (i + j > 0) {
        // A left mark over equal letters is followed as a diagonal pair; over unequal letters,
        // including diagonals the fill stored as left, it puts B's letter against '_' in row A.
        if (markAt(i, j) == kFromLeft) {
            if (i > 0 && j > 0 && a.at(i - 1) == b.at(j - 1)) {
                rowA += a.at(i - 1);
                match += u'|';
                rowB += b.at(j - 1);
                --i;
                --j;
            } else {
                rowA += u'_';
                match += u' ';
                rowB += b.at(j - 1);
                --j;
            }
        }
        if (markAt(i, j) == kFromAbove) {
            rowA += a.at(i - 1);
            match += u' ';
            rowB += u'_';
            --i;
        }
        if (markAt(i, j) == kDiagonal) {
            rowA += a.at(i - 1);
            match += u'|';
            rowB += b.at(j - 1);
            --i;
            --j;
        }
    }
    const qsizetype size = n + m;
    out.rows = { cutAtFill(rowA, size), cutAtFill(match, size), cutAtFill(rowB, size) };
    const QString r = (out.rows.rowA.size() > out.rows.rowB.size() ? out.rows.rowA : out.rows.rowB) + u'<';
    out.length = static_cast<int>(ClaseSecuencia().CleanSequence(r).size());
    return out;
}

// p's letters index the rows and q's the columns. For each interior cell, bit 1 records that the
// score equals the left move and bit 2 that it equals the up move; the diagonal is never recorded.
// A cancelled fill drops its bits, and traceback then returns empty rows.
ScoreTrace::ScoreTrace(const QString &p, const QString &q, const LinearScores &scores, std::int64_t cellLimit,
    const MethodProgress &progress)
    : m_p(p)
    , m_q(q)
{
    const qsizetype rows = p.size();
    const qsizetype columns = q.size();
    if (cells(rows, columns) > cellLimit) {
        m_refused = true;
        return;
    }
    m_bits.assign(static_cast<size_t>((cells(rows, columns) + 3) / 4), 0);
    std::vector<std::int32_t> prev(static_cast<size_t>(columns) + 1);
    std::vector<std::int32_t> cur(static_cast<size_t>(columns) + 1);
    const std::int32_t gap = scores.gap;
    for (qsizetype j = 0; j <= columns; ++j)
        prev[static_cast<size_t>(j)] = gap * static_cast<std::int32_t>(j);
    const RowReports report(progress, rows, columns);
    for (qsizetype i = 1; i <= rows; ++i) {
        if (!report(i)) {
            m_cancelled = true;
            m_bits.clear();
            return;
        }
        cur[0] = gap * static_cast<std::int32_t>(i);
        const QChar pi = p.at(i - 1);
        for (qsizetype j = 1; j <= columns; ++j) {
            const auto uj = static_cast<size_t>(j);
            const std::int32_t left = cur[uj - 1] + gap;
            const std::int32_t up = prev[uj] + gap;
            const std::int32_t diagonal = prev[uj - 1] + (pi == q.at(j - 1) ? scores.match : scores.mismatch);
            const std::int32_t s = std::max({ left, up, diagonal });
            cur[uj] = s;
            // Example: left 3, up 3, diagonal 1 give s = 3 and v = 3, both bits set.
            const std::uint8_t v = static_cast<std::uint8_t>((s == left ? 1 : 0) | (s == up ? 2 : 0));
            if (v != 0) {
                const std::int64_t k = cells(i - 1, columns) + (j - 1);
                m_bits[static_cast<size_t>(k >> 2)] |= static_cast<std::uint8_t>(v << ((k & 3) * 2));
            }
        }
        std::swap(prev, cur);
    }
    // After the last swap prev holds the final row, whose last cell is the optimal score.
    m_score = prev[static_cast<size_t>(columns)];
}

bool ScoreTrace::equalsLeft(qsizetype i, qsizetype j) const
{
    const std::int64_t k = cells(i - 1, m_q.size()) + (j - 1);
    return (m_bits[static_cast<size_t>(k >> 2)] >> ((k & 3) * 2)) & 1;
}

bool ScoreTrace::equalsUp(qsizetype i, qsizetype j) const
{
    const std::int64_t k = cells(i - 1, m_q.size()) + (j - 1);
    return (m_bits[static_cast<size_t>(k >> 2)] >> ((k & 3) * 2)) & 2;
}

PanelRows ScoreTrace::traceback(qsizetype rows, QChar gapMark, int *gapsInQ, int *gapsInP) const
{
    PanelRows out;
    if (m_refused || m_cancelled)
        return out;
    int inQ = 0;
    int inP = 0;
    // The walk starts at row min(rows, |p|) and the last column, and ends as soon as either index
    // reaches zero. Over equal letters it always steps diagonally; over unequal ones it takes left
    // if that bit is set, else up, else the diagonal. rowA collects q's letters and rowB p's, so a
    // left step is a gap in p's row (gapsInP) and an up step one in q's.
    qsizetype i = std::min(rows, m_p.size());
    qsizetype j = m_q.size();
    while (i > 0 && j > 0) {
        const QChar pi = m_p.at(i - 1);
        const QChar qj = m_q.at(j - 1);
        const bool equal = pi == qj;
        if (equalsLeft(i, j) && !equal) {
            out.rowA += qj;
            out.matchLine += gapMark;
            out.rowB += u'-';
            ++inP;
            --j;
        } else if (!equalsLeft(i, j) && equalsUp(i, j) && !equal) {
            out.rowA += u'-';
            out.matchLine += gapMark;
            out.rowB += pi;
            ++inQ;
            --i;
        } else {
            out.rowA += qj;
            out.matchLine += equal ? u'|' : u'X';
            out.rowB += pi;
            --i;
            --j;
        }
    }
    // Columns were collected from the end, hence the reversal.
    std::reverse(out.rowA.begin(), out.rowA.end());
    std::reverse(out.matchLine.begin(), out.matchLine.end());
    std::reverse(out.rowB.begin(), out.rowB.end());
    if (gapsInQ)
        *gapsInQ = inQ;
    if (gapsInP)
        *gapsInP = inP;
    return out;
}

PanelResult panelAlign(const QString &a, const QString &b, std::int64_t cellLimit, const MethodProgress &progress)
{
    PanelResult out;
    // Rows of the matrix stand for B, columns for A.
    const ScoreTrace trace(b, a, LinearScores {}, cellLimit, progress);
    if (trace.refused()) {
        out.refused = true;
        return out;
    }
    if (trace.cancelled()) {
        out.cancelled = true;
        return out;
    }
    out.score = trace.finalScore();
    // With A as columns, rowA is A's row and gapsInA counts the up steps; gap columns get ' ' in
    // the match line.
    out.rows = trace.traceback(b.size(), u' ', &out.gapsInA, &out.gapsInB);
    return out;
}

void slideRowAGapsRight(PanelRows &rows)
{
    slideRight(rows.rowA, rows.rowB, rows.matchLine);
}

void slideRowBGapsRight(PanelRows &rows)
{
    slideRight(rows.rowB, rows.rowA, rows.matchLine);
}

void slideRowAGapsLeft(PanelRows &rows)
{
    QString &a = rows.rowA;
    // Only the left half of row A is worked, from its middle position down to position 2: each
    // letter before a '-' run moves right into the run's last column when row B holds the same
    // letter there, so gaps shift left. After a miss, the letter is tried one column nearer.
    qsizetype p = a.size() / 2;
    qsizetype r = 0;
    while (p > 1) {
        const QChar c = a.at(p - 1);
        if (c == u'-') {
            ++r;
            --p;
            continue;
        }
        // e is the run's last column, r columns right of the letter at p.
        const qsizetype e = p + r;
        if (r > 0 && c == at(rows.rowB, e)) {
            moveChar(a, p, e, c);
            moveChar(rows.matchLine, p, e, u'|');
            p = e - 1;
            r = 0;
        } else if (r > 0) {
            p = e - 1;
            r = 0;
        } else {
            --p;
        }
    }
}

bool correctRowBEnd(PanelRows &rows)
{
    const QString &line = rows.matchLine;
    // t counts the trailing spaces of the match line and then the '|' columns before them; the
    // walk over row B starts left of these columns.
    qsizetype t = 0;
    qsizetype k = line.size();
    while (k > 1 && line.at(k - 1) == u' ') {
        ++t;
        --k;
    }
    while (k > 1 && line.at(k - 1) == u'|') {
        ++t;
        --k;
    }
    // The 'J' and '|' prefixes make positions 1-based, and a 'J' reached in row A or B stops the
    // walk at the left end.
    QString c = u'J' + rows.rowA;
    QString d = u'J' + rows.rowB;
    QString e = u'|' + rows.matchLine;
    // A move needs the code of the letter compared to be below the length of
    // the alignment: short alignments are left as the traceback made them.
    auto guard = [&](qsizetype p) { return at(c, p).unicode() < c.size(); };
    // Example: 70 columns plus the prefix make c.size() 71, so an 'A' (65) passes the guard and a
    // 'G' (71) does not.
    qsizetype f = d.size() - t;
    qsizetype g = 0;
    while (f > 1) {
        if (at(d, f - 1) == u'J' || at(c, f + g - 2) == u'J')
            break;
        if (at(d, f) == u'-') {
            ++g;
            --f;
            continue;
        }
        const QChar ch = at(d, f);
        const qsizetype to = f + g;
        // A '|' move needs row A's letter at the run's last column to match; the 'X' move instead
        // compares the letter before the moving one with row A's letter before the target.
        if (g > 0 && ch == at(c, to) && guard(to - 1)) {
            moveChar(d, f, to, ch);
            moveChar(e, f, to, u'|');
            f = to - 1;
            g = 0;
            continue;
        }
        if (g > 0 && at(d, f - 1) == at(c, to - 1) && guard(to)) {
            moveChar(d, f, to, ch);
            moveChar(e, f, to, u'X');
            f = to - 1;
            g = 0;
            continue;
        }
        // After a miss the letter is tried one column further left in its run, unless it matched
        // row A and only the guard refused, in which case the walk passes the letter.
        f = g > 0 && ch != at(c, to) ? to - 1 : f - 1;
        g = 0;
    }
    c.remove(0, 1);
    d.remove(0, 1);
    e.remove(0, 1);
    // Leading spaces of the match line, all but its last column, become '-'.
    for (qsizetype p = 0; p + 1 < e.size() && e.at(p) == u' '; ++p)
        e[p] = u'-';
    // With five or more 'X' in the new match line, the rows are left unchanged, leading spaces
    // included, and false is returned.
    if (e.count(u'X') >= 5)
        return false;
    rows = { c, e, d };
    return true;
}

void completeStartOfB(PanelRows &rows, const QString &b)
{
    if (b.size() <= rows.rowB.size())
        return;
    // k is one more than the shortfall: b of 10 letters and a row B of 8 give k = 3, so b's first
    // 3 letters go before row B and 3 '-' before row A and the match line.
    const qsizetype k = b.size() - rows.rowB.size() + 1;
    const QString dashes(k, u'-');
    rows.rowB = b.left(k) + rows.rowB;
    rows.matchLine = dashes + rows.matchLine;
    rows.rowA = dashes + rows.rowA;
}

PanelResult runPanelMethod(
    PanelMethod method, const QString &a, const QString &b, std::int64_t cellLimit, const MethodProgress &progress)
{
    PanelResult out = panelAlign(a, b, cellLimit, progress);
    if (out.refused || out.cancelled)
        return out;
    // The gap counts come from the traceback and are read once, before any pass changes the rows.
    const bool gapsInA = out.gapsInA > 0;
    const bool gapsInB = out.gapsInB > 0;
    switch (method) {
    // All passes: right slides of A and B, then the left slide of A and the end correction of B,
    // each only when its row had gaps; the correction's result is not looked at.
    case PanelMethod::AllPasses:
        if (gapsInA)
            slideRowAGapsRight(out.rows);
        if (gapsInB)
            slideRowBGapsRight(out.rows);
        if (gapsInA)
            slideRowAGapsLeft(out.rows);
        if (gapsInB)
            correctRowBEnd(out.rows);
        break;
    case PanelMethod::CompleteBThenPasses1And3:
        completeStartOfB(out.rows, b);
        [[fallthrough]];
    case PanelMethod::Passes1And3:
        if (gapsInA) {
            slideRowAGapsRight(out.rows);
            slideRowAGapsLeft(out.rows);
        }
        break;
    case PanelMethod::Pass1:
        if (gapsInA)
            slideRowAGapsRight(out.rows);
        break;
    }
    return out;
}

} // namespace yarwick::alignment
