#include "gui/alignment/MethodResultWindow.h"

#include "core/alignment/windowrules.h"
#include "gui/alignment/AlignmentList_form46.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/alignmentwidgets.h"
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
#include <tuple>

using namespace yarwick;
namespace widgets = yarwick::alignment::widgets;

namespace {

constexpr CaptionText kCaptions[] = {
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"BitADDToLIST", {}, u"Añadir a lista de alineamiento" },
    { u"ButtonPRINT", {}, u"Imprimir" },
};

} // namespace

MethodResultWindow::MethodResultWindow(int method, const QString &caption, const QString &addCaption, QWidget *parent)
    : ToolWindow(platform::WindowShape { .caption = caption,
                     .spanishCaption = QStringLiteral("Alineamiento %1").arg(method),
                     .captions = kCaptions,
                     .designedSize = QSize(1280, 760),
                     .fit = platform::stagedFit<80> },
        parent)
    , m_method(method)
{
    const widgets::ResultHead head = widgets::resultHead(
        this, body(), QStringLiteral("Align %1. Method %1").arg(method), addCaption, [this] { BitADDToLISTClick(); },
        [this] { ButtonPRINTClick(); });
    Cabecera = head.title;
    BitADDToLIST = head.addToList;
    ButtonPRINT = head.print;
    ButtonCERRAR = head.close;
    AdvSmoothLabel7 = widgets::namedLabel("AdvSmoothLabel7", QString());
    body()->addWidget(AdvSmoothLabel7);
    Label1 = widgets::namedLabel("Label1", QStringLiteral("Matchs"));
    Label2 = widgets::namedLabel("Label2", QStringLiteral("Matchs"));
    Label11 = widgets::namedLabel("Label11", QStringLiteral("Mismatchs"));
    for (QLabel *l : { Label1, Label2, Label11 })
        body()->addWidget(l);
    std::tie(RichEdit3, RPrint) = widgets::addResultText(this, body());
    const screenfit::Fit fit = startUp([this] { ButtonIDIOMAClick(); });
    widgets::keepReadable(RichEdit3, fit.percent);
}

void MethodResultWindow::ButtonIDIOMAClick()
{
    if (!takeLanguage())
        return;
    Cabecera->setText(QStringLiteral("Alineamiento. Método %1").arg(m_method));
}

void MethodResultWindow::ButtonPRINTClick()
{
    ButtonPRINT->setChecked(false);
    // The names of the current alignment window, as this window has none.
    const auto [nameA, nameB] = Form4 ? Form4->sequenceNames() : std::pair<QString, QString>();
    const QStringList lines = alignment::methodResultPrintLines(
        m_method, nameA, nameB, Label1->text(), Label2->text(), Label11->text(), RichEdit3->toPlainText());
    // Each piece of five rows and its empty line stays on one page.
    platform::fillReport(*RPrint, alignment::printParagraphs(lines, alignment::kMethodPrintHeaderLines, 6),
        platform::ReportStyle { platform::courierFont(13), 0 });
    platform::keepParagraphsOnOnePage(*RPrint);
    platform::printDocument(this, *RPrint, QStringLiteral("Align"), QPageLayout::Landscape);
}

void MethodResultWindow::BitADDToLISTClick()
{
    TForm46 *list = TForm46::open();
    if (m_method == 2)
        list->replaceText(RichEdit3->toPlainText());
    else
        list->appendLines(RichEdit3->toPlainText().split(u'\n'));
}
