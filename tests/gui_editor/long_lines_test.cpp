// Long lines in the editor part: the part holds them as several paragraphs,
// and everything a window asks or tells it must count positions as in the
// plain text, around every seam between two paragraphs of one line.
#include "core/app/editing.h"
#include "core/app/formatrecord.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/finddialog.h"
#include "random_dna.h"
#include "test_responders.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

#include <chrono>
#include <malloc.h>
#include <set>
#include <thread>

using namespace yarwick;

namespace {

QString dna(qsizetype n, quint32 seed)
{
    return test::randomDna(n, seed);
}

// Where the text's lines are cut into paragraphs, as text positions: read
// from the document only to choose where to probe.
std::vector<qsizetype> seams(const editor::TextEditor &ed)
{
    std::vector<qsizetype> out;
    const QTextDocument *doc = ed.widget()->document();
    qsizetype textPos = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b != doc->begin()) {
            // The text has a line break here unless the paragraph goes on
            // with the line; both are places to probe.
            const bool lineBreak = ed.text().at(textPos) == u'\n';
            if (lineBreak)
                ++textPos;
            else
                out.push_back(textPos);
        }
        textPos += b.length() - 1;
    }
    return out;
}

// A key pressed and released in the editor, as the keyboard delivers it.
void press(QWidget *editor, Qt::Key key)
{
    QString text;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        text = QChar(u'a' + (key - Qt::Key_A));
    else if (key == Qt::Key_Return)
        text = QStringLiteral("\r");
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(editor, &down);
    QCoreApplication::sendEvent(editor, &up);
}

struct Sample {
    const char *name;
    QString text;
    bool split; ///< the part must hold it as several paragraphs
    bool joined = false; ///< and some lines must share one
};

// Short lines of random lengths, some empty.
QString shortLines(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << dna(random.bounded(0, 121), seed + quint32(i));
    return lines.join(u'\n');
}

std::vector<Sample> samples()
{
    return {
        // Long enough for short lines to share paragraphs.
        { "a long text of short lines around a long one",
            shortLines(700, 11) + QStringLiteral("\n") + dna(9'000, 13) + QStringLiteral("\n") + shortLines(400, 17),
            true, true },
        { "one long line", dna(13'000, 3), true },
        { "long lines between short ones",
            QStringLiteral("ACGT\n") + dna(9'000, 5) + QStringLiteral("\nTT\n") + dna(8'200, 9) + QStringLiteral("\n"),
            true },
        { "short lines only", QStringLiteral("ACGTTGCA\nGGATCC\n\nAT"), false },
    };
}

std::set<qsizetype> probes(const QString &text, const std::vector<qsizetype> &cuts)
{
    std::set<qsizetype> at { 0, 1, text.size() - 1, text.size() };
    for (const qsizetype s : cuts)
        for (qsizetype d = -2; d <= 2; ++d)
            at.insert(std::clamp<qsizetype>(s + d, 0, text.size()));
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'\n')
            at.insert(i);
    return at;
}

QString plain(QString t)
{
    t.replace(QChar::ParagraphSeparator, u'\n');
    return t;
}

TEST(EditorLongLines, PositionsAreThoseOfThePlainText)
{
    for (const Sample &sample : samples()) {
        SCOPED_TRACE(sample.name);
        QObject owner;
        editor::TextEditor ed(&owner);
        ed.setText(sample.text);
        const QString &t = sample.text;
        ASSERT_EQ(ed.text(), t);
        EXPECT_EQ(ed.length(), t.size());
        const auto cuts = seams(ed);
        EXPECT_EQ(!cuts.empty(), sample.split);
        const qsizetype paragraphs = ed.widget()->document()->blockCount();
        EXPECT_EQ(paragraphs < t.count(u'\n') + 1 + qsizetype(cuts.size()), sample.joined);
        for (const qsizetype p : probes(t, cuts)) {
            SCOPED_TRACE(p);
            // The selection, both ways.
            for (const qsizetype n : { 0, 1, 3 }) {
                ed.selectRange(p, n);
                const qsizetype end = std::min(p + n, t.size());
                EXPECT_EQ(ed.selectionStart(), p);
                EXPECT_EQ(ed.selectionEnd(), end);
                EXPECT_EQ(plain(ed.selectedText()), t.mid(p, end - p));
                const auto status = ed.selectionLengthText();
                ASSERT_TRUE(status);
                EXPECT_EQ(*status, QStringLiteral("Selected=%1").arg(end - p));
            }
            // Find: what the plain text has here, searched from just before.
            const QString what = t.mid(p, 4);
            if (what.size() == 4 && !what.contains(u'\n')) {
                platform::FindReplaceDialog dialog(platform::FindReplaceDialog::Mode::Find);
                dialog.setFindText(what);
                dialog.setMatchCase(true);
                const qsizetype from = std::max<qsizetype>(0, p - 1);
                ed.findNext(&dialog, from, QString(), QString(), 0);
                EXPECT_EQ(ed.selectionStart(), editing::findText(t, what, from, true, false));
                EXPECT_EQ(ed.selectedText(), what);
            }
        }
    }
}

// The text with its formats, as a window keeps it for Cancel or a report:
// every line one paragraph again (short lines of a long text may share
// one), each letter in the format it has in the editor.
TEST(EditorLongLines, ContentIsTheLinesWholeWithTheirFormats)
{
    for (const Sample &sample : samples()) {
        SCOPED_TRACE(sample.name);
        QObject owner;
        editor::TextEditor ed(&owner);
        ed.setText(sample.text);
        const QString &t = sample.text;
        const auto cuts = seams(ed);
        // Red over every seam and every line end, a few letters either side.
        QList<editing::Span> marks;
        for (const qsizetype p : probes(t, cuts))
            if (p >= 3 && p + 3 <= t.size() && (marks.isEmpty() || marks.last().start + 6 < p - 3))
                marks.append({ p - 3, 6 });
        QTextCharFormat red;
        red.setForeground(Qt::red);
        ed.formatRanges(marks, red);
        const qsizetype paragraphs = ed.widget()->document()->blockCount() - qsizetype(cuts.size());

        QTextDocument whole;
        QTextCursor(&whole).insertFragment(ed.content());
        ASSERT_EQ(whole.toPlainText(), t);
        EXPECT_EQ(whole.blockCount(), paragraphs);
        std::vector<bool> isRed(size_t(t.size()), false);
        for (const auto &m : marks)
            std::fill_n(isRed.begin() + m.start, m.length, true);
        for (const qsizetype p : probes(t, cuts)) {
            if (p >= t.size() || t.at(p) == u'\n')
                continue;
            QTextCursor c(&whole);
            c.setPosition(int(p) + 1);
            EXPECT_EQ(c.charFormat().foreground().color() == QColor(Qt::red), isRed[size_t(p)]) << p;
            EXPECT_EQ(c.charFormat().font().family(), ed.widget()->document()->begin().charFormat().font().family());
        }
    }
}

TEST(EditorLongLines, ReplaceAllAndFormatRecordsLandWhereThePlainTextHasThem)
{
    for (const Sample &sample : samples()) {
        SCOPED_TRACE(sample.name);
        QObject owner;
        editor::TextEditor ed(&owner);
        ed.setText(sample.text);
        const QString &t = sample.text;
        const auto cuts = seams(ed);
        const qsizetype at = cuts.empty() ? 3 : cuts.front();

        // A record across the first seam: bold on the three letters around it.
        const auto record = seqfile::FormatRecord::parse(QStringLiteral("%1-B3").arg(at - 1));
        ASSERT_TRUE(record);
        ed.applyRuns({ *record }, seqfile::RunReader {});
        QTextDocument shown;
        QTextCursor(&shown).insertFragment(ed.content());
        ASSERT_EQ(shown.toPlainText(), t);
        for (qsizetype p = at - 3; p <= at + 3; ++p) {
            QTextCursor c(&shown);
            c.setPosition(int(p + 1));
            EXPECT_EQ(c.charFormat().fontWeight() >= QFont::Bold, p >= at - 1 && p <= at + 1) << "at " << p;
        }

        // Replace All of a piece that spans the seam, from the start.
        const QString what = t.mid(at - 2, 5);
        ed.caretToStart();
        const int count = ed.replaceAll(what, QStringLiteral("xy"), true, false);
        const auto expected = editing::replaceAll(t, what, QStringLiteral("xy"), 0, true, false);
        EXPECT_EQ(count, expected.replaced.size());
        EXPECT_EQ(ed.text(), expected.text);
        EXPECT_EQ(ed.caretPosition(), expected.replaced.last().start + 2);
        // One step of the undo takes it all back.
        ed.undo();
        EXPECT_EQ(ed.text(), t);
    }
}

TEST(EditorLongLines, KeysAtASeamActOnTheLettersAroundIt)
{
    const QString t = dna(10'000, 21);
    struct Case {
        const char *name;
        qsizetype caretFromSeam; ///< where the caret starts, from the seam
        QList<Qt::Key> keys;
        std::function<QString(qsizetype seam)> text; ///< what the text becomes
        qsizetype caretAfterFromSeam;
    };
    const Case cases[] = {
        { "backspace", 0, { Qt::Key_Backspace }, [&t](qsizetype s) { return t.left(s - 1) + t.mid(s); }, -1 },
        { "delete", 0, { Qt::Key_Delete }, [&t](qsizetype s) { return t.left(s) + t.mid(s + 1); }, 0 },
        { "backspace from the right", 1, { Qt::Key_Left, Qt::Key_Backspace },
            [&t](qsizetype s) { return t.left(s - 1) + t.mid(s); }, -1 },
        { "delete from the left", -1, { Qt::Key_Right, Qt::Key_Delete },
            [&t](qsizetype s) { return t.left(s) + t.mid(s + 1); }, 0 },
        { "left across", 1, { Qt::Key_Left, Qt::Key_Left }, [&t](qsizetype) { return t; }, -1 },
        { "right across", -1, { Qt::Key_Right, Qt::Key_Right }, [&t](qsizetype) { return t; }, 1 },
        { "a letter", 0, { Qt::Key_G }, [&t](qsizetype s) { return t.left(s) + u'g' + t.mid(s); }, 1 },
        { "a new line", 0, { Qt::Key_Return }, [&t](qsizetype s) { return t.left(s) + u'\n' + t.mid(s); }, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QObject owner;
        editor::TextEditor ed(&owner);
        ed.setText(t);
        const auto cuts = seams(ed);
        ASSERT_FALSE(cuts.empty());
        const qsizetype s = cuts.front();
        ed.selectRange(s + c.caretFromSeam, 0);
        for (const Qt::Key key : c.keys)
            press(ed.widget(), key);
        EXPECT_EQ(ed.text(), c.text(s));
        EXPECT_EQ(ed.caretPosition(), s + c.caretAfterFromSeam);
        if (ed.text() != t) {
            ed.undo();
            EXPECT_EQ(ed.text(), t);
        }
    }
    // A line break typed into a long line ends it: what follows is a line
    // of its own, and the text keeps the break through later edits.
    QObject owner;
    editor::TextEditor ed(&owner);
    ed.setText(t);
    const qsizetype s = seams(ed).at(1);
    ed.selectRange(s, 0);
    press(ed.widget(), Qt::Key_Return);
    ed.selectRange(2, 0);
    press(ed.widget(), Qt::Key_T);
    EXPECT_EQ(ed.text(), t.left(2) + u't' + t.mid(2, s - 2) + u'\n' + t.mid(s));
}

// A text handed over in pieces cut anywhere, inside a line, a row or a
// "\r\n", goes in as the same paragraphs with the same formats as the text
// set whole.
TEST(EditorLongLines, ATextWrittenInPiecesIsTheTextSetWhole)
{
    std::vector<Sample> cases = samples();
    cases.push_back({ "line breaks of two characters", QStringLiteral("ACGT\r\nGGA\r\n\r\nT\r"), false });
    for (const Sample &c : cases) {
        QObject owner;
        editor::TextEditor whole(&owner);
        whole.setText(c.text);
        const QTextDocument *want = whole.widget()->document();
        if (!c.split) {
            // A short text: the paragraphs a text cursor makes of it.
            QTextDocument bare;
            QTextCursor(&bare).insertText(c.text);
            ASSERT_EQ(want->blockCount(), bare.blockCount()) << c.name;
            for (QTextBlock a = want->begin(), b = bare.begin(); a.isValid(); a = a.next(), b = b.next())
                EXPECT_EQ(a.text(), b.text()) << c.name;
        }
        for (const qsizetype pieceLength : { 1, 5, 81, 4097 }) {
            SCOPED_TRACE(QStringLiteral("%1, pieces of %2").arg(c.name).arg(pieceLength).toStdString());
            editor::TextEditor pieced(&owner);
            pieced.setText(QStringLiteral("text before"));
            ASSERT_TRUE(pieced.writeText(c.text.size(),
                [&](const editor::TextEditor::PieceWriter &write) {
                    for (qsizetype at = 0; at < c.text.size(); at += pieceLength)
                        write(c.text.mid(at, pieceLength));
                },
                {}));
            EXPECT_EQ(pieced.text(), whole.text());
            const QTextDocument *got = pieced.widget()->document();
            ASSERT_EQ(got->blockCount(), want->blockCount());
            for (QTextBlock a = got->begin(), b = want->begin(); a.isValid(); a = a.next(), b = b.next()) {
                EXPECT_EQ(a.text(), b.text()) << "paragraph at " << b.position();
                EXPECT_EQ(a.blockFormat(), b.blockFormat()) << "paragraph at " << b.position();
            }
            pieced.undo();
            EXPECT_EQ(pieced.text(), QStringLiteral("text before"));
        }
    }
}

TEST(EditorLongLines, ClipboardAndPasteCarryTheTextWithoutSeams)
{
    QObject owner;
    editor::TextEditor ed(&owner);
    const QString t = dna(12'000, 33);
    ed.setText(t);
    const qsizetype s = seams(ed).front();
    ed.selectRange(s - 5, 10);
    ed.widget()->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), t.mid(s - 5, 10));

    // A long paste, with a line break in it, goes in as the text it is and
    // leaves no paragraph long enough to cost a key its speed.
    const QString pasted = dna(30'000, 34) + QStringLiteral("\nAC");
    QApplication::clipboard()->setText(pasted);
    ed.selectRange(7, 0);
    ed.widget()->paste();
    EXPECT_EQ(ed.text(), t.left(7) + pasted + t.mid(7));
    const QTextDocument *doc = ed.widget()->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        EXPECT_LE(b.length(), 10'000);
    ed.undo();
    EXPECT_EQ(ed.text(), t);
}

TEST(EditorLongLines, RowsOfAShownLongLineAreWholeAndTheWindowsWrapComesBack)
{
    QTextEdit *shownIn = nullptr;
    QObject owner;
    editor::TextEditor ed(&owner);
    shownIn = ed.widget();
    shownIn->setLineWrapMode(QTextEdit::WidgetWidth);
    shownIn->resize(640, 400);
    shownIn->show();
    QCoreApplication::processEvents();
    ed.setText(dna(50'000, 8));
    ASSERT_EQ(shownIn->lineWrapMode(), QTextEdit::FixedColumnWidth);
    const int columns = shownIn->lineWrapColumnOrWidth();
    // The rows fill the editor's width: no more than a letter short of it.
    const qreal advance = QFontMetricsF(shownIn->currentCharFormat().font()).horizontalAdvance(u'A');
    EXPECT_GT((columns + 2) * advance, shownIn->viewport()->width() - 8);
    EXPECT_LE(columns * advance, shownIn->viewport()->width());
    const QTextDocument *doc = shownIn->document();
    for (QTextBlock b = doc->begin(); b.next().isValid(); b = b.next())
        EXPECT_EQ((b.length() - 1) % columns, 0) << "paragraph at " << b.position();
    ed.setText(QStringLiteral("ACGT"));
    EXPECT_EQ(shownIn->lineWrapMode(), QTextEdit::WidgetWidth);
}

// A command that replaces the whole text lays out the rows on screen and
// leaves the rest to the editor's own pace, whichever wrap the new text
// needs; laying out every paragraph in the command made a length display
// of a long sequence take seconds.
TEST(EditorLongLines, AWholeTextRewriteLaysOutOnlyWhatShows)
{
    QObject owner;
    editor::TextEditor ed(&owner);
    QTextEdit *shownIn = ed.widget();
    shownIn->setLineWrapMode(QTextEdit::FixedPixelWidth);
    shownIn->setLineWrapColumnOrWidth(300);
    shownIn->resize(640, 400);
    shownIn->show();
    QCoreApplication::processEvents();
    const QString oneLine = dna(300'000, 9);
    const QString manyLines = editing::lengthDisplay(oneLine);
    struct Step {
        const QString *text;
        QTextEdit::LineWrapMode wrap;
    };
    for (const Step &step : { Step { &oneLine, QTextEdit::FixedColumnWidth },
             Step { &manyLines, QTextEdit::FixedPixelWidth }, Step { &oneLine, QTextEdit::FixedColumnWidth } }) {
        shownIn->verticalScrollBar()->setValue(shownIn->verticalScrollBar()->maximum());
        ed.setText(*step.text);
        const QTextDocument *doc = shownIn->document();
        EXPECT_EQ(shownIn->lineWrapMode(), step.wrap);
        EXPECT_GT(doc->begin().layout()->lineCount(), 0);
        EXPECT_EQ(doc->lastBlock().layout()->lineCount(), 0);
        EXPECT_EQ(ed.caretPosition(), 0);
        EXPECT_EQ(shownIn->verticalScrollBar()->value(), 0);
        EXPECT_EQ(ed.text(), *step.text);
    }
    // The window's own wrap comes back with its width.
    ed.setText(manyLines.left(5000));
    EXPECT_EQ(shownIn->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(shownIn->lineWrapColumnOrWidth(), 300);
    // Still one step of the undo, and the text is read as before.
    ed.undo();
    EXPECT_EQ(ed.text(), oneLine);
}

} // namespace

namespace {

// An editor shown at a fixed size, as a window shows it.
struct ShownEditor {
    QObject owner;
    editor::TextEditor ed { &owner };
    QTextEdit *shown = ed.widget();
    explicit ShownEditor(QTextEdit::LineWrapMode wrap = QTextEdit::FixedPixelWidth)
    {
        shown->setLineWrapMode(wrap);
        if (wrap == QTextEdit::FixedPixelWidth)
            shown->setLineWrapColumnOrWidth(300);
        shown->resize(640, 400);
        shown->show();
        QCoreApplication::processEvents();
    }
    // The rows on screen are laid out, the end of the text is not.
    void expectOnlyTheTopLaidOut() const
    {
        const QTextDocument *doc = shown->document();
        EXPECT_GT(doc->begin().layout()->lineCount(), 0);
        EXPECT_EQ(doc->findBlock(doc->characterCount() / 2).layout()->lineCount(), 0);
        EXPECT_EQ(doc->lastBlock().layout()->lineCount(), 0);
    }
};

void pressWith(QWidget *editor, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(editor, &down);
    QCoreApplication::sendEvent(editor, &up);
}

} // namespace

// Undoing a whole-text command, or doing it again, laid out the whole text:
// seconds for a long sequence where the command itself took a fraction.
TEST(EditorLongLines, UndoAndRedoOfAWholeTextCommandLayOutOnlyWhatShows)
{
    ShownEditor view;
    editor::TextEditor &ed = view.ed;
    const QString oneLine = dna(300'000, 12);
    const QString manyLines = editing::lengthDisplay(oneLine);
    ed.setText(oneLine);
    ed.setText(manyLines);
    struct Step {
        const char *name;
        std::function<void()> act;
        const QString *text;
        QTextEdit::LineWrapMode wrap;
    };
    const Step steps[] = {
        { "Ctrl+Z", [&] { pressWith(view.shown, Qt::Key_Z, Qt::ControlModifier); }, &oneLine,
            QTextEdit::FixedColumnWidth },
        { "Ctrl+Shift+Z", [&] { pressWith(view.shown, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
            &manyLines, QTextEdit::FixedPixelWidth },
        { "the part's undo", [&] { ed.undo(); }, &oneLine, QTextEdit::FixedColumnWidth },
        { "the part's redo", [&] { ed.redo(); }, &manyLines, QTextEdit::FixedPixelWidth },
        { "undo again", [&] { ed.undo(); }, &oneLine, QTextEdit::FixedColumnWidth },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        view.shown->verticalScrollBar()->setValue(view.shown->verticalScrollBar()->maximum());
        step.act();
        EXPECT_EQ(ed.text(), *step.text);
        EXPECT_EQ(view.shown->lineWrapMode(), step.wrap);
        EXPECT_EQ(ed.caretPosition(), 0);
        view.expectOnlyTheTopLaidOut();
    }
    // A small step is undone as the editor undoes it, caret and all; the
    // whole-text step under it still pauses.
    ed.selectRange(5, 0);
    press(view.shown, Qt::Key_G);
    ASSERT_EQ(ed.text(), oneLine.left(5) + u'g' + oneLine.mid(5));
    pressWith(view.shown, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed.text(), oneLine);
    EXPECT_EQ(ed.caretPosition(), 5);
    ed.undo();
    EXPECT_TRUE(ed.isEmpty());
}

// A whole-text rewrite reporting its progress lets events through, and the
// layout's own timer went on laying out paragraphs at no width meanwhile: a
// line a character, most of the time and memory of a long length display.
TEST(EditorLongLines, ProgressReportsOfARewriteLayOutNothing)
{
    ShownEditor view;
    editor::TextEditor &ed = view.ed;
    const QString oneLine = dna(300'000, 14);
    const QString manyLines = editing::lengthDisplay(oneLine);
    for (const auto &[before, text] : { std::pair { &oneLine, &manyLines }, std::pair { &manyLines, &oneLine } }) {
        // The text before is still being laid out as the editor waits.
        ed.setText(*before);
        QCoreApplication::processEvents();
        int reports = 0;
        int laidOutWhileGoing = 0;
        const bool done = ed.setText(*text, [&](double) {
            ++reports;
            // Once something is laid out the fault shows; letting more
            // events through would only lay out more at no width.
            if (laidOutWhileGoing > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            QCoreApplication::processEvents();
            const QTextDocument *doc = view.shown->document();
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                laidOutWhileGoing += b.layout()->lineCount() > 0 ? 1 : 0;
            return true;
        });
        ASSERT_TRUE(done);
        EXPECT_GT(reports, 2);
        EXPECT_EQ(laidOutWhileGoing, 0);
        EXPECT_EQ(ed.text(), *text);
        view.expectOnlyTheTopLaidOut();
        // The rest is laid out while the editor waits, as before.
        for (int i = 0; i < 400 && view.shown->document()->lastBlock().layout()->lineCount() == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            QCoreApplication::processEvents();
        }
        EXPECT_GT(view.shown->document()->lastBlock().layout()->lineCount(), 0);
    }
}

// Commands that format or replace over most of a long text paused the
// layout no more than a key does: every paragraph they touched was laid out
// at once.
TEST(EditorLongLines, FormatsAndRewritesOverALongTextLayOutOnlyWhatShows)
{
    const QString t = dna(300'000, 14);
    QObject other;
    editor::TextEditor source(&other);
    source.setText(dna(280'000, 15));
    const QTextDocumentFragment fragment = source.content();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QList<editing::Span> every;
    for (qsizetype p = 0; p + 10 < t.size(); p += 997)
        every.append({ p, 10 });
    const auto record = seqfile::FormatRecord::parse(QStringLiteral("1-B%1").arg(t.size() - 1));
    ASSERT_TRUE(record);
    struct Case {
        const char *name;
        std::function<void(editor::TextEditor &)> act;
        qsizetype length; ///< of the text after it
    };
    const Case cases[] = {
        { "formatRanges", [&](editor::TextEditor &e) { e.formatRanges(every, bold); }, t.size() },
        { "colourAll", [](editor::TextEditor &e) { e.colourAll(Qt::red); }, t.size() },
        { "applyRuns", [&](editor::TextEditor &e) { e.applyRuns({ *record }, seqfile::RunReader {}); }, t.size() },
        { "setContent", [&](editor::TextEditor &e) { e.setContent(fragment); }, 280'000 },
        { "formatCharacters",
            [&](editor::TextEditor &e) { e.formatCharacters([](QChar c) { return c == u'A'; }, bold); }, t.size() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShownEditor view;
        view.ed.setText(t);
        QCoreApplication::processEvents();
        c.act(view.ed);
        EXPECT_EQ(view.ed.length(), c.length);
        view.expectOnlyTheTopLaidOut();
        // Still one step, and its undo pauses as well.
        view.ed.undo();
        EXPECT_EQ(view.ed.text(), t);
        view.expectOnlyTheTopLaidOut();
    }
}

// The rows of a long line kept the width they were cut at: after the editor
// grew, every paragraph of the line ended in a short row, a seam down the
// text; after it shrank, the rows ran past its edge.
TEST(EditorLongLines, RowsStayFullAfterAResize)
{
    ShownEditor view(QTextEdit::WidgetWidth);
    editor::TextEditor &ed = view.ed;
    QTextEdit *shown = view.shown;
    const QString t = dna(60'000, 16) + QStringLiteral("\nACGT\n") + dna(20'000, 17);
    ed.setText(t);
    ed.selectRange(30'001, 7);
    const int firstColumns = shown->lineWrapColumnOrWidth();
    const qreal advance = QFontMetricsF(shown->currentCharFormat().font()).horizontalAdvance(u'A');
    for (const int width : { 900, 500, 700 }) {
        SCOPED_TRACE(width);
        shown->resize(width, 400);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const int columns = shown->lineWrapColumnOrWidth();
        EXPECT_EQ(shown->lineWrapMode(), QTextEdit::FixedColumnWidth);
        EXPECT_GT((columns + 2) * advance, shown->viewport()->width() - 8);
        EXPECT_LE(columns * advance, shown->viewport()->width());
        const QTextDocument *doc = shown->document();
        // A paragraph that the line goes on after must end in a full row.
        qsizetype textPos = 0;
        for (QTextBlock b = doc->begin(); b.next().isValid(); b = b.next()) {
            textPos += b.length() - 1;
            if (t.at(textPos) == u'\n')
                ++textPos;
            else
                EXPECT_EQ((b.length() - 1) % columns, 0) << "paragraph at " << b.position();
        }
        EXPECT_EQ(ed.text(), t);
        EXPECT_EQ(ed.selectionStart(), 30'001);
        EXPECT_EQ(ed.selectedText(), t.mid(30'001, 7));
    }
    EXPECT_NE(shown->lineWrapColumnOrWidth(), firstColumns);
    // The cuts belong to the step that set the text: one undo takes it all.
    ed.undo();
    EXPECT_TRUE(ed.isEmpty());
}

// A long text of short lines holds several lines a paragraph. Each line stays
// whole in one paragraph or, when it grows long, in paragraphs of its own:
// a paragraph that a line goes on after, or that goes on with one, joins no
// other line, through an edit, a resize and an undo.
TEST(EditorLongLines, JoinedLinesStayWholeThroughAnEditAResizeAndUndo)
{
    ShownEditor view(QTextEdit::WidgetWidth);
    editor::TextEditor &ed = view.ed;
    QTextEdit *shown = view.shown;
    const QString t
        = shortLines(1'500, 31) + QStringLiteral("\n") + dna(20'000, 32) + QStringLiteral("\n") + shortLines(300, 33);
    ed.setText(t);
    ASSERT_EQ(ed.text(), t);
    const QTextDocument *doc = shown->document();
    EXPECT_LT(doc->blockCount(), t.count(u'\n') / 4);

    const auto expectWholeLines = [&](const QString &text) {
        ASSERT_EQ(ed.text(), text);
        qsizetype textPos = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const bool joins = b.text().contains(QChar::LineSeparator);
            textPos += b.length() - 1;
            const bool goesOn = b.next().isValid() && text.at(textPos) != u'\n';
            if (b.next().isValid() && !goesOn)
                ++textPos;
            EXPECT_FALSE(joins && goesOn) << "paragraph at " << b.position();
            EXPECT_LE(b.length() - 1, 2 * 4096) << "paragraph at " << b.position();
        }
    };
    // A long run typed into a paragraph of joined lines.
    qsizetype at = 0;
    for (int k = 0; k < 200; ++k)
        at = t.indexOf(u'\n', at) + 1;
    const QString run = dna(9'000, 34);
    ed.replaceRange(at, at, run);
    const QString edited = t.left(at) + run + t.mid(at);
    expectWholeLines(edited);
    ed.selectRange(at - 1, run.size() + 2);
    EXPECT_EQ(plain(ed.selectedText()), edited.mid(at - 1, run.size() + 2));
    for (const int width : { 900, 500 }) {
        SCOPED_TRACE(width);
        shown->resize(width, 400);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        expectWholeLines(edited);
        EXPECT_EQ(ed.selectionStart(), at - 1);
    }
    ed.undo();
    expectWholeLines(t);
    ed.redo();
    expectWholeLines(edited);
}

namespace {

// Every paragraph on screen that its line goes on after ends in a full row.
void expectFullRowsOnScreen(const editor::TextEditor &ed, QTextEdit *shown)
{
    ASSERT_EQ(shown->lineWrapMode(), QTextEdit::FixedColumnWidth);
    const int columns = shown->lineWrapColumnOrWidth();
    const QRect view = shown->viewport()->rect();
    const int first = shown->cursorForPosition(view.topLeft()).block().position();
    const int last = shown->cursorForPosition(view.bottomRight()).block().position();
    const QString text = ed.text();
    qsizetype textPos = 0;
    for (QTextBlock b = shown->document()->begin(); b.next().isValid(); b = b.next()) {
        textPos += b.length() - 1;
        if (text.at(textPos) == u'\n') {
            ++textPos;
        } else if (b.position() >= first && b.position() <= last) {
            EXPECT_EQ((b.length() - 1) % columns, 0) << "paragraph at " << b.position();
        }
    }
}

qsizetype heapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return qsizetype(heap.uordblks + heap.hblkhd);
}

} // namespace

// Letters typed one after another are one step of the undo, as are
// Backspaces; a save between two letters parts them; commands are a step
// each, formats included, and every step can be done again.
TEST(EditorHistory, StepsAreWhatTheUserDidOnce)
{
    ShownEditor view;
    editor::TextEditor &ed = view.ed;
    const QString t = dna(30'000, 21);
    ed.setText(t);
    ed.selectRange(4'100, 0);
    for (Qt::Key k : { Qt::Key_G, Qt::Key_A, Qt::Key_T })
        press(view.shown, k);
    const QString typed = t.left(4'100) + QStringLiteral("gat") + t.mid(4'100);
    ASSERT_EQ(ed.text(), typed);
    pressWith(view.shown, Qt::Key_Backspace, Qt::NoModifier);
    pressWith(view.shown, Qt::Key_Backspace, Qt::NoModifier);
    const QString backspaced = t.left(4'100) + u'g' + t.mid(4'100);
    ASSERT_EQ(ed.text(), backspaced);
    ed.undo();
    EXPECT_EQ(ed.text(), typed);
    ed.undo();
    EXPECT_EQ(ed.text(), t);
    EXPECT_EQ(ed.caretPosition(), 4'100);
    ed.redo();
    EXPECT_EQ(ed.text(), typed);
    EXPECT_EQ(ed.caretPosition(), 4'103);
    ed.redo();
    EXPECT_EQ(ed.text(), backspaced);

    // A save parts the letters typed before it from those after.
    ed.selectRange(10, 0);
    press(view.shown, Qt::Key_C);
    ed.setModified(false);
    press(view.shown, Qt::Key_C);
    ed.undo();
    EXPECT_EQ(ed.text(), backspaced.left(10) + u'c' + backspaced.mid(10));
    ed.undo();
    EXPECT_EQ(ed.text(), backspaced);

    // Commands with formats, undone and done again.
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    ed.formatRanges({ { 8'000, 30 } }, bold);
    ed.replaceRange(100, 104, QStringLiteral("NN\nNN"));
    const QString replaced = ed.text();
    const auto boldAt = [&](qsizetype p) {
        QTextCursor c = view.shown->textCursor();
        ed.selectRange(p, 1);
        const bool b = view.shown->textCursor().charFormat().fontWeight() == QFont::Bold;
        view.shown->setTextCursor(c);
        return b;
    };
    EXPECT_TRUE(boldAt(8'011));
    ed.undo();
    EXPECT_EQ(ed.text(), backspaced);
    EXPECT_TRUE(boldAt(8'010));
    ed.undo();
    EXPECT_FALSE(boldAt(8'010));
    ed.redo();
    ed.redo();
    EXPECT_EQ(ed.text(), replaced);
    EXPECT_TRUE(boldAt(8'011));
    EXPECT_FALSE(boldAt(8'040));
}

// The document kept every text it had ever held for its own undo, and an
// entry per line: a long sequence's commands took many times its size. The
// part's history holds each replaced text once, a byte a letter.
TEST(EditorHistory, ReplacedTextsCostLessThanTheTextsThemselves)
{
    QObject owner;
    editor::TextEditor ed(&owner);
    const qsizetype n = 2'000'000;
    const QString a = dna(n, 22);
    const QString b = dna(n, 23);
    ed.setText(a);
    ed.setText(b);
    ed.setText(a);
    const qsizetype before = heapBytes();
    constexpr int kSteps = 6;
    for (int i = 0; i < kSteps; ++i)
        ed.setText(i % 2 ? a : b);
    const qsizetype rise = heapBytes() - before;
    // Each step keeps what it replaced; as UTF-16 that alone would be 2n.
    EXPECT_LT(rise, kSteps * qsizetype(1.3 * double(n))) << rise / 1'000'000 << " MB";
    for (int i = 0; i < kSteps; ++i)
        ed.undo();
    EXPECT_EQ(ed.text(), a);
}

// Past its bound the history lets its oldest steps go, never the newest:
// the last command can always be undone, however long its text.
TEST(EditorHistory, KeepsTheNewestStepsWithinItsBound)
{
    QObject owner;
    editor::TextEditor ed(&owner);
    EXPECT_EQ(editor::TextEditor::kHistoryBytes, qsizetype(64) << 20);
    ed.setHistoryLimit(1'000'000);
    std::vector<QString> texts;
    for (quint32 i = 0; i < 6; ++i)
        texts.push_back(dna(300'000, 30 + i));
    for (const QString &t : texts)
        ed.setText(t);
    EXPECT_LE(ed.historyBytes(), 1'000'000);
    // Each step holds the 300,000 letters it replaced: three fit.
    for (size_t back = 1; back <= 3; ++back) {
        ed.undo();
        EXPECT_EQ(ed.text(), texts[texts.size() - 1 - back]);
    }
    ed.undo();
    EXPECT_EQ(ed.text(), texts[2]);
    for (int i = 0; i < 3; ++i)
        ed.redo();
    EXPECT_EQ(ed.text(), texts.back());

    ed.setHistoryLimit(100'000);
    EXPECT_GT(ed.historyBytes(), 100'000);
    ed.setText(texts[0]);
    ed.undo();
    EXPECT_EQ(ed.text(), texts.back());
    ed.undo();
    EXPECT_EQ(ed.text(), texts.back());
}

// A paragraph typed into ended in a short row, a seam in the middle of the
// line, until the text was next set; a resize marked the text as changed.
TEST(EditorHistory, RowsOnScreenStayFullAfterTypingPastingAndScrolling)
{
    ShownEditor view(QTextEdit::WidgetWidth);
    editor::TextEditor &ed = view.ed;
    QTextEdit *shown = view.shown;
    const QString t = dna(60'000, 24);
    ed.setText(t);
    ed.setModified(false);
    shown->resize(700, 400);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ed.isModified());
    ed.selectRange(200, 0);
    press(shown, Qt::Key_G);
    press(shown, Qt::Key_A);
    QCoreApplication::processEvents();
    expectFullRowsOnScreen(ed, shown);
    pressWith(shown, Qt::Key_Backspace, Qt::NoModifier);
    pressWith(shown, Qt::Key_Backspace, Qt::NoModifier);
    pressWith(shown, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::processEvents();
    expectFullRowsOnScreen(ed, shown);
    ed.focus();
    QApplication::clipboard()->setText(QStringLiteral("TTTTTTT"));
    ed.selectRange(300, 0);
    shown->paste();
    QCoreApplication::processEvents();
    expectFullRowsOnScreen(ed, shown);
    QString expected = t;
    expected.remove(199, 1);
    expected.insert(299, QStringLiteral("TTTTTTT"));
    EXPECT_EQ(ed.text(), expected);
    for (const int at : { 1, 2, 3, 4 }) {
        SCOPED_TRACE(at);
        shown->verticalScrollBar()->setValue(shown->verticalScrollBar()->maximum() * at / 4);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        expectFullRowsOnScreen(ed, shown);
    }
    EXPECT_EQ(ed.text(), expected);
}

// A whole-text write told Cancel leaves the text, its formats and the
// history as they were, at whichever report it is told: its last report
// comes once the new text is in, and was taken for done.
TEST(EditorHistory, AWriteCancelledAtAnyReportLeavesTextFormatsAndHistory)
{
    const QString before = dna(3'000, 24) + u'\n' + dna(2'000, 25);
    const QString text = dna(900'000, 26);
    const struct {
        const char *name;
        std::function<bool(editor::TextEditor &, const std::function<bool(double)> &)> write;
    } writers[] = {
        { "set whole", [&](editor::TextEditor &ed, const auto &progress) { return ed.setText(text, progress); } },
        { "written in pieces",
            [&](editor::TextEditor &ed, const auto &progress) {
                return ed.writeText(
                    text.size(),
                    [&](const editor::TextEditor::PieceWriter &write) {
                        for (qsizetype at = 0; at < text.size(); at += 100'000)
                            if (!write(text.mid(at, 100'000)))
                                return;
                    },
                    progress);
            } },
    };
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (const auto &w : writers) {
        ShownEditor view;
        editor::TextEditor &ed = view.ed;
        ed.setText(before);
        const QString plainLook = ed.content().toHtml();
        ed.formatRanges({ { 2'990, 40 } }, bold);
        const QString boldLook = ed.content().toHtml();
        ed.setModified(false);
        qsizetype reports = 0;
        {
            editor::TextEditor scratch(&view.owner);
            ASSERT_TRUE(w.write(scratch, [&](double) { return ++reports, true; }));
        }
        ASSERT_GT(reports, 3);
        for (const qsizetype cancelAt : { qsizetype(0), reports / 2, reports - 1 }) {
            SCOPED_TRACE(
                QStringLiteral("%1, Cancel at report %2 of %3").arg(w.name).arg(cancelAt).arg(reports).toStdString());
            qsizetype told = 0;
            EXPECT_FALSE(w.write(ed, [&](double) { return told++ < cancelAt; }));
            EXPECT_EQ(told, cancelAt + 1) << "a report after Cancel";
            ASSERT_TRUE(ed.text() == before);
            EXPECT_EQ(ed.content().toHtml(), boldLook);
            EXPECT_FALSE(ed.isModified());
        }
        // The newest step is still the bold, which undoes and redoes.
        ed.undo();
        EXPECT_EQ(ed.content().toHtml(), plainLook);
        ed.redo();
        EXPECT_EQ(ed.content().toHtml(), boldLook);
    }
}
