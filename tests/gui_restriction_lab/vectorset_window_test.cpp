// The six cloning-vector set windows, one table over them: opened from the
// restriction window's vector panel with its checks, and their linear and
// circular cuts with the set's selection on that window.
#include "core/restriction/cutting.h"
#include "core/restriction/vectorsets.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/restriction/VectorPBlueScript_form24.h"
#include "gui/restriction/VectorPEGFPC1_form8.h"
#include "gui/restriction/VectorPEGFPN1_form9.h"
#include "gui/restriction/VectorPGEMTEV_form6.h"
#include "gui/restriction/VectorPGEMT_form5.h"
#include "gui/restriction/VectorPcDNA_form7.h"
#include "gui/restriction/vectorwindows.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "restriction_session.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace yarwick;
using restriction::VectorKind;

namespace {

// ApaI's site (in every set) and EcoRI's between plain stretches.
const QString kSequence = QStringLiteral("ATATATATATGGGCCCATATATATATATGAATTCTATATATATATATATATATATATATATA");

// One case per vector set: its kind, the class name the opened form must report, and a function
// that reads the global form pointer when it is called, so it returns the window the opener made
// and not the pointer held when the array was built.
struct VectorCase {
    VectorKind kind;
    const char *formClass;
    std::function<VectorSetForm *()> current;
};

// Six cases, one per window. Each is cast to the common VectorSetForm base, so a single test body
// drives all of them.
const VectorCase kCases[] = {
    { VectorKind::PGemT, "TForm5", [] { return static_cast<VectorSetForm *>(Form5.data()); } },
    { VectorKind::PGemTEv, "TForm6", [] { return static_cast<VectorSetForm *>(Form6.data()); } },
    { VectorKind::PcDna3, "TForm7", [] { return static_cast<VectorSetForm *>(Form7.data()); } },
    { VectorKind::PEgfpC1, "TForm8", [] { return static_cast<VectorSetForm *>(Form8.data()); } },
    { VectorKind::PEgfpN1, "TForm9", [] { return static_cast<VectorSetForm *>(Form9.data()); } },
    { VectorKind::PBc, "TForm24", [] { return static_cast<VectorSetForm *>(Form24.data()); } },
};

// Every TEST_P below runs once for each entry of kCases. start() runs before each run and stop()
// after it.
class VectorSetWindow : public ::testing::TestWithParam<VectorCase>, protected test::RestrictionSession {
protected:
    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    // set() and design() look up the core data and the window design for the case's kind, so the
    // tests compare against them and not against literals.
    const restriction::VectorSet &set() const { return restriction::vectorSet(GetParam().kind); }
    const restriction::VectorWindow &design() const { return restriction::vectorWindow(GetParam().kind); }

    void loadSequence() { load(kSequence); }

    /// The vector panel's button of the set, after "Cut for vectors".
    QPushButton *opener()
    {
        // Checks "Cut for vectors" and calls its handler, which should show Panel5. The set's
        // button is then found by the object name stored in design().openerButton, and the result
        // is null if no child has that name.
        r->BtnCutVectors->setChecked(true);
        r->BtnCutVectorsClick();
        EXPECT_TRUE(r->Panel5->isVisible());
        return r->Panel5->findChild<QPushButton *>(design().openerButton.toString());
    }
};

} // namespace

TEST_P(VectorSetWindow, OpenerRefusesWithoutASequenceOrWithAMapShown)
{
    // The form pointer before any click, so a refused open can be shown to leave it unchanged.
    VectorSetForm *hidden = GetParam().current();
    QPushButton *button = opener();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), design().openerCaption);
    // No sequence is loaded: the click is refused and the panel is hidden.
    unexpected->expect(QStringLiteral("Load one sequence"));
    button->click();
    EXPECT_EQ(GetParam().current(), hidden);
    EXPECT_FALSE(r->Panel5->isVisible());

    opener();
    // An editor text ending in '*', which stands for a shown map here, makes the opener ask for a
    // reload. The panel stays up and "Cut for vectors" is unchecked.
    r->setEditorText(QStringLiteral("ACGT*"));
    unexpected->expect(QStringLiteral("Please reload the sequence"));
    button->click();
    EXPECT_EQ(unexpected->shown.last().caption, u"Yarwick-RESTRICTION");
    EXPECT_EQ(GetParam().current(), hidden);
    EXPECT_TRUE(r->Panel5->isVisible());
    EXPECT_FALSE(r->BtnCutVectors->isChecked());
}

TEST_P(VectorSetWindow, OpensShowingItsListAndCutsLinearly)
{
    loadSequence();
    opener()->click();
    VectorSetForm *w = GetParam().current();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Opener, r);
    // The Qt meta-object's class name must equal formClass, so each kind opens its own form class.
    EXPECT_STREQ(w->metaObject()->className(), GetParam().formClass);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(r->Panel5->isVisible());
    EXPECT_FALSE(r->BtnCutVectors->isChecked());
    EXPECT_EQ(w->windowTitle(), design().shape.caption);
    // ListBox1 shows set().shownList entry for entry, in order, and is disabled so it can only be
    // read.
    ASSERT_EQ(w->ListBox1->count(), static_cast<int>(set().shownList.size()));
    for (int i = 0; i < w->ListBox1->count(); ++i)
        EXPECT_EQ(w->ListBox1->item(i)->text(), set().shownList[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(w->ListBox1->isEnabled());

    // An earlier manual selection is replaced by the set's.
    r->CheckListBox1->item(1)->setCheckState(Qt::Checked);
    // Entries 1 and 241 stand for a manual selection made earlier; after the cut, marked() must
    // equal exactly set().selectedEntries.
    r->CheckListBox1->item(241)->setCheckState(Qt::PartiallyChecked);
    w->BtnCutLineal->click();
    EXPECT_FALSE(w->isVisible());
    // A linear cut hides the window, shows the set's tag, sets the state to LINEAL, checks the
    // restriction window's linear button and fills ListBox1.
    EXPECT_EQ(r->AdvSmoothLabel5->text(), set().tag);
    EXPECT_FALSE(r->AdvSmoothLabel5->isHidden());
    EXPECT_EQ(r->AdvSmoothLabel3->text(), u"LINEAL");
    EXPECT_TRUE(r->BtnCutLineal->isChecked());
    const QList<int> expected(set().selectedEntries.begin(), set().selectedEntries.end());
    EXPECT_EQ(marked(r->CheckListBox1), expected);
    EXPECT_FALSE(r->ListBox1.isEmpty());
}

TEST_P(VectorSetWindow, CutsCircularlyEvenWithAMapShown)
{
    loadSequence();
    opener()->click();
    VectorSetForm *w = GetParam().current();
    ASSERT_TRUE(w);
    // An editor text ending in '*', which the opener refuses, does not stop the circular cut, and
    // that cut fills ListBox2.
    r->setEditorText(QStringLiteral("a text map *"));
    w->BtnCutCircular->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(r->AdvSmoothLabel3->text(), u"CIRCULAR");
    EXPECT_FALSE(r->ListBox2.isEmpty());
}

TEST_P(VectorSetWindow, CutWithoutASequenceKeepsOrHidesTheWindow)
{
    loadSequence();
    opener()->click();
    VectorSetForm *w = GetParam().current();
    ASSERT_TRUE(w);
    // With the editor emptied, the linear cut is refused and the window stays open. In Spanish the
    // circular cut is refused with a Spanish message and hides the window. ListBox1 stays empty in
    // both cases.
    r->setEditorText(QString());
    unexpected->expect(QStringLiteral("Please, first load one sequence in the program of Restriction"));
    w->BtnCutLinealClick();
    EXPECT_TRUE(w->isVisible());
    platform::setLanguage(platform::Language::Spanish);
    unexpected->expect(QStringLiteral("Cargue primero una secuencia"));
    w->BtnCutCircularClick();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(r->ListBox1.isEmpty());
}

TEST_P(VectorSetWindow, SpanishCaptionsWhenShown)
{
    platform::setLanguage(platform::Language::Spanish);
    loadSequence();
    opener()->click();
    VectorSetForm *w = GetParam().current();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->BtnCutLineal->text(), u"Cortar lineal");
    EXPECT_EQ(w->BtnCutCircular->text(), u"Cortar circular");
    // The window title stays the design's caption in either language.
    EXPECT_EQ(w->windowTitle(), design().shape.caption);
}

// Names each instantiation after its form class, for example
// Sets/VectorSetWindow.OpensShowingItsListAndCutsLinearly/TForm5.
INSTANTIATE_TEST_SUITE_P(Sets, VectorSetWindow, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<VectorCase> &info) { return std::string(info.param.formClass); });
