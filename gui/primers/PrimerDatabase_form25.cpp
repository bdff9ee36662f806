#include "gui/primers/PrimerDatabase_form25.h"

#include <QLineEdit>
#include <QVBoxLayout>

QPointer<TForm25> Form25;

TForm25::TForm25(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Primer database"));
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);
    Edit24 = new QLineEdit;
    Edit24->setObjectName(QStringLiteral("Edit24"));
    Edit24->setReadOnly(true);
    outer->addWidget(Edit24);
    outer->addStretch(1);
}
