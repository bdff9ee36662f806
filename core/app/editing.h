#pragma once
// Layouts the editor shows a sequence in: groups of ten and the length
// display with its position ruler.

#include <QList>
#include <QString>

#include <functional>

namespace yarwick::editing {

/// Inserts "·" after the tenth letter (always, at the end of a shorter text)
/// and after every further ten letters while at least two letters follow.
QString groupsOfTen(const QString &letters);

/// The length display: "1", "|" and the letters for up to nine letters;
/// otherwise blocks of a number line, a ruler line and 80 letters, for
/// block starts 0, 80, ... up to and including the length. Lines are joined
/// with "\n".
QString lengthDisplay(const QString &letters);

/// The length display with its two choices: whether a position equal to
/// the length gets its number, and whether a block starts at the length
/// itself. lengthDisplay is lengthListing(letters, true, true).
QString lengthListing(QStringView letters, bool numberAtLength, bool blockAtLength);
/// The length of that listing, without making it.
qsizetype lengthListingSize(QStringView letters, bool numberAtLength, bool blockAtLength);
/// The same listing handed out in pieces of about pieceLength characters,
/// each a run of whole blocks (the "\n" that ends a block starts the next
/// piece), written into one buffer reused for the next, so that the listing
/// is never whole in memory. The pieces joined are lengthListing(...). sink
/// answers false to stop; false when it did.
bool lengthListingPieces(QStringView letters, bool numberAtLength, bool blockAtLength, qsizetype pieceLength,
    const std::function<bool(const QString &piece)> &sink);

/// A stretch of text: start and length.
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Span &, const Span &) = default;
};

/// The maximal runs of characters the predicate accepts, left to right.
QList<Span> runsWhere(const QString &text, const std::function<bool(QChar)> &accept);

/// Runs of at least minimum equal consecutive characters, left to right.
QList<Span> repeatRuns(const QString &text, qsizetype minimum = 5);

/// Where the editor's search finds what, from a position on: the first
/// match at or after from, or -1. Whole word: the match is neither preceded
/// nor followed by a letter, digit or underscore.
qsizetype findText(const QString &text, const QString &what, qsizetype from, bool matchCase, bool wholeWord);

/// What Replace All does from a position on: each match, found after the
/// previous replacement, with its start in the text as the earlier
/// replacements left it, and the text at the end. An empty text to find
/// matches nothing (it would match everywhere and never end).
struct ReplaceAllResult {
    QList<Span> replaced;
    QString text;
};
ReplaceAllResult replaceAll(
    const QString &text, const QString &what, const QString &with, qsizetype from, bool matchCase, bool wholeWord);

/// The length of a text as the user is told it: a line break counts as two
/// characters, as it does in the files the program writes.
qsizetype shownLength(const QString &text);

} // namespace yarwick::editing
