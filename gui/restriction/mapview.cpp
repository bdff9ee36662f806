/*
 * Shows a TextMap in a list view, one row per map line. The rows are produced on demand by a list
 * model that holds the map. setMap resets the model and scrolls to the top. selectTextRange turns
 * text positions into lines with lineAt. selectedText joins the selected rows back into text in
 * map order.
 */
#include "gui/restriction/mapview.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>

#include <algorithm>
#include <climits>
#include <vector>

namespace yarwick::restriction {

class MapView::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setMap(const TextMap &map)
    {
        beginResetModel();
        m_map = map;
        endResetModel();
    }
    const TextMap &map() const { return m_map; }

    int rowCount(const QModelIndex &parent) const override
    {
        // Qt counts rows in int, so a map of more lines is shown only up to INT_MAX rows.
        return parent.isValid() ? 0 : static_cast<int>(std::min<qsizetype>(m_map.lineCount(), INT_MAX));
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // Only the display role gives text, because the view never edits.
        return m_map.line(index.row());
    }

private:
    TextMap m_map;
};

MapView::MapView(QWidget *parent)
    : QListView(parent)
    , m_model(new Model(this))
{
    setObjectName(QStringLiteral("MapView"));
    setModel(m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QListView { background: white; color: black; }"));
}

MapView::~MapView() = default;

void MapView::setMap(const TextMap &map)
{
    m_model->setMap(map);
    scrollToTop();
}

const TextMap &MapView::map() const
{
    return m_model->map();
}

void MapView::clear()
{
    // Unlike setMap, clear does not scroll, since an empty map has nothing to scroll to.
    m_model->setMap(TextMap());
}

void MapView::selectTextRange(qsizetype start, qsizetype length)
{
    const TextMap &map = m_model->map();
    const int first = static_cast<int>(map.lineAt(start));
    // A length below 1 counts as 1, so start 100 with length 0 selects just the line holding
    // position 100.
    const int last = static_cast<int>(map.lineAt(start + std::max<qsizetype>(length, 1) - 1));
    const QItemSelection lines(m_model->index(first), m_model->index(last));
    selectionModel()->select(lines, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current index to the first line without changing the selection just made.
    selectionModel()->setCurrentIndex(m_model->index(first), QItemSelectionModel::NoUpdate);
    scrollTo(m_model->index(first), QAbstractItemView::PositionAtCenter);
}

QString MapView::selectedText() const
{
    // Ranges, not indexes: a whole map selected is one range of millions of
    // rows.
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange &r : selectionModel()->selection())
        ranges.emplace_back(r.top(), r.bottom());
    // Ranges are sorted by top row, so the text follows map order whatever order the user selected
    // in.
    std::sort(ranges.begin(), ranges.end());
    QString text;
    for (const auto &[top, bottom] : ranges) {
        for (int row = top; row <= bottom; ++row) {
            // A newline goes before every row except the very first. The row test keeps a blank
            // first line: if row 3 is empty and row 4 is "x", the result is "\nx".
            if (!text.isEmpty() || row != ranges.front().first)
                text.append(u'\n');
            text.append(m_model->map().line(row));
        }
    }
    return text;
}

} // namespace yarwick::restriction
