/*
 * Gives the Select All refusal by language flag and rewrites a record line handed in as name, ">",
 * bases, "<" through recordLine.
 */
#include "core/primers/multiwindow_texts.h"

#include "core/primers/multirecords.h"

namespace yarwick::primers {

QString selectAllInListsText(const QString &language)
{
    if (language == u"En")
        return QStringLiteral("Only sequences in the imnput text can be selected");
    if (language == u"Es")
        return QStringLiteral("Solo puede seleccionarse las secuencias en el texto de secuencias");
    return {};
}

QString handedRecordLine(const QString &line)
{
    const qsizetype split = line.lastIndexOf(u'>');
    if (split < 0 || !line.endsWith(u'<'))
        return line;
    // The bases lie between the last ">" and the closing "<": "ab>ACGT<" has split 2, giving
    // mid(3, 4) = "ACGT".
    return recordLine(line.left(split), line.mid(split + 1, line.size() - split - 2));
}

} // namespace yarwick::primers
