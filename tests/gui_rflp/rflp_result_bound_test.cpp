// The RFLP result text is bounded by its real size: a result past what the
// result editor can show is refused before the window changes, with a
// message naming the limit; one below it is written with progress, and a
// Cancel while it is written leaves the window as it was.

#include "core/rflp/rflpresult.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/language.h"
#include "gui/rflp/Rflp_form39.h"
#include "random_dna.h"
#include "test_responders.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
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

// B is the start of A, so the two line up without an alignment; A goes on
// with EcoRI sites, each of which B lacks, far out at A's end: every site
// line is as long as A.
struct Pair {
    QString a, b;
};
Pair sitesAtTheEnd(qsizetype common, int sites)
{
    const QString b = randomDna(common, 9);
    return { b + QStringLiteral("gaattc").repeated(sites), b };
}

class RflpResultBound : public ::testing::Test {
protected:
    RflpResultBound() { platform::setLanguage(platform::Language::English); }
    ~RflpResultBound() override { platform::setLanguage(platform::Language::English); }

    // A first run leaves a result for a later run to keep.
    void earlierRun()
    {
        w.RichEdit1->setPlainText(QStringLiteral("TTGAATTCTTAAGCTTTT"));
        w.RichEdit2->setPlainText(QStringLiteral("TTGAATTGTTAAGCTTTT"));
        w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
        w.BtnALIGN->click();
        earlierResult = w.RichEdit3->toPlainText();
        earlierRowA = w.RichEdit6;
        ASSERT_TRUE(earlierResult.contains(QStringLiteral("EcoRI")));
    }

    void load(const Pair &pair)
    {
        w.editorA().setText(pair.a);
        w.editorB().setText(pair.b);
        w.CheckListBox1->item(kEcoRI)->setCheckState(Qt::Checked);
        w.Panel12->show();
    }

    void expectAsItWas(const Pair &pair)
    {
        EXPECT_EQ(w.editorA().text(), pair.a) << "not upper-cased: the run never reached the editors";
        EXPECT_EQ(w.editorB().text(), pair.b);
        EXPECT_EQ(w.RichEdit3->toPlainText(), earlierResult);
        EXPECT_EQ(w.RichEdit6, earlierRowA);
        EXPECT_FALSE(w.Panel12->isHidden());
        EXPECT_FALSE(w.BtnALIGN->isChecked());
        EXPECT_EQ(w.CheckListBox1->item(kEcoRI)->checkState(), Qt::Checked) << "the selection stays for a rerun";
    }

    test::ScriptedMessages messages;
    TForm39 w;
    QString earlierResult;
    QString earlierRowA;
};

// 1,100 sites 2 million columns out: 2.2 billion characters of site lines,
// more than a text can hold at all. Counted from the sites, refused before
// anything is written, in the window's language.
TEST_F(RflpResultBound, ResultPastTheLimitIsRefusedAndChangesNothing)
{
    earlierRun();
    const Pair pair = sitesAtTheEnd(2'000'000, 1100);
    const struct {
        bool spanish;
        const char *words;
    } cases[] = { { false, "characters that can be shown" }, { true, "caracteres que se pueden mostrar" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        if (c.spanish) {
            platform::setLanguage(platform::Language::Spanish);
            w.ButtonIDIOMAClick();
        }
        load(pair);
        messages.expect(QString::number(rflp::kResultLimit));
        w.BtnALIGN->click();
        ASSERT_FALSE(messages.shown.isEmpty());
        EXPECT_TRUE(messages.shown.last().text.contains(QString::fromUtf8(c.words)));
        expectAsItWas(pair);
    }
}

// The hidden result step on its own: a result of some millions of
// characters reports as it is written, and a Cancel at any point keeps the
// result shown and the working lists for a rerun.
TEST_F(RflpResultBound, ResultStepReportsAndCancelKeepsTheWindow)
{
    earlierRun();
    const QString a = QString(100'000, u'A');
    QString b = a;
    b[99'000] = u'G';
    const rflp::AlignedRows rows { a, b, rflp::matchLine(a, b) };
    std::vector<rflp::SiteHit> sitesA, sitesB;
    for (int k = 0; k < 20; ++k) {
        sitesA.push_back({ 90'000 + k, QStringLiteral("A%1").arg(k) });
        sitesB.push_back({ 95'000 + k, QStringLiteral("B%1").arg(k) });
    }
    auto prepare = [&] {
        w.RichEdit6 = rows.a;
        w.RichEdit7 = rows.b;
        w.RichEdit8 = rows.match;
        w.RichEdit14 = sitesA;
        w.RichEdit15 = sitesB;
    };
    for (const double cancelAt : { 0.0, 0.5, 1.0 }) {
        SCOPED_TRACE(cancelAt);
        prepare();
        test::ScriptedProgress user;
        user.cancelAt = cancelAt;
        w.ButtonEscribirClick();
        ASSERT_FALSE(user.fractions.isEmpty());
        EXPECT_EQ(w.RichEdit3->toPlainText(), earlierResult);
        EXPECT_EQ(w.RichEdit14, sitesA);
        EXPECT_EQ(w.RichEdit15, sitesB);
        EXPECT_EQ(w.RichEdit8, rows.match);
    }

    // Not cancelled: reports all along the text, then the text as made
    // whole, the B-site lines red and every other line black.
    prepare();
    test::ScriptedProgress user;
    w.ButtonEscribirClick();
    EXPECT_GE(user.fractions.size(), 20);
    EXPECT_TRUE(std::is_sorted(user.fractions.cbegin(), user.fractions.cend()));
    EXPECT_EQ(user.fractions.last(), 1.0);
    const rflp::RflpResult expected = rflp::rflpResultText(rows, { sitesA, sitesB });
    EXPECT_EQ(w.RichEdit3->toPlainText(), expected.textLines().join(u'\n'));
    ASSERT_EQ(w.RichEdit3->document()->blockCount(), qsizetype(expected.parts.size()));
    std::size_t k = 0;
    for (QTextBlock block = w.RichEdit3->document()->begin(); block.isValid(); block = block.next(), ++k)
        for (auto it = block.begin(); !it.atEnd(); ++it)
            ASSERT_EQ(it.fragment().charFormat().foreground().color(),
                expected.parts[k].red ? QColor(Qt::red) : QColor(Qt::black))
                << "line " << k;
    EXPECT_TRUE(w.RichEdit14.empty());
    EXPECT_TRUE(w.RichEdit8.isEmpty());
}

// Through the button: a Cancel while the result is written, after the
// search has found its sites, leaves the window as it was.
TEST_F(RflpResultBound, CancelWhileWritingKeepsTheWindow)
{
    earlierRun();
    const Pair pair = sitesAtTheEnd(200'000, 30);
    load(pair);
    test::ScriptedProgress user;
    // The search ends at 0.7 of a run that needs no alignment.
    user.cancelAt = 0.85;
    w.BtnALIGN->click();
    ASSERT_FALSE(user.fractions.isEmpty());
    EXPECT_GE(user.fractions.last(), 0.85);
    expectAsItWas(pair);

    test::ScriptedProgress finished;
    w.BtnALIGN->click();
    EXPECT_EQ(w.editorA().text(), pair.a.toUpper());
    EXPECT_TRUE(w.RichEdit3->toPlainText().startsWith(QString(200'000, u'*') + QStringLiteral("EcoRI\n")));
}

} // namespace
