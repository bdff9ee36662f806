#pragma once
// Texts in the program's two languages: messages chosen by a language flag
// and the captions a window's language step sets on its controls.

#include <QStringView>

namespace yarwick {

/// A text in the program's two languages, chosen by a language flag.
struct TextPair {
    QStringView english;
    QStringView spanish;

    /// Spanish when the flag reads "Es", English otherwise.
    QStringView in(QStringView languageFlag) const { return languageFlag == u"Es" ? spanish : english; }
    /// Spanish when spanish is set (a window that keeps its flag as a bool).
    QStringView choose(bool spanish_) const { return spanish_ ? spanish : english; }
};

/// A control's caption in English (as designed) and in Spanish.
struct CaptionText {
    QStringView control; ///< object name; "" for the window's own caption
    QStringView english;
    QStringView spanish;
};

} // namespace yarwick
