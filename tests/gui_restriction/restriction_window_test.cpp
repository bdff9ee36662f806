// The restriction window driven as a user drives it: every way a sequence
// gets in, the type check's question chains, the refusals of the cut
// commands, the linear and circular cuts and the text map they write.
#include "core/app/examplesequence.h"
#include "core/restriction/catalogue.h"
#include "core/restriction/cutting.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/restriction/RestrictionSites_form40.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "random_dna.h"
#include "restriction_setting.h"
#include "test_responders.h"
#include "window_shots.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <functional>
#include <memory>

using namespace yarwick;
using platform::Answer;
using restriction::SelectionState;

namespace {

// These are row indices into the catalogue list. select() and item() use them directly, so they
// must follow the catalogue's order.
constexpr int kEcoRI = 114;
constexpr int kPstI = 188;

// Each test gets a freshly opened restriction window in w, its own temporary folder for files, and
// a catch-all message responder.
class RestrictionWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::openRestrictionSetting();
        // w is a QPointer, so if a test makes the window go away, w reads as null rather than
        // pointing at a deleted window.
        w = TForm2::open(false);
        // A box no test expects fails the test instead of waiting for a user.
        unexpected = std::make_unique<test::ScriptedMessages>();
    }
    void TearDown() override
    {
        unexpected.reset();
        platform::releaseAllWindows();
        // Some tests switch the program to Spanish, and the later tests expect English texts, so
        // the language is put back after every test.
        platform::setLanguage(platform::Language::English);
    }

    // n must be from 1 to 5. 1 is the main window Form1, and 2 to 5 are Form10 to Form13, in the
    // same order as the BitOPENSEQ buttons.
    SequenceEditorForm *source(int n)
    {
        SequenceEditorForm *windows[] = { Form1, Form10, Form11, Form12, Form13 };
        return windows[n - 1];
    }

    // PartiallyChecked (grayed) is how the tests select an entry before a cut. After a cut, the
    // cut tests expect selected entries to show Checked.
    void select(std::initializer_list<int> entries)
    {
        for (int i : entries)
            w->CheckListBox1->item(i)->setCheckState(Qt::PartiallyChecked);
    }

    void type(const QString &text) { w->RichEdit1->setPlainText(text); }

    // The lines are joined with CRLF, with no final line break, and written as Latin-1. A failed
    // open is recorded as a test failure, but the path is still returned.
    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        return path;
    }

    // The header is sixteen lines, all empty except index 10, "Name", and, for a protein, index 7,
    // "PROTEIN". Whatever a test appends starts at index 16.
    static QStringList header(bool protein = false)
    {
        QStringList lines(16, QString());
        if (protein)
            lines[7] = QStringLiteral("PROTEIN");
        lines[10] = QStringLiteral("Name");
        return lines;
    }

    // Each fixture's folder is removed when the fixture is destroyed, so the files never outlive
    // the test.
    QTemporaryDir dir;
    QPointer<TForm2> w;
    std::unique_ptr<test::ScriptedMessages> unexpected;
};

} // namespace

// ---------------------------------------------------------------------------
// Window, launchers, language, screen fit

TEST_F(RestrictionWindow, CreationMakesTheCompanionsAndTheGrayedCatalogue)
{
    // Opening a window makes it the current one held in the global Form2.
    EXPECT_EQ(Form2, w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), u"Restriction");
    ASSERT_EQ(w->CheckListBox1->count(), restriction::kCatalogueSize);
    EXPECT_TRUE(w->CheckListBox1->item(0)->flags() & Qt::ItemIsUserTristate);
    // The legend has twelve lines; only the first is compared letter by letter.
    EXPECT_EQ(w->RichEdit10->toPlainText().split(u'\n').size(), 12);
    EXPECT_EQ(w->RichEdit10->toPlainText().split(u'\n').first(), u"B= C or  G or T  ");
    // The cut and toggle buttons must be checkable, because later tests read their checked state
    // to tell whether a command ran or was refused.
    for (QPushButton *b : { w->BtnCutLineal, w->BtnCutCircular, w->ButtonABRIR, w->ButtonCERRAR })
        EXPECT_TRUE(b->isCheckable()) << b->objectName().toStdString();
    // The state label and the file name field stay hidden until a cut or a load shows them.
    EXPECT_FALSE(w->AdvSmoothLabel3->isVisible());
    EXPECT_FALSE(w->Edit6->isVisible());
}

TEST_F(RestrictionWindow, LaunchersOpenANewCurrentWindowEachTime)
{
    const QPointer<TForm2> first = w;
    Form1->BitOPENRESTRICTION->click();
    ASSERT_TRUE(Form2);
    // Each launcher repoints Form2 to a new window and leaves the earlier windows open.
    EXPECT_NE(Form2, first);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(first->isVisible()) << "earlier windows stay open";

    const QPointer<TForm2> second = Form2;
    // The F2 shortcut is found among the main window's shortcuts by its key. Emitting activated
    // directly means the test needs no keyboard focus.
    QShortcut *f2 = nullptr;
    for (QShortcut *s : Form1->findChildren<QShortcut *>())
        if (s->key() == QKeySequence(Qt::Key_F2))
            f2 = s;
    ASSERT_NE(f2, nullptr);
    emit f2->activated();
    EXPECT_NE(Form2, second);
    // A window opened through F2 comes up maximized.
    EXPECT_TRUE(Form2->isMaximized());

    const QPointer<TForm2> third = Form2;
    Form11->BitOPENRESTRICTION->click();
    EXPECT_NE(Form2, third);
}

TEST_F(RestrictionWindow, SpanishTextsWhenTheProgramIsSpanish)
{
    // While the program is English, the language button changes nothing. The texts switch only
    // once the program language is Spanish.
    w->ButtonIDIOMAClick();
    EXPECT_EQ(w->BtnCutLineal->text(), u"Cut lineal") << "English program: nothing changes";
    platform::setLanguage(platform::Language::Spanish);
    w->ButtonIDIOMAClick();
    EXPECT_EQ(w->LabelIdioma, u"Es");
    EXPECT_EQ(w->windowTitle(), u"Restricción");
    EXPECT_EQ(w->Cabecera->text(), u"Restricción");
    EXPECT_EQ(w->BtnCutLineal->text(), u"Cortar lineal");
    EXPECT_EQ(w->BtnReload->text(), u"Recarga secuencia");
    EXPECT_EQ(w->ButOPENEditenzymes->text(), u"Editar un enzima");
    EXPECT_EQ(w->BitOPENSEQ4->text(), u"Secuencia 4");
    EXPECT_EQ(w->BitGel->text(), u"Gel") << "stays English";
    // Switching also replaces the English menu bar with the Spanish one.
    EXPECT_EQ(w->menu(), w->MainMenuEs);
}

TEST_F(RestrictionWindow, ScreenFitAt800x600ScalesTwice)
{
    platform::setScreenSizeOverride({ 1280, 810 });
    // A window opened at the designed size serves as the reference for the scaled one.
    TForm2 *designed = TForm2::open(false);
    platform::setScreenSizeOverride({ 800, 600 });
    TForm2 *small = TForm2::open(false);
    platform::setScreenSizeOverride({});
    // 62 % for the screen, then a further 70 %; texts no smaller than 9
    // pixels (13 pixels at 43 % and 6-point buttons would be 5 and 8).
    EXPECT_EQ(small->RichEdit1->font().pixelSize(), 9);
    // The catalogue's column holds no text of its own: it shrinks with the
    // percentage, as far as the captions of its buttons let it.
    const QWidget *column = small->CheckListBox1->parentWidget();
    // The column is 311 wide at the designed size. At 43 %, 311 × 0.43 = 133.73 gives 133, unless
    // the minimum size hint is wider; either way it must stay under 60 %, which is 186.6.
    EXPECT_EQ(designed->CheckListBox1->parentWidget()->maximumWidth(), 311);
    EXPECT_EQ(column->maximumWidth(), std::max(int(311 * 0.43), column->minimumSizeHint().width()));
    EXPECT_LT(column->maximumWidth(), 311 * 0.6);
    EXPECT_EQ(QFontInfo(small->ButSELECTALLEnzymes->font()).pixelSize(), 9);
}

// ---------------------------------------------------------------------------
// Loading

TEST_F(RestrictionWindow, CopyFromEachSequenceWindow)
{
    // Each pass first sets a toggle button, the result lists and a checked entry, so the load can
    // be seen to clear them.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        w->ButtonABRIR->click();
        ASSERT_TRUE(w->ButtonABRIR->isChecked());
        w->ListBox1 = QStringList { QStringLiteral("EcoRI"), QStringLiteral("5"), QStringLiteral(" ") };
        w->ListBox32 = w->ListBox1;
        w->CheckListBox1->item(3)->setCheckState(Qt::Checked);
        // Spaces, digits and line breaks are dropped and the letters upper-cased, so "acgt gaattc
        // 12\nacgt" becomes "ACGTGAATTCACGT" in both the editor and the kept copy RichEdit6.
        source(n)->RichEdit1->setPlainText(QStringLiteral("acgt gaattc 12\nacgt"));
        // Only Sequence 2 has a file name. The other sources are named "Sequence n" in the name
        // field.
        source(n)->Edit6->setText(n == 2 ? QStringLiteral("/data/x.YWK") : QString());
        switch (n) {
        case 1:
            w->BitOPENSEQ1Click();
            break;
        case 2:
            w->BitOPENSEQ2Click();
            break;
        case 3:
            w->BitOPENSEQ3Click();
            break;
        case 4:
            w->BitOPENSEQ4Click();
            break;
        default:
            w->BitOPENSEQ5Click();
        }
        EXPECT_EQ(w->editorText(), u"ACGTGAATTCACGT");
        EXPECT_EQ(w->RichEdit6, u"ACGTGAATTCACGT");
        EXPECT_EQ(w->Edit6->text(), n == 2 ? u"/data/x.YWK"_qs : QStringLiteral("Sequence %1").arg(n));
        EXPECT_FALSE(w->Edit6->isHidden());
        EXPECT_TRUE(w->ListBox1.isEmpty());
        EXPECT_TRUE(w->ListBox32.isEmpty());
        EXPECT_EQ(w->CheckListBox1->item(3)->checkState(), Qt::Unchecked);
        EXPECT_TRUE(w->AdvSmoothLabel3->text().isEmpty());
        EXPECT_TRUE(w->Panel1->isHidden());
        // Sequence 1 leaves the toggle buttons as they were.
        EXPECT_EQ(w->ButtonABRIR->isChecked(), n == 1);
        // The toggle button and the source are restored, so the next source starts from the same
        // state.
        w->ButtonABRIR->setChecked(false);
        source(n)->RichEdit1->clear();
    }
}

TEST_F(RestrictionWindow, CopyFromAnEmptyWindowOnlySpeaks)
{
    const struct {
        int n;
        const char *english, *spanish;
    } cases[] = {
        { 1, "The sequence is empty. Load, write or paste one sequence",
            "La secuencia está vacía; cargue, escriba o pegue una secuencia" },
        { 4, "The sequence 4is empty. Load, write or paste one sequence",
            "La secuencia 4 está vacía; cargue, escriba o pegue una secuencia" },
        { 5, "The sequence 5 is empty. Load, write or paste one sequence",
            "La secuencia 5 está vacía; cargue, escriba o pegue una secuencia" },
    };
    // The editor already holds text, so a click on an empty source can be seen to leave it
    // untouched.
    type(QStringLiteral("ACGT"));
    for (const auto &c : cases) {
        for (bool spanish : { false, true }) {
            // The language is set on this window alone, so each empty source is tried with both
            // texts.
            w->setLanguage(spanish ? platform::Language::Spanish : platform::Language::English);
            test::ScriptedMessages boxes;
            boxes.expect(QString::fromUtf8(spanish ? c.spanish : c.english));
            if (c.n == 1)
                w->BitOPENSEQ1Click();
            else if (c.n == 4)
                w->BitOPENSEQ4Click();
            else
                w->BitOPENSEQ5Click();
            EXPECT_EQ(w->editorText(), u"ACGT");
        }
    }
}

TEST_F(RestrictionWindow, OpenSequenceFileAndTextFile)
{
    test::ScriptedDialogs dialogs;
    // The sequence lines are followed by a line "Font" and a line "0 4 -r". Neither adds letters
    // to the editor, while ListBox4 keeps every line of the file as it was read.
    QStringList lines = header();
    lines << QStringLiteral("acgtgaattc") << QStringLiteral("12 ACGT") << QStringLiteral("Font")
          << QStringLiteral("0 4 -r");
    const QString path = writeFile(QStringLiteral("seq.YWK"), lines);
    dialogs.openAnswers.enqueue(path);
    // Entry 5 is selected beforehand, so the load can be seen to clear it.
    w->CheckListBox1->item(5)->setCheckState(Qt::PartiallyChecked);
    w->BtnOpenTo1Click();
    EXPECT_EQ(w->editorText(), u"ACGTGAATTCACGT");
    EXPECT_EQ(w->RichEdit6, u"ACGTGAATTCACGT");
    EXPECT_EQ(w->Edit6->text(), path);
    EXPECT_EQ(w->ListBox4, lines);
    EXPECT_EQ(w->CheckListBox1->item(5)->checkState(), Qt::Unchecked);
    ASSERT_FALSE(dialogs.requests.isEmpty());
    EXPECT_EQ(dialogs.requests.last().defaultSuffix, u"YWK");

    // Cancelled: nothing changes.
    dialogs.openAnswers.enqueue(std::nullopt);
    w->BtnOpenTo1Click();
    EXPECT_EQ(w->editorText(), u"ACGTGAATTCACGT");

    // A text file is read the same way: its first sixteen lines are skipped.
    QStringList text;
    for (int i = 0; i < 16; ++i)
        text << QStringLiteral("header line %1").arg(i);
    text << QStringLiteral("ttttaaaa");
    dialogs.openAnswers.enqueue(writeFile(QStringLiteral("t.txt"), text));
    w->BtnOpenTo1Click();
    EXPECT_EQ(w->editorText(), u"TTTTAAAA");

    // A text file with no line past the header: told, not silently empty.
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("No sequence was found in short.txt"));
    // The file is only the sixteen header lines, so nothing follows them; a box names the file,
    // and the editor ends empty.
    dialogs.openAnswers.enqueue(writeFile(QStringLiteral("short.txt"), text.mid(0, 16)));
    w->BtnOpenTo1Click();
    EXPECT_TRUE(w->editorText().isEmpty());
}

TEST_F(RestrictionWindow, AFileTooShortLeavesTheWindowAsItWas)
{
    test::ScriptedDialogs dialogs;
    test::ScriptedMessages boxes;
    type(QStringLiteral("ACGT"));
    // The editor, the kept copy and the state label are all set, to show that a two-line file
    // changes none of them and the name field stays hidden.
    w->RichEdit6 = QStringLiteral("ACGT");
    w->AdvSmoothLabel3->setText(QStringLiteral("LINEAL"));
    dialogs.openAnswers.enqueue(writeFile(QStringLiteral("bad.YWK"), { QStringLiteral("a"), QStringLiteral("b") }));
    boxes.expect(QStringLiteral("is not a complete YWK file"));
    w->BtnOpenTo1Click();
    EXPECT_EQ(w->editorText(), u"ACGT");
    EXPECT_EQ(w->AdvSmoothLabel3->text(), u"LINEAL");
    EXPECT_TRUE(w->Edit6->isHidden());
}

TEST_F(RestrictionWindow, ProteinFileGoesToProteinOneOnYes)
{
    test::ScriptedDialogs dialogs;
    QStringList lines = header(true);
    lines << QStringLiteral("MKVLA");
    const QString path = writeFile(QStringLiteral("p.YWK"), lines);
    type(QStringLiteral("ACGT"));
    // A result list is filled, so the Yes branch can be seen to clear it.
    w->ListBox1 = QStringList { QStringLiteral("EcoRI") };
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("the sequence is a protein"), Answer::No);
        dialogs.openAnswers.enqueue(path);
        w->BtnOpenTo1Click();
        // When the protein question is answered No, the file is dropped entirely: no name, no
        // ListBox4, and the editor keeps ACGT.
        EXPECT_TRUE(w->Edit6->text().isEmpty());
        EXPECT_TRUE(w->ListBox4.isEmpty());
        EXPECT_EQ(w->editorText(), u"ACGT");
    }
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("the sequence is a protein"), Answer::Yes);
        dialogs.openAnswers.enqueue(path);
        w->BtnOpenTo1Click();
        EXPECT_TRUE(Form29->isVisible());
        EXPECT_EQ(Form29->Edit3, path);
        EXPECT_EQ(Form29->RichEdit1->toPlainText(), u"MKVLA");
        EXPECT_TRUE(w->Edit6->text().isEmpty());
        EXPECT_TRUE(w->ListBox1.isEmpty());
        EXPECT_EQ(w->RichEdit6, u"ACGT") << "the kept copy keeps what the editor held";
    }
}

TEST_F(RestrictionWindow, ExampleResetAndNew)
{
    // A cut is run first, so there are results for the example load to clear.
    select({ kEcoRI });
    type(exampleSequence());
    w->BtnCutLinealClick();
    ASSERT_FALSE(w->ListBox1.isEmpty());

    w->BtnSeQExampleClick();
    EXPECT_EQ(w->editorText(), exampleSequence());
    EXPECT_EQ(w->RichEdit6, exampleSequence());
    EXPECT_EQ(w->CheckListBox1->item(kEcoRI)->checkState(), Qt::Unchecked);
    // The previous cut's results do not outlive the load.
    EXPECT_TRUE(w->ListBox1.isEmpty());
    EXPECT_TRUE(w->ListBox2.isEmpty());
    EXPECT_TRUE(w->ListBox32.isEmpty());
    EXPECT_TRUE(w->AdvSmoothLabel3->text().isEmpty());

    select({ kEcoRI });
    w->BtnCutLinealClick();
    ASSERT_TRUE(w->editorText().contains(u'*'));
    // New clears the editor and the map copy RichEdit9, but keeps the kept copy and the result
    // lists.
    w->BtnNewClick();
    EXPECT_TRUE(w->editorText().isEmpty());
    EXPECT_TRUE(w->RichEdit9.isEmpty());
    EXPECT_EQ(w->RichEdit6, exampleSequence());
    EXPECT_FALSE(w->ListBox1.isEmpty()) << "New leaves the result lists";
    EXPECT_EQ(w->CheckListBox1->item(kEcoRI)->checkState(), Qt::Unchecked);

    // Reload refills the editor from the kept copy and empties the state label. Without it the
    // next cut would be refused, because the map is still shown.
    w->BtnReloadClick();
    EXPECT_EQ(w->editorText(), exampleSequence());
    EXPECT_TRUE(w->AdvSmoothLabel3->text().isEmpty());
    select({ kEcoRI });
    w->BtnCutLinealClick();
    EXPECT_TRUE(w->editorText().contains(u"*EcoRI"_qs)) << "Reset makes the window cuttable again";
}

// ---------------------------------------------------------------------------
// Type check

TEST_F(RestrictionWindow, TypeCheckQuestionChains)
{
    // Each step is a text the next box must contain and the answer given to it; the steps must
    // come in this order.
    struct Step {
        const char *contains;
        Answer answer;
    };
    const struct {
        const char *text;
        std::vector<Step> steps;
        const char *editorAfter;
        char kind;
    } cases[] = {
        { "ACGTXX GT",
            { { "Is this text made of nucleotides?", Answer::Yes }, { "delete other characters", Answer::Yes },
                { "had 3 characters without nucleotide code", Answer::Ok } },
            "ACGTGT", 'N' },
        { "ACGTXX GT",
            { { "Is this text made of nucleotides?", Answer::No },
                { "Sorry, this text can not be used in this application for nucleotides", Answer::Ok } },
            "ACGTXX GT", 'X' },
        { "ACGTXX GT",
            { { "Is this text made of nucleotides?", Answer::Yes }, { "delete other characters", Answer::No },
                { "Sorry, this text can not be used in this application for nucleotides", Answer::Ok } },
            "ACGTXX GT", 'X' },
        { "ACGTN",
            { { "Is it a protein?", Answer::No }, { "delete other characters", Answer::Yes },
                { "had 1 character without nucleotide code and was removed", Answer::Ok } },
            "ACGT", 'N' },
        { "ACGTN",
            { { "Is it a protein?", Answer::Yes },
                { "Sorry, this text can not be used in this application for nucleotides", Answer::Ok },
                { "delete other characters", Answer::No },
                { "Sorry, this text can not be used in Yarwick", Answer::Ok } },
            "ACGTN", 'A' },
        { "acgu", {}, "acgu", 'N' },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        type(QString::fromLatin1(c.text));
        {
            test::ScriptedMessages boxes;
            for (const Step &s : c.steps)
                boxes.expect(QString::fromLatin1(s.contains), s.answer);
            w->TipoSecuenciaClick();
        }
        EXPECT_EQ(w->editorText(), QString::fromLatin1(c.editorAfter));
        EXPECT_EQ(w->model().Kind, c.kind);
        // The kept copy is updated only when the text is accepted as nucleotides, and always
        // upper-cased; for "acgu" it becomes "ACGU".
        if (c.kind == 'N') {
            EXPECT_EQ(w->RichEdit6, QString::fromLatin1(c.editorAfter).toUpper());
        }
    }
}

TEST_F(RestrictionWindow, OtherCharactersAreMarkedRed)
{
    // X sits at index 2 and A at index 0, so the check reads the format range covering index 2 and
    // the range starting at 0.
    type(QStringLiteral("ACXGT"));
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("Is this text made of nucleotides?"), Answer::No).expect(QStringLiteral("Sorry"));
    w->TipoSecuenciaClick();
    const QTextBlock block = w->RichEdit1->document()->firstBlock();
    QColor x, a;
    for (const QTextLayout::FormatRange &r : block.textFormats()) {
        if (r.start <= 2 && 2 < r.start + r.length)
            x = r.format.foreground().color();
        if (r.start == 0)
            a = r.format.foreground().color();
    }
    EXPECT_EQ(x, QColor(Qt::red));
    EXPECT_EQ(a, QColor(Qt::black));
}

TEST_F(RestrictionWindow, RemovalMessageFollowsTheProgramLanguage)
{
    platform::setLanguage(platform::Language::Spanish);
    // 1, 2, X and X are the 4 characters removed, which leaves "ACGT"; the box text is Spanish
    // because the program is.
    type(QStringLiteral("ACGT12XX"));
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("La secuencia tenía 4 caracteres"));
    w->RemoveForNucClick();
    EXPECT_EQ(w->editorText(), u"ACGT");
    EXPECT_EQ(w->model().Kind, 'N');
}

TEST_F(RestrictionWindow, PasteRunsTheTypeCheck)
{
    // The popup menu stands over the editor of a window in front.
    test::showAtSize(w, QSize(1366, 768));
    QApplication::setActiveWindow(w);
    QApplication::clipboard()->setText(QStringLiteral("ACGTN"));
    test::ScriptedMessages boxes;
    // The paste runs the same chain as typing "ACGTN": No to both questions, so the text stays as
    // pasted.
    boxes.expect(QStringLiteral("Is it a protein?"), Answer::No).expect(QStringLiteral("delete other"), Answer::No);
    boxes.expect(QStringLiteral("Sorry, this text can not be used in Yarwick"));
    w->Paste2Click();
    EXPECT_EQ(w->editorText(), u"ACGTN");
}

// A long paste by the keys or the popup menu: Cancel leaves the text as it
// was and asks nothing; a paste let through is type-checked once, with the
// caret at the start, where showing it costs no layout of the whole text.
TEST_F(RestrictionWindow, LongPasteCancelledLeavesTheTextAndDoneLeavesTheCaretAtTheStart)
{
    test::showAtSize(w, QSize(1366, 768));
    QApplication::setActiveWindow(w);
    // Fixed seeds make both texts the same on every run. 600,000 bases is long enough that the
    // paste reports progress, which the loop asserts.
    const QString before = test::randomDna(3'000, 1);
    const QString pasted = test::randomDna(600'000, 2);
    QApplication::clipboard()->setText(pasted);
    const std::function<void()> ways[] = {
        [this] {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QApplication::sendEvent(w->RichEdit1, &down);
        },
        [this] {
            for (QAction *action : w->PopupMenu1->actions())
                if (action->text() == u"Paste")
                    action->trigger();
        },
    };
    for (const auto &paste : ways) {
        // 0.5 cancels part way. 2.0 is above any fraction, so the paste runs to the end.
        for (const double cancelAt : { 0.5, 2.0 }) {
            SCOPED_TRACE(cancelAt);
            // The caret is at the start after setEditorText, so a paste that runs through gives
            // pasted followed by before.
            w->setEditorText(before);
            w->RichEdit1->setFocus();
            ASSERT_TRUE(w->RichEdit1->hasFocus());
            test::ScriptedProgress progress;
            progress.cancelAt = cancelAt;
            paste();
            ASSERT_FALSE(progress.fractions.isEmpty());
            if (cancelAt < 1.0) {
                EXPECT_TRUE(w->editorText() == before);
                continue;
            }
            EXPECT_TRUE(w->editorText() == pasted + before);
            EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);
            EXPECT_EQ(w->model().Kind, 'N');
        }
    }
}

// ---------------------------------------------------------------------------
// Selection and refusals

TEST_F(RestrictionWindow, SelectAllAndClearAll)
{
    // The state label is preset, so the selection buttons can be seen to leave it.
    w->AdvSmoothLabel3->setText(QStringLiteral("LINEAL"));
    w->ButSELECTALLEnzymesClick();
    for (SelectionState s : w->selectionStates())
        ASSERT_EQ(s, SelectionState::Grayed);
    w->ButCLEARAllEnzymesClick();
    for (SelectionState s : w->selectionStates())
        ASSERT_EQ(s, SelectionState::Unchecked);
    EXPECT_EQ(w->AdvSmoothLabel3->text(), u"LINEAL") << "the selection leaves the state label";
}

TEST_F(RestrictionWindow, RefusalsOfBothCutCommands)
{
    const struct {
        const char *why;
        QString editor;
        std::function<void(TForm2 *)> states;
        const char *message;
        const char *caption;
    } cases[] = {
        { "empty", QString(), [](TForm2 *f) { f->ButSELECTALLEnzymesClick(); }, "Load one sequence",
            "Yarwick-RESTRICTION" },
        { "map shown", QStringLiteral("****EcoRI\nACGT"), [](TForm2 *f) { f->ButSELECTALLEnzymesClick(); },
            "Please reload the sequence", "Yarwick-RESTRICTION" },
        { "entry checked", QStringLiteral("ACGT"),
            [](TForm2 *f) { f->CheckListBox1->item(7)->setCheckState(Qt::Checked); },
            "Reload sequence, load a new sequence, or change enzymes on the list", "Yarwick-RESTRICTION" },
        { "nothing selected", QStringLiteral("ACGT"), [](TForm2 *) {}, "Please, select enzymes on the list",
            "Yarwick" },
    };
    for (const auto &c : cases) {
        for (QPushButton *pressed : { w->BtnCutLineal, w->BtnCutCircular }) {
            SCOPED_TRACE(std::string(c.why) + " " + pressed->objectName().toStdString());
            // The selection is cleared first, so the previous case's entries cannot carry over
            // into this one.
            w->ClearAllEnzymesClick();
            type(c.editor);
            c.states(w);
            test::ScriptedMessages boxes;
            boxes.expect(QString::fromLatin1(c.message));
            // ABRIR is checked before each press, so the test sees which refusals uncheck the
            // other toggle buttons.
            w->ButtonABRIR->setChecked(true);
            pressed->click();
            // Each refusal shows exactly one box. The nothing-selected case uses the plain
            // "Yarwick" caption; the others use "Yarwick-RESTRICTION".
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].caption, QString::fromLatin1(c.caption));
            EXPECT_FALSE(pressed->isChecked());
            // Only an empty editor leaves the other toggle buttons alone.
            EXPECT_EQ(w->ButtonABRIR->isChecked(), c.editor.isEmpty());
            EXPECT_EQ(w->editorText(), c.editor);
            EXPECT_TRUE(w->AdvSmoothLabel3->text().isEmpty());
        }
    }
}

// ---------------------------------------------------------------------------
// Cutting

TEST_F(RestrictionWindow, LinearCutOfTheExampleWithEcoRIAndPstI)
{
    type(exampleSequence());
    select({ kEcoRI, kPstI });
    // The expected result is computed before the click, because the cut turns the selected entries
    // from PartiallyChecked to Checked.
    const auto expected = restriction::cutLinear(exampleSequence(), w->selectionStates());
    w->BtnCutLineal->click();

    EXPECT_TRUE(w->BtnCutLineal->isChecked());
    EXPECT_EQ(w->ListBox1, expected.search.lines);
    EXPECT_TRUE(w->ListBox1.contains(u"1866"_qs));
    EXPECT_TRUE(w->ListBox1.contains(u"852"_qs));
    EXPECT_TRUE(w->ListBox1.contains(u"970"_qs));
    EXPECT_EQ(w->ListBox32, expected.cutPositions);
    EXPECT_TRUE(w->ListBox32.contains(u"2108"_qs));
    ASSERT_TRUE(expected.textMap);
    EXPECT_EQ(w->editorText(), expected.textMap->text());
    EXPECT_EQ(w->RichEdit9, expected.textMap->text());
    EXPECT_EQ(w->RichEdit3, exampleSequence());
    EXPECT_EQ(w->AdvSmoothLabel3->text(), u"LINEAL");
    EXPECT_TRUE(w->AdvSmoothLabel3->isVisible());
    EXPECT_TRUE(w->ListBox2.isEmpty());
    EXPECT_EQ(w->CheckListBox1->item(kEcoRI)->checkState(), Qt::Checked);
    EXPECT_EQ(w->CheckListBox1->item(kPstI)->checkState(), Qt::Checked);
    EXPECT_FALSE(w->BtnShowProtein->isHidden());
    EXPECT_EQ(w->RichEdit1->textCursor().position(), 0);
    // One paragraph per 60-base block.
    EXPECT_EQ(w->RichEdit1->document()->blockCount(), (2960 + 59) / 60);

    // A second cut is refused while the map is shown.
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("Please reload the sequence"));
    w->BtnCutLineal->click();
}

TEST_F(RestrictionWindow, TypedLowerCaseSequenceIsCut)
{
    // A cut of lower-case text stores the upper-case sequence as the kept copy, and the map shows
    // upper-case sites.
    type(exampleSequence().toLower());
    select({ kEcoRI });
    w->BtnCutLinealClick();
    EXPECT_EQ(w->RichEdit6, exampleSequence());
    EXPECT_EQ(w->CheckListBox1->item(kEcoRI)->checkState(), Qt::Checked);
    EXPECT_TRUE(w->editorText().contains(u"GAATTC"_qs));
    EXPECT_TRUE(w->editorText().contains(u"*EcoRI"_qs));
}

TEST_F(RestrictionWindow, CircularCutOfTheExample)
{
    type(exampleSequence());
    select({ kEcoRI, kPstI });
    w->BtnCutCircular->click();
    EXPECT_TRUE(w->BtnCutCircular->isChecked());
    EXPECT_EQ(w->AdvSmoothLabel3->text(), u"CIRCULAR");
    // ListBox2 is derived from ListBox1 by circularResultList. For EcoRI it holds 242 and 2718,
    // which add up to 2960, followed by the " " separator.
    EXPECT_EQ(w->ListBox2, restriction::circularResultList(w->ListBox1));
    const qsizetype eco = w->ListBox2.indexOf(u"EcoRI"_qs);
    ASSERT_GE(eco, 0);
    EXPECT_EQ(w->ListBox2.mid(eco + 1, 3), (QStringList { u"242"_qs, u"2718"_qs, u" "_qs }));
    EXPECT_TRUE(w->editorText().contains(u'*'));
}

TEST_F(RestrictionWindow, CutCircularWorksFromTheKeptCopy)
{
    w->BtnSeQExampleClick();
    type(QStringLiteral("ACGTACGT"));
    select({ kEcoRI });
    w->BtnCutCircular->click();
    // The kept copy from the example load is cut; the typed ACGTACGT is discarded.
    EXPECT_EQ(w->RichEdit6, exampleSequence()) << "edits since the load are replaced by the kept copy";
    EXPECT_EQ(w->ListBox2, (QStringList { u"EcoRI"_qs, u"242"_qs, u"2718"_qs, u" "_qs }));
}

TEST_F(RestrictionWindow, NothingCutsNoMapButTheCircularStateStands)
{
    type(QStringLiteral("AAAAAAAAAAAAAAAAAAAA"));
    select({ kEcoRI });
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("The selected enzymes do not cut the sequence"));
        w->BtnCutLineal->click();
    }
    EXPECT_EQ(w->editorText(), u"AAAAAAAAAAAAAAAAAAAA");
    EXPECT_TRUE(w->ListBox1.isEmpty());
    EXPECT_TRUE(w->RichEdit9.isEmpty());
    // When nothing cuts, the entry stays PartiallyChecked rather than turning Checked, and no list
    // or map is stored.
    EXPECT_EQ(w->CheckListBox1->item(kEcoRI)->checkState(), Qt::PartiallyChecked);
}

// Cut circular on a sequence no selected entry cuts: the cut ran, as a
// circular one, and found nothing.
TEST_F(RestrictionWindow, CutCircularThatFindsNothingLeavesTheCircularState)
{
    // AatI is row 0 of the catalogue.
    constexpr int kAatI = 0;
    type(QStringLiteral("ACGT"));
    select({ kAatI });
    {
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("The selected enzymes do not cut the sequence"));
        w->BtnCutCircular->click();
        EXPECT_EQ(boxes.shown.size(), 1);
    }
    EXPECT_EQ(w->AdvSmoothLabel3->text(), u"CIRCULAR");
    EXPECT_TRUE(w->ListBox1.isEmpty());
    EXPECT_TRUE(w->ListBox2.isEmpty());
}

// Six enzymes none of which cuts: the circular cut ends "CIRCULAR" with an
// empty circular list whichever way the sequence and the cut were reached.
TEST_F(RestrictionWindow, CutCircularThatFindsNothingEndsCircularOnEveryPath)
{
    const int none[] = { 38, kEcoRI, 131, 171, kPstI, 210 }; // BamHI, EcoRI, HindIII, NotI, PstI, SmaI
    const QString sequence = QStringLiteral("CGTACCTTAAG");
    // An earlier cut with the same six, which found nothing either.
    const auto cutFirst = [&](TForm2 *r, QPushButton *cut) {
        r->RichEdit1->setPlainText(sequence);
        for (int i : none)
            r->CheckListBox1->item(i)->setCheckState(Qt::PartiallyChecked);
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("The selected enzymes do not cut the sequence"));
        cut->click();
    };
    const struct {
        const char *path;
        std::function<void(TForm2 *)> before;
    } paths[] = {
        { "typed", [&](TForm2 *r) { r->RichEdit1->setPlainText(sequence); } },
        { "typed in lower case", [&](TForm2 *r) { r->RichEdit1->setPlainText(sequence.toLower()); } },
        { "from Sequence 2",
            [&](TForm2 *r) {
                Form10->setEditorText(sequence);
                r->BitOPENSEQ2->click();
            } },
        { "after a linear cut that found nothing", [&](TForm2 *r) { cutFirst(r, r->BtnCutLineal); } },
        { "after a circular cut that found nothing", [&](TForm2 *r) { cutFirst(r, r->BtnCutCircular); } },
    };
    for (const auto &p : paths) {
        SCOPED_TRACE(p.path);
        // Each path gets a new window r. Form2 moves to it, but the checks read r directly.
        TForm2 *r = TForm2::open(false);
        p.before(r);
        for (int i : none)
            r->CheckListBox1->item(i)->setCheckState(Qt::PartiallyChecked);
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("The selected enzymes do not cut the sequence"));
        r->BtnCutCircular->click();
        EXPECT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(r->AdvSmoothLabel3->text(), u"CIRCULAR");
        EXPECT_TRUE(r->ListBox1.isEmpty());
        EXPECT_TRUE(r->ListBox2.isEmpty());
        EXPECT_FALSE(r->editorText().contains(u'*')) << "no map";
    }
}

TEST_F(RestrictionWindow, CircularCutStopsWhenTheTypeCheckRefuses)
{
    // The N letters raise the protein question. Refusing both questions stops the cut before any
    // state or list is set.
    type(QStringLiteral("ACGTNNNGAATTC"));
    select({ kEcoRI });
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("Is it a protein?"), Answer::No)
        .expect(QStringLiteral("delete other"), Answer::No)
        .expect(QStringLiteral("Sorry, this text can not be used in Yarwick"));
    w->BtnCutCircular->click();
    EXPECT_EQ(boxes.shown.size(), 3) << "the questions come once";
    EXPECT_TRUE(w->AdvSmoothLabel3->text().isEmpty());
    EXPECT_TRUE(w->ListBox1.isEmpty());
    EXPECT_TRUE(w->ListBox2.isEmpty());
}

TEST_F(RestrictionWindow, CircularStepAloneRunsTheLinearCutFirst)
{
    // As the laboratory list drives it: state label empty, kept copy set.
    w->RichEdit6 = exampleSequence();
    type(exampleSequence());
    select({ kEcoRI });
    // The circular step returns true here, having produced the circular list from a linear cut it
    // ran itself.
    EXPECT_TRUE(w->BitCUTPlasmidClick());
    EXPECT_EQ(w->AdvSmoothLabel3->text(), u"CIRCULAR");
    EXPECT_EQ(w->ListBox2, (QStringList { u"EcoRI"_qs, u"242"_qs, u"2718"_qs, u" "_qs }));
}

TEST_F(RestrictionWindow, UserEnzymeLeadIsDroppedByTheCircularStep)
{
    w->AdvSmoothLabel3->setText(QStringLiteral("LINEAL"));
    // A list that starts with a user enzyme's "LINEAL" lead loses that lead, and the entry's 10,
    // 20, 5 become 20, 15 in ListBox2.
    w->ListBox1 = QStringList { u"LINEAL"_qs, u" "_qs, u"Mine I"_qs, u"10"_qs, u"20"_qs, u"5"_qs, u" "_qs };
    w->BitCUTPlasmidClick();
    EXPECT_EQ(w->ListBox1.first(), u" ");
    EXPECT_EQ(w->ListBox2, (QStringList { u" "_qs, u"Mine I"_qs, u"20"_qs, u"15"_qs, u" "_qs }));
}

// A cut reports its progress; Cancel at any of its steps leaves the window
// as it was (text, lists, selection, state, no map, no sites window shown),
// and the next cut runs whole.
TEST_F(RestrictionWindow, CancelledCutLeavesTheWindowAsItWas)
{
    const struct {
        double cancelAt;
        bool circular;
    } cases[] = { { 0.05, false }, { 0.3, false }, { 0.55, false }, { 0.7, false }, { 0.3, true }, { 0.7, true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cancelAt);
        SCOPED_TRACE(c.circular);
        // New keeps the result lists, so they are recorded after it and compared unchanged once
        // the cancel is done.
        w->BtnNewClick();
        type(exampleSequence());
        select({ kEcoRI, kPstI });
        const QList<restriction::SelectionState> states = w->selectionStates();
        const QStringList lists[] = { w->ListBox1, w->ListBox2, w->ListBox32 };
        const bool showProteinHidden = w->BtnShowProtein->isHidden();
        // The sites window is hidden first, so its visibility afterwards reflects only this cut.
        if (Form40)
            Form40->hide();
        {
            test::ScriptedProgress progress;
            progress.cancelAt = c.cancelAt;
            (c.circular ? w->BtnCutCircular : w->BtnCutLineal)->click();
            ASSERT_FALSE(progress.fractions.isEmpty());
            EXPECT_GE(progress.fractions.last(), c.cancelAt) << "the cut stopped at the report cancelled";
            EXPECT_EQ(progress.labels.last(), u"Cutting the sequence");
        }
        EXPECT_EQ(w->editorText(), exampleSequence());
        EXPECT_EQ(w->ListBox1, lists[0]);
        EXPECT_EQ(w->ListBox2, lists[1]);
        EXPECT_EQ(w->ListBox32, lists[2]);
        EXPECT_TRUE(w->RichEdit9.isEmpty());
        EXPECT_EQ(w->selectionStates(), states);
        EXPECT_TRUE(w->AdvSmoothLabel3->text().isEmpty());
        EXPECT_FALSE(w->BtnCutLineal->isChecked());
        EXPECT_FALSE(w->BtnCutCircular->isChecked());
        EXPECT_EQ(w->BtnShowProtein->isHidden(), showProteinHidden);
        EXPECT_FALSE(Form40 && Form40->isVisible()) << "no sites window of a cancelled cut";

        // With no cancel point set, the same cut now runs through all four reports and sets the
        // state label.
        test::ScriptedProgress whole;
        (c.circular ? w->BtnCutCircular : w->BtnCutLineal)->click();
        EXPECT_EQ(w->AdvSmoothLabel3->text(), c.circular ? u"CIRCULAR" : u"LINEAL");
        EXPECT_TRUE(w->editorText().contains(u"*EcoRI"));
        EXPECT_EQ(whole.fractions, (QList<double> { 0.1, 0.5, 0.6, 0.8 }));
    }
}
