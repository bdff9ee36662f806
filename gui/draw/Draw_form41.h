#pragma once
// The drawing window: a bitmap canvas for vector and sequence maps. The main
// window's "Draw vector" button creates one at each press; the graph windows
// create one to hand their picture over.

#include "gui/platform/toolwindow.h"

#include <QImage>
#include <QPointer>

class QLabel;
class QScrollArea;
class QTextEdit;

class TForm41 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);

    QTextEdit *RichEdit1 = nullptr; ///< the window's text editor
    QScrollArea *ScrollBox1 = nullptr; ///< the scroll box around the canvas
    QLabel *Image1 = nullptr; ///< shows the canvas
    /// Where a handed-over picture came from ("Translation", ...); the canvas
    /// treats only "Align-Restrict" differently.
    QString Label11 = QStringLiteral("LinealorCircular");

    /// Spanish texts and menu when the main window's flag reads "Es";
    /// otherwise nothing.
    void ButtonIDIOMAClick();

    /// A picture handed over by a graph window: drawn on a white canvas with
    /// its top-left corner at (10, 75), under the headline written at
    /// (300, 35). The canvas is at least as large as the picture needs.
    void takePicture(const QImage &picture, const QString &headline = QString());
    /// The canvas as it stands.
    const QImage &canvas() const { return m_canvas; }

private:
    QImage m_canvas;
};

extern QPointer<TForm41> Form41;
