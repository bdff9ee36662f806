#pragma once
// The restriction window: one nucleotide sequence, the enzyme catalogue as a
// check list, and every intermediate result of a restriction analysis in
// hidden working storage. Its creation step creates its companion windows.

#include "gui/platform/toolwindow.h"
#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTextEdit;

class TForm2 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // Visible controls
    QLabel *Cabecera = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr; ///< state of the last cut: "", "LINEAL", "CIRCULAR"
    QLineEdit *Edit6 = nullptr; ///< file path or source name (hidden until a load)
    QTextEdit *RichEdit1 = nullptr; ///< the sequence, later the text map
    QListWidget *CheckListBox1 = nullptr; ///< the enzyme catalogue, grayed = selected
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *BtnShowProtein = nullptr; ///< "Display protein", shown after a cut

    // Hidden working storage
    QString RichEdit6; ///< the kept copy of the loaded sequence
    QString RichEdit2; ///< scratch text of the site search
    QString RichEdit3; ///< the upper-case sequence as the site search began
    QString RichEdit9; ///< a copy of the finished text map
    QStringList ListBox1; ///< the linear result list
    QStringList ListBox2; ///< the circular result list

    // Life cycle
    void FormCreate();
    void FormShow();
    /// Spanish texts when the main window's flag reads "Es"; otherwise nothing.
    void ButtonIDIOMAClick();
};

extern QPointer<TForm2> Form2;
