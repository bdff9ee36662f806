#pragma once
// Records of the multi-sequence restriction window: one list item per record,
// "name>sequence<", and the routines that make, name and take them apart.

#include <QString>
#include <QStringList>

namespace yarwick::rflp {

// A pasted text is cut to this many characters, with a message.
inline constexpr int kPasteLimit = 4500;

// The item of one record: the name, ">", the text and "<". A record is always
// one item, however long, so its sites keep their positions.
QString recordItem(const QString &name, const QString &text);

// The item up to and including its first ">"; empty without one.
QString RecordLabel(const QString &item);

// The item after its first ">" (the whole item without one), every "<" removed.
QString recordRawSequence(const QString &item);

// Digits, blanks, CR, LF, tab, vertical tab, "|", "·" and NUL removed.
QString CleanRecordText(const QString &text);

// The cleaned sequence of an item, letter case kept.
QString recordSequence(const QString &item);

// A path without its folders (after the last "\" or "/") and without
// everything from the first "." of the file name: "C:\data\rat.seq.YWK" gives
// "rat".
QString FileBaseName(const QString &path);

// Whether a path names a plain text file: its last extension is ".txt", in
// any letter case. Any other file is read as a sequence file.
bool isTextFilePath(const QString &path);

// The sequence of a sequence file's lines: from line 16 up to the line before
// the run list's mark (seqfile::fontMarkLine) or the end, joined without
// separators; empty when the file has 16 lines or fewer.
QString sequenceFileSequence(const QStringList &lines);

// The name of a new pasted record, "Seq" and a number, from the side's
// file-name list: one more than the count, raised past every name that holds
// the candidate in one pass, passes repeated while the last name held it.
QString pasteName(const QStringList &names);

// A paste cut to kPasteLimit characters; cut tells whether it was longer.
struct PasteText {
    QString text;
    bool cut = false;
};
PasteText limitPaste(const QString &text);

// Upper-cased, cleaned, then every letter other than A, C, G and T removed
// and counted ("U" too; the cleaning's removals are not counted).
struct NucleotideText {
    QString text;
    int removed = 0;
};
NucleotideText RemoveForNuc(const QString &text);

// Message texts of the window's input, by language.
QString removedMessage(int count, bool spanish);

} // namespace yarwick::rflp
