// What each cloning-vector window is, beside its set's data: class, caption,
// opener button, designed sizes and its commands' captions.
#include "gui/restriction/vectorwindows.h"

#include <gtest/gtest.h>

namespace yarwick::restriction {
namespace {

    // Rows are compared by index, so the expected table must follow the order of vectorWindows().
    // The size is checked first with ASSERT so the loop cannot run past the end.
    TEST(VectorWindows, TableHoldsEachWindowsDesign)
    {
        const struct {
            VectorKind kind;
            const char *formClass;
            const char *caption;
            const char *opener;
            const char *openerCaption;
            QSize size;
            int circularWidth;
        } expected[] = {
            { VectorKind::PGemT, "TForm5", "pGEMT", "ButOPENpGEMT", "pGEM-T", QSize(245, 391), 242 },
            { VectorKind::PGemTEv, "TForm6", "pGEMT-EV", "ButOpenpGEMTEV", "pGEMT-EV", QSize(252, 428), 243 },
            { VectorKind::PcDna3, "TForm7", "pcDNA3", "ButOPENpCDNA", "pcDNA", QSize(252, 327), 242 },
            { VectorKind::PEgfpC1, "TForm8", "pEGFP-C1", "ButOPENpegfpc1", "pEGFP-C1", QSize(254, 455), 242 },
            { VectorKind::PEgfpN1, "TForm9", "pEGFP-N1", "ButOPENpegfpn1", "pEGFP-N1", QSize(251, 523), 242 },
            { VectorKind::PBc, "TForm24", "pBC", "ButOPENpBlueScript", "pBlueScript KS", QSize(257, 552), 242 },
        };
        ASSERT_EQ(vectorWindows().size(), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            const auto &e = expected[i];
            const VectorWindow &w = vectorWindows()[i];
            // Labels any failure with the window's caption.
            SCOPED_TRACE(e.caption);
            EXPECT_EQ(w.kind, e.kind);
            // The lookup by kind must return the very entry of the table, not a copy, so the
            // addresses are compared.
            EXPECT_EQ(&vectorWindow(e.kind), &w);
            EXPECT_EQ(w.formClass, QString::fromUtf8(e.formClass));
            EXPECT_EQ(w.shape.caption, QString::fromUtf8(e.caption));
            EXPECT_TRUE(w.shape.spanishCaption.isEmpty()) << "the caption stays in Spanish";
            EXPECT_EQ(w.openerButton, QString::fromUtf8(e.opener));
            EXPECT_EQ(w.openerCaption, QString::fromUtf8(e.openerCaption));
            EXPECT_EQ(w.clientSize, e.size);
            // Every window's circular-cut width is 242 except pGEMT-EV, which has 243.
            EXPECT_EQ(w.cutCircularWidth, e.circularWidth);
            EXPECT_TRUE(w.shape.designedSize.isEmpty()) << "kept at its designed size, not fitted";
            // Exactly two commands in this order: linear cut first, then circular cut.
            ASSERT_EQ(w.shape.captions.size(), 2u);
            EXPECT_EQ(w.shape.captions[0].spanish, u"Cortar lineal");
            EXPECT_EQ(w.shape.captions[1].spanish, u"Cortar circular");
        }
    }

} // namespace
} // namespace yarwick::restriction
