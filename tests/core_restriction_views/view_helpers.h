#pragma once

// Helpers shared by the restriction view tests.

#include "../core_restriction/qstring_print.h"
#include "../core_restriction/search_helpers.h"

#include "core/common/textfile.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace yarwick::restriction::testing {

// The rows of a tab-separated fixture, comment lines left out.
inline QList<QStringList> fixtureRows(const char *name, int columns)
{
    const auto file = yarwick::text::readLines(QStringLiteral(YARWICK_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.ok) << name;
    QList<QStringList> rows;
    for (const QString &line : file.lines) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        rows << line.split(u'\t');
        EXPECT_EQ(rows.back().size(), columns) << line.toStdString();
    }
    return rows;
}

inline QStringList lines(std::initializer_list<const char16_t *> items)
{
    QStringList out;
    for (const char16_t *item : items)
        out << QString::fromUtf16(item);
    return out;
}

} // namespace yarwick::restriction::testing
