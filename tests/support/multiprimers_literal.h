/*
 * Brute-force versions of the multi-sequence primer searches. literalShared collects candidate
 * windows from every record into sense and antisense pools. It then counts how many records hold
 * each window and files it as a one-record, two-record or all-record primer. literalBest pairs
 * one-record primers that share all but their last base. literalLengthLines reports primer pairs
 * whose spacing differs between two records.
 */
#pragma once
// The multi-sequence primer searches as the window's documentation walks
// them: a substring search for every count and first position, a list scan
// for every duplicate. Slow by design; the tests pin the indexed searches'
// output to it on small inputs and the benchmark times it.

#include "core/primers/conditions.h"
#include "core/primers/multiconditions.h"
#include "core/primers/multirecords.h"
#include "core/primers/multisearch.h"
#include "core/primers/search.h"

#include <QStringList>

#include <vector>

namespace yarwick::primers::literal {

// All lists are filled by literalShared: pools hold raw windows, the others hold
// "primer,label>position" lines.
struct Literal {
    QStringList poolS, poolAS, diff, diffAS, same, sameAS, allS, allAS, bestS, bestAS;
    std::vector<MultiNotice> notices;
};

inline QStringList literalBest(const QStringList &lines, int length)
{
    QStringList out;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        for (qsizetype j = i + 1; j < lines.size(); ++j)
            if (lines[i].left(std::max(0, length - 1)) == lines[j].left(std::max(0, length - 1)))
                out << lines[i] << lines[j];
    return out;
}

inline Literal literalShared(const std::vector<MultiRecord> &records, const ConditionTexts &texts)
{
    Literal out;
    const int length = toInt(texts.lengthS);
    CandidateTest::Rules rules = CandidateTest::rulesFor(texts, texts.tmUser, texts.tmVar, true);
    // A dinucleotide setting of "0" switches that rule off through -1.
    if (texts.dinucleotide == "0")
        rules.dinucleotide = -1;
    const CandidateTest test(rules, length);
    for (const MultiRecord &r : records) {
        const QString entry = entryWithoutFolder(r.entry) + ">";
        // m is a 1-based start; the loop is skipped when the sequence is shorter than length or
        // length is not positive.
        for (qsizetype m = 1; length > 0 && m <= r.sequence.size() - length + 1; ++m) {
            const QString w = r.sequence.mid(m - 1, length);
            if (test.passes(w) && !out.poolS.contains(w))
                out.poolS << w;
        }
        // The pools collect across records, so this notice can only fire for records up to the
        // first one that yields a primer.
        if (out.poolS.isEmpty())
            out.notices.push_back({ MultiMessage::NoSensePrimers, 0, 0, entry });
        for (qsizetype m = 1; length > 0 && m <= r.sequence.size() - length + 1; ++m) {
            const QString w = r.sequence.mid(m - 1, length);
            // An antisense window is tested as its reverse complement but stored as it stands, so
            // the record scan below searches the sequence text directly.
            if (test.passes(reverseComplement(w)) && !out.poolAS.contains(w))
                out.poolAS << w;
        }
        if (out.poolAS.isEmpty())
            out.notices.push_back({ MultiMessage::NoAntisensePrimers, 0, 0, entry });
    }
    const qsizetype n = static_cast<qsizetype>(records.size());
    auto lists = [&](const QStringList &pool, bool as, QStringList &one, QStringList &two, QStringList &all) {
        for (const QString &p : pool) {
            const QString primer = as ? reverseComplement(p) : p;
            int count = 0;
            QString collected;
            QString single;
            for (const MultiRecord &r : records)
                if (r.sequence.contains(p)) {
                    ++count;
                    // indexOf finds the first occurrence; +1 makes it 1-based, as in "-A>5-B>12"
                    // for two records.
                    const QString pos = QString::number(r.sequence.indexOf(p) + 1);
                    collected += "-" + r.label + ">" + pos;
                    single = r.label + ">" + pos;
                }
            if (count == 1)
                one << primer + "," + single;
            else if (count == 2)
                two << primer + "," + collected;
            else if (count == n && n >= 3)
                all << primer + "," + collected;
        }
    };
    lists(out.poolS, false, out.diff, out.same, out.allS);
    lists(out.poolAS, true, out.diffAS, out.sameAS, out.allAS);
    out.bestS = literalBest(out.diff, length);
    out.bestAS = literalBest(out.diffAS, length);
    return out;
}

inline QStringList literalLengthLines(const std::vector<MultiRecord> &records, const ConditionTexts &texts)
{
    QStringList out;
    const int length = toInt(texts.lengthS);
    const CandidateTest test(CandidateTest::rulesFor(texts, texts.tmUser, texts.tmVar, true), length);
    for (size_t s = 0; s < records.size(); ++s) {
        const QString &S = records[s].sequence;
        QStringList cand;
        for (qsizetype p = 1; length > 0 && p <= S.size() - length + 1; ++p) {
            const QString w = S.mid(p - 1, length);
            bool elsewhere = false;
            for (size_t o = 0; o < records.size(); ++o)
                elsewhere = elsewhere || (o != s && records[o].sequence.contains(w));
            if (elsewhere && test.passes(w))
                cand << w;
        }
        for (const QString &u : cand)
            for (const QString &v : cand) {
                // Distances use first occurrences; only pairs with u before v count.
                const qsizetype d1 = S.indexOf(v) - S.indexOf(u);
                if (d1 <= 0)
                    continue;
                for (size_t t = s + 1; t < records.size(); ++t) {
                    const QString &T = records[t].sequence;
                    // A record missing either window gives 0 and is skipped. The amplicon spans d
                    // plus one primer: u at 10, v at 110, length 20 gives 120.
                    const qsizetype d2 = T.contains(u) && T.contains(v) ? T.indexOf(v) - T.indexOf(u) : 0;
                    if (d2 > 0 && d2 != d1)
                        out << u + "|" + reverseComplement(v) + "|"
                                + ampliconLengthLine(
                                    records[s].label, int(d1 + length), records[t].label, int(d2 + length));
                }
            }
    }
    return out;
}

} // namespace yarwick::primers::literal
