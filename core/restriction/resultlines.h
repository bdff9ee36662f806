#pragma once

// A restriction result list (linear, circular or cut positions) kept as
// values. A cut of a genome with every catalogue entry gives a line per site,
// over a million of them, nearly all numbers; one string each took tens of
// bytes a line. Here a number line is its value and any other line an index
// into the list's own texts, four bytes a line, and a line's text is made
// when it is read. Any list of lines round-trips: only a line that reads
// back exactly as its number ("812", never "0812" or "+5") is kept as one.
//
// Copies share their storage until one of them changes, as Qt's lists do.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <QStringView>
#include <optional>

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace yarwick::restriction {

class ResultLines {
public:
    ResultLines() = default;
    /// Any list of lines, kept line for line.
    ResultLines(const QStringList &lines); // NOLINT(google-explicit-constructor): a plain list is a result list
    ResultLines(std::initializer_list<QString> lines);

    qsizetype size() const { return m_lines.size(); }
    qsizetype count() const { return size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }

    /// The text of line i.
    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    QString first() const { return at(0); }
    QString last() const { return at(size() - 1); }

    /// Whether line i is a number line; its value then, read without text.
    bool isNumber(qsizetype i) const { return (m_lines[i] & kTextBit) == 0; }
    qsizetype number(qsizetype i) const { return static_cast<qsizetype>(m_lines[i]); }
    /// The text of a line that is no number, shared with the list.
    const QString &text(qsizetype i) const { return m_texts[static_cast<qsizetype>(m_lines[i] & ~kTextBit)]; }
    /// Whether line i reads exactly as the given text, without making it.
    bool lineIs(qsizetype i, QStringView line) const;

    bool contains(QStringView line) const { return indexOf(line) >= 0; }
    qsizetype indexOf(QStringView line, qsizetype from = 0) const;
    QStringList mid(qsizetype position, qsizetype length = -1) const;
    QStringList toStringList() const;
    operator QStringList() const { return toStringList(); } // NOLINT(google-explicit-constructor)

    void append(QStringView line);
    void append(const QString &line);
    /// A number line; a negative one is kept as its text.
    void appendNumber(qsizetype value);
    void removeAt(qsizetype i) { m_lines.removeAt(i); }
    void reserve(qsizetype lines) { m_lines.reserve(lines); }
    void clear();

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QString;

        const_iterator() = default;
        const_iterator(const ResultLines *list, qsizetype i)
            : m_list(list)
            , m_i(i)
        {
        }
        QString operator*() const { return m_list->at(m_i); }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_i;
            return was;
        }
        friend bool operator==(const const_iterator &, const const_iterator &) = default;

    private:
        const ResultLines *m_list = nullptr;
        qsizetype m_i = 0;
    };
    using iterator = const_iterator;
    using value_type = QString;
    const_iterator begin() const { return { this, 0 }; }
    const_iterator end() const { return { this, size() }; }

    friend bool operator==(const ResultLines &a, const ResultLines &b);
    friend bool operator==(const ResultLines &a, const QStringList &b);
    friend bool operator==(const QStringList &a, const ResultLines &b) { return b == a; }

private:
    static constexpr std::uint32_t kTextBit = 0x8000'0000U;

    QList<std::uint32_t> m_lines; // a value below kTextBit, or kTextBit | an index into m_texts
    QStringList m_texts; // each text once
    QHash<QString, std::uint32_t> m_textIndex;
};

/// The value of a line of decimal digits and nothing else (at most 18 of
/// them); none for any other line.
std::optional<qsizetype> digitsValue(QStringView line);

} // namespace yarwick::restriction
