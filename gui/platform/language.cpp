#include "gui/platform/language.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace yarwick::platform {

void LanguageService::set(Language language)
{
    if (language == m_current)
        return;
    m_current = language;
    emit changed(language);
}

LanguageService &languageService()
{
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

void applyCaptions(const CaptionTable &table, bool spanish)
{
    for (const Caption &c : table) {
        const char *utf8 = spanish ? c.es : c.en;
        if (!utf8 || !c.control)
            continue;
        const QString text = QString::fromUtf8(utf8);
        if (auto *b = qobject_cast<QAbstractButton *>(c.control))
            b->setText(text);
        else if (auto *l = qobject_cast<QLabel *>(c.control))
            l->setText(text);
        else if (auto *g = qobject_cast<QGroupBox *>(c.control))
            g->setTitle(text);
    }
}

} // namespace yarwick::platform
