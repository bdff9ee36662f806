// The layout description: each control lands in the cell, order, span and
// stretch the description gives it, and the click table binds each handler
// once.
#include "gui/platform/layouting.h"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using namespace yarwick::platform::layouting;

namespace {

// A grid item's row, column and spans as QGridLayout reports them.
struct Cell {
    int row, column, rows, columns;
};

// A widget that is not in the grid gives row -1 with the other fields zero, so it fails any
// expected cell.
Cell cellOf(QGridLayout *grid, QWidget *w)
{
    const int index = grid->indexOf(w);
    Cell c {};
    if (index >= 0)
        grid->getItemPosition(index, &c.row, &c.column, &c.rows, &c.columns);
    else
        c.row = -1;
    return c;
}

} // namespace

TEST(Layouting, GridCellsFollowTheDescribedColumnsSpansSkipsAndSharedCells)
{
    QWidget window;
    auto *a = label("A", "a");
    auto *b = lineEdit("B");
    auto *c = button("C", "c", true);
    auto *d = label("D");
    auto *english = label("En");
    auto *spanish = label("Es");
    auto *e = label("E");
    auto *f = label("F");
    // Each inner list is a row; an entry's column is the columns taken before it in that row, Skip
    // leaves one column empty, span widens an entry, and together puts several widgets in one
    // cell.
    Grid grid {
        { a, b, c },
        { span(d, 3) },
        { together({ english, spanish }), Skip {}, aligned(e, Qt::AlignRight) },
        { Skip {}, span(f, 2) },
    };
    // columnStretch returns the grid, so attachTo can follow and install the layout on window.
    grid.columnStretch(2, 1).attachTo(&window);
    auto *g = qobject_cast<QGridLayout *>(window.layout());
    ASSERT_TRUE(g);
    struct Case {
        QWidget *widget;
        Cell cell;
    };
    // English and Spanish share cell (2,0); f starts at column 1 because the Skip before it takes
    // column 0, and e lands in column 2 after the Skip in its row.
    const Case cases[] = {
        { a, { 0, 0, 1, 1 } },
        { b, { 0, 1, 1, 1 } },
        { c, { 0, 2, 1, 1 } },
        { d, { 1, 0, 1, 3 } },
        { english, { 2, 0, 1, 1 } },
        { spanish, { 2, 0, 1, 1 } },
        { e, { 2, 2, 1, 1 } },
        { f, { 3, 1, 1, 2 } },
    };
    for (const Case &k : cases) {
        const Cell got = cellOf(g, k.widget);
        EXPECT_EQ(got.row, k.cell.row) << k.widget->objectName().toStdString();
        EXPECT_EQ(got.column, k.cell.column) << k.widget->objectName().toStdString();
        EXPECT_EQ(got.rows, k.cell.rows) << k.widget->objectName().toStdString();
        EXPECT_EQ(got.columns, k.cell.columns) << k.widget->objectName().toStdString();
    }
    // Cell (2,2) holds e, so this checks the alignment given through aligned.
    EXPECT_EQ(g->itemAtPosition(2, 2)->alignment(), Qt::AlignRight);
    EXPECT_EQ(g->columnStretch(2), 1);
    // The named controls are created with their names and kinds.
    EXPECT_EQ(b->objectName(), "B");
    EXPECT_TRUE(c->isCheckable());
    EXPECT_EQ(a->text(), "a");
    // All eight controls end up as descendants of window, and the layout adds no other widgets.
    EXPECT_EQ(window.findChildren<QWidget *>().size(), 8);
}

TEST(Layouting, RowsAndColumnsKeepOrderStretchesRoomAndNesting)
{
    QWidget window;
    auto *head = label("Head");
    auto *edit = lineEdit("Edit", "text");
    auto *go = button("Go", "Go");
    auto *frame = panel("Frame");
    // Each entry of a Row becomes one layout item in order, widgets, a fixed Space and a Stretch
    // alike, so edit is item 1 and go item 4.
    Column {
        Row { head, stretch(edit, 2), Space { 7 }, Stretch { 3 }, go }.spacing(1),
        stretch(frame, 4),
    }
        .noMargins()
        .attachTo(&window);
    auto *column = qobject_cast<QVBoxLayout *>(window.layout());
    ASSERT_TRUE(column);
    // noMargins sets all four contents margins of the outer column to 0.
    EXPECT_EQ(column->contentsMargins(), QMargins(0, 0, 0, 0));
    ASSERT_EQ(column->count(), 2);
    auto *row = qobject_cast<QHBoxLayout *>(column->itemAt(0)->layout());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->spacing(), 1);
    ASSERT_EQ(row->count(), 5);
    EXPECT_EQ(row->itemAt(0)->widget(), head);
    EXPECT_EQ(row->itemAt(1)->widget(), edit);
    EXPECT_EQ(row->stretch(1), 2);
    ASSERT_TRUE(row->itemAt(2)->spacerItem());
    // A Space becomes a spacer item whose size hint width is its value, here 7.
    EXPECT_EQ(row->itemAt(2)->spacerItem()->sizeHint().width(), 7);
    ASSERT_TRUE(row->itemAt(3)->spacerItem());
    EXPECT_EQ(row->stretch(3), 3);
    EXPECT_EQ(row->itemAt(4)->widget(), go);
    EXPECT_EQ(column->itemAt(1)->widget(), frame);
    EXPECT_EQ(column->stretch(1), 4);
    // panel creates a QFrame with the StyledPanel shape.
    EXPECT_EQ(frame->frameShape(), QFrame::StyledPanel);
}

// The handlers live on a QObject so member-function pointers can be bound to it, with one counter
// per handler.
struct Clicks : QObject {
    int first = 0, second = 0;
    void onFirst() { ++first; }
    void onSecond() { ++second; }
};

TEST(Layouting, ClickTableRunsEachHandlerOncePerClick)
{
    Clicks window;
    QPushButton one, two, three;
    int lambda = 0;
    // onClicked takes a receiver and a table of button-handler pairs; a handler may be a member
    // function of the receiver or a lambda.
    onClicked(&window, { { &one, &Clicks::onFirst }, { &two, &Clicks::onSecond } });
    onClicked(&window, { { &three, [&lambda] { ++lambda; } } });
    one.click();
    two.click();
    two.click();
    three.click();
    EXPECT_EQ(window.first, 1);
    // Two clicks on two give 2, so each click runs its bound handler once, and binding a second
    // table does not disturb the first.
    EXPECT_EQ(window.second, 2);
    EXPECT_EQ(lambda, 1);
}
