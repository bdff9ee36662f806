#pragma once
// The searches of the multi-sequence primer window: primers found in
// exactly one record, in exactly two, or in every record of three or more,
// on both strands; pairs of unique primers that differ only in their 3'
// base (SNP primers); and primer pairs whose product length differs
// between two records (length polymorphism).
//
// Every search is built on one index of the records' windows that pass its
// test (window text to the records holding it and its first position in
// each), so a count or a first position is a lookup, not a scan of a
// record. The output, its order, its duplicates and its first-occurrence
// positions are those of the step-by-step description the window documents.

#include "core/primers/conditions.h"
#include "core/primers/multiconditions.h"
#include "core/primers/multirecords.h"
#include "core/primers/search.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace yarwick::primers {

/// Where a primer lies: record index (0-based, the store's order) and its
/// first position there (1-based).
struct PrimerHit {
    int record = 0;
    int position = 0;
    friend bool operator==(const PrimerHit &, const PrimerHit &) = default;
};

/// One line of a result list with what it was built from.
struct MultiPrimerLine {
    QString text; ///< the line as the list shows it
    QString primer; ///< the primer 5'->3' (the line's first L letters)
    std::vector<PrimerHit> hits; ///< the records named in the line, in order
    friend bool operator==(const MultiPrimerLine &, const MultiPrimerLine &) = default;
};
using MultiPrimerList = std::vector<MultiPrimerLine>;

/// The texts of a list, in order.
QStringList lineTexts(const MultiPrimerList &list);

/// "primer,label>position": a primer found in one record only.
QString uniquePrimerLine(const QString &primer, const QString &label, int position);
/// "primer," then "-label>position" for each record holding it, in order.
QString sharedPrimerLine(
    const QString &primer, const std::vector<PrimerHit> &hits, const std::vector<MultiRecord> &records);

/// What the unique and shared primer search leaves.
struct SharedOutcome {
    int length = 0; ///< L the search ran with
    QStringList poolSense; ///< LBSecA: passing sense windows, first discovery order
    QStringList poolAntisense; ///< LBSecAAS: record-strand windows whose reverse complement passed
    MultiPrimerList different; ///< LBDifferent
    MultiPrimerList differentAS; ///< LBDifferentAS (primer = reverse complement)
    MultiPrimerList same; ///< LBSame
    MultiPrimerList sameAS; ///< LBSameAS
    MultiPrimerList sameAllS; ///< LBSameAllS (three or more records)
    MultiPrimerList sameAllAS; ///< LBSameAllAS
    MultiPrimerList bestS; ///< LBBestS: SNP pairs of `different`
    MultiPrimerList bestAS; ///< LBBestAS: SNP pairs of `differentAS`
    std::vector<MultiNotice> notices; ///< not-found messages in the order shown
    bool allRecordLists = false; ///< more than two records: the all-records lists are shown

    /// The 3'-distinct question is asked.
    bool asksBestPrimers() const { return !bestS.empty() || !bestAS.empty(); }
};

/// FuncionSimDif on records paired by place. Every window of L letters
/// (the last one included; a record shorter than L offers none) is tested
/// on the sense strand and, as its reverse complement, on the antisense
/// strand; EditDINT "0" switches the dinucleotide step off. Then the SNP
/// pairing of the two unique lists. Throws ConversionError when a
/// condition does not convert.
SharedOutcome sharedPrimerSearch(
    const std::vector<MultiRecord> &records, const ConditionTexts &texts, const QLocale &locale = QLocale());

/// BtnBestPrimers on one unique list: for i < j with equal keys (the first
/// L - 1 characters, exact), line i then line j, ordered by i then j; a
/// line sharing its key with k others is copied k times.
MultiPrimerList bestPrimerPairs(const MultiPrimerList &unique, int length);
/// The same on plain lines (a list the user has cut lines from).
QStringList bestPrimerPairs(const QStringList &uniqueLines, int length);

/// One length-polymorphism pair: the upstream and downstream windows of
/// the first record and their first positions in both records.
struct LengthPair {
    int first = 0; ///< record index of the first sequence (earlier in the store)
    int second = 0; ///< record index of the second sequence
    int upstream = 0; ///< first position of the upstream primer in the first record
    int downstream = 0; ///< first position of the downstream window in the first record
    int secondUpstream = 0; ///< the same two in the second record
    int secondDownstream = 0;
    int firstLength = 0; ///< product length in the first record
    int secondLength = 0; ///< product length in the second record
    friend bool operator==(const LengthPair &, const LengthPair &) = default;
};

/// What the length-polymorphism search leaves. A loose search lists
/// millions of pairs, so a pair is kept as the places of its two windows in
/// the first sequence's candidate table and the later record (12 bytes, not
/// the 32 of a LengthPair)); the window's three lists are built from the
/// pairs when read.
class LengthOutcome {
public:
    int length = 0; ///< L the search ran with
    std::vector<MultiNotice> notices; ///< NoLengthPairs or TooManyPairs
    bool cut = false; ///< stopped at the limit (kMaxPairs unless told)

    qsizetype size() const { return static_cast<qsizetype>(m_found.size()); }
    bool empty() const { return m_found.empty(); }
    /// Pair i, in discovery order.
    LengthPair pair(qsizetype i) const;
    /// Every pair, in discovery order.
    std::vector<LengthPair> pairs() const;
    /// ListBoxSense line i: the upstream primer.
    QString senseLine(const std::vector<MultiRecord> &records, qsizetype i) const;
    /// ListBoxAntiSense line i: the reverse complement of the downstream window.
    QString antisenseLine(const std::vector<MultiRecord> &records, qsizetype i) const;
    /// LBSEQ line i: "label1>=n1-label2>=n2".
    QString lengthLine(const std::vector<MultiRecord> &records, qsizetype i) const;

private:
    friend LengthOutcome lengthPolymorphismSearch(
        const std::vector<MultiRecord> &, const ConditionTexts &, const QLocale &, qsizetype);
    // A first sequence's candidates: their first positions there and, row
    // by row, in each later record (0 where absent).
    struct Candidates {
        size_t later = 0;
        std::vector<int> firstS;
        std::vector<int> firstT;
    };
    struct Found {
        int u; ///< upstream candidate
        int v; ///< downstream candidate
        int t; ///< later record, 0-based after the first sequence
    };
    std::vector<Candidates> m_firsts; // by first sequence
    std::vector<qsizetype> m_start; // by first sequence: its first pair
    std::vector<Found> m_found;
};

/// "label1>=n1-label2>=n2".
QString ampliconLengthLine(const QString &firstLabel, int firstLength, const QString &secondLabel, int secondLength);

/// FuncionDelIn on records paired by place: for each record S, candidates
/// are its windows (last one included) that occur in another record and
/// pass the candidate test (EditRepeat and EditDINT "0" count as 1); for
/// each candidate pair U, V in candidate order whose first positions in S
/// are d1 > 0 apart, and each later record T holding both d2 > 0 apart with
/// d2 != d1, one pair. The list stops at `limit` pairs (cut set, with the
/// TooManyPairs message). Throws ConversionError when a condition does not
/// convert.
LengthOutcome lengthPolymorphismSearch(const std::vector<MultiRecord> &records, const ConditionTexts &texts,
    const QLocale &locale = QLocale(), qsizetype limit = kMaxPairs);

/// The parts of an AmpliconLengthLine. The names keep their ">"; the second
/// name starts after the "-" that follows the first product length, so a
/// name holding "-" reads right.
struct LengthLineParts {
    QString firstName;
    int firstLength = 0;
    QString secondName;
    int secondLength = 0;
    friend bool operator==(const LengthLineParts &, const LengthLineParts &) = default;
};
/// Nothing when the line is not of that form.
std::optional<LengthLineParts> parseLengthLine(const QString &line);

} // namespace yarwick::primers
