/*
 * Turns the static site rows into the parallel site and label lists that the searches read.
 * expandedRows expands every row once, on first use, into concrete sites with a label for each
 * site. appendSiteTable filters those cached rows by table and selection and appends them to a
 * SiteList. For the multi-sequence window it also adds the label suffixes, the label overrides and
 * the extra BsaI site. buildSiteList appends every table in ascending order, while the RFLP search
 * appends one table at a time between its window passes.
 */
#include "core/rflp/sitetables.h"

#include "core/rflp/sitetables_data.h"

namespace yarwick::rflp {
namespace {

    // Codes outside the switch, plain A, C, G and T among them, give an empty string.
    // expandSitePattern then copies that character as it stands.
    std::string_view basesOf(char code)
    {
        switch (code) {
        case 'N':
            return "AGCT";
        case 'R':
            return "AG";
        case 'Y':
            return "CT";
        case 'W':
            return "AT";
        case 'S':
            return "CG";
        case 'M':
            return "AC";
        case 'K':
            return "GT";
        case 'D':
            return "AGT";
        case 'H':
            return "ACT";
        default:
            return {};
        }
    }

    // One row after expansion: its concrete sites and their labels as the
    // RFLP window writes them.
    struct ExpandedRow {
        const detail::SiteRow *row;
        QStringList sites;
        QStringList labels;
    };

    // Built once, on the first call, as a function-local static; each entry points into the span
    // from siteRows.
    const std::vector<ExpandedRow> &expandedRows()
    {
        static const std::vector<ExpandedRow> rows = [] {
            std::vector<ExpandedRow> out;
            for (const detail::SiteRow &row : detail::siteRows()) {
                ExpandedRow e { &row, {}, {} };
                // A row with explicitOrder keeps each pattern as one concrete site, so its
                // patterns enter the list in the order written.
                for (std::string_view pattern : row.patterns)
                    e.sites += row.explicitOrder ? QStringList { QString::fromLatin1(pattern) }
                                                 : expandSitePattern(pattern);
                for (const QString &site : std::as_const(e.sites)) {
                    QString label = QString::fromLatin1(row.label);
                    // Starts from the row label and takes the label of any siteLabels entry naming
                    // this site; if several entries named it, the last one would win.
                    for (const detail::SiteLabel &own : row.siteLabels)
                        if (site == QLatin1StringView(own.site))
                            label = QString::fromLatin1(own.label);
                    e.labels.append(label);
                }
                out.push_back(std::move(e));
            }
            return out;
        }();
        return rows;
    }

    // A row is selected when any one of its entries is; indices below 0 or past the catalogue are
    // passed over.
    bool rowSelected(const detail::SiteRow &row, const EnzymeSelection &selection)
    {
        for (int index : row.entries)
            if (index >= 0 && index < restriction::kCatalogueSize && selection.test(static_cast<std::size_t>(index)))
                return true;
        return false;
    }

    // The multi-sequence window's own labels, whole texts with their suffix,
    // for the few sites where it writes something else than the RFLP window.
    struct MultiLabel {
        int table;
        // Compared only with a row's first catalogue index, so a row is matched through its front
        // entry alone.
        int firstEntry;
        std::string_view site;
        std::string_view text;
    };
    // Each text replaces the whole label, suffix included, because it is applied after the _site
    // suffix is added.
    constexpr MultiLabel kMultiLabels[] = {
        { 5, 8, "GGTCC", "AflI or AvaII or Bme18I or Eco47I or HgiEI or AsuI or Sau96I_GGTCC" },
        { 5, 23, "CCAGG", "ApyI or BstNI orBstOI or EcoRII or MvaI_CCAGG " },
        { 5, 23, "CCTGG", "ApyI or BstNI orBstOI or EcoRII or MvaI_CCTGG" },
        { 5, 32, "GGACC", "AsuI AflI or AvaII or Bme18I or Eco47I or HgiEI or Sau96I_GGACC" },
        { 5, 32, "GGTCC", "AsuI AflI or AvaII or Bme18I or Eco47I or HgiEI or Sau96I_GGTCC" },
        { 5, 32, "GGGCC", "AsuI or Sau96I_GGGCC" },
        { 5, 32, "GGCCC", "AsuI or Sau96I_GGCCC" },
    };

    // Both constants are compared with a row's first entry: kBsaI adds the extra GAGACC item after
    // the 7-base row, and kBcgI turns off the suffix.
    constexpr int kBsaI = 55;
    constexpr int kBcgI = 44;

} // namespace

EnzymeSelection selectionFromStates(const QList<Qt::CheckState> &states)
{
    EnzymeSelection selection;
    // States past the catalogue are dropped and indices without a state stay unselected;
    // Qt::PartiallyChecked counts as selected.
    for (qsizetype i = 0; i < states.size() && i < restriction::kCatalogueSize; ++i)
        selection.set(static_cast<std::size_t>(i), states[i] != Qt::Unchecked);
    return selection;
}

QStringList expandSitePattern(std::string_view pattern)
{
    // Over 8 characters, only N is rewritten, to a gap: CAGNNNCTG becomes CAG---CTG.
    if (pattern.size() > 8) {
        QString spacer = QString::fromLatin1(pattern);
        spacer.replace(u'N', u'-');
        return { spacer };
    }
    // Starting from one empty string, a pattern of plain letters gives exactly one site, and an
    // empty pattern gives one empty site.
    QStringList out { QString() };
    for (char code : pattern) {
        const std::string_view bases = basesOf(code);
        QStringList next;
        if (bases.empty()) {
            for (QString &s : out)
                s += QLatin1Char(code);
            continue;
        }
        // Example GTMKAC: after M the prefixes are GTA and GTC; K makes them GTAG, GTAT, GTCG and
        // GTCT, ending as GTAGAC, GTATAC, GTCGAC and GTCTAC.
        next.reserve(out.size() * static_cast<qsizetype>(bases.size()));
        // The prefix built so far varies slowest: every base of this code is
        // tried under one prefix before the next prefix.
        for (const QString &prefix : std::as_const(out))
            for (char base : bases)
                next.append(prefix + QLatin1Char(base));
        out = std::move(next);
    }
    return out;
}

void appendSiteTable(int table, const EnzymeSelection &selection, SiteWindow window, SiteList &list)
{
    // The RFLP window searches spacer sites through interruptedSearch's own table, so table 9 adds
    // nothing here.
    if (window == SiteWindow::Rflp && table == kOverEightTable)
        return;
    for (const ExpandedRow &e : expandedRows()) {
        const detail::SiteRow &row = *e.row;
        if (row.table != table || !rowSelected(row, selection))
            continue;
        // Only rows with more than one site get _site suffixes, and never the row whose first
        // entry is kBcgI.
        const bool suffix = window == SiteWindow::Multi && e.sites.size() > 1 && row.entries.front() != kBcgI;
        for (qsizetype k = 0; k < e.sites.size(); ++k) {
            QString label = e.labels[k];
            if (suffix)
                label += u'_' + e.sites[k];
            if (window == SiteWindow::Multi)
                for (const MultiLabel &own : kMultiLabels)
                    if (own.table == table && own.firstEntry == row.entries.front()
                        && e.sites[k] == QLatin1StringView(own.site))
                        label = QString::fromLatin1(own.text);
            list.sites.append(e.sites[k]);
            list.labels.append(label);
        }
        // The multi-sequence window's 7-base BsaI row ends with the 6-base site.
        if (window == SiteWindow::Multi && table == 7 && row.entries.front() == kBsaI) {
            // Follows the 7-base row whose first entry is kBsaI; the item carries its suffixed
            // label ready-made.
            list.sites.append(QStringLiteral("GAGACC"));
            list.labels.append(QStringLiteral("BsaI_GAGACC"));
        }
    }
}

SiteList buildSiteList(const EnzymeSelection &selection, SiteWindow window)
{
    SiteList list;
    // Tables go in ascending order, 4 to 8 and then 9; for the RFLP window, table 9 adds nothing.
    for (int table = 4; table <= kOverEightTable; ++table)
        appendSiteTable(table, selection, window, list);
    return list;
}

} // namespace yarwick::rflp
