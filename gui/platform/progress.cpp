/*
 * Sends a command's progress either to an installed responder or to a window-modal dialog that
 * opens only after the command has run a second. report() clamps the fraction, skips all reporting
 * during a drag, throttles repaints, and once cancelled keeps returning false. callback() wraps
 * report() for core code.
 */
#include "gui/platform/progress.h"

#include "gui/platform/dragging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <algorithm>
#include <utility>

namespace yarwick::platform {

namespace {
    ProgressResponder *g_responder = nullptr;

    // A box that opens for less than this would only flicker.
    constexpr qint64 kShowAfterMs = 1000;
    // Between two repaints the command runs undisturbed.
    constexpr qint64 kRepaintEveryMs = 50;
    // The dialog runs from 0 to kSteps, so a fraction of 0.4567 shows as step 456.
    constexpr int kSteps = 1000;
}

struct Progress::Box {
    QElapsedTimer clock;
    std::unique_ptr<QProgressDialog> dialog;
};

ProgressResponder *setProgressResponder(ProgressResponder *responder)
{
    // The swap leaves the previous responder in the argument, which is then returned.
    std::swap(g_responder, responder);
    return responder;
}

Progress::Progress(QWidget *parent, QString label)
    : m_parent(parent)
    , m_label(std::move(label))
    , m_box(std::make_unique<Box>())
{
    // The delay counts from construction, not from the first report.
    m_box->clock.start();
}

Progress::~Progress() = default;

bool Progress::report(double fraction)
{
    if (m_cancelled)
        return false;
    if (handlingDrag())
        return true;
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (g_responder) {
        m_cancelled = !g_responder->report(m_label, fraction);
        return !m_cancelled;
    }
    const qint64 now = m_box->clock.elapsed();
    if (now < kShowAfterMs)
        return true;
    // m_lastShownMs is -1 until the first repaint; after one at 1200 ms, a report at 1230 ms
    // returns without touching the dialog.
    if (m_lastShownMs >= 0 && now - m_lastShownMs < kRepaintEveryMs)
        return true;
    m_lastShownMs = now;
    if (!m_box->dialog) {
        m_box->dialog = std::make_unique<QProgressDialog>(m_label, QObject::tr("Cancel"), 0, kSteps, m_parent);
        m_box->dialog->setWindowModality(Qt::WindowModal);
        m_box->dialog->setMinimumDuration(0);
        m_box->dialog->setAutoClose(false);
        m_box->dialog->setAutoReset(false);
        m_box->dialog->show();
    }
    // A window-modal box processes events as its value changes; that is
    // where a press of Cancel arrives.
    m_box->dialog->setValue(static_cast<int>(fraction * kSteps));
    QCoreApplication::processEvents();
    m_cancelled = m_box->dialog->wasCanceled();
    return !m_cancelled;
}

std::function<bool(double)> Progress::callback()
{
    // It captures this, so it must not be called once the Progress is gone.
    return [this](double fraction) { return report(fraction); };
}

} // namespace yarwick::platform
