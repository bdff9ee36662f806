/*
 * Keeps the multi-sequence primer window's condition texts. Assignments to named controls go
 * through applyMultiAssignment, which stores the text and then runs that control's change handler,
 * and two pseudo-control names replay the default set or run the Tm button. The Tm button computes
 * a target with multiTarget from the length, the %GC and the formula text, then writes it back as
 * a TMUser assignment so that its handler trims it. multiCheck validates the texts and the
 * sequence records before a search, and multiMessageText and multiMessageCaption turn its notice
 * into the shown text and caption.
 */
#include "core/primers/multiconditions.h"

#include "core/primers/messages.h"

namespace yarwick::primers {

namespace {

    // Unset marker, compared as text, so "00" or an empty field counts as set.
    const QString kZero = QStringLiteral("0");

    // Maps a control name to the ConditionTexts member it edits. The pointer aims into t and stays
    // valid only while t lives. Names not in the table, such as the antisense fields, give nullptr
    // and the caller ignores them.
    QString *field(ConditionTexts &t, const QString &control)
    {
        // A pointer-to-member table built once. Lookup is a linear scan over its ten entries with
        // an exact, case-sensitive name match.
        static const struct {
            const char *name;
            QString ConditionTexts::*member;
        } kFields[] = {
            { "EditLengthS", &ConditionTexts::lengthS },
            { "EditGCS", &ConditionTexts::gc },
            { "EdRangeGC", &ConditionTexts::rangeGC },
            { "TMUser", &ConditionTexts::tmUser },
            { "TMvar", &ConditionTexts::tmVar },
            { "ComboTM", &ConditionTexts::formula },
            { "EditLengthMin", &ConditionTexts::lengthMin },
            { "EditLengthMax", &ConditionTexts::lengthMax },
            { "EditRepeat", &ConditionTexts::repeat },
            { "EditDINT", &ConditionTexts::dinucleotide },
        };
        for (const auto &f : kFields)
            if (control == QLatin1String(f.name))
                return &(t.*(f.member));
        return nullptr;
    }

    struct Texts {
        const char16_t *english;
        const char16_t *spanish;
    };

    // Follows the same flag rule as messageText: exactly "En" or "Es". Any other flag gives an
    // empty text.
    QString pick(const Texts &t, const QString &language)
    {
        if (language == u"En")
            return QString::fromUtf16(t.english);
        if (language == u"Es")
            return QString::fromUtf16(t.spanish);
        return {};
    }

} // namespace

// Order matters because each entry fires its handler in turn. Starting from cleared texts, EditGCS
// comes while the length is still "0", so no target is computed, and EdRangeGC "2" sets TMvar to
// "1". EditLengthS "22" then finds both values set and computes a target. The later TMvar "2" and
// TMUser "66" overwrite those two, and the final Tm-button entry recomputes TMUser whenever the
// combo names a formula.
std::vector<Assignment> multiDefaultAssignments()
{
    return {
        { "EditGCS", "50" },
        { "EdRangeGC", "2" },
        { "EditLengthS", "22" },
        { "EditLengthMin", "450" },
        { "EditLengthMax", "500" },
        { "EditRepeat", "2" },
        { "TMvar", "2" },
        { "TMUser", "66" },
        { kRunButtonTM, "" },
        { "EditDINT", "0" },
    };
}

// Returns no value when the length or %GC text is "0", or when the combo text contains none of the
// three formula names. The texts are converted only after these checks pass, so a non-number
// throws ConversionError only when a target would really be computed.
std::optional<double> multiTarget(const ConditionTexts &texts, const QLocale &locale)
{
    if (texts.lengthS == kZero || texts.gc == kZero)
        return std::nullopt;
    const QString &f = texts.formula;
    // Substring tests with a fixed priority: a text containing both "Simple" and "Salt" counts as
    // Simple, and Salt beats Basic.
    const bool simple = f.contains(u"Simple");
    const bool salt = !simple && f.contains(u"Salt");
    const bool basic = !simple && !salt && f.contains(u"Basic");
    if (!simple && !salt && !basic)
        return std::nullopt;
    const double length = toReal(texts.lengthS, locale);
    // The %GC is narrowed to single precision, the type tmSalt takes. n is the expected count of G
    // and C; for example, length 22 and 50 %GC give n = 11.
    const float gc = static_cast<float>(toReal(texts.gc, locale));
    const double n = length * gc * 0.01;
    // Simple and salt results pass through finiteOrZero, so a length of 0 yields 0 rather than an
    // infinity or NaN.
    if (simple)
        return finiteOrZero(tmSimple(n, length));
    if (salt)
        return finiteOrZero(tmSalt(gc, length));
    return tmBasic(n, length);
}

// Writes through applyMultiAssignment rather than into the field, so the TMUser handler cuts the
// 15-significant-digit text. For example, 59.8181818181818 becomes 59.81, or is cut at the comma
// under a comma locale.
void runMultiButtonTM(ConditionTexts &texts, const QLocale &locale)
{
    if (const std::optional<double> t = multiTarget(texts, locale))
        applyMultiAssignment(texts, QStringLiteral("TMUser"), targetText(*t, locale), locale);
}

void applyMultiAssignment(ConditionTexts &texts, const QString &control, const QString &text, const QLocale &locale)
{
    // A pseudo-control that replays every default assignment through this same function, so each
    // one runs its handler as if typed.
    if (control == QLatin1String(kRunDefaults)) {
        for (const Assignment &a : multiDefaultAssignments())
            applyMultiAssignment(texts, QLatin1String(a.control), QLatin1String(a.text), locale);
        return;
    }
    if (control == QLatin1String(kRunButtonTM)) {
        runMultiButtonTM(texts, locale);
        return;
    }
    // Unknown controls and unchanged texts stop here, so a handler runs only when a known field
    // really changes; a default equal to the current text, such as EditDINT "0", does nothing.
    QString *f = field(texts, control);
    if (!f || *f == text)
        return;
    *f = text;
    // A change to the length, the %GC or the range recomputes the target when the length and %GC
    // are both set. For the range, the target is written first and the tolerance derived after;
    // for example, range "5" gives TMvar "2".
    if (control == u"EditLengthS" || control == u"EditGCS" || control == u"EdRangeGC") {
        if (texts.lengthS != kZero && texts.gc != kZero)
            runMultiButtonTM(texts, locale);
        if (control == u"EdRangeGC")
            texts.tmVar = toleranceFromRange(texts.rangeGC);
    } else if (control == u"TMUser") {
        // Cuts the text, without rounding, to two characters after its first comma, or after its
        // first point if it has no comma.
        texts.tmUser = cutTwoDecimals(texts.tmUser);
    } else if (control == u"ComboTM") {
        // Choosing the help entry puts "Simple" back directly, so no handler runs and no target is
        // computed.
        if (text.contains(u"Help"))
            texts.formula = QStringLiteral("Simple");
        else
            runMultiButtonTM(texts, locale);
    }
}

// Every text returns to "0" and the entered primer to empty, but the formula is "Basic" rather
// than the struct's "Simple".
ConditionTexts clearedMultiConditions()
{
    ConditionTexts t;
    t.formula = QStringLiteral("Basic");
    return t;
}

// Notices about one sequence use the notice's number, length or entry fields. Messages shared with
// the single-sequence window come from messageText, so both windows show the same words.
QString multiMessageText(const MultiNotice &notice, const QString &language)
{
    switch (notice.message) {
    case MultiMessage::AtLeastTwo:
        return pick({ u"Open, write or paste at least two nucleotide sequences in the text frame. You may also open "
                      u"YWK files",
                        u"Abra, Escriba o pegue al menos dos secuencia de nucleotidos en el marco de texto. También "
                        u"pude abrir un archivo YWK" },
            language);
    case MultiMessage::EnterLengthAndGC:
        return pick({ u"Please, enter the length of the primer and at least the %GC.",
                        u"Por favor, introduzca la longitud del primer y la %GC." },
            language);
    case MultiMessage::EnterLength:
        return pick(
            { u"Please, enter the length of the primer.", u"Por favor, introduzca la longitud del primer." }, language);
    case MultiMessage::EnterGC:
        return pick({ u"Please, enter the one %GC value.", u"Por favor, introduzca un valor de la %GC." }, language);
    case MultiMessage::MaxBelowMin:
        return pick({ u"The maximum length between primers is smaller than the minimal length.",
                        u"La longitud máxima entre primers es menor que la longitud mínima; corregir" },
            language);
    case MultiMessage::SequenceShorterThanProduct: {
        // number is the 1-based position that multiCheck sets. Only the Spanish text also shows
        // the sequence's length.
        const QString k = QString::number(notice.number);
        if (language == u"En")
            return QStringLiteral("The maximum or minimum lenght of the PCR fragment is longer than the sequence ") + k
                + QStringLiteral(" Change primer conditions");
        if (language == u"Es")
            return QStringLiteral("La longitud de la Secuencia ") + k + QStringLiteral("es de ")
                + QString::number(notice.length)
                + QStringLiteral(" nt y es menor que el máximo fragmento de PCR. Cambiar condiciones del primer");
        return {};
    }
    // entry is inserted as given. multiCheck never fills it, so it stays empty for notices made
    // there.
    case MultiMessage::NoSensePrimers:
        if (language == u"En")
            return QStringLiteral("No sense primers were found in the Sequence ") + notice.entry
                + QStringLiteral(". Change the primer conditions");
        if (language == u"Es")
            return QStringLiteral("No se han encontrado cebadores sentido en la Secuencia ") + notice.entry
                + QStringLiteral(". Cambie las condiciones del primer");
        return {};
    case MultiMessage::NoAntisensePrimers:
        if (language == u"En")
            return QStringLiteral("No antisense primers were found in ") + notice.entry
                + QStringLiteral(". Change the primer conditions");
        if (language == u"Es")
            return QStringLiteral("No se han encontrado cebadores antisentido en ") + notice.entry
                + QStringLiteral(". Cambie las condiciones del primer");
        return {};
    case MultiMessage::NoLengthPairs:
        return pick({ u"The application did not find any pair of primer that detect insertions or deletions in the "
                      u"different sequences.",
                        u"La aplicación no ha encontrado pares de cebadores que detecten inserciones o delecciones "
                        u"en las diferentes secuencias. " },
            language);
    case MultiMessage::TooManyPairs:
        return messageText(Message::TooManyPairs, language);
    case MultiMessage::ComboHelp:
        return messageText(Message::ComboHelp, language);
    case MultiMessage::PasteInLists:
        return messageText(Message::PasteInLists, language);
    case MultiMessage::ProteinFile:
        return pick({ u"Yarwick detected that the sequence may be made up of aminoacids. Sorry, revise the "
                      u"sequence, this text can not be used in this application of Yarwick",
                        u"Yarwick detecta que la secuencia puede ser de aminoácidos. Revise la secuencia, este "
                        u"texto no puede ser usado en esta aplicación" },
            language);
    case MultiMessage::NotNucleotidesFile:
        return messageText(Message::NotNucleotides, language);
    case MultiMessage::ExampleInsertionDeletion:
        return pick({ u"CLICK FIND PRIMERS THAT DETECT LENGTH POLIMORPHISM. Seq1 is a sequence of 1054 nucleotides. "
                      u"The Del sequence is identical to Seq1 but with a delection of 1 nucleotide. The Ins sequence "
                      u"is identical to Seq1 with 1 nt insertion. The primer conditions are already fixed. Just "
                      u"click Find primers that detect length polymorphism",
                        u"CLICK PRIMERS POLIMMORFISMO LONGITUD. Seq1 es una secuencia de 1054 nucleotidos. La "
                        u"secuencia Del es idéntica a Seq1 pero con una delección de 1 nucleótido. La secuencia Ins "
                        u"es como Seq1 pero con una inserción de 1 nucleótido. Los valores de las condiciones del "
                        u"primer ya están incluidas. Haga click en el botón Encontar primers que detectan "
                        u"polimorfismo de longitud" },
            language);
    case MultiMessage::ExampleSnpAlleles:
        return pick({ u"Compared to CLRPA, the sequence CLRPB has 2 SNPs (single nucleotide polymorphism). Primer "
                      u"conditions were already fixed; just press the green button of function: Find "
                      u"unique/identical primers. ",
                        u"Comparado con CLRPA, la secuencia CLRPB de tiene 2 polimorfismos de base única.Los "
                        u"valores de las condiciones del primer ya están fijados; solo haga click en el botón verde "
                        u"de función: cebadores idénticos/únicose. " },
            language);
    case MultiMessage::ExampleTripletExpansion:
        return pick({ u"CLICK FIND PRIMERS THAT DETECT LENGTH POLIMORPHISM. The two sequences contain the initial "
                      u"nucleotides of the coding sequence of the Huntingtin mRNA. The sequence 1351 has a triplet "
                      u"nucleotide repeat expansion (63 nt insertion). The values of primer conditions are already "
                      u"fixed. Just press Find primers that detect length polymorphism.",
                        u"CLICK PRIMERS POLIMMORFISMO LONGITUD. Las dos secuencias contienen los nucleótidos "
                        u"iniciales de la secuencia codificante del RNAm de la Huntingtina. La  secuencia 1351 "
                        u"contiene una expansión de repetición de tripletes de nucleótidos (inserción de 63 nt). Los "
                        u"valores de las condiciones del primer ya se han incluido. Apriete al botón encontar "
                        u"primers que detectan polimorfismo de longitud." },
            language);
    case MultiMessage::ExampleSpecies:
        return pick({ u"Click the button of the function: Find unique/identical primers",
                        u"Click el boton: Encontrar primers idénticos/unicos" },
            language);
    case MultiMessage::ShowBestPrimers:
        return pick({ u"Do you want to display primers with a distinctive nucleotide at the 3' end?",
                        u"¿Quiere ver los cebadores que poseen un primer diferencial en el extremo 3'?" },
            language);
    case MultiMessage::MaySelectPrimers:
        return pick({ u"You may also select primers clicking on the lists",
                        u"También puede seleccionar primers haciendo click en las listas" },
            language);
    case MultiMessage::AnalyzeSelected:
        return pick(
            { u"Do you want to analyze the selected primer?", u"¿Quiere analizar el cebador seleccionado?" }, language);
    case MultiMessage::ShowsSelectedPair:
        return pick({ u"The application shows thes selected Sense and Antisense primers",
                        u"Se muestran los cebadores sentido y antisentido seleccionados" },
            language);
    }
    return {};
}

// The two file type-check notices take the other caption, matching the single-sequence window;
// every other notice uses the primer caption.
QString multiMessageCaption(MultiMessage message)
{
    if (message == MultiMessage::ProteinFile || message == MultiMessage::NotNucleotidesFile)
        return QStringLiteral("Yarwick");
    return QStringLiteral("YWKPrimer");
}

// Checks run in a fixed order and only the first failure is reported: fewer than two records, then
// the length and %GC (with a separate message when both are unset), then reversed product bounds,
// then each record's length. releaseSearch is true only for the record-count and record-length
// failures.
MultiCheck multiCheck(const ConditionTexts &texts, const std::vector<MultiRecord> &records)
{
    MultiCheck c;
    // Stores the notice and the flag in c and returns a copy of c. The notice's number and length
    // start at 0 and its entry starts empty.
    auto fail = [&c](MultiMessage m, bool release) {
        c.notice = MultiNotice { m, 0, 0, {} };
        c.releaseSearch = release;
        return c;
    };
    if (records.size() < 2)
        return fail(MultiMessage::AtLeastTwo, true);
    if (texts.lengthS == kZero && texts.gc == kZero)
        return fail(MultiMessage::EnterLengthAndGC, false);
    if (texts.lengthS == kZero)
        return fail(MultiMessage::EnterLength, false);
    if (texts.gc == kZero)
        return fail(MultiMessage::EnterGC, false);
    // The bounds are converted only after the length and %GC checks pass, and a non-number throws
    // ConversionError. Unset bounds are both 0, so they pass the order test.
    const int min = toInt(texts.lengthMin);
    const int max = toInt(texts.lengthMax);
    if (max < min)
        return fail(MultiMessage::MaxBelowMin, false);
    for (size_t k = 0; k < records.size(); ++k) {
        const qsizetype n = records[k].sequence.size();
        // A record fails when it is shorter than either bound; for example, bounds 450 and 500
        // reject a 480-base sequence. The scan stops at the first such record.
        if (n < max || n < min) {
            // The copy fail returns is discarded; the notice now lives in c, and its 1-based
            // number and the sequence length are filled in before c is returned.
            fail(MultiMessage::SequenceShorterThanProduct, true);
            c.notice->number = static_cast<int>(k) + 1;
            c.notice->length = n;
            return c;
        }
    }
    // passed is set only after every check holds, and the notice stays empty in that case.
    c.passed = true;
    return c;
}

} // namespace yarwick::primers
