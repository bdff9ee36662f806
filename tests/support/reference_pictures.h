#pragma once
// Pictures compared with committed references within a small tolerance, so a
// font's hinting may move a few pixels but a misplaced bar or tick fails.
// Set YARWICK_UPDATE_PICTURES=1 to write the references anew (then look at
// them before committing).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace yarwick::testing {

inline const QString kReferencePictures = QStringLiteral(YARWICK_TEST_DATA "/pictures/");

// Pixels that differ by more than a small colour step, as a fraction.
inline double differingFraction(const QImage &a, const QImage &b)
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

inline void compareWithReference(const QImage &image, const QString &name)
{
    const QString path = kReferencePictures + name + QStringLiteral(".png");
    if (qEnvironmentVariableIntValue("YARWICK_UPDATE_PICTURES")) {
        QDir().mkpath(kReferencePictures);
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
inline QImage top(const QImage &image, int rows)
{
    return image.copy(0, 0, image.width(), std::min(rows, image.height()));
}

} // namespace yarwick::testing
