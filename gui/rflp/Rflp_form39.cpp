#include "gui/rflp/Rflp_form39.h"

#include "gui/platform/windows.h"
#include "gui/restriction/cataloguelist.h"
#include "gui/rflp/RestrictionMulti_form58.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

QPointer<TForm39> Form39;

TForm39::TForm39(QWidget *parent)
    : ToolWindow(QStringLiteral("RFLP"), parent)
{
    Cabecera = new QLabel(QStringLiteral("Restriction fragment length polymorphism"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Panel12 = new QFrame;
    Panel12->setObjectName(QStringLiteral("Panel12"));
    RichEdit3 = new QTextEdit;
    RichEdit3->setObjectName(QStringLiteral("RichEdit3"));
    ButCLEARAllEnzymes = new QPushButton(QStringLiteral("Clear All Enzymes"));
    ButCLEARAllEnzymes->setObjectName(QStringLiteral("ButCLEARAllEnzymes"));
    BitBtn1 = new QPushButton(QStringLiteral("RFLP MultiSequence"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    CheckListBox1 = new QListWidget;
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    yarwick::restriction::fillCatalogueCheckList(CheckListBox1, true);
    body()->addWidget(Cabecera);
    body()->addWidget(Panel12);
    auto *columns = new QHBoxLayout;
    columns->addWidget(RichEdit3, 1);
    auto *enzymes = new QVBoxLayout;
    enzymes->addWidget(BitBtn1);
    enzymes->addWidget(ButCLEARAllEnzymes);
    enzymes->addWidget(CheckListBox1, 1);
    columns->addLayout(enzymes);
    body()->addLayout(columns, 1);
    connect(ButCLEARAllEnzymes, &QPushButton::clicked, this, &TForm39::ButCLEARAllEnzymesClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm39::BitBtn1Click);
}

void TForm39::ButCLEARAllEnzymesClick()
{
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
}

void TForm39::BitBtn1Click()
{
    // Nothing is handed over: the new window has its own inputs and language.
    TForm58 *multi = yarwick::platform::createCurrent(Form58);
    multi->show();
}
