/*
 * Cuts a sequence after each occurrence of a user-typed site and turns the occurrences into the
 * shown and listed results. cutWithUserEnzyme finds every start first, then walks the starts once.
 * That walk builds the marked text, the highlight ranges, the cut positions, the fragment lengths
 * and the one-group result list. cutPositionLines is built only from the group name line and
 * positions that this walk stored.
 */
#include "core/restriction/userenzyme.h"

#include "core/common/textcase.h"

namespace yarwick::restriction {

QStringList UserEnzymeCut::cutPositionLines() const
{
    // Without a found site there are no lines at all, not even the name and the closing line.
    if (!found)
        return {};
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(cutPositions.size()) + 2);
    lines << group.nameLine;
    for (qsizetype position : cutPositions)
        lines << QString::number(position);
    lines << kGroupEnd.toString();
    return lines;
}

bool userEnzymeComplete(QStringView site, QStringView name)
{
    return !site.isEmpty() && !name.isEmpty();
}

QString userEnzymeMarker(QStringView name)
{
    return u'/' + name.toString() + u'/';
}

QString userEnzymeNameLine(QStringView name)
{
    return name.toString() + QStringLiteral(" I");
}

UserEnzymeCut cutWithUserEnzyme(QStringView sequence, QStringView site, QStringView name)
{
    UserEnzymeCut cut;
    // A site longer than the sequence cannot occur, so the search is skipped.
    if (site.isEmpty() || site.size() > sequence.size())
        return cut;

    // Letter case as the 8-bit text compares it, on both sides, so that an
    // accented letter matches its other case like a plain one.
    const QString text = text::toUpperAnsi(sequence.toString());
    const QString wanted = text::toUpperAnsi(site.toString());
    std::vector<qsizetype> starts;
    for (qsizetype from = 0;;) {
        const qsizetype at = QStringView(text).indexOf(wanted, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        starts.push_back(at);
        // Searching on from past the whole match keeps occurrences from overlapping: site "AA" in
        // "AAAA" gives starts 0 and 2, so cuts after 2 and 4.
        from = at + wanted.size();
    }
    if (starts.empty())
        return cut;

    cut.found = true;
    const QString marker = userEnzymeMarker(name);
    const qsizetype siteLength = site.size();
    const qsizetype count = static_cast<qsizetype>(starts.size());

    cut.markedSequence.reserve(sequence.size() + count * marker.size());
    cut.highlights.reserve(starts.size());
    cut.cutPositions.reserve(starts.size());
    cut.group.nameLine = userEnzymeNameLine(name);
    cut.group.fragments.reserve(starts.size() + 1);

    qsizetype copied = 0; // sequence letters written so far
    for (qsizetype start : starts) {
        cut.markedSequence += sequence.mid(copied, start - copied);
        // The range starts where the site is about to be written and covers the site plus its
        // marker.
        cut.highlights.push_back({ cut.markedSequence.size(), siteLength + marker.size() });
        cut.markedSequence += site;
        cut.markedSequence += marker;
        const qsizetype end = start + siteLength;
        // Each fragment runs from the previous cut (or the start) to this one. For length 10 with
        // sites "GA" at 2 and 6: 4, then 4.
        cut.group.fragments.push_back(end - copied);
        cut.cutPositions.push_back(end);
        copied = end;
    }
    cut.markedSequence += sequence.mid(copied);
    // The rest after the last cut; in the example 10 - 8 = 2, and 0 when the sequence ends with
    // the site.
    cut.group.fragments.push_back(sequence.size() - copied);

    ResultList list;
    list.userEnzymeLead = true;
    list.groups.push_back(cut.group);
    cut.resultLines = resultListLines(list);
    return cut;
}

} // namespace yarwick::restriction
