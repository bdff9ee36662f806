/*
 * Shows sequence records as checkable rows and tells the owning window when the user turns to the
 * list. Each item keeps the full record while the delegate trims only what is drawn, so
 * checkedRecords returns whole records. Focus and presses emit touched before the list's own
 * handling, and context-menu requests are passed up as signals.
 */
#include "gui/seqlist/sequencelist.h"

#include <QContextMenuEvent>
#include <QStyledItemDelegate>

namespace yarwick::seqlist {

namespace {

    // A record shows on one line, its start only: the item keeps the whole text.
    class RecordDelegate : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        // Works on a copy of the display string, so the item's own text keeps its line breaks and
        // full length.
        QString displayText(const QVariant &value, const QLocale &locale) const override
        {
            QString text = QStyledItemDelegate::displayText(value, locale);
            text.remove(u'\r');
            text.remove(u'\n');
            text.remove(QChar::LineSeparator); // the base class's stand-in for a line break
            // The cut counts what is left after the breaks are removed. A 250-character record
            // shows its first 200 plus an ellipsis.
            constexpr qsizetype kShown = 200;
            return text.size() > kShown ? text.left(kShown) + QStringLiteral("…") : text;
        }
    };

} // namespace

SequenceList::SequenceList(const QString &objectName, QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(objectName);
    setItemDelegate(new RecordDelegate(this));
}

void SequenceList::addRecord(const QString &record)
{
    auto *row = new QListWidgetItem(record, this);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Checked);
}

QStringList SequenceList::checkedRecords() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->checkState() == Qt::Checked)
            out << item(i)->text();
    }
    return out;
}

void SequenceList::setAllChecked(bool checked)
{
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void SequenceList::renameRecord(int row, const QString &name)
{
    if (row < 0 || row >= count())
        return;
    QListWidgetItem *record = item(row);
    const QString old = record->text();
    // Example: "seqA>ACGT<" renamed "seqB" finds the mark at 4, keeps ">ACGT<", and becomes
    // "seqB>ACGT<".
    const qsizetype mark = old.indexOf(u'>');
    record->setText(name + (mark < 0 ? old : old.mid(mark)));
}

void SequenceList::focusInEvent(QFocusEvent *event)
{
    // Emitted before the base handler runs, so the window already names this list when the event
    // is processed.
    emit touched();
    QListWidget::focusInEvent(event);
}

void SequenceList::mousePressEvent(QMouseEvent *event)
{
    emit touched();
    QListWidget::mousePressEvent(event);
}

void SequenceList::contextMenuEvent(QContextMenuEvent *event)
{
    emit touched();
    // The base handler is never called, so the list opens no menu of its own.
    emit menuRequested(event->globalPos());
}

} // namespace yarwick::seqlist
