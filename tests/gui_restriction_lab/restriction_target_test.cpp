// The windows a restriction window opens for itself, built on a recording
// target instead of a restriction window: each asks and runs only what the
// target offers, and the reports print the result they keep.
#include "core/restriction/enzymereport.h"
#include "core/restriction/sitesreport.h"
#include "gui/platform/windows.h"
#include "gui/restriction/EnzymeReport_form37.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/RestrictionSites_form40.h"
#include "gui/restriction/UserEnzyme_form38.h"
#include "gui/restriction/VectorPGEMT_form5.h"
#include "gui/restriction/VectorSetForm.h"
#include "gui/restriction/restrictiontarget.h"
#include "restriction_setting.h"
#include "test_responders.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace yarwick;
using restriction::SelectionState;

namespace {

// EcoRI's catalogue index, which appears as "114" in the recorded calls.
constexpr int kEcoRI = 114;

// Joins the indices of entries that are not unchecked with commas. A span with only entry 114
// partially checked gives "114"; none gives an empty string.
QString selectedNames(std::span<const SelectionState> states)
{
    QStringList out;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i] != SelectionState::Unchecked)
            out << QString::number(i);
    }
    return out.join(u',');
}

// Writes down every operation run on it; reads give what the test set.
class RecordingTarget : public QObject, public restriction::RestrictionTarget {
public:
    QObject *targetObject() override { return this; }
    QString shownTextForChecks() const override { return shown; }
    QString keptCopy() const override { return kept; }
    // The fixed source and state texts are what the reports print in their headings.
    QString sourceText() const override { return QStringLiteral("source.ywk"); }
    QString stateText() const override { return QStringLiteral("LINEAL"); }
    void showKeptCopy() override { calls << QStringLiteral("show kept"); }
    void cutLinealWith(std::span<const SelectionState> s) override
    {
        calls << QStringLiteral("lineal ") + selectedNames(s);
    }
    void cutCircularWith(std::span<const SelectionState> s) override
    {
        calls << QStringLiteral("circular ") + selectedNames(s);
    }
    void BitEditEnzymeClick(const QString &site, const QString &name) override
    {
        calls << QStringLiteral("enzyme %1 %2").arg(site, name);
    }
    void hideVectorPanel() override { calls << QStringLiteral("hide vectors"); }
    void releaseVectorButton() override { calls << QStringLiteral("release vectors"); }
    void FuncionAllButtonsUpClick() override { calls << QStringLiteral("buttons up"); }
    void selectVectorEntries(std::span<const SelectionState> s) override
    {
        calls << QStringLiteral("select ") + selectedNames(s);
    }
    void cutVector(const QString &tag, std::span<const SelectionState> s, bool linear) override
    {
        calls << QStringLiteral("vector %1 %2 %3")
                     .arg(tag, selectedNames(s), linear ? QStringLiteral("lineal") : QStringLiteral("circular"));
    }

    // Shown and kept start equal. A test changes shown to make a window refuse.
    QString shown = QStringLiteral("ACGT");
    QString kept = QStringLiteral("ACGT");
    QStringList calls;
};

// The fixture opens no restriction window: only the settings and the message responder, with
// windows released at teardown.
class RestrictionTargetCompanions : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::openRestrictionSetting();
        unexpected = std::make_unique<test::ScriptedMessages>();
    }
    void TearDown() override
    {
        unexpected.reset();
        platform::releaseAllWindows();
    }

    RecordingTarget target;
    std::unique_ptr<test::ScriptedMessages> unexpected;
};

} // namespace

TEST_F(RestrictionTargetCompanions, EachCompanionRunsTheTargetsOperations)
{
    // The enzyme window passes the typed site and name to the target's BitEditEnzymeClick
    // unchanged.
    TForm38 *enzyme = TForm38::open(&target);
    enzyme->Edit1->setText(QStringLiteral("gaattc"));
    enzyme->Edit2->setText(QStringLiteral("Xx"));
    enzyme->ButtonCUT->click();

    TForm16 *lab = TForm16::openForRestriction(&target);
    lab->CheckListBox1->item(kEcoRI)->setCheckState(Qt::PartiallyChecked);
    // The linear cut records "lineal 114". The circular cut records "show kept" before "circular
    // 114", so the kept copy is restored before cutting.
    lab->BtnCutLineal->click();
    lab->showNormal();
    lab->BtnCutCircular->click();

    // Opening records "release vectors" then "hide vectors" before any cut.
    TForm5 *vectors = VectorSetForm::open(&target, Form5);
    ASSERT_TRUE(vectors);
    vectors->BtnCutLineal->click();

    // Only the first six calls are compared exactly. The seventh's tag and selection come from the
    // vector window, so only its start and end are checked.
    ASSERT_GE(target.calls.size(), 7);
    EXPECT_EQ(target.calls.mid(0, 6),
        (QStringList {
            "enzyme gaattc Xx", "lineal 114", "show kept", "circular 114", "release vectors", "hide vectors" }));
    EXPECT_TRUE(target.calls.at(6).startsWith(u"vector ")) << target.calls.at(6).toStdString();
    EXPECT_TRUE(target.calls.at(6).endsWith(u" lineal"));
}

TEST_F(RestrictionTargetCompanions, RefusalsReadTheTargetAndAGoneTargetIsNone)
{
    // A shown text that differs from the kept copy makes VectorSetForm ask for a reload and return
    // nullptr, after only "buttons up" is recorded.
    target.shown = QStringLiteral("**|ACGT");
    unexpected->expect(QStringLiteral("Please reload the sequence"));
    EXPECT_EQ(VectorSetForm::open(&target, Form5), nullptr);
    EXPECT_EQ(target.calls, QStringList { "buttons up" });

    auto gone = std::make_unique<RecordingTarget>();
    TForm38 *enzyme = TForm38::open(gone.get());
    EXPECT_TRUE(enzyme->Opener);
    gone.reset();
    // Opener reads false once the target object is destroyed, so the window keeps no dangling hold
    // on it.
    EXPECT_FALSE(enzyme->Opener) << "the hold ends with the window behind it";
}

// The reports print the result they were given, whatever their controls
// show by then, under the target's source.
TEST_F(RestrictionTargetCompanions, ReportsPrintTheResultTheyKeep)
{
    test::ScriptedDialogs dialogs;
    test::CapturedPrints prints;
    restriction::EnzymeReport report;
    report.selected = 2;
    report.cut = 1;
    report.notCut = 1;
    report.notCutList = QStringList { "Did not cut", "PstI" };
    report.cutList = QStringList { "1 site", "EcoRI", " " };
    TForm37 *enzymes = TForm37::open(&target, report);
    // The controls are changed after opening, so a print that matches proves it comes from the
    // stored report.
    enzymes->Edit5->setText(QStringLiteral("99"));
    enzymes->ListBox3->setLines({ QStringLiteral("changed") });
    dialogs.printAnswers.enqueue(true);
    enzymes->ButtonPRINT->click();
    ASSERT_EQ(prints.jobs.size(), 1);
    // The expected lines come from the same helper, fed the target's source name, the selected
    // count as text and both stored lists.
    EXPECT_EQ(prints.jobs[0].plainText.split(u'\n'),
        restriction::enzymeReportPrintLines(u"source.ywk", u"2", report.notCutList, report.cutList));

    const restriction::SitesLists lists { { "EcoRI", "10", " " }, { "EcoRI", "10", "20", " " } };
    TForm40 *sites = TForm40::open(&target, lists, QStringLiteral("LINEAL"));
    sites->ListBox1->setLines({ QStringLiteral("changed") });
    sites->ListBox2->clear();
    prints.jobs.clear();
    dialogs.printAnswers.enqueue(true);
    // One accepted dialog gives two jobs, the positions and then the fragments, each built from
    // the stored lists even though ListBox2 was cleared.
    sites->ButtonPRINT2->click();
    ASSERT_EQ(prints.jobs.size(), 2);
    EXPECT_EQ(prints.jobs[0].plainText.split(u'\n'),
        restriction::sitesPositionsDocument(u"source.ywk", u"LINEAL", lists.positions));
    EXPECT_EQ(prints.jobs[1].plainText.split(u'\n'),
        restriction::sitesFragmentsDocument(u"source.ywk", u"LINEAL", lists.fragments));
}
