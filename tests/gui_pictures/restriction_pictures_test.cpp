// The example sequence cut by EcoRI, by PstI and by every entry, drawn as the
// linear and circular maps and the gel, compared with committed pictures.
// Set YARWICK_UPDATE_PICTURES=1 to write the references anew (then look at
// them before committing).

#include "core/app/examplesequence.h"
#include "core/restriction/catalogue.h"
#include "core/restriction/graph_geometry.h"
#include "core/restriction/site_search.h"
#include "gui/platform/picturerenderer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

using namespace yarwick;
using namespace yarwick::restriction;

namespace {

const QString kReferences = QStringLiteral(YARWICK_TEST_DATA "/pictures/");

QStringList cutLines(const QStringList &names)
{
    std::vector<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
    for (int i = 0; i < kCatalogueSize; ++i)
        if (names.isEmpty() || names.contains(catalogue()[i].nameLine.toString()))
            states[i] = SelectionState::Grayed;
    const QString seq = exampleSequence();
    return searchSites(seq, seq, states).lines;
}

// Pixels that differ by more than a small colour step, as a fraction.
double differingFraction(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 1.0;
    qint64 differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 48)
                ++differ;
        }
    return static_cast<double>(differ) / (static_cast<double>(a.width()) * a.height());
}

void compareWithReference(const QImage &image, const QString &name)
{
    const QString path = kReferences + name + QStringLiteral(".png");
    if (qEnvironmentVariableIntValue("YARWICK_UPDATE_PICTURES")) {
        QDir().mkpath(kReferences);
        ASSERT_TRUE(image.save(path));
        return;
    }
    const QImage reference(path);
    ASSERT_FALSE(reference.isNull()) << "missing reference " << path.toStdString();
    EXPECT_LT(
        differingFraction(image.convertToFormat(QImage::Format_RGB32), reference.convertToFormat(QImage::Format_RGB32)),
        0.002)
        << name.toStdString();
}

// Only the part of a tall picture that holds the drawing.
QImage top(const QImage &image, int rows)
{
    return image.copy(0, 0, image.width(), std::min(rows, image.height()));
}

} // namespace

TEST(RestrictionPictures, ExampleMapsAndGelsMatchTheirReferences)
{
    const int length = static_cast<int>(exampleSequence().size());
    const struct {
        const char *name;
        QStringList enzymes;
    } cuts[] = { { "ecori", { QStringLiteral("EcoRI") } }, { "psti", { QStringLiteral("PstI") } }, { "all", {} } };
    for (const auto &cut : cuts) {
        const QStringList lines = cutLines(cut.enzymes);
        ASSERT_GT(lines.size(), 1) << cut.name;
        const QString base = QString::fromLatin1(cut.name);
        const MapPicture linear = linearMap(length, lines, QStringLiteral("LINEAL"));
        ASSERT_TRUE(linear.error.isEmpty());
        compareWithReference(
            top(platform::renderDisplayList(linear.picture), linear.printHeight), base + QStringLiteral("_linear"));
        const MapPicture circular = circularMap(QStringLiteral("Example"), length, lines);
        compareWithReference(
            top(platform::renderDisplayList(circular.picture), 520), base + QStringLiteral("_circular"));
        const GelPicture gel = simulatedGel(length, lines);
        compareWithReference(
            top(platform::renderDisplayList(gel.gel).copy(0, 0, 800, 465), 465), base + QStringLiteral("_gel"));
        compareWithReference(platform::renderDisplayList(gel.markers), base + QStringLiteral("_markers"));
    }
}
