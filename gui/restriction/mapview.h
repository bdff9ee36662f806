#pragma once
// The restriction window's view of a long text map. A genome's map is many
// times the genome (about 13 characters a base), more than an editor can
// hold and lay out in a blink; this view makes a row only when it scrolls
// into sight, all rows of one height, and reads the map kept as a value.
// It shows the map read-only; the selection is whole lines.

#include "core/restriction/textmap.h"

#include <QListView>

namespace yarwick::restriction {

class MapView : public QListView {
    Q_OBJECT
public:
    explicit MapView(QWidget *parent = nullptr);
    ~MapView() override;

    void setMap(const TextMap &map);
    const TextMap &map() const;
    void clear();

    /// Selects the lines that hold the text positions from start to
    /// start + length, and shows the first of them.
    void selectTextRange(qsizetype start, qsizetype length);
    /// The selected lines, joined by "\n".
    QString selectedText() const;

private:
    class Model;
    Model *m_model = nullptr;
};

} // namespace yarwick::restriction
