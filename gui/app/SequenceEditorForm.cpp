/*
 * Builds a sequence-editing window with a header, record fields, file buttons, an edit panel
 * beside the rich-text editor and its three-label status bar, and a grid of tool buttons. Edit
 * commands pass sequencePrologue, get a rewritten string from m_model and write it back through
 * setEditorText, and some then re-apply the grouped or length layout. The window's own formatting
 * runs under FormatGuard, whose m_formatting flag makes RichEdit1Change ignore the text changes it
 * causes. Font choices are kept as text records in ListBox4. Find and Replace share findNext
 * behind dialogs made on first use.
 */
#include "gui/app/SequenceEditorForm.h"

#include "core/app/editing.h"
#include "gui/app/editorformat.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/fontdialog.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Courier New carries a monospace style hint, so a system without that family still falls back to
// a fixed-width font; the size is in pixels, not points.
QFont courier(int pixels)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(pixels);
    return f;
}

// The style is wrapped in a QFrame#name selector, so it applies to this frame only and is not
// inherited by the buttons and labels placed inside it. Example: name "PanelEditar" gives
// "QFrame#PanelEditar { background: ... }".
QFrame *panel(const QString &name, const QString &style)
{
    auto *p = new QFrame;
    p->setObjectName(name);
    p->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(name, style));
    return p;
}

} // namespace

SequenceEditorForm::SequenceEditorForm(QWidget *parent)
    : QMainWindow(parent)
{
    // Closing only hides the window, so the text, records and lazily made dialogs survive until it
    // is shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildEditor();
}

SequenceEditorForm::~SequenceEditorForm() = default;

// toggle makes the button checkable, which also places it in the set toggleButtons returns and
// clearSequenceState unchecks.
QPushButton *SequenceEditorForm::makeButton(const QString &name, const QString &text, bool toggle)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setCheckable(toggle);
    // Buttons never take focus, so pressing one leaves keyboard focus in the editor or field the
    // user was in. Cut3Click, Copy3Click, Paste3Click and SelectAll3Click all choose their target
    // by hasFocus.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Widgets are created, styled and laid out from top to bottom. Signals are connected last, once
// every member pointer they use exists.
void SequenceEditorForm::buildEditor()
{
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("central"));
    // The object-name selector keeps the white background off the child widgets, which carry their
    // own styles.
    central->setStyleSheet(QStringLiteral("QWidget#central { background: white; }"));
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);
    setCentralWidget(central);

    // Header band
    m_headerRow = new QHBoxLayout;
    // Cabecera gets stretch 1 and so takes all spare width of the header row; the operation label
    // and the Close button keep their size hints.
    Cabecera = new QLabel;
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Cabecera->setStyleSheet(QStringLiteral(
        "QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 white, stop:1 rgb(153,204,255));"
        " font: 24px 'Tahoma'; padding: 4px; }"));
    AdvSmoothLabel3 = new QLabel;
    AdvSmoothLabel3->setObjectName(QStringLiteral("AdvSmoothLabel3"));
    AdvSmoothLabel3->setStyleSheet(QStringLiteral("font: 26px 'Tahoma'; color: navy;"));
    // AdvSmoothLabel3 stays hidden until an operation writes into it. toggleOperationLabel,
    // BtnLongitudClick, RichEdit1Change and clearSequenceState show and hide it.
    AdvSmoothLabel3->hide();
    // Made checkable, so clearSequenceState unchecks it together with the other toggle buttons.
    ButtonCERRAR = makeButton(QStringLiteral("ButtonCERRAR"), tr("Close"), true);
    ButtonCERRAR->setStyleSheet(QStringLiteral("font: bold italic 16px 'Verdana';"));
    m_headerRow->addWidget(Cabecera, 1);
    m_headerRow->addWidget(AdvSmoothLabel3);
    m_headerRow->addWidget(ButtonCERRAR);
    outer->addLayout(m_headerRow);

    // Record panel
    AdvSmoothPanel1 = new QGroupBox(QStringLiteral("Sequence data"));
    AdvSmoothPanel1->setObjectName(QStringLiteral("AdvSmoothPanel1"));
    AdvSmoothPanel1->setStyleSheet(QStringLiteral("QGroupBox { font: 15px 'Tahoma'; color: blue; }"));
    auto *rec = new QGridLayout(AdvSmoothPanel1);
    Label3 = new QLabel(QStringLiteral("File:"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit6 = new QLineEdit;
    Edit6->setObjectName(QStringLiteral("Edit6"));
    // Read-only; clearSequenceState clears and hides it, and reset clears it too.
    Edit6->setReadOnly(true);
    // The initial texts are real text, not placeholder hints. "Name" is one of the words
    // writePlaceholders may overwrite, and reset puts "Memo" back by hand.
    auto line = [](const QString &name, const QString &text) {
        auto *e = new QLineEdit(text);
        e->setObjectName(name);
        return e;
    };
    auto combo = [](const QString &name, const QStringList &items) {
        auto *c = new QComboBox;
        c->setObjectName(name);
        c->setEditable(true);
        c->addItems(items);
        // With NoInsert, typing into the editable combo changes only its current text and never
        // adds the typed word to the list.
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    Edit1 = line(QStringLiteral("Edit1"), QStringLiteral("Name"));
    Edit17 = line(QStringLiteral("Edit17"), QStringLiteral("Colony"));
    Edit17->hide();
    Edit2 = line(QStringLiteral("Edit2"), QStringLiteral("Memo"));
    ComboBox1 = combo(QStringLiteral("ComboBox1"),
        { "pBlueScript", "pcDNA", "pEGFP-C", "pEGFP-N", "pGEM-T", "pGEMT-EV", "pGEX-6P3", "pUC", "BAC", "YAC" });
    ComboBox2 = combo(QStringLiteral("ComboBox2"),
        { "A.thaliana", "Z.mays", "C.elegans", "H.sapiens", "R.norvergicus", "M.musculosus", "S.cerevisiae",
            "X.laevis" });
    ComboBox3 = combo(QStringLiteral("ComboBox3"), { "Genomic", "cDNA", "Mitochondrial", "Chloroplast" });
    // On an editable combo, setCurrentText can put a word that is not among the items into the
    // edit field. Each combo therefore opens showing a label word while its list holds only real
    // choices.
    ComboBox1->setCurrentText(QStringLiteral("Vector"));
    ComboBox2->setCurrentText(QStringLiteral("Species"));
    ComboBox3->setCurrentText(QStringLiteral("Origin"));
    // The date starts at today, and clearSequenceState sets it back to today.
    AdvSmoothDatePicker1 = new QDateEdit(QDate::currentDate());
    AdvSmoothDatePicker1->setObjectName(QStringLiteral("AdvSmoothDatePicker1"));
    AdvSmoothDatePicker1->setCalendarPopup(true);
    // Row 0 holds the file label, the file name across columns 1 to 3 and the date at column 5.
    // Row 1 holds the name, the three combos, the memo across columns 4 and 5, and the hidden
    // colony field at column 6.
    rec->addWidget(Label3, 0, 0);
    rec->addWidget(Edit6, 0, 1, 1, 3);
    rec->addWidget(AdvSmoothDatePicker1, 0, 5);
    rec->addWidget(Edit1, 1, 0);
    rec->addWidget(ComboBox1, 1, 1);
    rec->addWidget(ComboBox2, 1, 2);
    rec->addWidget(ComboBox3, 1, 3);
    rec->addWidget(Edit2, 1, 4, 1, 2);
    rec->addWidget(Edit17, 1, 6);
    // Column 4 gets stretch 2 while the others keep 0, so spare width goes to the memo.
    rec->setColumnStretch(4, 2);
    outer->addWidget(AdvSmoothPanel1);

    // File commands
    m_fileRow = new QHBoxLayout;
    // The four file buttons are checkable. BtnPRINT is not, and it sits in the right column above
    // the tools rather than in this row.
    ButtonABRIR = makeButton(QStringLiteral("ButtonABRIR"), QStringLiteral("Open"), true);
    ButtonSALVAR = makeButton(QStringLiteral("ButtonSALVAR"), QStringLiteral("Save"), true);
    BtnOPENtxt = makeButton(QStringLiteral("BtnOPENtxt"), QStringLiteral("Import"), true);
    BtnReset = makeButton(QStringLiteral("BtnReset"), QStringLiteral("Clear all"), true);
    BtnPRINT = makeButton(QStringLiteral("BtnPRINT"), QStringLiteral("Print"));
    for (QPushButton *b : { ButtonABRIR, ButtonSALVAR, BtnOPENtxt, BtnReset })
        m_fileRow->addWidget(b);
    // The trailing stretch keeps the file buttons packed to the left.
    m_fileRow->addStretch(1);
    outer->addLayout(m_fileRow);

    // Body: editing panel | editor | tools
    auto *body = new QHBoxLayout;
    // The body gets stretch 1 in the outer column, so height beyond the header, record panel and
    // file row goes to the editor.
    outer->addLayout(body, 1);

    PanelEditar = panel(QStringLiteral("PanelEditar"), QStringLiteral("background: rgb(135,206,235);"));
    auto *ed = new QVBoxLayout(PanelEditar);
    ed->setSpacing(3);
    AdvSmoothLabel1 = new QLabel(QStringLiteral("_____Edit_______"));
    AdvSmoothLabel1->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    AdvSmoothLabel1->setStyleSheet(QStringLiteral("font: 20px 'Tahoma';"));
    ed->addWidget(AdvSmoothLabel1);
    BtnClear = makeButton(QStringLiteral("BtnClear"), QStringLiteral("Delete sequence"));
    BotonAnalyzeSequence = makeButton(QStringLiteral("BotonAnalyzeSequence"), QStringLiteral("Sequence analysis"));
    BtnLongitud = makeButton(QStringLiteral("BtnLongitud"), QStringLiteral("Display length"));
    BtnRevCom = makeButton(QStringLiteral("BtnRevCom"), QStringLiteral("Reverse-complementary"));
    BtnReversa = makeButton(QStringLiteral("BtnReversa"), QStringLiteral("Reverse"));
    BtnComplementaria = makeButton(QStringLiteral("BtnComplementaria"), QStringLiteral("Complementary"));
    BotonFont = makeButton(QStringLiteral("BotonFont"), QStringLiteral("Font"));
    AdvSmoothButton8 = makeButton(QStringLiteral("AdvSmoothButton8"), QStringLiteral("Find"));
    AdvSmoothButton9 = makeButton(QStringLiteral("AdvSmoothButton9"), QStringLiteral("Replace"));
    // The caption uses U+00B7, the middle dot. The find, replace and mouse handlers take that
    // character in the text as a sign of the ten-group layout.
    BtnDivide10 = makeButton(QStringLiteral("BtnDivide10"), QStringLiteral("ACGT\u00B7ACGT"));
    BtnDivide10->setToolTip(QStringLiteral("Groups of ten"));
    BtnLineal = makeButton(QStringLiteral("BtnLineal"), QStringLiteral("ACGTACGT"));
    BtnLineal->setToolTip(QStringLiteral("Continuous text"));
    BotonMayus = makeButton(QStringLiteral("BotonMayus"), QStringLiteral("CAPITAL"));
    BotonMinus = makeButton(QStringLiteral("BotonMinus"), QStringLiteral("Small"));
    BtnLabelOthers = makeButton(QStringLiteral("BtnLabelOthers"), QStringLiteral("Label characters"));
    BotonEncontrarRepeticiones
        = makeButton(QStringLiteral("BotonEncontrarRepeticiones"), QStringLiteral("Find repetitions"));
    BtnUndo = makeButton(QStringLiteral("BtnUndo"), QStringLiteral("Undo"));
    // The order here sets the vertical order in the panel. Below these, BtnDivide10, BotonFont and
    // BtnLineal share one row and the two case buttons another.
    for (QPushButton *b : { BtnClear, BotonAnalyzeSequence, BtnRevCom, BtnReversa, BtnComplementaria, AdvSmoothButton8,
             BotonEncontrarRepeticiones, AdvSmoothButton9, BtnLongitud })
        ed->addWidget(b);
    auto *row1 = new QHBoxLayout;
    row1->addWidget(BtnDivide10);
    row1->addWidget(BotonFont);
    row1->addWidget(BtnLineal);
    ed->addLayout(row1);
    auto *row2 = new QHBoxLayout;
    row2->addWidget(BotonMayus);
    row2->addWidget(BotonMinus);
    ed->addLayout(row2);
    ed->addWidget(BtnLabelOthers);
    ed->addWidget(BtnUndo);
    ed->addStretch(1);
    // A fixed width of 250 keeps the edit panel from growing; the editor column takes the rest of
    // the row with stretch 1.
    PanelEditar->setFixedWidth(250);
    body->addWidget(PanelEditar);

    m_editorColumn = new QVBoxLayout;
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFont(courier(13));
    // The scroll bar always shows, so its appearing or disappearing never changes the wrap width
    // while the text grows.
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    // WrapAnywhere breaks between any two letters, because a sequence line has no spaces to break
    // at.
    RichEdit1->setWordWrapMode(QTextOption::WrapAnywhere);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    m_editorColumn->addWidget(RichEdit1, 1);
    PanelCaracteres = panel(QStringLiteral("PanelCaracteres"), QStringLiteral("background: rgb(135,206,235);"));
    // The characters panel starts hidden below the editor.
    PanelCaracteres->hide();
    m_editorColumn->addWidget(PanelCaracteres);
    Panel5 = panel(QStringLiteral("Panel5"), QString());
    auto *sb = new QHBoxLayout(Panel5);
    sb->setContentsMargins(0, 0, 0, 0);
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // The three status labels have minimum widths of 50, 250 and 200 pixels. statusPanel and
    // setStatusPanel address them as indexes 0 to 2; this file writes 1 with the caret position
    // and 2 with the selection size.
    const int widths[3] = { 50, 250, 200 };
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel;
        m_status[i]->setMinimumWidth(widths[i]);
        StatusBar1->addWidget(m_status[i]);
    }
    sb->addWidget(StatusBar1);
    m_editorColumn->addWidget(Panel5);
    body->addLayout(m_editorColumn, 1);

    m_rightColumn = new QVBoxLayout;
    m_rightColumn->addWidget(BtnPRINT);
    PanelProcesar = panel(QStringLiteral("PanelProcesar"), QStringLiteral("background: rgb(135,206,235);"));
    auto *tools = new QGridLayout(PanelProcesar);
    // Each tool button is at least 110 by 60 pixels and uses the same 13px Verdana style.
    auto tool = [this](const QString &name, const QString &text) {
        QPushButton *b = makeButton(name, text);
        b->setMinimumSize(110, 60);
        b->setStyleSheet(QStringLiteral("font: 13px 'Verdana';"));
        return b;
    };
    BitCompare = tool(QStringLiteral("BitCompare"), QStringLiteral("Two sequences"));
    BitOPENTRANSLATION = tool(QStringLiteral("BitOPENTRANSLATION"), QStringLiteral("Translation-ORF"));
    BitOPENRESTRICTION = tool(QStringLiteral("BitOPENRESTRICTION"), QStringLiteral("Restriction"));
    BitOPENALIGNEMENT = tool(QStringLiteral("BitOPENALIGNEMENT"), QStringLiteral("Align"));
    BitOPENContig = tool(QStringLiteral("BitOPENContig"), QStringLiteral("Contig"));
    BitOPENPRIMERS = tool(QStringLiteral("BitOPENPRIMERS"), QStringLiteral("Primers"));
    BitBtn6 = tool(QStringLiteral("BitBtn6"), QStringLiteral("RFLP"));
    BitPROTEIN = tool(QStringLiteral("BitPROTEIN"), QStringLiteral("Protein"));
    BitOPENDRAW = tool(QStringLiteral("BitOPENDRAW"), QStringLiteral("Draw vector"));
    BitOPENDATABASE = tool(QStringLiteral("BitOPENDATABASE"), QStringLiteral("Sequences database"));
    const QPushButton *grid[5][2] = { { BitCompare, BitOPENTRANSLATION }, { BitOPENRESTRICTION, BitOPENALIGNEMENT },
        { BitOPENContig, BitOPENPRIMERS }, { BitBtn6, BitPROTEIN }, { BitOPENDRAW, BitOPENDATABASE } };
    // grid[r][c] goes to row r, column c, giving five rows of two; for example, BitOPENContig
    // lands at row 2, column 0.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c)
            tools->addWidget(const_cast<QPushButton *>(grid[r][c]), r, c);
    // Stretch on the empty row 5 pushes the ten buttons to the top of the panel.
    tools->setRowStretch(5, 1);
    m_rightColumn->addWidget(PanelProcesar, 1);
    body->addLayout(m_rightColumn);

    // Popup menus of the editor
    PopupMenu1 = new QMenu(this);
    // Both popup menus are children of the window and are deleted with it.
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenuEs = new QMenu(this);
    PopupMenuEs->setObjectName(QStringLiteral("PopupMenuEs"));

    // Every change, format changes included, reaches RichEdit1Change. FormatGuard is what lets the
    // window's own formatting pass without marking the text modified.
    connect(RichEdit1, &QTextEdit::textChanged, this, &SequenceEditorForm::RichEdit1Change);
    // A QTextEdit receives mouse events on its viewport and key events on itself, so the filter is
    // installed on both and eventFilter tells them apart.
    RichEdit1->viewport()->installEventFilter(this);
    RichEdit1->installEventFilter(this);
    connect(BotonFont, &QPushButton::clicked, this, &SequenceEditorForm::BotonFontClick);
    connect(AdvSmoothButton8, &QPushButton::clicked, this, &SequenceEditorForm::AdvSmoothButton8Click);
    connect(AdvSmoothButton9, &QPushButton::clicked, this, &SequenceEditorForm::AdvSmoothButton9Click);
    connect(
        BotonEncontrarRepeticiones, &QPushButton::clicked, this, &SequenceEditorForm::BotonEncontrarRepeticionesClick);
    connect(BtnReversa, &QPushButton::clicked, this, &SequenceEditorForm::BtnReversaClick);
    connect(BtnComplementaria, &QPushButton::clicked, this, &SequenceEditorForm::BtnComplementariaClick);
    connect(BtnRevCom, &QPushButton::clicked, this, &SequenceEditorForm::BtnRevComClick);
    connect(BtnLineal, &QPushButton::clicked, this, &SequenceEditorForm::BtnLinealClick);
    connect(BtnDivide10, &QPushButton::clicked, this, &SequenceEditorForm::BtnDivide10Click);
    connect(BtnLongitud, &QPushButton::clicked, this, &SequenceEditorForm::BtnLongitudClick);
    connect(BotonMayus, &QPushButton::clicked, this, &SequenceEditorForm::BotonMayusClick);
    connect(BotonMinus, &QPushButton::clicked, this, &SequenceEditorForm::BotonMinusClick);
    connect(BtnUndo, &QPushButton::clicked, this, &SequenceEditorForm::BtnUndoClick);
    connect(BtnClear, &QPushButton::clicked, this, &SequenceEditorForm::BtnClearClick);
    connect(BtnReset, &QPushButton::clicked, this, &SequenceEditorForm::BtnResetClick);
}

// Collects every checkable QPushButton anywhere below the window. That includes the five made with
// toggle set: Close, Open, Save, Import and Clear all.
QList<QPushButton *> SequenceEditorForm::toggleButtons() const
{
    QList<QPushButton *> out;
    const auto all = findChildren<QPushButton *>();
    for (QPushButton *b : all)
        if (b->isCheckable())
            out.append(b);
    return out;
}

QString SequenceEditorForm::statusPanel(int index) const
{
    // An index outside 0 to 2 reads as an empty string here, and setStatusPanel ignores it.
    return (index >= 0 && index < 3) ? m_status[index]->text() : QString();
}

void SequenceEditorForm::setStatusPanel(int index, const QString &text)
{
    if (index >= 0 && index < 3)
        m_status[index]->setText(text);
}

// ---------------------------------------------------------------------------
// Editor text and formats

class SequenceEditorForm::FormatGuard {
public:
    // The previous flag value is saved so guards can nest. An inner guard's destructor restores
    // true, and only the outermost one sets the flag back to false.
    explicit FormatGuard(SequenceEditorForm *w)
        : m_w(w)
        , m_old(w->m_formatting)
    {
        w->m_formatting = true;
    }
    ~FormatGuard() { m_w->m_formatting = m_old; }

private:
    SequenceEditorForm *m_w;
    bool m_old;
};

namespace {
// Positions are clamped to 0 through characterCount()-1, the last caret position, because the
// count includes the document's closing paragraph mark. Example: "ACGT" has characterCount 5, so
// selectRange(edit, 3, 5) selects 3 to 4, just the T. The values are cast to int only after
// clamping.
void selectRange(QTextEdit *edit, qsizetype start, qsizetype length)
{
    QTextCursor c(edit->document());
    const int end = edit->document()->characterCount() - 1;
    c.setPosition(int(std::clamp<qsizetype>(start, 0, end)));
    c.setPosition(int(std::clamp<qsizetype>(start + length, 0, end)), QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

// Every rewrite gets this plain format: 13-pixel Courier and black text, which wipes colours and
// styles left by earlier marking.
QTextCharFormat plainSequenceFormat()
{
    QTextCharFormat f;
    f.setFont(courier(13));
    f.setForeground(Qt::black);
    return f;
}
} // namespace

QString SequenceEditorForm::editorText() const
{
    return RichEdit1->toPlainText();
}

// Replaces the whole document as one undo step, resets every format to the plain sequence format
// and leaves the caret at the start.
void SequenceEditorForm::setEditorText(const QString &text)
{
    QTextDocument *doc = RichEdit1->document();
    // An empty document has characterCount 1, so this test skips only an unchanged non-empty text.
    // An empty text on an empty document is caught by the next test instead.
    if (doc->toPlainText() == text && doc->characterCount() > 1)
        return;
    if (text.isEmpty() && doc->isEmpty())
        return;
    // The rewrite runs without FormatGuard, so RichEdit1Change fires, marks the document modified
    // and hides AdvSmoothLabel3. Callers therefore set the label only after this returns.
    QTextCursor c(doc);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    // A fragment builds all the lines at once; inserting the text through
    // the cursor would make them one by one, several times slower on long
    // layouts. Either way the rewrite is one step of the editor's undo.
    c.removeSelectedText();
    if (!text.isEmpty()) {
        c.insertFragment(QTextDocumentFragment::fromPlainText(text));
        // The format goes on the new text only: formatting the old text
        // first made the undo of this step place the caret past the end.
        c.select(QTextCursor::Document);
    }
    // With text present, the selection covers all of it. With empty text the cursor has no
    // selection, and the format only becomes the cursor's current format.
    c.setCharFormat(plainSequenceFormat());
    c.endEditBlock();
    QTextCursor start(doc);
    RichEdit1->setTextCursor(start);
}

// Each span is a start and length in toPlainText indexes, used directly as document positions.
// mergeCharFormat changes only the properties set in format, and the whole loop is one undo step
// run under the guard.
void SequenceEditorForm::formatRanges(const QList<yarwick::editing::Span> &ranges, const QTextCharFormat &format)
{
    FormatGuard guard(this);
    QTextCursor c(RichEdit1->document());
    c.beginEditBlock();
    for (const auto &r : ranges) {
        c.setPosition(int(r.start));
        c.setPosition(int(r.start + r.length), QTextCursor::KeepAnchor);
        c.mergeCharFormat(format);
    }
    c.endEditBlock();
}

// Scans the plain text once and turns each maximal run of accepted characters into one span.
// Example: "AUUgU" with U or u accepted gives {1,2} and {4,1}. The spans are formatted and also
// returned for counting or selection.
QList<yarwick::editing::Span> SequenceEditorForm::formatCharacters(
    const std::function<bool(QChar)> &accept, const QTextCharFormat &format)
{
    const QString t = editorText();
    QList<yarwick::editing::Span> ranges;
    for (qsizetype i = 0; i < t.size();) {
        if (!accept(t[i])) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < t.size() && accept(t[j]))
            ++j;
        ranges.append({ i, j - i });
        i = j;
    }
    formatRanges(ranges, format);
    return ranges;
}

// Returns how many characters matched and selects the last of them; with no match nothing is
// selected and 0 is returned.
qsizetype SequenceEditorForm::colourCharacters(const std::function<bool(QChar)> &accept, const QColor &colour)
{
    QTextCharFormat f;
    f.setForeground(colour);
    const auto ranges = formatCharacters(accept, f);
    if (ranges.isEmpty())
        return 0;
    // The last span's end minus one is its final character. For spans {1,2} and {4,1} this selects
    // position 4, and the function returns 3.
    selectRange(RichEdit1, ranges.last().start + ranges.last().length - 1, 1);
    qsizetype count = 0;
    for (const auto &r : ranges)
        count += r.length;
    return count;
}

// Merges the colour over the whole document under the guard, then puts the caret at the start.
// Font, weight and underline stay as they were.
void SequenceEditorForm::colourAll(const QColor &colour)
{
    FormatGuard guard(this);
    QTextCursor c(RichEdit1->document());
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setForeground(colour);
    c.mergeCharFormat(f);
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
}

// ---------------------------------------------------------------------------
// Shared commands

void SequenceEditorForm::BtnSequenceEmptyClick()
{
    // Shared empty-text message; every caller returns right after showing it.
    yarwick::platform::inform(QStringLiteral("Yarwick"),
        tr2(QStringLiteral("The sequence is empty. Load, write or paste one sequence"),
            QStringLiteral("La secuencia está vacía. Cargue, escriba o pegue una secuencia")));
}

void SequenceEditorForm::SpeedButUClick()
{
    // Setting everything to black first clears earlier highlights, so only this pass's U and u
    // stay red.
    colourAll(Qt::black);
    colourCharacters([](QChar c) { return c == u'U' || c == u'u'; }, Qt::red);
}

// Gate for most edit commands. An empty editor shows the empty message and stops; otherwise
// TipoSecuenciaClick runs first, and the command goes on only when m_model.Kind then reads 'N'.
bool SequenceEditorForm::sequencePrologue()
{
    if (editorText().isEmpty()) {
        BtnSequenceEmptyClick();
        return false;
    }
    TipoSecuenciaClick();
    return m_model.Kind == 'N';
}

// Runs after a command has written its result back. It re-runs the ten-group view when GroupsMark
// reads 'D' and the length view when RulerMark reads 'P'; both can run, grouping first.
void SequenceEditorForm::restoreLayout()
{
    if (m_model.GroupsMark == 'D')
        BtnDivide10Click();
    if (m_model.RulerMark == 'P')
        BtnLongitudClick();
}

// Pressing the same command twice hides the label again, while any other word replaces it and
// shows it. Example: Reverse then Reverse clears it; Reverse then Complementary shows
// "Complementary".
void SequenceEditorForm::toggleOperationLabel(const QString &word)
{
    if (AdvSmoothLabel3->text() == word) {
        AdvSmoothLabel3->clear();
        AdvSmoothLabel3->hide();
    } else {
        AdvSmoothLabel3->setText(word);
        AdvSmoothLabel3->show();
    }
}

void SequenceEditorForm::BtnReversaClick()
{
    if (!sequencePrologue())
        return;
    // The label is set only after setEditorText, because the rewrite itself fires RichEdit1Change,
    // which hides the label.
    setEditorText(m_model.Reverse(editorText()));
    restoreLayout();
    toggleOperationLabel(QStringLiteral("Reverse"));
}

// Yes returns true so the caller converts to DNA. Any other answer explains that nothing is done
// and returns false.
bool SequenceEditorForm::askRnaToDna()
{
    using namespace yarwick::platform;
    if (ask(QStringLiteral("Yarwick"),
            tr2(QStringLiteral("The sequence is RNA. Change to DNA?"),
                QStringLiteral("La secuencia es ARN. Cambiar a ADN?")),
            Buttons::YesNo)
        == Answer::Yes)
        return true;
    inform(QStringLiteral("Yarwick"),
        tr2(QStringLiteral("There is no complementary sequence to RNA"),
            QStringLiteral("No hay secuencia complementaria de un ARN")));
    return false;
}

void SequenceEditorForm::BtnComplementariaClick()
{
    using namespace yarwick::platform;
    if (!sequencePrologue())
        return;
    QString t = editorText();
    // NucleicAcidMark is read from m_model as it stands after sequencePrologue. The complement
    // step below runs only when the mark reads '1' at that point.
    if (m_model.NucleicAcidMark == '2') {
        if (!askRnaToDna())
            return;
        t = m_model.RnaToDna(t);
        setEditorText(t);
    }
    if (m_model.NucleicAcidMark == '1') {
        setEditorText(m_model.Complement(t));
        restoreLayout();
        toggleOperationLabel(QStringLiteral("Complementary"));
    }
}

void SequenceEditorForm::BtnRevComClick()
{
    using namespace yarwick::platform;
    if (!sequencePrologue())
        return;
    // Reverse-complementing RNA would silently drop every U; ask first, as
    // the complement command does.
    QString t = editorText();
    if (m_model.NucleicAcidMark == '2') {
        if (!askRnaToDna())
            return;
        t = m_model.RnaToDna(t);
    }
    // Unlike reverse and complement, this command calls no restoreLayout, so its result stays
    // continuous text.
    setEditorText(m_model.ReverseComplement(t));
    toggleOperationLabel(QStringLiteral("Reverse-Complementary"));
}

// Keeps only what m_model.NucleotidesOnly returns, dropping the layout characters, and puts the
// caret at the start.
void SequenceEditorForm::BtnLinealClick()
{
    if (!sequencePrologue())
        return;
    setEditorText(m_model.NucleotidesOnly(editorText()));
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
}

void SequenceEditorForm::BtnDivide10Click()
{
    if (!sequencePrologue())
        return;
    // The text is reduced to nucleotides first, so grouping always starts from continuous text
    // whatever layout it had. The prologue therefore runs twice: once here and once in
    // BtnLinealClick.
    BtnLinealClick();
    setEditorText(yarwick::editing::groupsOfTen(editorText()));
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
}

void SequenceEditorForm::BtnLongitudClick()
{
    if (!sequencePrologue())
        return;
    // The label counts the characters of s, not of the layout written into the editor.
    const QString s = m_model.NucleotidesOnly(editorText());
    setEditorText(yarwick::editing::lengthDisplay(s));
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    // Panels 1 and 2, which hold the caret position and the selection size, are blanked.
    setStatusPanel(2, QString());
    setStatusPanel(1, QString());
    AdvSmoothLabel3->setText(QStringLiteral("Length= ") + QString::number(s.size()));
    AdvSmoothLabel3->show();
}

void SequenceEditorForm::BotonMayusClick()
{
    // Does nothing when CaseMark already reads 'M'; BotonMinusClick stops in the same way on 'm'.
    if (!sequencePrologue() || m_model.CaseMark == 'M')
        return;
    setEditorText(m_model.ToUpperCase(editorText()));
    restoreLayout();
}

void SequenceEditorForm::BotonMinusClick()
{
    if (!sequencePrologue() || m_model.CaseMark == 'm')
        return;
    setEditorText(m_model.ToLowerCase(editorText()));
    restoreLayout();
}

// Undo steps back through the editor's own history, where each setEditorText rewrite is one step.
// TipoSecuenciaClick runs first whatever Kind it finds.
void SequenceEditorForm::BtnUndoClick()
{
    if (editorText().isEmpty()) {
        BtnSequenceEmptyClick();
        return;
    }
    TipoSecuenciaClick();
    RichEdit1->undo();
}

void SequenceEditorForm::clearSequenceState()
{
    // Each ListBox1 line becomes a single space, so the list keeps its length while its contents
    // are blanked.
    for (QString &line : ListBox1)
        line = QStringLiteral(" ");
    // Clearing ListBox4 drops every stored font run, so the next font choice starts from none.
    ListBox4.clear();
    for (QPushButton *b : toggleButtons())
        b->setChecked(false);
    Edit6->clear();
    Edit6->hide();
    AdvSmoothLabel3->clear();
    AdvSmoothLabel3->hide();
    // Empty text on a non-empty document clears it as one undo step, and the caret returns to the
    // start.
    setEditorText(QString());
    AdvSmoothDatePicker1->setDate(QDate::currentDate());
}

void SequenceEditorForm::BtnClearClick()
{
    using namespace yarwick::platform;
    // Unlike the other commands, an empty editor returns here silently, with no message.
    if (editorText().isEmpty())
        return;
    if (ask(QStringLiteral("Yarwick"),
            tr2(QStringLiteral("The sequence will be cleared"), QStringLiteral("La secuencia se borrará")),
            Buttons::YesNo)
        != Answer::Yes) {
        // Declining hands focus back to the editor, because the buttons never take it.
        RichEdit1->setFocus();
        return;
    }
    clearSequenceState();
}

void SequenceEditorForm::BtnResetClick()
{
    using namespace yarwick::platform;
    // BtnReset is checkable, so it is unchecked at once; a cancelled or empty reset does not leave
    // it pressed.
    BtnReset->setChecked(false);
    if (editorText().isEmpty())
        return;
    if (ask(QStringLiteral("Yarwick"),
            tr2(QStringLiteral("The sequence and data will be cleared"),
                QStringLiteral("La secuencia y los datos se borrarán")),
            Buttons::YesNo)
        != Answer::Yes) {
        RichEdit1->setFocus();
        return;
    }
    ListBox4.clear();
    Edit6->clear();
    Edit4.clear();
    Edit2->clear();
    Edit1->clear();
    // QComboBox::clear removes the choice lists as well as the shown text. writePlaceholders(true)
    // then writes the label words into the now empty editable fields.
    ComboBox1->clear();
    ComboBox2->clear();
    ComboBox3->clear();
    writePlaceholders(true);
    // The memo is not handled by writePlaceholders, so its word is restored here.
    Edit2->setText(QStringLiteral("Memo"));
    clearSequenceState();
}

void SequenceEditorForm::writePlaceholders(bool overwrite)
{
    // A field the user or a file filled keeps its text; only an empty field
    // or one still showing a placeholder word takes the new word.
    static const QStringList names = { "Name", "Nombre" };
    static const QStringList vectors = { "Vector" };
    static const QStringList species = { "Species", "Especie" };
    static const QStringList origins = { "Source", "Origen", "Origin" };
    // put reads the current text from a line edit or an editable combo. Unless overwrite is set,
    // it keeps any non-empty text that is not in the word list. Example: ComboBox2 showing
    // "Especie" in English without overwrite is a known word and becomes "Species", while
    // "H.sapiens" is kept.
    auto put = [overwrite](auto *w, const QStringList &words, const QString &word) {
        QString current;
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(w)>, QLineEdit>)
            current = w->text();
        else
            current = w->currentText();
        if (!overwrite && !current.isEmpty() && !words.contains(current))
            return;
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(w)>, QLineEdit>)
            w->setText(word);
        else
            w->setCurrentText(word);
    };
    const bool es = spanish();
    put(Edit1, names, es ? QStringLiteral("Nombre") : QStringLiteral("Name"));
    put(ComboBox1, vectors, QStringLiteral("Vector"));
    put(ComboBox2, species, es ? QStringLiteral("Especie") : QStringLiteral("Species"));
    // In English, origin gets "Source" when filling without overwrite and "Origin" on reset; in
    // Spanish it always gets "Origen". All three count as placeholders, so any of them can be
    // replaced later.
    put(ComboBox3, origins,
        es ? QStringLiteral("Origen") : (overwrite ? QStringLiteral("Origin") : QStringLiteral("Source")));
}

void SequenceEditorForm::RichEdit1Change()
{
    // Runs at every key: asking the document whether it is empty costs
    // nothing, reading its whole text would cost the whole sequence.
    if (m_formatting || RichEdit1->document()->isEmpty())
        return;
    // Typing by the user marks the document modified and hides the label left by the last
    // operation.
    RichEdit1->document()->setModified(true);
    AdvSmoothLabel3->clear();
    AdvSmoothLabel3->hide();
}

// ---------------------------------------------------------------------------
// Find and replace

namespace {
void placeAtScreenCentre(QWidget *dialog)
{
    // Moves the dialog's top-left corner, not its centre, to the middle of the size screenSize
    // returns.
    const QSize screen = yarwick::platform::screenSize();
    dialog->move(screen.width() / 2, screen.height() / 2);
}

qsizetype selectionStart(const QTextEdit *edit)
{
    return edit->textCursor().selectionStart();
}
} // namespace

void SequenceEditorForm::AdvSmoothButton8Click()
{
    using namespace yarwick::platform;
    if (editorText().isEmpty()) {
        BtnSequenceEmptyClick();
        return;
    }
    TipoSecuenciaClick();
    // The caret goes back to the start, so the first Find Next searches from the top of the text.
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    setStatusPanel(2, QString());
    setStatusPanel(1, QString());
    // TipoSecuenciaClick has just run, so any Kind other than 'N' ends the command with no
    // message.
    if (m_model.Kind != 'N')
        return;
    // The middle dot comes from the ten-group layout. The warning only informs the user, and the
    // dialog still opens.
    if (editorText().contains(QChar(0x00B7)))
        inform(QStringLiteral("Yarwick"),
            QStringLiteral("The edition of the Sequence in groups of 10 nucleotides may not find your text"));
    // The dialog is made once and kept. Connecting only at creation keeps each Find Next press to
    // one search.
    if (!FindDialog1) {
        FindDialog1 = new FindReplaceDialog(FindReplaceDialog::Mode::Find, this);
        FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
        connect(FindDialog1, &FindReplaceDialog::findNext, this, &SequenceEditorForm::FindDialog1Find);
    }
    FindDialog1->setFindText(RichEdit1->textCursor().selectedText());
    placeAtScreenCentre(FindDialog1);
    FindDialog1->show();
}

// Both dialogs use this routine. It searches from `from` with the dialog's case and whole-word
// options and selects the match; on no match it shows endText and moves the caret to `restart`.
// Example: in "ACGTACGT", "CG" from 2 selects 5 to 7; from 6 nothing is found, the caret goes to
// 8, the message shows and the caret moves to restart.
void SequenceEditorForm::findNext(const yarwick::platform::FindReplaceDialog *dialog, qsizetype from,
    const QString &endCaption, const QString &endText, qsizetype restart)
{
    const QString what = dialog->findText();
    const QString text = editorText();
    // An empty search text leaves the caret and selection as they are.
    if (what.isEmpty())
        return;
    const qsizetype found = yarwick::editing::findText(text, what, from, dialog->matchCase(), dialog->wholeWord());
    // Nothing found leaves the caret at the end of the text.
    selectRange(RichEdit1, found < 0 ? text.size() : found, found < 0 ? 0 : what.size());
    RichEdit1->setFocus();
    if (selectionStart(RichEdit1) == text.size()) {
        yarwick::platform::inform(endCaption, endText);
        selectRange(RichEdit1, restart, 0);
    }
}

void SequenceEditorForm::FindDialog1Find()
{
    const QTextCursor cur = RichEdit1->textCursor();
    // Except when the whole text is "0", the search starts at the selection end, so a match that
    // is already selected is stepped over.
    const qsizetype from = editorText() != QLatin1String("0") ? cur.selectionEnd() : cur.selectionStart();
    // Restart 0 sends the caret back to the top after the end message.
    findNext(FindDialog1, from, QStringLiteral("Find in Sequence"),
        QStringLiteral("End of Document Reached!             "), 0);
}

void SequenceEditorForm::AdvSmoothButton9Click()
{
    using namespace yarwick::platform;
    if (editorText().isEmpty()) {
        BtnSequenceEmptyClick();
        return;
    }
    // TipoSecuenciaClick is called only when Kind is not already 'N'. A text still of another kind
    // after that call ends the command silently.
    if (m_model.Kind != 'N') {
        TipoSecuenciaClick();
        if (m_model.Kind != 'N')
            return;
    }
    if (editorText().contains(QChar(0x00B7)))
        inform(QStringLiteral("Replacing"),
            QStringLiteral("The edition of the Sequence in groups of 10 nucleotides may not find your text"));
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    if (!ReplaceDialog1) {
        ReplaceDialog1 = new FindReplaceDialog(FindReplaceDialog::Mode::Replace, this);
        ReplaceDialog1->setObjectName(QStringLiteral("ReplaceDialog1"));
        connect(ReplaceDialog1, &FindReplaceDialog::findNext, this, &SequenceEditorForm::ReplaceDialog1Find);
        // The two replace signals share one slot and are told apart by the bool.
        connect(ReplaceDialog1, &FindReplaceDialog::replaceOne, this, [this] { ReplaceDialog1Replace(false); });
        connect(ReplaceDialog1, &FindReplaceDialog::replaceAll, this, [this] { ReplaceDialog1Replace(true); });
    }
    ReplaceDialog1->setFindText(RichEdit1->textCursor().selectedText());
    placeAtScreenCentre(ReplaceDialog1);
    ReplaceDialog1->show();
}

void SequenceEditorForm::ReplaceDialog1Find()
{
    const QTextCursor cur = RichEdit1->textCursor();
    // A match found at the very start is stepped over too; otherwise Find
    // Next would select it again at every press. After the end message the
    // search starts after the first character.
    const qsizetype from
        = (cur.selectionStart() != 0 || cur.hasSelection()) ? cur.selectionEnd() : cur.selectionStart();
    findNext(ReplaceDialog1, from, QStringLiteral("Find"), QStringLiteral("End of Document Reached!"), 1);
}

void SequenceEditorForm::ReplaceDialog1Replace(bool all)
{
    using namespace yarwick::platform;
    const QString what = ReplaceDialog1->findText();
    const QString with = ReplaceDialog1->replaceText();
    if (all) {
        // An empty text to find would match everywhere and never end.
        if (!what.isEmpty()) {
            QTextCursor edit(RichEdit1->document());
            edit.beginEditBlock();
            // Replace all starts at the caret, which AdvSmoothButton9Click placed at the start. It
            // runs as one edit block, so a single undo reverts every replacement.
            qsizetype pos = selectionStart(RichEdit1);
            // text mirrors the document after each replacement, so the positions findText returns
            // still match the editor.
            QString text = editorText();
            for (;;) {
                const qsizetype found = yarwick::editing::findText(
                    text, what, pos, ReplaceDialog1->matchCase(), ReplaceDialog1->wholeWord());
                if (found < 0)
                    break;
                edit.setPosition(int(found));
                edit.setPosition(int(found + what.size()), QTextCursor::KeepAnchor);
                edit.insertText(with);
                text.replace(found, what.size(), with);
                // Searching resumes after the inserted text, so a replacement that contains the
                // search text is not matched again. Example: replacing "A" with "AA" in "AT" gives
                // "AAT" and pos 2; the next search fails, leaving one replacement.
                pos = found + with.size();
                ++m_replaceCount;
            }
            edit.endEditBlock();
            // The caret moves to the end of the last replacement only when at least one was made.
            if (m_replaceCount > 0) {
                RichEdit1->setTextCursor(edit);
                RichEdit1->ensureCursorVisible();
            }
        }
        ReplaceDialog1->close();
        inform(QStringLiteral("Replace Text"),
            QStringLiteral("Finished searching text.\r\n%1 replacements made.").arg(m_replaceCount));
        // The counter is reset after the report, so the next replace all counts from zero.
        m_replaceCount = 0;
    } else {
        // Single replace overwrites the current selection, normally the match Find Next selected;
        // with no selection nothing happens.
        QTextCursor cur = RichEdit1->textCursor();
        if (cur.hasSelection()) {
            cur.insertText(with);
            RichEdit1->setTextCursor(cur);
        }
    }
    RichEdit1->setFocus();
}

// ---------------------------------------------------------------------------
// Formatting and highlighting

namespace {
// Packs the channels as 0xRRGGBB and drops alpha. Example: QColor(255, 128, 0) gives 0xFF8000.
yarwick::seqfile::Rgb toRgb(const QColor &c)
{
    return (yarwick::seqfile::Rgb(c.red()) << 16) | (yarwick::seqfile::Rgb(c.green()) << 8)
        | yarwick::seqfile::Rgb(c.blue());
}
} // namespace

// Parses each ListBox4 line into a FormatRecord. Lines that parse rejects are skipped without
// notice.
QList<yarwick::seqfile::FormatRecord> SequenceEditorForm::runList() const
{
    QList<yarwick::seqfile::FormatRecord> runs;
    for (const QString &line : ListBox4)
        if (auto r = yarwick::seqfile::FormatRecord::parse(line))
            runs.append(*r);
    return runs;
}

// Replaces ListBox4 with each record in its text form, the form runList parses.
void SequenceEditorForm::setRunList(const QList<yarwick::seqfile::FormatRecord> &runs)
{
    ListBox4.clear();
    for (const auto &r : runs)
        ListBox4.append(r.text());
}

// honourReset becomes the reader's reset flag. The runs are applied under the guard, so the
// colouring does not mark the text modified.
void SequenceEditorForm::applyRuns(const QList<yarwick::seqfile::FormatRecord> &runs, bool honourReset)
{
    FormatGuard guard(this);
    yarwick::seqfile::RunReader reader;
    reader.reset = honourReset;
    yarwick::app::applyRunsToEditor(RichEdit1, runs, reader);
}

void SequenceEditorForm::BotonFontClick()
{
    using namespace yarwick::platform;
    if (editorText().isEmpty()) {
        BtnSequenceEmptyClick();
        return;
    }
    // The selection is read before the dialog opens. The callback passed to getFont applies
    // choices to that same selection through FontDialog1Apply.
    QTextCursor sel = RichEdit1->textCursor();
    const int s = sel.selectionStart();
    const int n = sel.selectionEnd() - s;
    // The dialog opens on the font and colour of the selection's current format.
    const QTextCharFormat current = sel.charFormat();
    FontChoice initial;
    initial.font = current.font();
    initial.color = current.foreground().color();
    const auto chosen = FontColorDialog::getFont(this, initial, [this](const FontChoice &c) { FontDialog1Apply(c); });
    // With no choice returned, the run list stays untouched.
    if (!chosen)
        return;

    yarwick::seqfile::FontChoice record;
    // The editor's automatic text colour is no named colour, and not black:
    // it leaves the colour records alone.
    record.colour = chosen->color.isValid() ? toRgb(chosen->color) : yarwick::seqfile::Rgb(0x1000000);
    record.bold = chosen->font.bold();
    record.italic = chosen->font.italic();
    record.underline = chosen->font.underline();
    record.strikeOut = chosen->font.strikeOut();
    // The run list is recomputed from the selection start and length and the cleaned sequence's
    // length, then stored back in ListBox4.
    const auto runs
        = yarwick::seqfile::afterFontChoice(runList(), s, n, m_model.CleanSequence(editorText()).size(), record);
    setRunList(runs);

    FormatGuard guard(this);
    QTextCharFormat f;
    f.setFont(chosen->font, QTextCharFormat::FontPropertiesAll);
    if (chosen->color.isValid())
        f.setForeground(chosen->color);
    sel.mergeCharFormat(f);
    // The same range is selected again after the merge, so the changed text stays highlighted.
    selectRange(RichEdit1, s, n);
}

// Merges the font and any valid colour into the current selection under the guard. No run record
// is written here.
void SequenceEditorForm::FontDialog1Apply(const yarwick::platform::FontChoice &choice)
{
    FormatGuard guard(this);
    QTextCursor sel = RichEdit1->textCursor();
    QTextCharFormat f;
    f.setFont(choice.font, QTextCharFormat::FontPropertiesAll);
    if (choice.color.isValid())
        f.setForeground(choice.color);
    sel.mergeCharFormat(f);
}

// Both the letter and its lowercase form match; 'G' reddens G and g, while a lowercase letter
// matches only itself. The caret then goes to the start, dropping the last-match selection
// colourCharacters made.
void SequenceEditorForm::highlightLetter(QChar letter)
{
    colourAll(Qt::black);
    const QChar lower = letter.toLower();
    colourCharacters([letter, lower](QChar c) { return c == letter || c == lower; }, Qt::red);
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
}

void SequenceEditorForm::LabelOthersClick()
{
    using namespace yarwick::platform;
    if (editorText().isEmpty())
        return;
    // The text is first replaced by CleanSequence's result, so the positions and count below refer
    // to that text.
    setEditorText(m_model.CleanSequence(editorText()));
    // Any character other than a, g, c, t or u in either case counts as foreign, spaces and line
    // breaks included. Example: "ACNNGX" gives spans {2,2} and {5,1}, a count of 3 and a first
    // position of 2.
    auto foreign = [](QChar c) {
        const QChar l = c.toLower();
        return l != u'a' && l != u'g' && l != u'c' && l != u't' && l != u'u';
    };
    QTextCharFormat f;
    f.setFontUnderline(true);
    f.setFontWeight(QFont::Bold);
    f.setForeground(Qt::red);
    const auto ranges = formatCharacters(foreign, f);
    qsizetype count = 0;
    for (const auto &r : ranges)
        count += r.length;
    const qsizetype first = ranges.isEmpty() ? -1 : ranges.first().start;
    RichEdit1->setFocus();
    if (count > 0) {
        inform(QStringLiteral("Yarwick"),
            QStringLiteral("The sequence has %1 characters that are not nucleotides").arg(count));
        // Selecting the first foreign character takes the editor's view to it.
        selectRange(RichEdit1, first, 1);
    } else {
        inform(QStringLiteral("Yarwick"), QStringLiteral("In the Sequence, all characters are either A,G,C or T"));
    }
}

void SequenceEditorForm::BtnRemoveNClick()
{
    using namespace yarwick::platform;
    const QString before = editorText();
    const QString kept = m_model.NucleotidesOnly(before);
    // The length the user sees counts a line break as two characters.
    const qsizetype shownLength = before.size() + before.count(u'\n');
    // Example: "AC\nGT" has size 5 and one line break, so shownLength is 6. If kept is "ACGT", 2
    // characters are reported removed.
    if (shownLength == kept.size()) {
        inform(QStringLiteral("Yarwick"),
            tr2(QStringLiteral("All characters in the sequence are nucleotides"),
                QStringLiteral("Todos los caracteres de la secuencia son nucleótidos")));
    } else {
        setEditorText(kept);
        const qsizetype removed = shownLength - kept.size();
        inform(QStringLiteral("Yarwick"),
            tr2(QStringLiteral("The sequence had %1 characters without nucleotide code in it and were removed"),
                QStringLiteral("La secuencia tenía %1 caracteres sin código de nuleótidos y han sido eliminados"))
                .arg(removed));
    }
    // TipoSecuenciaClick runs after either branch, on the text as it now stands.
    TipoSecuenciaClick();
}

void SequenceEditorForm::BotonEncontrarRepeticionesClick()
{
    if (!sequencePrologue())
        return;
    // The caret goes to the start and the text is reduced to nucleotides before searching. Runs at
    // least 5 long, as repeatRuns finds them, are underlined in red, and the last one is selected.
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    setEditorText(m_model.NucleotidesOnly(editorText()));
    const auto runs = yarwick::editing::repeatRuns(editorText(), 5);
    QTextCharFormat f;
    f.setFontUnderline(true);
    f.setForeground(Qt::red);
    formatRanges(runs, f);
    if (!runs.isEmpty())
        selectRange(RichEdit1, runs.last().start, runs.last().length);
}

// ---------------------------------------------------------------------------
// Clipboard and status bar

void SequenceEditorForm::Cut3Click()
{
    // Acts only while the editor holds focus; the buttons never take it away.
    if (RichEdit1->hasFocus())
        RichEdit1->cut();
}

void SequenceEditorForm::Copy3Click()
{
    // Focus picks the source in order: the editor, then Edit2, then Edit1. Other fields are not
    // copied.
    if (RichEdit1->hasFocus())
        RichEdit1->copy();
    else if (Edit2->hasFocus())
        Edit2->copy();
    else if (Edit1->hasFocus())
        Edit1->copy();
}

void SequenceEditorForm::Paste3Click()
{
    if (!RichEdit1->hasFocus())
        return;
    // After the paste, TipoSecuenciaClick checks the new text, and then the whole document is set
    // to Courier New under the guard, keeping the other pasted formats. Because the guard stops
    // that change from marking the text modified, it is marked by hand below when text is present.
    RichEdit1->paste();
    TipoSecuenciaClick();
    {
        FormatGuard guard(this);
        QTextCursor all(RichEdit1->document());
        all.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setFontFamilies({ QStringLiteral("Courier New") });
        all.mergeCharFormat(f);
    }
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    if (!editorText().isEmpty())
        RichEdit1->document()->setModified(true);
}

void SequenceEditorForm::SelectAll3Click()
{
    if (RichEdit1->hasFocus())
        RichEdit1->selectAll();
}

void SequenceEditorForm::RichEdit1MouseDown()
{
    const QString t = editorText();
    // Text holding '|' or the middle dot is in a layout view, whose offsets count those
    // characters, so the status bar is left as it was.
    if (t.contains(u'|') || t.contains(QChar(0x00B7)))
        return;
    const int caret = RichEdit1->textCursor().selectionStart();
    // A caret at 0 leaves panel 1 unchanged. Example: a click that puts the caret at 12 shows
    // "Nucleotide position=12".
    if (caret != 0)
        setStatusPanel(1, QStringLiteral("Nucleotide position=") + QString::number(caret));
}

void SequenceEditorForm::RichEdit1MouseUp()
{
    const QString t = editorText();
    if (t.contains(u'|') || t.contains(QChar(0x00B7)))
        return;
    const QTextCursor c = RichEdit1->textCursor();
    // Example: a selection from 3 to 10 shows "Selected=7".
    setStatusPanel(2, QStringLiteral("Selected=") + QString::number(c.selectionEnd() - c.selectionStart()));
}

bool SequenceEditorForm::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+V in the editor is the menu's Paste, with its type check.
    if (watched == RichEdit1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        Paste3Click();
        // Returning true stops the editor from also pasting on its own.
        return true;
    }
    if (watched == RichEdit1->viewport()) {
        // The editor places the caret first; the status bar reads it after.
        if (event->type() == QEvent::MouseButtonPress)
            QMetaObject::invokeMethod(this, &SequenceEditorForm::RichEdit1MouseDown, Qt::QueuedConnection);
        else if (event->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(this, &SequenceEditorForm::RichEdit1MouseUp, Qt::QueuedConnection);
    }
    // Every other event goes on to the base filter, so the editor still handles it normally.
    return QMainWindow::eventFilter(watched, event);
}
