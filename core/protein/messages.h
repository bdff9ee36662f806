#pragma once
// The protein editors' messages in English and Spanish. A window picks the
// text by its own language flag; a few texts exist in English only and read
// the same in both.

#include <QString>

namespace yarwick::protein {

enum class Message {
    Empty, ///< empty editor
    EmptyListing, ///< empty editor met by a hidden listing operation (English only)
    OtherCharacters, ///< type check: neither nucleotides nor amino acids
    OtherCharactersSecondRound, ///< Protein 4's second round of the type check
    LooksLikeNucleotides, ///< type check: offer of the nucleotide window (Yes, No)
    AssumeAlaThrGlyCys, ///< after No to that offer
    CannotUseText, ///< Protein 4's first round after No (English only)
    OneLetterQuestion, ///< label others: is the text in the one-letter code? (Yes, No)
    ForeignOneLetter, ///< count, then the one-letter labelling's report
    AllLookOneLetter,
    ForeignThreeLetter,
    AllLookThreeLetter,
    IsOneLetterProtein, ///< delete others on kind "X" (Yes, No)
    ThenThreeLetter,
    Removed, ///< count of removed characters
    NothingRemoved,
    NoStop,
    NoMethionine,
    NoOpenReadingFrame,
    WillClear, ///< "Delete Sequence" (Yes, No)
    WillClearAll, ///< "Clear all" (Yes, No)
    SaveBeforeLeaving, ///< close question (Yes, No, Cancel; English only)
    DotsMayHideFind, ///< find on a grouped text (English only)
    DotsMayHideReplace, ///< replace on a grouped text (English only)
};

/// The message's text; count fills the messages that report a number.
QString messageText(Message message, bool spanish, qsizetype count = 0);

/// The caption of the message's box.
QString messageCaption(Message message);

} // namespace yarwick::protein
