// The multi-sequence searches against EMBOSS: word classes from wordcount
// and product lengths from primersearch (tools/multiprimer_references.py).
#include "core/primers/multisearch.h"
#include "core/primers/search.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace yarwick::primers;

namespace {

// Reads a FASTA file from the test data directory. A trimmed line that starts with ">" opens a
// record, and its remaining text becomes both the label and the last field. Each later line is
// appended to that record's sequence, and lines before the first header are dropped. If the file
// fails to open, a test failure is added and an empty list is still returned.
std::vector<MultiRecord> readFasta(const QString &name)
{
    QFile f(QStringLiteral(YARWICK_TEST_DATA) + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<MultiRecord> out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith('>'))
            out.push_back({ line.mid(1), {}, line.mid(1) });
        else if (!out.empty())
            out.back().sequence += line;
    }
    return out;
}

// Returns the tab-separated rows of a reference file. Empty lines and lines starting with "#" are
// skipped. Lines are not trimmed, so any blank at either end stays in the first or last column.
QList<QStringList> readRows(const QString &name)
{
    QFile f(QStringLiteral(YARWICK_TEST_DATA) + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<QStringList> rows;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.isEmpty() && !line.startsWith('#'))
            rows << line.split('\t');
    }
    return rows;
}

} // namespace

TEST(MultiReference, WordClassesAsWordcountSeesThem)
{
    // Every 12-letter window passes; the dinucleotide step is off.
    ConditionTexts t;
    t.lengthS = "12";
    t.gc = "50";
    t.rangeGC = "50";
    t.formula = "Basic";
    t.tmUser = "40";
    t.tmVar = "1000";
    t.repeat = "100";
    t.dinucleotide = "0";
    using Row = std::tuple<QString, QString, QString, QString>; // set, class, word, holders
    // A set ignores row order and collapses duplicates, so the check compares which rows exist,
    // not how many times each appears.
    std::set<Row> want;
    for (const QStringList &r : readRows("multiprimer_wordcount.tsv"))
        want.insert({ r[0], r[1], r[2], r[3] });
    // A floor of 1000 rows stops an empty or cut-short reference file from passing.
    ASSERT_GT(want.size(), 1000u);

    const std::vector<MultiRecord> all = readFasta("multiprimer_words.fa");
    std::set<Row> got;
    std::set<Row> gotAntisense;
    // Each set is searched on its own, using only the records whose label begins with "set1_" or
    // "set2_".
    for (const QString set : { "set1", "set2" }) {
        std::vector<MultiRecord> records;
        for (const MultiRecord &r : all)
            if (r.label.startsWith(set + "_"))
                records.push_back(r);
        const SharedOutcome o = sharedPrimerSearch(records, t, QLocale::c());
        // Turns each list line into a row of set, class, word and comma-joined holder labels. The
        // holders keep the order of the hits.
        auto add = [&](std::set<Row> &to, const MultiPrimerList &list, const QString &cls, bool antisense) {
            for (const MultiPrimerLine &l : list) {
                // Antisense lines show the reverse complement of the window.
                const QString window = antisense ? reverseComplement(l.primer) : l.primer;
                QStringList holders;
                for (const PrimerHit &h : l.hits) {
                    const MultiRecord &r = records[static_cast<size_t>(h.record)];
                    holders << r.label;
                    // indexOf finds the first occurrence, 0-based, or returns -1. With the +1, a
                    // hit on a later copy or a window that is absent (giving 0) fails.
                    EXPECT_EQ(r.sequence.indexOf(window) + 1, h.position);
                }
                to.insert({ set, cls, window, holders.join(',') });
            }
        };
        add(got, o.different, "1", false);
        add(got, o.same, "2", false);
        add(got, o.sameAllS, "all", false);
        add(gotAntisense, o.differentAS, "1", true);
        add(gotAntisense, o.sameAS, "2", true);
        add(gotAntisense, o.sameAllAS, "all", true);
    }
    EXPECT_EQ(got, want);
    // Once antisense primers are reverse-complemented, both strands must give exactly the same
    // rows as the single reference.
    EXPECT_EQ(gotAntisense, want);
}

TEST(MultiReference, ProductLengthsAsPrimersearchFindsThem)
{
    ConditionTexts t;
    t.lengthS = "20";
    t.gc = "50";
    t.rangeGC = "5";
    t.formula = "Simple";
    t.tmUser = "52.6";
    t.tmVar = "1";
    t.repeat = "2";
    t.dinucleotide = "1";
    const std::vector<MultiRecord> records = readFasta("multiprimer_indels.fa");
    ASSERT_EQ(records.size(), 3u);
    const LengthOutcome o = lengthPolymorphismSearch(records, t, QLocale::c());
    const QList<QStringList> want = readRows("multiprimer_primersearch.tsv");
    // The counts must match before any want[i] is read.
    ASSERT_EQ(o.size(), want.size());
    for (qsizetype i = 0; i < o.size(); ++i) {
        const LengthPair p = o.pair(i);
        // The columns are: first label, second label, sense line, antisense line, first length,
        // second length.
        const QStringList got { records[static_cast<size_t>(p.first)].label,
            records[static_cast<size_t>(p.second)].label, o.senseLine(records, i), o.antisenseLine(records, i),
            QString::number(p.firstLength), QString::number(p.secondLength) };
        ASSERT_EQ(got, want[i]) << i;
        // The length line joins those columns. For example, labels A and B with lengths 312 and
        // 318 give "A>=312-B>=318".
        EXPECT_EQ(o.lengthLine(records, i), want[i][0] + ">=" + want[i][4] + "-" + want[i][1] + ">=" + want[i][5]);
    }
}
