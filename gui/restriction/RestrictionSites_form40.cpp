/*
 * Shows the restriction sites of one cut: the cut positions and fragment sizes a restriction
 * window hands over, the state of that cut, and Print and Close buttons. open either refills the
 * sites window that already belongs to the same opener or makes a companion for that opener.
 * Either way showSites then copies the lists into m_lists, and printing reads that copy rather
 * than the list widgets. Printing builds a positions document and a fragments document from the
 * opener's current source and state text and sends both through one print call.
 */
#include "gui/restriction/RestrictionSites_form40.h"

#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/restriction/captiontables.h"
#include "gui/restriction/companions.h"
#include "gui/restriction/reportwindows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <array>

// Guarded pointer to the current sites window; once that window is destroyed it reads null, so
// open makes a new companion instead of reusing it.
QPointer<TForm40> Form40;

using namespace yarwick;
namespace rs = yarwick::restriction;
namespace rw = yarwick::restriction::reportwindows;

TForm40::TForm40(QWidget *parent)
    : ReportWindow(rs::kSitesWindowTitle, rs::sitesWindowCaptions(), QSize(573, 596), parent)
{
    buildControls();
    startUp();
}

TForm40 *TForm40::open(rs::RestrictionTarget *opener, const rs::SitesLists &lists, const QString &stateText)
{
    // A window's next cut refills its own sites window: a window left open
    // per cut would keep every earlier cut's rows of a long sequence alive.
    // The sites window of another restriction window stays as it is.
    TForm40 *w = Form40 && Form40->Opener.get() == opener ? platform::openWindow(Form40, platform::Reuse::Live)
                                                          : rs::openCompanion(Form40, opener);
    // Runs on both paths, so a reused window is refilled with this cut's lists and state.
    w->showSites(lists, stateText);
    return w;
}

void TForm40::buildControls()
{
    centralWidget()->setStyleSheet(QStringLiteral("background: white;"));

    AdvSmoothLabel4 = rw::caption(QStringLiteral("AdvSmoothLabel4"), QStringLiteral("Restriction sites"), 29);
    AdvSmoothLabel4->setStyleSheet(platform::headerBandSheet());
    ButtonCLOSE = new QPushButton(QStringLiteral("Close"));
    ButtonCLOSE->setObjectName(QStringLiteral("ButtonCLOSE"));
    ButtonPRINT2 = new QPushButton(QStringLiteral("Print"));
    ButtonPRINT2->setObjectName(QStringLiteral("ButtonPRINT2"));
    auto *buttons = platform::colouredPanel(QStringLiteral("Panel6"), QStringLiteral("red"));
    auto *buttonColumn = new QVBoxLayout(buttons);
    buttonColumn->setContentsMargins(2, 2, 2, 2);
    // Both buttons are checkable, and each click handler sets its own button back to unchecked.
    for (QPushButton *b : { ButtonCLOSE, ButtonPRINT2 }) {
        b->setCheckable(true);
        b->setMinimumSize(158, 38);
        b->setStyleSheet(QStringLiteral("background: #f0f0f0;"));
        buttonColumn->addWidget(b);
    }
    auto *head = new QHBoxLayout;
    head->addWidget(AdvSmoothLabel4, 1, Qt::AlignTop);
    head->addWidget(buttons);
    body()->addLayout(head);

    Label7 = rw::caption(QStringLiteral("Label7"), QStringLiteral("Lineal"), 20);
    body()->addWidget(Label7);

    AdvSmoothLabel5
        = rw::caption(QStringLiteral("AdvSmoothLabel5"), QStringLiteral("Position of the restriction cuts"), 16);
    AdvSmoothLabel2
        = rw::caption(QStringLiteral("AdvSmoothLabel2"), QStringLiteral("Size of the restriction fragments"), 16);
    ListBox2 = new rw::LineList(QStringLiteral("ListBox2"), 16);
    ListBox1 = new rw::LineList(QStringLiteral("ListBox1"), 16);
    auto *lists = new QGridLayout;
    lists->addWidget(AdvSmoothLabel5, 0, 0);
    lists->addWidget(ListBox2, 1, 0);
    lists->addWidget(AdvSmoothLabel2, 0, 1);
    lists->addWidget(ListBox1, 1, 1);
    // Stretch factor 1 gives the window's spare height to the two lists rather than to the header
    // or the state caption.
    body()->addLayout(lists, 1);

    connect(ButtonCLOSE, &QPushButton::clicked, this, &TForm40::ButtonCLOSEClick);
    connect(ButtonPRINT2, &QPushButton::clicked, this, &TForm40::ButtonPRINT2Click);
}

void TForm40::showSites(const rs::SitesLists &lists, const QString &stateText)
{
    // Kept by value: printing reads this copy, so it prints the lists this window shows, whatever
    // the opener computes afterwards.
    m_lists = lists;
    ListBox2->setLines(lists.positions);
    ListBox1->setLines(lists.fragments);
    Label7->setText(stateText);
}

void TForm40::ButtonPRINT2Click()
{
    // Both are cleared first, so after a print for which printDocuments returns false they hold
    // nothing rather than an earlier print's text.
    RichEdit1.clear();
    RPrint.clear();
    // Both documents name the source and state of the window this one was
    // opened from, even when another restriction window is current by now.
    const QString source = Opener ? Opener->sourceText() : QString();
    const QString state = Opener ? Opener->stateText() : QString();
    const QStringList positions = rs::sitesPositionsDocument(source, state, m_lists.positions);
    const QStringList fragments = rs::sitesFragmentsDocument(source, state, m_lists.fragments);
    QTextDocument first;
    platform::fillReport(first, positions);
    QTextDocument second;
    platform::fillReport(second, fragments);
    // The positions document is handed over first and the fragments document second.
    const std::array<const QTextDocument *, 2> documents { &first, &second };
    const bool printed
        = platform::printDocuments(this, documents, rs::kSitesPrintTitle.toString(), QPageLayout::Portrait);
    // The button is unchecked whatever the print's outcome.
    ButtonPRINT2->setChecked(false);
    // Only a print that went through leaves its fragment lines and fragment print text here.
    if (printed) {
        RichEdit1 = rs::siteLines(m_lists.fragments);
        RPrint = fragments;
    }
}

void TForm40::ButtonCLOSEClick()
{
    ButtonCLOSE->setChecked(false);
    platform::releaseWindow(this);
}
