// Progress with Cancel: reports reach the responder, Cancel sticks, and a
// short command opens no box.
#include "gui/platform/progress.h"

#include "test_responders.h"

#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QWidget>

using yarwick::platform::Progress;

TEST(Progress, CancelStopsAtTheFirstReportPastItAndStays)
{
    yarwick::test::ScriptedProgress user;
    user.cancelAt = 0.5;
    QWidget window;
    Progress progress(&window, "Aligning");
    // The callable from callback() reports to this same Progress, so a Cancel seen through it
    // shows in cancelled().
    auto report = progress.callback();
    EXPECT_TRUE(report(0.0));
    EXPECT_TRUE(report(0.25));
    EXPECT_FALSE(report(0.5));
    EXPECT_TRUE(progress.cancelled());
    // Later reports are refused without asking again.
    EXPECT_FALSE(report(0.75));
    // 0.75 is absent from what the user saw: once cancelled, a report is refused without reaching
    // the responder.
    EXPECT_EQ(user.fractions, (QList<double> { 0.0, 0.25, 0.5 }));
    EXPECT_EQ(user.labels.value(0), "Aligning");
}

TEST(Progress, FractionsOutsideTheRangeAreClamped)
{
    yarwick::test::ScriptedProgress user;
    Progress progress(nullptr, "x");
    // Out of range fractions are still accepted: -1.0 is reported as 0.0 and 7.0 as 1.0.
    EXPECT_TRUE(progress.report(-1.0));
    EXPECT_TRUE(progress.report(7.0));
    EXPECT_EQ(user.fractions, (QList<double> { 0.0, 1.0 }));
}

TEST(Progress, AShortCommandOpensNoBox)
{
    QWidget window;
    {
        Progress progress(&window, "Quick");
        // A hundred and one quick reports inside one scope finish before any box is due, so the
        // window gets no QProgressDialog child.
        for (int i = 0; i <= 100; ++i)
            EXPECT_TRUE(progress.report(i / 100.0));
    }
    EXPECT_TRUE(window.findChildren<QProgressDialog *>().isEmpty());
}
