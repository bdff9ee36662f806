#pragma once
// Frame texts: the three forward reading frames of a nucleotide text as
// cells that stand under the first base of their codon, so that character p
// of a frame text belongs under base p when the two are written one above
// the other.
//
// Standard code: frame 2 begins with "·", frame 3 with "··"; a codon gives its
// letter and "··" ("M··", stop "*··") or its three-letter name ("Met", stop
// "***"); three characters that are no codon give "NO="; a final codon of two
// bases gives "·" and a final single base nothing.
// Mitochondrial codes: one-letter cells only, frame 2 begins with one blank
// and frame 3 with two, "---" for an unreadable codon, and an incomplete final
// codon gives nothing.

#include "core/translation/geneticcode.h"

#include <QString>
#include <QStringView>

#include <array>

namespace yarwick::translation {

/// "·" as the frame texts hold it.
inline constexpr QChar kCellDot = QChar(0x00B7);

/// How the standard frames write a residue.
enum class CellCode {
    OneLetter, ///< "M··"; the window's code mode "1Code"
    ThreeLetter, ///< "Met"; the window's code mode "3Code"
};

/// The three frame texts, frames 1, 2 and 3.
using FrameTexts = std::array<QString, 3>;

/// The text a standard translation reads, from the editor's text (or its
/// selection): decoration removed as CleanSequence does, U and u read as T.
QString prepareTranslationText(QStringView editorText);
/// The same; a text that needs nothing removed or read as T comes back as
/// it is, shared rather than copied.
QString prepareTranslationText(const QString &editorText);

/// Frame k (1, 2 or 3) of text under the standard code. Letter case does not
/// matter; U is no base here (the callers turn it into T first), so a codon
/// holding U gives "NO=".
QString standardFrame(QStringView text, int k, CellCode code = CellCode::OneLetter);

/// The three standard frames of text.
FrameTexts standardFrames(QStringView text, CellCode code = CellCode::OneLetter);

/// The three frames of the editor's text under a mitochondrial code: the
/// text is cleaned, case is ignored and U is read as T; any other character
/// makes its codon "---".
FrameTexts mitochondrialFrames(QStringView editorText, GeneticCode code);

/// The window's title after a mitochondrial translation.
QString mitochondrialTitle(GeneticCode code);

} // namespace yarwick::translation
