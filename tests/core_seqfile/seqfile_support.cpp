/*
 * Builds test inputs: raw file bytes from lines, and format records parsed from their texts.
 */
#include "seqfile_support.h"

#include "core/common/textfile.h"

#include <gtest/gtest.h>

namespace seqfiletest {

QByteArray fileBytes(const QStringList &lines, const QByteArray &lineBreak)
{
    QByteArray out;
    for (const QString &l : lines)
        out += yarwick::text::toCp1252(l) + lineBreak;
    return out;
}

QList<yarwick::seqfile::FormatRecord> records(const QStringList &texts)
{
    QList<yarwick::seqfile::FormatRecord> out;
    for (const QString &t : texts) {
        const auto r = yarwick::seqfile::FormatRecord::parse(t);
        EXPECT_TRUE(r.has_value()) << t.toStdString();
        // A text that fails to parse is left out after failing the expectation, so later records
        // shift up by one.
        if (r)
            out.append(*r);
    }
    return out;
}

} // namespace seqfiletest
