#include "core/primers/templatefile.h"

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"

#include <QFileInfo>

namespace yarwick::primers {

QString workingCopyFrom(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return ClaseSecuencia().CleanSequence(upper);
}

bool readsWholeText(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0;
}

QString templateFromLines(const QStringList &lines, bool wholeText)
{
    if (wholeText)
        return lines.join(u'\n');
    return seqfile::sequenceLinesOf(lines).join(QString());
}

QStringList saveImage(const QStringList &image, const QString &editorText)
{
    QStringList out = image.mid(0, seqfile::kHeaderLineCount);
    // A short text file's lines are not a header: the template fills up the
    // rest, so the file reads back with all of its sequence.
    const QStringList templ = seqfile::SequenceFileTemplate();
    while (out.size() < seqfile::kHeaderLineCount)
        out << templ[out.size()];
    const QStringList sequence = seqfile::editorLines(editorText);
    out << sequence;
    // Without records there is no run list, but a sequence line reading
    // "Font" would be taken for its mark and cut the sequence short there.
    if (seqfile::sequenceNeedsFontMark(sequence))
        out << seqfile::kFontMark.toString();
    return out;
}

QString proposedSaveName(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    const QString dir = info.path();
    const QString base = info.completeBaseName();
    return dir == u"." && !path.startsWith(u"./") ? base : dir + u'/' + base;
}

} // namespace yarwick::primers
