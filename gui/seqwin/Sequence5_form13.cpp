/*
 * Sequence window 5, built on instance 5's settings and reached through Form13.
 */
#include "gui/seqwin/Sequence5_form13.h"

yarwick::platform::StartupReference<TForm13> Form13;

TForm13::TForm13(QWidget *parent)
    : SequenceWindow(instance(5), parent)
{
}
