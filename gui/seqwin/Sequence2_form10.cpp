/*
 * Sequence window 2, built on instance 2's settings and reached through Form10.
 */
#include "gui/seqwin/Sequence2_form10.h"

yarwick::platform::StartupReference<TForm10> Form10;

TForm10::TForm10(QWidget *parent)
    : SequenceWindow(instance(2), parent)
{
}
