// The RFLP window's long work: the run reports its progress and a Cancel at
// any point leaves the window as it was; long sequences are read through the
// editor part as one continuous text.

#include "gui/editor/texteditor.h"
#include "gui/platform/language.h"
#include "gui/rflp/Rflp_form39.h"
#include "random_dna.h"
#include "test_responders.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

#include <gtest/gtest.h>

using namespace yarwick;

namespace {

constexpr int kEcoRI = 114;

QString randomDna(qsizetype n, quint32 seed)
{
    return test::randomDna(n, seed).toLower();
}

class RflpLongWork : public ::testing::Test {
protected:
    RflpLongWork() { platform::setLanguage(platform::Language::English); }
    test::ScriptedMessages messages;
    TForm39 w;
};

// A pair unrelated enough for the global alignment (millions of cells: the
// alignment reports several times), typed in lower case so that a finished
// run would rewrite both editors.
TEST_F(RflpLongWork, CancelAnywhereLeavesTheWindowAsItWas)
{
    // A first run leaves a result to keep.
    w.RichEdit1->setPlainText(QStringLiteral("TTGAATTCTTAAGCTTTT"));
    w.RichEdit2->setPlainText(QStringLiteral("TTGAATTGTTAAGCTTTT"));
    w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
    w.BtnALIGN->click();
    const QString result = w.RichEdit3->toPlainText();
    const QString rowA = w.RichEdit6;
    ASSERT_TRUE(result.contains(QStringLiteral("EcoRI")));

    const QString a = randomDna(3000, 1) + QStringLiteral("gaattc");
    const QString b = randomDna(3000, 2);
    const struct {
        double cancelAt;
        const char *stage;
    } cases[] = { { 0.0, "at the first report" }, { 0.3, "during the alignment" }, { 0.95, "during the site search" },
        { 1.0, "at the very end" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stage);
        w.RichEdit1->setPlainText(a);
        w.RichEdit2->setPlainText(b);
        w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
        w.Panel12->show();
        test::ScriptedProgress user;
        user.cancelAt = c.cancelAt;
        w.BtnALIGN->click();
        ASSERT_FALSE(user.fractions.isEmpty());
        EXPECT_GE(user.fractions.last(), c.cancelAt) << "cancelled at the first report past the point";
        EXPECT_EQ(w.RichEdit1->toPlainText(), a);
        EXPECT_EQ(w.RichEdit2->toPlainText(), b);
        EXPECT_EQ(w.RichEdit3->toPlainText(), result);
        EXPECT_EQ(w.RichEdit6, rowA);
        EXPECT_FALSE(w.Panel12->isHidden());
        EXPECT_FALSE(w.BtnALIGN->isChecked());
        EXPECT_EQ(w.CheckListBox1->item(kEcoRI)->checkState(), Qt::Checked) << "the selection stays for a rerun";
    }

    // Not cancelled: the reports rise to the end and the run finishes.
    test::ScriptedProgress user;
    w.BtnALIGN->click();
    ASSERT_GE(user.fractions.size(), 3);
    EXPECT_TRUE(std::is_sorted(user.fractions.cbegin(), user.fractions.cend()));
    EXPECT_EQ(user.fractions.last(), 1.0);
    EXPECT_EQ(w.RichEdit1->toPlainText(), a.toUpper());
    EXPECT_NE(w.RichEdit3->toPlainText(), result);
    EXPECT_TRUE(w.BtnALIGN->isChecked());
}

// Sequences longer than one paragraph of the editor: the run, the graph's
// lengths and the print read each side as one text, with no break where the
// editor splits it.
TEST_F(RflpLongWork, LongSequencesAreReadAsOneText)
{
    const QString a = randomDna(30'000, 3) + QStringLiteral("GAATTC") + randomDna(200, 4);
    const QString b = a.mid(5000, 20'000);
    w.editorA().setText(a);
    w.editorB().setText(b);
    ASSERT_GT(w.RichEdit1->document()->blockCount(), 1) << "held as several paragraphs";
    w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
    test::ScriptedProgress user;
    w.BtnALIGN->click();
    EXPECT_EQ(w.editorA().text(), a.toUpper());
    EXPECT_EQ(w.editorA().length(), a.size());
    EXPECT_FALSE(w.RichEdit6.contains(u'\n'));
    EXPECT_EQ(w.RichEdit6.size(), a.size());
    EXPECT_TRUE(w.RichEdit3->toPlainText().contains(QStringLiteral("EcoRI")));
}

} // namespace
