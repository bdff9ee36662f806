#pragma once
// A list of named sequences, one record a row as "name>sequence<", each
// with a check box that says whether the record takes part in a run. A row
// shows on one line, its start only; the item keeps the whole record. The
// list tells its window when the user turns to it, so that the window's
// popup commands act on the list last pressed or focused.

#include <QListWidget>
#include <QStringList>

namespace yarwick::seqlist {

class SequenceList : public QListWidget {
    Q_OBJECT
public:
    explicit SequenceList(const QString &objectName, QWidget *parent = nullptr);

    /// Adds a record at the end, checked.
    void addRecord(const QString &record);
    /// The checked records, in list order.
    QStringList checkedRecords() const;
    /// Every record checked or unchecked.
    void setAllChecked(bool checked);
    /// Gives the record at \a row a new name; the sequence part, from the
    /// first ">" on, stays (a record without one is replaced by the name
    /// followed by itself). A row outside the list changes nothing.
    void renameRecord(int row, const QString &name);

signals:
    /// The user pressed the list or gave it the focus.
    void touched();
    /// The user asked for a context menu at a screen point.
    void menuRequested(const QPoint &globalPos);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};

} // namespace yarwick::seqlist
