#pragma once
// The primer database window: a table of primers kept in a primer database
// file. The main window creates one when it opens such a file.

#include "gui/platform/toolwindow.h"
#include <QPointer>
#include <QStringList>

class QLineEdit;

class TForm25 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);

    QLineEdit *Edit24 = nullptr; ///< path of the table's file
    QStringList ListBox1; ///< the lines of a primer database file handed over
};

extern QPointer<TForm25> Form25;
