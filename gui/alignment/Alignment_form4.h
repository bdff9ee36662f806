#pragma once
// The alignment window: two sequences A and B and the tools that take a
// pair. One is created at start-up; the main window's "Align" button only
// shows the current one.

#include <QMainWindow>
#include <QPointer>

class QMenuBar;

class TForm4 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    QMenuBar *MainMenu1 = nullptr;
    QMenuBar *MainMenuEs = nullptr;
    QString LabelIdioma; ///< the window's language flag

    /// Spanish texts and menu when the main window's flag reads "Es";
    /// otherwise nothing.
    void ButtonIDIOMAClick();

    /// The menu bar in use (MainMenu1 or MainMenuEs) and its switch.
    QMenuBar *menu() const;
    void setMenu(QMenuBar *menu);
};

extern QPointer<TForm4> Form4;
