/*
 * Tests for the site tables that turn an enzyme selection into parallel lists of search sites and
 * labels, one table per site length from 4 up to the over-eight table. The multi-sequence window
 * differs from the RFLP window in some labels, one extra 7-base row and a non-empty over-eight
 * table. The tests check the counts per table and the row data behind them, how ambiguity codes
 * expand, how check states become a selection, and that the sites agree with the catalogue's
 * search strings and with a file of REBASE-derived sites.
 */
#include "core/rflp/sitetables.h"
#include "core/rflp/sitetables_data.h"

#include "qstring_print.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace yarwick::rflp {
namespace {

    EnzymeSelection only(std::initializer_list<int> indices)
    {
        EnzymeSelection s;
        for (int i : indices)
            s.set(static_cast<std::size_t>(i));
        return s;
    }

    EnzymeSelection all()
    {
        // set() with no argument sets every bit, so each catalogue entry is selected.
        return EnzymeSelection().set();
    }

    SiteList table(int length, const EnzymeSelection &s, SiteWindow w)
    {
        SiteList list;
        // appendSiteTable adds to the list it is given. Starting from an empty list leaves just
        // one table's sites.
        appendSiteTable(length, s, w, list);
        return list;
    }

    QString complement(const QString &site)
    {
        // Reverse complement with IUPAC codes: the string is read backwards, and each letter is
        // swapped with its pair in the two lookup strings (A with T, R with Y, M with K, B with V,
        // D with H). N, S, W and "-" map to themselves.
        QString out;
        for (auto it = site.crbegin(); it != site.crend(); ++it) {
            const char c = it->toLatin1();
            const char *from = "ACGTRYMKBVDHNSW-";
            const char *to = "TGCAYRKMVBHDNSW-";
            out += QLatin1Char(to[std::strchr(from, c) - from]);
        }
        return out;
    }

    TEST(RflpSiteTables, CountsPerLengthWithEveryEntrySelected)
    {
        // Counts for tables 4 to 9 in each window. The totals are 386 for the RFLP window and 404
        // for the multi-sequence one: the multi window's 7-base table has one more site, and its
        // over-eight table has 17 sites where the RFLP window has none.
        const struct {
            SiteWindow window;
            int counts[6];
        } cases[] = {
            { SiteWindow::Rflp, { 18, 51, 226, 64, 27, 0 } },
            { SiteWindow::Multi, { 18, 51, 226, 65, 27, 17 } },
        };
        for (const auto &c : cases) {
            int total = 0;
            for (int length = 4; length <= kOverEightTable; ++length) {
                const SiteList list = table(length, all(), c.window);
                EXPECT_EQ(list.sites.size(), c.counts[length - 4]) << "table " << length;
                EXPECT_EQ(list.labels.size(), list.sites.size());
                // Each table holds its own length, but for the one 6-base site
                // that the multi-sequence window's 7-base BsaI row repeats.
                for (qsizetype k = 0; k < list.sites.size(); ++k) {
                    // The over-eight table is skipped because its sites are longer than the table
                    // number, for example "CGA------TGC".
                    if (length != kOverEightTable && list.labels[k] != u"BsaI_GAGACC") {
                        EXPECT_EQ(list.sites[k].size(), length) << list.sites[k].toStdString();
                    }
                }
                total += c.counts[length - 4];
            }
            // buildSiteList must give exactly the sum of all tables, so no table is skipped or
            // counted twice.
            EXPECT_EQ(buildSiteList(all(), c.window).sites.size(), total);
        }
        EXPECT_EQ(buildSiteList(all(), SiteWindow::Rflp).sites.size(), 386);
        EXPECT_EQ(buildSiteList(all(), SiteWindow::Multi).sites.size(), 404);
    }

    TEST(RflpSiteTables, RowsAndEntriesPerTable)
    {
        std::map<int, std::pair<int, int>> rowsEntries;
        // Sums the rows and the entries of each table. One row can hold several entries that share
        // a site.
        for (const detail::SiteRow &row : detail::siteRows()) {
            rowsEntries[row.table].first += 1;
            rowsEntries[row.table].second += static_cast<int>(row.entries.size());
        }
        const std::map<int, std::pair<int, int>> expected { { 4, { 16, 27 } }, { 5, { 20, 25 } }, { 6, { 104, 147 } },
            { 7, { 12, 17 } }, { 8, { 9, 10 } }, { 9, { 16, 22 } } };
        EXPECT_EQ(rowsEntries, expected);
    }

    TEST(RflpSiteTables, ExpansionOrder)
    {
        const struct {
            const char *pattern;
            QStringList sites;
        } cases[] = {
            { "GTMKAC", { "GTAGAC", "GTATAC", "GTCGAC", "GTCTAC" } },
            { "GANTC", { "GAATC", "GAGTC", "GACTC", "GATTC" } },
            { "GDGCHC", { "GAGCAC", "GAGCCC", "GAGCTC", "GGGCAC", "GGGCCC", "GGGCTC", "GTGCAC", "GTGCCC", "GTGCTC" } },
            { "CCSGG", { "CCCGG", "CCGGG" } },
            { "CAGNNNCTG", { "CAG---CTG" } },
            { "AGCT", { "AGCT" } },
        };
        for (const auto &c : cases)
            EXPECT_EQ(expandSitePattern(c.pattern), c.sites) << c.pattern;
    }

    // Edge cases of single selections; "multi" marks the multi-sequence window.
    TEST(RflpSiteTables, SelectionsGiveTheirSitesAndLabels)
    {
        // Sites and labels come back in table order. In the multi window most labels get a suffix
        // of "_" and the site, while BcgI's stay bare. Entries that share a row give one site and
        // one label, as DpnI and MboI do.
        const struct {
            const char *name;
            EnzymeSelection selection;
            SiteWindow window;
            QStringList sites;
            QStringList labels;
        } cases[] = {
            { "none", {}, SiteWindow::Rflp, {}, {} },
            { "none multi", {}, SiteWindow::Multi, {}, {} },
            { "DpnI and MboI share a row", only({ 97, 146 }), SiteWindow::Rflp, { "GATC" },
                { "Dpn1(Methylated) or DpnII or MboI or NdeII or Sau3AI" } },
            { "CTAG three times", only({ 46, 142, 192 }), SiteWindow::Rflp, { "CTAG", "CTAG", "CTAG" },
                { "BfaI or MaeI", "MaeI or BfaI", "RmaI" } },
            { "XbaI", only({ 234 }), SiteWindow::Rflp, { "TCTAGA" }, { "XbaI" } },
            { "XhoI", only({ 236 }), SiteWindow::Rflp, { "CTCGAG" }, { "XhoI or PaeR7I" } },
            { "BsaI", only({ 55 }), SiteWindow::Rflp, { "GAGACC", "GGTCTCA", "GGTCTCG", "GGTCTCC", "GGTCTCT" },
                { "BsaI", "BsaI", "BsaI", "BsaI", "BsaI" } },
            { "BsaI multi", only({ 55 }), SiteWindow::Multi,
                { "GAGACC", "GGTCTCA", "GGTCTCG", "GGTCTCC", "GGTCTCT", "GAGACC" },
                { "BsaI", "BsaI_GGTCTCA", "BsaI_GGTCTCG", "BsaI_GGTCTCC", "BsaI_GGTCTCT", "BsaI_GAGACC" } },
            { "AciI multi", only({ 5 }), SiteWindow::Multi, { "CCGC", "GCGG" }, { "AciI_CCGC", "AciI_GCGG" } },
            { "ApyI multi", only({ 23 }), SiteWindow::Multi, { "CCAGG", "CCTGG" },
                { "ApyI or BstNI orBstOI or EcoRII or MvaI_CCAGG ", "ApyI or BstNI orBstOI or EcoRII or MvaI_CCTGG" } },
            { "ApyI", only({ 23 }), SiteWindow::Rflp, { "CCAGG", "CCTGG" },
                { "ApyI", "ApyI or BstNI orBstOI or EcoRII or MvaI" } },
            { "AvaII", only({ 34 }), SiteWindow::Rflp, { "GGACC", "GGTCC" },
                { "AflI or AvaII or Bme18I or Eco47I or HgiEI or AsuI or Sau96I",
                    "AflI or AvaII or Bme18I or Eco47I or HgiEIor AsuI or Sau96I" } },
            { "AvaII multi", only({ 34 }), SiteWindow::Multi, { "GGACC", "GGTCC" },
                { "AflI or AvaII or Bme18I or Eco47I or HgiEI or AsuI or Sau96I_GGACC",
                    "AflI or AvaII or Bme18I or Eco47I or HgiEI or AsuI or Sau96I_GGTCC" } },
            { "Sau96I multi", only({ 200 }), SiteWindow::Multi, { "GGACC", "GGGCC", "GGCCC", "GGTCC" },
                { "AsuI AflI or AvaII or Bme18I or Eco47I or HgiEI or Sau96I_GGACC", "AsuI or Sau96I_GGGCC",
                    "AsuI or Sau96I_GGCCC", "AsuI AflI or AvaII or Bme18I or Eco47I or HgiEI or Sau96I_GGTCC" } },
            { "TfiI", only({ 227 }), SiteWindow::Rflp, { "GAATC", "GATTC" }, { "TfiI", "TfiI" } },
            { "NspI fixed order", only({ 175 }), SiteWindow::Rflp, { "ACATGC", "GCATGC", "ACATGT", "GCATGT" },
                { "NspI", "NspI", "NspI", "NspI" } },
            { "BcgI multi keeps its labels bare", only({ 44 }), SiteWindow::Multi, { "CGA------TGC", "GCA------TCG" },
                { "BcgI", "BcgI" } },
            { "BglI multi", only({ 48 }), SiteWindow::Multi, { "GCC-----GGC" }, { "BglI" } },
            { "BglI has no table in the RFLP window", only({ 48 }), SiteWindow::Rflp, {}, {} },
        };
        for (const auto &c : cases) {
            const SiteList list = buildSiteList(c.selection, c.window);
            EXPECT_EQ(list.sites, c.sites) << c.name;
            EXPECT_EQ(list.labels, c.labels) << c.name;
        }
        // Only the first and thirteenth of this entry's sites are checked, which pins where the
        // variant order starts and where it has reached by then.
        const SiteList bsaJ = buildSiteList(only({ 59 }), SiteWindow::Rflp);
        EXPECT_EQ(bsaJ.sites.first(), "CCAAGG");
        EXPECT_EQ(bsaJ.sites[12], "CCTAGG");
        EXPECT_EQ(buildSiteList(only({ 100 }), SiteWindow::Rflp).sites.mid(0, 3),
            QStringList({ "AGGACCC", "AGGGCCC", "AGGCCCC" }));
    }

    // The mend of the multi-sequence window's selection rule: every state but
    // unchecked takes part (it used to be grayed only, bar four entries).
    TEST(RflpSiteTables, AnyStateButUncheckedIsSelected)
    {
        // A state is needed for every catalogue entry. Checked and PartiallyChecked both select,
        // so the count is 2.
        QList<Qt::CheckState> states(restriction::kCatalogueSize, Qt::Unchecked);
        states[114] = Qt::Checked; // EcoRI, marked as differing by an earlier comparison: old rule dropped it
        states[131] = Qt::PartiallyChecked; // HindIII, grayed
        const EnzymeSelection s = selectionFromStates(states);
        EXPECT_EQ(s.count(), 2u);
        const SiteList multi = buildSiteList(s, SiteWindow::Multi);
        // The sites follow table order, not the order of the catalogue indices, and both windows
        // give the same two sites.
        EXPECT_EQ(multi.sites, QStringList({ "GAATTC", "AAGCTT" }));
        EXPECT_EQ(buildSiteList(s, SiteWindow::Rflp).sites, multi.sites);
    }

    // Every entry's sites are its catalogue search strings, nothing more.
    TEST(RflpSiteTables, EveryRowAddsItsEntriesCatalogueSites)
    {
        for (int index = 0; index < restriction::kCatalogueSize; ++index) {
            // The sets are compared, so order is ignored, and so are repeated sites such as BsaI's
            // second GAGACC. An N in a catalogue string is written as "-" in a site.
            const SiteList list = buildSiteList(only({ index }), SiteWindow::Multi);
            QSet<QString> ours(list.sites.cbegin(), list.sites.cend());
            QSet<QString> theirs;
            for (const auto &search : restriction::entryAt(index)->search)
                theirs.insert(QString::fromLatin1(search.letters).replace(u'N', u'-'));
            bool inSomeRow = false;
            for (const detail::SiteRow &row : detail::siteRows())
                for (int e : row.entries)
                    inSomeRow |= e == index;
            // An entry that appears in no table row must give no sites at all.
            if (!inSomeRow) {
                EXPECT_TRUE(list.sites.isEmpty()) << index;
                continue;
            }
            EXPECT_EQ(ours, theirs) << "entry " << index;
        }
    }

    // Biopython's REBASE-derived sites, on one strand: our sites are their
    // variants or those of the reverse complement, up to the N that a few
    // entries add for the letter after an outside cut.
    TEST(RflpSiteTables, SitesAgreeWithBiopython)
    {
        // Each line of the file holds a catalogue index, a name and a site pattern, separated by
        // tabs. Lines starting with "#" and empty lines are skipped.
        QFile file(QStringLiteral(YARWICK_TEST_DATA "/rflp_biopython_sites.tsv"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int compared = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(u'#') || line.isEmpty())
                continue;
            const QStringList f = line.split(u'\t');
            // Two catalogue names belong to other enzymes in REBASE: the
            // catalogue's BinI (CCTAGG) is BlnI, its DrdII (GACN6GTC) is DrdI.
            if (f[1] == u"BinI" || f[1] == u"DrdII")
                continue;
            const int index = f[0].toInt();
            const SiteList multi = buildSiteList(only({ index }), SiteWindow::Multi);
            // Entries with no sites in the multi window have nothing to compare.
            if (multi.sites.isEmpty())
                continue;
            // The pattern is expanded with the same expandSitePattern under test, and each
            // variant's reverse complement is added, so either strand matches.
            const std::string site = f[2].toStdString();
            QSet<QString> bio;
            for (const QString &v : expandSitePattern(site))
                bio << v << complement(v);
            for (const QString &ours : multi.sites) {
                bool ok = bio.contains(ours);
                for (const QString &v : std::as_const(bio))
                    ok |= ours.size() > v.size() && (ours.startsWith(v) || ours.endsWith(v));
                EXPECT_TRUE(ok) << f[1].toStdString() << " " << ours.toStdString() << " against " << site;
            }
            // Each Biopython variant is in our list, on one strand or the other.
            for (const QString &v : expandSitePattern(site)) {
                bool found = false;
                for (const QString &ours : multi.sites)
                    found |= ours.contains(v) || ours.contains(complement(v));
                EXPECT_TRUE(found) << f[1].toStdString() << " misses " << v.toStdString();
            }
            ++compared;
        }
        // Requiring more than 150 compared entries keeps a short or mostly skipped file from
        // passing.
        EXPECT_GT(compared, 150);
    }

} // namespace
} // namespace yarwick::rflp
