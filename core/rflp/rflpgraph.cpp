/*
 * Turns the site lines of a result text into a picture. graphSites cuts the A-site and B-site
 * lines out of the first block, and rflpGraph lays them out on fixed pixel rows: names at y 5 and
 * 20, A labels from y 35 in steps of 15, the two bars, then B labels starting 50 below bar A.
 * graphEnd and graphRowEdges repeat the same arithmetic, so they agree with the picture only while
 * all three change together.
 */
#include "core/rflp/rflpgraph.h"

#include "core/rflp/rflpresult.h"

#include <algorithm>

namespace yarwick::rflp {
namespace {

    // A site line split at its leading run of "*": the count places the tick and the rest is the
    // label.
    struct Site {
        int stars;
        QString label;
    };

    Site parse(const QString &line)
    {
        qsizetype stars = 0;
        while (stars < line.size() && line[stars] == u'*')
            ++stars;
        return { static_cast<int>(stars), line.mid(stars) };
    }

} // namespace

GraphSites graphSites(const QStringList &resultLines)
{
    GraphSites sites;
    qsizetype k = 0;
    // The A-site lines end at the first ruler. An empty number ruler (length under 10) still ends
    // them, since isRulerLine holds for an empty line.
    while (k < resultLines.size() && !isRulerLine(resultLines[k]))
        sites.a.append(resultLines[k++]);
    k += 5; // number ruler, tick ruler, row A, match line, row B
    while (k < resultLines.size() && !isRulerLine(resultLines[k]))
        sites.b.append(resultLines[k++]);
    return sites;
}

int graphEnd(const GraphInput &input)
{
    const auto n = static_cast<int>(input.sites.a.size());
    const auto m = static_cast<int>(input.sites.b.size());
    // With 2 A sites and 3 B sites this is 85 + 30 + 50 + 45 = 210, the bottom of the third B
    // label, which is drawn at y 195.
    return 85 + 15 * n + 50 + 15 * m;
}

std::vector<int> graphRowEdges(const GraphInput &input)
{
    const auto n = static_cast<int>(input.sites.a.size());
    const auto m = static_cast<int>(input.sites.b.size());
    const int yb = 85 + 15 * n;
    std::vector<int> edges;
    edges.reserve(static_cast<std::size_t>(n + m + 3));
    // In the same example (n = 2, m = 3) the edges are 35, 50, 65, then yb = 115, then 165, 180,
    // 195, 210. That is n + m + 3 edges, none of them between the bars at yb to yb + 35.
    for (int k = 0; k <= n; ++k)
        edges.push_back(35 + 15 * k);
    edges.push_back(yb);
    for (int k = 0; k <= m; ++k)
        edges.push_back(yb + 50 + 15 * k);
    return edges;
}

picture::DisplayList rflpGraph(const GraphInput &input, int width)
{
    using namespace picture;
    DisplayList list;
    const int yEnd = graphEnd(input);
    list.width = width;
    list.height = yEnd + 100;
    list.background = kWhite;
    list.add(Text { 12, 5, input.nameA, kBlack, std::nullopt });
    list.add(Text { 12, 20, input.nameB, kBlack, std::nullopt });

    const int yb = 85 + 15 * static_cast<int>(input.sites.a.size());
    // Single precision as the picture was always scaled; a row without
    // columns has no scale and gets no ticks.
    auto pixel = [](int stars, float scale) {
        // With lengthA 2000 and 1000 stars, the scale is 0.3 and the tick stands at x = 310. The
        // cast truncates the fraction.
        const float x = static_cast<float>(stars) * scale;
        return 10 + static_cast<int>(x);
    };
    if (input.lengthA > 0) {
        const float scaleA = 600.0f / static_cast<float>(input.lengthA);
        for (qsizetype k = 0; k < input.sites.a.size(); ++k) {
            const Site site = parse(input.sites.a[k]);
            const int y = 35 + 15 * static_cast<int>(k);
            const int x = pixel(site.stars, scaleA);
            list.add(Rect { x, y + 15, x + 1, yb + 15, Pen { kBlack }, kBlack });
            list.add(Text { x, y, site.label + u' ' + QString::number(site.stars), kBlack, std::nullopt });
        }
    }
    list.add(Rect { 10, yb, 610, yb + 15, Pen { kBlack }, kWhite });
    list.add(Rect { 10, yb + 20, 610, yb + 35, Pen { kBlack }, kWhite });
    if (input.lengthB > 0) {
        const float scaleB = 600.0f / static_cast<float>(input.lengthB);
        // B labels are added only after every red tick, because the tick of a lower row runs up
        // through the labels above it.
        std::vector<Text> texts;
        for (qsizetype k = 0; k < input.sites.b.size(); ++k) {
            const Site site = parse(input.sites.b[k]);
            const int y = yb + 50 + 15 * static_cast<int>(k);
            const int x = pixel(site.stars, scaleB);
            list.add(Rect { x, y + 15, x + 1, yb + 20, Pen { kRed }, kRed });
            texts.push_back(Text { x, y, site.label + u' ' + QString::number(site.stars), kBlack, std::nullopt });
        }
        for (Text &t : texts)
            list.add(std::move(t));
    }
    return list;
}

} // namespace yarwick::rflp
