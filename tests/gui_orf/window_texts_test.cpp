// The translation windows' caption tables and help menus, as data: the
// blanks and texts of the design are kept, and each control is named once.
#include "gui/translation/windowtexts.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

#include <set>
#include <span>

using namespace yarwick::translation;
using yarwick::CaptionText;

namespace {

// Decodes a narrow literal as UTF-8, used wherever an expected text carries accented letters, so
// the comparison sees the same characters the table holds.
QString u8(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(OrfTexts, CaptionTableAndHelpMenus)
{
    const std::span captions(kOrfWindowCaptions);
    // The indexed checks below assume exactly 21 entries, so a change in the table's length stops
    // the test here first.
    ASSERT_EQ(captions.size(), 21u);
    // As in the platform caption test, where an empty control name sets the window's title, entry
    // 0 is the window's own caption.
    EXPECT_EQ(captions[0].control, u"");
    EXPECT_EQ(captions[0].spanish, u"Marco de lectura abierto");
    std::set<QString> names;
    for (const CaptionText &c : captions) {
        // set::insert reports false in .second for a name already present, so a control named
        // twice fails here and prints that name; the empty window name may occur only once as
        // well.
        EXPECT_TRUE(names.insert(c.control.toString()).second) << c.control.toString().toStdString();
        EXPECT_FALSE(c.english.isEmpty());
        EXPECT_FALSE(c.spanish.isEmpty());
    }
    // Linear lookup by control name; an unknown name yields a default CaptionText, whose texts
    // then fail the comparisons below.
    auto find = [&](QStringView name) {
        for (const CaptionText &c : captions)
            if (c.control == name)
                return c;
        return CaptionText {};
    };
    // Trailing blanks are part of the design.
    EXPECT_EQ(find(u"CheckBox4").english, u"in frame 1   ");
    EXPECT_EQ(find(u"CheckBox6").english, u"in frame 3    ");
    EXPECT_EQ(find(u"RadioButton12").spanish, u"en todos ");
    EXPECT_EQ(find(u"AdvSmoothLabel4").spanish.toString(), u8("Posición de los nucleótidos del ORF en el ADN "));
    EXPECT_EQ(find(u"BitPROTEIN").spanish.toString(), u8("Seleccione un Marco en la lista y pase a proteína"));

    // Each help entry carries a caption and a name; index 7 is the last of the 8 entries.
    const std::span help(kOrfHelpMenu);
    ASSERT_EQ(help.size(), 8u);
    EXPECT_EQ(help[1].caption.toString(), u8("·THE LARGEST ORF. Find the largest Open  Reading Frame in :"));
    EXPECT_EQ(help[7].name, u"GeneticCodesLink1");
    // The Spanish help menu is a plain list of 4 strings, checked here only by the ending of its
    // last one.
    const std::span es(kOrfHelpMenuSpanish);
    ASSERT_EQ(es.size(), 4u);
    EXPECT_TRUE(es[3].endsWith(u8("búsqieda")));
}

TEST(GeneticCodeTexts, CaptionsKeepTheirBlanks)
{
    const std::span captions(kGeneticCodeCaptions);
    ASSERT_EQ(captions.size(), 8u);
    EXPECT_EQ(captions[0].spanish.toString(), QString::fromUtf8("Código genético"));
    EXPECT_EQ(captions[2].english, u"Enter codon              ");
    EXPECT_EQ(captions[3].english, u"Amino acid           ");
    EXPECT_EQ(captions[6].english, u"5'-First nucleotide                  ");
    EXPECT_EQ(captions[6].spanish.toString(), QString::fromUtf8("5'-Primer nucleótido"));
    EXPECT_EQ(kGeneticCodeSpanishHeaderFontSize, 20);
}

TEST(TranslationGraphTexts, CaptionsAndHelpMenu)
{
    const std::span captions(kGraphWindowCaptions);
    ASSERT_EQ(captions.size(), 11u);
    EXPECT_EQ(captions[0].spanish.toString(), QString::fromUtf8("Gráfica de Traducción"));
    EXPECT_EQ(
        captions[5].spanish.toString(), QString::fromUtf8("Los rectángulos representan las secuencia de aminoácidos"));
    EXPECT_EQ(captions[9].spanish, u"Marcar Met+stop");
    const std::span help(kGraphHelpMenu);
    ASSERT_EQ(help.size(), 5u);
    EXPECT_TRUE(help[3].isEmpty());
    EXPECT_TRUE(help[4].endsWith(u"stops\""));
}
