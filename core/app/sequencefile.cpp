#include "core/app/sequencefile.h"

#include "core/common/dates.h"
#include "core/common/textfile.h"

#include <algorithm>

namespace yarwick::seqfile {

namespace {

    // A record field is one line of the file: a line break typed or pasted into
    // a field would push every later line out of place.
    QString oneLine(QString field)
    {
        for (const char16_t c : { u'\r', u'\n', u'\u2028', u'\u2029' })
            field.replace(QChar(c), u' ');
        return field;
    }

    void appendBody(SequenceFileImage &out, const QString &editorText, const QList<FormatRecord> &runs)
    {
        out += editorLines(editorText);
        // The mark is written even without a run: the reader takes the last
        // "Font" line as the mark, and a sequence line that happens to read
        // "Font" must come before it, not be taken for it.
        out += kFontMark.toString();
        for (const FormatRecord &r : reduceRuns(runs))
            out += r.text();
    }

    QString dateLine(const QDate &date, const QLocale &locale)
    {
        return date.isValid() ? dates::shortDateText(date, locale) : QString();
    }

} // namespace

SequenceFileImage SequenceFileTemplate()
{
    SequenceFileImage lines(9);
    lines << QStringLiteral("Colony") << QStringLiteral("Name") << QStringLiteral("Memo") << QStringLiteral("Vector")
          << QStringLiteral("Species") << QStringLiteral("Origin") << QString();
    return lines;
}

QString SequenceFileContent::sequenceText() const
{
    // A sequence of one line, as the editor writes a continuous one, is
    // that line itself: a join would copy millions of letters once more.
    if (sequenceLines.size() == 1)
        return sequenceLines.first();
    return sequenceLines.join(u'\n');
}

qsizetype fontMarkLine(const QStringList &lines)
{
    // The last one: record lines never read "Font", while a typed sequence
    // line may, and the writers always write the mark after the sequence.
    for (qsizetype i = lines.size() - 1; i >= kFirstSequenceLine; --i)
        if (lines[i].compare(kFontMark, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool sequenceNeedsFontMark(const QStringList &sequenceLines)
{
    return std::any_of(sequenceLines.cbegin(), sequenceLines.cend(),
        [](const QString &line) { return line.compare(kFontMark, Qt::CaseInsensitive) == 0; });
}

QStringList sequenceLinesOf(const QStringList &lines)
{
    if (lines.size() <= kFirstSequenceLine)
        return {};
    const qsizetype mark = fontMarkLine(lines);
    const qsizetype end = mark < 0 ? lines.size() : mark;
    return lines.sliced(kFirstSequenceLine, end - kFirstSequenceLine);
}

SequenceFileResult parseSequenceFile(const QStringList &lines, const QDate &today, const QLocale &locale)
{
    SequenceFileResult result;
    if (lines.size() < kHeaderLineCount) {
        result.error = ReadError::TooShort;
        result.detail = QString::number(lines.size());
        return result;
    }

    SequenceFileContent &c = result.content;
    c.header = lines.first(kHeaderLineCount);
    c.protein = lines[kProteinLine] == kProteinMark;
    c.dateText = lines[kDateLine];
    const QDate date = dates::parseShortDate(c.dateText, locale);
    c.dateFromFile = date.isValid();
    c.record.date = c.dateFromFile ? date : today;
    c.record.colony = lines[kColonyLine];
    c.record.name = lines[kNameLine];
    c.record.memo = lines[kMemoLine];
    c.record.vector = lines[kVectorLine];
    c.record.species = lines[kSpeciesLine];
    c.record.origin = lines[kOriginLine];

    const qsizetype count = lines.size();
    const qsizetype mark = fontMarkLine(lines);
    const qsizetype end = mark < 0 ? count : mark;
    c.sequenceLines = lines.sliced(kFirstSequenceLine, end - kFirstSequenceLine);
    if (mark < 0)
        return result;
    c.fontLine = end;

    // Positions count one character per line break, as the editor does.
    qsizetype textLength = c.sequenceLines.isEmpty() ? 0 : c.sequenceLines.size() - 1;
    for (const QString &l : std::as_const(c.sequenceLines))
        textLength += l.size();

    for (qsizetype i = end + 1; i < count; ++i) {
        const auto record = FormatRecord::parse(lines[i]);
        if (record && record->fits(textLength))
            c.runs.append(*record);
        else
            c.skippedRecordLines.append(i);
    }
    return result;
}

SequenceFileResult parseSequenceFile(const QByteArray &bytes, const QDate &today, const QLocale &locale)
{
    return parseSequenceFile(text::decodeLines(bytes), today, locale);
}

SequenceFileResult readSequenceFile(const QString &path, const QDate &today, const QLocale &locale)
{
    QByteArray bytes;
    QString error;
    if (!text::readBytes(path, bytes, &error)) {
        SequenceFileResult result;
        result.error = ReadError::CannotRead;
        result.detail = error;
        return result;
    }
    return parseSequenceFile(bytes, today, locale);
}

QStringList editorLines(const QString &editorText)
{
    QStringList lines;
    if (editorText.isEmpty())
        return lines;
    qsizetype start = 0;
    const qsizetype n = editorText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = editorText[i];
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            lines.append(editorText.sliced(start, i - start));
            if (c == u'\r' && i + 1 < n && editorText[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    lines.append(editorText.sliced(start));
    return lines;
}

SequenceFileImage buildImage(const SequenceFileImage &image, const SequenceRecord &record, const QString &editorText,
    const QList<FormatRecord> &runs, const QLocale &locale)
{
    // An image can be shorter than the header (a window whose protein file
    // went to a protein window keeps none): the template fills the gap.
    SequenceFileImage out = SequenceFileTemplate();
    for (qsizetype i = 0; i < kHeaderLineCount && i < image.size(); ++i)
        out[i] = image[i];
    out[kDateLine] = dateLine(record.date, locale);
    out[kColonyLine] = oneLine(record.colony);
    out[kNameLine] = oneLine(record.name);
    out[kMemoLine] = oneLine(record.memo);
    out[kVectorLine] = oneLine(record.vector);
    out[kSpeciesLine] = oneLine(record.species);
    out[kOriginLine] = oneLine(record.origin);
    appendBody(out, editorText, runs);
    return out;
}

SequenceFileImage buildProteinImage(const SequenceRecord &record, const QString &editorText,
    const QList<FormatRecord> &runs, bool vectorLineBlank, const QLocale &locale)
{
    SequenceFileImage out(kHeaderLineCount);
    out[kProteinLine] = kProteinMark.toString();
    out[kDateLine] = dateLine(record.date, locale);
    out[kNameLine] = oneLine(record.name);
    out[kMemoLine] = oneLine(record.memo);
    out[kVectorLine] = vectorLineBlank ? QStringLiteral(" ") : QString();
    out[kSpeciesLine] = oneLine(record.species);
    appendBody(out, editorText, runs);
    return out;
}

bool writeSequenceFile(const QString &path, const SequenceFileImage &image, QString *error)
{
    return text::writeLines(path, image, error);
}

bool openCommandAcceptsPath(const QString &path)
{
    return path.contains(u"YWK");
}

} // namespace yarwick::seqfile
