#pragma once
// The conditions panel of the multi-sequence primer window (one primer
// length and one Tm target for both strands), its change handlers as plain
// functions, the validation run before both searches, and the window's
// messages in English and Spanish.

#include "core/primers/conditions.h"
#include "core/primers/multirecords.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace yarwick::primers {

/// Pseudo-controls in an assignment list: run "Default values", run the Tm
/// recomputation, show the example's message, hide the progress bar.
inline constexpr const char *kRunDefaults = "AdvSmoothButton3";
inline constexpr const char *kRunButtonTM = "ButtonTM";
inline constexpr const char *kShowMessage = "Message";
inline constexpr const char *kHideProgress = "ProgressBar1";

/// "Default values" in the order it writes: EditGCS "50", EdRangeGC "2",
/// EditLengthS "22", EditLengthMin "450", EditLengthMax "500", EditRepeat
/// "2", TMvar "2", TMUser "66", then ButtonTM, then EditDINT "0".
std::vector<Assignment> multiDefaultAssignments();

/// The Tm target of the one primer length, or nothing when EditLengthS or
/// EditGCS reads "0" or the combo names no formula. A text naming several
/// formulas gives Simple when it holds "Simple", else Salt when it holds
/// "Salt", else Basic.
std::optional<double> multiTarget(const ConditionTexts &texts, const QLocale &locale = QLocale());

/// The panel's fields after writing `text` into `control` as the window's
/// change handlers leave them: nothing happens when the text is unchanged;
/// EditLengthS, EditGCS and EdRangeGC recompute TMUser while neither length
/// nor %GC reads "0"; EdRangeGC then writes TMvar; TMUser keeps two
/// decimals; ComboTM recomputes (a "Help" text falls back to "Simple"
/// without recomputing). The pseudo-controls kRunDefaults and kRunButtonTM
/// run their step; the other pseudo-controls change nothing. Throws
/// ConversionError when a field read does not convert.
void applyMultiAssignment(
    ConditionTexts &texts, const QString &control, const QString &text, const QLocale &locale = QLocale());

/// ButtonTM on its own: TMUser rewritten (cut to two decimals) when a
/// target can be computed.
void runMultiButtonTM(ConditionTexts &texts, const QLocale &locale = QLocale());

/// The fields after "Clear all": every edit "0", the combo "Basic".
ConditionTexts clearedMultiConditions();

enum class MultiMessage {
    AtLeastTwo, ///< check 1
    EnterLengthAndGC, ///< check 2
    EnterLength, ///< check 3
    EnterGC, ///< check 4
    MaxBelowMin, ///< check 5
    SequenceShorterThanProduct, ///< check 6: record number and length
    NoSensePrimers, ///< entry named
    NoAntisensePrimers, ///< entry named
    NoLengthPairs,
    TooManyPairs, ///< the length-polymorphism list stopped at its limit
    ComboHelp,
    PasteInLists,
    ProteinFile, ///< caption "Yarwick"
    NotNucleotidesFile, ///< caption "Yarwick"
    ExampleInsertionDeletion,
    ExampleSnpAlleles,
    ExampleTripletExpansion,
    ExampleSpecies,
    ShowBestPrimers, ///< question, Yes and No
    MaySelectPrimers,
    AnalyzeSelected, ///< question, Yes and No
    ShowsSelectedPair,
};

/// One message as a computation leaves it, with what its text names.
struct MultiNotice {
    MultiMessage message = MultiMessage::AtLeastTwo;
    int number = 0; ///< 1-based record number (check 6)
    qsizetype length = 0; ///< record length (check 6)
    QString entry; ///< entry without folder, with ">" (search messages)
    friend bool operator==(const MultiNotice &, const MultiNotice &) = default;
};

/// The text for the window's flag: English for "En", Spanish for "Es",
/// empty (no message shown) for any other flag.
QString multiMessageText(const MultiNotice &notice, const QString &language);
/// "YWKPrimer", or "Yarwick" for the two file-type messages.
QString multiMessageCaption(MultiMessage message);

/// The verdict of CheckOK.
struct MultiCheck {
    bool passed = false;
    std::optional<MultiNotice> notice; ///< the first failing check's message
    bool releaseSearch = false; ///< checks 1 and 6 release the search button
};

/// CheckOK in its order: at least two entries; length and %GC set; the
/// amplicon maximum not below the minimum; every record (paired by place)
/// at least as long as the maximum, stopping at the first that is not.
/// Throws ConversionError when an amplicon bound does not convert.
MultiCheck multiCheck(const ConditionTexts &texts, const std::vector<MultiRecord> &records);

} // namespace yarwick::primers
