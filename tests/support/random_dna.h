#pragma once
// Random bases for long-sequence tests: the same seed gives the same text.

#include <QRandomGenerator>
#include <QString>

namespace yarwick::test {

inline QString randomDna(qsizetype n, quint32 seed)
{
    QRandomGenerator rng(seed);
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        s[i] = QChar("ACGT"[rng.bounded(4)]);
    return s;
}

} // namespace yarwick::test
