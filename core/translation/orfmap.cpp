/*
 * Builds the display lists that the reading-frame window paints for its ORF map; no state is kept
 * between calls. Every drawing starts from blankMap. All maps but the alternative-start one then
 * go through orfMapReset for the length line and the 600-pixel axis. Bars lie on the axis band
 * from y 40 to 50, and orfMapOffset scales base positions to pixels. addListedOrf draws one ORF of
 * a listing. The nested and alternative-start maps share it and differ only in axis span, scale
 * length and colour.
 */
#include "core/translation/orfmap.h"

#include "core/translation/orftexts.h"

#include <algorithm>
#include <cmath>

namespace yarwick::translation {

using namespace picture;

namespace {

    // The axis's left edge and the band's top and bottom. Every bar reuses this band, so a bar is
    // painted over the axis outline.
    constexpr int kAxisLeft = 25;
    constexpr int kAxisTop = 40;
    constexpr int kAxisBottom = 50;
    constexpr int kAxisSpan = 600;
    constexpr int kStartAxisSpan = 575;

    const Pen kBlack2 { kBlack, 2 };

    // Labels are black text on a white ground, anchored at (x, y).
    Text label(int x, int y, const QString &text)
    {
        return Text { x, y, text, kBlack, kWhite };
    }

    // A filled band across the axis with a 2-pixel outline in the fill colour. Passing the same x
    // for both ends still leaves the outline visible.
    Rect bar(int x1, int x2, Color colour)
    {
        return Rect { x1, kAxisTop, x2, kAxisBottom, Pen { colour, 2 }, colour };
    }

    // One ORF of a listing: its bar, the red mark of its stop codon, and its
    // start base below with a line up to the bar; the k-th label stands
    // 15 k pixels lower than the first. Starting at base 1 puts the bar at
    // the axis's left end whatever the scale.
    void addListedOrf(DisplayList &pic, qsizetype start, qsizetype length, qsizetype stop, int span,
        qsizetype scaleLength, Color colour, int k)
    {
        // Example: span 600, scaleLength 1200, start 301, length 90, k 2. x0 is 150 and w is 45,
        // so the bar runs from 175 to 220. The label goes at y 85.
        const int x0 = start == 1 ? 0 : orfMapOffset(start, span, scaleLength);
        const int w = orfMapOffset(length, span, scaleLength);
        const int xe = orfMapOffset(stop, span, scaleLength);
        const int labelY = 55 + 15 * k;
        pic.add(bar(x0 + kAxisLeft, x0 + w + kAxisLeft, colour));
        // The stop mark is a 2-pixel red bar at the stop's own offset, drawn after the ORF bar so
        // it stays on top.
        pic.add(bar(xe + kAxisLeft, xe + kAxisLeft + 2, kRed));
        pic.add(label(x0 + kAxisLeft, labelY, QString::number(start)));
        pic.add(Line { x0 + kAxisLeft, kAxisBottom, x0 + kAxisLeft, labelY, kBlack2 });
    }

    DisplayList blankMap()
    {
        DisplayList pic;
        pic.width = kOrfMapWidth;
        pic.height = kOrfMapHeight;
        return pic;
    }

} // namespace

int orfMapOffset(qsizetype v, int span, qsizetype length)
{
    // A zero or negative length would divide by zero in the scale, so it gives 0 instead.
    if (length <= 0)
        return 0;
    // Example: span 600, length 1200 gives a scale of 0.5. v 301 then gives 150.5, which is
    // truncated toward zero to 150. A negative v is truncated toward zero as well.
    const float scale = static_cast<float>(span) / static_cast<float>(length);
    // The product keeps the single-precision scale exactly; far-off positions
    // (a base beyond the length) stay within the picture's coordinates.
    const double x = std::trunc(static_cast<double>(v) * static_cast<double>(scale));
    // The clamp keeps the conversion to int within range for any qsizetype input.
    return static_cast<int>(std::clamp(x, -1.0e7, 1.0e7));
}

QString orfMapLengthText(qsizetype inputLength, bool spanish)
{
    const QString n = QString::number(inputLength);
    return spanish
        ? QStringLiteral("  LONGIUD TOTAL DE LA SECUENCIA ENTRADA DE NUCLEOTIDOS: ") + n + QStringLiteral(" pb")
        : QStringLiteral("  TOTAL LENGTH OF THE INPUT NUCLEOIDE SEQUENCE: ") + n + QStringLiteral(" bp");
}

DisplayList orfMapReset(qsizetype inputLength, bool spanish, bool firstDrawing)
{
    DisplayList pic = blankMap();
    // The length line is centred above nothing; it simply starts at x 250. The axis is filled
    // white, so a new reset hides any earlier bars.
    pic.add(label(250, 2, orfMapLengthText(inputLength, spanish)));
    pic.add(
        Rect { kAxisLeft, kAxisTop, kAxisLeft + kAxisSpan, kAxisBottom, Pen { kBlack, firstDrawing ? 1 : 2 }, kWhite });
    return pic;
}

DisplayList largestOrfMap(qsizetype inputLength, const LargestOrf &orf, bool spanish)
{
    DisplayList pic = orfMapReset(inputLength, spanish);
    // Without bases there is no scale: the axis alone.
    if (!orf.found() || inputLength <= 0)
        return pic;
    // The bar starts from the ORF's position in the loaded text, while the label shows base(),
    // which adds the offset. Example: start 31, offset 2, length 90, 600 bases: the bar runs from
    // 56 to 146 and the label reads 33.
    const int x0 = orf.start == 1 ? 1 : orfMapOffset(orf.start, kAxisSpan, inputLength);
    const int w = orfMapOffset(orf.length, kAxisSpan, inputLength);
    pic.add(bar(x0 + kAxisLeft, x0 + w + kAxisLeft, kOrfGreen));
    pic.add(label(x0 + kAxisLeft, 55, QString::number(orf.base())));
    return pic;
}

DisplayList largestInAllMap(qsizetype inputLength, const LargestOrf &winner, bool spanish)
{
    DisplayList pic = orfMapReset(inputLength, spanish);
    if (!winner.found())
        return pic;
    // Here both the bar and the labels use the base. The width is taken from the cells' length
    // rounded down to whole amino acids. Example: b 10, n 5 gives a right label of 24 at y 75.
    const qsizetype b = winner.base();
    const qsizetype n = winner.cells.size() / 3;
    if (inputLength > 0) {
        const int x0 = b == 1 ? 1 : orfMapOffset(b, kAxisSpan, inputLength);
        const int w = orfMapOffset(3 * n, kAxisSpan, inputLength);
        pic.add(bar(x0 + kAxisLeft, x0 + w + kAxisLeft, kOrfGreen));
        pic.add(label(x0 + kAxisLeft, 55, QString::number(b)));
        // The last base before the stop codon.
        pic.add(label(x0 + w + kAxisLeft, 75, QString::number(b + 3 * n - 1)));
    }
    // These two captions are added even when inputLength is 0 and no bar was drawn. Both are
    // English whatever the language flag.
    pic.add(label(650, 55, QStringLiteral("   (Nucleotide position)")));
    pic.add(label(25, 10, QString::number(n) + QStringLiteral(" aminoacids")));
    return pic;
}

DisplayList nestedOrfMap(qsizetype inputLength, int frame, const std::vector<NestedOrf> &orfs, bool spanish)
{
    DisplayList pic = orfMapReset(inputLength, spanish);
    pic.add(label(50, 2, orfFrameCaption(frame, spanish)));
    // With an empty input only the reset and the frame caption are drawn.
    if (inputLength <= 0)
        return pic;
    int k = 0;
    for (const NestedOrf &o : orfs)
        addListedOrf(pic, o.base, o.length(), o.stopBase, kAxisSpan, inputLength, kOrfGreen, k++);
    return pic;
}

Color startCodonColour(StartCodon codon)
{
    switch (codon) {
    case StartCodon::Gtg:
        return { 0, 0, 255 };
    case StartCodon::Ttg:
        return { 0, 128, 128 };
    case StartCodon::Ctg:
        return { 128, 0, 0 };
    case StartCodon::Att:
        return { 255, 255, 0 };
    }
    // Reached only for a value outside the four enumerators.
    return kBlack;
}

DisplayList alternativeStartMap(qsizetype frameLength, const std::vector<AlternativeStartOrf> &orfs, StartCodon codon)
{
    DisplayList pic = blankMap();
    // Unlike the other maps, this one has no length line. The shorter axis is drawn only when
    // there is something to scale.
    if (orfs.empty() || frameLength <= 0)
        return pic;
    pic.add(Rect { kAxisLeft, kAxisTop, kAxisLeft + kStartAxisSpan, kAxisBottom, kBlack2, kWhite });
    const Color colour = startCodonColour(codon);
    int k = 0;
    for (const AlternativeStartOrf &o : orfs)
        addListedOrf(pic, o.start, o.length, o.start + o.length, kStartAxisSpan, frameLength, colour, k++);
    return pic;
}

} // namespace yarwick::translation
