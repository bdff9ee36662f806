#pragma once

// Helpers shared by the cut and map tests and the restriction benchmarks.

#include "search_helpers.h"

#include <QString>
#include <QStringList>

#include <map>
#include <random>

namespace yarwick::restriction::testing {

// Lines written with "|" between them; a group of a result list closes
// with "| " (its blank line).
inline QStringList splitLines(const char16_t *lines)
{
    const QString joined = QString::fromUtf16(lines);
    return joined.isEmpty() ? QStringList() : joined.split(QLatin1Char('|'));
}

// A random sequence of the length, the same for every caller (fixed seed).
inline const QString &cachedRandomSequence(qsizetype length)
{
    static std::map<qsizetype, QString> cache;
    auto it = cache.find(length);
    if (it == cache.end()) {
        std::mt19937 random(12345);
        it = cache.emplace(length, randomBases(random, length)).first;
    }
    return it->second;
}

} // namespace yarwick::restriction::testing
