/*
 * Builds the enzyme report of a restriction cut and its print text. enzymeReport counts the
 * catalogue states, taking checked entries as cut and grayed ones as not cut, and lists the grayed
 * entries' texts. It then sorts the name lines of the parsed linear result list into eleven
 * site-count groups under fixed headings. enzymeReportPrintLines indents those lists under a fixed
 * heading, and reportRefusal with reportRefusalMessage decides beforehand whether a report is
 * given at all.
 */
#include "core/restriction/enzymereport.h"

#include "core/restriction/catalogue.h"
#include "core/restriction/cutting.h"
#include "core/restriction/resultlist.h"

#include <array>

namespace yarwick::restriction {

ReportRefusal reportRefusal(QStringView shownText, const ResultLines &linearList)
{
    // The empty shown text is tested first, so a window with neither a sequence nor a list gets
    // EmptySequence, not NothingCut.
    if (shownText.isEmpty())
        return ReportRefusal::EmptySequence;
    if (linearList.isEmpty())
        return ReportRefusal::NothingCut;
    return ReportRefusal::None;
}

QStringView reportRefusalMessage(ReportRefusal refusal)
{
    switch (refusal) {
    case ReportRefusal::EmptySequence:
        return kReportEmptySequence;
    case ReportRefusal::NothingCut:
        return kReportNothingCut;
    case ReportRefusal::None:
        break;
    }
    return {};
}

EnzymeReport enzymeReport(std::span<const SelectionState> states, const ResultLines &linearList, QStringView stateLabel)
{
    EnzymeReport report;
    const auto entries = catalogue();
    // Counting covers every state passed, even past the catalogue's end; only the listing below is
    // bounded by the catalogue size.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i] == SelectionState::Checked)
            ++report.cut;
        else if (states[i] == SelectionState::Grayed)
            ++report.notCut;
    }
    report.selected = report.cut + report.notCut;

    // With no grayed entry the not-cut list stays wholly empty, heading included.
    if (report.notCut > 0) {
        report.notCutList << QStringLiteral("ENZYMES that do not cut");
        for (std::size_t i = 0; i < states.size() && i < entries.size(); ++i) {
            if (states[i] == SelectionState::Grayed)
                report.notCutList << entries[i].text.toString();
        }
    }

    // Groups 0 to 9 hold 1 to 10 sites, group 10 more than 10.
    std::array<QStringList, kReportSiteGroups + 1> bySites;
    if (stateLabel == kLinearStateCaption || stateLabel == kCircularStateCaption) {
        // A list that does not read leaves every group empty, so only the headings are written.
        if (const std::optional<ResultList> list = readResultList(linearList)) {
            for (const ResultGroup &group : list->groups) {
                const qsizetype sites = static_cast<qsizetype>(group.fragments.size()) - 1;
                // A group without a cut is no enzyme that cut; the window
                // never writes one, and it belongs under no heading.
                if (sites < 1)
                    continue;
                // The group index is sites - 1, capped at 10: 3 sites go to index 2, and 15 sites
                // to min(15, 11) - 1 = 10, the "more than 10" group.
                bySites[static_cast<std::size_t>(std::min<qsizetype>(sites, kReportSiteGroups + 1) - 1)]
                    << group.nameLine;
            }
        }
    }

    // Every heading is written even when its group is empty, and each group is followed by a
    // single-blank line.
    for (int k = 1; k <= kReportSiteGroups; ++k) {
        report.cutList << (k == 1 ? QStringLiteral("ENZYMES that cut in 1 site")
                                  : QStringLiteral("ENZYMES that cut in %1 sites").arg(k));
        report.cutList << bySites[static_cast<std::size_t>(k - 1)];
        report.cutList << QStringLiteral(" ");
    }
    report.cutList << QStringLiteral("ENZYMES that cut") << QStringLiteral("in more than 10 sites");
    report.cutList << bySites[kReportSiteGroups];
    report.cutList << QStringLiteral(" ");
    return report;
}

QStringList enzymeReportPrintLines(
    QStringView sourceName, QStringView selectedCount, const QStringList &notCutList, const QStringList &cutList)
{
    // Nine blanks lead every list line, the same indent the literal headings carry.
    const QString indent(9, u' ');
    QStringList lines;
    lines << QStringLiteral("         Yarwick. Report of Enzymes. Restriction") << QStringLiteral(" ")
          << indent + sourceName.toString() << QStringLiteral(" ") << QStringLiteral("         LIST OF ENZYMES")
          << QStringLiteral(" ") << QStringLiteral("         Number of selected enczyems:  ") + selectedCount.toString()
          << QStringLiteral(" ");
    for (const QString &line : notCutList)
        lines << indent + line;
    lines << QStringLiteral(" ");
    for (const QString &line : cutList)
        lines << indent + line;
    lines << QStringLiteral(" ");
    return lines;
}

} // namespace yarwick::restriction
