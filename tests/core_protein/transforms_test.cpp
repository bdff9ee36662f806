// Display transforms of the protein editors: code conversions, groups,
// continuous text, listings, tags and the longest open reading frame.
#include "core/protein/residues.h"

#include <gtest/gtest.h>

#include <random>

using namespace yarwick::protein;

namespace {

const QString dot = QString(QChar(kGroupSeparator));

// "MSTKV·MSTKV" from "MSTKV.MSTKV": "." stands for the separator in tables.
QString d(const char *text)
{
    // Builds an expected string from plain ASCII. Each '.' becomes the group separator, so
    // d("MK.G") is "MK", the separator, then "G".
    return QString::fromLatin1(text).replace(u'.', QChar(kGroupSeparator));
}

// Builds n letters by cycling through the twenty residue letters, so lengths above twenty still
// hold only residue letters. For example, n = 22 gives the whole alphabet followed by "AC".
QString repeatLetters(qsizetype n)
{
    // The twenty one-letter residue codes in the same order as the names in the last conversion
    // case below.
    static const QString alphabet = QStringLiteral("ACDEFGHIKLMNPQRSTVWY");
    QString s;
    for (qsizetype i = 0; i < n; ++i)
        s += alphabet[i % alphabet.size()];
    return s;
}

} // namespace

TEST(ProteinCode, ConvertsBothWays)
{
    struct Case {
        const char *three;
        const char *one;
    };
    // Each pair is checked in both directions, so every case is a round trip. Every '*' maps to
    // "***" and back. The long case lists all twenty names in alphabetical order of their letters.
    const Case cases[] = { { "MetLysGly***", "MKG*" }, { "LysGlyMet***", "KGM*" }, { "MetLysVal***", "MKV*" },
        { "AlaCysAspGluPheGlyHisIleLysLeuMetAsnProGlnArgSerThrValTrpTyr***", "ACDEFGHIKLMNPQRSTVWY*" } };
    for (const Case &c : cases) {
        EXPECT_EQ(toOneLetter(QString::fromLatin1(c.three)), QString::fromLatin1(c.one)) << c.three;
        EXPECT_EQ(toThreeLetter(QString::fromLatin1(c.one)), QString::fromLatin1(c.three)) << c.one;
    }
    // Decoration vanishes, letters count as capitals, a triplet that is no name gives nothing.
    EXPECT_EQ(toThreeLetter(d("MK.G 12")), QStringLiteral("MetLysGly"));
    EXPECT_EQ(toThreeLetter(d("MKV.LA")), QStringLiteral("MetLysValLeuAla"));
    // Lower-case letters convert as capitals, so even a text that looks like "acgt" gets names.
    EXPECT_EQ(toThreeLetter(QStringLiteral("acgt")), QStringLiteral("AlaCysGlyThr"));
    // A text made only of letters outside the twenty gives an empty string, not a partial one.
    EXPECT_EQ(toThreeLetter(QStringLiteral("BJOUXZ")), QString());
    // Name matching is case-sensitive: "LYS" is skipped while "Gly" converts, and the incomplete
    // "Me" at the end is dropped, leaving "MG".
    EXPECT_EQ(toOneLetter(QStringLiteral("MetLYSGlyMe")), QStringLiteral("MG"));
    // Unlike toThreeLetter, the single-letter lookup does not raise the case: 'k' has no name and
    // gets an empty view.
    EXPECT_EQ(threeLetterName(u'k'), QStringView());
    EXPECT_TRUE(oneLetterOf(u"met").isNull());
}

TEST(ProteinCode, RepeatedResiduesAndStops)
{
    // Each repeated residue and each of the two stops expands in place; neither is merged.
    EXPECT_EQ(toThreeLetter(u"MAIVMGR*KGAR*"), QStringLiteral("MetAlaIleValMetGlyArg***LysGlyAlaArg***"));
}

TEST(ProteinGroups, OneLetterRulesOfBothWindowKinds)
{
    struct Case {
        qsizetype letters;
        const char *protein1; // "1" = ten letters, "." separator, "x" rest
        const char *others;
    };
    // Each number in a shape takes that many next letters, and each '.' puts a separator there. At
    // 5 and 7 letters only AfterShortText ends with a separator. At 20 only AfterFullGroups does.
    // From 21 letters on, both rules agree.
    const Case cases[] = {
        { 5, "5.", "5" },
        { 7, "7.", "7" },
        { 10, "10.", "10." },
        { 20, "10.10", "10.10." },
        { 21, "10.10.1", "10.10.1" },
        { 25, "10.10.5", "10.10.5" },
    };
    for (const Case &c : cases) {
        const QString letters = repeatLetters(c.letters);
        // Turns a shape into the expected text. A separator is appended after every part,
        // including the empty part after a trailing '.', and the final chop removes the one after
        // the last part. For example, "10." gives ten letters plus a separator, while "5" gives
        // five letters alone.
        const auto expected = [&](const char *shape) {
            QString out;
            qsizetype at = 0;
            for (const QString &part : QString::fromLatin1(shape).split(u'.')) {
                if (!part.isEmpty()) {
                    out += letters.mid(at, part.toInt());
                    at += part.toInt();
                }
                out += dot;
            }
            out.chop(1);
            return out;
        };
        EXPECT_EQ(groupedText(letters, 'A', OneLetterGroups::AfterShortText), expected(c.protein1)) << c.letters;
        EXPECT_EQ(groupedText(letters, 'A', OneLetterGroups::AfterFullGroups), expected(c.others)) << c.letters;
    }
}

TEST(ProteinGroups, ThreeLetterGroupsAndRepeats)
{
    // For three-letter text both rules give the same results on these inputs, so each check runs
    // under both. A separator follows every full group of three names, and none follows a partial
    // last group.
    for (const auto rule : { OneLetterGroups::AfterShortText, OneLetterGroups::AfterFullGroups }) {
        EXPECT_EQ(groupedText(QStringLiteral("MetSerThrLysAlaGly"), 'B', rule), d("MetSerThr.LysAlaGly."));
        EXPECT_EQ(groupedText(QStringLiteral("MetSerThrLys"), 'B', rule), d("MetSerThr.Lys"));
        EXPECT_EQ(groupedText(QStringLiteral("MetLysVal"), 'B', rule), d("MetLysVal."));
        // Grouping again rebuilds the same groups from the clean names or letters.
        const QString spread = QStringLiteral("MetSer\nThr 12 LysAla");
        // The line break, blank and digits in spread are dropped when grouping. Grouping the
        // result again returns it unchanged. The dereference relies on the 'B' kind yielding a
        // value.
        const QString once = *groupedText(spread, 'B', rule);
        EXPECT_EQ(groupedText(once, 'B', rule), once);
        // The same repeat check for one-letter text, over 33 letters, which is more than three
        // groups.
        const QString letters = *groupedText(repeatLetters(33), 'A', rule);
        EXPECT_EQ(groupedText(letters, 'A', rule), letters);
    }
    // For kind 'N' the result is std::nullopt, which differs from an empty string.
    EXPECT_FALSE(groupedText(QStringLiteral("ACGT"), 'N', OneLetterGroups::AfterFullGroups).has_value());
}

TEST(ProteinContinuous, OnlyForProteinKinds)
{
    EXPECT_EQ(continuousText(d("MSTKV.MSTKV"), 'A'), QStringLiteral("MSTKVMSTKV"));
    EXPECT_EQ(continuousText(d("MKV.LA 12"), 'A'), QStringLiteral("MKVLA"));
    EXPECT_EQ(continuousText(d("mkv.la"), 'A'), QStringLiteral("MKVLA"));
    // Reading of names ends at the first triplet that is not a name. "XSe" stops it, so Ser and
    // Thr are lost even though they are valid names.
    EXPECT_EQ(continuousText(d("MetXSer.Thr"), 'B'), QStringLiteral("Met"));
    // The separator and the line break are removed, while the stop "***" is kept in place.
    EXPECT_EQ(continuousText(d("MetSer.Thr\n***"), 'B'), QStringLiteral("MetSerThr***"));
    // Any other kind, also before the first check: the editor keeps its text.
    for (const char kind : { 'N', 'X', '\0' })
        EXPECT_FALSE(continuousText(d("MSTKV.MSTKV"), kind).has_value()) << int(kind);
}

TEST(ProteinListing, OneLetterWorkedExamples)
{
    const QString twentySix = QStringLiteral("MSTKVLAGHEWQRPNDCIYFMSTKV*");
    // A number ends above each tenth letter and a '|' sits in the same column. The length label is
    // 25 for 26 characters because the final stop is not counted.
    EXPECT_EQ(oneLetterListing(twentySix, ListingEnd::BeforeLength),
        QStringLiteral("        10        20\n         |         |         \n") + twentySix);
    EXPECT_EQ(oneLetterLengthLabel(twentySix), QStringLiteral("Length= 25"));
    // Below ten letters the ruler shows "1" and a single tick over the first letter.
    EXPECT_EQ(oneLetterListing(u"MSTKV*", ListingEnd::BeforeLength), QStringLiteral("1\n|\nMSTKV*"));
    EXPECT_EQ(oneLetterLengthLabel(u"MSTKV*"), QStringLiteral("Length= 5"));
    // Stops never count, wherever they stand: "M*K*" has length 2.
    EXPECT_EQ(oneLetterLengthLabel(u"M*K*"), QStringLiteral("Length= 2"));
    // With exactly ten letters the number line is empty. The tick line has nine blanks, '|', then
    // nine blanks, and both end kinds give the same result.
    const QString ten = repeatLetters(10);
    for (const auto end : { ListingEnd::BeforeLength, ListingEnd::ThroughLength })
        EXPECT_EQ(oneLetterListing(ten, end), QStringLiteral("\n         |         \n") + ten);
}

TEST(ProteinListing, OneLetterBlocks)
{
    const QString eighty = repeatLetters(80);
    // For exactly 80 letters the numbers stop at 70. The eight-times repeated tick puts a '|' over
    // every tenth letter, up to the 80th.
    const QString firstBlock
        = QStringLiteral("        10        20        30        40        50        60        70\n")
        + QStringLiteral("         |").repeated(8) + u'\n' + eighty;
    EXPECT_EQ(oneLetterListing(eighty, ListingEnd::BeforeLength), firstBlock);
    // Windows 2 to 5 add a block that starts at the length.
    EXPECT_EQ(oneLetterListing(eighty, ListingEnd::ThroughLength), firstBlock + QStringLiteral("\n\n         \n"));

    const QString ninetyFive = repeatLetters(95);
    // Text is cut into blocks of 80 letters, and each block takes three lines: numbers, ticks and
    // letters. Here 95 letters give two blocks, and the first block now shows 80, since the text
    // goes past it.
    const QStringList lines = oneLetterListing(ninetyFive, ListingEnd::ThroughLength).split(u'\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(
        lines[0], QStringLiteral("        10        20        30        40        50        60        70        80"));
    EXPECT_EQ(lines[3], QStringLiteral("        90"));
    EXPECT_EQ(lines[4], QStringLiteral("         |         "));
    EXPECT_EQ(lines[5], ninetyFive.mid(80));
    // Past 80 letters the two end kinds agree; they differed only when the text ended exactly at
    // the block edge.
    EXPECT_EQ(oneLetterListing(ninetyFive, ListingEnd::BeforeLength), lines.join(u'\n'));
}

TEST(ProteinListing, ThreeLetterNumbersNameTheResidueUnderThem)
{
    const QString names = QStringLiteral("MetSerThrLysValLeuAlaGlyHisGluTrpGlnArgProAsnAspCysIleTyrPhe"
                                         "MetSerThrLysValLeuAlaGlyHisGlu***");
    // The text holds 30 names plus the stop: 31 triplets, which is 93 characters.
    ASSERT_EQ(names.size(), 93);
    const QStringList lines = threeLetterListing(names, ListingEnd::BeforeLength).split(u'\n');
    ASSERT_EQ(lines.size(), 6);
    // The line starts with one blank. Then numbers 4, 7, …, 25 follow, each right-aligned in nine
    // columns, so neighbouring numbers are three names apart.
    QString numbers = QStringLiteral(" ");
    for (int k = 4; k <= 25; k += 3)
        numbers += QString::number(k).rightJustified(9, u' ');
    EXPECT_EQ(lines[0], numbers);
    EXPECT_EQ(lines[1], QStringLiteral("         |") + QStringLiteral("        |").repeated(7));
    // A block holds 27 names, which is 81 characters. The second block carries the remaining four
    // triplets.
    EXPECT_EQ(lines[2], names.first(81));
    EXPECT_EQ(lines[3], QStringLiteral("28"));
    EXPECT_EQ(lines[4], QStringLiteral("|        |"));
    EXPECT_EQ(lines[5], QStringLiteral("GlyHisGlu***"));
    // The stop is not counted, so 31 triplets give "Aminoacids= 30".
    EXPECT_EQ(threeLetterLengthLabel(names), QStringLiteral("Aminoacids= 30"));
    // Each number ends in the column of the first letter of the name it counts.
    for (int k = 4; k <= 25; k += 3) {
        // The last digit of number k lies 8 past the start of its padded field. For k = 4 the
        // field starts at 1, giving column 9 = 3 × 3, the 'L' of the fourth name "Lys".
        const qsizetype column = lines[0].indexOf(QString::number(k).rightJustified(9, u' ')) + 9 - 1;
        EXPECT_EQ(column, 3 * (k - 1)) << k;
        EXPECT_EQ(lines[1][column], u'|');
    }
}

TEST(ProteinListing, ThreeLetterEdges)
{
    // A single name gets no number, only a blank, but the tick line still reaches column 9, past
    // the three letters.
    EXPECT_EQ(threeLetterListing(u"Met", ListingEnd::ThroughLength), QStringLiteral(" \n         |\nMet"));
    EXPECT_EQ(threeLetterLengthLabel(u"Met"), QStringLiteral("Aminoacids= 1"));
    const QString block = QStringLiteral("Ala").repeated(27);
    // 27 names fill exactly one block. BeforeLength stops there (two line breaks), while
    // ThroughLength adds a block numbered 28 with an empty letter line.
    EXPECT_EQ(threeLetterListing(block, ListingEnd::BeforeLength).count(u'\n'), 2);
    EXPECT_TRUE(threeLetterListing(block, ListingEnd::ThroughLength).endsWith(QStringLiteral("\n28\n|        |\n")));
    // Numbers stop at the count without stops; the names go on.
    const QString stops = QStringLiteral("Ala").repeated(6) + QStringLiteral("***").repeated(6);
    // Six residues and six stops: only "4" is written, since 7 is past the six counted residues.
    EXPECT_EQ(threeLetterListing(stops, ListingEnd::BeforeLength).split(u'\n')[0],
        QStringLiteral(" ") + QStringLiteral("4").rightJustified(9, u' '));
    EXPECT_EQ(threeLetterLengthLabel(stops), QStringLiteral("Aminoacids= 6"));
}

TEST(ProteinTags, StopsAndMethionines)
{
    using L = QList<Span>;
    // In one-letter text each '*' is its own span of length 1, even inside a run. In three-letter
    // text "***" is one span of 3 at its character offset, 6 after "MetSer" and after "MetLys".
    EXPECT_EQ(stopTags(u"MST*KV*", 'A'), (L { { 3, 1 }, { 6, 1 } }));
    EXPECT_EQ(stopTags(u"MK***L", 'A'), (L { { 2, 1 }, { 3, 1 }, { 4, 1 } }));
    EXPECT_EQ(stopTags(u"MetSer***", 'B'), (L { { 6, 3 } }));
    EXPECT_EQ(stopTags(u"MetLys***Gly", 'B'), (L { { 6, 3 } }));
    EXPECT_EQ(stopTags(u"*MK", 'A'), (L { { 0, 1 } }));
    EXPECT_TRUE(stopTags(u"MSTKV", 'A').isEmpty());
    // Kind 'X' yields no stop tags, even though the text holds a '*'.
    EXPECT_TRUE(stopTags(u"MST*", 'X').isEmpty());
    // Every methionine from the first character, whatever the caret.
    EXPECT_EQ(methionineTags(u"MSTKVM"), (L { { 0, 1 }, { 5, 1 } }));
    // A lower-case 'm' is tagged here, so this scan is not case-sensitive on one-letter text.
    EXPECT_EQ(methionineTags(u"mKM"), (L { { 0, 1 }, { 2, 1 } }));
    EXPECT_EQ(methionineTags(u"MetLys***Met"), (L { { 0, 3 }, { 9, 3 } }));
    EXPECT_EQ(methionineTags(u"AlaMe"), (L { { 3, 1 } }));
    // After "Ala", a lone "Me" is tagged as one character at 3. After a full "Met" the trailing
    // "Me" at 6 gets length 2.
    EXPECT_EQ(methionineTags(u"AlaMetMe"), (L { { 3, 3 }, { 6, 2 } }));
    EXPECT_TRUE(methionineTags(u"SSSS").isEmpty());
}

TEST(ProteinOrf, LongestFrame)
{
    struct Case {
        const char *text;
        qsizetype start; // -1: no frame
        qsizetype length;
    };
    // A frame starts at an 'M' and runs up to, not including, the next '*'. "MAA*MAAAA*" gives 4
    // and 5 for "MAAAA". Equal frames keep the earlier one. A frame with no closing stop does not
    // count. In "**MM*" the frame starts at the first M of the run. Three-letter text is measured
    // in characters, so "MetAlaAla" is 9 at 9.
    const Case cases[] = {
        { "MAA*MAAAA*", 4, 5 },
        { "MAA*MAA*", 0, 3 },
        { "SSSS", -1, 0 },
        { "MSSS", -1, 0 },
        { "SS*M", -1, 0 },
        { "AMK*GMLLL*", 5, 4 },
        { "M*", 0, 1 },
        { "MetAla***MetAlaAla***", 9, 9 },
        { "**MM*", 2, 2 },
    };
    for (const Case &c : cases) {
        const auto frame = longestOpenReadingFrame(QString::fromLatin1(c.text));
        if (c.start < 0)
            EXPECT_FALSE(frame.has_value()) << c.text;
        else
            EXPECT_EQ(frame, (Span { c.start, c.length })) << c.text;
    }
}

TEST(ProteinOrf, OnePassAgreesWithTheCursorScan)
{
    // The cursor scan the frame rule was first written as; quadratic, so
    // only for short texts.
    const auto cursorScan = [](const QString &s) -> std::optional<Span> {
        // c is the cursor into s. The best frame is kept with a 1-based start.
        qsizetype c = 0, bestStart = 0, bestLength = 0;
        for (;;) {
            const QString rest = s.mid(c);
            // m and b are 1-based positions of the first 'M' and the first '*' in the rest, and
            // are 0 when absent.
            const qsizetype m = rest.indexOf(u'M') + 1;
            const qsizetype b = rest.indexOf(u'*') + 1;
            // A stop at the cursor is stepped over. A stop before the next 'M' lets the cursor
            // jump past it. If no stop is left, b is 0 and b < m moves by zero, but the check
            // below ends the loop.
            if (b == 1)
                c += 1;
            else if (b < m)
                c += b;
            else if (m > 0 && b > 0 && b - m > bestLength) {
                bestStart = c + m;
                bestLength = b - m;
                c += b;
            } else
                c += 1;
            // The loop ends once the rest lacks an 'M' or a '*'. For "MA*": the first pass records
            // start 1 and length 2 and moves c to 3, the second finds neither, and the result is
            // {0, 2}.
            if (m == 0 || b == 0)
                break;
        }
        if (bestLength == 0)
            return std::nullopt;
        // Converts the 1-based start to an index into s.
        return Span { bestStart - 1, bestLength };
    };
    // The fixed seed makes the 5000 random texts the same on every run.
    std::mt19937 rng(19);
    for (int i = 0; i < 5000; ++i) {
        QString s;
        // Lengths run from 0 to 29, so the empty text is among the draws.
        const int n = int(rng() % 30);
        for (int k = 0; k < n; ++k)
            s += QStringLiteral("MA*")[int(rng() % 3)];
        ASSERT_EQ(longestOpenReadingFrame(s), cursorScan(s)) << s.toStdString();
    }
}
