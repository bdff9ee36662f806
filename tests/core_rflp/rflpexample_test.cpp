/*
 * Checks the built-in two-sequence example: each sequence's length, its opening bases, its count
 * of each base and the second one's tail. It also checks that lineUp sends the pair to global
 * alignment rather than a containment or orientation case, and that aligning with the RFLP options
 * succeeds with more than 2000 matching columns.
 */
#include "core/rflp/rflpexample.h"
#include "core/rflp/rflprun.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

namespace yarwick::rflp {
namespace {

    // Expected counts of A, C, G and T, in that order.
    struct Counts {
        qsizetype a, c, g, t;
    };

    TEST(RflpExample, PairMeetsItsStatedProperties)
    {
        const struct {
            QString seq;
            qsizetype length;
            const char *head;
            Counts counts;
        } cases[] = {
            { exampleSequenceA(), 2267, "AGGAGGCCTGCATCAGCAGTATTGGGCTTT", { 447, 691, 559, 570 } },
            { exampleSequenceB(), 2306, "GGGCATCAGCAGTATTGGGCTTTGCAGTGG", { 483, 669, 555, 599 } },
        };
        // The four counts add up to each stated length (447+691+559+570 = 2267), so no other
        // letters are present.
        for (const auto &c : cases) {
            EXPECT_EQ(c.seq.size(), c.length);
            EXPECT_TRUE(c.seq.startsWith(QLatin1StringView(c.head)));
            EXPECT_EQ(c.seq.count(u'A'), c.counts.a);
            EXPECT_EQ(c.seq.count(u'C'), c.counts.c);
            EXPECT_EQ(c.seq.count(u'G'), c.counts.g);
            EXPECT_EQ(c.seq.count(u'T'), c.counts.t);
        }
        EXPECT_TRUE(exampleSequenceB().endsWith(QStringLiteral("GTC") + QString(17, u'A')));
    }

    TEST(RflpExample, PairGoesToTheGlobalAlignment)
    {
        const QString a = exampleSequenceA(), b = exampleSequenceB();
        // Neither sequence contains the other in any orientation, so lineUp leaves the pair to the
        // global aligner.
        EXPECT_EQ(lineUp(a, b).how, LineUp::Global);
        const auto out = alignment::align(a, b, rflpAlignmentOptions());
        // The alignment must not be refused for size, or the result is empty.
        ASSERT_FALSE(out.refused);
        // Related sequences: most columns match.
        EXPECT_GT(out.result.matches, 2000);
    }

} // namespace
} // namespace yarwick::rflp
