#include "core/translation/frames.h"

#include "core/app/clasesecuencia.h"
#include "core/common/longtext.h"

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
    const bool clean = std::none_of(editorText.cbegin(), editorText.cend(),
        [](QChar c) { return c == u'U' || c == u'u' || isSequenceDecoration(c); });
    return clean ? editorText : prepareTranslationText(QStringView(editorText));
}

namespace {

    // The cells of frame k (1, 2 or 3) of n bases: whole codons take three
    // characters, a two-base rest one.
    struct StandardShape {
        qsizetype whole = 0;
        bool shortLast = false;
        qsizetype length = 0;
    };

    StandardShape standardShape(qsizetype n, int k)
    {
        // Cells start at the 1-based bases k, k + 3, ... below n.
        const qsizetype starts = n > k ? (n - k - 1) / 3 + 1 : 0;
        StandardShape shape;
        shape.shortLast = starts > 0 && (n - (k + 3 * (starts - 1)) + 1) == 2;
        shape.whole = starts - (shape.shortLast ? 1 : 0);
        shape.length = (k - 1) + 3 * shape.whole + (shape.shortLast ? 1 : 0);
        return shape;
    }

    void writeStandardFrame(QStringView text, int k, CellCode code, const StandardShape &shape, QChar *d)
    {
        for (int i = 1; i < k; ++i)
            *d++ = kCellDot;

        // Every cell, the one for no codon last, ready to be stored in one go.
        std::array<std::array<QChar, 4>, 65> cells {};
        const std::array<char, 64> &table = codeTable(GeneticCode::Standard);
        for (int c = 0; c < 64; ++c) {
            QChar *cell = cells[c].data();
            putCell(cell, table[c], code);
        }
        std::copy(std::begin(kNoCodon), std::end(kNoCodon), cells[64].begin());

        // Only a frame with cells points into the text: an empty text may
        // have no memory at all, and no place k characters into it.
        if (shape.whole > 0) {
            const QChar *s = text.data() + (k - 1);
            // Four characters are stored per cell, the fourth overwritten by
            // the next cell; the last whole cell is stored exactly so nothing
            // runs past the end.
            for (qsizetype j = 0; j + 1 < shape.whole; ++j, s += 3, d += 3) {
                const int c = codonIndex(s, false);
                std::memcpy(d, cells[c < 0 ? 64 : c].data(), 4 * sizeof(QChar));
            }
            const int c = codonIndex(s, false);
            std::copy_n(cells[c < 0 ? 64 : c].data(), 3, d);
            d += 3;
        }
        if (shape.shortLast)
            *d = kCellDot;
    }

    // The three frames written into one block of memory and handed out as
    // three texts sharing it. Three blocks as long as the sequence each, made
    // and freed per translation, are given back to the system and faulted in
    // afresh page by page every time; one block is kept for the next. A frame
    // held on its own keeps the whole block, but the frames live together.
    template <typename Write> FrameTexts framesInOneBlock(const std::array<qsizetype, 3> &lengths, Write write)
    {
        // Each text is followed by a zero character, as a text's own memory is.
        QString block = text::uninitialisedText(lengths[0] + lengths[1] + lengths[2] + 3);
        QChar *const base = block.data();
        std::array<qsizetype, 3> offsets {};
        qsizetype at = 0;
        for (int k = 0; k < 3; at += lengths[k] + 1, ++k) {
            offsets[k] = at;
            write(k + 1, base + at);
            base[at + lengths[k]] = QChar(0);
        }
        FrameTexts frames;
        for (int k = 0; k < 3; ++k)
            frames[k] = lengths[k] ? text::sharedPart(block, offsets[k], lengths[k]) : text::uninitialisedText(0);
        return frames;
    }

} // namespace

QString standardFrame(QStringView text, int k, CellCode code)
{
    const StandardShape shape = standardShape(text.size(), k);
    QString out = text::uninitialisedText(shape.length);
    writeStandardFrame(text, k, code, shape, out.data());
    return out;
}

FrameTexts standardFrames(QStringView text, CellCode code)
{
    const std::array<StandardShape, 3> shapes
        = { standardShape(text.size(), 1), standardShape(text.size(), 2), standardShape(text.size(), 3) };
    return framesInOneBlock({ shapes[0].length, shapes[1].length, shapes[2].length },
        [&](int k, QChar *d) { writeStandardFrame(text, k, code, shapes[k - 1], d); });
}

FrameTexts mitochondrialFrames(QStringView editorText, GeneticCode code)
{
    const bool clean = std::none_of(editorText.cbegin(), editorText.cend(), isSequenceDecoration);
    const QString cleaned = clean ? QString() : ClaseSecuencia().CleanSequence(editorText.toString());
    const QStringView s = clean ? editorText : QStringView(cleaned);
    const qsizetype n = s.size();
    const std::array<char, 64> &table = codeTable(code);
    const auto length = [n](int k) { return k - 1 + 3 * (n >= k + 2 ? (n - k - 2) / 3 + 1 : 0); };
    return framesInOneBlock({ length(1), length(2), length(3) }, [&](int k, QChar *d) {
        for (int i = 1; i < k; ++i)
            *d++ = u' ';
        for (qsizetype i = k - 1; i + 2 < n; i += 3) {
            const int c = codonIndex(s.constData() + i, true);
            if (c < 0)
                putChars(d, kUnreadable);
            else
                putCell(d, table[c], CellCode::OneLetter);
        }
    });
}

QString mitochondrialTitle(GeneticCode code)
{
    return code == GeneticCode::Mus ? QStringLiteral("Mitochondria. Mus.  1 letter code")
                                    : QStringLiteral("Mitochondria. Vertebrate. 1 letter code");
}

} // namespace yarwick::translation
