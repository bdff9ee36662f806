#pragma once

// The restriction-sites window of a cut: the cut positions and the fragment
// sizes as the window lists them, the one line per enzyme it prints ("name:
// numbers") and its two print documents. Its screen fit is the enzyme
// report's (reportWindowFit).

#include "core/restriction/enzymereport.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace yarwick::restriction {

// ---------------------------------------------------------------------------
// Opening

enum class SitesRefusal {
    None,
    EmptySequence, // kReportEmptySequence, caption "Yarwick"
    NothingCut, // kReportNothingCut, caption "Yarwick"
    NoRestriction, // kSitesNoRestriction, caption kSitesNoRestrictionCaption
};

inline constexpr QStringView kSitesNoRestriction = u"Please, Make First the Restriction";
inline constexpr QStringView kSitesNoRestrictionCaption = u"Yarwick RESTRICTION";

/// The first refusal of "Report sites": the report's two, then a window that
/// shows no cut (its state label is neither "LINEAL" nor "CIRCULAR" and its
/// shown text holds no "/" of a user-enzyme cut).
SitesRefusal sitesRefusal(QStringView shownText, const ResultLines &linearList, QStringView stateLabel);

/// Text and caption of a refusal's message box (OK); empty for None.
struct SitesRefusalMessage {
    QStringView text;
    QStringView caption;
};
SitesRefusalMessage sitesRefusalMessage(SitesRefusal refusal);

/// The window's two lists: left the cut positions, right the fragments.
struct SitesLists {
    ResultLines positions; // ListBox2
    ResultLines fragments; // ListBox1
};

/// The lists as copied for a state label: "LINEAL" shows the linear result
/// list, "CIRCULAR" the circular one, each beside the cut-position list;
/// any other label leaves both empty.
SitesLists sitesLists(QStringView stateLabel, const ResultLines &linearList, const ResultLines &circularList,
    const ResultLines &cutPositionList);

// ---------------------------------------------------------------------------
// Lines and print documents

/// One line per group of a result, circular or cut-position list: the name
/// line and ": ", each isoschizomer line and ": ", the numbers joined by
/// ", " ("AatI: or StuI: 812, 2148"). The user-enzyme lead is no group.
QStringList siteLines(const ResultLines &list);

/// Both documents' title; the pages are portrait.
inline constexpr QStringView kSitesPrintTitle = u"Sequence 1";

/// The first document: heading, "POSITION OF THE RESTRICTION SITES", the
/// restriction window's source name and state, then a line per enzyme of
/// the cut-position list; text lines led by ten blanks.
QStringList sitesPositionsDocument(QStringView sourceName, QStringView stateText, const ResultLines &positionList);

/// The second document: "SIZE OF THE RESTRICTION FRAGMENTS", source name and
/// state, then a line per enzyme of the fragment list.
QStringList sitesFragmentsDocument(QStringView sourceName, QStringView stateText, const ResultLines &fragmentList);

} // namespace yarwick::restriction
