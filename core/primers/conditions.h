#pragma once
// Primer conditions as the user types them, the three melting-temperature
// formulas and the candidate test that decides whether a stretch of the
// template is an acceptable primer.
//
// The conditions stay texts: "0" means "not set" and is compared as text, so
// "00" or an empty field counts as set; a reader converts a text only when it
// needs the number, and a text that is not a number stops the command with a
// conversion error.

#include <QLocale>
#include <QString>

#include <stdexcept>
#include <vector>

namespace yarwick::primers {

/// A condition text that does not convert to the number a reader needs.
class ConversionError : public std::runtime_error {
public:
    ConversionError(const QString &text, bool real);
    /// The framework's wording: "'abc' is not a valid integer value".
    QString message() const { return m_message; }

private:
    QString m_message;
};

/// Integer value of a condition text (blanks around it allowed).
int toInt(const QString &text);
/// Real value of a condition text, with the locale's decimal separator.
double toReal(const QString &text, const QLocale &locale = QLocale());

/// The texts of the conditions panel.
struct ConditionTexts {
    QString lengthS = QStringLiteral("0"); ///< EditLengthS
    QString lengthAS = QStringLiteral("0"); ///< EditLengthAS
    QString gc = QStringLiteral("0"); ///< EditGCS
    QString rangeGC = QStringLiteral("0"); ///< EdRangeGC
    QString formula = QStringLiteral("Simple"); ///< ComboTM
    QString tmUser = QStringLiteral("0"); ///< TMUser
    QString tmVar = QStringLiteral("0"); ///< TMvar
    QString tmUserAs = QStringLiteral("0"); ///< TMUserAs
    QString tmVarAs = QStringLiteral("0"); ///< TMVarAs
    QString lengthMin = QStringLiteral("0"); ///< EditLengthMin
    QString lengthMax = QStringLiteral("0"); ///< EditLengthMax
    QString repeat = QStringLiteral("0"); ///< EditRepeat
    QString dinucleotide = QStringLiteral("0"); ///< EditDINT
    QString enterPrimer; ///< EditEnterPrimer
};

/// "Default values" and the example's values, in the order the panel sets
/// them (each assignment fires that field's change handler): control name
/// and text.
struct Assignment {
    const char *control;
    const char *text;
};
std::vector<Assignment> defaultAssignments(bool example);

enum class Formula { Basic, Simple, Salt };

/// The formula a search uses for the combo's text: "Basic", else "Simple",
/// else Salt for any other text.
Formula searchFormula(const QString &comboText);

/// Melting temperatures of a primer of length L with n letters G or C.
double tmBasic(double n, double length);
double tmSimple(double n, double length);
/// The salt formula of the targets: the constant, the %GC term and the
/// length term each held in single precision; gcPercent is the %GC.
double tmSalt(float gcPercent, double length);
/// The salt formula of a window (and of a PCR product): only the %GC term
/// and the length term are single precision, the constant -21.58 and the sum
/// are not; the result is held in single precision.
float tmSaltWindow(float gcPercent, double length);

/// The targets ButtonTM writes, or nothing when a length or the %GC is
/// unset or the combo names no formula.
struct Targets {
    bool set = false;
    double sense = 0;
    double antisense = 0;
};
/// The value, or 0 when it is an infinity or not a number (a formula that
/// divided by a zero length).
double finiteOrZero(double value);
Targets targetTemperatures(const ConditionTexts &texts, const QLocale &locale = QLocale());

/// The target as ButtonTM writes it (15 significant digits, locale's
/// separator) and as the field's change handler leaves it (two decimals).
QString targetText(double value, const QLocale &locale = QLocale());
/// A Tm field's text cut to two characters after its first comma, or its
/// first point when it has no comma; no rounding.
QString cutTwoDecimals(const QString &text);

/// The Tm tolerance that a %GC change writes: the integer value of the range
/// halved, truncated toward zero.
QString toleranceFromRange(const QString &rangeText);

/// The candidate test, prepared once per search for one strand and one
/// primer length. Runs of R + 1 equal bases, a dinucleotide repeated D + 1
/// times, the %GC window and the Tm window, in that order.
class CandidateTest {
public:
    struct Rules {
        int repeat = 1; ///< R (0 already taken as 1)
        int dinucleotide = 1; ///< D
        int gcTarget = 0;
        int gcRange = 0;
        Formula formula = Formula::Simple;
        double tmTarget = 0;
        double tmTolerance = 0;
    };
    /// Reads R, D, the %GC window and the formula from the texts; the strand
    /// supplies its Tm target and tolerance texts. Sense windows carry the
    /// tolerance in single precision.
    static Rules rulesFor(const ConditionTexts &texts, const QString &tmTarget, const QString &tmTolerance,
        bool singleTolerance, const QLocale &locale = QLocale());

    CandidateTest(const Rules &rules, int length);

    int length() const { return m_length; }
    /// The %GC and Tm steps for a window with n letters G or C.
    bool compositionPasses(int gcCount) const { return m_passes[gcCount]; }
    /// The whole test on one window of the primer's length.
    bool passes(QStringView window) const;
    /// Every accepted window position (1-based) p with first <= p <= last
    /// whose window lies wholly inside the template, in ascending order.
    /// One linear pass with sliding counts.
    std::vector<int> scan(QStringView templ, int first, int last) const;

private:
    Rules m_rules;
    int m_length;
    std::vector<bool> m_passes; // by G+C count, 0..length
};

/// %GC of a window as the Tm formulas see it (single precision).
float gcPercent(int gcCount, int length);

} // namespace yarwick::primers
