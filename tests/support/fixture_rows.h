#pragma once

// The rows of a tab-separated reference fixture in tests/data; lines that
// are empty or begin with "#" are left out. Each row must have the given
// number of columns.

#include "core/common/textfile.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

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
