/*
 * Turns a restriction result list into drawing lists for the map, the simulated gel and the
 * sequence pane, and maps clicks on the linear map back to pane text. Each drawing function parses
 * the lines through readList, so a list that does not parse draws no enzyme and leaves its reason
 * in the result's error. restrictionMap picks the circular or linear map by the state text, while
 * mapRowEdges and locateClick work on the linear map's layout: a bar from x 10 to 635 with labels
 * below y 25. graphPaneLines and graphPrintParagraphs slice the sequence, its number line and its
 * ruler into rows that stay aligned.
 */
#include "core/restriction/graph_geometry.h"

#include "core/app/clasesecuencia.h"
#include "core/restriction/resultlist.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace yarwick::restriction {

using namespace picture;

namespace {

    constexpr double kPi = 3.14159265358979;
    // The groups behind the lines, read by each line's place in its group, so a
    // user enzyme's name ("Cor1", "LINEAL") is never taken for list structure.
    // A list that does not read draws no groups and says why.
    ResultList readList(const QStringList &lines, QString &error)
    {
        if (auto list = readResultList(lines))
            return *std::move(list);
        error = QStringLiteral("The result list cannot be read: a fragment length is not a whole number");
        return {};
    }

    Text plainText(int x, int y, const QString &text, Color background = kWhite)
    {
        return Text { x, y, text, kBlack, background };
    }

} // namespace

MapPicture circularMap(const QString &fileName, int sequenceLength, const QStringList &lines)
{
    MapPicture out;
    out.picture.width = kGraphWidth;
    out.picture.height = 1000;
    out.printHeight = 1000;
    DisplayList &pic = out.picture;
    pic.add(plainText(5, 5, fileName));
    // The ring's box is centred on (300, 200), the point every spoke leaves from; spokes run 150
    // pixels, past the ring's edge.
    pic.add(Ellipse { 200, 100, 400, 300, Pen { kNavy, 20 }, kWhite });

    const auto list = readList(lines, out.error);
    const float length = static_cast<float>(sequenceLength);
    const Pen spokePen { kBlack, 1 };
    for (const ResultGroup &group : list.groups) {
        // Each spoke points at the cumulative end of a fragment. With a length of 1000, ends 250
        // and 1000 give angles π/2 and 2π, so the spokes reach (300, 350) and (450, 200), since y
        // grows downwards. An end equal to the length lands where angle 0 does.
        qint64 sum = 0;
        for (const qsizetype f : group.fragments) {
            const qint64 end = sum + f;
            const float quotient = static_cast<float>(end) / length;
            const float angle = static_cast<float>(2 * kPi * quotient);
            const int c = static_cast<int>(150 * std::cos(static_cast<double>(angle)));
            const int s = static_cast<int>(150 * std::sin(static_cast<double>(angle)));
            pic.add(Line { 300, 200, 300 + c, 200 + s, spokePen });
            pic.add(plainText(300 + c, 200 + s, group.nameLine + u',' + QString::number(f)));
            sum = end;
        }
    }
    return out;
}

MapPicture linearMap(int sequenceLength, const QStringList &lines, const QString &stateText)
{
    MapPicture out;
    DisplayList &pic = out.picture;
    pic.width = kGraphWidth;
    // Pixels per base over the 625-pixel bar: a length of 1000 gives 0.625.
    const float scale = 625.0f / static_cast<float>(sequenceLength);
    const Pen black { kBlack, 1 };

    pic.add(Rect { 10, 8, 635, 10, black, kWhite });
    struct Mark {
        int value, x, tickBottom;
    };
    const int L = sequenceLength;
    // The three-quarter mark is worked in 64 bits so that 3 * L cannot overflow int.
    const std::array<Mark, 5> marks { { { 0, 10, 20 }, { L, 635, 25 }, { L / 2, 322, 20 }, { L / 4, 166, 20 },
        { static_cast<int>(3LL * L / 4), 478, 20 } } };
    for (const Mark &m : marks) {
        pic.add(plainText(m.x, 3, QString::number(m.value)));
        pic.add(Rect { m.x, 15, m.x + 2, m.tickBottom, black, kBlack });
    }
    pic.add(Rect { 10, 25, 637, 40, black, kWhite });

    // Binning: each cut but an enzyme's last fragment end goes into the bin
    // of its pixel offset on the scale.
    static constexpr std::array<int, 10> kBinLimits { 62, 124, 186, 248, 310, 372, 434, 496, 558, 625 };
    struct Entry {
        int p;
        QString name;
    };
    std::array<std::vector<Entry>, 10> bins;
    for (const ResultGroup &group : readList(lines, out.error).groups) {
        int p = 0;
        // The last fragment runs to the sequence's end and marks no cut.
        for (std::size_t f = 0; f + 1 < group.fragments.size(); ++f) {
            // Each fragment is scaled and truncated on its own before summing. With scale 0.625, a
            // first fragment of 400 gives p = 250, which lands in bin 4 (limit 310); a p beyond
            // 625 fits no bin and is not drawn.
            p += static_cast<int>(static_cast<float>(group.fragments[f]) * scale);
            for (std::size_t b = 0; b < kBinLimits.size(); ++b)
                if (p <= kBinLimits[b]) {
                    bins[b].push_back({ p, group.nameLine });
                    break;
                }
        }
    }

    const Pen red { kRed, 1 };
    for (std::size_t b = 0; b < bins.size(); ++b) {
        // Each bin starts 5 pixels lower than the one before, and each further cut in a bin
        // reaches 15 pixels deeper, so names in the same stretch of the bar stack rather than
        // overlap.
        int v = 5 * static_cast<int>(b);
        for (const Entry &e : bins[b]) {
            pic.add(Rect { e.p + 10, 25, e.p + 11, 60 + v, red, kRed });
            v += 15;
        }
    }
    for (std::size_t b = 0; b < bins.size(); ++b) {
        int v = 5 * static_cast<int>(b);
        for (const Entry &e : bins[b]) {
            // A red copy one pixel left and down sits under the white label as a shadow;
            // mapRowEdges counts such a pair as one row.
            pic.add(plainText(e.p + 10, v + 46, e.name, kRed));
            pic.add(plainText(e.p + 11, v + 45, e.name, kWhite));
            v += 15;
        }
    }
    // depth is the deepest stagger: bin 3 with two cuts reaches 5*3 + 15*2 = 45, and the state
    // text goes 50 pixels below it.
    int depth = 0;
    for (std::size_t b = 0; b < bins.size(); ++b)
        depth = std::max(depth, 5 * static_cast<int>(b) + 15 * static_cast<int>(bins[b].size()));
    pic.height = depth + 500;
    pic.add(plainText(25, depth + 50, stateText));
    out.printHeight = depth + 100;
    return out;
}

MapPicture restrictionMap(
    const QString &stateText, const QString &fileName, int sequenceLength, const QStringList &resultLines)
{
    // Only the exact text CIRCULAR gives the circular map; any other state text draws the linear
    // one and is printed under it.
    if (stateText == QStringLiteral("CIRCULAR"))
        return circularMap(fileName, sequenceLength, resultLines);
    return linearMap(sequenceLength, resultLines, stateText);
}

GelPicture simulatedGel(int sequenceLength, const QStringList &lines)
{
    GelPicture out;
    out.gel.width = 5000;
    out.gel.height = 465;
    out.gel.background = kBlack;
    // Only the scale is held in single precision; the products with it are
    // worked out in full precision before truncation (9 x 10.111111 is a hair
    // below 91, not 91 as a single-precision product rounds it).
    const double r = static_cast<double>(273.0f / static_cast<float>(sequenceLength));
    const Pen white { kWhite, 1 };
    int x = 1;
    int names = 0;
    for (const ResultGroup &group : readList(lines, out.error).groups) {
        // Lanes are 25 pixels apart, the first at x 26, and names alternate between y 320 and 340
        // so that neighbouring lanes' names do not collide.
        x += 25;
        out.gel.add(plainText(x + 5, names++ % 2 == 0 ? 320 : 340, group.nameLine));
        for (const qsizetype n : group.fragments) {
            // A band's height above the baseline at 300 is proportional to its length: with a
            // length of 2730, r is 0.1 and a 1000-base fragment draws from y 198 to 200.
            const int h = static_cast<int>(static_cast<double>(n) * r);
            out.gel.add(Rect { x + 5, 298 - h, x + 25, 300 - h, white, kWhite });
        }
    }

    out.markers.width = 41;
    out.markers.height = 538;
    const Pen black { kBlack, 1 };
    // Markers use the lanes' r, so a marker sits level with a band of the same size; labels go 5
    // pixels higher.
    auto row = [r](int size, double shift) { return static_cast<int>(300.0 - size * r - shift); };
    std::vector<int> sizes;
    for (int s = 100; s <= 1900; s += 100)
        sizes.push_back(s);
    for (int s = 1000; s <= 49000; s += 1000)
        sizes.push_back(s);
    for (int s : sizes)
        out.markers.add(Rect { 25, row(s, 0), 40, row(s, 2), black, kWhite });
    for (int s : { 100, 500, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000 })
        out.markers.add(plainText(1, row(s, 5), QString::number(s)));
    return out;
}

QStringList graphPaneLines(const QString &sequence, int rulerLength)
{
    // Numbers every ten positions, each ending under its own letter, sliced
    // like the ruler and the sequence so that every slice's lines line up.
    QString numbers;
    numbers.reserve(rulerLength + 10);
    // Each number is right-justified in ten columns, so 10 ends in column 9, under the tenth
    // letter.
    for (int pos = 10; pos <= rulerLength; pos += 10)
        numbers += QString::number(pos).rightJustified(10, u' ');
    const QString ruler = ClaseSecuencia::PositionRuler(rulerLength + 1);
    constexpr int kSlice = 3070;
    QStringList out;
    for (qsizetype start = 0; start < sequence.size(); start += kSlice) {
        out << numbers.mid(start, kSlice) << ruler.mid(start, kSlice) << sequence.mid(start, kSlice);
    }
    return out;
}

QStringList graphPrintParagraphs(const QString &sequence, int rulerLength, int width)
{
    QStringList out;
    // A width of zero or less would never advance the cutting loop below.
    if (width <= 0)
        return out;
    // The pane's own rows, each cut to the page: a slice of 3070 letters
    // starts at a multiple of ten, so its number line cuts cleanly too.
    const QStringList pane = graphPaneLines(sequence, rulerLength);
    for (qsizetype slice = 0; slice + 2 < pane.size(); slice += 3) {
        const QString &numbers = pane[slice];
        const QString &ruler = pane[slice + 1];
        const QString &letters = pane[slice + 2];
        // Each width-wide piece becomes one paragraph of the three rows joined by line separators,
        // with an empty paragraph between pieces; a 3070-letter slice at width 60 gives 52
        // paragraphs.
        for (qsizetype from = 0; from < letters.size(); from += width) {
            if (!out.isEmpty())
                out << QString();
            out << numbers.mid(from, width) + QChar::LineSeparator + ruler.mid(from, width) + QChar::LineSeparator
                    + letters.mid(from, width);
        }
    }
    return out;
}

std::vector<int> mapRowEdges(const picture::DisplayList &picture)
{
    std::vector<int> tops;
    for (const Text &t : picture.all<Text>())
        tops.push_back(t.y);
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    std::vector<int> edges;
    // A top whose y - 1 is also a top is dropped, so a label and its shadow count once: tops 45,
    // 46, 60 and 61 give edges 45 and 60.
    for (const int y : tops)
        if (!std::binary_search(tops.begin(), tops.end(), y - 1))
            edges.push_back(y);
    return edges;
}

Rect clickSquare(int x, int y)
{
    return Rect { x - 30, y - 30, x + 30, y + 30, Pen { kBlack, 1, PenStyle::Dotted }, std::nullopt };
}

std::optional<PaneSelection> locateClick(int x, int y, const QString &sequence, const QString &paneText)
{
    if (x < 10 || x > 635 || y < 25)
        return std::nullopt;
    const float length = static_cast<float>(sequence.size());
    // 0.0016 is 1/625, the inverse of the map's scale. With 1000 letters, x 322 gives p = 499.2,
    // so the probe is the ten letters from index 498.
    const float p = 0.0016f * length * static_cast<float>(x - 10);
    if (length - 10 > p) {
        const qsizetype from = std::max<qsizetype>(1, static_cast<qsizetype>(p));
        const QString probe = sequence.mid(from - 1, 10);
        // The probe's first occurrence in the pane text starts a 30-character selection; a probe
        // that is not found selects from 0.
        const qsizetype at = paneText.indexOf(probe);
        return PaneSelection { static_cast<int>(std::max<qsizetype>(at, 0)), 30 };
    }
    // A click within the last ten letters selects 14 characters starting 15 from the pane text's
    // end.
    return PaneSelection { static_cast<int>(std::max<qsizetype>(paneText.size() - 15, 0)), 14 };
}

} // namespace yarwick::restriction
