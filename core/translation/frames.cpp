#include "core/translation/frames.h"

#include "core/app/clasesecuencia.h"
#include "core/translation/longtext.h"

#include <algorithm>
#include <cstring>

namespace yarwick::translation {

namespace {

    const QChar kNoCodon[3] = { u'N', u'O', u'=' };
    const QChar kUnreadable[3] = { u'-', u'-', u'-' };

    void putCell(QChar *&d, char residue, CellCode code)
    {
        if (code == CellCode::ThreeLetter) {
            const QStringView name = threeLetterName(residue);
            d[0] = name[0];
            d[1] = name[1];
            d[2] = name[2];
        } else {
            d[0] = QChar(residue);
            d[1] = kCellDot;
            d[2] = kCellDot;
        }
        d += 3;
    }

    void putChars(QChar *&d, const QChar (&cell)[3])
    {
        d[0] = cell[0];
        d[1] = cell[1];
        d[2] = cell[2];
        d += 3;
    }

} // namespace

QString prepareTranslationText(QStringView editorText)
{
    QString t = ClaseSecuencia().CleanSequence(editorText.toString());
    QChar *d = t.data();
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (d[i] == u'U')
            d[i] = u'T';
        else if (d[i] == u'u')
            d[i] = u't';
    }
    return t;
}

QString prepareTranslationText(const QString &editorText)
{
    // A long sequence is mostly clean already: a copy of it costs more than
    // the scan that shows none is needed.
    const bool clean = std::none_of(editorText.cbegin(), editorText.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'U' || u == u'u' || (u >= u'0' && u <= u'9') || u == u' ' || u == u'\r' || u == u'\t' || u == u'\n'
            || u == u'\v' || u == u'|' || u == kCellDot.unicode();
    });
    return clean ? editorText : prepareTranslationText(QStringView(editorText));
}

QString standardFrame(QStringView text, int k, CellCode code)
{
    const qsizetype n = text.size();
    const qsizetype prefix = k - 1;
    // Cells start at the 1-based bases k, k + 3, ... below n: whole codons
    // take three characters, a two-base rest one.
    const qsizetype starts = n > k ? (n - k - 1) / 3 + 1 : 0;
    const bool shortLast = starts > 0 && (n - (k + 3 * (starts - 1)) + 1) == 2;
    const qsizetype whole = starts - (shortLast ? 1 : 0);
    QString out = uninitialisedText(prefix + 3 * whole + (shortLast ? 1 : 0));
    QChar *d = out.data();
    for (qsizetype i = 0; i < prefix; ++i)
        *d++ = kCellDot;

    // Every cell, the one for no codon last, ready to be stored in one go.
    std::array<std::array<QChar, 4>, 65> cells {};
    const std::array<char, 64> &table = codeTable(GeneticCode::Standard);
    for (int c = 0; c < 64; ++c) {
        QChar *cell = cells[c].data();
        putCell(cell, table[c], code);
    }
    std::copy(std::begin(kNoCodon), std::end(kNoCodon), cells[64].begin());

    const QChar *s = text.data() + (k - 1);
    // Four characters are stored per cell, the fourth overwritten by the next
    // cell; the last whole cell is stored exactly so nothing runs past the end.
    for (qsizetype j = 0; j + 1 < whole; ++j, s += 3, d += 3) {
        const int c = codonIndex(s, false);
        std::memcpy(d, cells[c < 0 ? 64 : c].data(), 4 * sizeof(QChar));
    }
    if (whole > 0) {
        const int c = codonIndex(s, false);
        std::copy_n(cells[c < 0 ? 64 : c].data(), 3, d);
        d += 3;
    }
    if (shortLast)
        *d = kCellDot;
    return out;
}

FrameTexts standardFrames(QStringView text, CellCode code)
{
    return { standardFrame(text, 1, code), standardFrame(text, 2, code), standardFrame(text, 3, code) };
}

FrameTexts mitochondrialFrames(QStringView editorText, GeneticCode code)
{
    const QString s = ClaseSecuencia().CleanSequence(editorText.toString());
    const qsizetype n = s.size();
    const std::array<char, 64> &table = codeTable(code);
    FrameTexts frames;
    for (int k = 1; k <= 3; ++k) {
        const qsizetype cells = n >= k + 2 ? (n - k - 2) / 3 + 1 : 0;
        QString out = uninitialisedText(k - 1 + 3 * cells);
        QChar *d = out.data();
        for (int i = 1; i < k; ++i)
            *d++ = u' ';
        for (qsizetype i = k - 1; i + 2 < n; i += 3) {
            const int c = codonIndex(s.constData() + i, true);
            if (c < 0)
                putChars(d, kUnreadable);
            else
                putCell(d, table[c], CellCode::OneLetter);
        }
        frames[k - 1] = out;
    }
    return frames;
}

QString mitochondrialTitle(GeneticCode code)
{
    return code == GeneticCode::Mus ? QStringLiteral("Mitochondria. Mus.  1 letter code")
                                    : QStringLiteral("Mitochondria. Vertebrate. 1 letter code");
}

} // namespace yarwick::translation
