/*
 * Shows the three forward frames of the translation window that opened it as a bar picture, over a
 * text pane of the same frames. The constructor builds the widgets and hands FormShow to
 * startCompanion. FormShow first copies the source's frames into GraphFrame, then draws the bars,
 * shows them and writes the pane from GraphFrame. The labelling commands, picture clicks and Clear
 * then change m_picture, which holds the picture as a display list, and re-render it; m_written
 * holds the texts the pane was written from, and m_thinPen tells the next bar drawing which pen to
 * use.
 */
#include "gui/translation/Translationgraphic_form17.h"

#include "core/translation/graph.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/language.h"
#include "gui/platform/printing.h"
#include "gui/platform/progress.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/translation/windowtexts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <tuple>

// Points at the current graph window; QPointer turns it null once that window is deleted, and open
// hands it to openOn.
QPointer<TForm17> Form17;

using namespace yarwick;
namespace tr = yarwick::translation;

namespace {

// The designed client area is what the screen fit scales.
const platform::WindowShape kShape
    = companionShape(QStringLiteral("Translation Graph"), tr::kGraphWindowCaptions, QSize(1266, 722));
// The picture prints at most four times its size.
constexpr double kPrintFactor = 4.0;

// A plain side-panel button in bold 12-pixel Verdana on the given background colour.
QPushButton *sideButton(const QString &name, const QString &text, const QString &background)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    platform::styleWidget(b, platform::pixelFont(QStringLiteral("Verdana"), 12, true),
        QStringLiteral("QPushButton { background: %1; padding: 8px; }").arg(background));
    return b;
}

// A checkable button with a white background and a sky-blue border; Close and Print use it.
QPushButton *toggle(const QString &name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setCheckable(true);
    platform::styleWidget(b, platform::pixelFont(QStringLiteral("Verdana"), 16, true, true),
        QStringLiteral("QPushButton { background: white; border: 2px solid %1; padding: 6px; }")
            .arg(platform::skyBlue()));
    return b;
}

// The picture is painted opaque and without antialiasing, so an item whose
// every pixel a later item paints again leaves no trace. The markers of a
// long sequence stand many to a pixel column; painting only those that show
// keeps the picture's pixels and spares most of the labels' text drawing.
picture::DisplayList visiblePart(const picture::DisplayList &list)
{
    // Metrics of the picture font, used below to decide whether a digit label's box can be worked
    // out from its character count.
    const QFontMetrics metrics(platform::pictureFont());
    // A label of digits covers exactly its box when every digit has one
    // advance and keeps its ink inside it, and no pair of digits kerns.
    const int digit = metrics.horizontalAdvance(QChar(u'0'));
    // One digit that fails the test turns boxed false and ends both loops; after that, labels are
    // never hidden, and only rectangles can be.
    bool boxed = true;
    for (char16_t a = u'0'; a <= u'9' && boxed; ++a) {
        const QRect ink = metrics.boundingRect(QChar(a));
        boxed = metrics.horizontalAdvance(QChar(a)) == digit && ink.left() >= 0 && ink.right() < digit
            && ink.top() >= -metrics.ascent() && ink.bottom() < metrics.height() - metrics.ascent();
        // Every pair must advance exactly twice the digit width; for example, "12" must advance 2
        // * digit, or kerning would move the ink outside the computed box.
        for (char16_t b = u'0'; b <= u'9' && boxed; ++b)
            boxed = metrics.horizontalAdvance(QString(QChar(a)) + QChar(b)) == 2 * digit;
    }
    const auto digitsOnly = [](const QString &t) {
        return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    using RectKey = std::tuple<int, int, int, int, int, int, int, int, int, int, int, int, int>;
    // The key holds every field that sets a rectangle's pixels; has_value tells an unfilled
    // rectangle apart from one filled with the default colour.
    const auto rectKey = [](const picture::Rect &r) {
        const picture::Color f = r.fill.value_or(picture::Color {});
        return RectKey { r.x1, r.y1, r.x2, r.y2, r.pen.color.r, r.pen.color.g, r.pen.color.b, r.pen.width,
            int(r.pen.style), r.fill.has_value(), f.r, f.g, f.b };
    };

    std::set<RectKey> laterRects;
    std::map<std::pair<int, int>, int> laterLabels; ///< (x, y) to the widest right edge
    std::vector<bool> shows(list.items.size(), true);
    // Walks from the last item back to the first, so the set and the map hold only items painted
    // after item i.
    for (size_t i = list.items.size(); i-- > 0;) {
        if (const auto *r = std::get_if<picture::Rect>(&list.items[i])) {
            // insert fails on a duplicate key. For example, identical rectangles at indices 3 and
            // 9: index 9 is inserted and shows, then index 3 is found and hidden.
            shows[i] = laterRects.insert(rectKey(*r)).second;
        } else if (const auto *t = std::get_if<picture::Text>(&list.items[i])) {
            // A label that is not a digit string with a background, or any label when digits are
            // not boxed, keeps shows true.
            if (!boxed || !t->background || !digitsOnly(t->text))
                continue;
            // For example, "123" at x 40 with a digit width of 7 ends at 61.
            const int right = t->x + int(t->text.size()) * digit;
            int &widest = laterLabels.try_emplace({ t->x, t->y }, INT_MIN).first->second;
            // A label shows only if it reaches farther right than every later label at the same
            // origin. For example, "12" (right edge 54) before "123" (61) is hidden, while "123"
            // before "12" still shows.
            shows[i] = widest < right;
            widest = std::max(widest, right);
        }
    }
    // The list of a long sequence holds many times the items that show: the
    // copy takes only those, in a buffer of their own size.
    picture::DisplayList out;
    out.width = list.width;
    out.height = list.height;
    out.background = list.background;
    // Reserves exactly the count of kept items, so the copy allocates once.
    out.items.reserve(size_t(std::count(shows.begin(), shows.end(), true)));
    for (size_t i = 0; i < list.items.size(); ++i)
        if (shows[i])
            out.items.push_back(list.items[i]);
    return out;
}

} // namespace

TForm17 *TForm17::open(const FrameSource &source)
{
    return openOn(Form17, source);
}

TForm17::TForm17(QWidget *parent)
    : TranslationCompanion(kShape, parent)
{
    // The widgets must exist before the companion start runs FormShow, which fills them.
    buildWindow();
    startCompanion([this] { FormShow(); });
}

void TForm17::buildWindow()
{
    setObjectName(QStringLiteral("Form17"));
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));

    QMenu *help = menuBar()->addMenu(QStringLiteral("Help"));
    // Each "-" entry in the help list becomes a separator; every other entry becomes a menu
    // action.
    for (const QStringView item : tr::kGraphHelpMenu) {
        if (item == u"-")
            help->addSeparator();
        else
            help->addAction(item.toString());
    }

    auto *row = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *header = new QHBoxLayout;
    Cabecera = new QLabel(QStringLiteral("Translation graph"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    platform::styleWidget(Cabecera, platform::pixelFont(QStringLiteral("Tahoma"), 29),
        QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, "
                       "stop:1 rgb(153,204,255)); padding: 2px; }"));
    auto *printClose = new QVBoxLayout;
    // Close and Print are checkable; ButtonPRINTClick unchecks Print again.
    ButtonCERRAR = toggle(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"));
    ButtonPRINT = toggle(QStringLiteral("ButtonPRINT"), QStringLiteral("Print"));
    printClose->addWidget(ButtonCERRAR);
    printClose->addWidget(ButtonPRINT);
    header->addWidget(Cabecera, 1);
    header->addLayout(printClose);
    left->addLayout(header);
    AdvSmoothLabel1 = new QLabel(QStringLiteral("Rectangles represent aminoacid sequences"));
    AdvSmoothLabel1->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    AdvSmoothLabel1->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 19));
    AdvSmoothLabel1->setAlignment(Qt::AlignHCenter);
    left->addWidget(AdvSmoothLabel1);
    AdvSmoothLabel3
        = new QLabel(QStringLiteral("Click on the rectangles in the graph to highlight aminoacids in the sequences"));
    AdvSmoothLabel3->setObjectName(QStringLiteral("AdvSmoothLabel3"));
    AdvSmoothLabel3->hide();
    left->addWidget(AdvSmoothLabel3);

    Panel4 = new QFrame;
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameShape(QFrame::Panel);
    Panel4->setFrameShadow(QFrame::Sunken);
    Panel4->setLineWidth(4);
    Panel4->setCursor(Qt::CrossCursor);
    {
        auto *l = new QVBoxLayout(Panel4);
        l->setContentsMargins(4, 4, 4, 4);
        Image1 = new QLabel;
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Presses on the picture reach Image1MouseDown through eventFilter.
        Image1->installEventFilter(this);
        // The picture keeps its pixels whatever the window's scale; a small
        // window scrolls it.
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("Image1Scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(Image1);
        l->addWidget(scroll);
    }
    left->addWidget(Panel4, 3);

    Panel1 = platform::colouredPanel(QStringLiteral("Panel1"), QStringLiteral("rgb(214,129,35)"));
    {
        auto *l = new QVBoxLayout(Panel1);
        // The program writes the pane whole at every view; an undo of it
        // would only hold the old frames.
        m_pane = new editor::TextEditor(this);
        RichEdit3 = m_pane->widget();
        RichEdit3->setObjectName(QStringLiteral("RichEdit3"));
        RichEdit3->setUndoRedoEnabled(false);
        RichEdit3->setLineWrapMode(QTextEdit::NoWrap);
        RichEdit3->setReadOnly(false);
        RichEdit3->setMinimumHeight(109);
        l->addWidget(RichEdit3);
        // Any user edit drops m_written, so paneMarks then searches the pane's own text.
        connect(m_pane, &editor::TextEditor::edited, this, [this] { m_written.reset(); });
    }
    left->addWidget(Panel1, 1);
    row->addLayout(left, 1);

    Panel20 = platform::colouredPanel(QStringLiteral("Panel20"),
        QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 rgb(153,204,255))"));
    {
        auto *l = new QVBoxLayout(Panel20);
        BtnLabelStops
            = sideButton(QStringLiteral("BtnLabelStops"), QStringLiteral("Label STOP"), QStringLiteral("red"));
        BtnLabelMet = sideButton(QStringLiteral("BtnLabelMet"), QStringLiteral("Label Met"), QStringLiteral("lime"));
        AdvSmoothButton1 = sideButton(
            QStringLiteral("AdvSmoothButton1"), QStringLiteral("Label Met and Stops"), QStringLiteral("yellow"));
        AdvSmoothButton2
            = sideButton(QStringLiteral("AdvSmoothButton2"), QStringLiteral("Clear"), QStringLiteral("white"));
        BitOPENDRAW = sideButton(QStringLiteral("BitOPENDRAW"), QStringLiteral("Draw"), platform::skyBlue());
        BitOPENDRAW->setToolTip(QStringLiteral("Drawing Tool"));
        BitOPENDRAW->setMinimumHeight(92);
        l->addSpacing(180);
        for (QPushButton *b : { BtnLabelStops, BtnLabelMet, AdvSmoothButton1, AdvSmoothButton2, BitOPENDRAW })
            l->addWidget(b);
        l->addStretch(1);
    }
    Panel20->setFixedWidth(190);
    row->addWidget(Panel20);
    body()->addLayout(row);

    connect(BtnLabelStops, &QPushButton::clicked, this, &TForm17::BtnLabelStopsClick);
    connect(BtnLabelMet, &QPushButton::clicked, this, &TForm17::BtnLabelMetClick);
    connect(AdvSmoothButton1, &QPushButton::clicked, this, &TForm17::AdvSmoothButton1Click);
    connect(AdvSmoothButton2, &QPushButton::clicked, this, &TForm17::AdvSmoothButton2Click);
    connect(BitOPENDRAW, &QPushButton::clicked, this, &TForm17::BitOPENDRAWClick);
    connect(ButtonPRINT, &QPushButton::clicked, this, &TForm17::ButtonPRINTClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm17::ButtonCERRARClick);
}

bool TForm17::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        // Positions are in Image1's coordinates, which match the picture's pixels because the
        // label is sized to the image and aligned top-left. Returning true keeps the press from
        // going further.
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        Image1MouseDown(p.x(), p.y());
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Creation, show, language, screen fit

void TForm17::FormCreate()
{
    ButtonIDIOMAClick();
}

void TForm17::FormShow()
{
    // GraphFrame must be filled before BitVIEWGRAPHClick writes the pane from it.
    ButtonPANTALLAClick();
    BitVIEWGRAPHClick();
}

void TForm17::ButtonIDIOMAClick()
{
    // Decided once, from the translation window that opened this one.
    followSourceIntoSpanish();
}

void TForm17::ButtonPANTALLAClick()
{
    // Without a source, GraphFrame keeps whatever it held before.
    if (const auto source = sourceFrames()) {
        GraphFrame = { tr::graphFrameText(source->frames[0]), tr::graphFrameText(source->frames[1]),
            tr::graphFrameText(source->frames[2]) };
    }
    // Applied once: later showings keep the window's size and fonts.
    fitCompanion();
}

QString TForm17::codeMode() const
{
    const auto source = sourceFrames();
    // An empty mode never equals "3Code", so every check below then takes the one-letter path.
    return source ? source->cellCode : QString();
}

QString TForm17::graphChoice() const
{
    const auto source = sourceFrames();
    return source ? source->graphChoice : QString();
}

// ---------------------------------------------------------------------------
// The graph

void TForm17::showPicture()
{
    showImage(pictureImage());
}

void TForm17::showImage(const QImage &image)
{
    Image1->setPixmap(QPixmap::fromImage(image));
    // Sized to the image, so the scroll area can scroll over the whole picture.
    Image1->resize(image.size());
}

QImage TForm17::pictureImage() const
{
    return platform::renderDisplayList(visiblePart(m_picture));
}

void TForm17::drawBars()
{
    // The thin-pen choice applies to one drawing only and is then cleared.
    m_picture = tr::graphPicture(tr::graphFrames(graphChoice()), inSpanish(), m_thinPen);
    m_thinPen = false;
}

void TForm17::BitVIEWGRAPHClick()
{
    drawBars();
    showPicture();
    EscribirRE3Click();
    m_pane->selectRange(1, 0);
}

void TForm17::EscribirRE3Click()
{
    // The texts of the pane being replaced are let go before the new one is made.
    m_written.reset();
    const QString code = codeMode();
    const QString pane = tr::graphPane(GraphFrame, code);
    m_pane->rewrite(pane);
    // The length is recorded so that paneMarks can tell a pane that still matches these texts.
    m_written = WrittenPane { GraphFrame, code, pane.size() };
    // The editor part writes its own sequence size; this pane's is smaller.
    QTextCharFormat paneFont;
    paneFont.setFont(platform::courierFont(12));
    // Sets the Courier 12 font over the whole pane.
    m_pane->formatRanges({ editing::Span { 0, pane.size() } }, paneFont);
    m_pane->caretToStart();
}

void TForm17::BtnRepaintClick()
{
    // Takes off the pane marks and redraws the bars without markers; MarkStops and MarkMet stay as
    // they were.
    clearPaneMarks();
    m_pane->caretToStart();
    drawBars();
    showPicture();
}

QTextCharFormat TForm17::plainFormat()
{
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontUnderline(false);
    plain.setForeground(Qt::black);
    return plain;
}

void TForm17::clearPaneMarks()
{
    m_pane->formatRanges({ editing::Span { 0, m_pane->length() } }, plainFormat());
}

void TForm17::addMarkers(int frame)
{
    // After "Label Met and Stops", label leaves MarkStops false and MarkMet true, so Met markers
    // are drawn. After "Label STOP" alone, Stop markers are drawn.
    const tr::MarkerKind kind = MarkStops ? tr::MarkerKind::Stop : tr::MarkerKind::Met;
    tr::addGraphMarkers(
        m_picture, tr::graphMarkers(GraphFrame[frame - 1], frame, kind, codeMode() == QLatin1String("3Code")));
}

void TForm17::markers(int frame)
{
    // Before any labelling command both flags are false, and the frame buttons do nothing.
    if (!MarkStops && !MarkMet)
        return;
    addMarkers(frame);
    showPicture();
}

void TForm17::Button1Click()
{
    markers(1);
}

void TForm17::Button2Click()
{
    markers(2);
}

void TForm17::Button3Click()
{
    markers(3);
}

tr::GraphPaneMarks TForm17::paneMarks(bool stops, bool met) const
{
    // The pane as the window wrote it is searched in the texts it was made
    // from: read back, a long pane would be held once more beside the one
    // shown. A pane the user edited (or emptied) is read back.
    if (m_written && m_pane->length() == m_written->length)
        return tr::graphPaneMarks(m_written->graphTexts, m_written->codeMode, stops, met);
    return tr::graphPaneMarks(m_pane->text(), stops, met);
}

void TForm17::markPane(const tr::GraphPaneMarks &marks)
{
    const auto marked = [](const QColor &colour) {
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        f.setFontUnderline(true);
        f.setForeground(colour);
        return f;
    };
    // The old marks off and both new ones on in one pass: the pane is laid
    // out again once, and only where it shows.
    const QList<editor::TextEditor::FormatStep> steps {
        { { editing::Span { 0, m_pane->length() } }, plainFormat() },
        { marks.stops, marked(QColor(Qt::red)) },
        { marks.met, marked(QColor(0, 128, 0)) },
    };
    m_pane->formatRanges(steps);
    m_pane->caretToStart();
}

void TForm17::label(bool stops, bool met)
{
    // Everything is worked out and the picture drawn, once, before the pane
    // or the picture changes, so that Cancel leaves both as they were.
    platform::Progress progress(this, QStringLiteral("Labelling"));
    const tr::GraphPaneMarks marks = paneMarks(stops, met);
    // A false report ends the command before the pane, the picture or the flags are touched.
    if (!progress.report(0.2))
        return;
    // The marked picture is built fresh from the bars, not added onto m_picture.
    picture::DisplayList marked = tr::graphMarkedPicture(tr::graphFrames(graphChoice()), inSpanish(), GraphFrame, stops,
        met, codeMode() == QLatin1String("3Code"), m_thinPen);
    if (!progress.report(0.4))
        return;
    // The image is rendered while Cancel is still possible, so showImage below needs no further
    // work.
    const QImage image = platform::renderDisplayList(visiblePart(marked));
    if (!progress.report(0.9))
        return;

    // The commit begins here: pane marks, picture, pen and flags change together, with no cancel
    // point after this.
    markPane(marks);
    m_picture = std::move(marked);
    m_thinPen = false;
    MarkStops = !met;
    MarkMet = met;
    showImage(image);
}

void TForm17::BtnLabelStopsClick()
{
    label(true, false);
}

void TForm17::BtnLabelMetClick()
{
    label(false, true);
}

void TForm17::AdvSmoothButton1Click()
{
    label(true, true);
}

void TForm17::AdvSmoothButton2Click()
{
    BtnRepaintClick();
}

void TForm17::Image1MouseDown(int x, int y)
{
    ClickX = x;
    ClickY = y;
    const QString pane = m_pane->text();
    const tr::GraphClick c = tr::graphClick(x, y, GraphFrame, pane);
    if (c.frame == 0)
        return;
    // The probe square stays in m_picture, and the next bar drawing uses the thin pen.
    m_picture.add(c.square);
    m_thinPen = true;
    showPicture();
    // A probe the pane does not hold highlights nothing.
    if (c.selectionStart < 0)
        return;
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(0, 0, 255));
    // The highlight is clipped to the pane's end. For example, a start of 95 with length 10 in a
    // 100-character pane gives 5.
    const qsizetype length = std::min(c.selectionStart + c.selectionLength, pane.size()) - c.selectionStart;
    m_pane->formatRanges({ editing::Span { c.selectionStart, length } }, f);
    m_pane->selectRange(c.selectionStart, length);
    m_pane->focus();
}

// ---------------------------------------------------------------------------
// Print, hand-over, close

void TForm17::ButtonPRINTClick()
{
    ButtonPRINT->setChecked(false);
    // The picture prints at up to kPrintFactor times its size, in portrait.
    platform::printImage(this, pictureImage(), windowTitle(), QPageLayout::Portrait, kPrintFactor);
}

void TForm17::BitOPENDRAWClick()
{
    const auto source = sourceFrames();
    // A missing source gives a length of 0 for the hand-over text.
    const qsizetype length = source ? source->translationSource.size() : 0;
    const handover::Entries &e = handover::entries();
    // Each hand-over entry is called only when it is set.
    if (e.drawingPicture)
        e.drawingPicture(
            pictureImage(), QPoint(10, 75), QStringLiteral("Translation"), tr::graphHandOverLengthText(length));
    if (e.showDrawing)
        e.showDrawing();
}

void TForm17::ButtonCERRARClick()
{
    // The pane and the written texts are emptied before the window is released.
    m_pane->setText(QString());
    m_written.reset();
    platform::releaseWindow(this);
}
