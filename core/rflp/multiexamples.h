#pragma once
// The example records of the multi-sequence restriction window.

#include <QString>
#include <QStringList>

namespace yarwick::rflp {

// CLRP1 (1) or CLRP2 (2): the name, ">", the sequence over 96 lines and "<".
QString allelesRecord(int which);

// Rat_CLRP, CHO_CLRP and Human_CLRP, one line each, in that order.
QStringList orthologueRecords();

} // namespace yarwick::rflp
