/*
 * Builds the RFLP result text and reads it back. rflpResultText keeps each line as a ResultPart
 * with its "*" run as a count; the first block carries the A-site lines above its five rows and
 * the B-site lines below them. rflpResultSize predicts that same text's size from lengths and hits
 * alone, so it must keep counting exactly what rflpResultText writes. resultPieces streams the
 * parts out, and wholeResultLines undoes the block split for a text read back.
 */
#include "core/rflp/rflpresult.h"

#include "core/app/clasesecuencia.h"

#include <algorithm>

namespace yarwick::rflp {

namespace {

    // The length the rulers run to: that of the longer row, cleaned. The rows
    // hold nothing the cleaning removes, but a caller's text might.
    qsizetype rulerLength(const AlignedRows &rows)
    {
        const ClaseSecuencia model;
        // Row b is taken only when strictly longer, so equal lengths measure row A.
        return model.CleanSequence(rows.b.size() > rows.a.size() ? rows.b : rows.a).size();
    }

    int starsOf(const SiteHit &hit)
    {
        // Column 1, or anything below it, gives no stars; column 12 gives 11.
        return std::max(hit.column - 1, 0);
    }

    // A B-site line that reads as the one after it is written once.
    bool writtenOnce(const std::vector<SiteHit> &hits, std::size_t k)
    {
        // Of a run of equal neighbours only the last is written: for three equal hits, k = 0 and k
        // = 1 are skipped.
        return k + 1 < hits.size() && starsOf(hits[k + 1]) == starsOf(hits[k]) && hits[k + 1].label == hits[k].label;
    }

    qsizetype blockCount(const AlignedRows &rows)
    {
        // This is the ceiling of the match length over 2000, never below one: 4500 columns give 3
        // blocks, and an empty match line gives 1.
        return std::max<qsizetype>(1, (rows.match.size() + kResultBlock - 1) / kResultBlock);
    }

} // namespace

QString numberRuler(int length)
{
    QString out;
    out.reserve(length);
    // Length 25 gives the two fields "        10" and "        20", 20 characters in all; columns
    // past the last ten get no field.
    for (int f = 10; f <= length; f += 10)
        out += QString::number(f).rightJustified(10, u' ');
    return out;
}

QString ResultPart::line() const
{
    QString out;
    out.reserve(stars + text.size());
    out.fill(u'*', stars);
    out += text;
    return out;
}

std::vector<ResultLine> RflpResult::lines() const
{
    std::vector<ResultLine> out;
    out.reserve(parts.size());
    for (const ResultPart &part : parts)
        out.push_back({ part.line(), part.red });
    return out;
}

QStringList RflpResult::textLines() const
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(parts.size()));
    for (const ResultPart &part : parts)
        out.append(part.line());
    return out;
}

RflpResult rflpResultText(const AlignedRows &rows, const RflpHits &hits)
{
    RflpResult result;
    const auto length = static_cast<int>(rulerLength(rows));
    result.numberRuler = numberRuler(length);
    const QString ticks = ClaseSecuencia::PositionRuler(length + 1);

    auto slice = [](const QString &text, qsizetype start) {
        return start < text.size() ? text.mid(start, kResultBlock) : QString();
    };
    auto site = [](const SiteHit &hit, bool red) { return ResultPart { starsOf(hit), hit.label, red }; };
    const qsizetype blocks = blockCount(rows);
    result.parts.reserve(hits.a.size() + hits.b.size() + static_cast<std::size_t>(5 * blocks));
    // The s == 0 test makes one block even for an empty match line. A line shorter than s gets an
    // empty slice, so every block keeps five lines.
    for (qsizetype s = 0; s == 0 || s < rows.match.size(); s += kResultBlock) {
        if (s == 0)
            for (const SiteHit &hit : hits.a)
                result.parts.push_back(site(hit, false));
        for (const QString *text :
            std::initializer_list<const QString *> { &result.numberRuler, &ticks, &rows.a, &rows.match, &rows.b })
            result.parts.push_back({ 0, slice(*text, s), false });
        if (s == 0)
            for (std::size_t k = 0; k < hits.b.size(); ++k)
                if (!writtenOnce(hits.b, k))
                    result.parts.push_back(site(hits.b[k], true));
    }
    result.noDifferences = hits.a.empty() && hits.b.empty();
    return result;
}

ResultSize rflpResultSize(const AlignedRows &rows, const RflpHits &hits)
{
    ResultSize size;
    const std::int64_t length = rulerLength(rows);
    const std::int64_t blocks = blockCount(rows);
    // Each whole-length line is cut into the blocks: all of it that the
    // blocks reach.
    const std::int64_t reach = blocks * kResultBlock;
    const std::int64_t count = length + 1; // the tick ruler's
    // For length 25, count is 26 and (16 + 9) / 10 = 2, so the tick ruler counts 9 + 20 = 29
    // characters; any count up to 10 gives 19.
    const std::int64_t ticks = 9 + 10 * (count > 10 ? (count - 10 + 9) / 10 : 1);
    for (const std::int64_t whole : { length / 10 * 10, ticks, std::int64_t(rows.a.size()),
             std::int64_t(rows.match.size()), std::int64_t(rows.b.size()) })
        size.characters += std::min(whole, reach);
    size.lines = 5 * blocks;
    for (const SiteHit &hit : hits.a)
        size.characters += starsOf(hit) + hit.label.size();
    size.lines += std::int64_t(hits.a.size());
    for (std::size_t k = 0; k < hits.b.size(); ++k)
        if (!writtenOnce(hits.b, k)) {
            size.characters += starsOf(hits.b[k]) + hits.b[k].label.size();
            ++size.lines;
        }
    // n lines have n - 1 breaks, as resultPieces writes a break only before each line after the
    // first.
    size.characters += size.lines - 1; // the line breaks
    return size;
}

QString resultTooLargeMessage(std::int64_t characters, bool spanish)
{
    if (spanish)
        return QStringLiteral("El resultado tendría %1 caracteres y supera el límite de %2 caracteres que se "
                              "pueden mostrar. Compare secuencias más cortas o seleccione menos enzimas")
            .arg(characters)
            .arg(kResultLimit);
    return QStringLiteral("The result would have %1 characters, past the limit of %2 characters that can be "
                          "shown. Compare shorter sequences or select fewer enzymes")
        .arg(characters)
        .arg(kResultLimit);
}

bool resultPieces(const RflpResult &result, qsizetype pieceSize, const ResultPieceWriter &write)
{
    pieceSize = std::max<qsizetype>(pieceSize, 1);
    // This one run of "*" is sliced for every star run, so a run of any length is handed on in
    // pieces without being made whole. A colour change in add flushes first, so no piece mixes
    // colours.
    const QString stars(pieceSize, u'*');
    QString piece;
    piece.reserve(pieceSize);
    bool red = false;
    auto flush = [&] {
        if (piece.isEmpty())
            return true;
        const bool goOn = write(piece, red);
        piece.resize(0);
        return goOn;
    };
    auto add = [&](QStringView chars, bool colour) {
        if (colour != red) {
            if (!flush())
                return false;
            red = colour;
        }
        while (!chars.isEmpty()) {
            if (piece.size() == pieceSize && !flush())
                return false;
            const qsizetype n = std::min(pieceSize - piece.size(), chars.size());
            piece.append(chars.first(n));
            chars = chars.sliced(n);
        }
        return true;
    };
    for (std::size_t k = 0; k < result.parts.size(); ++k) {
        const ResultPart &part = result.parts[k];
        // A line's break goes in its own colour.
        if (k > 0 && !add(u"\n", part.red))
            return false;
        // Trace with pieceSize 4, 6 stars and label "Eco": add fills "****", then the next "**"
        // flushes it and starts "**Ec", and "o" becomes a third piece, written by the final flush.
        for (qsizetype left = part.stars; left > 0; left -= pieceSize)
            if (!add(QStringView(stars).first(std::min(left, pieceSize)), part.red))
                return false;
        if (!add(part.text, part.red))
            return false;
    }
    return flush();
}

bool isRulerLine(const QString &line)
{
    // An empty line holds too, so an empty number ruler reads as a ruler.
    return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c == u' ' || c == u'|' || c.isDigit(); });
}

QStringList wholeResultLines(const QStringList &resultLines)
{
    constexpr qsizetype kRows = 5; // number ruler, tick ruler, row A, match line, row B
    const qsizetype total = resultLines.size();
    qsizetype first = 0;
    while (first < total && !isRulerLine(resultLines[first]))
        ++first;
    // Fewer than five lines from the first ruler means there is no whole block, and the text comes
    // back unchanged.
    if (total - first < kRows)
        return resultLines;
    qsizetype afterB = first + kRows;
    while (afterB < total && !isRulerLine(resultLines[afterB]))
        ++afterB;
    // Likewise, the lines after the B-site lines must be whole blocks of five.
    if ((total - afterB) % kRows != 0)
        return resultLines;

    QStringList rows = resultLines.mid(first, kRows);
    const qsizetype blocks = 1 + (total - afterB) / kRows;
    for (QString &row : rows)
        row.reserve(blocks * kResultBlock);
    for (qsizetype block = afterB; block < total; block += kRows)
        for (qsizetype r = 0; r < kRows; ++r) {
            // A block shorter than its width (a ruler ends at its last
            // number) is padded so the next block keeps its columns; in
            // place, so joining stays linear in the text.
            const qsizetype width = (block - afterB) / kRows * kResultBlock + kResultBlock;
            if (rows[r].size() < width)
                rows[r].append(QString(width - rows[r].size(), u' '));
            rows[r] += resultLines[block + r];
        }
    // The lines before the first ruler are the A-site lines, and those between row B and the
    // second block are the B-site lines.
    QStringList whole = resultLines.mid(0, first);
    whole += rows;
    whole += resultLines.mid(first + kRows, afterB - first - kRows);
    return whole;
}

} // namespace yarwick::rflp
