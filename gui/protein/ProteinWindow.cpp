#include "gui/protein/ProteinWindow.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

ProteinWindow::ProteinWindow(const QString &caption, QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(caption);
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);

    m_headerRow = new QHBoxLayout;
    Cabecera = new QLabel(caption);
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Cabecera->setStyleSheet(QStringLiteral("font: 29px 'Tahoma';"));
    ButtonCERRAR = new QPushButton(QStringLiteral("Close"));
    ButtonCERRAR->setObjectName(QStringLiteral("ButtonCERRAR"));
    ButtonCERRAR->setCheckable(true);
    m_headerRow->addWidget(Cabecera, 1);
    m_headerRow->addWidget(ButtonCERRAR);
    outer->addLayout(m_headerRow);

    AdvSmoothPanel1 = new QGroupBox(QStringLiteral("Protein data"));
    AdvSmoothPanel1->setObjectName(QStringLiteral("AdvSmoothPanel1"));
    auto *record = new QHBoxLayout(AdvSmoothPanel1);
    Edit1 = new QLineEdit(QStringLiteral("Name"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->addItems(
        { "A.thaliana", "C.elegans", "H.sapiens", "R.norvergicus", "M.musculosus", "S.cerevisiae", "X.laevis" });
    ComboBox2->setCurrentText(QStringLiteral("Species"));
    Edit2 = new QLineEdit(QStringLiteral("Memo"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    AdvSmoothDatePicker1 = new QDateEdit(QDate::currentDate());
    AdvSmoothDatePicker1->setObjectName(QStringLiteral("AdvSmoothDatePicker1"));
    AdvSmoothDatePicker1->setCalendarPopup(true);
    record->addWidget(Edit1);
    record->addWidget(ComboBox2);
    record->addWidget(Edit2, 1);
    record->addWidget(AdvSmoothDatePicker1);
    outer->addWidget(AdvSmoothPanel1);

    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPixelSize(13);
    RichEdit1->setFont(courier);
    outer->addWidget(RichEdit1, 1);

    connect(ButtonCERRAR, &QPushButton::clicked, this, &QWidget::close);
}

ProteinWindow::~ProteinWindow() = default;
