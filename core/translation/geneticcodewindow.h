#pragma once
// The genetic-code window's computations: the look-up of the typed codon,
// its messages and its screen fit.

#include <QString>
#include <QStringView>

namespace yarwick::translation {

/// What a codon button puts into the entry: the first three characters of
/// its caption.
QString codonOfButton(QStringView caption);

/// What the entry keeps of typed text: its mask takes letters only, three
/// at most.
QString codonEntryText(QStringView typed);

/// "Translate": the entry upper-cased (written back into the entry), whether
/// it holds fewer than three letters (kEnterThreeNucleotides, and the look-up
/// still goes on), and the amino-acid text of the codon ("Met (M)", "Stop");
/// an empty aminoAcid means kNotACodon and the amino-acid field keeps what
/// it holds.
struct CodonLookup {
    QString entry;
    bool incomplete = false;
    QString aminoAcid;
};
CodonLookup lookUpCodonEntry(QStringView entryText);

inline constexpr QStringView kGeneticCodeMessageCaption = u"Yarwick";
inline constexpr QStringView kEnterThreeNucleotides = u"Enter 3 nucleotides";
inline constexpr QStringView kNotACodon = u"This is not a codon";

/// The window's own screen fit, a percentage of its design size: 90 % on a
/// screen 600 high, 55 % at most 480 high, 80 % at heights 1024 and 960;
/// otherwise the height ratio (h / 810) when it is below the width ratio
/// (w / 1280), above 100 % too, else the width ratio when below 1, else 100.
/// Fonts and positions are not changed otherwise.
int geneticCodeWindowFit(int width, int height);

} // namespace yarwick::translation
