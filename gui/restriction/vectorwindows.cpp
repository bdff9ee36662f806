/*
 * Holds a fixed description of each of the six cloning-vector windows in one table: its kind,
 * class name, the restriction window's button and caption that open it, its shape, its designed
 * client size and its bottom button's width. vectorWindow picks an entry by the numeric value of
 * its VectorKind, so the order of the table's entries must follow that enum's order.
 */
#include "gui/restriction/vectorwindows.h"

#include <array>

namespace yarwick::restriction {

namespace {

    constexpr CaptionText kCaptions[] = {
        { u"BtnCutLineal", u"Cut lineal", u"Cortar lineal" },
        { u"BtnCutCircular", u"Cut circular", u"Cortar circular" },
    };

    // Every vector window gets the same two cut commands from kCaptions; only the window's title
    // differs between them.
    platform::WindowShape shape(const QString &caption)
    {
        return { .caption = caption, .captions = kCaptions };
    }

    const std::array<VectorWindow, 6> kWindows = { {
        { VectorKind::PGemT, u"TForm5", u"ButOPENpGEMT", u"pGEM-T", shape(QStringLiteral("pGEMT")), QSize(245, 391),
            242 },
        { VectorKind::PGemTEv, u"TForm6", u"ButOpenpGEMTEV", u"pGEMT-EV", shape(QStringLiteral("pGEMT-EV")),
            QSize(252, 428), 243 },
        { VectorKind::PcDna3, u"TForm7", u"ButOPENpCDNA", u"pcDNA", shape(QStringLiteral("pcDNA3")), QSize(252, 327),
            242 },
        { VectorKind::PEgfpC1, u"TForm8", u"ButOPENpegfpc1", u"pEGFP-C1", shape(QStringLiteral("pEGFP-C1")),
            QSize(254, 455), 242 },
        { VectorKind::PEgfpN1, u"TForm9", u"ButOPENpegfpn1", u"pEGFP-N1", shape(QStringLiteral("pEGFP-N1")),
            QSize(251, 523), 242 },
        { VectorKind::PBc, u"TForm24", u"ButOPENpBlueScript", u"pBlueScript KS", shape(QStringLiteral("pBC")),
            QSize(257, 552), 242 },
    } };

} // namespace

std::span<const VectorWindow, 6> vectorWindows()
{
    return kWindows;
}

const VectorWindow &vectorWindow(VectorKind kind)
{
    return kWindows[static_cast<std::size_t>(kind)];
}

} // namespace yarwick::restriction
