/*
 * Classifies the protein editor's text through a ClaseSecuencia model, and marks or removes
 * characters that are not one- or three-letter amino-acid code. The one-letter routines test
 * single characters and the three-letter ones test triplets. Labelling keeps a fixed frame of
 * three, while deletion slides on by one character. Each foreign character's count comes from
 * userCount, and each routine picks its report message by whether that count is above zero.
 */
#include "core/protein/cleaning.h"

#include "core/app/clasesecuencia.h"

namespace yarwick::protein {

namespace {

    bool isLineBreak(QChar c)
    {
        const char16_t u = c.unicode();
        return u == u'\n' || u == u'\r' || u == QChar::ParagraphSeparator || u == QChar::LineSeparator;
    }

    // The user's count of one removed or marked character: a line break the
    // editor holds as one character was two in the 8-bit text.
    qsizetype userCount(QStringView text, qsizetype i)
    {
        const QChar c = text[i];
        if (!isLineBreak(c))
            return 1;
        const bool pairFirst = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        const bool pairSecond = c == u'\n' && i > 0 && text[i - 1] == u'\r';
        // A CR LF pair adds 1 + 1 = 2, the same as a lone CR, a lone LF or a Unicode separator,
        // each of which counts 2 on its own.
        return pairFirst || pairSecond ? 1 : 2;
    }

    QString upperAsciiLetters(const QString &text)
    {
        QString out = text;
        for (QChar &c : out) {
            // Only ASCII a to z are raised, by 32; other letters stay as they are.
            if (c.unicode() >= 'a' && c.unicode() <= 'z')
                c = QChar(char16_t(c.unicode() - 32));
        }
        return out;
    }

    Message deletionReport(qsizetype count)
    {
        return count > 0 ? Message::Removed : Message::NothingRemoved;
    }

} // namespace

TypeCheck typeCheck(const QString &editorText)
{
    // An empty text skips classification and returns kind 0 with EmptyMessage.
    if (editorText.isEmpty())
        return {};
    ClaseSecuencia model;
    model.ClassifySequence(editorText);
    TypeCheck check { model.Kind, TypeCheckAction::Silent };
    if (model.Kind == 'N')
        check.action = TypeCheckAction::OfferNucleotideWindow;
    else if (model.Kind == 'X')
        check.action = TypeCheckAction::WarnAndLabel;
    return check;
}

char continuousKind(const QString &editorText, char lastKind)
{
    const char own = typeCheck(editorText).kind;
    // An empty text has kind 0 here, so it too falls back to lastKind.
    return own == 'A' || own == 'B' ? own : lastKind;
}

Labelling labelOneLetter(const QString &editorText)
{
    Labelling out;
    out.text = upperAsciiLetters(editorText);
    out.rewritten = out.text != editorText;
    for (qsizetype i = 0; i < out.text.size(); ++i) {
        const QChar c = out.text[i];
        if (c == QChar(kGroupSeparator) || isOneLetterResidue(c))
            continue;
        // Each foreign character is its own span of length 1, so a lone line break gives one mark
        // but adds 2 to count.
        out.marks.append({ i, 1 });
        out.count += userCount(out.text, i);
    }
    out.report = out.count > 0 ? Message::ForeignOneLetter : Message::AllLookOneLetter;
    return out;
}

Labelling labelThreeLetter(const QString &editorText)
{
    Labelling out;
    out.text = editorText;
    for (qsizetype i = 0; i < editorText.size(); i += 3) {
        if (isThreeLetterResidue(editorText, i))
            continue;
        // The frame stays on multiples of three even after a foreign triplet: a 7-character text
        // gives pieces at 0, 3 and 6, the last of length 1. The count adds one per triplet rather
        // than using userCount.
        out.marks.append({ i, std::min<qsizetype>(3, editorText.size() - i) });
        ++out.count;
    }
    out.report = out.count > 0 ? Message::ForeignThreeLetter : Message::AllLookThreeLetter;
    return out;
}

Deletion deleteOneLetter(const QString &text, bool keepSeparator)
{
    Deletion out;
    out.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isOneLetterResidue(c) || (keepSeparator && c == QChar(kGroupSeparator)))
            out.text.append(c);
        else
            out.count += userCount(text, i);
    }
    out.report = deletionReport(out.count);
    return out;
}

Deletion deleteThreeLetter(const QString &text)
{
    Deletion out;
    out.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (isThreeLetterResidue(text, i)) {
            out.text.append(QStringView(text).sliced(i, 3));
            i += 3;
        } else {
            // Only the first character of a piece that is not a name is dropped, so the next name
            // is found at whatever offset it starts.
            out.count += userCount(text, i);
            ++i;
        }
    }
    out.report = deletionReport(out.count);
    return out;
}

} // namespace yarwick::protein
