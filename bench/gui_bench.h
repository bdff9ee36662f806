#pragma once
// Shared by the window benchmarks: every message box answered Yes, a random
// DNA text of a given length from a fixed seed, and the program around them.

#include "gui/app/Inicio_form1.h"
#include "gui/platform/application.h"
#include "gui/platform/messages.h"
#include "gui/platform/progress.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace yarwick::bench {

// Notes when each report comes, without cancelling: the first one, and
// the longest stretch without one (from the press on), which is how late
// the box can show after its first second.
class ReportTimes : public platform::ProgressResponder {
public:
    bool report(const QString &, double) override
    {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        if (firstMs < 0)
            firstMs = now;
        longestGapMs = std::max(longestGapMs, now - lastMs);
        lastMs = now;
        return true;
    }
    void start()
    {
        firstMs = -1;
        lastMs = 0;
        longestGapMs = 0;
        clock.start();
    }
    QElapsedTimer clock;
    double firstMs = -1;
    double lastMs = 0;
    double longestGapMs = 0;
};

/// Runs press once per iteration with its reports timed; afterwards, when
/// given, runs untimed after each. Writes the worst first report and the
/// worst wait between reports over the iterations as counters.
inline void timeReports(
    benchmark::State &state, const std::function<void()> &press, const std::function<void()> &afterwards = {})
{
    ReportTimes times;
    platform::ProgressResponder *previous = platform::setProgressResponder(&times);
    double firstMs = 0;
    double gapMs = 0;
    for (auto _ : state) {
        times.start();
        press();
        QCoreApplication::processEvents();
        firstMs = std::max(firstMs, times.firstMs);
        gapMs = std::max(gapMs, times.longestGapMs);
        if (afterwards) {
            state.PauseTiming();
            afterwards();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    platform::setProgressResponder(previous);
    state.counters["first_report_ms"] = firstMs;
    state.counters["longest_gap_ms"] = gapMs;
}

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

/// The most memory the process has held so far, in megabytes: run one size
/// per process to read it per size.
inline double peakMemoryMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

/// The memory the process holds now, in megabytes.
inline double residentMemoryMb()
{
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The process's peak, and its rise over what it held before the
/// benchmark made its text, as counters beside the text's own size (two
/// bytes a character). Run one benchmark and size per process to read them.
inline void reportPeakRise(benchmark::State &state, double before)
{
    const double peak = peakMemoryMb();
    state.counters["peak_MB"] = peak;
    state.counters["rise_MB"] = peak - before;
    state.counters["text_MB"] = double(state.range(0) * qsizetype(sizeof(QChar))) / (1024.0 * 1024.0);
}

/// The heap in use now, in megabytes.
inline double heapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1e6;
}

/// The heap in use now and the most memory the process has held so far, in
/// megabytes, beside the text's own size (two bytes a character), as
/// counters of the benchmark. Run one size alone for its own peak.
inline void reportPeakMemory(benchmark::State &state)
{
    state.counters["heap_MB"] = heapMegabytes();
    state.counters["peak_MB"] = peakMemoryMb();
    state.counters["text_MB"] = double(state.range(0) * qsizetype(sizeof(QChar))) / 1e6;
}

/// The start-up windows, with the main window shown at the given size.
inline void showMainWindow(QSize size)
{
    root::createStartupWindows();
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
