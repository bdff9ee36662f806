// The main window: start-up and its Close question.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QPushButton>
#include <QTextEdit>

using namespace yarwick;
using platform::Answer;

namespace {

// Each test starts from newly created start-up windows with the main window shown, and TearDown
// releases every window, so no test sees another test's editor text or modified flag.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The command line is cleared before createStartupWindows so each test builds the same
        // start-up state.
        TForm1::setCommandLine({});
        root::createStartupWindows();
        // An ASSERT in SetUp ends the test at once when no main window was created, before Form1
        // is used below.
        ASSERT_TRUE(Form1);
        Form1->show();
    }
    void TearDown() override { platform::releaseAllWindows(); }

    // Sets the editor text and marks the document modified, as typing would; the Close question
    // depends on that flag, as the unmodified case in CloseWithoutChangesOrWithNoCloses shows.
    void type(const QString &text)
    {
        Form1->RichEdit1->setPlainText(text);
        Form1->RichEdit1->document()->setModified(true);
    }
};

} // namespace

TEST_F(MainWindow, StartsWithEnglishFlagAndEditor)
{
    EXPECT_EQ(Form1->LabelIdioma, "En");
    EXPECT_EQ(Form1->windowTitle(), "Yarwick");
    EXPECT_EQ(Form1->RichEdit1->objectName(), "RichEdit1");
    EXPECT_EQ(Form1->RichEdit1->font().family(), "Courier New");
    for (const char *name : { "Edit1", "Edit2", "Edit6", "ComboBox1", "ComboBox2", "ComboBox3", "AdvSmoothDatePicker1",
             "ButtonCERRAR", "BtnReversa" })
        EXPECT_NE(Form1->findChild<QWidget *>(name), nullptr) << name;
}

TEST_F(MainWindow, CloseQuestionCancelKeepsWindow)
{
    type("ACGT");
    test::ScriptedMessages boxes;
    boxes.expect("Do you Want To Save this Sequence before you leave?", Answer::Cancel);
    // Cancel is the answer that keeps the window open; the box must offer Yes, No and Cancel under
    // the program's caption.
    Form1->ButtonCERRARClick();
    EXPECT_TRUE(Form1->isVisible());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, "Yarwick");
    EXPECT_EQ(boxes.shown[0].buttons, platform::Buttons::YesNoCancel);
}

TEST_F(MainWindow, CloseWithoutChangesOrWithNoCloses)
{
    {
        // No box is expected here: text that is not marked modified closes without a question.
        test::ScriptedMessages none;
        Form1->RichEdit1->setPlainText("ACGT");
        Form1->RichEdit1->document()->setModified(false);
        Form1->ButtonCERRARClick();
        EXPECT_FALSE(Form1->isVisible());
    }
    Form1->show();
    type("ACGT");
    test::ScriptedMessages boxes;
    // The expected text is only a fragment of the same save question; answering No closes the
    // window without saving.
    boxes.expect("Save", Answer::No);
    Form1->ButtonCERRARClick();
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(MainWindow, TitleBarCloseAsksTheSameQuestion)
{
    type("ACGT");
    test::ScriptedMessages boxes;
    boxes.expect("Do you Want To Save", Answer::Cancel);
    // close() goes through the same question as the Close button, so Cancel keeps the window.
    Form1->close();
    EXPECT_TRUE(Form1->isVisible());
}
