/*
 * Experimental alignment methods for the alignment window, built on the global aligner and on the
 * score-and-trace fill of methods.h. commonBlockMethod lines the texts up on the piece that
 * findCommonBlock returns. blockAnchoredMethod takes such a block, fills the part before it with a
 * ScoreTrace and aligns the part after it with align. equalMatrixMethod aligns the shorter text
 * against each same-length window of the longer one, and progressiveMethod traces it against
 * growing prefixes of the longer one from a single fill. Each candidate is rated by countLine's
 * longest run of '|', and both window methods check their work estimate against the limit before
 * any fill.
 */
#include "core/alignment/experiment.h"

#include "core/alignment/alignmenttext.h"
#include "core/alignment/globalalignment.h"
#include "core/app/clasesecuencia.h"

#include <algorithm>

namespace yarwick::alignment {

namespace {

    // Piece p..q of s, 1-based and inclusive; empty when q < p.
    QString piece(const QString &s, qsizetype p, qsizetype q)
    {
        // Positions below 1 are raised to 1, and mid clips an end past the text, so p = 0, q = n +
        // 3 gives the whole text.
        p = std::max<qsizetype>(p, 1);
        return q < p ? QString() : s.mid(p - 1, q - p + 1);
    }

    // An empty piece never counts as occurring, so a search pass that reaches an empty candidate
    // finds nothing rather than everything.
    bool occurs(const QString &piece, const QString &in)
    {
        return !piece.isEmpty() && in.contains(piece);
    }

    // Both mismatch fields get the same score, so a complementary mismatch scores like any other;
    // line breaks are kept and the cell limit passes through unchanged.
    Options traceOptions(const LinearScores &scores, bool slide, std::int64_t cellLimit)
    {
        Options options;
        options.scoring = { scores.match, scores.mismatch, scores.mismatch, scores.gap };
        options.slideGaps = slide;
        options.removeLineBreaks = false;
        options.cellLimit = cellLimit;
        return options;
    }

    // Width in columns of the widest of the three rows, which bounds the 100-column text blocks.
    qsizetype longest(const PanelRows &rows)
    {
        return std::max({ rows.rowA.size(), rows.matchLine.size(), rows.rowB.size() });
    }

} // namespace

// Any character other than '|' ends the current run, including ones counted nowhere, such as a
// space; "||X|||-" gives 5 matches, longest run 3, 1 mismatch and 1 gap.
LineCounts countLine(const QString &matchLine)
{
    LineCounts c;
    int run = 0;
    for (const QChar ch : matchLine) {
        if (ch == u'|') {
            ++c.matches;
            c.longestRun = std::max(c.longestRun, ++run);
            continue;
        }
        run = 0;
        if (ch == u'X')
            ++c.mismatches;
        else if (ch == u'-')
            ++c.gaps;
    }
    return c;
}

// The shorter text is searched for (a when both have equal length), and the block only grows: each
// later pass offers a candidate that replaces it only when strictly longer. Example: s = "CTTA", l
// = "GATTACA": pass 1 finds the suffix "TTA", pass 2 finds no prefix of two or more letters, pass
// 3 finds "T" and pass 4 only empty pieces, so "TTA" is returned.
QString findCommonBlock(const QString &a, const QString &b)
{
    const QString &s = b.size() < a.size() ? b : a;
    const QString &l = b.size() < a.size() ? a : b;
    const qsizetype n = s.size();
    QString pass1;
    // Pass 1: suffixes from the longest down, the whole text first, so the first hit is the
    // longest occurring suffix; the p == 1 term makes a one-letter text still try itself.
    for (qsizetype p = 1; p == 1 || p <= n - 1; ++p) {
        const QString c = piece(s, p, n);
        if (occurs(c, l)) {
            pass1 = c;
            break;
        }
    }
    QString pass2;
    // Pass 2: prefixes from the longest down to two letters; the q == 0 term keeps the whole text
    // tried when it is shorter than two.
    for (qsizetype q = 0; q == 0 || n - q >= 2; ++q) {
        const QString c = piece(s, 1, n - q);
        if (occurs(c, l)) {
            pass2 = c;
            break;
        }
    }
    // On a tie between the two passes the suffix wins.
    QString block = pass2.size() > pass1.size() ? pass2 : pass1;
    auto offer = [&](const QString &c) {
        if (c.size() > block.size())
            block = c;
    };
    qsizetype stop3 = n;
    // Pass 3: pieces ending two letters before the end, starting ever later; the start of the
    // first hit is kept for pass 4, or stays n when none occurs, which skips pass 4.
    for (qsizetype p = 1; p <= n - 1; ++p) {
        const QString c = piece(s, p, n - 2);
        if (occurs(c, l)) {
            offer(c);
            stop3 = p;
            break;
        }
    }
    // Pass 4: pieces ending three letters before the end, with starts from pass 3's start in steps
    // of three.
    for (qsizetype p = stop3; p < n; p += 3) {
        const QString c = piece(s, p, n - 3);
        if (occurs(c, l)) {
            offer(c);
            break;
        }
    }
    // Pass 5: the whole text when it occurs; otherwise pieces with p - 1 letters dropped at the
    // front and p + 4 at the back, two letters shorter at each step.
    if (occurs(s, l)) {
        offer(s);
    } else {
        for (qsizetype p = 1; p <= n - 1; ++p) {
            const QString c = piece(s, p, n - p - 4);
            if (occurs(c, l)) {
                offer(c);
                break;
            }
        }
    }
    return block;
}

CommonBlockResult commonBlockMethod(const QString &a, const QString &b)
{
    CommonBlockResult out;
    out.block = findCommonBlock(a, b);
    // Without a shared piece the block is empty and the texts simply stand
    // side by side from their first letters.
    const qsizetype b0 = out.block.size();
    // The first occurrence of the block in each text decides where the rows meet; a block from
    // findCommonBlock is a piece of one text found in the other, so it occurs in both.
    const qsizetype pa = out.block.isEmpty() ? 1 : a.indexOf(out.block) + 1;
    const qsizetype pb = out.block.isEmpty() ? 1 : b.indexOf(out.block) + 1;
    QString headA = a.left(pa - 1);
    QString headB = b.left(pb - 1);
    // The shorter head is padded with '-' on the left so both blocks start in the same column.
    const qsizetype head = std::max(headA.size(), headB.size());
    headA = QString(head - headA.size(), u'-') + headA;
    headB = QString(head - headB.size(), u'-') + headB;
    QString tailA = a.mid(pa - 1 + b0);
    QString tailB = b.mid(pb - 1 + b0);
    // Tails are padded on the right to one length, so rowA and rowB have equal size and the column
    // loop can index both.
    const qsizetype tail = std::max(tailA.size(), tailB.size());
    tailA += QString(tail - tailA.size(), u'-');
    tailB += QString(tail - tailB.size(), u'-');
    const QString rowA = headA + out.block + tailA;
    const QString rowB = headB + out.block + tailB;
    QString match;
    match.reserve(rowA.size());
    for (qsizetype k = 0; k < rowA.size(); ++k) {
        const QChar x = rowA.at(k);
        const QChar y = rowB.at(k);
        // Example: a = "GGATTACA", b = "TTACG" give block "TTAC", rows "GGATTACA" and "---TTACG"
        // and match line "---||||X".
        match += x == y ? u'|' : (x == u'-' || y == u'-') ? u'-' : u'X';
    }
    // The counts come from the match line as built; only the two letter rows pass through
    // CleanSequence, the match line is kept as is.
    out.counts = countLine(match);
    const ClaseSecuencia model;
    out.rows = { model.CleanSequence(rowA), match, model.CleanSequence(rowB) };
    out.text = blockLines(out.rows.rowA, out.rows.matchLine, out.rows.rowB);
    return out;
}

// The border row and column are counted, so the limit is compared with (|a| + 1) x (|b| + 1): a 3
// x 4 pair needs 20 cells. Only scores are kept, no moves.
std::vector<std::int32_t> scoreMatrix(
    const QString &a, const QString &b, const LinearScores &scores, std::int64_t cellLimit)
{
    const qsizetype columns = a.size() + 1;
    const qsizetype rows = b.size() + 1;
    std::vector<std::int32_t> m;
    if (static_cast<std::int64_t>(columns) * rows > cellLimit)
        return m;
    m.resize(static_cast<size_t>(columns * rows));
    // cell(j, i) is row j (a prefix of b) and column i (a prefix of a), stored row-major with
    // stride columns.
    auto cell = [&](qsizetype j, qsizetype i) -> std::int32_t & { return m[static_cast<size_t>(j * columns + i)]; };
    for (qsizetype i = 0; i < columns; ++i)
        cell(0, i) = scores.gap * static_cast<std::int32_t>(i);
    for (qsizetype j = 1; j < rows; ++j) {
        cell(j, 0) = scores.gap * static_cast<std::int32_t>(j);
        for (qsizetype i = 1; i < columns; ++i) {
            const int pair = a.at(i - 1) == b.at(j - 1) ? scores.match : scores.mismatch;
            cell(j, i)
                = std::max({ cell(j - 1, i - 1) + pair, cell(j - 1, i) + scores.gap, cell(j, i - 1) + scores.gap });
        }
    }
    return m;
}

// The 5' parts before the block are aligned with a ScoreTrace and the 3' parts after it with
// align, sliding gaps; the block itself is copied into both rows with '|' under every letter.
BlockAnchoredResult blockAnchoredMethod(const QString &a, const QString &b, const QString &block,
    const LinearScores &scores, std::int64_t cellLimit, const MethodProgress &progress)
{
    BlockAnchoredResult out;
    // pa and pb are 1-based starts of the block's first occurrence; indexOf's -1 becomes 0, which
    // marks a block absent from that text. An empty block puts both starts at 1, so the heads are
    // empty and the tails are the whole texts.
    const qsizetype pa = block.isEmpty() ? 1 : a.indexOf(block) + 1;
    const qsizetype pb = block.isEmpty() ? 1 : b.indexOf(block) + 1;
    if (pa == 0 || pb == 0) {
        out.blockMissing = true;
        return out;
    }
    out.threePrimeA = a.mid(pa - 1 + block.size());
    out.threePrimeB = b.mid(pb - 1 + block.size());
    // The two fills share the progress by their cells.
    const double headCells = double(pb - 1) * double(pa - 1);
    const double tailCells = double(out.threePrimeA.size()) * double(out.threePrimeB.size());
    // Example: heads of 10 and 20 letters and tails of 30 and 40 give 200 and 1200 cells, so the
    // head takes the first 1/7 of the bar; with no cells at all each part gets half.
    const double split = headCells + tailCells > 0 ? headCells / (headCells + tailCells) : 0.5;
    // 5' part: B's head as rows, A's head as columns.
    const ScoreTrace head(b.left(pb - 1), a.left(pa - 1), scores, cellLimit, progressPart(progress, 0, split));
    if (head.cancelled()) {
        out.cancelled = true;
        return out;
    }
    Outcome tail;
    // When the head was refused the tail is not aligned, only marked refused, so both refusals
    // reach the same early return; cancellation of either part is checked first.
    tail.refused = head.refused();
    if (!tail.refused)
        tail = align(
            out.threePrimeA, out.threePrimeB, traceOptions(scores, true, cellLimit), progressPart(progress, split, 1));
    if (tail.cancelled) {
        out.cancelled = true;
        return out;
    }
    if (head.refused() || tail.refused) {
        out.refused = true;
        return out;
    }
    // The head's traceback starts from the last of B's head rows and puts ' ' under its gap
    // columns, while the tail's match line comes from align.
    const PanelRows five = head.traceback(pb - 1, u' ');
    out.rows.rowA = five.rowA + block + tail.result.rowA;
    out.rows.matchLine = five.matchLine + QString(block.size(), u'|') + tail.result.matchLine;
    out.rows.rowB = five.rowB + block + tail.result.rowB;
    return out;
}

// One s x s fill per window and l - s + 1 windows: lengths 100 and 150 give 51 x 10000 = 510000.
// An empty shorter text still counts one cell per window.
std::int64_t equalMatrixWork(qsizetype n, qsizetype m)
{
    const std::int64_t s = std::min(n, m);
    const std::int64_t l = std::max(n, m);
    return (l - s + 1) * std::max<std::int64_t>(s * s, 1);
}

// For lengths 100 and 150: 150 x 100 + 50 x 250 = 27500.
std::int64_t progressiveWork(qsizetype n, qsizetype m)
{
    const std::int64_t s = std::min(n, m);
    const std::int64_t l = std::max(n, m);
    // One fill of the longest prefix serves every prefix; each prefix then
    // has a traceback and a compaction of up to l + s columns.
    return l * s + (l - s) * (l + s);
}

QString experimentTooLargeMessage(qsizetype n, qsizetype m, std::int64_t work, std::int64_t limit)
{
    return QStringLiteral("Sequences of %1 and %2 characters need %3 cells in this method, more than the %4 "
                          "it allows. Use the Align command, or shorter pieces.")
        .arg(n)
        .arg(m)
        .arg(work)
        .arg(limit);
}

WindowMethodResult equalMatrixMethod(const QString &a, const QString &b, const LinearScores &scores,
    std::int64_t workLimit, const MethodProgress &progress)
{
    WindowMethodResult out;
    out.work = equalMatrixWork(a.size(), b.size());
    if (out.work > workLimit) {
        out.refused = true;
        return out;
    }
    // On equal lengths b is taken as the shorter text, and the single window is the whole of a.
    const bool aShorter = a.size() < b.size();
    const QString &s = aShorter ? a : b;
    const QString &l = aShorter ? b : a;
    const qsizetype n = s.size();
    const Options options = traceOptions(scores, false, workLimit);
    qsizetype best = 0;
    int bestRun = 0;
    Result bestRows;
    const qsizetype windows = std::max<qsizetype>(1, l.size() - n + 1);
    // Window w (1-based) is l from position w for n letters; each window gets an equal slice of
    // the progress bar and its own align run, whose cell limit is the whole work limit.
    for (qsizetype w = 1; w == 1 || w <= l.size() - n + 1; ++w) {
        const Outcome o = align(s, l.mid(w - 1, n), options,
            progressPart(progress, double(w - 1) / double(windows), double(w) / double(windows)));
        // After each window the outer progress is told that window is done; a false answer there
        // cancels just as one inside align does.
        if (o.cancelled || (progress && !progress(double(w) / double(windows)))) {
            out.cancelled = true;
            return out;
        }
        const int run = countLine(o.result.matchLine).longestRun;
        // Only a strictly longer run replaces the best, so among equal runs the leftmost window
        // wins, and a window without any '|' is never chosen.
        if (run > bestRun) {
            bestRun = run;
            best = w;
            bestRows = o.result;
        }
    }
    QString sRow;
    QString match;
    // Example: s of 3 letters, l of 5, best window 2: one '-' before the window's rows and 5 - (2
    // + 3 - 1) = 1 after. The counts cover only the window's match line, not this padding.
    if (best > 0) {
        out.found = true;
        const QString lead(best - 1, u'-');
        const QString trail(std::max<qsizetype>(l.size() - (best + n - 1), 0), u'-');
        sRow = lead + bestRows.rowA + trail;
        match = lead + bestRows.matchLine + trail;
        out.counts = countLine(bestRows.matchLine);
    } else {
        // No window shares a letter: the shorter text stands unaligned
        // against the longer one, all gaps.
        sRow = QString(l.size(), u'-');
        match = sRow;
    }
    // The rows go back in a-then-b order, with the shorter text's padded row where its text
    // belongs.
    out.rows = aShorter ? PanelRows { sRow, match, l } : PanelRows { l, match, sRow };
    // Each 100-column block is the three rows followed by a line holding one space.
    for (qsizetype start = 0; start < longest(out.rows); start += 100)
        out.text << out.rows.rowA.mid(start, 100) << out.rows.matchLine.mid(start, 100) << out.rows.rowB.mid(start, 100)
                 << QStringLiteral(" ");
    return out;
}

// Moves each letter that follows a run of '-' in row left into the run, at the first run column
// where other holds the same letter, and puts '|' there in matchLine. Positions j and d are
// 1-based; the row keeps its length, since the letter is removed and reinserted.
void compactRow(QString &row, QString &matchLine, const QString &other)
{
    // Scanning starts at the first '-'; a row without one is left as it is.
    qsizetype j = row.indexOf(u'-') + 1;
    if (j == 0)
        return;
    qsizetype k = 0;
    while (j <= row.size()) {
        const QChar c = row.at(j - 1);
        if (c == u'-') {
            ++k;
            ++j;
            continue;
        }
        if (k == 0) {
            ++j;
            continue;
        }
        // d is the run's first column. Example: row "A--C" against other "ACGC": at j = 4, k = 2,
        // d = 2, and other holds 'C' there, so the row becomes "AC--".
        const qsizetype d = j - k;
        if (d >= 1 && d <= other.size() && c == other.at(d - 1)) {
            row.remove(j - 1, 1);
            row.insert(d - 1, c);
            if (j <= matchLine.size())
                matchLine.remove(j - 1, 1);
            matchLine.insert(std::min(d - 1, matchLine.size()), u'|');
        }
        // Scanning resumes just after column d: after a move the gaps that followed are counted
        // again; after a miss the run is counted one column shorter, so the letter is tried
        // against each run column from left to right.
        j = d + 1;
        k = 0;
    }
}

WindowMethodResult progressiveMethod(const QString &a, const QString &b, const LinearScores &scores,
    std::int64_t workLimit, const MethodProgress &progress)
{
    WindowMethodResult out;
    out.work = progressiveWork(a.size(), b.size());
    if (out.work > workLimit) {
        out.refused = true;
        return out;
    }
    // Equal lengths leave no prefix longer than the shorter text, so the result stays empty and
    // not found.
    if (a.size() == b.size())
        return out;
    // ScoreTrace takes l as rows and s as columns, so a traceback from row k aligns s against l's
    // first k letters.
    const bool bShorter = b.size() < a.size();
    const QString &s = bShorter ? b : a;
    const QString &l = bShorter ? a : b;
    // Every prefix's fill is the first rows of the fill of the whole longer
    // text, so one fill serves them all.
    // The fill and the tracebacks are about equal work.
    const ScoreTrace trace(l, s, scores, workLimit, progressPart(progress, 0, 0.5));
    if (trace.cancelled()) {
        out.cancelled = true;
        return out;
    }
    // bestRun starts at -1, so the first prefix is always taken, and the >= test lets a later
    // prefix with an equal run replace it; the longest such prefix wins.
    int bestRun = -1;
    PanelRows best;
    const MethodProgress traces = progressPart(progress, 0.5, 1);
    // Tracebacks between two reports: each costs about l + s steps.
    const qsizetype every = std::max<qsizetype>(1, qsizetype((std::int64_t(1) << 21) / (l.size() + s.size())));
    // Only prefixes longer than s are tried, from s + 1 letters up to the whole of l.
    for (qsizetype k = s.size() + 1; k <= l.size(); ++k) {
        if (traces && (k - s.size()) % every == 0 && !traces(double(k - s.size()) / double(l.size() - s.size()))) {
            out.cancelled = true;
            return out;
        }
        int gapsInS = 0;
        // rowA holds s's letters and rowB the prefix's, so gapsInS counts the gaps in s's row, and
        // only then is that row compacted against the prefix.
        PanelRows r = trace.traceback(k, u'-', &gapsInS);
        if (gapsInS > 0)
            compactRow(r.rowA, r.matchLine, r.rowB);
        const LineCounts c = countLine(r.matchLine);
        if (c.longestRun >= bestRun) {
            bestRun = c.longestRun;
            best = r;
            out.counts = c;
        }
    }
    out.found = true;
    // rowA of the traceback is the shorter text's row.
    out.rows = bShorter ? PanelRows { best.rowB, best.matchLine, best.rowA } : best;
    const qsizetype length = std::max(out.rows.rowA.size(), out.rows.rowB.size());
    // The ruler covers length + 1 columns; the numbers line right-aligns each multiple of 10 in a
    // 10-wide field, so a 35-column alignment gets 10, 20 and 30 over their tens.
    const QString ticks = ClaseSecuencia::PositionRuler(static_cast<int>(length + 1));
    for (qsizetype start = 0; start < out.rows.matchLine.size(); start += 100) {
        QString numbers;
        for (qsizetype number = start + 10; number <= start + 100 && number <= length; number += 10) {
            const QString digits = QString::number(number);
            numbers += QString(10 - digits.size(), u' ') + digits;
        }
        out.text << numbers << ticks.mid(start, 100) << out.rows.rowA.mid(start, 100)
                 << out.rows.matchLine.mid(start, 100) << out.rows.rowB.mid(start, 100) << QStringLiteral(" ");
    }
    return out;
}

} // namespace yarwick::alignment
