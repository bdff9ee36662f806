#pragma once
// The rich-text files under tests/data/rtf (made by tools/make_rtf_fixtures.sh).

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(YARWICK_TEST_DATA "/rtf/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}
