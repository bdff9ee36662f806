#pragma once
// The record store of the multi-sequence primer window: an editable text of
// "label>SEQUENCE<" lines beside a names list with one entry per record.
// Record i of the text belongs to entry i; the two are paired by their
// place, never by looking a name up, because an opened file keeps its full
// path as entry but only its short name as label.

#include <QString>
#include <QStringList>

#include <vector>

namespace yarwick::primers {

/// One record as the text holds it: the label without its ">" and the
/// sequence between ">" and "<".
struct StoreRecord {
    QString label;
    QString sequence;
    friend bool operator==(const StoreRecord &, const StoreRecord &) = default;
};

/// One record paired with its names-list entry; what every search reads.
struct MultiRecord {
    QString label;
    QString sequence;
    QString entry;
    friend bool operator==(const MultiRecord &, const MultiRecord &) = default;
};

/// The line a writer appends: label, ">", sequence, "<". A label holding
/// ">" or "<" (or a line break) would split or merge records on the next
/// read, so those characters are dropped from it.
QString recordLine(const QString &label, const QString &sequence);

/// The store text with one more line: a line break first unless the text
/// is empty.
QString appendRecordLine(const QString &storeText, const QString &line);

/// The records of a store text in order: the i-th ">" and the next "<"
/// enclose record i's sequence; the label is what stands between the
/// previous "<" and that ">", line breaks dropped. A last ">" without a
/// closing "<" takes the rest of the text.
std::vector<StoreRecord> parseStore(const QString &storeText);

/// Records paired with entries by place: one record per entry, in entry
/// order. An entry without a record gets an empty label and sequence;
/// records beyond the last entry are not read.
std::vector<MultiRecord> pairRecords(const QString &storeText, const QStringList &entries);

/// "Seq" and the number of entries before the paste plus one.
QString pasteLabel(qsizetype entryCount);

/// The label of an opened file: the name after the last folder separator
/// ("\" or "/"), cut before its first ".".
QString labelFromPath(const QString &path);

/// An entry without its folders, as the search messages name it.
QString entryWithoutFolder(const QString &entry);

/// "Number of sequences: " and the count (the same in both languages).
QString counterText(qsizetype entryCount);

/// What an opened file or a paste adds to the store.
struct NewRecord {
    enum class Kind {
        Nucleotides, ///< added
        Protein, ///< refused with the protein message
        Other, ///< refused with the not-nucleotides message
    };
    Kind kind = Kind::Other;
    QString line; ///< the record line to append (nucleotides only)
    QString entry; ///< the names-list entry (nucleotides only)
};

/// An opened file given as its lines: a text file (extension "txt", any
/// case) is read whole, any other as a sequence file (line 16 up to a
/// "Font" line); upper-cased and classified; a nucleotide text keeps only
/// A, C, G, T and U. Label from the path, entry the path itself.
NewRecord fileRecord(const QString &path, const QStringList &lines);

/// A paste: the clipboard text upper-cased, every letter but A, C, G, T and
/// U dropped; always accepted, possibly empty. Label and entry "SeqN".
NewRecord pasteRecord(const QString &clipboardText, qsizetype entryCount);

/// The two-sequence window's hand-over of sequence A (second = false) or B:
/// its name text as label (possibly empty) and NucleotidesOnly of its text;
/// the entry is the name text, or "Sequence A" / "Sequence B" when empty.
NewRecord twoSequenceRecord(const QString &name, const QString &sequence, bool second);

} // namespace yarwick::primers
