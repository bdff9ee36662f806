#pragma once
// What a translation window hands its graph and reading-frame windows: its
// frames and what they show, read afresh each time a companion loads them,
// and nothing once the translation window is gone. The companions never see
// the window itself.

#include "core/translation/frametext.h"
#include "gui/platform/language.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

/// A translation window's frames as they stand.
struct TranslationFrames {
    yarwick::translation::CompactFrames frames; ///< frames 1 to 3, one cell text each
    QString cellCode; ///< "1Code" or "3Code"
    QString graphChoice; ///< the frames the graph draws: "Uno", "Dos", "Tres" or "All"
    QString translationSource; ///< the text the last translation read
    QString editorText; ///< the sequence editor's text now
    QString path; ///< the sequence's file path
    yarwick::platform::Language language = yarwick::platform::Language::Unset; ///< the translation window's
};

/// Where a companion reads its frames.
class FrameSource {
public:
    FrameSource() = default;
    /// window: the translation window (only watched, never used); read:
    /// its frames, asked only while the window lives.
    FrameSource(const QObject *window, std::function<TranslationFrames()> read)
        : m_window(window)
        , m_read(std::move(read))
    {
    }

    /// The frames now; nothing once the window is gone.
    std::optional<TranslationFrames> frames() const
    {
        if (!m_window || !m_read)
            return std::nullopt;
        return m_read();
    }
    /// The window the frames come from, for telling sources apart.
    const QObject *window() const { return m_window.data(); }

private:
    QPointer<const QObject> m_window;
    std::function<TranslationFrames()> m_read;
};
