#include "gui/alignment/AlignmentList_form46.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

QPointer<TForm46> Form46;

TForm46::TForm46(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Alignment list"));
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    RichEdit9 = new QTextEdit;
    RichEdit9->setObjectName(QStringLiteral("RichEdit9"));
    outer->addWidget(Edit1);
    outer->addWidget(RichEdit9, 1);
}
