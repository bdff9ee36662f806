#include "gui/rflp/RestrictionMulti_form58.h"

#include "gui/restriction/cataloguelist.h"

#include <QListWidget>
#include <QVBoxLayout>

QPointer<TForm58> Form58;

TForm58::TForm58(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Restriction.Multi-sequence"));
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);
    CheckListBox1 = new QListWidget;
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    yarwick::restriction::fillCatalogueCheckList(CheckListBox1);
    outer->addWidget(CheckListBox1);
}
