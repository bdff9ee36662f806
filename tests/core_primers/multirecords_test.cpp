/*
 * Checks the multi-sequence window's model. The store text holds label>sequence< records on lines,
 * and stored records are paired with entries by their place. Records get their names from paths
 * and pastes, and opened files are sorted by kind. The tests also cover the condition handlers and
 * defaults, the checks run in order before a search, and the length map drawn as display-list
 * rectangles. A fuzz test sends mutated store text through parsing, both searches and map drawing.
 * The last test checks that a pair's span is drawn on the rows the pair names by index.
 */
#include "core/primers/multiconditions.h"
#include "core/primers/multimap.h"
#include "core/primers/multirecords.h"
#include "core/primers/multisearch.h"
#include "tests/support/fuzz_mutator.h"

#include <gtest/gtest.h>

#include <array>

using namespace yarwick::primers;

TEST(MultiRecords, StoreLinesReadBackByPlace)
{
    // Labels never carry the marks that delimit records.
    QString store;
    // recordLine drops '>', '<' and line breaks from the label, and appendRecordLine joins records
    // with '\n'. That is why the three records read back unchanged.
    store = appendRecordLine(store, recordLine("a>b<c", "ACGT"));
    store = appendRecordLine(store, recordLine("", "GG"));
    store = appendRecordLine(store, recordLine("x\ny", ""));
    EXPECT_EQ(store, "abc>ACGT<\n>GG<\nxy><");
    EXPECT_EQ(parseStore(store), (std::vector<StoreRecord> { { "abc", "ACGT" }, { "", "GG" }, { "xy", "" } }));
    // A record typed without its closing mark takes the rest of the text.
    EXPECT_EQ(parseStore("A>CC<B>GGT"), (std::vector<StoreRecord> { { "A", "CC" }, { "B", "GGT" } }));

    // Entry i names record i, whatever the label says.
    const auto paired = pairRecords(store, { "/data/abc.old.ywk", "Sequence A" });
    ASSERT_EQ(paired.size(), 2u);
    EXPECT_EQ(paired[0], (MultiRecord { "abc", "ACGT", "/data/abc.old.ywk" }));
    EXPECT_EQ(paired[1], (MultiRecord { "", "GG", "Sequence A" }));
    // An entry without a record reads as an empty record.
    EXPECT_EQ(pairRecords("A>CC<", { "A", "B" })[1], (MultiRecord { "", "", "B" }));
}

TEST(MultiRecords, NamesFromPathsAndPastes)
{
    // The label is the file name up to its first dot, after either kind of folder separator. A dot
    // in a folder name such as run.1 is ignored.
    EXPECT_EQ(labelFromPath("C:\\data\\sample.old.YWK"), "sample");
    EXPECT_EQ(labelFromPath("/home/u/run.1/x.ywk"), "x");
    EXPECT_EQ(entryWithoutFolder("/home/u/run.1/x.ywk"), "x.ywk");
    // pasteLabel counts from 0, so index 2 names the third sequence, Seq3.
    EXPECT_EQ(pasteLabel(2), "Seq3");
    EXPECT_EQ(counterText(3), "Number of sequences: 3");

    // The paste is upper-cased, and spaces and digits are dropped. U stays as it is.
    const NewRecord paste = pasteRecord("acgu 12 tt", 0);
    EXPECT_EQ(paste.line, "Seq1>ACGUTT<");
    EXPECT_EQ(paste.entry, "Seq1");
    // Text that does not read as nucleotides gives an empty sequence, though the label is still
    // added.
    EXPECT_EQ(pasteRecord("MKLVW", 1).line, "Seq2><");

    EXPECT_EQ(twoSequenceRecord("", "acgt", true).entry, "Sequence B");
    EXPECT_EQ(twoSequenceRecord("", "acgt", true).line, ">ACGT<");
    // The line strips '>' from the label, but the entry keeps the label as typed.
    EXPECT_EQ(twoSequenceRecord("win>2", "ac gt", false).line, "win2>ACGT<");
    EXPECT_EQ(twoSequenceRecord("win>2", "ac gt", false).entry, "win>2");
}

TEST(MultiRecords, OpenedFilesByKind)
{
    // A .ywk file is read as 16 header lines followed by sequence lines. The sequence stops at a
    // line reading font. Without the header, the two-line file gives an empty sequence.
    QStringList header(16);
    struct Case {
        QString path;
        QStringList lines;
        NewRecord::Kind kind;
        QString line;
    };
    const Case cases[] = {
        { "/d/a.ywk", header + QStringList { "acgt", "TTU" }, NewRecord::Kind::Nucleotides, "a>ACGTTTU<" },
        { "/d/a.ywk", header + QStringList { "acgt", "font", "x" }, NewRecord::Kind::Nucleotides, "a>ACGT<" },
        { "/d/a.ywk", QStringList { "ACGT", "Font" }, NewRecord::Kind::Nucleotides, "a><" },
        { "/d/b.txt", { "acg", "tt" }, NewRecord::Kind::Nucleotides, "b>ACGTT<" },
        // A, C, G, T and N only reads as one-letter amino acids.
        { "/d/b.txt", { "ACGTN" }, NewRecord::Kind::Protein, "" },
        { "/d/b.TXT", { "ACG-T" }, NewRecord::Kind::Other, "" },
    };
    for (const Case &c : cases) {
        const NewRecord r = fileRecord(c.path, c.lines);
        EXPECT_EQ(r.kind, c.kind) << c.lines.join("|").toStdString();
        EXPECT_EQ(r.line, c.line);
        if (c.kind == NewRecord::Kind::Nucleotides) {
            EXPECT_EQ(r.entry, c.path);
        }
    }
}

TEST(MultiConditions, HandlersAndDefaults)
{
    const QLocale c(QLocale::C);
    struct Case {
        const char *formula;
        QString tm;
    };
    // Names that mix formula words resolve as the rows show: Salt over Simple over Basic. A name
    // that matches none gets the Basic value.
    for (const Case &k : { Case { "Basic", "66" }, Case { "Simple", "54.83" }, Case { "Salt 50mM", "49.73" },
             Case { "Basic Simple", "54.83" }, Case { "Salt Basic", "49.73" }, Case { "none", "66" } }) {
        ConditionTexts t = clearedMultiConditions();
        t.formula = k.formula;
        // kRunDefaults with an empty value fills length 22, dinucleotide "0" and tolerance "2",
        // and computes the target from the formula.
        applyMultiAssignment(t, kRunDefaults, "", c);
        EXPECT_EQ(t.tmUser, k.tm) << k.formula;
        EXPECT_EQ(t.lengthS, "22");
        EXPECT_EQ(t.dinucleotide, "0");
        EXPECT_EQ(t.tmVar, "2");
    }
    // The decimal separator follows the locale.
    ConditionTexts de = clearedMultiConditions();
    de.formula = "Simple";
    applyMultiAssignment(de, kRunDefaults, "", QLocale(QLocale::German));
    EXPECT_EQ(de.tmUser, "54,83");

    ConditionTexts t = clearedMultiConditions();
    // A G/C range sets the Tm tolerance to half of it, truncated: 5 gives 2 and 1 gives 0.
    applyMultiAssignment(t, "EdRangeGC", "5", c);
    EXPECT_EQ(t.tmVar, "2");
    applyMultiAssignment(t, "EdRangeGC", "1", c);
    EXPECT_EQ(t.tmVar, "0");
    // No target while the length reads "0".
    applyMultiAssignment(t, "EditGCS", "50", c);
    EXPECT_EQ(t.tmUser, "0");
    // 20 bases at 50 % give 60, just as 22 bases gave 66 above.
    applyMultiAssignment(t, "EditLengthS", "20", c);
    EXPECT_EQ(t.tmUser, "60");
    applyMultiAssignment(t, "ComboTM", "Help", c);
    EXPECT_EQ(t.formula, "Simple");
    EXPECT_EQ(t.tmUser, "60");
    // A typed target is cut to two decimals.
    applyMultiAssignment(t, "TMUser", "61.23456", c);
    EXPECT_EQ(t.tmUser, "61.23");
}

TEST(MultiConditions, ChecksInOrder)
{
    // Each test record is n letters A long, so only its length matters to the checks.
    auto recs = [](std::initializer_list<int> lengths) {
        std::vector<MultiRecord> out;
        for (int n : lengths)
            out.push_back({ "s", QString(n, u'A'), "s" });
        return out;
    };
    ConditionTexts ok;
    ok.lengthS = "22";
    ok.gc = "50";
    ok.lengthMin = "450";
    ok.lengthMax = "500";
    struct Case {
        const char *name;
        ConditionTexts texts;
        std::vector<MultiRecord> records;
        std::optional<MultiMessage> message;
        bool release;
    };
    auto with = [&](auto change) {
        ConditionTexts t = ok;
        change(t);
        return t;
    };
    // The checks run in this order: fewer than two records, then the unset length or G/C, then
    // reversed bounds, then a record shorter than the maximum product. Only the first and last of
    // these set releaseSearch. A record as long as the maximum passes.
    const Case cases[] = {
        { "one record", ok, recs({ 600 }), MultiMessage::AtLeastTwo, true },
        { "both unset", with([](auto &t) { t.lengthS = t.gc = "0"; }), recs({ 600, 600 }),
            MultiMessage::EnterLengthAndGC, false },
        { "length unset", with([](auto &t) { t.lengthS = "0"; }), recs({ 600, 600 }), MultiMessage::EnterLength,
            false },
        { "length 00 passes", with([](auto &t) { t.lengthS = "00"; }), recs({ 600, 600 }), std::nullopt, false },
        { "gc unset", with([](auto &t) { t.gc = "0"; }), recs({ 600, 600 }), MultiMessage::EnterGC, false },
        { "reversed", with([](auto &t) { t.lengthMin = "500", t.lengthMax = "450"; }), recs({ 600, 600 }),
            MultiMessage::MaxBelowMin, false },
        { "equal bounds", with([](auto &t) { t.lengthMin = "450", t.lengthMax = "450"; }), recs({ 450, 600 }),
            std::nullopt, false },
        { "short record", ok, recs({ 400, 600 }), MultiMessage::SequenceShorterThanProduct, true },
        { "exactly the maximum", ok, recs({ 500, 500 }), std::nullopt, false },
    };
    for (const Case &k : cases) {
        const MultiCheck r = multiCheck(k.texts, k.records);
        EXPECT_EQ(r.passed, !k.message) << k.name;
        EXPECT_EQ(r.notice ? std::optional(r.notice->message) : std::nullopt, k.message) << k.name;
        EXPECT_EQ(r.releaseSearch, k.release) << k.name;
    }
    const MultiCheck shortOne = multiCheck(ok, recs({ 400, 600 }));
    // The text follows the language code; a code with no text, such as "Fr", gives an empty
    // string.
    EXPECT_EQ(multiMessageText(*shortOne.notice, "En"),
        "The maximum or minimum lenght of the PCR fragment is longer than the sequence 1 Change primer conditions");
    EXPECT_EQ(multiMessageText(*shortOne.notice, "Es"),
        "La longitud de la Secuencia 1es de 400 nt y es menor que el máximo fragmento de PCR. Cambiar condiciones "
        "del primer");
    EXPECT_EQ(multiMessageText(*shortOne.notice, "Fr"), "");
    // A bound that is not a number throws instead of giving a message.
    EXPECT_THROW(multiCheck(with([](auto &t) { t.lengthMax = "5x"; }), recs({ 600, 600 })), ConversionError);
}

TEST(MultiMap, BarsAndMarks)
{
    const std::vector<MultiRecord> records { { "a", QString(1000, u'A'), "a" },
        { "b", QString(399, u'C') + "GATTACA" + QString(94, u'C'), "b" } };
    yarwick::picture::DisplayList map = lengthMap(records);
    // The longest record (1000) spans 250 pixels from x = 25, so the 500-base record ends at 25 +
    // 125 = 150. Rows are 20 pixels apart, 5 pixels high.
    EXPECT_EQ(map.height, 40);
    const auto bars = map.all<yarwick::picture::Rect>();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ((std::array { bars[0].x1, bars[0].y1, bars[0].x2, bars[0].y2 }), (std::array { 25, 15, 275, 20 }));
    EXPECT_EQ((std::array { bars[1].x1, bars[1].y1, bars[1].x2, bars[1].y2 }), (std::array { 25, 35, 150, 40 }));
    EXPECT_EQ(map.all<yarwick::picture::Text>()[1].text, "Sequence length: 500 nt");

    // A primer at position 400 of the shorter record: x 125 to 128 on its row.
    markPrimer(map, records, "GATTACA", false);
    const auto marks = map.all<yarwick::picture::Rect>();
    ASSERT_EQ(marks.size(), 3u);
    // Position 400 maps to 400 × 250 / 1000 + 25 = 125, and the mark ends 3 pixels further on.
    EXPECT_EQ((std::array { marks[2].x1, marks[2].y1, marks[2].x2, marks[2].y2 }), (std::array { 125, 35, 128, 40 }));
    EXPECT_EQ(marks[2].fill, kMapGreen);

    // The first record holding it only, or every one.
    yarwick::picture::DisplayList m2 = lengthMap(records);
    markPrimer(m2, { records[1], records[1], records[0] }, "GATTACA", true);
    // With true, records[1] appears twice, yet only one rectangle is added to the two bars.
    EXPECT_EQ(m2.all<yarwick::picture::Rect>().size(), 3u);
    // The text before the comma is cut to 4 bases and, with true, reverse-complemented: AACG gives
    // CGTT.
    EXPECT_EQ(primerOfLine("AACG,R1>5", 4, true), "CGTT");

    // No records, or only empty ones: a blank picture.
    EXPECT_TRUE(lengthMap({ { "e", "", "e" } }).items.empty());
    yarwick::picture::DisplayList blank = lengthMap({});
    markPrimer(blank, {}, "ACGT", false);
    EXPECT_TRUE(blank.items.empty());
}

TEST(MultiRecords, TypedStoreTextNeverBreaksTheSearches)
{
    // The store editor takes any typing: stray marks, lost marks, line
    // breaks, letters of every kind. Reading it and searching it must not
    // fail, and a written line always reads back as the one record written.
    class StoreMutator : public FuzzMutator {
    public:
        using FuzzMutator::FuzzMutator;
        int ownKinds() const override { return 1; }
        // Besides the shared mutations, this one inserts a '<', '>' or line break at the chosen
        // position.
        void mutateOwn(QByteArray &b, qsizetype pos, int) override { b.insert(pos, "<>\n"[below(3)]); }
    };
    // The fixed seed makes every run see the same 400 texts.
    StoreMutator fuzz(2911);
    const QByteArray seed = "Seq1>ACGTTGCAACGTAGC<\nSeq2>ACGTTGCAUCGTAGCN<\nx>AC<";
    ConditionTexts t;
    t.lengthS = "4";
    t.gc = "50";
    t.rangeGC = "50";
    t.tmUser = "12";
    t.tmVar = "100";
    t.repeat = "9";
    for (int i = 0; i < 400; ++i) {
        const QString text = QString::fromLatin1(fuzz.mutate(seed));
        const auto records = pairRecords(text, { "a", "b", "c", "d" });
        // Four entries always give four records; entries without stored records come back as empty
        // records.
        EXPECT_EQ(records.size(), 4u);
        const SharedOutcome shared = sharedPrimerSearch(records, t);
        const LengthOutcome lengths = lengthPolymorphismSearch(records, t);
        for (qsizetype k = 0; k < lengths.size(); ++k)
            EXPECT_TRUE(parseLengthLine(lengths.lengthLine(records, k)).has_value());
        yarwick::picture::DisplayList map = lengthMap(records);
        markPair(map, records, lengths, 0, 4);
        for (const MultiPrimerLine &l : shared.same)
            markPrimer(map, records, l.primer, false);

        // The label comes from the mutated text, so it may hold marks. After recordLine strips
        // them, the line must read back as a single record.
        const QString line = recordLine(text.left(8), "ACGT");
        EXPECT_EQ(parseStore(line), (std::vector<StoreRecord> { { line.left(line.indexOf('>')), "ACGT" } }));
    }
}

TEST(MultiMap, PairSpanInBothRecordsByPlace)
{
    // Two records with the same label: the span is drawn on the rows the
    // pair names, found by place, not by the first matching label.
    const QString left = "GATCCTAGGC";
    const QString right = "TTGACCATGA";
    // Records 1 and 2 share the label "s", and record 2 lacks the four C bases between the primer
    // sites. The 40-base record 0 is the longest, so M = 40.
    const std::vector<MultiRecord> records { { "x", QString(40, u'A'), "x" }, { "s", left + "CCCC" + right, "s" },
        { "s", left + right, "s" } };
    ConditionTexts t;
    t.lengthS = "5";
    t.gc = "50";
    t.rangeGC = "50";
    t.formula = "Basic";
    t.tmUser = "12";
    t.tmVar = "100";
    t.repeat = "9";
    t.dinucleotide = "9";
    const LengthOutcome o = lengthPolymorphismSearch(records, t);
    ASSERT_FALSE(o.empty());
    const LengthPair p = o.pair(0);
    // The pair must name records 1 and 2 by index, not the first "s".
    EXPECT_EQ((std::array { p.first, p.second }), (std::array { 1, 2 }));
    yarwick::picture::DisplayList map = lengthMap(records);
    const size_t bars = map.items.size();
    markPair(map, records, o, 0, 5);
    const auto rects = map.all<yarwick::picture::Rect>();
    ASSERT_EQ(map.items.size(), bars + 2);
    const auto &one = rects[rects.size() - 2];
    const auto &two = rects.back();
    // M = 40: x = position * 250 div 40.
    EXPECT_EQ((std::array { one.x1, one.y1, one.x2, one.y2 }),
        (std::array { p.upstream * 250 / 40 + 25, 35, p.downstream * 250 / 40 + 28, 40 }));
    EXPECT_EQ((std::array { two.x1, two.y1, two.x2, two.y2 }),
        (std::array { p.secondUpstream * 250 / 40 + 25, 55, p.secondDownstream * 250 / 40 + 28, 60 }));
    // A row past the end draws nothing.
    markPair(map, records, o, o.size(), 5);
    // Index o.size() is past the last pair, so nothing is added.
    EXPECT_EQ(map.items.size(), bars + 2);
}
