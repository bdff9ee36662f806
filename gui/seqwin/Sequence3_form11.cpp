/*
 * Sequence window 3, built on instance 3's settings and reached through Form11.
 */
#include "gui/seqwin/Sequence3_form11.h"

yarwick::platform::StartupReference<TForm11> Form11;

TForm11::TForm11(QWidget *parent)
    : SequenceWindow(instance(3), parent)
{
}
