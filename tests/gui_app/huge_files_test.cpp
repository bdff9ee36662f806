// Files of little more than line breaks, well under the size limit, opened
// from the windows: refused with a message before a line is built, the
// window as it was.
#include "gui/app/Database_form15.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace yarwick;

namespace {

class HugeFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setLanguage(platform::Language::English);
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
    }
    void TearDown() override { platform::releaseAllWindows(); }

    // 49 MiB: under the size limit, but 51 million lines. Written without
    // the safe save's sync to the disk, which proves nothing here.
    QString lineBreaks(const QString &name, const QByteArray &start = {})
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(start);
        file.write(QByteArray(49 * 1024 * 1024, '\n'));
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(HugeFiles, TheMainWindowRefusesAFileOfLineBreaks)
{
    Form1->RichEdit1->setPlainText(QStringLiteral("ACGT"));
    test::ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(lineBreaks(QStringLiteral("breaks.YWK")));
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Too many lines"));
    Form1->ButtonABRIRClick();
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), QStringLiteral("ACGT"));
}

TEST_F(HugeFiles, TheDatabaseRefusesATableOfLineBreaks)
{
    TForm15 *w = TForm15::openWithSequencePanel();
    ASSERT_TRUE(w);
    const QStringList before = w->table().row(1);
    test::ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(lineBreaks(QStringLiteral("one.YWD"), "1"));
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Too many lines"));
    w->ButtonABRIR->click();
    EXPECT_EQ(w->table().row(1), before);
    EXPECT_TRUE(w->ListBox1.isEmpty());
}
