/*
 * Reads, writes, edits and replays formatting records of the form start "-" code length. Code
 * letters map to effects through a fixed switch for styles and a colour table for colours.
 * afterFontChoice edits a run list as the font dialog does, and reduceRuns shapes it for saving.
 * resolveRuns replays a list over a text and returns merged spans. Parsing checks only the
 * spelling; whether a record fits a text is checked when resolving.
 */
#include "core/app/formatrecord.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace yarwick::seqfile {

namespace {

    struct NamedColour {
        char code;
        Rgb rgb;
    };

    // The font command's fifteen colours in its table order, then black, which
    // only other writers use.
    constexpr std::array<NamedColour, 16> kColours { {
        { 'b', 0x0000FF },
        { 'w', 0xFFFFFF },
        { 'r', 0xFF0000 },
        { 'm', 0x800000 },
        { 's', 0xC0C0C0 },
        { 'l', 0x00FF00 },
        { 'y', 0xFFFF00 },
        { 'f', 0xFF00FF },
        { 'g', 0x008000 },
        { 'o', 0x808000 },
        { 'q', 0x00FFFF },
        { 'n', 0x000080 },
        { 'p', 0x800080 },
        { 't', 0x008080 },
        { 'a', 0x808080 },
        { 'k', kBlack },
    } };
    // colourCodeFor searches only the first fifteen entries. So "k" at the end can be read through
    // colourOfCode, but the font command never writes it.
    constexpr std::size_t kFontCommandColours = 15;

    bool isAsciiLetter(QChar c)
    {
        const char16_t u = c.unicode();
        // Tested on the UTF-16 value, so a non-ASCII letter is refused and the code always fits in
        // one char.
        return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    }

    // Decimal digits only, at least one, within a signed 32-bit integer: the
    // range the editor positions have. Signs, blanks and hex prefixes are refused
    // so that a record has exactly one spelling.
    std::optional<qint32> parseCount(QStringView digits)
    {
        if (digits.isEmpty())
            return std::nullopt;
        qint64 value = 0;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value = value * 10 + (c.unicode() - u'0');
            // Accumulated in 64 bits and checked after each digit. "2147483648" passes nine digits
            // and is refused at the tenth.
            if (value > std::numeric_limits<qint32>::max())
                return std::nullopt;
        }
        return static_cast<qint32>(value);
    }

} // namespace

QString FormatRecord::text() const
{
    // Plain decimal without sign or padding, the exact spelling parse accepts, so {25,'r',4} gives
    // "25-r4" and parses back equal.
    return QString::number(start) + u'-' + QChar::fromLatin1(code) + QString::number(length);
}

std::optional<FormatRecord> FormatRecord::parse(QStringView line)
{
    const qsizetype dash = line.indexOf(u'-');
    // The first dash splits the line; a second dash fails in parseCount. "12-B" gets its letter,
    // but its empty length is refused.
    if (dash < 0 || dash + 1 >= line.size())
        return std::nullopt;
    const QChar letter = line[dash + 1];
    if (!isAsciiLetter(letter))
        return std::nullopt;
    const auto start = parseCount(line.first(dash));
    // dash + 1 < size here, so dash + 2 is at most size and the slice is valid, possibly empty.
    const auto length = parseCount(line.sliced(dash + 2));
    if (!start || !length)
        return std::nullopt;
    // Case matters: "b" is a colour and "B" is bold.
    return FormatRecord { *start, static_cast<char>(letter.unicode()), *length };
}

FormatEffect FormatRecord::effect() const
{
    switch (code) {
    case 'B':
        return FormatEffect::Bold;
    case 'I':
        return FormatEffect::Italic;
    case 'U':
        return FormatEffect::Underline;
    case 'S':
        return FormatEffect::StrikeOut;
    case 'O':
        return FormatEffect::RemoveBold;
    case 'T':
        return FormatEffect::RemoveItalic;
    case 'N':
        return FormatEffect::RemoveUnderline;
    case 'X':
        return FormatEffect::Reset;
    default:
        // Any other letter in the colour table, "k" included, is a colour; the rest only move the
        // selection.
        return colourOfCode(code) ? FormatEffect::Colour : FormatEffect::None;
    }
}

std::optional<Rgb> FormatRecord::colour() const
{
    return colourOfCode(code);
}

bool FormatRecord::fits(qsizetype textLength) const
{
    // Written as length <= textLength - start, so start + length is never formed. With textLength
    // 10, 8-B2 and 10-B0 fit, 8-B3 does not.
    return start >= 0 && length >= 0 && start <= textLength && length <= textLength - start;
}

size_t qHash(const FormatRecord &record, size_t seed) noexcept
{
    // The same three fields the defaulted operator== compares, so equal records hash equal, as
    // QSet needs.
    return qHashMulti(seed, record.start, record.code, record.length);
}

std::optional<char> colourCodeFor(Rgb colour)
{
    // Stops before the last entry, so black yields nothing though "k" holds it.
    const auto end = kColours.begin() + kFontCommandColours;
    const auto it = std::find_if(kColours.begin(), end, [colour](const NamedColour &c) { return c.rgb == colour; });
    if (it == end)
        return std::nullopt;
    return it->code;
}

std::optional<Rgb> colourOfCode(char code)
{
    for (const NamedColour &c : kColours) {
        if (c.code == code)
            return c.rgb;
    }
    return std::nullopt;
}

QList<FormatRecord> reduceRuns(const QList<FormatRecord> &runs)
{
    QSet<FormatRecord> seen;
    QList<FormatRecord> reversed;
    // Walking backwards keeps each record's last occurrence. [A,B,A] collects A,B and reverses to
    // [B,A].
    for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
        if (!seen.contains(*it)) {
            seen.insert(*it);
            reversed.append(*it);
        }
    }
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

QList<FormatRecord> afterFontChoice(
    QList<FormatRecord> runs, qint32 start, qint32 length, qsizetype sequenceLetters, const FontChoice &choice)
{
    // A selection covering the whole text drops every earlier run before the new records are
    // added.
    if (length >= sequenceLetters)
        runs.clear();

    // A colour neither named nor black leaves the colour records as they are.
    if (const auto code = colourCodeFor(choice.colour)) {
        runs.append(FormatRecord { start, *code, length });
    } else if (choice.colour == kBlack) {
        // Black takes the colour off this run only. Matching the two numbers
        // as substrings of any record would also drop runs elsewhere in the
        // text whose numbers merely contain these digits.
        runs.removeIf([&](const FormatRecord &r) {
            return r.start == start && r.length == length && r.effect() == FormatEffect::Colour;
        });
    }

    const std::array<std::pair<bool, char>, 4> styles { {
        { choice.bold, 'B' },
        { choice.italic, 'I' },
        { choice.underline, 'U' },
        { choice.strikeOut, 'S' },
    } };
    for (const auto &[chosen, letter] : styles) {
        const FormatRecord record { start, letter, length };
        if (chosen)
            runs.append(record);
        else
            runs.removeAll(record);
    }
    return runs;
}

QList<FormatSpan> resolveRuns(const QList<FormatRecord> &runs, qsizetype textLength, RunReader reader)
{
    QList<FormatSpan> spans;
    if (textLength <= 0)
        return spans;

    // Piecewise-constant format: each key starts a stretch that runs to the
    // next key; the key at textLength only closes the last stretch.
    std::map<qsizetype, RunFormat> stretches { { 0, RunFormat {} }, { textLength, RunFormat {} } };
    // fits keeps pos within 0..textLength, so lower_bound never returns end, and pos 0 hits the
    // key 0. A new key copies the format of the stretch it falls in. Keys {0,10} with 3-B4 become
    // {0,3,7,10}, with bold on 3..7.
    const auto splitAt = [&stretches](qsizetype pos) {
        auto it = stretches.lower_bound(pos);
        if (it->first == pos)
            return it;
        return stretches.emplace_hint(it, pos, std::prev(it)->second);
    };

    for (const FormatRecord &record : runs) {
        if (!record.fits(textLength))
            continue;
        const FormatEffect effect = record.effect();
        if (effect == FormatEffect::Reset) {
            if (!reader.reset)
                continue;
            RunFormat plain;
            plain.colour = kBlack;
            plain.courierNew = true;
            // Everything before the reset is discarded; later records apply on top of plain
            // Courier New black.
            stretches = { { 0, plain }, { textLength, RunFormat {} } };
            continue;
        }
        const bool removal = effect == FormatEffect::RemoveBold || effect == FormatEffect::RemoveItalic
            || effect == FormatEffect::RemoveUnderline;
        // A zero-length run changes nothing, and skipping it avoids adding split keys.
        if (effect == FormatEffect::None || (removal && !reader.removals) || record.length == 0)
            continue;

        const auto first = splitAt(record.start);
        const auto last = splitAt(qsizetype(record.start) + record.length);
        for (auto it = first; it != last; ++it) {
            RunFormat &f = it->second;
            switch (effect) {
            case FormatEffect::Bold:
                f.bold = true;
                break;
            case FormatEffect::Italic:
                f.italic = true;
                break;
            case FormatEffect::Underline:
                f.underline = true;
                break;
            case FormatEffect::StrikeOut:
                f.strikeOut = true;
                break;
            case FormatEffect::RemoveBold:
                f.bold = false;
                break;
            case FormatEffect::RemoveItalic:
                f.italic = false;
                break;
            case FormatEffect::RemoveUnderline:
                f.underline = false;
                break;
            case FormatEffect::Colour:
                // Assigned, not merged: the last colour record over a stretch wins.
                f.colour = record.colour();
                break;
            case FormatEffect::Reset:
            case FormatEffect::None:
                break;
            }
        }
    }

    const RunFormat untouched;
    for (auto it = stretches.begin(); std::next(it) != stretches.end(); ++it) {
        const qsizetype begin = it->first;
        const qsizetype end = std::next(it)->first;
        // Stretches left at the default are not reported. After an X every stretch differs, so the
        // whole text comes back.
        if (it->second == untouched)
            continue;
        // Adjacency is checked because skipped default stretches leave gaps between equal formats.
        if (!spans.isEmpty() && spans.last().format == it->second
            && spans.last().start + spans.last().length == begin) {
            spans.last().length += end - begin;
        } else {
            spans.append(FormatSpan { begin, end - begin, it->second });
        }
    }
    return spans;
}

} // namespace yarwick::seqfile
