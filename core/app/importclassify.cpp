#include "core/app/importclassify.h"

#include "core/app/clasesecuencia.h"

#include <algorithm>
#include <utility>

namespace yarwick::import {

namespace {

    constexpr char16_t kDot = 0x00B7;

    bool isOneLetterIgnoringCase(QChar c)
    {
        // No letter outside ASCII upper-cases into the code, so ASCII
        // folding is the whole of the upper-casing here.
        char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z')
            u = char16_t(u - 32);
        return isOneLetterResidue(QChar(u));
    }

    bool allOf(const QString &text, bool (*test)(QChar))
    {
        for (const QChar c : text) {
            if (!test(c))
                return false;
        }
        return true;
    }

    bool isThreeLetterText(const QString &text)
    {
        // Pieces of three from the first character; a shorter last piece is
        // never a name, so the length must be a multiple of three.
        if (text.size() % 3 != 0)
            return false;
        for (qsizetype i = 0; i < text.size(); i += 3) {
            if (!isThreeLetterResidue(text, i))
                return false;
        }
        return true;
    }

} // namespace

QString outcomeText(TextKind kind)
{
    switch (kind) {
    case TextKind::Nucleotide:
        return QStringLiteral("Nucleotide");
    case TextKind::ProteinOneCode:
        return QStringLiteral("ProteinOneCode");
    case TextKind::ProteinTresCode:
        return QStringLiteral("ProteinTresCode");
    case TextKind::Neither:
        break;
    }
    return {};
}

namespace {

    // Calls line(start, next, nameLine) for every line of the text, next
    // being where the following line starts: the line break goes with its
    // line, and CR LF is one break.
    template <typename Line> void eachLine(const QString &text, Line &&line)
    {
        const qsizetype n = text.size();
        const QChar *t = text.constData();
        qsizetype start = 0;
        while (start < n) {
            qsizetype end = start;
            while (end < n && t[end] != u'\n' && t[end] != u'\r' && t[end] != QChar::ParagraphSeparator)
                ++end;
            qsizetype next = end;
            if (next < n)
                next += (t[next] == u'\r' && next + 1 < n && t[next + 1] == u'\n') ? 2 : 1;
            const bool nameLine = end > start && (t[start] == u'>' || t[start] == u';');
            line(start, next, nameLine);
            start = next;
        }
    }

    // The text without its name lines and without what CleanSequence
    // removes, written in one pass into one buffer: the text with its name
    // lines dropped is never held beside its cleaned copy. Nothing to drop
    // or remove gives the text itself back. The kept characters only move
    // towards the start, behind the place being read, so a text that nothing
    // else holds is cleaned where it stands; a shared one is copied once, at
    // its first change, and read on from the holder's unchanged characters.
    QString cleanedWithoutNameLines(QString text)
    {
        const QChar *const t = text.constData();
        QChar *d = nullptr; // where the next kept character goes, once one is not
        eachLine(text, [&](qsizetype start, qsizetype next, bool nameLine) {
            qsizetype i = start;
            if (!d) {
                if (!nameLine) {
                    while (i < next && !isSequenceDecoration(t[i]))
                        ++i;
                    if (i == next)
                        return;
                }
                d = text.data() + i;
            }
            if (nameLine)
                return;
            QChar *w = d;
            for (; i < next; ++i) {
                const QChar c = t[i];
                *w = c;
                w += isSequenceDecoration(c) ? 0 : 1;
            }
            d = w;
        });
        if (d)
            text.truncate(d - text.constData());
        return text;
    }

    Classification classified(QString workCopy)
    {
        Classification c;
        c.workCopy = std::move(workCopy);
        if (allOf(c.workCopy, isNucleotideLetter))
            c.kind = TextKind::Nucleotide;
        else if (allOf(c.workCopy, isOneLetterIgnoringCase))
            c.kind = TextKind::ProteinOneCode;
        else if (isThreeLetterText(c.workCopy))
            c.kind = TextKind::ProteinTresCode;
        else
            c.kind = TextKind::Neither;
        return c;
    }

} // namespace

QString withoutNameLines(const QString &text)
{
    // Nothing to drop is the common case: the text itself comes back, not
    // a copy. Otherwise the copy is sized once, never grown by doubling.
    QString out;
    bool dropped = false;
    eachLine(text, [&](qsizetype start, qsizetype next, bool nameLine) {
        if (nameLine && !dropped) {
            dropped = true;
            out.reserve(text.size() - (next - start));
            out += QStringView(text).first(start);
        } else if (!nameLine && dropped) {
            out += QStringView(text).sliced(start, next - start);
        }
    });
    return dropped ? out : text;
}

Classification classify(const QString &text)
{
    return classified(cleanedWithoutNameLines(text));
}

Classification classify(QString &&text)
{
    return classified(cleanedWithoutNameLines(std::move(text)));
}

QString detectedMessage(TextKind kind)
{
    switch (kind) {
    case TextKind::Nucleotide:
        return QStringLiteral("Yarwick detected that this text is a sequence of nucleotides.");
    case TextKind::ProteinOneCode:
    case TextKind::ProteinTresCode:
        return QStringLiteral("Yarwick detected that this text looks a sequence of aminoacids.");
    case TextKind::Neither:
        break;
    }
    return QStringLiteral(
        "Yarwick detected that the text contains characters that are neither nucleotides nor aminoacids. ");
}

QString questionText(Question question)
{
    switch (question) {
    case Question::IsProtein:
        return QStringLiteral("Is this text one sequence of aminoacids?");
    case Question::IsNucleotide:
        return QStringLiteral("Is this text a sequence of nucleotides?");
    case Question::DeleteOthers:
        break;
    }
    return QStringLiteral("Do you want to delete other characters than A,G,C,T to remove them?");
}

QString refusalMessage()
{
    return QStringLiteral("Sorry, this text can not be used in Yarwick");
}

DialogueResult proteinDialogue(TextKind kind, const std::function<bool(Question)> &ask)
{
    if (ask(Question::IsProtein))
        return { DialogueEnd::HandOver, false };
    if (!ask(Question::IsNucleotide))
        return { DialogueEnd::Refuse, true };
    if (ask(Question::DeleteOthers))
        return { DialogueEnd::CleanUp, false };
    return { DialogueEnd::Refuse, kind != TextKind::ProteinOneCode };
}

CleanUp removeForNuc(const QString &workCopy)
{
    CleanUp r;
    // Nothing to remove: the copy itself is kept, not a second one.
    if (std::all_of(workCopy.cbegin(), workCopy.cend(), [](QChar c) { return isNucleotideLetter(c) || c == kDot; })) {
        r.kept = workCopy;
        return r;
    }
    r.kept.resize(workCopy.size());
    QChar *d = r.kept.data();
    qsizetype n = 0;
    for (const QChar c : workCopy) {
        if (isNucleotideLetter(c) || c.unicode() == kDot)
            d[n++] = c;
    }
    r.kept.truncate(n);
    r.removed = workCopy.size() - n;
    return r;
}

QString cleanUpReport(qsizetype removed, bool spanish)
{
    const QString count = QString::number(removed);
    if (removed > 1) {
        return spanish ? QStringLiteral("La secuencia tenía ") + count
                + QStringLiteral(" caracteres sin código de nuleótidos y han sido eliminados")
                       : QStringLiteral("The sequence had ") + count
                + QStringLiteral(" characters without nucleotide code in it and were removed");
    }
    if (removed == 1) {
        return spanish ? QStringLiteral("La secuencia tenía ") + count
                + QStringLiteral(" caractere sin código de nuleótidos y ha sido eliminado")
                       : QStringLiteral("The sequence had ") + count
                + QStringLiteral(" character without nucleotide code and was removed");
    }
    return {};
}

QList<editing::Span> foreignRanges(const QString &text)
{
    QList<editing::Span> spans;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (isNucleotideLetter(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && !isNucleotideLetter(text[i]))
            ++i;
        spans.append({ start, i - start });
    }
    return spans;
}

} // namespace yarwick::import
