/*
 * Maps each Message to its text in English or Spanish and to the caption of its box. messageText
 * chooses between a pair of texts through a small lambda, puts the count into the two messages
 * that report a number, and returns fixed English for the messages that have no Spanish text.
 * messageCaption does not depend on the language at all.
 */
#include "core/protein/messages.h"

namespace yarwick::protein {

QString messageText(Message message, bool spanish, qsizetype count)
{
    // Only the chosen literal is decoded, and it is decoded as UTF-8 because the Spanish texts
    // hold accented letters and "¿".
    const auto pick
        = [spanish](const char *en, const char *es) { return spanish ? QString::fromUtf8(es) : QString::fromUtf8(en); };
    // The count is formatted once, with no locale grouping, and only ForeignOneLetter and Removed
    // use it; a count of 12 gives "12 characters do not look aminoacids".
    const QString n = QString::number(count);
    switch (message) {
    case Message::Empty:
        return pick("The sequence is empty. Load, write or paste one sequence",
            "La secuencia está vacía; cargue, escriba o pegue una secuencia de aminoácidos");
    // The spanish flag is ignored here, so both languages show the same English text; the same
    // holds for CannotUseText, SaveBeforeLeaving and both dot messages.
    case Message::EmptyListing:
        return QStringLiteral("Please, load one amino acid sequence");
    case Message::OtherCharacters:
        return pick("Yarwick detected that the text contains characters that may be small letters or that they are "
                    "not nucleotides or aminoacids. Do you want to label other characters than aminoacids?",
            "Yarwick detecta que el texto contiene caracteres en minúsculas o que no pertenecen a un ácido nucleico o "
            "a una proteína. ¿Quiere marcar caracteres diferentes de aminoácidos?");
    case Message::OtherCharactersSecondRound:
        return pick("Yarwick detected that the text contains characters that are neither nucleotides nor aminoacids. "
                    "Do you want to label other characters than aminoacids?",
            "Yarwick detecta que el texto contiene caracteres que no pertenece a un ácido nucleíco o a una proteína. "
            "¿Quiere marcar caracteres diferentes de aminoácidos?");
    case Message::LooksLikeNucleotides:
        return pick("Yarwick detected that the sequence looks like nucleotides. Do you want to open the application of "
                    "DNA/RNA?",
            "Yarwick detecta que la secuencia parece de nucleotidos. ¿Quiere abrir la aplicación de ácidos nucléicos?");
    case Message::AssumeAlaThrGlyCys:
        return pick("Then, this application assumes that A=Ala, T=Thr, G=Gly and C=Cys",
            "Entonces, esta aplicación asume que A=Ala, T=Thr, G=Gly y C=Cys");
    case Message::CannotUseText:
        return QStringLiteral("Sorry, this text can not be used in this application of Yarwick");
    case Message::OneLetterQuestion:
        return pick(
            "Are aminoacids written in the 1 letter code?", "¿Los aminoácidos están escritos en código de una letra?");
    case Message::ForeignOneLetter:
        return n + pick(" characters do not look aminoacids", " caracteres no parecen aminoácidos");
    case Message::AllLookOneLetter:
        return pick("All characters in the sequence look like aminoacids",
            "Todos los caracteres de la secuencia parecen aminoácidos");
    case Message::ForeignThreeLetter:
        return pick("At least one character breaks the 3 letters coding sequence",
            "Al menos un caracter rompe la secuencia de código de 3 letras");
    case Message::AllLookThreeLetter:
        return pick("In the Sequence, all characters look aminoacids",
            "En esta secuencia, todos los caracteres parecen aminoácidos");
    case Message::IsOneLetterProtein:
        return pick("Is this a protein written in the 1 letter code?",
            "Se trata de una proteína escrita en el código de una letra?");
    case Message::ThenThreeLetter:
        return pick("Then, this is a protein written in the 3 letter code",
            "Entonces, se trata de una proteína escrita en el código de tres letras");
    // Removed puts the number inside the sentence, so it builds each language by hand instead of
    // through pick; a count of 3 in English reads "The sequence had 3 characters that did not
    // have...".
    case Message::Removed:
        return spanish ? QStringLiteral("La secuencia tenía ") + n
                + QString::fromUtf8(" caracteres sin código de aminoácidos y han sido eliminados")
                       : QStringLiteral("The sequence had ") + n
                + QStringLiteral(" characters that did not have the aminoacid code of three letters and were removed");
    case Message::NothingRemoved:
        return pick("All characters belong to the aminoacid code", "Todos los caracteres tienen código de aminoácido");
    case Message::NoStop:
        return pick("No stop codon was found in the sequence", "No se ha encontrado un codón de parada");
    case Message::NoMethionine:
        return pick(
            "No Methinonine codon was found in the sequence", "No se ha encontrado una metionina en esta secuencia");
    case Message::NoOpenReadingFrame:
        return pick("There is no open reading frame (No Methionine followed by stop codon)",
            "No hay marco de lectura (Una metionina seguida de codón stop)");
    case Message::WillClear:
        return pick("The sequence will be cleared", "La secuencia se borrará");
    case Message::WillClearAll:
        return pick("The sequence and data will be cleared", "La secuencia y los datos se borrarán");
    case Message::SaveBeforeLeaving:
        return QStringLiteral("Do you Want To Save this Sequence?");
    case Message::DotsMayHideFind:
        return QStringLiteral("Presence of dots in the sequence may not find your text. Use the lineal display.");
    case Message::DotsMayHideReplace:
        return QStringLiteral("Presence of dots in the sequence may not find your text to replace. Use the lineal "
                              "display");
    }
    // Every listed enumerator returns inside the switch, so only a value outside the enumeration
    // reaches this line, and it gives an empty string.
    return {};
}

// Only the close question and the replace warning have captions of their own; every other message,
// in either language, is captioned "Yarwick".
QString messageCaption(Message message)
{
    switch (message) {
    case Message::SaveBeforeLeaving:
        return QStringLiteral("Before you leave");
    case Message::DotsMayHideReplace:
        return QStringLiteral("Replacing");
    default:
        return QStringLiteral("Yarwick");
    }
}

} // namespace yarwick::protein
