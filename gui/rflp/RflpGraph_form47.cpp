/*
 * Draws one RFLP comparison of two sequences as a picture in a scrolling label, then prints it or
 * passes it to the drawing window. open makes a new window, stores the source and draws at once.
 * BitVIEWGRAPHClick turns the source into a display list, page-break row edges and an image;
 * printing and drawing use those three. Label2 reads "Done" only after a drawing, and printing
 * waits for it.
 */
#include "gui/rflp/RflpGraph_form47.h"

#include "core/rflp/rflpgraph.h"
#include "core/windowrules/captions.h"
#include "core/windowrules/screenfit.h"
#include "gui/handover/sources.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QPointer<TForm47> Form47;

using namespace yarwick;

namespace {

// Each row pairs a widget's object name with its English and Spanish text, so the names must match
// the setObjectName calls in the constructor.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", u"RFLP graph", u"Gráfica de RFLP" },
    { u"BitOPENDRAW", u"Draw", u"Dibujar" },
    { u"ButtonPRINT", u"Print", u"Imprimir" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
};

// 112 % at 1152 x 864, 80 % at 1024 x 768, else the smaller ratio below 1;
// then 70 % more with 6-point buttons on any screen up to 600 pixels high.
screenfit::Fit graphFit(int width, int height)
{
    // Integer arithmetic: a staged 90 % on a 600-pixel-high screen becomes 90 * 70 / 100 = 63 %,
    // while at 1024 x 768 the height is over 600 and the staged fit stands.
    screenfit::Fit fit = screenfit::stagedWindowFit(width, height, 80).fit;
    if (height <= 600) {
        fit.percent = fit.percent * 70 / 100;
        fit.plainButtonFont = fit.bitmapButtonFont = 6;
    }
    return fit;
}

const platform::WindowShape kShape {
    .caption = QStringLiteral("RFLP graph"),
    .spanishCaption = QStringLiteral("Gráfica de RFLP"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 810),
    .fit = graphFit,
    .showing = platform::Showing::Maximized,
};

} // namespace

TForm47::TForm47(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    setStyleSheet(QStringLiteral("TForm47 { background: white; }"));
    auto *top = new QHBoxLayout;
    Cabecera = new QLabel(QStringLiteral("RFLP graph"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Cabecera->setStyleSheet(QStringLiteral("font: bold 20px Tahoma; color: navy;"));
    ButtonPRINT = new QPushButton(QStringLiteral("Print"));
    ButtonPRINT->setObjectName(QStringLiteral("ButtonPRINT"));
    ButtonCERRAR = new QPushButton(QStringLiteral("Close"));
    ButtonCERRAR->setObjectName(QStringLiteral("ButtonCERRAR"));
    BitOPENDRAW = new QPushButton(QStringLiteral("Draw"));
    BitOPENDRAW->setObjectName(QStringLiteral("BitOPENDRAW"));
    BitOPENDRAW->setToolTip(QStringLiteral("Drawing Tool"));
    top->addWidget(Cabecera, 1);
    top->addWidget(ButtonCERRAR);
    top->addWidget(ButtonPRINT);
    top->addWidget(BitOPENDRAW);
    body()->addLayout(top);
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setStyleSheet(QStringLiteral("background: white;"));
    Image2 = new QLabel;
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setWidget(Image2);
    // With the horizontal bar off and the label resizable, the picture fits the viewport's width
    // and only a tall graph scrolls, vertically.
    ScrollBox1->setWidgetResizable(true);
    body()->addWidget(ScrollBox1, 1);
    connect(ButtonPRINT, &QPushButton::clicked, this, &TForm47::ButtonPRINTClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm47::ButtonCERRARClick);
    connect(BitOPENDRAW, &QPushButton::clicked, this, &TForm47::BitOPENDRAWClick);

    startUp();
}

TForm47 *TForm47::open(const rflp::GraphSource &source)
{
    // Reuse::New gives each graph its own window; the lambda stores the source before the window
    // is returned, so the draw call below sees it.
    TForm47 *graph
        = platform::openWindow<TForm47>(Form47, platform::Reuse::New, [&source](TForm47 &g) { g.source = source; });
    graph->BitVIEWGRAPHClick();
    return graph;
}

void TForm47::ButtonIDIOMAClick()
{
    takeLanguage();
}

void TForm47::BitVIEWGRAPHClick()
{
    // An over-long sequence gets a message; an empty one returns silently. Either way Label2 keeps
    // its old value, so a fresh window still refuses to print.
    if (source.sequenceA.size() > rflp::kGraphMaxLength || source.sequenceB.size() > rflp::kGraphMaxLength) {
        platform::inform(QStringLiteral("Yarwick"),
            QStringLiteral("In this version of the program the analysis can only be done in sequences smaller than "
                           "3070 nt"));
        return;
    }
    if (source.sequenceA.isEmpty() || source.sequenceB.isEmpty())
        return;
    Label2 = QStringLiteral("Done");
    rflp::GraphInput input { source.nameA, source.nameB, static_cast<int>(source.rowA.size()),
        static_cast<int>(source.rowB.size()), rflp::graphSites(source.resultLines) };
    // The layout width is the viewport's at draw time, never below 640 pixels; later resizing does
    // not redraw.
    m_list = rflp::rflpGraph(input, std::max(ScrollBox1->viewport()->width(), 640));
    // Kept so printing can break pages between label lines instead of through them.
    m_rowEdges = rflp::graphRowEdges(input);
    m_picture = platform::renderDisplayList(m_list);
    Label1 = QString::number(m_list.height);
    Image2->setPixmap(QPixmap::fromImage(m_picture));
}

void TForm47::ButtonPRINTClick()
{
    // Both checks must pass: a window whose drawing was refused has neither "Done" nor a picture.
    if (Label2 != u"Done" || m_picture.isNull())
        return;
    // At the page's width, at most four times its size; a graph of many
    // sites goes on over further pages, cut between its label lines, rather
    // than shrink to one page where its labels could not be read.
    platform::printImagePages(this, m_picture, QStringLiteral("RFLP graph"), m_rowEdges, 4.0);
}

void TForm47::BitOPENDRAWClick()
{
    // The drawing window made here is shown in every case, as the other
    // graphs show theirs: none is left hidden behind.
    const handover::Entries &e = handover::entries();
    // Either handover entry may be unset; each call is skipped when it is, and the picture is
    // placed at the origin.
    if (e.drawingPicture)
        e.drawingPicture(m_picture, QPoint(0, 0), QStringLiteral("Align-Restrict"), QString());
    if (e.showDrawing)
        e.showDrawing();
}

void TForm47::ButtonCERRARClick()
{
    platform::releaseWindow(this);
}
