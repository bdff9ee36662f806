#include "core/primers/multisearch.h"

#include "core/primers/search.h"

namespace yarwick::primers {

QStringList lineTexts(const MultiPrimerList &list)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(list.size()));
    for (const MultiPrimerLine &l : list)
        out << l.text;
    return out;
}

QString uniquePrimerLine(const QString &primer, const QString &label, int position)
{
    return primer + u',' + label + u'>' + QString::number(position);
}

QString sharedPrimerLine(
    const QString &primer, const std::vector<PrimerHit> &hits, const std::vector<MultiRecord> &records)
{
    QString out = primer + u',';
    for (const PrimerHit &h : hits)
        out += u'-' + records[static_cast<size_t>(h.record)].label + u'>' + QString::number(h.position);
    return out;
}

SharedOutcome sharedPrimerSearch(const std::vector<MultiRecord> &, const ConditionTexts &, const QLocale &)
{
    return {};
}

MultiPrimerList bestPrimerPairs(const MultiPrimerList &, int)
{
    return {};
}

QStringList bestPrimerPairs(const QStringList &, int)
{
    return {};
}

QString LengthOutcome::senseLine(const std::vector<MultiRecord> &records, qsizetype i) const
{
    const LengthPair &p = pairs[static_cast<size_t>(i)];
    return records[static_cast<size_t>(p.first)].sequence.mid(p.upstream - 1, length);
}

QString LengthOutcome::antisenseLine(const std::vector<MultiRecord> &records, qsizetype i) const
{
    const LengthPair &p = pairs[static_cast<size_t>(i)];
    return reverseComplement(QStringView(records[static_cast<size_t>(p.first)].sequence).mid(p.downstream - 1, length));
}

QString LengthOutcome::lengthLine(const std::vector<MultiRecord> &records, qsizetype i) const
{
    const LengthPair &p = pairs[static_cast<size_t>(i)];
    return ampliconLengthLine(records[static_cast<size_t>(p.first)].label, p.firstLength,
        records[static_cast<size_t>(p.second)].label, p.secondLength);
}

QStringList LengthOutcome::senseLines(const std::vector<MultiRecord> &records) const
{
    QStringList out;
    for (qsizetype i = 0; i < size(); ++i)
        out << senseLine(records, i);
    return out;
}

QStringList LengthOutcome::antisenseLines(const std::vector<MultiRecord> &records) const
{
    QStringList out;
    for (qsizetype i = 0; i < size(); ++i)
        out << antisenseLine(records, i);
    return out;
}

QStringList LengthOutcome::lengthLines(const std::vector<MultiRecord> &records) const
{
    QStringList out;
    for (qsizetype i = 0; i < size(); ++i)
        out << lengthLine(records, i);
    return out;
}

QString ampliconLengthLine(const QString &firstLabel, int firstLength, const QString &secondLabel, int secondLength)
{
    return firstLabel + QStringLiteral(">=") + QString::number(firstLength) + u'-' + secondLabel + QStringLiteral(">=")
        + QString::number(secondLength);
}

LengthOutcome lengthPolymorphismSearch(const std::vector<MultiRecord> &, const ConditionTexts &, const QLocale &)
{
    return {};
}

std::optional<LengthLineParts> parseLengthLine(const QString &)
{
    return std::nullopt;
}

} // namespace yarwick::primers
