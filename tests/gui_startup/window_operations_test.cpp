// What the main window runs in the other windows: language operations,
// the protein file hand-over, the laboratory list and the catalogue clear.
#include "core/restriction/catalogue.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/app/Inicio_form1.h"
#include "gui/draw/Draw_form41.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/translation/Geneticcode_form45.h"
#include "gui/translation/Translation_form3.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "test_responders.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include <functional>

using namespace yarwick;

namespace {

// Only the main window is created, made current and passed through FormCreate. Each test creates
// the other windows it needs with createCurrent, and TearDown releases all of them.
class WindowOperations : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        platform::createCurrent(Form1);
        Form1->FormCreate();
    }
    void TearDown() override { platform::releaseAllWindows(); }
};

// Adds an item owned by list. The item is user-checkable and tristate, so PartiallyChecked can be
// set and kept. The item is returned so a test can check its state later.
QListWidgetItem *checkItem(QListWidget *list, const QString &text, Qt::CheckState state)
{
    auto *item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate);
    item->setCheckState(state);
    return item;
}

} // namespace

// Windows whose language operation only ever goes to Spanish, with their
// own flag and Spanish menu.
TEST_F(WindowOperations, SpanishOnlyLanguageOperations)
{
    // create makes the window current and returns it. run calls that class's own language handler,
    // which TForm43 names BtnIDIOMAClick.
    struct Case {
        const char *kind;
        std::function<QMainWindow *()> create;
        std::function<void(QMainWindow *)> run;
        const char *english, *spanish;
    };
    const Case cases[] = {
        { "TForm2", [] { return platform::createCurrent(Form2); },
            [](QMainWindow *w) { static_cast<TForm2 *>(w)->ButtonIDIOMAClick(); }, "Restriction", "Restricción" },
        { "TForm4", [] { return platform::createCurrent(Form4); },
            [](QMainWindow *w) { static_cast<TForm4 *>(w)->ButtonIDIOMAClick(); }, "Alignment", "Alineamiento" },
        { "TForm41", [] { return platform::createCurrent(Form41); },
            [](QMainWindow *w) { static_cast<TForm41 *>(w)->ButtonIDIOMAClick(); }, "Draw", "Dibujar" },
        { "TForm43", [] { return platform::createCurrent(Form43); },
            [](QMainWindow *w) { static_cast<TForm43 *>(w)->BtnIDIOMAClick(); }, "Two Sequences", "Dos secuencias" },
    };
    // English first, then Spanish. In English the title is English and the Spanish menu is hidden.
    // In Spanish the title turns Spanish, the Spanish menu shows and MainMenu1 is hidden.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        QMainWindow *w = c.create();
        auto *spanishMenu = w->findChild<QMenuBar *>(QStringLiteral("MainMenuEs"));
        ASSERT_NE(spanishMenu, nullptr);
        platform::setLanguage(platform::Language::English);
        c.run(w);
        EXPECT_EQ(w->windowTitle(), c.english);
        EXPECT_TRUE(spanishMenu->isHidden());
        platform::setLanguage(platform::Language::Spanish);
        c.run(w);
        EXPECT_EQ(w->windowTitle(), c.spanish);
        EXPECT_FALSE(spanishMenu->isHidden());
        EXPECT_TRUE(w->findChild<QMenuBar *>(QStringLiteral("MainMenu1"))->isHidden());
    }
    // After its Spanish run, Form2's flag is Es. Form4's menu() reports the Spanish menu bar until
    // setMenu puts MainMenu1 back.
    EXPECT_EQ(Form2->LabelIdioma, "Es");
    EXPECT_EQ(Form4->menu(), Form4->MainMenuEs);
    Form4->setMenu(Form4->MainMenu1);
    EXPECT_EQ(Form4->menu(), Form4->MainMenu1);
}

// FormCreate sets the flag to En. Each ButtonIDIOMAClick follows the global language both ways and
// retitles the window each time, including the switch back to English.
TEST_F(WindowOperations, TranslationWindowFollowsTheMainFlagBothWays)
{
    platform::createCurrent(Form3);
    Form3->FormCreate();
    EXPECT_EQ(Form3->LabelIdioma, "En");
    platform::setLanguage(platform::Language::Spanish);
    Form3->ButtonIDIOMAClick();
    EXPECT_EQ(Form3->LabelIdioma, "Es");
    EXPECT_EQ(Form3->windowTitle(), "Traducción");
    EXPECT_EQ(Form3->Cabecera->text(), "Traducción");
    platform::setLanguage(platform::Language::English);
    Form3->ButtonIDIOMAClick();
    EXPECT_EQ(Form3->LabelIdioma, "En");
    EXPECT_EQ(Form3->windowTitle(), "Translation");
}

TEST_F(WindowOperations, ProteinWindowOneTakesTheMainLanguageAtEachShowing)
{
    // Showing runs the language action every time. After a hide, a showing with English set turns
    // the Spanish texts back, while the user's H.sapiens in ComboBox2 stays through both showings.
    platform::createCurrent(Form29);
    Form29->ComboBox2->setCurrentText(QStringLiteral("H.sapiens"));
    platform::setLanguage(platform::Language::Spanish);
    Form29->show();
    EXPECT_EQ(Form29->LabelIdioma, "Es");
    EXPECT_EQ(Form29->windowTitle(), "Proteína 1");
    EXPECT_EQ(Form29->Edit1->text(), "Nombre");
    EXPECT_EQ(Form29->ComboBox2->currentText(), "H.sapiens");
    Form29->hide();
    platform::setLanguage(platform::Language::English);
    Form29->show();
    EXPECT_EQ(Form29->LabelIdioma, "En");
    EXPECT_EQ(Form29->Cabecera->text(), "Protein 1");
    EXPECT_EQ(Form29->Edit1->text(), "Name");
}

TEST_F(WindowOperations, ProteinFileHandOverFillsRecordAndEditor)
{
    platform::createCurrent(Form29);
    QStringList image(16);
    image[7] = QStringLiteral("PROTEIN");
    image[10] = QStringLiteral("Lysozyme");
    image[11] = QStringLiteral("hen egg");
    image[13] = QStringLiteral("G.gallus");
    image << QStringLiteral("KVFGR CELAA") << QStringLiteral("AMKRH 20");
    Form29->ListBox1 = image;
    Form29->Edit3 = QStringLiteral("/data/lys.YWK");
    test::ScriptedMessages none;
    Form29->FuncionImportarDesdeNucleotidos();
    EXPECT_EQ(Form29->Edit1->text(), "Lysozyme");
    EXPECT_EQ(Form29->Edit2->text(), "hen egg");
    EXPECT_EQ(Form29->ComboBox2->currentText(), "G.gallus");
    EXPECT_EQ(Form29->RichEdit1->toPlainText(), "KVFGRCELAAAMKRH");
    // The filled editor's document is left unmodified.
    EXPECT_FALSE(Form29->RichEdit1->document()->isModified());
}

TEST_F(WindowOperations, ProteinFileHandOverOfAShortFileChangesNothing)
{
    platform::createCurrent(Form29);
    Form29->RichEdit1->setPlainText(QStringLiteral("MKV"));
    Form29->Edit1->setText(QStringLiteral("kept"));
    // Nine empty lines are too few. The box names the Edit3 path, and the editor and Edit1 keep
    // what they held.
    Form29->ListBox1 = QStringList(9);
    Form29->Edit3 = QStringLiteral("/data/short.YWK");
    test::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("/data/short.YWK is not a complete YWK file."));
    Form29->FuncionImportarDesdeNucleotidos();
    EXPECT_EQ(Form29->RichEdit1->toPlainText(), "MKV");
    EXPECT_EQ(Form29->Edit1->text(), "kept");
}

TEST_F(WindowOperations, LaboratoryListSelectsItsEntriesIgnoringCase)
{
    platform::createCurrent(Form16);
    Form1->Edit6->setText(QStringLiteral("/lab/enzymes.YWE"));
    Form16->ButtonABRIR->setChecked(true);
    const QStringList catalogue = yarwick::restriction::catalogueEntryTexts();
    // Items are picked by catalogue index. The lab list names the entry at 114 in lower case, plus
    // a line that is not in the catalogue. After the click, that entry is partially checked, and
    // both entries set beforehand are cleared. Edit6 takes the main window's path and shows,
    // ButtonABRIR is released, and both list lines stay.
    QListWidgetItem *ecori = Form16->CheckListBox1->item(114);
    QListWidgetItem *bamhi = Form16->CheckListBox1->item(38);
    QListWidgetItem *hind = Form16->CheckListBox1->item(131);
    bamhi->setCheckState(Qt::Checked);
    hind->setCheckState(Qt::PartiallyChecked);
    Form16->setLabList({ catalogue.at(114).toLower(), QStringLiteral("MyEnzyme  GG/CC") });
    Form16->BtnAbrirExtClick();
    EXPECT_EQ(Form16->Edit6->text(), "/lab/enzymes.YWE");
    EXPECT_FALSE(Form16->Edit6->isHidden());
    EXPECT_FALSE(Form16->ButtonABRIR->isChecked());
    EXPECT_EQ(ecori->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(bamhi->checkState(), Qt::Unchecked);
    EXPECT_EQ(hind->checkState(), Qt::Unchecked);
    EXPECT_EQ(Form16->labList().size(), 2) << "the lines stay until the next click";
}

TEST_F(WindowOperations, RflpClearAllEnzymesUnchecksEveryEntry)
{
    platform::createCurrent(Form39);
    const Qt::CheckState states[] = { Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked };
    // One item in each check state, so the clear is shown to reset checked and partially checked
    // items alike.
    for (Qt::CheckState s : states)
        checkItem(Form39->CheckListBox1, QStringLiteral("entry"), s);
    Form39->ButCLEARAllEnzymesClick();
    for (int i = 0; i < Form39->CheckListBox1->count(); ++i)
        EXPECT_EQ(Form39->CheckListBox1->item(i)->checkState(), Qt::Unchecked) << i;
}

TEST_F(WindowOperations, GeneticCodeCloseReleasesTheMainToggleAndItself)
{
    // The QPointer follows the window's deletion. ButtonCERRARClick hides the window and releases
    // Form1's genetic code toggle, and the window is gone only once the posted deferred deletes
    // are delivered.
    QPointer<TForm45> window = platform::createCurrent(Form45);
    platform::setLanguage(platform::Language::Spanish);
    window->ButtonIDIOMAClick();
    EXPECT_EQ(window->windowTitle(), "Código genético");
    EXPECT_EQ(window->ButtonCERRAR->text(), "Cerrar");
    Form1->ButtonGeneticCode->setChecked(true);
    window->show();
    window->ButtonCERRARClick();
    EXPECT_FALSE(Form1->ButtonGeneticCode->isChecked());
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}
