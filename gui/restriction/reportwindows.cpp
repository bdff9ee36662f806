#include "gui/restriction/reportwindows.h"

#include "core/restriction/enzymereport.h"
#include "core/windowrules/reportfit.h"
#include "gui/platform/style.h"

#include <QAbstractListModel>
#include <QLabel>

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

LineList::LineList(const QString &name, int pixels, const QString &family)
    : m_model(new Rows(this))
{
    setObjectName(name);
    platform::styleWidget(this, platform::pixelFont(family, pixels));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(m_model);
}

void LineList::setLines(const ResultLines &lines)
{
    m_model->setLines(lines);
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
