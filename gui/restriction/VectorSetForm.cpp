/*
 * Builds one vector-set window from its kind's set and design tables: two cut buttons around a
 * disabled list of the set's entries, all on a gradient background label. Before a window opens,
 * openerAllows checks the restriction window's shown text with vectorOpenCheck. It either refuses
 * with a message or releases the vector button. Both cut buttons go through cut, which asks
 * vectorCutPlan whether to refuse and whether to hide. If the plan does not refuse, cut passes the
 * set's tag and selection to the opener's cutVector.
 */
#include "gui/restriction/VectorSetForm.h"

#include "core/windowrules/restrictiontexts.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace yarwick;

// m_set and m_design are references, so the tables that vectorSet and vectorWindow return must
// outlive the window.
VectorSetForm::VectorSetForm(restriction::VectorKind kind, QWidget *parent)
    : ToolWindow(restriction::vectorWindow(kind).shape, parent)
    , m_set(restriction::vectorSet(kind))
    , m_design(restriction::vectorWindow(kind))
{
    const auto button = [this](const char *name, const char *text, int width) {
        auto *b = new QPushButton(QString::fromLatin1(text));
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(true);
        // Every button is 42 pixels high. Cut lineal is 242 wide, and Cut circular takes its width
        // from the design.
        b->setFixedSize(width, 42);
        platform::styleWidget(b, platform::pixelFont(QStringLiteral("Verdana"), 16, true, true),
            QStringLiteral("QPushButton { background: %1; }").arg(platform::skyBlue()));
        return b;
    };
    BtnCutLineal = button("BtnCutLineal", "Cut lineal", 242);
    BtnCutCircular = button("BtnCutCircular", "Cut circular", m_design.cutCircularWidth);

    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    for (QStringView item : m_set.shownList)
        ListBox1->addItem(item.toString());
    // The list only shows the set. It is disabled so nothing can be picked, and the style keeps it
    // white and navy instead of grayed.
    ListBox1->setEnabled(false);
    platform::styleWidget(ListBox1, platform::pixelFont(QStringLiteral("Verdana"), 16),
        QStringLiteral("QListWidget, QListWidget:disabled { background: white; color: navy; }"));

    // The background label carries the window's colour; the controls sit on it.
    AdvSmoothLabel2 = new QLabel;
    AdvSmoothLabel2->setObjectName(QStringLiteral("AdvSmoothLabel2"));
    AdvSmoothLabel2->setAutoFillBackground(true);
    AdvSmoothLabel2->setStyleSheet(QStringLiteral("#AdvSmoothLabel2 { background: qlineargradient(x1:0, y1:0, "
                                                  "x2:0, y2:1, stop:0 white, stop:1 #b9d7f5); }"));
    auto *column = new QVBoxLayout(AdvSmoothLabel2);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(BtnCutLineal, 0, Qt::AlignHCenter);
    column->addWidget(ListBox1, 1);
    column->addWidget(BtnCutCircular, 0, Qt::AlignHCenter);
    body()->setContentsMargins(0, 0, 0, 0);
    body()->addWidget(AdvSmoothLabel2, 1);

    // placeCentred repeats this resize before centring, so a reopened window comes back at its
    // designed size.
    resize(m_design.clientSize);
    connect(BtnCutLineal, &QPushButton::clicked, this, &VectorSetForm::BtnCutLinealClick);
    connect(BtnCutCircular, &QPushButton::clicked, this, &VectorSetForm::BtnCutCircularClick);
    startUp();
}

VectorSetForm::~VectorSetForm() = default;

void VectorSetForm::placeCentred()
{
    resize(m_design.clientSize);
    platform::centreOnScreen(this);
}

bool VectorSetForm::openerAllows(restriction::RestrictionTarget *restriction)
{
    // A null restriction window refuses quietly, without a message.
    if (!restriction)
        return false;
    // No sequence informs the user and hides the vector panel. A shown map informs the user and
    // lifts all buttons through FuncionAllButtonsUpClick. Both refuse, and only Open falls
    // through.
    switch (restriction::vectorOpenCheck(restriction->shownTextForChecks())) {
    case restriction::VectorOpenCheck::NoSequence:
        platform::inform(restriction::kVectorNoSequenceCaption.toString(), restriction::kVectorNoSequence.toString());
        restriction->hideVectorPanel();
        return false;
    case restriction::VectorOpenCheck::MapShown:
        platform::inform(restriction::kVectorReloadCaption.toString(), restriction::kVectorReload.toString());
        restriction->FuncionAllButtonsUpClick();
        return false;
    case restriction::VectorOpenCheck::Open:
        break;
    }
    restriction->releaseVectorButton();
    return true;
}

void VectorSetForm::hideVectorPanel(restriction::RestrictionTarget *restriction)
{
    restriction->hideVectorPanel();
}

void VectorSetForm::ButtonIDIOMAClick()
{
    takeLanguage();
}

void VectorSetForm::BtnCutLinealClick()
{
    cut(restriction::VectorCut::Lineal);
}

void VectorSetForm::BtnCutCircularClick()
{
    cut(restriction::VectorCut::Circular);
}

void VectorSetForm::cut(restriction::VectorCut kind)
{
    restriction::RestrictionTarget *r = Opener;
    // noSequence is true when the opener is gone or its shown text is empty. The plan decides from
    // it together with the cut kind.
    const bool noSequence = !r || r->shownTextForChecks().isEmpty();
    const restriction::VectorCutPlan plan = restriction::vectorCutPlan(kind, noSequence);
    if (plan.refused) {
        platform::inform(restriction::kHandOverCaption.toString(), platform::text(restriction::kFirstLoadSequence));
    } else {
        // The last argument is true only for a lineal cut, and false for a circular one.
        r->cutVector(m_set.tag.toString(), restriction::vectorSelection(m_set), kind == restriction::VectorCut::Lineal);
    }
    // Hiding follows the plan on its own terms, whether or not the cut was refused.
    if (plan.hideWindow)
        hide();
}

void VectorSetForm::BtnEnzimasClick()
{
    restriction::RestrictionTarget *r = Opener;
    // Without an opener there is nothing to select in, so the click does nothing.
    if (!r)
        return;
    r->selectVectorEntries(restriction::vectorSelection(m_set));
}
