/*
 * Maps each primer-window message to a fixed pair of English and Spanish texts and hands out the
 * half that matches the window's language flag. The function texts() holds every pair in a single
 * switch, and messageText() picks one half by the flag. messageCaption() and sequenceEmptyText()
 * do not depend on the language. The multi-sequence window calls messageText() for the messages
 * both windows share, so editing a text here changes it in both windows.
 */
#include "core/primers/messages.h"

namespace yarwick::primers {

namespace {

    // Both halves are null-terminated UTF-16 literals with static storage, so a Texts can be
    // returned by value and read later without owning or copying anything.
    struct Texts {
        const char16_t *en;
        const char16_t *es;
    };

    // Each enumerator has one case that returns its pair. A value with no case falls through to
    // the empty pair at the end.
    Texts texts(Message m)
    {
        switch (m) {
        case Message::WriteOrPaste:
            return { u"Write or paste one sequence in the text frame. You may also open a YWK file",
                u"Escriba o pegue una secuencia en el marco de texto. También pude abrir un archivo YWK" };
        case Message::EnterLengths:
            return { u"Please, enter the length of the sense and antisense primers.",
                u"Por favor, introduzca la longitud del primer sentido y antisentido." };
        case Message::EnterMinMax:
            return { u"Enter the minimal and maximal length between primers",
                u"Introduzca la longitud mínima y máxima entre cebadores" };
        case Message::EnterGC:
            return { u"Enter a value of %GC", u"Introduzca una %GC" };
        case Message::MaxSmallerThanMin:
            return { u"The maximum length between primers is smaller than the minimal length.",
                u"La longitud máxima entre primers es menor que la longitud mínima; corregir" };
        case Message::MinMaxLargerThanSequence:
            return { u"The minimal or the maximal length is larger than the sequence",
                u"La longitud mínima ó máxima es mayor que la secuencia" };
        // The literal pieces on separate lines join into one text by literal concatenation, so the
        // split adds no line break to the shown message.
        case Message::NoPairIncreaseDistance:
            return {
                u"No pair of primers were found in the sequence with these conditions. Increase the distance of the "
                u"PCR product",
                u"No se han encontrado pares de cebadores con esas condiciones. Incremente la distancia de los "
                u"productos "
                u"de PCR"
            };
        case Message::NoPairChangeS:
            return { u"No pair of primers were found. Change conditions of the S primer",
                u"No se han encontrado pares de cebadores. Cambie las condiciones del primer S" };
        case Message::NoPairChangeAS:
            return { u"No pair of primers were found. Change conditions of the AS primer",
                u"No se han encontrado pares de cebadores. Cambie las condiciones del primer AS" };
        case Message::EnterPrimerAndProduct:
            return { u"Enter the primer length and, at least, the length of the PCR product between primers",
                u"Introduzca la longitud del primer y, al menos, la longitud del producto de la PCR" };
        case Message::MinLargerThanMax:
            return { u"The minimal length of the segment is larger than the maximal length; change conditions",
                u"La longitud mínima es mayor que la máxima; cambie las condiciones" };
        case Message::NoSensePrimers:
            return { u"No pair sense primers were found. Change conditions of the S primer",
                u"No se han encontrado cebadores sentido. Cambie las condiciones del primer S" };
        case Message::PrimerCanBeSense:
            return { u"The primer can be sense.", u"El primer introducido puede ser de tipo sentido" };
        case Message::PrimerCanBeAntisense:
            return { u"The primer can be AntiSense.", u"El primer introducido puede ser de tipo AntiSentido" };
        case Message::PrimerNotInSequence:
            return { u"The entered primer is not in the sequence",
                u"El primer que se ha incluido en las condiciones no está en la secuencia" };
        case Message::NoPairAsSense:
            return {
                u"Using that primer as sense, no pair of primers were found in the sequence with these conditions. "
                u"Increase the distance of the PCR product",
                u"Usando el primer como uno de sentido, no se han encontrado pares de cebadores con esas condiciones. "
                u"Incremente la distancia de los productos de PCR"
            };
        case Message::ComboHelp:
            return { u"Click the help menu up in the form", u"Click el menu de ayuda arriba" };
        case Message::SaveEmpty:
            return { u"There is no sequence; write or paste one sequence in the text frame. ",
                u"No hay secuencia; escriba o pegue una secuencia en el marco de texto. " };
        case Message::PasteInLists:
            return { u"Paste can not be done in lists", u"No es posible pegar en las listas" };
        case Message::NotNucleotides:
            return { u"Yarwick detected that the text contains characters that are neither nucleotides nor aminoacids. "
                     u"Sorry, this text can not be used in the application",
                u"Yarwick detecta que el texto contiene caracteres que no pertenece a un ácido nucleico o a una "
                u"proteína. Este texto no puede ser usado en la aplicación" };
        case Message::MayBeAminoAcids:
            return {
                u"Yarwick detected that the sequence may be made up of aminoacids. Sorry, this text can not be used "
                u"in the application",
                u"Yarwick detecta que la secuencia puede ser de aminoácidos.  Este texto no puede ser usado en la "
                u"aplicación"
            };
        // The count of 1054 nucleotides in both halves matches the length of the example template
        // that the window loads with this message.
        case Message::ExampleLoaded:
            return {
                u"This is a sequence of 1054 nucleotides. The primer conditions are allready fixed in the example. "
                u"Just click the button: Find Pairs of Primers to see the results.",
                u"Esta es una secuencia de 1054 nucleotidos. Las condiciones del cebador ya están fijadas en este "
                u"ejemplo. Solo queda hacer click en el botón: Encontrar Pares de Cebadores para ver resultados."
            };
        case Message::RunFirst:
            return { u"Please run the application to find primers",
                u"Por favor corra la aplicación para encontrar primers" };
        case Message::EnterSearchText:
            return { u"Please enter the nucleotide sequence of the primer you search",
                u"Por favor introduzca la secuencia de nucleotidos del cebador que busca" };
        case Message::NotInList:
            return { u"That primer is not in the list", u"Ese primer no está en la lista" };
        case Message::MaySelectPrimers:
            return { u"You may also select primers to analysis clicking on any list",
                u"También puede seleccionar primers para el análisis haciendo click en cualquier lista" };
        case Message::AnalyzeSelected:
            return { u"Do you want to analyze selected primers?", u"¿Quiere analizar los cebadores seleccionados?" };
        // The limit of 2000000 is written into both texts rather than taken from a setting, so a
        // different limit means editing both halves.
        case Message::TooManyPairs:
            return { u"More than 2000000 pairs of primers were found; only the first 2000000 are listed. Narrow the "
                     u"conditions",
                u"Se han encontrado más de 2000000 pares de cebadores; solo se listan los primeros 2000000. "
                u"Restrinja las condiciones" };
        }
        // Reached only for a value outside the enumerators, such as an integer cast to Message.
        // Both halves are then empty, so messageText returns an empty text and no message is
        // shown.
        return { u"", u"" };
    }

} // namespace

// The flag is compared exactly and case-sensitively, so "en" or "EN" gives an empty text just like
// an unknown flag.
QString messageText(Message message, const QString &language)
{
    const Texts t = texts(message);
    if (language == u"En")
        return QString::fromUtf16(t.en);
    if (language == u"Es")
        return QString::fromUtf16(t.es);
    return {};
}

QString messageCaption(Message message)
{
    // Only the two type-check messages, which judge the pasted text itself, get the other caption.
    // Every other message, the empty-input ones included, uses the primer caption.
    if (message == Message::NotNucleotides || message == Message::MayBeAminoAcids)
        return QStringLiteral("Yarwick");
    return QStringLiteral("YWKPrimer");
}

QString sequenceEmptyText(int number)
{
    // This text does not go through the language flag, so it stays English whatever language the
    // window uses. %1 takes the number exactly as passed, in decimal.
    return QStringLiteral("Sequence %1 is empty").arg(number);
}

} // namespace yarwick::primers
