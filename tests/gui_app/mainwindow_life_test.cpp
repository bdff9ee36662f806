// The main window from the command line to the end of the program: files
// named in any letter case or in bytes that are not UTF-8, files that are no
// files, the header a save writes after the window was emptied, the undo of
// a layout, and the end of the program when the main window closes.
#include "core/app/examplesequence.h"
#include "core/app/sequencefile.h"
#include "core/common/dates.h"
#include "core/common/textfile.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/application.h"
#include "gui/platform/printing.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace yarwick;
using platform::Answer;
using test::ScriptedDialogs;
using test::ScriptedMessages;

namespace {

QStringList sequenceFile(const QString &sequence)
{
    return seqfile::buildImage(
        seqfile::SequenceFileTemplate(), { QDate(2023, 6, 30), "c", "n", "m", "v", "s", "o" }, sequence, {});
}

/// Starts the program's windows with a command line (the arguments after
/// the program's name) and shows the main window.
void startWith(const QStringList &arguments)
{
    TForm1::setCommandLine(QStringList { QStringLiteral("yarwick") } + arguments);
    root::createStartupWindows();
    Form1->show();
}

class MainLife : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::releaseAllWindows();
        TForm1::setCommandLine({});
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(MainLife, CommandLineExtensionIsMatchedIgnoringLetterCase)
{
    for (const char *name : { "lower.ywk", "mixed.Ywk", "upper.YWK" }) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(text::writeLines(path, sequenceFile("ACGTTGCA")));
        ScriptedMessages none;
        startWith({ path });
        EXPECT_EQ(Form1->RichEdit1->toPlainText(), "ACGTTGCA") << name;
        EXPECT_EQ(Form1->Edit6->text(), path) << name;
        platform::releaseAllWindows();
    }
}

TEST_F(MainLife, CommandLinePathOfAnUnknownKindIsSaid)
{
    ScriptedMessages boxes;
    boxes.expect("is not a file Yarwick opens");
    startWith({ dir.filePath("notes.txt") });
    EXPECT_TRUE(Form1->RichEdit1->toPlainText().isEmpty());
}

TEST_F(MainLife, CommandLineNameInBytesThatAreNotUtf8OpensItsFile)
{
    const QByteArray bytes = dir.path().toLocal8Bit() + "/caf\xE9.YWK";
    const QByteArray content = text::encodeLines(sequenceFile("GGGCCCAAAT"));
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, content.constData(), content.size()), content.size());
    ::close(fd);

    const char *argv[] = { "yarwick", bytes.constData() };
    const QStringList arguments = platform::decodeArguments(2, argv);
    ScriptedMessages none;
    startWith(arguments.mid(1));
    EXPECT_EQ(Form1->RichEdit1->toPlainText(), "GGGCCCAAAT");
    ::unlink(bytes.constData());
}

TEST_F(MainLife, CommandLinePipeOrDeviceIsRefusedWithoutWaiting)
{
    const QString fifo = dir.filePath("x.YWK");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString zero = dir.filePath("zero.YWK");
    ASSERT_EQ(::symlink("/dev/zero", zero.toLocal8Bit().constData()), 0);
    for (const QString &path : { fifo, zero }) {
        ScriptedMessages boxes;
        boxes.expect("Not a regular file");
        startWith({ path });
        EXPECT_TRUE(Form1->RichEdit1->toPlainText().isEmpty());
        platform::releaseAllWindows();
    }
}

TEST_F(MainLife, SaveAfterDeleteOrClearAllWritesSingleBlankHeaderLines)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto saveAs = [this](const QString &name) {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.enqueue(dir.filePath(name));
        Form1->ButtonSALVARClick();
        return text::readLines(dir.filePath(name)).lines;
    };
    startWith({});
    Form1->RichEdit1->setPlainText("ACGT");
    const QStringList fresh = saveAs("fresh.YWK");
    ASSERT_GE(fresh.size(), 17);
    for (const int i : { 0, 1, 2, 3, 4, 5, 6, 7, 15 })
        EXPECT_EQ(fresh[i], "") << "template line " << i;
    platform::releaseAllWindows();

    // A window that never saved or opened a file holds the template too.
    for (const bool all : { false, true }) {
        startWith({});
        Form1->RichEdit1->setPlainText("ACGT");
        {
            ScriptedMessages boxes;
            boxes.expect(all ? "The sequence and data will be cleared" : "The sequence will be cleared", Answer::Yes);
            all ? Form1->BtnResetClick() : Form1->BtnClearClick();
        }
        Form1->RichEdit1->setPlainText("TTGCA");
        const QStringList lines = saveAs(all ? "all.YWK" : "delete.YWK");
        ASSERT_GE(lines.size(), 17);
        for (const int i : { 0, 1, 2, 3, 4, 5, 6, 7, 15 })
            EXPECT_EQ(lines[i], " ") << (all ? "clear all, line " : "delete, line ") << i;
        EXPECT_EQ(lines[16], "TTGCA");
        platform::releaseAllWindows();
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(MainLife, UndoOfALayoutOfTheExampleKeepsTheCaretInTheText)
{
    // The test runner fails the test on Qt's warning about a caret position
    // out of range.
    startWith({});
    TForm1 *w = Form1.data();
    ScriptedMessages none;
    const QString example = exampleSequence();
    for (auto command :
        { &TForm1::BtnDivide10Click, &TForm1::BtnLongitudClick, &TForm1::BtnReversaClick, &TForm1::BotonMinusClick }) {
        w->BtnSeQExampleClick();
        (w->*command)();
        EXPECT_NE(w->RichEdit1->toPlainText(), example);
        w->RichEdit1->undo();
        w->RichEdit1->undo();
        EXPECT_LE(w->RichEdit1->textCursor().position(), w->RichEdit1->document()->characterCount());
    }
}

TEST_F(MainLife, ClosingTheMainWindowEndsTheProgramWhileProtein1IsShown)
{
    startWith({});
    ASSERT_TRUE(Form29);
    Form29->show();
    QTimer::singleShot(0, Form1, [] { Form1->close(); });
    // Should the loop outlive the main window, this ends it with another code.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    stuck.start(3000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(Form1->isVisible());
}

namespace {

/// The text on the printable area of the report's pages: a line that moved
/// to the next page is also in the page before, clipped away.
QString pdfText(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QRect area = platform::reportPage(QPageLayout::Portrait).paintRect(QPageLayout::Point).toAlignedRect();
    QProcess p;
    p.start(tool,
        { QStringLiteral("-layout"), QStringLiteral("-x"), QString::number(area.x()), QStringLiteral("-y"),
            QString::number(area.y()), QStringLiteral("-W"), QString::number(area.width()), QStringLiteral("-H"),
            QString::number(area.height()), pdf, QStringLiteral("-") });
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(MainLife, PrintedReportOfTheExampleShowsTheDateAndEveryLetter)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    startWith({});
    TForm1 *w = Form1.data();
    ScriptedMessages none;
    // YARWICK_REPORT_DIR keeps the PDFs for a look at the pages.
    const QString keep = qEnvironmentVariable("YARWICK_REPORT_DIR");
    const QDir out(keep.isEmpty() ? dir.path() : keep);
    w->Edit1->setText(QStringLiteral("example"));
    // Clear all empties the hidden date text; the window still shows a date.
    w->RichEdit1->setPlainText("ACGT");
    {
        ScriptedMessages boxes;
        boxes.expect("The sequence and data will be cleared", Answer::Yes);
        w->BtnResetClick();
    }
    const QString shownDate = dates::shortDateText(w->AdvSmoothDatePicker1->date());
    for (const bool ruler : { false, true }) {
        w->BtnSeQExampleClick();
        if (ruler)
            w->BtnLongitudClick();
        const QString pdf = out.filePath(ruler ? "window_ruler.pdf" : "window_continuous.pdf");
        test::PrintToPdfFile dialogs(pdf);
        w->BtnPRINTClick();
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains("Date:" + shownDate)) << text.left(400).toStdString();
        QString letters;
        static const QRegularExpression sequenceLine(QStringLiteral("^\\s*([ACGT]+)\\s*$"));
        for (const QString &line : text.split(u'\n')) {
            const auto m = sequenceLine.match(line);
            if (m.hasMatch()) {
                letters += m.captured(1);
                EXPECT_EQ(m.captured(1).size(), ruler ? 80 : m.captured(1).size()) << "a ruler line was broken";
            }
        }
        EXPECT_TRUE(letters == exampleSequence()) << (ruler ? "ruler" : "continuous") << ": " << letters.size();
    }
}
