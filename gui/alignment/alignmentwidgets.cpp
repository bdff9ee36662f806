#include "gui/alignment/alignmentwidgets.h"

#include "gui/platform/style.h"

#include <QLabel>
#include <QPushButton>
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

QTextEdit *resultText(const char *name)
{
    auto *e = new QTextEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setAcceptRichText(false);
    e->setFont(platform::courierFont(13));
    e->setLineWrapMode(QTextEdit::NoWrap);
    return e;
}

void keepReadable(QTextEdit *edit, int percent)
{
    edit->setFont(platform::courierFont(std::max(9, 13 * percent / 100)));
}

void hideOnClose(QWidget *window, QPushButton *close)
{
    QObject::connect(close, &QPushButton::clicked, window, [window, close] {
        close->setChecked(false);
        window->hide();
    });
}

} // namespace yarwick::alignment::widgets
