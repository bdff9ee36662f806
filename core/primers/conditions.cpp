/*
 * Turns the primer window's condition texts into numbers, computes melting temperatures by three
 * formulas, and picks out the template windows that can serve as primers. Parse failures throw
 * ConversionError, which carries the message both as what() and as a QString. targetTemperatures
 * derives each strand's target Tm from its length and the %GC. CandidateTest::rulesFor collects
 * the limits, and the constructor precomputes a pass flag for every possible G+C count. scan then
 * slides once over the template, testing repeats, dinucleotide runs and the window's G+C count.
 */
#include "core/primers/conditions.h"

#include "core/common/numbers.h"

#include <algorithm>
#include <cmath>

namespace yarwick::primers {

namespace {

    QString conversionText(const QString &text, bool real)
    {
        return real ? QStringLiteral("'%1' is not a valid floating point value").arg(text)
                    : QStringLiteral("'%1' is not a valid integer value").arg(text);
    }

    // Only uppercase A, C, G and T count; any other character ends a run or alternation in scan.
    bool isBase(QChar c)
    {
        return c == u'A' || c == u'C' || c == u'G' || c == u'T';
    }

    bool isGC(QChar c)
    {
        return c == u'G' || c == u'C';
    }

} // namespace

ConversionError::ConversionError(const QString &text, bool real)
    : std::runtime_error(conversionText(text, real).toStdString())
    , m_message(conversionText(text, real))
{
}

int toInt(const QString &text)
{
    bool ok = false;
    // The text is trimmed before parsing, so " 12 " reads as 12, but an error message quotes the
    // untrimmed text.
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(text, false);
    return v;
}

double toReal(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double v = numbers::parseReal(text, &ok, locale);
    if (!ok)
        throw ConversionError(text, true);
    return v;
}

std::vector<Assignment> defaultAssignments(bool example)
{
    return {
        { "EditGCS", "50" },
        { "EdRangeGC", "2" },
        { "EditLengthS", "22" },
        { "EditLengthAS", "22" },
        { "EditLengthMin", "450" },
        { "EditLengthMax", "500" },
        { "EditRepeat", "2" },
        { "TMvar", "2" },
        { "TMVarAs", "2" },
        { "TMUser", "66" },
        { "TMUserAs", "66" },
        { "EditDINT", example ? "2" : "1" },
    };
}

Formula searchFormula(const QString &comboText)
{
    // "Basic" is tested before "Simple"; any other text, the empty one included, selects Salt.
    if (comboText.contains(u"Basic"))
        return Formula::Basic;
    if (comboText.contains(u"Simple"))
        return Formula::Simple;
    return Formula::Salt;
}

double tmBasic(double n, double length)
{
    // Four degrees per G or C and two per A or T: 11 G+C in 22 bases gives 44 + 22 = 66.
    return 4 * n + 2 * (length - n);
}

double tmSimple(double n, double length)
{
    // With 11 G+C in 22 bases: 64.9 + 41 × (−5.4) / 22 ≈ 54.84.
    return 64.9 + 41 * (n - 16.4) / length;
}

double tmSalt(float gcPercent, double length)
{
    // Each term was held in single precision; the sum is not.
    const double constant = static_cast<float>(-21.58);
    const double gcTerm = static_cast<float>(0.41 * static_cast<double>(gcPercent));
    const double lengthTerm = static_cast<float>(675.0 / length);
    // For 50% GC and 22 bases: 81.5 − 21.58 + 20.5 − 30.68 ≈ 49.74.
    return 81.5 + constant + gcTerm - lengthTerm;
}

float tmSaltWindow(float gcPercent, double length)
{
    const double gcTerm = static_cast<float>(0.41 * static_cast<double>(gcPercent));
    const double lengthTerm = static_cast<float>(675.0 / length);
    // Unlike tmSalt, the constant stays double and the whole sum is rounded to float.
    return static_cast<float>(81.5 + (-21.58) + gcTerm - lengthTerm);
}

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

Targets targetTemperatures(const ConditionTexts &texts, const QLocale &locale)
{
    Targets t;
    const QString zero = QStringLiteral("0");
    // Only the exact text "0" skips the calculation and leaves set false; "00" is parsed.
    if (texts.lengthS == zero || texts.lengthAS == zero || texts.gc == zero)
        return t;
    const double ls = toReal(texts.lengthS, locale);
    const double las = toReal(texts.lengthAS, locale);
    const float gc = static_cast<float>(toReal(texts.gc, locale));
    // The G+C count is derived from the float-rounded percentage, so 22 bases at 50% give 11.
    const double ns = ls * gc * 0.01;
    const double nas = las * gc * 0.01;
    if (texts.formula.contains(u"Basic")) {
        t.sense = tmBasic(ns, ls);
        t.antisense = tmBasic(nas, las);
    } else if (texts.formula.contains(u"Simple")) {
        t.sense = tmSimple(ns, ls);
        t.antisense = tmSimple(nas, las);
    } else if (texts.formula.contains(u"Salt")) {
        t.sense = tmSalt(gc, ls);
        t.antisense = tmSalt(gc, las);
    } else {
        // A formula text naming none of the three leaves the targets unset.
        return t;
    }
    // A length that reads as zero ("00") divides by zero: that strand's
    // target is 0, never an infinity written into its field.
    t.sense = finiteOrZero(t.sense);
    t.antisense = finiteOrZero(t.antisense);
    t.set = true;
    return t;
}

QString targetText(double value, const QLocale &locale)
{
    return numbers::generalFloatText(value, locale);
}

QString cutTwoDecimals(const QString &text)
{
    // A comma is looked for before a point. Two digits after it are kept without rounding, so
    // "66.6789" becomes "66.67", while "66.6" stays as it is.
    qsizetype p = text.indexOf(u',');
    if (p < 0)
        p = text.indexOf(u'.');
    if (p < 0)
        return text;
    return text.left(p + 3);
}

QString toleranceFromRange(const QString &rangeText)
{
    // Integer halving: a range of 5 gives a tolerance of "2".
    return QString::number(toInt(rangeText) / 2);
}

float gcPercent(int gcCount, int length)
{
    // A zero or negative length gives 0 instead of dividing.
    if (gcCount == 0 || length <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(gcCount) / length * 100);
}

CandidateTest::Rules CandidateTest::rulesFor(const ConditionTexts &texts, const QString &tmTarget,
    const QString &tmTolerance, bool singleTolerance, const QLocale &locale)
{
    Rules r;
    r.repeat = toInt(texts.repeat);
    if (r.repeat == 0)
        r.repeat = 1;
    r.dinucleotide = texts.dinucleotide == QStringLiteral("0") ? 1 : toInt(texts.dinucleotide);
    r.gcTarget = toInt(texts.gc);
    r.gcRange = toInt(texts.rangeGC);
    r.formula = searchFormula(texts.formula);
    r.tmTarget = toReal(tmTarget, locale);
    r.tmTolerance = toReal(tmTolerance, locale);
    // The tolerance is rounded to float precision but stays a double.
    if (singleTolerance)
        r.tmTolerance = static_cast<float>(r.tmTolerance);
    return r;
}

CandidateTest::CandidateTest(const Rules &rules, int length)
    : m_rules(rules)
    , m_length(std::max(0, length))
{
    // Both the %GC and the Tm of a window depend only on its G+C count, so
    // they are decided once per count instead of once per window.
    m_passes.assign(static_cast<size_t>(m_length) + 1, false);
    const qint64 lo = qint64(rules.gcTarget) - rules.gcRange;
    const qint64 hi = qint64(rules.gcTarget) + rules.gcRange;
    for (int n = 0; n <= m_length; ++n) {
        // %GC within [lo, hi] in exact integers: 12 of 25 is exactly 48.
        const qint64 hundredN = qint64(100) * n;
        // Example with length 25 and a target of 50 ± 2: 12 G+C gives 1200, which equals 48 × 25
        // and passes; 13 gives 1300, exactly 52 × 25, and passes; 14 fails.
        if (hundredN < lo * m_length || hundredN > hi * m_length)
            continue;
        float tm = 0;
        switch (rules.formula) {
        case Formula::Basic:
            tm = static_cast<float>(tmBasic(n, m_length));
            break;
        case Formula::Simple:
            tm = static_cast<float>(tmSimple(n, m_length));
            break;
        case Formula::Salt:
            tm = tmSaltWindow(gcPercent(n, m_length), m_length);
            break;
        }
        const double t = tm;
        m_passes[static_cast<size_t>(n)]
            = rules.tmTarget - rules.tmTolerance <= t && t <= rules.tmTarget + rules.tmTolerance;
    }
}

bool CandidateTest::passes(QStringView window) const
{
    // Only start position 1 is tested, so the window must be exactly the test's length.
    if (window.size() != m_length || m_length == 0)
        return false;
    return !scan(window, 1, 1).empty();
}

std::vector<int> CandidateTest::scan(QStringView templ, int first, int last) const
{
    std::vector<int> out;
    const qsizetype n = templ.size();
    const int length = m_length;
    if (length <= 0 || length > n)
        return out;
    first = std::max(first, 1);
    // The last start is clamped so that its window still ends inside the template.
    last = std::min<qint64>(last, n - length + 1);
    if (first > last)
        return out;
    // A pattern of zero letters never rejects (a negative limit).
    const int runLimit = m_rules.repeat + 1;
    // The limit counts alternating bases: dinucleotide 1 gives 4, so "ACAC" is forbidden while
    // "ACA" is allowed.
    const int diLimit = 2 * (m_rules.dinucleotide + 1);

    // One pass over the window ends: the start of the latest forbidden run
    // or dinucleotide repeat that ends at or before the current end decides
    // whether it lies inside the window; G+C are counted as a sliding sum.
    const qsizetype begin = first - 1;
    const qsizetype end = last - 1 + length; // one past the last end
    qsizetype lastBad = -1;
    int run = 0;
    int alt = 0;
    int gc = 0;
    for (qsizetype e = begin; e < end; ++e) {
        const QChar c = templ[e];
        const bool base = isBase(c);
        const QChar prev = e > begin ? templ[e - 1] : QChar();
        if (!base) {
            run = 0;
            alt = 0;
        } else if (e == begin || !isBase(prev)) {
            run = 1;
            alt = 1;
        } else if (prev == c) {
            run += 1;
            alt = 1;
        } else {
            run = 1;
            // The stretch grows only while each base equals the one two back; alt ≥ 2 guarantees
            // that e − 2 is still at or after begin.
            alt = (alt >= 2 && templ[e - 2] == c) ? alt + 1 : 2;
        }
        if (runLimit > 0 && run >= runLimit)
            lastBad = std::max(lastBad, e - runLimit + 1);
        if (diLimit > 0 && alt >= diLimit)
            lastBad = std::max(lastBad, e - diLimit + 1);
        if (isGC(c))
            ++gc;
        // Removing the base that leaves keeps gc equal to the count in [e − length + 1, e].
        if (e - length >= begin && isGC(templ[e - length]))
            --gc;
        const qsizetype q = e - length + 1;
        if (q < begin)
            continue;
        // The forbidden pattern ends at or before e, so it lies inside this window exactly when
        // its start is at or after q.
        if (lastBad >= q)
            continue;
        if (m_passes[static_cast<size_t>(gc)])
            out.push_back(static_cast<int>(q + 1));
    }
    return out;
}

} // namespace yarwick::primers
