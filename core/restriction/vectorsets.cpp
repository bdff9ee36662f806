/*
 * Holds fixed tables for six cloning vectors, each a label, a list of enzyme names and a list of
 * catalogue entry numbers, plus small decisions for the vector window. vectorSet reaches a row by
 * the numeric value of its VectorKind. vectorSelection turns a row's entry numbers into a check
 * state for every catalogue entry. vectorOpenCheck and vectorCutPlan decide from the restriction
 * text, or from whether its sequence is empty, what the window does.
 */
#include "core/restriction/vectorsets.h"

#include <array>

namespace yarwick::restriction {

namespace {

    constexpr QStringView kPGemTList[] = { u"AatII", u"ApaI", u"BstXI", u"BstZI", u"NcoI", u"NdeI", u"NotI", u"NsiI",
        u"PstI", u"SacI", u"SacII", u"SalI", u"SpeI", u"SpHI" };
    constexpr int kPGemTEntries[] = { 1, 20, 87, 89, 164, 165, 171, 173, 188, 195, 196, 197, 213, 214 };

    constexpr QStringView kPGemTEvList[] = { u"AatII", u"ApaI", u"BstXI", u"BstZI", u"EcoRI", u"NcoI", u"NdeI", u"NotI",
        u"NsiI", u"PstI", u"SacI", u"SacII", u"SalI", u"SpeI", u"SphI" };
    constexpr int kPGemTEvEntries[] = { 1, 20, 87, 89, 114, 164, 165, 171, 173, 188, 195, 196, 197, 213, 214 };

    constexpr QStringView kPcDnaList[]
        = { u"ApaI", u"BamHI", u"BstXI", u"EcoRI", u"EcoRV", u"HindIII", u"KpnI", u"NotI", u"SphI", u"XbaI", u"XhoI" };
    constexpr int kPcDnaEntries[] = { 20, 38, 87, 114, 116, 131, 139, 171, 214, 234, 236 };

    constexpr QStringView kPEgfpC1List[]
        = { u"AccI", u"ApaI", u"Asp718I", u"BamHI", u"BglII", u"BspEI", u"Bsp120I=ApaI", u"EcoRI", u"Ecl136II",
              u"HindIII", u"KpnI", u"PstI", u"SacI", u"SacII", u"SalI", u"SmaI", u"XmaI", u"XhoI", u"" };
    constexpr int kPEgfpC1Entries[] = { 2, 20, 29, 38, 49, 74, 108, 114, 131, 139, 188, 195, 196, 197, 210, 236, 239 };

    constexpr QStringView kPEgfpN1List[] = { u"AccI", u"AgeI", u"ApaI", u"Asp718I", u"BamHI", u"BglII", u"BspEI",
        u"Bsp120I=ApaI", u"Eco47III", u"EcoRI", u"Ecl136II", u"HindIII", u"KpnI", u"NheI", u"PstI", u"SacI", u"SacII",
        u"SalI", u"SmaI", u"XmaI", u"XhoI", u"" };
    constexpr int kPEgfpN1Entries[]
        = { 2, 11, 20, 29, 38, 49, 74, 108, 110, 114, 131, 139, 168, 188, 195, 196, 197, 210, 236, 239 };

    constexpr QStringView kPBcList[] = { u"AccI", u"AgeI ", u"ApaI", u"BamHI", u"Bsp106I", u"BstXI", u"ClaI", u"DraII",
        u"EagI", u"EcoO109I", u"EcoRI", u"EcoRV", u"HincII", u"HindIII", u"KpnI", u"NotI", u"PstI", u"SacI", u"SacII",
        u"SalI", u"SmaI", u"SpeI", u"XbaI", u"XhoI", u"" };
    constexpr int kPBcEntries[] = { 2, 11, 20, 38, 87, 95, 100, 105, 113, 114, 116, 129, 131, 139, 171, 188, 195, 196,
        197, 210, 213, 234, 236 };

    // Rows are read by position in vectorSet, so they must stay in the order of VectorKind's
    // values.
    const std::array<VectorSet, 6> kVectorSets = { {
        { VectorKind::PGemT, u"pGemT", kPGemTList, kPGemTEntries },
        { VectorKind::PGemTEv, u"pGemTEV", kPGemTEvList, kPGemTEvEntries },
        { VectorKind::PcDna3, u"pcDNA", kPcDnaList, kPcDnaEntries },
        { VectorKind::PEgfpC1, u"pEGFC1", kPEgfpC1List, kPEgfpC1Entries },
        { VectorKind::PEgfpN1, u"pEGFN1", kPEgfpN1List, kPEgfpN1Entries },
        { VectorKind::PBc, u"pBlueScript", kPBcList, kPBcEntries },
    } };

} // namespace

std::span<const VectorSet, 6> vectorSets()
{
    return kVectorSets;
}

const VectorSet &vectorSet(VectorKind kind)
{
    // No search is made: the kind's value is the row index.
    return kVectorSets[static_cast<std::size_t>(kind)];
}

QList<SelectionState> vectorSelection(const VectorSet &set)
{
    // Every catalogue entry starts Unchecked and only the set's entries turn Grayed. For pcDNA,
    // the 11 entries 20, 38, ..., 236 are grayed, so each entry number must be below
    // kCatalogueSize.
    QList<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
    for (int index : set.selectedEntries)
        states[index] = SelectionState::Grayed;
    return states;
}

VectorOpenCheck vectorOpenCheck(QStringView restrictionText)
{
    if (restrictionText.isEmpty())
        return VectorOpenCheck::NoSequence;
    // Emptiness is tested first, so an empty text always gives NoSequence. Any "*" in a non-empty
    // text counts as a map being shown.
    if (restrictionText.contains(u'*'))
        return VectorOpenCheck::MapShown;
    return VectorOpenCheck::Open;
}

VectorCutPlan vectorCutPlan(VectorCut cut, bool restrictionSequenceEmpty)
{
    // With an empty restriction sequence the first member is true, and the second is true only for
    // a circular cut. Otherwise the first is false and the second always true.
    if (restrictionSequenceEmpty)
        return { true, cut == VectorCut::Circular };
    return { false, true };
}

} // namespace yarwick::restriction
