#pragma once
// "Form36": a grid of the scores of one alignment matrix. Nothing creates it
// at start-up; the alignment window's methods that show a matrix create it
// when they first need it.

#include "gui/alignment/companions.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class QTableWidget;
class QWidget;

class TForm36 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm36(QWidget *parent = nullptr);

    /// The grid window in front: the live one, or a new one.
    static TForm36 *open();

    /// Most cells the grid takes; a larger matrix is not written into it.
    static constexpr std::int64_t kMaxCells = yarwick::alignment::kMatrixViewMaxCells;

    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;
    QTableWidget *StringGrid1 = nullptr;

    /// Sets the grid to rows x columns and writes the values, row by row,
    /// as decimal text. False, with the grid untouched, beyond kMaxCells.
    bool showMatrix(const std::vector<std::int32_t> &values, int rows, int columns);
};

extern QPointer<TForm36> Form36;
