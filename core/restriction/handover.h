#pragma once

// Texts shared by the windows that hand an enzyme selection to the
// restriction window (laboratory list, cloning-vector sets).

#include <QStringView>

namespace yarwick::restriction {

// A text in the program's two languages, chosen by a language flag.
struct TextPair {
    QStringView english;
    QStringView spanish;

    // Spanish when the flag reads "Es", English otherwise.
    QStringView in(QStringView languageFlag) const { return languageFlag == u"Es" ? spanish : english; }
};

// A control's caption in English (as designed) and in Spanish.
struct CaptionText {
    QStringView control; // object name; "" for the window's own caption
    QStringView english;
    QStringView spanish;
};

// The restriction window has no sequence to cut (caption "Yarwick").
inline constexpr TextPair kFirstLoadSequence { u"Please, first load one sequence in the program of Restriction ",
    u"Cargue primero una secuencia en el programa de restricci\u00f3n " };
inline constexpr QStringView kHandOverCaption = u"Yarwick";

} // namespace yarwick::restriction
