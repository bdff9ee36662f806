// The example sequence's reading-frame maps and translation graph, painted
// by the shared renderer and compared with committed pictures.

#include "core/app/examplesequence.h"
#include "core/translation/frames.h"
#include "core/translation/graph.h"
#include "core/translation/orfmap.h"
#include "gui/pictures/picturerenderer.h"

#include "reference_pictures.h"

#include <gtest/gtest.h>

using namespace yarwick;
using namespace yarwick::translation;
using yarwick::testing::compareWithReference;
using yarwick::testing::top;

namespace {

// Bases and frames are recomputed for each test; loaded takes a frame number from 1 to 3 and reads
// frames[k - 1].
struct Example {
    QString bases = exampleSequence();
    FrameTexts frames = standardFrames(bases);
    LoadedFrame loaded(int k) const { return loadFrame(frames[k - 1]); }
};

} // namespace

TEST(TranslationPictures, ExampleOrfMapsMatchTheirReferences)
{
    const Example ex;
    const qsizetype length = ex.bases.size();

    // Over all frames frame 3 wins: 465 amino acids from base 102.
    const LargestOrf best = largestOrf(ex.loaded(3));
    ASSERT_EQ(best.base(), 102);
    compareWithReference(top(platform::renderDisplayList(largestInAllMap(length, best, false)), 120),
        QStringLiteral("orf_example_largest"));

    const NestedListing nested = nestedOrfs(ex.loaded(1));
    // The nested listing of frame 1 holds 23 ORFs, drawn against the full sequence length with
    // frame number 1.
    ASSERT_EQ(nested.orfs.size(), 23u);
    compareWithReference(top(platform::renderDisplayList(nestedOrfMap(length, 1, nested.orfs, false)), 420),
        QStringLiteral("orf_example_listing_frame1"));

    const LoadedFrame frame2 = ex.loaded(2);
    // GTG starts in frame 2 are searched with both the raw bases and the loaded frame; their map
    // is sized by the frame's text length, not the sequence's.
    const auto starts = alternativeStartOrfs(ex.bases, frame2, 2, StartCodon::Gtg);
    ASSERT_FALSE(starts.empty());
    compareWithReference(
        top(platform::renderDisplayList(alternativeStartMap(frame2.text.size(), starts, StartCodon::Gtg)),
            70 + 15 * int(starts.size())),
        QStringLiteral("orf_example_gtg_frame2"));
}

TEST(TranslationPictures, ExampleGraphMatchesItsReference)
{
    const Example ex;
    // The three frame texts feed only the marked picture; the bar picture is drawn from
    // graphFrames alone.
    const std::array<QString, 3> texts { graphFrameText(ex.frames[0]), graphFrameText(ex.frames[1]),
        graphFrameText(ex.frames[2]) };
    const GraphFrames all = graphFrames(u"All");
    compareWithReference(
        platform::renderDisplayList(graphPicture(all, false, true)), QStringLiteral("translation_graph_example_bars"));
    compareWithReference(platform::renderDisplayList(graphMarkedPicture(all, false, texts, true, true, false)),
        QStringLiteral("translation_graph_example_marked"));
}
