#pragma once
// The four example sets of the multi-sequence primer window: their records
// (generated once by tools/gen_multiprimer_examples.py and kept as data),
// their message and the condition steps they run after loading.

#include "core/primers/conditions.h"
#include "core/primers/multiconditions.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace yarwick::primers {

enum class MultiExample {
    InsertionDeletion, ///< "InsertionDeletion": Seq1, Del, Ins
    SnpAlleles, ///< "SNP Alleles": CLRPA, CLRPB
    TripletExpansion, ///< "Triplet expansion": Huntingtin1288, Huntingtin1351
    Species, ///< "Species ": Rat_CLRP, CHO_CLRP, Human_CLRP
};

struct MultiExampleRecord {
    QString name; ///< label and names-list entry
    QString sequence; ///< A, C, G and T only
};

struct MultiExampleSet {
    QString caption; ///< the button's caption (not translated)
    std::vector<MultiExampleRecord> records;
    MultiMessage message = MultiMessage::ExampleSpecies;
    /// After "Clear all" and the records: the steps in order, with the
    /// pseudo-controls of multiconditions.h (kShowMessage marks where the
    /// message is shown).
    std::vector<Assignment> steps;
};

/// The set behind one example button.
MultiExampleSet multiExample(MultiExample example);

/// The conditions a set leaves: "Clear all", then its steps through
/// applyMultiAssignment.
ConditionTexts multiExampleConditions(MultiExample example, const QLocale &locale = QLocale());

} // namespace yarwick::primers
