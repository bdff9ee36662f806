#pragma once

// What the restriction window computes when it loads and cuts a sequence:
// the removal of non-nucleotide characters, the refusals of the cut commands,
// the linear cut itself and the two lists derived from the linear result
// list (circular fragments and cut positions).
//
// The result lists are the window's hidden lists, line for line, because the
// report, sites, graph, gel and laboratory-list windows read them as lines.
// The derived lists are produced by the same line rules those readers use
// (a line holding "I", "V" or "or" is a name or isoschizomer line, " " closes
// a group, anything else is a number), so a list written by the user-enzyme
// cut derives the same way as one written by the catalogue search.

#include "core/restriction/site_search.h"
#include "core/restriction/textmap.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>
#include <vector>

namespace yarwick::restriction {

// ---------------------------------------------------------------------------
// Keeping only nucleotides

/// A, C, G, T in either case: what the removal keeps.
bool isBaseLetter(QChar ch);

struct NucleotideRemoval {
    QString kept; // A, C, G, T in either case, in their order
    qsizetype removed = 0; // characters dropped; a line break counts as two (CR LF)
};

/// Keeps A, C, G, T, a, c, g, t and drops every other character, counting them.
NucleotideRemoval removeForNuc(QStringView text);

/// The message that reports a removal, in English or Spanish; empty when
/// nothing was removed (no message is shown then). Caption "Yarwick".
QString removalMessage(qsizetype removed, bool spanish);

// ---------------------------------------------------------------------------
// Refusals of "Cut lineal" and "Cut circular"

enum class CutRefusal {
    None, // the cut may run
    NoSequence, // the editor is empty
    MapShown, // the editor holds a text map ("*")
    EntryChecked, // an entry is already checked (a cut took place, or the user checked it)
    NothingSelected, // no entry is selected (grayed)
};

struct RefusalMessage {
    QStringView text;
    QStringView caption;
};

/// The first refusal that applies, checked in the window's order.
CutRefusal cutRefusal(QStringView editorText, std::span<const SelectionState> states);

/// Text and caption of a refusal's message box (OK); empty for None.
RefusalMessage refusalMessage(CutRefusal refusal);

// ---------------------------------------------------------------------------
// Lists derived from the linear result list

inline constexpr QStringView kCircularStateCaption = u"CIRCULAR";

/// Removes the first line that reads "LINEAL" (letter case ignored), which
/// the user-enzyme cut puts before its group; true when one was removed.
bool dropLinealLine(ResultLines &linearList);

/// The circular result list: per group the name and isoschizomer lines, the
/// second to last-but-one lengths, then the rest plus the first length.
ResultLines circularResultList(const ResultLines &linearList);

/// The cut-position list: per group the name and isoschizomer lines and the
/// running sums of the lengths but the rest (bases left of each cut).
ResultLines cutPositionList(const ResultLines &linearList);

// ---------------------------------------------------------------------------
// The linear cut

struct LinearCut {
    SiteSearchResult search; // lines = the linear result list; states; upper-case text
    ResultLines cutPositions; // the cut-position list, empty when nothing cut
    // The editor's new text, kept as the window keeps it (a genome's map is
    // over a hundred million characters; text() writes it). None when
    // nothing cut.
    std::optional<TextMap> textMap;
};

/// The search of a linear cut alone: the kept copy cleaned, upper-cased and
/// searched, without the cut positions or the map (for callers that only
/// list the results).
SiteSearchResult searchLinear(QStringView keptCopy, std::span<const SelectionState> states);
/// The same of a string, searched without a copy when it is already clean
/// and upper case.
SiteSearchResult searchLinear(const QString &keptCopy, std::span<const SelectionState> states);

/// The linear cut of the kept copy with the selected entries: the kept copy
/// is cleaned and upper-cased (so a typed lower-case sequence is cut too),
/// searched, and, when something cut, made into a text map.
LinearCut cutLinear(QStringView keptCopy, std::span<const SelectionState> states);
/// The same of a string, cut without a copy of it when it is already upper case.
LinearCut cutLinear(const QString &keptCopy, std::span<const SelectionState> states);

} // namespace yarwick::restriction
