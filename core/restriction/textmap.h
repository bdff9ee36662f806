#pragma once

// The text restriction map: the sequence in blocks of 60 bases, each block
// with a line per cut in it (asterisks up to the cut's base, then the
// enzyme's name), a mark line ("*" per base, "|" under a base after which
// something cuts), the bases, a tick ruler, a number line and two lines " ".
//
// The map is written in one pass: the cuts are bucketed by block in the
// order of the cut-position list, so each block takes only its own cuts and
// the cost grows with the sequence length and the number of cuts, not with
// their product.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace yarwick::restriction {

inline constexpr qsizetype kTextMapBlock = 60;

/// The map's text, lines separated by "\n". cutPositionList: the window's
/// cut-position list; bases: the kept copy (L = its length); rulerLength:
/// the count the tick ruler is made for (the cleaned sequence's length).
/// None when the list is empty: nothing cut, and the editor keeps its text.
/// Cut positions outside 1 to L have no base to stand under and are left out.
/// lineBreak joins the lines inside a block; blocks are always separated by
/// "\n". An editor given U+2028 keeps each block as one paragraph, which it
/// lays out far faster than one paragraph per line, and reads back as "\n".
std::optional<QString> writeTextMap(
    const QStringList &cutPositionList, QStringView bases, qsizetype rulerLength, QChar lineBreak = u'\n');

/// The number line of the block that starts at base s (1, 61, ...) of a
/// sequence of length L: s + 9, s + 19, ... while at most L, each
/// right-aligned in ten columns so that it ends under its base.
QString textMapNumberLine(qsizetype s, qsizetype length);

} // namespace yarwick::restriction
