/*
 * Tests the multi-sequence comparison helpers, each with literal inputs and exact expected
 * strings, so the wording and spacing of messages and print lines are part of what is checked. The
 * helpers covered are record text in the "label>sequence<" form, file names, pasted names and
 * paste limits, and reading saved sequence files. Then come the pair precheck, site scanning into
 * "-position/" hit text, and sorting per-enzyme hit lines into same, different and no-cut lists.
 * The tests end with label-to-entry lookup, the print, export and save layouts, and the bundled
 * example records. The only shared helper is only(), which builds the selection that a
 * comparison's differential set is compared against.
 */
#include "core/rflp/multicompare.h"
#include "core/rflp/multiexamples.h"
#include "core/rflp/multioutputs.h"
#include "core/rflp/multirecords.h"

#include "qstring_print.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace yarwick::rflp {
namespace {

    // Builds a selection with exactly the given indices set and all others clear. An empty list
    // gives an empty selection, and a repeated index just sets the same entry again.
    EnzymeSelection only(std::initializer_list<int> indices)
    {
        EnzymeSelection s;
        // The ints are converted to std::size_t because that is the index type set() is called
        // with here.
        for (int i : indices)
            s.set(static_cast<std::size_t>(i));
        return s;
    }

    TEST(MultiRecords, Routines)
    {
        // The label comes first, then '>', the sequence and a closing '<'.
        EXPECT_EQ(recordItem("Seq1", "ACGT"), "Seq1>ACGT<");
        // The expected label keeps the '>' with the name, and text with no '>' has no label at
        // all.
        EXPECT_EQ(RecordLabel("CLRP1>ACGT<"), "CLRP1>");
        EXPECT_EQ(RecordLabel("ACGT"), "");
        // The raw form keeps everything between '>' and '<' as written, while recordSequence keeps
        // only letters: spaces, digits, CR/LF, '|' and '·' go, and lower case stays lower ("ac").
        EXPECT_EQ(recordRawSequence("CLRP1>AC 12\nGT<"), "AC 12\nGT");
        EXPECT_EQ(recordSequence("CLRP1>ac 12\r\nG|T·<"), "acGT");
        // Base names drop the folder for both '\' and '/' separators and drop everything from the
        // first dot, so "rat.seq.YWK" gives "rat". Only the file's own last extension decides
        // text, in either case.
        const struct {
            const char *path;
            const char *base;
            bool text;
        } paths[] = {
            { "C:\\data\\rat.seq.YWK", "rat", false },
            { "/home/u/rat.seq.YWK", "rat", false },
            { "/home/u/notes.txt", "notes", true },
            { "/home/u/NOTES.TXT", "NOTES", true }, // mended: upper case was read as a sequence file
            { "/data/x.txt/rat.YWK", "rat", false }, // mended: ".txt" in a folder name made it text
            { "/data/plain", "plain", false },
        };
        // Each failure message carries the path that failed.
        for (const auto &p : paths) {
            EXPECT_EQ(FileBaseName(p.path), p.base) << p.path;
            EXPECT_EQ(isTextFilePath(p.path), p.text) << p.path;
        }
    }

    // The expected name is not simply the highest number plus one: Seq5, Seq4 and z give Seq5,
    // while names outside the SeqN form (rat, z) are passed over.
    TEST(MultiRecords, PasteNames)
    {
        const struct {
            QStringList names;
            const char *name;
        } cases[] = {
            { {}, "Seq1" },
            { { "Seq1" }, "Seq2" },
            { { "Seq2" }, "Seq3" },
            { { "Seq5", "Seq4", "z" }, "Seq5" },
            { { "rat", "Seq3" }, "Seq4" },
        };
        // The names are joined with commas only to show the failing case.
        for (const auto &c : cases)
            EXPECT_EQ(pasteName(c.names), c.name) << c.names.join(u',').toStdString();
    }

    TEST(MultiRecords, PasteLimitAndRemoval)
    {
        // 4500 characters is the limit: exactly 4500 is not cut, and 4600 is cut back to 4500.
        EXPECT_FALSE(limitPaste(QString(4500, u'A')).cut);
        const PasteText cut = limitPaste(QString(4600, u'A'));
        EXPECT_TRUE(cut.cut);
        EXPECT_EQ(cut.text.size(), 4500);
        // "nnacgt 12\nu" comes out as "ACGT" with 3 removed. The two n and the u are counted,
        // while the space, digits and newline are dropped without being counted.
        const NucleotideText n = RemoveForNuc("nnacgt 12\nu");
        EXPECT_EQ(n.text, "ACGT");
        EXPECT_EQ(n.removed, 3);
        // With false the English text is expected, compared character for character, including its
        // spacing.
        EXPECT_EQ(removedMessage(2, false), "The sequence had 2 characters different of A, T ,G or C and were removed");
    }

    TEST(MultiRecords, SequenceFileLines)
    {
        // The first 16 lines are the file header and are never read as sequence.
        QStringList lines(16, QString());
        EXPECT_EQ(sequenceFileSequence(lines), "");
        // The lines after the header are joined until a "font" line, so "0-B3" after it is left
        // out: "ACGT" + "TTAA" gives "ACGTTTAA".
        lines << "ACGT"
              << "TTAA"
              << "font"
              << "0-B3";
        EXPECT_EQ(sequenceFileSequence(lines), "ACGTTTAA");
        QStringList fontFirst(16, QString());
        fontFirst[10] = "Font"; // a name "Font" in the header does not end the sequence
        fontFirst << "Font";
        // A "Font" line right after the header ends the sequence before it starts, so the result
        // is empty.
        EXPECT_EQ(sequenceFileSequence(fontFirst), "");
        // Inserting at index 16 pushes "Font" to index 17, so "GGCC" is read first.
        fontFirst.insert(16, "GGCC");
        EXPECT_EQ(sequenceFileSequence(fontFirst), "GGCC");
    }

    // The expected relations trace through each orientation. AAGC reversed is CGAA, found in
    // TTCGAATT. Its complement TTCG is found in GGTTCGGG, and AAGG's reverse complement CCTT is
    // found in TCCTTG. Two empty sequences are Identical, but an empty B against "ACGT" is
    // Unequal, not contained.
    TEST(MultiCompare, PreCheckOrder)
    {
        const struct {
            const char *a;
            const char *b;
            PairRelation relation;
        } cases[] = {
            { "ACGTTG", "ACGTTG", PairRelation::Identical },
            { "AACCGGTT", "CCGG", PairRelation::BInA },
            { "CCG", "AACCGGTT", PairRelation::AInB },
            { "AAGC", "TTCGAATT", PairRelation::ReverseAInB },
            { "TTCGAATT", "AAGC", PairRelation::ReverseBInA },
            { "AAGC", "GGTTCGGG", PairRelation::ComplementAInB },
            { "GGTTCGGG", "AAGC", PairRelation::ComplementBInA },
            { "AAGG", "TCCTTG", PairRelation::ReverseComplementAInB },
            { "TCCTTG", "AAGG", PairRelation::ReverseComplementBInA },
            { "ACGT", "", PairRelation::Unequal },
            { "", "", PairRelation::Identical },
            { "AAAA", "CCCCG", PairRelation::Unequal },
        };
        for (const auto &c : cases)
            EXPECT_EQ(pairRelation(c.a, c.b), c.relation) << c.a << " " << c.b;
        // The message text is compared exactly, including "sequences A is".
        EXPECT_EQ(pairRelationMessage(PairRelation::AInB, false),
            "The sequences A is identical to a part of the sequence B, there are no restriction differences");
    }

    // Hit text lists 1-based positions as "-N/", and '-' in a site stands for any base. The
    // reported position depends on the label as well as the site. Asp700 and XmnI share the
    // pattern and the sequence but expect -2/ and -5/.
    TEST(MultiCompare, SiteScanExamples)
    {
        const struct {
            const char *sequence;
            const char *site;
            const char *label;
            const char *hits;
        } cases[] = {
            { "CAGCTGAGCT", "AGCT", "AluI", "-2/-7/" },
            { "GCGCGC", "GCGC", "CfoI", "-1/" }, // plain sites do not overlap
            { "TGCCAAAAAGGCT", "GCC-----GGC", "BglI", "-7/" },
            { "CCCAAAAAAGGG", "CC-------GG", "BsiYI or BslI", "-6/-7/" }, // overlapping heads each tested
            { "CCAAAAAAAG", "CC-------GG", "BsiYI or BslI", "" }, // tail past the end
            { "AGAATTTTTTCA", "GAA----TTC", "Asp700", "-2/" },
            { "AGAATTTTTTCA", "GAA----TTC", "XmnI", "-5/" },
            { "cagctgagct", "AGCT", "AluI", "" }, // lower case never matches
            { "AGCTAGCTTTTTTTTTTTTTTTTTAGCT", "AGCT", "AluI", "-1/-5/-25/" },
        };
        for (const auto &c : cases) {
            // The SiteList is built from parallel lists of sites and labels, and hitText(0) reads
            // the first entry's hits.
            const SiteList list { { c.site }, { c.label } };
            EXPECT_EQ(RecordSites(c.sequence, list).hitText(0), c.hits) << c.sequence << " " << c.site;
        }
        // The hit line joins the record label, a space, the enzyme and its hits. With no hits, "
        // -No Restriction" takes the place of the positions.
        EXPECT_EQ(HitLine("CLRP1>", "AluI", "-2/-7/"), "CLRP1> AluI-2/-7/");
        EXPECT_EQ(HitLine("CLRP1>", "AluI", ""), "CLRP1> AluI -No Restriction");
    }

    TEST(MultiCompare, Classification)
    {
        // B differs from A only at one base, with CAATTC where A has GAATTC. So AluI cuts both at
        // 1, EcoRI cuts only A at 9, and HindIII cuts neither.
        const SiteList list { { "AGCT", "GAATTC", "AAGCTT" }, { "AluI", "EcoRI", "HindIII" } };
        const std::vector<MultiRecord> a { { "A1>", "AGCTTTTTGAATTCTTTTTT" } };
        const std::vector<MultiRecord> b { { "B1>", "AGCTTTTTCAATTCTTTTTA" } };
        const MultiComparison r = compareRecords(a, b, list);
        // One A record, one B record and three enzymes are expected to give six lines here.
        EXPECT_EQ(r.LBXA.size(), 6);
        EXPECT_EQ(r.LBSame, QStringList({ "A1> AluI-1/ *vs* B1> AluI-1/" }));
        EXPECT_EQ(r.LBDif, QStringList({ "A1> EcoRI-9/ *vs* B1> EcoRI -No Restriction" }));
        EXPECT_EQ(r.LBNocut, QStringList({ "A1> HindIII -No Restriction *vs* B1> HindIII -No Restriction" }));
        EXPECT_EQ(r.differential, only({ 114 }));
        // A mix of same, different and no-cut enzymes gives no summary.
        EXPECT_EQ(r.summary, MultiSummary::None);

        // A no-cut line is kept once when the same names come again.
        const MultiComparison twice = compareRecords({ a[0], a[0] }, b, list);
        EXPECT_EQ(twice.LBNocut.size(), 1);
        EXPECT_EQ(twice.LBDif.size(), 2);
    }

    TEST(MultiCompare, IdenticalPairsToldOnceAndSummaries)
    {
        const SiteList list { { "AGCT" }, { "AluI" } };
        const std::vector<MultiRecord> same { { "X>", "AGCTAAAA" }, { "Y>", "AGCTAAAA" } };
        // Every pair is textually identical (X and Y hold the same text), so nothing is scanned,
        // four pair events are recorded and only the first one shows its message.
        MultiComparison r = compareRecords(same, same, list);
        EXPECT_FALSE(r.scanned());
        ASSERT_EQ(r.events.size(), 4u);
        EXPECT_TRUE(r.events[0].showMessage);
        EXPECT_FALSE(r.events[1].showMessage);
        EXPECT_TRUE(r.differential.none());

        // The sequences differ, but AluI cuts both only at 1, so every enzyme falls in the same
        // list.
        r = compareRecords({ { "X>", "AGCTAAAA" } }, { { "Y>", "AGCTCCCC" } }, list);
        EXPECT_EQ(r.summary, MultiSummary::AllSame);
        // Neither sequence holds AGCT, so nothing cuts.
        r = compareRecords({ { "X>", "TTTTAAAA" } }, { { "Y>", "TTTTCCCC" } }, list);
        EXPECT_EQ(r.summary, MultiSummary::NoneCut);
        EXPECT_EQ(
            summaryMessage(MultiSummary::NoneCut, false), "None of the sequences were cut with the selected enzymes");
    }

    // Mended: names are matched by the entry's own name, so entries whose text
    // spells them otherwise are checked too, and a name never checks an entry
    // whose text merely contains it.
    TEST(MultiCompare, DifferentialNamesByExactName)
    {
        // The expected indices follow the order of the names in the label, as "PleI or HinFI"
        // giving 182 then 132 shows. A label may yield fewer or more indices than it has names.
        const struct {
            const char *label;
            std::vector<int> entries;
        } cases[] = {
            { "HpaII or MspI", { 135, 155 } },
            { "AciI_CCGC", { 5 } },
            { "CfoI or AspLEI or HhaI or HinP1I", { 92, 128, 133 } }, // HinP1I: was missed
            { "AseI or AsnI", { 25, 26 } },
            { "VspI", { 233 } }, // was missed
            { "Acc65I or Asp718I", { 4, 29 } }, // Asp718I: was missed
            { "Dpn1(Methylated) or DpnII or MboI or NdeII or Sau3AI", { 97, 98, 146, 166, 199 } }, // DpnI: was missed
            { "ApyI or BstNI orBstOI or EcoRII or MvaI_CCAGG ", { 23, 85, 115, 159 } },
            { "PleI or HinFI", { 182, 132 } },
        };
        for (const auto &c : cases)
            EXPECT_EQ(entriesOfLabel(c.label), c.entries) << c.label;
    }

    TEST(MultiOutputs, PrintExportSave)
    {
        // The three lists are identical, different and no-cut, and the last one is empty here.
        const MultiResultLists lists { { "s1" }, { "d1", "d2" }, {} };
        const QStringList print = multiPrintLines({ "CLRP1>", "CLRP2>" }, { "CLRP1>" }, lists, false);
        // Each section opens with 50 slashes and a heading, then its lines. The empty no-cut list
        // still prints its heading.
        const QStringList expected { "YWKRestriction", " ", "Compared sequences", "CLRP2> vs .CLRP1>", " ",
            QString(50, u'/') + " ", " ", "IDENTICAL RESTRICTION SITES AND POSITIONS         ", "s1", " ",
            QString(50, u'/') + " ", " ", "DIFFERENT RESTRICTION SITES AND POSITIONS         ", "d1", "d2", " ",
            QString(50, u'/') + " ", " ", "ENZIMES THAT DO NOT CUT IN THE PAIRS OF COMPARED SEQUENCES    " };
        EXPECT_EQ(print, expected);

        // Each cell is row, column, text. The headings sit in row 1 at columns 1, 5 and 10, and
        // the entries run down from row 2 in their list's column. With true the headings are in
        // Spanish.
        const std::vector<SheetCell> cells = multiExportCells(lists, true);
        const std::vector<SheetCell> expectedCells { { 1, 1, "Sitios y posicion de sitios de restricción idénticos" },
            { 1, 5, "Sitios y posicion de sitios de restricción diferentes" },
            { 1, 10, "Enzimas que no cortan en pares de secuencias" }, { 2, 1, "s1" }, { 2, 5, "d1" }, { 3, 5, "d2" } };
        EXPECT_EQ(cells, expectedCells);

        // Index 10 holds "Name" and index 16 holds the sequence, which is the 16-line header that
        // sequenceFileSequence skips.
        const QStringList save = multiSaveLines("ACGT\nTT");
        ASSERT_EQ(save.size(), 17);
        EXPECT_EQ(save[10], "Name");
        EXPECT_EQ(save[16], "ACGT\nTT");
    }

} // namespace
} // namespace yarwick::rflp

namespace yarwick::rflp {
namespace {

    TEST(MultiExamples, StatedPropertiesAndTheirComparison)
    {
        const QString a1 = allelesRecord(1), a2 = allelesRecord(2);
        // Ninety-five line breaks are expected inside the first record's text, which spans its
        // label line to its "<" line.
        EXPECT_EQ(a1.count(u'\n'), 95);
        EXPECT_TRUE(a1.startsWith("CLRP1>AGGGCATCAGCAGTATTGGGCTTTG\n"));
        EXPECT_TRUE(a1.endsWith("\nAAAAAAAA<"));
        const MultiRecord r1 = multiRecord(a1), r2 = multiRecord(a2);
        ASSERT_EQ(r1.sequence.size(), 2307);
        ASSERT_EQ(r2.sequence.size(), 2307);
        QList<int> differences;
        // Positions are gathered 1-based, so the expected {1, 180} are the indices 0 and 179
        // checked below.
        for (qsizetype i = 0; i < r1.sequence.size(); ++i)
            if (r1.sequence[i] != r2.sequence[i])
                differences << static_cast<int>(i + 1);
        EXPECT_EQ(differences, QList<int>({ 1, 180 }));
        EXPECT_EQ(r1.sequence[0], u'A');
        EXPECT_EQ(r2.sequence[0], u'C');
        EXPECT_EQ(r1.sequence[179], u'G');
        EXPECT_EQ(r2.sequence[179], u'C');

        // The alleles differ in an EcoRI site at 175.
        const SiteList all = buildSiteList(EnzymeSelection().set(), SiteWindow::Multi);
        const MultiComparison alleles = compareRecords({ r1 }, { r2 }, all);
        // Only the second allele is cut by EcoRI, at 175, so that pair falls in the different
        // list.
        EXPECT_TRUE(alleles.LBDif.contains("CLRP1> EcoRI -No Restriction *vs* CLRP2> EcoRI-175/"));
        EXPECT_TRUE(alleles.differential.test(114));

        const QStringList orthologues = orthologueRecords();
        ASSERT_EQ(orthologues.size(), 3);
        const struct {
            const char *name;
            int length;
            const char *begins;
        } stated[] = { { "Rat_CLRP>", 2261, "AGGGCATCAGCAGTATTGGGCTTT" },
            { "CHO_CLRP>", 2306, "GGGCATCAGCAGTATTGGGCTTTG" }, { "Human_CLRP>", 2642, "CGCCCGGGCAGGTCAAGGATTCTC" } };
        std::vector<MultiRecord> records;
        for (int k = 0; k < 3; ++k) {
            const MultiRecord r = multiRecord(orthologues[k]);
            EXPECT_EQ(r.label, stated[k].name);
            EXPECT_EQ(r.sequence.size(), stated[k].length);
            // The start is compared against a Latin-1 view of the expected head.
            EXPECT_TRUE(r.sequence.startsWith(QLatin1StringView(stated[k].begins)));
            // After cleaning, only the four bases are expected.
            EXPECT_FALSE(r.sequence.contains(QRegularExpression("[^ACGT]")));
            records.push_back(r);
        }
        // The CHO record is expected to end in exactly 17 A, neither more nor fewer.
        EXPECT_TRUE(records[1].sequence.endsWith(QString(17, u'A')));
        EXPECT_FALSE(records[1].sequence.endsWith(QString(18, u'A')));
        // Each list holds the three: equal pairs are told once, the others differ.
        const MultiComparison ortho = compareRecords(records, records, all);
        // The three records in both lists are expected to give three events, and the first is an
        // Identical one shown to the user.
        ASSERT_EQ(ortho.events.size(), 3u);
        EXPECT_TRUE(ortho.events[0].showMessage);
        EXPECT_EQ(ortho.events[0].relation, PairRelation::Identical);
        EXPECT_FALSE(ortho.LBDif.isEmpty());
    }

} // namespace
} // namespace yarwick::rflp
