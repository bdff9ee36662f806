/*
 * Builds the Contig window, which finds where downstream sequence B best continues upstream
 * sequence A and joins them. Texts come from the open panel (other sequence windows or YWK files),
 * from examples or from typing. Each side's type check can convert or strip letters after asking.
 * A Contig press checks both sides, upper-cases, cleans and searches the best placement, and
 * writes the padded rows into the result pane under one progress box whose fractions are
 * kBeforeSearch and kSearchEnd. Texts and state change only after a search that was not cancelled.
 * Join turns the stored PaddedRows into JoinedContig for saving, printing, or sending to a
 * sequence window.
 */
#include "gui/alignment/Contig_form31.h"

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"
#include "core/common/textcase.h"
#include "gui/alignment/alignmentwidgets.h"
#include "gui/alignment/companions.h"
#include "gui/alignment/contigview.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/progress.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace yarwick;

QPointer<TForm31> Form31;

namespace {

// Title of every message box this window raises.
const QString kYarwick = QStringLiteral("Yarwick");

constexpr TextPair kOneIsEmpty {
    u"At least, one of the sequences is empty. Click Example, load, write or paste one sequence",
    u"Una de las secuencias está vacía. Click Ejemplo, cargue, escriba o pegue una secuencia",
};
constexpr TextPair kNoOverlap {
    u"No overlap was found: the sequences have no letter in common at any placement",
    u"No se encontró solapamiento: las secuencias no comparten ninguna letra en ninguna posición",
};
constexpr TextPair kTsAndUs {
    u"The sequence %1 contains Ts and Us. Convert Uracil to Timine (DNA)?",
    u"La secuencia %1 contiene T y U; ¿Convertir Uracilos en Timinas (ADN)?",
};
constexpr TextPair kOtherCharacters {
    u"Yarwick detected that the Sequence %1 contains characters that are neither nucleotides nor aminoacids. Do "
    u"you want to delete them?",
    u"Yarwick detecta que la Secuencia %1 contiene caracteres que no pertenece a un ácido nucleíco o a una "
    u"proteína. ¿Quiere borrar caracteres diferentes de A,G,C,T?",
};
constexpr TextPair kRemoved {
    u"The sequence %1 had %2 characters that were not nucleotides and were removed",
    u"La secuencia %1 tenía %2 caracteres sin código de nuleótidos y han sido eliminados",
};
constexpr TextPair kAminoAcids {
    u"Yarwick detected that the sequence %1 may be made up of aminoacids. This application is to contig nucleotides",
    u"Yarwick detecta que la secuencia %1 puede ser de aminoácidos. Esta aplicación es para encadenar nucleótios",
};
// Where a Contig press stands in its progress: the copies before the
// search, then the search, then the blocks written into the pane.
constexpr double kBeforeSearch = 0.02;
// A Contig press reports 0 to 0.02 for the checks and copies, 0.02 to 0.85 for the search, and
// 0.85 to 1 for writing the blocks into the pane.
constexpr double kSearchEnd = 0.85;
constexpr TextPair kSequenceN { u"Sequence %1", u"Secuencia %1" };
constexpr TextPair kSearching { u"Searching the placement of B against A", u"Buscando la posición de B frente a A" };
constexpr TextPair kJoining { u"Joining the sequences", u"Uniendo las secuencias" };
constexpr TextPair kClipboardItems[] = {
    { u"Cut", u"Cortar" },
    { u"Copy", u"Copiar" },
    { u"Paste", u"Pegar" },
};

using alignment::widgets::namedButton;

// Labels of this window share one bold blue Verdana style. Only the header and the buttons use
// other looks.
QLabel *label(const char *name, const QString &text)
{
    QLabel *l = alignment::widgets::namedLabel(name, text);
    platform::styleWidget(
        l, platform::pixelFont(QStringLiteral("Verdana"), 12, true), QStringLiteral("color: #1d3f73;"));
    return l;
}

// Object names of the five B-side buttons on the open panel, used as they are listed.
const char *const kOpenToBNames[5]
    = { "ButtonOpenSeq1To2", "ButtonOpenSeq2To2", "BitBtnOpenSeq3To2", "BitBtnOpenSeq4To2", "BitBtnOpenSeq5To2" };

// Keyed by object name. The numbered Sequence buttons are not listed here; setLanguage writes
// their texts instead.
const CaptionText kCaptions[] = {
    { u"Cabecera", u"Contig", u"Concatenación" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"ButtonABRIR", u"Open", u"Abrir" },
    { u"ButtonPRINT", u"Print", u"Imprimir" },
    { u"ButtonSALVAR", u"Save", u"Salvar" },
    { u"BtnCONTIG", u"Concatenate", u"Concatenar" },
    { u"AdvSmoothLabel1", u"Open 2 sequences", u"Abrir dos secuencias" },
    { u"BitOPENFILE", u"File YWK", u"Archivo YWK" },
    { u"BtnOpenTo2", u"File YWK", u"Archivo YWK" },
    { u"BtnClear", u"Delete Sequences", u"Borrar secuencias" },
    { u"BtnSeQExample", u"Sequences examples", u"Secuencias ejemplo" },
    { u"AdvSmoothLabel2", u"Send to:", u"Enviar a:" },
    { u"AdvSmoothLabel3", u"Sequence A. Up", u"Secuencia A. Arriba" },
    { u"AdvSmoothLabel4", u"Sequence B. Down", u"Secuencia B. Abajo" },
    { u"Label35", u"Upstream", u"Arriba" },
    { u"Label36", u"Downstream", u"Abajo" },
    { u"BtnJoin", u"Join sequences", u"Unir secuencias" },
    { u"BtnAll", u"Display all contigs", u"Mostrar todos" },
};

const platform::WindowShape kShape {
    .caption = QStringLiteral("Contig"),
    .spanishCaption = QStringLiteral("Concatenación"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 780),
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

} // namespace

TForm31::TForm31(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    platform::fillHelpMenu(MainMenu1, QStringLiteral("Help"),
        { QStringLiteral("THIS APPLICATION PERFORMS CONTIGS OF TWO SEQUENCES"), QStringLiteral("-"),
            QStringLiteral("1-Open one Upstream and one Downstream Sequence "), QStringLiteral("2-Press CONTIG"),
            QStringLiteral("The program compares the 3' -END of the upstream sequence with the 5'-END of the "
                           "downstream sequence and will find the alignment that has more nucleotides that match"),
            QStringLiteral("-"), QStringLiteral("AFTER CONTIG "),
            QStringLiteral("-DISPLAY THE LARGEST HOMOLOGY= This function will show the contig that displays the "
                           "largest number of consecutive nucleotides that matched in the alignment"),
            QStringLiteral("-DISPLAY ALL CONTIGS= This function  will show all consecutive alignments by adding "
                           "nucleotides to the 3\u00B4end of the upstream sequence"),
            QStringLiteral("-JOIN the sequences of the contig"), QStringLiteral("-") },
        u"-");
    platform::fillHelpMenu(MainMenuEs, QStringLiteral("Ayuda"),
        { QStringLiteral("1-Abrir una secuencia corriente arriba y otra corriente abajo para concatenar"),
            QStringLiteral("2-Click Concatenación"),
            QStringLiteral("El programa encontrará la máxima homología en nucleótidos consecutivos en el extremo "
                           "3' de la secuencia de arriba con entre el extremo 5' de la secuencia de abajo"),
            QStringLiteral("-"), QStringLiteral("Tras realizar el contig"),
            QStringLiteral("-Botón Unir: Unirá ambas secuencias en el sitio de homología"),
            QStringLiteral("-Botón Alinear: Encuentra el alineamiento con mayor homología independientemente de "
                           "que los nucleótidos sean consecutivos"),
            QStringLiteral("-Botón Mostrar todos: Abre una aplicación en la que se muestra el alineamiento "
                           "consecutivo de la secuencia de abajo con nucleótidos de la secuencia de arriba"),
            QStringLiteral("-") },
        u"-");
    // The qualified call reaches the base class's language setter rather than this class's
    // setLanguage(bool).
    ToolWindow::setLanguage(platform::Language::English);

    // Header
    Cabecera = new QLabel(QStringLiteral("Contig"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    platform::styleWidget(Cabecera, platform::pixelFont(QStringLiteral("Verdana"), 18, true),
        QStringLiteral("color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                       "stop:0 #1d3f73, stop:1 #5b8fd1); padding: 6px;"));
    BitEspanol = namedButton("BitEspanol", QStringLiteral("Es"));
    BitEnglish = namedButton("BitEnglish", QStringLiteral("En"));
    ButtonABRIR = namedButton("ButtonABRIR", QStringLiteral("Open"), true);
    BtnCONTIG = namedButton("BtnCONTIG", QStringLiteral("Concatenate"), true);
    BtnClear = namedButton("BtnClear", QStringLiteral("Delete Sequences"));
    BtnSeQExample = namedButton("BtnSeQExample", QStringLiteral("Sequences examples"));
    ButtonPRINT = namedButton("ButtonPRINT", QStringLiteral("Print"), true);
    ButtonCERRAR = namedButton("ButtonCERRAR", QStringLiteral("Close"), true);
    auto *header = new QHBoxLayout;
    header->addWidget(Cabecera, 1);
    for (QPushButton *b :
        { BitEspanol, BitEnglish, ButtonABRIR, BtnCONTIG, BtnSeQExample, BtnClear, ButtonPRINT, ButtonCERRAR })
        header->addWidget(b);
    body()->addLayout(header);

    // Open panel
    Panel22 = new QFrame;
    Panel22->setObjectName(QStringLiteral("Panel22"));
    Panel22->setFrameShape(QFrame::StyledPanel);
    auto *open = new QGridLayout(Panel22);
    AdvSmoothLabel1 = label("AdvSmoothLabel1", QStringLiteral("Open 2 sequences"));
    Label35 = label("Label35", QStringLiteral("Upstream"));
    Label36 = label("Label36", QStringLiteral("Downstream"));
    open->addWidget(AdvSmoothLabel1, 0, 0, 1, 7);
    open->addWidget(Label35, 1, 0);
    open->addWidget(Label36, 2, 0);
    BitOPENFILE = namedButton("BitOPENFILE", QStringLiteral("File YWK"));
    BtnOpenTo2 = namedButton("BtnOpenTo2", QStringLiteral("File YWK"));
    open->addWidget(BitOPENFILE, 1, 1);
    open->addWidget(BtnOpenTo2, 2, 1);
    for (int n = 1; n <= 5; ++n) {
        BitOPENSEQ[n - 1] = namedButton(
            QStringLiteral("BitOPENSEQ%1").arg(n).toLatin1().constData(), QStringLiteral("Sequence %1").arg(n));
        OpenSeqTo2[n - 1] = namedButton(kOpenToBNames[n - 1], QStringLiteral("Sequence %1").arg(n));
        open->addWidget(BitOPENSEQ[n - 1], 1, n + 1);
        open->addWidget(OpenSeqTo2[n - 1], 2, n + 1);
    }
    // Hidden until Open is checked; ButtonABRIRClick and closeOpenPanelWhenBothHoldText show and
    // hide it.
    Panel22->hide();
    body()->addWidget(Panel22);

    // Sequences A and B with the swap between them
    m_a = new editor::TextEditor(this);
    m_b = new editor::TextEditor(this);
    RichEdit7 = m_a->widget();
    RichEdit7->setObjectName(QStringLiteral("RichEdit7"));
    RichEdit8 = m_b->widget();
    RichEdit8->setObjectName(QStringLiteral("RichEdit8"));
    Edit9 = new QLineEdit;
    Edit9->setObjectName(QStringLiteral("Edit9"));
    Edit10 = new QLineEdit;
    Edit10->setObjectName(QStringLiteral("Edit10"));
    AdvSmoothLabel3 = label("AdvSmoothLabel3", QStringLiteral("Sequence A. Up"));
    AdvSmoothLabel4 = label("AdvSmoothLabel4", QStringLiteral("Sequence B. Down"));
    AdvSmoothButton1 = namedButton("AdvSmoothButton1", QStringLiteral("\u21C4"));
    AdvSmoothButton1->setToolTip(QStringLiteral("Swap A and B"));
    auto *pair = new QGridLayout;
    pair->addWidget(AdvSmoothLabel3, 0, 0);
    pair->addWidget(Edit9, 1, 0);
    pair->addWidget(RichEdit7, 2, 0);
    pair->addWidget(AdvSmoothButton1, 2, 1, Qt::AlignCenter);
    pair->addWidget(AdvSmoothLabel4, 0, 2);
    pair->addWidget(Edit10, 1, 2);
    pair->addWidget(RichEdit8, 2, 2);
    pair->setColumnStretch(0, 1);
    pair->setColumnStretch(2, 1);
    for (QLineEdit *e : { Edit9, Edit10 })
        platform::styleWidget(e, platform::pixelFont(QStringLiteral("Verdana"), 11));
    for (QTextEdit *e : { RichEdit7, RichEdit8 })
        e->setFont(platform::pixelFont(QStringLiteral("Courier New"), 15));
    // A sequence is one long word: laid out at word boundaries, a pasted
    // megabase takes minutes.
    for (QTextEdit *e : { RichEdit7, RichEdit8 })
        e->setWordWrapMode(QTextOption::WrapAnywhere);

    // Result panel, the send panel and the right-hand panel
    Panel7 = new QFrame;
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto *result = new QVBoxLayout(Panel7);
    result->setContentsMargins(0, 0, 0, 0);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    BtnJoin = namedButton("BtnJoin", QStringLiteral("Join sequences"), true);
    // Shown only after a Contig press finds an overlap, so Join never runs on rows the pane does
    // not show.
    BtnJoin->hide();
    m_result = new editor::TextEditor(this);
    RichEdit2 = m_result->widget();
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->setFont(platform::pixelFont(QStringLiteral("Courier New"), 13));
    RichEdit2->setWordWrapMode(QTextOption::WrapAnywhere);
    auto *resultTop = new QHBoxLayout;
    resultTop->addWidget(ProgressBar1, 1);
    resultTop->addWidget(BtnJoin);
    resultTop->addStretch();
    result->addLayout(resultTop);
    result->addWidget(RichEdit2, 1);

    PanelProcesar = new QFrame;
    PanelProcesar->setObjectName(QStringLiteral("PanelProcesar"));
    auto *send = new QVBoxLayout(PanelProcesar);
    AdvSmoothLabel2 = label("AdvSmoothLabel2", QStringLiteral("Send to:"));
    ButtonSALVAR = namedButton("ButtonSALVAR", QStringLiteral("Save"), true);
    send->addWidget(AdvSmoothLabel2);
    send->addWidget(ButtonSALVAR);
    for (int n = 1; n <= 5; ++n) {
        SendTo[n - 1]
            = namedButton(QStringLiteral("Btn%1").arg(n).toLatin1().constData(), QStringLiteral("Sequence %1").arg(n));
        send->addWidget(SendTo[n - 1]);
    }
    send->addStretch();
    PanelProcesar->hide();

    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *right = new QVBoxLayout(Panel1);
    BtnAll = namedButton("BtnAll", QStringLiteral("Display all contigs"));
    BtnAll->setToolTip(QStringLiteral("Display all possible contigs"));
    BitBtn1 = namedButton("BitBtn1", QStringLiteral("Align"));
    BitBtn1->setToolTip(QStringLiteral("Align sequences"));
    right->addWidget(BtnAll);
    right->addWidget(BitBtn1);
    right->addStretch();

    auto *main = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addLayout(pair, 1);
    left->addWidget(Panel7, 1);
    main->addLayout(left, 1);
    main->addWidget(PanelProcesar);
    main->addWidget(Panel1);
    body()->addLayout(main, 1);

    // Popup menus on A, B and the result pane act on A or B, whichever has
    // the focus.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1Es = new QMenu(this);
    PopupMenu1Es->setObjectName(QStringLiteral("PopupMenu1Es"));
    // Answers null when neither A nor B has the focus, and the clipboard action then does nothing.
    const auto focused = [this]() -> editor::TextEditor * {
        if (RichEdit7->hasFocus())
            return m_a;
        if (RichEdit8->hasFocus())
            return m_b;
        return nullptr;
    };
    const QKeySequence keys[] = { QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste };
    for (int i = 0; i < 3; ++i) {
        // i selects cut, copy or paste in the order of kClipboardItems and keys. The English and
        // Spanish menus share the same closure, so both menus act alike.
        const auto run = [focused, i] {
            editor::TextEditor *e = focused();
            if (!e)
                return;
            if (i == 0)
                e->cut();
            else if (i == 1)
                e->copy();
            else
                e->paste();
        };
        for (const bool es : { false, true }) {
            QAction *a = (es ? PopupMenu1Es : PopupMenu1)->addAction(platform::text(kClipboardItems[i], es));
            a->setShortcut(keys[i]);
            connect(a, &QAction::triggered, this, run);
        }
    }
    for (QTextEdit *e : { RichEdit7, RichEdit8, RichEdit2 }) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu shown follows the window's language at the moment of the click, not at
        // construction.
        connect(e, &QWidget::customContextMenuRequested, this,
            [this, e](const QPoint &p) { (inSpanish() ? PopupMenu1Es : PopupMenu1)->exec(e->mapToGlobal(p)); });
    }
    // Hands each editor the type check of its own side.
    m_a->setTypeCheck([this] { TipoSecuenciaA(); });
    m_b->setTypeCheck([this] { TipoSecuenciaB(); });

    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm31::ButtonABRIRClick);
    connect(BitOPENFILE, &QPushButton::clicked, this, [this] { loadFromFile(0); });
    connect(BtnOpenTo2, &QPushButton::clicked, this, [this] { loadFromFile(1); });
    for (int n = 1; n <= 5; ++n) {
        connect(BitOPENSEQ[n - 1], &QPushButton::clicked, this, [this, n] { loadFromWindow(0, n); });
        connect(OpenSeqTo2[n - 1], &QPushButton::clicked, this, [this, n] { loadFromWindow(1, n); });
        connect(SendTo[n - 1], &QPushButton::clicked, this, [this, n] { sendTo(n); });
    }
    // Contig runs on click only: a button that merely takes the focus runs
    // nothing.
    connect(BtnCONTIG, &QPushButton::clicked, this, &TForm31::BtnCONTIGClick);
    connect(BtnJoin, &QPushButton::clicked, this, &TForm31::BtnJoinClick);
    connect(BtnClear, &QPushButton::clicked, this, &TForm31::BtnClearClick);
    connect(BtnSeQExample, &QPushButton::clicked, this, &TForm31::BtnSeQExampleClick);
    connect(AdvSmoothButton1, &QPushButton::clicked, this, &TForm31::AdvSmoothButton1Click);
    connect(ButtonSALVAR, &QPushButton::clicked, this, &TForm31::ButtonSALVARClick);
    connect(ButtonPRINT, &QPushButton::clicked, this, &TForm31::ButtonPRINTClick);
    connect(BtnAll, &QPushButton::clicked, this, &TForm31::BtnAllClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm31::BitBtn1Click);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm31::ButtonCERRARClick);
    connect(BitEspanol, &QPushButton::clicked, this, &TForm31::BitEspanolClick);
    connect(BitEnglish, &QPushButton::clicked, this, &TForm31::BitEnglishClick);
    startUp([this] { ButtonIDIOMAClick(); });
}

TForm31::~TForm31() = default;

QString TForm31::flagText(const TextPair &pair) const
{
    return platform::text(pair, language());
}

QLineEdit *TForm31::nameOf(int target) const
{
    return target == 0 ? Edit9 : Edit10;
}

QString TForm31::sequenceA() const
{
    return m_a->text();
}

QString TForm31::sequenceB() const
{
    return m_b->text();
}

void TForm31::takePair(const QString &a, const QString &nameA, const QString &b, const QString &nameB)
{
    m_a->setText(a);
    m_b->setText(b);
    Edit9->setText(nameA);
    Edit10->setText(nameB);
}

// ---------------------------------------------------------------------------
// Loading

void TForm31::ButtonABRIRClick()
{
    // The open panel follows the toggle button's state.
    Panel22->setVisible(ButtonABRIR->isChecked());
}

void TForm31::closeOpenPanelWhenBothHoldText()
{
    // Closes only once both sides hold text, so loading the first side leaves the panel open for
    // the second.
    if (!m_a->text().isEmpty() && !m_b->text().isEmpty()) {
        Panel22->hide();
        ButtonABRIR->setChecked(false);
    }
}

void TForm31::loadFromWindow(int target, int number)
{
    const handover::SequenceValue source = handover::sequence(number);
    // An empty sequence window is reported and changes nothing: the text and name of the target
    // side stay as they were.
    if (source.text.isEmpty()) {
        platform::inform(kYarwick, QStringLiteral("Sequence %1 is emtpy").arg(number));
        return;
    }
    (target == 0 ? m_a : m_b)->setText(source.text);
    // Named after the source's file path, shortened to 60 characters. A window with no path is
    // named by its number.
    nameOf(target)->setText(
        source.path.isEmpty() ? QStringLiteral("Sequence %1").arg(number) : contig::shortenName(source.path, 60));
    closeOpenPanelWhenBothHoldText();
}

void TForm31::loadFromFile(int target)
{
    const auto path = platform::getOpenFileName(this,
        { QString(), platform::dialogFilter(QStringLiteral("Yarwick(*.YWK)|*.YWK|Text|*.txt|All Files|*.*")), QString(),
            QStringLiteral("YWK") });
    // Returns with nothing changed when the dialog is cancelled.
    if (!path)
        return;
    // The whole file is read and checked before anything changes.
    const seqfile::SequenceFileResult read = seqfile::readSequenceFile(*path, QDate::currentDate());
    if (!read.ok()) {
        platform::inform(kYarwick,
            read.error == seqfile::ReadError::TooShort ? QStringLiteral("%1 is not a complete YWK file.").arg(*path)
                                                       : QStringLiteral("Cannot open %1\n%2").arg(*path, read.detail));
        return;
    }
    nameOf(target)->setText(contig::shortenName(*path, 60));
    // The file's runs would not outlive the upper-casing below, so the lines
    // go in as plain text.
    editor::TextEditor *e = target == 0 ? m_a : m_b;
    e->setText(read.content.sequenceLines.join(QString()));
    e->caretToStart();
    // The type check sees the file's text before upper-casing, and upper-casing then applies to
    // whatever the check left.
    typeCheck(target);
    e->setText(text::toUpperAnsi(e->text()));
    closeOpenPanelWhenBothHoldText();
}

void TForm31::BtnSeQExampleClick()
{
    // Only the texts change: the name fields keep what they held.
    m_a->setText(contig::exampleUpstream());
    m_b->setText(contig::exampleDownstream());
    ButtonABRIR->setChecked(false);
}

void TForm31::BtnClearClick()
{
    // Empties both sides and the result pane and hides the send panel. The names, PaddedRows and
    // the run records are left as they were.
    m_a->setText(QString());
    m_b->setText(QString());
    m_result->setText(QString());
    PanelProcesar->hide();
    BtnCONTIG->setChecked(false);
}

void TForm31::AdvSmoothButton1Click()
{
    // BtnUP resets the toggles and hides the send panel. The result and Join are dropped because
    // the stored rows belong to the old order of A and B.
    BtnUP();
    m_result->setText(QString());
    const QString a = m_a->text();
    m_a->setText(m_b->text());
    m_b->setText(a);
    const QString nameA = Edit9->text();
    Edit9->setText(Edit10->text());
    Edit10->setText(nameA);
    BtnJoin->hide();
}

// ---------------------------------------------------------------------------
// Type checks

char TForm31::TipoSecuenciaA()
{
    return typeCheck(0);
}

char TForm31::TipoSecuenciaB()
{
    return typeCheck(1);
}

char TForm31::typeCheck(int target)
{
    editor::TextEditor *e = target == 0 ? m_a : m_b;
    const QString text = e->text();
    // An empty side is not classified and raises no question; it returns 0, which BtnCONTIGClick
    // treats as not nucleotides.
    if (text.isEmpty())
        return 0;
    const QString side = target == 0 ? QStringLiteral("A") : QStringLiteral("B");
    const auto say = [&](const TextPair &pair) { return flagText(pair).arg(side); };
    // A model of its own for each check: the other side's verdict, or an
    // answer given in an earlier run, never reaches this text.
    ClaseSecuencia model;
    model.ClassifySequence(text);
    // Only this branch converts U to T. The kind returned is the one classified before the
    // conversion.
    if (model.NucleicAcidMark == '2') {
        if (platform::ask(kYarwick, say(kTsAndUs), platform::Buttons::YesNo) == platform::Answer::Yes)
            e->setText(model.RnaToDna(text));
    } else if (model.Kind == 'X') {
        if (platform::ask(kYarwick, say(kOtherCharacters), platform::Buttons::YesNo) == platform::Answer::Yes) {
            const QString kept = model.NucleotidesOnly(text);
            // Classified again so the returned kind describes the kept text rather than the text
            // with its other characters.
            model.ClassifySequence(kept);
            e->setText(kept);
            const qsizetype removed = contig::removedCharacters(text, kept);
            // A single removed character passes without a message; two or more are reported with
            // their count.
            if (removed > 1)
                platform::inform(kYarwick, platform::text(kRemoved).arg(side).arg(removed));
        } else {
            platform::inform(kYarwick, QStringLiteral("Sorry, this text can not be used in Yarwick"));
        }
    } else if (model.Kind == 'A' || model.Kind == 'B') {
        platform::inform(kYarwick, say(kAminoAcids));
    }
    // 'N' is the only kind with which BtnCONTIGClick goes on to search. Any other kind, or 0 for
    // empty, stops the press.
    return model.Kind;
}

// ---------------------------------------------------------------------------
// Contig and join

void TForm31::BtnUP()
{
    // Also unchecks Contig. Callers that keep the contig shown check it again afterwards, and
    // BtnJoin's visibility is not touched here.
    for (QPushButton *b : { ButtonABRIR, BtnCONTIG, ButtonPRINT, ButtonCERRAR, BtnJoin, ButtonSALVAR })
        b->setChecked(false);
    PanelProcesar->hide();
}

void TForm31::BtnCONTIGClick()
{
    // The press has toggled the button already; Cancel puts it back.
    const bool checkedBefore = !BtnCONTIG->isChecked();
    // A search that stops leaves no Join behind: it would join the rows of
    // the search before, which the pane no longer answers for.
    const auto stop = [this] {
        BtnCONTIG->setChecked(false);
        BtnJoin->hide();
    };
    // Both sides are needed for a placement. The check runs before the progress box, so no box
    // flashes for an empty side.
    if (m_a->text().isEmpty() || m_b->text().isEmpty()) {
        stop();
        platform::inform(kYarwick, flagText(kOneIsEmpty));
        return;
    }
    // The box is there from the start: on two long reads the checks and
    // copies before the search take a good part of a second.
    platform::Progress progress(this, flagText(kSearching));
    // Snapshots of both texts, so a cancel can undo what the type checks already changed in the
    // editors.
    const QString beforeA = m_a->text();
    const QString beforeB = m_b->text();
    const auto cancelled = [&] {
        if (m_a->text() != beforeA)
            m_a->setText(beforeA);
        if (m_b->text() != beforeB)
            m_b->setText(beforeB);
        BtnCONTIG->setChecked(checkedBefore);
    };
    const char kindA = TipoSecuenciaA();
    const char kindB = TipoSecuenciaB();
    // A type check may have deleted every letter of a side.
    if (kindA != 'N' || kindB != 'N' || m_a->text().isEmpty() || m_b->text().isEmpty()) {
        stop();
        return;
    }
    if (!progress.report(0.0))
        return cancelled();
    // The search and its display run before anything else changes, so a
    // cancelled one leaves the window as the user had it, texts included.
    const QString upperA = text::toUpperAnsi(m_a->text());
    const QString upperB = text::toUpperAnsi(m_b->text());
    if (!progress.report(kBeforeSearch / 2))
        return cancelled();
    // A placement with d of 0 means no overlap: nothing is drawn, and showSearch reports it. A
    // positive d has its rows written into the pane inside the same progress box.
    const std::optional<SearchRun> run = search(upperA, upperB, progress);
    if (!run || (run->best.d > 0 && !showRun(*run, progress)))
        return cancelled();
    // Only now does the window take the upper-cased texts, after both the search and the display
    // finished without a cancel.
    m_a->setText(upperA);
    m_b->setText(upperB);
    BtnUP();
    // Must follow BtnUP, which unchecks Contig along with the other toggles.
    BtnCONTIG->setChecked(true);
    // The runs recorded so far belong to the contigs of earlier searches.
    ListBox4.clear();
    // Warnings about identical, reversed or complementary pairs come after the search result is
    // already in the pane.
    ButtonCompareSeqClick();
    if (showSearch(*run)) {
        ProgressBar1->hide();
        BtnJoin->show();
    }
}

void TForm31::ButtonCompareSeqClick()
{
    ClaseSecuencia model;
    const QString a = model.CleanSequence(m_a->text());
    const QString b = model.CleanSequence(m_b->text());
    const QString complementA = model.Complement(a);
    const char *warning = nullptr;
    // Only the first matching relation is reported, tested in this order: identical, reverse,
    // complement, reverse complement.
    if (a == b)
        warning = "Attention! Both sequences are the same, open different sequences";
    else if (model.Reverse(a) == b)
        warning = "Attention! Both sequences are the same, but reverse. .";
    else if (complementA == b)
        warning = "Attention! Both sequences are the same, but complementary. .";
    else if (complementA == model.Reverse(b))
        warning = "Attention! Both sequences are the same, but reverse and complementary. .";
    if (warning)
        platform::inform(kYarwick, QString::fromLatin1(warning));
}

std::optional<TForm31::SearchRun> TForm31::search(const QString &a, const QString &b, platform::Progress &progress)
{
    // Decoration (numbers, blanks, line breaks, group marks) is not
    // sequence: the search compares the cleaned texts.
    ClaseSecuencia model;
    SearchRun run;
    run.a = model.CleanSequence(a);
    run.b = model.CleanSequence(b);
    // The placement search compares single bytes, so the cleaned texts are passed as Latin-1
    // bytes.
    const QByteArray bytesA = run.a.toLatin1();
    const QByteArray bytesB = run.b.toLatin1();
    if (!progress.report(kBeforeSearch))
        return std::nullopt;
    const std::optional<contig::Placement> best = contig::bestPlacement(
        bytesA, bytesB, [&](double f) { return progress.report(kBeforeSearch + (kSearchEnd - kBeforeSearch) * f); });
    // An empty result means the search was cancelled through the progress callback.
    if (!best)
        return std::nullopt;
    run.best = *best;
    if (run.best.d > 0)
        run.rows = contig::paddedRows(run.a, run.b, run.best.d);
    return run;
}

bool TForm31::showRun(const SearchRun &run, platform::Progress &progress)
{
    // Covers the last stretch of the box: f = 0.5 reports 0.85 + 0.15 * 0.5 = 0.925. A false
    // return means the display was cancelled part way.
    return contigview::showBlocks(
        *m_result, run.rows, [&](double f) { return progress.report(kSearchEnd + (1.0 - kSearchEnd) * f); });
}

bool TForm31::showSearch(const SearchRun &run)
{
    // No overlap clears the pane, the rows and Join, unchecks Contig, and reports kNoOverlap. The
    // false return keeps callers from showing Join.
    if (run.best.d == 0) {
        ProgressBar1->hide();
        PaddedRows = {};
        m_result->setText(QString());
        BtnJoin->hide();
        BtnCONTIG->setChecked(false);
        platform::inform(kYarwick, flagText(kNoOverlap));
        return false;
    }
    // The pane shows the rows already.
    PaddedRows = run.rows;
    return true;
}

// Runs the search and the display on the texts exactly as they stand: no type checks, no
// upper-casing, and no change to the toggles or run records. It returns whether an overlapping
// placement is now shown.
bool TForm31::Funcion2017Click()
{
    platform::Progress progress(this, flagText(kSearching));
    const std::optional<SearchRun> run = search(m_a->text(), m_b->text(), progress);
    if (!run || (run->best.d > 0 && !showRun(*run, progress)))
        return false;
    return showSearch(*run);
}

void TForm31::BtnJoinClick()
{
    const bool checkedBefore = !BtnJoin->isChecked();
    platform::Progress progress(this, flagText(kJoining));
    // Joins the rows stored by the last search that found an overlap, not the editors' current
    // texts.
    const std::optional<contig::Joined> joined = contig::join(PaddedRows, progress.callback());
    if (!joined) {
        // Cancelled: the rows, the pane and the run records stay.
        BtnJoin->setChecked(checkedBefore);
        return;
    }
    // BtnUP hides the send panel, which the line below then shows again once the joined contig is
    // in the pane.
    BtnUP();
    JoinedContig = joined->contig;
    const QString record = contigview::showJoined(*m_result, *joined);
    if (!record.isEmpty())
        ListBox4 << record;
    PanelProcesar->show();
}

void TForm31::ButtonSALVARClick()
{
    ButtonSALVAR->setChecked(false);
    if (const auto &save = alignment::companions().saveContig)
        save(JoinedContig, ListBox4);
}

void TForm31::sendTo(int number)
{
    const auto &toSequence = handover::entries().sequenceHandOver;
    if (!toSequence)
        return;
    // Minimizes before sending to Sequence 1, whatever the answer. Sends to other numbers leave
    // the window as it is.
    if (number == 1)
        showMinimized();
    // The target asks before it deletes what it holds; a "No" keeps it and
    // stops the send.
    toSequence(
        { .number = number, .text = JoinedContig, .question = handover::SequenceHandOver::Question::DeleteSequence });
}

void TForm31::ButtonPRINTClick()
{
    ButtonPRINT->setChecked(false);
    if (m_result->text().isEmpty())
        return;
    // Printing an empty result pane is skipped. The header names both inputs with the names shown
    // above A and B.
    contigview::printResult(this, *m_result,
        { QStringLiteral("         Yarwick-CONTIG SEQUENCE"), QStringLiteral(" "),
            QStringLiteral("         Upstream= ") + Edit9->text(),
            QStringLiteral("         Downstream= ") + Edit10->text(), QStringLiteral(" ") });
}

void TForm31::BtnAllClick()
{
    // All contigs slides one text over the other, so it needs both, just as Contig does.
    if (m_a->text().isEmpty() || m_b->text().isEmpty()) {
        platform::inform(kYarwick, flagText(kOneIsEmpty));
        return;
    }
    // Hands this window to the allContigs companion, which reads A and B through it. The press
    // does nothing when no companion is registered.
    if (const auto &all = alignment::companions().allContigs)
        all(*this);
}

TForm31 *TForm31::open(const std::function<void(TForm31 &)> &prepare)
{
    // Form31 is passed to platform::openWindow along with the caller's prepare step.
    return platform::openWindow<TForm31>(Form31, platform::Reuse::New, prepare);
}

void TForm31::BitBtn1Click()
{
    if (handover::entries().alignmentPair)
        handover::entries().alignmentPair({ m_a->text(), m_b->text(), QString(), QString(), language() });
}

void TForm31::ButtonCERRARClick()
{
    platform::releaseWindow(this);
}

// ---------------------------------------------------------------------------
// Language

void TForm31::ButtonIDIOMAClick()
{
    // Runs from startUp: the window starts in the platform's language.
    if (platform::spanish())
        BitEspanolClick();
    else
        BitEnglishClick();
}

void TForm31::BitEspanolClick()
{
    setLanguage(true);
}

void TForm31::BitEnglishClick()
{
    setLanguage(false);
}

void TForm31::setLanguage(bool spanish)
{
    setLanguageTexts(spanish);
    // The numbered Sequence buttons are absent from kCaptions, so their texts are rebuilt here in
    // the chosen language, for example "Secuencia 3" for n = 3.
    for (int n = 1; n <= 5; ++n)
        for (QPushButton *b : { BitOPENSEQ[n - 1], OpenSeqTo2[n - 1], SendTo[n - 1] })
            b->setText(platform::text(kSequenceN, spanish).arg(n));
}
