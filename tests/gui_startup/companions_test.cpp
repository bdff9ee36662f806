// The windows of one family reach each other through the openers the
// composition root registers: every opener is there after start-up, and a
// window's button asks its opener for exactly what the companion needs.
#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/companions.h"
#include "gui/app/Inicio_form1.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/windows.h"
#include "gui/primers/companions.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/companions.h"
#include "gui/root/startup.h"
#include "gui/seqwin/SequenceWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace yarwick;

namespace {

// Each test gets the windows that start-up builds and releases all of them afterwards, so one
// test's windows never reach the next.
class Companions : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
    }
    void TearDown() override { platform::releaseAllWindows(); }
};

} // namespace

TEST_F(Companions, TheRootRegistersEveryOpener)
{
    const alignment::Companions &a = alignment::companions();
    const protein::Companions &p = protein::companions();
    // Pairs each opener with a name and with whether it is set. An unset opener converts to false,
    // and the failure message names it.
    const struct {
        const char *name;
        bool registered;
    } openers[] = {
        { "alignment list append", bool(a.listAppend) },
        { "alignment list replace", bool(a.listReplace) },
        { "alignment result", bool(a.result) },
        { "score matrix", bool(a.matrix) },
        { "save contig", bool(a.saveContig) },
        { "all contigs", bool(a.allContigs) },
        { "protein windows", bool(p.window) },
        { "protein analysis", bool(p.analysis) },
        { "amino-acid types", bool(p.aminoAcidTypes) },
        { "protein comparison", bool(p.comparison) },
        { "SNP primers", bool(primers::companions().snpPrimers) },
    };
    for (const auto &o : openers)
        EXPECT_TRUE(o.registered) << o.name;
    // Protein windows 1 to 5 all exist after start-up. Sequence windows exist only for numbers 2
    // to 5, so numbers 1 and 6 give null, and so does protein window 6.
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(TForm29::proteinWindow(n), nullptr) << n;
    for (int n = 2; n <= 5; ++n)
        EXPECT_NE(SequenceWindow::window(n), nullptr) << n;
    EXPECT_EQ(SequenceWindow::window(1), nullptr);
    EXPECT_EQ(SequenceWindow::window(6), nullptr);
    EXPECT_EQ(TForm29::proteinWindow(6), nullptr);
}

TEST_F(Companions, ProteinWindowsAskForTheirToolsWithTheirOwnProtein)
{
    QStringList asked;
    QList<bool> reuses;
    // Replacing the openers with lambdas that record their arguments shows exactly what each
    // button asks for, without any tool window being opened.
    protein::companions().aminoAcidTypes
        = [&](const QString &text, const QString &path) { asked << text + u'|' + path; };
    protein::companions().comparison = [&](bool reuse) { reuses << reuse; };
    ProteinWindow *one = TForm29::proteinWindow(1);
    ProteinWindow *three = TForm29::proteinWindow(3);
    ASSERT_TRUE(one && three);
    one->editor().setText(QStringLiteral("MKVL"));
    three->editor().setText(QStringLiteral("GGHW"));
    one->BtnAminoacid->click();
    three->BtnAminoacid->click();
    // Each entry joins a window's own protein text and its Edit3 path with '|'. Matching both
    // entries in click order proves that each button sent its own window's values, for example
    // "MKVL|" followed by Protein 1's path.
    EXPECT_EQ(asked, (QStringList { "MKVL|" + one->Edit3.text(), "GGHW|" + three->Edit3.text() }));
    // Only Protein 1 shows the comparison window made at start-up.
    one->BitCompare->click();
    three->BitCompare->click();
    // Protein 1 asks with reuse true and Protein 3 with false, so only the first reuses the
    // comparison window made at start-up.
    EXPECT_EQ(reuses, (QList<bool> { true, false }));
}

TEST_F(Companions, AlignmentResultAddsItsOwnTextToTheList)
{
    QList<QStringList> appended;
    alignment::companions().listAppend = [&](const QStringList &lines) { appended << lines; };
    TForm55 *result = TForm55::open();
    // The last argument is the alignment text, and its middle line "|| |" must appear among the
    // appended lines.
    result->showResult(QStringLiteral("A"), QStringLiteral("B"), 3, 1, 0, QStringLiteral("ACGT\n|| |\nACTT"));
    result->BitADDToLIST->click();
    ASSERT_EQ(appended.size(), 1);
    // Exactly one append happened. On failure the appended lines are printed joined by newlines.
    EXPECT_TRUE(appended[0].contains(QStringLiteral("|| |"))) << appended[0].join(u'\n').toStdString();
}
