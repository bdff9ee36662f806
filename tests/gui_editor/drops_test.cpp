// Text moved by mouse between editors: a drop from elsewhere is a copy that
// goes in where it lands, text dragged out of an editor stays there unless
// it is dropped back into it, and a drag within one editor moves, in every
// kind of editor window.
#include "gui/app/Inicio_form1.h"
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
};

const std::vector<EditorKind> &editorKinds()
{
    static const std::vector<EditorKind> kinds {
        { "main window", [] { return Form1->RichEdit1; }, QStringLiteral("ACGT") },
        { "sequence window",
            [] {
                Form1->BitOPENSEQ2->click();
                return Form10->RichEdit1;
            },
            QStringLiteral("ACGT") },
        { "protein window",
            [] {
                Form1->BitPROTEIN->click();
                return Form29->RichEdit1;
            },
            QStringLiteral("MKWV") },
        { "primer window",
            [] {
                Form1->BitOPENPRIMERS->click();
                return Form23->RichEdit2;
            },
            QStringLiteral("ACGT") },
        { "two-sequence editor",
            [] {
                Form1->BitCompare->click();
                return Form43->RichEdit1;
            },
            QStringLiteral("ACGT") },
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
        const QString before = kind.letters.repeated(3);
        edit->setPlainText(before);
        QMimeData data;
        data.setText(kind.letters.left(2));
        const QPoint at = pointBefore(edit, 5);
        test::ScriptedMessages none;
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(enter.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(edit->viewport(), &enter);
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(edit->viewport(), &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        EXPECT_EQ(edit->toPlainText(), before.left(5) + kind.letters.left(2) + before.mid(5));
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
