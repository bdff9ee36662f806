/*
 * Builds a fixed-size window where the user types a recognition site and an enzyme name, then asks
 * the restriction window to cut with them. The cut handler first checks both texts with
 * userEnzymeComplete. If they are incomplete it shows a message and returns. Otherwise it hands
 * both texts to the opener's BitEditEnzymeClick, or to the current target when the opener is gone,
 * and hides the window. Close releases the window instead. open makes a new window each time,
 * tracked by Form38.
 */
#include "gui/restriction/UserEnzyme_form38.h"

#include "core/restriction/userenzyme.h"
#include "gui/platform/messages.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/restriction/companions.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Points at the newest window that open made; QPointer turns null once that window is destroyed.
QPointer<TForm38> Form38;

using namespace yarwick;

namespace {

// Applied through setFixedSize, so the user cannot resize the window.
constexpr QSize kClientSize(345, 240);

// The window caption and the messages stay English.
constexpr CaptionText kCaptions[] = {
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"ButtonCUT", u"Cut lineal", u"Cortar lineal" },
    { u"AdvSmoothLabel1", u"ENTER the target DNA sequence", u"Introduzca la diana de ADN" },
    { u"AdvSmoothLabel2", u"ENTER the name of the enzyme", u"Introduzca el nombre de la enzima" },
};

const platform::WindowShape kShape {
    .caption = QStringLiteral("Enzyme not included in the list"),
    .captions = kCaptions,
};

} // namespace

TForm38::TForm38(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // Both buttons are checkable, so each click handler unchecks its own button when it finishes.
    const auto toggle = [](const char *name, const char *text) {
        auto *b = new QPushButton(QString::fromLatin1(text));
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(true);
        platform::styleWidget(b, platform::pixelFont(QStringLiteral("Verdana"), 14, true, true));
        return b;
    };
    const auto field = [](const char *name) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        platform::styleWidget(e, platform::courierFont(14));
        return e;
    };
    const auto caption = [](const char *name, const char *text) {
        auto *l = new QLabel(QString::fromLatin1(text));
        l->setObjectName(QString::fromLatin1(name));
        platform::styleWidget(l, platform::pixelFont(QStringLiteral("Tahoma"), 15));
        return l;
    };

    // The object names match the keys in kCaptions, the table the language step uses to set each
    // caption.
    ButtonCERRAR = toggle("ButtonCERRAR", "Close");
    Panel7 = platform::colouredPanel(QStringLiteral("Panel7"), platform::skyBlue());
    Panel9 = new QFrame;
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Panel9->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel9->setLineWidth(2);
    AdvSmoothLabel1 = caption("AdvSmoothLabel1", "ENTER the target DNA sequence");
    Edit1 = field("Edit1");
    AdvSmoothLabel2 = caption("AdvSmoothLabel2", "ENTER the name of the enzyme");
    Edit2 = field("Edit2");
    ButtonCUT = toggle("ButtonCUT", "Cut lineal");
    ButtonCUT->setMinimumHeight(42);

    // The raised Panel9 stacks the two labels and fields in order, and Panel7 puts Panel9 above
    // the cut button.
    auto *fields = new QVBoxLayout(Panel9);
    for (QWidget *w : std::initializer_list<QWidget *> { AdvSmoothLabel1, Edit1, AdvSmoothLabel2, Edit2 })
        fields->addWidget(w);
    auto *panel = new QVBoxLayout(Panel7);
    panel->addWidget(Panel9);
    panel->addWidget(ButtonCUT);
    body()->setContentsMargins(2, 2, 2, 2);
    body()->addWidget(ButtonCERRAR);
    // The stretch of 1 gives Panel7 all the height left below the close button.
    body()->addWidget(Panel7, 1);
    setFixedSize(kClientSize);

    connect(ButtonCUT, &QPushButton::clicked, this, &TForm38::ButtonCUTClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm38::ButtonCERRARClick);
    startUp();
}

TForm38 *TForm38::open(restriction::RestrictionTarget *opener)
{
    // openCompanion sets Opener and then centres the window before it is shown; every call makes a
    // new window.
    return restriction::openCompanion(Form38, opener, [](TForm38 &w) { platform::centreOnScreen(&w); });
}

void TForm38::ButtonIDIOMAClick()
{
    takeLanguage();
}

void TForm38::ButtonCUTClick()
{
    // The check returns before hiding, so the typed texts stay in the fields for correction.
    if (!restriction::userEnzymeComplete(Edit1->text(), Edit2->text())) {
        platform::inform(
            restriction::kUserEnzymeIncompleteCaption.toString(), restriction::kUserEnzymeIncomplete.toString());
        return;
    }
    // When neither the opener nor a current target exists, nothing is cut, but the window still
    // unchecks and hides.
    if (restriction::RestrictionTarget *target = Opener ? Opener.get() : restriction::currentTarget())
        target->BitEditEnzymeClick(Edit1->text(), Edit2->text());
    ButtonCUT->setChecked(false);
    hide();
}

void TForm38::ButtonCERRARClick()
{
    ButtonCERRAR->setChecked(false);
    // Unlike Cut, which only hides the window, Close hands the window to the platform's release
    // step.
    platform::releaseWindow(this);
}
