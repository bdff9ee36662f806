/*
 * Sequence window 4, built on instance 4's settings and reached through Form12.
 */
#include "gui/seqwin/Sequence4_form12.h"

yarwick::platform::StartupReference<TForm12> Form12;

TForm12::TForm12(QWidget *parent)
    : SequenceWindow(instance(4), parent)
{
}
