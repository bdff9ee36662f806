// The genetic-code window's table against the codon look-up.
#include "core/translation/geneticcode.h"
#include "core/translation/geneticcodewindow.h"
#include "gui/translation/codonbuttons.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

#include <set>

using namespace yarwick::translation;

TEST(CodonButtons, EveryButtonTranslatesToItsCaption)
{
    // codonButtons() gives the table's buttons in order. The three sets below check that no name,
    // codon or (x, y) place repeats.
    const auto buttons = codonButtons();
    ASSERT_EQ(buttons.size(), 64u);
    std::set<QString> names, codons;
    std::set<std::pair<int, int>> places;
    for (const CodonButton &b : buttons) {
        names.insert(b.name.toString());
        places.insert({ b.x, b.y });
        // The codon is read from the caption alone. The residue is the caption from its fifth
        // character on, so "GGG Gly" gives "Gly".
        const QString codon = codonOfButton(b.caption);
        codons.insert(codon);
        const QString residue = b.caption.mid(4).toString();
        const QString looked = aminoAcidText(codon);
        // A stop caption must look up to exactly "Stop". Any other caption must look up to its
        // residue followed by " (", as in "Gly (G)".
        if (residue == u"(Stop)")
            EXPECT_EQ(looked, "Stop") << codon.toStdString();
        else
            EXPECT_TRUE(looked.startsWith(residue + QStringLiteral(" ("))) << codon.toStdString();
    }
    EXPECT_EQ(names.size(), 64u);
    // Sixty-four distinct codons from 64 buttons means each codon of the table appears on exactly
    // one button.
    EXPECT_EQ(codons.size(), 64u);
    EXPECT_EQ(places.size(), 64u);
    // Spot checks of the layout: the last column's top three sit at 282.
    EXPECT_EQ(buttons[0].name, u"BitBtn2");
    EXPECT_EQ(buttons[14].caption, u"UGA (Stop)");
    EXPECT_EQ(buttons[14].x, 282);
    EXPECT_EQ(buttons[15].name, u"BitBtn120");
    EXPECT_EQ(buttons[15].x, 283);
    EXPECT_EQ(buttons[15].y, 80);
    EXPECT_EQ(buttons[63].caption, u"GGG Gly");
    EXPECT_EQ(buttons[63].y, 337);
    EXPECT_EQ(codonTableHeads().size(), 8u);
}
