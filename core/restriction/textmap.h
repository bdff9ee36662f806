#pragma once

// The text restriction map: the sequence in blocks of 60 bases, each block
// with a line per cut in it (asterisks up to the cut's base, then the
// enzyme's name), a mark line ("*" per base, "|" under a base after which
// something cuts), the bases, a tick ruler, a number line and two lines " ".
//
// A map is about 13 characters per base, so that of a genome is far larger
// than the genome. It is therefore kept as the cuts bucketed by block plus
// the block and line offsets, and any line, block or stretch of its text is
// made when asked for; the whole text is written only for a command that
// needs it (print, find). Building costs one pass over the sequence and the
// cuts, not their product.

#include "core/restriction/resultlines.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>

namespace yarwick::restriction {

inline constexpr qsizetype kTextMapBlock = 60;

/// A text map as a value: cheap to copy (shared and never changed), its
/// lines made on demand. An empty map has no block and an empty text.
class TextMap {
public:
    TextMap() = default;

    /// The map of a cut. cutPositionList: the window's cut-position list;
    /// bases: the kept copy (L = its length); rulerLength: the count the tick
    /// ruler is made for (the cleaned sequence's length). None when the list
    /// is empty: nothing cut. Cut positions outside 1 to L have no base to
    /// stand under and are left out.
    static std::optional<TextMap> build(
        const ResultLines &cutPositionList, const QString &bases, qsizetype rulerLength);

    /// The same map with a line of the frame text under each base line: the
    /// block's 60 characters of the frame (fewer at its end, an empty line
    /// once it is used up).
    TextMap withFrame(const QString &frameText) const;
    /// The map without a frame line.
    TextMap withoutFrame() const;

    bool isEmpty() const { return !d || blockCount() == 0; }
    void clear() { d.reset(); }
    qsizetype blockCount() const;
    qsizetype lineCount() const;
    /// The line with the given index (0-based), without its line break.
    QString line(qsizetype index) const;
    /// The lines of block b joined by lineBreak.
    QString block(qsizetype b, QChar lineBreak) const;
    /// The whole text: lines inside a block joined by lineBreak, blocks
    /// always separated by "\n".
    QString text(QChar lineBreak = u'\n') const;
    /// The length of text(), asked without writing it.
    qsizetype size() const;
    /// Where block b starts in text(), for b from 0 to blockCount(); the
    /// block break after block b is the character before blockStart(b + 1),
    /// and blockStart(blockCount()) is size() + 1.
    qsizetype blockStart(qsizetype b) const;
    /// The block that holds text position (its block break included).
    qsizetype blockAt(qsizetype position) const;
    /// Where line index starts in text(); lineCount() gives size() + 1.
    qsizetype lineStart(qsizetype index) const;
    /// The line that holds text position (the line break after a line
    /// counts to that line); positions past the end give the last line.
    qsizetype lineAt(qsizetype position) const;
    /// Every character the text holds, once each, in code order: a check
    /// that asks only whether the text is empty or holds a character gives
    /// the same answer on it as on the text.
    QString characters() const;

    friend bool operator==(const TextMap &map, const QString &text) { return map.text() == text; }

private:
    struct Data;
    std::shared_ptr<const Data> d;
    explicit TextMap(std::shared_ptr<const Data> data)
        : d(std::move(data))
    {
    }
    /// Characters of block b in text(), its block break included.
    qsizetype blockLength(qsizetype b) const;
};

/// The map's text, lines separated by "\n", as TextMap::build and text().
/// None when the list is empty: nothing cut, and the editor keeps its text.
/// An editor given U+2028 for lineBreak keeps each block as one paragraph,
/// which it lays out far faster than one paragraph per line, and reads back
/// as "\n".
std::optional<QString> writeTextMap(
    const ResultLines &cutPositionList, QStringView bases, qsizetype rulerLength, QChar lineBreak = u'\n');

/// The number line of the block that starts at base s (1, 61, ...) of a
/// sequence of length L: s + 9, s + 19, ... while at most L, each
/// right-aligned in ten columns so that it ends under its base.
QString textMapNumberLine(qsizetype s, qsizetype length);

} // namespace yarwick::restriction
