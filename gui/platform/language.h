#pragma once
// The program's language: one value the main window's flag buttons set and
// every other window reads, with a signal for windows that follow it. A
// window that keeps a language of its own keeps it as a Language and writes
// its flag text ("En", "Es") from it; this service is where it learns what
// to copy.

#include "core/windowrules/captions.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <span>

class QWidget;

namespace yarwick::platform {

enum class Language {
    Unset, ///< before the main window chose one
    English,
    Spanish,
};

class LanguageService : public QObject {
    Q_OBJECT
public:
    Language current() const { return m_current; }
    void set(Language language);

signals:
    void changed(yarwick::platform::Language language);

private:
    Language m_current = Language::Unset;
};

/// The one service of the program.
LanguageService &languageService();

Language language();
void setLanguage(Language language);
inline bool spanish()
{
    return language() == Language::Spanish;
}

/// Runs apply(true) when the language is Spanish, apply(false) when it is
/// English, and nothing before one is chosen.
void followLanguage(const std::function<void(bool spanish)> &apply);

/// The flag text a window holds for a language: "En", "Es", and "IDIOMA"
/// (the main window's design text) while none is chosen.
QString languageFlag(Language language);
/// The language a flag text names; any other text is Unset.
Language languageOfFlag(const QString &flag);

/// The one way a text is chosen: a row of a text table in the program's
/// language, or in a given one (a window that keeps its own flag).
QString text(const TextPair &pair);
QString text(const TextPair &pair, bool spanish);
/// The same for a window that keeps its own language.
QString text(const TextPair &pair, Language language);

/// The same for a caption table kept as data: each control is found among
/// the window's children by its object name; the row without a name is the
/// window's own caption. A null text leaves the control alone. Line edits
/// and editable combo boxes take the text as what they show.
void applyCaptionTexts(QWidget *window, std::span<const CaptionText> table, bool spanish);

} // namespace yarwick::platform
