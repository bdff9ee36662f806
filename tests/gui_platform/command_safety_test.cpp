// Failures inside a command end the command, not the program; the find
// dialog starts at its text field every time it opens; a box is never too
// narrow for its caption.
#include "gui/platform/application.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/messages.h"
#include "test_responders.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <new>

using namespace yarwick;

namespace {

// Throws std::bad_alloc for a QEvent::User event and passes every other event to QObject as usual.
class FailingHandler : public QObject {
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::bad_alloc();
        return QObject::event(e);
    }
};

// Sends a press and then a release at the button's centre, with local and global positions,
// straight to the button; the release is what makes QPushButton emit clicked.
void clickWithTheMouse(QPushButton *button)
{
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
}

} // namespace

TEST(CommandFailure, OutOfMemoryInAHandlerEndsTheCommandWithAMessage)
{
    // The catching of failures in handlers is expected of platform::Application, so the running
    // application object must be one.
    ASSERT_NE(qobject_cast<platform::Application *>(QCoreApplication::instance()), nullptr);
    test::ScriptedMessages boxes;
    // Each expect queues one anticipated box: one for this event and two for the two clicks below,
    // three in all.
    boxes.expect(platform::outOfMemoryText());
    FailingHandler handler;
    QEvent event(QEvent::User);
    // sendEvent returns false: the bad_alloc did not escape, and the event counts as unhandled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&handler, &event));

    // A button's command, pressed with the mouse, twice.
    boxes.expect(platform::outOfMemoryText()).expect(platform::outOfMemoryText());
    QPushButton button(QStringLiteral("Analyze"));
    button.show();
    int after = 0;
    // clicked throws on every release while pressed counts presses, so a count of 2 shows the
    // second click was still delivered after the first one threw.
    QObject::connect(&button, &QPushButton::clicked, [] { throw std::bad_alloc(); });
    QObject::connect(&button, &QPushButton::pressed, [&after] { ++after; });
    clickWithTheMouse(&button);
    clickWithTheMouse(&button);
    EXPECT_EQ(after, 2); // the program goes on taking commands
    EXPECT_EQ(boxes.shown.size(), 3);
}

TEST(FindReplaceDialog, EveryOpeningStartsAtTheTextFieldWithFindNextAsDefault)
{
    platform::FindReplaceDialog dialog(platform::FindReplaceDialog::Mode::Replace);
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("findText"));
    auto *next = dialog.findChild<QPushButton *>(QStringLiteral("findNext"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("cancel"));
    ASSERT_TRUE(field && next && cancel);
    // Three openings check that focus and default button are set again on each show, not only at
    // construction.
    for (int opening = 0; opening < 3; ++opening) {
        dialog.show();
        // The dialog has to be the active window before focusWidget reports the field.
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(dialog.focusWidget(), field) << "opening " << opening;
        EXPECT_TRUE(next->isDefault()) << "opening " << opening;
        EXPECT_FALSE(cancel->isDefault()) << "opening " << opening;
        // The user leaves with the mouse on Cancel, which takes the focus.
        cancel->setFocus(Qt::MouseFocusReason);
        cancel->click();
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(MessageBoxes, TheBoxIsWideEnoughForItsCaption)
{
    int width = 0;
    // inform blocks in a modal box; this zero-delay timer runs from the box's event loop, reads
    // the active modal widget's width and closes it so inform returns.
    QTimer::singleShot(0, [&width] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            width = box->width();
            box->close();
        }
    });
    platform::inform(
        QStringLiteral("Replace Text"), QStringLiteral("Finished searching text.\r\n0 replacements made."));
    EXPECT_GE(width, platform::boxWidthForCaption(QStringLiteral("Replace Text")));
}
