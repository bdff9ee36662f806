/*
 * Classifies and transforms sequence text: it strips decoration, keeps nucleotides or residues,
 * reverses, complements, turns RNA into DNA, changes case, maps three-letter residue names to one
 * letter and builds a position ruler. Most methods also set marks in ClaseSecuencia members that
 * later calls read. Complement lower-cases its result after ToLowerCase has set CaseMark to 'm',
 * and AminoAcidsOnly gives an empty result unless ClassifySequence has set Kind to 'A' or 'B'.
 * NucleotidesOnly reuses the buffer of WorkText from one call to the next.
 */
#include "core/app/clasesecuencia.h"

#include "core/common/textcase.h"

#include <algorithm>
#include <array>

namespace yarwick {

namespace {

    // U+00B7, the middle dot: ClassifySequence looks for it in the raw text, and ThreeToOneLetter
    // skips it at the start and pads with it.
    constexpr char16_t kDot = 0x00B7;

    bool isDecoration(char16_t u)
    {
        return isSequenceDecoration(QChar(u));
    }

    // Both tables hold 21 entries in the same order, so an index from threeLetterIndex picks the
    // one-letter code; "***" stands for '*'.
    constexpr std::array<const char *, 21> kThreeLetter = { "***", "Lys", "Gly", "Met", "Leu", "Phe", "Ser", "Tyr",
        "Trp", "Pro", "His", "Gln", "Arg", "Ile", "Thr", "Asn", "Val", "Ala", "Asp", "Glu", "Cys" };

    // One-letter cell of each name, in the order of kThreeLetter.
    constexpr char kOneLetter[] = "*KGMLFSYWPHQRITNVADEC";

    char16_t asciiLower(char16_t u)
    {
        return (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u;
    }

    // Returns the index of the first name equal to the three characters at p, or -1; the caller
    // must make sure that three characters can be read. With ignoreCase, both sides are folded, so
    // "LYS" and "lys" both give 1.
    int threeLetterIndex(const QChar *p, bool ignoreCase)
    {
        // Names are ASCII, so only ASCII letters can match; folding the cell
        // once keeps the comparison cheap on long frame texts.
        char16_t cell[3];
        for (int k = 0; k < 3; ++k)
            cell[k] = ignoreCase ? asciiLower(p[k].unicode()) : p[k].unicode();
        for (int i = 0; i < int(kThreeLetter.size()); ++i) {
            const char *name = kThreeLetter[i];
            bool same = true;
            for (int k = 0; k < 3 && same; ++k) {
                const char16_t n = static_cast<unsigned char>(name[k]);
                same = cell[k] == (ignoreCase ? asciiLower(n) : n);
            }
            if (same)
                return i;
        }
        return -1;
    }

    // toUpperAnsi for one character, ASCII without a call.
    QChar upperOf(QChar c)
    {
        const char16_t u = c.unicode();
        // Characters from 0x80 up go to text::upperAnsi; ASCII lower-case letters move down by 32.
        if (u >= 0x80)
            return text::upperAnsi(c);
        return QChar(u >= u'a' && u <= u'z' ? char16_t(u - 32) : u);
    }

    char16_t complementOf(char16_t u)
    {
        // Returns upper case for either case and 0 for anything else, U included, which the
        // callers use to drop that character.
        switch (u) {
        case 'A':
        case 'a':
            return 'T';
        case 'T':
        case 't':
            return 'A';
        case 'G':
        case 'g':
            return 'C';
        case 'C':
        case 'c':
            return 'G';
        default:
            return 0;
        }
    }

} // namespace

bool isNucleotideLetter(QChar c)
{
    switch (c.unicode()) {
    case 'A':
    case 'C':
    case 'G':
    case 'T':
    case 'U':
    case 'a':
    case 'c':
    case 'g':
    case 't':
    case 'u':
        return true;
    default:
        return false;
    }
}

bool isOneLetterResidue(QChar c)
{
    const char16_t u = c.unicode();
    // The match is case-sensitive over the 21 codes: 'K' and '*' qualify, 'k' does not.
    return u < 128 && u != 0 && std::char_traits<char>::find(kOneLetter, 21, char(u)) != nullptr;
}

bool isThreeLetterResidue(const QString &text, qsizetype pos)
{
    // The bounds check comes before three characters are read; names must match case exactly, so
    // "Lys" passes and "LYS" fails.
    return pos >= 0 && pos + 3 <= text.size() && threeLetterIndex(text.constData() + pos, false) >= 0;
}

QString ClaseSecuencia::CleanSequence(const QString &text) const
{
    // A long sequence is mostly clean already: handing it back shared spares
    // a copy as long as the sequence.
    const auto first = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return isDecoration(c.unicode()); });
    if (first == text.cend())
        return text;
    // Sized for the whole text and cut back to the characters kept.
    QString out(text.size(), Qt::Uninitialized);
    QChar *d = std::copy(text.cbegin(), first, out.data());
    for (auto c = first + 1; c != text.cend(); ++c) {
        if (!isDecoration(c->unicode()))
            *d++ = *c;
    }
    out.truncate(d - out.constData());
    return out;
}

QString ClaseSecuencia::NucleotidesOnly(const QString &text)
{
    // CaseMark is set even when the text is returned unchanged.
    CaseMark = 'N';
    const auto upperNucleotide = [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'A' || u == u'C' || u == u'G' || u == u'T' || u == u'U';
    };
    if (std::all_of(text.cbegin(), text.cend(), upperNucleotide)) {
        WorkText = text;
        return text;
    }
    // The clean upper-cased text is written in one pass, into the room the
    // previous call's text left when nothing else holds it: a window calls
    // this again and again on texts of much the same length.
    // Held here, text stays whole even when it is WorkText itself, and
    // WorkText is not written in place while anything else reads it.
    const QString source = text;
    const qsizetype n = source.size();
    // The old buffer is written only when nothing else shares it and it has room; otherwise a new
    // one is made.
    if (!WorkText.isDetached() || WorkText.capacity() < n)
        WorkText = QString(n, Qt::Uninitialized);
    else
        WorkText.resize(n);
    QChar *const work = WorkText.data();
    qsizetype kept = 0;
    bool allNucleotides = true;
    for (const QChar c : source) {
        // No letter's upper case is decoration, so it goes before any case
        // is looked up.
        const char16_t u = c.unicode();
        if (isDecoration(u))
            continue;
        const QChar up = upperOf(c);
        work[kept++] = up;
        // Tracks whether a second pass is needed to drop characters that are not nucleotides.
        allNucleotides = allNucleotides && upperNucleotide(up);
    }
    WorkText.truncate(kept);
    if (allNucleotides)
        return WorkText;
    // WorkText keeps the cleaned upper-case text, and the copy keeps only its nucleotides: "acgx"
    // leaves WorkText as "ACGX" and returns "ACG".
    QString out(kept, Qt::Uninitialized);
    QChar *d = out.data();
    for (const QChar c : std::as_const(WorkText)) {
        if (upperNucleotide(c))
            *d++ = c;
    }
    out.truncate(d - out.constData());
    return out;
}

void ClaseSecuencia::ClassifySequence(const QString &text)
{
    // Both marks are read from the raw text, before any cleaning.
    RulerMark = text.contains(u'|') ? 'P' : 'O';
    GroupsMark = text.contains(QChar(kDot)) ? 'D' : 'L';
    const QString t = CleanSequence(text);
    const qsizetype n = t.size();

    qsizetype nucleotides = 0;
    bool hasU = false;
    bool allResidues = true;
    for (const QChar c : t) {
        if (isNucleotideLetter(c)) {
            ++nucleotides;
            if (c == u'U' || c == u'u')
                hasU = true;
        }
        if (allResidues && !isOneLetterResidue(c))
            allResidues = false;
    }
    // An empty text also counts as all nucleotides here (0 equals 0): Kind 'N' with mark '1'.
    if (nucleotides == n) {
        Kind = 'N';
        NucleicAcidMark = hasU ? '2' : '1';
        return;
    }
    // The nucleotide test comes first, because A, C, G and T are also one-letter codes, so pure
    // ACGT text is classed as nucleotides.
    if (allResidues) {
        Kind = 'A';
        return;
    }
    qsizetype sum = 0;
    // Only triplets aligned at multiples of three are checked, and all n characters must be
    // covered: "LysGly" gives 'B', and "LysGl" gives 'X' because 3 does not equal 5.
    for (qsizetype i = 0; i + 3 <= n; i += 3) {
        if (threeLetterIndex(t.constData() + i, false) >= 0)
            sum += 3;
    }
    Kind = sum == n ? 'B' : 'X';
}

QString ClaseSecuencia::Reverse(const QString &text)
{
    QString out(text.size(), Qt::Uninitialized);
    std::reverse_copy(text.cbegin(), text.cend(), out.begin());
    ReverseMark = 'R';
    return out;
}

QString ClaseSecuencia::Complement(const QString &text)
{
    // LastLength holds the input length, taken before any characters are dropped.
    LastLength = int(text.size());
    QString out(text.size(), Qt::Uninitialized);
    QChar *d = out.data();
    qsizetype n = 0;
    for (const QChar c : text) {
        // Characters other than ACGT are dropped, so the result can be shorter: "ACNU" gives "TG".
        if (const char16_t m = complementOf(c.unicode()))
            d[n++] = QChar(m);
    }
    out.truncate(n);
    ComplementMark = 'C';
    if (CaseMark == 'm')
        out = text::toLowerAnsi(out);
    return out;
}

QString ClaseSecuencia::ReverseComplement(const QString &text)
{
    LastLength = int(text.size());
    QString out(text.size(), Qt::Uninitialized);
    QChar *d = out.data();
    qsizetype n = 0;
    // Reading backwards reverses and complements in one pass: "AAC" gives "GTT".
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (const char16_t m = complementOf(text[i].unicode()))
            d[n++] = QChar(m);
    }
    out.truncate(n);
    ReverseMark = 'X';
    return out;
}

QString ClaseSecuencia::RnaToDna(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c == u'U')
            c = u'T';
        else if (c == u'u')
            c = u't';
    }
    NucleicAcidMark = '1';
    return out;
}

QString ClaseSecuencia::AminoAcidsOnly(const QString &text) const
{
    // Kind comes from an earlier ClassifySequence; any other kind gives an empty result.
    if (Kind != 'A' && Kind != 'B')
        return {};
    // The clean-up, the case and the residue filter in one pass into one
    // buffer: the residues never outrun the characters read.
    QString out(text.size(), Qt::Uninitialized);
    QChar *const d = out.data();
    qsizetype n = 0;
    for (const QChar c : text) {
        if (!isDecoration(c.unicode()))
            d[n++] = c;
    }
    qsizetype kept = 0;
    // Each character is upper-cased and kept only if it is a one-letter code. In the other branch,
    // triplets are checked case-sensitively at positions counted after decoration is stripped, and
    // kept never passes i, so copying in place never overwrites unread characters.
    if (Kind == 'A') {
        for (qsizetype i = 0; i < n; ++i) {
            const QChar up = upperOf(d[i]);
            if (isOneLetterResidue(up))
                d[kept++] = up;
        }
    } else {
        for (qsizetype i = 0; i + 3 <= n; i += 3) {
            if (threeLetterIndex(d + i, false) >= 0) {
                std::copy_n(d + i, 3, d + kept);
                kept += 3;
            }
        }
    }
    out.truncate(kept);
    return out;
}

QString ClaseSecuencia::ThreeToOneLetter(const QString &text) const
{
    qsizetype start = 0;
    // At most two leading dots are skipped.
    for (int k = 0; k < 2 && start < text.size() && text[start] == QChar(kDot); ++k)
        ++start;
    QString out = text.mid(start);
    QChar *d = out.data();
    // A matched triplet becomes its letter and two dots, so the length stays the same; unmatched
    // triplets stay as they were. Case is ignored, so "lysGLY" gives "K" and "G", each followed by
    // two dots.
    for (qsizetype i = 0; i + 3 <= out.size(); i += 3) {
        const int idx = threeLetterIndex(d + i, true);
        if (idx >= 0) {
            d[i] = QChar(kOneLetter[idx]);
            d[i + 1] = QChar(kDot);
            d[i + 2] = QChar(kDot);
        }
    }
    return out;
}

QString ClaseSecuencia::ToUpperCase(const QString &text)
{
    CaseMark = 'M';
    return text::toUpperAnsi(text);
}

QString ClaseSecuencia::ToLowerCase(const QString &text)
{
    CaseMark = 'm';
    return text::toLowerAnsi(text);
}

QString ClaseSecuencia::PositionRuler(int count)
{
    static const QString kStep = QStringLiteral("|         ");
    QString out(9, u' ');
    // Bars while the running position stays below count - 9; one bar always.
    const long long bars = count > 10 ? (static_cast<long long>(count) - 10 + 9) / 10 : 1;
    out.reserve(9 + 10 * bars);
    for (long long k = 0; k < bars; ++k)
        out += kStep;
    return out;
}

} // namespace yarwick
