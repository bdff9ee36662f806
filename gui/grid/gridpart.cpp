/*
 * Builds and runs an editable view of a grid::GridTable: a button bar, a hidden panel for naming a
 * new column, a QTableWidget and its popup menu. m_table holds the data, and its row 0 holds the
 * column headings. The widget shows rows 1 onward, so widget row r is table row r + 1. Every
 * command changes m_table through a grid function and then rebuilds the widget, either with
 * refreshGrid or with rowsChanged, which also records that the rows changed. Typed edits come back
 * through cellEdited, and m_refreshing keeps refreshGrid's own writes from being copied back.
 */
#include "gui/grid/gridpart.h"

#include "gui/platform/messages.h"
#include "gui/platform/style.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

namespace yarwick::gridview {

namespace {

    // A press closer than this to the grid's left edge selects whole rows.
    constexpr int kRowSelectionMargin = 23;

    // Creates a push button with the given object name, parented to owner so that the owner
    // deletes it.
    QPushButton *button(QWidget *owner, const char *name, const QString &text)
    {
        auto *b = new QPushButton(text, owner);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    }

} // namespace

// The bar's pictures: a small table with the row or column a command
// adds (green) or removes (red).
QIcon barPicture(BarPicture picture)
{
    // The frame runs from x 2 to 25 and from y 2 to 21. The lines at y 7, 12 and 17 split it into
    // four bands of rows.
    QPixmap pm(28, 24);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawRect(2, 2, 23, 19);
    for (int y = 7; y < 21; y += 5)
        p.drawLine(2, y, 25, y);
    const QColor add(20, 150, 40), remove(200, 30, 30), blue(20, 70, 220);
    switch (picture) {
    // The bottom band (y 18 to 20) stands for the last row and the band at y 10 to 12 for a row in
    // the middle; green marks an addition and red a removal.
    case BarPicture::AddRow:
        p.fillRect(3, 18, 22, 3, add);
        break;
    case BarPicture::RemoveLastRow:
        p.fillRect(3, 18, 22, 3, remove);
        break;
    case BarPicture::InsertRow:
        p.fillRect(3, 10, 22, 3, add);
        break;
    case BarPicture::DeleteRow:
        p.fillRect(3, 10, 22, 3, remove);
        break;
    case BarPicture::AddColumn:
        // Add Column draws blue vertical lines at x 9, 14, 19 and 24 instead of filling a strip.
        p.setPen(QPen(blue, 2));
        for (int x = 9; x < 25; x += 5)
            p.drawLine(x, 3, x, 20);
        break;
    case BarPicture::DeleteColumn:
        // The red strip from x 20 to 24 covers the rightmost column.
        p.fillRect(20, 3, 5, 18, remove);
        break;
    }
    return QIcon(pm);
}

GridPart::GridPart(QWidget *owner, GridPartSetup setup)
    : QObject(owner)
    , m_setup(std::move(setup))
{
    // With no factory in the setup, the part starts from a default-constructed GridTable.
    m_table = m_setup.newTable ? m_setup.newTable() : grid::GridTable();
    // The bar and the grid are built before refreshGrid runs, because refreshGrid works on
    // StringGrid1.
    buildBar(owner);
    buildGrid(owner);
    refreshGrid();
}

void GridPart::buildBar(QWidget *owner)
{
    AdvSmoothPanel2 = platform::colouredPanel(QStringLiteral("AdvSmoothPanel2"), platform::skyBlue());
    AdvSmoothPanel2->setParent(owner);
    auto *bar = new QHBoxLayout(AdvSmoothPanel2);
    bar->setContentsMargins(4, 4, 4, 4);
    // Each entry gives the member to set, the object name, the picture, the tooltip and the
    // command, so one loop builds every button the same way. The bar shows the buttons in the
    // array's order, which is why button 4 comes before button 3.
    const struct {
        QPushButton **member;
        const char *name;
        BarPicture picture;
        const char *hint;
        void (GridPart::*command)();
    } buttons[] = {
        { &AdvSmoothButton1, "AdvSmoothButton1", BarPicture::AddRow, "Add a row", &GridPart::AddRowClick },
        { &AdvSmoothButton2, "AdvSmoothButton2", BarPicture::RemoveLastRow, "Remove the last row",
            &GridPart::RemoveLastRowClick },
        { &AdvSmoothButton4, "AdvSmoothButton4", BarPicture::InsertRow, "Insert a row", &GridPart::InsertRowBarClick },
        { &AdvSmoothButton3, "AdvSmoothButton3", BarPicture::DeleteRow, "Delete the row",
            &GridPart::DeleteRowBarClick },
        { &AdvSmoothButton5, "AdvSmoothButton5", BarPicture::AddColumn, "Add a column", &GridPart::AddColumnClick },
        { &AdvSmoothButton6, "AdvSmoothButton6", BarPicture::DeleteColumn, "Delete the last column",
            &GridPart::DeleteLastColumnClick },
    };
    for (const auto &b : buttons) {
        QPushButton *w = button(AdvSmoothPanel2, b.name, QString());
        w->setIcon(barPicture(b.picture));
        w->setIconSize(QSize(28, 24));
        w->setToolTip(QString::fromLatin1(b.hint));
        connect(w, &QPushButton::clicked, this, b.command);
        bar->addWidget(w);
        *b.member = w;
    }
    // The stretch pushes the New table button to the far end of the bar.
    bar->addStretch(1);
    BtnNew = button(AdvSmoothPanel2, "BtnNew", QStringLiteral("New table"));
    connect(BtnNew, &QPushButton::clicked, this, &GridPart::BtnNewClick);
    bar->addWidget(BtnNew);

    // The heading panel's object names come from the setup, so each window can keep its own names.
    headingPanel = platform::colouredPanel(QString::fromLatin1(m_setup.headingPanel), QStringLiteral("#fff7d6"));
    headingPanel->setParent(owner);
    auto *heading = new QHBoxLayout(headingPanel);
    heading->setContentsMargins(4, 4, 4, 4);
    headingLabel = new QLabel(QStringLiteral("New column heading"), headingPanel);
    headingLabel->setObjectName(QStringLiteral("AdvSmoothLabel2"));
    headingBox = new QLineEdit(headingPanel);
    headingBox->setObjectName(QString::fromLatin1(m_setup.headingBox));
    headingButton = button(headingPanel, m_setup.headingButton, QStringLiteral("Add heading"));
    headingClose = button(headingPanel, m_setup.headingClose, QStringLiteral("\u2715"));
    headingClose->setFixedWidth(28);
    heading->addWidget(headingLabel);
    heading->addWidget(headingBox, 1);
    heading->addWidget(headingButton);
    heading->addWidget(headingClose);
    // The panel stays hidden until AddColumnClick shows it.
    headingPanel->hide();
    connect(headingButton, &QPushButton::clicked, this, &GridPart::AddHeadingClick);
    connect(headingClose, &QPushButton::clicked, this, &GridPart::CloseHeadingClick);
}

void GridPart::buildGrid(QWidget *owner)
{
    StringGrid1 = new QTableWidget(owner);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    StringGrid1->setTabKeyNavigation(true);
    // The grid starts with no context menu. eventFilter switches the policy to CustomContextMenu
    // on the first press of the attaching button, so the popup appears only after that press, and
    // nothing in this file switches it back.
    StringGrid1->setContextMenuPolicy(Qt::NoContextMenu);
    m_viewport = StringGrid1->viewport();
    // Mouse presses reach the viewport rather than the table widget itself, so the filter is
    // installed on the viewport.
    StringGrid1->viewport()->installEventFilter(this);
    connect(StringGrid1, &QTableWidget::cellChanged, this, &GridPart::cellEdited);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->exec(StringGrid1->viewport()->mapToGlobal(p)); });

    PopupMenu1 = new QMenu(owner);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // An entry with no member becomes a named separator.
    const struct {
        QAction **member;
        const char *name, *text;
        QKeySequence key;
        void (GridPart::*command)();
    } items[] = {
        { &CopyCell1, "CopyCell1", "Copy Cell", QKeySequence(QStringLiteral("Ctrl+C")), &GridPart::CopyCell1Click },
        { &PasteCell1, "PasteCell1", "Paste Cell", QKeySequence(QStringLiteral("Ctrl+V")), &GridPart::PasteCell1Click },
        { &DeleteCell1, "DeleteCell1", "Delete Cell", QKeySequence(QStringLiteral("Ctrl+X")),
            &GridPart::DeleteCell1Click },
        { nullptr, "N1", nullptr, {}, nullptr },
        { &CopyRow1, "CopyRow1", "Copy Row", {}, &GridPart::CopyRow1Click },
        { &PasteRow1, "PasteRow1", "Paste Row", {}, &GridPart::PasteRow1Click },
        { &InsertRow1, "InsertRow1", "Insert Row", {}, &GridPart::InsertRow1Click },
        { &DeleteRow1, "DeleteRow1", "Delete Row", {}, &GridPart::DeleteRow1Click },
    };
    for (const auto &i : items) {
        if (!i.member) {
            PopupMenu1->addSeparator()->setObjectName(QString::fromLatin1(i.name));
            continue;
        }
        QAction *a = PopupMenu1->addAction(QString::fromLatin1(i.text), this, i.command);
        a->setObjectName(QString::fromLatin1(i.name));
        if (!i.key.isEmpty()) {
            // The cell shortcuts act while the grid itself has the focus;
            // a cell being edited keeps its own clipboard keys.
            a->setShortcut(i.key);
            a->setShortcutContext(Qt::WidgetShortcut);
            // A WidgetShortcut fires only for the widget the action is added to; having the action
            // in the menu alone would not make the key work on the grid.
            StringGrid1->addAction(a);
        }
        *i.member = a;
    }
}

bool GridPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && event->type() == QEvent::MouseButtonPress) {
        const auto *e = static_cast<QMouseEvent *>(event);
        // A left press at x = 10 selects whole rows and one at x = 40 selects single cells. The
        // choice stays until the next left press.
        if (e->button() == Qt::LeftButton) {
            StringGrid1->setSelectionBehavior(e->position().x() < kRowSelectionMargin ? QAbstractItemView::SelectRows
                                                                                      : QAbstractItemView::SelectItems);
        }
        // With FirstLeftPress, any left press turns the popup on; otherwise a right press does.
        const Qt::MouseButton attaching
            = m_setup.menuAttach == MenuAttach::FirstLeftPress ? Qt::LeftButton : Qt::RightButton;
        if (e->button() == attaching)
            StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    // The event is passed on, not eaten, so the table still handles the press itself.
    return QObject::eventFilter(watched, event);
}

void GridPart::setTable(const grid::GridTable &table)
{
    // Replaces the data and redraws it; m_rowsChanged keeps its value.
    m_table = table;
    refreshGrid();
}

bool GridPart::numberColumnFixed() const
{
    // Under FixedOnceRowsChanged, column 0 becomes read-only only after a bar row command or New
    // table has gone through rowsChanged. setTable does not reset that flag.
    if (m_setup.numberColumn == NumberColumn::FixedOnceRowsChanged)
        return m_rowsChanged;
    // A table of one column has only its numbering column; it stays typable
    // there rather than leave the user nothing to type in.
    return m_table.columnCount() > 1;
}

void GridPart::rowsChanged()
{
    // The bar's row commands and New table come through here. The popup's row commands call
    // refreshGrid directly, so they never set the flag.
    m_rowsChanged = true;
    refreshGrid();
}

void GridPart::refreshGrid()
{
    m_refreshing = true;
    // Table row 0 holds the headings and is not a grid row. A table with only a heading row shows
    // no rows, and a negative count is clamped to 0 below.
    const int rows = m_table.rowCount() - 1;
    const int columns = m_table.columnCount();
    // The current cell is read before the grid is resized, so that it can be put back afterwards.
    const int currentRow = StringGrid1->currentRow();
    const int currentColumn = StringGrid1->currentColumn();
    StringGrid1->setColumnCount(columns);
    StringGrid1->setRowCount(std::max(0, rows));
    QStringList headings;
    for (int c = 0; c < columns; ++c)
        headings << m_table.cell(0, c);
    StringGrid1->setHorizontalHeaderLabels(headings);
    const QBrush fixedBackground(QColor(232, 232, 232));
    const bool numberColumnFixed = this->numberColumnFixed();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Existing items are reused; an item is created only where the cell has none yet.
            QTableWidgetItem *item = StringGrid1->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                StringGrid1->setItem(r, c, item);
            }
            item->setText(m_table.cell(r + 1, c));
            const bool fixed = c == 0 && numberColumnFixed;
            item->setFlags(fixed ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                 : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            item->setBackground(fixed ? fixedBackground : QBrush());
        }
    }
    // The old cell is clamped into the new shape. For example, if row 7 was current and only 5
    // rows remain, row 4 becomes current. The column is kept at 1 or above when column 0 is fixed.
    // When there are no rows, no cell is set.
    if (rows > 0) {
        StringGrid1->setCurrentCell(
            std::clamp(currentRow, 0, rows - 1), std::clamp(currentColumn, numberColumnFixed ? 1 : 0, columns - 1));
    }
    m_refreshing = false;
}

void GridPart::cellEdited(int row, int column)
{
    // Ignores the cellChanged signals raised by refreshGrid's own setText calls, so only the
    // user's typing is written back, one row down in the table.
    if (m_refreshing)
        return;
    m_table.setCell(row + 1, column, StringGrid1->item(row, column)->text());
}

int GridPart::currentTableRow() const
{
    // Turns a widget row into a table row. With no current row (-1), the result is 1, the first
    // data row.
    return std::max(0, StringGrid1->currentRow()) + 1;
}

void GridPart::setCurrentCell(int tableRow, int column)
{
    StringGrid1->setCurrentCell(tableRow - 1, column);
}

bool GridPart::currentCellWritable() const
{
    // Writable means a cell is current and that cell is not in the fixed number column.
    return StringGrid1->currentRow() >= 0 && !(numberColumnFixed() && StringGrid1->currentColumn() == 0);
}

void GridPart::widthsStep()
{
    // A column whose width comes back empty keeps its present width. The loop stops at whichever
    // is fewer, the widths or the grid's columns.
    const auto widths = grid::columnWidths(m_table, m_setup.pixelsPerCharacter);
    for (int c = 0; c < widths.size() && c < StringGrid1->columnCount(); ++c) {
        if (widths[c])
            StringGrid1->setColumnWidth(c, *widths[c]);
    }
}

void GridPart::BtnNewClick()
{
    // When newTableAsks returns false, the command does nothing at all, without asking.
    if (!m_setup.newTableAsks(m_table))
        return;
    if (platform::ask(QStringLiteral("Yarwick"), m_setup.newTableQuestion, platform::Buttons::YesNo)
        != platform::Answer::Yes)
        return;
    m_table = m_setup.newTable();
    // rowsChanged redraws the grid before tableCleared is emitted, so listeners already see the
    // new table.
    rowsChanged();
    emit tableCleared();
}

void GridPart::AddRowClick()
{
    grid::addRow(m_table);
    rowsChanged();
}

void GridPart::RemoveLastRowClick()
{
    grid::removeLastRow(m_table);
    rowsChanged();
}

void GridPart::InsertRowBarClick()
{
    grid::insertRow(m_table, currentTableRow());
    rowsChanged();
}

void GridPart::DeleteRowBarClick()
{
    // The bar passes Keep here, while the popup's Delete Row passes Empty; grid::deleteRow decides
    // what each choice does.
    grid::deleteRow(m_table, currentTableRow(), grid::LastRecordRow::Keep);
    rowsChanged();
}

void GridPart::AddColumnClick()
{
    grid::addColumn(m_table);
    refreshGrid();
    // The panel is shown so that the new column can be given a heading.
    headingPanel->show();
}

void GridPart::DeleteLastColumnClick()
{
    // When grid::canDeleteLastColumn says no, the command returns without a message.
    if (!grid::canDeleteLastColumn(m_table))
        return;
    if (platform::ask(QStringLiteral("Yarwick"), m_setup.deleteColumnQuestion, platform::Buttons::OkCancel)
        != platform::Answer::Ok)
        return;
    grid::deleteLastColumn(m_table);
    refreshGrid();
}

void GridPart::CopyCell1Click()
{
    // With no current row, nothing is copied. The text is taken from m_table, not from the
    // widget's item.
    if (StringGrid1->currentRow() < 0)
        return;
    QApplication::clipboard()->setText(m_table.cell(currentTableRow(), StringGrid1->currentColumn()));
}

void GridPart::PasteCell1Click()
{
    if (!currentCellWritable())
        return;
    // A cell is one line of the table file.
    m_table.setCell(
        currentTableRow(), StringGrid1->currentColumn(), grid::singleLine(QApplication::clipboard()->text()));
    refreshGrid();
}

void GridPart::DeleteCell1Click()
{
    if (!currentCellWritable())
        return;
    m_table.setCell(currentTableRow(), StringGrid1->currentColumn(), QString());
    refreshGrid();
}

void GridPart::CopyRow1Click()
{
    // RowClipboard is this part's own store, separate from the system clipboard; Paste Row puts
    // back the row copied last.
    RowClipboard = grid::copyRow(m_table, currentTableRow());
}

void GridPart::PasteRow1Click()
{
    // Unlike the cell commands, this one makes no writability check before pasting.
    grid::pasteRow(m_table, currentTableRow(), RowClipboard);
    refreshGrid();
}

void GridPart::InsertRow1Click()
{
    grid::insertRow(m_table, currentTableRow());
    refreshGrid();
}

void GridPart::DeleteRow1Click()
{
    grid::deleteRow(m_table, currentTableRow(), grid::LastRecordRow::Empty);
    refreshGrid();
}

void GridPart::AddHeadingClick()
{
    // Only the NoEmptyHeading result gets a message, using the setup's caption and text. Either
    // way the box is cleared and the panel hidden.
    if (grid::addHeading(m_table, headingBox->text()) == grid::HeadingResult::NoEmptyHeading)
        platform::inform(m_setup.addColumnFirstCaption, m_setup.addColumnFirstMessage);
    headingBox->clear();
    headingPanel->hide();
    refreshGrid();
}

void GridPart::CloseHeadingClick()
{
    // Closing only hides the panel: no heading is added and the typed text stays in the box.
    headingPanel->hide();
}

} // namespace yarwick::gridview
