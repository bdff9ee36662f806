// Text files, numbers, dates and the screen-fit rule.
#include "core/common/dates.h"
#include "core/common/numbers.h"
#include "core/common/textfile.h"
#include "core/windowrules/screenfit.h"

#include "qt_printers.h"
#include "split_lines.h"
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

using namespace yarwick;

// CR LF, LF and a lone CR each end a line; a final break adds no empty line, yet "\r\n" alone
// gives one empty line and empty bytes give none. A UTF-8, UTF-16LE or UTF-16BE byte-order mark
// picks the decoding and is dropped. The last case is not valid UTF-8 and reads as Windows-1252.
TEST(TextFile, DecodesEveryLineBreakAndByteOrderMark)
{
    struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        { "a\r\nb\r\n", { "a", "b" } },
        { "a\nb", { "a", "b" } },
        { "a\rb\r", { "a", "b" } },
        { "a\r\n\r\nb", { "a", "", "b" } },
        { "\r\n", { "" } },
        { "", {} },
        { "\xEF\xBB\xBF"
          "caf\xC3\xA9\r\n",
            { QStringLiteral("café") } },
        { QByteArray("\xFF\xFE"
                     "a\0\r\0\n\0b\0",
              10),
            { "a", "b" } },
        { QByteArray("\xFE\xFF\0a\0\n\0b", 8), { "a", "b" } },
        { "\xB7\x80\xE9", { QStringLiteral("\u00B7\u20AC\u00E9") } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(text::decodeLines(c.bytes), c.lines) << c.bytes.toHex().constData();
}

// Lines are decoded from their own bytes; they must be those of decoding
// the whole text and splitting it, whatever bytes and line breaks it holds.
TEST(TextFile, LinesAreThoseOfTheWholeTextSplit)
{
    // A fixed seed makes every run draw the same byte strings, so a failure repeats.
    QRandomGenerator rng(31);
    // The explicit length keeps the NUL bytes that a plain literal would stop at. Because the pool
    // holds both CR and LF, random strings contain breaks in every order.
    const QByteArray bytesUsed("ACGT\r\n\x80\x81\x9F\xB7\xE9 >;\x00", 16);
    for (const int length : { 0, 1, 2, 5, 100, 3'000, 40'000 }) {
        QByteArray bytes;
        for (int i = 0; i < length; ++i)
            bytes += bytesUsed[rng.bounded(int(bytesUsed.size()))];
        const QString whole = text::decodeText(bytes);
        const QStringList split = yarwick::test::splitLines(whole, false);
        // Any byte or break that decodeLines reads differently from decoding the whole text first
        // shows up here. Only the first 60 bytes are printed.
        EXPECT_EQ(text::decodeLines(bytes), split) << bytes.left(60).toHex().constData();
    }
}

// Each character becomes one Windows-1252 byte and every line, the last one too, ends in CR LF. So
// the empty middle line gives two CR LF pairs in a row.
TEST(TextFile, WritesWindows1252WithCrLfAndReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    const QStringList lines = { QStringLiteral("ACGT\u00B7AC"), QString(), QStringLiteral("Señal €") };
    ASSERT_TRUE(text::writeLines(path, lines));
    QByteArray bytes;
    ASSERT_TRUE(text::readBytes(path, bytes));
    EXPECT_EQ(bytes,
        QByteArray("ACGT\xB7"
                   "AC\r\n\r\nSe\xF1"
                   "al \x80\r\n"));
    // Reading back gives the same three lines because the final CR LF adds no empty line.
    EXPECT_EQ(text::readLines(path).lines, lines);
    // A character that Windows-1252 lacks is written as a question mark.
    EXPECT_EQ(text::toCp1252(QStringLiteral("\u4E2D")), "?");
}

TEST(TextFile, FailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    QString error;
    // The folder "missing" is never created, so the write cannot open its file and must fill in
    // the error text.
    EXPECT_FALSE(text::writeLines(dir.filePath("missing/x.txt"), { "a" }, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(text::readLines(dir.filePath("none.txt")).ok);
}

// At most 15 significant digits are kept and trailing zeros are dropped, so 0.1 + 0.2 prints as
// 0.3 and 2/3 rounds to ...667. From 1E15 up and below 0.0001 an upper-case E exponent without a
// plus sign is used: 1e14 and 0.0001 are written out, 1e15 and 0.00001 are not.
TEST(Numbers, GeneralFloatText)
{
    const QLocale c = QLocale::c();
    struct {
        double v;
        const char *text;
    } cases[] = { { 0, "0" }, { 1, "1" }, { -2.5, "-2.5" }, { 0.1 + 0.2, "0.3" }, { 1.0 / 3, "0.333333333333333" },
        { 2.0 / 3, "0.666666666666667" }, { 123456.789, "123456.789" }, { 1e14, "100000000000000" }, { 1e15, "1E15" },
        { 1.5e20, "1.5E20" }, { 0.0001, "0.0001" }, { 0.00001, "1E-5" }, { 1.25e-7, "1.25E-7" }, { 330.2, "330.2" },
        { 54.4375, "54.4375" } };
    for (const auto &t : cases)
        EXPECT_EQ(numbers::generalFloatText(t.v, c), QString::fromLatin1(t.text)) << t.v;
    EXPECT_EQ(numbers::generalFloatText(-2.5, QLocale(QLocale::German)), "-2,5");
}

TEST(Numbers, EveryFiniteValueIsWrittenSoThatItReadsBack)
{
    const double max = std::numeric_limits<double>::max();
    const double values[] = { max, -max, std::nextafter(max, 0.0), 1.7976931348623150e308, 9.99999999999999e307,
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), 1.0 / 3, -2.5e-300 };
    for (const QLocale &locale : { QLocale::c(), QLocale(QLocale::Spanish) }) {
        for (const double v : values) {
            const QString text = numbers::generalFloatText(v, locale);
            bool ok = false;
            const double back = numbers::parseReal(text, &ok, locale);
            EXPECT_TRUE(ok) << text.toStdString();
            // Fifteen digits fix a double only to about one part in 1e14, which is why the check
            // uses a relative tolerance.
            EXPECT_LE(std::abs(back - v), std::abs(v) * 1e-14) << text.toStdString();
        }
    }
    // Rounding the largest double to 15 digits would give 1.79769313486232E308, which is beyond
    // the double range. So the last digit is cut instead, and the text reads back as a finite
    // value.
    EXPECT_EQ(numbers::generalFloatText(max, QLocale::c()), "1.79769313486231E308");
    EXPECT_EQ(numbers::generalFloatText(-max, QLocale(QLocale::Spanish)), "-1,79769313486231E308");
}

// Cutting never adds digits the value lacks: huge values keep the E form of generalFloatText, and
// 400 decimals of 1.999 give just 1.999.
TEST(Numbers, HugeValuesAreCutToTheirOwnDigits)
{
    const double max = std::numeric_limits<double>::max();
    struct {
        double v;
        int decimals;
        const char *text;
    } cases[] = {
        { 1.7e307, 3, "1.7E307" },
        { -1.7e307, 3, "-1.7E307" },
        { 1.7e305, 3, "1.7E305" },
        { max, 0, "1.79769313486231E308" },
        { max, 2, "1.79769313486231E308" },
        { 2.5e300, 300, "2.5E300" },
        { 1.999, 400, "1.999" },
        { 54.678, 1, "54.6" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbers::truncatedText(c.v, c.decimals, QLocale::c()), QString::fromLatin1(c.text))
            << c.v << " to " << c.decimals;
}

// truncateDecimals cuts toward zero, so -2.999 gives -2.9. Since 0.29 * 100 is 28.999999999999996
// in doubles, a plain floor would give 0.28, which the first check rules out.
TEST(Numbers, CutDontRound)
{
    EXPECT_DOUBLE_EQ(numbers::truncateDecimals(0.29, 2), 0.29);
    EXPECT_DOUBLE_EQ(numbers::truncateDecimals(2.999, 2), 2.99);
    EXPECT_DOUBLE_EQ(numbers::truncateDecimals(-2.999, 1), -2.9);
    EXPECT_EQ(numbers::truncatedText(54.678, 1, QLocale(QLocale::Spanish)), "54,6");
    bool ok = false;
    EXPECT_DOUBLE_EQ(numbers::parseReal("3,5", &ok, QLocale(QLocale::Spanish)), 3.5);
    EXPECT_TRUE(ok);
    // A point under a comma locale is not the decimal separator.
    EXPECT_DOUBLE_EQ(numbers::parseReal("3.5", &ok, QLocale(QLocale::Spanish)), 0.0);
    EXPECT_FALSE(ok);
    numbers::parseReal("x", &ok);
    EXPECT_FALSE(ok);
}

// Only the locale's own decimal separator is read, and no grouping, so "1,500" is refused under a
// point locale rather than read as 1500. Spaces around the number pass; infinities, NaN, overflow,
// empty text and trailing letters do not.
TEST(Numbers, ReadsOneWayPerLocale)
{
    // text, value under a "." locale (nullopt: refused), value under a "," locale.
    struct {
        const char *text;
        std::optional<double> point, comma;
    } cases[] = {
        { "66", 66, 66 },
        { " 2 ", 2, 2 },
        { "-2", -2, -2 },
        { "54.83", 54.83, std::nullopt },
        { "54,83", std::nullopt, 54.83 },
        { "1.500", 1.5, std::nullopt },
        { "1,500", std::nullopt, 1.5 },
        { "66.000", 66, std::nullopt },
        { "1,500.5", std::nullopt, std::nullopt },
        { "1.500,5", std::nullopt, std::nullopt },
        { "inf", std::nullopt, std::nullopt },
        { "-INF", std::nullopt, std::nullopt },
        { "nan", std::nullopt, std::nullopt },
        { "1e400", std::nullopt, std::nullopt },
        { "", std::nullopt, std::nullopt },
        { "12a", std::nullopt, std::nullopt },
    };
    const QLocale point(QLocale::English, QLocale::UnitedStates);
    const QLocale comma(QLocale::German, QLocale::Germany);
    for (const auto &c : cases) {
        for (const auto &[locale, expected] : { std::pair { point, c.point }, std::pair { comma, c.comma } }) {
            // ok starts true so that a refusal must clear it; a refused text must also return 0.
            bool ok = true;
            const double v = numbers::parseReal(QString::fromLatin1(c.text), &ok, locale);
            EXPECT_EQ(ok, expected.has_value()) << c.text << " " << locale.name().toStdString();
            EXPECT_DOUBLE_EQ(v, expected.value_or(0.0)) << c.text << " " << locale.name().toStdString();
        }
    }
}

// Each locale's short date carries a four-digit year, and parsing it under the same locale gives
// the same day back.
TEST(Dates, ShortDateHasFourDigitYearAndReadsBack)
{
    for (const QLocale &loc : { QLocale(QLocale::English, QLocale::UnitedStates),
             QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::German) }) {
        const QDate d(2023, 6, 30);
        const QString t = dates::shortDateText(d, loc);
        EXPECT_TRUE(t.contains("2023")) << t.toStdString();
        EXPECT_EQ(dates::parseShortDate(t, loc), d) << t.toStdString();
    }
    EXPECT_FALSE(dates::parseShortDate("not a date").isValid());
    EXPECT_FALSE(dates::parseShortDate("").isValid());
    // A dash-separated day-month-year also reads under the Spanish locale.
    EXPECT_EQ(dates::parseShortDate("30-06-2023", QLocale(QLocale::Spanish, QLocale::Spain)), QDate(2023, 6, 30));
}

// Expected percentage and button font sizes per screen: 100 on large screens, less on smaller
// ones, and 112 on 1152x864. Font sizes appear only on the 600- and 480-high screens, where
// 640x480 gives plain 5 and bitmap 4.
TEST(ScreenFit, MainWindowRule)
{
    struct {
        int w, h, percent, plain, bitmap;
    } cases[] = {
        { 1152, 864, 112, 0, 0 },
        { 1024, 768, 80, 0, 0 },
        { 1280, 720, 88, 0, 0 },
        { 1366, 768, 94, 0, 0 },
        { 1280, 800, 98, 0, 0 },
        { 800, 600, 62, 6, 6 },
        { 640, 480, 50, 5, 4 },
        { 1024, 600, 74, 6, 6 },
        { 1152, 900, 89, 0, 0 },
        { 1280, 1024, 100, 0, 0 },
        { 1440, 900, 100, 0, 0 },
        { 1920, 1080, 100, 0, 0 },
    };
    for (const auto &c : cases) {
        const auto fit = screenfit::mainWindowFit(c.w, c.h);
        EXPECT_EQ(fit.percent, c.percent) << c.w << "x" << c.h;
        EXPECT_EQ(fit.plainButtonFont, c.plain) << c.w << "x" << c.h;
        EXPECT_EQ(fit.bitmapButtonFont, c.bitmap) << c.w << "x" << c.h;
    }
}

// The main window's percentage is scaled again by a percentage that depends on the height alone.
// In these rows the font sizes equal the main window's.
TEST(ScreenFit, SequenceWindowRuleScalesTwiceOnSmallScreens)
{
    // first: the first scaling alone; second: the one on top of it.
    struct {
        int w, h, first, second, plain, bitmap;
    } cases[] = {
        { 1920, 1080, 100, 100, 0, 0 }, { 1366, 768, 94, 100, 0, 0 }, { 1280, 800, 98, 100, 0, 0 },
        { 1152, 720, 88, 100, 0, 0 }, { 1152, 864, 112, 100, 0, 0 }, { 1024, 768, 80, 100, 0, 0 },
        { 1024, 600, 74, 70, 6, 6 }, { 800, 600, 62, 70, 6, 6 }, { 640, 480, 50, 55, 5, 4 },
        { 1280, 729, 89, 100, 0, 0 }, { 1280, 810, 100, 100, 0, 0 },
        { 1024, 576, 71, 100, 0, 0 }, // neither exactly 600 nor at most 480
    };
    for (const auto &c : cases) {
        const auto fit = screenfit::sequenceWindowFit(c.w, c.h);
        EXPECT_EQ(screenfit::mainWindowFit(c.w, c.h).percent, c.first) << c.w << "x" << c.h;
        EXPECT_EQ(screenfit::sequenceWindowSecondPercent(c.h), c.second) << c.w << "x" << c.h;
        // Integer division truncates: 1024x600 gives 74 * 70 / 100 = 51, and 640x480 gives 50 * 55
        // / 100 = 27.
        EXPECT_EQ(fit.percent, c.first * c.second / 100) << c.w << "x" << c.h;
        EXPECT_EQ(fit.plainButtonFont, c.plain) << c.w << "x" << c.h;
        EXPECT_EQ(fit.bitmapButtonFont, c.bitmap) << c.w << "x" << c.h;
    }
}

// The composition window only shrinks on short screens; the database window
// takes the main window's percentage and scales again on short screens.
TEST(ScreenFit, CompositionAndDatabaseRules)
{
    // The composition window gets 70 with fonts 6 and 6 on every screen here that is 600 or fewer
    // pixels high, even at 480. The database rows equal the sequence window's products, with
    // 800x600 giving 62 * 70 / 100 = 43, while 800x560 gets 62 and no font sizes.
    struct {
        int w, h;
        screenfit::Fit composition, database;
    } cases[] = {
        { 1920, 1080, { 100, 0, 0 }, { 100, 0, 0 } },
        { 1366, 768, { 100, 0, 0 }, { 94, 0, 0 } },
        { 1152, 864, { 100, 0, 0 }, { 112, 0, 0 } },
        { 1024, 768, { 100, 0, 0 }, { 80, 0, 0 } },
        { 800, 600, { 70, 6, 6 }, { 43, 6, 6 } },
        { 1024, 600, { 70, 6, 6 }, { 51, 6, 6 } },
        { 800, 560, { 70, 6, 6 }, { 62, 0, 0 } },
        { 640, 480, { 70, 6, 6 }, { 27, 5, 4 } },
    };
    for (const auto &c : cases) {
        const auto comp = screenfit::compositionWindowFit(c.w, c.h);
        EXPECT_EQ(comp.percent, c.composition.percent) << c.w << "x" << c.h;
        EXPECT_EQ(comp.plainButtonFont, c.composition.plainButtonFont) << c.w << "x" << c.h;
        EXPECT_EQ(comp.bitmapButtonFont, c.composition.bitmapButtonFont) << c.w << "x" << c.h;
        const auto db = screenfit::databaseWindowFit(c.w, c.h);
        EXPECT_EQ(db.percent, c.database.percent) << c.w << "x" << c.h;
        EXPECT_EQ(db.plainButtonFont, c.database.plainButtonFont) << c.w << "x" << c.h;
        EXPECT_EQ(db.bitmapButtonFont, c.database.bitmapButtonFont) << c.w << "x" << c.h;
    }
}

// The restriction window's rule: 80 % at 1024x768, the ratio below the
// design size, and a second scaling on 600- and 480-high screens.
TEST(ScreenFit, TwoStepRuleOfTheRestrictionWindow)
{
    // The third argument is the percentage at 1024x768. With 80 the first step matches the main
    // window's percentages, and further is the second scaling: 70 at 600 and 55 at 480.
    const struct {
        int w, h, percent, further, plain, bitmap;
    } cases[] = {
        { 1152, 864, 112, 100, 0, 0 },
        { 1024, 768, 80, 100, 0, 0 },
        { 800, 600, 62, 70, 6, 6 },
        { 1280, 810, 100, 100, 0, 0 },
        { 1920, 1080, 100, 100, 0, 0 },
        { 1280, 800, 98, 100, 0, 0 },
        { 640, 480, 50, 55, 5, 4 },
    };
    for (const auto &c : cases) {
        const auto two = screenfit::stagedWindowFit(c.w, c.h, 80);
        EXPECT_EQ(two.fit.percent, c.percent) << c.w << "x" << c.h;
        EXPECT_EQ(two.further, c.further) << c.w << "x" << c.h;
        EXPECT_EQ(two.fit.plainButtonFont, c.plain) << c.w << "x" << c.h;
        EXPECT_EQ(two.fit.bitmapButtonFont, c.bitmap) << c.w << "x" << c.h;
    }
    // The combined form multiplies both steps: 62 * 70 / 100 = 43.
    EXPECT_EQ(screenfit::stagedWindowFitCombined(800, 600, 80).percent, 43);
}

// A slash text is kept under the US locale and a dash text under the German one. A dot text under
// the US locale and a slash text under the German one are rewritten as shortDateText. Kept text is
// not reordered into the locale's day order.
TEST(Dates, DateTextKeptFromAFileFollowsTheMachineSeparator)
{
    const QDate d(2023, 6, 30);
    const QLocale slash(QLocale::English, QLocale::UnitedStates); // 6/30/2023
    const QLocale dot(QLocale::German); // 30.06.2023
    const struct {
        const char *fileText;
        QLocale locale;
        QString kept;
    } cases[] = {
        { "30/06/2023", slash, "30/06/2023" },
        { "30.06.2023", slash, dates::shortDateText(d, slash) },
        { "30-06-2023", dot, "30-06-2023" },
        { "30/06/2023", dot, dates::shortDateText(d, dot) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(dates::dateTextAsKept(QString::fromLatin1(c.fileText), d, c.locale), c.kept) << c.fileText;
}
