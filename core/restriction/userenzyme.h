#pragma once

// The user enzyme: a recognition site and a name typed by the user, for an
// enzyme the catalogue lacks. It cuts right after the last letter of each
// occurrence of its site; occurrences are found from the left without
// overlap and without regard to letter case. The shown sequence gets the
// marker "/name/" after every site, each marked site is highlighted, and the
// fragment lengths go to the result list behind the lead "LINEAL", " ".
//
// Everything follows from the site occurrences in the sequence, found in one
// pass; the marker text is output only and is never searched again, so a
// name holding "/" or the site's own letters cannot move a cut.

#include "core/restriction/resultlist.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace yarwick::restriction {

// Messages of the user-enzyme window and of the restriction window's
// user-enzyme cut (English only, OK button).
inline constexpr QStringView kUserEnzymeIncomplete
    = u"Enter the nucleotides of the restriction site and write a name of the enzyme";
inline constexpr QStringView kUserEnzymeIncompleteCaption = u"Yarwick";
inline constexpr QStringView kUserEnzymeNoSequence = u"Load one sequence";
inline constexpr QStringView kUserEnzymeSiteAbsent = u"The restriction site of this enzyme is not in the sequence";
inline constexpr QStringView kUserEnzymeCaption = u"Yarwick-RESTRICTION";

// A stretch of the marked sequence to show red, bold and underlined.
struct HighlightRange {
    qsizetype start;
    qsizetype length;

    friend bool operator==(const HighlightRange &, const HighlightRange &) = default;
};

struct UserEnzymeCut {
    bool found = false; // the site occurs; otherwise nothing below is filled
    QString markedSequence; // the sequence with the site as typed and "/name/" after each occurrence
    std::vector<HighlightRange> highlights; // each marked site with its marker, in the marked sequence
    std::vector<qsizetype> cutPositions; // bases before each cut, ascending
    ResultGroup group; // name + " I", fragment lengths, rest
    QStringList resultLines; // "LINEAL", " ", the group's lines

    // The cut-position list of this cut: the name line, each position, " ".
    QStringList cutPositionLines() const;
};

// Both fields of the user-enzyme window hold text: the cut may run.
bool userEnzymeComplete(QStringView site, QStringView name);

// The marker written after every site: "/" name "/".
QString userEnzymeMarker(QStringView name);

// The name line of the user enzyme's group: the name followed by " I".
QString userEnzymeNameLine(QStringView name);

// Cuts the sequence (the clean copy, as reloaded into the editor) with the
// site and name typed by the user. An empty site occurs nowhere; a site
// holding letters the sequence lacks (N, blanks, "/") is simply not found.
UserEnzymeCut cutWithUserEnzyme(QStringView sequence, QStringView site, QStringView name);

} // namespace yarwick::restriction
