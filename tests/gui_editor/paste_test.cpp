// A paste, whichever way the text comes in: a long text goes in with
// progress and Cancel, Cancel leaves the editor as it was, and a paste that
// is done is one step of the history. A drop shows no box while the drag
// runs: its text goes in whole.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/mouseselection.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "random_dna.h"
#include "test_responders.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

using namespace yarwick;

namespace {

enum class Way { Keys, Menu, Drop, MiddleClick };

// The text comes in as the user brings it; a drop and a middle click land
// at the start of the text.
void bring(Way way, QTextEdit *edit, const QMimeData &data)
{
    QWidget *viewport = edit->viewport();
    const QPointF at(1, 1);
    const QPointF global(viewport->mapToGlobal(at));
    switch (way) {
    case Way::Keys: {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(edit, &down);
        break;
    }
    case Way::Menu:
        for (QAction *action : Form1->PopupMenu1->actions())
            if (action->text() == QStringLiteral("Paste"))
                action->trigger();
        break;
    case Way::Drop: {
        // The drag enters first: it is where it enters that it drops.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        // The drag is over: what follows the drop runs.
        QCoreApplication::processEvents();
        break;
    }
    case Way::MiddleClick: {
        const QMimeData *desktops = platform::setMouseSelection(&data);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        platform::setMouseSelection(desktops);
        break;
    }
    }
}

QColor colourAt(const QTextEdit *edit, int position)
{
    QTextCursor c(edit->document());
    c.setPosition(position + 1);
    return c.charFormat().foreground().color();
}

} // namespace

TEST(LongPaste, GoesInWithProgressAndCancelLeavesTheEditorAsItWas)
{
    TForm1::setCommandLine({});
    root::createStartupWindows();
    Form1->show();
    QApplication::setActiveWindow(Form1);
    const QString before = test::randomDna(3'000, 1);
    const QString pasted = test::randomDna(600'000, 2);
    QApplication::clipboard()->setText(pasted);
    QMimeData data;
    data.setText(pasted);
    QTextCharFormat red;
    red.setForeground(Qt::red);
    struct Case {
        const char *name;
        Way way;
        QString after; ///< the text once the paste is done
    };
    // The keys and the menu replace the selection; a drop and a middle click
    // go in where they land.
    const QString replaced = before.left(100) + pasted + before.mid(150);
    const Case cases[] = {
        { "keys", Way::Keys, replaced },
        { "menu", Way::Menu, replaced },
        { "drop", Way::Drop, pasted + before },
        { "middle click", Way::MiddleClick, pasted + before },
    };
    for (const Case &c : cases) {
        for (const double cancelAt : { 0.5, 2.0 }) {
            SCOPED_TRACE(QStringLiteral("%1, cancel at %2").arg(c.name).arg(cancelAt).toStdString());
            Form1->setEditorText(QString());
            Form1->setEditorText(before);
            Form1->editor().formatRanges({ editing::Span { 10, 5 } }, red);
            Form1->editor().selectRange(100, 50);
            Form1->RichEdit1->setFocus();
            if (!Form1->RichEdit1->hasFocus())
                GTEST_SKIP() << "no focus on this platform";
            test::ScriptedMessages none;
            test::ScriptedProgress progress;
            progress.cancelAt = cancelAt;
            bring(c.way, Form1->RichEdit1, data);
            const bool dropped = c.way == Way::Drop;
            ASSERT_EQ(progress.fractions.isEmpty(), dropped);
            if (cancelAt > 1.0 || dropped) {
                EXPECT_EQ(Form1->editor().text(), c.after);
                EXPECT_TRUE(dropped || progress.fractions.last() == 1.0);
                // The caret waits at the start, and the text is laid out as
                // it comes into view, not all at once to find the caret.
                EXPECT_EQ(Form1->RichEdit1->textCursor().position(), 0);
                const QTextLayout *last = Form1->RichEdit1->document()->lastBlock().layout();
                EXPECT_TRUE(!last || last->lineCount() == 0) << "the whole text was laid out";
                // One step back: the text and its colour as they were.
                Form1->editor().undo();
                EXPECT_EQ(Form1->editor().text(), before);
                EXPECT_EQ(colourAt(Form1->RichEdit1, 12), QColor(Qt::red));
                continue;
            }
            EXPECT_EQ(Form1->editor().text(), before);
            EXPECT_EQ(colourAt(Form1->RichEdit1, 12), QColor(Qt::red));
            // The history goes on as before: the last step is the colour.
            Form1->editor().undo();
            EXPECT_EQ(Form1->editor().text(), before);
            EXPECT_NE(colourAt(Form1->RichEdit1, 12), QColor(Qt::red));
        }
    }
    platform::releaseAllWindows();
}
