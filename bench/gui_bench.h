#pragma once
// Shared by the window benchmarks: every message box answered Yes, a random
// DNA text of a given length from a fixed seed, and the program around them.

#include "gui/app/Inicio_form1.h"
#include "gui/app/startup.h"
#include "gui/platform/application.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QSize>
#include <QString>

#include <functional>

namespace yarwick::bench {

struct AnswerYes : platform::MessageResponder {
    platform::Answer answer(const platform::MessageBox &) override { return platform::Answer::Yes; }
};

inline QString randomDna(qsizetype n, quint32 seed = 7)
{
    QRandomGenerator rng(seed);
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        s[i] = QChar("ACGT"[rng.bounded(4)]);
    return s;
}

/// The most memory the process has held so far, in megabytes (Linux; 0
/// elsewhere): run one size per process to read it per size.
inline double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

/// The start-up windows, with the main window shown at the given size.
inline void showMainWindow(QSize size)
{
    app::createStartupWindows();
    Form1->resize(size);
    Form1->show();
}

/// Runs the registered benchmarks offscreen inside the program's own
/// application object, every message box answered by \a answers; \a setUp
/// opens the windows they drive.
inline int runWindowBenchmarks(
    int argc, char **argv, platform::MessageResponder &answers, const std::function<void()> &setUp)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    platform::setMessageResponder(&answers);
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::releaseAllWindows();
    return 0;
}

} // namespace yarwick::bench
