/*
 * Keeps a result list compactly. A line that reads back exactly as its decimal number is stored as
 * that value below kTextBit; any other line is stored as kTextBit plus an index into m_texts,
 * where each distinct text appears once and m_textIndex finds it. Readers such as at, lineIs,
 * indexOf and mid rebuild or compare the text from that form, so every list round-trips.
 * canonicalNumber decides which form a line takes. digitsValue parses plain digit strings for it
 * and for other readers.
 */
#include "core/restriction/resultlines.h"

#include <algorithm>
#include <optional>

namespace yarwick::restriction {

namespace {

    // Number values stay below kTextBit, so the top bit alone tells a text line from a number
    // line.
    constexpr qsizetype kLargestNumber = 0x7FFF'FFFF;

    // The value of a line that QString::number writes back as the same text.
    std::optional<qsizetype> canonicalNumber(QStringView line)
    {
        // Rejects a leading zero ("0812") and more than 10 digits; "0" alone still passes.
        if (line.size() > 10 || (line.size() > 1 && line[0] == u'0'))
            return std::nullopt;
        const std::optional<qsizetype> value = digitsValue(line);
        // Larger values, such as "3000000000", stay text.
        if (!value || *value > kLargestNumber)
            return std::nullopt;
        return value;
    }

} // namespace

std::optional<qsizetype> digitsValue(QStringView line)
{
    // With at most 18 digits, the value stays below 10^18.
    if (line.isEmpty() || line.size() > 18)
        return std::nullopt;
    qsizetype value = 0;
    for (QChar ch : line) {
        // A sign, space or any other character gives no value, so "+5" is rejected.
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        value = value * 10 + (ch.unicode() - u'0');
    }
    return value;
}

ResultLines::ResultLines(const QStringList &lines)
{
    // Only m_lines is reserved, because repeated texts share one entry.
    m_lines.reserve(lines.size());
    for (const QString &line : lines)
        append(line);
}

ResultLines::ResultLines(std::initializer_list<QString> lines)
{
    for (const QString &line : lines)
        append(line);
}

QString ResultLines::at(qsizetype i) const
{
    // QString::number rebuilds the exact text, since only canonical numbers are stored as values.
    return isNumber(i) ? QString::number(number(i)) : text(i);
}

bool ResultLines::lineIs(qsizetype i, QStringView line) const
{
    if (isNumber(i)) {
        // Compares without building a string. The given line must itself be canonical, so "0812"
        // never matches a stored 812.
        const std::optional<qsizetype> value = canonicalNumber(line);
        return value && *value == number(i);
    }
    return text(i) == line;
}

qsizetype ResultLines::indexOf(QStringView line, qsizetype from) const
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < size(); ++i) {
        if (lineIs(i, line))
            return i;
    }
    return -1;
}

QStringList ResultLines::mid(qsizetype position, qsizetype length) const
{
    const qsizetype from = std::clamp<qsizetype>(position, 0, size());
    const qsizetype to = length < 0 ? size() : std::min(size(), from + length);
    QStringList lines;
    lines.reserve(to - from);
    for (qsizetype i = from; i < to; ++i)
        lines.append(at(i));
    return lines;
}

QStringList ResultLines::toStringList() const
{
    return mid(0);
}

void ResultLines::append(QStringView line)
{
    if (const std::optional<qsizetype> value = canonicalNumber(line)) {
        m_lines.append(static_cast<std::uint32_t>(*value));
        return;
    }
    // A non-number is converted and passed to the QString overload, which repeats the number check
    // before storing the text.
    append(line.toString());
}

void ResultLines::append(const QString &line)
{
    if (const std::optional<qsizetype> value = canonicalNumber(line)) {
        m_lines.append(static_cast<std::uint32_t>(*value));
        return;
    }
    // The first occurrence of a text gets the next index; later equal texts reuse it.
    auto found = m_textIndex.constFind(line);
    if (found == m_textIndex.constEnd()) {
        found = m_textIndex.insert(line, static_cast<std::uint32_t>(m_texts.size()));
        m_texts.append(line);
    }
    m_lines.append(kTextBit | found.value());
}

void ResultLines::appendNumber(qsizetype value)
{
    // A negative value, or one above kLargestNumber, is kept as its text, e.g. "-3".
    if (value >= 0 && value <= kLargestNumber)
        m_lines.append(static_cast<std::uint32_t>(value));
    else
        append(QString::number(value));
}

void ResultLines::clear()
{
    // All three are cleared together, so no index can point to a text that is gone.
    m_lines.clear();
    m_texts.clear();
    m_textIndex.clear();
}

bool operator==(const ResultLines &a, const ResultLines &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.isNumber(i) != b.isNumber(i))
            return false;
        // Texts are compared, not indices, because two lists may number the same texts
        // differently.
        if (a.isNumber(i) ? a.number(i) != b.number(i) : a.text(i) != b.text(i))
            return false;
    }
    return true;
}

bool operator==(const ResultLines &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // lineIs checks numbers in canonical form, as at() would write them.
        if (!a.lineIs(i, b[i]))
            return false;
    }
    return true;
}

} // namespace yarwick::restriction
