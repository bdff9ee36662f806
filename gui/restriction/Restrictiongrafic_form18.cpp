/*
 * Shows the restriction map of one cut as a picture, with the result lines beside it and the
 * sequence with a position ruler in a text pane below. open makes a window, copies the snapshot
 * into it and draws through ButtonPANTALLAClick, which runs BitVIEWGRAPHClick. That renders the
 * map into m_picture, keeps the print height in Label3 and the page edges in m_rowEdges, then
 * fills the pane. m_picture is the one image that is shown, marked by clicks, printed and handed
 * to the drawing tool, so click squares appear in all three. g_sequence is one cleaner shared by
 * every graph window.
 */
#include "gui/restriction/Restrictiongrafic_form18.h"

#include "core/app/clasesecuencia.h"
#include "core/restriction/graph_geometry.h"
#include "core/translation/graph.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/pictures/pictureview.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include "gui/restriction/reportwindows.h"
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

// Guarded pointer that Qt nulls when the window is destroyed; open passes it to
// platform::openWindow.
QPointer<TForm18> Form18;

using namespace yarwick;
namespace rs = yarwick::restriction;

namespace {

// The sequence model of the graph windows (cleaning and the ruler).
ClaseSecuencia g_sequence;

// Each row names a control and its English and Spanish text; the Spanish window caption is in
// kShape.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", u"Restriction graph", u"Gráfica de Restricción" },
    { u"BitOPENDRAW", u"Draw", u"Dibujar" },
    { u"ButtonPRINT", u"Print", u"Imprimir" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"AdvSmoothLabel3", u"Click the rectangle of the graph to display the area in the sequence",
        u"Clic en la gráfica para mostrar la región en la secuencia" },
    { u"AdvSmoothLabel2", u"Fragments", u"Fragmentos" },
};

// The window opens maximised, with stagedFit<80> as its fit rule.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Restriction Graph"),
    .spanishCaption = QStringLiteral("Gráfica de Restricción"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 762),
    .fit = platform::stagedFit<80>,
    .showing = platform::Showing::Maximized,
};
// Where a handed-over picture starts on the drawing canvas.
constexpr QPoint kDrawingOffset(100, 75);
// A picture prints at most this many times its own size.
constexpr double kPrintFactor = 4.0;

// Close and Print both come from here, so both are checkable and share one font.
QPushButton *toggleButton(const QString &name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setCheckable(true);
    platform::styleWidget(b, platform::pixelFont(QStringLiteral("Verdana"), 16, true, true));
    return b;
}

} // namespace

// Builds the controls and runs startUp; the drawing waits for ButtonPANTALLAClick, which open
// calls.
TForm18::TForm18(const rs::RestrictionSnapshot &source, QWidget *parent)
    : ToolWindow(kShape, parent)
    , m_source(source)
{
    buildWindow();
    startUp();
}

TForm18 *TForm18::open(const rs::RestrictionSnapshot &source)
{
    // Reuse::New asks for a fresh window; the setup step gives it this snapshot and draws it.
    return platform::openWindow<TForm18>(Form18, platform::Reuse::New, [&source](TForm18 &graph) {
        graph.m_source = source;
        graph.ButtonPANTALLAClick();
    });
}

TForm18::~TForm18() = default;

void TForm18::buildWindow()
{
    setObjectName(QStringLiteral("Form18"));
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));
    setFont(QFont(QStringLiteral("Verdana"), 12));
    setLanguage(platform::Language::English);

    auto *columns = new QHBoxLayout;
    body()->addLayout(columns, 1);
    auto *left = new QVBoxLayout;
    columns->addLayout(left, 1);

    Cabecera = new QLabel(QStringLiteral("Restriction graph"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    platform::styleWidget(Cabecera, platform::pixelFont(QStringLiteral("Tahoma"), 29), platform::headerBandSheet());
    left->addWidget(Cabecera);

    auto *pictures = new QHBoxLayout;
    left->addLayout(pictures, 5);
    Panel3 = new QFrame;
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel3->setLineWidth(4);
    Panel3->setMinimumWidth(880);
    Panel3->setCursor(Qt::CrossCursor);
    auto *panel3Layout = new QVBoxLayout(Panel3);
    panel3Layout->setContentsMargins(4, 4, 4, 4);
    Image1 = new platform::PictureView;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    ScrollBox1->setWidget(Image1);
    panel3Layout->addWidget(ScrollBox1);
    pictures->addWidget(Panel3, 1);
    // A press on the picture is handed to Image1MouseDown with the point where it landed.
    connect(Image1, &platform::PictureView::pressed, this, &TForm18::Image1MouseDown);

    Panel5 = new QFrame;
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFixedWidth(160);
    auto *panel5Layout = new QVBoxLayout(Panel5);
    panel5Layout->setContentsMargins(0, 0, 0, 0);
    AdvSmoothLabel2 = new QLabel(QStringLiteral("Fragments"));
    AdvSmoothLabel2->setObjectName(QStringLiteral("AdvSmoothLabel2"));
    AdvSmoothLabel2->setAlignment(Qt::AlignCenter);
    ListBox1
        = new yarwick::restriction::reportwindows::LineList(QStringLiteral("ListBox1"), 13, QStringLiteral("Verdana"));
    panel5Layout->addWidget(AdvSmoothLabel2);
    panel5Layout->addWidget(ListBox1, 1);
    pictures->addWidget(Panel5);

    auto *labels = new QHBoxLayout;
    AdvSmoothLabel1 = new QLabel(QStringLiteral("-"));
    AdvSmoothLabel1->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    platform::styleWidget(
        AdvSmoothLabel1, platform::pixelFont(QStringLiteral("Tahoma"), 27), QStringLiteral("color: blue;"));
    AdvSmoothLabel3
        = new QLabel(QStringLiteral("Click the rectangle of the graph to display the area in the sequence"));
    AdvSmoothLabel3->setObjectName(QStringLiteral("AdvSmoothLabel3"));
    platform::styleWidget(AdvSmoothLabel3, platform::pixelFont(QStringLiteral("Tahoma"), 19));
    labels->addWidget(AdvSmoothLabel1);
    labels->addWidget(AdvSmoothLabel3, 1);
    left->addLayout(labels);

    auto *backdrop = platform::colouredPanel(QStringLiteral("Panel6"), QStringLiteral("rgb(153,204,255)"));
    auto *backdropLayout = new QVBoxLayout(backdrop);
    backdropLayout->setContentsMargins(4, 4, 4, 4);
    m_editor = new editor::TextEditor(this);
    RichEdit3 = m_editor->widget();
    RichEdit3->setObjectName(QStringLiteral("RichEdit3"));
    RichEdit3->setAcceptRichText(false);
    // The pane only shows the sequence for the picture; nothing to undo.
    RichEdit3->setUndoRedoEnabled(false);
    RichEdit3->setFont(platform::courierFont(12));
    // Each number stands over its tick and its letter only while the three
    // rows of a slice run on unbroken: the pane scrolls sideways.
    RichEdit3->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit3->setMinimumHeight(105);
    // The located stretch stays marked while the user looks elsewhere.
    QPalette pal = RichEdit3->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    RichEdit3->setPalette(pal);
    backdropLayout->addWidget(RichEdit3);
    left->addWidget(backdrop, 1);

    auto *right = new QVBoxLayout;
    columns->addLayout(right);
    ButtonCERRAR = toggleButton(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"));
    ButtonPRINT = toggleButton(QStringLiteral("ButtonPRINT"), QStringLiteral("Print"));
    for (QPushButton *b : { ButtonCERRAR, ButtonPRINT })
        b->setMinimumSize(242, 38);
    right->addWidget(ButtonCERRAR);
    right->addWidget(ButtonPRINT);
    Panel20 = platform::colouredPanel(QStringLiteral("Panel20"), QString());
    auto *panel20Layout = new QVBoxLayout(Panel20);
    BitOPENDRAW = new QPushButton(QStringLiteral("Draw"));
    BitOPENDRAW->setObjectName(QStringLiteral("BitOPENDRAW"));
    BitOPENDRAW->setToolTip(QStringLiteral("Drawing Tool"));
    BitOPENDRAW->setMinimumHeight(60);
    panel20Layout->addWidget(BitOPENDRAW);
    panel20Layout->addStretch(1);
    right->addWidget(Panel20, 1);

    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm18::ButtonCERRARClick);
    connect(ButtonPRINT, &QPushButton::clicked, this, &TForm18::ButtonPRINTClick);
    connect(BitOPENDRAW, &QPushButton::clicked, this, &TForm18::BitOPENDRAWClick);
}

// QImage is implicitly shared, so returning it by value copies pixel data only if one side later
// changes.
QImage TForm18::picture() const
{
    return m_picture;
}

void TForm18::ButtonPANTALLAClick()
{
    // The buttons keep to the right edge and the header spans the window
    // through the layouts.
    BitVIEWGRAPHClick();
}

void TForm18::BitVIEWGRAPHClick()
{
    // The copy's length gives restrictionMap the sequence size; the copy and the snapshot hold the
    // same text here.
    RichEdit1 = m_source.cleanSequence;
    ListBox1->setLines(m_source.resultLines);
    AdvSmoothLabel1->setText(m_source.stateText);
    const rs::MapPicture map = rs::restrictionMap(
        m_source.stateText, m_source.fileName, static_cast<int>(RichEdit1.size()), m_source.resultLines);
    // m_picture, not the view, holds the drawn map: later clicks paint into it, and printing and
    // the drawing tool read it.
    m_picture = platform::renderDisplayList(map.picture);
    Image1->setImage(m_picture);
    // Kept as decimal text and read back with toInt when printing; a print height of 1480 is
    // stored as "1480".
    Label3 = QString::number(map.printHeight);
    // Row edges come from the display list itself, so page breaks fall between drawn rows of the
    // map.
    m_rowEdges = rs::mapRowEdges(map.picture);
    // An error is shown after the picture is in place; the pane is still filled afterwards.
    if (!map.error.isEmpty())
        platform::inform(QStringLiteral("Yarwick"), map.error);
    ButtonLineaRayaClick();
}

void TForm18::ButtonLineaRayaClick()
{
    // n is the length of RichEdit1 after ClaseSecuencia cleaning; the pane lines are made from the
    // snapshot sequence together with that length.
    const int n = static_cast<int>(g_sequence.CleanSequence(RichEdit1).size());
    ListBox12 = rs::graphPaneLines(m_source.cleanSequence, n);
    m_editor->setText(ListBox12.join(u'\n'));
}

void TForm18::ButtonIDIOMAClick()
{
    takeLanguage();
}

// Clicks that locateClick does not match do nothing; a match paints a square into m_picture and
// selects the matched stretch of the pane.
void TForm18::Image1MouseDown(QPoint at)
{
    // Clicks locate in the sequence the picture was drawn from, which is
    // the one the pane shows.
    RichEdit1 = m_source.cleanSequence;
    // locateClick reads the click point against the sequence and the pane's current text, which
    // the pane lines were built from.
    const auto selection = rs::locateClick(at.x(), at.y(), RichEdit1, m_editor->text());
    if (!selection)
        return;
    picture::DisplayList square;
    square.add(rs::clickSquare(at.x(), at.y()));
    // The square is painted into the stored image, so it stays for later clicks, prints and the
    // drawing hand-over; the painter is ended before the image is shown again.
    QPainter painter(&m_picture);
    platform::paintDisplayList(painter, square);
    painter.end();
    Image1->setImage(m_picture);

    // Both ends are clamped to the pane length: a hit at 980 of length 50 in a 1000-character pane
    // selects 980 to 1000, 20 characters; a start past the end selects nothing.
    const qsizetype end = m_editor->length();
    const qsizetype start = std::min<qsizetype>(selection->start, end);
    m_editor->selectRange(start, std::min<qsizetype>(selection->start + selection->length, end) - start);
    m_editor->focus();
}

void TForm18::ButtonPRINTClick()
{
    if (!m_editor->isEmpty()) {
        // Only rows up to the stored print height, and never past the picture's own height, are
        // printed; a height of 2000 on a 1500-row picture prints 1500 rows, and a Label3 that is
        // not a number gives 0.
        const int rows = std::min(Label3.toInt(), m_picture.height());
        // The pane follows the map in rows that fit the page, each slice of
        // numbers, ruler and letters kept together on one page.
        const int n = static_cast<int>(g_sequence.CleanSequence(RichEdit1).size());
        QTextDocument pane;
        platform::fillReport(pane, rs::graphPrintParagraphs(m_source.cleanSequence, n));
        platform::keepParagraphsOnOnePage(pane);
        // The cropped picture goes out in pages split at m_rowEdges and scaled by at most
        // kPrintFactor, followed by the pane text as a report.
        platform::printPicturePagesAndReport(this, m_picture.copy(0, 0, m_picture.width(), rows), m_rowEdges,
            kPrintFactor, pane, QStringLiteral("Restriction Graph"));
    }
    // The toggle is released whether or not anything was printed; an empty pane prints nothing.
    ButtonPRINT->setChecked(false);
}

void TForm18::BitOPENDRAWClick()
{
    // Each hand-over entry may be unset and is tested on its own, so showDrawing still runs when
    // no picture could be passed.
    const handover::Entries &e = handover::entries();
    // The picture goes over with kDrawingOffset, a label and the sequence length as text.
    if (e.drawingPicture)
        e.drawingPicture(m_picture, kDrawingOffset, QStringLiteral("Restriction"),
            translation::graphHandOverLengthText(m_source.cleanSequence.size()));
    if (e.showDrawing)
        e.showDrawing();
}

void TForm18::ButtonCERRARClick()
{
    // The picture, sequence copy, pane text and both line lists are cleared before the window is
    // released.
    m_picture = QImage();
    Image1->setImage(m_picture);
    RichEdit1.clear();
    m_editor->setText(QString());
    ListBox1->clear();
    ListBox12.clear();
    platform::releaseWindow(this);
}
