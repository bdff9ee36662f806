#include "gui/restriction/reportwindows.h"

#include "core/restriction/enzymereport.h"
#include "core/windowrules/reportfit.h"
#include "gui/platform/style.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QSet>
#include <QStyledItemDelegate>

#include <algorithm>

namespace yarwick::restriction::reportwindows {

QLabel *caption(const QString &name, const QString &text, int pixels)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    l->setWordWrap(true);
    platform::styleWidget(l, platform::pixelFont(QStringLiteral("Tahoma"), pixels, true));
    return l;
}

// Read-only rows over a result list: a row's text is made only when the
// view asks for it, for the rows on show.
class LineList::Rows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_lines.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_lines.at(index.row());
    }
    const ResultLines &lines() const { return m_lines; }
    void setLines(const ResultLines &lines)
    {
        beginResetModel();
        m_lines = lines;
        endResetModel();
    }

private:
    ResultLines m_lines;
};

// All rows are as wide as the widest line: the view sizes every row as one
// and would cut a longer line with "...", out of reach of its scroll bar.
// The widest is found when the view measures, once for the lines and font.
class LineList::WidestRow : public QStyledItemDelegate {
public:
    WidestRow(const Rows *rows, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_rows(rows)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!m_known || option.font != m_font) {
            m_widest = widestLine(m_rows->lines(), option.fontMetrics);
            m_font = option.font;
            m_known = true;
        }
        if (m_widest >= 0 && m_widest != index.row())
            size.setWidth(
                std::max(size.width(), QStyledItemDelegate::sizeHint(option, index.siblingAtRow(m_widest)).width()));
        return size;
    }
    void forget() { m_known = false; }

private:
    const Rows *m_rows;
    mutable bool m_known = false;
    mutable QFont m_font;
    mutable int m_widest = -1;
};

LineList::LineList(const QString &name, int pixels, const QString &family)
    : m_model(new Rows(this))
    , m_rows(new WidestRow(m_model, this))
{
    setObjectName(name);
    platform::styleWidget(this, platform::pixelFont(family, pixels));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(m_rows);
    setModel(m_model);
}

void LineList::setLines(const ResultLines &lines)
{
    m_rows->forget();
    m_model->setLines(lines);
}

int LineList::widestLine(const ResultLines &lines, const QFontMetrics &metrics)
{
    // Nearly every line is a number, whose digits are as wide as each
    // other: the largest is the widest of them. The other lines share a
    // few texts, each measured once.
    int widest = -1;
    int widestPixels = -1;
    qsizetype largest = -1;
    int largestAt = -1;
    QSet<const QString *> measured;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.isNumber(i)) {
            if (lines.number(i) > largest) {
                largest = lines.number(i);
                largestAt = int(i);
            }
            continue;
        }
        const QString &text = lines.text(i);
        if (measured.contains(&text))
            continue;
        measured.insert(&text);
        const int pixels = metrics.horizontalAdvance(text);
        if (pixels > widestPixels) {
            widestPixels = pixels;
            widest = int(i);
        }
    }
    if (largestAt >= 0 && metrics.horizontalAdvance(QString::number(largest)) > widestPixels)
        widest = largestAt;
    return widest;
}

const ResultLines &LineList::lines() const
{
    return m_model->lines();
}

qsizetype LineList::count() const
{
    return m_model->rowCount();
}

void LineList::clear()
{
    m_rows->forget();
    m_model->setLines({});
}

screenfit::Fit fit(int width, int height)
{
    const screenfit::StagedFit staged = reportWindowFit(width, height);
    screenfit::Fit combined = staged.fit;
    combined.percent = combined.percent * staged.further / 100;
    return combined;
}

namespace {

    platform::WindowShape reportShape(const TextPair &title, std::span<const CaptionText> captions, QSize designedSize)
    {
        return {
            .caption = title.english.toString(),
            .spanishCaption = title.spanish.toString(),
            .captions = captions,
            .designedSize = designedSize,
            .fit = fit,
            .centred = true,
        };
    }

} // namespace

ReportWindow::ReportWindow(
    const TextPair &title, std::span<const CaptionText> captions, QSize designedSize, QWidget *parent)
    : ToolWindow(reportShape(title, captions, designedSize), parent)
{
}

void ReportWindow::ButtonIDIOMAClick()
{
    takeLanguage();
}

} // namespace yarwick::restriction::reportwindows
