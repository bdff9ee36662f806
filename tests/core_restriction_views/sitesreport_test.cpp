/*
 * Tests the sites reports: siteLines turns a result list into one "name: numbers" line per group,
 * sitesLists picks the fragment and position lists for the current restriction state, sitesRefusal
 * decides whether the report may open, and two print documents list positions and fragment sizes.
 * Position lists come from cutPositionList, so each test derives them from the linear fragment
 * list.
 */
#include "core/restriction/sitesreport.h"

#include "view_helpers.h"

#include "core/restriction/cutting.h"

#include <gtest/gtest.h>

namespace yarwick::restriction {
namespace {

    using testing::lines;

    TEST(SiteLines, NameIsoschizomersAndNumbers)
    {
        // Every non-number line of a group, isoschizomers included, ends with ": ", and the
        // numbers are comma-joined.
        EXPECT_EQ(
            siteLines(lines({ u"AatI", u"or StuI", u"812", u"2148", u" " })), lines({ u"AatI: or StuI: 812, 2148" }));
        // The first group is written like the others; one site, no isoschizomer.
        EXPECT_EQ(siteLines(lines({ u"EcoRI", u"1866", u" ", u"PstI", u"609", u"1078", u"1990", u" " })),
            lines({ u"EcoRI: 1866", u"PstI: 609, 1078, 1990" }));
        // A user enzyme: the lead is no group; its name is taken as a name
        // whatever it holds.
        EXPECT_EQ(
            siteLines(lines({ u"LINEAL", u" ", u"Cor1 I", u"8", u"8", u"2", u" " })), lines({ u"Cor1 I: 8, 8, 2" }));
        // The circular list after the lead was dropped begins with " ".
        EXPECT_EQ(siteLines(lines({ u" ", u"or 12 I", u"16", u" " })), lines({ u"or 12 I: 16" }));
        // An empty list gives no lines.
        EXPECT_TRUE(siteLines({}).isEmpty());
    }

    // Circular fragments join the first and last linear fragments: 1866 and 852 make 2718 after
    // 242. Positions add up the fragments but leave out the last one: 1866, then 1866+242=2108.
    TEST(SitesLists, CopiesByState)
    {
        const QStringList linear = lines({ u"EcoRI", u"1866", u"242", u"852", u" " });
        const QStringList circular = circularResultList(linear);
        const QStringList positions = cutPositionList(linear);
        EXPECT_EQ(circular, lines({ u"EcoRI", u"242", u"2718", u" " }));

        // Both states return a positions list, and for LINEAL it matches cutPositionList of the
        // linear fragments.
        SitesLists l = sitesLists(u"LINEAL", linear, circular, positions);
        EXPECT_EQ(l.fragments, linear);
        EXPECT_EQ(l.positions, lines({ u"EcoRI", u"1866", u"2108", u" " }));
        l = sitesLists(u"CIRCULAR", linear, circular, positions);
        EXPECT_EQ(l.fragments, circular);
        EXPECT_EQ(l.positions, positions);
        // The state must match exactly in upper case; "Lineal" gives empty lists.
        l = sitesLists(u"Lineal", linear, circular, positions);
        EXPECT_TRUE(l.fragments.isEmpty());
        EXPECT_TRUE(l.positions.isEmpty());
    }

    TEST(SitesLists, Refusals)
    {
        const QStringList linear = lines({ u"EcoRI", u"5", u"5", u" " });
        // The checks run in order: empty sequence, then empty result list, then missing state.
        EXPECT_EQ(sitesRefusal(u"", linear, u"LINEAL"), SitesRefusal::EmptySequence);
        EXPECT_EQ(sitesRefusal(u"ACGT", {}, u"LINEAL"), SitesRefusal::NothingCut);
        EXPECT_EQ(sitesRefusal(u"ACGT", linear, u""), SitesRefusal::NoRestriction);
        // With no state, the sequence "ACGT/Cor1/AC" is let through while plain "ACGT" is refused.
        EXPECT_EQ(sitesRefusal(u"ACGT/Cor1/AC", linear, u""), SitesRefusal::None);
        EXPECT_EQ(sitesRefusal(u"ACGT", linear, u"CIRCULAR"), SitesRefusal::None);
        const SitesRefusalMessage m = sitesRefusalMessage(SitesRefusal::NoRestriction);
        EXPECT_EQ(m.text, u"Please, Make First the Restriction");
        EXPECT_EQ(m.caption, u"Yarwick RESTRICTION");
        EXPECT_EQ(sitesRefusalMessage(SitesRefusal::EmptySequence).caption, u"Yarwick");
    }

    TEST(SitesPrint, TwoDocuments)
    {
        const QStringList linear
            = lines({ u"AatI", u"or StuI", u"812", u"2148", u" ", u"EcoRI", u"5", u"5", u"3", u" " });
        // Positions: AatI's two fragments give one position, 812, and EcoRI's 5, 5, 3 give 5 and
        // 10.
        EXPECT_EQ(sitesPositionsDocument(u"Sequence 2", u"LINEAL", cutPositionList(linear)),
            lines({ u"          Yarwick-RESTRICTION", u" ", u"          POSITION OF THE RESTRICTION SITES", u" ",
                u"          Sequence 2", u"          LINEAL", u" ", u"          AatI: or StuI: 812",
                u"          EcoRI: 5, 10" }));
        // The fragments document opens with a bare " " instead of a title line and keeps the raw
        // fragment sizes, under the same ten-blank lead.
        EXPECT_EQ(sitesFragmentsDocument(u"Sequence 2", u"LINEAL", linear),
            lines({ u" ", u"          SIZE OF THE RESTRICTION FRAGMENTS", u" ", u"          Sequence 2",
                u"          LINEAL", u" ", u"          AatI: or StuI: 812, 2148", u"          EcoRI: 5, 5, 3" }));
        EXPECT_EQ(kSitesPrintTitle, u"Sequence 1");
    }
} // namespace
} // namespace yarwick::restriction
