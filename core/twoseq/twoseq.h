#pragma once
// The two-sequence workspace's text work: its own groups of ten and length
// display (each tool window keeps its own bounds), join, the names handed to
// the pair tools, the side's sequence file as it loads and saves it, the font
// command's records and what a side's type check does with a classification.

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace yarwick::twoseq {

enum class Side { A, B };

/// The group separator "·".
inline constexpr QChar kGroupSeparator = QChar(0x00B7);

/// The length display of bases s (already cleaned), lines joined by "\n":
/// for each run of 80
/// bases a number line (positions o+10, o+20, ... not above the length, at
/// most eight, each right-aligned in ten characters), the ruler's 80
/// characters and the bases. Fewer than ten bases give "1", "|" and s.
QString lengthDisplay(const QString &s);
/// Its length, and the same display in pieces of whole blocks, as
/// editing::lengthListingPieces hands them out.
qsizetype lengthDisplaySize(const QString &s);
bool lengthDisplayPieces(
    const QString &s, qsizetype pieceLength, const std::function<bool(const QString &piece)> &sink);

/// The name a contig window gets: names of more than 60 characters become
/// their first 4, "..." and their last 16; an empty name the side's default.
QString contigName(const QString &name, Side side);
/// "Sequence A" / "Sequence B": the alignment's and primers' list default.
QString plainDefaultName(Side side);
/// "Sequence A (2 Sequences)" / "Sequence B (2 Sequences)".
QString pairDefaultName(Side side);
/// The multi-sequence primer window's record line: name ">" bases "<".
QString namedSequenceRecord(const QString &name, const QString &bases);

/// The file name the save dialog proposes from the name field: the path
/// without its file's extension. A file name without "." or starting with
/// one proposes nothing; a "." in a folder name is no extension.
QString proposedSaveName(const QString &nameField);

// The side's sequence file.

/// A side's file as it loads: checked whole before the window changes.
struct LoadedSide {
    enum class Error {
        None,
        CannotRead, ///< the file could not be read
        TooShort, ///< fewer than eight lines: no header to speak of
    };
    Error error = Error::None;
    QString detail;
    /// The header lines (0 to 15), padded from the template when the file
    /// held fewer than 16.
    seqfile::SequenceFileImage image;
    /// Line 7 reads "PROTEIN": refused, the side keeps what it held.
    bool protein = false;
    /// The sequence lines as they reach the editor.
    QString text;
    /// True when the file has a "Font" line: the side's format list is then
    /// replaced by records.
    bool hasFontSection = false;
    /// The records after "Font" as lines, malformed ones left out.
    QStringList records;
    /// How many record lines were malformed and passed over.
    int skippedRecords = 0;

    bool ok() const { return error == Error::None; }
};

/// Parses the lines of a file opened into a side.
LoadedSide parseSideFile(const QStringList &lines);
/// Reads the file (through the one reader of outside files) and parses it.
LoadedSide readSideFile(const QString &path);

/// The image the save writes: the side's image padded to 16 header lines
/// from the template, line 8 the date in the short date format, the
/// editor's lines from line 16, then "Font" and the format list with equal
/// records kept only at their last place (the mark is left out when there
/// is no record and no editor line reads "font"). formatList receives the
/// reduced list, which the side keeps.
seqfile::SequenceFileImage sideImage(const seqfile::SequenceFileImage &image, const QDate &date,
    const QStringList &editorLines, QStringList &formatList, const QLocale &locale = QLocale());

/// Equal lines kept only at their last place, the others in order.
QStringList withoutDuplicates(const QStringList &lines);

/// The records one font command adds for the selection (start, length), in
/// the order colour, bold, italic, underline, strike-out. colourCode is the
/// colour's letter when it is one of the named colours. A dialog without
/// bold records "O" (bold removed) on either side.
struct FontRecordChoice {
    std::optional<char> colourCode;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};
QStringList fontRecords(qint32 start, qint32 length, const FontRecordChoice &choice);

// Type checks.

/// What a side's type check does after classifying the side's text.
enum class TypeReaction {
    Nothing, ///< empty text
    Dna, ///< status "DNA"
    Rna, ///< status "RNA"
    AskOtherCharacters,
    AskProtein,
};
/// Classifies the text with the side's model and says what follows.
TypeReaction typeReaction(ClaseSecuencia &model, const QString &text);

/// The texts a side's check and tools show, in the window's language.
struct SideTexts {
    QString otherCharactersQuestion;
    QString proteinQuestion;
    QString emptyTool; ///< the tools' empty-side message
    QString rnaQuestion; ///< the complement's RNA question
    QString lengthEmpty; ///< the length display's empty-side message
    QString saveEmpty; ///< the save's empty-side message
    QString removed; ///< "...had " + n + "...": text before the count
    QString removedTail; ///< text after the count
    QString labelledHead; ///< "The sequence A has "
};
SideTexts sideTexts(Side side, bool spanish);

/// Which characters the labelling marks: not a, g, c, t or u in any case.
bool isOtherCharacter(QChar c);

} // namespace yarwick::twoseq
