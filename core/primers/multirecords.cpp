/*
 * Builds, reads and pairs the record store's text, and turns an opened file, a paste or a
 * two-sequence hand-over into a record line plus a names-list entry. Writers go through recordLine
 * and appendRecordLine. Readers use parseStore and pairRecords, which match records to entries by
 * position only, so the store text and the entries list must grow in step. Sequences are filtered
 * by ClaseSecuencia::NucleotidesOnly before a line is written.
 */
#include "core/primers/multirecords.h"

#include "core/app/clasesecuencia.h"
#include "core/primers/templatefile.h"

namespace yarwick::primers {

QString recordLine(const QString &label, const QString &sequence)
{
    QString clean;
    clean.reserve(label.size());
    // Dropping these keeps parseStore from seeing a false record boundary; e.g. the label "a>b" is
    // written as "ab".
    for (QChar c : label)
        if (c != u'>' && c != u'<' && c != u'\r' && c != u'\n')
            clean += c;
    return clean + u'>' + sequence + u'<';
}

QString appendRecordLine(const QString &storeText, const QString &line)
{
    if (storeText.isEmpty())
        return line;
    return storeText + u'\n' + line;
}

std::vector<StoreRecord> parseStore(const QString &storeText)
{
    std::vector<StoreRecord> out;
    qsizetype from = 0;
    const qsizetype n = storeText.size();
    // Each pass consumes one '>'…'<' record; text after the last '<' with no further '>' forms no
    // record and is left unread.
    while (from < n) {
        const qsizetype open = storeText.indexOf(u'>', from);
        if (open < 0)
            break;
        qsizetype close = storeText.indexOf(u'<', open + 1);
        StoreRecord r;
        // Line breaks are dropped because appendRecordLine puts '\n' before each following label;
        // e.g. "A>AC<\nB>GT<" gives labels A and B.
        for (qsizetype i = from; i < open; ++i)
            if (storeText[i] != u'\r' && storeText[i] != u'\n')
                r.label += storeText[i];
        // An unclosed record runs to the end of the text, and from then passes the size, ending
        // the loop.
        if (close < 0)
            close = n;
        r.sequence = storeText.mid(open + 1, close - open - 1);
        out.push_back(std::move(r));
        from = close + 1;
    }
    return out;
}

std::vector<MultiRecord> pairRecords(const QString &storeText, const QStringList &entries)
{
    const std::vector<StoreRecord> parsed = parseStore(storeText);
    std::vector<MultiRecord> out;
    out.reserve(static_cast<size_t>(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        MultiRecord r;
        // Entries beyond the parsed records keep an empty label and sequence.
        if (static_cast<size_t>(i) < parsed.size()) {
            r.label = parsed[static_cast<size_t>(i)].label;
            r.sequence = parsed[static_cast<size_t>(i)].sequence;
        }
        r.entry = entries[i];
        out.push_back(std::move(r));
    }
    return out;
}

QString pasteLabel(qsizetype entryCount)
{
    // With two entries already listed, the paste is named Seq3.
    return QStringLiteral("Seq") + QString::number(entryCount + 1);
}

QString entryWithoutFolder(const QString &entry)
{
    // Both separators are checked and the later one wins; with neither, lastIndexOf gives -1 and
    // mid(0) keeps the whole entry, e.g. C:\data\x.fa gives x.fa.
    const qsizetype cut = std::max(entry.lastIndexOf(u'\\'), entry.lastIndexOf(u'/'));
    return entry.mid(cut + 1);
}

QString labelFromPath(const QString &path)
{
    const QString name = entryWithoutFolder(path);
    // The first dot cuts, so x.seq.txt becomes x.
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString counterText(qsizetype entryCount)
{
    return QStringLiteral("Number of sequences: ") + QString::number(entryCount);
}

NewRecord fileRecord(const QString &path, const QStringList &lines)
{
    NewRecord r;
    // Upper-casing comes before classifying, so ClassifySequence and NucleotidesOnly both see the
    // upper-case text.
    const QString text = templateFromLines(lines, readsWholeText(path)).toUpper();
    ClaseSecuencia model;
    model.ClassifySequence(text);
    switch (model.Kind) {
    case 'N':
        r.kind = NewRecord::Kind::Nucleotides;
        r.entry = path;
        r.line = recordLine(labelFromPath(path), model.NucleotidesOnly(text));
        break;
    // Kinds 'A' and 'B' are refused as protein and any other kind as not nucleotides; only 'N'
    // fills the entry and the line.
    case 'A':
    case 'B':
        r.kind = NewRecord::Kind::Protein;
        break;
    default:
        r.kind = NewRecord::Kind::Other;
        break;
    }
    return r;
}

NewRecord pasteRecord(const QString &clipboardText, qsizetype entryCount)
{
    NewRecord r;
    r.kind = NewRecord::Kind::Nucleotides;
    r.entry = pasteLabel(entryCount);
    // No classification here: whatever is pasted becomes a record, even an empty one when no
    // letter is kept.
    r.line = recordLine(r.entry, ClaseSecuencia().NucleotidesOnly(clipboardText.toUpper()));
    return r;
}

NewRecord twoSequenceRecord(const QString &name, const QString &sequence, bool second)
{
    NewRecord r;
    r.kind = NewRecord::Kind::Nucleotides;
    r.line = recordLine(name, ClaseSecuencia().NucleotidesOnly(sequence));
    // The label stays the raw name, possibly empty, while the entry falls back to a default so it
    // is never empty.
    r.entry = name.isEmpty() ? (second ? QStringLiteral("Sequence B") : QStringLiteral("Sequence A")) : name;
    return r;
}

} // namespace yarwick::primers
