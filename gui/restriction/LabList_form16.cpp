/*
 * Runs the laboratory enzyme list window: a catalogue check list on the left and the laboratory
 * list of entry texts on the right. The two are kept in step by rebuilding the list whenever the
 * user changes a catalogue state. The mode, held as the text of the hidden AdvSmoothLabel1,
 * decides whether the lineal cut goes to a restriction window or to an RFLP callback. Opening,
 * saving and printing go through the restriction core's file and text helpers. Code that sets
 * catalogue states raises m_settingStates, so the rebuild does not fire for those changes.
 */
#include "gui/restriction/LabList_form16.h"

#include "core/restriction/cutting.h"
#include "core/windowrules/restrictiontexts.h"
#include "gui/handover/sources.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/restriction/captiontables.h"
#include "gui/restriction/companions.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

// Guarded pointer to the current list window; QPointer makes it null once that window is
// destroyed.
QPointer<TForm16> Form16;

using namespace yarwick;
using restriction::LabListMode;
using restriction::SelectionState;

namespace {

// The shape given to the tool window: captions in both languages, the designed size, the
// stagedFit<90> fit, language menus and a maximized first show.
const platform::WindowShape kShape {
    .caption = QStringLiteral("List of Enzymes"),
    .spanishCaption = QStringLiteral("Lista Enzimas"),
    .captions = restriction::labListCaptions(),
    .designedSize = QSize(1088, 740),
    .fit = platform::stagedFit<90>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

// The flag of the program's current language, passed to each message builder below.
QString flag()
{
    return platform::languageFlag(platform::language());
}

} // namespace

// Controls come first, then the help menus, which are filled into MainMenu1 and MainMenuEs from
// the base window; FormShow is passed to startUp as the show step.
TForm16::TForm16(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    buildControls();
    buildMenus();
    startUp([this] { FormShow(); });
}

TForm16 *TForm16::openForRestriction(restriction::RestrictionTarget *opener)
{
    // The mode is set before the showing, whose step reads it.
    return restriction::openCompanion(Form16, opener, [](TForm16 &list) { list.setMode(LabListMode::Restriction); });
}

TForm16 *TForm16::openForRflp(std::function<void(const QList<restriction::SelectionState> &)> target)
{
    // The set-up moves target into rflpTarget and sets the RFLP mode, so BtnCutLineal hands the
    // selection to that callback rather than to a restriction window.
    TForm16 *list = platform::openWindow<TForm16>(Form16, platform::Reuse::New, [&target](TForm16 &l) {
        l.setMode(restriction::LabListMode::Rflp);
        l.rflpTarget = std::move(target);
    });
    // Beside the RFLP window the list opens at its own size.
    list->showNormal();
    return list;
}

TForm16 *TForm16::openListFile(const QString &path)
{
    // Read whole first: a file that cannot be read opens no empty window.
    const restriction::EnzymeListRead read = restriction::readEnzymeListFile(path);
    if (!read.ok) {
        platform::inform(
            restriction::kLabListCaption.toString(), restriction::enzymeListReadFailedMessage(path, read, flag()));
        return nullptr;
    }
    TForm16 *w = platform::openWindow(Form16);
    // Order matters here: the lines must be in place before BtnAbrirExtClick selects the matching
    // catalogue entries from them, and showPath follows that call so the file's path replaces any
    // path it showed.
    w->setLabList(read.items);
    w->BtnAbrirExtClick();
    w->showPath(path);
    w->activateWindow();
    // Unmatched lines are reported only once the window is filled and active.
    w->reportUnmatchedLines(read.items);
    return w;
}

void TForm16::buildControls()
{
    setObjectName(QStringLiteral("TForm16"));
    setStyleSheet(QStringLiteral("TForm16 { background: white; }"));
    setFont(platform::pixelFont(QStringLiteral("Verdana"), 11));

    // Every command button is checkable, and handlers uncheck it once their work is done; the
    // sky-blue background marks the two cut buttons.
    const auto button = [](const char *name, const char *text, bool skyBlue = false) {
        auto *b = new QPushButton(QString::fromLatin1(text));
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(true);
        b->setMinimumSize(180, 36);
        platform::styleWidget(b, platform::pixelFont(QStringLiteral("Verdana"), 16, true, true),
            skyBlue ? QStringLiteral("QPushButton { background: %1; }").arg(platform::skyBlue()) : QString());
        return b;
    };

    // Header band with the path of the list and the Close button
    auto *header = new QFrame;
    header->setObjectName(QStringLiteral("HeaderBand"));
    header->setStyleSheet(platform::headerBandSheet());
    Cabecera = new QLabel(QStringLiteral("Laboratory list of enzymes"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    platform::styleWidget(Cabecera, platform::pixelFont(QStringLiteral("Tahoma"), 29),
        QStringLiteral("QLabel { background: transparent; }"));
    // Stays hidden until showPath gives it a path, after an open, a save or an external load.
    Edit6 = new QLineEdit;
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setReadOnly(true);
    Edit6->setMinimumWidth(364);
    platform::styleWidget(Edit6, platform::pixelFont(QStringLiteral("Verdana"), 12));
    Edit6->hide();
    // This is the hidden store of the mode: mode() parses this text and setMode rewrites it, so
    // kNoModeText stands until a mode is set.
    AdvSmoothLabel1 = new QLabel(restriction::kNoModeText.toString());
    AdvSmoothLabel1->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    AdvSmoothLabel1->hide();

    ButtonABRIR = button("ButtonABRIR", "Open");
    BtnCutLineal = button("BtnCutLineal", "Cut lineal", true);
    BtnCutCircular = button("BtnCutCircular", "Cut circular", true);
    ButtonCERRAR = button("ButtonCERRAR", "Close");
    BtnSAVE = button("BtnSAVE", "Save");
    BtnPRINT = button("BtnPRINT", "Print");

    auto *headerRow = new QHBoxLayout(header);
    headerRow->addWidget(Cabecera);
    headerRow->addWidget(Edit6, 1);
    headerRow->addStretch(0);
    headerRow->addWidget(AdvSmoothLabel1);
    headerRow->addWidget(ButtonCERRAR);
    body()->addWidget(header);

    auto *commands = new QHBoxLayout;
    commands->addWidget(ButtonABRIR);
    commands->addStretch(1);
    commands->addWidget(BtnCutLineal);
    commands->addWidget(BtnCutCircular);
    commands->addStretch(1);
    commands->addWidget(BtnSAVE);
    commands->addWidget(BtnPRINT);
    body()->addLayout(commands);

    // Legend, and the panel with the catalogue and the laboratory list
    RichEdit4 = new QPlainTextEdit;
    RichEdit4->setObjectName(QStringLiteral("RichEdit4"));
    RichEdit4->setReadOnly(true);
    RichEdit4->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit4->setFixedWidth(150);
    platform::styleWidget(RichEdit4, platform::pixelFont(QStringLiteral("Verdana"), 11),
        QStringLiteral("QPlainTextEdit { background: %1; }").arg(platform::skyBlue()));
    QStringList legend;
    for (QStringView line : restriction::labListLegend())
        legend << line.toString();
    RichEdit4->setPlainText(legend.join(u'\n'));
    RichEdit4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sized for eleven lines plus 12 pixels, with no vertical scroll bar.
    RichEdit4->setFixedHeight(RichEdit4->fontMetrics().lineSpacing() * 11 + 12);

    AdvSmoothPanel1 = platform::colouredPanel(QStringLiteral("AdvSmoothPanel1"),
        QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e8f1fb, stop:1 #b9d7f5)"));
    AdvSmoothLabel2 = new QLabel(QStringLiteral("List of enzymes"));
    AdvSmoothLabel2->setObjectName(QStringLiteral("AdvSmoothLabel2"));
    AdvSmoothLabel3 = new QLabel(QStringLiteral("Laboratory list"));
    AdvSmoothLabel3->setObjectName(QStringLiteral("AdvSmoothLabel3"));
    for (QLabel *l : { AdvSmoothLabel2, AdvSmoothLabel3 })
        platform::styleWidget(l, platform::pixelFont(QStringLiteral("Tahoma"), 27));

    // The catalogue's states are what the cut buttons hand over through handOverStates.
    CheckListBox1 = new enzymes::EnzymeCheckList(
        QStringLiteral("CheckListBox1"), enzymes::EntryTexts::Catalogue, enzymes::Clicks::Grayed);
    CheckListBox2 = new QListWidget;
    CheckListBox2->setObjectName(QStringLiteral("CheckListBox2"));
    // The same letters as the catalogue, so the entry texts line up alike.
    CheckListBox2->setFont(CheckListBox1->font());
    for (QListWidget *list : std::initializer_list<QListWidget *> { CheckListBox1, CheckListBox2 }) {
        list->setMinimumWidth(320);
        list->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    }

    auto *grid = new QGridLayout(AdvSmoothPanel1);
    grid->addWidget(AdvSmoothLabel2, 0, 0);
    grid->addWidget(AdvSmoothLabel3, 0, 1);
    grid->addWidget(CheckListBox1, 1, 0);
    grid->addWidget(CheckListBox2, 1, 1);
    grid->setRowStretch(1, 1);

    auto *middle = new QHBoxLayout;
    auto *legendColumn = new QVBoxLayout;
    legendColumn->addSpacing(100);
    legendColumn->addWidget(RichEdit4);
    legendColumn->addStretch(1);
    middle->addLayout(legendColumn);
    middle->addWidget(AdvSmoothPanel1, 1);
    middle->addSpacing(160);
    body()->addLayout(middle, 1);

    // A state changed by mouse or keyboard rebuilds the list at once.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] {
        // Code that sets states raises m_settingStates, so the itemChanged signals caused by its
        // own changes do not start a rebuild that would overwrite the list it just set.
        if (!m_settingStates)
            CheckListBox1Click();
    });
    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm16::ButtonABRIRClick);
    connect(BtnSAVE, &QPushButton::clicked, this, &TForm16::BtnSAVEClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &TForm16::BtnPRINTClick);
    connect(BtnCutLineal, &QPushButton::clicked, this, &TForm16::BtnCutLinealClick);
    connect(BtnCutCircular, &QPushButton::clicked, this, &TForm16::BtnCutCircularClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm16::ButtonCERRARClick);
}

void TForm16::buildMenus()
{
    // Help texts only: their items do nothing when chosen.
    const auto help = restriction::labListHelpMenu();
    QMenu *english = MainMenu1->addMenu(help.front().english.toString());
    QMenu *spanish = MainMenuEs->addMenu(help.front().spanish.toString());
    // The first help entry titles both menus; each later "-" entry becomes a separator in both,
    // and any other entry becomes an action in its own language.
    for (const TextPair &item : help.subspan(1)) {
        if (item.english == u"-") {
            english->addSeparator();
            spanish->addSeparator();
        } else {
            english->addAction(item.english.toString());
            spanish->addAction(item.spanish.toString());
        }
    }
}

// ---------------------------------------------------------------------------
// State

LabListMode TForm16::mode() const
{
    // No field holds the mode; it is parsed back from the hidden label's text on each call.
    return restriction::labListMode(AdvSmoothLabel1->text());
}

void TForm16::setMode(LabListMode mode)
{
    AdvSmoothLabel1->setText(restriction::labListModeText(mode).toString());
    // Setting any mode enables the lineal cut button.
    BtnCutLineal->setEnabled(true);
}

QStringList TForm16::labList() const
{
    QStringList items;
    items.reserve(CheckListBox2->count());
    for (int i = 0; i < CheckListBox2->count(); ++i)
        items << CheckListBox2->item(i)->text();
    return items;
}

void TForm16::setLabList(const QStringList &lines)
{
    CheckListBox2->clear();
    CheckListBox2->addItems(lines);
}

void TForm16::setCatalogueStates(std::span<const SelectionState> states)
{
    // The flag is raised only for the duration of setStates, and the itemChanged handler checks
    // it.
    m_settingStates = true;
    CheckListBox1->setStates(states);
    m_settingStates = false;
}

restriction::RestrictionTarget *TForm16::restrictionWindow() const
{
    // Returns the opener while it is set, otherwise the current restriction window; the result is
    // null when neither exists.
    return Opener ? Opener.get() : restriction::currentTarget();
}

void TForm16::showPath(const QString &path)
{
    Edit6->setText(path);
    Edit6->show();
}

// ---------------------------------------------------------------------------
// Life cycle and language

void TForm16::FormShow()
{
    // An empty optional leaves the circular button's visibility as it was; after that, the
    // language is taken again on every show.
    if (const std::optional<bool> shown = restriction::cutCircularShown(mode()))
        BtnCutCircular->setVisible(*shown);
    ButtonIDIOMAClick();
}

void TForm16::ButtonIDIOMAClick()
{
    takeLanguage();
}

void TForm16::ButtonPANTALLAClick()
{
    fitToShape();
}

void TForm16::ButtonCERRARClick()
{
    ButtonCERRAR->setChecked(false);
    platform::releaseWindow(this);
}

// ---------------------------------------------------------------------------
// The list

void TForm16::CheckListBox1Click()
{
    // The core rebuild returns the catalogue states and the list items together; the states are
    // written back through the guard, so this handler is not re-entered.
    const restriction::LabListState state = restriction::rebuildLabList(CheckListBox1->states());
    setCatalogueStates(state.states);
    setLabList(state.items);
}

void TForm16::ButtonABRIRClick()
{
    const std::optional<QString> path = platform::getOpenFileName(this,
        { QStringLiteral("Open"), restriction::kEnzymeListOpenFilter.toString(), QString(),
            restriction::kEnzymeListSuffix.toString() });
    // When no path is chosen, nothing changes.
    if (!path)
        return;
    // Read whole before anything changes, so a failed open keeps the list.
    const restriction::EnzymeListRead read = restriction::readEnzymeListFile(*path);
    if (!read.ok) {
        platform::inform(
            restriction::kLabListCaption.toString(), restriction::enzymeListReadFailedMessage(*path, read, flag()));
        return;
    }
    // The file's lines are turned into list items and catalogue states; the states go in through
    // the guard, so no rebuild replaces the file's lines with a list made from the catalogue.
    const restriction::LabListState state = restriction::labListFromLines(read.items);
    setLabList(state.items);
    showPath(*path);
    ButtonABRIR->setChecked(false);
    setCatalogueStates(state.states);
    reportUnmatchedLines(read.items);
}

void TForm16::reportUnmatchedLines(const QStringList &lines)
{
    // A line that selects nothing is shown but does nothing: say so, rather
    // than let a misspelt name pass for a selected enzyme.
    const QString message = restriction::unmatchedLinesMessage(restriction::unmatchedLineCount(lines), flag());
    if (!message.isEmpty())
        platform::inform(restriction::kLabListCaption.toString(), message);
}

void TForm16::BtnAbrirExtClick()
{
    // The path shown is the hand-over sequence's, and only when one is available; otherwise the
    // path field keeps its state.
    if (const handover::SequenceValue main = handover::sequence(1); main.available)
        showPath(main.path);
    ButtonABRIR->setChecked(false);
    // Catalogue states are derived from the list's current lines and set without a rebuild, so
    // those lines stay as they are.
    setCatalogueStates(restriction::selectionFromLines(labList()));
}

void TForm16::BtnSAVEClick()
{
    const std::optional<QString> chosen = platform::getSaveFileName(this,
        { QStringLiteral("Save"), restriction::kEnzymeListSaveFilter.toString(), QString(),
            restriction::kEnzymeListSuffix.toString() });
    if (!chosen)
        return;
    // The enzyme-list suffix is ensured before the write, and that suffixed path is the one shown
    // afterwards.
    const QString path = restriction::withEnzymeListSuffix(*chosen);
    QString reason;
    // On failure, reason holds the cause for the message, and the window keeps its old path.
    if (!restriction::writeEnzymeListFile(path, labList(), &reason)) {
        platform::inform(
            restriction::kLabListCaption.toString(), restriction::enzymeListWriteFailedMessage(path, reason, flag()));
        return;
    }
    showPath(path);
    BtnSAVE->setChecked(false);
}

void TForm16::BtnPRINTClick()
{
    // The header gets the path only while Edit6 is visible, so a list that was never opened or
    // saved prints with an empty path.
    const QStringList lines = restriction::labListPrintLines(Edit6->isVisible() ? Edit6->text() : QString(), labList());
    RPrint = lines.join(u'\n');
    QTextDocument document;
    platform::fillReport(document, lines, platform::ReportStyle { platform::courierFont(15) });
    // RPrint is cleared on both outcomes; only a completed print unchecks the button.
    if (!platform::printDocument(this, document, restriction::kLabListPrintTitle.toString(), QPageLayout::Portrait)) {
        RPrint.clear();
        return;
    }
    BtnPRINT->setChecked(false);
    RPrint.clear();
}

// ---------------------------------------------------------------------------
// Hand-overs

void TForm16::refuseNoSequence()
{
    // The message comes first and then the window hides; it is hidden rather than closed, so its
    // list stays for a later hand-over.
    platform::inform(restriction::kHandOverCaption.toString(), platform::text(restriction::kFirstLoadSequence));
    hide();
}

void TForm16::BtnCutLinealClick()
{
    restriction::RestrictionTarget *target = restrictionWindow();
    // A missing restriction window counts the same as an empty sequence.
    const bool noSequence = !target || target->shownTextForChecks().isEmpty();
    // The core picks one action from the mode, whether the laboratory list is empty and whether
    // the sequence is missing; this window only carries that action out.
    switch (restriction::cutLinealAction(mode(), CheckListBox2->count() == 0, noSequence)) {
    case restriction::CutLinealAction::EmptyListMessage:
        platform::inform(restriction::kLabListCaption.toString(), restriction::kLabListEmptyLineal.toString());
        return;
    case restriction::CutLinealAction::NoSequenceMessage:
        refuseNoSequence();
        return;
    case restriction::CutLinealAction::HandToRestriction:
        // Hands over the catalogue states as converted by handOverStates, then minimizes this
        // list.
        target->cutLinealWith(restriction::handOverStates(CheckListBox1->states()));
        showMinimized();
        return;
    case restriction::CutLinealAction::HandToRflp:
        // With no callback set, nothing is handed over and the list stays up.
        if (rflpTarget) {
            rflpTarget(restriction::handOverStates(CheckListBox1->states()));
            showMinimized();
        }
        return;
    case restriction::CutLinealAction::Nothing:
        return;
    }
}

void TForm16::BtnCutCircularClick()
{
    restriction::RestrictionTarget *target = restrictionWindow();
    // This check comes first, so the kept copy is only shown on a window that has a sequence.
    if (!target || target->shownTextForChecks().isEmpty()) {
        refuseNoSequence();
        return;
    }
    // Refills the restriction window from its kept copy; BitBtn4Click then checks the text, the
    // list and the copy again before handing the states over.
    target->showKeptCopy();
    BitBtn4Click();
}

void TForm16::BitBtn4Click()
{
    restriction::RestrictionTarget *target = restrictionWindow();
    if (!target)
        return;
    const auto action = restriction::cutCircularAction(
        target->shownTextForChecks().isEmpty(), CheckListBox2->count() == 0, target->keptCopy().isEmpty());
    // Each message case returns, so only HandOver reaches the circular cut below.
    switch (action) {
    case restriction::CutCircularAction::NoSequenceMessage:
        refuseNoSequence();
        return;
    case restriction::CutCircularAction::EmptyListMessage:
        platform::inform(restriction::kLabListCaption.toString(), restriction::kLabListEmptyCircular.toString());
        return;
    case restriction::CutCircularAction::NoKeptCopyMessage:
        platform::inform(restriction::kLabListCaption.toString(), restriction::kLabListNoKeptCopy.toString());
        return;
    case restriction::CutCircularAction::HandOver:
        break;
    }
    target->cutCircularWith(restriction::handOverStates(CheckListBox1->states()));
    BtnCutCircular->setChecked(false);
}
