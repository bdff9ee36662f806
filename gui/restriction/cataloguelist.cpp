/*
 * Fills a QListWidget with the catalogue's entry texts in a monospace font, each item checkable
 * and starting unchecked.
 */
#include "gui/restriction/cataloguelist.h"

#include "core/restriction/catalogue.h"

#include <QFont>
#include <QListWidget>

namespace yarwick::restriction {

void fillCatalogueCheckList(QListWidget *list, bool rflpTexts)
{
    QStringList texts = catalogueEntryTexts();
    // Two trailing spaces are chopped only when the RFLP texts are asked for, the list has exactly
    // kCatalogueSize entries and the last text ends in two spaces.
    if (rflpTexts && texts.size() == kCatalogueSize && texts.last().endsWith(QLatin1String("  ")))
        texts.last().chop(2);
    // The Monospace hint keeps the entries' columns aligned even when Courier New is absent.
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    list->setFont(mono);
    for (const QString &t : std::as_const(texts)) {
        auto *item = new QListWidgetItem(t, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

} // namespace yarwick::restriction
