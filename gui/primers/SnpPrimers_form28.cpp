/*
 * Shows the SNP primer lists a multi-sequence window hands over, with their printed report and
 * spreadsheet export. fill stores the caller's source and replaces both lists. followed() asks
 * that source again at each use, so ButtonIDIOMA, PrintClick and Excel1Click act on the filling
 * window's language and report data as they are at that moment. Once the source gives nothing, the
 * lists print and export alone and the texts stay unchanged. The only data the window itself
 * supplies to the report and the export are the texts of the two lists.
 */
#include "gui/primers/SnpPrimers_form28.h"

#include "gui/platform/language.h"
#include "gui/platform/layouting.h"
#include "gui/platform/messages.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/primers/primeroutputs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace yarwick;
using platform::layouting::named;

// The one instance, made at start-up and kept hidden until a multi-sequence window fills it.
yarwick::platform::StartupReference<TForm28> Form28;

namespace {

// A bold blue Verdana label of the given pixel size, carrying the object name the caption table
// lists.
QLabel *heading(const char *name, int pixels)
{
    auto *l = named<QLabel>(name);
    platform::styleWidget(
        l, platform::pixelFont(QStringLiteral("Verdana"), pixels, true), QStringLiteral("color: blue;"));
    return l;
}

// Copies each row's text in list order; an empty list gives an empty result.
QStringList itemTexts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// English and Spanish pairs keyed by the object names the constructor sets, handed to the base
// window through kShape; a widget renamed in the constructor must be renamed here too.
const CaptionText kCaptions[] = {
    { u"", u"Primers", u"Cebadores" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"BtnPRINT", u"Print", u"Imprimir" },
    { u"Label1", u"Best primers for SNP analysis", u"Mejores cebadores para evitar uniones del primer erróneas" },
    { u"Label4", u"Sense (5'->3')           ", u"Sentido (5'->3')         " },
    { u"Label6", u"Antisense (3'->5')              ", u"Antisentido (3'->5')              " },
    { u"Label2", u"Sequences reverse and complementary", u"Secuencias reversas y complementarias" },
};

// Memo1 only gets this text in ButtonIDIOMA, so the note stays empty until a followed window with
// a language has filled this one.
constexpr TextPair kNote {
    u"It is generally accepted that among the different primers, the best ones to recognize the SNP are those that "
    u"have the differential nucleotide at the extreme 3'. These are:",
    u"Generalmente se acepta que los mejores cebadores que reconocen los polimorfismos de base única son aquellos "
    u"que tienen el nucleótido diferencial en el extremo 3'. Estos son:",
};

// Its designed size and place on every screen: no screen fit. It speaks
// the language of the multi-sequence window that fills it.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Best primers for SNP analysis"),
    .captions = kCaptions,
};

} // namespace

TForm28::TForm28(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // A companion of the multi-sequence windows: no taskbar entry of its own.
    setWindowFlag(Qt::Tool);
    BtnPRINT = new QPushButton(QStringLiteral("Print"));
    BtnPRINT->setObjectName(QStringLiteral("BtnPRINT"));
    // Print and Close are toggle buttons: a click leaves them down, and only a finished print
    // releases Print.
    BtnPRINT->setCheckable(true);
    ButtonCERRAR = new QPushButton(QStringLiteral("Close"));
    ButtonCERRAR->setObjectName(QStringLiteral("ButtonCERRAR"));
    ButtonCERRAR->setCheckable(true);
    Excel1 = new QPushButton(QStringLiteral("Excel"));
    Excel1->setObjectName(QStringLiteral("Excel1"));
    Label1 = heading("Label1", 16);
    Label1->setText(QStringLiteral("Best primers for SNP analysis"));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // A note the user reads, not edits: read only and out of the focus
    // chain, but in the text's own colour rather than the greyed colour of a
    // disabled control.
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setTextInteractionFlags(Qt::NoTextInteraction);
    Memo1->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 12));
    Memo1->setFixedHeight(64);
    Label4 = heading("Label4", 12);
    Label6 = heading("Label6", 12);
    Label2 = heading("Label2", 11);
    // The Spanish title is long: it wraps inside the designed width.
    Label1->setWordWrap(true);
    // The title wraps, and this floor of 200 pixels keeps it from being squeezed to a narrow
    // column.
    Label1->setMinimumWidth(200);
    ListBoxS = new QListWidget;
    ListBoxS->setObjectName(QStringLiteral("ListBoxS"));
    ListBoxAS = new QListWidget;
    ListBoxAS->setObjectName(QStringLiteral("ListBoxAS"));
    // A fixed-pitch face keeps the primer columns lined up.
    for (QListWidget *l : { ListBoxS, ListBoxAS })
        l->setFont(platform::courierFont(12));

    auto *top = new QHBoxLayout;
    top->addWidget(Label1, 1);
    auto *buttons = new QGridLayout;
    buttons->addWidget(BtnPRINT, 0, 0);
    buttons->addWidget(ButtonCERRAR, 0, 1);
    buttons->addWidget(Excel1, 1, 0, 1, 2);
    top->addLayout(buttons);
    body()->addLayout(top);
    body()->addWidget(Memo1);
    auto *lists = new QGridLayout;
    lists->addWidget(Label4, 0, 0);
    lists->addWidget(Label6, 0, 1);
    lists->addWidget(ListBoxS, 1, 0);
    lists->addWidget(ListBoxAS, 1, 1);
    lists->addWidget(Label2, 2, 1);
    // Stretch 1 gives the two lists the height the window gains when it is resized.
    body()->addLayout(lists, 1);

    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm28::ButtonCERRARClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &TForm28::PrintClick);
    connect(Excel1, &QPushButton::clicked, this, &TForm28::Excel1Click);

    // The designed size, placed at the top-left corner of the screen area free for windows.
    resize(613, 460);
    move(platform::availableArea().topLeft());
}

QStringList TForm28::senseLines() const
{
    return itemTexts(ListBoxS);
}

QStringList TForm28::antisenseLines() const
{
    return itemTexts(ListBoxAS);
}

std::optional<SnpFollowed> TForm28::followed() const
{
    // Before any fill the source is empty and this gives nothing. Otherwise the source is called
    // anew each time, so the answer describes the filling window now, not as it was when it filled
    // this one.
    return m_source ? m_source() : std::nullopt;
}

void TForm28::fill(const QStringList &sense, const QStringList &antisense, SnpSource source)
{
    // The source is stored before ButtonIDIOMA runs at the end, so the language applied is the new
    // filler's.
    m_source = std::move(source);
    show();
    raise();
    // Both lists are cleared first, so a second fill replaces the first rather than adding to it.
    ListBoxS->clear();
    ListBoxAS->clear();
    ListBoxS->addItems(sense);
    ListBoxAS->addItems(antisense);
    ButtonIDIOMA();
}

void TForm28::ButtonIDIOMA()
{
    // A released multi-sequence window leaves no flag to follow: the texts
    // stay as they are.
    const std::optional<SnpFollowed> from = followed();
    if (!from)
        return;
    // An Unset language is treated like no window: the captions and the note keep their last
    // texts.
    if (from->language == platform::Language::Unset)
        return;
    // Any language but Spanish gives the English captions and note.
    const bool es = from->language == platform::Language::Spanish;
    setLanguageTexts(es);
    Memo1->setPlainText(platform::text(kNote, es));
}

void TForm28::ButtonCERRARClick()
{
    // The toggle button stays down, as designed.
    close();
    // The lists are emptied after closing, so senseLines and antisenseLines give nothing until the
    // next fill.
    ListBoxS->clear();
    ListBoxAS->clear();
}

void TForm28::PrintClick()
{
    // The files, conditions and language are those of the followed
    // multi-sequence window as it is now; with none, the lists print alone.
    std::optional<primers::MultiReportSource> source;
    // When the followed window is gone, source stays empty and the report holds only the two
    // lists.
    if (const std::optional<SnpFollowed> from = followed())
        source = from->report;
    QStringList lines;
    // A ConversionError from building the report is shown to the user and nothing prints; Print
    // stays down.
    try {
        lines = primers::snpReportLines(source, senseLines(), antisenseLines());
    } catch (const primers::ConversionError &e) {
        platform::inform(QStringLiteral("Yarwick"), e.message());
        return;
    }
    // The monospace hint lets a system without Courier New still pick a fixed-pitch face.
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::Monospace);
    // printPrimerReport is false when the dialog is cancelled, which leaves the toggle down.
    if (primers::printPrimerReport(this, lines, font))
        BtnPRINT->setChecked(false);
}

void TForm28::Excel1Click()
{
    // With no followed window the export speaks English. A followed window whose language is Unset
    // passes Unset on, and a failed export then shows no message.
    const std::optional<SnpFollowed> from = followed();
    primers::exportPrimerCells(
        primers::snpCells(senseLines(), antisenseLines()), from ? from->language : platform::Language::English);
}
