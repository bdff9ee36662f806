#pragma once
// The genetic-code window's computations: the look-up of the typed codon
// and its messages.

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

} // namespace yarwick::translation
