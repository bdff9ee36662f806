#pragma once
// The windows a restriction window opens for itself (reports, the user
// enzyme, the laboratory list, the vector sets) act on that window: each
// opens a new one of its kind, made current, that keeps it as its opener.
// The composition root registers how each is reached, so the restriction
// window includes none of their headers; an empty opener does nothing.

#include "core/restriction/vectorsets.h"
#include "gui/platform/toolwindow.h"
#include "gui/restriction/restrictiontarget.h"

#include <QPointer>
#include <functional>
#include <type_traits>

namespace yarwick::restriction {

struct EnzymeReport;
struct RestrictionSnapshot;
struct SitesLists;

struct Companions {
    /// One companion of every kind made for a new restriction window, the
    /// current ones of their kinds, acting on it.
    std::function<void(RestrictionTarget *target)> createFor;
    /// The restriction window closes: the report or user enzyme window in
    /// front closes with it, the user enzyme and vector windows are let go.
    std::function<void()> closeWithTarget;
    std::function<void(RestrictionTarget *target)> userEnzyme;
    std::function<void(RestrictionTarget *target)> laboratoryList;
    std::function<void(RestrictionTarget *target, VectorKind kind)> vectorSet;
    std::function<void(RestrictionTarget *target, const EnzymeReport &report)> enzymeReport;
    std::function<void(RestrictionTarget *target, const SitesLists &lists, const QString &stateText)> sitesReport;
    std::function<void(const RestrictionSnapshot &source)> graph;
    std::function<void(const RestrictionSnapshot &source)> gel;
};

/// The one table of the restriction windows' openers.
Companions &companions();

/// A new companion of the kind acting on the restriction window; prepare
/// runs after the opener is set and before the window is shown.
template <class T>
T *openCompanion(QPointer<T> &reference, RestrictionTarget *opener,
    const std::type_identity_t<std::function<void(T &)>> &prepare = {})
{
    return platform::openWindow<T>(reference, platform::Reuse::New, [opener, &prepare](T &w) {
        w.Opener = opener;
        if (prepare)
            prepare(w);
    });
}

} // namespace yarwick::restriction
