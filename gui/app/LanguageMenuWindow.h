#pragma once
// A tool window with an English and a Spanish main menu whose language
// operation follows the main window's flag only towards Spanish.

#include <QMainWindow>

class QMenuBar;

class LanguageMenuWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LanguageMenuWindow(QWidget *parent = nullptr);

    QMenuBar *MainMenu1 = nullptr;
    QMenuBar *MainMenuEs = nullptr;
    QString LabelIdioma; ///< the window's language flag

    /// The menu bar in use (MainMenu1 or MainMenuEs) and its switch.
    QMenuBar *menu() const;
    void setMenu(QMenuBar *menu);

protected:
    /// When the main window's flag reads "Es": the window's own flag, its
    /// caption and its menu become Spanish, and the result is true;
    /// otherwise nothing changes.
    bool takeSpanishFromMain(const QString &spanishTitle);
};
