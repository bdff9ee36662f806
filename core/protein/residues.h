#pragma once
// The protein editor's residue code and the display transforms that rewrite
// a protein text: one-letter and three-letter code, groups, continuous text,
// the length listings with their rulers, the tag searches and the longest
// open reading frame. Plain functions of text; the window decides when to
// run them and what to do with an empty result.

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace yarwick::protein {

inline constexpr char16_t kGroupSeparator = 0x00B7; ///< "·"

/// A stretch of editor text: 0-based start and length.
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Span &, const Span &) = default;
};

/// The three-letter name of a one-letter residue character ("*" gives
/// "***"); empty for any other character, lower-case letters included.
QStringView threeLetterName(QChar oneLetter);

/// The one-letter character of a residue name, compared with exact case;
/// a null character when the three characters are no name.
QChar oneLetterOf(QStringView name);

/// Three-letter text to one-letter: each triplet at 0, 3, 6, ... that is a
/// name gives its letter, any other triplet nothing.
QString toOneLetter(QStringView names);

/// One-letter text to three-letter: the letters a to z are taken as
/// capitals first, each residue character then gives its name and every
/// other character ("·", digits, blanks, line breaks) gives nothing.
QString toThreeLetter(QStringView text);

/// The cleaned residues of a text under a kind, as the sequence model's
/// AminoAcidsOnly gives them ('A' one-letter, 'B' three-letter); empty for
/// any other kind.
QString residuesOf(const QString &text, char kind);

/// How a one-letter text ends when it is divided into groups of ten.
enum class OneLetterGroups {
    /// "·" after every ten letters while one follows, and after a text of
    /// ten letters or fewer (protein window 1).
    AfterShortText,
    /// "·" after every full group of ten, also the last (protein windows 2
    /// to 5, and the three-letter groups of every window).
    AfterFullGroups,
};

/// Cleaned text divided into pieces of size characters, each full piece
/// followed by "·", a shorter last piece standing alone.
QString groupsOf(QStringView cleaned, qsizetype size);

/// The groups command: kind 'A' groups of ten letters by the window's rule,
/// kind 'B' groups of three names (nine characters); nothing for other
/// kinds. The text is cleaned under the kind first, so grouping twice gives
/// the same text.
std::optional<QString> groupedText(const QString &text, char kind, OneLetterGroups rule);

/// The continuous display: the residues of the text under the kind; nothing
/// (the editor keeps its text) when the kind is neither 'A' nor 'B'.
std::optional<QString> continuousText(const QString &text, char kind);

/// Stops of a cleaned text: "*" characters for 'A', "***" triplets at 0, 3,
/// 6, ... for 'B'.
qsizetype stopCount(QStringView cleaned, char kind);

/// Whether the length listings add a last block that starts at the length
/// itself (a block of an empty number line, a ruler end and no residues
/// when the length is a multiple of the block).
enum class ListingEnd {
    BeforeLength, ///< blocks while their start is below the length (protein window 1)
    ThroughLength, ///< blocks while their start is at most the length (protein windows 2 to 5)
};

/// One-letter listing of cleaned letters: "1", "|" and the letters for up
/// to nine letters; otherwise blocks of a number line (multiples of ten below
/// the length, right-aligned in fields of ten), a ruler line and 80 letters.
/// Lines joined by "\n".
QString oneLetterListing(QStringView letters, ListingEnd end);

/// "Length= " and the number of letters that are not stops.
QString oneLetterLengthLabel(QStringView letters);

/// Three-letter listing of cleaned names: blocks of 81 characters (27
/// names) under a number line and a tick line. Each number is the number of
/// the name whose first letter stands under its last digit (4, 7, 10, ...),
/// up to the count of names without stops; a later block starts its number
/// line with the number of its first name.
QString threeLetterListing(QStringView names, ListingEnd end);

/// "Aminoacids= " and the number of names that are not stops.
QString threeLetterLengthLabel(QStringView names);

/// The tag search: every match of what, from the first character to the
/// end, each taking width characters (fewer at the end of the text); the
/// next search starts after the tagged characters.
QList<Span> tagHits(QStringView text, QChar what, qsizetype width, Qt::CaseSensitivity cs);

/// Stops to tag in the editor text: one character each for kind 'A', the
/// three of "***" for kind 'B'.
QList<Span> stopTags(QStringView text, char kind);

/// Methionines to tag: "M" in either case, three characters wide when the
/// text holds "Met" anywhere.
QList<Span> methionineTags(QStringView text);

/// The longest open reading frame of a cleaned text: from the first "M"
/// after a stop (or the start) up to the character before the next "*"; of
/// equally long frames the first. Nothing when no "M" is followed by a stop.
std::optional<Span> longestOpenReadingFrame(QStringView cleaned);

} // namespace yarwick::protein
