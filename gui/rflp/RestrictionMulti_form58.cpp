#include "gui/rflp/RestrictionMulti_form58.h"

#include "gui/restriction/cataloguelist.h"

#include <QListWidget>
#include <QVBoxLayout>

QPointer<TForm58> Form58;

TForm58::TForm58(QWidget *parent)
    : ToolWindow(QStringLiteral("Restriction.Multi-sequence"), parent)
{
    CheckListBox1 = new QListWidget;
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    yarwick::restriction::fillCatalogueCheckList(CheckListBox1);
    body()->addWidget(CheckListBox1);
}
