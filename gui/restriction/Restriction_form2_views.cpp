// The restriction window's commands that look at a finished cut: find in
// the editor, print, the graph, gel, report and sites windows, and the
// reading frames under the map.

#include "gui/restriction/Restriction_form2.h"

#include "core/restriction/commands.h"
#include "core/restriction/enzymereport.h"
#include "core/restriction/mapframes.h"
#include "core/restriction/sitesreport.h"
#include "gui/editor/texteditor.h"
#include "gui/launch/launch.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/windows.h"
#include "gui/restriction/companions.h"
#include "gui/restriction/mapview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

using namespace yarwick;
namespace rs = yarwick::restriction;

namespace {

// The toggle's caption after a frame follows the program's language.
constexpr TextPair kShowProteinCaption { u"Display protein", u"Mostrar proteína" };

} // namespace

// Creates the find dialog and connects the view commands; a table of button and member-function
// pairs lets one loop connect and enable all twelve buttons, so a new command needs only a new
// row. Running this a second time would make another dialog and connect each handler twice.
void TForm2::connectViewCommands()
{
    FindDialog1 = new platform::FindReplaceDialog(platform::FindReplaceDialog::Mode::Find, this);
    FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
    // Each press of the dialog's find button runs one search from the position left by the
    // previous one.
    connect(FindDialog1, &platform::FindReplaceDialog::findNext, this, &TForm2::FindDialog1Find);

    const struct {
        QPushButton *button;
        void (TForm2::*handler)();
    } wiring[] = {
        { AdvSmoothButton8, &TForm2::AdvSmoothButton8Click },
        { ButtonPRINT, &TForm2::ButtonPRINTClick },
        { BitGraphic, &TForm2::BitGraphicClick },
        { BitGel, &TForm2::BitGelClick },
        { BitBtn6, &TForm2::BitBtn6Click },
        { BtnReportEnzymes, &TForm2::BtnReportEnzymesClick },
        { BtnRestrictionSites, &TForm2::BtnRestrictionSitesClick },
        { BtnShowProtein, &TForm2::BtnShowProteinClick },
        { ButtonFrame1, &TForm2::ButtonFrame1Click },
        { ButtonFrame2, &TForm2::ButtonFrame2Click },
        { ButtonFrame3, &TForm2::ButtonFrame3Click },
        { ButtonClearFrame, &TForm2::ButtonClearFrameClick },
    };
    for (const auto &w : wiring) {
        connect(w.button, &QPushButton::clicked, this, w.handler);
        w.button->setEnabled(true);
    }
}

// Built anew on every call from the current label, sequence text, edit text and list, so a graph
// or gel window gets the cut as it stands when its button is pressed.
rs::RestrictionSnapshot TForm2::snapshot() const
{
    return { AdvSmoothLabel3->text(), RichEdit6, Edit6->text(), ListBox1 };
}

// ---------------------------------------------------------------------------
// Find

void TForm2::AdvSmoothButton8Click()
{
    // Starting a search resets both start points, the editor caret and the map offset, so the
    // first hit is the first from the top whichever pane is searched.
    m_editor->caretToStart();
    m_mapFindFrom = 0;
    FindDialog1->setFindText(QString());
    // The dialog is placed 50 pixels left of CheckListBox1 and 350 pixels below the top of
    // RichEdit1, both taken in screen coordinates.
    FindDialog1->move(CheckListBox1->mapToGlobal(QPoint(-50, 0)).x(), RichEdit1->mapToGlobal(QPoint(0, 350)).y());
    FindDialog1->show();
}

// Searches the map view when it is showing, otherwise the editor; the map search resumes from
// m_mapFindFrom and the editor search from the end of the current selection, so repeated presses
// walk forward through the text.
void TForm2::FindDialog1Find()
{
    const bool inView = mapInView();
    const rs::FindOptions options { FindDialog1->matchCase(), FindDialog1->wholeWord() };
    // A map in the view is searched where it is kept, never written out whole.
    const std::optional<rs::FindHit> hit = inView
        ? rs::findNext(m_mapView->map(), FindDialog1->findText(), m_mapFindFrom, options)
        : rs::findNext(m_editor->text(), FindDialog1->findText(), m_editor->selectionEnd(), options);
    // With no further hit the start point goes back to kFindRestartCaret, so the next press
    // searches from there again instead of repeating the failed search.
    if (!hit) {
        platform::inform(rs::kFindEndCaption.toString(), rs::kFindEndMessage.toString());
        if (inView) {
            m_mapFindFrom = rs::kFindRestartCaret;
            m_mapView->clearSelection();
        } else {
            m_editor->selectRange(rs::kFindRestartCaret, 0);
        }
        return;
    }
    // For a map hit at 120 with length 6, the next map search begins at 126.
    if (inView) {
        // The view selects whole lines; the next search starts after the hit.
        m_mapFindFrom = hit->start + hit->length;
        m_mapView->selectTextRange(hit->start, hit->length);
        m_mapView->setFocus();
        return;
    }
    // In the editor the selection itself carries the position: the end of this hit's selection is
    // where the next search begins.
    m_editor->selectRange(hit->start, hit->length);
    m_editor->focus();
    FindDialog1->keepClearOfSelection(RichEdit1);
}

// ---------------------------------------------------------------------------
// Print

void TForm2::ButtonPRINTClick()
{
    // RPrint keeps the joined text even when it is empty, before the empty case returns.
    const QStringList lines = rs::restrictionPrintLines(Edit6->text(), editorText());
    RPrint = lines.join(u'\n');
    if (lines.isEmpty()) {
        // The dialog is still offered, but an empty map prints no blank page.
        QPrinter printer;
        platform::execPrintDialog(this, printer);
        return;
    }
    // A block of the map (names, cut lines, bases, ruler) is one paragraph
    // that a page break never splits, so no name is parted from its cut.
    QTextDocument document;
    // The paragraphs are built from the same edit text and editor text as the lines above, so both
    // forms of the print agree.
    platform::fillReport(document, rs::restrictionPrintParagraphs(Edit6->text(), editorText()));
    platform::keepParagraphsOnOnePage(document);
    // The print toggle is released only when printing reports success; a cancelled dialog leaves
    // it pressed.
    if (platform::printDocument(this, document, rs::kRestrictionPrintTitle.toString(), QPageLayout::Portrait))
        ButtonPRINT->setChecked(false);
}

// ---------------------------------------------------------------------------
// Companion windows

void TForm2::BitGraphicClick()
{
    // The graph opens only for shown text that graphMayOpen accepts; an unset graph entry in
    // companions() leaves the click without effect.
    if (!rs::graphMayOpen(shownTextForChecks())) {
        platform::inform(rs::kGraphNeedsCutCaption.toString(), rs::kGraphNeedsCut.toString());
        return;
    }
    if (const auto &open = restriction::companions().graph)
        open(snapshot());
}

void TForm2::BitGelClick()
{
    // Same rule as the graph, with the gel's own check and message.
    if (!rs::gelMayOpen(shownTextForChecks())) {
        platform::inform(rs::kGelNeedsCutCaption.toString(), rs::kGelNeedsCut.toString());
        return;
    }
    if (const auto &open = restriction::companions().gel)
        open(snapshot());
}

void TForm2::BitBtn6Click()
{
    // Nothing is handed over: the RFLP window loads its own pair.
    launch::openWindow(launch::ToolWindow::Rflp);
}

void TForm2::BtnReportEnzymesClick()
{
    // reportRefusal picks one reason from the shown text and ListBox1, and the message shown is
    // chosen by that reason.
    const rs::ReportRefusal refusal = rs::reportRefusal(shownTextForChecks(), ListBox1);
    if (refusal != rs::ReportRefusal::None) {
        platform::inform(rs::kReportRefusalCaption.toString(), rs::reportRefusalMessage(refusal).toString());
        return;
    }
    if (const auto &open = restriction::companions().enzymeReport)
        open(this, rs::enzymeReport(selectionStates(), ListBox1, AdvSmoothLabel3->text()));
}

void TForm2::BtnRestrictionSitesClick()
{
    // The sites check also needs the state label, which the sites lists and the opened window then
    // receive as one string read below.
    const rs::SitesRefusal refusal = rs::sitesRefusal(shownTextForChecks(), ListBox1, AdvSmoothLabel3->text());
    if (refusal != rs::SitesRefusal::None) {
        const rs::SitesRefusalMessage message = rs::sitesRefusalMessage(refusal);
        platform::inform(message.caption.toString(), message.text.toString());
        return;
    }
    const QString state = AdvSmoothLabel3->text();
    if (const auto &open = restriction::companions().sitesReport)
        open(this, rs::sitesLists(state, ListBox1, ListBox2, ListBox32), state);
}

// ---------------------------------------------------------------------------
// Frames under the map

void TForm2::BtnShowProteinClick()
{
    // Opening the panel first runs FuncionAllButtonsUpClick and then presses this toggle; closing
    // only releases it and hides the panel.
    if (Panel22->isHidden()) {
        FuncionAllButtonsUpClick();
        BtnShowProtein->setChecked(true);
        Panel22->show();
    } else {
        BtnShowProtein->setChecked(false);
        Panel22->hide();
    }
}

// Draws the map with reading frame 1, 2 or 3 computed from the lower-cased RichEdit6 and always
// hides Panel22; frames 2 and 3 also release the toggle and restore its caption, frame 1 only
// unchecks it. When the shown text fails framesMayShow, only frame 3 touches the toggle.
void TForm2::showFrame(int frame)
{
    const auto releaseToggle = [this] {
        BtnShowProtein->setChecked(false);
        BtnShowProtein->setText(platform::text(kShowProteinCaption));
    };
    if (!rs::framesMayShow(shownTextForChecks())) {
        platform::inform(rs::kFramesNeedMapCaption.toString(), rs::kFramesNeedMap.toString());
        Panel22->hide();
        if (frame == 3)
            releaseToggle();
        return;
    }
    showMap(RichEdit9.withFrame(rs::mapFrameText(RichEdit6.toLower(), frame)));
    Panel22->hide();
    BtnShowProtein->setChecked(false);
    if (frame != 1)
        releaseToggle();
}

void TForm2::ButtonFrame1Click()
{
    showFrame(1);
}

void TForm2::ButtonFrame2Click()
{
    showFrame(2);
}

void TForm2::ButtonFrame3Click()
{
    showFrame(3);
}

void TForm2::ButtonClearFrameClick()
{
    // Shows RichEdit9 with no frame added and returns the toggle to its released state and default
    // caption.
    showMap(RichEdit9);
    BtnShowProtein->setChecked(false);
    BtnShowProtein->setText(platform::text(kShowProteinCaption));
}
