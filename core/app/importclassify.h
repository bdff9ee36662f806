#pragma once
// What imported text is: nucleotides, a protein in one- or three-letter code,
// or neither; the questions that lead the user on from there, the clean-up
// down to nucleotides and the characters to mark as foreign.

#include "core/app/editing.h"

#include <QList>
#include <QString>

#include <functional>

namespace yarwick::import {

enum class TextKind { Nucleotide, ProteinOneCode, ProteinTresCode, Neither };

/// The outcome as the send commands read it: "Nucleotide", "ProteinOneCode",
/// "ProteinTresCode", or empty for neither.
QString outcomeText(TextKind kind);

struct Classification {
    TextKind kind = TextKind::Nucleotide;
    QString workCopy; ///< the text without digits, blanks, line breaks, tabs, "|" and "·"
};

/// The text without its sequence-name lines: a line that begins with ">" or
/// ";" names a sequence (a FASTA or PIR header, a comment), it is no
/// sequence, and its letters must never be taken for bases. Every other
/// line stays as it was, with its line break.
QString withoutNameLines(const QString &text);

/// Classifies text, its name lines dropped, on its cleaned copy, in one pass per test: every letter
/// A C G T U (either case) is nucleotides, an empty text included; else the
/// upper-cased copy in the one-letter code; else consecutive three-letter
/// names from the first character, compared with their case.
Classification classify(const QString &text);
/// The same for a text handed over: when nothing else holds it, its work
/// copy is made where it stands, without a second buffer as long as the text.
Classification classify(QString &&text);

/// The message that tells the user what was found.
QString detectedMessage(TextKind kind);

/// Questions of the protein dialogue, in the order they may be asked.
enum class Question { IsProtein, IsNucleotide, DeleteOthers };

/// The question's text (English only).
QString questionText(Question question);

/// "Sorry, this text can not be used in Yarwick".
QString refusalMessage();

/// How the protein dialogue ends.
enum class DialogueEnd {
    HandOver, ///< the work copy goes to protein window 1
    CleanUp, ///< RemoveForNuc runs
    Refuse, ///< refusal message, then (see cleanEditorText) marking
};

struct DialogueResult {
    DialogueEnd end = DialogueEnd::Refuse;
    /// For Refuse: the editor's text is replaced by its cleaned copy before
    /// marking. Not after the third question for one-letter text.
    bool cleanEditorText = false;
};

/// Runs the protein dialogue for a text that is not nucleotides; ask shows
/// one Yes/No question and returns true for Yes.
DialogueResult proteinDialogue(TextKind kind, const std::function<bool(Question)> &ask);

struct CleanUp {
    QString kept; ///< the letters A C G T U in either case and "·", in order
    qsizetype removed = 0; ///< every other character of the work copy
};

/// The nucleotide clean-up of a work copy. Bases are never removed: U and u
/// stay, so RNA keeps its sequence.
CleanUp removeForNuc(const QString &workCopy);

/// The clean-up's report for removed characters, in English or Spanish;
/// empty when nothing was removed.
QString cleanUpReport(qsizetype removed, bool spanish);

/// Characters to mark red: every character that is not one of A C G T U in
/// either case, as stretches of adjacent positions, in order.
QList<editing::Span> foreignRanges(const QString &text);

} // namespace yarwick::import
