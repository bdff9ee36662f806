/*
 * Builds the reading-frame window's strings from fixed English and Spanish texts, with the frame,
 * base or count passed in. The spanish flag chooses the language. Every frame number goes through
 * clampFrame, so a frame outside 1..3 prints as 1 or 3 and the start-line tables are never indexed
 * out of range. The result lists combine these texts with LargestOrf::peptide and nestedPeptide
 * from the ORF code. orfPrintLines puts a fixed heading before a result list for printing.
 */
#include "core/translation/orftexts.h"

#include "core/translation/frames.h"

#include <array>

namespace yarwick::translation {

namespace {

    QString n(qsizetype v)
    {
        return QString::number(v);
    }

    int clampFrame(int frame)
    {
        // Example: 0 or -2 gives 1, 5 gives 3, and 2 stays 2.
        return frame < 1 ? 1 : (frame > 3 ? 3 : frame);
    }

    // The start lines differ by more than their digit: each frame's text
    // stays as it has always read.
    constexpr QStringView kStartLines[3] = {
        u"The Largest ORF in Frame 1 starts at base: ",
        u"The largest ORF in Frame 2 starts at base: ",
        u"The largest ORF in Frame 3 starts at base: ",
    };
    constexpr QStringView kStartLinesSpanish[3] = {
        u"El ORF mayor en el marco 1 empieza en la base: ",
        u"El ORF mayor en el marco 2 empieza en la base:",
        u"El ORF mayor en el marco 3 empieza en la base: ",
    };

} // namespace

QString orfFrameCaption(int frame, bool spanish)
{
    return (spanish ? QStringLiteral("Marco ") : QStringLiteral("FRAME ")) + n(clampFrame(frame));
}

QString noOrfInFrameMessage(int frame, bool spanish)
{
    return (spanish ? QStringLiteral("No hay secuencia de aminoacidos completa en el marco ")
                    : QStringLiteral("There is no full protein aminoacid sequence in frame "))
        + n(clampFrame(frame));
}

QString largestStartLine(int frame, qsizetype base, bool spanish)
{
    // The language chooses the table and the clamped frame chooses the entry. Example: frame 2
    // uses index 1, and the base is appended as digits.
    return (spanish ? kStartLinesSpanish : kStartLines)[clampFrame(frame) - 1].toString() + n(base);
}

QString largestPeptideCaption(int frame, qsizetype aminoAcids, bool spanish)
{
    const QString f = n(clampFrame(frame));
    if (spanish)
        return QStringLiteral("El p\u00e9ptido m\u00e1s largo en el MARCO ") + f + QStringLiteral(" tiene ")
            + n(aminoAcids) + QStringLiteral(" amino\u00e1cidos");
    return QStringLiteral("The largest peptide in FRAME ") + f + QStringLiteral(" has ") + n(aminoAcids)
        + QStringLiteral(" amino acids");
}

QString tieMessage(LargestInAll::Outcome outcome, bool spanish)
{
    using O = LargestInAll::Outcome;
    // Every Spanish tie message shares one prefix and only the frame pair differs, so each case
    // records the English line and the Spanish pair.
    QStringView english;
    QStringView frames;
    switch (outcome) {
    case O::Tie12:
        english = u"There are two sequences with identical length and maximum value in Frames 1 and 2";
        frames = u"1 y 2";
        break;
    case O::Tie23:
        english = u"There are two sequences with identical length and maximum value in Frames 2 and 3";
        frames = u"2 y 3";
        break;
    case O::Tie13:
        english = u"There are two sequences with identical length and maximum value in Frame 1 and 3";
        frames = u"1 y 3";
        break;
    default:
        // Any outcome that is not a tie returns an empty string before the language is looked at.
        return QString();
    }
    if (spanish)
        return QStringLiteral("Hay dos secuencias con identica longitud y m\u00e1ximo valor en los marcos ")
            + frames.toString();
    return english.toString();
}

QString winnerFrameLabel(int frame, bool spanish)
{
    return (spanish ? QStringLiteral("Marco ") : QStringLiteral("Frame ")) + n(clampFrame(frame));
}

QString winnerCaption(int frame, qsizetype aminoAcids, bool spanish)
{
    if (spanish)
        return QStringLiteral("El p\u00e9ptido m\u00e1s largo est\u00e1 en") + winnerFrameLabel(frame, true)
            + QStringLiteral(". Tiene ") + n(aminoAcids) + QStringLiteral(" amino\u00e1cidos");
    return QStringLiteral("The largest peptide is in ") + winnerFrameLabel(frame, false) + QStringLiteral(". It has ")
        + n(aminoAcids) + QStringLiteral(" amino acids");
}

QStringList largestOrfLines(int frame, const LargestOrf &orf, bool spanish)
{
    if (!orf.found())
        return {};
    // The start line shows base(), which is the "M" position plus the loading offset, not the
    // position in the loaded text.
    return { largestStartLine(frame, orf.base(), spanish), orf.peptide() };
}

QStringList nestedOrfLines(const LoadedFrame &frame, const std::vector<NestedOrf> &orfs)
{
    QStringList lines;
    // Each ORF gives exactly three lines, which is what the reserve counts.
    lines.reserve(qsizetype(orfs.size()) * 3);
    for (const NestedOrf &o : orfs) {
        // This line is English whatever the language, since the function takes no language flag.
        lines << QStringLiteral("ORF starts at position: ") + n(o.base) + QStringLiteral(" bp. Stop codon at: ")
                + n(o.stopBase) + QStringLiteral(" bp. Length= ") + n(o.aminoAcids()) + QStringLiteral(" aminoacids")
              << nestedPeptide(frame, o) << QString();
    }
    return lines;
}

QStringView startCodonCaption(StartCodon codon)
{
    constexpr QStringView captions[] = { u"Start GTG", u"Start TTG", u"Start CTG", u"Start ATT" };
    // The enumerators' values 0 to 3 index the array directly, so the array order must follow the
    // enum order Gtg, Ttg, Ctg, Att.
    return captions[int(codon)];
}

QStringView startCodonRadioCaption(StartCodon codon)
{
    constexpr QStringView captions[] = { u" GTG", u" TTG", u" CTG ", u" ATT" };
    return captions[int(codon)];
}

std::optional<QString> orfProteinText(QStringView selectedLine)
{
    // Only an empty line gives no text. A line made only of "-" and "·" still gives an empty
    // string.
    if (selectedLine.isEmpty())
        return std::nullopt;
    QString text = selectedLine.toString();
    // Removing both characters everywhere leaves the bare one-letter peptide for the protein
    // window.
    text.remove(u'-');
    text.remove(kCellDot);
    return text;
}

QStringList orfPrintLines(
    QStringView resultCaption, QStringView frameCaption, const QStringList &resultLines, bool spanish)
{
    const QString indent(5, u' ');
    QStringList lines;
    lines.reserve(resultLines.size() + 7);
    // The heading is seven lines: the title with a five-blank indent, a blank, the section caption
    // by language, a blank, the two indented captions, and a blank. This matches the reserve of
    // seven extra lines.
    lines << indent + QStringLiteral("Yarwick") << QStringLiteral(" ")
          << (spanish ? QStringLiteral("     Marcos de lectura:        ")
                      : QStringLiteral("     OPEN READING FRAMES        "))
          << QStringLiteral(" ") << indent + resultCaption.toString() << indent + frameCaption.toString()
          << QStringLiteral(" ");
    lines += resultLines;
    return lines;
}

} // namespace yarwick::translation
