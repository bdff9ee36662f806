/*
 * Turns nested Row, Column and Grid descriptions into Qt layouts while they are constructed. Each
 * Item records one kind of content: widgets, a layout, stretch, fixed space or a skipped cell. The
 * modifier functions return a copy of an Item with its stretch, span or alignment changed. addTo
 * then adds the item to a box or grid layout. onClicked binds a table of buttons to their
 * handlers.
 */
#include "gui/platform/layouting.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace yarwick::platform::layouting {

QPushButton *button(const Name &name, const QString &text, bool toggle)
{
    auto *b = named<QPushButton>(name, text);
    b->setCheckable(toggle);
    return b;
}

QLabel *label(const Name &name, const QString &text)
{
    return named<QLabel>(name, text);
}

QLineEdit *lineEdit(const Name &name, const QString &text)
{
    return named<QLineEdit>(name, text);
}

QFrame *panel(const Name &name)
{
    auto *f = named<QFrame>(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

Item::Item(QWidget *widget)
    : m_widgets { widget }
{
}

Item::Item(QLayout *layout)
    : m_layout(layout)
{
}

// Only the layout pointer is kept, so the Layout object may be a temporary.
Item::Item(const Layout &layout)
    : m_layout(layout.layout())
{
}

Item::Item(Stretch stretch)
    : m_stretch(stretch.factor)
    , m_isStretch(true)
{
}

Item::Item(Space space)
    : m_space(space.pixels)
{
}

Item::Item(Skip)
    : m_skip(true)
{
}

void Item::addTo(QBoxLayout *box) const
{
    // The checks run in this order: stretch, fixed space, nested layout, then widgets. m_space
    // defaults to -1, so a spacing of 0 is still added. Several widgets from together() become
    // consecutive box entries, all with the same stretch and alignment.
    if (m_isStretch)
        box->addStretch(m_stretch);
    else if (m_space >= 0)
        box->addSpacing(m_space);
    else if (m_layout)
        box->addLayout(m_layout, m_stretch);
    else
        for (QWidget *w : m_widgets)
            box->addWidget(w, m_stretch, m_alignment);
}

void Item::addTo(QGridLayout *grid, int row, int column) const
{
    // A skipped cell adds nothing, but the grid constructor still advances the column by its
    // m_columns of 1.
    if (m_skip)
        return;
    // A layout takes precedence over widgets; rows, columns and alignment apply to either.
    if (m_layout)
        grid->addLayout(m_layout, row, column, m_rows, m_columns, m_alignment);
    else
        for (QWidget *w : m_widgets)
            grid->addWidget(w, row, column, m_rows, m_columns, m_alignment);
}

Item stretch(Item item, int factor)
{
    item.m_stretch = factor;
    return item;
}

Item span(Item item, int columns, int rows)
{
    item.m_columns = columns;
    item.m_rows = rows;
    return item;
}

Item aligned(Item item, Qt::Alignment alignment)
{
    item.m_alignment = alignment;
    return item;
}

Item together(std::initializer_list<QWidget *> widgets)
{
    Item item;
    item.m_widgets.assign(widgets.begin(), widgets.end());
    return item;
}

void Layout::attachTo(QWidget *widget) const
{
    widget->setLayout(m_layout);
}

Layout &Layout::margins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
    return *this;
}

Layout &Layout::spacing(int pixels)
{
    m_layout->setSpacing(pixels);
    return *this;
}

Row::Row(std::initializer_list<Item> items)
    : Layout(new QHBoxLayout)
{
    // The static_cast holds because the base constructor has just created a QHBoxLayout.
    for (const Item &item : items)
        item.addTo(static_cast<QBoxLayout *>(m_layout));
}

Column::Column(std::initializer_list<Item> items)
    : Layout(new QVBoxLayout)
{
    for (const Item &item : items)
        item.addTo(static_cast<QBoxLayout *>(m_layout));
}

Grid::Grid(std::initializer_list<std::initializer_list<Item>> rows)
    : Layout(new QGridLayout)
{
    int row = 0;
    for (const auto &cells : rows) {
        int column = 0;
        for (const Item &cell : cells) {
            cell.addTo(grid(), row, column);
            // A spanning item moves the column on by its width: { span(A, 2), B } puts A in
            // columns 0 and 1 and B in column 2.
            column += cell.m_columns;
        }
        ++row;
    }
}

QGridLayout *Grid::grid() const
{
    return static_cast<QGridLayout *>(m_layout);
}

Grid &Grid::rowStretch(int row, int factor)
{
    grid()->setRowStretch(row, factor);
    return *this;
}

Grid &Grid::columnStretch(int column, int factor)
{
    grid()->setColumnStretch(column, factor);
    return *this;
}

void onClicked(QObject *context, std::initializer_list<std::pair<QAbstractButton *, std::function<void()>>> table)
{
    // Each connection is tied to context and ends when context is destroyed.
    for (const auto &[control, handler] : table)
        QObject::connect(control, &QAbstractButton::clicked, context, handler);
}

} // namespace yarwick::platform::layouting
