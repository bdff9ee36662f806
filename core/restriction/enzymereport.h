#pragma once

// The enzyme report of a restriction window's last cut: how many catalogue
// entries were selected, which of them did not cut, and which cut, grouped
// by their number of sites (1 to 10, more than 10); with its print text.
// The restriction-sites window shares its refusals.

#include "core/restriction/site_search.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace yarwick::restriction {

// ---------------------------------------------------------------------------
// Refusals of "Report enzymes" and "Report sites" (caption "Yarwick", OK)

enum class ReportRefusal {
    None,
    EmptySequence, // the shown sequence is empty
    NothingCut, // the linear result list is empty
};

inline constexpr QStringView kReportEmptySequence
    = u"Sequence is empty; load one sequence, select the enzymes and then press CUT";
inline constexpr QStringView kReportNothingCut = u"Select the enzymes and then press either cut lineal or circular";
inline constexpr QStringView kReportRefusalCaption = u"Yarwick";

/// The first refusal that applies: an empty shown text, then an empty list.
ReportRefusal reportRefusal(QStringView shownText, const ResultLines &linearList);

/// The message of a refusal; empty for None.
QStringView reportRefusalMessage(ReportRefusal refusal);

// ---------------------------------------------------------------------------
// The report

inline constexpr int kReportSiteGroups = 10; // 1 to 10 sites; then "more than 10"

struct EnzymeReport {
    int selected = 0; // Edit5: checked + grayed
    int cut = 0; // Edit6: checked entries
    int notCut = 0; // Edit7: grayed entries
    QStringList notCutList; // ListBox1: heading and entry texts, or empty
    QStringList cutList; // ListBox3: every heading with its names and " "
};

/// The report of a cut. states: the catalogue list's states in index order;
/// linearList: the linear result list; stateLabel: "LINEAL" or "CIRCULAR"
/// groups the cutting enzymes, any other text leaves every group empty.
/// A group's name line goes under its number of sites (fragments - 1);
/// isoschizomer lines are not listed, and the user-enzyme lead is no group.
EnzymeReport enzymeReport(
    std::span<const SelectionState> states, const ResultLines &linearList, QStringView stateLabel);

// ---------------------------------------------------------------------------
// Print

/// The print document's title; the page is portrait.
inline constexpr QStringView kReportPrintTitle = u"Sequence 1";

/// The print text: title, source name (Edit6 of the restriction window),
/// "LIST OF ENZYMES", the selected count (Edit5), then both lists; text lines
/// led by nine blanks. The two other counts are not printed.
QStringList enzymeReportPrintLines(
    QStringView sourceName, QStringView selectedCount, const QStringList &notCutList, const QStringList &cutList);

} // namespace yarwick::restriction
