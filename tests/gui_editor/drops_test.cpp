// Text moved by mouse between editors: a drop from elsewhere is a copy that
// goes in where it lands, text dragged out of an editor stays there unless
// it is dropped back into it, a drag within one editor moves, and the
// window's check of a drop asks and tells only once the drag is over, in
// every kind of editor window.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/dragging.h"
#include "gui/platform/windows.h"
#include "gui/primers/Primers_form23.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "test_responders.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>

using namespace yarwick;

namespace {

struct EditorKind {
    const char *name;
    /// Opens the window from the started program; returns its editor.
    std::function<QTextEdit *()> open;
    /// Letters the editor takes without a word from its type check.
    QString letters;
    /// What the type check says of a legend's line dropped in.
    const char *typeMessage;
};

const std::vector<EditorKind> &editorKinds()
{
    static const std::vector<EditorKind> kinds {
        { "main window", [] { return Form1->RichEdit1; }, QStringLiteral("ACGT"),
            "has deleted numbers and labelled characters" },
        { "sequence window",
            [] {
                Form1->BitOPENSEQ2->click();
                return Form10->RichEdit1;
            },
            QStringLiteral("ACGT"), "Do you want to label other characters than A,G,C,T?" },
        { "protein window",
            [] {
                Form1->BitPROTEIN->click();
                return Form29->RichEdit1;
            },
            QStringLiteral("MKWV"), "Do you want to label other characters than aminoacids?" },
        { "primer window",
            [] {
                Form1->BitOPENPRIMERS->click();
                return Form23->RichEdit2;
            },
            QStringLiteral("ACGT"), "are neither nucleotides nor aminoacids" },
        { "two-sequence editor",
            [] {
                Form1->BitCompare->click();
                return Form43->RichEdit1;
            },
            QStringLiteral("ACGT"), "Sequence A contains characters that are neither" },
    };
    return kinds;
}

// The point of the viewport where a drop lands before the character at
// the position.
QPoint pointBefore(const QTextEdit *edit, int position)
{
    QTextCursor c(edit->document());
    c.setPosition(position);
    return edit->cursorRect(c).center();
}

// Selects a stretch of the editor, presses the left button inside it and
// moves the mouse far enough to start a drag.
void dragStretch(QTextEdit *edit, int start, int length)
{
    QTextCursor c(edit->document());
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
    QWidget *viewport = edit->viewport();
    const QPointF at = QPointF(pointBefore(edit, start + 1)) + QPointF(2, 0);
    QMouseEvent press(
        QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    const QPointF away = at + QPointF(0, 3 * QApplication::startDragDistance());
    QMouseEvent move(
        QEvent::MouseMove, away, viewport->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

struct Dropped {
    QString before; ///< what the editor held
    Qt::DropAction entered; ///< the action offered as the drag entered
    bool accepted;
    Qt::DropAction action; ///< the action the drop took
};

// Another program's text (proposed as a move with Shift) dropped before the
// sixth letter of an editor that holds the letters three times.
Dropped dropFromElsewhere(QTextEdit *edit, const QString &letters, const QString &text, Qt::KeyboardModifiers keys)
{
    Dropped d { letters.repeated(3), Qt::IgnoreAction, false, Qt::IgnoreAction };
    edit->setPlainText(d.before);
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    const QPoint at = pointBefore(edit, 5);
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(edit->viewport(), &enter);
    d.entered = enter.dropAction();
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(edit->viewport(), &drop);
    d.accepted = drop.isAccepted();
    d.action = drop.dropAction();
    return d;
}

void undo(QTextEdit *edit)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(edit, &key);
}

// Each kind of editor is tried in a program of its own.
class MouseMoves : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({});
        startAgain();
    }
    void TearDown() override { platform::releaseAllWindows(); }
    static void startAgain()
    {
        platform::releaseAllWindows();
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
        Form1->show();
    }
};

} // namespace

// Text dragged in from another window or program, which the desktop
// proposes to move, is taken as a copy at the point where it is dropped.
TEST_F(MouseMoves, ADropFromElsewhereIsACopyWhereItLands)
{
    for (const EditorKind &kind : editorKinds()) {
        SCOPED_TRACE(kind.name);
        QTextEdit *edit = kind.open();
        ASSERT_TRUE(edit);
        test::ScriptedMessages none;
        const Dropped dropped = dropFromElsewhere(edit, kind.letters, kind.letters.left(2), Qt::ShiftModifier);
        EXPECT_EQ(dropped.entered, Qt::CopyAction);
        EXPECT_TRUE(dropped.accepted);
        EXPECT_EQ(dropped.action, Qt::CopyAction);
        EXPECT_EQ(edit->toPlainText(), dropped.before.left(5) + kind.letters.left(2) + dropped.before.mid(5));
        startAgain();
    }
}

// Sixty bases dragged out of Sequence 1 into any other editor, or into a
// field that answers with a move, stay in Sequence 1.
TEST_F(MouseMoves, TextDraggedOutOfAnEditorStaysThere)
{
    const QString sequence1 = QStringLiteral("ACGTTGCAAC").repeated(61);
    const QString bases = sequence1.mid(100, 60);
    struct Target {
        const char *name;
        /// Opens the window; returns the widget that takes the drop and
        /// what it holds afterwards.
        std::function<std::pair<QWidget *, std::function<QString()>>()> open;
    };
    std::vector<Target> targets;
    for (const EditorKind &kind : editorKinds()) {
        if (kind.letters != u"ACGT" || kind.name == std::string("main window"))
            continue;
        targets.push_back({ kind.name, [&kind] {
                               QTextEdit *edit = kind.open();
                               return std::pair { static_cast<QWidget *>(edit->viewport()),
                                   std::function<QString()>([edit] { return edit->toPlainText(); }) };
                           } });
    }
    targets.push_back({ "primer field", [] {
                           Form1->BitOPENPRIMERS->click();
                           QLineEdit *field = Form23->EditEnterPrimer;
                           return std::pair { static_cast<QWidget *>(field),
                               std::function<QString()>([field] { return field->text(); }) };
                       } });
    for (const Target &target : targets) {
        SCOPED_TRACE(target.name);
        const auto [into, text] = target.open();
        ASSERT_TRUE(into);
        Form1->setEditorText(sequence1);
        test::ScriptedMessages none;
        test::DropOn desktop(into, into->rect().center());
        dragStretch(Form1->RichEdit1, 100, 60);
        EXPECT_EQ(desktop.carried, 1);
        EXPECT_EQ(Form1->editor().text(), sequence1);
        EXPECT_TRUE(text().contains(bases)) << text().toStdString();
        startAgain();
    }
}

// A stretch dragged within one editor leaves its place and goes in where it
// is dropped, and one undo puts it back.
TEST_F(MouseMoves, ADragWithinOneEditorMoves)
{
    for (const EditorKind &kind : editorKinds()) {
        SCOPED_TRACE(kind.name);
        QTextEdit *edit = kind.open();
        ASSERT_TRUE(edit);
        const QString a = kind.letters.left(1).repeated(4);
        const QString b = kind.letters.mid(1, 1).repeated(4);
        const QString c = kind.letters.mid(2, 1).repeated(4);
        edit->setPlainText(a + b + c);
        test::ScriptedMessages none;
        {
            test::DropOn desktop(edit->viewport(), pointBefore(edit, 12));
            dragStretch(edit, 4, 4);
            EXPECT_EQ(desktop.carried, 1);
        }
        EXPECT_EQ(edit->toPlainText(), a + c + b);
        undo(edit);
        EXPECT_EQ(edit->toPlainText(), a + b + c);
        startAgain();
    }
}

namespace {

// Answers every box (OK, or No to a question) and notes whether a drag
// event was being handled when it opened.
class BoxesSeen : public platform::MessageResponder {
public:
    BoxesSeen() { m_previous = platform::setMessageResponder(this); }
    ~BoxesSeen() override { platform::setMessageResponder(m_previous); }
    platform::Answer answer(const platform::MessageBox &box) override
    {
        texts << box.text;
        insideADrag = insideADrag || platform::handlingDrag();
        return box.buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::No;
    }
    qsizetype count(const char *part) const
    {
        return std::count_if(texts.cbegin(), texts.cend(), [part](const QString &t) { return t.contains(part); });
    }
    QStringList texts;
    bool insideADrag = false;

private:
    platform::MessageResponder *m_previous = nullptr;
};

} // namespace

// A legend's line dropped in from a text that is not an editor: it goes in
// where it lands while the drop is handled, the check's message opens once
// the drop has returned, and one undo takes back the drop and what the
// check did to it.
TEST_F(MouseMoves, TheCheckOfADropSpeaksOnlyOnceTheDropIsOver)
{
    const QString legend = QStringLiteral("B= C or  G or T");
    for (const EditorKind &kind : editorKinds()) {
        SCOPED_TRACE(kind.name);
        QTextEdit *edit = kind.open();
        ASSERT_TRUE(edit);
        BoxesSeen boxes;
        const Dropped dropped = dropFromElsewhere(edit, kind.letters, legend, Qt::NoModifier);
        EXPECT_TRUE(dropped.accepted);
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'|').toStdString();
        EXPECT_EQ(edit->toPlainText(), dropped.before.left(5) + legend + dropped.before.mid(5));
        QCoreApplication::processEvents();
        EXPECT_FALSE(boxes.insideADrag);
        EXPECT_EQ(boxes.count(kind.typeMessage), 1) << boxes.texts.join(u'|').toStdString();
        undo(edit);
        EXPECT_EQ(edit->toPlainText(), dropped.before);
        startAgain();
    }
}
