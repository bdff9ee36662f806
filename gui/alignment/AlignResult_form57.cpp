/*
 * Third-method result window: a MethodResultWindow given method number 3, its caption and
 * add-to-list text.
 */
#include "gui/alignment/AlignResult_form57.h"

// Start-up reference to the single third-method result window.
yarwick::platform::StartupReference<TForm57> Form57;

TForm57::TForm57(QWidget *parent)
    : MethodResultWindow(3, QStringLiteral("Algin 3"), QStringLiteral("Save or add To Alignment List"), parent)
{
    setObjectName(QStringLiteral("Form57"));
}
