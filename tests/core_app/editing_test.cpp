// Groups of ten and the length display, in the layouts the editor shows.
#include "core/app/editing.h"

#include "core/app/clasesecuencia.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

using namespace yarwick;

namespace {
// A run of n letters cycling through ACGT, so runs are easy to write down.
QString letters(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s.append(QChar("ACGT"[i % 4]));
    return s;
}
// The layout as run lengths: 10·10·2 for 22 letters.
QString shape(const QString &grouped)
{
    QStringList runs;
    for (const QString &part : grouped.split(QChar(0x00B7)))
        runs.append(QString::number(part.size()));
    return runs.join(u'~');
}
} // namespace

TEST(Editing, GroupsOfTenLayouts)
{
    struct {
        int n;
        const char *shape;
    } cases[] = { { 5, "5~0" }, { 10, "10~0" }, { 11, "10~1" }, { 20, "10~10" }, { 21, "10~11" }, { 22, "10~10~2" },
        { 30, "10~10~10" }, { 31, "10~10~11" }, { 32, "10~10~10~2" }, { 1, "1~0" }, { 0, "0~0" }, { 12, "10~2" } };
    for (const auto &c : cases) {
        const QString g = editing::groupsOfTen(letters(c.n));
        EXPECT_EQ(shape(g), QString::fromLatin1(c.shape)) << c.n;
        QString back = g;
        // Taking the dots out must give the letters back, so grouping only inserts dots.
        back.remove(QChar(0x00B7));
        EXPECT_EQ(back, letters(c.n));
    }
}

TEST(Editing, LengthDisplayShortText)
{
    // Up to nine letters the display is just "1", a bar and the text.
    EXPECT_EQ(editing::lengthDisplay("ACGTACGTA"), "1\n|\nACGTACGTA");
}

TEST(Editing, LengthDisplayBlocks)
{
    const QString ruler80 = QString("         |").repeated(8);
    {
        // At exactly 80 letters a second block follows with no numbers, the nine-space tail of the
        // ruler and no letters.
        const QStringList lines = editing::lengthDisplay(letters(80)).split(u'\n');
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines[0], "        10        20        30        40        50        60        70        80");
        EXPECT_EQ(lines[1], ruler80);
        EXPECT_EQ(lines[2], letters(80));
        EXPECT_EQ(lines[3], "");
        EXPECT_EQ(lines[4], "         ");
        EXPECT_EQ(lines[5], "");
    }
    {
        const QStringList lines = editing::lengthDisplay(letters(85)).split(u'\n');
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines[3], "");
        EXPECT_EQ(lines[4], "         ");
        EXPECT_EQ(lines[5], letters(85).mid(80));
    }
    {
        // 25 letters are numbered 10 and 20, and the ruler runs on to 29 columns, past the text.
        const QStringList lines = editing::lengthDisplay(letters(25)).split(u'\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], "        10        20");
        EXPECT_EQ(lines[1], "         |         |         ");
        EXPECT_EQ(lines[2], letters(25));
    }
    {
        // The second block of 170 letters numbers 90 to 160.
        const QStringList lines = editing::lengthDisplay(letters(170)).split(u'\n');
        ASSERT_EQ(lines.size(), 9);
        EXPECT_TRUE(lines[3].startsWith("        90       100"));
        EXPECT_TRUE(lines[3].endsWith("       160"));
        // The third block starts at 161 and is numbered 170, the length itself.
        EXPECT_EQ(lines[6], "       170");
        EXPECT_EQ(lines[8], letters(170).mid(160));
    }
}

// The listing composed line by line from the ruler text and number texts,
// as the window describes it, against the listing written in one piece: the
// same text for lengths around every block and number edge, both choices,
// and numbers of eight digits, which step by fifty.
TEST(Editing, LengthListingEqualsTheLineByLineComposition)
{
    // Reference listing: blocks of 80 columns each give a numbers line, a ruler slice and a text
    // slice. The ruler covers n + 1 positions; blocks start while b stays below n, or up to n when
    // blockAtLength is set, and numbers run from b + 10 to n - 1, or to n with numberAtLength, at
    // most eight per block, each right-justified in ten columns.
    const auto composed = [](const QString &text, bool numberAtLength, bool blockAtLength) {
        const qsizetype n = text.size();
        if (n <= 9)
            return QStringLiteral("1\n|\n") + text;
        const QString ruler = ClaseSecuencia::PositionRuler(static_cast<int>(n + 1));
        QStringList lines;
        for (qsizetype b = 0; b <= (blockAtLength ? n : n - 1); b += 80) {
            QString numbers;
            int written = 0;
            for (qsizetype d = b + 10; d <= (numberAtLength ? n : n - 1) && written < 8; ++written) {
                numbers += QString::number(d).rightJustified(10, u' ');
                // The step follows the width of the number just written: from 10,000,000 on,
                // numbers go by fifty.
                d += QString::number(d).size() >= 8 ? 50 : 10;
            }
            lines << numbers << ruler.mid(b, 80) << text.mid(b, 80);
        }
        return lines.join(u'\n');
    };
    // The listing in pieces of whole blocks, joined; and its length told
    // without making it.
    const auto pieced = [](QStringView text, bool numberAtLength, bool blockAtLength, qsizetype pieceLength) {
        QString joined;
        int pieces = 0;
        editing::lengthListingPieces(text, numberAtLength, blockAtLength, pieceLength, [&](const QString &piece) {
            // After the first, every piece must begin with a line break, that is, at the start of
            // a block.
            if (pieces++ > 0 && !piece.startsWith(u'\n'))
                ADD_FAILURE() << "a piece that does not start a block";
            joined += piece;
            return true;
        });
        return joined;
    };
    // Lengths at the short-form limit, on either side of block starts at 80 and 160, where
    // four-digit numbers begin, and at a whole number of blocks.
    QList<qsizetype> lengths = { 0, 9, 10, 11, 19, 20, 79, 80, 81, 159, 160, 161, 999, 1000, 1001, 1600 };
    for (const qsizetype n : lengths)
        for (const bool numberAtLength : { false, true })
            for (const bool blockAtLength : { false, true }) {
                const QString text = letters(static_cast<int>(n));
                const QString want = composed(text, numberAtLength, blockAtLength);
                EXPECT_EQ(editing::lengthListing(text, numberAtLength, blockAtLength), want)
                    << n << numberAtLength << blockAtLength;
                EXPECT_EQ(editing::lengthListingSize(text, numberAtLength, blockAtLength), want.size()) << n;
                // Even a piece length of one must still yield pieces that begin at block starts.
                for (const qsizetype pieceLength : { 1, 300, 1000 })
                    EXPECT_EQ(pieced(text, numberAtLength, blockAtLength, pieceLength), want)
                        << n << numberAtLength << blockAtLength << pieceLength;
            }
    // Past ten million the numbers have eight digits: one long text, its
    // last blocks compared.
    const QString big(10'000'160, u'G');
    const QString listing = editing::lengthListing(big, true, true);
    const QString want = composed(big, true, true);
    EXPECT_EQ(listing.size(), want.size());
    EXPECT_EQ(listing.right(2000), want.right(2000));
    EXPECT_EQ(listing, want);
    EXPECT_EQ(editing::lengthListingSize(big, true, true), want.size());
    EXPECT_TRUE(pieced(big, true, true, 1 << 18) == want);
    // A sink that answers false stops the pieces.
    int pieces = 0;
    // The sink returns false on its third call, so exactly three pieces arrive and the call
    // reports false.
    EXPECT_FALSE(editing::lengthListingPieces(big, true, true, 1 << 18, [&](const QString &) { return ++pieces < 3; }));
    EXPECT_EQ(pieces, 3);
}

TEST(Editing, RepeatRuns)
{
    using S = editing::Span;
    // Only runs of five or more of one letter count, so the four Gs are left out; each span is a
    // start and a length.
    EXPECT_EQ(editing::repeatRuns("AAAAACGGGG"), QList<S>({ { 0, 5 } }));
    EXPECT_EQ(editing::repeatRuns("CAAAAAG"), QList<S>({ { 1, 5 } }));
    EXPECT_EQ(editing::repeatRuns("TTTTTTTAAAAACCCCC"), QList<S>({ { 0, 7 }, { 7, 5 }, { 12, 5 } }));
    EXPECT_TRUE(editing::repeatRuns("").isEmpty());
}

TEST(Editing, FindText)
{
    struct {
        const char *text, *what;
        int from;
        bool matchCase, wholeWord;
        // Index of the first match at or after from, or -1; matching ignores case unless matchCase
        // is set, wholeWord rejects a match with letters on either side, and an empty pattern
        // finds nothing.
        int found;
    } cases[] = {
        { "ACGTACGT", "GT", 0, false, false, 2 },
        { "ACGTACGT", "GT", 4, false, false, 6 },
        { "ACGTACGT", "GT", 8, false, false, -1 },
        { "ACGTACGT", "gt", 0, false, false, 2 },
        { "ACGTACGT", "gt", 0, true, false, -1 },
        { "AC GT ACGT", "GT", 0, false, true, 3 },
        { "ACGTACGT", "GT", 0, false, true, -1 },
        { "ACGT", "", 0, false, false, -1 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(editing::findText(c.text, c.what, c.from, c.matchCase, c.wholeWord), c.found)
            << c.text << " " << c.what << " " << c.from;
}

TEST(Editing, RunsWhereThePredicateHolds)
{
    using S = editing::Span;
    // Any character outside the eight base letters counts, line breaks included, so "NA\nC" gives
    // two runs of one.
    auto nonNucleotide = [](QChar c) { return !QStringLiteral("ACGTacgt").contains(c); };
    const struct {
        const char *text;
        QList<S> runs;
    } cases[] = {
        { "", {} },
        { "ACGT", {} },
        { "NNNN", { { 0, 4 } } },
        { "ANNCxG", { { 1, 2 }, { 4, 1 } } },
        { "ACGN", { { 3, 1 } } },
        { "NA\nC", { { 0, 1 }, { 2, 1 } } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(editing::runsWhere(QString::fromLatin1(c.text), nonNucleotide), c.runs) << c.text;
}

TEST(Editing, ReplaceAllFromAPosition)
{
    using S = editing::Span;
    const struct {
        const char *text, *what, *with;
        int from;
        bool matchCase, wholeWord;
        // Each span is where a match sat in the text as edited so far, with the found length: in
        // "ACGTACGT" the second GT started at 6 but is listed at 5 after the first became x.
        QList<S> replaced;
        const char *result;
    } cases[] = {
        { "ACGTACGT", "GT", "x", 0, false, false, { { 2, 2 }, { 5, 2 } }, "ACxACx" },
        { "ACGTACGT", "GT", "x", 3, false, false, { { 6, 2 } }, "ACGTACx" },
        { "ACGTACGT", "gt", "x", 0, true, false, {}, "ACGTACGT" },
        { "ACGTACGT", "", "x", 0, false, false, {}, "ACGTACGT" },
        // A replacement holding the text to find is not searched again.
        { "AA", "A", "AA", 0, false, false, { { 0, 1 }, { 2, 1 } }, "AAAA" },
        { "AC GT GTT", "GT", "-", 0, false, true, { { 3, 2 } }, "AC - GTT" },
        { "AAAA", "AA", "", 0, false, false, { { 0, 2 }, { 0, 2 } }, "" },
    };
    for (const auto &c : cases) {
        const auto r = editing::replaceAll(QString::fromLatin1(c.text), QString::fromLatin1(c.what),
            QString::fromLatin1(c.with), c.from, c.matchCase, c.wholeWord);
        // Deleting matches lists both at 0, since the first removal pulls the next match to the
        // front.
        EXPECT_EQ(r.replaced, c.replaced) << c.text << " " << c.what;
        EXPECT_EQ(r.text, QString::fromLatin1(c.result)) << c.text << " " << c.what;
    }
}

TEST(Editing, ShownLengthCountsALineBreakAsTwo)
{
    EXPECT_EQ(editing::shownLength(""), 0);
    EXPECT_EQ(editing::shownLength("ACGT"), 4);
    EXPECT_EQ(editing::shownLength("AC\nGT"), 6);
    EXPECT_EQ(editing::shownLength("\n\n"), 4);
}
