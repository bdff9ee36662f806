// The printed primer reports line by line, and the spreadsheet layouts cell
// by cell.
#include "core/primers/reports.h"

#include <gtest/gtest.h>

using namespace yarwick;
using namespace yarwick::primers;

namespace {

// Condition texts are printed exactly as typed, including the comma in "1,5". enterPrimer stays
// empty unless a test sets it.
ConditionTexts singleConditions()
{
    ConditionTexts c;
    c.lengthS = "20";
    c.lengthAS = "18";
    c.gc = "50";
    c.rangeGC = "2";
    c.tmUser = "60";
    c.tmVar = "1";
    c.tmUserAs = "54";
    c.tmVarAs = "1,5";
    c.lengthMin = "450";
    c.lengthMax = "500";
    c.repeat = "2";
    c.dinucleotide = "0";
    return c;
}

// Two compared files and the multi-sequence conditions. Repeat "2" appears as 2 in some reports
// and as 3 in others.
MultiReportSource multiSource(bool spanish)
{
    MultiReportSource s;
    s.files = { "CLRP1", "CLRP2" };
    s.conditions.lengthS = "18";
    s.conditions.gc = "50";
    s.conditions.rangeGC = "2";
    s.conditions.tmUser = "54";
    s.conditions.tmVar = "1";
    s.conditions.lengthMin = "100";
    s.conditions.lengthMax = "900";
    s.conditions.repeat = "2";
    s.conditions.dinucleotide = "1";
    s.spanish = spanish;
    return s;
}

// The head every list report shares, in English.
QStringList listHeadEnglish()
{
    return { "YWKPrimer", " ", "Application: Find similar/different primers", " ", "Files compared", "     CLRP1",
        "     CLRP2", " ", "Conditions", "     Sense Primer Lenght= 18", "     Proportion of GC= 50% ± 2",
        "     TM= 54 ± 1", "     No Nucleotide Repeats >=2", "     Dinucleotide repeats allowed =1", " ",
        "All primers are displayed 5'->3' " };
}

// Each shared list gets one or two lines. The all-sequences lists are filled, and
// allSequencesShown set, only when allSequences is true; the cases below pair that with three
// sequences.
SharedPrimerLists sharedLists(bool allSequences)
{
    SharedPrimerLists l;
    l.LBDifferent = { "d1" };
    l.LBDifferentAS = { "da1", "da2" };
    l.LBSame = { "s1" };
    l.LBSameAS = { "sa1" };
    if (allSequences) {
        l.LBSameAllS = { "all1" };
        l.LBSameAllAS = { "allA1" };
    }
    l.allSequencesShown = allSequences;
    return l;
}

} // namespace

TEST(PrimerReports, SingleTemplateReportWithBothLists)
{
    // The fields in order are path, template length, conditions, sense lines and antisense lines.
    SingleTemplateReport r { "/data/clrp.YWK", 1054, singleConditions(), { "1-ACGT", "12-GGCC" },
        { "CTGA-9", "TTAA-80" } };
    r.conditions.enterPrimer = "ACGTACGT";
    // Each pair line is a five-space indent, the sense line, seven spaces and the antisense line.
    // The "Search using the primer" line appears only because enterPrimer is set.
    const QStringList expected { "     YWKPrimer-PRIMER DESIGN", " ", "     /data/clrp.YWK", " ",
        "     Sequence lenght= 1054", "     Sense primer lenght= 20", "     TM sense primer= 60 ± 1",
        "     AntiSense Primer Lenght= 18", "     TM AntiSense primer= 54 ± 1,5", "     Proportion of GC= 50% ± 2",
        "     Amplified Segment= 450(MIN)-500(MAX)", "     No Nucleotide Repeats >=2",
        "     Allowed dinucleotide repeats  =0", "     Search using the primer: ACGTACGT", " ", "     PRIMERS ",
        "     SENSE. 5'->3'                        ANTISENSE; reverse and complementary (3'->5')", " ",
        "     1-ACGT       CTGA-9", "     12-GGCC       TTAA-80", " " };
    EXPECT_EQ(singleTemplateReportLines(r), expected);
}

TEST(PrimerReports, SingleTemplateReportListSectionFollowsTheListsThatHoldLines)
{
    const struct {
        const char *name;
        QStringList sense, antisense;
        QStringList tail; ///< from the blank line after the conditions
    } cases[] = {
        { "sense only", { "1-ACGT" }, {}, { " ", "     PRIMERS ", "     SENSE", " ", "     1-ACGT", " " } },
        { "antisense only", {}, { "CTGA-9", "GGTT-40" },
            { " ", "     PRIMERS ", "     ANTISENSE; reverse and complementary", " ", "     CTGA-9", "     GGTT-40",
                " " } },
        // Out of step, neither list loses a line.
        { "out of step", { "1-ACGT" }, { "CTGA-9", "GGTT-40" },
            { " ", "     PRIMERS ",
                "     SENSE. 5'->3'                        ANTISENSE; reverse and complementary (3'->5')", " ",
                "     1-ACGT       CTGA-9", "            GGTT-40", " " } },
    };
    for (const auto &c : cases) {
        // With an empty path, lines[2] is just the five-space indent. Without a user primer, the
        // dinucleotide line at index 12 ends the conditions, so the tail starts at 13.
        const SingleTemplateReport r { QString(), 16, singleConditions(), c.sense, c.antisense };
        const QStringList lines = singleTemplateReportLines(r);
        // No primer of the user: the conditions end with the dinucleotide line.
        EXPECT_EQ(lines[2], "     ") << c.name;
        EXPECT_EQ(lines[12], "     Allowed dinucleotide repeats  =0") << c.name;
        EXPECT_EQ(lines.mid(13), c.tail) << c.name;
    }
}

TEST(PrimerReports, LengthPolymorphismReportInBothLanguages)
{
    // The three lists are sense primers, antisense primers, and the lengths between primers, which
    // are joined row by row.
    const LengthPolymorphismLists lists { { "ACGT-10", "GGCC-20" }, { "TTGG-300", "AACC-310" },
        { "290/287", "290/293" } };
    const QString heading = "          Sense Primers in pairs                   Antisense primers in pairs"
                            "                  Length between primers in sequence pairs";
    const QStringList rows { "          ACGT-10        TTGG-300        290/287",
        "          GGCC-20        AACC-310        290/293" };
    // The typed repeat of 2 prints as 3 here, because this report adds one to it.
    const QStringList english
        = QStringList { "YWKPrimer", " ", "Application: Find primers that detect length polymorphism", " ",
              "Files compared", "     CLRP1", "     CLRP2", " ", "Conditions", "     Sense Primer Lenght= 18",
              "     Proportion of GC= 50% ± 2", "     TM= 54 ± 1", "     No Nucleotide Repeats >=3",
              "     Dinucleotide repeats allowed =1", " ", "All primers are displayed 5'->3' ", heading }
        + rows;
    // Spanish changes the title, the file and condition headings and several labels. The TM line
    // and the repeat label stay in English, and the repeat is still 3.
    const QStringList spanish
        = QStringList { "YWKPrimer", " ", "Aplicación: Encontrar cebadores que detectan polimorfismo de longitud", " ",
              "Archivos comparados", "     CLRP1", "     CLRP2", " ",
              "Condiciones del cebador y amplicón:", "     Longitud cebador= 18", "     Proporción of GC= 50% ± 2",
              "     TM= 54 ± 1", "     No Nucleotide Repeats >=3", "     Repeticiones de dinucleotidos permitidas =1",
              " ", "Todos los primers se muestran en sentido 5'->3' ", heading }
        + rows;
    EXPECT_EQ(lengthPolymorphismReportLines(multiSource(false), lists), english);
    EXPECT_EQ(lengthPolymorphismReportLines(multiSource(true), lists), spanish);
}

// Each case gives the body that follows the shared head. uniqueShown decides whether the heading
// of the all-sequences unique list still appears, even though that list holds no lines.
TEST(PrimerReports, ListReportBodies)
{
    const struct {
        const char *name;
        ListReport choice;
        bool allSequences;
        bool uniqueShown;
        QStringList body;
    } cases[] = {
        { "identical in pairs", ListReport::IdenticalInPairs, false, true,
            { " ", "Identical sense primers in pairs of sequences          ", "s1", " ",
                "Identical antisense primers in pairs of sequences          ", "sa1" } },
        // The never-filled list's heading stays until the first "Clear all".
        { "unique, never cleared", ListReport::Unique, false, true,
            { " ", "Sense primers that are unique in the sequences          ", "d1", " ",
                "Antisense primers that are unique in the sequences          ", "da1", "da2",
                "Primers that are unique in the comparison of all sequences " } },
        { "unique, after clear all", ListReport::Unique, false, false,
            { " ", "Sense primers that are unique in the sequences          ", "d1", " ",
                "Antisense primers that are unique in the sequences          ", "da1", "da2" } },
        { "all, two sequences", ListReport::All, false, true,
            { " ", "Sense primers that are unique in sequences          ", "d1", " ",
                "Antisense primers that are unique in sequences          ", "da1", "da2", " ",
                "Identical sense primers in pairs of sequences          ", "s1", " ",
                "Identical antisense primers in pairs of sequences          ", "sa1", " " } },
        { "all, three sequences", ListReport::All, true, true,
            { " ", "Sense primers that are unique in sequences          ", "d1", " ",
                "Antisense primers that are unique in sequences          ", "da1", "da2", " ",
                "Identical sense primers in pairs of sequences          ", "s1", " ",
                "Identical antisense primers in pairs of sequences          ", "sa1", " ",
                "Identical sense primers in all sequences ", "all1", " ",
                "Identical atnisense primers in all sequences ", "allA1" } },
        { "identical in all", ListReport::IdenticalInAll, true, true,
            { " ", "Identical sense primers in all sequences ", "all1", " ",
                "Identical antisense primers in all sequences ", "allA1" } },
        { "identical in all, two sequences", ListReport::IdenticalInAll, false, true, { " " } },
    };
    for (const auto &c : cases) {
        SharedPrimerLists lists = sharedLists(c.allSequences);
        // Set after sharedLists, so each case controls this flag on its own.
        lists.uniqueListShown = c.uniqueShown;
        EXPECT_EQ(listReportLines(c.choice, multiSource(false), lists), listHeadEnglish() + c.body) << c.name;
    }
}

TEST(PrimerReports, ListReportInSpanishChangesOnlyTitleAndFilesHeading)
{
    QStringList expected = listHeadEnglish();
    // Only the title at index 2 and the files heading at index 4 differ from the English head, so
    // only the prefix of the report is compared.
    expected[2] = "Aplicación: Encontrar cebadores que detectan polimorfismo de nucleótido único";
    expected[4] = "Archivos comparados";
    const QStringList lines = listReportLines(ListReport::IdenticalInPairs, multiSource(true), sharedLists(false));
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
}

TEST(PrimerReports, SnpReportInBothLanguages)
{
    const QStringList sense { "1 ACGTACGTACGTACGTAC 10", "2 ACGTACGTACGTACGTAG 10" };
    const QStringList antisense { "1 TTTTGGGGCCCCAAAATT 90" };
    const QStringList lists { " ", "All primers are displayed 5'->3' ", " ", "     PRIMERS SENSE", " ",
        "     1 ACGTACGTACGTACGTAC 10", "     2 ACGTACGTACGTACGTAG 10", " ",
        "     PRIMERS ANTISENSE; reverse and complementary", " ", "     1 TTTTGGGGCCCCAAAATT 90" };
    // The English SNP report has no program line. It adds the amplified segment line, prints the
    // repeat as 2 + 1 = 3, and ends its head with "All  ". The Spanish one keeps the repeat as
    // typed and has no "All  " line.
    const QStringList english = QStringList { "Application: Find similar/different primers. BEST PRIMERS", " ",
        "Files compared", "     CLRP1", "     CLRP2", " ", "Conditions", "     Sense Primer Lenght= 18",
        "     Proportion of GC= 50% ± 2", "     TM= 54 ± 1", "     Amplified Segment= 100(MIN)-900(MAX)",
        "     No Nucleotide Repeats >=3", "     Dinucleotide repeats allowed =1", " ", "All  " }
        + lists;
    const QStringList spanish = QStringList {
        "Aplicación: Encontrar cebadores que detectan polimorfismo de nucleótido único. Mejores Primers", " ",
        "Archivos comparados", "     CLRP1", "     CLRP2", " ",
        "Condiciones del cebador y amplicón:", "     Longitud cebador= 18", "     Proporción of GC= 50% ± 2",
        "     TM= 54 ± 1", "     No repeticiones de nucleotidos >=2",
        "     Repeticiones de dinucleotidos permitidas =1", " "
    } + lists;
    EXPECT_EQ(snpReportLines(multiSource(false), sense, antisense), english);
    EXPECT_EQ(snpReportLines(multiSource(true), sense, antisense), spanish);
    // The multi-sequence window closed: the lists alone; empty lists keep
    // their headings.
    EXPECT_EQ(snpReportLines(std::nullopt, sense, antisense), lists);
    EXPECT_EQ(snpReportLines(std::nullopt, {}, {}),
        (QStringList { " ", "All primers are displayed 5'->3' ", " ", "     PRIMERS SENSE", " ", " ",
            "     PRIMERS ANTISENSE; reverse and complementary", " " }));
}

// The repeat limit: typed in the single-template and list reports, plus one
// in the others (Spanish SNP report aside); only those convert the field.
TEST(PrimerReports, RepeatLimitAsTypedOrPlusOne)
{
    const LengthPolymorphismLists lp;
    const SharedPrimerLists shared;
    // Returns the first line that starts with the label, or an empty string, so a missing line
    // fails the comparison instead of the lookup.
    auto line = [](const QStringList &lines, const QString &label) {
        for (const QString &l : lines)
            if (l.startsWith(label))
                return l;
        return QString();
    };
    const QString english = "     No Nucleotide Repeats >=";
    const QString spanish = "     No repeticiones de nucleotidos >=";
    // "2" is a plain number, " 7" has a leading space, and "x" is no number. Reports that copy the
    // text show all three unchanged.
    for (const char *repeat : { "2", " 7", "x" }) {
        MultiReportSource en = multiSource(false), es = multiSource(true);
        en.conditions.repeat = es.conditions.repeat = repeat;
        ConditionTexts single = singleConditions();
        single.repeat = repeat;
        // The single report needs at least one sense line to print its list section; the path is
        // empty and the length is 1.
        EXPECT_EQ(line(singleTemplateReportLines({ {}, 1, single, { "1-A" }, {} }), english), english + repeat);
        EXPECT_EQ(line(listReportLines(ListReport::All, es, shared), english), english + repeat);
        EXPECT_EQ(line(snpReportLines(es, {}, {}), spanish), spanish + repeat);
        if (QString(repeat) == "x") {
            // "x" throws ConversionError only in the reports that convert the field; the others
            // printed it unchanged above.
            EXPECT_THROW(lengthPolymorphismReportLines(en, lp), ConversionError);
            EXPECT_THROW(snpReportLines(en, {}, {}), ConversionError);
        } else {
            // " 7" trims to 7 and prints as 8.
            const QString plusOne = QString::number(QString(repeat).trimmed().toInt() + 1);
            EXPECT_EQ(line(lengthPolymorphismReportLines(es, lp), english), english + plusOne);
            EXPECT_EQ(line(snpReportLines(en, {}, {}), english), english + plusOne);
        }
    }
}

TEST(PrimerSheets, SingleTemplateRowByRowSenseBeforeAntisense)
{
    const struct {
        const char *name;
        QStringList sense, antisense;
        std::vector<SheetCell> lists;
    } cases[] = {
        { "pairs", { "1-AC", "5-GG" }, { "TT-90", "CC-99" },
            { { 2, 1, "1-AC" }, { 2, 2, "TT-90" }, { 3, 1, "5-GG" }, { 3, 2, "CC-99" } } },
        { "sense only", { "1-AC" }, {}, { { 2, 1, "1-AC" } } },
        { "antisense only", {}, { "TT-90", "CC-99" }, { { 2, 2, "TT-90" }, { 3, 2, "CC-99" } } },
        { "empty", {}, {}, {} },
    };
    for (const auto &c : cases) {
        // Cells are given as row, column and text. Row 1 always holds the two headings, even when
        // both lists are empty.
        std::vector<SheetCell> expected { { 1, 1, "Sense" }, { 1, 2, "Antisense" } };
        expected.insert(expected.end(), c.lists.begin(), c.lists.end());
        // Pairs fill one row at a time from row 2, sense in column 1 before antisense in column 2.
        // A missing partner just leaves its cell out.
        EXPECT_EQ(singleTemplateCells(c.sense, c.antisense), expected) << c.name;
    }
}

TEST(PrimerSheets, MultiSequenceAndSnpLayouts)
{
    // Each list fills its own column in turn from row 2, in columns 1, 5 and 10, after the three
    // headings in row 1.
    const std::vector<SheetCell> lp = lengthPolymorphismCells({ { "s1", "s2" }, { "a1", "a2" }, { "10/7", "10/13" } });
    const std::vector<SheetCell> lpExpected { { 1, 1, "Sense" }, { 1, 5, "Antisense" },
        { 1, 10, "Length between those primers in pairs of sequences" }, { 2, 1, "s1" }, { 3, 1, "s2" }, { 2, 5, "a1" },
        { 3, 5, "a2" }, { 2, 10, "10/7" }, { 3, 10, "10/13" } };
    EXPECT_EQ(lp, lpExpected);

    // The four headings used for two sequences sit in odd columns 1 to 7, each list under its own
    // heading.
    const std::vector<SheetCell> headingsTwo { { 1, 1, "Unic Sense Pimers" }, { 1, 3, "Unic AntiSense Pimers" },
        { 1, 5, "Identical Sense Primers in Pairs of Sequences" },
        { 1, 7, "Identical AntiSense Primers in Pairs of Sequences" } };
    std::vector<SheetCell> two = headingsTwo;
    two.insert(two.end(), { { 2, 1, "d1" }, { 2, 3, "da1" }, { 3, 3, "da2" }, { 2, 5, "s1" }, { 2, 7, "sa1" } });
    EXPECT_EQ(sharedPrimerCells(sharedLists(false)), two);

    std::vector<SheetCell> three = headingsTwo;
    // With the all-sequences lists, two more headings go in columns 9 and 11 before any list cell.
    three.insert(three.end(),
        { { 1, 9, "Unique Sense Primers in All Sequences" }, { 1, 11, "Unique Antisense Primers in All Sequences" },
            { 2, 1, "d1" }, { 2, 3, "da1" }, { 3, 3, "da2" }, { 2, 5, "s1" }, { 2, 7, "sa1" }, { 2, 9, "all1" },
            { 2, 11, "allA1" } });
    EXPECT_EQ(sharedPrimerCells(sharedLists(true)), three);
    // Empty lists leave only the four headings for two sequences.
    EXPECT_EQ(sharedPrimerCells({}), headingsTwo);

    // The SNP sheet puts sense in column 1 and antisense in column 3.
    const std::vector<SheetCell> snpExpected { { 1, 1, "Sense" }, { 1, 3, "Antisense" }, { 2, 1, "b1" }, { 3, 1, "b2" },
        { 2, 3, "c1" } };
    EXPECT_EQ(snpCells({ "b1", "b2" }, { "c1" }), snpExpected);
}

TEST(PrimerSheets, FailureMessageByLanguageFlag)
{
    EXPECT_EQ(
        spreadsheetFailureMessage("En"), "Probably Microsoft Excel is not installed, the application can not find it");
    EXPECT_EQ(spreadsheetFailureMessage("Es"),
        "Probablemente Excel de Microsoft no está instalado, el programa no puede encontrarlo ");
    EXPECT_EQ(spreadsheetFailureMessage("De"), std::nullopt);
}
