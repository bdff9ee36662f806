/*
 * Builds and takes apart the multi-sequence window's list items, written as name, ">", text, "<".
 * Also supplies the path, paste and nucleotide helpers used when items are added. The label, the
 * raw text and the cleaned sequence are all read from one item string.
 */
#include "core/rflp/multirecords.h"

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"

namespace yarwick::rflp {

QString recordItem(const QString &name, const QString &text)
{
    return name + u'>' + text + u'<';
}

// The label keeps its ">"; an item without one has an empty label.
QString RecordLabel(const QString &item)
{
    const qsizetype at = item.indexOf(u'>');
    return at < 0 ? QString() : item.left(at + 1);
}

// Without ">" the whole item is the text. Every "<" is removed, not only the closing one.
QString recordRawSequence(const QString &item)
{
    const qsizetype at = item.indexOf(u'>');
    QString text = at < 0 ? item : item.mid(at + 1);
    text.remove(u'<');
    return text;
}

QString CleanRecordText(const QString &text)
{
    const ClaseSecuencia model;
    QString out = model.CleanSequence(text);
    out.remove(QChar(u'\0'));
    return out;
}

QString recordSequence(const QString &item)
{
    return CleanRecordText(recordRawSequence(item));
}

// Takes the name after the last "/" or "\" up to its first dot: "C:\data\rat.clrp.txt" gives
// "rat".
QString FileBaseName(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    QString name = path.mid(slash + 1);
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// Only the last dot of the file name counts, with case ignored: "notes.TXT" passes and
// "notes.txt.bak" does not.
bool isTextFilePath(const QString &path)
{
    const QString name = path.mid(std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && name.mid(dot).compare(QLatin1StringView(".txt"), Qt::CaseInsensitive) == 0;
}

QString sequenceFileSequence(const QStringList &lines)
{
    return seqfile::sequenceLinesOf(lines).join(QString());
}

// Starts from Seq(n+1) for n names and raises the number for each name that contains the
// candidate. The pass repeats while the last name checked contained it. ["Seq1", "Seq2"] gives
// "Seq3", and an empty list gives "Seq1".
QString pasteName(const QStringList &names)
{
    const auto n = static_cast<int>(names.size());
    int k = 1;
    if (n > 0) {
        bool again = true;
        while (again) {
            again = false;
            for (const QString &entry : names) {
                const bool holds = entry.contains(QStringLiteral("Seq") + QString::number(n + k));
                if (holds)
                    ++k;
                again = holds;
            }
        }
    }
    return QStringLiteral("Seq") + QString::number(n + k);
}

// Text over kPasteLimit characters is cut to the limit and flagged.
PasteText limitPaste(const QString &text)
{
    if (text.size() <= kPasteLimit)
        return { text, false };
    return { text.left(kPasteLimit), true };
}

// The text is uppercased before cleaning, so lowercase bases are kept. Every remaining character
// other than A, C, G or T is dropped and counted.
NucleotideText RemoveForNuc(const QString &text)
{
    const QString clean = CleanRecordText(text.toUpper());
    NucleotideText out;
    out.text.reserve(clean.size());
    for (QChar c : clean) {
        if (c == u'A' || c == u'C' || c == u'G' || c == u'T')
            out.text += c;
        else
            ++out.removed;
    }
    return out;
}

QString removedMessage(int count, bool spanish)
{
    return spanish ? QStringLiteral("La secuencia tenía ") + QString::number(count)
            + QStringLiteral(" caracteres differentes of A, T ,G o C y se han eliminado")
                   : QStringLiteral("The sequence had ") + QString::number(count)
            + QStringLiteral(" characters different of A, T ,G or C and were removed");
}

} // namespace yarwick::rflp
