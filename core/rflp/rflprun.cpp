#include "core/rflp/rflprun.h"

#include "core/app/clasesecuencia.h"
#include "core/rflp/rflpresult.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace yarwick::rflp {

EntryStop entryDecision(const EntryInput &input)
{
    if (input.a.isEmpty() || input.b.isEmpty())
        return EntryStop::EmptyInput;
    if (!input.aIsNucleotide || !input.bIsNucleotide)
        return EntryStop::TypeRefused;
    if (input.a == input.b)
        return EntryStop::SameText;
    if (!input.anySelected)
        return EntryStop::NoEnzyme;
    // The sequence model's transforms on the texts as typed: lower case or
    // decorations let a pair through here that the tests after stripping
    // then line up.
    ClaseSecuencia model;
    if (input.b == model.Reverse(input.a))
        return EntryStop::Reversed;
    if (input.b == model.Complement(input.a))
        return EntryStop::Complemented;
    if (input.b == model.ReverseComplement(input.a))
        return EntryStop::ReverseComplemented;
    return EntryStop::Proceed;
}

Message entryMessage(EntryStop stop)
{
    const QString yarwick = QStringLiteral("Yarwick");
    switch (stop) {
    case EntryStop::EmptyInput:
        return { yarwick, QStringLiteral("Please, load 2 Sequences to compare") };
    case EntryStop::SameText:
        return { QStringLiteral("Align-Restriction"),
            QStringLiteral("The Sequences are the same. Thus, there is no restriction differences") };
    case EntryStop::NoEnzyme:
        return { yarwick,
            QStringLiteral("Please, select enzymes on the list by checking individual enzymes or by pressing the "
                           "button: Select All Enzymes") };
    case EntryStop::Reversed:
        return { yarwick, QStringLiteral("Both sequences are the same, but reverse. Open different sequences.") };
    case EntryStop::Complemented:
        return { yarwick, QStringLiteral("Both sequences are the same, but complementary. Open different sequences.") };
    case EntryStop::ReverseComplemented:
        return { yarwick,
            QStringLiteral("Both sequences are the same, but reverse and complementary. Open different sequences.") };
    case EntryStop::Proceed:
    case EntryStop::TypeRefused:
        break;
    }
    return {};
}

QString ownComplement(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 'A':
        case 'a':
            c = u'T';
            break;
        case 'C':
        case 'c':
            c = u'G';
            break;
        case 'G':
        case 'g':
            c = u'C';
            break;
        case 'T':
        case 't':
            c = u'A';
            break;
        default:
            break;
        }
    }
    return out;
}

namespace {

    QString reversed(const QString &text)
    {
        QString out = text;
        std::reverse(out.begin(), out.end());
        return out;
    }

    // Position counted from 1, 0 when absent or x is empty.
    qsizetype pos(const QString &x, const QString &y)
    {
        if (x.isEmpty())
            return 0;
        return y.indexOf(x) + 1;
    }

    QString rep(QChar c, qsizetype k)
    {
        return QString(std::max<qsizetype>(k, 0), c);
    }

    // fill x (p - 1), "|" x s, fill x (l - s - p + 1)
    QString covered(QChar fill, qsizetype l, qsizetype s, qsizetype p)
    {
        return rep(fill, p - 1) + rep(u'|', s) + rep(fill, l - s - p + 1);
    }

    QString padded(const QString &s, qsizetype l, qsizetype p)
    {
        return rep(u'-', p - 1) + s + rep(u'-', l - s.size() - p + 1);
    }

    LinedUp made(LineUp how, QString rowA, QString match, QString rowB, QString message = {}, bool resultOnly = false)
    {
        return { how, std::move(rowA), std::move(match), std::move(rowB), std::move(message), resultOnly };
    }

} // namespace

LinedUp lineUp(const QString &a, const QString &b)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (const qsizetype p = pos(a, b))
        return made(LineUp::AWithinB, padded(a, m, p), covered(u'-', m, n, p), b);
    if (const qsizetype p = pos(b, a))
        return made(LineUp::BWithinA, a, covered(u'-', n, m, p), padded(b, n, p));

    const QString ra = reversed(a);
    const QString rb = reversed(b);
    const qsizetype w = pos(ra, b);
    const qsizetype q = pos(rb, a);
    if (n == m && w > 0)
        return made(LineUp::Reverse, a, rep(u'|', m), rb, QStringLiteral("Sequences are equal but reverse"), true);
    // The rows are given in the orientation of the longer sequence reversed.
    if (w > 0)
        return made(LineUp::Reverse, rep(u'-', m - n - w + 1) + a + rep(u'-', w - 1),
            rep(u'-', m - n - w + 1) + rep(u'|', n) + rep(u'-', w - 1), rb);
    if (q > 0)
        return made(LineUp::Reverse, ra, rep(u'X', n - m - q + 1) + rep(u'|', m) + rep(u'X', q - 1),
            rep(u'-', n - m - q + 1) + b + rep(u'-', q - 1));

    const QString complementary = QStringLiteral("Sequences are complementary");
    const QString ca = ownComplement(a);
    const QString cb = ownComplement(b);
    const qsizetype ad = pos(ca, b);
    const qsizetype pc = pos(cb, a);
    if (n == m && (ad > 0 || pc > 0))
        return made(LineUp::Complementary, a, rep(u'|', m), cb, complementary, true);
    if (ad > 0)
        return made(LineUp::Complementary, padded(ca, m, ad), covered(u'X', m, n, ad), b, complementary);
    if (pc > 0)
        return made(LineUp::Complementary, a, covered(u'X', n, m, pc), padded(cb, n, pc), complementary);

    const QString both = QStringLiteral("Sequences are equal, but reverse and complementary");
    const QString rca = ownComplement(ra);
    const QString rcb = ownComplement(rb);
    if (const qsizetype ac = pos(rca, b))
        return made(LineUp::ReverseComplement, rep(u'-', m - n - ac + 1) + a + rep(u'-', ac - 1),
            rep(u'-', m - n - ac + 1) + rep(u'|', n) + rep(u'-', ac - 1), rcb, both);
    if (const qsizetype p = pos(rcb, a))
        return made(LineUp::ReverseComplement, rca, rep(u'X', n - m - p + 1) + rep(u'|', m) + rep(u'X', p - 1),
            rep(u'-', n - m - p + 1) + b + rep(u'-', p - 1), both);
    return {};
}

alignment::Options rflpAlignmentOptions(std::int64_t cellLimit)
{
    alignment::Options options;
    options.scoring = alignment::Scoring::rflp();
    options.ties = alignment::TieOrder::DiagonalUpLeft;
    options.slideGaps = true;
    options.cellLimit = cellLimit;
    return options;
}

QStringList rflpPrintLines(const QString &nameA, const QString &nameB, qsizetype editorLengthA, qsizetype editorLengthB,
    const QStringList &resultLines)
{
    const QString indent(9, u' ');
    QStringList out { QStringLiteral("        Yarwick. Alignment_Restriction"), QStringLiteral(" "),
        indent + nameA + QStringLiteral("  vs. "), indent + nameB, QStringLiteral(" ") };
    // Aligned rows with gaps and site lines can outrun both editor texts; the
    // sections go on to the longest of them so no column is left unprinted.
    // The blocks are joined again first, so the sections run through the
    // alignment in order rather than through every block at once.
    const QStringList lines = wholeResultLines(resultLines);
    qsizetype last = std::max(editorLengthA, editorLengthB);
    for (const QString &line : lines)
        last = std::max(last, line.size());
    // A line's slice of a section is left out when empty or all "*": a line
    // shows in the sections from the one holding its first other character
    // (or its short all-"*" end) to the one holding its last character. Each
    // section visits only the lines it shows, so a print of many long site
    // lines stays linear in what it writes.
    const qsizetype sections = std::max<qsizetype>(1, (last + kPrintColumns - 1) / kPrintColumns);
    std::vector<std::vector<qsizetype>> starting(static_cast<std::size_t>(sections));
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString &line = lines[k];
        qsizetype stars = 0;
        while (stars < line.size() && line[stars] == u'*')
            ++stars;
        // Nothing but whole sections of "*" (or nothing at all).
        if (stars / kPrintColumns * kPrintColumns >= line.size())
            continue;
        starting[static_cast<std::size_t>(stars / kPrintColumns)].push_back(k);
    }
    std::vector<qsizetype> showing; // line indices, in order
    qsizetype start = 0;
    for (qsizetype section = 0; section < sections; ++section, start += kPrintColumns) {
        const std::vector<qsizetype> &join = starting[static_cast<std::size_t>(section)];
        if (!join.empty()) {
            std::vector<qsizetype> merged;
            merged.reserve(showing.size() + join.size());
            std::merge(showing.begin(), showing.end(), join.begin(), join.end(), std::back_inserter(merged));
            showing.swap(merged);
        }
        for (qsizetype k : showing)
            out << indent + lines[k].mid(start, kPrintColumns);
        out << QStringLiteral(" ") << QString(96, u'_') + u' ' << QStringLiteral(" ");
        // Lines that end within this section show in no later one.
        std::erase_if(showing, [&](qsizetype k) { return lines[k].size() <= start + kPrintColumns; });
    }
    return out;
}

} // namespace yarwick::rflp
