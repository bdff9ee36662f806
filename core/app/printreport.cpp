/*
 * Builds a sequence window's printed report as a list of lines. The caller passes in the date
 * text, path and editor text, so nothing here formats or reads a file.
 */
#include "core/app/printreport.h"

namespace yarwick::seqfile {

QStringList printReportLines(
    const SequenceRecord &record, const QString &dateText, const QString &path, const QString &editorText)
{
    // "Name:" and "Date:" take no space after the colon, while the other labels do.
    return {
        QStringLiteral("Yarwick"),
        QStringLiteral(" "),
        QStringLiteral("Name:") + record.name,
        QStringLiteral("Vector: ") + record.vector,
        QStringLiteral("Species: ") + record.species,
        QStringLiteral("Origin: ") + record.origin,
        QStringLiteral("Date:") + dateText,
        QStringLiteral("Memo: ") + record.memo,
        path,
        QStringLiteral(" "),
        editorText,
    };
}

} // namespace yarwick::seqfile
