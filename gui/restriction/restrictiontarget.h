#pragma once
// What the windows a restriction window opens for itself (laboratory list,
// user enzyme, vector sets, reports) may read of it and run on it: a narrow
// interface, so that none of them depends on the restriction window itself.

#include "core/restriction/site_search.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <span>

namespace yarwick::restriction {

class RestrictionTarget {
public:
    virtual ~RestrictionTarget() = default;

    /// The window behind the target, whose end ends the target.
    virtual QObject *targetObject() = 0;

    /// What the refusal checks read of the text shown (see TForm2).
    virtual QString shownTextForChecks() const = 0;
    /// The kept copy: the loaded sequence, cleaned and upper case.
    virtual QString keptCopy() const = 0;
    /// The source line (path or "Sequence n") and the state line of the
    /// last cut, as printouts name them.
    virtual QString sourceText() const = 0;
    virtual QString stateText() const = 0;

    /// The kept copy back on show in place of a map.
    virtual void showKeptCopy() = 0;
    /// The laboratory list's linear cut: the given entries chosen, the kept
    /// copy on show, the result list cleared and "Cut lineal" run.
    virtual void cutLinealWith(std::span<const SelectionState> states) = 0;
    /// The laboratory list's circular cut.
    virtual void cutCircularWith(std::span<const SelectionState> states) = 0;
    /// The cut with an enzyme the catalogue lacks.
    virtual void BitEditEnzymeClick(const QString &site, const QString &name) = 0;

    // What a vector window does to its restriction window.
    virtual void hideVectorPanel() = 0;
    virtual void releaseVectorButton() = 0;
    virtual void FuncionAllButtonsUpClick() = 0;
    virtual void selectVectorEntries(std::span<const SelectionState> states) = 0;
    virtual void cutVector(const QString &tag, std::span<const SelectionState> states, bool linear) = 0;
};

/// A companion's hold on its target: empty once the target's window is gone.
class TargetRef {
public:
    TargetRef() = default;
    TargetRef(RestrictionTarget *target)
        : m_target(target)
        , m_alive(target ? target->targetObject() : nullptr)
    {
    }

    RestrictionTarget *get() const { return m_alive ? m_target : nullptr; }
    RestrictionTarget *operator->() const { return get(); }
    operator RestrictionTarget *() const { return get(); }
    /// The window behind the target, as the kind of window it is.
    template <class Window> operator QPointer<Window>() const
    {
        return QPointer<Window>(qobject_cast<Window *>(m_alive.data()));
    }

private:
    RestrictionTarget *m_target = nullptr;
    QPointer<QObject> m_alive;
};

/// The current restriction window as a target, if there is one: where a
/// companion without an opener sends its hand-overs.
RestrictionTarget *currentTarget();

} // namespace yarwick::restriction
