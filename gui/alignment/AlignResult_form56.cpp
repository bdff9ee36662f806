/*
 * Second-method result window: a MethodResultWindow given method number 2, its caption and
 * add-to-list text.
 */
#include "gui/alignment/AlignResult_form56.h"

// Start-up reference to the single second-method result window.
yarwick::platform::StartupReference<TForm56> Form56;

TForm56::TForm56(QWidget *parent)
    : MethodResultWindow(2, QStringLiteral("Align 2"), QStringLiteral("Save or add to alignment list"), parent)
{
    setObjectName(QStringLiteral("Form56"));
}
