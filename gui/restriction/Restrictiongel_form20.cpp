/*
 * Shows a simulated gel for one restriction cut: a scrolled gel picture, a marker column beside it
 * and the result lines in a side panel. open takes a window from Form20 through
 * platform::openWindow, stores the snapshot and then draws, so the window is on screen before any
 * error about the list appears. BitVIEWGRAPHClick turns the snapshot's sequence length and result
 * lines into two display lists through simulatedGel and renders one into each picture view. The
 * marker column follows the gel's vertical scrolling, so a marker band and a fragment band of one
 * size stay level.
 */
#include "gui/restriction/Restrictiongel_form20.h"

#include "core/restriction/graph_geometry.h"
#include "core/windowrules/screenfit.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/pictures/pictureview.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include "gui/restriction/reportwindows.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// A guarded pointer: Qt sets it to null when the window is destroyed.
QPointer<TForm20> Form20;

using namespace yarwick;
namespace rs = yarwick::restriction;

namespace {

// The caption, the header and "M.W" stay as they are in Spanish.
constexpr CaptionText kCaptions[] = {
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"AdvSmoothLabel2", u"Fragments", u"Fragmentos" },
};

// Only the small-screen step of the two-step rule applies to this window.
screenfit::Fit gelFit(int width, int height)
{
    // The staged fit is kept, but its percent is replaced with the further step's value.
    const screenfit::StagedFit twoStep = screenfit::stagedWindowFit(width, height, 80);
    screenfit::Fit fit = twoStep.fit;
    fit.percent = twoStep.further;
    return fit;
}

// Only the two entries in kCaptions change with the language; the window is centred and sized from
// 1119 by 640 through gelFit.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Yarwick-Gel Restriction"),
    .captions = kCaptions,
    .designedSize = QSize(1119, 640),
    .fit = gelFit,
    .centred = true,
};

} // namespace

// The constructor only builds the controls and runs startUp; nothing is drawn until
// BitVIEWGRAPHClick, which open calls.
TForm20::TForm20(const rs::RestrictionSnapshot &source, QWidget *parent)
    : ToolWindow(kShape, parent)
    , m_source(source)
{
    buildWindow();
    startUp();
}

TForm20 *TForm20::open(const rs::RestrictionSnapshot &source)
{
    // Shown first, then drawn: a list the gel cannot read is reported over
    // the window it belongs to.
    TForm20 *gel = platform::openWindow(Form20);
    // openWindow is not given the snapshot, so it is set here and must come before the drawing
    // call.
    gel->m_source = source;
    gel->BitVIEWGRAPHClick();
    return gel;
}

TForm20::~TForm20() = default;

void TForm20::buildWindow()
{
    setObjectName(QStringLiteral("Form20"));
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));
    setFont(platform::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setLanguage(platform::Language::English);

    auto *top = new QHBoxLayout;
    Cabecera = new QLabel(QStringLiteral("Gel"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    platform::styleWidget(Cabecera, platform::pixelFont(QStringLiteral("Tahoma"), 27), platform::headerBandSheet());
    ButtonCERRAR = new QPushButton(QStringLiteral("Close"));
    ButtonCERRAR->setObjectName(QStringLiteral("ButtonCERRAR"));
    // Close is a checkable toggle, as in the graph window.
    ButtonCERRAR->setCheckable(true);
    ButtonCERRAR->setMinimumSize(242, 50);
    platform::styleWidget(ButtonCERRAR, platform::pixelFont(QStringLiteral("Verdana"), 16, true, true));
    top->addWidget(Cabecera, 1);
    top->addWidget(ButtonCERRAR);
    body()->addLayout(top);

    auto *grid = new QGridLayout;
    body()->addLayout(grid, 1);
    Label1 = new QLabel(QStringLiteral("M.W"));
    Label1->setObjectName(QStringLiteral("Label1"));
    platform::styleWidget(Label1, platform::pixelFont(QStringLiteral("Verdana"), 27, true),
        QStringLiteral("color: navy; background: silver;"));
    Image3 = new platform::PictureView;
    Image3->setObjectName(QStringLiteral("Image3"));
    Image1 = new platform::PictureView;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setStyleSheet(QStringLiteral("QScrollArea { background: black; }"));
    ScrollBox1->setMinimumSize(400, 300);
    ScrollBox1->setWidget(Image1);
    // The marker column and the gel share their top row, so that a marker
    // band and a fragment band of one size lie side by side.
    // The column scrolls with the gel, so the window fits small screens.
    auto *markers = m_markerArea = new QScrollArea;
    markers->setFrameShape(QFrame::NoFrame);
    markers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    markers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    markers->setWidget(Image3);
    // One-way link: the gel drives the markers' vertical offset, never the other way round.
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, markers->verticalScrollBar(),
        &QScrollBar::setValue);
    // M.W spans the marker and gel columns on the top row; the fragments panel spans both rows in
    // the third column, and only the gel column and the picture row stretch.
    grid->addWidget(Label1, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(markers, 1, 0);
    grid->addWidget(ScrollBox1, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    Panel23 = platform::colouredPanel(QStringLiteral("Panel23"), platform::skyBlue());
    Panel23->setFixedWidth(240);
    auto *panelLayout = new QVBoxLayout(Panel23);
    AdvSmoothLabel2 = new QLabel(QStringLiteral("Fragments"));
    AdvSmoothLabel2->setObjectName(QStringLiteral("AdvSmoothLabel2"));
    AdvSmoothLabel2->setAlignment(Qt::AlignCenter);
    platform::styleWidget(AdvSmoothLabel2, platform::pixelFont(QStringLiteral("Tahoma"), 21));
    ListBox1
        = new yarwick::restriction::reportwindows::LineList(QStringLiteral("ListBox1"), 15, QStringLiteral("Verdana"));
    panelLayout->addWidget(AdvSmoothLabel2);
    panelLayout->addWidget(ListBox1, 1);
    grid->addWidget(Panel23, 0, 2, 2, 1);

    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm20::ButtonCERRARClick);
}

void TForm20::BitVIEWGRAPHClick()
{
    RichEdit1 = m_source.cleanSequence;
    ListBox1->setLines(m_source.resultLines);
    // Only the length of the copied sequence and the result lines go into the gel; the letters
    // themselves are not read here.
    const rs::GelPicture gel = rs::simulatedGel(static_cast<int>(RichEdit1.size()), m_source.resultLines);
    Image1->setImage(platform::renderDisplayList(gel.gel));
    Image3->setImage(platform::renderDisplayList(gel.markers));
    // Pinned to the marker picture's width after the image is set, so the column is exactly as
    // wide as the marker picture.
    m_markerArea->setFixedWidth(Image3->width());
    // Any error comes after both pictures are set, so the message appears over whatever could be
    // drawn.
    if (!gel.error.isEmpty())
        platform::inform(QStringLiteral("Yarwick"), gel.error);
}

void TForm20::ButtonIDIOMAClick()
{
    takeLanguage();
}

void TForm20::ButtonCERRARClick()
{
    // The sequence copy and the gel picture are dropped before the window is released.
    RichEdit1.clear();
    Image1->setImage(QImage());
    platform::releaseWindow(this);
}
