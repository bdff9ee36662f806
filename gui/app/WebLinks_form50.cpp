/*
 * Builds the web-links tool window: a header, four equal-width page buttons and a Close toggle.
 * Each page button passes one weblinks page URL to the desktop's browser. Close tells the launch
 * table that the window closed, then releases the window. Once the window starts up, FormShow runs
 * the language step, which switches to the Spanish captions and shrinks the header font.
 */
#include "gui/app/WebLinks_form50.h"

#include "core/app/weblinks.h"
#include "gui/launch/launch.h"
#include "gui/platform/language.h"
#include "gui/platform/style.h"
#include "gui/platform/webpages.h"
#include "gui/platform/windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace yarwick;

// The single current instance; being a QPointer, it reads as null once that window is destroyed.
QPointer<TForm50> Form50;

namespace {

// Applied through setFixedSize after the layout is filled, so the window keeps this size.
constexpr QSize kClientSize(570, 282);

QPushButton *pageButton(const QString &name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setMinimumHeight(48);
    platform::styleWidget(b, platform::pixelFont(QStringLiteral("Verdana"), 13, true));
    return b;
}

} // namespace

namespace {

// Spanish texts for the header and the Close button, named by the object names that the
// constructor gives those widgets.
constexpr CaptionText kCaptions[] = {
    { u"AdvSmoothLabel4", {}, u"Bases de datos en red" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
};

const platform::WindowShape kShape { .caption = QStringLiteral("Yarwick"), .captions = kCaptions };

} // namespace

TForm50::TForm50(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // No taskbar button of its own; the window keeps its designed size.
    setWindowFlag(Qt::Tool);

    AdvSmoothLabel4 = new QLabel(QStringLiteral("Web databases"));
    AdvSmoothLabel4->setObjectName(QStringLiteral("AdvSmoothLabel4"));
    AdvSmoothLabel4->setAlignment(Qt::AlignCenter);
    QFont header = platform::pixelFont(QStringLiteral("Verdana"), 24, true);
    AdvSmoothLabel4->setFont(header);
    AdvSmoothLabel4->setAutoFillBackground(true);
    AdvSmoothLabel4->setStyleSheet(QStringLiteral("color: white; background: rgb(0,70,140); padding: 10px;"));
    body()->addWidget(AdvSmoothLabel4);
    body()->addStretch(1);

    Button3 = pageButton(QStringLiteral("Button3"), QStringLiteral("GenBank"));
    Button6 = pageButton(QStringLiteral("Button6"), QStringLiteral("ENTREZ / PubMed"));
    Button7 = pageButton(QStringLiteral("Button7"), QStringLiteral("BLAST"));
    Button8 = pageButton(QStringLiteral("Button8"), QStringLiteral("BankIt"));
    auto *pages = new QHBoxLayout;
    for (QPushButton *b : { Button3, Button6, Button7, Button8 })
        pages->addWidget(b, 1); // equal widths
    body()->addLayout(pages);
    body()->addStretch(1);

    // Checkable like the main window's toggles; its click always closes the window, whatever its
    // state.
    ButtonCERRAR = new QPushButton(QStringLiteral("Close"));
    ButtonCERRAR->setObjectName(QStringLiteral("ButtonCERRAR"));
    ButtonCERRAR->setCheckable(true);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ButtonCERRAR);
    body()->addLayout(bottom);

    setFixedSize(kClientSize);
    platform::centreOnScreen(this);

    connect(Button3, &QPushButton::clicked, this, &TForm50::Button3Click);
    connect(Button6, &QPushButton::clicked, this, &TForm50::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm50::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm50::Button8Click);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm50::ButtonCERRARClick);
    startUp([this] { FormShow(); });
}

void TForm50::Button3Click()
{
    platform::openWebPage(weblinks::pageUrl(weblinks::Page::GenBank));
}

void TForm50::Button6Click()
{
    platform::openWebPage(weblinks::pageUrl(weblinks::Page::EntrezPubMed));
}

void TForm50::Button7Click()
{
    platform::openWebPage(weblinks::pageUrl(weblinks::Page::Blast));
}

void TForm50::Button8Click()
{
    platform::openWebPage(weblinks::pageUrl(weblinks::Page::BankIt));
}

void TForm50::ButtonCERRARClick()
{
    // The launch table is told first, while the window still exists; nothing touches the window
    // after it is released.
    launch::closed(launch::ToolWindow::WebLinks);
    platform::releaseWindow(this);
}

void TForm50::ButtonIDIOMAClick()
{
    // When takeLanguage reports no change, the header keeps the 24-pixel font from construction.
    if (!takeLanguage())
        return;
    QFont f = AdvSmoothLabel4->font();
    // The Spanish header is longer than "Web databases", so the header font drops to 20 points.
    f.setPointSize(20);
    AdvSmoothLabel4->setFont(f);
}

void TForm50::FormShow()
{
    // Showing the window only runs the language step.
    ButtonIDIOMAClick();
}
