#pragma once

// The cloning-vector enzyme sets: six small windows of one family, each
// listing the enzymes that cut in one vector's cloning site and selecting
// them in the restriction window before its linear or circular cut.
//
// The list a window shows is fixed text and plays no part in the selection,
// which goes by catalogue index alone. The two differ on purpose in places
// ("XmaI" shown, XmaCI selected; "Bsp120I=ApaI" and "Bsp106I" name entries
// selected under other names; "AgeI " keeps its trailing blank; three lists
// end with an empty item), and both are kept as they are.

#include "core/restriction/site_search.h"

#include <QList>
#include <QStringView>

#include <span>

namespace yarwick::restriction {

enum class VectorKind { PGemT, PGemTEv, PcDna3, PEgfpC1, PEgfpN1, PBc };

struct VectorSet {
    VectorKind kind;
    QStringView tag; // written to the restriction window's tag label
    std::span<const QStringView> shownList; // ListBox1, item for item
    std::span<const int> selectedEntries; // catalogue indices, ascending
};

// The six sets in the order of the restriction window's vector panel.
std::span<const VectorSet, 6> vectorSets();

const VectorSet &vectorSet(VectorKind kind);

// The restriction window's catalogue states after a set's selection step:
// every entry unchecked, the set's entries grayed.
QList<SelectionState> vectorSelection(const VectorSet &set);

// ---- Opening a set from the restriction window's vector panel --------------

enum class VectorOpenCheck {
    NoSequence, // kVectorNoSequence; the panel hides, no window opens
    MapShown, // kVectorReload; all toggles up, the panel stays, no window opens
    Open, // the "Cut for vectors" toggle goes up, a new window opens, the panel hides
};

// restrictionText: the restriction window's sequence editor text; a "*"
// there means a text map is shown.
VectorOpenCheck vectorOpenCheck(QStringView restrictionText);

inline constexpr QStringView kVectorNoSequence = u"Load one sequence";
inline constexpr QStringView kVectorNoSequenceCaption = u"Yarwick";
inline constexpr QStringView kVectorReload = u"Please reload the sequence";
inline constexpr QStringView kVectorReloadCaption = u"Yarwick-RESTRICTION";

// ---- The cut commands ---------------------------------------------------------

enum class VectorCut { Lineal, Circular };

struct VectorCutPlan {
    bool refused = false; // empty restriction sequence: kFirstLoadSequence, caption kHandOverCaption
    bool hideWindow = true; // refused Cut lineal keeps the window open; everything else hides it
};

// What a cut command does, from whether the restriction window's sequence
// editor is empty. When not refused, the window resets the restriction
// window, empties its state label, shows the set's tag, reloads the kept
// copy, applies vectorSelection(), runs the linear cut and then, for a
// circular cut, the circular step (else it sets "Cut lineal" down).
VectorCutPlan vectorCutPlan(VectorCut cut, bool restrictionSequenceEmpty);

} // namespace yarwick::restriction
