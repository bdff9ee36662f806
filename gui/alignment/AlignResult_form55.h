#pragma once
// "Align 1": the result of one pairwise alignment. One is created at
// start-up, hidden; each alignment creates a new one.

#include "gui/platform/toolwindow.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}

class TForm55 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm55(QWidget *parent = nullptr);

    /// A new result window, maximized and in front, for showResult to fill.
    static TForm55 *open();
    ~TForm55() override;

    QLabel *Cabecera = nullptr;
    QLabel *AdvSmoothLabel1 = nullptr;
    QLabel *AdvSmoothLabel2 = nullptr;
    QLineEdit *Edit1 = nullptr; ///< name of A
    QLineEdit *Edit2 = nullptr; ///< name of B
    QLabel *Label1 = nullptr; ///< matches line
    QLabel *Label11 = nullptr; ///< mismatches line
    QLabel *LabelGap = nullptr; ///< gaps line
    QString Label2 = QStringLiteral("Contigs"); ///< hidden, never shown or printed
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QTextEdit *RichEdit3 = nullptr; ///< the alignment text
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *ButtonPRINT = nullptr;
    QPushButton *BitADDToLIST = nullptr;
    QTextDocument *RPrint = nullptr; ///< print buffer

    /// The filling of a new result: the names of the window that computed
    /// it, the three count lines and the text; the window is shown.
    void showResult(
        const QString &nameA, const QString &nameB, int matches, int mismatches, int gaps, const QString &text);
    void FormShow();
    void ButtonIDIOMAClick();
    void FuncionImprimirClick();
    /// A new alignment list window holding the lines of this result.
    void BitADDToLISTClick();

private:
    yarwick::editor::TextEditor *m_text = nullptr;
};

extern yarwick::platform::StartupReference<TForm55> Form55;
