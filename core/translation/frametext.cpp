/*
 * Builds and reads compact frame texts, where each codon of a reading frame is one byte and its
 * three-character cell is produced from a lookup table only when the text is asked for. The layout
 * functions work out a frame's lead, tail dot and cell count from the sequence length and frame
 * number. The cell writers fill the bytes through codonIndex and the code's table, and the
 * compact*Frames functions put all three frames' bytes into one shared block. write turns a
 * character range back into text for appendTo, toString and left. A FrameText built from a QString
 * keeps that text as it is and never touches the tables.
 */
#include "core/translation/frametext.h"

#include "core/app/clasesecuencia.h"
#include "core/common/longtext.h"

#include <algorithm>
#include <cstring>

namespace yarwick::translation {

namespace {

    // Cell bytes that are no residue.
    constexpr char kNoCodonByte = 1; // "NO=": three characters that are no codon
    constexpr char kUnreadableByte = 2; // "---": a mitochondrial codon that cannot be read

    // The characters of each cell byte's cell, a fourth for storing four at a time.
    using CellTable = std::array<std::array<QChar, 4>, 256>;

    // Every byte value gets a cell, so write can index the table with any stored byte without a
    // range check. A byte without a three-letter name (every byte in one-letter mode) becomes its
    // own character and two dots: 'M' gives "M··", and in three-letter mode '*' gives "***".
    CellTable makeCellTable(CellCode code)
    {
        CellTable table {};
        for (int b = 0; b < 256; ++b) {
            std::array<QChar, 4> &cell = table[size_t(b)];
            const QStringView name = code == CellCode::ThreeLetter ? threeLetterName(char(b)) : QStringView();
            if (b == kNoCodonByte)
                cell = { u'N', u'O', u'=', QChar() };
            else if (b == kUnreadableByte)
                cell = { u'-', u'-', u'-', QChar() };
            else if (name.size() == 3)
                cell = { name[0], name[1], name[2], QChar() };
            else
                cell = { QChar(char16_t(b)), kCellDot, kCellDot, QChar() };
        }
        return table;
    }

    // Both tables are built on the first call, as function-local statics, and live until the
    // program ends, so callers may keep the returned reference.
    const CellTable &cellTable(CellCode code)
    {
        static const CellTable one = makeCellTable(CellCode::OneLetter);
        static const CellTable three = makeCellTable(CellCode::ThreeLetter);
        return code == CellCode::ThreeLetter ? three : one;
    }

    // The residue byte of each codon a frame reads, from the first at p on.
    // A frame without cells reads nothing: an empty text may have no memory
    // at all, and no place k characters into it.
    template <typename Byte> void writeCells(QStringView text, int k, char *d, qsizetype count, Byte byteOf)
    {
        if (count <= 0)
            return;
        // Cell j reads the three characters at offset k - 1 + 3j. The layouts choose count so that
        // all three always lie inside text.
        const QChar *p = text.data() + (k - 1);
        for (qsizetype j = 0; j < count; ++j, p += 3)
            d[j] = byteOf(p);
    }

    void standardCells(QStringView text, int k, char *d, qsizetype count)
    {
        const std::array<char, 64> &table = codeTable(GeneticCode::Standard);
        writeCells(text, k, d, count, [&](const QChar *p) {
            // A negative index means the three characters form no codon, so they are stored as the
            // "NO=" byte rather than looked up.
            const int c = codonIndex(p, false);
            return c < 0 ? kNoCodonByte : table[size_t(c)];
        });
    }

    void mitochondrialCells(QStringView cleanText, int k, GeneticCode code, char *d, qsizetype count)
    {
        const std::array<char, 64> &table = codeTable(code);
        writeCells(cleanText, k, d, count, [&](const QChar *p) {
            // Here the same negative index is stored as the "---" byte instead.
            const int c = codonIndex(p, true);
            return c < 0 ? kUnreadableByte : table[size_t(c)];
        });
    }

} // namespace

FrameText::FrameText(QString text)
    : m_text(std::move(text))
{
}

FrameText &FrameText::operator=(QString text)
{
    return *this = FrameText(std::move(text));
}

FrameText FrameText::standardLayout(qsizetype n, int k, CellCode code, qsizetype &count)
{
    // Cells start at the 1-based bases k, k + 3, ... below n; the last one,
    // of two bases, is a lone "·", and a last single base gives nothing.
    const qsizetype starts = n > k ? (n - k - 1) / 3 + 1 : 0;
    // The last start s = k + 3(starts - 1) leaves n - s + 1 bases. For n = 9 and k = 2, starts is
    // 3 and the last start, 8, leaves two bases, so two cells are written and a tail dot follows:
    // size() is 1 + 6 + 1 = 8.
    const bool shortLast = starts > 0 && (n - (k + 3 * (starts - 1)) + 1) == 2;
    FrameText f;
    f.m_compact = true;
    f.m_code = code;
    f.m_lead = k - 1;
    f.m_leadChar = kCellDot;
    f.m_tailDot = shortLast;
    count = starts - (shortLast ? 1 : 0);
    return f;
}

FrameText FrameText::mitochondrialLayout(qsizetype n, int k, qsizetype &count)
{
    FrameText f;
    f.m_compact = true;
    f.m_lead = k - 1;
    // Mitochondrial frames pad with blanks, keep the default one-letter code and never get a tail
    // dot.
    f.m_leadChar = u' ';
    // Only whole codons count, since a start s needs s + 2 <= n. For n = 10 and k = 1, (10 - 3) /
    // 3 + 1 gives 3 cells, and base 10 gets none.
    count = n >= k + 2 ? (n - k - 2) / 3 + 1 : 0;
    return f;
}

FrameText FrameText::standard(QStringView text, int k, CellCode code)
{
    qsizetype count = 0;
    FrameText f = standardLayout(text.size(), k, code, count);
    // Left uninitialised because the cell writer fills every one of the count bytes.
    f.m_cells = QByteArray(count, Qt::Uninitialized);
    standardCells(text, k, f.m_cells.data(), count);
    return f;
}

FrameText FrameText::mitochondrial(QStringView cleanText, int k, GeneticCode code)
{
    qsizetype count = 0;
    FrameText f = mitochondrialLayout(cleanText.size(), k, count);
    f.m_cells = QByteArray(count, Qt::Uninitialized);
    mitochondrialCells(cleanText, k, code, f.m_cells.data(), count);
    return f;
}

template <typename Fill>
CompactFrames FrameText::inOneBlock(CompactFrames frames, const std::array<qsizetype, 3> &counts, Fill fill)
{
    // One block, asked for as a long text is, rather than three each faulted
    // in page by page; each part is followed by a zero, as bytes' memory is.
    QByteArray block = text::longBytes(counts[0] + counts[1] + counts[2] + 3);
    // Sized to the cells plus the two separating zeros. The zero after the third part is the
    // terminator QByteArray keeps past its size.
    block.resize(counts[0] + counts[1] + counts[2] + 2);
    char *const base = block.data();
    qsizetype at = 0;
    // Parts lie at 0, counts[0] + 1 and counts[0] + counts[1] + 2. For counts 3, 3 and 2, the
    // offsets are 0, 4 and 8 in a block of 10 bytes.
    for (int k = 0; k < 3; at += counts[k] + 1, ++k) {
        fill(k + 1, base + at, counts[k]);
        if (k < 2)
            base[at + counts[k]] = 0;
    }
    at = 0;
    // These are the same offsets as the fill loop, so each frame's cells are its own part of the
    // block.
    for (int k = 0; k < 3; at += counts[k] + 1, ++k)
        frames[k].m_cells = text::sharedPart(block, at, counts[k]);
    return frames;
}

void FrameText::write(qsizetype from, qsizetype to, QChar *d) const
{
    // write stores exactly to - from characters at d, and positions before the first cell get the
    // lead character.
    for (; from < to && from < m_lead; ++from)
        *d++ = m_leadChar;
    const qsizetype cellsEnd = m_lead + 3 * m_cells.size();
    if (from < to && from < cellsEnd) {
        const CellTable &table = cellTable(m_code);
        const auto *cells = reinterpret_cast<const uchar *>(m_cells.constData());
        // c is the cell holding position from, and r is the character inside it. With lead 1 and
        // from 2, c is 0 and r is 1, so the first copy takes that cell's last two characters.
        qsizetype c = (from - m_lead) / 3;
        const qsizetype r = (from - m_lead) % 3;
        qsizetype left = std::min(to, cellsEnd) - from;
        from += left;
        if (r > 0) {
            const qsizetype k = std::min(3 - r, left);
            std::copy_n(table[cells[c++]].data() + r, k, d);
            d += k;
            left -= k;
        }
        // Four characters stored per cell, the fourth overwritten by the next.
        for (; left >= 4; left -= 3, d += 3)
            std::memcpy(d, table[cells[c++]].data(), 4 * sizeof(QChar));
        // At most three characters remain here, and they are copied without the spare fourth so
        // that nothing lands past to.
        if (left > 0) {
            std::copy_n(table[cells[c]].data(), left, d);
            d += left;
        }
    }
    for (; from < to; ++from)
        *d++ = kCellDot;
}

void FrameText::appendTo(QString &out, qsizetype from, qsizetype n) const
{
    // The range is clamped to size(), so a request running past the end gives fewer characters,
    // and one starting at or past the end gives none.
    const qsizetype to = std::min(size(), from + n);
    if (from >= to)
        return;
    if (!m_compact) {
        out += QStringView(m_text).sliced(from, to - from);
        return;
    }
    const qsizetype at = out.size();
    // out is grown first so that write stores straight into its new tail.
    out.resize(at + (to - from));
    write(from, to, out.data() + at);
}

QString FrameText::toString() const
{
    if (!m_compact)
        return m_text;
    QString out = text::uninitialisedText(size());
    write(0, out.size(), out.data());
    return out;
}

QString FrameText::left(qsizetype n) const
{
    QString out;
    appendTo(out, 0, n);
    return out;
}

bool operator==(const FrameText &a, const FrameText &b)
{
    if (!a.m_compact && !b.m_compact)
        return a.m_text == b.m_text;
    // With equal layouts, every position is drawn from the same byte in both texts, so the bytes
    // decide. The lead character matters only when there is a lead to write.
    if (a.m_compact && b.m_compact && a.m_code == b.m_code && a.m_lead == b.m_lead
        && (a.m_lead == 0 || a.m_leadChar == b.m_leadChar) && a.m_tailDot == b.m_tailDot)
        return a.m_cells == b.m_cells; // distinct bytes make distinct cells
    // Mixed forms or differing layouts fall back to comparing the written characters.
    const qsizetype n = a.size();
    if (n != b.size())
        return false;
    // Compared a stretch at a time, neither written out whole.
    constexpr qsizetype kStretch = 4096;
    QString x, y;
    for (qsizetype from = 0; from < n; from += kStretch) {
        x.clear();
        y.clear();
        a.appendTo(x, from, kStretch);
        b.appendTo(y, from, kStretch);
        if (x != y)
            return false;
    }
    return true;
}

CompactFrames compactStandardFrames(QStringView text, CellCode code)
{
    std::array<qsizetype, 3> counts {};
    CompactFrames frames;
    for (int k = 0; k < 3; ++k)
        frames[k] = FrameText::standardLayout(text.size(), k + 1, code, counts[k]);
    return FrameText::inOneBlock(
        std::move(frames), counts, [&](int k, char *d, qsizetype count) { standardCells(text, k, d, count); });
}

CompactFrames compactMitochondrialFrames(QStringView editorText, GeneticCode code)
{
    // A text with no decoration is read in place. Otherwise a cleaned copy is made, which s then
    // views, so it must outlive the fill below.
    const bool clean = std::none_of(editorText.cbegin(), editorText.cend(), isSequenceDecoration);
    const QString cleaned = clean ? QString() : ClaseSecuencia().CleanSequence(editorText.toString());
    const QStringView s = clean ? editorText : QStringView(cleaned);
    std::array<qsizetype, 3> counts {};
    CompactFrames frames;
    for (int k = 0; k < 3; ++k)
        frames[k] = FrameText::mitochondrialLayout(s.size(), k + 1, counts[k]);
    return FrameText::inOneBlock(
        std::move(frames), counts, [&](int k, char *d, qsizetype count) { mitochondrialCells(s, k, code, d, count); });
}

} // namespace yarwick::translation
