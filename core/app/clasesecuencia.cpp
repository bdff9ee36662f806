#include "core/app/clasesecuencia.h"

#include "core/common/textcase.h"

#include <algorithm>
#include <array>

namespace yarwick {

namespace {

    constexpr char16_t kDot = 0x00B7;

    bool isDecoration(char16_t u)
    {
        return (u >= '0' && u <= '9') || u == ' ' || u == '\r' || u == '\t' || u == '\n' || u == '\v' || u == '|'
            || u == kDot;
    }

    constexpr std::array<const char *, 21> kThreeLetter = { "***", "Lys", "Gly", "Met", "Leu", "Phe", "Ser", "Tyr",
        "Trp", "Pro", "His", "Gln", "Arg", "Ile", "Thr", "Asn", "Val", "Ala", "Asp", "Glu", "Cys" };

    // One-letter cell of each name, in the order of kThreeLetter.
    constexpr char kOneLetter[] = "*KGMLFSYWPHQRITNVADEC";

    char16_t asciiLower(char16_t u)
    {
        return (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u;
    }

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

    char16_t complementOf(char16_t u)
    {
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
    return u < 128 && u != 0 && std::char_traits<char>::find(kOneLetter, 21, char(u)) != nullptr;
}

bool isThreeLetterResidue(const QString &text, qsizetype pos)
{
    return pos >= 0 && pos + 3 <= text.size() && threeLetterIndex(text.constData() + pos, false) >= 0;
}

QString ClaseSecuencia::CleanSequence(const QString &text) const
{
    // A text with nothing to drop comes back as it is: every command checks
    // the type first, and a fresh copy of a long sequence per check costs
    // its size in new memory each time.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return isDecoration(c.unicode()); }))
        return text;
    QString out(text.size(), Qt::Uninitialized);
    QChar *d = out.data();
    qsizetype n = 0;
    for (const QChar c : text) {
        if (!isDecoration(c.unicode()))
            d[n++] = c;
    }
    out.truncate(n);
    return out;
}

QString ClaseSecuencia::NucleotidesOnly(const QString &text)
{
    WorkText = CleanSequence(text::toUpperAnsi(text));
    CaseMark = 'N';
    if (std::all_of(WorkText.cbegin(), WorkText.cend(), isNucleotideLetter))
        return WorkText;
    QString out(WorkText.size(), Qt::Uninitialized);
    QChar *d = out.data();
    qsizetype n = 0;
    for (const QChar c : std::as_const(WorkText)) {
        if (isNucleotideLetter(c))
            d[n++] = c;
    }
    out.truncate(n);
    return out;
}

void ClaseSecuencia::ClassifySequence(const QString &text)
{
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
    if (nucleotides == n) {
        Kind = 'N';
        NucleicAcidMark = hasU ? '2' : '1';
        return;
    }
    if (allResidues) {
        Kind = 'A';
        return;
    }
    qsizetype sum = 0;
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
    LastLength = int(text.size());
    QString out(text.size(), Qt::Uninitialized);
    QChar *d = out.data();
    qsizetype n = 0;
    for (const QChar c : text) {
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
    const QString t = CleanSequence(text);
    QString out;
    if (Kind == 'A') {
        out = text::toUpperAnsi(t);
        QChar *d = out.data();
        qsizetype n = 0;
        for (qsizetype i = 0; i < out.size(); ++i) {
            if (isOneLetterResidue(d[i]))
                d[n++] = d[i];
        }
        out.truncate(n);
    } else if (Kind == 'B') {
        out.reserve(t.size());
        for (qsizetype i = 0; i + 3 <= t.size(); i += 3) {
            if (threeLetterIndex(t.constData() + i, false) >= 0)
                out.append(t.constData() + i, 3);
        }
    }
    return out;
}

QString ClaseSecuencia::ThreeToOneLetter(const QString &text) const
{
    qsizetype start = 0;
    for (int k = 0; k < 2 && start < text.size() && text[start] == QChar(kDot); ++k)
        ++start;
    QString out = text.mid(start);
    QChar *d = out.data();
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
