// Start-up shows no stray window: a control made without a parent and shown
// before it has one flashes up as a window of its own.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QStringList>

using namespace yarwick;

namespace {

/// Records every widget shown as a window of its own that is no window kind.
class StrayWindows : public QObject {
public:
    StrayWindows() { qApp->installEventFilter(this); }
    ~StrayWindows() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && !qobject_cast<QMainWindow *>(w) && !qobject_cast<QDialog *>(w)
                && !(w->windowFlags() & (Qt::Popup | Qt::ToolTip)))
                shown << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TEST(StartUp, NoControlFlashesUpAsAWindowOfItsOwn)
{
    StrayWindows strays;
    TForm1::setCommandLine({});
    root::createStartupWindows();
    Form1->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(strays.shown.isEmpty()) << strays.shown.join(QStringLiteral(", ")).toStdString();
    platform::releaseAllWindows();
}
