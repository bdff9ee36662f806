// The user-enzyme window and the restriction window's cut with the typed
// enzyme: markers, highlights and the fragment list.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/restriction/UserEnzyme_form38.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "restriction_session.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <memory>

using namespace yarwick;

namespace {

// Fixture whose SetUp calls start() and whose TearDown calls stop(), so each test opens and closes
// its own restriction session.
class UserEnzymeWindow : public ::testing::Test, protected test::RestrictionSession {
protected:
    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    // Clicks the restriction window's edit-enzymes button and returns whatever Form38 holds
    // afterwards; the tests check for null before using it.
    TForm38 *open()
    {
        r->ButOPENEditenzymes->click();
        return Form38;
    }

    /// The editor's characters shown red, bold and underlined.
    QString highlighted() const
    {
        // Collects the text of each fragment in RichEdit1's document that is underlined, bold and
        // red at once, with '|' after each one, so two marked sites read "gaattc/Xx/|gaattc/Xx/|".
        QString text;
        for (QTextBlock b = r->RichEdit1->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.fontUnderline() && f.fontWeight() == QFont::Bold && f.foreground().color() == Qt::red)
                    text += it.fragment().text() + u'|';
            }
        return text;
    }
};

} // namespace

TEST_F(UserEnzymeWindow, CutsMarksAndHighlightsTheExample)
{
    // GAATTC ends at letters 8 and 16 of these 18, so a cut after each site leaves pieces of 8, 8
    // and 2, the three lengths expected in ListBox1.
    load(QStringLiteral("AAGAATTCAAGAATTCAA"));
    // A mark left on entry 114 before the cut; the test later expects the cut to clear it.
    r->CheckListBox1->item(114)->setCheckState(Qt::PartiallyChecked);
    TForm38 *w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Opener, r);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), u"Enzyme not included in the list");
    w->Edit1->setText(QStringLiteral("gaattc"));
    // Edit2 holds the enzyme's name: it is written into the editor as "/Xx/" after each site and
    // listed as "Xx I".
    w->Edit2->setText(QStringLiteral("Xx"));
    w->ButtonCUT->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(r->editorText(), u"AAgaattc/Xx/AAgaattc/Xx/AA");
    // The list holds the state, a blank line, the enzyme line, one length per fragment and a
    // closing blank line.
    EXPECT_EQ(r->ListBox1, (QStringList { "LINEAL", " ", "Xx I", "8", "8", "2", " " }));
    EXPECT_EQ(r->AdvSmoothLabel3->text(), u"LINEAL");
    EXPECT_EQ(r->CheckListBox1->item(114)->checkState(), Qt::Unchecked);
    EXPECT_EQ(highlighted(), u"gaattc/Xx/|gaattc/Xx/|");
}

TEST_F(UserEnzymeWindow, RefusalsLeaveTheResultsAlone)
{
    // Refusals are tried in order: no name, then no sequence, then a site that is not found. Each
    // one calls ButtonCUTClick directly after unexpected->expect has been given the message text.
    TForm38 *w = open();
    w->Edit1->setText(QStringLiteral("GAATTC"));
    // With the name field still empty, this message is expected and the window stays open.
    unexpected->expect(QStringLiteral("Enter the nucleotides of the restriction site"));
    w->ButtonCUTClick();
    EXPECT_TRUE(w->isVisible());

    w->Edit2->setText(QStringLiteral("Xx"));
    // Both fields are filled but no sequence is loaded yet.
    unexpected->expect(QStringLiteral("Load one sequence"));
    w->ButtonCUTClick();

    load(QStringLiteral("ACGTACGT"));
    // A marker line that a refused cut must leave in place.
    r->ListBox1 = QStringList { QStringLiteral("earlier") };
    w = open();
    w->Edit1->setText(QStringLiteral("NNN"));
    w->Edit2->setText(QStringLiteral("Xx"));
    // The expected message says "NNN" is not in ACGTACGT, and both the list and the editor text
    // keep their earlier contents.
    unexpected->expect(QStringLiteral("The restriction site of this enzyme is not in the sequence"));
    w->ButtonCUTClick();
    EXPECT_EQ(r->ListBox1, QStringList { QStringLiteral("earlier") });
    EXPECT_EQ(r->editorText(), u"ACGTACGT");
}

TEST_F(UserEnzymeWindow, SpanishCaptions)
{
    // The button and label captions switch to Spanish, but the window title stays in English.
    platform::setLanguage(platform::Language::Spanish);
    TForm38 *w = open();
    EXPECT_EQ(w->ButtonCUT->text(), u"Cortar lineal");
    EXPECT_EQ(w->AdvSmoothLabel1->text(), u"Introduzca la diana de ADN");
    EXPECT_EQ(w->windowTitle(), u"Enzyme not included in the list");
}
