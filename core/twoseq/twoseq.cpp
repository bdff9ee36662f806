/*
 * Helpers of the two-sequence window. It builds length listings with this window's settings,
 * default and shortened names, and font records for a selected range. It also reads and writes one
 * side's sequence file: header lines, sequence lines and an optional font section of format
 * records. Other helpers give the reaction to a typed text's class and the window's messages per
 * side and language. readSideFile feeds parseSideFile, and sideImage builds the lines to write.
 * Both pad a short header from the sequence-file template. Apart from the model that typeReaction
 * classifies into, nothing is kept between calls.
 */
#include "core/twoseq/twoseq.h"

#include "core/app/editing.h"
#include "core/app/formatrecord.h"
#include "core/common/dates.h"
#include "core/common/textfile.h"

#include <QSet>

namespace yarwick::twoseq {

QString lengthDisplay(const QString &s)
{
    // This window numbers positions up to the length and starts no block at
    // the length itself.
    return editing::lengthListing(s, true, false);
}

qsizetype lengthDisplaySize(const QString &s)
{
    // The two settings match lengthDisplay, so the size and the pieces describe the same listing
    // without the caller building it whole.
    return editing::lengthListingSize(s, true, false);
}

bool lengthDisplayPieces(const QString &s, qsizetype pieceLength, const std::function<bool(const QString &piece)> &sink)
{
    return editing::lengthListingPieces(s, true, false, pieceLength, sink);
}

QString plainDefaultName(Side side)
{
    return side == Side::A ? QStringLiteral("Sequence A") : QStringLiteral("Sequence B");
}

QString pairDefaultName(Side side)
{
    // Example: side B gives "Sequence B (2 Sequences)".
    return plainDefaultName(side) + QStringLiteral(" (2 Sequences)");
}

QString contigName(const QString &name, Side side)
{
    if (name.isEmpty())
        return pairDefaultName(side);
    // A name over 60 characters becomes its first 4, "..." and its last 16, which is 23 characters
    // in all. A name of exactly 60 stays as it is.
    if (name.size() > 60)
        return name.left(4) + QStringLiteral("...") + name.right(16);
    return name;
}

QString namedSequenceRecord(const QString &name, const QString &bases)
{
    // The record has no separators besides the two marks. Example: "T1" and "ACG" give "T1>ACG<".
    return name + u'>' + bases + u'<';
}

QString proposedSaveName(const QString &nameField)
{
    // The later of "/" and "\" counts as the last separator; with neither, slash is -1.
    const qsizetype slash = qMax(nameField.lastIndexOf(u'/'), nameField.lastIndexOf(u'\\'));
    const qsizetype dot = nameField.lastIndexOf(u'.');
    // Only the file's own extension is cut, so a dot folder such as ".local"
    // in the path keeps the rest of it.
    if (dot <= slash + 1)
        return {};
    // Example: "dir/seq.txt" has slash 3 and dot 7, so it gives "dir/seq". "/a/.b" has its dot
    // right after the slash, so it gives an empty name. The same happens when there is no dot at
    // all.
    return nameField.left(dot);
}

LoadedSide parseSideFile(const QStringList &lines)
{
    LoadedSide out;
    // Fewer than eight lines is rejected, with the count as the detail. Example: five lines give
    // TooShort and "5".
    if (lines.size() < 8) {
        out.error = LoadedSide::Error::TooShort;
        out.detail = QString::number(lines.size());
        return out;
    }
    // The header is the file's first lines up to kHeaderLineCount, with any missing lines taken
    // from the template at the same indexes.
    out.image = lines.first(qMin<qsizetype>(lines.size(), seqfile::kHeaderLineCount));
    const seqfile::SequenceFileImage tmpl = seqfile::SequenceFileTemplate();
    while (out.image.size() < seqfile::kHeaderLineCount)
        out.image.append(tmpl[out.image.size()]);
    out.protein = lines[seqfile::kProteinLine] == seqfile::kProteinMark;

    // The mark is found as every reader of the file shape finds it, so a
    // header field or a sequence line that reads "font" stays what it is.
    const qsizetype font = seqfile::fontMarkLine(lines);
    // The sequence lines come from sequenceLinesOf, so they are joined independently of where the
    // font mark was found.
    out.text = seqfile::sequenceLinesOf(lines).join(u'\n');
    if (font >= 0) {
        out.hasFontSection = true;
        for (qsizetype i = font + 1; i < lines.size(); ++i) {
            // Records are kept verbatim only when they parse. Blank lines are dropped without
            // counting, and every other line is counted as skipped.
            if (seqfile::FormatRecord::parse(lines[i]))
                out.records.append(lines[i]);
            else if (!lines[i].trimmed().isEmpty())
                ++out.skippedRecords;
        }
    }
    return out;
}

LoadedSide readSideFile(const QString &path)
{
    QByteArray bytes;
    QString error;
    // A read failure returns CannotRead with the reader's error text and no image. Otherwise the
    // decoded lines pass through the same checks as any parsed file, including TooShort.
    if (!text::readBytes(path, bytes, &error)) {
        LoadedSide out;
        out.error = LoadedSide::Error::CannotRead;
        out.detail = error;
        return out;
    }
    QStringList lines = text::decodeLines(bytes);
    return parseSideFile(lines);
}

QStringList withoutDuplicates(const QStringList &lines)
{
    QStringList out;
    QSet<QString> seen;
    // Walking from the end keeps the last occurrence of each line, while the survivors keep their
    // input order. Example: [a, b, a, c] gives [b, a, c].
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (seen.contains(lines[i]))
            continue;
        seen.insert(lines[i]);
        out.prepend(lines[i]);
    }
    return out;
}

seqfile::SequenceFileImage sideImage(const seqfile::SequenceFileImage &image, const QDate &date,
    const QStringList &editorLines, QStringList &formatList, const QLocale &locale)
{
    seqfile::SequenceFileImage out = image.first(qMin<qsizetype>(image.size(), seqfile::kHeaderLineCount));
    // A short header would put the sequence before line 16, where no reader
    // looks for it: the template fills the missing lines.
    const seqfile::SequenceFileImage tmpl = seqfile::SequenceFileTemplate();
    while (out.size() < seqfile::kHeaderLineCount)
        out.append(tmpl[out.size()]);
    // The date line is always replaced with the given date in the locale's short form, whatever
    // the image held.
    out[seqfile::kDateLine] = dates::shortDateText(date, locale);
    out += editorLines;
    // The duplicates are also removed from the caller's list, which is passed by reference.
    formatList = withoutDuplicates(formatList);
    // The mark is written even with no records when the sequence lines require it. Readers can
    // then tell where the sequence ends.
    if (!formatList.isEmpty() || seqfile::sequenceNeedsFontMark(editorLines)) {
        out.append(seqfile::kFontMark.toString());
        out += formatList;
    }
    return out;
}

QStringList fontRecords(qint32 start, qint32 length, const FontRecordChoice &choice)
{
    const QString s = QString::number(start);
    const QString n = QString::number(length);
    // Each record reads start, "-", one code letter and the length. Example: start 10, length 5,
    // bold and italic give "10-B5" and "10-I5".
    auto record = [&](QChar code) { return s + u'-' + code + n; };
    QStringList out;
    if (choice.colourCode)
        out << record(QChar::fromLatin1(*choice.colourCode));
    // Exactly one of "B" or "O" is always written, after the colour record and before I, U and S.
    out << record(choice.bold ? u'B' : u'O');
    if (choice.italic)
        out << record(u'I');
    if (choice.underline)
        out << record(u'U');
    if (choice.strikeOut)
        out << record(u'S');
    return out;
}

TypeReaction typeReaction(ClaseSecuencia &model, const QString &text)
{
    // An empty text returns before classifying, so the model keeps its previous state.
    if (text.isEmpty())
        return TypeReaction::Nothing;
    model.ClassifySequence(text);
    switch (model.Kind) {
    case 'N':
        // Only Kind 'N' leads to DNA or RNA, and NucleicAcidMark '2' chooses RNA. Kind 'X' asks
        // about other characters, and every other Kind asks about protein.
        return model.NucleicAcidMark == '2' ? TypeReaction::Rna : TypeReaction::Dna;
    case 'X':
        return TypeReaction::AskOtherCharacters;
    default:
        return TypeReaction::AskProtein;
    }
}

bool isOtherCharacter(QChar c)
{
    // Blanks, digits and line breaks count as other characters, just as any letter besides A, G,
    // C, T and U does.
    switch (c.toLower().unicode()) {
    case u'a':
    case u'g':
    case u'c':
    case u't':
    case u'u':
        return false;
    default:
        return true;
    }
}

SideTexts sideTexts(Side side, bool spanish)
{
    SideTexts t;
    const bool a = side == Side::A;
    if (spanish) {
        // The side fills %1 with "A" or "B" here. Some other texts use "1" or "2", and some differ
        // in wording between the sides instead of by a placeholder.
        t.otherCharactersQuestion = QStringLiteral("Yarwick detecta que la Secuencia %1 contiene caracteres que no "
                                                   "pertenece a un ácido nucleíco o a una proteína. ¿Quiere marcar "
                                                   "caracteres diferentes de A,G,C,T?")
                                        .arg(QChar(a ? u'A' : u'B'));
        t.proteinQuestion = a ? QStringLiteral("Yarwick detecta que la secuencia es A puede estar formada por "
                                               "aminoácidos. ¿Quiere abrir la aplicación de proteínas?")
                              : QStringLiteral("Yarwick detecta que la secuencia puede ser de aminoácidos. ¿Quiere "
                                               "abrir la aplicación de proteínas?");
        t.emptyTool = QStringLiteral("La secuencia %1 está vacía. Cargue, escriba o pegue una secuencia")
                          .arg(QChar(a ? u'1' : u'2'));
        t.rnaQuestion = a ? QStringLiteral("La secuencia 1 es ARN. Cambiar a ADN?")
                          : QStringLiteral("La secuencia es ARN. Cambiar a ADN?");
        t.lengthEmpty = QStringLiteral("La secuencia %1 está vacía. Cargue, escriba o pegue una secuencia")
                            .arg(QChar(a ? u'A' : u'B'));
        t.saveEmpty = a ? QStringLiteral("La secuencia está vacía. Cargue, escriba o pegue una secuencia")
                        : QStringLiteral("La secuencia 2 está vacía. Cargue, escriba o pegue una secuencia");
        t.removed = a ? QStringLiteral("La secuencia tenía ") : QStringLiteral("La secuencia B tenía ");
        t.removedTail = QStringLiteral(" caracteres sin código de nuleótidos y han sido eliminados");
    } else {
        t.otherCharactersQuestion
            = QStringLiteral("Yarwick detected that the Sequence %1 contains characters that are neither nucleotides "
                             "nor aminoacids. Do you want to label other characters than A,G,C,T?")
                  .arg(QChar(a ? u'A' : u'B'));
        t.proteinQuestion = QStringLiteral("Yarwick detected that the sequence %1 may be made up of aminoacids. Do "
                                           "you want to open the protein application?")
                                .arg(QChar(a ? u'A' : u'2'));
        t.emptyTool
            = QStringLiteral("The sequence %1 is empty. Load, write or paste one sequence").arg(QChar(a ? u'1' : u'2'));
        t.rnaQuestion = a ? QStringLiteral("The sequence 1 is RNA. Change to DNA?")
                          : QStringLiteral("The sequence is RNA. Change to DNA?");
        t.lengthEmpty
            = QStringLiteral("The sequence %1 is empty. Load, write or paste one sequence").arg(QChar(a ? u'A' : u'B'));
        t.saveEmpty = a ? QStringLiteral("The sequence is empty. Load, write or paste one sequence")
                        : QStringLiteral("The sequence 2 is empty. Load, write or paste one sequence");
        t.removed = a ? QStringLiteral("The sequence had ") : QStringLiteral("The sequence B had ");
        t.removedTail = QStringLiteral(" characters without nucleotide code in it and were removed");
    }
    // This text is set after the language branch, so it reads the same in both languages.
    t.labelledHead = a ? QStringLiteral("The sequence A has ") : QStringLiteral("The sequence B has ");
    return t;
}

} // namespace yarwick::twoseq
