#pragma once
// The sequence model every analysing window uses. It holds no sequence: each
// operation takes a text and returns a new one, leaving what it found in a
// few one-character marks that the calling window reads right after the call.

#include <QString>

namespace yarwick {

class ClaseSecuencia {
public:
    // Marks start as the zero character: no operation has set them yet.
    char Kind = 0; ///< 'N' nucleotides, 'A' one-letter protein, 'B' three-letter, 'X' other
    char CaseMark = 0; ///< 'M' after ToUpperCase, 'm' after ToLowerCase, 'N' after NucleotidesOnly
    char ReverseMark = 0; ///< 'R' after Reverse, 'X' after ReverseComplement
    char ComplementMark = 0; ///< 'C' after Complement
    char RulerMark = 0; ///< 'P' when the classified text held "|", else 'O'
    char GroupsMark = 0; ///< 'D' when the classified text held "·", else 'L'
    char NucleicAcidMark = 0; ///< '1' DNA, '2' RNA (any U)
    int LastLength = 0; ///< length given to the last Complement/ReverseComplement
    QString WorkText; ///< upper-cased clean text of the last NucleotidesOnly
    QString SpareText;

    /// Removes digits, blanks, CR, LF, tab, vertical tab, "|" and "·".
    QString CleanSequence(const QString &text) const;
    /// Upper-cased, cleaned, nucleotide letters only (A C G T U).
    QString NucleotidesOnly(const QString &text);
    /// Sets RulerMark, GroupsMark, Kind and, for nucleotides, NucleicAcidMark.
    void ClassifySequence(const QString &text);
    /// Characters in reverse order.
    QString Reverse(const QString &text);
    /// A<->T, G<->C; every other character is dropped. Lower case after ToLowerCase.
    QString Complement(const QString &text);
    /// Reverse of the complement, always upper case; other characters dropped.
    QString ReverseComplement(const QString &text);
    /// U -> T and u -> t.
    QString RnaToDna(const QString &text);
    /// Only the residues of the code that Kind names ('A' or 'B'); empty otherwise.
    QString AminoAcidsOnly(const QString &text) const;
    /// Three-letter frame cells ("Met") to one-letter cells ("M··").
    QString ThreeToOneLetter(const QString &text) const;
    QString ToUpperCase(const QString &text);
    QString ToLowerCase(const QString &text);
    /// Ruler line with a bar over every tenth position below count.
    static QString PositionRuler(int count);
};

/// True for what CleanSequence removes. Inline: the clean-up passes ask it
/// of every character of texts of millions.
inline bool isSequenceDecoration(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || u == ' ' || u == '\r' || u == '\t' || u == '\n' || u == '\v' || u == '|'
        || u == 0x00B7;
}
/// True for A, C, G, T, U in either case.
bool isNucleotideLetter(QChar c);
/// True for the 21 one-letter residue characters (upper case, "*" for stop).
bool isOneLetterResidue(QChar c);
/// True when the three characters at text[pos] are a residue name ("Met", "***").
bool isThreeLetterResidue(const QString &text, qsizetype pos);

} // namespace yarwick
