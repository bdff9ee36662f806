#pragma once
// The alignment list: alignment results collected as one editable text and
// kept in an alignment list file (rich text, ".YWA").

#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}

class TForm46 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm46(QWidget *parent = nullptr);
    ~TForm46() override;

    QLabel *Cabecera = nullptr;
    QLineEdit *Edit1 = nullptr; ///< the list's file path
    QTextEdit *RichEdit9 = nullptr; ///< the alignment list
    QPushButton *BtnNew = nullptr;
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *BtnPRINT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QTextDocument *RPrint = nullptr; ///< print buffer

    void BtnNewClick();
    void ButtonABRIRClick();
    void ButtonSALVARClick();
    void BtnPRINTClick();
    void ButtonIDIOMAClick();

    /// Lines appended to the list, in order.
    void appendLines(const QStringList &lines);
    /// The list replaced by a whole text, as the second method's result adds it.
    void replaceText(const QString &text);
    /// Replaces the list by a file's content; false, with a message and
    /// nothing changed, when it cannot be read.
    bool loadFile(const QString &path);
    /// The main window's opening of a ".YWA": a new list window, shown,
    /// holding the file, with the path in Edit1. Nothing opens when the
    /// file cannot be read.
    static TForm46 *openFile(const QString &path);
    /// A new, empty list window in front, in the program's language.
    static TForm46 *open();

private:
    yarwick::editor::TextEditor *m_list = nullptr;
};

extern QPointer<TForm46> Form46;
