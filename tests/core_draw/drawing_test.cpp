/*
 * Tests the drawing helpers' plain arithmetic and texts. These cover the box a drag spans and the
 * rounded-corner size it gives, the square the eraser clears, and the status bar and length texts.
 * They also check where the record header's seven texts stand and which date spellings a record
 * date accepts. Each case calls one helper and compares its result with fixed numbers or strings.
 */
#include "core/draw/drawing.h"

#include <gtest/gtest.h>

using namespace yarwick::draw;

// shapeBox is the rectangle with from and to as opposite corners, whichever way the drag goes.
// roundRectCorner is minus half the drag on each axis, divided toward zero, so a drag of 190 by 40
// gives -95 by -20 and 7 by -7 gives -3 by 3.
TEST(DrawingGeometry, ShapeBoxAndCornerWhicheverWayTheDragGoes)
{
    struct Case {
        QPoint from, to;
        QRect box;
        QSize corner;
    };
    const Case cases[] = {
        { { 10, 10 }, { 200, 50 }, QRect(QPoint(10, 10), QPoint(200, 50)), { -95, -20 } },
        { { 100, 100 }, { 40, 60 }, QRect(QPoint(40, 60), QPoint(100, 100)), { 30, 20 } },
        // Odd differences divide toward zero on both sides of the start.
        { { 0, 0 }, { 7, -7 }, QRect(QPoint(0, -7), QPoint(7, 0)), { -3, 3 } },
        { { 5, 5 }, { 5, 5 }, QRect(QPoint(5, 5), QPoint(5, 5)), { 0, 0 } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(shapeBox(c.from, c.to), c.box);
        EXPECT_TRUE(shapeBox(c.from, c.to).contains(c.from) && shapeBox(c.from, c.to).contains(c.to));
        EXPECT_EQ(roundRectCorner(c.from, c.to), c.corner);
    }
}

TEST(DrawingGeometry, EraserSquareIsThirteenPixelsAroundThePoint)
{
    const QRect r = eraserSquare({ 50, 40 });
    EXPECT_EQ(r.size(), QSize(13, 13));
    EXPECT_EQ(r.center(), QPoint(50, 40));
    // Six pixels on each side of the point plus the point itself make 13.
    EXPECT_EQ(eraserSquare({ 0, 0 }).topLeft(), QPoint(-6, -6));
}

TEST(DrawingTexts, StatusTextsHeaderAndLengthLine)
{
    EXPECT_EQ(originText({ 12, 34 }), QStringLiteral("Origin: (12, 34)"));
    EXPECT_EQ(positionText({ 0, 499 }), QStringLiteral("Current mouse position: (0, 499)"));
    EXPECT_EQ(lengthLine(8), QStringLiteral("<------------Sequence Length= 8 bp ----------->"));

    // Input order is name, source, species, memo, date, vector, colony. The first four stand at x
    // 50 and the rest at x 650, in rows 15 pixels apart from y 5.
    const auto header = recordHeader({ "pX", "cDNA", "H.sapiens", "m", "13/12/2026", "pUC", "c7" });
    ASSERT_EQ(header.size(), 7);
    const std::pair<QPoint, const char *> expected[] = {
        { { 50, 5 }, " NAME of the INSERT= pX" },
        { { 50, 20 }, "Source= cDNA" },
        { { 50, 35 }, "species= H.sapiens" },
        { { 50, 50 }, "Memo= m" },
        { { 650, 5 }, "13/12/2026" },
        { { 650, 20 }, "Vector= pUC" },
        { { 650, 35 }, "Colony= c7" },
    };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(header[i].at, expected[i].first);
        EXPECT_EQ(header[i].text, QString::fromLatin1(expected[i].second));
    }
}

TEST(DrawingTexts, RecordDatesReadInAnyUsualForm)
{
    // Day comes first unless the first number exceeds 12. Two-digit years 26 and 98 read as 2026
    // and 1998, and a time after the date is ignored.
    const std::pair<const char *, QDate> good[] = {
        { "13/12/2026", QDate(2026, 12, 13) },
        { "13.12.2026", QDate(2026, 12, 13) },
        { "13-12-26", QDate(2026, 12, 13) },
        { "1/2/1999 10:15:00", QDate(1999, 2, 1) },
        { "2026-12-13", QDate(2026, 12, 13) },
        { "12/31/2020", QDate(2020, 12, 31) }, // month first shows itself
        { " 05.06.98", QDate(1998, 6, 5) },
    };
    for (const auto &[text, date] : good)
        EXPECT_EQ(readRecordDate(QString::fromLatin1(text)), date) << text;
    // Missing parts, impossible days or months and bare numbers all give no date.
    for (const char *bad : { "", "yesterday", "32/13/2020", "13/12", "2026-02-30", "12345" })
        EXPECT_FALSE(readRecordDate(QString::fromLatin1(bad))) << bad;
}
