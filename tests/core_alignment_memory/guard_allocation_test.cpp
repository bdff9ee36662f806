// The size guards of the method and experiment panels answer before they
// allocate: this executable counts every byte operator new hands out.

#include "core/alignment/experiment.h"
#include "core/alignment/globalalignment.h"
#include "core/alignment/methods.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

namespace {
std::atomic<std::size_t> g_allocated { 0 };
}

void *operator new(std::size_t size)
{
    g_allocated += size;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

using namespace yarwick::alignment;

TEST(GuardAllocation, OversizedPairsAreRefusedWithoutTheirMatrices)
{
    const QString a(30'000, u'A');
    const QString b(40'000, u'C');
    struct Case {
        const char *method;
        std::function<bool()> refused;
    };
    const Case cases[] = {
        { "Align Method 2", [&] { return alignMethod2(a, b).refused; } },
        { "panel alignment", [&] { return runPanelMethod(PanelMethod::AllPasses, a, b).refused; } },
        { "equal-matrix", [&] { return equalMatrixMethod(a, b, {}).refused; } },
        { "progressive", [&] { return progressiveMethod(a, b, {}).refused; } },
        { "block-anchored", [&] { return blockAnchoredMethod(a, b, QString(), {}).refused; } },
    };
    for (const Case &c : cases) {
        const std::size_t before = g_allocated;
        EXPECT_TRUE(c.refused()) << c.method;
        // 1.2e9 cells: even a bit per cell would be 150 MB.
        EXPECT_LT(g_allocated - before, 4096u) << c.method;
    }
}

TEST(GuardAllocation, AllowedPairTakesTwoBitsPerCell)
{
    const QString a(2000, u'A');
    const QString b(3000, u'C');
    const std::size_t before = g_allocated;
    EXPECT_FALSE(panelAlign(a, b).refused);
    // 6e6 cells at two bits each, plus rows and rolling score rows.
    EXPECT_LT(g_allocated - before, 6'000'000u / 4 + 200'000u);
}

// The global alignment keeps no trace of the whole matrix: a 3 kb pair takes
// less than half of what two bits per cell would.
TEST(GuardAllocation, GlobalAlignmentHoldsNoWholeTrace)
{
    QString a;
    for (int k = 0; k < 3000; ++k)
        a += QChar(u"ACGT"[(k * 7 + k / 3) % 4]);
    const QString b = a.mid(100) + a.left(100);
    const std::size_t before = g_allocated;
    const Outcome out = align(a, b);
    EXPECT_FALSE(out.refused);
    EXPECT_EQ(out.result.rowA.size(), out.result.rowB.size());
    EXPECT_LT(g_allocated - before, 3000u * 3000u / 4 / 2);
}
