/*
 * Marks amino-acid letters or classes in the protein window's text and draws the matching strip of
 * bars. markLetter and markClass each walk the text once. They give every character a CharFormat,
 * which addRun merges into contiguous FormatRun entries, count the matches into counts, and add a
 * bar for each marked residue to a strip built by emptyStrip. residueMarkX and classBarX place
 * those bars using the strip width that stripWidth picks for the screen. stripClickRange maps a
 * click on the strip back to a stretch of text. threeToOneKeeping rewrites three-letter residue
 * names as single letters when classesConversion's model finds the text to be kind 'B'.
 */
#include "core/protein/aminoclasses.h"

#include "core/app/clasesecuencia.h"

#include <cmath>

namespace yarwick::protein {

namespace {

    struct Name {
        QStringView name;
        QChar letter;
    };
    // pieceLetter looks these up without regard to case; "***" maps to '*', the letter markLetter
    // treats as the stop.
    constexpr std::array<Name, 21> kPieceNames = { {
        { u"Lys", u'K' },
        { u"Gly", u'G' },
        { u"Met", u'M' },
        { u"Leu", u'L' },
        { u"Phe", u'F' },
        { u"Ser", u'S' },
        { u"Tyr", u'Y' },
        { u"Cys", u'C' },
        { u"Trp", u'W' },
        { u"Pro", u'P' },
        { u"His", u'H' },
        { u"Gln", u'Q' },
        { u"Arg", u'R' },
        { u"Ile", u'I' },
        { u"Thr", u'T' },
        { u"Asn", u'N' },
        { u"Val", u'V' },
        { u"Ala", u'A' },
        { u"***", u'*' },
        { u"Asp", u'D' },
        { u"Glu", u'E' },
    } };

    // The class members, as the window has always grouped them.
    bool in(QChar c, QStringView set)
    {
        return set.contains(c);
    }

    // Each call covers the one character at index at. It lengthens the last run when the format
    // matches and that run ends just before at, so calls in index order give one run per stretch
    // of equal format. For example, formats X, X, Y give {0, 2, X} and {2, 1, Y}.
    void addRun(QList<FormatRun> &runs, qsizetype at, const CharFormat &format)
    {
        if (!runs.isEmpty() && runs.back().format == format && runs.back().start + runs.back().length == at)
            ++runs.back().length;
        else
            runs.append(FormatRun { at, 1, format });
    }

    void addBar(picture::DisplayList &d, int x1, int x2, picture::Color color, int penWidth)
    {
        // Bars fill the strip's band from y 35 to 45, outlined and filled in the same color.
        d.add(picture::Rect { x1, 35, x2, 45, picture::Pen { color, penWidth }, color });
    }

} // namespace

QChar pieceLetter(QStringView piece)
{
    // A piece that matches no name, including any piece shorter than three characters, gives a
    // null QChar.
    for (const Name &n : kPieceNames)
        if (piece.compare(n.name, Qt::CaseInsensitive) == 0)
            return n.letter;
    return QChar();
}

QString threeToOneKeeping(const QString &text)
{
    const QString clean = ClaseSecuencia().CleanSequence(text);
    QString out;
    out.reserve(clean.size() / 3 + 1);
    // Steps in threes over the cleaned text, and an unknown or short trailing piece is copied
    // unchanged. For example, "LysGlyXyz" gives "KGXyz" and "lysAl" gives "KAl".
    for (qsizetype i = 0; i < clean.size(); i += 3) {
        const QStringView piece = QStringView(clean).mid(i, 3);
        const QChar letter = pieceLetter(piece);
        if (letter.isNull())
            out += piece;
        else
            out += letter;
    }
    return out;
}

QString classesConversion(const QString &text, ClaseSecuencia &model)
{
    // The caller's model is classified here and keeps that state. Only kind 'B' is converted; any
    // other text is returned as given.
    model.ClassifySequence(text);
    return model.Kind == 'B' ? threeToOneKeeping(text) : text;
}

int stripWidth(QSize screen)
{
    // Only an exact 800 by 600 screen gets the narrow strip.
    return screen == QSize(800, 600) ? 410 : 570;
}

int residueMarkX(qsizetype i, qsizetype n, int stripWidth)
{
    // The ratio is held in single precision, as the strip has always been
    // drawn; the last mark may stand one pixel short of the strip's end.
    const float ratio = float(stripWidth) / float(n);
    // Marks start at x 50. For example, n 100 on a 570 strip gives a ratio of 5.7, so residue 1
    // lands at 55.
    return 50 + int(std::trunc(float(i) * ratio));
}

std::pair<int, int> classBarX(qsizetype i, qsizetype n, int stripWidth)
{
    const float f = float(stripWidth) / float(n);
    // Class bars start at the strip's left edge, x 30, and each spans one residue's share. For
    // example, with n 100 and width 570, residue 1 spans 30 to 35 and residue 2 spans 35 to 41.
    const float x = i == 1 ? 30.0f : 30.0f + float(i - 1) * f;
    return { int(std::trunc(x)), int(std::trunc(x + f)) };
}

picture::DisplayList emptyStrip(QSize size, int stripWidth)
{
    using namespace picture;
    DisplayList d;
    d.width = size.width();
    d.height = size.height();
    // A white background comes first, then the strip's outline from x 30 to 30 + width, labelled
    // N- on the left and -C past its right end.
    d.add(Rect { 0, 0, size.width(), size.height(), Pen { kWhite, 1 }, kWhite });
    d.add(Rect { 30, 35, 30 + stripWidth, 45, Pen { kBlack, 1 }, kWhite });
    d.add(Text { 1, 25, QStringLiteral("N-"), kBlack, std::nullopt });
    d.add(Text { stripWidth + 53, 25, QStringLiteral("-C"), kBlack, std::nullopt });
    return d;
}

int barPenWidth(qsizetype textLength)
{
    return textLength < 3000 ? 2 : 1;
}

Marking markLetter(const QString &text, QChar letter, QSize picture, int stripWidth)
{
    Marking m;
    m.strip = emptyStrip(picture, stripWidth);
    const qsizetype n = text.size();
    const int pen = barPenWidth(n);
    // The stop gets red text and bars, and M gets green text but a blue bar; every other letter is
    // blue. Only counts[0] is used, for the matches.
    const bool stop = letter == u'*';
    const picture::Color found = stop ? kClassRed : letter == u'M' ? kClassGreen : kClassBlue;
    const picture::Color mark = stop ? kClassRed : kClassBlue;
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == letter) {
            addRun(m.runs, i, CharFormat { true, true, found });
            ++m.counts[0];
            const int x = residueMarkX(i + 1, n, stripWidth);
            // A bar one pixel wide at the residue's mark, drawn with the pen width set by the text
            // length.
            addBar(m.strip, x, x + 1, mark, pen);
        } else {
            addRun(m.runs, i, CharFormat {});
        }
    }
    return m;
}

Marking markClass(const QString &text, AminoClass cls, QSize picture, int stripWidth)
{
    using picture::kBlack;
    Marking m;
    m.strip = emptyStrip(picture, stripWidth);
    const qsizetype n = text.size();
    const int pen = barPenWidth(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        CharFormat format;
        std::optional<picture::Color> bar;
        // Every character gets a run, matched or not. For Hydropathy and Charged, even unmatched
        // letters keep the bold, and for Charged the underline, set before the tests.
        switch (cls) {
        case AminoClass::Hydropathy:
            format.bold = true;
            // counts[0] takes LVICWMF, counts[2] takes NQST, and counts[1] takes all the rest
            // except '*', which is yellow and gets neither a bar nor a count.
            if (in(c, u"LVICWMF")) {
                format = { true, true, kClassRed };
                bar = kClassRed;
                ++m.counts[0];
            } else if (in(c, u"NQST")) {
                format.color = kClassBlue;
                bar = kClassBlue;
                ++m.counts[2];
            } else if (c == u'*') {
                format.color = kClassYellow;
            } else {
                bar = kBlack;
                ++m.counts[1];
            }
            break;
        case AminoClass::Aromatic:
            if (in(c, u"FYW")) {
                format = { true, true, kClassBlue };
                bar = kClassBlue;
                ++m.counts[0];
            }
            break;
        case AminoClass::Charged:
            format.bold = format.underline = true;
            if (in(c, u"DE")) {
                format.color = kClassRed;
                bar = kClassRed;
                ++m.counts[0];
            } else if (in(c, u"KRH")) {
                format.color = kClassBlue;
                bar = kClassBlue;
                ++m.counts[1];
            }
            break;
        case AminoClass::Hidroxy:
            // Matches here change color only, without the bold or underline that other classes'
            // matches get.
            if (in(c, u"STW")) {
                format.color = kClassRed;
                bar = kClassRed;
                ++m.counts[0];
            }
            break;
        case AminoClass::Aliphatic:
            if (in(c, u"ILVMA")) {
                format = { true, true, kClassRed };
                bar = kClassRed;
                ++m.counts[0];
            }
            break;
        }
        addRun(m.runs, i, format);
        if (bar) {
            const auto [x1, x2] = classBarX(i + 1, n, stripWidth);
            addBar(m.strip, x1, x2, *bar, pen);
        }
    }
    return m;
}

std::optional<TextRange> stripClickRange(int x, int y, qsizetype textLength, int stripWidth)
{
    // Only clicks right of x 50, up to the strip's end, and strictly inside the band's height
    // count.
    if (!(x > 50 && x <= stripWidth + 50 && y > 35 && y < 45))
        return std::nullopt;
    const qsizetype n = textLength;
    // Clicks within the first ten pixels select the first 20 characters, or the whole text if it
    // is shorter.
    if (x < 60)
        return TextRange { 0, std::min<qsizetype>(20, n) };
    const float p = float(x - 50) * (float(n) / float(stripWidth));
    // The stretch starts where the clicked position's 40-character piece
    // starts, less five; taking the position itself rather than the first
    // place those letters occur keeps repeats from pulling the selection.
    const qsizetype pieceStart = std::max<qsizetype>(1, qsizetype(std::trunc(p - 10.0f)));
    // For example, n 1140 on a 570 strip clicked at x 300 gives p 500, pieceStart 490 and start
    // 484, selecting 30 characters. At x 620, start is 1124 and only 16 characters remain. An
    // empty text yields an empty range at 0.
    const qsizetype start = std::clamp<qsizetype>(pieceStart - 6, 0, n);
    return TextRange { start, std::min<qsizetype>(30, n - start) };
}

picture::Rect clickSquare(int x, int y)
{
    // A 20-pixel dotted square centred on the click, with no fill.
    return picture::Rect { x - 10, y - 10, x + 10, y + 10,
        picture::Pen { picture::kBlack, 1, picture::PenStyle::Dotted }, std::nullopt };
}

} // namespace yarwick::protein
