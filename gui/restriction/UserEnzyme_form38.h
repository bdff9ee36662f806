#pragma once
// The user-enzyme window: a recognition site and a name typed by the user,
// for an enzyme the catalogue lacks, cut in the restriction window that
// created it.

#include "gui/platform/toolwindow.h"
#include "gui/restriction/restrictiontarget.h"
#include <QPointer>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm38 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm38(QWidget *parent = nullptr);

    /// A new window made the current one (Form38) and shown centred, acting
    /// on the restriction window given.
    static TForm38 *open(yarwick::restriction::RestrictionTarget *opener);

    /// The restriction window that created this one; it acts on that window.
    yarwick::restriction::TargetRef Opener;

    QPushButton *ButtonCERRAR = nullptr;
    QFrame *Panel7 = nullptr;
    QFrame *Panel9 = nullptr;
    QLabel *AdvSmoothLabel1 = nullptr;
    QLineEdit *Edit1 = nullptr; ///< the recognition site, as typed
    QLabel *AdvSmoothLabel2 = nullptr;
    QLineEdit *Edit2 = nullptr; ///< the enzyme's name, as typed
    QPushButton *ButtonCUT = nullptr;

    /// The language step, also run at every show.
    void ButtonIDIOMAClick();
    /// Cuts with the typed enzyme when both fields hold text, then hides.
    void ButtonCUTClick();
    void ButtonCERRARClick();
};

extern QPointer<TForm38> Form38;
