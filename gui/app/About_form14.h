#pragma once
// The about box: the program's picture with the makers' texts, a link to
// their page and a close button. Every click on the main window's contact
// panel creates one.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class QLabel;
class QPushButton;

class TForm14 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    /// A new about box, made the current one and shown.
    static TForm14 *open();

    explicit TForm14(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr; ///< the picture under the whole client area
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *AdvSmoothButton1 = nullptr; ///< close
    QPushButton *AdvSmoothButton5 = nullptr; ///< "www"

    /// "www": the makers' page in the browser.
    void AdvSmoothButton5Click();
    /// Closes and releases this about box.
    void AdvSmoothButton1Click();
};

extern QPointer<TForm14> Form14;
