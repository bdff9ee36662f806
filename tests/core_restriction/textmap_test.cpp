/*
 * Checks the text restriction map against a slow reference walk and against hand-built expected
 * lines. literalMap rebuilds the map block by block from a cut-position list. In that list a blank
 * line ends the current enzyme name, a line with "or" is skipped, a line holding 'I' or 'V'
 * becomes the name, and every other line is a position. The tests feed the same list to
 * writeTextMap, cutLinear or TextMap::build and compare the split lines. Later tests check that a
 * kept TextMap answers for lines, offsets, blocks, characters and find exactly as its written text
 * does.
 */
#include "core/restriction/textmap.h"

#include "cut_helpers.h"
#include "qstring_print.h"
#include "search_helpers.h"

#include "core/app/clasesecuencia.h"
#include "core/restriction/commands.h"
#include "core/restriction/cutting.h"
#include "core/restriction/mapframes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace yarwick::restriction {
namespace {

    using testing::allSelected;
    using testing::randomBases;
    using testing::readFasta;
    using testing::splitLines;

    // Gives the map as lines, using the sequence length as ruler length. No map (no cuts) comes
    // out as an empty list, so tests can compare it with a QStringList directly.
    QStringList mapLines(const QStringList &positions, const QString &bases)
    {
        const std::optional<QString> map = writeTextMap(positions, bases, bases.size());
        return map ? map->split(QLatin1Char('\n')) : QStringList();
    }

    QString stars(qsizetype n)
    {
        return QString(n, u'*');
    }

    // The map as the window's step-by-step description writes it: for every
    // block a walk over the whole cut-position list. Kept slow and literal on
    // purpose, as the reference the one-pass writer is held to.
    QStringList literalMap(const QStringList &positions, const QString &bases, qsizetype rulerLength)
    {
        QStringList out;
        const qsizetype length = bases.size();
        // One mark line for the whole sequence: a cut turns its base's star into "|", and each
        // block shows its own 60-character slice. A position listed twice only sets the same "|"
        // again.
        QString marks(length, u'*');
        const QString starRun(length, u'*');
        const QString ruler = ClaseSecuencia::PositionRuler(static_cast<int>(rulerLength));
        // Blocks start at 1, 61, 121 and so on. A 130-base sequence gives s = 1, 61, 121, and the
        // last block holds 10 bases.
        for (qsizetype s = 1; s <= length; s += 60) {
            // The name starts empty in every block because every block walks the whole list again
            // from its first line.
            QString name;
            for (const QString &line : positions) {
                // The order of tests matters: "or" lines are caught before the 'I'/'V' name test,
                // because a line like "AatI or StuI" holds an 'I' too and must set no name.
                if (line == u" ") {
                    name.clear();
                } else if (line.contains(u"or")) {
                } else if (line.contains(u'I') || line.contains(u'V')) {
                    name = line;
                } else {
                    // Position 0, negative positions and those past the length fall outside every
                    // block, so they add no cut line and no mark.
                    const qsizetype u = line.toLongLong();
                    if (u >= s && u <= s + 59 && u <= length) {
                        marks[u - 1] = u'|';
                        // The cut line is u - s stars followed by the name. A cut at 70 in the
                        // block from 61 gives nine stars and "EcoRI"; a number read before any
                        // name gives stars alone.
                        out.append(starRun.mid(s - 1, u - s) + name);
                    }
                }
            }
            QString numbers;
            // One number every ten bases, at s + 9, s + 19 and on, at most six and none beyond the
            // length. In the block from 121 of 130 bases only 130 fits, and a one-base block from
            // 61 gets an empty line.
            for (qsizetype g = s + 9, k = 0; k < 6 && g <= length; ++k, g += 10)
                numbers += QString::number(g).rightJustified(10, u' ');
            // Each block ends with its mark slice, bases, ruler slice, numbers and two lines of
            // one space, in that order.
            out << marks.mid(s - 1, 60) << bases.mid(s - 1, 60) << ruler.mid(s - 1, 60) << numbers << u" "_qs
                << u" "_qs;
        }
        return out;
    }

    TEST(RestrictionTextMap, WorkedExampleOf130Bases)
    {
        // The fixed seed gives the same bases on every run; only the cut positions 5 and 70 shape
        // the expected lines.
        std::mt19937 random(7);
        const QString bases = randomBases(random, 130);
        const QStringList map = mapLines(splitLines(u"EcoRI|5|70| "), bases);

        const QString ticks = QStringLiteral("         |").repeated(6);
        QStringList expected;
        // In block one, cut 5 stands four stars in, and its "|" is the fifth of the 60 marks.
        expected << stars(4) + u"EcoRI"_qs << stars(4) + u"|"_qs + stars(55) << bases.mid(0, 60) << ticks
                 << u"        10        20        30        40        50        60"_qs << u" "_qs << u" "_qs;
        // Block two starts at base 61, so cut 70 stands nine stars in and marks the tenth column.
        expected << stars(9) + u"EcoRI"_qs << stars(9) + u"|"_qs + stars(50) << bases.mid(60, 60) << ticks
                 << u"        70        80        90       100       110       120"_qs << u" "_qs << u" "_qs;
        // The last block has ten bases and no cut: a mark line of ten stars, a ruler of nine
        // spaces and the single number 130.
        expected << stars(10) << bases.mid(120) << QString(9, u' ') << u"       130"_qs << u" "_qs << u" "_qs;
        EXPECT_EQ(map, expected);
    }

    // Expected lines in a short markup: "M<n>@p,q" a mark line of n with "|"
    // under bases p and q; "B<f>,<n>" n bases from index f; "T60" six ticks;
    // "N10-60" the first block's numbers; "!" a "|" in any other line.
    QString expand(const QString &token, const QString &bases)
    {
        // The digit test keeps a literal line that merely starts with "M" or "B" from being read
        // as markup.
        if (token.startsWith(u'M') && token.size() > 1 && token[1].isDigit()) {
            const QStringList parts = token.mid(1).split(u'@');
            // Mark positions are 1-based, so "M60@3" is 60 stars with "|" at index 2.
            QString marks(parts[0].toInt(), u'*');
            if (parts.size() > 1) {
                for (const QString &p : parts[1].split(u','))
                    marks[p.toInt() - 1] = u'|';
            }
            return marks;
        }
        if (token.startsWith(u'B') && token.size() > 1 && token[1].isDigit()) {
            const QStringList parts = token.mid(1).split(u',');
            // "B60,1" is one base starting at index 60, which is the 61st base.
            return bases.mid(parts[0].toInt(), parts[1].toInt());
        }
        if (token == u"T60")
            return QStringLiteral("         |").repeated(6);
        if (token == u"N10-60")
            return u"        10        20        30        40        50        60"_qs;
        // Anything else is a literal line. "!" stands for "|" because the case strings are split
        // into lines at "|".
        return QString(token).replace(u'!', u'|');
    }

    TEST(RestrictionTextMap, EdgeCases)
    {
        struct Case {
            const char *what;
            const char16_t *positions;
            qsizetype length;
            const char16_t *expected;
        };
        // Each case gives its position list and its expected lines as "|"-separated strings, over
        // a random sequence of the given length.
        const Case cases[] = {
            { "61 bases: a second block of one base and an empty number line", u"EcoRI|3| ", 61,
                u"**EcoRI|M60@3|B0,60|T60|N10-60| | |M1|B60,1|         || | " },
            { "two enzymes after the same base: two name lines, one mark", u"EcoRI|3| |PstI|3| ", 20,
                u"**EcoRI|**PstI|M20@3|B0,20|         !         |        10        20| | " },
            { "isoschizomer names never appear", u"AatI|or StuI|2| ", 10,
                u"*AatI|M10@2|B0,10|         !         |        10| | " },
            { "positions 0 and past the end stand under no base", u"AlwI|0|4|11| ", 10,
                u"***AlwI|M10@4|B0,10|         !         |        10| | " },
            { "a length that is a multiple of ten has no tick under its last base", u"EcoRI|1| ", 20,
                u"EcoRI|M20@1|B0,20|         !         |        10        20| | " },
            { "a number before any name stands under no name", u"7| |EcoRI|2| ", 10,
                u"******|*EcoRI|M10@2,7|B0,10|         !         |        10| | " },
        };
        std::mt19937 random(11);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            // All cases draw from one seeded generator, so each case's bases depend on the cases
            // before it. The expected lines are expanded from those same bases, so they still
            // match.
            const QString bases = randomBases(random, c.length);
            QStringList expected;
            for (const QString &token : splitLines(c.expected))
                expected.append(expand(token, bases));
            EXPECT_EQ(mapLines(splitLines(c.positions), bases), expected);
        }
    }

    TEST(RestrictionTextMap, NoMapWithoutCutsAndEmptyMapWithoutBases)
    {
        // With no cut positions there is no map at all, while cuts on an empty sequence give a map
        // whose text is empty.
        EXPECT_FALSE(writeTextMap({}, u"ACGT", 4).has_value());
        EXPECT_EQ(writeTextMap(splitLines(u"EcoRI|1| "), u"", 0), QString());
    }

    TEST(RestrictionTextMap, NumberLineStepsByTenEvenPastEightDigits)
    {
        // Numbers run from start + 9 in steps of ten up to the end: from 1 to 59 that is 10 to 50,
        // five numbers.
        EXPECT_EQ(textMapNumberLine(1, 59), u"        10        20        30        40        50"_qs);
        // Starting at 61 the first number would be 70, which is past the end at 61, so the line is
        // empty.
        EXPECT_EQ(textMapNumberLine(61, 61), QString());
        // Each number is right-justified in ten places, so 10000000 keeps two leading spaces and
        // the columns stay ten apart.
        EXPECT_EQ(textMapNumberLine(9'999'961, 20'000'000),
            u"   9999970   9999980   9999990  10000000  10000010  10000020"_qs);
        // 10000050 would pass the end at 10000045, leaving only two numbers.
        EXPECT_EQ(textMapNumberLine(10'000'021, 10'000'045), u"  10000030  10000040"_qs);
    }

    TEST(RestrictionTextMap, OnePassWriterMatchesTheBlockByBlockWalk)
    {
        std::mt19937 random(2024);
        // A real sequence plus random ones whose lengths sit on and next to the 60-base block
        // edges.
        std::vector<QString> sequences { readFasta(QStringLiteral(YARWICK_TEST_DATA "/lambda_phage.fa")).left(12'000) };
        for (qsizetype length : { 1, 59, 60, 61, 119, 120, 121, 997, 3000 })
            sequences.push_back(randomBases(random, length));
        for (const QString &bases : sequences) {
            SCOPED_TRACE(bases.size());
            const LinearCut cut = cutLinear(bases, allSelected());
            // A missing map is allowed only when the search found no cuts.
            ASSERT_TRUE(cut.textMap.has_value() || cut.cutPositions.isEmpty());
            if (!cut.textMap)
                continue;
            EXPECT_EQ(cut.textMap->text().split(u'\n'), literalMap(cut.cutPositions, bases, bases.size()));
        }
    }

    // A map of thousands of blocks puts its cuts in block order in more than
    // one pass; the cut lines of a block keep the list's order (enzyme by
    // enzyme, not by position) all the same.
    TEST(RestrictionTextMap, LongMapKeepsTheListOrderInsideEveryBlock)
    {
        std::mt19937 random(2026);
        for (qsizetype length : { 130'000, 200'000 }) {
            SCOPED_TRACE(length);
            const QString bases = randomBases(random, length);
            const LinearCut cut = cutLinear(bases, testing::selection({ u"AluI", u"MboI", u"HaeIII", u"EcoRV" }));
            ASSERT_TRUE(cut.textMap);
            // Confirms the length really yields more than 2048 blocks; 130000 bases make 2167.
            ASSERT_GT(cut.textMap->blockCount(), 2048);
            EXPECT_EQ(cut.textMap->text().split(u'\n'), literalMap(cut.cutPositions, bases, bases.size()));
        }
    }

    // Any list the map may be given, not only one a search wrote: positions
    // in any order and repeated, names, forgotten names, isoschizomer lines
    // and positions outside the sequence, on maps of one block, of a few
    // and of more blocks than one step of the block sort puts in order.
    TEST(RestrictionTextMap, ShuffledListsWithEveryKindOfLineMatchTheBlockByBlockWalk)
    {
        std::mt19937 random(51);
        for (qsizetype length : { 1, 59, 61, 7'000, 125'000 }) {
            const QString bases = randomBases(random, length);
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE(::testing::Message() << length << " round " << round);
                QStringList positions;
                // About one line per 40 bases plus eight, capped at 3000: that gives 8 lines for
                // one base and 3000 for 125000 bases.
                const qsizetype lines = std::min<qsizetype>(length / 40 + 8, 3'000);
                for (qsizetype i = 0; i < lines; ++i) {
                    // A draw of 0 to 3 gives a blank, a name, an isoschizomer line, or a position
                    // from -3 to 3 or from length to length + 6. Any other draw gives a position
                    // inside the sequence.
                    const auto pick = random() % 20;
                    if (pick == 0)
                        positions << u" "_qs;
                    else if (pick == 1)
                        positions << u"Enz%1I"_qs.arg(i);
                    else if (pick == 2)
                        positions << u"Enz%1V or Enz%1I"_qs.arg(i);
                    else if (pick == 3)
                        positions << QString::number(qsizetype(random() % 7) - 3 + (random() % 2 ? 0 : length + 3));
                    else
                        positions << QString::number(1 + qsizetype(random() % quint32(length)));
                }
                // The map is built straight from the list, with no search, so lists no search
                // would write are covered.
                const std::optional<TextMap> map = TextMap::build(positions, bases, length);
                ASSERT_TRUE(map);
                EXPECT_EQ(map->text().split(u'\n'), literalMap(positions, bases, length));
            }
        }
    }

    // The editor's form: one paragraph per block, the block's lines joined by
    // U+2028; read back with "\n" it is the map itself.
    TEST(RestrictionTextMap, ParagraphPerBlockFormReadsBackAsTheMap)
    {
        std::mt19937 random(11);
        for (qsizetype length : { 1, 60, 61, 130, 2960 }) {
            SCOPED_TRACE(length);
            const QString bases = randomBases(random, length);
            const QStringList positions = cutPositionList(cutLinear(bases, allSelected()).search.lines);
            if (positions.isEmpty())
                continue;
            const QString lines = *writeTextMap(positions, bases, length);
            // The extra argument sets the separator used inside a block, while blocks stay apart
            // on "\n".
            QString paragraphs = *writeTextMap(positions, bases, length, QChar::LineSeparator);
            // One "\n" falls between blocks: 130 bases make (130 + 59) / 60 = 3 blocks and two
            // breaks.
            EXPECT_EQ(paragraphs.count(u'\n'), (length + 59) / 60 - 1);
            EXPECT_EQ(paragraphs.replace(QChar::LineSeparator, u'\n'), lines);
        }
    }

    // The map kept as a value answers for its text without writing it:
    // every line, block, line offset and the characters it holds are those
    // of the written text, with and without a frame under the bases, on
    // block edges and on a map with many cuts per block.
    TEST(RestrictionTextMap, KeptMapGivesTheLinesAndOffsetsOfItsText)
    {
        std::mt19937 random(29);
        for (qsizetype length : { 1, 59, 60, 61, 121, 2960 }) {
            SCOPED_TRACE(length);
            const QString bases = randomBases(random, length);
            const QStringList positions = cutPositionList(cutLinear(bases, allSelected()).search.lines);
            if (positions.isEmpty())
                continue;
            const std::optional<TextMap> plain = TextMap::build(positions, bases, length);
            ASSERT_TRUE(plain);
            const QString frame = QString(length + 7, u'm');
            // The same checks run on the plain map, on the framed one, and on one whose frame is
            // taken off again.
            for (const TextMap &map : { *plain, plain->withFrame(frame), plain->withFrame(frame).withoutFrame() }) {
                const QString text = map.text();
                EXPECT_EQ(map.size(), text.size());
                const QStringList lines = text.split(u'\n');
                ASSERT_EQ(map.lineCount(), lines.size());
                // at tracks where line i starts in the text, advancing by each line plus its "\n".
                qsizetype at = 0;
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    ASSERT_EQ(map.line(i), lines[i]) << i;
                    ASSERT_EQ(map.lineStart(i), at) << i;
                    ASSERT_EQ(map.lineAt(at), i) << i;
                    ASSERT_EQ(map.lineAt(at + lines[i].size()), i) << "the break belongs to its line";
                    at += lines[i].size() + 1;
                }
                QStringList blocks;
                for (qsizetype b = 0; b < map.blockCount(); ++b)
                    blocks << map.block(b, QChar::LineSeparator);
                QString joined = blocks.join(u'\n');
                // Blocks fetched one by one and joined with "\n" must equal the whole text written
                // with U+2028 inside blocks.
                EXPECT_EQ(joined, map.text(QChar::LineSeparator));
                EXPECT_EQ(joined.replace(QChar::LineSeparator, u'\n'), text);
                QString distinct;
                for (QChar ch : text) {
                    if (!distinct.contains(ch))
                        distinct.append(ch);
                }
                // characters() is expected to hold the text's distinct characters in ascending
                // code order.
                std::sort(distinct.begin(), distinct.end());
                EXPECT_EQ(map.characters(), distinct);
            }
            EXPECT_EQ(plain->withFrame(frame).text(), framesUnderMap(plain->text(), frame));
            // A built map compares equal to the map writeTextMap returns for the same input.
            EXPECT_EQ(*plain, *writeTextMap(positions, bases, length));
        }
        // A default map has no lines, no text and no characters.
        const TextMap none;
        EXPECT_TRUE(none.isEmpty());
        EXPECT_EQ(none.text(), QString());
        EXPECT_EQ(none.lineCount(), 0);
        EXPECT_EQ(none.characters(), QString());
    }

    // Find in a kept map gives the hit find gives in its written text, from
    // any start: inside blocks, on block breaks and around them, for texts
    // that span a block break, and with whole words and case told apart.
    TEST(RestrictionTextMap, FindInAKeptMapGivesTheHitsOfItsText)
    {
        std::mt19937 random(31);
        for (qsizetype length : { 61, 2960 }) {
            SCOPED_TRACE(length);
            const QString bases = randomBases(random, length);
            const std::optional<TextMap> map
                = TextMap::build(cutPositionList(cutLinear(bases, allSelected()).search.lines), bases, length);
            ASSERT_TRUE(map);
            const QString text = map->text();
            // The starts include one before the text, its last character, its end and one past it,
            // so find must handle out-of-range starts as the text search does.
            QList<qsizetype> froms { -3, 0, text.size() - 1, text.size(), text.size() + 5 };
            // Two starts either side of every block start, where a block begins right after a "\n"
            // break.
            for (qsizetype b = 1; b < map->blockCount(); ++b) {
                for (qsizetype d = -2; d <= 2; ++d)
                    froms << map->blockStart(b) + d;
            }
            for (qsizetype at = 0; at < text.size(); at += 97)
                froms << at;
            const qsizetype seam = map->blockStart(1) - 1; // the first block break
            // The searches cover names in both letter cases, a single letter, digits, marks, a
            // base run, two pieces spanning the first break, absent text and the empty string.
            const QString whats[] = { u"EcoRI"_qs, u"ecori"_qs, u"I"_qs, u"60"_qs, u"*|"_qs, u"GAATTC"_qs,
                text.mid(seam - 3, 8), text.mid(seam, 2), u"no such text"_qs, QString() };
            for (const QString &what : whats) {
                // All four combinations of the two find options are tried.
                for (const FindOptions options : { FindOptions { false, false }, FindOptions { true, false },
                         FindOptions { false, true }, FindOptions { true, true } }) {
                    for (qsizetype from : froms) {
                        ASSERT_EQ(findNext(*map, what, from, options), findNext(text, what, from, options))
                            << what.toStdString() << " from " << from << " case " << options.matchCase << " word "
                            << options.wholeWord;
                    }
                }
            }
        }
        // A default map gives no hit.
        EXPECT_FALSE(findNext(TextMap(), u"A", 0, {}));
    }

} // namespace
} // namespace yarwick::restriction
