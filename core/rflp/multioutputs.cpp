#include "core/rflp/multioutputs.h"

#include "core/app/sequencefile.h"

namespace yarwick::rflp {

QStringList multiPrintLines(
    const QStringList &checkedLabelsA, const QStringList &checkedLabelsB, const MultiResultLists &lists, bool spanish)
{
    const QString slashes = QString(50, u'/') + u' ';
    QStringList out { QStringLiteral("YWKRestriction"), QStringLiteral(" "),
        spanish ? QStringLiteral("Secuencias comparadas") : QStringLiteral("Compared sequences") };
    for (const QString &a : checkedLabelsA)
        for (const QString &b : checkedLabelsB)
            if (a != b)
                out.append(a + QStringLiteral(" vs .") + b);
    const struct {
        QString heading;
        const QStringList *lines;
    } sections[] = {
        { spanish ? QStringLiteral("SITIOS Y POSICIONES DE RESTRICCIÓN IDÉNTICOS   ")
                  : QStringLiteral("IDENTICAL RESTRICTION SITES AND POSITIONS         "),
            &lists.LBSame },
        { spanish ? QStringLiteral("SITIOS Y POSICIONES DE RESTRICCIÓN DIFERENTES   ")
                  : QStringLiteral("DIFFERENT RESTRICTION SITES AND POSITIONS         "),
            &lists.LBDif },
        { spanish ? QStringLiteral("ENZIMAS QUE NO CORTAN EN LOS PARES DE SECUENCIAS COMPARADAS  ")
                  : QStringLiteral("ENZIMES THAT DO NOT CUT IN THE PAIRS OF COMPARED SEQUENCES    "),
            &lists.LBNocut },
    };
    for (const auto &section : sections) {
        out << QStringLiteral(" ") << slashes << QStringLiteral(" ") << section.heading;
        out += *section.lines;
    }
    return out;
}

std::vector<SheetCell> multiExportCells(const MultiResultLists &lists, bool spanish)
{
    const SheetColumn columns[] = {
        { 1,
            spanish ? QStringLiteral("Sitios y posicion de sitios de restricción idénticos")
                    : QStringLiteral("Identical restriction sites and positions"),
            lists.LBSame },
        { 5,
            spanish ? QStringLiteral("Sitios y posicion de sitios de restricción diferentes")
                    : QStringLiteral("Different restricion sites and positions"),
            lists.LBDif },
        { 10,
            spanish ? QStringLiteral("Enzimas que no cortan en pares de secuencias")
                    : QStringLiteral("Enzymes that do not cut pairs of sequences"),
            lists.LBNocut },
    };
    return columnCells(columns);
}

QStringList multiSaveLines(const QString &rawSequence)
{
    QStringList lines = seqfile::SequenceFileTemplate().mid(0, seqfile::kHeaderLineCount);
    lines.append(rawSequence);
    return lines;
}

} // namespace yarwick::rflp
