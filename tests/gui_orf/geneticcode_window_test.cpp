// The genetic-code window: codon buttons, the look-up and its messages,
// Spanish texts, the screen fit and the main window's toggle.
#include "core/translation/geneticcodewindow.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "gui/translation/Geneticcode_form45.h"
#include "gui/translation/Translation_form3.h"
#include "test_responders.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace yarwick;

namespace {

// Each test starts from freshly created startup windows. TearDown drops the screen override,
// returns to English and releases every window, so one test's Spanish or screen size does not
// reach the next.
class GeneticCodeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1 && Form3);
    }
    void TearDown() override
    {
        platform::setScreenSizeOverride({});
        platform::setLanguage(platform::Language::English);
        platform::releaseAllWindows();
    }
    // lookUp types into the entry and runs the translate handler directly. It returns whatever the
    // result field then shows.
    QString lookUp(TForm45 *w, const QString &typed)
    {
        w->MaskEdit1->setText(typed);
        w->ButtonGeneticCodeClick();
        return w->Edit13->text();
    }
};

} // namespace

TEST_F(GeneticCodeWindow, SixtyFourCodonButtonsFillTheEntry)
{
    TForm45 *w = createGeneticCodeWindow();
    ASSERT_EQ(w->codonButtons.size(), 64);
    // findChild returns the first child with that name. It must be the button itself, so each
    // button is a child of the window under its own name.
    for (QPushButton *b : w->codonButtons)
        EXPECT_EQ(w->findChild<QPushButton *>(b->objectName()), b);
    auto *stop = w->findChild<QPushButton *>("BitBtn115");
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text(), "UAA (Stop)");
    w->Edit13->setText("old");
    // Clicking a codon button puts its codon into the entry and clears the old result. The
    // translation appears only when the translate handler runs.
    stop->click();
    EXPECT_EQ(w->MaskEdit1->text(), "UAA");
    EXPECT_TRUE(w->Edit13->text().isEmpty());
    w->ButtonGeneticCodeClick();
    EXPECT_EQ(w->Edit13->text(), "Stop");
    // After the look-up the translate button is left unchecked.
    EXPECT_FALSE(w->ButtonGeneticCode->isChecked());
}

TEST_F(GeneticCodeWindow, LookUpOfDnaAndRnaCodons)
{
    TForm45 *w = createGeneticCodeWindow();
    struct Case {
        const char *typed;
        const char *entry;
        const char *aminoAcid;
    };
    // Lower-case input is shown upper-cased in the entry. Both the T spelling and the U spelling
    // of a codon translate.
    const Case cases[] = { { "atg", "ATG", "Met (M)" }, { "aug", "AUG", "Met (M)" }, { "TGA", "TGA", "Stop" },
        { "UGA", "UGA", "Stop" }, { "GGU", "GGU", "Gly (G)" } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(lookUp(w, c.typed), c.aminoAcid);
        EXPECT_EQ(w->MaskEdit1->text(), c.entry);
    }
}

TEST_F(GeneticCodeWindow, IncompleteAndForeignEntriesAreAnswered)
{
    TForm45 *w = createGeneticCodeWindow();
    test::ScriptedMessages boxes;
    // "UTG" mixes T and U, and "XYZ" holds no bases. Each raises the same box and leaves the
    // result empty.
    boxes.expect("This is not a codon").expect("This is not a codon");
    EXPECT_TRUE(lookUp(w, "UTG").isEmpty());
    EXPECT_TRUE(lookUp(w, "XYZ").isEmpty());
    // Two letters raise two boxes in this order: first the length message, then the codon message.
    boxes.expect("Enter 3 nucleotides").expect("This is not a codon");
    lookUp(w, "UU");
    EXPECT_EQ(boxes.shown.last().caption, "Yarwick");
    // Typing keeps letters only, three at most.
    w->MaskEdit1->clear();
    // Each character goes through the entry's key handling. Digits and '-' are dropped and input
    // stops at three letters, so "a1c-gt" leaves "acg".
    for (const QChar c : QStringLiteral("a1c-gt")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w->MaskEdit1, &press);
    }
    EXPECT_EQ(w->MaskEdit1->text(), "acg");
}

TEST_F(GeneticCodeWindow, SpanishTextsWhenTheProgramIsSpanish)
{
    TForm45 *w = createGeneticCodeWindow();
    w->show();
    EXPECT_EQ(w->windowTitle(), "Genetic code");
    platform::setLanguage(platform::Language::Spanish);
    // The language is read when a window is created. The window made after the switch gets Spanish
    // texts, while the first window keeps its English title.
    TForm45 *es = createGeneticCodeWindow();
    es->show();
    EXPECT_EQ(es->windowTitle(), QString::fromUtf8("Código genético"));
    EXPECT_EQ(es->Label8->text(), QString::fromUtf8("Escribir codón"));
    EXPECT_EQ(es->ButtonGeneticCode->text(), "Traducir");
    EXPECT_EQ(es->findChild<QPushButton *>("BitBtn2")->text(), "UUU Phe");
    EXPECT_EQ(w->windowTitle(), "Genetic code");
}

TEST_F(GeneticCodeWindow, OwnScreenFitCanScaleUp)
{
    const struct {
        QSize screen;
        int percent;
    } cases[] = { { { 1920, 1080 }, 133 }, { { 800, 600 }, 90 }, { { 1280, 1024 }, 80 } };
    for (const auto &c : cases) {
        platform::setScreenSizeOverride(c.screen);
        TForm45 *w = createGeneticCodeWindow();
        EXPECT_EQ(w->appliedScale(), c.percent);
    }
}

TEST_F(GeneticCodeWindow, CloseReleasesTheMainWindowsToggle)
{
    // Opened from the translation window, closed with its own button.
    Form3->ButtonGeneticCodeClick();
    ASSERT_TRUE(Form45);
    Form1->ButtonGeneticCode->setChecked(true);
    Form45->ButtonCERRARClick();
    EXPECT_FALSE(Form1->ButtonGeneticCode->isChecked());
    // The window is deleted later, so posted DeferredDelete events are flushed before Form45 is
    // checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form45);
}
