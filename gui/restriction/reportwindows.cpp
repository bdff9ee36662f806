#include "gui/restriction/reportwindows.h"

#include "core/restriction/enzymereport.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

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

screenfit::Fit fit()
{
    const QSize screen = platform::screenSize();
    const screenfit::StagedFit staged = reportWindowFit(screen.width(), screen.height());
    screenfit::Fit combined = staged.fit;
    combined.percent = combined.percent * staged.further / 100;
    return combined;
}

} // namespace yarwick::restriction::reportwindows
