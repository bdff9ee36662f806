#pragma once
// The amino-acid classes window's computations: its three-to-one conversion,
// the residue, stop and class marks as runs of character formats, the
// position strip and its bars, the class counts for the charts, and the
// stretch of text a click on the strip selects.

#include "core/common/displaylist.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace yarwick {
class ClaseSecuencia;
}

namespace yarwick::protein {

/// Three-letter text to one-letter by pieces of three: the text is first
/// cleaned of what the classifier ignores (blanks, digits, line breaks,
/// "|", "·"), so a separator no longer shifts every later piece; each piece
/// that is a name in any case becomes its letter, any other piece stays.
QString threeToOneKeeping(const QString &text);

/// The letter of a three-character piece that is a residue name ("***" the
/// stop) in any letter case; a null character for any other piece.
QChar pieceLetter(QStringView piece);

/// The classes window's conversion: only a text the model classifies as
/// three-letter code is converted; any other text comes back unchanged.
QString classesConversion(const QString &text, ClaseSecuencia &model);

/// The example peptide of the classes window: 324 residues and a stop, each
/// followed by "··" (975 characters).
QString classesExampleText();

/// Character formats of a marked text.
struct CharFormat {
    bool bold = false;
    bool underline = false;
    picture::Color color = picture::kBlack;
    friend bool operator==(const CharFormat &, const CharFormat &) = default;
};

/// One run of equal formats over the text (0-based start, length).
struct FormatRun {
    qsizetype start = 0;
    qsizetype length = 0;
    CharFormat format;
    friend bool operator==(const FormatRun &, const FormatRun &) = default;
};

enum class AminoClass { Hydropathy, Aromatic, Charged, Hidroxy, Aliphatic };

/// Width of the position strip: 410 on an 800 x 600 screen, else 570.
int stripWidth(QSize screen);

/// Left edge of the residue mark of position i (1-based) of n characters.
int residueMarkX(qsizetype i, qsizetype n, int stripWidth);

/// Left and right edge of the class bar of position i (1-based) of n.
std::pair<int, int> classBarX(qsizetype i, qsizetype n, int stripWidth);

/// The empty strip on a picture of the given size: outline, "N-" and "-C".
picture::DisplayList emptyStrip(QSize picture, int stripWidth);

/// Pen width of the bars: 2, or 1 for texts of 3000 characters or more.
int barPenWidth(qsizetype textLength);

/// The outcome of one marking command.
struct Marking {
    QList<FormatRun> runs; ///< coalesced, covering the whole text
    picture::DisplayList strip; ///< the empty strip with the command's bars
    std::array<qsizetype, 3> counts {}; ///< per colour group (see markClass)
};

/// A residue or the stop: every character equal to letter is bold,
/// underlined and coloured (green for "M", blue for other residues, red for
/// the stop), with its mark on the strip; counts[0] is the number found.
Marking markLetter(const QString &text, QChar letter, QSize picture, int stripWidth);

/// A class over a cleaned, upper-case one-letter text. Counts: hydropathy
/// hydrophobic, neutral, hydrophilic; charge acidic, basic; the other
/// classes one count.
Marking markClass(const QString &text, AminoClass cls, QSize picture, int stripWidth);

/// Bar colours of the charts.
inline constexpr picture::Color kClassRed { 255, 0, 0 };
inline constexpr picture::Color kClassBlue { 0, 0, 255 };
inline constexpr picture::Color kClassGreen { 0, 128, 0 };
inline constexpr picture::Color kClassYellow { 255, 255, 0 };

/// The text a click at (x, y) on the strip selects, by the clicked
/// position (not by the first place its letters occur): nothing outside the
/// strip; the first 20 characters left of x = 60; else 30 characters about
/// the position.
struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextRange &, const TextRange &) = default;
};
std::optional<TextRange> stripClickRange(int x, int y, qsizetype textLength, int stripWidth);

/// The dotted square a click draws on the strip.
picture::Rect clickSquare(int x, int y);

} // namespace yarwick::protein
