/*
 * Runs the pairwise alignment workspace. Two slots, A and B, each pair a name field with a
 * TextEditor and three transform buttons. A toggled loading panel fills the slots from numbered
 * sequences or proteins, or from ".YWK" files, and a side panel hands the pair to the comparison,
 * two-sequence and RFLP windows. Align runs a fixed chain: size check, snapshot, uppercase,
 * classification of both slots, cleaning, then tests for identical, reverse, complementary and
 * reverse-complementary pairs before al::align. The chain stages share modelA, modelB,
 * alignedRowA, alignedRowB, matchLine, the result string RichEdit9 and m_cancelled. A cancelled
 * alignment restores the snapshot.
 */
#include "gui/alignment/Alignment_form4.h"

#include "core/alignment/alignmenttext.h"
#include "core/alignment/example.h"
#include "core/alignment/windowrules.h"
#include "core/common/textcase.h"
#include "core/common/textfile.h"
#include "gui/alignment/alignmentwidgets.h"
#include "gui/alignment/companions.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/progress.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

using namespace yarwick;
namespace widgets = yarwick::alignment::widgets;
namespace al = yarwick::alignment;

// Start-up reference used by open(); the window persists across calls.
yarwick::platform::StartupReference<TForm4> Form4;

namespace {

// Title of every message box in this window.
const QString kYarwick = QStringLiteral("Yarwick");

// The loaders in the order of TForm4::loaders, with their Spanish captions
// (protein loaders keep their English texts).
struct LoaderRow {
    // Object name of the loader button, also used in layout naming.
    const char *name;
    // 'A' or 'B': the slot filled and the grid row (0 or 1).
    char slot;
    // Selects loadFromProtein over loadFromSequence. Protein captions are never switched to
    // Spanish.
    bool protein;
    // The 1-based source index passed to the handover lookup and shown in the caption.
    int number;
};
// Position k must match both the order of the loaders list and the grid column 2 + k % 10.
// Example: k = 12 (ButtonOpenSeq3To2) goes to row 1, column 4. Entries 0–9 fill slot A and 10–19
// fill slot B.
constexpr LoaderRow kLoaders[] = {
    { "BitOPENSEQ1", 'A', false, 1 },
    { "BitOPENSEQ2", 'A', false, 2 },
    { "BitOPENSEQ3", 'A', false, 3 },
    { "BitOPENSEQ4", 'A', false, 4 },
    { "BitOPENSEQ5", 'A', false, 5 },
    { "Button1", 'A', true, 1 },
    { "Button2", 'A', true, 2 },
    { "BitBtn2", 'A', true, 3 },
    { "BitBtn3", 'A', true, 4 },
    { "BitBtn4", 'A', true, 5 },
    { "ButtonOpenSeq1To2", 'B', false, 1 },
    { "ButtonOpenSeq2To2", 'B', false, 2 },
    { "BitBtnOpenSeq3To2", 'B', false, 3 },
    { "BitBtnOpenSeq4To2", 'B', false, 4 },
    { "BitBtnOpenSeq5To2", 'B', false, 5 },
    { "OpenProt1", 'B', true, 1 },
    { "OpenProt2", 'B', true, 2 },
    { "OpenProt3", 'B', true, 3 },
    { "OpenProt4", 'B', true, 4 },
    { "OpenProt5", 'B', true, 5 },
};

// Lines of the English Help menu.
const QStringList kHelpEn = {
    QStringLiteral("THIS FUNCTION ALIGNS 2 NUCLEOTIDE SEQUENCES"),
    QString(),
    QStringLiteral("1-OPEN two sequences to align"),
    QStringLiteral("2-Press ALIGN "),
    QStringLiteral(" "),
    QStringLiteral("AFTER ALIGNMENT"),
    QStringLiteral("-Compare the two sequences"),
    QStringLiteral("-Add the alignement to the list of alignments and save"),
    QStringLiteral("Click RFLP to compare restriction site differences in aligned sequences"),
};

// Lines of the Spanish Ayuda menu; they are not a translation of the English lines.
const QStringList kHelpEs = {
    QStringLiteral("Escriba una seuencia de nucleótidos, péguela, importe archivos de secuenciación con el botón o "
                   "abra un archivo YWK"),
    QStringLiteral("Click en Edición para mostar funciones como longitud, reversa, complñementaria y edición del "
                   "texto de la secuencia"),
    QStringLiteral("Click en Procesamiento para mostrar las aplicaciones de Yarwick"),
    QStringLiteral("Introduzca la información en datos de secuencia y salve (archivo tipo: *YWK)"),
};

// Caption of the progress dialog shown while al::align runs.
constexpr TextPair kAligning { u"Aligning A and B", u"Alineando A y B" };

// Index order is the code used by showMenuFor: 0 cut, 1 copy, 2 paste, 3 select all.
constexpr TextPair kClipboardItems[] = {
    { u"Cut", u"Cortar" },
    { u"Copy", u"Copiar" },
    { u"Paste", u"Pegar" },
    { u"Select All", u"Seleccionar todo" },
};

// Each action stores its index as data, so one switch serves every menu in either language.
// Shortcuts are the platform's standard keys.
QMenu *clipboardMenu(QWidget *parent, const char *name, bool spanish)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    const QKeySequence keys[] = { QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll };
    // Four actions, matching both the key array and kClipboardItems.
    for (int k = 0; k < 4; ++k) {
        QAction *a = menu->addAction(platform::text(kClipboardItems[k], spanish));
        a->setShortcut(keys[k]);
        a->setData(k);
    }
    return menu;
}

// Spanish texts only; the middle, English entry is empty in every row.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", {}, u"Alineamiento" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"ButtonABRIR", {}, u"Abrir" },
    { u"BtnALIGN", {}, u"Alinear" },
    { u"BitCompare", {}, u"Comparar" },
    { u"BitBtn1", {}, u"Dos secuencias" },
    { u"BitOPENFILE", {}, u"Archivo YWK" },
    { u"BtnOpenTo2", {}, u"Archivo YWK" },
    { u"Label4", {}, u"Secuencia A" },
    { u"Label18", {}, u"Secuencia B" },
    { u"AdvSmoothLabel3", {}, u"Secuencia A" },
    { u"AdvSmoothLabel4", {}, u"Secuencia B" },
    { u"BtnSeQExample", {}, u"Secuencias ejemplo" },
};

// Same fit and size as the result window, plus the language menu.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Alignment"),
    .spanishCaption = QStringLiteral("Alineamiento"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 760),
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

} // namespace

TForm4::TForm4(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    setObjectName(QStringLiteral("Form4"));
    setStyleSheet(QStringLiteral("TForm4 { background: white; }"));
    // English help goes in MainMenu1 and Spanish help in MainMenuEs.
    platform::fillHelpMenu(MainMenu1, QStringLiteral("Help"), kHelpEn);
    platform::fillHelpMenu(MainMenuEs, QStringLiteral("Ayuda"), kHelpEs);

    Cabecera = widgets::namedLabel("Cabecera", QStringLiteral("Align"));
    Cabecera->setStyleSheet(platform::headerBandSheet());
    Cabecera->setFont(platform::pixelFont(QStringLiteral("Verdana"), 20, true));
    LabelCambio = widgets::namedLabel("LabelCambio", QStringLiteral("Alignment"));
    auto *head = new QHBoxLayout;
    head->addWidget(Cabecera, 1);
    head->addWidget(LabelCambio);
    body()->addLayout(head);

    ButtonABRIR = widgets::namedButton("ButtonABRIR", QStringLiteral("Open"), true);
    BtnALIGN = widgets::namedButton("BtnALIGN", QStringLiteral("Align          "), true);
    BtnSeQExample = widgets::namedButton("BtnSeQExample", QStringLiteral("Sequence Example"));
    BtnReset = widgets::namedButton("BtnReset", QStringLiteral("Reset"), true);
    ButtonCERRAR = widgets::namedButton("ButtonCERRAR", QStringLiteral("Close"), true);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Progress runs 0–100 and stays hidden until an alignment starts or a Reset hides it again.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    auto *commands = new QHBoxLayout;
    commands->addWidget(ButtonABRIR);
    commands->addStretch(1);
    commands->addWidget(BtnALIGN);
    commands->addWidget(ProgressBar1);
    commands->addStretch(1);
    commands->addWidget(BtnSeQExample);
    commands->addWidget(BtnReset);
    commands->addWidget(ButtonCERRAR);
    body()->addLayout(commands);

    // The loading panel.
    Panel11 = new QWidget;
    Panel11->setObjectName(QStringLiteral("Panel11"));
    auto *load = new QGridLayout(Panel11);
    Label4 = widgets::namedLabel("Label4", QStringLiteral("Sequence A"));
    Label18 = widgets::namedLabel("Label18", QStringLiteral("Sequence B"));
    BitOPENFILE = widgets::namedButton("BitOPENFILE", QStringLiteral("YWK file"));
    BtnOpenTo2 = widgets::namedButton("BtnOpenTo2", QStringLiteral("YWK file"));
    BtnOpenTo2->setToolTip(QStringLiteral("Open *.YWK files to Sequence 2"));
    load->addWidget(Label4, 0, 0);
    load->addWidget(BitOPENFILE, 0, 1);
    load->addWidget(Label18, 1, 0);
    load->addWidget(BtnOpenTo2, 1, 1);
    // Builds all 20 loaders from kLoaders, in table order, into the loaders list.
    for (int k = 0; k < 20; ++k) {
        const LoaderRow &loader = kLoaders[k];
        const QString text
            = (loader.protein ? QStringLiteral("Protein %1") : QStringLiteral("Sequence %1")).arg(loader.number);
        QPushButton *b = widgets::namedButton(loader.name, text);
        loaders << b;
        load->addWidget(b, loader.slot == 'A' ? 0 : 1, 2 + k % 10);
        // The row is captured by value, so each button remembers its own slot, kind and number.
        connect(b, &QPushButton::clicked, this, [this, loader] {
            if (loader.protein)
                loadFromProtein(loader.slot, loader.number);
            else
                loadFromSequence(loader.slot, loader.number);
        });
    }
    // The loading panel starts hidden. Open toggles it, and it closes once both slots hold text.
    Panel11->hide();
    body()->addWidget(Panel11);

    // The two slotGrid, their transforms, and the hand-off panel at the right.
    auto *slotGrid = new QGridLayout;
    AdvSmoothLabel3 = widgets::namedLabel("AdvSmoothLabel3", QStringLiteral("Sequence A"));
    AdvSmoothLabel4 = widgets::namedLabel("AdvSmoothLabel4", QStringLiteral("Sequence B"));
    for (QLabel *l : { AdvSmoothLabel3, AdvSmoothLabel4 })
        l->setFont(platform::pixelFont(QStringLiteral("Verdana"), 14, true));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    m_a = new editor::TextEditor(this);
    m_b = new editor::TextEditor(this);
    RichEdit1 = m_a->widget();
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit2 = m_b->widget();
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    // Plain text only, with the same Courier font as the list. WrapAnywhere breaks long runs of
    // letters that contain no spaces. The context menu is replaced by the clipboard menus.
    for (QTextEdit *e : { RichEdit1, RichEdit2 }) {
        e->setAcceptRichText(false);
        e->setFont(platform::courierFont(13));
        e->setWordWrapMode(QTextOption::WrapAnywhere);
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(e, &QTextEdit::customContextMenuRequested, this, [this, e](const QPoint &at) { showMenuFor(e, at); });
    }
    BtnRevCom = widgets::namedButton("BtnRevCom", QStringLiteral("Reverse-Complementary"));
    BtnReversa = widgets::namedButton("BtnReversa", QStringLiteral("Reverse"));
    BtnComplementaria = widgets::namedButton("BtnComplementaria", QStringLiteral("Complementary"));
    AdvSmoothButton1 = widgets::namedButton("AdvSmoothButton1", QStringLiteral("Reverse-Complementary"));
    AdvSmoothButton2 = widgets::namedButton("AdvSmoothButton2", QStringLiteral("Reverse"));
    AdvSmoothButton3 = widgets::namedButton("AdvSmoothButton3", QStringLiteral("Complementary"));
    slotGrid->addWidget(AdvSmoothLabel3, 0, 0);
    slotGrid->addWidget(Edit1, 0, 1);
    slotGrid->addWidget(RichEdit1, 1, 0, 1, 2);
    auto *transformsA = new QHBoxLayout;
    transformsA->addWidget(BtnRevCom);
    transformsA->addWidget(BtnReversa);
    transformsA->addWidget(BtnComplementaria);
    transformsA->addStretch(1);
    slotGrid->addLayout(transformsA, 2, 0, 1, 2);
    slotGrid->addWidget(AdvSmoothLabel4, 3, 0);
    slotGrid->addWidget(Edit2, 3, 1);
    slotGrid->addWidget(RichEdit2, 4, 0, 1, 2);
    auto *transformsB = new QHBoxLayout;
    transformsB->addWidget(AdvSmoothButton1);
    transformsB->addWidget(AdvSmoothButton2);
    transformsB->addWidget(AdvSmoothButton3);
    transformsB->addStretch(1);
    slotGrid->addLayout(transformsB, 5, 0, 1, 2);
    slotGrid->setRowStretch(1, 1);
    slotGrid->setRowStretch(4, 1);

    Panel20 = new QWidget;
    Panel20->setObjectName(QStringLiteral("Panel20"));
    auto *handoffs = new QVBoxLayout(Panel20);
    BitBtn1 = widgets::namedButton("BitBtn1", QStringLiteral("Two sequences"));
    BitBtn1->setToolTip(QStringLiteral("Analyze two sequences"));
    BitCompare = widgets::namedButton("BitCompare", QStringLiteral("Compare "));
    BitCompare->setToolTip(QStringLiteral("Analyze the sequences A and B"));
    BitBtn6 = widgets::namedButton("BitBtn6", QStringLiteral("RFLP"));
    BitBtn6->setToolTip(QStringLiteral("Restriction polimorphism"));
    BitADDToLIST = widgets::namedButton("BitADDToLIST", QStringLiteral("Save or add To Alignment List"));
    BitADDToLIST->setToolTip(QStringLiteral("After alignment, create a list"));
    for (QPushButton *b : { BitBtn1, BitCompare, BitBtn6, BitADDToLIST })
        handoffs->addWidget(b);
    handoffs->addStretch(1);

    auto *middle = new QHBoxLayout;
    middle->addLayout(slotGrid, 1);
    middle->addWidget(Panel20);
    body()->addLayout(middle, 1);

    // One English menu serves both slots; Spanish has one menu per slot.
    PopupMenu1 = clipboardMenu(this, "PopupMenu1", false);
    PopupMenu1Es = clipboardMenu(this, "PopupMenu1Es", true);
    PopupMenu2Es = clipboardMenu(this, "PopupMenu2Es", true);

    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm4::ButtonABRIRClick);
    connect(BtnALIGN, &QPushButton::clicked, this, &TForm4::BtnALIGNClick);
    connect(BtnSeQExample, &QPushButton::clicked, this, &TForm4::BtnSeQExampleClick);
    connect(BtnReset, &QPushButton::clicked, this, &TForm4::BtnResetClick);
    widgets::hideOnClose(this, ButtonCERRAR);
    connect(BitOPENFILE, &QPushButton::clicked, this, [this] { loadFromFile('A'); });
    connect(BtnOpenTo2, &QPushButton::clicked, this, [this] { loadFromFile('B'); });
    connect(BtnRevCom, &QPushButton::clicked, this, &TForm4::BtnRevComClick);
    connect(BtnReversa, &QPushButton::clicked, this, &TForm4::BtnReversaClick);
    connect(BtnComplementaria, &QPushButton::clicked, this, &TForm4::BtnComplementariaClick);
    connect(AdvSmoothButton1, &QPushButton::clicked, this, &TForm4::AdvSmoothButton1Click);
    connect(AdvSmoothButton2, &QPushButton::clicked, this, &TForm4::AdvSmoothButton2Click);
    connect(AdvSmoothButton3, &QPushButton::clicked, this, &TForm4::AdvSmoothButton3Click);
    connect(BitCompare, &QPushButton::clicked, this, &TForm4::BitCompareClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm4::BitBtn6Click);
    // The startUp step runs the language step. The returned fit scales both sequence editors.
    const screenfit::Fit fit = startUp([this] { ButtonIDIOMAClick(); });
    // Sequence text stays readable on small screens: never below 9 pixels.
    for (QTextEdit *e : { RichEdit1, RichEdit2 })
        widgets::keepReadable(e, fit.percent);
    // Applies the program-wide language after construction.
    setLanguage(platform::language());
}

QString TForm4::progressLabel() const
{
    return platform::text(kAligning, spanishHere());
}

bool TForm4::spanishHere() const
{
    return inSpanish();
}

// When takeLanguage returns true, the nucleotide loaders are also given Spanish captions, which
// the caption table does not cover.
void TForm4::ButtonIDIOMAClick()
{
    if (takeLanguage())
        spanishLoaders();
}

// Only non-protein loaders change. Example: k = 3 becomes "Secuencia 4". The loop relies on
// loaders holding the 20 buttons in table order.
void TForm4::spanishLoaders()
{
    for (int k = 0; k < 20; ++k)
        if (!kLoaders[k].protein)
            loaders.at(k)->setText(QStringLiteral("Secuencia %1").arg(kLoaders[k].number));
}

// The slot is chosen by comparing the widget with RichEdit1; any other widget counts as B. The
// action's stored index picks the operation. A dismissed menu does nothing.
void TForm4::showMenuFor(QTextEdit *widget, const QPoint &at)
{
    const char slot = widget == RichEdit1 ? 'A' : 'B';
    editor::TextEditor *e = slotEditor(slot);
    QMenu *menu = !spanishHere() ? PopupMenu1 : slot == 'A' ? PopupMenu1Es : PopupMenu2Es;
    QAction *chosen = menu->exec(widget->viewport()->mapToGlobal(at));
    if (!chosen)
        return;
    switch (chosen->data().toInt()) {
    case 0:
        if (e->hasSelection()) {
            QApplication::clipboard()->setText(e->selectedText());
            // Cut copies the selection and then removes it; with no selection it does nothing.
            e->replaceRange(e->selectionStart(), e->selectionEnd(), QString());
        }
        break;
    case 1:
        if (e->hasSelection())
            QApplication::clipboard()->setText(e->selectedText());
        // Copy also moves both carets, not just this slot's, to the start.
        m_a->caretToStart();
        m_b->caretToStart();
        break;
    case 2: {
        // Plain text only, then the slot's type check.
        const QString text = QApplication::clipboard()->text();
        // Paste takes the clipboard's plain text over the current selection range. It then marks
        // the slot modified and reclassifies it, so pasted RNA is converted and non-nucleotides
        // turn red.
        e->replaceRange(e->selectionStart(), e->selectionEnd(), text);
        e->setModified(true);
        e->caretToStart();
        typeCheck(slot);
        break;
    }
    default:
        // Index 3 and any other value select the whole slot.
        e->selectRange(0, e->length());
    }
}

void TForm4::ButtonABRIRClick()
{
    // The button's checked state mirrors the panel's visibility after each toggle.
    const bool show = !Panel11->isVisible();
    Panel11->setVisible(show);
    ButtonABRIR->setChecked(show);
}

editor::TextEditor *TForm4::slotEditor(char slot) const
{
    // Any slot other than 'A' maps to B.
    return slot == 'A' ? m_a : m_b;
}

QString TForm4::slotText(char slot) const
{
    return slotEditor(slot)->text();
}

void TForm4::setSlotText(char slot, const QString &text)
{
    // One edit step, plain and black, caret at the start.
    editor::TextEditor *e = slotEditor(slot);
    e->rewrite(text);
    e->caretToStart();
}

void TForm4::hidePanelWhenBothFilled()
{
    // The panel closes only when both slots hold text; filling one leaves it open.
    if (!m_a->isEmpty() && !m_b->isEmpty()) {
        ButtonABRIR->setChecked(false);
        Panel11->hide();
    }
}

void TForm4::loadFromSequence(char slot, int number)
{
    // Missing or empty sources are refused with a message and leave the slot, its name and the
    // panel untouched.
    const handover::SequenceValue source = handover::sequence(number);
    if (!source.available || source.text.isEmpty()) {
        platform::inform(kYarwick, QStringLiteral("Sequence %1 is empty").arg(number));
        return;
    }
    QLineEdit *name = slot == 'A' ? Edit1 : Edit2;
    // The source's own name is preferred; otherwise "Sequence N" with its index.
    name->setText(source.record.name.isEmpty() ? QStringLiteral("Sequence %1").arg(number) : source.record.name);
    setSlotText(slot, source.text);
    // Both slots are normalised again, not only the one just filled.
    BtnEditarREClick();
    hidePanelWhenBothFilled();
}

void TForm4::loadFromProtein(char slot, int number)
{
    const handover::ProteinValue source = handover::protein(number);
    if (!source.available || source.text.isEmpty()) {
        platform::inform(kYarwick, QStringLiteral("Protein %1 is empty").arg(number));
        return;
    }
    QLineEdit *name = slot == 'A' ? Edit1 : Edit2;
    // Fallback name "Protein N", mirroring the sequence loader.
    name->setText(source.name.isEmpty() ? QStringLiteral("Protein %1").arg(number) : source.name);
    setSlotText(slot, source.text);
    BtnEditarREClick();
    hidePanelWhenBothFilled();
}

void TForm4::loadFromFile(char slot)
{
    platform::FileDialogRequest request;
    request.filter = platform::dialogFilter(QStringLiteral("Yarwick (*.YWK)|*.YWK|Text|*.txt|All Files|*.*"));
    request.defaultSuffix = QStringLiteral("YWK");
    const std::optional<QString> path = platform::getOpenFileName(this, request);
    if (!path)
        return;
    // The whole file first: an unreadable one leaves the slot as it was.
    const text::ReadResult read = text::readLines(*path);
    if (!read.ok) {
        platform::inform(kYarwick, QStringLiteral("%1\n%2").arg(*path, read.error));
        return;
    }
    (slot == 'A' ? ListBox1 : ListBox2) = read.lines;
    (slot == 'A' ? Edit1 : Edit2)->setText(*path);
    setSlotText(slot, al::slotTextFromFileLines(read.lines));
    BtnEditarREClick();
    hidePanelWhenBothFilled();
}

void TForm4::takeProtein(const QString &text, const QString &name)
{
    // The protein goes to A when A is empty, otherwise it replaces B. Unlike the loaders, no panel
    // check follows.
    const bool intoA = m_a->text().isEmpty();
    (intoA ? Edit1 : Edit2)->setText(name);
    setSlotText(intoA ? 'A' : 'B', text);
    BtnEditarREClick();
}

TForm4 *TForm4::open(platform::Reuse reuse)
{
    // The reuse choice is passed through to platform::openWindow.
    return platform::openWindow(Form4, reuse);
}

void TForm4::takePair(const handover::SequencePair &pair)
{
    // An opener that runs this window's language step when it is Spanish
    // itself: the window follows it into Spanish, menu and texts alike.
    if (pair.language == platform::Language::Spanish && !inSpanish()) {
        setLanguageTexts(true);
        spanishLoaders();
    }
    // Names and texts replace both slots with no normalising or type check; those happen when
    // Align runs.
    Edit1->setText(pair.nameA);
    Edit2->setText(pair.nameB);
    setSlotText('A', pair.textA);
    setSlotText('B', pair.textB);
}

void TForm4::BtnEditarREClick()
{
    // Each slot is rewritten as one edit step with its normalised text; A is done before B.
    setSlotText('A', al::normalisedSlot(m_a->text()));
    setSlotText('B', al::normalisedSlot(m_b->text()));
}

void TForm4::BtnSequenceEmptyClick()
{
    // Message in the window's current language.
    platform::inform(kYarwick, al::sequenceEmptyMessage(spanishHere()));
}

void TForm4::BtnSeQExampleClick()
{
    // Reset first, so the example runs with empty models and holders and no cancelled state. The
    // two example sequences are then aligned at once.
    BtnResetClick();
    setSlotText('A', al::exampleT001().toString());
    Edit1->setText(QStringLiteral("T001"));
    setSlotText('B', al::exampleT005().toString());
    Edit2->setText(QStringLiteral("T005"));
    BtnALIGNClick();
}

void TForm4::BtnResetClick()
{
    // Clears names, texts, panel, progress and the method holders, then re-runs the language step
    // so the captions return to the current language.
    ProgressBar1->setValue(0);
    Edit1->clear();
    Edit2->clear();
    BtnReset->setChecked(false);
    ProgressBar1->hide();
    m_a->setText(QString());
    m_b->setText(QString());
    Panel11->hide();
    ButtonABRIR->setChecked(false);
    clearMethodHolders();
    ButtonIDIOMAClick();
}

// ---- The Align chain ----

TForm4::ChainState TForm4::chainState() const
{
    // Everything the chain can change: both contents and modified flags, both models, the aligned
    // rows, the match line, the result string, and the progress bar's visibility and value.
    return { m_a->content(), m_b->content(), m_a->isModified(), m_b->isModified(), modelA, modelB, alignedRowA,
        alignedRowB, matchLine, RichEdit9, ProgressBar1->isVisibleTo(this), ProgressBar1->value() };
}

void TForm4::restoreChainState(const ChainState &state)
{
    // Contents and flags go back before the carets move, so the restore leaves the caret at the
    // start of each slot.
    m_a->setContent(state.a);
    m_b->setContent(state.b);
    m_a->setModified(state.aModified);
    m_b->setModified(state.bModified);
    m_a->caretToStart();
    m_b->caretToStart();
    modelA = state.modelA;
    modelB = state.modelB;
    alignedRowA = state.alignedRowA;
    alignedRowB = state.alignedRowB;
    matchLine = state.matchLine;
    RichEdit9 = state.resultText;
    ProgressBar1->setValue(state.progressValue);
    ProgressBar1->setVisible(state.progressShown);
}

void TForm4::BtnALIGNClick()
{
    BtnALIGN->setChecked(false);
    const QString a = m_a->text();
    const QString b = m_b->text();
    // Either slot empty stops at once, before the size check.
    if (a.isEmpty() || b.isEmpty()) {
        platform::inform(kYarwick, al::emptySlotsMessage());
        return;
    }
    // The size is judged from the lengths of what would be aligned before
    // any editor is touched: a pair beyond the limit is refused at once and
    // left as it stands.
    const qsizetype n = ClaseSecuencia().CleanSequence(a).size();
    // Sizes are counted after CleanSequence, the same cleaning the chain applies before aligning.
    const qsizetype m = ClaseSecuencia().CleanSequence(b).size();
    // Refused pairs leave both slots, the models and the progress bar exactly as they were.
    if (al::cellsNeeded(n, m) > cellLimit) {
        platform::inform(kYarwick, al::tooLargeMessage(n, m, cellLimit, spanishHere()));
        return;
    }
    // The chain rewrites both texts before it aligns; Cancel puts back
    // everything it touched.
    const ChainState before = chainState();
    // Reset so that a cancellation from an earlier run cannot trigger a restore now.
    m_cancelled = false;
    // Uppercased before classification, so lowercase input is judged the same as uppercase.
    setSlotText('A', text::toUpperAnsi(a));
    setSlotText('B', text::toUpperAnsi(b));
    ProgressBar1->show();
    TipoSecuenciaAClick();
    TipoSecuenciaBClick();
    // The pair must share one kind, and that kind must be 'N', 'A' or 'B'. Any other combination
    // ends with the different-kinds message after the slots have been uppercased.
    if (modelA.Kind == modelB.Kind && (modelA.Kind == 'N' || modelA.Kind == 'A' || modelA.Kind == 'B')) {
        SECUENCIASINCLUIDASClick();
        // m_cancelled is set by ALINEAMIENTOGLOBALClick; the snapshot is restored only after the
        // whole chain returns.
        if (m_cancelled)
            restoreChainState(before);
        return;
    }
    platform::inform(QStringLiteral("Yarwick-ALIGNMENT"), al::differentKindsMessage());
}

void TForm4::typeCheck(char slot)
{
    // Writes into the slot's own model, which later chain steps read.
    ClaseSecuencia &model = slot == 'A' ? modelA : modelB;
    const QString text = slotText(slot);
    // An empty slot keeps the classification from the model's last run.
    if (text.isEmpty())
        return;
    model.ClassifySequence(text);
    // Mark '2' leads to the RNA message and RnaToDna on the slot text.
    if (model.NucleicAcidMark == '2') {
        // B is converted like A, so a U never meets a T as a mismatch.
        platform::inform(kYarwick, al::rnaMessage(slot, spanishHere()));
        setSlotText(slot, model.RnaToDna(text));
    } else if (model.Kind == 'X') {
        // Kind 'X' colours the offending letters before the message appears, so they are visible
        // while it is read.
        markNonNucleotidesRed(slot);
        platform::inform(kYarwick, al::notSequenceMessage(slot, spanishHere()));
    }
}

void TForm4::markNonNucleotidesRed(char slot)
{
    // Example: "ACGN" turns only the N red. Newlines are skipped, and any letter outside A, T, G
    // and C in either case is coloured.
    QTextCharFormat red;
    red.setForeground(Qt::red);
    // Coalesced runs: one format step for the lot.
    slotEditor(slot)->formatCharacters(
        [](QChar c) { return !QStringLiteral("AaTtGgCc").contains(c) && c != u'\n'; }, red);
}

void TForm4::TipoSecuenciaAClick()
{
    typeCheck('A');
}

void TForm4::TipoSecuenciaBClick()
{
    typeCheck('B');
}

void TForm4::SECUENCIASINCLUIDASClick()
{
    ProgressBar1->show();
    // First progress step, 10 out of 100.
    ProgressBar1->setValue(10);
    // Cleaned before the identity test, so identical texts with line
    // breaks align as letters, not as line breaks.
    setSlotText('A', modelA.CleanSequence(m_a->text()));
    setSlotText('B', modelB.CleanSequence(m_b->text()));
    // The rows start as the cleaned texts, so a chain that stops at a relation test keeps them as
    // its rows.
    alignedRowA = m_a->text();
    alignedRowB = m_b->text();
    if (alignedRowA == alignedRowB) {
        // Identical texts still get a full alignment after the message.
        platform::inform(kYarwick, al::identicalMessage(spanishHere()));
        ALINEAMIENTOGLOBALClick();
    } else {
        NuevaReversaClick();
    }
    // Hidden whatever the chain did, including when a relation test stopped it.
    ProgressBar1->hide();
}

void TForm4::NuevaReversaClick()
{
    const QString a = m_a->text();
    const QString b = m_b->text();
    // The reverse test passes false for the nucleotide flag; the next two tests pass true only
    // when both slots are kind 'N'. A match ends the chain with a message and no alignment.
    if (al::relatePair(a, b, false) == al::PairRelation::Reverse) {
        platform::inform(kYarwick, al::reverseMessage(spanishHere()));
        return;
    }
    NuevaComplementaryClick();
}

void TForm4::NuevaComplementaryClick()
{
    const QString a = m_a->text();
    const QString b = m_b->text();
    const bool nucleotides = modelA.Kind == 'N' && modelB.Kind == 'N';
    // A complementary pair stops the chain here; otherwise the reverse-complement test follows.
    if (al::relatePair(a, b, nucleotides) == al::PairRelation::Complement) {
        platform::inform(kYarwick, al::complementMessage(spanishHere()));
        return;
    }
    NuevaRevComClick();
}

void TForm4::NuevaRevComClick()
{
    const QString a = m_a->text();
    const QString b = m_b->text();
    // The rows are reset to the current texts before the last relation test.
    alignedRowA = a;
    alignedRowB = b;
    const bool nucleotides = modelA.Kind == 'N' && modelB.Kind == 'N';
    if (al::relatePair(a, b, nucleotides) == al::PairRelation::ReverseComplement) {
        platform::inform(kYarwick, al::reverseComplementMessage(spanishHere()));
        return;
    }
    ALINEAMIENTOGLOBALClick();
}

void TForm4::ALINEAMIENTOGLOBALClick()
{
    const QString a = m_a->text();
    const QString b = m_b->text();
    al::Options options;
    // Scores come from the window's Tmatch, Tmmatch and Tgap fields; Tmmatch fills both middle
    // entries.
    options.scoring = { Tmatch, Tmmatch, Tmmatch, Tgap };
    // The same limit BtnALIGNClick checked, passed on so al::align can refuse too.
    options.cellLimit = cellLimit;
    platform::Progress progress(this, progressLabel());
    const al::Outcome out = al::align(a, b, options, progress.callback());
    // Cancelling only sets m_cancelled and returns; BtnALIGNClick performs the restore.
    if (out.cancelled) {
        m_cancelled = true;
        return;
    }
    if (out.refused) {
        // This message reports raw text lengths, which after cleaning equal the cleaned sizes.
        platform::inform(kYarwick, al::tooLargeMessage(a.size(), b.size(), options.cellLimit, spanishHere()));
        return;
    }
    const al::Result &r = out.result;
    alignedRowA = r.rowA;
    alignedRowB = r.rowB;
    matchLine = r.matchLine;
    // RichEdit9 holds the block lines of row A, match line and row B joined with '\n'. This is the
    // text that the result window shows and adds to the list.
    RichEdit9 = al::blockLines(r.rowA, r.matchLine, r.rowB).join(u'\n');
    // Second progress step, 40 out of 100.
    ProgressBar1->setValue(40);
    // The names of this window, the one that computed the result.
    if (const auto &show = alignment::companions().result)
        show(Edit1->text(), Edit2->text(), r.matches, r.mismatches, r.gaps, RichEdit9);
}

// ---- Transforms ----

void TForm4::transform(char slot, Transform kind)
{
    // An empty slot shows the empty message. typeCheck then runs and may convert RNA first. A kind
    // other than 'N' is refused, and Complement also requires mark '1', silently doing nothing
    // otherwise. The caption toggles: the first use shows the transform's name, and the same
    // transform again restores the slot caption. Example: Reverse then Reverse shows "Reverse",
    // then the slot caption.
    ClaseSecuencia &model = slot == 'A' ? modelA : modelB;
    QLabel *caption = slot == 'A' ? AdvSmoothLabel3 : AdvSmoothLabel4;
    if (slotEditor(slot)->isEmpty()) {
        BtnSequenceEmptyClick();
        return;
    }
    typeCheck(slot);
    if (model.Kind != 'N') {
        platform::inform(kYarwick, al::onlyNucleotidesMessage(spanishHere(), kind == Transform::ReverseComplement));
        return;
    }
    if (kind == Transform::Complement && model.NucleicAcidMark != '1')
        return;
    const QString text = slotText(slot);
    QString name;
    switch (kind) {
    case Transform::Reverse:
        setSlotText(slot, model.Reverse(text));
        name = QStringLiteral("Reverse");
        break;
    case Transform::Complement:
        setSlotText(slot, model.Complement(text));
        name = QStringLiteral("Complementary");
        break;
    case Transform::ReverseComplement:
        setSlotText(slot, model.ReverseComplement(text));
        name = QStringLiteral("Reverse-Complementary");
        break;
    }
    caption->setText(caption->text() != name ? name
            : slot == 'A'                    ? QStringLiteral("Secuence A")
                                             : QStringLiteral("Secuence B"));
}

void TForm4::BtnRevComClick()
{
    // The first three transform buttons act on slot A.
    transform('A', Transform::ReverseComplement);
}

void TForm4::BtnReversaClick()
{
    transform('A', Transform::Reverse);
}

void TForm4::BtnComplementariaClick()
{
    transform('A', Transform::Complement);
}

void TForm4::AdvSmoothButton1Click()
{
    // The AdvSmoothButton1–3 transforms act on slot B.
    transform('B', Transform::ReverseComplement);
}

void TForm4::AdvSmoothButton2Click()
{
    transform('B', Transform::Reverse);
}

void TForm4::AdvSmoothButton3Click()
{
    transform('B', Transform::Complement);
}

// ---- Hand-offs ----

namespace {

// An unset entry is reported by naming the missing window and gives false. Otherwise the pair is
// passed on and the result is true. Callers here ignore the result.
template <class Pair>
bool handOver(const std::function<void(const Pair &)> &entry, const QString &what, const Pair &pair)
{
    if (!entry) {
        platform::inform(
            kYarwick, QStringLiteral("The %1 window is not available in this version of Yarwick").arg(what));
        return false;
    }
    entry(pair);
    return true;
}

} // namespace

bool TForm4::nucleotidePairReady(const QString &notNucleotides)
{
    // At least one slot must hold text; an empty slot is not checked for its kind.
    if (m_a->text().isEmpty() && m_b->text().isEmpty()) {
        platform::inform(kYarwick, QStringLiteral("Sequences A and B are empty, load at least one sequence"));
        return false;
    }
    TipoSecuenciaAClick();
    TipoSecuenciaBClick();
    // Checked after typeCheck, so RNA already converted to DNA passes. Example: A holds
    // nucleotides and B is empty, so the pair is ready.
    if ((!m_a->text().isEmpty() && modelA.Kind != 'N') || (!m_b->text().isEmpty() && modelB.Kind != 'N')) {
        platform::inform(kYarwick, notNucleotides);
        return false;
    }
    return true;
}

void TForm4::BitCompareClick()
{
    if (!nucleotidePairReady(QStringLiteral("The comparisson application is for nucleotide sequences")))
        return;
    // Hands both texts and both names to the comparison window.
    handOver(handover::entries().comparison, QStringLiteral("comparison"),
        handover::SequencePair { m_a->text(), m_b->text(), Edit1->text(), Edit2->text() });
}

void TForm4::BitBtn1Click()
{
    // The kind test of Compare: a slot's name says nothing about what it holds.
    if (!nucleotidePairReady(QStringLiteral("This function is only for nucleotide sequences")))
        return;
    // Same pair and check as Compare, aimed at the two-sequence window.
    handOver(handover::entries().twoSequences, QStringLiteral("two-sequence"),
        handover::SequencePair { m_a->text(), m_b->text(), Edit1->text(), Edit2->text() });
}

void TForm4::BitBtn6Click()
{
    // The RFLP hand-off does no kind or emptiness check. Empty names fall back to default labels.
    const QString nameA = Edit1->text().isEmpty() ? QStringLiteral("Sequence A ") : Edit1->text();
    const QString nameB = Edit2->text().isEmpty() ? QStringLiteral("Sequence B ") : Edit2->text();
    // The RFLP window opens emptied, with the pair loaded and no run.
    handOver(handover::entries().rflpPair, QStringLiteral("RFLP"),
        handover::RflpPair { .sequenceA = m_a->text(),
            .nameA = nameA,
            .sequenceB = m_b->text(),
            .nameB = nameB,
            .enzymes = {},
            .run = false,
            .window = handover::RflpPair::Window::New });
}
