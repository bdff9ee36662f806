#pragma once
// "Primer database": a table of primers the user fills by typing, by
// importing pairs from the single-template primer window and by opening a
// primer database file (".YWP"). The table and its commands are the shared
// grid part; this window adds the file, the imports, the report and its
// frame. Every opener makes a new window.

#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace yarwick::gridview {
class GridPart;
}

class TForm25 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);

    QLabel *Cabecera = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *BtnPRINT = nullptr;
    QGroupBox *AdvSmoothPanel1 = nullptr; ///< "Import primers"
    QPushButton *AdvSmoothButton7 = nullptr; ///< the selected pair
    QPushButton *AdvSmoothButton8 = nullptr; ///< all pairs
    QLineEdit *Edit24 = nullptr; ///< path of the table's file (shown once one was opened or saved)

    /// The table, its bar, heading panel and menu.
    yarwick::gridview::GridPart *Grid = nullptr;

    QStringList ListBox1; ///< the lines of a table file being read or written
    QString Edit17; ///< the date text of the imports
    QString Edit4, Edit5; ///< the selected pair being imported

    void ButtonABRIRClick();
    void ButtonSALVARClick();
    /// Builds the table from the lines in ListBox1 (a file opened by the main
    /// window), showing the given path. A refused file leaves the table as it was.
    void BtnAbrirExtClick(const QString &path);
    void AdvSmoothButton7Click();
    void AdvSmoothButton8Click();
    void BtnPRINTClick();
    void ButtonCERRARClick();
    void ButtonIDIOMA();
    /// The language step an opener runs: Spanish texts when the opener is
    /// Spanish; nothing otherwise.
    void ButtonIDIOMA(yarwick::platform::Language opener);
    void BtnPANTALLA();

    /// A new window, made current and shown maximised.
    static TForm25 *open();
    /// A primer database file opened by its extension; the window opens
    /// even when the file is refused, so that the user sees why.
    static TForm25 *open(const QString &path);

private:
    bool takeLines(const QString &shownPath);
    void spanishTable();
};

extern QPointer<TForm25> Form25;
