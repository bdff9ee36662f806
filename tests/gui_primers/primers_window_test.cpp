// The single-template primer window: every way a template comes in, the
// questions of the searches in their order, a click on a list filling the
// pair, the map, the product and the marks, finding in a list, saving, the
// hand-overs and the launchers.
#include "core/app/sequencefile.h"
#include "core/app/weblinks.h"
#include "core/common/textfile.h"
#include "core/primers/examplesequence.h"
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/mouseselection.h"
#include "gui/platform/windows.h"
#include "gui/primers/Primers_form23.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include "mouse.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>

using namespace yarwick;
using platform::Answer;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

const QString kSmall = QStringLiteral("ACGTTTTTTCAGGGGG");

class PrimerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
        platform::setLanguage(platform::Language::English);
        Form1->BitOPENPRIMERS->click();
        ASSERT_TRUE(Form23);
        w = Form23.data();
    }
    void TearDown() override
    {
        handover::entries().oligoAnalysis = nullptr;
        platform::releaseAllWindows();
    }

    // The small template's conditions, typed into the panel.
    void smallConditions()
    {
        w->ComboTM->setCurrentText(QStringLiteral("Basic"));
        const std::pair<QLineEdit *, const char *> values[] = {
            { w->EdRangeGC, "0" },
            { w->EditGCS, "50" },
            { w->EditLengthS, "4" },
            { w->EditLengthAS, "4" },
            { w->TMUser, "12" },
            { w->TMUserAs, "12" },
            { w->TMvar, "0" },
            { w->TMVarAs, "0" },
            { w->EditRepeat, "1" },
            { w->EditDINT, "1" },
            { w->EditLengthMin, "8" },
            { w->EditLengthMax, "12" },
        };
        for (const auto &[e, v] : values)
            e->setText(QString::fromLatin1(v));
    }

    void clickRow(QListView *list, int row)
    {
        const QRect r = list->visualRect(list->model()->index(row, 0));
        ASSERT_TRUE(r.isValid());
        test::leftClick(list->viewport(), r.center());
    }

    TForm23 *w = nullptr;
};

} // namespace

TEST_F(PrimerWindow, ExampleFindsPairsAndAClickShowsThePair)
{
    {
        ScriptedMessages m;
        m.expect("This is a sequence of 1054 nucleotides");
        test::leftClick(w->BtnSeQExample);
    }
    EXPECT_EQ(w->RichEdit2->toPlainText().size(), 1054);
    EXPECT_EQ(w->EditDINT->text(), "2");
    EXPECT_EQ(w->TMUser->text(), "54.83"); // Simple, cut to two decimals
    EXPECT_EQ(w->TMvar->text(), "2");
    test::leftClick(w->BtnPRIMERS);
    ASSERT_GE(w->senseCount(), 20);
    EXPECT_EQ(w->senseCount(), w->antisenseCount());
    EXPECT_EQ(w->Label26->text(), QString::number(w->senseCount()));
    EXPECT_TRUE(w->ButtonFindS->isVisible());
    EXPECT_TRUE(w->AdvSmoothLabel3->isVisible());
    EXPECT_TRUE(w->RadioSenseAS);
    EXPECT_TRUE(w->BtnPRIMERS->isChecked());

    // A click on the third antisense line selects the third pair.
    clickRow(w->ListBoxAntiSense, 2);
    const QString senseLine = w->senseLines()[2];
    const QString antiLine = w->antisenseLines()[2];
    EXPECT_EQ(w->Edit32 + "-" + w->Edit20, senseLine);
    EXPECT_EQ(w->Edit21 + "-" + w->Edit33, antiLine);
    EXPECT_EQ(w->ListBoxSense->currentIndex().row(), 2);
    EXPECT_TRUE(w->Panel5->isVisible());
    EXPECT_TRUE(w->Panel2->isVisible());
    const int product = 22 + w->Edit33.toInt() - w->Edit32.toInt();
    EXPECT_EQ(w->Edit27->text(), QString::number(product));
    EXPECT_EQ(
        w->Edit19->text().toInt() + w->Edit24->text().toInt() + w->Edit25->text().toInt() + w->Edit26->text().toInt(),
        product);
    EXPECT_FALSE(w->EditTMAmplicon->text().isEmpty());
    EXPECT_FALSE(w->Image4->pixmap().isNull());

    // The marks: the sense primer green at the pair's own place.
    QTextCursor c(w->RichEdit2->document());
    c.setPosition(w->Edit32.toInt());
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 128, 0));
    EXPECT_TRUE(c.charFormat().fontUnderline());
    c.setPosition(w->Edit32.toInt() - 1 + product);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::red));
}

TEST_F(PrimerWindow, TypedTemplateIsSearchedAndChecksComeInOrder)
{
    ScriptedMessages m;
    // Nothing in the editor, then no lengths, then no bounds.
    m.expect("Write or paste one sequence in the text frame");
    test::leftClick(w->BtnPRIMERS);
    EXPECT_FALSE(w->BtnPRIMERS->isChecked());
    w->RichEdit2->insertPlainText(kSmall.toLower());
    m.expect("Please, enter the length of the sense and antisense primers.");
    test::leftClick(w->BtnPRIMERS);
    smallConditions();
    w->EditLengthMin->setText("12");
    w->EditLengthMax->setText("8");
    m.expect("The maximum length between primers is smaller than the minimal length.");
    test::leftClick(w->BtnPRIMERS);
    w->EditLengthMin->setText("8");
    w->EditLengthMax->setText("17");
    m.expect("The minimal or the maximal length is larger than the sequence");
    test::leftClick(w->BtnPRIMERS);

    // The typed text, not an empty working copy, is what the search reads.
    w->EditLengthMax->setText("12");
    test::leftClick(w->BtnPRIMERS);
    EXPECT_EQ(w->senseLines(), QStringList { "1-ACGT" });
    EXPECT_EQ(w->antisenseLines(), QStringList { "CTGA-9" });
    EXPECT_EQ(w->Label26->text(), "1");
    EXPECT_FALSE(w->ButtonFindS->isVisible()); // one line only

    // A click below the lines shows the map panel and picks nothing.
    EXPECT_FALSE(w->Panel5->isVisible());
    test::leftClick(w->ListBoxSense->viewport(), QPoint(5, w->ListBoxSense->viewport()->height() - 2));
    EXPECT_TRUE(w->Panel5->isVisible());
    EXPECT_TRUE(w->Edit20.isEmpty());

    w->EditLengthMax->setText("11");
    m.expect("Increase the distance of the PCR product");
    test::leftClick(w->BtnPRIMERS);
    EXPECT_EQ(w->senseCount(), 0);

    // One-strand lists.
    test::leftClick(w->AdvSmoothButton1);
    EXPECT_EQ(w->senseLines(), (QStringList { "1-ACGT", "9-TCAG" }));
    EXPECT_TRUE(w->RadioSense);
    test::leftClick(w->AdvSmoothButton2);
    EXPECT_EQ(w->antisenseLines(), (QStringList { "ACGT-1", "CTGA-9" }));
    EXPECT_EQ(w->senseCount(), 0);
    EXPECT_EQ(w->Label27->text(), "0"); // counters are not updated by these lists

    // A not-a-number condition ends the command with the reason.
    w->EditLengthMax->setText("");
    m.expect("is not a valid integer value");
    test::leftClick(w->BtnPRIMERS);
}

TEST_F(PrimerWindow, ConditionHandlers)
{
    ScriptedMessages m;
    w->ComboTM->setCurrentText("Basic");
    test::leftClick(w->AdvSmoothButton3);
    EXPECT_EQ(w->TMUser->text(), "66");
    EXPECT_EQ(w->TMUserAs->text(), "66");
    EXPECT_EQ(w->TMvar->text(), "2");
    EXPECT_TRUE(w->Edit2->isVisibleTo(w)); // EditDINT "1" shows "1=0"
    EXPECT_FALSE(w->EditDINT->isVisibleTo(w));
    w->ComboTM->setCurrentText("Salt 50mM");
    EXPECT_EQ(w->TMUser->text(), "49.73");
    m.expect("Click the help menu up in the form");
    w->ComboTM->setCurrentText("Help");
    EXPECT_EQ(w->ComboTM->currentText(), "Simple");
    EXPECT_EQ(w->TMUser->text(), "49.73"); // not recomputed
    w->EdRangeGC->setText("5");
    w->EditGCS->setText("40");
    EXPECT_EQ(w->TMvar->text(), "2");
    EXPECT_EQ(w->TMVarAs->text(), "2");
    w->EditEnterPrimer->setText("acgtac");
    EXPECT_EQ(w->EditLengthS->text(), "6");
    EXPECT_EQ(w->EditLengthAS->text(), "6");
    w->EditEnterPrimer->clear();
    EXPECT_EQ(w->EditLengthS->text(), "0");
}

TEST_F(PrimerWindow, InputsFromFilesWindowsAndClipboard)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList file = seqfile::SequenceFileTemplate();
    file << "acg tt"
         << "12 GA"
         << "Font"
         << "x";
    const QString ywk = dir.filePath("run.YWK");
    ASSERT_TRUE(text::writeLines(ywk, file));
    const QString txt = dir.filePath("short.TXT");
    ASSERT_TRUE(text::writeLines(txt, { ">name?", "ggcc" }));

    ScriptedDialogs d;
    ScriptedMessages m;
    test::leftClick(w->ButtonABRIR);
    EXPECT_TRUE(w->PanelSecuencias->isVisible());
    d.openAnswers.enqueue(ywk);
    test::leftClick(w->BitOPENFILE);
    EXPECT_EQ(w->RichEdit2->toPlainText(), "ACGTTGA");
    EXPECT_EQ(w->EditFile->text(), ywk);
    EXPECT_EQ(w->LabelLength->text(), "Length sequence: 7");
    EXPECT_FALSE(w->PanelSecuencias->isVisible());

    // A text file is read whole, whatever the case of its extension; the
    // header letters then make a text of other characters.
    d.openAnswers.enqueue(txt);
    m.expect("neither nucleotides nor aminoacids");
    w->BitOPENFILEClick();
    EXPECT_EQ(w->RichEdit1, ">NAME?GGCC");

    // A file that cannot be read leaves the template as it was.
    d.openAnswers.enqueue(dir.filePath("missing.YWK"));
    m.expect("");
    w->BitOPENFILEClick();
    EXPECT_EQ(w->RichEdit1, ">NAME?GGCC");

    // Sequence 1 is the main window's editor; an empty window says so.
    Form1->RichEdit1->setPlainText("acgt acgt");
    test::leftClick(w->BitOPENSEQ[0]);
    EXPECT_EQ(w->RichEdit2->toPlainText(), "ACGTACGT");
    m.expect("Sequence 1 is empty");
    Form1->RichEdit1->clear();
    w->BitOPENSEQClick(1);
    EXPECT_TRUE(w->RichEdit2->toPlainText().isEmpty());
    EXPECT_EQ(m.shown.last().caption, "Yarwick");

    // Paste into the editor replaces everything; into a list it is refused.
    QApplication::clipboard()->setText("tt gg\ncc");
    w->activateWindow();
    QApplication::setActiveWindow(w);
    w->ListBoxSense->setFocus();
    ASSERT_TRUE(w->ListBoxSense->hasFocus());
    m.expect("Paste can not be done in lists");
    w->PasteClick();
    w->RichEdit2->setFocus();
    w->PasteClick();
    EXPECT_EQ(w->RichEdit1, "TTGGCC");
    EXPECT_EQ(w->EditLengthS->text(), "0"); // Clear all ran
}

TEST_F(PrimerWindow, SaveWritesAFullHeaderThatReadsBack)
{
    QTemporaryDir dir;
    const QString txt = dir.filePath("two.txt");
    ASSERT_TRUE(text::writeLines(txt, { "acgtac", "gtac" }));
    ScriptedDialogs d;
    d.openAnswers.enqueue(txt);
    w->BitOPENFILEClick();
    ASSERT_EQ(w->RichEdit1, "ACGTACGTAC");
    const QString out = dir.filePath("two.YWK");
    d.saveAnswers.enqueue(out);
    test::leftClick(w->ButtonSALVAR);
    EXPECT_FALSE(w->ButtonSALVAR->isChecked());
    EXPECT_EQ(d.requests.last().fileName, dir.filePath("two"));
    const text::ReadResult back = text::readLines(out);
    ASSERT_TRUE(back.ok);
    ASSERT_EQ(back.lines.size(), 17);
    EXPECT_EQ(back.lines[16], "ACGTACGTAC");
    // Reopened, the whole template comes back.
    w->BtnResetClick();
    d.openAnswers.enqueue(out);
    w->BitOPENFILEClick();
    EXPECT_EQ(w->RichEdit1, "ACGTACGTAC");

    ScriptedMessages m;
    w->BtnResetClick();
    m.expect("There is no sequence");
    test::leftClick(w->ButtonSALVAR);
}

TEST_F(PrimerWindow, FindInListAndHandOverToTheOligoWindow)
{
    ScriptedMessages m;
    m.expect("1054 nucleotides");
    w->BtnSeQExampleClick();
    w->BtnPRIMERSClick();
    ASSERT_GE(w->senseCount(), 3);
    const QString last = w->senseLines().last();

    test::leftClick(w->ButtonFindS);
    EXPECT_TRUE(w->PanelFind->isVisible());
    w->EditFind->setText(last.mid(last.indexOf('-') + 1).toLower());
    test::leftClick(w->Image3);
    EXPECT_FALSE(w->PanelFind->isVisible());
    EXPECT_EQ(
        w->senseLines()[w->ListBoxSense->currentIndex().row()].mid(last.indexOf('-')), last.mid(last.indexOf('-')));
    EXPECT_TRUE(w->Edit20.isEmpty()); // finding selects, it does not pick the pair
    test::leftClick(w->ButtonFindS);
    w->EditFind->setText("GGGGGGGGGGGG");
    m.expect("That primer is not in the list");
    test::leftClick(w->Image3);

    struct Call {
        bool analyse;
        QStringList values;
    };
    QList<Call> calls;
    handover::entries().oligoAnalysis
        = [&](bool analyse, const QString &s, const QString &a, const QString &sp, const QString &ap) {
              calls.append({ analyse, { s, a, sp, ap } });
          };
    m.expect("You may also select primers to analysis clicking on any list");
    w->BitBtn7Click();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_FALSE(calls[0].analyse);
    clickRow(w->ListBoxSense, 0);
    m.expect("Do you want to analyze selected primers?", Answer::Yes);
    w->BitBtn7Click();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls[1].analyse);
    EXPECT_EQ(calls[1].values, (QStringList { w->Edit20, w->Edit21, w->Edit32, w->Edit33 }));
    EXPECT_FALSE(calls[1].values[1].contains('-'));
}

TEST_F(PrimerWindow, SpanishAndTheLaunchers)
{
    EXPECT_EQ(w->windowTitle(), "Primers (PCR)");
    EXPECT_EQ(w->Cabecera->text(), "YWKPrimer ");
    test::leftClick(w->BitEspanol);
    EXPECT_EQ(w->windowTitle(), "Cebadores (PCR)");
    EXPECT_EQ(w->BtnReset->text(), "Borrar todo");
    ScriptedMessages m;
    m.expect("Escriba o pegue una secuencia");
    w->BtnPRIMERSClick();
    test::leftClick(w->BitEnglish);
    EXPECT_EQ(w->BtnReset->text(), "Clear all");
    EXPECT_EQ(w->BtnReset->font().pointSize(), 10); // kept from the Spanish step

    // The institution button and the picture open their pages.
    {
        test::CapturedWebPages pages;
        test::leftClick(w->BtnMorvesa);
        test::leftClick(w->ImageMaker);
        QList<QUrl> expected;
        for (const QUrl &u :
            { weblinks::pageUrl(weblinks::Page::Institution), weblinks::pageUrl(weblinks::Page::Maker) })
            if (!u.isEmpty())
                expected << u;
        EXPECT_EQ(pages.urls, expected);
    }

    // Each launcher press and F3 make a new current window, in English.
    platform::setLanguage(platform::Language::Spanish);
    QPointer<TForm23> first = Form23;
    test::leftClick(Form1->BitOPENPRIMERS);
    ASSERT_TRUE(Form23);
    EXPECT_NE(Form23.data(), first.data());
    EXPECT_TRUE(Form23->isVisible());
    EXPECT_EQ(Form23->LabelLanguaje, "En");
    QPointer<TForm23> second = Form23;
    Form1->FormKeyDown(Qt::Key_F3);
    EXPECT_NE(Form23.data(), second.data());
    EXPECT_TRUE(first);
}

TEST_F(PrimerWindow, PairsAroundTheUsersPrimerAndTheHandBack)
{
    w->RichEdit2->setPlainText(kSmall);
    smallConditions();
    w->EditEnterPrimer->setText("tcag");
    EXPECT_EQ(w->EditLengthS->text(), "4");
    ScriptedMessages m;
    // TCAG at 9 as a sense primer has no partner within 8 to 12 bases; its
    // reverse complement CTGA is not in the template.
    m.expect("The primer can be sense.");
    m.expect("Using that primer as sense, no pair of primers were found");
    test::leftClick(w->BtnPRIMERS);
    EXPECT_EQ(w->EditEnterPrimer->text(), "TCAG");
    EXPECT_FALSE(w->AdvSmoothButton1->isVisibleTo(w));
    EXPECT_EQ(w->Label26->text(), "0");

    // ACGT is its own reverse complement: found as sense and as antisense
    // at 1; only the sense branch has room for a partner.
    w->EditEnterPrimer->setText("ACGT");
    w->EditLengthMax->setText("16");
    m.expect("The primer can be sense.");
    m.expect("No pair of primers were found in the sequence with these conditions");
    test::leftClick(w->BtnPRIMERS);
    EXPECT_EQ(w->senseLines().value(0), "1-ACGT");
    EXPECT_EQ(w->antisenseLines(), QStringList { "CTGA-9" });
    EXPECT_EQ(w->Label26->text(), QString::number(w->senseCount()));

    w->takeLanguageFromMultiSequence(platform::Language::Spanish);
    EXPECT_EQ(w->LabelLanguaje, "Es");
    EXPECT_EQ(w->windowTitle(), "Cebadores (PCR)");
    EXPECT_TRUE(w->isVisible());
}

// A condition that is not a number ends the whole command at the first
// error: one box, and nothing after that step is set.
TEST_F(PrimerWindow, ConversionErrorEndsTheCommandAtTheFirstError)
{
    ScriptedMessages m;
    // "Default values": the %GC handler meets the antisense length first.
    w->EditLengthS->setText("5");
    w->EditLengthAS->setText("x");
    m.expect("'x' is not a valid floating point value");
    test::leftClick(w->AdvSmoothButton3);
    EXPECT_EQ(m.shown.size(), 1);
    EXPECT_EQ(w->EditGCS->text(), "50");
    EXPECT_EQ(w->EdRangeGC->text(), "0");
    EXPECT_EQ(w->EditLengthS->text(), "5");
    EXPECT_EQ(w->EditLengthMin->text(), "0");
    EXPECT_EQ(w->TMUser->text(), "0");

    // The primer's field sets both lengths; the first one's recomputation
    // fails and the second length is left as it was.
    w->EditLengthAS->setText("22");
    w->EditLengthS->setText("22");
    m.expect("'y' is not a valid floating point value"); // typed: its own command
    w->EditGCS->setText("y");
    m.expect("'y' is not a valid floating point value");
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(w->EditEnterPrimer, &typed);
    ASSERT_EQ(w->EditEnterPrimer->text(), "a");
    EXPECT_EQ(m.shown.size(), 3);
    EXPECT_EQ(w->EditLengthS->text(), "1");
    EXPECT_EQ(w->EditLengthAS->text(), "22");
}

// Pairs around a primer: where the primer lies is said before a condition
// that is not a number ends the search.
TEST_F(PrimerWindow, PrimerLocationIsSaidBeforeAConditionFails)
{
    ScriptedMessages m;
    w->RichEdit2->setPlainText(kSmall);
    smallConditions();
    w->EditEnterPrimer->setText("ACGT");
    w->TMvar->setText("abc");
    m.expect("The primer can be sense.");
    m.expect("'abc' is not a valid floating point value");
    test::leftClick(w->BtnPRIMERS);
    EXPECT_EQ(m.shown.size(), 2);
    EXPECT_EQ(w->senseCount(), 0);
    EXPECT_FALSE(w->ProgressBar1->isVisible());
}

// A field reads in the locale's one way: under a comma locale "1.500" and
// "66.00" are not numbers, and the command that reads them stops.
TEST_F(PrimerWindow, CommaLocaleRefusesPointNumbers)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ScriptedMessages m;
    test::leftClick(w->AdvSmoothButton3);
    EXPECT_EQ(w->TMUser->text(), "54,83"); // Simple
    m.expect("'1.500' is not a valid floating point value");
    w->EditLengthS->setText("1.500");
    EXPECT_EQ(w->TMUser->text(), "54,83");

    w->EditLengthS->setText("22");
    w->RichEdit2->setPlainText(QString::fromLatin1(primers::kExampleTemplate));
    w->TMUser->setText("66.000"); // cut to "66.00"
    EXPECT_EQ(w->TMUser->text(), "66.00");
    m.expect("'66.00' is not a valid floating point value");
    test::leftClick(w->BtnPRIMERS);
    EXPECT_EQ(w->senseCount(), 0);
    m.expect("'inf' is not a valid floating point value");
    w->TMUser->setText("inf");
    test::leftClick(w->BtnPRIMERS);
}

// A length that reads as zero gives a target of 0 in every formula, never
// an infinity written into the field.
TEST_F(PrimerWindow, ZeroLengthNeverWritesAnInfinity)
{
    ScriptedMessages m;
    for (const char *formula : { "Basic", "Simple", "Salt 50mM" }) {
        w->ComboTM->setCurrentText(QString::fromLatin1(formula));
        test::leftClick(w->AdvSmoothButton3);
        w->EditLengthS->setText("00");
        EXPECT_EQ(w->TMUser->text(), "0") << formula;
        EXPECT_NE(w->TMUserAs->text(), "0") << formula;
        w->EditLengthAS->setText("00");
        EXPECT_EQ(w->TMUserAs->text(), "0") << formula;
    }
    EXPECT_TRUE(m.shown.isEmpty());
}

// A template with an ambiguous base reads as a protein to the type check,
// which says so once (at the input, or at the first search of typed text)
// and stops nothing: every search command lists its primers.
TEST_F(PrimerWindow, AmbiguousBaseIsToldOnceAndEverySearchRuns)
{
    const QString loaded = QStringLiteral("ACGTTTNTTCAGGGGG");
    const QString typed = QStringLiteral("acgttttntcaggggg");
    const QString aminoAcids = QStringLiteral("Yarwick detected that the sequence may be made up of aminoacids");
    struct Search {
        QPushButton *button;
        const char *primer; ///< the primer the pairs are sought around
        QStringList ownMessages; ///< what the search itself says
        QStringList sense, antisense;
    };
    const Search searches[] = {
        { w->BtnPRIMERS, "", {}, { "1-ACGT" }, { "CTGA-9" } },
        { w->BtnPRIMERS, "ACGT",
            { "The primer can be sense.", "No pair of primers were found in the sequence with these conditions" },
            { "1-ACGT" }, { "CTGA-9" } },
        { w->AdvSmoothButton1, "", {}, { "1-ACGT", "9-TCAG" }, {} },
        { w->AdvSmoothButton2, "", {}, {}, { "ACGT-1", "CTGA-9" } },
    };
    ScriptedMessages m;
    auto search = [&](const Search &s, bool told) {
        w->EditEnterPrimer->setText(QString::fromLatin1(s.primer));
        smallConditions();
        if (*s.primer)
            w->EditLengthMax->setText("16");
        // Pressed down by its own click, or left down by an earlier one: a
        // refusal would release it.
        w->BtnPRIMERS->setChecked(s.button != w->BtnPRIMERS);
        if (told)
            m.expect(aminoAcids);
        for (const QString &text : s.ownMessages)
            m.expect(text);
        test::leftClick(s.button);
        EXPECT_EQ(w->senseLines(), s.sense);
        EXPECT_EQ(w->antisenseLines(), s.antisense);
        EXPECT_TRUE(w->BtnPRIMERS->isChecked());
    };
    handover::SequenceValue v;
    v.available = true;
    v.text = loaded;
    handover::provideSequence(2, [v] { return v; });
    for (const Search &s : searches) {
        SCOPED_TRACE(s.button->objectName().toStdString() + " " + s.primer);
        m.expect(aminoAcids);
        test::leftClick(w->BitOPENSEQ[1]);
        EXPECT_EQ(w->RichEdit1, loaded);
        search(s, false);
        w->RichEdit2->setPlainText(typed);
        search(s, true);
        search(s, false);
    }
    handover::provideSequence(2, {});

    // A protein pasted with the editor's own keys: the window's paste runs
    // the check.
    const QString protein = QStringLiteral("MKWVTFISLLLLFSSAYSRGVFRRDTHKSEIAHRFKDLGEEHFKGLVLIAFSQYLQQCPFDEHVKL");
    QApplication::clipboard()->setText(protein);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    w->RichEdit2->setFocus();
    m.expect("Yarwick detected that the sequence may be made up of aminoacids");
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(w->RichEdit2, &paste);
    EXPECT_EQ(w->RichEdit2->toPlainText(), protein);
    EXPECT_EQ(w->RichEdit1, protein);
    EXPECT_EQ(w->EditLengthS->text(), "0"); // Clear all ran, as the Paste item does
}

// Text dropped on the editor or pasted with the middle button goes in where
// it lands, as typing does: the conditions, the pairs found and the file
// image stay, the working copy follows the editor and is checked, and one
// undo takes the text back out.
TEST_F(PrimerWindow, DroppedAndMiddleClickedTextGoesInAndKeepsTheConditions)
{
    const QString protein = QStringLiteral("MKWVTFISLLLLFSSAYSRGVFRRDTHKSEIAHRFKDLGEEHFKGLVLIAFSQYLQQCPFDEHVKL");
    struct Way {
        const char *name;
        std::function<void(QWidget *viewport, const QMimeData &data)> bring;
    };
    const Way ways[] = {
        { "drop",
            [](QWidget *viewport, const QMimeData &data) {
                // Another window's text, which the desktop proposes to move.
                const QPoint at = viewport->rect().center();
                const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
                QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
                QApplication::sendEvent(viewport, &enter);
                QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
                QApplication::sendEvent(viewport, &drop);
                EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
                // The drag is over: the check follows.
                QCoreApplication::processEvents();
            } },
        { "middle click",
            [](QWidget *viewport, const QMimeData &data) {
                const QMimeData *desktops = platform::setMouseSelection(&data);
                const QPointF at(viewport->rect().center());
                const QPointF global(viewport->mapToGlobal(at));
                QMouseEvent press(
                    QEvent::MouseButtonPress, at, global, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
                QApplication::sendEvent(viewport, &press);
                QMouseEvent release(
                    QEvent::MouseButtonRelease, at, global, Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(viewport, &release);
                platform::setMouseSelection(desktops);
            } },
    };
    w->show();
    {
        ScriptedMessages m;
        m.expect("This is a sequence of 1054 nucleotides");
        test::leftClick(w->BtnSeQExample);
    }
    const QString example = w->editor().text();
    test::leftClick(w->BtnPRIMERS);
    const qsizetype pairs = w->senseCount();
    ASSERT_GT(pairs, 0);
    const QStringList image = w->ListBoxSave;
    QStringList fields;
    for (const QLineEdit *e : w->findChildren<QLineEdit *>())
        fields << e->objectName() + u'=' + e->text();
    ASSERT_TRUE(fields.contains(QStringLiteral("EditLengthMin=450")));
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        QMimeData data;
        data.setText(protein);
        {
            ScriptedMessages m;
            m.expect("Yarwick detected that the sequence may be made up of aminoacids");
            way.bring(w->RichEdit2->viewport(), data);
        }
        const QString text = w->editor().text();
        EXPECT_EQ(text.size(), example.size() + protein.size());
        const qsizetype at = text.indexOf(protein);
        ASSERT_GT(at, 0);
        EXPECT_EQ(text.left(at) + text.mid(at + protein.size()), example);
        EXPECT_EQ(w->RichEdit1, text);
        QStringList after;
        for (const QLineEdit *e : w->findChildren<QLineEdit *>())
            after << e->objectName() + u'=' + e->text();
        EXPECT_EQ(after, fields);
        EXPECT_EQ(w->senseCount(), pairs);
        EXPECT_EQ(w->ListBoxSave, image);
        w->editor().undo();
        EXPECT_EQ(w->editor().text(), example);
    }
}

// A product shorter than its sense primer: the product's stretch is
// underlined alone, and the primer's letters past it keep their bold.
TEST_F(PrimerWindow, LongTemplateIsOneTextAndThePairIsMarkedAtItsOwnPlace)
{
    {
        ScriptedMessages m;
        m.expect("This is a sequence of 1054 nucleotides");
        test::leftClick(w->BtnSeQExample);
    }
    // Far more than one paragraph of the editor before the example: the
    // pairs lie past several paragraph seams.
    const QString filler(11000, QLatin1Char('A'));
    const QString example = w->editor().text();
    handover::SequenceValue v;
    v.available = true;
    v.text = filler + example;
    handover::provideSequence(2, [v] { return v; });
    test::leftClick(w->BitOPENSEQ[1]);
    handover::provideSequence(2, {});
    EXPECT_EQ(w->editor().text(), filler + example);
    EXPECT_EQ(w->LabelLength->text(), "Length sequence: 12054");
    test::leftClick(w->BtnPRIMERS);
    ASSERT_GE(w->senseCount(), 3);
    clickRow(w->ListBoxSense, 2);
    const int sense = w->Edit32.toInt();
    ASSERT_GT(sense, 11000);
    const int product = w->Edit27->text().toInt();
    auto formatAt = [this](int pos) {
        w->editor().selectRange(pos, 1);
        return w->RichEdit2->textCursor().charFormat();
    };
    // Edit32 counts from 1: the primer's first base is at sense - 1.
    EXPECT_EQ(formatAt(sense - 1).foreground().color(), QColor(0, 128, 0));
    EXPECT_TRUE(formatAt(sense - 1).fontUnderline());
    EXPECT_EQ(formatAt(sense - 2 + product).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(formatAt(sense - 2).foreground().color(), QColor(Qt::black));
    EXPECT_FALSE(formatAt(sense - 2).fontUnderline());
}

TEST_F(PrimerWindow, PrimerReachingPastAShortProductStaysBold)
{
    ScriptedMessages m;
    w->RichEdit2->setPlainText(QStringLiteral("ACGTTGCAAGCTTCGA"));
    w->ComboTM->setCurrentText(QStringLiteral("Basic"));
    const std::pair<QLineEdit *, const char *> values[] = {
        { w->EdRangeGC, "50" },
        { w->EditGCS, "50" },
        { w->EditLengthS, "8" },
        { w->EditLengthAS, "4" },
        { w->TMUser, "24" },
        { w->TMUserAs, "12" },
        { w->TMvar, "8" },
        { w->TMVarAs, "4" },
        { w->EditRepeat, "9" },
        { w->EditDINT, "9" },
        { w->EditLengthMin, "1" },
        { w->EditLengthMax, "6" },
    };
    for (const auto &[e, v] : values)
        e->setText(QString::fromLatin1(v));
    test::leftClick(w->BtnPRIMERS);
    // The third pair: sense at 1, antisense at 3, a product of 6 bases.
    ASSERT_GE(w->senseCount(), 3);
    ASSERT_EQ(w->senseLines()[2], "1-ACGTTGCA");
    ASSERT_EQ(w->antisenseLines()[2], "CAAC-3");
    clickRow(w->ListBoxSense, 2);
    ASSERT_EQ(w->Edit27->text(), "6");
    auto formatAt = [this](int pos) {
        QTextCursor c(w->RichEdit2->document());
        c.setPosition(pos + 1);
        return c.charFormat();
    };
    const QColor green(0, 128, 0);
    struct {
        int pos;
        bool bold, underline;
        QColor colour;
    } marks[] = {
        { 0, false, true, green },
        { 2, false, true, Qt::red },
        { 5, false, true, Qt::red },
        { 6, true, true, green }, // the sense primer past the product
        { 7, true, true, green },
        { 8, false, false, Qt::black },
    };
    for (const auto &k : marks) {
        const QTextCharFormat f = formatAt(k.pos);
        EXPECT_EQ(f.fontWeight() == QFont::Bold, k.bold) << k.pos;
        EXPECT_EQ(f.fontUnderline(), k.underline) << k.pos;
        EXPECT_EQ(f.foreground().color(), k.colour) << k.pos;
    }
}

// The counters under the lists count the lines on show: every new template
// empties the lists, and the counts of the last search go with them.
TEST_F(PrimerWindow, NewTemplateZeroesTheCountersOfTheLastSearch)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList file = seqfile::SequenceFileTemplate();
    file << "ACGTACGTAC";
    const QString ywk = dir.filePath("next.YWK");
    ASSERT_TRUE(text::writeLines(ywk, file));
    Form1->RichEdit1->setPlainText("ggccaatt");

    ScriptedDialogs d;
    const std::pair<const char *, std::function<void()>> inputs[] = {
        { "file",
            [&] {
                d.openAnswers.enqueue(ywk);
                test::leftClick(w->BitOPENFILE);
            } },
        { "Sequence 1", [&] { test::leftClick(w->BitOPENSEQ[0]); } },
        { "paste",
            [&] {
                QApplication::clipboard()->setText("ttggcc");
                QApplication::setActiveWindow(w);
                w->RichEdit2->setFocus();
                w->PasteClick();
            } },
        { "Clear all", [&] { test::leftClick(w->BtnReset); } },
    };
    for (const auto &[name, input] : inputs) {
        {
            ScriptedMessages m;
            m.expect("This is a sequence of 1054 nucleotides");
            test::leftClick(w->BtnSeQExample);
        }
        test::leftClick(w->BtnPRIMERS);
        ASSERT_GT(w->senseCount(), 0) << name;
        ASSERT_EQ(w->Label26->text(), QString::number(w->senseCount())) << name;
        ScriptedMessages m;
        input();
        EXPECT_EQ(w->senseCount(), 0) << name;
        EXPECT_EQ(w->Label26->text(), "0") << name;
        EXPECT_EQ(w->Label27->text(), "0") << name;
    }
}
