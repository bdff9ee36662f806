/*
 * Tests the vector table. Each kind has a tag, a shown list of names and a list of selected
 * catalogue indices, checked both against expected data and against the names stored at those
 * indices. vectorSelection turns a set into one state per catalogue entry, Grayed for its selected
 * indices. The last test covers the check made before a vector window opens and the plan for a
 * lineal or circular cut.
 */
#include "core/restriction/vectorsets.h"

#include <gtest/gtest.h>

#include <vector>

namespace yarwick::restriction {
namespace {

    // The name an entry text begins with.
    QString entryName(int index)
    {
        // Entry texts begin with the name followed by a blank, so the text before the first blank
        // is the name.
        const QStringView text = entryAt(index)->text;
        return text.left(text.indexOf(u' ')).toString();
    }

    // Expected data for one kind: the tag, the shown texts as displayed, and each selected index
    // paired with the entry name found there.
    struct Expected {
        VectorKind kind;
        const char *tag;
        std::vector<const char *> shown;
        std::vector<std::pair<int, const char *>> selected;
    };

    // Indices paired with the names read from the catalogue. The pGemTEV and pEGFN1 expectations
    // extend these two lists.
    const std::vector<std::pair<int, const char *>> kPGemT = { { 1, "AatII" }, { 20, "ApaI" }, { 87, "BstXI" },
        { 89, "BstZI" }, { 164, "NcoI" }, { 165, "NdeI" }, { 171, "NotI" }, { 173, "NsiI" }, { 188, "PstI" },
        { 195, "SacI" }, { 196, "SacII" }, { 197, "SalI" }, { 213, "SpeI" }, { 214, "SphI" } };
    const std::vector<std::pair<int, const char *>> kPEgfpC1
        = { { 2, "AccI" }, { 20, "ApaI" }, { 29, "Asp718" }, { 38, "BamHI" }, { 49, "BglII" }, { 74, "BspEI" },
              { 108, "Ecl136II" }, { 114, "EcoRI" }, { 131, "HindIII" }, { 139, "KpnI" }, { 188, "PstI" },
              { 195, "SacI" }, { 196, "SacII" }, { 197, "SalI" }, { 210, "SmaI" }, { 236, "XhoI" }, { 239, "XmaCI" } };

    // Appends b to a and sorts the result. Pairs sort by index first, so the result is in
    // catalogue order, as the table stores it; duplicates are kept.
    template <typename T> std::vector<T> sortedUnion(std::vector<T> a, std::vector<T> b)
    {
        a.insert(a.end(), b.begin(), b.end());
        std::sort(a.begin(), a.end());
        return a;
    }

    // The expectations are in the table's order, because the test compares element i with
    // vectorSets()[i]. Shown texts differ from catalogue names in places (spelling, an extra
    // blank, an empty last item) and are checked as they stand.
    std::vector<Expected> expectedSets()
    {
        return {
            { VectorKind::PGemT, "pGemT",
                { "AatII", "ApaI", "BstXI", "BstZI", "NcoI", "NdeI", "NotI", "NsiI", "PstI", "SacI", "SacII", "SalI",
                    "SpeI", "SpHI" },
                kPGemT },
            { VectorKind::PGemTEv, "pGemTEV",
                { "AatII", "ApaI", "BstXI", "BstZI", "EcoRI", "NcoI", "NdeI", "NotI", "NsiI", "PstI", "SacI", "SacII",
                    "SalI", "SpeI", "SphI" },
                sortedUnion(kPGemT, { { 114, "EcoRI" } }) },
            { VectorKind::PcDna3, "pcDNA",
                { "ApaI", "BamHI", "BstXI", "EcoRI", "EcoRV", "HindIII", "KpnI", "NotI", "SphI", "XbaI", "XhoI" },
                { { 20, "ApaI" }, { 38, "BamHI" }, { 87, "BstXI" }, { 114, "EcoRI" }, { 116, "EcoRV" },
                    { 131, "HindIII" }, { 139, "KpnI" }, { 171, "NotI" }, { 214, "SphI" }, { 234, "XbaI" },
                    { 236, "XhoI" } } },
            { VectorKind::PEgfpC1, "pEGFC1",
                { "AccI", "ApaI", "Asp718I", "BamHI", "BglII", "BspEI", "Bsp120I=ApaI", "EcoRI", "Ecl136II", "HindIII",
                    "KpnI", "PstI", "SacI", "SacII", "SalI", "SmaI", "XmaI", "XhoI", "" },
                kPEgfpC1 },
            { VectorKind::PEgfpN1, "pEGFN1",
                { "AccI", "AgeI", "ApaI", "Asp718I", "BamHI", "BglII", "BspEI", "Bsp120I=ApaI", "Eco47III", "EcoRI",
                    "Ecl136II", "HindIII", "KpnI", "NheI", "PstI", "SacI", "SacII", "SalI", "SmaI", "XmaI", "XhoI",
                    "" },
                sortedUnion(kPEgfpC1, { { 11, "AgeI" }, { 110, "Eco47III" }, { 168, "NheI" } }) },
            { VectorKind::PBc, "pBlueScript",
                { "AccI", "AgeI ", "ApaI", "BamHI", "Bsp106I", "BstXI", "ClaI", "DraII", "EagI", "EcoO109I", "EcoRI",
                    "EcoRV", "HincII", "HindIII", "KpnI", "NotI", "PstI", "SacI", "SacII", "SalI", "SmaI", "SpeI",
                    "XbaI", "XhoI", "" },
                { { 2, "AccI" }, { 11, "AgeI" }, { 20, "ApaI" }, { 38, "BamHI" }, { 87, "BstXI" }, { 95, "ClaI" },
                    { 100, "DraII" }, { 105, "EagI" }, { 113, "EcoO109I" }, { 114, "EcoRI" }, { 116, "EcoRV" },
                    { 129, "HincII" }, { 131, "HindIII" }, { 139, "KpnI" }, { 171, "NotI" }, { 188, "PstI" },
                    { 195, "SacI" }, { 196, "SacII" }, { 197, "SalI" }, { 210, "SmaI" }, { 213, "SpeI" },
                    { 234, "XbaI" }, { 236, "XhoI" } } },
        };
    }

    TEST(VectorSets, TableHoldsEachSetsData)
    {
        const std::vector<Expected> expected = expectedSets();
        ASSERT_EQ(vectorSets().size(), expected.size());
        // Set sizes are stated apart from the expected pairs, so changing both the table and the
        // pairs together still fails here.
        const std::size_t counts[] = { 14, 15, 11, 17, 20, 23 };
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Expected &e = expected[i];
            const VectorSet &set = vectorSets()[i];
            SCOPED_TRACE(e.tag);
            EXPECT_EQ(set.kind, e.kind);
            // vectorSet(kind) must return a reference into the same table, not a separate object.
            EXPECT_EQ(&vectorSet(e.kind), &set);
            EXPECT_EQ(set.tag, QString::fromUtf8(e.tag));

            ASSERT_EQ(set.shownList.size(), e.shown.size());
            for (std::size_t k = 0; k < e.shown.size(); ++k)
                EXPECT_EQ(set.shownList[k], QString::fromUtf8(e.shown[k]));

            ASSERT_EQ(set.selectedEntries.size(), counts[i]);
            ASSERT_EQ(set.selectedEntries.size(), e.selected.size());
            for (std::size_t k = 0; k < e.selected.size(); ++k) {
                EXPECT_EQ(set.selectedEntries[k], e.selected[k].first);
                // Each selected index is checked by the name at that index, so reordering the
                // catalogue shows up as a name mismatch.
                EXPECT_EQ(entryName(set.selectedEntries[k]), QString::fromUtf8(e.selected[k].second));
            }

            const QList<SelectionState> states = vectorSelection(set);
            ASSERT_EQ(states.size(), kCatalogueSize);
            for (int entry = 0; entry < kCatalogueSize; ++entry) {
                const bool inSet = std::find(set.selectedEntries.begin(), set.selectedEntries.end(), entry)
                    != set.selectedEntries.end();
                // Entries in the set become Grayed and all others Unchecked; Checked never
                // appears.
                EXPECT_EQ(states[entry], inSet ? SelectionState::Grayed : SelectionState::Unchecked) << entry;
            }
        }
    }

    // What is shown and what is selected differ, and both stay so.
    TEST(VectorSets, ShownListQuirksAreKept)
    {
        const VectorSet &c1 = vectorSet(VectorKind::PEgfpC1);
        auto selects = [](const VectorSet &set, int entry) {
            return std::find(set.selectedEntries.begin(), set.selectedEntries.end(), entry)
                != set.selectedEntries.end();
        };
        // The pEGFC1 shown list names XmaI, yet the set selects entry 239, XmaCI, and not entry
        // 238, which holds XmaI.
        EXPECT_NE(std::find(c1.shownList.begin(), c1.shownList.end(), u"XmaI"), c1.shownList.end());
        EXPECT_TRUE(selects(c1, 239));
        EXPECT_FALSE(selects(c1, 238));
        EXPECT_EQ(entryName(238), QStringLiteral("XmaI"));
        const VectorSet &pbc = vectorSet(VectorKind::PBc);
        // The pBlueScript shown list keeps a trailing blank on AgeI and an empty last item.
        EXPECT_EQ(pbc.shownList[1], u"AgeI ");
        EXPECT_TRUE(pbc.shownList.back().isEmpty());
        EXPECT_TRUE(selects(pbc, 95)); // ClaI, shown as "Bsp106I"
        // pGemT shows "SpHI" with that capitalisation, while its selected entry is named SphI.
        EXPECT_EQ(vectorSet(VectorKind::PGemT).shownList.back(), u"SpHI");
    }

    TEST(VectorSets, OpenerChecksAndCutPlans)
    {
        // Empty text means no sequence, text like "ACGT\n****EcoRI" counts as a map already shown,
        // and plain sequence text opens.
        EXPECT_EQ(vectorOpenCheck(u""), VectorOpenCheck::NoSequence);
        EXPECT_EQ(vectorOpenCheck(u"ACGT\n****EcoRI"), VectorOpenCheck::MapShown);
        EXPECT_EQ(vectorOpenCheck(u"ACGT"), VectorOpenCheck::Open);

        // When refused, a lineal cut keeps the window while a circular cut hides it. When not
        // refused, both hide it.
        const VectorCutPlan linealRefused = vectorCutPlan(VectorCut::Lineal, true);
        EXPECT_TRUE(linealRefused.refused);
        EXPECT_FALSE(linealRefused.hideWindow);
        const VectorCutPlan circularRefused = vectorCutPlan(VectorCut::Circular, true);
        EXPECT_TRUE(circularRefused.refused);
        EXPECT_TRUE(circularRefused.hideWindow);
        for (VectorCut cut : { VectorCut::Lineal, VectorCut::Circular }) {
            const VectorCutPlan plan = vectorCutPlan(cut, false);
            EXPECT_FALSE(plan.refused);
            EXPECT_TRUE(plan.hideWindow);
        }
    }

} // namespace
} // namespace yarwick::restriction
