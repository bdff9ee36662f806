#include "gui/restriction/Restriction_form2.h"

#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/restriction/EnzymeReport_form37.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/RestrictionSites_form40.h"
#include "gui/restriction/UserEnzyme_form38.h"
#include "gui/restriction/VectorPBlueScript_form24.h"
#include "gui/restriction/VectorPEGFPC1_form8.h"
#include "gui/restriction/VectorPEGFPN1_form9.h"
#include "gui/restriction/VectorPGEMTEV_form6.h"
#include "gui/restriction/VectorPGEMT_form5.h"
#include "gui/restriction/VectorPcDNA_form7.h"
#include "gui/restriction/cataloguelist.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace yarwick;

QPointer<TForm2> Form2;

TForm2::TForm2(QWidget *parent)
    : ToolWindow(QStringLiteral("Restriction"), parent, yarwick::platform::ToolWindow::Menus::Language)
{
    LabelIdioma = QStringLiteral("LabelIdioma");

    Cabecera = new QLabel(QStringLiteral("Restriction"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Cabecera->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 29));
    AdvSmoothLabel3 = new QLabel;
    AdvSmoothLabel3->setObjectName(QStringLiteral("AdvSmoothLabel3"));
    AdvSmoothLabel3->hide();
    BtnShowProtein = new QPushButton(QStringLiteral("Display protein"));
    BtnShowProtein->setObjectName(QStringLiteral("BtnShowProtein"));
    BtnShowProtein->setCheckable(true);
    BtnShowProtein->hide();
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    Edit6 = new QLineEdit;
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->hide();
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFont(platform::courierFont(13));
    CheckListBox1 = new QListWidget;
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    yarwick::restriction::fillCatalogueCheckList(CheckListBox1);
    platform::whenShown(this, [this] { FormShow(); });

    body()->addWidget(Cabecera);
    body()->addWidget(AdvSmoothLabel3);
    body()->addWidget(BtnShowProtein);
    body()->addWidget(ProgressBar1);
    body()->addWidget(Edit6);
    auto *columns = new QHBoxLayout;
    columns->addWidget(RichEdit1, 1);
    columns->addWidget(CheckListBox1);
    body()->addLayout(columns, 1);
}

TForm2::~TForm2() = default;

void TForm2::FormCreate()
{
    // Each restriction window makes its own companions; those of the newest
    // window are the current ones of their kinds.
    platform::createCurrent(Form40)->Opener = this;
    platform::createCurrent(Form37)->Opener = this;
    platform::createCurrent(Form16)->Opener = this;
    platform::createCurrent(Form38)->Opener = this;
    platform::createCurrent(Form5)->Opener = this;
    platform::createCurrent(Form6)->Opener = this;
    platform::createCurrent(Form7)->Opener = this;
    platform::createCurrent(Form8)->Opener = this;
    platform::createCurrent(Form9)->Opener = this;
    platform::createCurrent(Form24)->Opener = this;
}

void TForm2::FormShow()
{
    ButtonIDIOMAClick();
}

void TForm2::ButtonIDIOMAClick()
{
    if (takeSpanishFromMain(QStringLiteral("Restricción")))
        Cabecera->setText(QStringLiteral("Restricción"));
}
