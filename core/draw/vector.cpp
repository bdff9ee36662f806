/*
 * Builds each fixed picture the vector window stamps as its own display list, with a size and a
 * background, and the caption and tag lists that are painted straight onto the canvas.
 * stockPicture, drawnTransparent and stockPlace are all keyed by the same Stock value: what to
 * paint, whether its background shows, and where it goes. Text written over an earlier caption or
 * name is padded with blanks, or comes after a blank text, so that it hides what was there. The
 * order of the items in each list is the order they are painted.
 */
#include "core/draw/vector.h"

#include "core/draw/map.h"

#include <cstdlib>

namespace yarwick::draw {

using namespace yarwick::picture;

namespace {

    DisplayList sheet(int width, int height, Color background)
    {
        // The empty canvas each stock picture is drawn on, which carries its size and background
        // colour.
        DisplayList list;
        list.width = width;
        list.height = height;
        list.background = background;
        return list;
    }

    Text onWhite(int x, int y, const QString &text)
    {
        return Text { x, y, text, kBlack, kWhite };
    }

    Text onLime(int x, int y, const QString &text)
    {
        return Text { x, y, text, kBlack, kLime };
    }

    QString blanks(int n)
    {
        return QString(n, QLatin1Char(' '));
    }

    // An arrow head as a filled triangle: one vertical line per column from
    // the base column to the tip, the half height shrinking evenly.
    void head(DisplayList &list, int baseX, int tipX, int midY, int halfBase, Color fill)
    {
        // The half height is rounded to the nearest value. In the right stamp, base 24, tip 39 and
        // halfBase 13 give a span of 15. Column 31 then gets (13 × 8 + 7) / 15 = 7, and the tip
        // column, which the loop includes, gets 0.
        const int step = tipX > baseX ? 1 : -1;
        const int span = std::abs(tipX - baseX);
        for (int x = baseX; x != tipX + step; x += step) {
            const int half = (halfBase * std::abs(tipX - x) + span / 2) / span;
            list.add(Line { x, midY - half, x, midY + half, Pen { fill } });
        }
    }

    DisplayList resistanceBox(const char *name)
    {
        DisplayList box = sheet(104, 27, kOrange);
        box.add(Rect { 0, 0, 104, 27, Pen { kBlack }, kOrange });
        box.add(Text { 40, 7, QString::fromLatin1(name), kBlack, std::nullopt });
        return box;
    }

    DisplayList ring()
    {
        // A wide band whose upper half lies above the picture, so that the
        // ring closes under the map bar drawn just over it.
        DisplayList r = sheet(736, 134, kWhite);
        r.add(Ellipse { 2, -60, 734, 133, Pen { kBlack, 2 }, kRed });
        r.add(Ellipse { 52, -30, 684, 85, Pen { kBlack, 2 }, kWhite });
        return r;
    }

    // A promoter arrow: a lime body with a black edge, opening into a head
    // that ends in a tip at the body's middle row, and the promoter's name.
    struct Arrow {
        int width, height;
        Rect body;
        // baseX is the head's widest column and tipX is its point. The tip lies right of the base
        // for an arrow pointing right, and left of it for one pointing left.
        int baseX, tipX, midY, halfBase;
        QPoint label;
        const char *name;
    };

    DisplayList promoter(const Arrow &a)
    {
        DisplayList p = sheet(a.width, a.height, kWhite);
        p.add(a.body);
        head(p, a.baseX, a.tipX, a.midY, a.halfBase, kLime);
        // The black outline is two slanted edges from the head's corners to its tip, then two
        // short verticals on the base column joining each corner to the body's top and bottom. For
        // Sp6 the head spans rows 2 to 52 and the body rows 14 to 41, so the verticals run from 2
        // to 14 and from 40 to 52.
        const int top = a.midY - a.halfBase, bottom = a.midY + a.halfBase;
        p.add(Line { a.baseX, top, a.tipX, a.midY, Pen { kBlack } });
        p.add(Line { a.tipX, a.midY, a.baseX, bottom, Pen { kBlack } });
        p.add(Line { a.baseX, top, a.baseX, a.body.y1, Pen { kBlack } });
        p.add(Line { a.baseX, a.body.y2 - 1, a.baseX, bottom, Pen { kBlack } });
        p.add(Text { a.label.x(), a.label.y(), QString::fromLatin1(a.name), kBlack, std::nullopt });
        return p;
    }

    DisplayList leftPromoter()
    {
        return promoter({ 75, 54, Rect { 1, 14, 49, 41, Pen { kBlack }, kLime }, 48, 73, 27, 25, { 10, 19 }, "Sp6" });
    }

    DisplayList rightPromoter()
    {
        return promoter({ 62, 51, Rect { 23, 12, 61, 39, Pen { kBlack }, kLime }, 23, 1, 25, 24, { 27, 18 }, "T7" });
    }

    DisplayList stamp(bool right)
    {
        DisplayList s = sheet(41, 30, kSilver);
        if (right) {
            s.add(Rect { 2, 10, 25, 20, Pen { kBlue }, kBlue });
            head(s, 24, 39, 15, 13, kBlue);
        } else {
            s.add(Rect { 16, 10, 39, 20, Pen { kBlue }, kBlue });
            head(s, 16, 1, 15, 13, kBlue);
        }
        return s;
    }

} // namespace

DisplayList stockPicture(Stock stock)
{
    switch (stock) {
    case Stock::Ring:
        return ring();
    case Stock::Amp:
        return resistanceBox("Amp");
    case Stock::Kan:
        return resistanceBox("Kan");
    case Stock::Neo:
        return resistanceBox("Neo");
    case Stock::LeftPromoter:
        return leftPromoter();
    case Stock::RightPromoter:
        return rightPromoter();
    case Stock::RightStamp:
        return stamp(true);
    case Stock::LeftStamp:
        return stamp(false);
    }
    // A value outside the enumeration gives an empty list.
    return {};
}

bool drawnTransparent(Stock stock)
{
    return stock != Stock::Amp && stock != Stock::Kan && stock != Stock::Neo;
}

QPoint stockPlace(Stock stock)
{
    switch (stock) {
    case Stock::Ring:
        return { 24, 140 };
    case Stock::Amp:
    case Stock::Kan:
    case Stock::Neo:
        return { 216, 240 };
    case Stock::LeftPromoter:
        return { 16, 138 };
    case Stock::RightPromoter:
        return { 700, 138 };
    case Stock::RightStamp:
        return { 720, 8 };
    case Stock::LeftStamp:
        return { 672, 8 };
    }
    return {};
}

QPoint stampCorner(QPoint pointer)
{
    // The pointer sits 5 pixels right of and 5 pixels below the stamp's top-left corner.
    return pointer - QPoint(5, 5);
}

DisplayList otherResistance(const QString &text)
{
    DisplayList list;
    list.add(Rect { 216, 240, 325, 270, Pen { kBlack }, kRed });
    list.add(Text { 225, 250, text.left(10), kBlack, kRed });
    return list;
}

DisplayList swappedPromoterNames()
{
    DisplayList list;
    list.add(onLime(26, 157, QStringLiteral("T7") + blanks(6)));
    list.add(onLime(722, 156, QStringLiteral("Sp6") + blanks(6)));
    return list;
}

DisplayList leftPromoterName(const QString &name)
{
    DisplayList list;
    // Thirteen blanks first clear the old name, and the new one is then written from the same
    // point, so a shorter name leaves no old letters behind.
    list.add(onLime(26, 157, blanks(13)));
    list.add(onLime(26, 157, name));
    return list;
}

DisplayList rightPromoterName(const QString &name)
{
    DisplayList list;
    list.add(onLime(722, 156, blanks(13)));
    // The name starts left of the blanks, over the arrow's tip.
    list.add(onLime(715, 156, name));
    return list;
}

DisplayList polylinkerTag(Side side, const QString &enzymes)
{
    DisplayList list;
    if (enzymes.isEmpty())
        return list;
    if (side == Side::Left) {
        // The 38 trailing blanks overwrite the rest of a longer list written earlier on the same
        // row. The left tag's line is blue and the right tag's line is grey.
        list.add(onWhite(85, 100, enzymes + blanks(38)));
        list.add(Line { 85, 112, 85, 135, Pen { kBlue } });
    } else {
        list.add(onWhite(680, 85, enzymes + blanks(38)));
        list.add(Line { 700, 110, 700, 135, Pen { kGrey } });
    }
    // Either tag puts both end boxes on the bar's ends.
    list.add(Rect { 71, 135, 105, 152, Pen { kBlack }, kWhite });
    list.add(onWhite(72, 136, QStringLiteral("PL")));
    list.add(Rect { 681, 135, 715, 152, Pen { kBlack }, kWhite });
    // The right box gets two blanks and no label.
    list.add(onWhite(683, 136, blanks(2)));
    return list;
}

Text plasmidNameCaption(const QString &name)
{
    return onWhite(350, 5, QStringLiteral("PLASMID= ") + name + blanks(17));
}

Text plasmidSizeCaption(const QString &size)
{
    return onWhite(350, 20, QStringLiteral("PLASMID SIZE= ") + size + blanks(17));
}

Text vectorCaption(const QString &vector)
{
    return onWhite(650, 20, QStringLiteral("Vector= ") + vector + blanks(29));
}

DisplayList recordHeaderTexts(const Record &record)
{
    DisplayList list;
    // Each header entry carries its own position and text; this code adds only the white
    // background.
    for (const HeaderText &h : recordHeader(record))
        list.add(onWhite(h.at.x(), h.at.y(), h.text));
    return list;
}

} // namespace yarwick::draw
