#pragma once
// Progress with a Cancel button for a command that can run longer than a
// second. The box appears only once the command has run for a second, so a
// short run shows nothing; Cancel stops the command at its next report and
// the window keeps what it had. Tests answer it through a responder. Work
// done while a drag event is handled shows no box and runs to its end: the
// box would take the mouse from the drag (see dragging.h).

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace yarwick::platform {

/// Stands in for the user at a progress box: each report is passed on, and
/// answering false presses Cancel.
class ProgressResponder {
public:
    virtual ~ProgressResponder() = default;
    virtual bool report(const QString &label, double fraction) = 0;
};

/// Installs a responder (nullptr restores the real box); returns the old one.
ProgressResponder *setProgressResponder(ProgressResponder *responder);

/// One command's progress. Pass callback() to a core function that takes a
/// progress report (a fraction from 0 to 1, false back to stop). The box
/// closes when this object goes.
class Progress {
public:
    Progress(QWidget *parent, QString label);
    ~Progress();
    Progress(const Progress &) = delete;
    Progress &operator=(const Progress &) = delete;

    /// Reports how far the command is; false once the user has cancelled.
    bool report(double fraction);
    bool cancelled() const { return m_cancelled; }
    std::function<bool(double)> callback();

private:
    struct Box;
    QWidget *m_parent;
    QString m_label;
    std::unique_ptr<Box> m_box;
    bool m_cancelled = false;
    qint64 m_lastShownMs = -1;
};

} // namespace yarwick::platform
