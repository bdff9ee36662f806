/*
 * Shows an integer matrix in a table window that sits beside the alignment window as a tool
 * window. The single instance lives in Form36, and open asks for the live one. showMatrix checks
 * the size, rebuilds the table from the row-major values and brings the window up.
 */
#include "gui/alignment/Alignview_form36.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/platform/windows.h"

// A QPointer, so it becomes null once the window is destroyed, and open then has none to reuse.
QPointer<TForm36> Form36;

namespace {

// Its designed size on every screen, in both languages.
const yarwick::platform::WindowShape kShape { .caption = QStringLiteral("Form36") };

} // namespace

TForm36::TForm36(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    setObjectName(QStringLiteral("Form36"));
    // A helper of the alignment window: no taskbar button of its own.
    setWindowFlag(Qt::Tool, true);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    Panel2->setStyleSheet(QStringLiteral("#Panel2 { background: silver; }"));
    auto *outer = new QVBoxLayout(Panel2);
    Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    outer->addWidget(Panel3);
    auto *inner = new QVBoxLayout(Panel3);
    inner->setContentsMargins(0, 0, 0, 0);
    // Starts at 2 rows by 8 columns; every successful showMatrix call replaces both counts.
    StringGrid1 = new QTableWidget(2, 8, Panel3);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(20);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setTabKeyNavigation(true);
    inner->addWidget(StringGrid1);
    body()->addWidget(Panel2);
    resize(420, 300);
}

TForm36 *TForm36::open()
{
    return yarwick::platform::openWindow(Form36, yarwick::platform::Reuse::Live);
}

bool TForm36::showMatrix(const std::vector<std::int32_t> &values, int rows, int columns)
{
    // A refusal leaves the table and the window as they were. Values must hold at least rows ×
    // columns entries, and any extra entries are ignored.
    if (static_cast<std::int64_t>(rows) * columns > kMaxCells
        || static_cast<std::int64_t>(values.size()) < static_cast<std::int64_t>(rows) * columns)
        return false;
    StringGrid1->clear();
    StringGrid1->setRowCount(rows);
    StringGrid1->setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            StringGrid1->setItem(
                r, c, new QTableWidgetItem(QString::number(values[static_cast<size_t>(r) * columns + c])));
    show();
    return true;
}
