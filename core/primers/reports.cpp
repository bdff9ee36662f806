/*
 * Builds the printed reports of the primer searches as plain lines: the single-template design,
 * the length-polymorphism comparison, the shared and unique primer lists and the best SNP primers,
 * plus the cells of a spreadsheet export and its failure message. Small helpers turn a
 * ConditionTexts into its condition lines and indent lists by five blanks; each report function
 * stacks headings, conditions and lists into one QStringList for the caller to print.
 * MultiReportSource::spanish chooses the language of some headings, so parts of one report can
 * stay English while others switch. Lists printed side by side are read through lineAt, so lists
 * of unequal length still print every line.
 */
#include "core/primers/reports.h"

#include <algorithm>

namespace yarwick::primers {

namespace {
    const QString kBlank = QStringLiteral(" ");
    const QString kIndent = QStringLiteral("     ");

    QStringList indented(const QStringList &lines)
    {
        QStringList out;
        out.reserve(lines.size());
        for (const QString &line : lines)
            out << kIndent + line;
        return out;
    }

    // An index past the end gives an empty text, which lets parallel lists of different lengths
    // share rows.
    QString lineAt(const QStringList &list, qsizetype i)
    {
        return i < list.size() ? list[i] : QString();
    }

    QString gcLine(const QString &label, const ConditionTexts &c)
    {
        // Example: gc "50" and rangeGC "5" give the label followed by "50% ± 5".
        return label + c.gc + QStringLiteral("% ± ") + c.rangeGC;
    }

    QString tmLine(const ConditionTexts &c)
    {
        return QStringLiteral("     TM= ") + c.tmUser + QStringLiteral(" ± ") + c.tmVar;
    }

    QString productLine(const ConditionTexts &c)
    {
        return QStringLiteral("     Amplified Segment= ") + c.lengthMin + QStringLiteral("(MIN)-") + c.lengthMax
            + QStringLiteral("(MAX)");
    }

    QString repeatLine(const QString &value)
    {
        return QStringLiteral("     No Nucleotide Repeats >=") + value;
    }

    // The longest run the search allows is R; these reports name the
    // shortest run it refuses.
    QString repeatPlusOne(const ConditionTexts &c)
    {
        return repeatLine(QString::number(toInt(c.repeat) + 1));
    }

    // The file list as the multi-sequence reports print it: the files
    // heading, each record's name indented, a blank line.
    QStringList filesBlock(const QString &heading, const QStringList &files)
    {
        QStringList out { heading };
        out += indented(files);
        out << kBlank;
        return out;
    }

    // The head of the length-polymorphism and SNP reports from the
    // conditions heading to the repeat line, each in the window's language.
    QStringList conditionsHead(const MultiReportSource &s)
    {
        const ConditionTexts &c = s.conditions;
        // Spanish has its own heading and labels for the length and GC lines; the Tm line is the
        // same in both languages.
        if (s.spanish)
            return { QStringLiteral("Condiciones del cebador y amplicón:"),
                QStringLiteral("     Longitud cebador= ") + c.lengthS,
                gcLine(QStringLiteral("     Proporción of GC= "), c), tmLine(c) };
        return { QStringLiteral("Conditions"), QStringLiteral("     Sense Primer Lenght= ") + c.lengthS,
            gcLine(QStringLiteral("     Proportion of GC= "), c), tmLine(c) };
    }

    QString dinucleotideLine(const MultiReportSource &s)
    {
        return (s.spanish ? QStringLiteral("     Repeticiones de dinucleotidos permitidas =")
                          : QStringLiteral("     Dinucleotide repeats allowed ="))
            + s.conditions.dinucleotide;
    }

    QString tenBlanksAfter(const char16_t *heading)
    {
        // The heading followed by ten blanks, as the list sections print it.
        return QString::fromUtf16(heading) + QString(10, u' ');
    }

    // A heading followed by the list's lines, the way the list reports add
    // them: without indent.
    void addList(QStringList &out, const QString &heading, const QStringList &lines)
    {
        out << heading;
        out += lines;
    }
} // namespace

QString noDataToPrintMessage()
{
    return QStringLiteral("There are  no data to print; please run the application");
}

QStringList singleTemplateReportLines(const SingleTemplateReport &r)
{
    const ConditionTexts &c = r.conditions;
    QStringList out {
        QStringLiteral("     YWKPrimer-PRIMER DESIGN"),
        kBlank,
        kIndent + r.filePath,
        kBlank,
        QStringLiteral("     Sequence lenght= ") + QString::number(r.sequenceLength),
        QStringLiteral("     Sense primer lenght= ") + c.lengthS,
        QStringLiteral("     TM sense primer= ") + c.tmUser + QStringLiteral(" ± ") + c.tmVar,
        QStringLiteral("     AntiSense Primer Lenght= ") + c.lengthAS,
        QStringLiteral("     TM AntiSense primer= ") + c.tmUserAs + QStringLiteral(" ± ") + c.tmVarAs,
        QStringLiteral("     Proportion of GC= ") + c.gc + QStringLiteral("%") + QStringLiteral(" ± ") + c.rangeGC,
        productLine(c),
        repeatLine(c.repeat),
        QStringLiteral("     Allowed dinucleotide repeats  =") + c.dinucleotide,
    };
    // The primer line appears only when a primer was entered for the search.
    if (!c.enterPrimer.isEmpty())
        out << QStringLiteral("     Search using the primer: ") + c.enterPrimer;
    out << kBlank;
    const bool sense = !r.sense.isEmpty();
    const bool antisense = !r.antisense.isEmpty();
    // Three layouts: paired columns when both lists hold primers, a single indented list when only
    // one does, and no primer section when neither does.
    if (sense && antisense) {
        out << QStringLiteral("     PRIMERS ")
            << QStringLiteral("     SENSE. 5'->3'") + QString(24, u' ')
                + QStringLiteral("ANTISENSE; reverse and complementary (3'->5')")
            << kBlank;
        // The lists are filled in step; should they not be, no line of
        // either is dropped.
        const qsizetype rows = std::max(r.sense.size(), r.antisense.size());
        for (qsizetype i = 0; i < rows; ++i)
            out << kIndent + lineAt(r.sense, i) + QString(7, u' ') + lineAt(r.antisense, i);
    } else if (sense) {
        out << QStringLiteral("     PRIMERS ") << QStringLiteral("     SENSE") << kBlank;
        out += indented(r.sense);
    } else if (antisense) {
        out << QStringLiteral("     PRIMERS ") << QStringLiteral("     ANTISENSE; reverse and complementary") << kBlank;
        out += indented(r.antisense);
    }
    out << kBlank;
    return out;
}

QStringList lengthPolymorphismReportLines(const MultiReportSource &s, const LengthPolymorphismLists &lists)
{
    QStringList out { QStringLiteral("YWKPrimer"), kBlank,
        s.spanish ? QStringLiteral("Aplicación: Encontrar cebadores que detectan polimorfismo de longitud")
                  : QStringLiteral("Application: Find primers that detect length polymorphism"),
        kBlank };
    out += filesBlock(s.spanish ? QStringLiteral("Archivos comparados") : QStringLiteral("Files compared"), s.files);
    out += conditionsHead(s);
    // The repeat line here names R + 1, the shortest run the search refuses, and is followed by
    // the dinucleotide line and the 5'->3' note.
    out << repeatPlusOne(s.conditions) << dinucleotideLine(s) << kBlank
        << (s.spanish ? QStringLiteral("Todos los primers se muestran en sentido 5'->3' ")
                      : QStringLiteral("All primers are displayed 5'->3' "));
    out << QString(10, u' ') + QStringLiteral("Sense Primers in pairs") + QString(19, u' ')
            + QStringLiteral("Antisense primers in pairs") + QString(18, u' ')
            + QStringLiteral("Length between primers in sequence pairs");
    const QString gap(8, u' ');
    // Rows follow the longest of the three lists; each row indents ten blanks and separates the
    // three columns with eight blanks.
    const qsizetype rows = std::max({ lists.ListBoxSense.size(), lists.ListBoxAntiSense.size(), lists.LBSEQ.size() });
    for (qsizetype k = 0; k < rows; ++k)
        out << QString(10, u' ') + lineAt(lists.ListBoxSense, k) + gap + lineAt(lists.ListBoxAntiSense, k) + gap
                + lineAt(lists.LBSEQ, k);
    return out;
}

QStringList listReportLines(ListReport choice, const MultiReportSource &s, const SharedPrimerLists &lists)
{
    const ConditionTexts &c = s.conditions;
    QStringList out { QStringLiteral("YWKPrimer"), kBlank };
    // Only the application line and the files heading switch to Spanish; the condition lines below
    // stay English.
    if (s.spanish)
        out << QStringLiteral("Aplicación: Encontrar cebadores que detectan polimorfismo de nucleótido único") << kBlank
            << QStringLiteral("Archivos comparados");
    else
        out << QStringLiteral("Application: Find similar/different primers") << kBlank
            << QStringLiteral("Files compared");
    out += indented(s.files);
    out << kBlank << QStringLiteral("Conditions") << QStringLiteral("     Sense Primer Lenght= ") + c.lengthS
        << gcLine(QStringLiteral("     Proportion of GC= "), c) << tmLine(c) << repeatLine(c.repeat)
        << QStringLiteral("     Dinucleotide repeats allowed =") + c.dinucleotide << kBlank
        << QStringLiteral("All primers are displayed 5'->3' ");

    const QString identicalSense = tenBlanksAfter(u"Identical sense primers in pairs of sequences");
    const QString identicalAntisense = tenBlanksAfter(u"Identical antisense primers in pairs of sequences");
    const QString allSense = QStringLiteral("Identical sense primers in all sequences ");
    // Each choice opens with a blank line and adds its lists, each a heading followed by its lines
    // without indent.
    switch (choice) {
    case ListReport::IdenticalInPairs:
        out << kBlank;
        addList(out, identicalSense, lists.LBSame);
        out << kBlank;
        addList(out, identicalAntisense, lists.LBSameAS);
        break;
    case ListReport::Unique:
        out << kBlank;
        addList(out, tenBlanksAfter(u"Sense primers that are unique in the sequences"), lists.LBDifferent);
        out << kBlank;
        addList(out, tenBlanksAfter(u"Antisense primers that are unique in the sequences"), lists.LBDifferentAS);
        // The all-sequences unique list is added only when the window shows it, and without a
        // blank line before it.
        if (lists.uniqueListShown)
            addList(out, QStringLiteral("Primers that are unique in the comparison of all sequences "),
                lists.ListBoxUnique);
        break;
    case ListReport::All:
        out << kBlank;
        addList(out, tenBlanksAfter(u"Sense primers that are unique in sequences"), lists.LBDifferent);
        out << kBlank;
        addList(out, tenBlanksAfter(u"Antisense primers that are unique in sequences"), lists.LBDifferentAS);
        out << kBlank;
        addList(out, identicalSense, lists.LBSame);
        out << kBlank;
        addList(out, identicalAntisense, lists.LBSameAS);
        out << kBlank;
        // The two all-sequences lists appear only when the window shows them; otherwise this
        // choice ends after a blank line.
        if (lists.allSequencesShown) {
            addList(out, allSense, lists.LBSameAllS);
            out << kBlank;
            addList(out, QStringLiteral("Identical atnisense primers in all sequences "), lists.LBSameAllAS);
        }
        break;
    case ListReport::IdenticalInAll:
        out << kBlank;
        if (lists.allSequencesShown) {
            addList(out, allSense, lists.LBSameAllS);
            out << kBlank;
            addList(out, QStringLiteral("Identical antisense primers in all sequences "), lists.LBSameAllAS);
        }
        break;
    }
    return out;
}

QStringList snpReportLines(
    const std::optional<MultiReportSource> &source, const QStringList &bestSense, const QStringList &bestAntisense)
{
    QStringList out;
    // Without a source the report holds only the note and the two primer lists.
    if (source) {
        const MultiReportSource &s = *source;
        const ConditionTexts &c = s.conditions;
        out << (s.spanish
                ? QStringLiteral("Aplicación: Encontrar cebadores que detectan polimorfismo de nucleótido único. "
                                 "Mejores Primers")
                : QStringLiteral("Application: Find similar/different primers. BEST PRIMERS"))
            << kBlank;
        out += filesBlock(
            s.spanish ? QStringLiteral("Archivos comparados") : QStringLiteral("Files compared"), s.files);
        out += conditionsHead(s);
        // The Spanish report prints the repeat limit R itself and no product line; the English one
        // prints the product line and R + 1.
        if (s.spanish)
            out << QStringLiteral("     No repeticiones de nucleotidos >=") + c.repeat;
        else
            out << productLine(c) << repeatPlusOne(c);
        out << dinucleotideLine(s) << kBlank;
        if (!s.spanish)
            out << QStringLiteral("All  ");
    }
    out << kBlank << QStringLiteral("All primers are displayed 5'->3' ") << kBlank
        << QStringLiteral("     PRIMERS SENSE") << kBlank;
    out += indented(bestSense);
    out << kBlank << QStringLiteral("     PRIMERS ANTISENSE; reverse and complementary") << kBlank;
    out += indented(bestAntisense);
    return out;
}

std::vector<SheetCell> singleTemplateCells(const QStringList &sense, const QStringList &antisense)
{
    // Row 1 holds the headings in columns 1 and 2; primers start at row 2.
    std::vector<SheetCell> cells { { 1, 1, QStringLiteral("Sense") }, { 1, 2, QStringLiteral("Antisense") } };
    const qsizetype rows = std::max(sense.size(), antisense.size());
    for (qsizetype i = 0; i < rows; ++i) {
        const int row = static_cast<int>(i) + 2;
        // Where one list is shorter, its cells are left out rather than written empty.
        if (i < sense.size())
            cells.push_back({ row, 1, sense[i] });
        if (i < antisense.size())
            cells.push_back({ row, 2, antisense[i] });
    }
    return cells;
}

std::vector<SheetCell> lengthPolymorphismCells(const LengthPolymorphismLists &lists)
{
    // Sense, antisense and length go to columns 1, 5 and 10.
    const SheetColumn columns[] = {
        { 1, QStringLiteral("Sense"), lists.ListBoxSense },
        { 5, QStringLiteral("Antisense"), lists.ListBoxAntiSense },
        { 10, QStringLiteral("Length between those primers in pairs of sequences"), lists.LBSEQ },
    };
    return columnCells(columns);
}

std::vector<SheetCell> sharedPrimerCells(const SharedPrimerLists &lists)
{
    std::vector<SheetColumn> columns {
        { 1, QStringLiteral("Unic Sense Pimers"), lists.LBDifferent },
        { 3, QStringLiteral("Unic AntiSense Pimers"), lists.LBDifferentAS },
        { 5, QStringLiteral("Identical Sense Primers in Pairs of Sequences"), lists.LBSame },
        { 7, QStringLiteral("Identical AntiSense Primers in Pairs of Sequences"), lists.LBSameAS },
    };
    // Columns 9 and 11 are added only when the all-sequences lists are shown.
    if (lists.allSequencesShown) {
        columns.push_back({ 9, QStringLiteral("Unique Sense Primers in All Sequences"), lists.LBSameAllS });
        columns.push_back({ 11, QStringLiteral("Unique Antisense Primers in All Sequences"), lists.LBSameAllAS });
    }
    return columnCells(columns);
}

std::vector<SheetCell> snpCells(const QStringList &bestSense, const QStringList &bestAntisense)
{
    const SheetColumn columns[] = {
        { 1, QStringLiteral("Sense"), bestSense },
        { 3, QStringLiteral("Antisense"), bestAntisense },
    };
    return columnCells(columns);
}

std::optional<QString> spreadsheetFailureMessage(const QString &languageFlag)
{
    // Only the flags "En" and "Es" have a message; any other flag returns no value.
    if (languageFlag == u"En")
        return QStringLiteral("Probably Microsoft Excel is not installed, the application can not find it");
    if (languageFlag == u"Es")
        return QStringLiteral("Probablemente Excel de Microsoft no está instalado, el programa no puede encontrarlo ");
    return std::nullopt;
}

} // namespace yarwick::primers
