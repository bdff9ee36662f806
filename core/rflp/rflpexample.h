#pragma once
// The example pair of the RFLP window: two related sequences that align and
// differ in a few restriction sites.

#include <QString>

namespace yarwick::rflp {

inline constexpr QStringView kExampleNameA = u"Rat_CLRP>";
inline constexpr QStringView kExampleNameB = u"CHO_CLRP>";

// Rat_CLRP, 2267 bases, one line of upper-case A, C, G and T.
QString exampleSequenceA();
// CHO_CLRP, 2306 bases, ending GTC and 17 A.
QString exampleSequenceB();

} // namespace yarwick::rflp
