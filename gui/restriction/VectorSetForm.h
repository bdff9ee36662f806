#pragma once
// The cloning-vector enzyme sets: six small windows of one family, each
// listing the enzymes of one vector's cloning site and applying them to the
// restriction window that created it. They keep their designed size.

#include "core/restriction/vectorsets.h"
#include "gui/platform/toolwindow.h"
#include "gui/restriction/companions.h"
#include "gui/restriction/vectorwindows.h"

#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;

class VectorSetForm : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    VectorSetForm(yarwick::restriction::VectorKind kind, QWidget *parent = nullptr);
    ~VectorSetForm() override;

    /// The restriction window's vector button: checks that window (a loaded
    /// sequence, no text map shown), then opens a new window of the kind,
    /// current and shown at its designed size in the middle of the screen,
    /// acting on that restriction window. Null when the check refused.
    template <class T> static T *open(yarwick::restriction::RestrictionTarget *restriction, QPointer<T> &reference)
    {
        if (!openerAllows(restriction))
            return nullptr;
        T *w = yarwick::restriction::openCompanion(reference, restriction, [](T &v) { v.placeCentred(); });
        hideVectorPanel(restriction);
        return w;
    }

    const yarwick::restriction::VectorSet &set() const { return m_set; }
    const yarwick::restriction::VectorWindow &design() const { return m_design; }

    /// The restriction window that created this one; it acts on that window.
    yarwick::restriction::TargetRef Opener;

    QPushButton *BtnCutLineal = nullptr;
    QListWidget *ListBox1 = nullptr; ///< the set as shown (fixed text, not selectable)
    QPushButton *BtnCutCircular = nullptr;
    QLabel *AdvSmoothLabel2 = nullptr; ///< background label

    /// The language step, also run at every show.
    void ButtonIDIOMAClick();
    void BtnCutLinealClick();
    void BtnCutCircularClick();
    /// Selects exactly the set's enzymes in the restriction window.
    void BtnEnzimasClick();

    /// The window at its designed size, in the middle of the screen.
    void placeCentred();

private:
    static bool openerAllows(yarwick::restriction::RestrictionTarget *restriction);
    static void hideVectorPanel(yarwick::restriction::RestrictionTarget *restriction);
    void cut(yarwick::restriction::VectorCut kind);

    const yarwick::restriction::VectorSet &m_set;
    const yarwick::restriction::VectorWindow &m_design;
};
