/*
 * Turns a sequence file read into the form the protein windows use. Every parse and read entry
 * point goes through fromSequenceFile, which cleans the joined sequence lines with ClaseSecuencia
 * and moves each run onto the cleaned text through a prefix table of kept characters.
 * runOnCleanedText applies the same mapping to a single run, with its bounds clamped. The save,
 * save-dialog name and image helpers work on line images, and proteinDesignImage supplies the
 * template lines.
 */
#include "core/protein/proteinfile.h"

#include "core/app/clasesecuencia.h"
#include "core/common/textfile.h"

#include <QFileInfo>

namespace yarwick::protein {

using namespace yarwick::seqfile;

namespace {

    // Kept characters before each position of text: prefix[i] counts those in [0, i).
    QList<qsizetype> keptPrefix(const QString &text, const QString &cleaned)
    {
        // The table has one slot more than the text, so prefix[text.size()] holds the count of all
        // kept characters; a run that ends at the end of the text needs it.
        QList<qsizetype> prefix(text.size() + 1, 0);
        qsizetype j = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The match is greedy. For text "A1B C" cleaned to "ABC", prefix becomes 0,1,1,2,2,3.
            if (j < cleaned.size() && text[i] == cleaned[j]) {
                // Cleaning only removes characters, so the kept ones match in order.
                ++j;
            }
            prefix[i + 1] = j;
        }
        return prefix;
    }

    ProteinFileResult fromSequenceFile(SequenceFileResult read)
    {
        ProteinFileResult result;
        result.error = read.error;
        result.detail = read.detail;
        // When the read fails, the result carries only its error and detail, and its content stays
        // default-constructed.
        if (!read.ok())
            return result;
        ProteinFileContent &c = result.content;
        c.file = std::move(read.content);
        const QString raw = c.file.sequenceText();
        c.sequence = ClaseSecuencia().CleanSequence(raw);
        const QList<qsizetype> prefix = keptPrefix(raw, c.sequence);
        for (const FormatRecord &r : std::as_const(c.file.runs)) {
            FormatRecord moved = r;
            // Here r.start and r.start + r.length index the table directly, unclamped, which
            // assumes the runs fit the raw text.
            moved.start = qint32(prefix[r.start]);
            moved.length = qint32(prefix[qsizetype(r.start) + r.length] - prefix[r.start]);
            // A run that covered only removed characters is dropped, but a run that was already
            // zero-length in the file is kept.
            if (moved.length > 0 || r.length == 0)
                c.runs.append(moved);
        }
        c.spans = resolveRuns(c.runs, c.sequence.size(), RunReader { false, true });
        return result;
    }

} // namespace

ProteinFileResult parseProteinFile(const QStringList &lines, const QDate &today, const QLocale &locale)
{
    return fromSequenceFile(parseSequenceFile(lines, today, locale));
}

ProteinFileResult parseProteinFile(const QByteArray &bytes, const QDate &today, const QLocale &locale)
{
    return fromSequenceFile(parseSequenceFile(bytes, today, locale));
}

ProteinFileContent proteinContent(const SequenceFileContent &file)
{
    // The content is wrapped in a result with no error, so another window's file takes the same
    // path as a file read from disk.
    SequenceFileResult read;
    read.content = file;
    return fromSequenceFile(std::move(read)).content;
}

ProteinFileResult readProteinFile(const QString &path, const QDate &today, const QLocale &locale)
{
    return fromSequenceFile(readSequenceFile(path, today, locale));
}

FormatRecord runOnCleanedText(const FormatRecord &run, const QString &text)
{
    const QString cleaned = ClaseSecuencia().CleanSequence(text);
    const QList<qsizetype> prefix = keptPrefix(text, cleaned);
    // The start is clamped into [0, size] and the end into [start, size], so a run lying past the
    // text becomes a zero-length run at the end. A run at start 1 with length 3 over "A1B C" moves
    // to start 1 with length 1.
    const qsizetype start = std::clamp<qsizetype>(run.start, 0, text.size());
    const qsizetype end = std::clamp<qsizetype>(qsizetype(run.start) + run.length, start, text.size());
    FormatRecord moved = run;
    moved.start = qint32(prefix[start]);
    moved.length = qint32(prefix[end] - prefix[start]);
    return moved;
}

SequenceFileImage proteinSaveImage(const SequenceRecord &record, const QString &editorText,
    const QList<FormatRecord> &runs, bool vectorLineBlank, const QLocale &locale)
{
    return buildProteinImage(record, editorText, runs, vectorLineBlank, locale);
}

QString saveDialogName(const QString &path, const QString &name)
{
    if (path.isEmpty())
        return name;
    const QFileInfo info(path);
    const QString file = info.fileName();
    const qsizetype dot = file.lastIndexOf(u'.');
    // A name without a dot, or one whose only dot is its first character (".cfg"), keeps the whole
    // path.
    if (dot <= 0)
        return path;
    // Only the file name's extension is cut: "/a.b/c.txt" gives "/a.b/c".
    return path.first(path.size() - file.size() + dot);
}

void mirrorField(SequenceFileImage &image, qsizetype line, const QString &text)
{
    if (line < 0)
        return;
    const SequenceFileImage design = proteinDesignImage();
    // Missing lines are taken from the design image at the same index, and lines beyond the design
    // image are empty.
    while (image.size() <= line)
        image.append(image.size() < design.size() ? design[image.size()] : QString());
    image[line] = text;
}

SequenceFileImage blankedImage(const SequenceFileImage &image)
{
    return SequenceFileImage(image.size(), QStringLiteral(" "));
}

SequenceFileImage proteinDesignImage()
{
    SequenceFileImage lines = SequenceFileTemplate();
    lines.last() = QStringLiteral("15");
    return lines;
}

} // namespace yarwick::protein
