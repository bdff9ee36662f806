// The editor part and the editor-window base: the run list the editor owns,
// the edits windows make through it, and the shared save and search steps.
#include "gui/editor/editorwindow.h"
#include "gui/editor/richtextdocument.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/finddialog.h"
#include "test_responders.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

using namespace yarwick;
using platform::Answer;

namespace {

// Lifts the base window's protected search state, search dialog, language switch and save step
// into public reach so the tests can drive them directly; it adds no behaviour of its own.
class Window : public editor::EditorWindow {
public:
    using EditorWindow::m_search;
    using EditorWindow::searchDialog;
    using EditorWindow::setSpanish;
    using EditorWindow::writeImage;
};

TEST(TextEditorPart, OwnsTheRunListTheFontCommandKeeps)
{
    QObject owner;
    editor::TextEditor ed(&owner);
    ed.setText(QStringLiteral("ACGTACGTAC"));
    // Selects the three letters from position 2, "GTA", which the font command then formats.
    ed.selectRange(2, 3);
    test::ScriptedDialogs dialogs;
    platform::FontChoice bold;
    bold.font.setBold(true);
    bold.color = Qt::red;
    // The scripted dialog hands back this bold red choice in place of a user, so chooseFont sees
    // an accepted answer.
    dialogs.fontAnswers.enqueue(bold);
    ASSERT_TRUE(ed.chooseFont(nullptr, 10));
    // Two records, both over the selected start 2 and length 3.
    EXPECT_EQ(ed.runLines(), QStringList({ "2-r3", "2-B3" }));
    // What a window writes into the list is what the save reads back.
    ed.runLines() = QStringList { QStringLiteral("0-R4"), QStringLiteral("not a record") };
    // runLines() hands out the list itself and runList() parses it, so the line that is no record
    // drops out and one record remains.
    ASSERT_EQ(ed.runList().size(), 1);
    EXPECT_EQ(ed.runList().first().text(), QStringLiteral("0-R4"));
}

TEST(TextEditorPart, OnlyRealEditsReachTheWindow)
{
    struct Case {
        const char *name;
        std::function<void(editor::TextEditor &)> edit;
        QString text;
        bool edited; ///< the window hears of an edit
    };
    // A source document "GGCC" in which only the letter at position 1 is red, for the content case
    // and the colour check below.
    QTextDocument source;
    QTextCursor(&source).insertText(QStringLiteral("GGCC"));
    {
        QTextCursor c(&source);
        c.setPosition(1);
        c.setPosition(2, QTextCursor::KeepAnchor);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        c.mergeCharFormat(red);
    }
    // replaceRange takes a start and an end past the last replaced letter: in "ACGTACGT", 2 to 5
    // is "GTA", so "AC" + "T" + "CGT" gives "ACTCGT" and the window is told. Taking over content
    // is not reported as an edit.
    const Case cases[] = {
        { "range replaced", [](editor::TextEditor &e) { e.replaceRange(2, 5, QStringLiteral("T")); },
            QStringLiteral("ACTCGT"), true },
        { "formatted content taken over",
            [&source](editor::TextEditor &e) { e.setContent(QTextDocumentFragment(&source)); }, QStringLiteral("GGCC"),
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QObject owner;
        editor::TextEditor ed(&owner);
        ed.setText(QStringLiteral("ACGTACGT"));
        int edited = 0;
        QObject::connect(&ed, &editor::TextEditor::edited, [&edited] { ++edited; });
        c.edit(ed);
        EXPECT_EQ(ed.text(), c.text);
        // Only whether the signal came at all is checked, not how many times.
        EXPECT_EQ(edited > 0, c.edited);
    }
    // The taken-over text keeps its own colours.
    QObject owner;
    editor::TextEditor ed(&owner);
    ed.setContent(QTextDocumentFragment(&source));
    // A cursor's character format is that of the letter before it, so position 2 reads the red
    // letter at 1.
    QTextCursor second(ed.widget()->document());
    second.setPosition(2);
    EXPECT_EQ(second.charFormat().foreground().color(), QColor(Qt::red));
}

TEST(EditorWindowBase, RunListIsTheEditorsOwn)
{
    Window w;
    // ListBox4 and the editor's run lines are one list: a write through either is seen by the
    // other, and clearing the editor's run list empties ListBox4.
    w.ListBox4 = QStringList { QStringLiteral("1-b2") };
    EXPECT_EQ(w.editor().runLines(), QStringList({ "1-b2" }));
    w.editor().setRunList({});
    EXPECT_TRUE(w.ListBox4.isEmpty());
}

TEST(EditorWindowBase, FailedSaveSaysSoInTheWindowsLanguageAndKeepsTheChange)
{
    QTemporaryDir dir;
    // The subfolders are never made, so the write cannot open its file.
    const QString path = dir.filePath(QStringLiteral("missing/folder/x.YWK"));
    for (const bool es : { false, true }) {
        SCOPED_TRACE(es ? "es" : "en");
        Window w;
        w.setSpanish(es);
        w.editor().setText(QStringLiteral("ACGT"));
        w.ListBox1 = seqfile::SequenceFileTemplate();
        test::ScriptedMessages boxes;
        boxes.expect(es ? QStringLiteral("No se pudo guardar") : QStringLiteral("could not be saved"));
        // The failed save reports false and leaves the editor marked modified, so the change is
        // still there to save again.
        EXPECT_FALSE(w.writeImage(path));
        EXPECT_TRUE(w.editor().isModified());
    }
}

TEST(EditorWindowBase, ReplaceSearchGoesOnWhereTheWindowsRuleSays)
{
    struct Case {
        qsizetype restart;
        qsizetype nextMatch; ///< after the end message
    };
    for (const Case c : { Case { 0, 0 }, Case { 1, 2 } }) {
        SCOPED_TRACE(c.restart);
        Window w;
        // Where the search goes on after the end message: in "AGA", restart 0 finds the A at 0
        // again, while restart 1 skips it and lands on the A at 2.
        w.m_search.replaceRestart = c.restart;
        w.m_search.dialogKeepsClear = false;
        w.editor().setText(QStringLiteral("AGA"));
        // Asked with true, the base hands back its replace dialog, ReplaceDialog1.
        platform::FindReplaceDialog *d = w.searchDialog(true);
        ASSERT_EQ(d, w.ReplaceDialog1);
        d->setFindText(QStringLiteral("A"));
        test::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("End of Document Reached!"));
        for (const qsizetype at : { qsizetype(0), qsizetype(2) }) {
            emit d->findNext();
            EXPECT_EQ(w.editor().selectionStart(), at);
        }
        // The third search finds nothing past 2 and shows the expected message; the fourth starts
        // over from the restart position.
        emit d->findNext(); // past the last match: the end message
        emit d->findNext();
        EXPECT_EQ(w.editor().selectionStart(), c.nextMatch);
        EXPECT_EQ(w.editor().selectedText(), QStringLiteral("A"));
    }
}

// A window of a made-up kind: one caption row of the kind, one of its own,
// and instance rows made at run time, more than a vector would hold
// without moving its texts.
constexpr CaptionText kKindCaptions[] = { { u"Kind", u"Kind", u"Tipo" } };
// This row has no Spanish text, so in Spanish the control keeps whatever it last showed.
constexpr CaptionText kOwnCaptions[] = { { u"Own", u"Own", {} } };

class ShapedWindow : public editor::EditorWindow {
public:
    ShapedWindow()
        : EditorWindow(
            editor::EditorShape { .commandCaptions = {}, .captions = kKindCaptions, .ownCaptions = kOwnCaptions })
    {
        // The central widget must be set first, because button() parents new buttons to it.
        auto *central = new QWidget;
        setCentralWidget(central);
        for (const QString &name : { QStringLiteral("Kind"), QStringLiteral("Own") })
            button(name)->setText(QStringLiteral("as designed"));
        placeRecordPanel(new editor::RecordPanel(editor::RecordPanel::sequenceFields(), central));
        // The row with an empty name gives the window title, "Window" or "Ventana".
        instanceCaptions().add(QString(), QStringLiteral("Window"), QStringLiteral("Ventana"));
        // Forty instance buttons, made without text. Each odd one has no Spanish text.
        for (int n = 0; n < 40; ++n) {
            const QString name = QStringLiteral("Instance%1").arg(n);
            button(name);
            instanceCaptions().add(
                name, QStringLiteral("one %1").arg(n), n % 2 ? QString() : QStringLiteral("uno %1").arg(n));
        }
    }
    // Finds a button by object name or makes one, so each name maps to one button however often it
    // is asked for.
    QPushButton *button(const QString &name)
    {
        if (auto *b = findChild<QPushButton *>(name))
            return b;
        auto *b = new QPushButton(centralWidget());
        b->setObjectName(name);
        return b;
    }
    using EditorWindow::applyEditorLanguage;
    using EditorWindow::setSpanish;
};

TEST(EditorWindowBase, LanguageStepAppliesTheShapesTablesThenTheInstanceRows)
{
    struct Case {
        bool spanish;
        const char *kind, *own, *title, *first, *odd, *record, *name;
    };
    // An empty Spanish text leaves the control as the English step left it.
    const Case cases[] = {
        { true, "Tipo", "as designed", "Ventana", "uno 0", "", "Datos de secuencia", "Nombre" },
        { false, "Kind", "Own", "Window", "one 0", "one 39", "Sequence data", "Name" },
        { true, "Tipo", "Own", "Ventana", "uno 0", "one 39", "Datos de secuencia", "Nombre" },
    };
    // One window runs through all three cases in order. Spanish first, before any English step,
    // shows which controls lack Spanish text: they keep their designed text, or stay blank for
    // instance buttons. The last case shows they keep the English text after an English step.
    ShapedWindow w;
    // Cleared so that a name appearing proves the language step wrote it.
    w.Edit1->clear();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spanish ? "es" : "en");
        w.setSpanish(c.spanish);
        w.applyEditorLanguage();
        EXPECT_EQ(w.LabelIdioma, c.spanish ? QStringLiteral("Es") : QStringLiteral("En"));
        EXPECT_EQ(w.button(QStringLiteral("Kind"))->text(), QString::fromUtf8(c.kind));
        EXPECT_EQ(w.button(QStringLiteral("Own"))->text(), QString::fromUtf8(c.own));
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.button(QStringLiteral("Instance0"))->text(), QString::fromUtf8(c.first));
        EXPECT_EQ(w.button(QStringLiteral("Instance39"))->text(), QString::fromUtf8(c.odd));
        EXPECT_EQ(w.AdvSmoothPanel1->title(), QString::fromUtf8(c.record));
        EXPECT_EQ(w.Edit1->text(), QString::fromUtf8(c.name));
    }
}

} // namespace

// A long text of short lines shares paragraphs in the editor; the rich text
// that is saved has a paragraph a line all the same, with the runs' formats.
TEST(TextEditorPart, JoinedLinesAreParagraphsInTheSavedRichText)
{
    QObject owner;
    editor::TextEditor ed(&owner);
    QStringList lines;
    // Line i is the first 1 + i % 10 letters of "ACGTACGTAC" five times over, so lines run from 5
    // to 50 letters.
    for (int i = 0; i < 3000; ++i)
        lines << QStringLiteral("ACGTACGTAC").left(1 + i % 10).repeated(5);
    const QString text = lines.join(u'\n');
    ed.setText(text);
    // Fewer than 750 paragraphs for 3000 lines proves that many lines share one paragraph.
    ASSERT_LT(ed.widget()->document()->blockCount(), lines.size() / 4);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // Bold over the end of the first line and the start of the second.
    ed.formatRanges({ editing::Span { lines[0].size() - 2, 5 } }, bold);
    const rtf::Document saved = editor::richTextOf(*ed.widget()->document());
    ASSERT_EQ(saved.paragraphs.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        ASSERT_EQ(saved.paragraphs[i].text(), lines[i]) << i;
    ASSERT_EQ(saved.paragraphs[0].runs.size(), 2);
    EXPECT_TRUE(saved.paragraphs[0].runs[1].format.bold);
    EXPECT_EQ(saved.paragraphs[0].runs[1].text, QStringLiteral("AA"));
    EXPECT_TRUE(saved.paragraphs[1].runs[0].format.bold);
    EXPECT_EQ(saved.paragraphs[1].runs[0].text, QStringLiteral("AC"));
}
