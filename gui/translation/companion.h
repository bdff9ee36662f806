#pragma once
// What the translation window's companions (its graph and its reading-frame
// window) share: the frames they read, the language they take with them,
// their screen fit and the one way they open.

#include "gui/platform/toolwindow.h"
#include "gui/translation/framesource.h"

#include <QPointer>

#include <functional>

/// A companion's shape: its caption, captions and designed size, fitted by
/// the translation window's own screen rule and shown maximised.
yarwick::platform::WindowShape companionShape(QString caption, std::span<const yarwick::CaptionText> captions,
    QSize designedSize, yarwick::platform::WindowShape::Menus menus = yarwick::platform::WindowShape::Menus::None);

class TranslationCompanion : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    /// Where this window reads its frames.
    void setSource(FrameSource source) { m_source = std::move(source); }
    /// The window the frames come from (nothing once it is gone).
    const QObject *source() const { return m_source.window(); }
    /// The scale the screen fit gave the window, in percent.
    int appliedScale() const { return m_scale; }

protected:
    TranslationCompanion(const yarwick::platform::WindowShape &shape, QWidget *parent);

    /// The start-up, once the controls exist: the shape's screen fit and
    /// the show step.
    void startCompanion(std::function<void()> showStep);
    /// The shape's screen fit (applied once; later calls only read it again).
    void fitCompanion();
    /// The companion's language step: it follows the translation window
    /// into Spanish, never back. True when the window reads Spanish now.
    bool followSourceIntoSpanish();
    /// The source's frames as they stand; nothing once it is gone.
    std::optional<TranslationFrames> sourceFrames() const { return m_source.frames(); }

    /// A new companion of T on the translation window's frames, made the
    /// kind's current window, through its creation step and shown.
    template <class T> static T *openOn(QPointer<T> &reference, const FrameSource &source)
    {
        return yarwick::platform::openWindow<T>(reference, yarwick::platform::Reuse::New, [&source](T &w) {
            w.setSource(source);
            w.FormCreate();
        });
    }

private:
    FrameSource m_source;
    int m_scale = 100;
};
