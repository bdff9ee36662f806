/*
 * Tests the enzyme report built from a restriction result list: the counts of selected, cutting
 * and non-cutting entries, the grouping of cutting enzymes under fixed headings by number of
 * sites, the refusals and their messages, the print layout, and the report window's fit per screen
 * size. The helpers resultList and cutList build an input list and the expected grouped list, and
 * bucket maps a site count to its heading slot. A last test rebuilds the expected grouping from a
 * fixture of per-entry site counts and compares both the grouping and the site totals with
 * Biopython's.
 */
#include "core/restriction/enzymereport.h"

#include "view_helpers.h"

#include "core/app/examplesequence.h"
#include "core/restriction/catalogue.h"
#include "core/restriction/cutting.h"
#include "core/restriction/site_search.h"
#include "core/windowrules/reportfit.h"

#include <gtest/gtest.h>

#include <array>

namespace yarwick::restriction {
namespace {

    using testing::allSelected;
    using testing::lines;
    using testing::readFasta;

    // A linear result list of one group per (name, sites) pair.
    QStringList resultList(std::initializer_list<std::pair<const char16_t *, int>> groups)
    {
        // Each group is laid out as a name, its numbers and a closing " " line, which the report
        // reads as one enzyme.
        QStringList out;
        for (const auto &[name, sites] : groups) {
            out << QString::fromUtf16(name);
            // A group of k numbers counts as k-1 sites, so each group gets sites+1 numbers; e.g.
            // EcoRI with 11 sites gets 12 numbers and lands under "more than 10". The values 10,
            // 11, ... are arbitrary.
            for (int i = 0; i <= sites; ++i)
                out << QString::number(10 + i);
            out << QStringLiteral(" ");
        }
        return out;
    }

    // The cut list with the given names per number of sites (index 10: more than 10).
    QStringList cutList(const std::array<QStringList, 11> &groups)
    {
        // Every heading is written even when its group is empty, so an empty array gives the full
        // skeleton that the report writes for a cut with no hits.
        QStringList out;
        for (int k = 1; k <= 10; ++k) {
            // One site takes the singular "site"; 2 to 10 take "sites".
            out << (k == 1 ? QStringLiteral("ENZYMES that cut in 1 site")
                           : QStringLiteral("ENZYMES that cut in %1 sites").arg(k));
            out << groups[static_cast<std::size_t>(k - 1)] << QStringLiteral(" ");
        }
        // More than ten sites uses a two-line heading, followed by its names and a closing " ".
        out << QStringLiteral("ENZYMES that cut") << QStringLiteral("in more than 10 sites") << groups[10]
            << QStringLiteral(" ");
        return out;
    }

    std::size_t bucket(int sites)
    {
        // 1 maps to slot 0, 10 to slot 9, and 11 or more all share slot 10; the count must be at
        // least 1.
        return static_cast<std::size_t>(std::min(sites, 11) - 1);
    }

    // Grayed entries count as selected, so two Checked and two Grayed give 4. Only entries 1 and 7
    // appear as not cutting, listed by their catalogue text. The cut list is built from the result
    // list's names and site counts.
    TEST(EnzymeReport, GroupsBySitesWithEveryHeading)
    {
        std::vector<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
        states[0] = SelectionState::Checked;
        states[1] = SelectionState::Grayed;
        states[5] = SelectionState::Checked;
        states[7] = SelectionState::Grayed;
        QStringList linear = resultList({ { u"AatI", 1 }, { u"BamHI", 10 }, { u"EcoRI", 11 }, { u"HindIII", 1 } });
        // The "or StuI" line after AatI is neither a name nor a number, so it must not shift
        // AatI's count or start a group.
        linear.insert(1, QStringLiteral("or StuI")); // isoschizomers are not listed

        // Linear and circular states give the same report for one list.
        for (QStringView state : { u"LINEAL", u"CIRCULAR" }) {
            const EnzymeReport r = enzymeReport(states, linear, state);
            EXPECT_EQ(r.selected, 4);
            EXPECT_EQ(r.cut, 2);
            EXPECT_EQ(r.notCut, 2);
            EXPECT_EQ(r.notCutList,
                QStringList({ QStringLiteral("ENZYMES that do not cut"), entryAt(1)->text.toString(),
                    entryAt(7)->text.toString() }));
            // Trailing blanks of the entry text are kept.
            EXPECT_TRUE(r.notCutList[1].endsWith(u' '));
            // AatI and HindIII with one site share the first heading, BamHI with ten sites the
            // tenth, and EcoRI with eleven the "more than 10" one.
            std::array<QStringList, 11> expected;
            expected[0] = QStringList { QStringLiteral("AatI"), QStringLiteral("HindIII") };
            expected[9] = QStringList { QStringLiteral("BamHI") };
            expected[10] = QStringList { QStringLiteral("EcoRI") };
            EXPECT_EQ(r.cutList, cutList(expected));
        }
        // Any other state groups nothing but still writes the headings.
        EXPECT_EQ(enzymeReport(states, linear, u"").cutList, cutList({}));
    }

    // When every selected entry cuts, the not-cut list is empty, without even its heading.
    TEST(EnzymeReport, AllCutAndUserEnzyme)
    {
        std::vector<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
        states[3] = SelectionState::Checked;
        const EnzymeReport all = enzymeReport(states, resultList({ { u"AccI", 2 } }), u"LINEAL");
        EXPECT_EQ(all.notCut, 0);
        EXPECT_TRUE(all.notCutList.isEmpty());

        // A user-enzyme cut: the lead is no enzyme; the name is the user's
        // own text, even one that reads like list structure.
        const std::vector<SelectionState> none(kCatalogueSize, SelectionState::Unchecked);
        // The "LINEAL", " " lead is skipped, and "Cor1 I" with three numbers counts as two sites,
        // so it lands under the second heading.
        const QStringList user = lines({ u"LINEAL", u" ", u"Cor1 I", u"8", u"8", u"2", u" " });
        // With nothing selected the counts stay zero even though the list holds a cut.
        const EnzymeReport r = enzymeReport(none, user, u"LINEAL");
        EXPECT_EQ(r.selected, 0);
        EXPECT_EQ(r.cut, 0);
        EXPECT_EQ(r.notCut, 0);
        EXPECT_TRUE(r.notCutList.isEmpty());
        std::array<QStringList, 11> expected;
        expected[1] = QStringList { QStringLiteral("Cor1 I") };
        EXPECT_EQ(r.cutList, cutList(expected));

        // A group without a site (never written by the window) goes nowhere.
        EXPECT_EQ(enzymeReport(none, lines({ u"XI", u"40", u" " }), u"LINEAL").cutList, cutList({}));
    }

    TEST(EnzymeReport, Refusals)
    {
        // An empty sequence is refused even when the result list is not empty.
        EXPECT_EQ(reportRefusal(u"", lines({ u"AatI" })), ReportRefusal::EmptySequence);
        EXPECT_EQ(reportRefusal(u"ACGT", {}), ReportRefusal::NothingCut);
        EXPECT_EQ(reportRefusal(u"ACGT", lines({ u"AatI" })), ReportRefusal::None);
        EXPECT_EQ(reportRefusalMessage(ReportRefusal::EmptySequence),
            u"Sequence is empty; load one sequence, select the enzymes and then press CUT");
        EXPECT_EQ(reportRefusalMessage(ReportRefusal::NothingCut),
            u"Select the enzymes and then press either cut lineal or circular");
        // No refusal has an empty message.
        EXPECT_TRUE(reportRefusalMessage(ReportRefusal::None).isEmpty());
    }

    TEST(EnzymeReport, PrintKeepsItsTexts)
    {
        const QStringList notCut = lines({ u"ENZYMES that do not cut", u"AatI   GGC/GCC " });
        const QStringList cut = lines({ u"ENZYMES that cut in 1 site", u"EcoRI", u" " });
        // The number of selected enzymes is passed as text and printed after the label. Each list
        // line gets a nine-blank lead, including the cut list's own " " line, which becomes ten
        // blanks, and each list is followed by a bare " ".
        EXPECT_EQ(enzymeReportPrintLines(u"/data/p.YWK", u"2", notCut, cut),
            lines({ u"         Yarwick. Report of Enzymes. Restriction", u" ", u"         /data/p.YWK", u" ",
                u"         LIST OF ENZYMES", u" ", u"         Number of selected enczyems:  2", u" ",
                u"         ENZYMES that do not cut", u"         AatI   GGC/GCC ", u" ",
                u"         ENZYMES that cut in 1 site", u"         EcoRI", u"          ", u" " }));
        EXPECT_EQ(kReportPrintTitle, u"Sequence 1");
    }

    // Each row fixes the staged fit for one screen size: the percent, the further step and the
    // plain button font. 1280x1024 and larger stay at 100, and 1152x864 goes above it.
    TEST(EnzymeReport, ScreenFit)
    {
        struct Case {
            int w, h, percent, further, plainFont;
        };
        const Case cases[] = {
            { 1152, 864, 112, 100, 0 },
            { 1024, 768, 80, 100, 0 },
            { 800, 600, 62, 70, 6 },
            { 1280, 800, 98, 100, 0 },
            { 1280, 1024, 100, 100, 0 },
            { 1920, 1080, 100, 100, 0 },
            { 640, 480, 50, 55, 5 },
            { 1024, 600, 74, 70, 6 },
        };
        for (const Case &c : cases) {
            const screenfit::StagedFit fit = reportWindowFit(c.w, c.h);
            EXPECT_EQ(fit.fit.percent, c.percent) << c.w << "x" << c.h;
            EXPECT_EQ(fit.further, c.further) << c.w << "x" << c.h;
            EXPECT_EQ(fit.fit.plainButtonFont, c.plainFont) << c.w << "x" << c.h;
        }
        // Only the smallest screen is checked for the bitmap button font.
        EXPECT_EQ(reportWindowFit(640, 480).fit.bitmapButtonFont, 4);
    }

    // The grouping of a cut with every entry selected, against the site
    // counts Bio.Restriction finds (tests/data/restriction_report_sites.tsv,
    // made by tools/restriction_report_reference.py).
    TEST(EnzymeReport, GroupingAgreesWithBiopythonSiteCounts)
    {
        // Each row is label, entry index, an unused field, Biopython's count or "-", the
        // comma-separated site counts of our search and a recorded cause. There is one row per
        // entry for each of the two sequences.
        const QList<QStringList> rows = fixtureRows("restriction_report_sites.tsv", 6);
        ASSERT_EQ(rows.size(), 2 * kCatalogueSize);
        const std::pair<QString, QString> sequences[] = {
            { QStringLiteral("pMG103"), readFasta(QStringLiteral(YARWICK_TEST_DATA "/pmg103_plasmid.fa")) },
            { QStringLiteral("example"), exampleSequence() },
        };
        // The plasmid's length guards against reading the wrong or a truncated FASTA file.
        ASSERT_EQ(sequences[0].second.size(), 5680);
        int compared = 0;
        int agreeing = 0;
        for (const auto &[label, sequence] : sequences) {
            // Every entry is selected, so the report must count all of them as selected and split
            // them into cutting and non-cutting exactly as the fixture does.
            const LinearCut cut = cutLinear(sequence, allSelected());
            std::array<QStringList, 11> expected;
            QStringList notCut { QStringLiteral("ENZYMES that do not cut") };
            int cutting = 0;
            for (const QStringList &row : rows) {
                if (row[0] != label)
                    continue;
                const int index = row[1].toInt();
                // An empty site-count field marks an entry that does not cut; it is listed by its
                // catalogue text, while a cutting entry is grouped by its name line.
                if (row[4].isEmpty())
                    notCut << entryAt(index)->text.toString();
                else
                    ++cutting;
                int ours = 0;
                // An entry may bring several counts, one per site list, and its name goes under
                // the heading of each of them, while the counts are summed for the Biopython
                // check.
                for (const QString &count : row[4].split(u',', Qt::SkipEmptyParts)) {
                    expected[bucket(count.toInt())] << entryAt(index)->nameLine.toString();
                    ours += count.toInt();
                }
                // A "-" means Biopython has no count for this entry, so only the grouping is
                // checked.
                if (row[3] == u"-")
                    continue;
                ++compared;
                // Without a recorded cause the site search finds Biopython's sites.
                if (row[5].isEmpty()) {
                    EXPECT_EQ(ours, row[3].toInt()) << label.toStdString() << " " << index;
                    ++agreeing;
                } else {
                    EXPECT_NE(ours, row[3].toInt()) << label.toStdString() << " " << index;
                }
            }
            for (QStringView state : { u"LINEAL", u"CIRCULAR" }) {
                const EnzymeReport r = enzymeReport(cut.search.states, cut.search.lines, state);
                EXPECT_EQ(r.selected, kCatalogueSize);
                EXPECT_EQ(r.cut, cutting) << label.toStdString();
                EXPECT_EQ(r.notCut, kCatalogueSize - cutting);
                EXPECT_EQ(r.notCutList, notCut) << label.toStdString();
                EXPECT_EQ(r.cutList, cutList(expected)) << label.toStdString();
            }
        }
        // The exact number of compared entries and the floor on agreements catch rows being
        // dropped or causes being added silently.
        EXPECT_EQ(compared, 482);
        EXPECT_GE(agreeing, 460);
    }

} // namespace
} // namespace yarwick::restriction
