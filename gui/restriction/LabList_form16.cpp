#include "gui/restriction/LabList_form16.h"

#include "core/restriction/enzymelist.h"
#include "gui/app/Inicio_form1.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/restriction/cataloguelist.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TForm16> Form16;

TForm16::TForm16(QWidget *parent)
    : ToolWindow(QStringLiteral("List of Enzymes"), parent)
{
    ButtonABRIR = new QPushButton(QStringLiteral("Open"));
    ButtonABRIR->setObjectName(QStringLiteral("ButtonABRIR"));
    ButtonABRIR->setCheckable(true);
    Edit6 = new QLineEdit;
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setReadOnly(true);
    Edit6->hide();
    CheckListBox1 = new QListWidget;
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    yarwick::restriction::fillCatalogueCheckList(CheckListBox1);
    CheckListBox2 = new QListWidget;
    CheckListBox2->setObjectName(QStringLiteral("CheckListBox2"));
    body()->addWidget(ButtonABRIR);
    body()->addWidget(Edit6);
    auto *lists = new QHBoxLayout;
    lists->addWidget(CheckListBox1, 1);
    lists->addWidget(CheckListBox2, 1);
    body()->addLayout(lists, 1);
}

void TForm16::BtnAbrirExtClick()
{
    if (Form1)
        Edit6->setText(Form1->Edit6->text());
    Edit6->show();
    ButtonABRIR->setChecked(false);
    QStringList lines;
    for (int j = 0; j < CheckListBox2->count(); ++j)
        lines.append(CheckListBox2->item(j)->text());
    // Each line selects the first entry whose whole text it is, letter case
    // ignored and every blank counted; lines that match nothing select nothing.
    const auto list = yarwick::restriction::labListFromLines(lines);
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        const bool selected
            = i < list.states.size() && list.states[i] != yarwick::restriction::SelectionState::Unchecked;
        CheckListBox1->item(i)->setCheckState(selected ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}
