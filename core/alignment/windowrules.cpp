/*
 * Builds the text of the alignment, result and list windows outside the alignment itself: slot
 * text taken from a sequence file and normalised, the count lines, the printed layouts of the
 * method 1 result, the method 2 and 3 result and the list, the grouping of printed lines into
 * paragraphs that a page break keeps together, a proposed save name, and the window's messages in
 * English or Spanish. The functions keep no state and only build strings or line lists from their
 * arguments.
 */
#include "core/alignment/windowrules.h"

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"
#include "core/common/textcase.h"

#include <QFileInfo>

#include <algorithm>

namespace yarwick::alignment {

QString slotTextFromFileLines(const QStringList &lines)
{
    return seqfile::sequenceLinesOf(lines).join(u'\n');
}

QString normalisedSlot(const QString &text)
{
    // Upper-cases first, so CleanSequence only removes decoration from text whose case is already
    // folded.
    return ClaseSecuencia().CleanSequence(text::toUpperAnsi(text));
}

QString matchesLine(int count)
{
    return QStringLiteral("Number of total matchs: %1 nt").arg(count);
}

QString mismatchesLine(int count)
{
    return QStringLiteral("Number of mismatchs: %1 nt").arg(count);
}

QString gapsLine(int count)
{
    return QStringLiteral("Number of gaps: %1 nt").arg(count);
}

QStringList resultPrintLines(const QString &nameA, const QString &nameB, const QString &matches,
    const QString &mismatches, const QString &gaps, const QString &resultText)
{
    // The header is always eight lines, as kResultPrintHeaderLines says: title, two name lines, a
    // bare indent, the three counts and another bare indent.
    const QString indent(7, u' ');
    QStringList lines { indent + QStringLiteral("Yarwick. Align. Method 1"), indent + nameA + QStringLiteral("  vs  "),
        indent + nameB, indent, indent + matches, indent + mismatches, indent + gaps, indent };
    // An empty result is not split, because splitting an empty string would add one empty line.
    if (!resultText.isEmpty())
        lines += resultText.split(u'\n');
    lines << QStringLiteral(" ") << QStringLiteral(" ");
    return lines;
}

QStringList methodResultPrintLines(int method, const QString &nameA, const QString &nameB, const QString &label1,
    const QString &label2, const QString &label11, const QString &resultText)
{
    const QString indent(7, u' ');
    QStringList out { indent + QStringLiteral("Yarwick. Align. Method %1").arg(method) };
    // With either name missing, two lines " " take the names' place, so the header is seven lines
    // either way, as kMethodPrintHeaderLines says.
    if (!nameA.isEmpty() && !nameB.isEmpty())
        out << indent + nameA + QStringLiteral("  vs  ") << indent + nameB;
    else
        out << QStringLiteral(" ") << QStringLiteral(" ");
    out << label1 << label2 << label11 << QStringLiteral(" ");
    const QStringList lines = resultText.split(u'\n');
    QString rows[5];
    for (qsizetype group = 0; group < lines.size(); group += 6)
        for (qsizetype k = 0; k < 5 && group + k < lines.size(); ++k)
            rows[k] += lines.at(group + k);
    const auto piece = [&](qsizetype start) {
        for (const QString &row : rows)
            out << indent + row.mid(start, 100);
        out << QString();
    };
    // The first piece is printed even when every row is empty. How many more pieces follow depends
    // only on the fourth row's length: 250 characters give pieces at 0, 100 and 200, and exactly
    // 100 characters give none.
    piece(0);
    // Start positions 101, 201, ... (counted from 1) below the fourth row's length.
    for (qsizetype start = 101; start < rows[3].size(); start += 100)
        piece(start - 1);
    return out;
}

QStringList printParagraphs(const QStringList &lines, qsizetype first, qsizetype size)
{
    QStringList out = lines.mid(0, first);
    for (qsizetype k = std::min(first, lines.size()); k < lines.size(); k += size)
        out << lines.mid(k, size).join(QChar::LineSeparator);
    return out;
}

QStringList listPrintLines(const QString &path, const QStringList &lines)
{
    const QString ten(10, u' ');
    QStringList out { ten + QStringLiteral("Yarwick-ALIGNMENT LIST"), ten + path, QStringLiteral(" ") };
    qsizetype longest = 0;
    for (const QString &line : lines)
        longest = std::max(longest, line.size());
    // Every line is sliced in every block, so short lines give empty slices and the rows stay
    // lined up. With the longest line at 230, blocks start at 0, 110 and 220; an empty list gives
    // one empty block.
    for (qsizetype start = 0;; start += 110) {
        for (const QString &line : lines)
            out << line.mid(start, 110);
        if (longest <= start + 110)
            break;
        // The separator goes between blocks only, since the break above comes before it.
        out << ten << QStringLiteral(" ");
    }
    return out;
}

QString proposedListName(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Only the file's own name is searched, and from its first dot, so "/d/run.v1/list.aln.txt"
    // gives "/d/run.v1/list", cutting both extensions.
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0)
        return path;
    return path.left(path.size() - name.size() + dot);
}

QString emptySlotsMessage()
{
    return QStringLiteral("To align, first load two sequences");
}

QString differentKindsMessage()
{
    return QStringLiteral("Revise, the sequences look of a different kind");
}

QString rnaMessage(char slot, bool spanish)
{
    // Any slot other than 'A' gets the message for B.
    if (slot == 'A')
        return spanish ? QStringLiteral("Secuencia A: La aplicación convertirá Uracilos en Timinas")
                       : QStringLiteral("Sequence A: The application will convert U to T");
    return spanish ? QStringLiteral("Secuencia B: La aplicación convertirá Uracilos en Timinas (ADN)")
                   : QStringLiteral("Sequence B: The application will convert Uracil to Timine (DNA)");
}

QString notSequenceMessage(char slot, bool spanish)
{
    // The Spanish text inserts the slot character itself; the English one tells only 'A' apart
    // from all other slots.
    if (spanish)
        return QStringLiteral("Secuencia %1: el texto contiene caracteres que no pertenece a un ácido nucleíco. "
                              "Este texto no puede ser usado en esta aplicación")
            .arg(QChar::fromLatin1(slot));
    return (slot == 'A' ? QStringLiteral("Sequence A") : QStringLiteral("SeQuence B"))
        + QStringLiteral(": the text contains characters that are neither nucleotides nor aminoacids. This "
                         "text can not be used in this application");
}

QString identicalMessage(bool spanish)
{
    return spanish ? QStringLiteral("Yarwick detecta que la secuencias son idénticas ")
                   : QStringLiteral("Yarwick detected that the sequences are identical ");
}

QString reverseMessage(bool spanish)
{
    return spanish ? QStringLiteral("Yarwick detecta que la secuencia A es la reversa de la B; son idénticas ")
                   : QStringLiteral("Yarwick detected that sequence A is the reverse of  B; they are identical ");
}

QString complementMessage(bool spanish)
{
    return spanish ? QStringLiteral("Yarwick detecta que la secuencia A es complementaria de la B; son idénticas ")
                   : QStringLiteral("Yarwick detected that sequence A is the complementary of B; they are identical ");
}

QString reverseComplementMessage(bool spanish)
{
    return spanish
        ? QStringLiteral("Yarwick detecta que la secuencia A es la reversa y complementaria de la B; son idénticas ")
        : QStringLiteral("Yarwick detected that sequence A is the reverse and complementary of B; they are identical ");
}

QString sequenceEmptyMessage(bool spanish)
{
    return spanish ? QStringLiteral("La secuencia está vacía. Cargue, escriba o pegue una secuencia")
                   : QStringLiteral("The sequence is empty. Load, write or paste one sequence");
}

QString onlyNucleotidesMessage(bool spanish, bool blankAfterSpanish)
{
    // blankAfterSpanish changes only the Spanish text, which then ends in one blank.
    if (!spanish)
        return QStringLiteral("This fuction is for nucleotides");
    return blankAfterSpanish ? QStringLiteral("Esta función es para nucleótidos ")
                             : QStringLiteral("Esta función es para nucleótidos");
}

} // namespace yarwick::alignment
