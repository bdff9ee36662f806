/*
 * Prepares and reports the protein comparison. comparisonText turns one side's text into
 * one-letter code and countSide tallies it. comparisonReport lays out two sides' box texts as
 * plain lines. The three-letter conversion works on fixed pieces of three after the classifier's
 * cleaning, and drops what it cannot read.
 */
#include "core/protein/comparison.h"

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"
#include "core/protein/aminoclasses.h"

namespace yarwick::protein {

QString threeToOneDropping(const QString &text)
{
    // A temporary model does the cleaning, so any state it keeps is discarded.
    const QString clean = ClaseSecuencia().CleanSequence(text);
    QString out;
    for (qsizetype i = 0; i < clean.size(); i += 3) {
        const QStringView piece = QStringView(clean).mid(i, 3);
        QChar letter = pieceLetter(piece);
        // A shorter last piece may already be a symbol ("K" of "MetK").
        if (letter.isNull() && piece.size() == 1 && (residueRow(piece[0]) >= 0 || piece[0] == u'*'))
            letter = piece[0];
        if (!letter.isNull())
            out += letter;
    }
    return out;
}

QString comparisonText(const QString &text, char kind)
{
    QString t = text;
    t.remove(QChar(0x00B7));
    if (kind != 'B')
        return t;
    const QString converted = threeToOneDropping(t);
    // An empty conversion, for instance when no piece reads as a name, falls back to the text
    // without separators.
    return converted.isEmpty() ? t : converted;
}

SideCounts countSide(QStringView text)
{
    SideCounts s;
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A lone LF counts 2 and a CR LF pair counts 1 + 1, while a lone CR counts 1. For example,
        // one residue, one stop and one lone LF give length 4, total 1, stops 1 and other 2.
        length += c == u'\n' && (i == 0 || text[i - 1] != u'\r') ? 2 : 1;
        if (const int row = residueRow(c); row >= 0) {
            ++s.counts[std::size_t(row)];
            ++s.total;
        } else if (c == u'*') {
            ++s.stops;
        }
    }
    s.other = length - s.total - s.stops;
    return s;
}

QString shortenedName(QString path, qsizetype limit)
{
    // Each pass swaps six characters at index 19 for three, shrinking the path by three: 50
    // characters against limit 44 take two passes.
    while (path.size() > limit) {
        path.remove(19, 6);
        path.insert(19, QStringLiteral("..."));
    }
    return path;
}

QString comparisonSequenceFromLines(const QStringList &lines)
{
    return seqfile::sequenceLinesOf(lines).join(QString());
}

QStringList comparisonReport(const ComparisonSide &a, const ComparisonSide &b)
{
    static const char *const kLabels[20]
        = { "      Ala= ", "      Arg= ", "      Asn= ", "      Asp= ", "      Cys= ", "      Gln= ", "      Glu= ",
              "      Gly= ", "      His= ", "      Ile= ", "      Leu= ", "      Lys= ", "      Met= ", "      Phe= ",
              "      Pro= ", "      Ser= ", "      Thr= ", "      Trp =", "      Tyr= ", "      Val =" };
    const QString rule = QStringLiteral("      ") + QString(40, u'_') + u' ';
    QStringList out;
    out << QStringLiteral("      Yarwick-PROTEIN COMPARISON") << QStringLiteral(" ");
    // Each side takes 27 lines: heading, name, rule, blank, 20 count lines, blank, total and
    // others. With the title pair and two blanks between the sides, that makes 58 lines. A missing
    // count box prints as the bare label.
    auto side = [&](const QString &heading, const ComparisonSide &s) {
        out << heading << QStringLiteral("      ") + s.name << rule << QStringLiteral(" ");
        for (int r = 0; r < 20; ++r)
            out << QString::fromLatin1(kLabels[r]) + s.counts.value(r);
        out << QStringLiteral(" ") << QStringLiteral("      Total Aminoacids =") + s.total
            << QStringLiteral("      Others =") + s.others;
    };
    side(QStringLiteral("      PROTEIN A"), a);
    out << QStringLiteral(" ") << QStringLiteral(" ");
    side(QStringLiteral("      PROTEIN B"), b);
    return out;
}

} // namespace yarwick::protein
