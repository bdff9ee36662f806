// The example sequence cut by EcoRI, by PstI and by every entry, drawn as the
// linear and circular maps and the gel, compared with committed pictures.

#include "core/app/examplesequence.h"
#include "core/restriction/catalogue.h"
#include "core/restriction/graph_geometry.h"
#include "core/restriction/site_search.h"
#include "gui/pictures/picturerenderer.h"

#include "reference_pictures.h"

#include <gtest/gtest.h>

using namespace yarwick;
using namespace yarwick::restriction;
using yarwick::testing::compareWithReference;
using yarwick::testing::top;

namespace {

// An empty name list marks every catalogue entry Grayed; otherwise only entries whose nameLine is
// listed are Grayed and the rest stay Unchecked. The example sequence is passed as both of
// searchSites' first two arguments, and only the result's lines are kept.
QStringList cutLines(const QStringList &names)
{
    std::vector<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
    for (int i = 0; i < kCatalogueSize; ++i)
        if (names.isEmpty() || names.contains(catalogue()[i].nameLine.toString()))
            states[i] = SelectionState::Grayed;
    const QString seq = exampleSequence();
    return searchSites(seq, seq, states).lines;
}

} // namespace

TEST(RestrictionPictures, ExampleMapsAndGelsMatchTheirReferences)
{
    // The sequence length in bases is what every map and gel below is drawn against.
    const int length = static_cast<int>(exampleSequence().size());
    // Each case pairs the prefix of its reference picture names with the enzymes to select; the
    // empty list in "all" selects the whole catalogue through cutLines.
    const struct {
        const char *name;
        QStringList enzymes;
    } cuts[] = { { "ecori", { QStringLiteral("EcoRI") } }, { "psti", { QStringLiteral("PstI") } }, { "all", {} } };
    for (const auto &cut : cuts) {
        const QStringList lines = cutLines(cut.enzymes);
        // More than one line must come back before anything is drawn, so each selection has to
        // produce search output.
        ASSERT_GT(lines.size(), 1) << cut.name;
        const QString base = QString::fromLatin1(cut.name);
        const MapPicture linear = linearMap(length, lines, QStringLiteral("LINEAL"));
        // The linear map reports problems through error, which must be empty before its picture is
        // compared.
        ASSERT_TRUE(linear.error.isEmpty());
        compareWithReference(
            top(platform::renderDisplayList(linear.picture), linear.printHeight), base + QStringLiteral("_linear"));
        // The circular map is compared over a fixed height of 520, where the linear one uses the
        // printHeight it reports.
        const MapPicture circular = circularMap(QStringLiteral("Example"), length, lines);
        compareWithReference(
            top(platform::renderDisplayList(circular.picture), 520), base + QStringLiteral("_circular"));
        const GelPicture gel = simulatedGel(length, lines);
        compareWithReference(
            top(platform::renderDisplayList(gel.gel).copy(0, 0, 800, 465), 465), base + QStringLiteral("_gel"));
        compareWithReference(platform::renderDisplayList(gel.markers), base + QStringLiteral("_markers"));
    }
}
