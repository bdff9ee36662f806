// The example protein's stated properties, the protein windows' screen fit
// and the printed report.
#include "core/protein/cleaning.h"
#include "core/protein/example.h"
#include "core/protein/report.h"
#include "core/windowrules/proteinfit.h"

#include <gtest/gtest.h>

using namespace yarwick::protein;

TEST(ProteinExample, HasTheStatedShape)
{
    // The example is 325 one-letter residues with a single '*', placed last.
    const QStringView protein = exampleProtein();
    ASSERT_EQ(protein.size(), 325);
    EXPECT_TRUE(protein.startsWith(u"MSVEDGGMPG"));
    EXPECT_EQ(protein.back(), u'*');
    EXPECT_EQ(protein.count(u'*'), 1);
    for (const QChar c : protein.chopped(1))
        EXPECT_TRUE(QStringLiteral("ACDEFGHIKLMNPQRSTVWY").contains(c)) << c.toLatin1();

    // Each residue is followed by two middle dots, so 325 × 3 gives 975 characters.
    const QString text = exampleProteinText();
    EXPECT_EQ(text.size(), 975);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("M··S··V··E··D··G··G··M··P··G··")));
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("*··")));
    EXPECT_EQ(typeCheck(text).kind, 'A');
    // continuousText with kind 'A' strips the dots and gives back the bare protein.
    EXPECT_EQ(continuousText(text, 'A'), protein.toString());
    // The whole protein is one open reading frame.
    EXPECT_EQ(longestOpenReadingFrame(protein), (Span { 0, 324 }));
}

TEST(ProteinWindowRules, ScreenFit)
{
    struct Case {
        int width, height, at1024;
        int percent, further, plainFont, bitmapFont;
    };
    // Each row gives the screen size and the size used at 1024 pixels, followed by the expected
    // percent, further scale and button font sizes. Only the three screens 600 or fewer pixels
    // high drop the further scale below 100 (to 70 or 55) and set the fonts. The 640×480 screen
    // gets plain and bitmap fonts of 5 and 4.
    const Case cases[] = {
        { 1152, 864, 80, 112, 100, 0, 0 },
        { 1024, 768, 80, 80, 100, 0, 0 },
        { 1024, 768, 90, 90, 100, 0, 0 },
        { 1366, 768, 80, 94, 100, 0, 0 },
        { 1280, 800, 80, 98, 100, 0, 0 },
        { 1280, 720, 90, 88, 100, 0, 0 },
        { 1280, 729, 90, 89, 100, 0, 0 },
        { 1152, 900, 80, 89, 100, 0, 0 },
        { 1920, 1080, 80, 100, 100, 0, 0 },
        { 1024, 600, 80, 74, 70, 6, 6 },
        { 800, 600, 90, 62, 70, 6, 6 },
        { 640, 480, 80, 50, 55, 5, 4 },
    };
    for (const Case &c : cases) {
        const ProteinFit f = proteinWindowFit(c.width, c.height, c.at1024);
        EXPECT_EQ(f.fit.percent, c.percent) << c.width << "x" << c.height;
        EXPECT_EQ(f.further, c.further) << c.width << "x" << c.height;
        EXPECT_EQ(f.fit.plainButtonFont, c.plainFont);
        EXPECT_EQ(f.fit.bitmapButtonFont, c.bitmapFont);
    }
}

TEST(ProteinReport, HeadersOfBothStyles)
{
    const ReportFields f { QStringLiteral("Ins"), QStringLiteral("H.sapiens"), QStringLiteral("10/7/2010"),
        QStringLiteral("m"), QStringLiteral("/p.YWK") };
    EXPECT_EQ(reportLines(ReportStyle::ProteinOne, f, { QStringLiteral("MK") }),
        (QStringList { "Yarwick", "Proteins ", "Name:Ins", "Species: H.sapiens", "Date:10/7/2010", "Memo: m", "/p.YWK",
            " ", "MK" }));
    // The window style indents the header by six spaces and the sequence by eight, and orders the
    // fields date, name, memo, species.
    EXPECT_EQ(reportLines(ReportStyle::ProteinWindow, f, { QStringLiteral("MK") }),
        (QStringList { "      Yarwick", " ", "      PROTEIN SEQUENCE", " ", "      Date:10/7/2010", "      Name:Ins",
            "      Memo:m", "      Species:H.sapiens", " ", "        MK" }));
    EXPECT_EQ(reportHeaderLines(ReportStyle::ProteinOne), 8);
    EXPECT_EQ(reportTitle(ReportStyle::ProteinOne), QStringLiteral("Sequence 2"));
    EXPECT_EQ(reportTitle(ReportStyle::ProteinWindow), QStringLiteral("Align"));
}
