#pragma once
// Random texts over a given alphabet, for the frame tests' many cases.

#include <QRandomGenerator>
#include <QString>

#include <cstring>

inline QString randomText(QRandomGenerator &rng, qsizetype n, const char *alphabet)
{
    const int k = int(strlen(alphabet));
    QString s;
    for (qsizetype i = 0; i < n; ++i)
        s += QChar(alphabet[rng.bounded(k)]);
    return s;
}
