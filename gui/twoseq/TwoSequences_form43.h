#pragma once
// The two-sequence window: two editable sequences A and B side by side. The
// main window's "Two sequences" button creates one at each press.

#include <QMainWindow>
#include <QPointer>

class QMenuBar;

class TForm43 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);

    QMenuBar *MainMenu1 = nullptr;
    QMenuBar *MainMenuEs = nullptr;
    QString LabelIdioma; ///< the window's language flag

    /// Spanish texts and menu when the main window's flag reads "Es";
    /// otherwise nothing.
    void BtnIDIOMAClick();

    /// The menu bar in use (MainMenu1 or MainMenuEs) and its switch.
    QMenuBar *menu() const;
    void setMenu(QMenuBar *menu);
};

extern QPointer<TForm43> Form43;
