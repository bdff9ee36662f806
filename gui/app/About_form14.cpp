/*
 * Builds the about box: a picture painted at the fixed client size, with white texts, a close
 * button and a web-page button laid over it. The constructor paints the picture and stacks an
 * overlay layout on the picture label. It disables the web button when no page address is
 * configured. open makes a new box through the platform window helper, and the close button
 * releases it.
 */
#include "gui/app/About_form14.h"

#include "core/app/weblinks.h"
#include "gui/platform/style.h"
#include "gui/platform/webpages.h"
#include "gui/platform/windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

using namespace yarwick;

QPointer<TForm14> Form14;

namespace {

// The fixed client size; the picture is painted at this size, and setFixedSize keeps the window at
// it.
constexpr QSize kClientSize(535, 245);

// The box keeps its designed size and its one caption in both languages.
const platform::WindowShape kShape { .caption = QStringLiteral("Autor") };

// The picture behind the texts: a night-blue field with a double strand
// running across it, painted so that the program ships no image file.
QPixmap aboutPicture(QSize size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(10, 30, 80));
    sky.setColorAt(1, QColor(20, 90, 150));
    p.fillRect(pm.rect(), sky);

    // The strands' centre line sits at 78 percent of the height, swings 12 percent each way, and
    // runs three full waves across the width. At 245 pixels high, mid is 191.1 and the amplitude
    // is 29.4.
    const double mid = size.height() * 0.78;
    const double amplitude = size.height() * 0.12;
    const double period = size.width() / 3.0;
    auto strandY
        = [&](double x, double phase) { return mid + amplitude * std::sin(2 * std::numbers::pi * x / period + phase); };
    // Rungs every tenth of a period join the two strands, which are half a wave (pi) apart, in
    // translucent white.
    for (double x = 6; x < size.width(); x += period / 10) {
        p.setPen(QPen(QColor(255, 255, 255, 90), 2));
        p.drawLine(QPointF(x, strandY(x, 0)), QPointF(x, strandY(x, std::numbers::pi)));
    }
    const QColor strands[] = { QColor(120, 200, 255), QColor(255, 120, 120) };
    for (int s = 0; s < 2; ++s) {
        QPainterPath path;
        path.moveTo(0, strandY(0, s * std::numbers::pi));
        // One segment per pixel column traces each strand's sine curve.
        for (int x = 1; x <= size.width(); ++x)
            path.lineTo(x, strandY(x, s * std::numbers::pi));
        p.setPen(QPen(strands[s], 4));
        p.drawPath(path);
    }
    return pm;
}

QLabel *whiteLabel(const QString &name, const QString &text, int pixels, bool bold)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    // A translucent background and a transparent stylesheet let the painted picture show through
    // the label.
    l->setAttribute(Qt::WA_TranslucentBackground);
    platform::styleWidget(l, platform::pixelFont(QStringLiteral("Verdana"), pixels, bold),
        QStringLiteral("color: white; background: transparent;"));
    return l;
}

} // namespace

TForm14::TForm14(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // No taskbar button of its own; the box keeps its designed size.
    setWindowFlag(Qt::Tool);
    body()->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(aboutPicture(kClientSize));
    // Scaled contents stretch the picture to the label if the label's size differs from the
    // painted size.
    Image1->setScaledContents(true);
    body()->addWidget(Image1);

    // The layout is set on the picture label itself, so the texts and buttons sit over the picture
    // instead of beside it.
    auto *over = new QVBoxLayout(Image1);
    over->setContentsMargins(24, 16, 12, 12);
    auto *top = new QHBoxLayout;
    Label1 = whiteLabel(QStringLiteral("Label1"), QStringLiteral("Yarwick21"), 30, true);
    top->addWidget(Label1, 1, Qt::AlignTop);
    AdvSmoothButton1 = new QPushButton(QStringLiteral("\u2715"));
    AdvSmoothButton1->setObjectName(QStringLiteral("AdvSmoothButton1"));
    AdvSmoothButton1->setToolTip(QStringLiteral("Close"));
    AdvSmoothButton1->setFixedSize(28, 28);
    top->addWidget(AdvSmoothButton1, 0, Qt::AlignTop);
    over->addLayout(top);
    Label2 = whiteLabel(QStringLiteral("Label2"),
        QStringLiteral("A workbench for DNA, RNA and protein sequences,\n"
                       "for teaching and for the laboratory.\n"
                       "The Yarwick authors"),
        13, false);
    over->addWidget(Label2);
    over->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    AdvSmoothButton5 = new QPushButton(QStringLiteral("www"));
    AdvSmoothButton5->setObjectName(QStringLiteral("AdvSmoothButton5"));
    // Without a configured page the button would do nothing.
    AdvSmoothButton5->setEnabled(!weblinks::pageUrl(weblinks::Page::Maker).isEmpty());
    bottom->addWidget(AdvSmoothButton5);
    over->addLayout(bottom);

    setFixedSize(kClientSize);
    connect(AdvSmoothButton1, &QPushButton::clicked, this, &TForm14::AdvSmoothButton1Click);
    connect(AdvSmoothButton5, &QPushButton::clicked, this, &TForm14::AdvSmoothButton5Click);
    startUp();
}

TForm14 *TForm14::open()
{
    return platform::openWindow<TForm14>(Form14);
}

void TForm14::AdvSmoothButton5Click()
{
    platform::openWebPage(weblinks::pageUrl(weblinks::Page::Maker));
}

void TForm14::AdvSmoothButton1Click()
{
    platform::releaseWindow(this);
}
