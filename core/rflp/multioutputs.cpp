/*
 * Turns the three result lists into printable lines, spreadsheet cells and the lines of a saved
 * record. The print report lists the checked label pairs, then each list under a heading framed by
 * blank and slash lines. Every result line passes through brokenAtPositions, so long lines wrap
 * between positions.
 */
#include "core/rflp/multioutputs.h"

#include "core/app/sequencefile.h"

namespace yarwick::rflp {

QStringList multiPrintLines(
    const QStringList &checkedLabelsA, const QStringList &checkedLabelsB, const MultiResultLists &lists, bool spanish)
{
    const QString slashes = QString(50, u'/') + u' ';
    QStringList out { QStringLiteral("YWKRestriction"), QStringLiteral(" "),
        spanish ? QStringLiteral("Secuencias comparadas") : QStringLiteral("Compared sequences") };
    // Every A label is paired with every B label, skipping pairs whose labels are equal; the
    // result lists are not consulted here.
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
        for (const QString &line : *section.lines)
            out += brokenAtPositions(line);
    }
    return out;
}

// Each round fills one piece. room is width for the first piece and width minus the indent after
// it, so a width of four or less stops breaking after the first piece. With width 10, "Rat>
// X-12/-345/-6789/" breaks after the "/" at index 9 into "Rat> X-12/". With room 6 the next piece
// is "    -345/", and "    -6789/" fits whole.
QStringList brokenAtPositions(const QString &line, int width)
{
    const QString indent(4, u' ');
    QStringList pieces;
    QString rest = line;
    while (true) {
        const qsizetype room = pieces.isEmpty() ? width : width - indent.size();
        if (rest.size() <= room || room <= 0)
            break;
        // The last break point within the room: after a "/" or a blank.
        qsizetype cut = -1;
        for (qsizetype k = room; k > 0 && cut < 0; --k)
            if (rest[k - 1] == u'/' || rest[k - 1] == u' ')
                cut = k;
        if (cut < 0) {
            // None within the room: the first one after it, or the whole rest.
            for (qsizetype k = room; k < rest.size() && cut < 0; ++k)
                if (rest[k] == u'/' || rest[k] == u' ')
                    cut = k + 1;
            if (cut < 0 || cut >= rest.size())
                break;
        }
        pieces.append((pieces.isEmpty() ? QString() : indent) + rest.left(cut));
        rest = rest.mid(cut);
        // Blanks at the break are dropped, so each continuation starts right after its indent.
        while (rest.startsWith(u' '))
            rest.remove(0, 1);
    }
    // The remainder is the last piece; an empty line still yields one empty piece.
    if (!rest.isEmpty() || pieces.isEmpty())
        pieces.append((pieces.isEmpty() ? QString() : indent) + rest);
    return pieces;
}

// Each column pairs a heading with its list and a column number, and columnCells lays them out.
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

// Only the template's header lines are kept, followed by the raw sequence rather than the cleaned
// one.
QStringList multiSaveLines(const QString &rawSequence)
{
    QStringList lines = seqfile::SequenceFileTemplate().mid(0, seqfile::kHeaderLineCount);
    lines.append(rawSequence);
    return lines;
}

} // namespace yarwick::rflp
