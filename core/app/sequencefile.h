#pragma once
// The program's own sequence file (".YWK"): sixteen header lines (line 7
// "PROTEIN" in a protein file, 8 the date, 9 to 14 colony, name, memo,
// vector, species, origin), the editor's lines from line 16, and optionally a
// line "Font" followed by the run list, one format record per line.
//
// Reading parses and checks the whole file into a value before a window
// touches anything; writing builds the complete image first and replaces the
// file only when everything was written.

#include "core/app/formatrecord.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace yarwick::seqfile {

/// The lines of a sequence file, line 0 first. A window keeps the header of
/// the last file it opened (or the template) in one, since lines 0 to 7 and
/// 15 are written back as they were.
using SequenceFileImage = QStringList;

inline constexpr qsizetype kHeaderLineCount = 16;
inline constexpr qsizetype kProteinLine = 7;
inline constexpr qsizetype kDateLine = 8;
inline constexpr qsizetype kColonyLine = 9;
inline constexpr qsizetype kNameLine = 10;
inline constexpr qsizetype kMemoLine = 11;
inline constexpr qsizetype kVectorLine = 12;
inline constexpr qsizetype kSpeciesLine = 13;
inline constexpr qsizetype kOriginLine = 14;
inline constexpr qsizetype kFirstSequenceLine = 16;

inline constexpr QStringView kProteinMark = u"PROTEIN";
inline constexpr QStringView kFontMark = u"Font";

/// The sixteen lines every writer starts from: nine empty lines, "Colony",
/// "Name", "Memo", "Vector", "Species", "Origin", one empty line.
SequenceFileImage SequenceFileTemplate();

/// The record fields a sequence window shows beside its editor.
struct SequenceRecord {
    QDate date;
    QString colony;
    QString name;
    QString memo;
    QString vector;
    QString species;
    QString origin;

    friend bool operator==(const SequenceRecord &, const SequenceRecord &) = default;
};

/// Everything a sequence file holds, read and checked.
struct SequenceFileContent {
    /// Lines 0 to 15 as read; the window's image after the open.
    SequenceFileImage header;
    /// Line 7 is exactly "PROTEIN": the file belongs to a protein window.
    bool protein = false;
    /// Line 8 as read, for a window that shows the date text unchanged.
    QString dateText;
    /// True when line 8 parsed; otherwise record.date is the given today.
    bool dateFromFile = false;
    SequenceRecord record;
    /// The editor's lines: from line 16 up to the "Font" line or the end.
    QStringList sequenceLines;
    /// Line number of the "Font" line, -1 without one.
    qsizetype fontLine = -1;
    /// The records after "Font" that are well formed and fit the sequence
    /// text, in file order.
    QList<FormatRecord> runs;
    /// Line numbers of the records passed over (malformed or out of range).
    QList<qsizetype> skippedRecordLines;

    /// The editor's text: the sequence lines joined by "\n", the positions
    /// the records count in.
    QString sequenceText() const;
};

enum class ReadError {
    None,
    CannotRead, ///< the file could not be opened or read
    TooShort, ///< fewer lines than the header has
};

/// Either a complete content (error None) or the reason nothing was read.
struct SequenceFileResult {
    ReadError error = ReadError::None;
    /// The system's reason for CannotRead; the line count for TooShort.
    QString detail;
    /// Filled only when ok().
    SequenceFileContent content;

    bool ok() const { return error == ReadError::None; }
};

/// The line that opens the run list: the last line from line 16 on that
/// reads "Font" (whole line, any letter case); -1 when there is none. Every
/// reader of a file of this shape finds the mark here and every writer
/// writes it after the sequence, so neither a record field nor a sequence
/// line that reads "Font" is taken for it.
qsizetype fontMarkLine(const QStringList &lines);

/// The sequence lines of a file of this shape: from line 16 up to the mark
/// (fontMarkLine) or the end.
QStringList sequenceLinesOf(const QStringList &lines);

/// True when a sequence line reads "Font" (any letter case): a writer that
/// leaves the mark out when no record follows must then write it all the
/// same, or the reader would take that line for the mark and lose it.
bool sequenceNeedsFontMark(const QStringList &sequenceLines);

/// Parses the lines of a sequence file; the run list starts after
/// fontMarkLine. A date that does not parse under the locale, or under the
/// other of "/" and ".", gives today and dateFromFile false. Never throws.
SequenceFileResult parseSequenceFile(const QStringList &lines, const QDate &today, const QLocale &locale = QLocale());

/// Decodes file bytes (Windows-1252 or a byte-order mark; CR LF, LF or CR)
/// and parses them.
SequenceFileResult parseSequenceFile(const QByteArray &bytes, const QDate &today, const QLocale &locale = QLocale());

/// Reads and parses the file at path.
SequenceFileResult readSequenceFile(const QString &path, const QDate &today, const QLocale &locale = QLocale());

/// Splits an editor's plain text into file lines at CR LF, LF, CR and the
/// Unicode paragraph and line separators a text cursor hands out. An empty
/// text has no lines; a final line break leaves a final empty line, so that
/// joining the lines again gives the text back.
QStringList editorLines(const QString &editorText);

/// The file image the save writes: lines 0 to 7 and 15 from image (the
/// template's lines where image is shorter), line 8 the date in the locale's
/// short format, lines 9 to 14 the record, the editor's lines, then "Font"
/// (always, so that it is the file's last line reading "Font") and
/// reduceRuns(runs). A line break inside a
/// record field becomes a blank, since a field is one line.
SequenceFileImage buildImage(const SequenceFileImage &image, const SequenceRecord &record, const QString &editorText,
    const QList<FormatRecord> &runs, const QLocale &locale = QLocale());

/// The image a protein window saves: line 7 "PROTEIN", line 8 the date,
/// line 10 the name, 11 the memo, 12 a single blank when vectorLineBlank
/// (Protein 1) or empty (Protein 2 to 5), 13 the species, the other header
/// lines empty; the sequence and the run list as in buildImage. The record's
/// colony, vector and origin are not written.
SequenceFileImage buildProteinImage(const SequenceRecord &record, const QString &editorText,
    const QList<FormatRecord> &runs, bool vectorLineBlank, const QLocale &locale = QLocale());

/// Writes an image (Windows-1252, CR LF) through a temporary file; false
/// with the system's reason when the file could not be written, in which
/// case the old file is untouched.
bool writeSequenceFile(const QString &path, const SequenceFileImage &image, QString *error = nullptr);

/// The Open command's test of a chosen path: it must contain "YWK" (capital
/// letters, anywhere in the path).
bool openCommandAcceptsPath(const QString &path);

} // namespace yarwick::seqfile
