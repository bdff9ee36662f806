/*
 * Runs the three primer searches of the single-template window and the checks that come before
 * them. Each search turns the condition texts into a CandidateTest for each strand, scans the
 * template for windows that pass, and stores only 1-based positions in PrimerList entries.
 * PrimerList::line rebuilds a line's text from the template when it is read, so it must be given
 * the template that was searched. The checks read the same bounds with toInt and return the first
 * failing message. aroundPrimerSearch records where the user's primer lies before
 * pairsAroundPrimer reads any number, and it keeps a conversion error for the caller instead of
 * throwing it.
 */
#include "core/primers/search.h"

#include "core/app/clasesecuencia.h"

#include <algorithm>

namespace yarwick::primers {

namespace {

    // Fields are compared with this as text, so a field reading "00" or " 0" passes these checks
    // and is left to toInt.
    const QString kZero = QStringLiteral("0");

    // Sense windows use the sense Tm target and tolerance. The antisense builder below differs
    // only in reading tmUserAs and tmVarAs and in passing false.
    CandidateTest senseTest(const ConditionTexts &texts, int length, const QLocale &locale)
    {
        return CandidateTest(CandidateTest::rulesFor(texts, texts.tmUser, texts.tmVar, true, locale), length);
    }

    CandidateTest antisenseTest(const ConditionTexts &texts, int length, const QLocale &locale)
    {
        return CandidateTest(CandidateTest::rulesFor(texts, texts.tmUserAs, texts.tmVarAs, false, locale), length);
    }

    void pairsAroundPrimer(SearchOutcome &out, const QString &templ, const ConditionTexts &texts, qsizetype senseAt,
        qsizetype antisenseAt, const QLocale &locale);

    // Lists every position unflagged, so each line shows the template's own window. Reserving
    // first means one allocation for the appended positions.
    void appendAll(PrimerList &list, const std::vector<int> &positions)
    {
        list.entries.reserve(list.entries.size() + positions.size());
        for (int p : positions)
            list.entries.push_back({ static_cast<unsigned>(p), false });
    }

} // namespace

// Walks the text from its end, so the result is already reversed. For example, "AcgN" gives "CGT":
// N is dropped and g, c, A become C, G, T. Since other characters vanish, the result can be
// shorter than the input, or empty.
QString reverseComplement(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        switch (text[i].unicode()) {
        case u'A':
        case u'a':
            out += u'T';
            break;
        case u'T':
        case u't':
            out += u'A';
            break;
        case u'G':
        case u'g':
            out += u'C';
            break;
        case u'C':
        case u'c':
            out += u'G';
            break;
        default:
            break;
        }
    }
    return out;
}

QString PrimerList::line(const QString &templ, qsizetype i) const
{
    const Entry &e = entries[static_cast<size_t>(i)];
    // Positions are 1-based, hence the minus one. For example, template "ACGTAC" at position 2
    // with length 3 reads "CGT": a sense list prints "2-CGT" and an antisense list prints "ACG-2".
    const QStringView window = QStringView(templ).mid(e.position - 1, length);
    const QString pos = QString::number(e.position);
    if (antisenseForm)
        return (e.fixedText ? fixedText : reverseComplement(window)) + u'-' + pos;
    return pos + u'-' + (e.fixedText ? fixedText : window.toString());
}

QStringList PrimerList::lines(const QString &templ) const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out << line(templ, i);
    return out;
}

std::optional<Message> typeCheckMessage(const QString &text)
{
    // An empty text gives no message, whatever the model would say of it.
    if (text.isEmpty())
        return std::nullopt;
    ClaseSecuencia model;
    model.ClassifySequence(text);
    // Only the model's Kind decides: 'X', 'A' and 'B' give messages, and every other kind gives
    // none.
    if (model.Kind == 'X')
        return Message::NotNucleotides;
    if (model.Kind == 'A' || model.Kind == 'B')
        return Message::MayBeAminoAcids;
    return std::nullopt;
}

std::optional<Message> pairSearchCheck(const ConditionTexts &texts, bool editorEmpty, qsizetype templateLength)
{
    // The steps run in this order and stop at the first failure. The zero checks come before any
    // toInt, so a zero-filled form never reaches a conversion error.
    if (editorEmpty)
        return Message::WriteOrPaste;
    if (texts.lengthS == kZero || texts.lengthAS == kZero)
        return Message::EnterLengths;
    if (texts.lengthMin == kZero && texts.lengthMax == kZero)
        return Message::EnterMinMax;
    if (texts.gc == kZero)
        return Message::EnterGC;
    // From here on, a bound that is not a number throws ConversionError out of this function.
    const int max = toInt(texts.lengthMax);
    const int min = toInt(texts.lengthMin);
    if (max < min)
        return Message::MaxSmallerThanMin;
    // With max >= min already checked, this fails exactly when the template is shorter than max.
    // For example, min 100 and max 500 on a 300-base template give MinMaxLargerThanSequence.
    if (templateLength < min || templateLength < max)
        return Message::MinMaxLargerThanSequence;
    return std::nullopt;
}

OneStrandCheck oneStrandCheck(
    const ConditionTexts &texts, bool antisense, bool editorEmpty, bool isRna, qsizetype templateLength)
{
    using R = OneStrandCheck::Result;
    if (editorEmpty)
        return { R::Fail, Message::WriteOrPaste };
    const QString &length = antisense ? texts.lengthAS : texts.lengthS;
    if (length == kZero && texts.lengthMin == kZero && texts.lengthMax == kZero)
        return { R::Fail, Message::EnterPrimerAndProduct };
    if (texts.lengthMin == kZero && texts.lengthMax == kZero)
        return { R::Fail, Message::EnterMinMax };
    // The RNA stop comes before any conversion, so an RNA text never throws here. The WriteOrPaste
    // message is only the default; a Silent result carries no message to show.
    if (isRna)
        return { R::Silent, Message::WriteOrPaste };
    const int max = toInt(texts.lengthMax);
    const int min = toInt(texts.lengthMin);
    if (max < min)
        return { R::Fail, Message::MinLargerThanMax };
    // A Pass needs the template to be at least as long as both bounds, and its message is just the
    // default.
    if (templateLength >= min && templateLength >= max)
        return { R::Pass, Message::WriteOrPaste };
    return { R::Fail, Message::MinMaxLargerThanSequence };
}

bool classifiesAsRna(const QString &text)
{
    // A fresh model each time: what a text is must not depend on the mark
    // an earlier text left.
    ClaseSecuencia model;
    model.ClassifySequence(text);
    return model.Kind == 'N' && model.NucleicAcidMark == '2';
}

SearchOutcome pairSearch(const QString &templ, const ConditionTexts &texts, const QLocale &locale)
{
    SearchOutcome out;
    const int n = static_cast<int>(templ.size());
    const int min = toInt(texts.lengthMin);
    const int max = toInt(texts.lengthMax);
    const int ls = toInt(texts.lengthS);
    const int las = toInt(texts.lengthAS);
    const CandidateTest sense = senseTest(texts, ls, locale);
    const CandidateTest antisense = antisenseTest(texts, las, locale);
    out.sense.length = ls;
    out.antisense.length = las;
    out.antisense.antisenseForm = true;

    // A product needs at least one base even when the lower bound is 0.
    const int lowest = std::max(min, 1);
    // Sense windows stop at N - min + 1, because a later sense primer could not be followed by min
    // bases of product.
    const std::vector<int> s = sense.scan(templ, 1, n - min + 1);
    // The first antisense window that closes a product of min bases with a
    // sense primer at position 1, up to the window ending on the last base.
    const std::vector<int> a = antisense.scan(templ, std::max(1, lowest - las + 1), n - las + 1);

    // Pairs are formed only when both strands have candidates. The two lists are kept in step, so
    // entry k of each list forms pair k.
    if (!s.empty() && !a.empty()) {
        out.hintShown = true;
        // Counted first, so each list is allocated once at its size rather
        // than copied as it grows.
        qsizetype pairs = 0;
        // A product of sense position sp and antisense position a spans a + las - sp bases, so the
        // partners lie in [lowest + sp - las, max + sp - las]. For example, las 20, min 100, max
        // 200 and sp 10 take a from 90 to 190. The binary searches rely on a ascending, and `from`
        // only moves forward, which relies on s ascending. The upper bound is widened to qint64 so
        // the sum cannot overflow int.
        for (auto from = a.begin(); int sp : s) {
            from = std::lower_bound(from, a.end(), lowest + sp - las);
            pairs += std::upper_bound(from, a.end(), qint64(max) + sp - las) - from;
            // Counting stops once past the cap, since the reserve is capped anyway.
            if (pairs > kMaxPairs)
                break;
        }
        out.sense.entries.reserve(static_cast<size_t>(std::min(pairs, kMaxPairs)));
        out.antisense.entries.reserve(static_cast<size_t>(std::min(pairs, kMaxPairs)));
        for (int sp : s) {
            // Products grow with the antisense position: start at the first
            // that reaches the lower bound, stop past the upper one.
            auto it = std::lower_bound(a.begin(), a.end(), lowest + sp - las);
            for (; it != a.end(); ++it) {
                const qint64 product = qint64(las) + *it - sp;
                if (product > max)
                    break;
                // The cap is checked before adding, so the lists end at exactly kMaxPairs pairs,
                // and cut breaks both loops.
                if (out.sense.size() >= kMaxPairs) {
                    out.cut = true;
                    break;
                }
                out.antisense.entries.push_back({ static_cast<unsigned>(*it), false });
                out.sense.entries.push_back({ static_cast<unsigned>(sp), false });
            }
            if (out.cut)
                break;
        }
        // A cut list keeps hintShown true; only the message is added.
        if (out.cut)
            out.messages.push_back(Message::TooManyPairs);
        // Both strands had windows, but no pair fell within the bounds.
        if (out.sense.empty()) {
            out.messages.push_back(Message::NoPairIncreaseDistance);
            out.hintShown = false;
        }
        return out;
    }
    // With one strand empty or both, no pair is possible. Messages come sense first, the strand
    // that found windows is listed alone and unpaired, and hintShown is left unset.
    if (s.empty())
        out.messages.push_back(Message::NoPairChangeS);
    if (a.empty())
        out.messages.push_back(Message::NoPairChangeAS);
    if (s.empty())
        appendAll(out.antisense, a);
    if (a.empty())
        appendAll(out.sense, s);
    return out;
}

SearchOutcome oneStrandSearch(const QString &templ, const ConditionTexts &texts, bool antisense, const QLocale &locale)
{
    SearchOutcome out;
    const int n = static_cast<int>(templ.size());
    // Only the chosen strand's length sets the window. Both lengths are still read with toInt so
    // each list carries its own length, and either read can throw.
    const int length = toInt(antisense ? texts.lengthAS : texts.lengthS);
    const CandidateTest test = antisense ? antisenseTest(texts, length, locale) : senseTest(texts, length, locale);
    PrimerList &list = antisense ? out.antisense : out.sense;
    out.sense.length = toInt(texts.lengthS);
    out.antisense.length = toInt(texts.lengthAS);
    out.antisense.antisenseForm = true;
    list.length = length;
    // Every window that fits, the one ending on the last base included.
    const std::vector<int> found = test.scan(templ, 1, n - length + 1);
    // A miss leaves hintShown unset, and sense and antisense misses give different messages.
    if (found.empty()) {
        out.messages.push_back(antisense ? Message::NoPairChangeAS : Message::NoSensePrimers);
    } else {
        out.hintShown = false;
        appendAll(list, found);
    }
    return out;
}

SearchOutcome aroundPrimerSearch(const QString &templ, const ConditionTexts &texts, const QLocale &locale)
{
    SearchOutcome out;
    const QString q = texts.enterPrimer;
    const int length = static_cast<int>(q.size());
    out.sense.length = length;
    out.antisense.length = length;
    out.antisense.antisenseForm = true;
    // Both lists show the user's text for flagged entries, so the primer's own line reads as typed
    // rather than as the template window.
    out.sense.fixedText = q;
    out.antisense.fixedText = q;
    // An empty primer gives an outcome with no messages and empty lists.
    if (q.isEmpty())
        return out;

    // indexOf gives a 0-based place or -1, and only the first occurrence is used.
    const qsizetype senseAt = templ.indexOf(q);
    const QString rc = reverseComplement(q);
    // A primer with none of A, C, G, T has an empty reverse complement. QString::indexOf would
    // report an empty string at index 0, so that case is treated as absent.
    const qsizetype antisenseAt = rc.isEmpty() ? -1 : templ.indexOf(rc);
    // Only one message is given, sense first, but when the primer is found both ways, both
    // directions are searched below.
    if (senseAt >= 0)
        out.messages.push_back(Message::PrimerCanBeSense);
    else if (antisenseAt >= 0)
        out.messages.push_back(Message::PrimerCanBeAntisense);
    else {
        out.messages.push_back(Message::PrimerNotInSequence);
        return out;
    }

    // Where the primer lies is said before the conditions are read: a
    // condition that is not a number ends the search after that message.
    try {
        pairsAroundPrimer(out, templ, texts, senseAt, antisenseAt, locale);
    } catch (const ConversionError &) {
        out.stoppedBy = std::current_exception();
    }
    return out;
}

namespace {

    void pairsAroundPrimer(SearchOutcome &out, const QString &templ, const ConditionTexts &texts, qsizetype senseAt,
        qsizetype antisenseAt, const QLocale &locale)
    {
        // L is the primer's length, set by aroundPrimerSearch, and both directions use the sense
        // CandidateTest.
        const int length = out.sense.length;
        const int min = toInt(texts.lengthMin);
        const int max = toInt(texts.lengthMax);
        const int lowest = std::max(min, 1);
        const CandidateTest test = senseTest(texts, length, locale);

        if (senseAt >= 0) {
            // Partners a with min <= a + L - p <= max.
            const int p = static_cast<int>(senseAt) + 1;
            const std::vector<int> found = test.scan(templ, lowest + p - length, max + p - length);
            if (!found.empty()) {
                out.hintShown = true;
                for (int a : found) {
                    out.antisense.entries.push_back({ static_cast<unsigned>(a), false });
                    out.sense.entries.push_back({ static_cast<unsigned>(p), true });
                }
            } else {
                // Each direction sets hintShown on its own, so when both run, the antisense result
                // decides the final state.
                out.messages.push_back(Message::NoPairAsSense);
                out.hintShown = false;
            }
        }
        if (antisenseAt >= 0) {
            // Partners s with min <= p' + L - s <= max.
            const int p = static_cast<int>(antisenseAt) + 1;
            const std::vector<int> found = test.scan(templ, p + length - max, p + length - lowest);
            if (!found.empty()) {
                out.hintShown = true;
                for (int s : found) {
                    out.sense.entries.push_back({ static_cast<unsigned>(s), false });
                    out.antisense.entries.push_back({ static_cast<unsigned>(p), true });
                }
            } else {
                out.messages.push_back(Message::NoPairIncreaseDistance);
                out.hintShown = false;
            }
        }
    }

} // namespace

} // namespace yarwick::primers
