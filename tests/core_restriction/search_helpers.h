#pragma once

// Small helpers shared by the site-search tests and the benchmark.

#include "core/restriction/catalogue.h"
#include "core/restriction/site_search.h"

#include <QFile>
#include <QString>

#include <random>
#include <vector>

namespace yarwick::restriction::testing {

// The index of the entry whose text begins with the name and a blank.
inline int entryIndex(QStringView name)
{
    for (int i = 0; i < kCatalogueSize; ++i) {
        const QStringView text = entryAt(i)->text;
        if (text.startsWith(name) && text.size() > name.size() && text[name.size()] == u' ')
            return i;
    }
    return -1;
}

inline std::vector<SelectionState> selection(std::initializer_list<QStringView> names)
{
    std::vector<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
    for (QStringView name : names)
        states.at(static_cast<std::size_t>(entryIndex(name))) = SelectionState::Grayed;
    return states;
}

inline std::vector<SelectionState> allSelected()
{
    return std::vector<SelectionState>(kCatalogueSize, SelectionState::Grayed);
}

// The letters of a FASTA file, header lines and line breaks left out.
inline QString readFasta(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString letters;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.startsWith('>'))
            letters += QString::fromLatin1(line);
    }
    return letters;
}

inline QString randomBases(std::mt19937 &random, qsizetype length, QStringView alphabet = u"ACGT")
{
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    QString text(length, Qt::Uninitialized);
    for (QChar &ch : text)
        ch = alphabet[pick(random)];
    return text;
}

} // namespace yarwick::restriction::testing
