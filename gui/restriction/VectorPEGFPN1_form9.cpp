#include "gui/restriction/VectorPEGFPN1_form9.h"

QPointer<TForm9> Form9;

TForm9::TForm9(QWidget *parent)
    : VectorSetForm(QStringLiteral("pEGFP-N1"), QSize(251, 523), parent)
{
}
