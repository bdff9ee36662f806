/*
 * Gives the translation window's companions one common shape and the start-up, fit and language
 * steps built on ToolWindow. Each fit step records the percent the screen fit reports, so
 * appliedScale can return it later.
 */
#include "gui/translation/companion.h"

#include "gui/platform/language.h"

using namespace yarwick;

// The designed size is passed through unchanged for the staged fit to scale from.
platform::WindowShape companionShape(
    QString caption, std::span<const CaptionText> captions, QSize designedSize, platform::WindowShape::Menus menus)
{
    return {
        .caption = std::move(caption),
        .captions = captions,
        .designedSize = designedSize,
        .fit = platform::stagedFit<80>,
        .menus = menus,
        // Both companions are designed maximised; whichever window opens
        // them, they take the whole screen as the translation window does.
        .showing = platform::Showing::Maximized,
    };
}

TranslationCompanion::TranslationCompanion(const platform::WindowShape &shape, QWidget *parent)
    : ToolWindow(shape, parent)
{
    // Every companion starts in English. followSourceIntoSpanish can switch it later; nothing here
    // switches it back.
    setLanguage(platform::Language::English);
}

void TranslationCompanion::startCompanion(std::function<void()> showStep)
{
    m_scale = startUp(std::move(showStep)).percent;
}

void TranslationCompanion::fitCompanion()
{
    m_scale = fitToShape().percent;
}

bool TranslationCompanion::followSourceIntoSpanish()
{
    const std::optional<TranslationFrames> frames = sourceFrames();
    // The call returns false when the source is gone or not Spanish, and it leaves the texts as
    // they are.
    if (!frames || frames->language != platform::Language::Spanish)
        return false;
    setLanguageTexts(true);
    return true;
}
