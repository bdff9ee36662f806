#pragma once
// The drawing window: a bitmap canvas for vector and sequence maps. The main
// window's "Draw vector" button creates one at each press.

#include <QMainWindow>
#include <QPointer>

class QMenuBar;
class QTextEdit;

class TForm41 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);

    QTextEdit *RichEdit1 = nullptr; ///< the window's text editor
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

extern QPointer<TForm41> Form41;
