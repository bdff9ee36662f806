/*
 * Finds the restriction sites that one aligned row holds at a column and the other does not.
 * rflpSearch grows one SiteList a table at a time (4 to 8 bases) through appendSiteTable. After
 * each table it runs windowSearch over the whole list built so far. It then runs
 * interruptedSearch, which uses its own table of spacer sites, and reports progress after each of
 * these six steps. Hits go into RflpHits in the order found, and siteLine and siteLines turn them
 * into text lines. The match line that matchLine builds sets how many columns the scans cover.
 */
#include "core/rflp/rflpsearch.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <string_view>

namespace yarwick::rflp {
namespace {

    // One interrupted site: head at window position 1 and tail at window
    // position tailAt (1-based), any letters or gaps between them.
    struct InterruptedSite {
        // Columns from the head to the end of the tail. The first scan in interruptedSearch only
        // visits widths 9 to 12, so an entry with labelShift 0 and a width outside that range is
        // never scanned.
        int width;
        std::string_view head;
        std::string_view tail;
        // tailAt is 1-based: for AlwNI, tailAt 7 puts the tail 6 columns after the site's first
        // column, so CAG fills columns 1 to 3 and CTG fills columns 7 to 9.
        int tailAt;
        std::string_view label;
        // Selecting any one index switches the entry on; takesPart passes over -1 and any index
        // outside the catalogue.
        std::array<int, 2> entries; // catalogue indices, -1 for none
        // Added to the 1-based column of a hit: SfiI found starting at column 1 is written at
        // column 9.
        int labelShift; // columns between the site's first column and its label
    };

    // Within one width and column, entries are scanned in this array's order. Asp700 and XmnI
    // share head, tail and width, so with both selected one column gives two hits. BcgI takes two
    // entries, one for each orientation.
    constexpr InterruptedSite kInterrupted[] = {
        { 9, "CAG", "CTG", 7, "AlwNI", { 17, -1 }, 0 },
        { 9, "GAC", "GTC", 7, "AspI or Tth111I", { 27, 230 }, 0 },
        { 9, "CAC", "GTG", 7, "DraIII", { 101, -1 }, 0 },
        { 10, "GAA", "TTC", 8, "Asp700", { 28, -1 }, 0 },
        { 10, "GAT", "ATC", 8, "BsaBI or MamI", { 57, 145 }, 0 },
        { 10, "GAA", "TTC", 8, "XmnI", { 241, -1 }, 0 },
        { 11, "GAC", "GTC", 9, "AspEI or Eam1105I", { 30, 106 }, 0 },
        { 11, "CC", "GG", 10, "BsiYI or BslI", { 66, 67 }, 0 },
        { 11, "CCA", "TGG", 9, "PflMI or Van91I", { 180, 231 }, 0 },
        { 11, "GCC", "GGC", 9, "BglI", { 48, -1 }, 0 },
        { 11, "CCT", "AGG", 9, "EcoNI", { 112, -1 }, 0 },
        { 12, "GAC", "GTC", 10, "DrdII", { 102, -1 }, 0 },
        { 12, "CCA", "TGG", 10, "BssGI or BstXI", { 80, 87 }, 0 },
        { 12, "CGA", "TGC", 10, "BcgI", { 44, -1 }, 0 },
        { 12, "GCA", "TCG", 10, "BcgI", { 44, -1 }, 0 },
        { 13, "GGCC", "GGCC", 10, "SfiI", { 207, -1 }, 8 },
        { 15, "CCA", "TGG", 13, "XcmI", { 235, -1 }, 8 },
    };

    bool takesPart(const InterruptedSite &site, const EnzymeSelection &selection)
    {
        return std::any_of(site.entries.begin(), site.entries.end(), [&](int index) {
            return index >= 0 && index < restriction::kCatalogueSize && selection.test(static_cast<std::size_t>(index));
        });
    }

    // Whether the row holds the site with its first column at pos (0-based).
    bool holds(const QString &row, qsizetype pos, const InterruptedSite &site)
    {
        // For AlwNI at pos 0, the head is read at 0..2 and the tail at 6..8, so the row needs at
        // least 9 characters. A pos past the row's end also fails this test. In every entry the
        // tail starts after the head ends, so this bound also keeps the head slice in range.
        const qsizetype tailPos = pos + site.tailAt - 1;
        const auto tailLength = static_cast<qsizetype>(site.tail.size());
        if (tailPos + tailLength > row.size())
            return false;
        // A plain character comparison: a gap in the head or tail defeats the match. The spacer
        // columns between them are never read, so they may hold gaps.
        return QStringView(row).sliced(pos, static_cast<qsizetype>(site.head.size())) == QLatin1StringView(site.head)
            && QStringView(row).sliced(tailPos, tailLength) == QLatin1StringView(site.tail);
    }

} // namespace

// fill resizes the string to column-1 stars, so column 3 with label BglI gives **BglI; a column of
// 1 or less gives the bare label.
QString siteLine(int column, const QString &label)
{
    QString line;
    line.reserve(std::max(column - 1, 0) + label.size());
    line.fill(u'*', std::max(column - 1, 0));
    line += label;
    return line;
}

QStringList siteLines(const std::vector<SiteHit> &hits)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(hits.size()));
    for (const SiteHit &hit : hits)
        lines.append(siteLine(hit));
    return lines;
}

// Every list item is a candidate, including the shorter sites of earlier tables. A window cut
// short at a row's end can therefore equal one of them.
void windowSearch(int n, const AlignedRows &rows, const SiteList &list, RflpHits &hits)
{
    if (list.sites.isEmpty())
        return;
    // Site -> list positions, in list order; a window is one lookup instead of
    // a pass over the whole list.
    QHash<QStringView, QList<qsizetype>> where;
    where.reserve(list.sites.size());
    // The keys are views into list.sites, so the map holds only while list stays unchanged, which
    // is true for the whole call.
    for (qsizetype k = 0; k < list.sites.size(); ++k)
        where[QStringView(list.sites[k])].append(k);

    // Writes the labels of the list items equal to the window, in list order, and skips a label
    // equal to the one just written. Example: with SmaI and both XmaCI or XmaI rows selected, a
    // CCCGGG window writes SmaI and then XmaCI or XmaI once.
    auto write = [&](QStringView window, int column, std::vector<SiteHit> &out) {
        const auto found = where.constFind(window);
        if (found == where.cend())
            return;
        const QString *last = nullptr;
        for (qsizetype k : *found) {
            const QString &label = list.labels.value(k);
            if (last && *last == label)
                continue;
            out.push_back({ column, label });
            last = &list.labels[k];
        }
    };

    // The match line sets the column count. The last column never starts a window, and past the
    // end of a shorter row its windows are empty.
    const qsizetype columns = rows.match.size();
    const QStringView a(rows.a), b(rows.b);
    for (qsizetype i = 0; i + 1 < columns; ++i) {
        const QStringView wa = i < a.size() ? a.sliced(i, std::min<qsizetype>(n, a.size() - i)) : QStringView();
        const QStringView wb = i < b.size() ? b.sliced(i, std::min<qsizetype>(n, b.size() - i)) : QStringView();
        // Equal windows, two empty ones included, cannot differ in their sites.
        if (wa == wb)
            continue;
        // A column where both rows open with a gap starts a site in neither row.
        if (wa.startsWith(u'-') && wb.startsWith(u'-'))
            continue;
        // Once neither row has n characters left, no n-base site fits in either row.
        if (wa.size() < n && wb.size() < n)
            continue;
        // Hits carry the 1-based column of the window's first character.
        const int column = static_cast<int>(i + 1);
        write(wa, column, hits.a);
        write(wb, column, hits.b);
    }
}

void interruptedSearch(const AlignedRows &rows, const EnzymeSelection &selection, RflpHits &hits)
{
    const qsizetype columns = rows.match.size();
    // The 9- to 12-column sites, column by column, rows in table order within
    // a column; the two sites with a shifted label each scan on their own.
    for (int width = 9; width <= 12; ++width) {
        // Loops run by width, then column, then table entry, so every 9-column hit is written
        // before any 10-column hit.
        for (qsizetype i = 0; i + 1 < columns; ++i) {
            for (const InterruptedSite &site : kInterrupted) {
                if (site.width != width || site.labelShift != 0 || !takesPart(site, selection))
                    continue;
                const bool inA = holds(rows.a, i, site);
                const bool inB = holds(rows.b, i, site);
                const int column = static_cast<int>(i + 1);
                // Only a site held by exactly one row counts; a site held by both rows or by
                // neither gives nothing.
                if (inA && !inB)
                    hits.a.push_back({ column, QString::fromLatin1(site.label) });
                if (inB && !inA)
                    hits.b.push_back({ column, QString::fromLatin1(site.label) });
            }
        }
    }
    for (const InterruptedSite &site : kInterrupted) {
        if (site.labelShift == 0 || !takesPart(site, selection))
            continue;
        const QString label = QString::fromLatin1(site.label);
        // Shifted sites are tried at every start up to the longer row's end; holds rejects any
        // start where the tail does not fit.
        for (qsizetype i = 0; i < std::max(rows.a.size(), rows.b.size()); ++i) {
            const bool inA = holds(rows.a, i, site);
            const bool inB = holds(rows.b, i, site);
            // Example: SfiI starting at index 0 is written at column 1 + 8 = 9.
            const int column = static_cast<int>(i + 1) + site.labelShift;
            if (inA && !inB)
                hits.a.push_back({ column, label });
            if (inB && !inA)
                hits.b.push_back({ column, label });
        }
    }
}

RflpHits rflpSearch(const AlignedRows &rows, const EnzymeSelection &selection)
{
    // The progress function never cancels, so the optional always holds a value and dereferencing
    // it is defined.
    return *rflpSearch(rows, selection, [](double) { return true; });
}

std::optional<RflpHits> rflpSearch(
    const AlignedRows &rows, const EnzymeSelection &selection, const std::function<bool(double)> &progress)
{
    RflpHits hits;
    SiteList list;
    // Six steps of about equal cost: the five window widths and the
    // interrupted sites.
    for (int n = 4; n <= 8; ++n) {
        // The list keeps growing across iterations, so the pass for n also compares against every
        // site of the shorter tables.
        appendSiteTable(n, selection, SiteWindow::Rflp, list);
        windowSearch(n, rows, list, hits);
        // Reports 1/6 after n = 4 and 5/6 after n = 8. An answer of false stops before the next
        // step, and the hits found so far are dropped.
        if (!progress((n - 3) / 6.0))
            return std::nullopt;
    }
    interruptedSearch(rows, selection, hits);
    if (!progress(1.0))
        return std::nullopt;
    return hits;
}

QString matchLine(const QString &a, const QString &b)
{
    // Past the end of the shorter row, its characters count as gaps: a = AC-G and b = ATGGT give
    // |X-|-.
    const qsizetype length = std::max(a.size(), b.size());
    QString out(length, u'-');
    for (qsizetype i = 0; i < length; ++i) {
        const QChar ca = i < a.size() ? a[i] : QChar(u'-');
        const QChar cb = i < b.size() ? b[i] : QChar(u'-');
        if (ca != u'-' && cb != u'-')
            out[i] = ca == cb ? u'|' : u'X';
    }
    return out;
}

} // namespace yarwick::rflp
