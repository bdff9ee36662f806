#pragma once
// The reading-frame window's texts: messages and result lines in English and
// Spanish (the window's own language flag chooses), its printout and the
// text it hands to a protein window. Texts the window has only in English
// read the same in both.

#include "core/translation/orf.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

namespace yarwick::translation {

/// Caption of every message box of the window.
inline constexpr QStringView kOrfMessageCaption = u"Yarwick";

/// "FRAME 1" ... / "Marco 1" ...: the frame caption of the searches and the
/// label of the listing's map.
QString orfFrameCaption(int frame, bool spanish);

/// A frame without "M" or without "*".
QString noOrfInFrameMessage(int frame, bool spanish);

/// The first line of a largest-ORF result: "The Largest ORF in Frame 1
/// starts at base: " + base (each frame's text as it has always read).
QString largestStartLine(int frame, qsizetype base, bool spanish);

/// The result caption of a largest-ORF search: "The largest peptide in
/// FRAME 1 has " + n + " amino acids".
QString largestPeptideCaption(int frame, qsizetype aminoAcids, bool spanish);

/// The message of a tie over all frames; empty for any other outcome. The
/// English texts exist as the window has always shown them ("Frames 1 and 2",
/// "Frame 1 and 3").
QString tieMessage(LargestInAll::Outcome outcome, bool spanish);

/// The winner's frame caption over all frames: "Frame 1" / "Marco 1".
QString winnerFrameLabel(int frame, bool spanish);

/// The winner's result caption: "The largest peptide is in Frame 2. It has "
/// + n + " amino acids" (Spanish joined without a blank before the label).
QString winnerCaption(int frame, qsizetype aminoAcids, bool spanish);

/// The result list of a largest-ORF search that found one: the start line
/// with the ORF's base, then the peptide; empty when none was found.
QStringList largestOrfLines(int frame, const LargestOrf &orf, bool spanish);

/// The nested listing: per ORF its line "ORF starts at position: ...", the
/// peptide and an empty line.
QStringList nestedOrfLines(const LoadedFrame &frame, const std::vector<NestedOrf> &orfs);

/// "Start GTG", ... (English only).
QStringView startCodonCaption(StartCodon codon);

/// The radio captions of the codons, as designed (" GTG", " TTG", " CTG ", " ATT").
QStringView startCodonRadioCaption(StartCodon codon);

/// The text a result line hands to protein window 1: the line without "-"
/// and "·"; nothing for an empty line (the window then shows kClickOnePeptide).
std::optional<QString> orfProteinText(QStringView selectedLine);

/// The placeholders written into the new protein window's name, memo and
/// species fields.
inline constexpr QStringView kOrfProteinName = u"Name";
inline constexpr QStringView kOrfProteinMemo = u"Memo";
inline constexpr QStringView kOrfProteinSpecies = u"Species";

/// The printed report, landscape, one document titled kOrfPrintTitle.
inline constexpr QStringView kOrfPrintTitle = u"ORF";
QStringList orfPrintLines(
    QStringView resultCaption, QStringView frameCaption, const QStringList &resultLines, bool spanish);

// The window's screen fit is screenfit::stagedWindowFit with 80 % at 1024 x 768.

} // namespace yarwick::translation
