// Drags that arrive: nothing asks or tells while a drag event is handled,
// and the widget a drag started from gets the release of the button.
#include "gui/platform/dragging.h"
#include "gui/platform/messages.h"

#include "test_responders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWindow>

using namespace yarwick;

namespace {

// Drops text on a widget as the desktop does: it enters, then drops.
void dropOn(QWidget *target, QPoint at, const QString &text)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

// A field whose change handler asks a question: the dropped text is in the
// field when the drop returns, the handler runs once the drag is over,
// with the text it would have had, and the field's undo takes the drop back.
TEST(Drops, AFieldTellsOfADroppedTextOnceTheDragIsOver)
{
    QLineEdit field(QStringLiteral("20"));
    QStringList edited;
    QStringList changed;
    bool askedInsideADrag = false;
    QObject::connect(&field, &QLineEdit::textEdited, [&](const QString &t) { edited << t; });
    QObject::connect(&field, &QLineEdit::textChanged, [&](const QString &t) {
        changed << t;
        askedInsideADrag = askedInsideADrag || platform::handlingDrag();
        platform::ask(QStringLiteral("YWKPrimer"), QStringLiteral("Not a number: ") + t, platform::Buttons::YesNo);
    });
    test::ScriptedMessages boxes;
    dropOn(&field, field.rect().center(), QStringLiteral("abc"));
    EXPECT_EQ(field.text(), "20abc");
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
    boxes.expect("Not a number: 20abc", platform::Answer::No);
    QCoreApplication::processEvents();
    EXPECT_EQ(edited, QStringList { "20abc" });
    EXPECT_EQ(changed, QStringList { "20abc" });
    EXPECT_FALSE(askedInsideADrag);
    boxes.expect("Not a number: 20", platform::Answer::No);
    field.undo();
    EXPECT_EQ(field.text(), "20");
}

// A message with OK alone that something asks for inside a drop opens once
// the drop is over; the one asking goes on as if OK was pressed.
TEST(Drops, AMessageAskedInsideADropOpensAfterIt)
{
    struct Target : QWidget {
        Target() { setAcceptDrops(true); }
        void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
        void dropEvent(QDropEvent *event) override
        {
            event->acceptProposedAction();
            answer = platform::ask(QStringLiteral("Yarwick"), event->mimeData()->text(), platform::Buttons::Ok);
        }
        platform::Answer answer = platform::Answer::Cancel;
    } target;
    test::ScriptedMessages boxes;
    dropOn(&target, QPoint(1, 1), QStringLiteral("dropped"));
    EXPECT_EQ(target.answer, platform::Answer::Ok);
    EXPECT_TRUE(boxes.shown.isEmpty());
    boxes.expect("dropped");
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1);
}

// The toolkit hands the release that ends a drag to the window the drag
// started from, where no widget takes it. The text view the drag started
// from gets it: it stops selecting, and a later move with no button down
// starts nothing.
TEST(Drops, TheReleaseThatEndsADragReachesItsSource)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *legend = new QPlainTextEdit(QStringLiteral("B= C or  G or T"));
    legend->setReadOnly(true);
    layout->addWidget(legend);
    window.show();
    QWidget *viewport = legend->viewport();
    int releases = 0;
    struct Count : QObject {
        int &n;
        explicit Count(int &count)
            : n(count)
        {
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            n += event->type() == QEvent::MouseButtonRelease;
            return false;
        }
    } count(releases);
    viewport->installEventFilter(&count);
    const QPointF at(5, 5);
    QMouseEvent press(
        QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    ASSERT_TRUE(window.windowHandle());
    const QPointF global = viewport->mapToGlobal(QPointF(400, 5));
    const QPointF inWindow = window.windowHandle()->mapFromGlobal(global);
    QMouseEvent handedOn(
        QEvent::MouseButtonRelease, inWindow, inWindow, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &handedOn);
    EXPECT_EQ(releases, 1);
    // Only once: a release a widget took is not handed on again.
    QApplication::sendEvent(window.windowHandle(), &handedOn);
    EXPECT_EQ(releases, 1);
}
