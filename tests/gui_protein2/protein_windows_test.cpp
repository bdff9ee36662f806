// Protein windows 2 to 5: one table over the four windows for everything in
// which they differ from each other or from protein window 1, a file passed
// from window to window, and the windows shown from protein window 1.
#include "core/common/textfile.h"
#include "core/protein/residues.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/protein/Protein3_form52.h"
#include "gui/protein/Protein4_form53.h"
#include "gui/protein/Protein5_form54.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace yarwick;
using platform::Answer;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

// Group separator character the windows write after groups of ten letters and that Delete other
// characters may keep; the tests build expected texts from it.
const QString kDot = QString(QChar(0xB7));

// One expected record per window 2 to 5, so each test loops over kRows and a difference between
// windows is a field value rather than a branch in the test.
struct Row {
    int number;
    // current returns the instance made by createStartupWindows in SetUp, while make builds a
    // separate window for checks that must see construction itself, such as screen scaling.
    std::function<ProteinWindow *()> current; ///< the start-up window
    std::function<std::unique_ptr<ProteinWindow>()> make; ///< a fresh one
    const char *className;
    const char *caption;
    const char *spanishCaption;
    // Window 2 is built with a trailing space, yet after a language reload every window shows the
    // same text without it.
    const char *builtDeleteOthers; ///< the caption it is built with
    const char *tagMethionines; ///< object name of the button
    bool englishButton; ///< a way back to English texts of its own
    // When true, Label3 follows the language ("En" or "Es"); when false, it stays empty in both
    // languages.
    bool secondFlag; ///< keeps Label3
    bool deleteKeepsDot;
    bool oneLetterOnFocus;
    // Expected size when built on a 1024x768 screen; windows 2 and 4 are built wider than that
    // screen, so the fit test expects them narrowed on show.
    QSize at1024x768;
};

// One factory per window class, so rows of different types fit the single make field.
template <class W> std::unique_ptr<ProteinWindow> fresh()
{
    return std::make_unique<W>();
}

// Rows must stay in number order 2 to 5, because the file-passing test picks the next window as
// kRows[(number - 1) % 4].
const Row kRows[] = {
    { 2, [] { return Form51.data(); }, fresh<TForm51>, "TForm51", "Protein 2", "Proteína 2", "Delete other characters ",
        "BtnTagMet", false, false, false, false, { 1152, 729 } },
    { 3, [] { return Form52.data(); }, fresh<TForm52>, "TForm52", "Protein 3", "Proteína 3", "Delete other characters",
        "BtnTagMet", true, true, true, true, { 1024, 648 } },
    { 4, [] { return Form53.data(); }, fresh<TForm53>, "TForm53", "Protein 4", "Proteína 4", "Delete other characters",
        "BtnTagMet", false, true, true, true, { 1152, 729 } },
    { 5, [] { return Form54.data(); }, fresh<TForm54>, "TForm54", "Protein 5", "Proteína 5", "Delete other characters",
        "BtnReversa", false, true, true, false, { 1024, 648 } },
};

class ProteinWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the command line before the start-up windows are built, so start-up sees no
        // arguments; the assertion stops the test if any protein window is missing.
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form29 && Form51 && Form52 && Form53 && Form54);
    }
    void TearDown() override
    {
        // Undoes the global screen override and language that tests change, and releases the
        // windows so the next SetUp builds new ones.
        platform::setScreenSizeOverride({});
        platform::setLanguage(platform::Language::English);
        platform::releaseAllWindows();
    }
    static void type(ProteinWindow *w, const QString &text)
    {
        // Empties the editor first, so each call starts from a blank editor whatever an earlier
        // step left there.
        w->editor().setText(QString());
        w->editor().setText(text);
    }
    // Plain text only; formatting checks read QTextCursor formats directly.
    static QString text(const ProteinWindow *w) { return w->RichEdit1->toPlainText(); }
    static QString utf8(const char *s) { return QString::fromUtf8(s); }
    // n must be 2 to 5: 2 gives window 1's BitOPENSEQ2, 5 gives BitOPENSEQ5.
    static QPushButton *openButton(int n)
    {
        QPushButton *buttons[] = { Form29->BitOPENSEQ2, Form29->BitOPENSEQ3, Form29->BitOPENSEQ4, Form29->BitOPENSEQ5 };
        return buttons[n - 2];
    }
    // Files go into this fixture's temporary folder and are removed with it.
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ProteinWindows, BuiltWithTheirOwnNamesCaptionsAndButtons)
{
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.caption);
        ProteinWindow *w = r.current();
        EXPECT_EQ(w->objectName(), r.className);
        EXPECT_EQ(w->windowTitle(), r.caption);
        EXPECT_EQ(w->Cabecera->text(), r.caption);
        // Compared with the built caption, before any language change rewrites it.
        EXPECT_EQ(w->DeleteOthers->text(), r.builtDeleteOthers);
        // For window 5 the BtnTagMet member carries the object name BtnReversa, so lookups by name
        // must use tagMethionines.
        EXPECT_EQ(w->BtnTagMet->objectName(), r.tagMethionines);
        EXPECT_EQ(w->BtnTagMet->text(), "Tag methionines");
        EXPECT_EQ(w->BtnClear->objectName(), "AdvSmoothButton3");
        EXPECT_EQ(w->BtnClear->text(), "Delete Sequence");
        // Only window 3 shows an English button of its own; the Spanish button is hidden in all
        // four.
        EXPECT_EQ(!w->BitEnglish->isHidden(), r.englishButton);
        EXPECT_TRUE(w->BitEspanol->isHidden());
        // Tools of protein window 1 that these windows do not offer, and
        // the way back to the nucleotide windows they do.
        EXPECT_TRUE(w->Panel9->isHidden());
        EXPECT_TRUE(w->BtnSeQExample->isHidden());
        EXPECT_FALSE(w->BitBtn1->isHidden());
        // Label3 is compared as a string, with "En" only in windows that keep it.
        EXPECT_EQ(w->Label3, r.secondFlag ? "En" : "");
    }
    // Window 1 shows the opposite: no way back to the nucleotide windows, and its Panel9 tools.
    EXPECT_TRUE(Form29->BitBtn1->isHidden());
    EXPECT_FALSE(Form29->Panel9->isHidden());
}

// The language is switched on window 1 and reaches window n when window 1 opens it through its
// open button; captions, flags, button texts, the length message and a typed name are all checked
// in both directions.
TEST_F(ProteinWindows, LanguageFollowsProteinOneTextsAndFlagTogether)
{
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.caption);
        ProteinWindow *w = r.current();
        // Typed before the switch, to show that reloading texts leaves user fields alone.
        w->Edit1->setText("Kinase");
        Form29->BitEspanolClick();
        openButton(r.number)->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), utf8(r.spanishCaption));
        EXPECT_EQ(w->Cabecera->text(), utf8(r.spanishCaption));
        EXPECT_EQ(w->LabelIdioma, "Es");
        EXPECT_EQ(w->Label3, r.secondFlag ? "Es" : "");
        EXPECT_EQ(w->BtnClear->text(), "Borrar secuencia");
        EXPECT_EQ(w->DeleteOthers->text(), "Eliminar otros caracteres");
        EXPECT_EQ(w->Edit1->text(), "Kinase") << "a typed name survives the language";
        {
            // The block closes this scripted box before the English round queues its own.
            ScriptedMessages boxes;
            boxes.expect(utf8("La secuencia está vacía"));
            // With an empty editor, the length button must only report the empty sequence, in the
            // current language.
            w->BtnLongitudClick();
        }

        Form29->BitEnglishClick();
        openButton(r.number)->click();
        EXPECT_EQ(w->windowTitle(), r.caption);
        EXPECT_EQ(w->LabelIdioma, "En");
        EXPECT_EQ(w->Label3, r.secondFlag ? "En" : "");
        EXPECT_EQ(w->BtnClear->text(), "Delete Sequence");
        EXPECT_EQ(w->DeleteOthers->text(), "Delete other characters");
        ScriptedMessages boxes;
        boxes.expect("The sequence is empty");
        w->BtnLongitudClick();
    }
    // Protein window 1 keeps its own reset caption.
    EXPECT_EQ(Form29->BtnClear->text(), "Clear all");
}

TEST_F(ProteinWindows, TransformsFollowTheirRules)
{
    // Twenty letters are exactly two groups of ten; eighty letters are eight groups, a length that
    // is a whole number of blocks.
    const QString twenty = QStringLiteral("MKVLAGGSTPMKVLAGGSTP");
    QString eighty;
    for (int i = 0; i < 8; ++i)
        eighty += QStringLiteral("MKVLAGGSTP");
    // Shared across rows; one expected message is queued per row just before DeleteOthersClick.
    ScriptedMessages any;
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.caption);
        ProteinWindow *w = r.current();
        // Every full group of ten ends with the separator, a short text has none.
        type(w, twenty);
        // "MKVLAGGSTP" twice becomes each group followed by kDot; "MKV", below ten letters, gets
        // no separator under AfterFullGroups.
        w->BtnDivide10Click();
        EXPECT_EQ(text(w), QStringLiteral("MKVLAGGSTP") + kDot + QStringLiteral("MKVLAGGSTP") + kDot);
        type(w, QStringLiteral("MKV"));
        w->BtnDivide10Click();
        EXPECT_EQ(text(w), "MKV");
        // A length that is a whole number of blocks still ends with a block.
        type(w, eighty);
        w->BtnLongitudClick();
        // The two listing ends give different texts for eighty letters, so checking both proves
        // the windows use ThroughLength.
        EXPECT_EQ(text(w), protein::oneLetterListing(eighty, protein::ListingEnd::ThroughLength));
        EXPECT_NE(text(w), protein::oneLetterListing(eighty, protein::ListingEnd::BeforeLength));
        EXPECT_EQ(w->AdvLongitud->text(), "Length= 80");
        // The group separator is kept or deleted with the other characters.
        type(w, QStringLiteral("MK") + kDot + QStringLiteral("VL 1"));
        any.expect("");
        w->DeleteOthersClick();
        EXPECT_EQ(text(w), r.deleteKeepsDot ? QStringLiteral("MK") + kDot + QStringLiteral("VL") : "MKVL");
    }
    // Protein window 1 tags from the caret on, these windows the whole text.
    for (ProteinWindow *w : { static_cast<ProteinWindow *>(Form29), kRows[0].current(), kRows[3].current() }) {
        type(w, QStringLiteral("MKVM*"));
        QTextCursor c = w->RichEdit1->textCursor();
        c.setPosition(2);
        w->RichEdit1->setTextCursor(c);
        w->BtnTagMetClick();
        QTextCursor at(w->RichEdit1->document());
        // A cursor at position 1 reports the format of the character at index 0, the leading M,
        // bold only where the whole text is tagged.
        at.setPosition(1);
        EXPECT_EQ(at.charFormat().fontWeight() == QFont::Bold, w != Form29) << w->objectName().toStdString();
    }
    // Protein window 1 writes a separator after a short text.
    type(Form29, QStringLiteral("MKV"));
    Form29->BtnDivide10Click();
    EXPECT_EQ(text(Form29), QStringLiteral("MKV") + kDot);
}

// A tab focus on Btn1letter converts only in windows 3 and 4: "MetLys***" becomes "MK*", three
// asterisks collapsing to one.
TEST_F(ProteinWindows, OneLetterCodeOnTheFocusOnlyWhereItRuns)
{
    ScriptedMessages none;
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.caption);
        ProteinWindow *w = r.current();
        type(w, QStringLiteral("MetLys***"));
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w->Btn1letter, &in);
        EXPECT_EQ(text(w), r.oneLetterOnFocus ? QStringLiteral("MK*") : QStringLiteral("MetLys***"));
    }
}

TEST_F(ProteinWindows, ScreenFitAt1024x768)
{
    // Set before make, so the constructor sees the small screen and scales the new window.
    platform::setScreenSizeOverride({ 1024, 768 });
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.caption);
        const auto w = r.make();
        EXPECT_EQ(w->size(), r.at1024x768);
        // The date picker must hold a valid date straight after construction.
        EXPECT_NE(w->AdvSmoothDatePicker1->date(), QDate());
        // A second showing does not scale again; a window wider than the
        // screen is narrowed to fit inside it, frame included.
        w->show();
        w->hide();
        w->show();
        // Events are processed first, so the frame geometry includes the decoration.
        QCoreApplication::processEvents();
        const QSize frame = w->frameGeometry().size() - w->size();
        EXPECT_EQ(w->size(), r.at1024x768.boundedTo(QSize(1024, 768) - frame));
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(w->frameGeometry()));
    }
}

TEST_F(ProteinWindows, FilePassesFromWindowToWindowWithAnEmptyLine12)
{
    ScriptedMessages none;
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.caption);
        ProteinWindow *from = r.current();
        // Number 2 picks kRows[1] (window 3), 3 picks 4, 4 picks 5, and 5 wraps to kRows[0]
        // (window 2).
        ProteinWindow *to = kRows[(r.number - 1) % 4].current(); // the next window, 5 to 2
        type(from, QStringLiteral("MKVL*GH"));
        from->Edit1->setText(QStringLiteral("Kinase %1").arg(r.number));
        from->Edit2->setText(utf8("from liver · fresh"));
        from->ComboBox2->setCurrentText("H.sapiens");
        from->AdvSmoothDatePicker1->setDate(QDate(2010, 10, 7));
        const QString file = path(QStringLiteral("p%1.YWK").arg(r.number));
        {
            ScriptedDialogs dialogs;
            // The scripted save dialog answers with this path; ButtonSALVARClick reports success
            // as true.
            dialogs.saveAnswers.enqueue(file);
            EXPECT_TRUE(from->ButtonSALVARClick());
        }
        const QStringList lines = text::readLines(file).lines;
        // At least 17 lines: the kind word sits at index 7, index 12 is empty in these windows,
        // and the sequence is at index 16.
        ASSERT_GE(lines.size(), 17);
        EXPECT_EQ(lines[7], "PROTEIN");
        EXPECT_EQ(lines[12], "");
        EXPECT_EQ(lines[16], "MKVL*GH");

        ScriptedDialogs dialogs;
        dialogs.openAnswers.enqueue(file);
        // The next window reads the file and must restore the sequence, name, memo with its
        // non-ASCII separator, species, date and the path in Edit3.
        to->ButtonABRIRClick();
        EXPECT_EQ(text(to), "MKVL*GH");
        EXPECT_EQ(to->Edit1->text(), QStringLiteral("Kinase %1").arg(r.number));
        EXPECT_EQ(to->Edit2->text(), utf8("from liver · fresh"));
        EXPECT_EQ(to->ComboBox2->currentText(), "H.sapiens");
        EXPECT_EQ(to->AdvSmoothDatePicker1->date(), QDate(2010, 10, 7));
        EXPECT_EQ(to->Edit3, file);
    }
    // Protein window 1 reads them too, though it writes a blank on line 12.
    ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(path("p3.YWK"));
    Form29->ButtonABRIRClick();
    EXPECT_EQ(text(Form29), "MKVL*GH");
    EXPECT_EQ(Form29->Edit1->text(), "Kinase 3");
}

TEST_F(ProteinWindows, PrintHeaderOfNineLines)
{
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.caption);
        ProteinWindow *w = r.current();
        type(w, QStringLiteral("MKV"));
        w->Edit1->setText("Kinase");
        w->Edit2->setText("liver");
        w->ComboBox2->setCurrentText("H.sapiens");
        test::CapturedPrints prints;
        ScriptedDialogs dialogs;
        // Accepts the print dialog; CapturedPrints records the job instead of printing.
        dialogs.printAnswers.enqueue(true);
        w->BtnPRINTClick();
        ASSERT_EQ(prints.jobs.size(), 1);
        EXPECT_EQ(prints.jobs.at(0).title, "Align");
        const QStringList lines = prints.jobs.at(0).plainText.split(u'\n');
        ASSERT_GE(lines.size(), 10);
        EXPECT_EQ(lines.mid(0, 3), QStringList({ "      Yarwick", " ", "      PROTEIN SEQUENCE" }));
        EXPECT_EQ(lines.mid(5, 5),
            QStringList({ "      Name:Kinase", "      Memo:liver", "      Species:H.sapiens", " ", "        MKV" }));
    }
}

TEST_F(ProteinWindows, NucleotideSequencesBringsTheMainWindow)
{
    for (const Row &r : kRows) {
        ProteinWindow *w = r.current();
        // Form1 is hidden first, so its visibility afterwards comes from the click.
        Form1->hide();
        w->show();
        ASSERT_TRUE(w->BitBtn1->isEnabled()) << r.caption;
        w->BitBtn1->click();
        EXPECT_TRUE(Form1->isVisible()) << r.caption;
        // Bringing the main window also minimises the protein window.
        EXPECT_TRUE(w->isMinimized()) << r.caption;
    }
}

// "Align" with an empty name field names the alignment slot after the
// window; a name typed there, even the placeholder word, goes as it is.
TEST_F(ProteinWindows, AlignNamesAnUnnamedSlotAfterTheWindow)
{
    struct Case {
        std::function<ProteinWindow *()> window;
        const char *name;
        const char *slotName;
    };
    // An empty name gives the window caption as slot name; any typed name, even "Nombre", is
    // passed unchanged.
    const Case cases[] = {
        { [] { return Form29.data(); }, "", "Protein 1" },
        { [] { return Form51.data(); }, "", "Protein 2" },
        { [] { return Form52.data(); }, "", "Protein 3" },
        { [] { return Form53.data(); }, "", "Protein 4" },
        { [] { return Form54.data(); }, "", "Protein 5" },
        { [] { return Form54.data(); }, "Nombre", "Nombre" },
        { [] { return Form29.data(); }, "kinase", "kinase" },
    };
    ScriptedMessages none;
    for (const Case &c : cases) {
        ProteinWindow *w = c.window();
        SCOPED_TRACE(w->windowTitle().toStdString() + " / " + c.name);
        type(w, QStringLiteral("MKV"));
        w->Edit1->setText(QString::fromLatin1(c.name));
        // Form4 may not exist before the first Align; when it does, it is cleared so each case
        // starts empty, and it exists at the latest after the click.
        if (Form4) {
            Form4->RichEdit1->clear();
            Form4->Edit1->clear();
        }
        w->BitOPENALIGNEMENT->click();
        ASSERT_TRUE(Form4);
        EXPECT_EQ(Form4->RichEdit1->toPlainText(), "MKV");
        EXPECT_EQ(Form4->Edit1->text(), QString::fromLatin1(c.slotName));
    }
}

TEST_F(ProteinWindows, EachWindowKeepsItsOwnSequenceAndKind)
{
    ScriptedMessages none;
    for (const Row &r : kRows)
        type(r.current(), r.number % 2 ? QStringLiteral("MetLys") : QStringLiteral("MK"));
    for (const Row &r : kRows)
        r.current()->TipoSecuenciaClick();
    for (const Row &r : kRows)
        EXPECT_EQ(r.current()->model().Kind, r.number % 2 ? 'B' : 'A') << r.caption;
}

// Pictures of the five protein windows for a person to look at: written only
// when YARWICK_SHOTS names a folder.
TEST_F(ProteinWindows, PicturesForReview)
{
    const QString folder = qEnvironmentVariable("YARWICK_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "YARWICK_SHOTS not set";
    ScriptedMessages none;
    Form29->show();
    Form29->resize(1280, 760);
    Form29->BtnSeQExampleClick();
    Form29->BitEspanolClick();
    Form29->BtnAllSequencesClick();
    // Window 1 comes first, with its example sequence, Spanish texts and all sequences shown.
    QList<QImage> shots { Form29->grab().toImage() };
    for (const Row &r : kRows) {
        ProteinWindow *w = r.current();
        w->resize(1280, 760);
        // The text is 27 characters long: window 2 gets 20, window 3 25, and windows 4 and 5 all
        // 27.
        type(w, QStringLiteral("MKVLAGGSTPMKVLAGGSTP*MetLys").left(10 + 5 * r.number));
        w->Edit1->setText(QStringLiteral("Sample %1").arg(r.number));
        QCoreApplication::processEvents();
        shots << w->grab().toImage();
        w->grab().save(folder + QStringLiteral("/protein%1.png").arg(r.number));
    }
    // A 3 by 2 grid of 640x380 tiles holds five pictures, leaving one tile gray.
    QImage sheet(3 * 640, 2 * 380, QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    QPainter p(&sheet);
    for (int i = 0; i < shots.size(); ++i) {
        const QImage s = shots[i].scaled(640, 380, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Picture i goes to column i % 3, row i / 3; window 5's picture (i = 4) lands in column 1
        // of the second row.
        p.drawImage((i % 3) * 640, (i / 3) * 380, s);
    }
    p.end();
    sheet.save(folder + QStringLiteral("/protein_windows.png"));
    // Both are shrunk to 800x600, but only window 2's smaller picture is saved.
    Form29->resize(800, 600);
    Form51->resize(800, 600);
    QCoreApplication::processEvents();
    Form51->grab().save(folder + QStringLiteral("/protein2_800.png"));
}

// Continue cleans the text it acts on under the kind that text has: after
// the three-letter conversion the names stay names, in every protein window.
TEST_F(ProteinWindows, ContinueAfterACodeConversionKeepsTheCode)
{
    ScriptedMessages none;
    std::vector<ProteinWindow *> windows { Form29.data() };
    for (const Row &r : kRows)
        windows.push_back(r.current());
    for (ProteinWindow *w : windows) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        type(w, QStringLiteral("MKV"));
        w->Btn3letter->click();
        // Btn3letter turns "MKV" into "MetLysVal"; Continue must then clean it as three-letter
        // names, not as letters.
        ASSERT_EQ(text(w), "MetLysVal");
        w->BtnContinue->click();
        EXPECT_EQ(text(w), "MetLysVal");
        // And back: the one-letter text is read as one-letter text.
        w->Btn1letter->click();
        ASSERT_EQ(text(w), "MKV");
        // In one-letter mode Continue removes the separator, space and digits in every window,
        // even where Delete other characters keeps the separator.
        type(w, QStringLiteral("MK") + kDot + QStringLiteral("V 12"));
        w->BtnContinue->click();
        EXPECT_EQ(text(w), "MKV");
    }
}

// Tag methionines on nucleotides the user moves to the main window: the
// text is gone, and no "no methionine" message follows.
TEST_F(ProteinWindows, TagMethioninesAfterTheTextMovedAwaySaysNothingMore)
{
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.caption);
        ProteinWindow *w = r.current();
        w->show();
        type(w, QStringLiteral("ACGT"));
        // Looked up by object name, because window 5 names this button BtnReversa.
        auto *tag = w->findChild<QPushButton *>(QString::fromLatin1(r.tagMethionines));
        ASSERT_TRUE(tag);
        {
            ScriptedMessages boxes;
            // The one box is answered Yes, which moves the nucleotides to the main window; no
            // second message may follow.
            boxes.expect(QString(), Answer::Yes);
            tag->click();
            EXPECT_EQ(boxes.shown.size(), 1);
        }
        // The main window's editor receives the text the protein window held.
        EXPECT_EQ(Form1->editorText(), "ACGT");
    }
}

// The open reading frame replaces the text, equal letters or not, so the
// tags of the old text go; labelling capitals rewrites nothing in these
// windows, so the frame's mark stays.
TEST_F(ProteinWindows, FrameReplacesTheTextAndLabellingCapitalsKeepsItsMark)
{
    const auto formatAt = [](const ProteinWindow *w, int pos) {
        QTextCursor c(w->RichEdit1->document());
        // A cursor at pos + 1 reports the format of the character at index pos.
        c.setPosition(pos + 1);
        return c.charFormat();
    };
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.caption);
        ProteinWindow *w = r.current();
        w->show();
        // Methionines at 0 and 2 are tagged bold before the frame replaces the text.
        type(w, QStringLiteral("MKMK*"));
        ScriptedMessages boxes;
        w->findChild<QPushButton *>(QString::fromLatin1(r.tagMethionines))->click();
        ASSERT_TRUE(formatAt(w, 2).font().bold());
        w->BtnORF->click();
        // The letters are equal, yet the text is replaced: the frame underlines it, and the tag's
        // bold and colour are gone.
        EXPECT_EQ(text(w), "MKMK*");
        for (const int m : { 0, 2 }) {
            EXPECT_TRUE(formatAt(w, m).fontUnderline()) << m;
            EXPECT_FALSE(formatAt(w, m).font().bold()) << m;
            EXPECT_NE(formatAt(w, m).foreground().color(), QColor(0, 128, 0)) << m;
        }
        // Labelling asks about the one-letter code, answered Yes, then confirms that all
        // characters are amino acids, and leaves the underline in place.
        boxes.expect("1 letter code?", Answer::Yes).expect("All characters in the sequence look like aminoacids");
        w->BtnLabelOthers->click();
        EXPECT_TRUE(formatAt(w, 1).fontUnderline());
    }
}
