/*
 * Holds the program-wide language in one lazily created LanguageService and offers lookups built
 * on it: flag texts, text-table rows, and caption tables applied to a window's children. set()
 * emits changed only on a real change. Every text() overload ends in TextPair::choose with a bool.
 * followLanguage does nothing while the language is Unset.
 */
#include "gui/platform/language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace yarwick::platform {

void LanguageService::set(Language language)
{
    // Setting the same language again emits nothing, so handlers connected to changed do not run
    // twice.
    if (language == m_current)
        return;
    m_current = language;
    emit changed(language);
}

LanguageService &languageService()
{
    // A function-local static, created on first use: one instance for the whole program.
    static LanguageService service;
    return service;
}

Language language()
{
    return languageService().current();
}

void setLanguage(Language language)
{
    languageService().set(language);
}

void followLanguage(const std::function<void(bool spanish)> &apply)
{
    // While the language is Unset, apply is not called at all, so a window keeps whatever texts it
    // already has.
    if (language() != Language::Unset)
        apply(language() == Language::Spanish);
}

QString languageFlag(Language language)
{
    switch (language) {
    case Language::English:
        return QStringLiteral("En");
    case Language::Spanish:
        return QStringLiteral("Es");
    case Language::Unset:
        break;
    }
    // Unset, like any value outside the enum, falls through to the design text.
    return QStringLiteral("IDIOMA");
}

Language languageOfFlag(const QString &flag)
{
    if (flag == QLatin1String("Es"))
        return Language::Spanish;
    if (flag == QLatin1String("En"))
        return Language::English;
    return Language::Unset;
}

// Unset counts as English here, because spanish() is true only for Spanish.
QString text(const TextPair &pair)
{
    return text(pair, spanish());
}

QString text(const TextPair &pair, bool spanish)
{
    return pair.choose(spanish).toString();
}

QString text(const TextPair &pair, Language language)
{
    return text(pair, language == Language::Spanish);
}

namespace {
    void setControlText(QWidget *control, const QString &text)
    {
        // The kinds are tried in order. A widget of none of these kinds, or a combo box that is
        // not editable, is left unchanged without a warning.
        if (auto *b = qobject_cast<QAbstractButton *>(control))
            b->setText(text);
        else if (auto *l = qobject_cast<QLabel *>(control))
            l->setText(text);
        else if (auto *g = qobject_cast<QGroupBox *>(control))
            g->setTitle(text);
        else if (auto *e = qobject_cast<QLineEdit *>(control))
            e->setText(text);
        else if (auto *c = qobject_cast<QComboBox *>(control); c && c->isEditable())
            c->setEditText(text);
    }
}

void applyCaptionTexts(QWidget *window, std::span<const CaptionText> table, bool spanish)
{
    for (const CaptionText &c : table) {
        const QStringView chosen = spanish ? c.spanish : c.english;
        // A null text skips the row. An empty but non-null text still clears the control.
        if (chosen.isNull())
            continue;
        const QString text = chosen.toString();
        // An empty control name marks the row for the window's own caption.
        if (c.control.isEmpty()) {
            window->setWindowTitle(text);
            continue;
        }
        // findChild searches all descendants recursively and takes the first widget with that
        // object name. A name with no match only logs a warning.
        if (auto *w = window->findChild<QWidget *>(c.control.toString()))
            setControlText(w, text);
        else
            qWarning("%s: no control %s for its caption", qPrintable(window->objectName()),
                qPrintable(c.control.toString()));
    }
}

} // namespace yarwick::platform
