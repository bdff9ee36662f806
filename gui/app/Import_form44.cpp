/*
 * Provides an editor window that loads text, FASTA, sequencer or RTF files, classifies the text
 * and hands it to the sequence windows or to protein analysis. buildControls creates and wires the
 * toolbar, the editor, the send panel and both language menus. openFile loads the bytes as rich or
 * plain text and then runs TipoSecuenciaClick at once. That step stores a work copy in RichEdit1
 * and the outcome in Label2. sendTo sends only text classified as nucleotide, and other text goes
 * through a yes/no dialogue that ends in a protein hand-over, a clean-up or red marking.
 * closeAndRelease empties the window and gives it back to the platform layer.
 */
#include "gui/app/Import_form44.h"

#include "core/common/textfile.h"
#include "core/windowrules/screenfit.h"
#include "gui/editor/editorformat.h"
#include "gui/editor/richtextdocument.h"
#include "gui/handover/sources.h"
#include "gui/launch/launch.h"
#include "gui/platform/fontdialog.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

using namespace yarwick;

// QPointer becomes null by itself once the window is destroyed.
QPointer<TForm44> Form44;

namespace {

// Title of every message box the window raises.
const QString kCaption = QStringLiteral("Yarwick");

// toggle makes the button checkable; an empty hint leaves it without a tooltip.
QPushButton *button(const QString &name, const QString &text, const QString &hint = QString(), bool toggle = false)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setCheckable(toggle);
    return b;
}

// The editor's own default: "Courier New", 10 points, black.
QTextCharFormat plainImportFormat()
{
    // Every attribute is set, even the off ones. Applied with setCharFormat or insertText, it
    // therefore leaves no bold, italic, colour or family behind from a loaded RTF.
    QTextCharFormat f;
    f.setFontFamilies({ QStringLiteral("Courier New") });
    f.setFontPointSize(10);
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    f.setFontUnderline(false);
    f.setFontStrikeOut(false);
    f.setForeground(Qt::black);
    return f;
}

// The size is set only when positive, since a pixel-sized font reports -1 points, and the colour
// only when valid. A merge with this format keeps whatever it does not set.
QTextCharFormat fontChoiceFormat(const platform::FontChoice &choice)
{
    QTextCharFormat f;
    f.setFontFamilies({ choice.font.family() });
    if (choice.font.pointSizeF() > 0)
        f.setFontPointSize(choice.font.pointSizeF());
    f.setFontWeight(choice.font.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(choice.font.italic());
    f.setFontUnderline(choice.font.underline());
    f.setFontStrikeOut(choice.font.strikeOut());
    if (choice.color.isValid())
        f.setForeground(choice.color);
    return f;
}

} // namespace

namespace {

// Each row pairs a control's object name with its English and Spanish text; the names match those
// given in buildControls.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", u"Open FASTA, text, sequencer files and others", u"Abrir archivos *.txt ó *.Seq (secuenciadores)" },
    { u"BitOpenTXT", u"Open ", u"Abrir *txt" },
    { u"BitBtn1", u"Open *Seq", u"Abrir *seq" },
    { u"BitTXT", u"Save Txt", u"Salvar *.txt" },
    { u"BitFontTXT", u"Font", u"Fuente" },
    { u"SpeedCOPYRE6", u"Copy", u"Copiar" },
    { u"SpeedCUTRE6", u"Cut", u"Cortar" },
    { u"SpeedPASTERE6", u"Paste", u"Pegar" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"BtnPRINT", u"Print", u"Imprimir" },
    { u"AdvSmoothLabel1", u"Send to:", u"Enviar a:" },
    { u"SEQ1", u"Sequence 1", u"Secuencia 1" },
    { u"SEQ2", u"Sequence 2", u"Secuencia 2" },
    { u"SEQ3", u"Sequence 3", u"Secuencia 3" },
    { u"SEQ4", u"Sequence 4", u"Secuencia 4" },
    { u"SEQ5", u"Sequence 5", u"Secuencia 5" },
    { u"PROT", u"Protein", u"Proteína" },
};

const platform::WindowShape kShape {
    .caption = QStringLiteral("TEXT"),
    .spanishCaption = QStringLiteral("Texto y Secuenciación"),
    .captions = kCaptions,
    .designedSize = QSize(1035, 674),
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
};

} // namespace

// WA_QuitOnClose is off, so closing this window never ends the application, even when it is the
// last one open. FormShow is left to startUp, while maximising happens at once.
TForm44::TForm44(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    setObjectName(QStringLiteral("Form44"));
    setAttribute(Qt::WA_QuitOnClose, false);
    buildControls();
    startUp([this] { FormShow(); });
    FormCreate();
}

TForm44::~TForm44() = default;

// The callback runs the language step on the window when languageStep is set; the pointer from
// openWindow is returned as is.
TForm44 *TForm44::open(bool languageStep)
{
    return platform::openWindow<TForm44>(Form44, platform::Reuse::New, [languageStep](TForm44 &w) {
        if (languageStep)
            w.ButtonIDIOMAClick();
    });
}

void TForm44::buildControls()
{
    QFont sans = platform::pixelFont(QStringLiteral("MS Sans Serif"), 13);
    setFont(sans);
    // Cream, as the window has always looked; the controls keep their own.
    // (a palette, not a style sheet, which would take the fonts over)
    QPalette cream = centralWidget()->palette();
    cream.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0));
    centralWidget()->setPalette(cream);
    centralWidget()->setAutoFillBackground(true);

    // Cabecera is set to 20 pixels here; ButtonIDIOMAClick scales it for Spanish.
    Cabecera = new QLabel(QStringLiteral("Open FASTA, text, sequencer files and others"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    platform::styleWidget(Cabecera, platform::pixelFont(QStringLiteral("Arial"), 20, true),
        QStringLiteral("color: white; background: #2F5F8F; padding: 6px;"));
    body()->addWidget(Cabecera);

    AdvSmoothPanel2 = platform::colouredPanel(QStringLiteral("AdvSmoothPanel2"), platform::skyBlue());
    auto *tools = new QHBoxLayout(AdvSmoothPanel2);
    BitOpenTXT
        = button(QStringLiteral("BitOpenTXT"), QStringLiteral("Open "), QStringLiteral("Opent *.txt and  *.Seq files"));
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("Open *Seq"));
    BitTXT = button(QStringLiteral("BitTXT"), QStringLiteral("Save Txt"), QStringLiteral("Save Text"));
    BitFontTXT
        = button(QStringLiteral("BitFontTXT"), QStringLiteral("Font"), QStringLiteral("Change the Font of the text"));
    SpeedBoldRE6 = button(QStringLiteral("SpeedBoldRE6"), QStringLiteral("B"), QStringLiteral("Bold"), true);
    SpeedRE6Italic = button(QStringLiteral("SpeedRE6Italic"), QStringLiteral("I"), QStringLiteral("Italics"), true);
    SpeedRE6Under = button(QStringLiteral("SpeedRE6Under"), QStringLiteral("U"), QStringLiteral("Underline"), true);
    // The clear-format button carries only a standard icon.
    SpeedRE6ClearAtt = button(QStringLiteral("SpeedRE6ClearAtt"), QString(), QStringLiteral("Remove format from text"));
    SpeedRE6ClearAtt->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    SpeedCOPYRE6 = button(QStringLiteral("SpeedCOPYRE6"), QStringLiteral("Copy"), QStringLiteral("Copy"));
    SpeedCUTRE6 = button(QStringLiteral("SpeedCUTRE6"), QStringLiteral("Cut"), QStringLiteral("Cut"));
    SpeedPASTERE6 = button(QStringLiteral("SpeedPASTERE6"), QStringLiteral("Paste"), QStringLiteral("Paste"));
    {
        // Each style toggle shows its own style on its face.
        QFont f = SpeedBoldRE6->font();
        f.setBold(true);
        SpeedBoldRE6->setFont(f);
        f = SpeedRE6Italic->font();
        f.setItalic(true);
        SpeedRE6Italic->setFont(f);
        f = SpeedRE6Under->font();
        f.setUnderline(true);
        SpeedRE6Under->setFont(f);
    }
    for (QPushButton *b : { BitOpenTXT, BitBtn1, BitTXT, BitFontTXT, SpeedBoldRE6, SpeedRE6Italic, SpeedRE6Under,
             SpeedRE6ClearAtt, SpeedCOPYRE6, SpeedCUTRE6, SpeedPASTERE6 }) {
        // The toolbar acts on the editor, which keeps the focus (copy and
        // cut act only while it has it).
        b->setFocusPolicy(Qt::NoFocus);
        tools->addWidget(b);
    }
    for (QPushButton *b : { SpeedBoldRE6, SpeedRE6Italic, SpeedRE6Under })
        b->setFixedWidth(32);
    tools->addStretch(1);

    auto *row = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(AdvSmoothPanel2);
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The bar runs from 0 to 100 and stays hidden except while TipoSecuenciaClick classifies.
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    left->addWidget(Edit1);
    left->addWidget(ProgressBar1);
    RichEdit6 = new QTextEdit;
    RichEdit6->setObjectName(QStringLiteral("RichEdit6"));
    RichEdit6->setFont(platform::courierFont(13));
    // Pasted and dropped content arrives as text, as "Paste" gives it.
    RichEdit6->setAcceptRichText(false);
    // Tab types a tab into the text instead of moving the focus.
    RichEdit6->setTabChangesFocus(false);
    RichEdit6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long sequence lines wrap anywhere: laying out a 5 Mb line at word
    // boundaries takes minutes.
    RichEdit6->setWordWrapMode(QTextOption::WrapAnywhere);
    // A custom menu, so the lambda below can pick the English or Spanish popup.
    RichEdit6->setContextMenuPolicy(Qt::CustomContextMenu);
    left->addWidget(RichEdit6, 1);
    row->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    Panel3 = platform::colouredPanel(QStringLiteral("Panel3"), platform::skyBlue());
    auto *send = new QVBoxLayout(Panel3);
    AdvSmoothLabel1 = new QLabel(QStringLiteral("Send to:"));
    AdvSmoothLabel1->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    platform::styleWidget(AdvSmoothLabel1, platform::pixelFont(QStringLiteral("Arial"), 16, true));
    send->addWidget(AdvSmoothLabel1);
    SEQ1 = button(QStringLiteral("SEQ1"), QStringLiteral("Sequence 1"));
    SEQ2 = button(QStringLiteral("SEQ2"), QStringLiteral("Sequence 2"));
    SEQ3 = button(QStringLiteral("SEQ3"), QStringLiteral("Sequence 3"));
    SEQ4 = button(QStringLiteral("SEQ4"), QStringLiteral("Sequence 4"));
    SEQ5 = button(QStringLiteral("SEQ5"), QStringLiteral("Sequence 5"));
    PROT = button(QStringLiteral("PROT"), QStringLiteral("Protein"), QStringLiteral("Access Protein Analysis"));
    for (QPushButton *b : { SEQ1, SEQ2, SEQ3, SEQ4, SEQ5, PROT }) {
        b->setMinimumWidth(130);
        send->addWidget(b);
    }
    send->addStretch(1);
    right->addWidget(Panel3, 1);
    // Close and Print are checkable. ButtonCERRARClick unchecks Close at once, while BtnPRINTClick
    // unchecks Print only after a print succeeds.
    ButtonCERRAR = button(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"), QString(), true);
    BtnPRINT = button(QStringLiteral("BtnPRINT"), QStringLiteral("Print"), QString(), true);
    right->addWidget(ButtonCERRAR);
    right->addWidget(BtnPRINT);
    row->addLayout(right);
    body()->addLayout(row, 1);

    // The help entries are plain actions with no handlers.
    QMenu *help = MainMenu1->addMenu(QStringLiteral("Help"));
    help->addAction(
        QStringLiteral("This application opens text (txt) or secuencing files (Seq) and imnport them to Yarwick"));
    help->addSeparator();
    help->addAction(QStringLiteral("1-Open text (*.Txt) or Sequencing (*.Seq) files"));
    help->addAction(QStringLiteral("2-Edit"));
    help->addAction(QStringLiteral("3-Send to nucleotide or protein applications of Yarwick"));
    QMenu *ayuda = MainMenuEs->addMenu(QStringLiteral("Ayuda"));
    ayuda->addAction(QString::fromUtf8(
        "Esta aplicaicón abre archivos de texto *.txt y secuenciación (*Seq) para importarlos a Yarwick"));
    ayuda->addSeparator();
    ayuda->addAction(QStringLiteral("1-Abrir archivos "));
    ayuda->addAction(QStringLiteral("2-Editar"));
    ayuda->addAction(
        QString::fromUtf8("3-Enviar a las aplicaciones de secuenias de nucleótidos o proteínas de Yarwick"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenuEs = new QMenu(this);
    PopupMenuEs->setObjectName(QStringLiteral("PopupMenuEs"));
    // Both popups get the same four actions in the same order; only Select all has no shortcut.
    const struct {
        QMenu *menu;
        const char *copy, *cut, *paste, *all;
    } popups[] = { { PopupMenu1, "Copy ", "Cut ", "Paste", "Select all" },
        { PopupMenuEs, "Copiar", "Cortar", "Pegar", "Seleccionar todo" } };
    for (const auto &m : popups) {
        m.menu->addAction(QString::fromUtf8(m.copy), QKeySequence::Copy, this, &TForm44::SpeedCOPYRE6Click);
        m.menu->addAction(QString::fromUtf8(m.cut), QKeySequence::Cut, this, &TForm44::SpeedCUTRE6Click);
        m.menu->addAction(QString::fromUtf8(m.paste), QKeySequence::Paste, this, &TForm44::SpeedPASTERE6Click);
        m.menu->addAction(QString::fromUtf8(m.all), this, &TForm44::Selectall1Click);
    }
    // Once the Spanish step has run, the Spanish popup is used.
    connect(RichEdit6, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { (m_spanish ? PopupMenuEs : PopupMenu1)->exec(RichEdit6->mapToGlobal(p)); });

    connect(BitOpenTXT, &QPushButton::clicked, this, &TForm44::BitOpenTXTClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm44::BitBtn1Click);
    connect(BitTXT, &QPushButton::clicked, this, &TForm44::BitTXTClick);
    connect(BitFontTXT, &QPushButton::clicked, this, &TForm44::BitFontTXTClick);
    connect(SpeedBoldRE6, &QPushButton::clicked, this, &TForm44::SpeedBoldRE6Click);
    connect(SpeedRE6Italic, &QPushButton::clicked, this, &TForm44::SpeedRE6ItalicClick);
    connect(SpeedRE6Under, &QPushButton::clicked, this, &TForm44::SpeedRE6UnderClick);
    connect(SpeedRE6ClearAtt, &QPushButton::clicked, this, &TForm44::SpeedRE6ClearAttClick);
    connect(SpeedCOPYRE6, &QPushButton::clicked, this, &TForm44::SpeedCOPYRE6Click);
    connect(SpeedCUTRE6, &QPushButton::clicked, this, &TForm44::SpeedCUTRE6Click);
    connect(SpeedPASTERE6, &QPushButton::clicked, this, &TForm44::SpeedPASTERE6Click);
    connect(SEQ1, &QPushButton::clicked, this, &TForm44::SEQ1Click);
    connect(SEQ2, &QPushButton::clicked, this, &TForm44::SEQ2Click);
    connect(SEQ3, &QPushButton::clicked, this, &TForm44::SEQ3Click);
    connect(SEQ4, &QPushButton::clicked, this, &TForm44::SEQ4Click);
    connect(SEQ5, &QPushButton::clicked, this, &TForm44::SEQ5Click);
    connect(PROT, &QPushButton::clicked, this, &TForm44::PROTClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm44::ButtonCERRARClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &TForm44::BtnPRINTClick);
    // Each caret move re-syncs the bold, italic and underline toggles with the text at the caret.
    connect(RichEdit6, &QTextEdit::cursorPositionChanged, this, &TForm44::RichEdit6SelectionChange);
}

// ---------------------------------------------------------------------------
// Life cycle, language and screen fit

void TForm44::FormCreate()
{
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm44::FormShow()
{
    ButtonIDIOMAClick();
}

void TForm44::ButtonIDIOMAClick()
{
    // A second step (the opener's, then the showing's) does no more than
    // the first: the header is enlarged once.
    if (m_spanish || !takeLanguage())
        return;
    m_spanish = true;
    // The Spanish header is set larger, in step with the screen fit.
    QFont f = Cabecera->font();
    // A 20-pixel header becomes 24.
    f.setPixelSize(std::max(1, f.pixelSize() * 24 / 20));
    Cabecera->setFont(f);
}

void TForm44::ButtonPANTALLAClick()
{
    // Re-applies the window's screen fit.
    fitToShape();
}

// The text and path are emptied before the launcher is told and the window is released.
void TForm44::closeAndRelease()
{
    RichEdit6->clear();
    Edit1->clear();
    launch::closed(launch::ToolWindow::Import);
    platform::releaseWindow(this);
}

// An empty editor closes without asking. Yes saves and then clears the text but keeps the window
// open, No closes and drops the text, and Cancel returns the focus to the editor.
void TForm44::ButtonCERRARClick()
{
    using platform::Answer;
    ButtonCERRAR->setChecked(false);
    if (RichEdit6->document()->isEmpty()) {
        closeAndRelease();
        return;
    }
    const Answer a = platform::ask(kCaption,
        platform::spanish() ? QString::fromUtf8("¿Quiere salvar este texto?")
                            : QStringLiteral("Do you want to save this text?"),
        platform::Buttons::YesNoCancel);
    if (a == Answer::Cancel) {
        RichEdit6->setFocus();
    } else if (a == Answer::Yes) {
        // Emptied only once the file is written; the window stays open.
        if (saveWithDialog())
            RichEdit6->clear();
    } else {
        closeAndRelease();
    }
}

// ---------------------------------------------------------------------------
// Files and printing

bool TForm44::openFile(const QString &path)
{
    // A read failure is reported and returns false with the editor untouched. Bytes recognised as
    // RTF are parsed as rich text, and any others are decoded as plain text.
    std::optional<rtf::Document> richText;
    QString plainText;
    {
        QByteArray bytes;
        QString error;
        if (!text::readBytes(path, bytes, &error)) {
            platform::inform(kCaption, QStringLiteral("Cannot open %1: %2").arg(path, error));
            return false;
        }
        if (rtf::isRtf(bytes))
            richText = rtf::readRtf(bytes);
        else
            plainText = text::decodeText(bytes);
    }
    // A document without a page size makes no layout: a long file goes in
    // without laying out every line, and a width set again afterwards lays
    // out what shows, the rest as it scrolls into view.
    QTextDocument *document = RichEdit6->document();
    document->setPageSize(QSizeF(0, 0));
    // Text put in through the cursor gives every new paragraph the first
    // one's paragraph format, which the rich-text load leaves to the first.
    if (!richText && document->begin().blockFormat() != QTextBlockFormat())
        richText = rtf::fromPlainText(plainText);
    if (richText)
        editor::setRichText(*document, *richText);
    else
        editor::setPlainText(*document, plainText);
    // The caret goes to the start of the new text.
    RichEdit6->setTextCursor(QTextCursor(RichEdit6->document()));
    RichEdit6->setLineWrapColumnOrWidth(RichEdit6->lineWrapColumnOrWidth());
    // The path shown here is reused as the send's path and in the print header.
    Edit1->setText(path);
    // Every opened file is classified at once, so the type dialogue follows each load.
    TipoSecuenciaClick();
    return true;
}

void TForm44::openWithDialog(const platform::FileDialogRequest &request)
{
    // A cancelled dialog opens nothing.
    if (const auto path = platform::getOpenFileName(this, request))
        openFile(*path);
}

void TForm44::BitOpenTXTClick()
{
    openWithDialog({ QStringLiteral("Open"),
        QStringLiteral("FASTA (*.fa *.FA);;Sequencing (*.SEQ *.seq);;All Files (*);;Text Files (*.Txt *.txt *.TXT)"),
        QString(), QStringLiteral("Txt") });
}

void TForm44::BitBtn1Click()
{
    openWithDialog({ QStringLiteral("Open"), QStringLiteral("Sequencing (*.SEQ *.seq);;All Files (*)"), QString(),
        QStringLiteral("Seq") });
}

// Writes the document as rich text through rtf::write, whatever suffix was chosen. A failure is
// reported and gives false, which keeps ButtonCERRARClick from clearing the editor.
bool TForm44::saveFile(const QString &path)
{
    QString error;
    if (!text::writeBytes(path, rtf::write(editor::richTextOf(*RichEdit6->document())), &error)) {
        platform::inform(kCaption, QStringLiteral("Cannot write %1: %2").arg(path, error));
        return false;
    }
    return true;
}

bool TForm44::saveWithDialog()
{
    const auto path = platform::getSaveFileName(
        this, { QStringLiteral("Save"), QStringLiteral("Text Files (*.txt)"), QString(), QStringLiteral("Txt") });
    // A cancelled dialog gives false as well.
    return path && saveFile(*path);
}

void TForm44::BitTXTClick()
{
    // The result is not used: a failure was already reported.
    saveWithDialog();
}

void TForm44::BtnPRINTClick()
{
    // Starts from the lines already in RPrint, then adds the title and the path. Each displayed
    // line follows with an 8-space indent; e.g. a 150-letter paragraph wrapped at 60 letters gives
    // lines of 60, 60 and 30. A paragraph not laid out yet goes in as one line.
    QStringList lines = RPrint;
    lines << QStringLiteral("          Yarwick") << QStringLiteral(" ") << QStringLiteral("          ") + Edit1->text()
          << QStringLiteral(" ");
    const QString indent(8, u' ');
    // Lines as the editor shows them: a wrapped line counts as a line.
    for (QTextBlock b = RichEdit6->document()->begin(); b.isValid(); b = b.next()) {
        const QString t = b.text();
        const QTextLayout *layout = b.layout();
        if (!layout || layout->lineCount() == 0) {
            lines << indent + t;
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << indent + t.mid(line.textStart(), line.textLength());
        }
    }
    QTextDocument report;
    platform::fillReport(report, lines);
    // A cancelled or failed print leaves the button checked and RPrint as it was.
    if (!platform::printDocument(this, report, QStringLiteral("Sequence 1"), QPageLayout::Landscape))
        return;
    BtnPRINT->setChecked(false);
    RPrint.clear();
}

// ---------------------------------------------------------------------------
// Formats and clipboard

void TForm44::BitFontTXTClick()
{
    QTextCursor sel = RichEdit6->textCursor();
    const QTextCharFormat current = sel.charFormat();
    platform::FontChoice initial;
    initial.font = current.font();
    // With no foreground brush, black is offered as the starting colour.
    initial.color = current.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : current.foreground().color();
    // The dialog is given FontDialog3Apply as a callback, and a final choice is applied once more
    // below.
    const auto chosen = platform::FontColorDialog::getFont(
        this, initial, [this](const platform::FontChoice &c) { FontDialog3Apply(c); });
    if (chosen)
        FontDialog3Apply(*chosen);
}

void TForm44::FontDialog3Apply(const platform::FontChoice &choice)
{
    QTextCursor sel = RichEdit6->textCursor();
    // A merge, so a size or colour the choice leaves unset stays as it is; it acts on the
    // selection, or on the caret's format when nothing is selected.
    sel.mergeCharFormat(fontChoiceFormat(choice));
    RichEdit6->setTextCursor(sel);
}

void TForm44::applyStyleToggles()
{
    // All three toggles are read together, so clicking any one applies the state of all three;
    // strike-out is always turned off.
    QTextCharFormat f;
    f.setFontWeight(SpeedBoldRE6->isChecked() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(SpeedRE6Italic->isChecked());
    f.setFontUnderline(SpeedRE6Under->isChecked());
    f.setFontStrikeOut(false);
    QTextCursor sel = RichEdit6->textCursor();
    sel.mergeCharFormat(f);
    RichEdit6->setTextCursor(sel);
}

void TForm44::SpeedBoldRE6Click()
{
    applyStyleToggles();
}

void TForm44::SpeedRE6ItalicClick()
{
    applyStyleToggles();
}

void TForm44::SpeedRE6UnderClick()
{
    applyStyleToggles();
}

void TForm44::RichEdit6SelectionChange()
{
    const QTextCharFormat f = RichEdit6->currentCharFormat();
    // Any weight from DemiBold up, e.g. 600, counts as bold.
    SpeedBoldRE6->setChecked(f.fontWeight() >= QFont::DemiBold);
    SpeedRE6Italic->setChecked(f.fontItalic());
    SpeedRE6Under->setChecked(f.fontUnderline());
}

void TForm44::SpeedRE6ClearAttClick()
{
    for (QPushButton *b : { SpeedBoldRE6, SpeedRE6Italic, SpeedRE6Under })
        b->setChecked(false);
    // The reset covers the whole document, not only the selection.
    QTextCursor all(RichEdit6->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(plainImportFormat());
    RichEdit6->setTextCursor(QTextCursor(RichEdit6->document()));
    // Text typed next is plain as well; the toggles are then re-synced.
    RichEdit6->setCurrentCharFormat(plainImportFormat());
    RichEdit6SelectionChange();
}

void TForm44::SpeedCOPYRE6Click()
{
    // Copy, cut and select all act only while the editor has the focus; paste does not check it.
    if (RichEdit6->hasFocus())
        RichEdit6->copy();
}

void TForm44::SpeedCUTRE6Click()
{
    if (RichEdit6->hasFocus())
        RichEdit6->cut();
}

void TForm44::SpeedPASTERE6Click()
{
    RichEdit6->paste();
}

void TForm44::Selectall1Click()
{
    if (RichEdit6->hasFocus())
        RichEdit6->selectAll();
}

// ---------------------------------------------------------------------------
// Classification

void TForm44::replaceEditorText(const QString &text)
{
    // The caret is not placed afterwards: that would measure a line of
    // millions of letters once more. It ends after the new text.
    editor::emptyAfresh(*RichEdit6->document());
    // One edit block, so an undo takes back the whole insertion at once.
    QTextCursor c(RichEdit6->document());
    c.beginEditBlock();
    c.insertText(text, plainImportFormat());
    c.endEditBlock();
}

void TForm44::markForeign()
{
    // The editor's positions are the plain text's: a paragraph or line
    // break is one position in both.
    const auto ranges = import::foreignRanges(RichEdit6->toPlainText());
    // With nothing foreign found, the caret and formats stay as they are.
    if (ranges.isEmpty())
        return;
    QTextCharFormat red;
    red.setForeground(Qt::red);
    editor::mergeFormatInto(*RichEdit6->document(), ranges, red);
    QTextCursor c(RichEdit6->document());
    const auto &last = ranges.last();
    // Selects the last letter of the last range; e.g. a range at 40 with length 3 selects position
    // 42 to 43.
    c.setPosition(int(last.start + last.length - 1));
    c.setPosition(int(last.start + last.length), QTextCursor::KeepAnchor);
    RichEdit6->setTextCursor(c);
}

// The work copy in RichEdit1 is sent, not the editor's text. Without a protein entry nothing is
// sent, yet the copy is still emptied and the window minimised.
void TForm44::handOverProtein()
{
    // Protein window 1 empties its editor, takes the text and checks it.
    if (const auto &toProtein = handover::entries().proteinHandOver)
        toProtein({ .window = handover::ProteinHandOver::Window::Current,
            .text = RichEdit1,
            .emptiedFirst = false,
            .typeCheck = true });
    RichEdit1.clear();
    showMinimized();
}

void TForm44::TipoSecuenciaClick()
{
    using namespace import;
    {
        // Any selected text is turned black before the check, so it does not stay red from an
        // earlier marking.
        QTextCursor sel = RichEdit6->textCursor();
        if (sel.hasSelection()) {
            QTextCharFormat black;
            black.setForeground(Qt::black);
            sel.mergeCharFormat(black);
        }
    }
    Label2.clear();
    ProgressBar1->setValue(10);
    ProgressBar1->show();
    // The last work copy goes before the next is made: both would be held.
    RichEdit1.clear();
    // classify supplies both the kind and the work copy that RemoveForNucClick and handOverProtein
    // use later.
    const Classification c = classify(RichEdit6->toPlainText());
    RichEdit1 = c.workCopy;
    ProgressBar1->setValue(50);
    Label2 = outcomeText(c.kind);
    platform::inform(kCaption, detectedMessage(c.kind));
    if (c.kind != TextKind::Nucleotide) {
        ProgressBar1->setValue(70);
        // Each question is answered Yes or No in a message box; Yes gives true.
        const DialogueResult r = proteinDialogue(c.kind, [](Question q) {
            return platform::ask(kCaption, questionText(q), platform::Buttons::YesNo) == platform::Answer::Yes;
        });
        switch (r.end) {
        case DialogueEnd::HandOver:
            handOverProtein();
            break;
        case DialogueEnd::CleanUp:
            RemoveForNucClick();
            break;
        case DialogueEnd::Refuse:
            platform::inform(kCaption, refusalMessage());
            // With cleanEditorText set, the editor first takes the work copy, and the marking is
            // done on that text.
            if (r.cleanEditorText)
                replaceEditorText(c.workCopy);
            markForeign();
            break;
        }
    }
    // The bar is hidden again after every outcome.
    ProgressBar1->hide();
}

// Works on the work copy, so it needs a TipoSecuenciaClick first; an empty report raises no
// message.
void TForm44::RemoveForNucClick()
{
    const import::CleanUp r = import::removeForNuc(RichEdit1);
    const QString report = import::cleanUpReport(r.removed, platform::spanish());
    if (!report.isEmpty())
        platform::inform(kCaption, report);
    replaceEditorText(r.kept);
}

// ---------------------------------------------------------------------------
// Sending

void TForm44::sendTo(int number)
{
    using namespace platform;
    // An empty editor stops here, before any classification.
    if (RichEdit6->document()->isEmpty()) {
        inform(kCaption, QStringLiteral("Write, paste or load one sequence in the text window"));
        return;
    }
    TipoSecuenciaClick();
    // Sending goes on only when the classification left exactly "Nucleotide" in Label2.
    if (Label2 != QLatin1String("Nucleotide"))
        return;
    const handover::SequenceValue target = handover::sequence(number);
    const auto &toSequence = handover::entries().sequenceHandOver;
    if (!target.available || !toSequence) {
        inform(kCaption, QStringLiteral("Sequence %1 is not available yet").arg(number));
        return;
    }
    bool joinLines = false;
    // A target that already holds text needs a Yes, and a Yes also joins the lines into one.
    if (!target.text.isEmpty()) {
        const QString question = number == 1
            ? QStringLiteral("The Sequence 1 contains nucleotides in it. Do you want to follow?")
            : QStringLiteral("The Sequence %1 contains text in it. Do you want to follow?").arg(number);
        if (ask(kCaption, question, Buttons::YesNo) != Answer::Yes)
            return;
        joinLines = true;
    }
    // Name lines (FASTA or PIR headers) are no sequence: they stay behind.
    QString text = import::withoutNameLines(RichEdit6->toPlainText());
    // For example "ACGT\r\nGGCC" becomes "ACGTGGCC".
    if (joinLines) {
        text.remove(u'\n');
        text.remove(u'\r');
    }
    // The target's own clear-all question comes first there; the send goes
    // on whatever its answer. The main window comes forward only once it
    // holds the text.
    using Hand = handover::SequenceHandOver;
    const bool sent = toSequence({ .number = number,
        .text = text,
        .path = Edit1->text(),
        .question = Hand::Question::ClearAll,
        .showing = number == 1 ? Hand::Showing::ShownOnceFilled : Hand::Showing::Shown });
    // A long send cancelled on its way leaves this window as it was: its
    // text as the user left it, and the window where it stood.
    if (!sent)
        return;
    // The editor takes the joined text only after a successful send.
    if (joinLines)
        replaceEditorText(text);
    // After sending to Sequence 1 the window is minimised, after Sequence 5 it is hidden, and for
    // 2 to 4 it stays where it is.
    if (number == 1) {
        showMinimized();
    } else if (number == 5) {
        hide();
    }
}

// The five buttons differ only in the target number handed to sendTo.
void TForm44::SEQ1Click()
{
    sendTo(1);
}

void TForm44::SEQ2Click()
{
    sendTo(2);
}

void TForm44::SEQ3Click()
{
    sendTo(3);
}

void TForm44::SEQ4Click()
{
    sendTo(4);
}

void TForm44::SEQ5Click()
{
    sendTo(5);
}

void TForm44::PROTClick()
{
    // Only classifies; a hand-over to protein analysis comes only through the dialogue's HandOver
    // end, and an empty editor does nothing.
    if (!RichEdit6->document()->isEmpty())
        TipoSecuenciaClick();
}
