/*
 * Builds and runs the result window of one numbered alignment method. The constructor lays out a
 * head row (title, add-to-list, print and close), a band label, three count labels and a result
 * pane, then starts the window with the language step. showResult stores the pair's names and the
 * text, and shows the window. Printing and add-to-list read back what is on screen. Add-to-list
 * hands the text to the companion list through whichever callback is set.
 */
#include "gui/alignment/MethodResultWindow.h"

#include "core/alignment/windowrules.h"
#include "gui/alignment/alignmentwidgets.h"
#include "gui/alignment/companions.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/language.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

using namespace yarwick;
namespace widgets = yarwick::alignment::widgets;

namespace {

// Captions keyed by widget object name, with the Spanish text in the last field.
constexpr CaptionText kCaptions[] = {
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"BitADDToLIST", {}, u"Añadir a lista de alineamiento" },
    { u"ButtonPRINT", {}, u"Imprimir" },
};

} // namespace

// The method number goes into the Spanish caption; for method 3 that gives "Alineamiento 3". The
// caption argument is used as the English caption as given.
MethodResultWindow::MethodResultWindow(int method, const QString &caption, const QString &addCaption, QWidget *parent)
    : ToolWindow(platform::WindowShape { .caption = caption,
                     .spanishCaption = QStringLiteral("Alineamiento %1").arg(method),
                     .captions = kCaptions,
                     .designedSize = QSize(1280, 760),
                     .fit = platform::stagedFit<80> },
        parent)
    , m_method(method)
{
    // The method number fills both places in the title, so method 2 gives "Align 2. Method 2". The
    // add and print buttons of the head call this window's own handlers.
    const widgets::ResultHead head = widgets::resultHead(
        this, body(), QStringLiteral("Align %1. Method %1").arg(method), addCaption, [this] { BitADDToLISTClick(); },
        [this] { ButtonPRINTClick(); });
    Cabecera = head.title;
    BitADDToLIST = head.addToList;
    ButtonPRINT = head.print;
    ButtonCERRAR = head.close;
    AdvSmoothLabel7 = widgets::namedLabel("AdvSmoothLabel7", QString());
    body()->addWidget(AdvSmoothLabel7);
    // Label1 and Label2 both start as "Matchs". Print copies the three label texts exactly as they
    // stand.
    Label1 = widgets::namedLabel("Label1", QStringLiteral("Matchs"));
    Label2 = widgets::namedLabel("Label2", QStringLiteral("Matchs"));
    Label11 = widgets::namedLabel("Label11", QStringLiteral("Mismatchs"));
    for (QLabel *l : { Label1, Label2, Label11 })
        body()->addWidget(l);
    const widgets::ResultText result = widgets::addResultText(this, body());
    m_text = result.editor;
    RichEdit3 = result.widget;
    RPrint = result.print;
    // The fit that startUp returns sets how far the result pane's text is kept readable.
    const screenfit::Fit fit = startUp([this] { ButtonIDIOMAClick(); });
    widgets::keepReadable(RichEdit3, fit.percent);
}

void MethodResultWindow::ButtonIDIOMAClick()
{
    // When takeLanguage returns false, the title stays as it is.
    if (!takeLanguage())
        return;
    Cabecera->setText(QStringLiteral("Alineamiento. Método %1").arg(m_method));
}

void MethodResultWindow::showResult(const QString &nameA, const QString &nameB, const QString &text)
{
    // The names are stored here, so a later print names this pair even after another pair is
    // loaded elsewhere.
    m_nameA = nameA;
    m_nameB = nameB;
    m_text->setText(text);
    show();
}

void MethodResultWindow::ButtonPRINTClick()
{
    // The print button is released before the dialog opens.
    ButtonPRINT->setChecked(false);
    // The names of the pair this result came from, whichever alignment
    // window is current now.
    const QStringList lines = alignment::methodResultPrintLines(
        m_method, m_nameA, m_nameB, Label1->text(), Label2->text(), Label11->text(), m_text->text());
    // Each piece of five rows and its empty line stays on one page.
    platform::fillReport(*RPrint, alignment::printParagraphs(lines, alignment::kMethodPrintHeaderLines, 6),
        platform::ReportStyle { platform::courierFont(13), 0 });
    platform::keepParagraphsOnOnePage(*RPrint);
    platform::printDocument(this, *RPrint, QStringLiteral("Align"), QPageLayout::Landscape);
}

void MethodResultWindow::BitADDToLISTClick()
{
    const alignment::Companions &list = alignment::companions();
    // Method 2 replaces the list's whole text with the result. Any other method appends the result
    // one line per element. If the needed callback is unset, nothing happens.
    if (m_method == 2) {
        if (list.listReplace)
            list.listReplace(m_text->text());
    } else if (list.listAppend) {
        list.listAppend(m_text->text().split(u'\n'));
    }
}
