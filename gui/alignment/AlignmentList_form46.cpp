#include "gui/alignment/AlignmentList_form46.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

QPointer<TForm46> Form46;

TForm46::TForm46(QWidget *parent)
    : ToolWindow(QStringLiteral("Alignment list"), parent)
{
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    RichEdit9 = new QTextEdit;
    RichEdit9->setObjectName(QStringLiteral("RichEdit9"));
    body()->addWidget(Edit1);
    body()->addWidget(RichEdit9, 1);
}
