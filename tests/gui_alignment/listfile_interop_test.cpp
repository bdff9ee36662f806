// The alignment list file against a word processor nobody here wrote:
// tools/make_ywa_fixtures.sh had LibreOffice read the list file this window
// writes (as text and again as RTF). Our file must still be the one it read,
// its text must be LibreOffice's text, and LibreOffice's RTF must load here
// with the same text, font and colours.
#include "gui/alignment/AlignmentList_form46.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

using namespace yarwick;

namespace {

const QString kData = QStringLiteral(YARWICK_TEST_DATA "/alignment/");

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A list as a person makes one: a result's lines, a bold red title typed
// above it.
TForm46 *sampleList()
{
    TForm46 *list = platform::createCurrent(Form46);
    list->appendLines(
        { QStringLiteral("Run 1: T001 vs T005"), QStringLiteral("        10"), QStringLiteral("         |"),
            QStringLiteral("GATTACAGAT"), QStringLiteral("|XX|X|X|||"), QStringLiteral("GCATGCTGAT") });
    QTextCursor c(list->RichEdit9->document()->firstBlock());
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(QColor(0xff, 0, 0));
    f.setFontWeight(QFont::Bold);
    c.mergeCharFormat(f);
    return list;
}

struct Look {
    QString family;
    QColor colour;
    bool bold;
};

Look lookAt(const QTextEdit *edit, int position)
{
    QTextCursor c(edit->document());
    c.setPosition(position + 1);
    const QTextCharFormat f = c.charFormat();
    return { f.fontFamilies().toStringList().value(0), f.foreground().color(), f.fontWeight() >= QFont::Bold };
}

class ListFileInterop : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        root::createStartupWindows();
    }
    void TearDown() override { platform::releaseAllWindows(); }
};

} // namespace

TEST_F(ListFileInterop, OurFileIsTheOneLibreOfficeRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.YWA"));
    TForm46 *list = sampleList();
    test::ScriptedDialogs dialogs;
    dialogs.saveAnswers.enqueue(path);
    list->ButtonSALVAR->click();
    const QByteArray ours = fileBytes(path);
    if (!qEnvironmentVariableIsEmpty("YARWICK_UPDATE_FIXTURES")) {
        QFile out(kData + QStringLiteral("list.YWA"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ours);
    }
    EXPECT_EQ(ours, fileBytes(kData + QStringLiteral("list.YWA")));
    // LibreOffice's plain text of our file is our text.
    QString libreText = QString::fromUtf8(fileBytes(kData + QStringLiteral("list_libreoffice.txt")));
    libreText.remove(QChar(0xfeff));
    libreText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(libreText.trimmed(), list->RichEdit9->toPlainText().trimmed());
}

TEST_F(ListFileInterop, LibreOfficeRtfLoadsWithItsTextAndFormats)
{
    TForm46 *ours = sampleList();
    TForm46 *list = platform::createCurrent(Form46);
    ASSERT_TRUE(list->loadFile(kData + QStringLiteral("list_libreoffice.rtf")));
    EXPECT_EQ(list->RichEdit9->toPlainText().trimmed(), ours->RichEdit9->toPlainText().trimmed());
    const Look title = lookAt(list->RichEdit9, 0);
    EXPECT_EQ(title.colour, QColor(0xff, 0, 0));
    EXPECT_TRUE(title.bold);
    const int rowStart = static_cast<int>(list->RichEdit9->toPlainText().indexOf(QStringLiteral("GATTACA")));
    const Look row = lookAt(list->RichEdit9, rowStart);
    EXPECT_EQ(row.family, QStringLiteral("Courier New"));
    EXPECT_FALSE(row.bold);
    EXPECT_NE(row.colour, QColor(0xff, 0, 0));
}
