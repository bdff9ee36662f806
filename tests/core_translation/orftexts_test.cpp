// The reading-frame window's texts in both languages, its printout, its
// protein hand-over text and the tool windows' screen fit.
#include "core/translation/frames.h"
#include "core/translation/orftexts.h"
#include "core/windowrules/orfmessages.h"
#include "core/windowrules/screenfit.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

using namespace yarwick::translation;
using yarwick::CaptionText;

namespace {

QString u8(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

// Each case pairs what a text builder returns with the exact text expected, English for false and
// Spanish for true. Spacing and capitals are checked character for character, so frame 1's start
// line reads "Largest" while frame 2's reads "largest", and in Spanish frame 3's number follows
// "base: " while frame 2's follows "base:" directly.
TEST(OrfTexts, SearchCaptionsAndMessages)
{
    const struct {
        QString got;
        const char *want;
    } cases[] = {
        { orfFrameCaption(1, false), "FRAME 1" },
        { orfFrameCaption(3, true), "Marco 3" },
        { noOrfInFrameMessage(2, false), "There is no full protein aminoacid sequence in frame 2" },
        { noOrfInFrameMessage(2, true), "No hay secuencia de aminoacidos completa en el marco 2" },
        { largestStartLine(1, 1054, false), "The Largest ORF in Frame 1 starts at base: 1054" },
        { largestStartLine(2, 2660, false), "The largest ORF in Frame 2 starts at base: 2660" },
        { largestStartLine(2, 2660, true), "El ORF mayor en el marco 2 empieza en la base:2660" },
        { largestStartLine(3, 102, true), "El ORF mayor en el marco 3 empieza en la base: 102" },
        { largestPeptideCaption(3, 465, false), "The largest peptide in FRAME 3 has 465 amino acids" },
        { largestPeptideCaption(1, 116, true), "El péptido más largo en el MARCO 1 tiene 116 aminoácidos" },
        { winnerFrameLabel(3, false), "Frame 3" },
        { winnerCaption(3, 465, false), "The largest peptide is in Frame 3. It has 465 amino acids" },
        { winnerCaption(3, 465, true), "El péptido más largo está enMarco 3. Tiene 465 aminoácidos" },
        { tieMessage(LargestInAll::Outcome::Tie12, false),
            "There are two sequences with identical length and maximum value in Frames 1 and 2" },
        { tieMessage(LargestInAll::Outcome::Tie13, false),
            "There are two sequences with identical length and maximum value in Frame 1 and 3" },
        { tieMessage(LargestInAll::Outcome::Tie23, true),
            "Hay dos secuencias con identica longitud y máximo valor en los marcos 2 y 3" },
        { tieMessage(LargestInAll::Outcome::Winner, false), "" },
        { kNoOrfCaption.choose(true).toString(), "Sin marco de lectura" },
        { kNoOrfInSequence.in(u"En").toString(),
            "There is no full protein aminoacid sequence in this sequence of nucleotides" },
        { kNoOrfInSequence.in(u"Es").toString(),
            "No hay secuencia de aminoacidos completa en esta secuencia de nucleótidos" },
        { kClickOnePeptide.choose(true).toString(),
            "Haga click arriba sobre una secuencia de aminoácidos en el resultado" },
        { startCodonCaption(StartCodon::Ctg).toString(), "Start CTG" },
        { startCodonRadioCaption(StartCodon::Ctg).toString(), " CTG " },
    };
    // Only the Winner outcome gives an empty tie message; each tie outcome names its own pair of
    // frames.
    for (const auto &c : cases)
        EXPECT_EQ(c.got, u8(c.want));
}

TEST(OrfTexts, ResultLines)
{
    // M K L * as the translation window writes frame 1.
    const LoadedFrame frame = loadFrame(standardFrame(u"ATGAAACTGTAAATGTAG", 1));
    // In frame 1, ATG AAA CTG TAA ATG TAG reads M K L * M *. The longer ORF is MKL*, starting at
    // base 1, so the result is its start line followed by the peptide.
    const LargestOrf largest = largestOrf(frame);
    EXPECT_EQ(
        largestOrfLines(1, largest, false), (QStringList { "The Largest ORF in Frame 1 starts at base: 1", "MKL*" }));
    // A default LargestOrf, meaning nothing was found, gives no lines at all, not even an empty
    // start line.
    EXPECT_TRUE(largestOrfLines(1, LargestOrf {}, false).isEmpty());

    // Both ORFs are kept: base 1 with its stop at 10 (TAA, 3 amino acids) and base 13 with its
    // stop at 16 (TAG, 1 amino acid). Each gives a header, the peptide and an empty separator
    // line.
    const NestedListing nested = nestedOrfs(frame);
    ASSERT_EQ(nested.orfs.size(), 2u);
    EXPECT_EQ(nestedOrfLines(frame, nested.orfs),
        (QStringList { "ORF starts at position: 1 bp. Stop codon at: 10 bp. Length= 3 aminoacids", "MKL*", "",
            "ORF starts at position: 13 bp. Stop codon at: 16 bp. Length= 1 aminoacids", "M*", "" }));
}

TEST(OrfTexts, ProteinHandOverAndPrintout)
{
    // An empty selection yields no value, so nothing goes to the protein window.
    EXPECT_FALSE(orfProteinText(u"").has_value());
    EXPECT_EQ(orfProteinText(u"MKL*"), QStringLiteral("MKL*"));
    // Middle dots and hyphens are dropped, so "M··K-L" becomes "MKL", while the stop mark "*" in
    // "MKL*" stays.
    EXPECT_EQ(orfProteinText(u8("M\u00b7\u00b7K-L")), QStringLiteral("MKL"));
    // An information line goes over as it reads, for the protein window to judge.
    EXPECT_EQ(orfProteinText(u"The Largest ORF in Frame 1 starts at base: 1"),
        QStringLiteral("The Largest ORF in Frame 1 starts at base: 1"));

    // The printout begins with a fixed heading and blank lines. The caption and frame line follow,
    // each indented five spaces, then one blank line, then the result lines unchanged.
    const QStringList en = orfPrintLines(u"Start GTG", u"FRAME 2", { "ORF at 4 bp", "x" }, false);
    EXPECT_EQ(en,
        (QStringList { "     Yarwick", " ", "     OPEN READING FRAMES        ", " ", "     Start GTG", "     FRAME 2",
            " ", "ORF at 4 bp", "x" }));
    // Index 2 holds the Spanish heading even when the captions are empty and there are no result
    // lines.
    EXPECT_EQ(orfPrintLines(u"", u"", {}, true)[2], QStringLiteral("     Marcos de lectura:        "));
    EXPECT_EQ(kOrfPrintTitle, u"ORF");
}

TEST(ToolWindowFit, PercentagesAndSmallScreens)
{
    using yarwick::screenfit::stagedWindowFit;
    // Each row gives a screen size with the expected first percentage, further percentage and the
    // two button font values. Only 800x600 and 640x480 get a further step below 100 and non-zero
    // fonts.
    const struct {
        int w, h, percent, further, plain, bitmap;
    } cases[] = {
        { 1024, 768, 80, 100, 0, 0 },
        { 1152, 864, 112, 100, 0, 0 },
        { 1280, 1024, 100, 100, 0, 0 },
        { 1920, 1080, 100, 100, 0, 0 },
        { 1280, 800, 98, 100, 0, 0 },
        { 800, 600, 62, 70, 6, 6 },
        { 640, 480, 50, 55, 5, 4 },
    };
    for (const auto &c : cases) {
        // The same 80 goes in for every size, yet the first percentage varies around it: 1024x768
        // gives 80, 1152x864 gives 112 and 1280x800 gives 98.
        const auto fit = stagedWindowFit(c.w, c.h, 80);
        EXPECT_EQ(fit.fit.percent, c.percent) << c.w << "x" << c.h;
        EXPECT_EQ(fit.further, c.further) << c.w << "x" << c.h;
        EXPECT_EQ(fit.fit.plainButtonFont, c.plain);
        EXPECT_EQ(fit.fit.bitmapButtonFont, c.bitmap);
        // Both steps as one: 800 x 600 gives 62 % of 70 %, truncated.
        const auto combined = yarwick::screenfit::stagedWindowFitCombined(c.w, c.h, 80);
        // The combined result multiplies the two percentages with integer division: 800x600 gives
        // 62 x 70 / 100 = 4340 / 100 = 43. Sizes whose further step is 100 keep their first
        // percentage.
        EXPECT_EQ(combined.percent, c.percent * c.further / 100);
        EXPECT_EQ(combined.plainButtonFont, c.plain);
    }
}
