// Whole-text commands of the sequence windows on a long sequence: progress
// with Cancel, and a cancelled command leaves the window as it was.
#include "core/app/sequencefile.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "random_dna.h"
#include "test_responders.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

using namespace yarwick;
using platform::Answer;

namespace {

QString dna(qsizetype n, quint32 seed)
{
    return test::randomDna(n, seed);
}

// Each test starts with the main window shown and ends with every window released and the language
// unset. A window or language left by one test therefore never reaches the next.
class LongCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
        Form1->show();
    }
    void TearDown() override
    {
        platform::releaseAllWindows();
        platform::setLanguage(platform::Language::Unset);
    }
};

// Pairs a trace name with a pointer to one of TForm1's button members, so one loop can click each
// command through (Form1->*button).
struct Command {
    const char *name;
    QPushButton *TForm1::*button;
};

// ButtonABRIR is the one entry that opens a file. The loop gives it a scripted file answer and a
// Yes to the clear question, and it alone must end with the file's text.
const Command kCommands[] = {
    { "length display", &TForm1::BtnLongitud },
    { "groups of ten", &TForm1::BtnDivide10 },
    { "reverse complement", &TForm1::BtnRevCom },
    { "open a file", &TForm1::ButtonABRIR },
};

} // namespace

TEST_F(LongCommands, CancelLeavesTextRecordsAndUndoAsTheyWere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.YWK"));
    const QString fileText = dna(700'000, 41);
    ASSERT_TRUE(
        seqfile::writeSequenceFile(path, seqfile::buildImage(seqfile::SequenceFileTemplate(), {}, fileText, {})));
    const QString before = dna(600'000, 40);
    for (const Command &command : kCommands) {
        for (const double cancelAt : { 0.0, 0.5, 2.0 }) {
            SCOPED_TRACE(QStringLiteral("%1, cancel at %2").arg(command.name).arg(cancelAt).toStdString());
            Form1->setEditorText(QString());
            Form1->setEditorText(before);
            Form1->Edit6->setText(QStringLiteral("kept.YWK"));
            Form1->ListBox1 = QStringList { QStringLiteral("header kept") };
            const QString label = Form1->AdvSmoothLabel3->text();
            const QTextDocument *doc = Form1->RichEdit1->document();
            const int undoSteps = doc->availableUndoSteps();
            const bool opening = command.button == &TForm1::ButtonABRIR;
            // The scripted responders are made anew on each pass, so their queued answers and
            // expected boxes belong to this one click only.
            test::ScriptedDialogs dialogs;
            if (opening)
                dialogs.openAnswers.enqueue(path);
            test::ScriptedMessages boxes;
            if (opening)
                boxes.expect(QStringLiteral("The sequence will be cleared"), Answer::Yes);
            test::ScriptedProgress progress;
            progress.cancelAt = cancelAt;
            (Form1->*command.button)->click();
            // Lets any work the click queued run before the checks read the window.
            QCoreApplication::processEvents();
            ASSERT_FALSE(progress.fractions.isEmpty());
            if (cancelAt > 1.0) {
                // Done: the text changed, as one step, and the box went to the end.
                EXPECT_NE(Form1->editor().text(), before);
                EXPECT_EQ(progress.fractions.last(), 1.0);
                if (opening) {
                    EXPECT_EQ(Form1->editor().text(), fileText);
                }
                // A single undo gives back `before`, so the whole command was recorded as one undo
                // step.
                Form1->editor().undo();
                EXPECT_EQ(Form1->editor().text(), before);
                continue;
            }
            EXPECT_EQ(Form1->editor().text(), before);
            EXPECT_EQ(doc->availableUndoSteps(), undoSteps);
            EXPECT_EQ(doc->availableRedoSteps(), 0);
            EXPECT_EQ(Form1->Edit6->text(), QStringLiteral("kept.YWK"));
            EXPECT_EQ(Form1->ListBox1, QStringList { QStringLiteral("header kept") });
            EXPECT_EQ(Form1->AdvSmoothLabel3->text(), label);
            // A cancelled command must not leave its button checked.
            EXPECT_FALSE((Form1->*command.button)->isChecked());
            // The window goes on as before: the last step is still the one undone.
            Form1->editor().undo();
            EXPECT_TRUE(Form1->editor().isEmpty());
        }
    }
}
