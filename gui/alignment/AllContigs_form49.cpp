/*
 * Builds the All contigs window, which places cleaned sequence A over cleaned sequence B at any of
 * |A|+|B|-1 positions chosen on a scroll bar. A Contig press builds the padded rows for the
 * current position, derives their match line behind a cancellable progress box, and shows the
 * counts and blocks in the pane. A Join then joins those stored rows into JoinedContig, adds a run
 * record to ListBox4 and shows the send panel. The Send and Save buttons pass JoinedContig on.
 * Each step reads the opener's texts through source(), which turns null once a QObject opener is
 * destroyed.
 */
#include "gui/alignment/AllContigs_form49.h"

#include "core/app/clasesecuencia.h"
#include "gui/alignment/alignmentwidgets.h"
#include "gui/alignment/companions.h"
#include "gui/alignment/contigview.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/progress.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace yarwick;

QPointer<TForm49> Form49;

namespace {

using alignment::widgets::namedButton;
using alignment::widgets::namedLabel;

// Named so the window's caption table and lookups can find it; capped at 120 pixels because it
// only ever holds a short number.
QLineEdit *field(const char *name)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(120);
    return e;
}

// The opener's texts as the search sees them: decoration is not sequence.
QString cleaned(const QString &text)
{
    // A new ClaseSecuencia per call, so nothing from an earlier cleaning is kept. followTexts and
    // Funcion2017Click both count positions on these cleaned lengths, so the scale and the rows
    // agree on what counts as a letter.
    return ClaseSecuencia().CleanSequence(text);
}

// The picture under the scale, drawn here rather than loaded: from the left
// end of the scale to the right, A ahead of B touching it at one letter, A
// over B, and B ahead of A touching it at one letter. A is drawn as the
// window shows it (black), B in red.
QImage placementsPicture()
{
    // With these sizes a bar is ten letters wide, and the two rows of bars fill 8..26 and 30..48
    // of the 54 pixels. On the left, A spans 10..160 and B starts at 145, so B's first letter
    // (145..160) sits under A's last.
    constexpr int kWidth = 900;
    constexpr int kHeight = 54;
    constexpr int kBar = 150; // one sequence
    constexpr int kLetter = 15; // one letter of it
    constexpr int kRow = 18;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    const auto bar = [&](int x, int y, const QColor &colour, const QString &name) {
        const QRect r(x, y, kBar, kRow);
        p.setPen(QPen(colour.darker(130), 1));
        p.setBrush(colour);
        p.drawRoundedRect(r, 4, 4);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, name);
    };
    const QColor a(Qt::black);
    const QColor b(Qt::red);
    const int top = 8;
    const int below = top + kRow + 4;
    // Left: B's first letter under A's last.
    const int left = 10;
    bar(left, top, a, QStringLiteral("A"));
    bar(left + kBar - kLetter, below, b, QStringLiteral("B"));
    // Middle: A over B.
    const int middle = (kWidth - kBar) / 2;
    bar(middle, top, a, QStringLiteral("A"));
    bar(middle, below, b, QStringLiteral("B"));
    // Right: A's first letter over B's last.
    const int right = kWidth - 10 - (2 * kBar - kLetter);
    bar(right + kBar - kLetter, top, a, QStringLiteral("A"));
    bar(right, below, b, QStringLiteral("B"));
    // The facing letter of the two ends, boxed.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1d, 0x3f, 0x73), 2, Qt::DotLine));
    // The boxes fall at x = 145 and x = 740, each one letter wide. Each runs from 5 to 51 pixels
    // high, so it frames the shared letter in both rows.
    for (const int x : { left + kBar - kLetter, right + kBar - kLetter })
        p.drawRect(QRect(x, top - 3, kLetter, 2 * kRow + 10));
    return image;
}

constexpr TextPair kInstruction {
    u"Slide the scroll to align the Sequence A over the Sequence B at different positions",
    u"Desplace la barra scroll para alinear la secuencia A sobre la secuencia B en diferentes posiciones.",
};
constexpr TextPair kPlacing { u"Placing A over B", u"Colocando A sobre B" };
constexpr TextPair kJoining { u"Joining the sequences", u"Uniendo las secuencias" };
constexpr TextPair kPossibleAlignments {
    u"There are %1 possible alignments.",
    u"Hay %1 alineamientos posibles.",
};

// Spanish only: the window is built in English and follows its opener.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", {}, u"Todas las concatenaciones" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"BtnJoin", {}, u"Unir secuencias" },
    { u"Label4", {}, u"Alineamiento núm.:" },
    { u"BtnCONTIG", {}, u"Concatenar" },
};

const platform::WindowShape kShape {
    .caption = QStringLiteral("ALL CONTIGS"),
    .spanishCaption = QStringLiteral("Todas concateaciones"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 780),
    .fit = [](int width, int height) { return screenfit::stagedWindowFit(width, height, 80).fit; },
    .showing = platform::Showing::Maximized,
};

} // namespace

// m_sourceLife holds the source only if it is a QObject. m_sourceIsObject remembers whether that
// was the case, so source() can tell a destroyed QObject opener from a plain object that cannot be
// tracked.
TForm49::TForm49(contigview::PairSource *source, QWidget *parent)
    : ToolWindow(kShape, parent)
    , m_source(source)
    , m_sourceLife(dynamic_cast<QObject *>(source))
    , m_sourceIsObject(m_sourceLife != nullptr)
{
    // The widgets are built with their English texts. Spanish comes only later, through
    // ButtonIDIOMAClick in startUp, and only when the opener is in Spanish.
    setLanguage(platform::Language::English);
    Cabecera = namedLabel("Cabecera", QStringLiteral("All contigs"));
    platform::styleWidget(Cabecera, platform::pixelFont(QStringLiteral("Verdana"), 18, true),
        QStringLiteral("color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                       "stop:0 #1d3f73, stop:1 #5b8fd1); padding: 6px;"));
    ButtonPRINT = namedButton("ButtonPRINT", QStringLiteral("Print"), true);
    ButtonCERRAR = namedButton("ButtonCERRAR", QStringLiteral("Close"), true);
    auto *header = new QHBoxLayout;
    header->addWidget(Cabecera, 1);
    header->addWidget(ButtonPRINT);
    header->addWidget(ButtonCERRAR);
    body()->addLayout(header);

    // Disabled, so it only displays text. followTexts replaces this first text with the
    // instruction plus the count of possible alignments.
    Memo2 = new QPlainTextEdit(platform::text(kInstruction, false));
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setEnabled(false);
    Memo2->setMaximumHeight(70);
    platform::styleWidget(Memo2, platform::pixelFont(QStringLiteral("Tahoma"), 19), QStringLiteral("color: blue;"));
    body()->addWidget(Memo2);

    ScrollBar1 = new QScrollBar(Qt::Horizontal);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    LabelInicio = namedLabel("LabelInicio", QStringLiteral("1"));
    LabelFin = namedLabel("LabelFin", QStringLiteral("1"));
    Label2 = namedLabel("Label2", QStringLiteral("Position"));
    auto *scale = new QGridLayout;
    scale->addWidget(Label2, 0, 1, Qt::AlignCenter);
    scale->addWidget(LabelInicio, 1, 0);
    scale->addWidget(ScrollBar1, 1, 1);
    scale->addWidget(LabelFin, 1, 2);
    Image2 = namedLabel("Image2", QString());
    // Scaled to the label's width, while the height stays fixed at the picture's 54 pixels, so the
    // three placements stretch only sideways under the scale.
    Image2->setPixmap(QPixmap::fromImage(placementsPicture()));
    Image2->setScaledContents(true);
    Image2->setFixedHeight(placementsPicture().height());
    scale->addWidget(Image2, 2, 1);
    scale->setColumnStretch(1, 1);
    body()->addLayout(scale);

    Label4 = namedLabel("Label4", QStringLiteral("Alignment number:"));
    Edit4 = field("Edit4");
    // Only ScrollBar1Change writes this field; it mirrors the scroll position, starting at 1 with
    // the scale.
    Edit4->setEnabled(false);
    Edit4->setText(QStringLiteral("1"));
    Label1 = namedLabel("Label1", QStringLiteral("Match"));
    Edit2 = field("Edit2");
    Label3 = namedLabel("Label3", QStringLiteral("Mismatch"));
    Edit3 = field("Edit3");
    BtnCONTIG = namedButton("BtnCONTIG", QStringLiteral("Contig"), true);
    BtnJoin = namedButton("BtnJoin", QStringLiteral("Join sequences"), true);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    auto *counts = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *> {
             Label4, Edit4, Label1, Edit2, Label3, Edit3, BtnCONTIG, BtnJoin, ProgressBar1 })
        counts->addWidget(w);
    counts->addStretch();
    body()->addLayout(counts);

    m_pane = new editor::TextEditor(this);
    RichEdit2 = m_pane->widget();
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->setFont(platform::pixelFont(QStringLiteral("Courier New"), 13));
    // A joined contig is one long word: it wraps anywhere.
    RichEdit2->setWordWrapMode(QTextOption::WrapAnywhere);
    PanelProcesar = new QFrame;
    PanelProcesar->setObjectName(QStringLiteral("PanelProcesar"));
    auto *send = new QVBoxLayout(PanelProcesar);
    AdvSmoothLabel4 = namedLabel("AdvSmoothLabel4", QStringLiteral("Send to:"));
    send->addWidget(AdvSmoothLabel4);
    // Buttons Btn1..Btn5 each send JoinedContig to the sequence window of their number.
    for (int n = 1; n <= 5; ++n) {
        SendTo[n - 1]
            = namedButton(QStringLiteral("Btn%1").arg(n).toLatin1().constData(), QStringLiteral("Sequence %1").arg(n));
        send->addWidget(SendTo[n - 1]);
        connect(SendTo[n - 1], &QPushButton::clicked, this, [this, n] { sendTo(n); });
    }
    ButtonSALVAR = namedButton("ButtonSALVAR", QStringLiteral("Save"), false);
    send->addWidget(ButtonSALVAR);
    send->addStretch();
    // Hidden until a Join succeeds. A new Contig press hides it again, because the joined text
    // then belongs to another placement.
    PanelProcesar->hide();
    auto *main = new QHBoxLayout;
    main->addWidget(RichEdit2, 1);
    main->addWidget(PanelProcesar);
    body()->addLayout(main, 1);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm49::ScrollBar1Change);
    connect(BtnCONTIG, &QPushButton::clicked, this, &TForm49::Funcion2017Click);
    connect(BtnJoin, &QPushButton::clicked, this, &TForm49::BtnJoinClick);
    connect(ButtonSALVAR, &QPushButton::clicked, this, &TForm49::ButtonSALVARClick);
    connect(ButtonPRINT, &QPushButton::clicked, this, &TForm49::ButtonPRINTClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm49::ButtonCERRARClick);
    // Sets the scale's range before the window shows. startUp repeats it with the opener's texts
    // as they stand at that point, and then applies the opener's language.
    followTexts();
    startUp([this] {
        followTexts();
        ButtonIDIOMAClick();
    });
}

TForm49 *TForm49::open(contigview::PairSource &source)
{
    // A new window on each call. Form49 then tracks the latest one, and the QPointer clears itself
    // when that window is destroyed.
    auto *all = new TForm49(&source);
    platform::adoptWindow(all);
    Form49 = all;
    platform::showOpened(all);
    return all;
}

TForm49::~TForm49() = default;

contigview::PairSource *TForm49::source() const
{
    // A source that is not a QObject cannot be tracked, so it is always returned. A QObject source
    // is returned only while its QPointer is non-null.
    return !m_sourceIsObject || m_sourceLife ? m_source : nullptr;
}

platform::Language TForm49::openerLanguage() const
{
    // Falls back to this window's own language once the opener is gone.
    return source() ? source()->language() : language();
}

void TForm49::ScrollBar1Change()
{
    // Moving the scale unchecks Contig: the shown rows and counts belong to the earlier position
    // until Contig is pressed again.
    Edit4->setText(QString::number(ScrollBar1->value()));
    BtnCONTIG->setChecked(false);
}

void TForm49::followTexts()
{
    // The scale, its end and the count line follow the opener's texts as
    // they stand: a position past their end would build rows with blanks
    // inside the contig.
    if (contigview::PairSource *pair = source())
        m_positions = int(cleaned(pair->sequenceA()).size() + cleaned(pair->sequenceB()).size() - 1);
    // Two empty texts would give -1. The floor of 1 keeps the scale's range valid.
    m_positions = std::max(m_positions, 1);
    ScrollBar1->setRange(1, m_positions);
    LabelFin->setText(QString::number(m_positions));
    const bool spanish = inSpanish();
    Memo2->setPlainText(
        platform::text(kInstruction, spanish) + u'\n' + platform::text(kPossibleAlignments, spanish).arg(m_positions));
}

void TForm49::Funcion2017Click()
{
    contigview::PairSource *pair = source();
    // With the opener gone there are no texts to place. The button is put back to unchecked so it
    // does not look like a contig is shown.
    if (!pair) {
        BtnCONTIG->setChecked(false);
        platform::inform(QStringLiteral("Yarwick"),
            QStringLiteral("The contig window that opened this one was closed: open it again"));
        return;
    }
    // The press has toggled the button already; Cancel puts it back.
    const bool checkedBefore = !BtnCONTIG->isChecked();
    const QString a = cleaned(pair->sequenceA());
    const QString b = cleaned(pair->sequenceB());
    // Counted again here rather than read from m_positions, because the opener's texts may have
    // changed since the scale was last set.
    const int positions = std::max(int(a.size() + b.size() - 1), 1);
    // A position past the texts' end would build rows with blanks inside
    // the contig: the scale follows the texts first.
    const contig::Rows rows = contig::paddedRows(a, b, std::clamp(ScrollBar1->value(), 1, positions));
    platform::Progress progress(this, platform::text(kPlacing, openerLanguage()));
    // An empty optional means the progress box was cancelled. The button state is restored, and
    // the rows, counts and pane stay as they were.
    const std::optional<QString> match = contig::matchLine(rows, progress.callback());
    if (!match) {
        BtnCONTIG->setChecked(checkedBefore);
        return;
    }
    // Must come before setChecked(true). If setRange pulls the scroll value into a smaller range,
    // valueChanged runs ScrollBar1Change, which unchecks Contig and rewrites Edit4 with the
    // clamped position.
    followTexts();
    BtnCONTIG->setChecked(true);
    // A new placement: the runs and the send panel of the last Join belong
    // to the contig of another one.
    ListBox4.clear();
    PanelProcesar->hide();
    // Stored for BtnJoinClick, which joins exactly these rows rather than rebuilding them from the
    // texts.
    PaddedRows = rows;
    const contig::Counts c = contig::countColumns(*match);
    Edit2->setText(QString::number(c.matches));
    Edit3->setText(QString::number(c.mismatches));
    contigview::showBlocks(*m_pane, PaddedRows, *match);
}

void TForm49::BtnJoinClick()
{
    // As in Funcion2017Click, the click has already toggled the button, so its earlier state is
    // the inverse of the current one.
    const bool checkedBefore = !BtnJoin->isChecked();
    platform::Progress progress(this, platform::text(kJoining, openerLanguage()));
    // Works from PaddedRows alone, so it joins the placement of the last completed Contig press,
    // whatever the scroll position is now.
    const std::optional<contig::Joined> joined = contig::join(PaddedRows, progress.callback());
    if (!joined) {
        BtnJoin->setChecked(checkedBefore);
        return;
    }
    BtnJoin->setChecked(false);
    JoinedContig = joined->contig;
    const QString record = contigview::showJoined(*m_pane, *joined);
    // An empty record adds nothing, so ListBox4 holds one entry per Join that produced a record.
    if (!record.isEmpty())
        ListBox4 << record;
    PanelProcesar->show();
}

void TForm49::sendTo(int number)
{
    // Does nothing when no sequence hand-over entry is registered.
    const auto &toSequence = handover::entries().sequenceHandOver;
    if (!toSequence)
        return;
    // Only a send to Sequence 1 asks the live opener to step aside first.
    if (number == 1 && source())
        source()->stepAside();
    // The window minimizes only when the hand-over reports success. Otherwise it stays in front
    // with its contig.
    if (toSequence({ .number = number,
            .text = JoinedContig,
            .question = handover::SequenceHandOver::Question::DeleteSequence }))
        showMinimized();
}

void TForm49::ButtonSALVARClick()
{
    // Passes the joined contig and all run records to the saveContig companion, if one is
    // registered; otherwise the press does nothing.
    if (const auto &save = alignment::companions().saveContig)
        save(JoinedContig, ListBox4);
}

void TForm49::ButtonPRINTClick()
{
    ButtonPRINT->setChecked(false);
    // Printing an empty pane is skipped. The header lines repeat the position, match and mismatch
    // fields as they read now.
    if (m_pane->text().isEmpty())
        return;
    contigview::printResult(this, *m_pane,
        { QStringLiteral("         Yarwick-CONTIG SEQUENCE"), QStringLiteral(" "),
            QStringLiteral("         Alignment number= ") + Edit4->text(),
            QStringLiteral("         Match= ") + Edit2->text(), QStringLiteral("         Mismatch= ") + Edit3->text(),
            QStringLiteral(" ") });
}

void TForm49::ButtonCERRARClick()
{
    platform::releaseWindow(this);
}

void TForm49::ButtonIDIOMAClick()
{
    // English is already the built-in language, so only Spanish needs work. followTexts runs again
    // afterwards so the count line also comes out in Spanish.
    if (openerLanguage() != platform::Language::Spanish)
        return;
    setLanguageTexts(true);
    followTexts();
}
