// The multi-sequence primer window through its buttons: records from files,
// pastes and examples, the conditions check, both searches with their lists
// and counters, the map marks of a list click, the clipboard commands, the
// hand-offs, and the SNP window it fills.
#include "core/app/weblinks.h"
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/primers/MultiPrimers_form33.h"
#include "gui/primers/Primers_form23.h"
#include "gui/primers/SnpPrimers_form28.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include "../gui_primers/mouse.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>

using namespace yarwick;
using platform::Answer;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

class MultiWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TForm1::setCommandLine({});
        root::createStartupWindows();
        platform::setLanguage(platform::Language::English);
        ASSERT_TRUE(handover::entries().multiSequencePrimers);
        handover::entries().multiSequencePrimers(platform::Language::English);
        ASSERT_TRUE(Form33);
        w = Form33.data();
    }
    void TearDown() override
    {
        handover::entries().oligoAnalysis = nullptr;
        platform::releaseAllWindows();
    }

    QStringList lines(const QListView *list) const { return w->linesOf(list); }

    void clickRow(QListView *list, int row)
    {
        list->scrollTo(list->model()->index(row, 0));
        const QRect r = list->visualRect(list->model()->index(row, 0));
        ASSERT_TRUE(r.isValid());
        test::leftClick(list->viewport(), r.center());
    }

    // Writes a file and answers the open dialog with it.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // A sequence file: 16 header lines, then the sequence.
    static QByteArray sequenceFile(const QByteArray &sequence)
    {
        QByteArray out;
        for (int i = 0; i < 16; ++i)
            out += "h" + QByteArray::number(i) + "\r\n";
        return out + sequence + "\r\n";
    }

    void open(const QString &path, const QString &message = {})
    {
        ScriptedDialogs d;
        d.openAnswers.enqueue(path);
        ScriptedMessages m;
        if (!message.isEmpty())
            m.expect(message);
        test::leftClick(w->ButtonABRIR);
    }

    // The window's clipboard keys, pressed in a control that has the focus.
    void press(QWidget *control, QKeySequence::StandardKey key)
    {
        QApplication::setActiveWindow(w);
        control->setFocus();
        const QKeyCombination k = QKeySequence(key)[0];
        QKeyEvent event(QEvent::KeyPress, k.key(), k.keyboardModifiers());
        QApplication::sendEvent(control, &event);
    }

    void paste(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        press(w->REsecuence, QKeySequence::Paste);
    }

    void loadExample(QPushButton *button, const QString &message)
    {
        ScriptedMessages m;
        m.expect(message);
        test::leftClick(button);
    }

    // The SNP example searched, its best primers handed to the SNP window.
    void snpSearch()
    {
        loadExample(w->Button2, QStringLiteral("CLRPB has 2 SNPs"));
        ScriptedMessages m;
        m.expect(QStringLiteral("3' end"), Answer::Yes);
        test::leftClick(w->BtnPRIMERS);
    }

    // Pixels of the map's green marks, by row of the map.
    QList<int> greenRows() const
    {
        const QImage image = w->Image1->pixmap().toImage();
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(0, 128, 0)) {
                    if (!rows.contains(y / 20))
                        rows << y / 20;
                    break;
                }
        return rows;
    }

    QTemporaryDir dir;
    TForm33 *w = nullptr;
};

TEST_F(MultiWindow, OpensInEnglishAndSwitchesLanguageBothWays)
{
    EXPECT_EQ(w->windowTitle(), "YWKPrimer. Multi-sequence");
    EXPECT_EQ(w->LabelLanguaje, "En");
    test::leftClick(w->BitEspanol);
    EXPECT_EQ(w->windowTitle(), "Cebadores diferenciales");
    EXPECT_EQ(w->BtnReset->text(), "Borrar todo");
    EXPECT_EQ(w->menu(), w->MainMenuEs);
    EXPECT_TRUE(w->Label30->isVisibleTo(w));
    EXPECT_FALSE(w->Label7->isVisibleTo(w));
    test::leftClick(w->BitEnglish);
    EXPECT_EQ(w->windowTitle(), "YWKPrimer. Multi-sequence");
    EXPECT_EQ(w->BtnPRIMERS->text(), "Find unique/identical Primers");
    EXPECT_EQ(w->menu(), w->MainMenu1);
    EXPECT_TRUE(w->Label7->isVisibleTo(w));

    // An older window keeps its language when a newer one switches.
    TForm33 *older = w;
    handover::entries().multiSequencePrimers(platform::Language::Spanish);
    ASSERT_NE(Form33.data(), older);
    EXPECT_EQ(Form33->LabelLanguaje, "Es");
    EXPECT_EQ(older->LabelLanguaje, "En");
}

TEST_F(MultiWindow, ConditionFieldsRunTheirChangeHandlers)
{
    // "Default values" under the combo's first text, Simple.
    test::leftClick(w->AdvSmoothButton3);
    EXPECT_EQ(w->EditLengthS->text(), "22");
    EXPECT_EQ(w->TMUser->text(), "54.83");
    EXPECT_EQ(w->TMvar->text(), "2");
    EXPECT_EQ(w->EditLengthMax->text(), "500");

    const struct {
        QLineEdit *edit;
        const char *text;
        QLineEdit *watched;
        const char *expected;
    } cases[] = {
        { w->EdRangeGC, "5", w->TMvar, "2" },
        { w->EdRangeGC, "1", w->TMvar, "0" },
        { w->TMUser, "61.23456", w->TMUser, "61.23" },
    };
    for (const auto &c : cases) {
        c.edit->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(c.watched->text(), c.expected) << c.text;
    }
    // "1" in the repeat fields shows the "1=0" note in their place.
    w->EditRepeat->setText(QStringLiteral("1"));
    EXPECT_TRUE(w->Edit1->isVisibleTo(w));
    EXPECT_FALSE(w->EditRepeat->isVisibleTo(w));
    w->EditRepeat->setText(QStringLiteral("2"));
    EXPECT_FALSE(w->Edit1->isVisibleTo(w));

    // "Help" in the combo shows its message and falls back to Simple with
    // the target left alone.
    w->TMUser->setText(QStringLiteral("60"));
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Click the help menu up in the form"));
        w->ComboTM->setCurrentText(QStringLiteral("Help"));
    }
    EXPECT_EQ(w->ComboTM->currentText(), "Simple");
    EXPECT_EQ(w->TMUser->text(), "60");

    // The maker's picture opens its page, when one is configured.
    test::CapturedWebPages pages;
    test::leftClick(w->ImageMaker);
    const QUrl maker = weblinks::pageUrl(weblinks::Page::Maker);
    EXPECT_EQ(pages.urls, maker.isEmpty() ? QList<QUrl> {} : QList<QUrl> { maker });
}

TEST_F(MultiWindow, RecordsFromFilesAndPastes)
{
    const QString dna = writeFile(QStringLiteral("sample.old.YWK"), sequenceFile("acgtacgtAAA\r\nCCCGGG"));
    open(dna);
    const QString text = writeFile(QStringLiteral("plain.txt"), "ggg ccc\r\nttt");
    open(text);
    paste(QStringLiteral("acgu 12 tt"));
    EXPECT_EQ(w->recordLines(), (QStringList { "sample>ACGTACGTAAACCCGGG<", "plain>GGGCCCTTT<", "Seq3>ACGUTT<" }));
    EXPECT_EQ(w->fileNames(), (QStringList { dna, text, "Seq3" }));
    EXPECT_EQ(w->AdvSmoothLabelLength->text(), "Number of sequences: 3");
    EXPECT_FALSE(w->LabelOpen->isVisibleTo(w));

    // A protein file and a file of other characters are refused, each with
    // its message; the store stays as it was.
    open(writeFile(QStringLiteral("protein.txt"), "MKWVTFISLLFLFSSAYSRGVFRR"), QStringLiteral("aminoacids"));
    open(writeFile(QStringLiteral("other.txt"), "12-->BXZ ## ?"), QStringLiteral("neither nucleotides"));
    EXPECT_EQ(w->fileNames().size(), 3);
    EXPECT_EQ(w->recordLines().size(), 3);

    // A paste into a result list is refused.
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Paste can not be done in lists"));
        press(w->LBSame, QKeySequence::Paste);
    }
    EXPECT_EQ(w->fileNames().size(), 3);
}

TEST_F(MultiWindow, CutInTheStoreKeepsEveryRecordWhole)
{
    paste(QStringLiteral("AAAACCCC"));
    paste(QStringLiteral("GGGGTTTT"));
    auto select = [this](int from, int to) {
        QTextCursor c(w->REsecuence->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        w->REsecuence->setTextCursor(c);
        press(w->REsecuence, QKeySequence::Cut);
    };
    // "Seq1>AAAACCCC<": a selection across the ">" is left alone, one
    // inside the sequence is cut.
    select(3, 7);
    EXPECT_EQ(w->recordLines(), (QStringList { "Seq1>AAAACCCC<", "Seq2>GGGGTTTT<" }));
    select(5, 9);
    EXPECT_EQ(w->recordLines(), (QStringList { "Seq1>CCCC<", "Seq2>GGGGTTTT<" }));
    EXPECT_EQ(QApplication::clipboard()->text(), "AAAA");
    EXPECT_EQ(w->fileNames().size(), 2);
}

TEST_F(MultiWindow, TheSnpWindowOutlivesTheMultiSequenceWindow)
{
    snpSearch();
    ASSERT_TRUE(Form28);
    const QStringList shown = Form28->senseLines();
    test::leftClick(w->ButtonCERRAR);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form33);
    // With no multi-sequence window the language stays as it was; the
    // title-bar close keeps the lists.
    Form28->ButtonIDIOMA();
    EXPECT_EQ(Form28->windowTitle(), "Primers");
    Form28->close();
    EXPECT_EQ(Form28->senseLines(), shown);
}

TEST_F(MultiWindow, TheSnpWindowFollowsTheWindowThatFilledItNotANewerOne)
{
    snpSearch();
    ASSERT_TRUE(Form28);
    // A second multi-sequence window in Spanish becomes the newest; the SNP
    // window still speaks, prints and exports as the one that filled it.
    handover::entries().multiSequencePrimers(platform::Language::Spanish);
    ASSERT_TRUE(Form33);
    ASSERT_NE(Form33.data(), w);
    test::leftClick(Form33->BitEspanol);
    Form28->ButtonIDIOMA();
    EXPECT_EQ(Form28->Label1->text(), "Best primers for SNP analysis");
    test::CapturedPrints prints;
    ScriptedDialogs d;
    d.printAnswers << true;
    test::leftClick(Form28->BtnPRINT);
    ASSERT_EQ(prints.jobs.size(), 1);
    EXPECT_TRUE(prints.jobs[0].plainText.startsWith("Application: Find similar/different primers. BEST PRIMERS"));
    EXPECT_FALSE(prints.jobs[0].plainText.contains("No repeticiones"));
    // The filler's own switch is followed.
    test::leftClick(w->BitEspanol);
    Form28->ButtonIDIOMA();
    EXPECT_NE(Form28->Label1->text(), "Best primers for SNP analysis");
}

TEST_F(MultiWindow, EveryExampleReplacesTheStoreAndSetsItsConditions)
{
    paste(QStringLiteral("ACGT"));
    struct Case {
        QPushButton *button;
        const char *message;
        QStringList names;
        const char *length, *gc, *range, *dint;
    };
    const Case cases[] = {
        { w->Button3, "Seq1 is a sequence of 1054 nucleotides", { "Seq1", "Del", "Ins" }, "20", "60", "0", "0" },
        { w->Button2, "CLRPB has 2 SNPs", { "CLRPA", "CLRPB" }, "18", "60", "10", "0" },
        { w->Button5, "Huntingtin mRNA", { "Huntingtin1288", "Huntingtin1351" }, "18", "50", "2", "0" },
        { w->Button6, "Find unique/identical primers", { "Rat_CLRP", "CHO_CLRP", "Human_CLRP" }, "18", "50", "2", "2" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        loadExample(c.button, QString::fromLatin1(c.message));
        EXPECT_EQ(w->fileNames(), c.names);
        EXPECT_EQ(w->recordLines().size(), c.names.size());
        EXPECT_EQ(w->EditLengthS->text(), c.length);
        EXPECT_EQ(w->EditGCS->text(), c.gc);
        EXPECT_EQ(w->EdRangeGC->text(), c.range);
        EXPECT_EQ(w->EditDINT->text(), c.dint);
        EXPECT_NE(w->TMUser->text(), "0");
        EXPECT_EQ(w->AdvSmoothLabelLength->text(), QStringLiteral("Number of sequences: %1").arg(c.names.size()));
    }
}

TEST_F(MultiWindow, CheckRefusesOneRecordAndReleasesTheButton)
{
    paste(QStringLiteral("ACGTACGTACGT"));
    ScriptedMessages m;
    m.expect(QStringLiteral("Open, write or paste at least two nucleotide sequences"));
    test::leftClick(w->BtnPRIMERS);
    EXPECT_FALSE(w->BtnPRIMERS->isChecked());
    EXPECT_TRUE(lines(w->LBDifferent).isEmpty());
}

TEST_F(MultiWindow, UniqueSearchFillsListsCountersAndTheSnpWindow)
{
    loadExample(w->Button2, QStringLiteral("CLRPB has 2 SNPs"));
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("distinctive nucleotide at the 3' end"), Answer::Yes);
        test::leftClick(w->BtnPRIMERS);
    }
    const QStringList unique = lines(w->LBDifferent);
    ASSERT_FALSE(unique.isEmpty());
    EXPECT_FALSE(lines(w->LBSame).isEmpty());
    EXPECT_EQ(w->Label17->text(), QString::number(unique.size()));
    EXPECT_EQ(w->Label19->text(), QString::number(lines(w->LBSame).size()));
    EXPECT_TRUE(w->Label17->isVisibleTo(w));
    // Two records: the all-records lists stay hidden.
    EXPECT_FALSE(w->LBSameAllS->isVisibleTo(w));
    for (const QString &line : unique)
        EXPECT_TRUE(line.contains(",CLRPA>") || line.contains(",CLRPB>")) << line.toStdString();

    // The SNP window shows the 3'-distinct pairs in English.
    ASSERT_TRUE(Form28);
    EXPECT_TRUE(Form28->isVisible());
    EXPECT_EQ(Form28->senseLines(), w->LBBestS);
    EXPECT_EQ(Form28->antisenseLines(), w->LBBestAS);
    ASSERT_GE(Form28->senseLines().size(), 2);
    const QString a = Form28->senseLines()[0], b = Form28->senseLines()[1];
    EXPECT_EQ(a.left(17), b.left(17));
    EXPECT_NE(a.at(17), b.at(17));
    EXPECT_EQ(Form28->Label1->text(), "Best primers for SNP analysis");
    EXPECT_EQ(Form28->windowTitle(), "Primers");
    // The note reads in the text's own colour, not greyed, and is not edited.
    EXPECT_TRUE(Form28->Memo1->isEnabled());
    EXPECT_TRUE(Form28->Memo1->isReadOnly());
    EXPECT_EQ(Form28->Memo1->viewport()->palette().color(QPalette::Text),
        Form28->palette().color(QPalette::Active, QPalette::Text));

    // Close empties its lists; a search in a Spanish window fills it again
    // in Spanish.
    test::leftClick(Form28->ButtonCERRAR);
    EXPECT_FALSE(Form28->isVisible());
    EXPECT_TRUE(Form28->senseLines().isEmpty());
    test::leftClick(w->BitEspanol);
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("diferencial en el extremo 3'"), Answer::Yes);
        test::leftClick(w->BtnPRIMERS);
    }
    EXPECT_EQ(Form28->windowTitle(), "Cebadores");
    EXPECT_EQ(Form28->ButtonCERRAR->text(), "Cerrar");
    EXPECT_EQ(Form28->senseLines(), w->LBBestS);
}

TEST_F(MultiWindow, ThreeRecordsShowTheAllRecordsLists)
{
    loadExample(w->Button6, QStringLiteral("Find unique/identical primers"));
    {
        ScriptedMessages m;
        m.expect(QString());
        test::leftClick(w->BtnPRIMERS);
        // The 3'-distinct question, when asked, is answered No.
        if (!m.shown.isEmpty()) {
            EXPECT_TRUE(m.shown.first().text.contains("3'"));
        }
    }
    EXPECT_TRUE(w->LBSameAllS->isVisibleTo(w));
    EXPECT_TRUE(w->Label26->isVisibleTo(w));
    EXPECT_EQ(w->Label32->text(), QString::number(lines(w->LBSameAllS).size()));
    EXPECT_EQ(w->Label2->text(), QString::number(lines(w->LBSameAllAS).size()));
}

TEST_F(MultiWindow, ListClicksMarkTheMapAndTheClipboardCommandsReadTheLine)
{
    loadExample(w->Button2, QStringLiteral("CLRPB has 2 SNPs"));
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("3' end"), Answer::No);
        test::leftClick(w->BtnPRIMERS);
    }
    ASSERT_FALSE(lines(w->LBSame).isEmpty());
    ASSERT_FALSE(lines(w->LBDifferent).isEmpty());

    // A shared primer is marked on both rows, a unique one on one row.
    clickRow(w->LBSame, 0);
    EXPECT_EQ(greenRows(), (QList<int> { 0, 1 }));
    clickRow(w->LBDifferent, 0);
    EXPECT_EQ(greenRows().size(), 1);
    EXPECT_TRUE(w->LBSame->selectionModel()->selectedIndexes().isEmpty());

    // Copy takes the first L letters of the line.
    QApplication::clipboard()->clear();
    press(w->LBDifferent, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), lines(w->LBDifferent)[0].left(18));

    // Cut deletes the selected line in that list only.
    const qsizetype unique = lines(w->LBDifferent).size();
    const qsizetype same = lines(w->LBSame).size();
    press(w->LBDifferent, QKeySequence::Cut);
    EXPECT_EQ(lines(w->LBDifferent).size(), unique - 1);
    EXPECT_EQ(lines(w->LBSame).size(), same);

    // Select All in a list is refused with a message.
    ScriptedMessages m;
    m.expect(QStringLiteral("Only sequences in the imnput text can be selected"));
    press(w->LBDifferent, QKeySequence::SelectAll);
}

TEST_F(MultiWindow, LengthSearchListsTheIndelPairsAndARowClickMarksTheSpan)
{
    loadExample(w->Button3, QStringLiteral("Seq1 is a sequence of 1054 nucleotides"));
    test::leftClick(w->BtnFindLP);
    EXPECT_TRUE(w->PanelDelIn->isVisibleTo(w));
    EXPECT_FALSE(w->LBDifferent->isVisibleTo(w));
    const QStringList pairs = lines(w->LBSEQ);
    ASSERT_FALSE(pairs.isEmpty());
    EXPECT_EQ(lines(w->ListBoxSense).size(), pairs.size());
    EXPECT_EQ(lines(w->ListBoxAntiSense).size(), pairs.size());
    // A pair with Seq1 differs by the one deleted or inserted base, a pair
    // of Del and Ins by two.
    for (const QString &line : pairs) {
        const auto parts = primers::parseLengthLine(line);
        ASSERT_TRUE(parts) << line.toStdString();
        const int expected = parts->firstName == u"Seq1>" ? 1 : 2;
        EXPECT_EQ(std::abs(parts->firstLength - parts->secondLength), expected) << line.toStdString();
    }

    const int row = std::min<int>(2, int(pairs.size()) - 1);
    clickRow(w->ListBoxSense, row);
    EXPECT_EQ(w->ListBoxAntiSense->currentIndex().row(), row);
    EXPECT_EQ(w->LBSEQ->currentIndex().row(), row);
    EXPECT_EQ(greenRows().size(), 2);

    // The selected pair goes to a new oligonucleotide window.
    struct Handed {
        bool analyse = false;
        QString sense, antisense;
    } handed;
    int opened = 0;
    handover::entries().oligoAnalysis
        = [&](bool analyse, const QString &s, const QString &as, const QString &, const QString &) {
              ++opened;
              handed = { analyse, s, as };
          };
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Do you want to analyze the selected primer?"), Answer::Yes);
        m.expect(QStringLiteral("The application shows thes selected Sense and Antisense primers"));
        test::leftClick(w->BitBtn7);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(handed.analyse);
    EXPECT_EQ(handed.sense, lines(w->ListBoxSense)[row].left(20));
    EXPECT_EQ(handed.antisense, lines(w->ListBoxAntiSense)[row].left(20));
}

TEST_F(MultiWindow, HandOffToTheOligoWindowInEachCase)
{
    int opened = 0;
    QString sense, antisense;
    handover::entries().oligoAnalysis
        = [&](bool, const QString &s, const QString &as, const QString &, const QString &) {
              ++opened;
              sense = s;
              antisense = as;
          };
    // Nothing found yet: an empty window, no message.
    test::leftClick(w->BitBtn7);
    EXPECT_EQ(opened, 1);

    loadExample(w->Button2, QStringLiteral("CLRPB has 2 SNPs"));
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("3' end"), Answer::No);
        test::leftClick(w->BtnPRIMERS);
    }
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("You may also select primers clicking on the lists"));
        test::leftClick(w->BitBtn7);
    }
    EXPECT_EQ(opened, 2);
    // A unique sense and a unique antisense line, each from its own click.
    clickRow(w->LBDifferent, 0);
    clickRow(w->LBDifferentAS, 0);
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Do you want to analyze the selected primer?"), Answer::Yes);
        test::leftClick(w->BitBtn7);
    }
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(sense, lines(w->LBDifferent)[0].left(18));
    EXPECT_EQ(antisense, lines(w->LBDifferentAS)[0].left(18));
}

TEST_F(MultiWindow, ClearAllEmptiesStoreListsAndConditions)
{
    loadExample(w->Button2, QStringLiteral("CLRPB has 2 SNPs"));
    test::leftClick(w->BtnReset);
    EXPECT_TRUE(w->recordLines().isEmpty());
    EXPECT_TRUE(w->fileNames().isEmpty());
    EXPECT_EQ(w->EditLengthS->text(), "0");
    EXPECT_EQ(w->ComboTM->currentText(), "Basic");
    EXPECT_TRUE(w->LabelOpen->isVisibleTo(w));
    EXPECT_FALSE(w->AdvSmoothLabelLength->isVisibleTo(w));
}

TEST_F(MultiWindow, OpenersAndTheHandBack)
{
    // The single-template window's button opens one in its own language.
    ASSERT_TRUE(Form1);
    Form1->BitOPENPRIMERS->click();
    ASSERT_TRUE(Form23);
    TForm23 *single = Form23.data();
    single->setPrimerLanguage(platform::Language::Spanish);
    single->ButtonIDIOMA();
    test::leftClick(single->BitBtn8);
    ASSERT_NE(Form33.data(), w);
    TForm33 *fromSingle = Form33.data();
    EXPECT_EQ(fromSingle->LabelLanguaje, "Es");

    // Its hand-back shows the single-template window in its language.
    test::leftClick(fromSingle->BitEnglish);
    test::leftClick(fromSingle->BitBtn2);
    EXPECT_EQ(single->LabelLanguaje, "En");
    EXPECT_TRUE(single->isMaximized());

    // The two-sequence window's records arrive as they are; a name with
    // ">" cannot split its record.
    handover::entries().primerSequences({ QStringLiteral("a>b>ACGT<"), QStringLiteral(">GGCC<") },
        { QStringLiteral("a>b"), QStringLiteral("Sequence B") });
    TForm33 *pair = Form33.data();
    EXPECT_EQ(pair->recordLines(), (QStringList { "ab>ACGT<", ">GGCC<" }));
    EXPECT_EQ(pair->fileNames(), (QStringList { "a>b", "Sequence B" }));
    EXPECT_FALSE(pair->AdvSmoothLabelLength->isVisibleTo(pair));
}

} // namespace

// The lists and counters belong to the records they were searched in: a
// record added, typed into or cut from takes them off the screen, however
// the text came in.
TEST_F(MultiWindow, ChangedRecordsTakeTheLastResultsAway)
{
    const QString file = writeFile(QStringLiteral("third.YWK"), sequenceFile("ACGTTGCAACGTTGCA"));
    const auto typeInStore = [this] {
        QApplication::setActiveWindow(w);
        w->REsecuence->setFocus();
        w->REsecuence->moveCursor(QTextCursor::End);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
        QApplication::sendEvent(w->REsecuence, &key);
    };
    const auto cutLetters = [this] {
        QTextCursor c(w->REsecuence->document());
        c.setPosition(10);
        c.setPosition(14, QTextCursor::KeepAnchor);
        w->REsecuence->setTextCursor(c);
        press(w->REsecuence, QKeySequence::Cut);
    };
    const std::pair<const char *, std::function<void()>> changes[] = {
        { "paste", [this] { paste(QStringLiteral("ggccaatt")); } },
        { "open", [this, file] { open(file); } },
        { "typed", typeInStore },
        { "cut", cutLetters },
    };
    QListView *const lists[] = { w->LBDifferent, w->LBSame, w->LBDifferentAS, w->LBSameAS, w->LBSameAllS,
        w->LBSameAllAS, w->ListBoxSense, w->ListBoxAntiSense, w->LBSEQ };
    for (const auto &[change, apply] : changes) {
        SCOPED_TRACE(change);
        snpSearch();
        ASSERT_FALSE(lines(w->LBDifferent).isEmpty());
        ASSERT_NE(w->Label17->text(), "0");
        const QString store = w->REsecuence->toPlainText();
        apply();
        ASSERT_NE(w->REsecuence->toPlainText(), store);
        for (QListView *list : lists)
            EXPECT_TRUE(lines(list).isEmpty()) << list->objectName().toStdString();
        for (QLabel *count : { w->Label17, w->Label18, w->Label19, w->Label22 })
            EXPECT_EQ(count->text(), "0") << count->objectName().toStdString();
    }

    // The pairs of a length search go the same way.
    loadExample(w->Button3, QStringLiteral("Seq1 is a sequence of 1054 nucleotides"));
    test::leftClick(w->BtnFindLP);
    ASSERT_FALSE(lines(w->LBSEQ).isEmpty());
    paste(QStringLiteral("ggccaatt"));
    EXPECT_TRUE(lines(w->LBSEQ).isEmpty());
    EXPECT_TRUE(lines(w->ListBoxSense).isEmpty());
}
