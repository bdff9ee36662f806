#include "gui/primers/primerwidgets.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace yarwick::primers::widgets {

QPushButton *button(const char *name, const QString &text, bool toggle)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(toggle);
    return b;
}

QLabel *label(const char *name, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit *field(const char *name, const QString &text, int width)
{
    auto *e = new QLineEdit(text);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(width);
    return e;
}

QComboBox *tmChoice()
{
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("ComboTM"));
    combo->setEditable(true);
    combo->addItems(
        { QStringLiteral("Basic"), QStringLiteral("Simple"), QStringLiteral("Salt 50mM"), QStringLiteral("Help") });
    combo->setCurrentText(QStringLiteral("Simple"));
    return combo;
}

QFrame *panel(const char *name)
{
    auto *f = new QFrame;
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

QWidget *withUpDown(QLineEdit *edit, const char *name, int low, int high)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    for (int step : { 1, -1 }) {
        auto *b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name) + (step > 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
        b->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        QObject::connect(b, &QToolButton::clicked, edit, [edit, step, low, high] {
            bool ok = false;
            const int v = edit->text().trimmed().toInt(&ok);
            edit->setText(QString::number(ok ? std::clamp(v + step, low, high) : low));
        });
        column->addWidget(b);
    }
    row->addLayout(column);
    return box;
}

} // namespace yarwick::primers::widgets
