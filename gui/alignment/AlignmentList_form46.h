#pragma once
// The alignment list: alignment results collected as one editable text and
// kept in an alignment list file.

#include "gui/platform/toolwindow.h"
#include <QPointer>

class QLineEdit;
class QTextEdit;

class TForm46 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm46(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr; ///< the list's file path
    QTextEdit *RichEdit9 = nullptr; ///< the alignment list
};

extern QPointer<TForm46> Form46;
