/*
 * Tests for the RFLP search, its text result and its graph. Aligned rows are built from two
 * strings and their match line, then passed to windowSearch for fixed-length sites, to
 * interruptedSearch for sites with a spacer, or to rflpSearch for the whole selection. The hits,
 * kept apart for row A and row B, are compared as site lines: a run of stars, then the label.
 * rflpResultText lays rows and site lines out in blocks, graphSites reads those lines back, and
 * rflpGraph and graphRowEdges turn sites into a display list and its page edges.
 */
#include "core/rflp/rflpgraph.h"
#include "core/rflp/rflpresult.h"
#include "core/rflp/rflpsearch.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace yarwick::rflp {
namespace {

    // Builds a selection holding just the given catalogue indices, so each case states exactly
    // which entries take part.
    EnzymeSelection only(std::initializer_list<int> indices)
    {
        EnzymeSelection s;
        for (int i : indices)
            s.set(static_cast<std::size_t>(i));
        return s;
    }

    AlignedRows rows(const QString &a, const QString &b)
    {
        // The third member is the match line computed from the two rows, so cases only write the
        // sequences.
        return { a, b, matchLine(a, b) };
    }

    // A row of filler with a piece placed at a 1-based column.
    QString place(const QString &piece, int column, int length = 40, QChar fill = u'T')
    {
        // For example, place("GAATTC", 15, 30) gives 14 T's, GAATTC in columns 15 to 20, then 10
        // T's. The row keeps its length as long as the piece fits.
        QString row(length, fill);
        row.replace(column - 1, piece.size(), piece);
        return row;
    }

    QString stars(int n)
    {
        // A site at column n + 1 is written as n stars before its label, so stars(14) + "EcoRI" is
        // EcoRI at column 15.
        return QString(n, u'*');
    }

    // Sites written as their lines: the run of "*" before the label.
    std::vector<SiteHit> sitesOf(const QStringList &lines)
    {
        // Inverse of siteLine: "***EcoRI" gives column 4 and label "EcoRI". A line with no stars
        // gives column 1.
        std::vector<SiteHit> out;
        for (const QString &line : lines) {
            qsizetype n = 0;
            while (n < line.size() && line[n] == u'*')
                ++n;
            out.push_back({ static_cast<int>(n + 1), line.mid(n) });
        }
        return out;
    }

    TEST(RflpSearch, SiteLine)
    {
        EXPECT_EQ(siteLine(1, QStringLiteral("EcoRI")), "EcoRI");
        // The column is 1-based: column 1 has no stars, and column 4 has three.
        EXPECT_EQ(siteLine(4, QStringLiteral("EcoRI")), "***EcoRI");
    }

    TEST(RflpSearch, WindowSearchCases)
    {
        // A SiteList holds parallel lists of sites and labels. Here one site carries three labels,
        // and each label is expected to give its own line.
        const SiteList ctag { { "CTAG", "CTAG", "CTAG" }, { "BfaI or MaeI", "MaeI or BfaI", "RmaI" } };
        // The same site and label twice in a row is expected to give one line, not two.
        const SiteList twice { { "CTAG", "CTAG" }, { "RmaI", "RmaI" } };
        const SiteList eco { { "GAATTC" }, { "EcoRI" } };
        const SiteList empty;
        // Each case gives the window length n, the site list, rows A and B, and the site lines
        // expected for each row. A site is reported for the row that has it only when the other
        // row lacks it in the same window. A gap in a row's own window stops that row from
        // matching, while a gap in the other row does not. A window that runs past the end of the
        // rows is never tested, so CTA at column 5 of a 7-column row gives nothing.
        const struct {
            const char *name;
            int n;
            SiteList list;
            QString a, b;
            QStringList linesA, linesB;
        } cases[] = {
            { "EcoRI at column 1 in A only", 6, eco, "GAATTCAAAAAA", "GAATTGAAAAAA", { "EcoRI" }, {} },
            { "EcoRI at column 4 in B only", 6, eco, "AAAGAATACCCC", "AAAGAATTCCCC", {}, { "***EcoRI" } },
            { "site in both rows", 6, eco, "AAGAATTCAAAC", "AAGAATTCAAAG", {}, {} },
            { "gap inside a window", 6, eco, "AAGAA-TCAAAA", "AAGAATTCAAAA", {}, { "**EcoRI" } },
            { "window with a gap never matches", 6, eco, "AAGAATTCAAAA", "AAG-ATTCAAAA", { "**EcoRI" }, {} },
            { "three labels for one site", 4, ctag, "ACTAGA", "ACTTGA", { "*BfaI or MaeI", "*MaeI or BfaI", "*RmaI" },
                {} },
            { "one label twice in a row", 4, twice, "ACTAGA", "ACTTGA", { "*RmaI" }, {} },
            { "identical rows", 4, ctag, "ACTAGA", "ACTAGA", {}, {} },
            { "empty site list", 4, empty, "ACTAGA", "ACTTGA", {}, {} },
            { "short windows at the end", 4, ctag, "AAAACTA", "AAAACTG", {}, {} },
        };
        for (const auto &c : cases) {
            // Each case gets a fresh RflpHits, because windowSearch adds its hits into the one
            // passed to it.
            RflpHits hits;
            windowSearch(c.n, rows(c.a, c.b), c.list, hits);
            EXPECT_EQ(siteLines(hits.a), c.linesA) << c.name;
            EXPECT_EQ(siteLines(hits.b), c.linesB) << c.name;
        }
    }

    // Interrupted sites. Cases marked "mended" were missed by the old rules: a
    // first column marked "|" was skipped, the tail had to be its first
    // occurrence in the window, and SfiI/XcmI refused a "G" in the spacer.
    TEST(RflpSearch, InterruptedSiteCases)
    {
        // Entries are chosen by catalogue index. The expected labels show where a hit is placed:
        // SfiI placed at column 20 is labelled at column 28, and XcmI placed at column 2 is
        // labelled at column 10. Letters in the spacer are not compared, so SfiI in both rows with
        // different spacers gives nothing. A gap in the spacer of row A still lets A report its
        // site, but a gap in the tail does not. In the BcgI case the second copy starts at column
        // 41, after the first 40-column row, so its line has 40 stars.
        const struct {
            const char *name;
            EnzymeSelection selection;
            QString a, b;
            QStringList linesA, linesB;
        } cases[] = {
            { "mended: SNP in the tail, first column shared", only({ 17 }), place("CAGTTTCTG", 5),
                place("CAGTTTCTA", 5), { "****AlwNI" }, {} },
            { "SNP in the head", only({ 17 }), place("CAGTTTCTG", 5), place("GAGTTTCTG", 5), { "****AlwNI" }, {} },
            { "site in both rows", only({ 17 }), place("CAGTTTCTG", 5), place("CAGTTTCTG", 5), {}, {} },
            { "mended: tail letters in the spacer", only({ 17 }), place("CAGCTGCTG", 5), place("CAGCTGCTA", 5),
                { "****AlwNI" }, {} },
            { "Asp700 and XmnI", only({ 28, 241 }), place("GAATTTTTTC", 3), place("CAATTTTTTC", 3),
                { "**Asp700", "**XmnI" }, {} },
            { "BsiYI and PflMI at one column", only({ 66, 180 }), place("CCATTTTTTGG", 6), place("ACATTTTTTGG", 6),
                { "*****BsiYI or BslI", "*****PflMI or Van91I" }, {} },
            { "SfiI labelled at its cut", only({ 207 }), place("GGCCATTTAGGCC", 20), place("GGCCATTTAGGCA", 20),
                { stars(27) + "SfiI" }, {} },
            { "mended: SfiI with G in the spacer", only({ 207 }), place("GGCCAGAAAGGCC", 20),
                place("GGCCAGAAAGGCA", 20), { stars(27) + "SfiI" }, {} },
            { "SfiI in both rows, spacers differ", only({ 207 }), place("GGCCATTTAGGCC", 20),
                place("GGCCAATTAGGCC", 20), {}, {} },
            { "XcmI in row B", only({ 235 }), place("CCATTTTATTTTTGC", 2), place("CCATTTTATTTTTGG", 2), {},
                { stars(9) + "XcmI" } },
            { "gap inside the spacer", only({ 17 }), place("CAG-TTCTG", 1), place("CAGATTCTC", 1), { "AlwNI" }, {} },
            { "gap inside the tail", only({ 17 }), place("CAGTTTC-G", 1), place("CAGTTTCTG", 1), {}, { "AlwNI" } },
            { "entry not selected", only({ 18 }), place("CAGTTTCTG", 5), place("GAGTTTCTG", 5), {}, {} },
            { "BcgI both orientations", only({ 44 }), place("CGATTTTTTTGC", 1) + place("GCATTTTTTTCG", 1, 12),
                place("CGATTTTTTTGA", 1) + place("GCATTTTTTTCA", 1, 12), { "BcgI", stars(40) + "BcgI" }, {} },
        };
        for (const auto &c : cases) {
            RflpHits hits;
            // interruptedSearch reads the entries from the selection rather than from a site list,
            // so an unselected entry gives no lines even though the rows differ.
            interruptedSearch(rows(c.a, c.b), c.selection, hits);
            EXPECT_EQ(siteLines(hits.a), c.linesA) << c.name;
            EXPECT_EQ(siteLines(hits.b), c.linesB) << c.name;
        }
    }

    TEST(RflpSearch, WholeSearchOrdersLinesByPass)
    {
        // HindIII (6) at column 3 in A, AluI (4) at column 4 in A, EcoRI (6) in B at 15.
        const QString a = place("AAGCTT", 3, 30);
        QString b = place("GAATTC", 15, 30);
        // AluI's AGCT sits inside HindIII's AAGCTT at column 4. Its line comes first although
        // HindIII starts one column earlier, because lines follow the order of the search passes,
        // not the columns.
        const RflpHits hits = rflpSearch(rows(a, b), only({ 14, 131, 114 }));
        EXPECT_EQ(siteLines(hits.a), QStringList({ "***AluI", "**HindIII" }));
        EXPECT_EQ(siteLines(hits.b), QStringList({ stars(14) + "EcoRI" }));
    }

    TEST(RflpResult, NumberRuler)
    {
        // The ruler ends at the last multiple of ten that fits, so 9 columns give an empty ruler.
        // With 25 columns each number ends at its column, 10 and 20, and with 30 columns "30"
        // makes the ruler exactly 30 long.
        EXPECT_EQ(numberRuler(9), "");
        EXPECT_EQ(numberRuler(25), "        10        20");
        EXPECT_EQ(numberRuler(30).size(), 30);
    }

    TEST(RflpResult, TwentyFiveColumnsWithOneBSite)
    {
        const QString a(25, u'A');
        QString b = a;
        b[3] = u'G';
        // The site list for row A is empty. The single B site is written as a site line, and row B
        // differs from row A at column 4.
        const RflpResult r = rflpResultText(rows(a, b), { {}, sitesOf({ "***EcoRI" }) });
        // A block is a number ruler, a tick line, row A, the match line and row B, followed by
        // site lines. The bool is true only for the site lines.
        const std::vector<ResultLine> expected {
            { "        10        20", false },
            { "         |         |         ", false },
            { a, false },
            { matchLine(a, b), false },
            { b, false },
            { "***EcoRI", true },
        };
        EXPECT_EQ(r.lines(), expected);
        EXPECT_FALSE(r.noDifferences);
    }

    TEST(RflpResult, BlocksAndSiteLines)
    {
        // Blocks are 2000 columns wide and each has five lines, so 2001 columns give 10 lines.
        // Site lines follow only the first block, even for a site at column 2500, so 4500 columns
        // give three blocks plus 2 site lines, 17 in all. In B a line equal to the one just before
        // it is dropped ("*X", "*X", "**Y", "*X" gives 3 lines), while A keeps both copies.
        // noDifferences is true only in the cases with no site lines.
        const struct {
            const char *name;
            int columns;
            QStringList linesA, linesB;
            int lineCount;
            bool noDifferences;
        } cases[] = {
            { "2000 columns, one block", 2000, {}, {}, 5, true },
            { "2001 columns, two blocks", 2001, {}, {}, 10, true },
            { "B duplicates next to each other written once", 30, {}, { "*X", "*X", "**Y", "*X" }, 8, false },
            { "A duplicates kept", 30, { "*X", "*X" }, {}, 7, false },
            { "three blocks keep the sites at the first", 4500, { stars(2499) + "EcoRI" }, { "B" }, 17, false },
        };
        for (const auto &c : cases) {
            const QString a(c.columns, u'A');
            const RflpResult r = rflpResultText(rows(a, a), { sitesOf(c.linesA), sitesOf(c.linesB) });
            EXPECT_EQ(static_cast<int>(r.lines().size()), c.lineCount) << c.name;
            EXPECT_EQ(r.noDifferences, c.noDifferences) << c.name;
        }
        const QString a(2001, u'A');
        const RflpResult two = rflpResultText(rows(a, a), {});
        // The second block holds one column, 2001, so its ruler is empty like numberRuler(1), its
        // tick line is nine spaces and its row is a single letter.
        EXPECT_EQ(two.lines()[5].text, ""); // number ruler of the block at 2001
        EXPECT_EQ(two.lines()[6].text, QString(9, u' '));
        EXPECT_EQ(two.lines()[7].text, "A");
        // Rows of no columns still yield one block of five lines.
        const RflpResult empty = rflpResultText(rows({}, {}), {});
        ASSERT_EQ(empty.lines().size(), 5u);
        EXPECT_EQ(empty.lines()[1].text, "         |         ");
    }

    TEST(RflpGraph, SitesOfTheFirstBlockOnly)
    {
        const QString a(4500, u'A');
        // The rows are identical, so these site lines stand for the sites of the first of three
        // blocks. graphSites must pick them out of plain text lines and still tell A's from B's.
        const RflpResult r = rflpResultText(rows(a, a), { sitesOf({ "A1", "*A2" }), sitesOf({ "**B1" }) });
        QStringList lines;
        for (const auto &l : r.lines())
            lines << l.text;
        const GraphSites s = graphSites(lines);
        EXPECT_EQ(s.a, QStringList({ "A1", "*A2" }));
        EXPECT_EQ(s.b, QStringList({ "**B1" }));
    }

    TEST(RflpGraph, Geometry)
    {
        // The input holds the two names, the two row lengths and the site lines. With 600 columns
        // over a 600-pixel bar, a column is one pixel, so the label with 300 stars sits at x 10 +
        // 300 = 310 and reads "B 300".
        GraphInput in { "alpha", "beta", 600, 600, { { "A", stars(300) + "B" }, {} } };
        picture::DisplayList g = rflpGraph(in, 800);
        auto texts = g.all<picture::Text>();
        // There are four texts: the two names and one per site label. Label rows are 15 pixels
        // apart (y 35 and 50).
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0], (picture::Text { 12, 5, "alpha", picture::kBlack, std::nullopt }));
        EXPECT_EQ(texts[2], (picture::Text { 10, 35, "A 0", picture::kBlack, std::nullopt }));
        EXPECT_EQ(texts[3], (picture::Text { 310, 50, "B 300", picture::kBlack, std::nullopt }));
        auto rects = g.all<picture::Rect>();
        // Each A site has a tick, listed before the two bars. Bar A spans y 115 to 130 and bar B
        // spans 135 to 150.
        ASSERT_EQ(rects.size(), 4u);
        EXPECT_EQ(rects[0].x1, 10);
        EXPECT_EQ(rects[0].y2, 130); // tick ends at the top edge of bar A
        EXPECT_EQ(
            (std::array { rects[2].x1, rects[2].y1, rects[2].x2, rects[2].y2 }), (std::array { 10, 115, 610, 130 }));
        EXPECT_EQ(
            (std::array { rects[3].x1, rects[3].y1, rects[3].x2, rects[3].y2 }), (std::array { 10, 135, 610, 150 }));
        EXPECT_EQ(g.height, 115 + 50 + 100);

        // With 100 columns on the same 600-pixel bar, a column is 6 pixels, so column 50 lands at
        // 10 + 50 × 6 = 310.
        GraphInput noA { "a", "b", 100, 100, { {}, { stars(50) + "EcoRI" } } };
        g = rflpGraph(noA, 800);
        texts = g.all<picture::Text>();
        EXPECT_EQ(texts.back(), (picture::Text { 310, 135, "EcoRI 50", picture::kBlack, std::nullopt }));
        rects = g.all<picture::Rect>();
        // With no A labels the bars move up two label rows, from 115 to 85, and bar A becomes the
        // first rect.
        EXPECT_EQ(rects[0].y1, 85);
        EXPECT_EQ(rects[2].pen.color, picture::kRed);
        // The B site's tick is drawn in red, from y 150 up to 105, where bar B's top now lies.
        EXPECT_EQ((std::array { rects[2].y1, rects[2].y2 }), (std::array { 150, 105 }));

        // Mended: a row of no columns has no scale; its sites are not drawn.
        GraphInput emptyRow { "a", "b", 0, 0, { { "X" }, { "Y" } } };
        g = rflpGraph(emptyRow, 800);
        // Only the two bars and the two names remain.
        EXPECT_EQ(g.all<picture::Rect>().size(), 2u);
        EXPECT_EQ(g.all<picture::Text>().size(), 2u);
    }

    // A page of the printed graph may end at an edge: no edge runs through a
    // text line (15 pixels high) or between the two bars, and the last edge
    // is under the last label.
    TEST(RflpGraph, RowEdgesNeverCutALabelOrTheBars)
    {
        const struct {
            int a, b;
        } cases[] = { { 0, 0 }, { 3, 0 }, { 0, 4 }, { 120, 80 } };
        for (const auto &c : cases) {
            // The trace value encodes both counts, so a failure names its case.
            SCOPED_TRACE(c.a * 1000 + c.b);
            GraphInput in { "alpha", "beta", 600, 600, {} };
            for (int k = 0; k < c.a; ++k)
                in.sites.a << stars(k % 600) + "A";
            for (int k = 0; k < c.b; ++k)
                in.sites.b << stars(k % 600) + "B";
            const std::vector<int> edges = graphRowEdges(in);
            ASSERT_FALSE(edges.empty());
            EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));
            const picture::DisplayList g = rflpGraph(in, 800);
            for (const picture::Text &t : g.all<picture::Text>())
                for (int e : edges)
                    EXPECT_FALSE(e > t.y && e < t.y + 15) << t.text.toStdString() << " cut at " << e;
            const auto rects = g.all<picture::Rect>();
            // A's ticks come before the bars, so bar A is the rect at index c.a. The 35 pixels
            // checked below cover bar A, the 5-pixel gap and bar B.
            const picture::Rect &barA = rects[static_cast<std::size_t>(c.a)];
            for (int e : edges)
                EXPECT_FALSE(e > barA.y1 && e < barA.y1 + 35) << "the bars are cut at " << e;
            EXPECT_EQ(edges.back(), graphEnd(in));
        }
    }

} // namespace
} // namespace yarwick::rflp
