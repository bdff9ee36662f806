#pragma once
// The primer window's messages in English and Spanish. The window picks the
// text by its own language flag: "En" English, "Es" Spanish, and with any
// other flag no message is shown.

#include <QString>

namespace yarwick::primers {

enum class Message {
    WriteOrPaste, ///< empty editor
    EnterLengths, ///< a primer length unset
    EnterMinMax, ///< both product bounds unset
    EnterGC, ///< %GC unset
    MaxSmallerThanMin, ///< pair search: reversed bounds
    MinMaxLargerThanSequence,
    NoPairIncreaseDistance, ///< candidates on both strands, no pair within the bounds
    NoPairChangeS, ///< no sense candidate
    NoPairChangeAS, ///< no antisense candidate
    EnterPrimerAndProduct, ///< one-strand lists: lengths and bounds unset
    MinLargerThanMax, ///< one-strand lists: reversed bounds
    NoSensePrimers, ///< "Only Sense" found nothing
    PrimerCanBeSense,
    PrimerCanBeAntisense,
    PrimerNotInSequence,
    NoPairAsSense, ///< around a primer, sense branch found no partner
    ComboHelp,
    SaveEmpty,
    PasteInLists,
    NotNucleotides, ///< type check, kind "X"
    MayBeAminoAcids, ///< type check, kind "A" or "B"
    ExampleLoaded,
    RunFirst, ///< find button while its list is empty
    EnterSearchText,
    NotInList,
    MaySelectPrimers,
    AnalyzeSelected, ///< question, Yes and No
    TooManyPairs, ///< the pair list was cut at its limit
};

/// The text for the flag, or an empty text when the flag is neither "En"
/// nor "Es" (no message is shown then).
QString messageText(Message message, const QString &language);

/// "YWKPrimer", or "Yarwick" for the type check.
QString messageCaption(Message message);

/// "Sequence n is empty" (English in both languages, caption "Yarwick").
QString sequenceEmptyText(int number);

} // namespace yarwick::primers
