#include "gui/restriction/reportwindows.h"

#include "core/restriction/enzymereport.h"
#include "gui/platform/style.h"

#include <QLabel>
#include <QListWidget>

namespace yarwick::restriction::reportwindows {

QLabel *caption(const QString &name, const QString &text, int pixels)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    l->setWordWrap(true);
    platform::styleWidget(l, platform::pixelFont(QStringLiteral("Tahoma"), pixels, true));
    return l;
}

QListWidget *list(const QString &name, int pixels)
{
    auto *l = new QListWidget;
    l->setObjectName(name);
    platform::styleWidget(l, platform::pixelFont(QStringLiteral("Tahoma"), pixels));
    return l;
}

QStringList lines(const QListWidget *list)
{
    QStringList out;
    out.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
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
