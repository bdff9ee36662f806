#pragma once
// The protein file: the program's sequence file with line 7 "PROTEIN",
// read by every protein window from disk or from the lines another window
// handed over, and written by their Save. The line format, the run records
// and the date text are the sequence file's; this adds what protein windows
// do with them: the sequence arrives as one cleaned line, the runs are
// carried over onto that line, and the save writes only the protein fields.

#include "core/app/formatrecord.h"
#include "core/app/sequencefile.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace yarwick::protein {

/// A protein file read and checked, ready for a protein window.
struct ProteinFileContent {
    /// The file as the sequence file reader gives it: header lines, record,
    /// date text, raw sequence lines and the runs that fit them.
    seqfile::SequenceFileContent file;
    /// The editor's text: the sequence lines joined and cleaned of digits,
    /// blanks, line breaks, "|" and "·".
    QString sequence;
    /// The run list afterwards: the file's runs moved onto the cleaned text
    /// (a run over removed characters only is dropped).
    QList<seqfile::FormatRecord> runs;
    /// The formatting those runs leave on the cleaned text.
    QList<seqfile::FormatSpan> spans;
};

struct ProteinFileResult {
    seqfile::ReadError error = seqfile::ReadError::None;
    QString detail;
    ProteinFileContent content;
    bool ok() const { return error == seqfile::ReadError::None; }
};

/// Reads the lines of a protein (or any sequence) file. Nothing tests line 7
/// here: a nucleotide file is read the same way and the window's type check
/// reacts to its text. Never throws.
ProteinFileResult parseProteinFile(const QStringList &lines, const QDate &today, const QLocale &locale = QLocale());
ProteinFileResult parseProteinFile(const QByteArray &bytes, const QDate &today, const QLocale &locale = QLocale());
ProteinFileResult readProteinFile(const QString &path, const QDate &today, const QLocale &locale = QLocale());
/// A sequence file another window has read and checked, as a protein window takes it.
ProteinFileContent proteinContent(const seqfile::SequenceFileContent &file);

/// Positions of a run moved from a text onto that text cleaned: the start
/// counts the kept characters before it, the length those inside it.
seqfile::FormatRecord runOnCleanedText(const seqfile::FormatRecord &run, const QString &text);

/// The lines a protein window's Save writes: line 7 "PROTEIN", the date,
/// name, memo and species, line 12 one blank when vectorLineBlank, the
/// editor's lines, "Font" and each run once (the last of equal runs). The image is built whole before anything is
/// written.
seqfile::SequenceFileImage proteinSaveImage(const seqfile::SequenceRecord &record, const QString &editorText,
    const QList<seqfile::FormatRecord> &runs, bool vectorLineBlank, const QLocale &locale = QLocale());

/// The name the save dialog proposes: the name field when no file path is
/// known, otherwise the path without the file's last extension (a dot in a
/// folder name stays).
QString saveDialogName(const QString &path, const QString &name);

/// A record field mirrored into the window's file image at once: line
/// becomes text, the template's lines filling an image shorter than that.
void mirrorField(seqfile::SequenceFileImage &image, qsizetype line, const QString &text);

/// The image after "Delete Sequence" or "Clear all": every line one blank.
seqfile::SequenceFileImage blankedImage(const seqfile::SequenceFileImage &image);

/// The protein windows' design image: the template with "15" as its last line.
seqfile::SequenceFileImage proteinDesignImage();

} // namespace yarwick::protein
