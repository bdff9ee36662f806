#include "gui/restriction/reportwindows.h"

#include "core/restriction/enzymereport.h"
#include "gui/platform/style.h"

#include <QLabel>
#include <QStringListModel>

namespace yarwick::restriction::reportwindows {

QLabel *caption(const QString &name, const QString &text, int pixels)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    l->setWordWrap(true);
    platform::styleWidget(l, platform::pixelFont(QStringLiteral("Tahoma"), pixels, true));
    return l;
}

LineList::LineList(const QString &name, int pixels)
    : m_model(new QStringListModel(this))
{
    setObjectName(name);
    platform::styleWidget(this, platform::pixelFont(QStringLiteral("Tahoma"), pixels));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(m_model);
}

void LineList::setLines(const QStringList &lines)
{
    m_model->setStringList(lines);
}

QStringList LineList::lines() const
{
    return m_model->stringList();
}

qsizetype LineList::count() const
{
    return m_model->rowCount();
}

void LineList::clear()
{
    m_model->setStringList({});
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
