/*
 * Works out what the window shows for a selected primer pair. List lines are split back into
 * primer and position; the product's letters are counted in the working copy and turned into
 * percentages and a salt-formula Tm; the amplicon map is drawn into a display list; the pair's
 * place in the editor is found for tagging; and a list can be searched from its end. Numbers
 * become text through numbers::generalFloatText with the caller's locale, and values shown as
 * single precision are kept as floats.
 */
#include "core/primers/product.h"

#include "core/common/numbers.h"
#include "core/primers/conditions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace yarwick::primers {

namespace {

    LineParts split(const QString &line, bool positionFirst)
    {
        LineParts out;
        // Only the first dash splits. Without one, a sense line gives an empty primer and an
        // antisense line gives the whole line as primer, both with position 0.
        const qsizetype dash = line.indexOf(u'-');
        if (dash < 0) {
            out.primer = positionFirst ? QString() : line;
            return out;
        }
        const QString left = line.left(dash);
        const QString right = line.mid(dash + 1);
        out.primer = positionFirst ? right : left;
        // toInt gives 0 for a part that is not a number, so "AB-ACGT" reads as position 0.
        out.position = (positionFirst ? left : right).trimmed().toInt();
        return out;
    }

    // The text of a single-precision value: the shortest decimal that reads
    // back as the same single, so that 78.92 stays 78.92 instead of showing
    // the binary neighbour's digits, and no digit is dropped that tells two
    // singles apart.
    QString singleText(float value, const QLocale &locale)
    {
        char digits[32];
        // to_chars on a float writes the shortest digits that read back as that float; strtod
        // widens exactly those digits to double for the shared formatter.
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return numbers::generalFloatText(std::strtod(std::string(digits, end).c_str(), nullptr), locale);
    }

} // namespace

LineParts parseSenseLine(const QString &line)
{
    return split(line, true);
}

LineParts parseAntisenseLine(const QString &line)
{
    return split(line, false);
}

QString percentText(int count, int total, const QLocale &locale)
{
    // An empty total returns an empty text instead of dividing by zero.
    if (total <= 0)
        return {};
    const float fraction = static_cast<float>(count) / static_cast<float>(total);
    // left(5) cuts the text rather than rounding it.
    return numbers::generalFloatText(static_cast<double>(fraction) * 100, locale).left(5);
}

float productTm(int gcCount, int total)
{
    // The %GC and the result are singles; the sum between them is not
    // rounded term by term, so a product of 6 G/C in 11 shows 20.92, not a
    // single-precision neighbour a few units below it.
    const double gc = gcPercent(gcCount, total);
    // Worked example: 6 G/C in 11 gives a GC of about 54.5455, 0.41 times that is 22.3636 and 675
    // / 11 is 61.3636, so 81.5 - 21.58 + 22.3636 - 61.3636 = 20.92.
    return static_cast<float>(81.5 + (-21.58) + 0.41 * gc - 675.0 / total);
}

ProductProperties productProperties(
    const QString &workingCopy, int s, int a, int antisenseLength, const QLocale &locale)
{
    ProductProperties out;
    // The product runs from the sense position to the end of the antisense primer: s = 10, a = 200
    // and 20 antisense letters give 210 characters from index 9.
    const int length = antisenseLength + a - s;
    if (s < 1 || length <= 0)
        return out;
    const QStringView product = QStringView(workingCopy).mid(s - 1, length);
    // Only upper-case A, G, C, T are counted; other characters are skipped and add nothing to N,
    // so N can be less than the span length.
    for (QChar ch : product) {
        switch (ch.unicode()) {
        case u'A':
            ++out.a;
            break;
        case u'G':
            ++out.g;
            break;
        case u'C':
            ++out.c;
            break;
        case u'T':
            ++out.t;
            break;
        default:
            break;
        }
    }
    const int n = out.a + out.g + out.c + out.t;
    // A span with none of the four letters returns valid false with every text empty.
    if (n == 0)
        return out;
    out.valid = true;
    // The shown length is N, the count of counted letters, not the span's length.
    out.length = numbers::generalFloatText(n, locale);
    out.percentA = percentText(out.a, n, locale);
    out.percentG = percentText(out.g, n, locale);
    out.percentC = percentText(out.c, n, locale);
    out.percentT = percentText(out.t, n, locale);
    out.tm = singleText(productTm(out.g + out.c, n), locale);
    return out;
}

AmpliconMap ampliconMap(int templateLength, const QString &sensePrimer, const QString &antisensePrimer, int s, int a)
{
    using namespace picture;
    AmpliconMap out;
    DisplayList &d = out.picture;
    d.width = kMapWidth;
    d.height = kMapHeight;
    d.background = kWhite;
    d.add(Rect { 0, 0, kMapWidth, kMapHeight, Pen { kWhite }, kWhite });
    // A template of no characters returns the blank picture alone, which also keeps k from
    // dividing by zero.
    if (templateLength <= 0)
        return out;
    // k scales template positions onto 425 pixels: a template of 850 with s = 100 gives xs = 50.
    const double k = 425.0 / templateLength;
    d.add(Rect { 25, 45, 450, 50, Pen { kBlack }, kWhite });
    const Pen red { kRed, 2 };
    const int xs = static_cast<int>(std::trunc(s * k));
    const int xa = static_cast<int>(std::trunc(a * k));
    const Color white = kWhite;
    auto text = [&](int x, int y, const QString &t) { d.add(Text { x, y, t, kBlack, white }); };
    if (!sensePrimer.isEmpty() && !antisensePrimer.isEmpty()) {
        // A pair whose scaled sense mark is not left of its antisense mark keeps the AxisOnly
        // view, with only the axis frame drawn.
        if (xs >= xa)
            return out;
        out.view = MapView::Pair;
        d.add(Rect { xs + 25, 45, xa + 25, 50, red, kRed });
        text(50, 2, sensePrimer);
        text(50, 15, QStringLiteral("Sense (%1)").arg(s));
        text(4, 35, QStringLiteral("0"));
        text(455, 35, QString::number(templateLength));
        text(300, 50, QStringLiteral("Antisense (%1)").arg(a));
        text(300, 70, antisensePrimer);
    } else if (!sensePrimer.isEmpty()) {
        out.view = MapView::SingleSense;
        text(50, 2, sensePrimer);
        text(xs + 50, 15, QStringLiteral("Sense (%1)").arg(s));
        d.add(Rect { xs + 50, 40, xs + 51, 70, red, kWhite });
    } else if (!antisensePrimer.isEmpty()) {
        out.view = MapView::SingleAntisense;
        text(50, 2, antisensePrimer);
        text(xa + 50, 15, QStringLiteral("AntisenSense (%1)").arg(a));
        d.add(Rect { xa + 50, 40, xa + 51, 70, red, kWhite });
    }
    return out;
}

TagRanges tagRanges(const QString &editorText, const QString &workingCopy, const QString &sensePrimer, int s,
    int senseLength, int antisenseLength, int productLength)
{
    TagRanges out;
    // p stays -1 unless one of the two searches below finds the primer; an empty sense primer
    // whose own place does not match is reported as not found.
    qsizetype p = -1;
    // The pair's own place, when the editor holds exactly the letters the
    // search read; a primer that occurs earlier must not move the mark.
    if (s >= 1 && editorText.compare(workingCopy, Qt::CaseInsensitive) == 0
        && QStringView(editorText).mid(s - 1, sensePrimer.size()).compare(sensePrimer, Qt::CaseInsensitive) == 0)
        p = s - 1;
    else if (!sensePrimer.isEmpty())
        p = editorText.indexOf(sensePrimer, 0, Qt::CaseInsensitive);
    if (p < 0)
        return out;
    out.found = true;
    out.start = static_cast<int>(p);
    out.senseLength = senseLength;
    // The antisense primer ends where the product ends: p = 9, a product of 210 and 20 antisense
    // letters give antisenseStart 199.
    out.antisenseStart = static_cast<int>(p) + productLength - antisenseLength;
    out.antisenseLength = antisenseLength;
    out.productLength = productLength;
    // The caret goes ten characters before the product so a few letters of context show, clamped
    // at 0 near the start.
    out.caret = p < 10 ? 0 : static_cast<int>(p) - 10;
    return out;
}

qsizetype findLastLine(qsizetype count, const std::function<QString(qsizetype)> &lineAt, const QString &text)
{
    // Scanning from the end returns the last match; a count of 0 or less skips the loop and
    // returns -1.
    for (qsizetype i = count - 1; i >= 0; --i)
        if (lineAt(i).contains(text))
            return i;
    return -1;
}

} // namespace yarwick::primers
