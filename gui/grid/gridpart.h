#pragma once
// The table part of the database windows: the bar of row and column
// commands with "New table", the new-heading panel, the grid and its context
// menu. The part keeps the window's GridTable; the grid only shows it and
// passes the user's typing back. A window places the part's widgets and
// gives it the texts and the new-table rule that are its own.

#include "core/common/gridtable.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QIcon;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QWidget;

namespace yarwick::gridview {

/// The bar's pictures: a small table with the row or column a command adds
/// (green) or removes (red).
enum class BarPicture { AddRow, RemoveLastRow, InsertRow, DeleteRow, AddColumn, DeleteColumn };
QIcon barPicture(BarPicture picture);

/// When the grid gets its context menu: from its first left press, or from
/// a right press.
enum class MenuAttach { FirstLeftPress, RightPress };

/// When column 0, the row numbers, stops taking typing: whenever the table
/// has more than one column, or from the first of the bar's row commands,
/// Add record or New table on (the menu's row commands leave it as it is).
enum class NumberColumn { FixedWhenSeveralColumns, FixedOnceRowsChanged };

/// What differs between the windows that use the part.
struct GridPartSetup {
    /// Object names of the heading panel, its box, its button and its close
    /// button.
    const char *headingPanel, *headingBox, *headingButton, *headingClose;
    QString newTableQuestion;
    QString deleteColumnQuestion;
    QString addColumnFirstCaption;
    QString addColumnFirstMessage;
    /// The table "New table" makes; asked only when newTableAsks is true.
    std::function<grid::GridTable()> newTable;
    std::function<bool(const grid::GridTable &)> newTableAsks;
    int pixelsPerCharacter = 10;
    MenuAttach menuAttach = MenuAttach::RightPress;
    NumberColumn numberColumn = NumberColumn::FixedWhenSeveralColumns;
};

class GridPart : public QObject {
    Q_OBJECT
public:
    GridPart(QWidget *owner, GridPartSetup setup);

    // Bar
    QFrame *AdvSmoothPanel2 = nullptr;
    QPushButton *AdvSmoothButton1 = nullptr; ///< add a row at the end
    QPushButton *AdvSmoothButton2 = nullptr; ///< remove the last row
    QPushButton *AdvSmoothButton4 = nullptr; ///< insert a row at the current row
    QPushButton *AdvSmoothButton3 = nullptr; ///< delete the current row
    QPushButton *AdvSmoothButton5 = nullptr; ///< add a column (blue vertical lines)
    QPushButton *AdvSmoothButton6 = nullptr; ///< delete the last column
    QPushButton *BtnNew = nullptr;

    // New-heading panel, shown after a column was added
    QFrame *headingPanel = nullptr;
    QLabel *headingLabel = nullptr;
    QLineEdit *headingBox = nullptr;
    QPushButton *headingButton = nullptr;
    QPushButton *headingClose = nullptr;

    // The grid: the heading row is its header, record row r its row r - 1
    QTableWidget *StringGrid1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *CopyCell1 = nullptr;
    QAction *PasteCell1 = nullptr;
    QAction *DeleteCell1 = nullptr;
    QAction *CopyRow1 = nullptr;
    QAction *PasteRow1 = nullptr;
    QAction *InsertRow1 = nullptr;
    QAction *DeleteRow1 = nullptr;

    QStringList RowClipboard; ///< columns 1 to 11 of a copied row

    const grid::GridTable &table() const { return m_table; }
    /// Replaces the table; the grid follows.
    void setTable(const grid::GridTable &table);
    /// Whether column 0 is a fixed column now.
    bool numberColumnFixed() const;
    /// The rows changed through a bar command, New table or the window's own
    /// Add record: under the once-rows-changed rule column 0 is fixed from
    /// now on; the grid follows.
    void rowsChanged();
    /// The row of the grid's current cell in table rows (1 = first record row).
    int currentTableRow() const;
    /// Places the grid's current cell at a table row and column.
    void setCurrentCell(int tableRow, int column);
    /// The widths step: columns take the rule's widths, others keep theirs.
    void widthsStep();

    // Commands
    void BtnNewClick();
    void AddRowClick();
    void RemoveLastRowClick();
    void InsertRowBarClick();
    void DeleteRowBarClick();
    void AddColumnClick();
    void DeleteLastColumnClick();
    void CopyCell1Click();
    void PasteCell1Click();
    void DeleteCell1Click();
    void CopyRow1Click();
    void PasteRow1Click();
    void InsertRow1Click();
    void DeleteRow1Click();
    void AddHeadingClick();
    void CloseHeadingClick();

signals:
    /// New table emptied the table (the window clears its own fields).
    void tableCleared();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The grid's viewport as it was when the filter went on: compared by
    /// address only, since events still arrive while the grid is torn down.
    const QObject *m_viewport = nullptr;
    void buildBar(QWidget *owner);
    void buildGrid(QWidget *owner);
    void refreshGrid();
    void cellEdited(int row, int column);
    bool currentCellWritable() const;

    GridPartSetup m_setup;
    grid::GridTable m_table;
    bool m_refreshing = false;
    bool m_rowsChanged = false;
};

} // namespace yarwick::gridview
