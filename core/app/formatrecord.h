#pragma once
// Formatting runs of a sequence editor as the sequence file carries them:
// one record per line after "Font", written start "-" code length ("0-B12",
// "25-r4"). The run list is the ordered list of such records a window keeps
// beside its editor; it is saved reduced and read back in file order.

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace yarwick::seqfile {

/// What a record's code letter does to its run.
enum class FormatEffect {
    Bold, ///< "B" adds bold
    Italic, ///< "I" adds italic
    Underline, ///< "U" adds underline
    StrikeOut, ///< "S" adds strike-out
    RemoveBold, ///< "O"
    RemoveItalic, ///< "T"
    RemoveUnderline, ///< "N"
    Colour, ///< one of the sixteen colour letters, "k" (black) included
    Reset, ///< "X": the whole text black, plain, "Courier New"
    None, ///< a letter no reader knows: the record only moves the selection
};

/// A colour as 0xRRGGBB; the core links no GUI library, so no QColor here.
using Rgb = quint32;

inline constexpr Rgb kBlack = 0x000000;

/// One formatted run: `length` characters from the 0-based editor position
/// `start`, a line break counting as one character.
struct FormatRecord {
    qint32 start = 0;
    char code = 'B';
    qint32 length = 0;

    /// The record's line, e.g. "25-r4".
    QString text() const;

    /// Reads one record line: digits, "-", one ASCII letter, digits, nothing
    /// else; both numbers must fit a signed 32-bit integer. Anything else is
    /// no record.
    static std::optional<FormatRecord> parse(QStringView line);

    FormatEffect effect() const;

    /// The colour of a colour record; nothing for other codes.
    std::optional<Rgb> colour() const;

    /// True when the run lies inside a text of textLength characters.
    bool fits(qsizetype textLength) const;

    friend bool operator==(const FormatRecord &, const FormatRecord &) = default;
};

size_t qHash(const FormatRecord &record, size_t seed = 0) noexcept;

/// The colour letter the font command writes for a colour, or nothing when
/// the colour is not one of its fifteen named colours (black is not one).
std::optional<char> colourCodeFor(Rgb colour);

/// The colour a colour letter stands for ("k" is black).
std::optional<Rgb> colourOfCode(char code);

/// The run list as the file stores it: each record once, at the place of its
/// last occurrence, otherwise in list order.
QList<FormatRecord> reduceRuns(const QList<FormatRecord> &runs);

/// What the font dialog's OK chose for the selection.
struct FontChoice {
    Rgb colour = kBlack;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

/// The run list after the font command's OK on the selection (start, length).
/// sequenceLetters is the length of the editor's text without decoration: a
/// selection at least that long starts the list afresh. A named colour adds
/// its record; black drops the colour records of exactly this run; each
/// chosen style adds its record and each style not chosen drops the equal
/// records. Order of additions: colour, then B, I, U, S.
QList<FormatRecord> afterFontChoice(
    QList<FormatRecord> runs, qint32 start, qint32 length, qsizetype sequenceLetters, const FontChoice &choice);

/// Which codes a reading window acts on. Every reader honours the add-style
/// and colour letters; the others depend on the window.
struct RunReader {
    bool removals = false; ///< "O", "T", "N" (two-sequence, RFLP, contig windows)
    bool reset = false; ///< "X" (open by extension, protein and two-sequence windows)
};

/// Character format that records leave on a stretch of text; the default
/// value is the text as loaded, untouched by any record.
struct RunFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<Rgb> colour; ///< none: the editor's own text colour
    bool courierNew = false; ///< an "X" record set the font

    friend bool operator==(const RunFormat &, const RunFormat &) = default;
};

struct FormatSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    RunFormat format;

    friend bool operator==(const FormatSpan &, const FormatSpan &) = default;
};

/// The formatting a run list leaves on a text of textLength characters when
/// its records are applied in order: later colours win, styles accumulate.
/// Returns the stretches that differ from the loaded text, in order, adjacent
/// equal stretches merged, so an editor can apply them in one pass. Records
/// that do not fit the text are passed over.
QList<FormatSpan> resolveRuns(const QList<FormatRecord> &runs, qsizetype textLength, RunReader reader);

} // namespace yarwick::seqfile
