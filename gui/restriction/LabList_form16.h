#pragma once
// The laboratory enzyme list: the subset of the enzyme catalogue that a
// laboratory keeps, loaded from and saved to an enzyme list file.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class QLineEdit;
class QListWidget;
class QPushButton;
class TForm2;

class TForm16 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);

    QPushButton *ButtonABRIR = nullptr; ///< "Open" toggle
    QLineEdit *Edit6 = nullptr; ///< path of the list file (hidden until one is opened)
    QListWidget *CheckListBox1 = nullptr; ///< the enzyme catalogue, grayed = selected
    QListWidget *CheckListBox2 = nullptr; ///< the laboratory list, one entry text per item

    /// The restriction window that created this one, if any.
    QPointer<TForm2> Opener;

    /// Shows the list file just opened by the main window (its path from
    /// the main window's Edit6) and selects in the catalogue, for every item
    /// of the list, the first entry whose whole text equals it, ignoring case.
    void BtnAbrirExtClick();
};

extern QPointer<TForm16> Form16;
