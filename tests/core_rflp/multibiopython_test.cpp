#include "core/rflp/multicompare.h"

#include "qstring_print.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace yarwick::rflp {
namespace {

    // Site starts of one entry in a record: every hit of the entry's sites,
    // less the offset a spacer hit is reported at.
    std::set<int> entryStarts(const QString &sequence, int index)
    {
        EnzymeSelection s;
        s.set(static_cast<std::size_t>(index));
        const SiteList list = buildSiteList(s, SiteWindow::Multi);
        const RecordSites sites(sequence, list);
        std::set<int> out;
        static const QRegularExpression group(QStringLiteral("-(\\d+)/"));
        for (qsizetype k = 0; k < list.sites.size(); ++k)
            for (const auto &m : group.globalMatch(sites.hitText(k)))
                out.insert(m.captured(1).toInt() - spacerOffset(list.labels[k]));
        return out;
    }

    // Five random 20 kb records; the expected starts come from Biopython's
    // own site search (tools/multi_biopython_hits.py).
    TEST(MultiBiopython, HitsPerRecordAgreeWithBiopython)
    {
        QFile file(QStringLiteral(YARWICK_TEST_DATA "/multi_biopython_hits.tsv"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QString sequence;
        int records = 0, entries = 0;
        std::size_t hits = 0;
        while (!file.atEnd()) {
            const QStringList f = QString::fromLatin1(file.readLine()).chopped(1).split(u'\t');
            if (f[0] == u"record") {
                sequence = f[1];
                ++records;
            } else if (f[0] == u"entry") {
                std::set<int> expected;
                for (const QString &p : f[3].split(u',', Qt::SkipEmptyParts))
                    expected.insert(p.toInt());
                EXPECT_EQ(entryStarts(sequence, f[1].toInt()), expected) << f[2].toStdString() << " record " << records;
                hits += expected.size();
                ++entries;
            }
        }
        EXPECT_EQ(records, 5);
        EXPECT_EQ(entries, 1000);
        EXPECT_GT(hits, 10000u);
    }

} // namespace
} // namespace yarwick::rflp
