#pragma once
// Controls the alignment windows build alike: named labels and buttons,
// the result windows' head row, the fixed-width result text, and the
// readable size of that text.

#include <QString>

#include <functional>
#include <utility>

class QBoxLayout;
class QLabel;
class QPushButton;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace yarwick::editor {
class TextEditor;
}

namespace yarwick::alignment::widgets {

QLabel *namedLabel(const char *name, const QString &text);
QPushButton *namedButton(const char *name, const QString &text, bool toggle = false);
/// A plain-text "Courier New" editor part without wrapping, as results are
/// shown, owned by the window.
editor::TextEditor *resultText(QWidget *window, const char *name);
/// After the screen fit: the fixed-width text at its scaled size, never
/// below 9 pixels.
void keepReadable(QTextEdit *edit, int percent);
/// Close that only hides, releasing the toggle button.
void hideOnClose(QWidget *window, QPushButton *close);

/// The head row of an alignment result window: the title band "Cabecera",
/// then "BitADDToLIST" and "ButtonPRINT" running the window's commands, and
/// "ButtonCERRAR" (which only hides).
struct ResultHead {
    QLabel *title;
    QPushButton *addToList;
    QPushButton *print;
    QPushButton *close;
};
ResultHead resultHead(QWidget *window, QBoxLayout *body, const QString &title, const QString &addCaption,
    const std::function<void()> &addToList, const std::function<void()> &print);
/// The result text "RichEdit3" filling the rest of a result window, and
/// the window's print buffer.
struct ResultText {
    editor::TextEditor *editor;
    QTextEdit *widget;
    QTextDocument *print;
};
ResultText addResultText(QWidget *window, QBoxLayout *body);

} // namespace yarwick::alignment::widgets
