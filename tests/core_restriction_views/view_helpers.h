/*
 * Helpers shared by the restriction view tests, including lines, which turns UTF-16 literals into
 * a QStringList so expected lists can be written inline.
 */
#pragma once

// Helpers shared by the restriction view tests.

#include "../core_restriction/qstring_print.h"
#include "../core_restriction/search_helpers.h"

#include "fixture_rows.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace yarwick::restriction::testing {

// Keeps the given order, and an empty list of items gives an empty list.
inline QStringList lines(std::initializer_list<const char16_t *> items)
{
    QStringList out;
    for (const char16_t *item : items)
        out << QString::fromUtf16(item);
    return out;
}

} // namespace yarwick::restriction::testing
