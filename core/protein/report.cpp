/*
 * Builds a protein window's print lines in one of two header styles. reportHeaderLines must stay
 * equal to the number of header lines reportLines writes before the editor lines. ProteinOne
 * writes 8: Yarwick, Proteins, Name, Species, Date, Memo, the path and a blank. The other style
 * writes 9, in a different order and without the path.
 */
#include "core/protein/report.h"

namespace yarwick::protein {

QStringList reportLines(ReportStyle style, const ReportFields &f, const QStringList &editorLines)
{
    QStringList lines;
    if (style == ReportStyle::ProteinOne) {
        lines << QStringLiteral("Yarwick") << QStringLiteral("Proteins ") << QStringLiteral("Name:") + f.name
              << QStringLiteral("Species: ") + f.species << QStringLiteral("Date:") + f.dateText
              << QStringLiteral("Memo: ") + f.memo << f.path << QStringLiteral(" ");
        lines += editorLines;
        return lines;
    }
    const QString indent(6, u' ');
    lines << indent + QStringLiteral("Yarwick") << QStringLiteral(" ") << indent + QStringLiteral("PROTEIN SEQUENCE")
          << QStringLiteral(" ") << indent + QStringLiteral("Date:") + f.dateText
          << indent + QStringLiteral("Name:") + f.name << indent + QStringLiteral("Memo:") + f.memo
          << indent + QStringLiteral("Species:") + f.species << QStringLiteral(" ");
    for (const QString &l : editorLines)
        lines << QString(8, u' ') + l;
    return lines;
}

qsizetype reportHeaderLines(ReportStyle style)
{
    return style == ReportStyle::ProteinOne ? 8 : 9;
}

QString reportTitle(ReportStyle style)
{
    // Protein window 1 prints as "Sequence 2" and windows 2 to 5 print as "Align".
    return style == ReportStyle::ProteinOne ? QStringLiteral("Sequence 2") : QStringLiteral("Align");
}

} // namespace yarwick::protein
