// The oligonucleotide analysis window: an analysis through its buttons, the
// refused letters and what the panels keep, Reset, the three reports and the
// hand-over from the primer window's entry point.
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/primers/OligoAnalysis_form26.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include "mouse.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace yarwick;
using test::ScriptedMessages;

namespace {

// Each test opens its own oligo window through the registered hand-over entry, under the English
// language and the US locale, so figures compare with point decimals such as "6249.97".
class OligoWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The locale is set before the window opens so the two-decimal figures read "55.88" and
        // not "55,88".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        platform::setLanguage(platform::Language::English);
        // Registration fills handover::entries(); without it oligoAnalysis stays empty and the
        // assertion below stops the test.
        yarwick::root::registerSourcesAndEntries();
        ASSERT_TRUE(handover::entries().oligoAnalysis);
        // False and four empty strings open the window with no primers and no analysis run; Form26
        // then holds this window.
        handover::entries().oligoAnalysis(false, {}, {}, {}, {});
        ASSERT_TRUE(Form26);
        w = Form26.data();
    }
    // Releases every window the test opened, including the ones a hand-over opened inside the
    // test.
    void TearDown() override { platform::releaseAllWindows(); }

    // Collects each row's text in list order; an empty list gives an empty QStringList.
    QStringList lines(const QListWidget *l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }

    TForm26 *w = nullptr;
};

TEST_F(OligoWindow, AnalysisOfBothPrimersThroughTheButtons)
{
    // The blank inside the sense text must not reach the analysis; the next check expects it
    // dropped.
    w->Edit1->setText(QStringLiteral("AGCT TGCATGCCTGCAGGTC"));
    w->Edit12->setText(QStringLiteral("GAATTC"));
    test::leftClick(w->BtnAnalysis);
    EXPECT_EQ(w->Edit1->text(), "AGCTTGCATGCCTGCAGGTC");
    // Each field is paired with the figure it must show. The 20 letters hold 3 A, 6 G, 6 C and 5
    // T, so GC is 12 of 20, which gives the "60". A mismatch reports the field's object name.
    const std::pair<QLineEdit *, const char *> sense[]
        = { { w->Edit2, "20" }, { w->Edit3, "60" }, { w->Edit4, "6249.97" }, { w->Edit5, "3" }, { w->Edit6, "6" },
              { w->Edit7, "6" }, { w->Edit8, "5" }, { w->Edit9, "55.88" }, { w->Edit10, "62.50" } };
    for (const auto &[e, text] : sense)
        EXPECT_EQ(e->text(), text) << e->objectName().toStdString();
    EXPECT_EQ(w->Edit11->text(), "6");
    EXPECT_EQ(w->Edit15->text(), "16");
    // Written as 20 * 3 + 2 to tie the row count to the 20-base sense primer.
    EXPECT_EQ(w->ListBox1->count(), 20 * 3 + 2);
    const QStringList anti = lines(w->ListBox2);
    ASSERT_EQ(anti.size(), 18);
    // GAATTC's complement is CTTAAG. The mark after it is U+00B4, the acute accent, not an
    // apostrophe.
    EXPECT_EQ(anti[1], QStringLiteral("   CTTAAG 5\u00B4 "));
    EXPECT_EQ(w->ListBox3->count(), 60);
    // A run hides Analysis and shows Reset; Reset turns both back.
    EXPECT_TRUE(w->BtnAnalysis->isHidden());
    EXPECT_FALSE(w->BtnReset->isHidden());

    test::leftClick(w->BtnReset);
    // After Reset every line edit in the window must be empty, not only the ones the run filled.
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(w->ListBox1->count() + w->ListBox2->count() + w->ListBox3->count(), 0);
    EXPECT_FALSE(w->BtnAnalysis->isHidden());
}

TEST_F(OligoWindow, ARefusedSensePrimerLeavesNoEarlierAntisenseFigures)
{
    // A run that passes comes first, so the refused run below has earlier antisense figures that
    // could linger.
    w->Edit1->setText(QStringLiteral("ACGT"));
    w->Edit12->setText(QStringLiteral("GGGCCC"));
    test::leftClick(w->BtnAnalysis);
    EXPECT_EQ(w->Edit11->text(), "6");
    test::leftClick(w->BtnReset);

    // U is not one of A, G, C, T, so this sense primer is refused with the message expected below.
    w->Edit1->setText(QStringLiteral("ACGU"));
    w->Edit12->setText(QStringLiteral("GGGCCCAA"));
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("One caption is not A,G,C,T. Please, check and remove"));
        test::leftClick(w->BtnAnalysis);
    }
    // A refused run writes a single blank into the fields rather than leaving them empty.
    EXPECT_EQ(w->Edit2->text(), " ");
    // No figure of this run stands in the antisense panel, and none of the last.
    for (QLineEdit *e : { w->Edit11, w->Edit13, w->Edit14, w->Edit15, w->Edit16, w->Edit17, w->Edit20 })
        EXPECT_EQ(e->text(), " ") << e->objectName().toStdString();
    EXPECT_EQ(w->ListBox1->count(), 0);
    EXPECT_EQ(w->ListBox2->count(), 0);
    // The cross diagram does not ask whether the letters passed.
    EXPECT_EQ(w->ListBox3->count(), 12);

    test::leftClick(w->BtnReset);
    // A primer of blanks alone is refused too. The field is then emptied, so the second click
    // finds no primer at all and asks for one.
    w->Edit1->setText(QStringLiteral("   "));
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("One caption is not A,G,C,T. Please"));
        test::leftClick(w->BtnAnalysis);
    }
    EXPECT_EQ(w->Edit1->text(), "");
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Either, select primers in the PRIMERS FORM or write sequences of primers"));
        test::leftClick(w->BtnAnalysis);
    }
    // After refusals the buttons stand as they did before any run.
    EXPECT_FALSE(w->BtnAnalysis->isHidden());
    EXPECT_TRUE(w->BtnReset->isHidden());
}

TEST_F(OligoWindow, PrintsThreeDocumentsAfterOneDialog)
{
    w->Edit1->setText(QStringLiteral("GAATTC"));
    w->Edit12->setText(QStringLiteral("GAATTC"));
    test::leftClick(w->BtnAnalysis);
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    // The first dialog is cancelled and prints nothing. The accepted one then gives all three jobs
    // from a single dialog.
    dialogs.printAnswers.enqueue(false);
    test::leftClick(w->BtnPRINT);
    EXPECT_TRUE(prints.jobs.isEmpty());
    dialogs.printAnswers.enqueue(true);
    test::leftClick(w->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 3);
    EXPECT_EQ(prints.jobs[0].title, "Print");
    EXPECT_TRUE(prints.jobs[0].plainText.contains("        MOLECULAR WEIGHT= 1932.21"));
    EXPECT_TRUE(prints.jobs[1].plainText.startsWith("        PRIMER ANTISENSE"));
    EXPECT_TRUE(prints.jobs[2].plainText.contains(QStringLiteral("           CTTAAG 5\u00B4 ANTISENSE PRIMER")));
}

TEST_F(OligoWindow, HandOverShowsPositionsAndAnalysesInSpanish)
{
    platform::setLanguage(platform::Language::Spanish);
    // True, with both primers and the positions "12" and "340", opens a window that analyses at
    // once.
    handover::entries().oligoAnalysis(true, "ACGTACGTACGTAC", "GTACGTACGTACGT", "12", "340");
    ASSERT_TRUE(Form26);
    TForm26 *second = Form26.data();
    // Form26 now holds the new window, while w stays open with its position field still hidden.
    EXPECT_NE(second, w); // earlier windows stay
    EXPECT_FALSE(second->Edit22->isHidden());
    EXPECT_EQ(second->Edit23->text(), "340");
    // The figures keep point decimals in Spanish, because the default locale is still the US one
    // set in SetUp.
    EXPECT_EQ(second->Edit9->text(), "37.37");
    EXPECT_EQ(second->Edit10->text(), "40.83");
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Análisis de oligo"));
    EXPECT_EQ(second->BtnAnalysis->text(), QStringLiteral("Análisis"));
    EXPECT_EQ(second->BtnReset->text(), QStringLiteral("Reset"));
    EXPECT_TRUE(w->Edit22->isHidden());
}

// A position belongs to the primer handed over with it: once the user types
// another primer in its field, that position is no longer shown or printed.
TEST_F(OligoWindow, TypedPrimerDropsTheHandedOverPosition)
{
    handover::entries().oligoAnalysis(true, "ACGTACGTACGTAC", "GTACGTACGTACGT", "12", "340");
    TForm26 *o = Form26.data();
    ASSERT_EQ(o->Edit22->text(), "12");
    // A real key press rather than setText, so the change arrives in the field as typing would.
    o->Edit1->setFocus();
    o->Edit1->end(false);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, QStringLiteral("G"));
    QApplication::sendEvent(o->Edit1, &typed);
    ASSERT_EQ(o->Edit1->text(), "ACGTACGTACGTACG");
    // Editing the sense primer clears only its own position; the antisense position 340 stays.
    EXPECT_TRUE(o->Edit22->text().isEmpty());
    EXPECT_EQ(o->Edit23->text(), "340");
    test::leftClick(o->BtnAnalysis);
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    dialogs.printAnswers.enqueue(true);
    test::leftClick(o->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 3);
    // In the first job the position line ends at the colon; the second job still prints 340.
    EXPECT_TRUE(prints.jobs[0].plainText.contains("        Position in sequence:\n"));
    EXPECT_FALSE(prints.jobs[0].plainText.contains("Position in sequence:12"));
    EXPECT_TRUE(prints.jobs[1].plainText.contains("        Position in sequence:340"));
}

} // namespace
