/*
 * Decides whether the restriction-sites report may open and builds what it shows. sitesRefusal
 * applies the enzyme report's refusals before its own, and sitesLists picks the linear or circular
 * fragment list by the window's state label. siteLines parses a result list into one "name:
 * numbers" line per group. Both print documents go through document(), which adds the source name,
 * the state and those lines, each indented by ten blanks, after a fixed heading.
 */
#include "core/restriction/sitesreport.h"

#include "core/restriction/cutting.h"
#include "core/restriction/resultlist.h"

namespace yarwick::restriction {

namespace {

    bool showsCut(QStringView stateLabel)
    {
        return stateLabel == kLinearStateCaption || stateLabel == kCircularStateCaption;
    }

    // Heading lines, then the lines of one list, each led by ten blanks.
    QStringList document(QStringList heading, QStringView sourceName, QStringView stateText, const ResultLines &list)
    {
        const QString indent(10, u' ');
        // The single " " line separates the source name and state from the enzyme lines.
        heading << indent + sourceName.toString() << indent + stateText.toString() << QStringLiteral(" ");
        for (const QString &line : siteLines(list))
            heading << indent + line;
        return heading;
    }

} // namespace

SitesRefusal sitesRefusal(QStringView shownText, const ResultLines &linearList, QStringView stateLabel)
{
    // The report's refusals are checked first, so an empty sequence is reported as such even when
    // no cut has been made.
    switch (reportRefusal(shownText, linearList)) {
    case ReportRefusal::EmptySequence:
        return SitesRefusal::EmptySequence;
    case ReportRefusal::NothingCut:
        return SitesRefusal::NothingCut;
    case ReportRefusal::None:
        break;
    }
    // A "/" in the shown text counts as a user-enzyme cut, which lets the report open even when
    // the label names neither state.
    if (!showsCut(stateLabel) && !shownText.contains(u'/'))
        return SitesRefusal::NoRestriction;
    return SitesRefusal::None;
}

SitesRefusalMessage sitesRefusalMessage(SitesRefusal refusal)
{
    switch (refusal) {
    case SitesRefusal::EmptySequence:
        return { kReportEmptySequence, kReportRefusalCaption };
    case SitesRefusal::NothingCut:
        return { kReportNothingCut, kReportRefusalCaption };
    case SitesRefusal::NoRestriction:
        return { kSitesNoRestriction, kSitesNoRestrictionCaption };
    case SitesRefusal::None:
        break;
    }
    return {};
}

SitesLists sitesLists(QStringView stateLabel, const ResultLines &linearList, const ResultLines &circularList,
    const ResultLines &cutPositionList)
{
    if (stateLabel == kLinearStateCaption)
        return { cutPositionList, linearList };
    if (stateLabel == kCircularStateCaption)
        return { cutPositionList, circularList };
    return {};
}

QStringList siteLines(const ResultLines &list)
{
    QStringList lines;
    const std::optional<ResultList> read = readResultList(list);
    // An unreadable list gives no lines, so a document built from it holds only its heading lines.
    if (!read)
        return lines;
    lines.reserve(static_cast<qsizetype>(read->groups.size()));
    for (const ResultGroup &group : read->groups) {
        QString line = group.nameLine + QStringLiteral(": ");
        for (const QString &iso : group.isoschizomerLines)
            line += iso + QStringLiteral(": ");
        for (qsizetype n : group.fragments)
            line += QString::number(n) + QStringLiteral(", ");
        // Drops the trailing separator after the last number, or the ": " when a group has no
        // fragments: "AatI: 812, 2148, " becomes "AatI: 812, 2148".
        line.chop(2);
        lines << line;
    }
    return lines;
}

QStringList sitesPositionsDocument(QStringView sourceName, QStringView stateText, const ResultLines &positionList)
{
    return document({ QStringLiteral("          Yarwick-RESTRICTION"), QStringLiteral(" "),
                        QStringLiteral("          POSITION OF THE RESTRICTION SITES"), QStringLiteral(" ") },
        sourceName, stateText, positionList);
}

QStringList sitesFragmentsDocument(QStringView sourceName, QStringView stateText, const ResultLines &fragmentList)
{
    return document(
        { QStringLiteral(" "), QStringLiteral("          SIZE OF THE RESTRICTION FRAGMENTS"), QStringLiteral(" ") },
        sourceName, stateText, fragmentList);
}

} // namespace yarwick::restriction
