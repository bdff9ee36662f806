#pragma once
// Plain text files as the program has always written them: Windows-1252,
// lines ended by CR LF. Readers accept CR LF, LF or CR and a UTF-8 or UTF-16
// byte-order mark.

#include "core/kernels/filebytes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <limits>

namespace yarwick::text {

/// Decodes Windows-1252 bytes (the five unassigned bytes map to U+0081 etc.).
QString fromCp1252(const QByteArray &bytes);

/// Encodes to Windows-1252; a character outside the code page becomes "?".
QByteArray toCp1252(const QString &text);

/// True when every character of the text exists in Windows-1252.
bool fitsCp1252(QChar c);

/// Decodes file bytes: a UTF-8/UTF-16 byte-order mark selects that
/// encoding, otherwise Windows-1252. Line breaks are kept as they are.
QString decodeText(const QByteArray &bytes);

/// True when the bytes begin with a UTF-8 or UTF-16 byte-order mark, which
/// decodeText honours; other bytes are read as Windows-1252.
bool hasByteOrderMark(const QByteArray &bytes);

/// Splits file bytes into lines: honours a UTF-8/UTF-16 byte-order mark,
/// otherwise reads Windows-1252; breaks at CR LF, LF or CR. A final line
/// break does not make an extra empty line.
QStringList decodeLines(const QByteArray &bytes);

/// Joins lines with CR LF after each one, encoded as Windows-1252. A text
/// that Windows-1252 cannot carry back unchanged (a character outside the
/// code page, or a start that a reader takes for a byte-order mark, such as
/// the letters "\u00FE\u00FF") is written as UTF-8 behind a byte-order mark
/// instead, so that what was read is read back the same.
QByteArray encodeLines(const QStringList &lines);

/// The largest file a reader takes: beyond it a file is refused before it
/// is read, since neither a window nor the memory holds it usefully.
inline constexpr qint64 kMaxFileSize = kernels::kMaxFileSize;

/// The most lines a read builds. A file of nothing but line breaks would
/// otherwise turn 50 MiB into tens of millions of lines, rows or editor
/// paragraphs, each far larger than its one byte on disk; no sequence,
/// text or table the program works with comes near it. A table's cells are
/// its lines, so the same limit holds them.
inline constexpr qsizetype kMaxLines = kernels::kMaxLines;

/// The lines decodeLines would split the bytes into, counted without
/// building them; the count stops as soon as it is above stopAbove.
qsizetype countLines(const QByteArray &bytes, qsizetype stopAbove = std::numeric_limits<qsizetype>::max() - 1);

/// The bytes a path names on disk. File names need not be valid UTF-8: a
/// byte that is not part of a UTF-8 sequence travels in a path as the lone
/// surrogate U+DC80 + byte, and goes back to the file system unchanged.
QByteArray nativePath(const QString &path);

/// The path for bytes from the file system or the command line (see nativePath).
QString pathFromNative(const QByteArray &bytes);

/// A path handed over by a file dialog, whose listing shows a name that is
/// not valid UTF-8 with replacement characters: the one entry on disk that
/// shows so, or the path unchanged.
QString resolveShownPath(const QString &path);

struct ReadResult {
    bool ok = false;
    QStringList lines;
    QString error; ///< the system's reason when ok is false
};

/// Reads a whole text file into lines, within the usual limit (see readFile).
ReadResult readLines(const QString &path);

/// What a reader takes at most.
struct ReadLimit {
    qint64 maxBytes = kMaxFileSize;
    qsizetype maxLines = kMaxLines;
};

using kernels::ReadRefusal;

struct BytesRead {
    bool ok = false;
    QByteArray bytes;
    ReadRefusal refusal = ReadRefusal::None;
    QString error; ///< the reason, for a message, when ok is false
};

/// The one reader of outside files. Only a regular file is read, so a pipe,
/// a device or a folder is refused without waiting on it; a file of more
/// bytes or more lines than the limit is refused before anything is built
/// from it.
BytesRead readFile(const QString &path, const ReadLimit &limit = {});

/// Reads a whole file as raw bytes, for readers with a format of their own,
/// within the usual limit (see readFile).
bool readBytes(const QString &path, QByteArray &bytes, QString *error = nullptr);

/// Writes lines through a temporary file that replaces the target only when
/// everything was written; returns false with the reason on failure.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

/// Writes raw bytes the same safe way: every byte written and synced to the
/// disk before the temporary file takes the target's place, so a full disk
/// leaves the old file as it was and reports the system's reason. A file the
/// user may not write (or one with no write permission at all) is refused
/// with the system's reason for it, as writing into it would be.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace yarwick::text
