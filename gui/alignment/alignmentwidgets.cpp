/*
 * Builds the controls the alignment windows share: object-named labels and buttons, a plain-text
 * fixed-width result editor without wrapping, and a head row whose close button only hides its
 * window. resultHead lays a title and three buttons in one row and wires their clicks.
 * addResultText then adds the result editor below it, together with a print document owned by the
 * window.
 */
#include "gui/alignment/alignmentwidgets.h"

#include "gui/editor/texteditor.h"
#include "gui/platform/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace yarwick::alignment::widgets {

QLabel *namedLabel(const char *name, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton *namedButton(const char *name, const QString &text, bool toggle)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(toggle);
    return b;
}

editor::TextEditor *resultText(QWidget *window, const char *name)
{
    auto *part = new editor::TextEditor(window);
    QTextEdit *e = part->widget();
    e->setObjectName(QString::fromLatin1(name));
    e->setAcceptRichText(false);
    e->setFont(platform::courierFont(13));
    e->setLineWrapMode(QTextEdit::NoWrap);
    return part;
}

void keepReadable(QTextEdit *edit, int percent)
{
    // Scales the 13-pixel base by percent with integer division and floors it at 9: at 50 percent,
    // 13*50/100 gives 6, which is raised to 9; at 150 percent it gives 19.
    edit->setFont(platform::courierFont(std::max(9, 13 * percent / 100)));
}

void hideOnClose(QWidget *window, QPushButton *close)
{
    // The window is the connection's context, so the connection ends with the window. Unchecking
    // first leaves the toggle button released for the next showing.
    QObject::connect(close, &QPushButton::clicked, window, [window, close] {
        close->setChecked(false);
        window->hide();
    });
}

ResultHead resultHead(QWidget *window, QBoxLayout *body, const QString &title, const QString &addCaption,
    const std::function<void()> &addToList, const std::function<void()> &print)
{
    const ResultHead head { namedLabel("Cabecera", title), namedButton("BitADDToLIST", addCaption, false),
        namedButton("ButtonPRINT", QStringLiteral("Print"), true),
        namedButton("ButtonCERRAR", QStringLiteral("Close"), true) };
    head.title->setStyleSheet(platform::headerBandSheet());
    auto *row = new QHBoxLayout;
    // Stretch factor 1 gives the title all the spare width, which pushes the three buttons to the
    // right end of the row.
    row->addWidget(head.title, 1);
    for (QPushButton *b : { head.addToList, head.print, head.close })
        row->addWidget(b);
    body->addLayout(row);
    hideOnClose(window, head.close);
    QObject::connect(head.addToList, &QPushButton::clicked, window, addToList);
    QObject::connect(head.print, &QPushButton::clicked, window, print);
    return head;
}

ResultText addResultText(QWidget *window, QBoxLayout *body)
{
    editor::TextEditor *text = resultText(window, "RichEdit3");
    body->addWidget(text->widget(), 1);
    return { text, text->widget(), new QTextDocument(window) };
}

} // namespace yarwick::alignment::widgets
