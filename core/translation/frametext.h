#pragma once
// A frame text held as what it is made of: one byte per codon, plus how the
// cells are written. A long sequence's three frame texts are three times as
// long as the sequence in characters; held so they take a sixth of that, and
// their characters are written out only where a reader asks for them.

#include "core/translation/frames.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

namespace yarwick::translation {

class FrameText {
public:
    FrameText() = default;
    /// Any text, held as it is (explicit: a text is not taken for a frame
    /// unawares, and calls that take either stay unambiguous).
    explicit FrameText(QString text);
    FrameText &operator=(QString text);

    /// Frame k (1, 2 or 3) of text under the standard code, as
    /// standardFrame(text, k, code) writes it.
    static FrameText standard(QStringView text, int k, CellCode code = CellCode::OneLetter);
    /// Frame k of a clean text under a mitochondrial code, as
    /// mitochondrialFrames writes it.
    static FrameText mitochondrial(QStringView cleanText, int k, GeneticCode code);

    qsizetype size() const { return m_compact ? m_lead + 3 * m_cells.size() + (m_tailDot ? 1 : 0) : m_text.size(); }
    bool isEmpty() const { return size() == 0; }
    void clear() { *this = FrameText(); }

    /// The characters from position from on (n of them, fewer at the end),
    /// appended to out.
    void appendTo(QString &out, qsizetype from, qsizetype n) const;
    /// The whole text; a text held as it is comes back shared.
    QString toString() const;
    operator QString() const { return toString(); }
    QString left(qsizetype n) const;
    qsizetype indexOf(const QString &target, qsizetype from = 0) const { return toString().indexOf(target, from); }
    bool contains(const QString &target) const { return indexOf(target) >= 0; }

    friend bool operator==(const FrameText &a, const FrameText &b);
    friend bool operator==(const FrameText &a, const QString &b) { return a == FrameText(b); }

private:
    friend std::array<FrameText, 3> compactStandardFrames(QStringView text, CellCode code);
    friend std::array<FrameText, 3> compactMitochondrialFrames(QStringView editorText, GeneticCode code);
    /// Frame k's layout over n bases, its cells still to be written; count: how many.
    static FrameText standardLayout(qsizetype n, int k, CellCode code, qsizetype &count);
    static FrameText mitochondrialLayout(qsizetype n, int k, qsizetype &count);
    /// The frames' cells written by fill(k, cells, count) into one block they share.
    template <typename Fill>
    static std::array<FrameText, 3> inOneBlock(
        std::array<FrameText, 3> frames, const std::array<qsizetype, 3> &counts, Fill fill);
    void write(qsizetype from, qsizetype to, QChar *d) const;

    bool m_compact = false;
    QString m_text; ///< a text held as it is
    QByteArray m_cells; ///< a residue letter per codon, or one of the no-codon bytes
    CellCode m_code = CellCode::OneLetter;
    int m_lead = 0; ///< characters before the first cell
    QChar m_leadChar;
    bool m_tailDot = false; ///< a "·" after the last cell (a final codon of two bases)
};

/// The three frames, frames 1, 2 and 3, held compactly.
using CompactFrames = std::array<FrameText, 3>;

/// standardFrames(text, code), held compactly.
CompactFrames compactStandardFrames(QStringView text, CellCode code = CellCode::OneLetter);
/// mitochondrialFrames(editorText, code), held compactly.
CompactFrames compactMitochondrialFrames(QStringView editorText, GeneticCode code);

} // namespace yarwick::translation
