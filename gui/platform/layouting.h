#pragma once
// A window body written as what it looks like: rows, columns and grids of
// named controls, nested as the window nests them, with the handlers bound
// in one table beside it. The description builds ordinary Qt layouts at
// once; nothing of it stays behind at run time.
//
//     Column {
//         Row { Cabecera, stretch(EditFile, 1), Stretch {} },
//         Grid {
//             { Label2, EditLengthS, Label7, EditLengthAS },
//             { span(Label4, 4) },
//         },
//     }.attachTo(panel);

#include <QAbstractButton>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QBoxLayout;
class QFrame;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace yarwick::platform::layouting {

/// A control's object name, as the windows spell it (a literal or a text).
class Name {
public:
    Name(const char *latin1)
        : m_text(QString::fromLatin1(latin1))
    {
    }
    Name(QString text)
        : m_text(std::move(text))
    {
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

/// A control of type W built from args, with its object name.
template <class W, class... Args> W *named(const Name &name, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)...);
    w->setObjectName(name.text());
    return w;
}

/// A push button; a toggle button when asked.
QPushButton *button(const Name &name, const QString &text, bool toggle = false);
QLabel *label(const Name &name, const QString &text = {});
QLineEdit *lineEdit(const Name &name, const QString &text = {});
/// A framed panel that holds a group of controls.
QFrame *panel(const Name &name);

/// Room that grows before anything else in its row or column.
struct Stretch {
    int factor = 1;
};
/// Fixed room between two items.
struct Space {
    int pixels = 0;
};
/// An empty cell of a grid.
struct Skip { };

class Layout;

/// One place in a row, a column or a grid: a control, a nested layout,
/// room, or several controls that take turns in one grid cell.
class Item {
public:
    Item(QWidget *widget);
    Item(QLayout *layout);
    Item(const Layout &layout);
    Item(Stretch stretch);
    Item(Space space);
    Item(Skip);

private:
    friend class Layout;
    friend class Row;
    friend class Column;
    friend class Grid;
    friend Item stretch(Item item, int factor);
    friend Item span(Item item, int columns, int rows);
    friend Item aligned(Item item, Qt::Alignment alignment);
    friend Item together(std::initializer_list<QWidget *> widgets);
    Item() = default;

    void addTo(QBoxLayout *box) const;
    void addTo(QGridLayout *grid, int row, int column) const;

    std::vector<QWidget *> m_widgets; ///< one, or those sharing a grid cell
    QLayout *m_layout = nullptr;
    int m_stretch = 0;
    int m_space = -1;
    bool m_isStretch = false;
    bool m_skip = false;
    int m_columns = 1;
    int m_rows = 1;
    Qt::Alignment m_alignment;
};

/// The item with a stretch factor in its row or column.
Item stretch(Item item, int factor);
/// The item over several columns (and rows) of a grid.
Item span(Item item, int columns, int rows = 1);
Item aligned(Item item, Qt::Alignment alignment);
/// Controls that take turns in one grid cell (one shows per language).
Item together(std::initializer_list<QWidget *> widgets);

/// A built layout and the settings a description gives it.
class Layout {
public:
    QLayout *layout() const { return m_layout; }
    /// Makes the layout the widget's own.
    void attachTo(QWidget *widget) const;
    Layout &margins(int left, int top, int right, int bottom);
    Layout &noMargins() { return margins(0, 0, 0, 0); }
    Layout &spacing(int pixels);

protected:
    explicit Layout(QLayout *layout)
        : m_layout(layout)
    {
    }
    QLayout *m_layout;
};

/// Items side by side.
class Row : public Layout {
public:
    Row(std::initializer_list<Item> items);
};

/// Items one above the other.
class Column : public Layout {
public:
    Column(std::initializer_list<Item> items);
};

/// Rows of cells; each item takes the next free column of its row, or as
/// many as it spans.
class Grid : public Layout {
public:
    Grid(std::initializer_list<std::initializer_list<Item>> rows);
    Grid &rowStretch(int row, int factor);
    Grid &columnStretch(int column, int factor);

private:
    QGridLayout *grid() const;
};

/// The window's clicks in one table: each button with the handler it runs.
template <class W> void onClicked(W *window, std::initializer_list<std::pair<QAbstractButton *, void (W::*)()>> table)
{
    for (const auto &[control, handler] : table)
        QObject::connect(control, &QAbstractButton::clicked, window, handler);
}

/// The same with handlers that are not the window's own methods.
void onClicked(QObject *context, std::initializer_list<std::pair<QAbstractButton *, std::function<void()>>> table);

} // namespace yarwick::platform::layouting
