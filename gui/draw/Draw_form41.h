#pragma once
// The drawing window: a bitmap canvas for vector and sequence maps. The main
// window's "Draw vector" button creates one at each press; the graph windows
// create one to hand their picture over.

#include "gui/platform/toolwindow.h"
#include <QImage>
#include <QPointer>

class QFrame;
class QLineEdit;
class QScrollArea;
class QTextEdit;

namespace yarwick::platform {
class PictureView;
}

class TForm41 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);

    QTextEdit *RichEdit1 = nullptr; ///< the window's text editor
    QFrame *Panel17 = nullptr; ///< "Enzymes in the left polylinker"
    QFrame *Panel18 = nullptr; ///< "Enzymes in the right polylinker"
    QScrollArea *ScrollBox1 = nullptr; ///< the scroll box around the canvas
    yarwick::platform::PictureView *Image1 = nullptr; ///< the drawing canvas
    QLineEdit *Edit2 = nullptr; ///< picture width
    QLineEdit *Edit4 = nullptr; ///< picture height
    QString Label11 = QStringLiteral("LinealorCircular"); ///< origin tag

    /// The canvas as it stands.
    QImage canvas() const;

    /// Takes a graph window's picture: the origin tag, the polylinker panels
    /// hidden, the size fields, a white canvas that holds the whole picture
    /// with its top-left corner at \a at, and \a lengthLine written above it.
    void takeGraphPicture(const QImage &picture, QPoint at, const QString &origin, const QString &lengthLine);

    /// Spanish texts and menu when the main window's flag reads "Es";
    /// otherwise nothing.
    void ButtonIDIOMAClick();
};

extern QPointer<TForm41> Form41;
