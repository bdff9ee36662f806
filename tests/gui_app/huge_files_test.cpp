// Files of little more than line breaks, well under the size limit, opened
// from the windows: refused with a message before a line is built, the
// window as it was.
#include "core/common/textfile.h"
#include "gui/app/Database_form15.h"
#include "gui/app/Inicio_form1.h"
#include "gui/app/startup.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "test_responders.h"

#include <gtest/gtest.h>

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
        app::createStartupWindows();
        ASSERT_TRUE(Form1);
        // 49 MiB: under the size limit, but 51 million lines.
        const QByteArray breaks(49 * 1024 * 1024, '\n');
        sequence = writeFile(QStringLiteral("breaks.YWK"), breaks);
        table = writeFile(QStringLiteral("one.YWD"), "1" + breaks);
    }
    void TearDown() override { platform::releaseAllWindows(); }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QString error;
        EXPECT_TRUE(text::writeBytes(path, bytes, &error)) << error.toStdString();
        return path;
    }

    QTemporaryDir dir;
    QString sequence;
    QString table;
};

} // namespace

TEST_F(HugeFiles, TheMainWindowRefusesAFileOfLineBreaks)
{
    Form1->RichEdit1->setPlainText(QStringLiteral("ACGT"));
    test::ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(sequence);
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Too many lines"));
    Form1->ButtonABRIR->click();
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), QStringLiteral("ACGT"));
}

TEST_F(HugeFiles, TheDatabaseRefusesATableOfLineBreaks)
{
    TForm15 *w = TForm15::openWithSequencePanel();
    ASSERT_TRUE(w);
    const QStringList before = w->table().row(1);
    test::ScriptedDialogs dialogs;
    dialogs.openAnswers.enqueue(table);
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Too many lines"));
    w->ButtonABRIR->click();
    EXPECT_EQ(w->table().row(1), before);
    EXPECT_TRUE(w->ListBox1.isEmpty());
}
