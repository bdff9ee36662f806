// The restriction windows' caption tables: the rows their language steps
// set, by object name, and the titles beside them.
#include "gui/restriction/captiontables.h"

#include <QString>

#include <gtest/gtest.h>

namespace yarwick::restriction {
namespace {

    TEST(Language, CaptionTableOfTheWindow)
    {
        // The table has exactly 26 rows. Only the rows listed below are checked by text.
        const auto captions = restrictionWindowCaptions();
        ASSERT_EQ(captions.size(), 26u);
        // A linear search by object name. It returns a pointer into captions, which outlives the
        // lambda's uses, or null when no row names that control.
        auto find = [&](QStringView control) -> const CaptionText * {
            for (const CaptionText &c : captions) {
                if (c.control == control)
                    return &c;
            }
            return nullptr;
        };
        const CaptionText expected[] = {
            { u"ButtonCERRAR", u"Close", u"Cerrar" },
            { u"BtnShowProtein", u"Display protein", u"Mostrar prote\u00edna" },
            { u"BitOPENSEQ4", u"Sequence 4", u"Secuencia 4" },
            { u"BitGraphic", u"Graph", u"Gr\u00e1fica" },
            { u"ButtonFrame3", u"Frame 3", u"Marco 3" },
            { u"ButOPENEditenzymes", u"Enzyme out of the list", u"Editar un enzima" },
            { u"BtnReload", u"Reset", u"Recarga secuencia" },
        };
        for (const CaptionText &e : expected) {
            const CaptionText *c = find(e.control);
            // The assertion stops at the first missing control and prints its name.
            ASSERT_NE(c, nullptr) << e.control.toString().toStdString();
            EXPECT_EQ(c->english, e.english);
            EXPECT_EQ(c->spanish, e.spanish);
        }
        // Gel, RFLP, Sequence Example and the vector buttons stay English.
        for (QStringView control : { u"BitGel", u"BitBtn6", u"BtnSeQExample" })
            EXPECT_EQ(find(control), nullptr);
        // The title picks its text by a two-letter language code.
        EXPECT_EQ(kRestrictionTitle.in(u"Es"), u"Restricci\u00f3n");
        EXPECT_EQ(kRestrictionTitle.in(u"En"), u"Restriction");
    }

    TEST(LabList, CaptionTable)
    {
        // Index 7 is the eighth row of the zero-based table.
        EXPECT_EQ(labListCaptions().size(), 9u);
        EXPECT_EQ(labListCaptions()[7].spanish, u"Cortar linear");
    }

    TEST(SitesWindow, Captions)
    {
        const auto captions = sitesWindowCaptions();
        // Rows sit in a fixed order, so they are checked by index rather than looked up by name.
        ASSERT_EQ(captions.size(), 5u);
        EXPECT_EQ(captions[1].spanish, u"Tama\u00f1o de los fragmentos de restricci\u00f3n");
        EXPECT_EQ(captions[2].spanish, u"Posici\u00f3n de las dianas de restricci\u00f3n");
        EXPECT_EQ(captions[4].control, u"ButtonPRINT2");
        EXPECT_EQ(kSitesWindowTitle.in(u"Es"), u"Sitios de restricci\u00f3n");
        EXPECT_EQ(kSitesWindowTitle.in(u"En"), u"Restriction Sites");
    }

    TEST(EnzymeReport, Captions)
    {
        const auto captions = enzymeReportCaptions();
        // Only row 1's Spanish text and the window title are pinned here.
        ASSERT_EQ(captions.size(), 6u);
        EXPECT_EQ(captions[1].spanish, u"N\u00famero total de enzimas seleccionadas");
        EXPECT_EQ(kReportWindowTitle.in(u"Es"), u"Informe de restricci\u00f3n");
    }

} // namespace
} // namespace yarwick::restriction
