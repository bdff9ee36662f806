// Open reading frames: the one-pass searches against the window's
// step-by-step scans, EMBOSS getorf, a regular-expression model over
// Biopython translations, and the worked cases.
#include "core/common/textfile.h"
#include "core/translation/frames.h"
#include "core/translation/orf.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <map>

using namespace yarwick::translation;

namespace {

// Lets expected frame texts write each filler cell as "~", which is then swapped for kCellDot.
QString dots(QString s)
{
    return s.replace(u'~', kCellDot);
}

// The largest-ORF scan as the window has always run it, on copies of the rest
// of the text.
LargestOrf literalLargest(const LoadedFrame &f)
{
    // Defaults returned when the frame lacks a Met or a stop: hasMetAndStop stays false and cells
    // keeps "0".
    LargestOrf r;
    r.offset = f.offset;
    r.cells = "0";
    const QString t = f.text;
    if (!t.contains(u'M') || !t.contains(u'*'))
        return r;
    r.hasMetAndStop = true;
    // Positions are 1-based: p is where the remaining text begins in t, and m and s are places
    // within that remainder, with 0 meaning not found because indexOf gives -1.
    qsizetype p = 1, best = 0, start = 0;
    QString orf;
    do {
        const QString rest = t.mid(p - 1);
        const qsizetype m = rest.indexOf(u'M') + 1, s = rest.indexOf(u'*') + 1;
        if (m == 0 || s == 0)
            break;
        // Only a strictly longer stretch replaces the best one, so of two equal ORFs the first is
        // kept. For "MMA*", m = 1 and s = 4 give best 3, start 1 and cells "MMA", with the stop
        // left out.
        if (s >= m && s - m > best) {
            best = s - m;
            start = p + m - 1;
            orf = rest.mid(m - 1, s - m);
        }
        // The next search starts after the stop, so a later Met inside the same stretch is never
        // measured on its own.
        p = p + s + 1;
    } while (p < t.size());
    r.cells = orf;
    r.start = start;
    r.length = best;
    return r;
}

NestedListing literalNested(const LoadedFrame &f)
{
    // An empty frame returns with noOrfMessage false, so no message is shown for it.
    NestedListing r;
    const QString t = f.text;
    if (t.isEmpty())
        return r;
    qsizetype p = 1;
    do {
        const QString rest = t.mid(p - 1);
        const qsizetype m = rest.indexOf(u'M') + 1, s = rest.indexOf(u'*') + 1;
        if (m == 0 || s == 0) {
            // The message is set only when the first search, over the whole text, finds no Met or
            // no stop.
            r.noOrfMessage = p == 1;
            break;
        }
        // A stop before the next Met closes nothing; the search resumes just after that stop.
        if (s < m) {
            p = p + s;
        } else {
            // Each entry holds the Met and stop positions in the loaded text, then the same two
            // positions shifted by the frame's offset. Restarting one place after the Met lists
            // each nested Met: "MMA*" gives (1, 4), then (2, 4), and then stops because no Met is
            // left.
            const qsizetype at = p + m - 1, stop = p + s - 1;
            r.orfs.push_back({ at, stop, at + f.offset, stop + f.offset });
            p = p + m;
        }
    } while (p < t.size());
    return r;
}

QString randomDna(QRandomGenerator &rng, qsizetype n)
{
    // Rich in ATG and stops so that frames hold many nested ORFs.
    static const char *words[] = { "ATG", "TAA", "TGA", "GCT", "AAA", "C", "G", "T", "A", "NN" };
    // Words are appended until the length reaches n, so the last word can run past it; the cut to
    // n removes the excess, and n = 0 yields an empty text.
    QString s;
    while (s.size() < n)
        s += QString::fromLatin1(words[rng.bounded(10)]);
    return s.left(n);
}

std::map<QString, QString> readFasta(const QString &path)
{
    const auto file = yarwick::text::readLines(path);
    EXPECT_TRUE(file.ok);
    std::map<QString, QString> out;
    QString name;
    // Sequence lines are trimmed and joined under the latest ">" header name; a repeated name adds
    // to its earlier entry.
    for (const QString &line : file.lines) {
        if (line.startsWith(u'>'))
            name = line.mid(1);
        else
            out[name] += line.trimmed();
    }
    return out;
}

QList<QStringList> rows(const char *name)
{
    const auto file = yarwick::text::readLines(QStringLiteral(YARWICK_TEST_DATA "/") + name);
    EXPECT_TRUE(file.ok);
    QList<QStringList> out;
    // Data rows are tab-separated; blank lines and lines starting with "#" are skipped.
    for (const QString &line : file.lines) {
        if (!line.isEmpty() && !line.startsWith(u'#'))
            out << line.split(u'\t');
    }
    return out;
}

} // namespace

TEST(OrfSearch, OnePassScansMatchTheStepByStepScans)
{
    // The fixed seed makes the random sequences the same on every run. Lengths run from 0 to 399,
    // and odd rounds use three-letter cells.
    QRandomGenerator rng(18);
    for (int round = 0; round < 400; ++round) {
        const QString s = randomDna(rng, rng.bounded(0, 400));
        const FrameTexts standard = standardFrames(s, round % 2 ? CellCode::ThreeLetter : CellCode::OneLetter);
        const FrameTexts mito = mitochondrialFrames(s, GeneticCode::Vertebrate);
        for (int k = 0; k < 3; ++k) {
            for (const QString &text : { standard[k], mito[k] }) {
                const LoadedFrame f = loadFrame(text);
                const LargestOrf a = largestOrf(f), b = literalLargest(f);
                EXPECT_EQ(a.hasMetAndStop, b.hasMetAndStop);
                EXPECT_EQ(a.cells, b.cells) << s.toStdString();
                EXPECT_EQ(a.start, b.start);
                EXPECT_EQ(a.length, b.length);
                const NestedListing n = nestedOrfs(f), m = literalNested(f);
                EXPECT_EQ(n.noOrfMessage, m.noOrfMessage) << s.toStdString();
                // The sizes must match before the loop indexes both lists.
                ASSERT_EQ(n.orfs.size(), m.orfs.size()) << s.toStdString();
                for (size_t i = 0; i < n.orfs.size(); ++i) {
                    EXPECT_EQ(n.orfs[i].start, m.orfs[i].start);
                    EXPECT_EQ(n.orfs[i].stop, m.orfs[i].stop);
                    EXPECT_EQ(n.orfs[i].base, m.orfs[i].base);
                }
            }
        }
    }
}

TEST(OrfSearch, LargestPerFrameAgreesWithGetorf)
{
    const auto seqs = readFasta(QStringLiteral(YARWICK_TEST_DATA "/orf_sequences.fa"));
    const auto table = rows("orf_getorf.tsv");
    ASSERT_EQ(table.size(), 42);
    // Columns: sequence name, frame 1 to 3, the expected base of the largest ORF (0 when none is
    // found), and its length in amino acids.
    for (const QStringList &r : table) {
        const FrameTexts f = standardFrames(seqs.at(r[0]));
        const int k = r[1].toInt();
        const LargestOrf orf = largestOrf(loadFrame(f[k - 1]));
        EXPECT_EQ(orf.found() ? orf.base() : 0, r[2].toLongLong()) << r.join(u' ').toStdString();
        EXPECT_EQ(orf.aminoAcids(), r[3].toLongLong()) << r.join(u' ').toStdString();
    }
}

TEST(OrfSearch, NestedListingAgreesWithRegexOverBiopython)
{
    const auto seqs = readFasta(QStringLiteral(YARWICK_TEST_DATA "/orf_sequences.fa"));
    const auto table = rows("orf_nested.tsv");
    ASSERT_EQ(table.size(), 42);
    qsizetype total = 0;
    // Column 3 lists "base:length" pairs joined by spaces; value(2) gives an empty text for rows
    // without that column, which is what a frame with no ORF produces.
    for (const QStringList &r : table) {
        const FrameTexts f = standardFrames(seqs.at(r[0]));
        const LoadedFrame frame = loadFrame(f[r[1].toInt() - 1]);
        QStringList got;
        for (const NestedOrf &o : nestedOrfs(frame).orfs) {
            got << QString::number(o.base) + u':' + QString::number(o.aminoAcids());
            // The peptide also holds the stop, so it is one longer than the amino-acid count.
            EXPECT_EQ(nestedPeptide(frame, o).size(), o.aminoAcids() + 1);
        }
        EXPECT_EQ(got.join(u' '), r.value(2)) << r[0].toStdString() << " frame " << r[1].toStdString();
        total += got.size();
    }
    // Requires the data to yield more than 1000 ORFs, so a nearly empty table cannot pass.
    EXPECT_GT(total, 1000);
}

TEST(OrfSearch, LoadedFrameIsATextOfItsOwn)
{
    // Frames 2 and 3 lose their leading fillers; what is left reads, ends and
    // changes as a text of its own, whichever of the two changes first.
    for (int k = 2; k <= 3; ++k) {
        FrameTexts frames = standardFrames(u"CATGTAAATGCCCTAGG");
        const QString before = frames[k - 1];
        // Frame k loses its first k - 1 filler cells when loaded.
        LoadedFrame loaded = loadFrame(frames[k - 1]);
        const QString expected = before.mid(k - 1);
        EXPECT_EQ(loaded.text, expected);
        // The loaded text must end with a null terminator, as any text does.
        EXPECT_EQ(loaded.text.utf16()[loaded.text.size()], 0);
        // Changing the source frame, and then clearing all frames, must leave the loaded text as
        // it was.
        frames[k - 1][k - 1] = u'X';
        EXPECT_EQ(loaded.text, expected);
        frames = {};
        loaded.text.append(u'Y');
        loaded.text.prepend(u'Z');
        EXPECT_EQ(loaded.text, u'Z' + expected + u'Y');
        EXPECT_EQ(before.mid(k - 1), expected);
    }
}

TEST(OrfSearch, WorkedCases)
{
    // Met, Met, Ala, stop: one largest ORF of 3, two nested of 3 and 2.
    const LoadedFrame mma = loadFrame(standardFrame(u"ATGATGGCTTAA", 1));
    const LargestOrf largest = largestOrf(mma);
    EXPECT_EQ(largest.base(), 1);
    EXPECT_EQ(largest.aminoAcids(), 3);
    EXPECT_EQ(largest.peptide(), "MMA*");
    const NestedListing nested = nestedOrfs(mma);
    ASSERT_EQ(nested.orfs.size(), 2u);
    EXPECT_EQ(nested.orfs[0].aminoAcids(), 3);
    EXPECT_EQ(nested.orfs[1].aminoAcids(), 2);
    // The stop cell lies at base 10, where TAA begins.
    EXPECT_EQ(nested.orfs[1].stopBase, 10);
    EXPECT_EQ(nestedPeptide(mma, nested.orfs[1]), "MA*");

    // A Met first in frame 2 starts at base 2 under either code.
    const QString s = "CATGTAA";
    EXPECT_EQ(largestOrf(loadFrame(standardFrames(s)[1])).base(), 2);
    EXPECT_EQ(largestOrf(loadFrame(mitochondrialFrames(s, GeneticCode::Mus)[1])).base(), 2);
    // Three-letter frames load as their one-letter form.
    EXPECT_EQ(loadFrame(standardFrame(s, 2, CellCode::ThreeLetter)).text, loadFrame(standardFrames(s)[1]).text);

    // The only Met after the last stop: nothing found, nothing said.
    const LoadedFrame late = loadFrame(standardFrame(u"TAAATG", 1));
    EXPECT_TRUE(largestOrf(late).hasMetAndStop);
    // A Met and a stop are present, but the Met follows the stop, so nothing is found and cells is
    // empty, not "0".
    EXPECT_FALSE(largestOrf(late).found());
    EXPECT_EQ(largestOrf(late).cells, "");
    EXPECT_TRUE(nestedOrfs(late).orfs.empty());
    EXPECT_FALSE(nestedOrfs(late).noOrfMessage);

    // A stop and no Met: the no-ORF message in both searches; "0" kept.
    const LoadedFrame noMet = loadFrame(standardFrame(u"GCTTAA", 1));
    EXPECT_FALSE(largestOrf(noMet).hasMetAndStop);
    EXPECT_EQ(largestOrf(noMet).cells, "0");
    EXPECT_TRUE(nestedOrfs(noMet).noOrfMessage);
    // An empty frame: the message in the largest search only.
    EXPECT_FALSE(largestOrf(loadFrame(QString())).hasMetAndStop);
    EXPECT_FALSE(nestedOrfs(loadFrame(QString())).noOrfMessage);

    // Two ORFs of equal length: the first is kept.
    const LargestOrf first = largestOrf(loadFrame(standardFrame(u"ATGAAATAAATGCCCTAA", 1)));
    EXPECT_EQ(first.base(), 1);
    // Here the second ORF, of two residues, is longer than the first, so it wins and starts at
    // base 7.
    EXPECT_EQ(largestOrf(loadFrame(standardFrame(u"ATGTAAATGCCCTAA", 1))).base(), 7);
    // Met directly followed by a stop.
    EXPECT_EQ(largestOrf(loadFrame(standardFrame(u"ATGTAA", 1))).peptide(), "M*");
}

TEST(OrfSearch, LargestInAllTieRules)
{
    using O = LargestInAll::Outcome;
    const struct {
        int c1, c2, c3;
        O outcome;
        int frame;
    } cases[] = { { 0, 0, 0, O::NoOrf, 0 }, { 4, 4, 2, O::Tie12, 0 }, { 2, 2, 4, O::Winner, 3 },
        { 5, 5, 5, O::AllEqual, 0 }, { 1, 3, 3, O::Tie23, 0 }, { 3, 1, 3, O::Tie13, 0 }, { 3, 1, 2, O::Winner, 1 },
        { 0, 2, 0, O::Winner, 2 }, { 0, 0, 1, O::Winner, 3 } };
    for (const auto &c : cases) {
        // Only cells is set: n residues become 3 * n cells, and "0" marks a frame with no ORF.
        LargestOrf f[3];
        const int counts[] = { c.c1, c.c2, c.c3 };
        for (int k = 0; k < 3; ++k)
            f[k].cells = counts[k] ? QString(3 * counts[k], u'A') : QStringLiteral("0");
        const LargestInAll r = largestInAll(f);
        EXPECT_EQ(r.outcome, c.outcome) << c.c1 << c.c2 << c.c3;
        EXPECT_EQ(r.frame, c.frame) << c.c1 << c.c2 << c.c3;
    }
}

TEST(AlternativeStarts, InFrameStartsOnly)
{
    // Standard frames are built from the prepared text and mitochondrial frames from the raw
    // bases; the same raw bases then go to alternativeStartOrfs.
    auto orfs = [](const QString &bases, int f, StartCodon c, GeneticCode code = GeneticCode::Standard) {
        const FrameTexts frames = code == GeneticCode::Standard ? standardFrames(prepareTranslationText(bases))
                                                                : mitochondrialFrames(bases, code);
        return alternativeStartOrfs(bases, loadFrame(frames[f - 1]), f, c);
    };
    // Two GTG of frame 1 before one stop: two ORFs, the second inside the first.
    const auto two = orfs("GTGAAAGTGCCCTAA", 1, StartCodon::Gtg);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].start, 1);
    EXPECT_EQ(two[0].length, 12);
    EXPECT_EQ(two[0].text, dots("V~~K~~V~~P~~*~~"));
    EXPECT_EQ(two[1].start, 7);
    EXPECT_EQ(two[1].aminoAcids(), 2);
    // The same codon read by another frame gives nothing.
    EXPECT_TRUE(orfs("AGTGAAATAA", 1, StartCodon::Gtg).empty());
    // With an extra base, frame 2 reads the GTG at base 2 and finds one ORF.
    EXPECT_EQ(orfs("AGTGAAATAAC", 2, StartCodon::Gtg).size(), 1u);
    // No stop after the start.
    EXPECT_TRUE(orfs("GTGAAACCC", 1, StartCodon::Gtg).empty());
    // A start directly followed by a stop: two cells.
    const auto direct = orfs("TTGTAG", 1, StartCodon::Ttg);
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0].length, 3);
    EXPECT_EQ(direct[0].text, dots("L~~*~~"));
    // g t g t g: GTG at base 1 (frame 1) and at base 3 (frame 3). The start
    // read by another frame no longer hides the one the chosen frame reads.
    const auto frame3 = orfs("GTGTGAAATAA", 3, StartCodon::Gtg);
    ASSERT_EQ(frame3.size(), 1u);
    EXPECT_EQ(frame3[0].start, 3);
    EXPECT_EQ(frame3[0].length, 6);
    const auto frame1 = orfs("GTGTGAAATAA", 1, StartCodon::Gtg);
    ASSERT_EQ(frame1.size(), 1u);
    EXPECT_EQ(frame1[0].start, 1);
    EXPECT_EQ(frame1[0].length, 3);
    // RNA and lower case as DNA.
    EXPECT_EQ(orfs("cugaaauaa", 1, StartCodon::Ctg).size(), 1u);
    // ATT: accepted under the standard and Mus codes, never under Vertebrate.
    EXPECT_EQ(orfs("ATTAAATAA", 1, StartCodon::Att).size(), 1u);
    EXPECT_EQ(orfs("ATTAAATAA", 1, StartCodon::Att, GeneticCode::Mus).size(), 1u);
    EXPECT_TRUE(orfs("ATTAAATAA", 1, StartCodon::Att, GeneticCode::Vertebrate).empty());
}

TEST(AlternativeStarts, ResultLines)
{
    // A start of 4 and a length of 6 cells give the two amino acids in the lines below.
    const std::vector<AlternativeStartOrf> orfs { { 4, 6, "V..K..*.." } };
    EXPECT_EQ(alternativeStartLines(orfs, false),
        (QStringList { "ORF at 4 bp", "Length of protein 2 aminoacids", "V..K..*..", " " }));
    EXPECT_EQ(alternativeStartLines(orfs, true),
        (QStringList { "Marco de lectura a 4 pb", "Longitud de proteína:  2 aminoácidos", "V..K..*..", " " }));
}

TEST(AlternativeStarts, OnePassScanMatchesPlainSearches)
{
    // The scan with plain searches from every position, in-frame starts only.
    auto plain = [](const QString &bases, const LoadedFrame &f, int frame, const QString &codon, QChar residue) {
        std::vector<AlternativeStartOrf> out;
        const QString b = prepareTranslationText(bases).toUpper();
        // Restores the dropped fillers so positions match the bases. a is the first in-frame start
        // codon at or after p, and s is the first stop cell at or after p.
        const QString original = QString(f.offset, kCellDot) + f.text;
        qsizetype p = 1;
        for (;;) {
            qsizetype a = 0, s = 0;
            for (qsizetype i = p; i + 2 <= b.size() && !a; ++i)
                if ((i - frame) % 3 == 0 && i >= frame && b.mid(i - 1, 3) == codon)
                    a = i;
            for (qsizetype i = p; i <= original.size() && !s; ++i)
                if (original[i - 1] == u'*')
                    s = i;
            if (!a || !s)
                break;
            // A stop exactly at p moves on by one; a stop before the start skips its three cells.
            // Otherwise an ORF is kept only if the frame cell at the start shows the expected
            // residue and two fillers, and its text runs through the stop's three cells. For
            // "GTGAAAGTGCCCTAA" in frame 1 this gives (1, 12) and then (7, 6).
            if (s == p) {
                ++p;
            } else if (s < a) {
                p = s + 3;
            } else {
                if (original.mid(a - 1, 3) == residue + QString(2, kCellDot))
                    out.push_back({ a, s - a, original.mid(a - 1, s + 3 - a) });
                p = a + 3;
            }
        }
        return out;
    };
    QRandomGenerator rng(106);
    static const char *pieces[] = { "GTG", "TTG", "CTG", "ATT", "TAA", "TGA", "A", "C", "G", "T" };
    const struct {
        StartCodon codon;
        const char *text;
        char residue;
    } codons[] = { { StartCodon::Gtg, "GTG", 'V' }, { StartCodon::Ttg, "TTG", 'L' }, { StartCodon::Ctg, "CTG", 'L' },
        { StartCodon::Att, "ATT", 'I' } };
    for (int round = 0; round < 300; ++round) {
        QString s;
        // The bound is drawn again on every pass, so lengths vary; one piece can pass the bound,
        // and a text can stay empty.
        while (s.size() < rng.bounded(0, 300))
            s += QString::fromLatin1(pieces[rng.bounded(10)]);
        // Every third round uses vertebrate mitochondrial frames; the other rounds use standard
        // frames.
        const FrameTexts frames = round % 3 ? standardFrames(s) : mitochondrialFrames(s, GeneticCode::Vertebrate);
        for (int f = 1; f <= 3; ++f) {
            const LoadedFrame frame = loadFrame(frames[f - 1]);
            for (const auto &c : codons) {
                const auto a = alternativeStartOrfs(s, frame, f, c.codon);
                const auto b = plain(s, frame, f, QString::fromLatin1(c.text), QChar(c.residue));
                // A failure names the sequence, the frame and the codon.
                ASSERT_EQ(a.size(), b.size()) << s.toStdString() << " frame " << f << " " << c.text;
                for (size_t i = 0; i < a.size(); ++i) {
                    EXPECT_EQ(a[i].start, b[i].start);
                    EXPECT_EQ(a[i].length, b[i].length);
                    EXPECT_EQ(a[i].text, b[i].text);
                }
            }
        }
    }
}
