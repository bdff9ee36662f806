#pragma once
// What "Align 2" and "Algin 3" share: the result window of an alignment
// method with its three count captions, its text and its own print, which
// names the pair the result came from. They are created at start-up and no
// command of the program shows or fills them.

#include "gui/platform/toolwindow.h"

class QLabel;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}

class MethodResultWindow : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    QLabel *Cabecera = nullptr;
    QLabel *AdvSmoothLabel7 = nullptr; ///< background band
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label11 = nullptr;
    QTextEdit *RichEdit3 = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *ButtonPRINT = nullptr;
    QPushButton *BitADDToLIST = nullptr;
    QTextDocument *RPrint = nullptr;

    void ButtonIDIOMAClick();
    /// A result to show: the names of the pair it was computed from (which
    /// its print carries) and its text; the window is shown.
    void showResult(const QString &nameA, const QString &nameB, const QString &text);
    /// Prints the result as rows of 100 columns, landscape, titled "Align".
    void ButtonPRINTClick();
    /// A new alignment list window whose whole text is this result.
    void BitADDToLISTClick();

protected:
    MethodResultWindow(int method, const QString &caption, const QString &addCaption, QWidget *parent);

private:
    int m_method;
    QString m_nameA;
    QString m_nameB;
    yarwick::editor::TextEditor *m_text = nullptr;
};
