// Format records, the run list the font command keeps, and the formatting a
// run list leaves on the text when a file is read back.
#include "core/app/formatrecord.h"

#include "qt_printers.h"
#include "seqfile_support.h"
#include <gtest/gtest.h>

using namespace yarwick::seqfile;
using seqfiletest::records;

namespace {

// Record texts in list order, so run lists can be compared as strings such as 5-r3.
QStringList texts(const QList<FormatRecord> &runs)
{
    QStringList out;
    for (const FormatRecord &r : runs)
        out << r.text();
    return out;
}

} // namespace

TEST(FormatRecord, ParsesStartDashLetterLength)
{
    // A record is digits, a dash, one ASCII letter and digits: leading zeros are allowed and each
    // number must fit a signed 32-bit value (2147483647 passes, 2147483648 fails), while signs,
    // spaces, hex, non-ASCII letters or digits and anything after the length are refused.
    struct {
        const char16_t *line;
        std::optional<FormatRecord> expected;
    } cases[] = {
        { u"0-B12", FormatRecord { 0, 'B', 12 } },
        { u"25-r4", FormatRecord { 25, 'r', 4 } },
        { u"7-X0", FormatRecord { 7, 'X', 0 } },
        { u"3-Z5", FormatRecord { 3, 'Z', 5 } }, // a letter no reader knows is still a record
        { u"007-b03", FormatRecord { 7, 'b', 3 } },
        { u"2147483647-k2147483647", FormatRecord { 2147483647, 'k', 2147483647 } },
        { u"2147483648-B0", std::nullopt },
        { u"5-B99999999999999999999999", std::nullopt },
        { u"", std::nullopt },
        { u"Font", std::nullopt },
        { u"5B3", std::nullopt },
        { u"-B3", std::nullopt },
        { u"5-", std::nullopt },
        { u"5-B", std::nullopt },
        { u"5--3", std::nullopt },
        { u"5-33", std::nullopt },
        { u"5-B-3", std::nullopt },
        { u"5-B3 ", std::nullopt },
        { u" 5-B3", std::nullopt },
        { u"+5-B3", std::nullopt },
        { u"5-B+3", std::nullopt },
        { u"0x5-B3", std::nullopt },
        { u"5-\u00E93", std::nullopt },
        { u"\uFF15-B3", std::nullopt },
        { u"5-B3x", std::nullopt },
    };
    for (const auto &c : cases) {
        const QString line = QString::fromUtf16(c.line);
        EXPECT_EQ(FormatRecord::parse(line), c.expected) << line.toStdString();
    }
}

TEST(FormatRecord, TextReadsBackAsTheSameRecord)
{
    // Every code letter plus Z, with zero, ordinary and largest-start spans, must come back
    // unchanged through text() and then parse().
    for (const char code : QByteArray("BIUSOTNXbwrmslyfgoqnptakZ")) {
        const std::pair<qint32, qint32> spans[] = { { 0, 0 }, { 25, 4 }, { 2147483647, 1 } };
        for (const auto &[start, length] : spans) {
            const FormatRecord r { start, code, length };
            EXPECT_EQ(FormatRecord::parse(r.text()), r) << r.text().toStdString();
        }
    }
    EXPECT_EQ((FormatRecord { 25, 'r', 4 }.text()), QStringLiteral("25-r4"));
}

TEST(FormatRecord, CodeLettersAreCaseSensitiveAndColoursAreTheNamedOnes)
{
    // Upper-case letters are styles, their removals and X a reset; lower-case letters are named
    // colours, with k for black; i, u, x, K and Z have no effect.
    struct {
        char code;
        FormatEffect effect;
        std::optional<Rgb> colour;
    } cases[] = {
        { 'B', FormatEffect::Bold, {} },
        { 'b', FormatEffect::Colour, 0x0000FF },
        { 'I', FormatEffect::Italic, {} },
        { 'i', FormatEffect::None, {} },
        { 'U', FormatEffect::Underline, {} },
        { 'u', FormatEffect::None, {} },
        { 'S', FormatEffect::StrikeOut, {} },
        { 's', FormatEffect::Colour, 0xC0C0C0 },
        { 'O', FormatEffect::RemoveBold, {} },
        { 'o', FormatEffect::Colour, 0x808000 },
        { 'T', FormatEffect::RemoveItalic, {} },
        { 't', FormatEffect::Colour, 0x008080 },
        { 'N', FormatEffect::RemoveUnderline, {} },
        { 'n', FormatEffect::Colour, 0x000080 },
        { 'X', FormatEffect::Reset, {} },
        { 'x', FormatEffect::None, {} },
        { 'w', FormatEffect::Colour, 0xFFFFFF },
        { 'r', FormatEffect::Colour, 0xFF0000 },
        { 'm', FormatEffect::Colour, 0x800000 },
        { 'l', FormatEffect::Colour, 0x00FF00 },
        { 'y', FormatEffect::Colour, 0xFFFF00 },
        { 'f', FormatEffect::Colour, 0xFF00FF },
        { 'g', FormatEffect::Colour, 0x008000 },
        { 'q', FormatEffect::Colour, 0x00FFFF },
        { 'p', FormatEffect::Colour, 0x800080 },
        { 'a', FormatEffect::Colour, 0x808080 },
        { 'k', FormatEffect::Colour, 0x000000 },
        { 'K', FormatEffect::None, {} },
        { 'Z', FormatEffect::None, {} },
    };
    for (const auto &c : cases) {
        const FormatRecord r { 0, c.code, 1 };
        EXPECT_EQ(r.effect(), c.effect) << c.code;
        EXPECT_EQ(r.colour(), c.colour) << c.code;
        // The font command writes every named colour but black by its letter.
        if (c.colour && c.code != 'k') {
            // colourCodeFor maps a named colour back to its letter, the inverse of colour() for
            // those letters.
            EXPECT_EQ(colourCodeFor(*c.colour), c.code);
        }
    }
    // Black has no letter to write, and a colour one step from blue has none either, as only exact
    // named colours get a letter.
    EXPECT_EQ(colourCodeFor(kBlack), std::nullopt);
    EXPECT_EQ(colourCodeFor(0x0000FE), std::nullopt);
}

TEST(FormatRecord, FitsOnlyInsideTheText)
{
    // A record fits when start plus length stays within the text length: 6-B1 in 7 letters ends at
    // 7 and fits, while 6-B2 ends at 8 and does not; a zero-length record fits at the very end but
    // not past it, and starts and lengths near 2^31 must not add up to a fit.
    struct {
        FormatRecord record;
        qsizetype textLength;
        bool fits;
    } cases[] = {
        { { 0, 'B', 7 }, 7, true },
        { { 7, 'B', 0 }, 7, true },
        { { 6, 'B', 1 }, 7, true },
        { { 7, 'B', 1 }, 7, false },
        { { 6, 'B', 2 }, 7, false },
        { { 8, 'B', 0 }, 7, false },
        { { 0, 'B', 0 }, 0, true },
        { { 0, 'B', 1 }, 0, false },
        { { 2147483647, 'B', 2147483647 }, 100, false },
        { { 1, 'B', 2147483647 }, 2147483647, false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.record.fits(c.textLength), c.fits) << c.record.text().toStdString() << " in " << c.textLength;
}

TEST(RunList, ReductionKeepsEachRecordOnceAtItsLastPlace)
{
    // Each record is kept once, at its last place: { 5-r3, 0-B2, 5-r3, 1-b1, 5-r3 } gives { 0-B2,
    // 1-b1, 5-r3 }; records that differ only in the letter's case are different records.
    struct {
        QStringList runs;
        QStringList reduced;
    } cases[] = {
        { {}, {} },
        { { "5-r3", "5-r3", "5-r3" }, { "5-r3" } },
        { { "5-r3", "0-B2", "5-r3", "1-b1", "5-r3" }, { "0-B2", "1-b1", "5-r3" } },
        { { "0-B2", "5-r3", "0-B2", "5-r3" }, { "0-B2", "5-r3" } },
        { { "5-B3", "5-b3", "5-S3", "5-s3" }, { "5-B3", "5-b3", "5-S3", "5-s3" } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(texts(reduceRuns(records(c.runs))), c.reduced) << c.runs.join(' ').toStdString();
}

TEST(RunList, FontChoiceAddsColourThenStylesAndRemovesWhatWasUnchosen)
{
    constexpr Rgb red = 0xFF0000, blue = 0x0000FF, silver = 0xC0C0C0;
    constexpr Rgb automatic = 0x202020; // the editor's own text colour: not a named one
    struct {
        const char *what;
        QStringList before;
        qint32 start, length;
        qsizetype letters;
        FontChoice choice;
        QStringList after;
    } cases[] = {
        { "red bold", {}, 5, 3, 100, { red, true }, { "5-r3", "5-B3" } },
        { "blue plain", {}, 5, 3, 100, { blue }, { "5-b3" } },
        { "silver plain", {}, 5, 3, 100, { silver }, { "5-s3" } },
        { "every style in order", {}, 2, 4, 100, { automatic, true, true, true, true },
            { "2-B4", "2-I4", "2-U4", "2-S4" } },
        { "black takes the colour off this run only", { "1-r2", "12-b20", "5-r3", "1-k2", "1-B2" }, 1, 2, 100,
            { kBlack, true }, { "12-b20", "5-r3", "1-B2", "1-B2" } },
        { "a style not chosen drops its equal records", { "5-B3", "5-b3", "5-B3", "5-B4" }, 5, 3, 100, { automatic },
            { "5-b3", "5-B4" } },
        { "an unnamed colour leaves colours alone", { "5-r3" }, 5, 3, 100, { automatic }, { "5-r3" } },
        { "a selection over the whole sequence starts afresh", { "1-r2", "0-B9" }, 0, 9, 9, { blue, false, true },
            { "0-b9", "0-I9" } },
        { "longer than the letters (decoration)", { "1-r2" }, 3, 12, 10, { automatic }, {} },
    };
    // A choice adds its colour record first, then its styles in the order B, I, U, S. With black,
    // the colour records on the chosen span (1-r2, 1-k2) go and none is added, colours on other
    // spans stay, and 1-B2 is added again; a style not chosen drops records equal to it but keeps
    // 5-B4; a span over all the letters replaces the list; a span past the letters leaves an empty
    // list.
    for (const auto &c : cases) {
        const auto after = afterFontChoice(records(c.before), c.start, c.length, c.letters, c.choice);
        EXPECT_EQ(texts(after), c.after) << c.what;
    }
}

TEST(RunList, ResolvedFormatsLetLaterColoursWinAndStylesAccumulate)
{
    RunFormat red, redBold, blueBold, blueItalic, italic;
    red.colour = redBold.colour = 0xFF0000;
    blueBold.colour = blueItalic.colour = 0x0000FF;
    redBold.bold = blueBold.bold = true;
    blueItalic.italic = italic.italic = true;

    // Text of 12 characters: red 0-4, blue 3-6 over it, bold 2-4, italic 5-8.
    const auto spans = resolveRuns(records({ "0-r5", "3-b4", "2-B3", "5-I4", "11-Z1" }), 12, {});
    // Traced: blue comes later and wins over red at 3-4 and bold adds to either colour, so 0-1 are
    // red, 2 red bold, 3-4 blue bold, 5-6 blue italic and 7-8 italic; 9-10 have no record and get
    // no span, and Z at 11 changes nothing.
    const QList<FormatSpan> expected
        = { { 0, 2, red }, { 2, 1, redBold }, { 3, 2, blueBold }, { 5, 2, blueItalic }, { 7, 2, italic } };
    EXPECT_EQ(spans, expected);
}

TEST(RunList, ResolvedFormatsHonourRemovalsAndResetOnlyForTheirReaders)
{
    const auto runs = records({ "0-r3", "0-B6", "2-O2", "5-X0", "1-U2" });
    RunFormat bold, redBold, redBoldUnderline, boldUnderline, plain, plainUnderline;
    bold.bold = redBold.bold = redBoldUnderline.bold = boldUnderline.bold = true;
    redBold.colour = redBoldUnderline.colour = 0xFF0000;
    redBoldUnderline.underline = boldUnderline.underline = plainUnderline.underline = true;
    plain.colour = plainUnderline.colour = kBlack;
    plain.courierNew = plainUnderline.courierNew = true;

    // The main window ignores both the removal 2-O2 and the reset, so letter 2 stays red bold
    // underlined; with the first option 2-O2 strips bold from 2-3, leaving 3 unformatted; with the
    // second, the reset 5-X0, despite its zero length, replaces every earlier record with black
    // Courier New over all 10 letters, and the later 1-U2 still underlines 1-2.
    struct {
        const char *reader;
        RunReader options;
        QList<FormatSpan> spans;
    } cases[] = {
        { "main window open", { false, false }, { { 0, 1, redBold }, { 1, 2, redBoldUnderline }, { 3, 3, bold } } },
        { "RFLP and contig", { true, false },
            { { 0, 1, redBold }, { 1, 1, redBoldUnderline }, { 2, 1, { false, false, true, false, 0xFF0000 } },
                { 4, 2, bold } } },
        { "open by extension, protein", { false, true },
            { { 0, 1, plain }, { 1, 2, plainUnderline }, { 3, 7, plain } } },
        { "two-sequence", { true, true }, { { 0, 1, plain }, { 1, 2, plainUnderline }, { 3, 7, plain } } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(resolveRuns(runs, 10, c.options), c.spans) << c.reader;
}

TEST(RunList, ResolvedFormatsMergeEqualNeighboursAndPassOverWhatDoesNotFit)
{
    RunFormat bold;
    bold.bold = true;
    // Equal neighbours merge: 0-B2 and 2-B2 make one span of 4, and the zero-length 4-B0 adds
    // nothing.
    EXPECT_EQ(resolveRuns(records({ "0-B2", "2-B2", "4-B0" }), 10, {}), (QList<FormatSpan> { { 0, 4, bold } }));
    // Records that do not fit the 10 letters are passed over, not clipped: 8-B3 would end at 11.
    EXPECT_EQ(resolveRuns(records({ "8-B3", "11-r0", "2147483647-B2147483647" }), 10, {}), QList<FormatSpan> {});
    // A zero-length record on empty text fits but gives no span, even for a reader with both
    // options.
    EXPECT_EQ(resolveRuns(records({ "0-B0" }), 0, { true, true }), QList<FormatSpan> {});
}
