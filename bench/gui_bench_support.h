#pragma once
// What the window benchmarks share: every message box answered Yes, and a
// random DNA text of a given length (fixed seed).

#include "gui/platform/messages.h"

#include <QRandomGenerator>
#include <QString>

namespace yarwick::bench {

struct AnswerYes : platform::MessageResponder {
    platform::Answer answer(const platform::MessageBox &) override { return platform::Answer::Yes; }
};

inline QString randomDna(qsizetype n)
{
    QRandomGenerator rng(7);
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        s[i] = QChar("ACGT"[rng.bounded(4)]);
    return s;
}

} // namespace yarwick::bench
