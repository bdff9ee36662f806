#pragma once
// The protein editor's type check and its treatment of foreign characters:
// what the check makes of a text, the labelling of characters that are not
// amino-acid code, and their deletion, each with its count and the message
// that reports it. Counts are the numbers the user reads: a line break
// counts as two characters, as it did in the files these texts come from.

#include "core/protein/messages.h"
#include "core/protein/residues.h"

#include <QList>
#include <QString>

namespace yarwick::protein {

/// What the type check does after classifying the editor's text.
enum class TypeCheckAction {
    EmptyMessage, ///< empty editor: the empty message, the kind unchanged
    Silent, ///< one- or three-letter protein
    OfferNucleotideWindow, ///< nucleotides: the offer; No makes the kind 'A'
    WarnAndLabel, ///< anything else: the warning, then the labelling question
};

struct TypeCheck {
    char kind = 0; ///< the kind found; 0 when the text is empty
    TypeCheckAction action = TypeCheckAction::EmptyMessage;
};

/// Classifies an editor text as the type check does.
TypeCheck typeCheck(const QString &editorText);

/// The kind the continuous display cleans a text under. The text's own kind
/// when it reads as protein: a code conversion since the last type check
/// changed the text but not the kind that check left. Otherwise (nucleotide
/// letters the user chose to read as protein, other text) the kind the last
/// check or its questions left.
char continuousKind(const QString &editorText, char lastKind);

/// The result of labelling foreign characters.
struct Labelling {
    /// The editor's text afterwards: upper-cased by the one-letter labelling.
    QString text;
    /// True when the text differs from the one given (the editor is rewritten
    /// as plain text, earlier marks lost).
    bool rewritten = false;
    /// Editor stretches to mark red, bold and underlined, in text order.
    QList<Span> marks;
    /// The number the report gives (or would give).
    qsizetype count = 0;
    Message report = Message::AllLookOneLetter;
};

/// One-letter labelling: letters a to z are taken as capitals, then every
/// character that is neither "·" nor a residue character is marked alone.
Labelling labelOneLetter(const QString &editorText);

/// Three-letter labelling: every triplet at 0, 3, 6, ... that is no residue
/// name (a shorter last one included) is marked whole; the frame never
/// realigns. The count is the number of such triplets.
Labelling labelThreeLetter(const QString &editorText);

/// The result of deleting foreign characters.
struct Deletion {
    QString text;
    qsizetype count = 0;
    Message report = Message::NothingRemoved;
};

/// One-letter deletion: residue characters stay, "·" stays when
/// keepSeparator; everything else, lower-case letters included, goes.
Deletion deleteOneLetter(const QString &text, bool keepSeparator);

/// Three-letter deletion: names stay; otherwise one character goes and the
/// next position is tried, so the text realigns on the next name.
Deletion deleteThreeLetter(const QString &text);

} // namespace yarwick::protein
