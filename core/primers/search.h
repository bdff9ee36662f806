#pragma once
// The searches of the single-template primer window: pairs of primers whose
// product lies within the user's bounds, all primers of one strand, and
// pairs around a primer the user gives. Each is a linear pass over the
// template with the candidate test; the result lists keep positions only and
// build a line's text when it is read, since a loose search lists hundreds
// of thousands of pairs.

#include "core/primers/conditions.h"
#include "core/primers/messages.h"

#include <QLocale>
#include <QString>

#include <exception>
#include <optional>
#include <vector>

namespace yarwick::primers {

/// One result list. A sense line is "position-letters", an antisense line
/// "reverse complement-position". An entry with fixedText set shows the
/// user's primer instead of the template's window (pairs around a primer).
struct PrimerList {
    /// Four bytes an entry: a loose search lists hundreds of thousands of
    /// pairs, and two lists of eight-byte entries on a 50 kb template are
    /// already beyond what the allocator keeps between searches, so every
    /// search would fault its lists in afresh. Positions are 1-based and
    /// never above the int-sized template, which 31 bits hold.
    struct Entry {
        unsigned position : 31 = 0;
        bool fixedText : 1 = false;
    };
    bool antisenseForm = false;
    int length = 0; ///< window length
    QString fixedText;
    std::vector<Entry> entries;
    static_assert(sizeof(Entry) == 4);

    qsizetype size() const { return static_cast<qsizetype>(entries.size()); }
    bool empty() const { return entries.empty(); }
    /// The text of line i.
    QString line(const QString &templ, qsizetype i) const;
    /// Every line (for tests and small lists).
    QStringList lines(const QString &templ) const;
};

/// Reverse complement as the sequence model makes it: A, C, G, T of either
/// case to their upper-case complement, every other character dropped.
QString reverseComplement(QStringView text);

/// What a search leaves: the two lists, the messages in the order shown,
/// and the last state it gave the hint label (none when it did not touch it).
struct SearchOutcome {
    PrimerList sense;
    PrimerList antisense;
    std::vector<Message> messages;
    std::optional<bool> hintShown;
    bool cut = false; ///< the pair list stopped at kMaxPairs
    /// The conversion error that ended the search after the messages listed
    /// were already due; the reader shows them, then ends its command.
    std::exception_ptr stoppedBy;
};

/// The most pairs a search lists: loose conditions on a long template give
/// tens of millions, more than memory or a reader can use.
inline constexpr qsizetype kMaxPairs = 2'000'000;

/// The type check's message for a template: foreign characters, or a text
/// that may be a protein; none for nucleotides.
std::optional<Message> typeCheckMessage(const QString &text);

/// The checks of the pair-search button, steps 1 to 6: the first failing
/// message, or none. The type check is no step of them: a template that
/// reads as a protein (a nucleotide text with an N does) is searched all the
/// same. Throws ConversionError when a bound is not a number.
std::optional<Message> pairSearchCheck(const ConditionTexts &texts, bool editorEmpty, qsizetype templateLength);

/// The checks of "Only Sense" / "Only AntiSense".
struct OneStrandCheck {
    enum class Result { Pass, Fail, Silent };
    Result result = Result::Pass;
    Message message = Message::WriteOrPaste;
};
/// isRna: the editor's text classifies as RNA, the one kind that stops the
/// command (silently); any other text is searched.
OneStrandCheck oneStrandCheck(
    const ConditionTexts &texts, bool antisense, bool editorEmpty, bool isRna, qsizetype templateLength);

/// True when the text classifies as RNA: nucleotide letters only, with a U.
bool classifiesAsRna(const QString &text);

/// The pair search: sense windows up to N - min + 1, antisense windows from
/// the first that can close a product of min bases up to the last window,
/// every pair with min <= product <= max, grouped by sense position.
SearchOutcome pairSearch(const QString &templ, const ConditionTexts &texts, const QLocale &locale = QLocale());

/// Every window of one strand that passes the candidate test.
SearchOutcome oneStrandSearch(
    const QString &templ, const ConditionTexts &texts, bool antisense, const QLocale &locale = QLocale());

/// Pairs around the user's primer (already upper-cased in texts.enterPrimer,
/// both lengths set to its length): every partner whose product lies within
/// the bounds, tested with the sense target and tolerance.
SearchOutcome aroundPrimerSearch(const QString &templ, const ConditionTexts &texts, const QLocale &locale = QLocale());

} // namespace yarwick::primers
