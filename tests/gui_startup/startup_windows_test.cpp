// The start-up windows after the main window: built at their first use, not
// before the main window shows; their order, their hidden state and
// references, and what sequence windows 2 to 5 do at creation, at each
// showing and on "Clear all".
#include "core/common/dates.h"
#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignResult_form56.h"
#include "gui/alignment/AlignResult_form57.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/app/FileBrowser_form21.h"
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/primers/SnpPrimers_form28.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/protein/Protein3_form52.h"
#include "gui/protein/Protein4_form53.h"
#include "gui/protein/Protein5_form54.h"
#include "gui/protein/ProteinComparison_form32.h"
#include "gui/restriction/EnzymeReport_form37.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/RestrictionSites_form40.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/restriction/UserEnzyme_form38.h"
#include "gui/restriction/VectorPBlueScript_form24.h"
#include "gui/restriction/VectorPEGFPC1_form8.h"
#include "gui/restriction/VectorPEGFPN1_form9.h"
#include "gui/restriction/VectorPGEMTEV_form6.h"
#include "gui/restriction/VectorPGEMT_form5.h"
#include "gui/restriction/VectorPcDNA_form7.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/translation/Translation_form3.h"
#include "test_responders.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace yarwick;
using platform::Answer;

namespace {

// One row of the start-up table: the class name, a way to read the window through its global
// reference, and whether that reference waits for a first use. Calling reach on a start-up
// reference builds the window, so a test that wants the unbuilt state reads pending before it
// calls reach.
struct Window {
    const char *kind;
    std::function<QWidget *()> reach; ///< the global reference's use
    std::function<bool()> pending; ///< still waiting for its first use
    bool startup = false; ///< its reference waits for a first use
};

// Wraps a start-up reference: reach goes through data(), and the tests below show that this builds
// the window on its first use. pending asks the reference itself. Both lambdas capture the
// reference by address, so the reference must outlive the returned Window.
template <class T> Window startup(const char *kind, platform::StartupReference<T> &reference)
{
    return { kind, [&reference] { return static_cast<QWidget *>(reference.data()); },
        [&reference] { return reference.pending(); }, true };
}

// Wraps a QPointer reference, which no use builds. pending is always false, and reach only reads
// the pointer, which stays null until some other step creates the window.
template <class T> Window plain(const char *kind, QPointer<T> &reference)
{
    return { kind, [&reference] { return static_cast<QWidget *>(reference.data()); }, [] { return false; }, false };
}

// Every window start-up makes, in the order it makes them: the main window,
// then the others, the restriction window's companions right after it.
std::vector<Window> startupWindows()
{
    // The order here is the creation order that CreatesEveryWindowHiddenAndCurrentInOrder
    // compares, reversed, with the release order, so a window added to start-up must go in at its
    // place. Of the 31 entries, 11 are plain: TForm1 and the ten restriction companions after
    // TForm2. All the others are start-up references.
    return { plain("TForm1", Form1), startup("TForm10", Form10), startup("TForm11", Form11), startup("TForm12", Form12),
        startup("TForm13", Form13), startup("TForm29", Form29), startup("TForm51", Form51), startup("TForm52", Form52),
        startup("TForm53", Form53), startup("TForm54", Form54), startup("TForm39", Form39), startup("TForm3", Form3),
        startup("TForm4", Form4), startup("TForm2", Form2), plain("TForm40", Form40), plain("TForm37", Form37),
        plain("TForm16", Form16), plain("TForm38", Form38), plain("TForm5", Form5), plain("TForm6", Form6),
        plain("TForm7", Form7), plain("TForm8", Form8), plain("TForm9", Form9), plain("TForm24", Form24),
        startup("TForm32", Form32), startup("TForm55", Form55), startup("TForm56", Form56), startup("TForm57", Form57),
        startup("TForm21", Form21), startup("TForm28", Form28), startup("TForm58", Form58) };
}

// The program's windows that exist now, by class name.
std::vector<std::string> builtWindows()
{
    // Keeps only classes whose names start with TForm, so other top-level widgets are not counted.
    // It sorts the names, so a comparison ignores creation order. A start-up reference that has
    // not been used adds no entry.
    std::vector<std::string> names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (QString::fromLatin1(w->metaObject()->className()).startsWith(u"TForm"))
            names.push_back(w->metaObject()->className());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<SequenceWindow *> sequenceWindows()
{
    // The sequence windows that the language and Clear all tests loop over, in Form10 to Form13
    // order.
    return { Form10, Form11, Form12, Form13 };
}

// Each test starts from the state start-up leaves before the main window shows. The main window is
// created, current and past its FormCreate, and the other references are set up but not used.
// TearDown releases every window, so the references of the next test, or of a rerun of SetUp,
// start empty.
class StartupWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The responder lives only until SetUp returns and has no answer scripted, so any message
        // box raised during the creation steps meets it.
        test::ScriptedMessages noBoxes;
        TForm1::setCommandLine({});
        platform::createCurrent(Form1);
        // Form1 is set only by createCurrent, so this call needs the line above to run first.
        Form1->FormCreate();
        // This only sets up the references. The first test checks that, after this and a showing
        // of the main window, TForm1 is the only window that exists.
        root::createOtherStartupWindows();
    }
    void TearDown() override { platform::releaseAllWindows(); }
};

} // namespace

TEST_F(StartupWindows, BuildsNothingButTheMainWindowBeforeItShows)
{
    // processEvents lets the showing and any work it posts run, so a window built as a side effect
    // of the show would appear in builtWindows.
    Form1->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(builtWindows(), std::vector<std::string> { "TForm1" });
    // pending is read before any reach, because reach on a start-up reference would build the
    // window and end its pending state. pending must be true for exactly the start-up entries and
    // false for the plain ones, TForm1 included.
    for (const Window &w : startupWindows()) {
        EXPECT_EQ(w.pending(), w.startup) << w.kind;
        // The restriction window's companions come with its first use.
        if (!w.startup && std::string(w.kind) != "TForm1") {
            EXPECT_EQ(w.reach(), nullptr) << w.kind;
        }
    }
}

// Reaching the windows through their references in start-up's order builds
// them in that order: each hidden, the current one of its kind, the
// restriction window's companions made by its own creation step.
TEST_F(StartupWindows, CreatesEveryWindowHiddenAndCurrentInOrder)
{
    // The table is taken once, so the order used to reach the windows is the same order the
    // expected release list is built from.
    const auto windows = startupWindows();
    std::vector<std::string> released;
    for (const Window &w : windows) {
        // For a start-up entry this use builds the window. A plain companion was already built by
        // TForm2, which comes earlier in the table, so its reference is only read here.
        QWidget *window = w.reach();
        ASSERT_NE(window, nullptr) << w.kind;
        EXPECT_FALSE(w.pending()) << w.kind;
        EXPECT_EQ(w.reach(), window) << w.kind << ": a second use builds no other window";
        EXPECT_STREQ(window->metaObject()->className(), w.kind);
        EXPECT_FALSE(window->isVisible()) << w.kind;
        // Records each window's destruction to get the release order. kind is captured by value
        // because w is a loop reference. released is captured by reference and outlives every
        // window, since all of them are released before the test ends.
        QObject::connect(window, &QObject::destroyed, [&released, kind = w.kind] { released.push_back(kind); });
    }
    // The application releases its windows newest first, so the release
    // order read backwards is the order of creation.
    platform::releaseAllWindows();
    // Expected is the table reversed: with 31 windows built in table order, TForm58 is destroyed
    // first and TForm1 last.
    std::vector<std::string> expected;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        expected.push_back(it->kind);
    EXPECT_EQ(released, expected);
    // A released start-up reference reads as null; checking it builds nothing new.
    EXPECT_TRUE(Form10.isNull());
}

// What a start-up window's first use builds: the window that start-up would
// have built, whoever uses the reference first; a window made current
// before then leaves the start-up one unbuilt; once every window is
// released, no use builds one any more.
TEST_F(StartupWindows, TheFirstUseBuildsTheStartUpWindowOnce)
{
    // use performs the first use. built lists the classes that must exist afterwards besides
    // TForm1. visible is checked only when TForm4 is among them.
    struct Case {
        const char *name;
        std::function<void()> use;
        std::vector<std::string> built; // besides the main window
        bool visible; // the start-up alignment window afterwards
    };
    // In the F4 case a new alignment window is made current before the start-up one is used, and
    // builtWindows still lists a single TForm4, so the start-up alignment window stays unbuilt.
    // The hand-over case reaches Sequence 3 without any window being shown, and only TForm11 gets
    // built.
    const Case cases[] = {
        { "Align shows the start-up alignment window", [] { Form1->BitOPENALIGNEMENT->click(); }, { "TForm4" }, true },
        { "a hand-over reads Sequence 3", [] { EXPECT_TRUE(handover::sequence(3).available); }, { "TForm11" }, false },
        { "F4 makes a new alignment window",
            [] {
                // The main window's function key, as its shortcut fires.
                for (QShortcut *s : Form1->findChildren<QShortcut *>())
                    if (s->key() == QKeySequence(Qt::Key_F4))
                        emit s->activated();
            },
            { "TForm4" }, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh responder for each case, with no answer scripted, is in place while the use
        // runs.
        test::ScriptedMessages noBoxes;
        c.use();
        // Expected adds TForm1 and is sorted, because builtWindows returns sorted names.
        std::vector<std::string> expected = c.built;
        expected.push_back("TForm1");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(builtWindows(), expected);
        if (std::find(c.built.begin(), c.built.end(), "TForm4") != c.built.end()) {
            ASSERT_TRUE(Form4);
            EXPECT_EQ(Form4->isVisible(), c.visible);
        }
        // Each case ends by releasing everything and rerunning SetUp, so the next case starts with
        // every start-up reference pending again. TearDown then releases the set built by the last
        // rerun.
        platform::releaseAllWindows();
        EXPECT_TRUE(Form3.isNull()) << "a release leaves an unused reference empty";
        EXPECT_TRUE(builtWindows().empty());
        SetUp();
    }
}

TEST_F(StartupWindows, CompanionsActOnTheRestrictionWindowThatMadeThem)
{
    // The companions come with the restriction window's first use.
    ASSERT_TRUE(Form2);
    // Form40 to Form24 are plain references, so they are non-null here only because the
    // restriction window's first use has built them. Each companion's Opener must point at that
    // same TForm2.
    const std::vector<std::pair<const char *, QPointer<TForm2>>> openers = { { "TForm40", Form40->Opener },
        { "TForm37", Form37->Opener }, { "TForm16", Form16->Opener }, { "TForm38", Form38->Opener },
        { "TForm5", Form5->Opener }, { "TForm6", Form6->Opener }, { "TForm7", Form7->Opener },
        { "TForm8", Form8->Opener }, { "TForm9", Form9->Opener }, { "TForm24", Form24->Opener } };
    for (const auto &[kind, opener] : openers)
        EXPECT_EQ(opener.data(), Form2.data()) << kind;
}

TEST_F(StartupWindows, SequenceWindowsCopyTheMainFlagWithoutTheLanguageAction)
{
    // Right after start-up, the flag of each sequence window is En.
    for (SequenceWindow *w : sequenceWindows())
        EXPECT_EQ(w->LabelIdioma, "En") << w->number();
    // For each flag, FormCreate copies the flag text as it stands, including IDIOMA. It does not
    // retitle the window: with flag Es, LabelIdioma becomes Es while a title of Sequence 2 stays
    // Sequence 2.
    for (const char *flag : { "Es", "En", "IDIOMA" }) {
        platform::setLanguage(platform::languageOfFlag(QString::fromLatin1(flag)));
        for (SequenceWindow *w : sequenceWindows()) {
            // The title is taken before FormCreate, so any change FormCreate made to it would
            // show.
            const QString title = w->windowTitle();
            w->FormCreate();
            EXPECT_EQ(w->LabelIdioma, flag) << w->number();
            EXPECT_EQ(w->windowTitle(), title) << w->number();
        }
    }
}

TEST_F(StartupWindows, LanguageActionFollowsTheMainFlag)
{
    // caption is the English title the window starts with, header is the English heading, and
    // spanish is the text both take in Spanish. For TForm11 the caption is Sequence3 while the
    // header is Sequence 3, so the two are kept as separate fields.
    struct Case {
        SequenceWindow *window;
        const char *caption;
        const char *header;
        const char *spanish;
    };
    const Case cases[] = { { Form10, "Sequence 2", "Sequence 2", "Secuencia 2" },
        { Form11, "Sequence3", "Sequence 3", "Secuencia 3" }, { Form12, "Sequence 4", "Sequence 4", "Secuencia 4" },
        { Form13, "Sequence 5", "Sequence 5", "Secuencia 5" } };
    for (const Case &c : cases) {
        SequenceWindow *w = c.window;
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(w->Cabecera->text(), c.header);
        // User values are set before either switch. They are checked after the English switch to
        // show that the action only rewrites placeholder texts.
        w->Edit2->setText(QStringLiteral("kept memo"));
        w->ComboBox1->setCurrentText(QStringLiteral("pUC"));

        platform::setLanguage(platform::Language::Spanish);
        // ButtonIDIOMAClick takes no argument; it follows the global language set on the line
        // above.
        w->ButtonIDIOMAClick();
        EXPECT_EQ(w->LabelIdioma, "Es");
        EXPECT_EQ(w->windowTitle(), c.spanish);
        EXPECT_EQ(w->Cabecera->text(), c.spanish);
        EXPECT_EQ(w->Edit1->text(), "Nombre");
        EXPECT_EQ(w->ComboBox2->currentText(), "Especie");
        EXPECT_EQ(w->ComboBox3->currentText(), "Origen");
        EXPECT_EQ(w->ButtonCERRAR->text(), "Cerrar");
        EXPECT_EQ(w->BotonMayus->text(), "MAYÚSCULAS");
        EXPECT_EQ(w->AdvSmoothPanel1->title(), "Datos de secuencia");
        // Two buttons keep their English captions after the Spanish action.
        EXPECT_EQ(w->BitCompare->text(), "Two sequences");
        EXPECT_EQ(w->BtnReset->text(), "Clear all");

        // Back to English, the placeholders and the panel title return to English, while the title
        // and header keep their Spanish text.
        platform::setLanguage(platform::Language::English);
        w->ButtonIDIOMAClick();
        EXPECT_EQ(w->LabelIdioma, "En");
        EXPECT_EQ(w->windowTitle(), c.spanish) << "English never writes the caption back";
        EXPECT_EQ(w->Cabecera->text(), c.spanish);
        EXPECT_EQ(w->Edit1->text(), "Name");
        EXPECT_EQ(w->ComboBox2->currentText(), "Species");
        EXPECT_EQ(w->ComboBox3->currentText(), "Source");
        EXPECT_EQ(w->ButtonCERRAR->text(), "Close");
        EXPECT_EQ(w->AdvSmoothPanel1->title(), "Sequence data");

        // What the user filled in is no placeholder and stays.
        EXPECT_EQ(w->Edit2->text(), "kept memo");
        EXPECT_EQ(w->ComboBox1->currentText(), "pUC");

        // An unset language acts like English: the flag becomes En and the close button reads
        // Close.
        platform::setLanguage(platform::Language::Unset);
        w->ButtonIDIOMAClick();
        EXPECT_EQ(w->LabelIdioma, "En");
        EXPECT_EQ(w->ButtonCERRAR->text(), "Close");
    }
}

TEST_F(StartupWindows, ShowingASequenceWindowRunsTheLanguageAction)
{
    platform::setLanguage(platform::Language::Spanish);
    Form10->show();
    EXPECT_EQ(Form10->LabelIdioma, "Es");
    EXPECT_EQ(Form10->Edit1->text(), "Nombre");
    // ButtonCERRARClick hides the window. Showing it again with English set turns Nombre back into
    // Name, so the language action runs at every showing, not only at the first.
    Form10->ButtonCERRARClick();
    EXPECT_FALSE(Form10->isVisible());
    platform::setLanguage(platform::Language::English);
    Form10->show();
    EXPECT_EQ(Form10->LabelIdioma, "En");
    EXPECT_EQ(Form10->Edit1->text(), "Name");
}

namespace {

// A sequence window holding a sequence with a full record.
void fill(SequenceWindow *w)
{
    // Every field Clear all touches gets a value that differs from its cleared one, so each check
    // after Yes or No shows which way it went. Edit17 is also set, and it keeps C12 after either
    // answer.
    w->RichEdit1->setPlainText(QStringLiteral("ACGTACGT"));
    w->Edit1->setText(QStringLiteral("clone 7"));
    w->Edit2->setText(QStringLiteral("miniprep"));
    w->Edit17->setText(QStringLiteral("C12"));
    w->ComboBox1->setCurrentText(QStringLiteral("pUC"));
    w->ComboBox2->setCurrentText(QStringLiteral("H.sapiens"));
    w->ComboBox3->setCurrentText(QStringLiteral("cDNA"));
    // Edit6 is shown holding a path, so a Yes can be seen to empty and hide it.
    w->Edit6->setText(QStringLiteral("/data/clone7.YWK"));
    w->Edit6->show();
    // The first line is empty. After a Yes, all three lines become a single space each.
    w->ListBox1 = QStringList { QString(), QStringLiteral("Colony"), QStringLiteral("Name") };
    w->ListBox4 = QStringList { QStringLiteral("0-R-4") };
    // The picker and Edit4 are both set to the first of February 2020, so a No can check that both
    // are unchanged.
    w->AdvSmoothDatePicker1->setDate(QDate(2020, 2, 1));
    w->Edit4 = QStringLiteral("01/02/2020");
    w->AdvSmoothLabel3->setText(QStringLiteral("Reverse"));
    w->AdvSmoothLabel3->show();
    w->ButtonABRIR->setChecked(true);
}

} // namespace

TEST_F(StartupWindows, ClearAllAsksAndClearsOnlyOnYes)
{
    struct Case {
        const char *flag;
        Answer answer;
        const char *question;
        const char *name, *species, *origin;
    };
    // Each language is paired with each answer. The question text follows the language set on
    // Form10, and with Yes the restored placeholders follow it too. No keeps every field, so its
    // placeholder columns are null.
    const Case cases[] = {
        { "En", Answer::Yes, "The sequence and data will be cleared", "Name", "Species", "Origin" },
        { "Es", Answer::Yes, "La secuencia y los datos se borrarán", "Nombre", "Especie", "Origen" },
        { "En", Answer::No, "The sequence and data will be cleared", nullptr, nullptr, nullptr },
        { "Es", Answer::No, "La secuencia y los datos se borrarán", nullptr, nullptr, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.flag) + (c.answer == Answer::Yes ? " Yes" : " No"));
        fill(Form10);
        Form10->setLanguage(platform::languageOfFlag(QString::fromLatin1(c.flag)));
        // The vector count is taken after fill. A Yes must empty ComboBox1's list, and a No must
        // keep this count.
        const int vectors = Form10->ComboBox1->count();
        {
            // The responder is scoped so it is gone before the field checks. Exactly one box must
            // have been shown: a Yes/No question with the caption Yarwick.
            test::ScriptedMessages boxes;
            boxes.expect(QString::fromUtf8(c.question), c.answer);
            Form10->BtnResetClick();
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(c.question));
            EXPECT_EQ(boxes.shown[0].caption, "Yarwick");
            EXPECT_EQ(boxes.shown[0].buttons, platform::Buttons::YesNo);
        }
        EXPECT_EQ(Form10->Edit17->text(), "C12");
        if (c.answer == Answer::Yes) {
            EXPECT_TRUE(Form10->RichEdit1->toPlainText().isEmpty());
            EXPECT_EQ(Form10->ListBox1, QStringList({ " ", " ", " " }));
            EXPECT_TRUE(Form10->ListBox4.isEmpty());
            EXPECT_TRUE(Form10->Edit6->text().isEmpty());
            EXPECT_TRUE(Form10->Edit6->isHidden());
            // The date back to today reaches its text through the picker.
            EXPECT_EQ(Form10->Edit4, dates::shortDateText(QDate::currentDate()));
            EXPECT_EQ(Form10->Edit1->text(), c.name);
            EXPECT_EQ(Form10->Edit2->text(), "Memo");
            EXPECT_EQ(Form10->ComboBox1->currentText(), "Vector");
            EXPECT_EQ(Form10->ComboBox2->currentText(), c.species);
            EXPECT_EQ(Form10->ComboBox3->currentText(), c.origin);
            EXPECT_EQ(Form10->ComboBox1->count(), 0) << "was " << vectors;
            EXPECT_FALSE(Form10->ButtonABRIR->isChecked());
            EXPECT_TRUE(Form10->AdvSmoothLabel3->text().isEmpty());
            EXPECT_TRUE(Form10->AdvSmoothLabel3->isHidden());
            EXPECT_EQ(Form10->AdvSmoothDatePicker1->date(), QDate::currentDate());
        } else {
            EXPECT_EQ(Form10->RichEdit1->toPlainText(), "ACGTACGT");
            EXPECT_EQ(Form10->ListBox1, QStringList({ "", "Colony", "Name" }));
            EXPECT_EQ(Form10->ListBox4, QStringList({ "0-R-4" }));
            EXPECT_EQ(Form10->Edit6->text(), "/data/clone7.YWK");
            EXPECT_FALSE(Form10->Edit6->isHidden());
            EXPECT_EQ(Form10->Edit4, "01/02/2020");
            EXPECT_EQ(Form10->Edit1->text(), "clone 7");
            EXPECT_EQ(Form10->Edit2->text(), "miniprep");
            EXPECT_EQ(Form10->ComboBox2->currentText(), "H.sapiens");
            EXPECT_EQ(Form10->ComboBox1->count(), vectors);
            EXPECT_TRUE(Form10->ButtonABRIR->isChecked());
            EXPECT_EQ(Form10->AdvSmoothLabel3->text(), "Reverse");
            EXPECT_EQ(Form10->AdvSmoothDatePicker1->date(), QDate(2020, 2, 1));
        }
    }
}

TEST_F(StartupWindows, ClearAllOnAnEmptyEditorAsksNothing)
{
    fill(Form10);
    // With the sequence editor emptied, BtnResetClick leaves Edit1 and ListBox4 as fill set them,
    // while a responder with no answer scripted is in place.
    Form10->RichEdit1->clear();
    test::ScriptedMessages none;
    Form10->BtnResetClick();
    EXPECT_EQ(Form10->Edit1->text(), "clone 7");
    EXPECT_EQ(Form10->ListBox4, QStringList({ "0-R-4" }));
}

TEST(StartupCreationStep, AnExceptionIsReportedAndStartUpGoesOn)
{
    struct Case {
        const char *name;
        std::function<void()> step;
        const char *box; // nullptr: no box
    };
    // A standard exception's message becomes the box text. Any other thrown value, here an int,
    // gives a box with empty text. With no exception, no box is shown.
    const Case cases[] = {
        { "no exception", [] {}, nullptr },
        { "standard exception", [] { throw std::runtime_error("List index out of bounds (9)"); },
            "List index out of bounds (9)" },
        { "other thrown value", [] { throw 42; }, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedMessages boxes;
        if (c.box)
            boxes.expect(QString::fromUtf8(c.box));
        bool next = false;
        root::runCreationStep(c.step);
        // This second step runs after the first one in every case, so a throwing step must not
        // stop the steps that follow it.
        root::runCreationStep([&next] { next = true; });
        EXPECT_TRUE(next);
        ASSERT_EQ(boxes.shown.size(), c.box ? 1 : 0);
        if (c.box) {
            // Creation-step boxes carry the caption Yarwick21, unlike the Yarwick caption of Clear
            // all.
            EXPECT_EQ(boxes.shown[0].caption, "Yarwick21");
            EXPECT_EQ(boxes.shown[0].text, c.box);
        }
    }
}
