#pragma once
// Plain text files as the program has always written them: Windows-1252,
// lines ended by CR LF. Readers accept CR LF, LF or CR and a UTF-8 or UTF-16
// byte-order mark.

#include <QByteArray>
#include <QString>
#include <QStringList>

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

/// Splits file bytes into lines: honours a UTF-8/UTF-16 byte-order mark,
/// otherwise reads Windows-1252; breaks at CR LF, LF or CR. A final line
/// break does not make an extra empty line.
QStringList decodeLines(const QByteArray &bytes);

/// Joins lines with CR LF after each one, encoded as Windows-1252.
QByteArray encodeLines(const QStringList &lines);

struct ReadResult {
    bool ok = false;
    QStringList lines;
    QString error; ///< the system's reason when ok is false
};

/// Reads a whole text file into lines.
ReadResult readLines(const QString &path);

/// Reads a whole file as raw bytes, for readers with a format of their own.
bool readBytes(const QString &path, QByteArray &bytes, QString *error = nullptr);

/// Writes lines through a temporary file that replaces the target only when
/// everything was written; returns false with the reason on failure.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

/// Writes raw bytes the same safe way.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace yarwick::text
