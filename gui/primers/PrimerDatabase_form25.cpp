#include "gui/primers/PrimerDatabase_form25.h"

#include <QLineEdit>
#include <QVBoxLayout>

QPointer<TForm25> Form25;

TForm25::TForm25(QWidget *parent)
    : ToolWindow(QStringLiteral("Primer database"), parent)
{
    Edit24 = new QLineEdit;
    Edit24->setObjectName(QStringLiteral("Edit24"));
    Edit24->setReadOnly(true);
    body()->addWidget(Edit24);
    body()->addStretch(1);
}
