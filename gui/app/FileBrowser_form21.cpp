#include "gui/app/FileBrowser_form21.h"

QPointer<TForm21> Form21;

TForm21::TForm21(QWidget *parent)
    : ToolWindow(QStringLiteral("Yarwick  Archives"), parent)
{
}
