// The genetic-code window's computations: the entry's look-up, its messages
// and its own screen fit.
#include "core/translation/geneticcode.h"
#include "core/translation/geneticcodewindow.h"
#include "core/windowrules/geneticcodefit.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

using namespace yarwick::translation;

// Each row gives the raw entry, the upper-cased text the result must echo, whether the entry
// counts as incomplete, and the residue text; that text stays empty for anything not read as a
// codon, such as "XYZ" or a mix of T and U.
TEST(GeneticCodeWindow, EntryLookUp)
{
    const struct {
        const char *entry;
        const char *upper;
        bool incomplete;
        const char *aminoAcid;
    } cases[] = {
        { "atg", "ATG", false, "Met (M)" },
        { "aug", "AUG", false, "Met (M)" },
        { "TGA", "TGA", false, "Stop" },
        { "UGA", "UGA", false, "Stop" },
        { "UTG", "UTG", false, "" }, // T and U mixed
        { "XYZ", "XYZ", false, "" },
        { "UU", "UU", true, "" },
        { "UU ", "UU ", true, "" },
        { "", "", true, "" },
    };
    for (const auto &c : cases) {
        const CodonLookup r = lookUpCodonEntry(QString::fromLatin1(c.entry));
        EXPECT_EQ(r.entry, QString::fromLatin1(c.upper));
        EXPECT_EQ(r.incomplete, c.incomplete) << c.entry;
        EXPECT_EQ(r.aminoAcid, QString::fromLatin1(c.aminoAcid)) << c.entry;
    }
    // The expectations require codonEntryText to drop every non-letter and keep at most three
    // letters, and codonOfButton to keep only the codon before the bracketed residue name.
    EXPECT_EQ(codonEntryText(u"a1t-g"), "atg");
    EXPECT_EQ(codonEntryText(u"abcd"), "abc");
    EXPECT_EQ(codonOfButton(u"UAA (Stop)"), "UAA");
    EXPECT_EQ(kEnterThreeNucleotides, u"Enter 3 nucleotides");
    EXPECT_EQ(kNotACodon, u"This is not a codon");
}

// Each row pairs a screen size with the percentage expected from geneticCodeWindowFit; the
// 1152x864 row expects 89, not 90, because a 0.9 ratio in single precision is cut down.
TEST(GeneticCodeWindow, OwnScreenFit)
{
    const struct {
        int w, h, percent;
    } cases[] = {
        { 800, 600, 90 },
        { 1024, 600, 90 },
        { 640, 480, 55 },
        { 1280, 1024, 80 },
        { 1280, 960, 80 },
        { 1920, 1080, 133 }, // the height ratio wins, above 100 too
        { 1024, 768, 80 }, // width ratio 0.8 below the height's 0.948
        { 1152, 864, 89 }, // 0.9 held in single precision is 0.89999998
        { 1366, 768, 94 },
        { 1280, 810, 100 },
        { 2560, 1440, 177 },
    };
    // A failure reports the screen size that produced it.
    for (const auto &c : cases)
        EXPECT_EQ(geneticCodeWindowFit(c.w, c.h), c.percent) << c.w << "x" << c.h;
}
