/*
 * Builds and drives the window that shows one pairwise alignment: a head row with title,
 * add-to-list, print and close buttons, the names of A and B with the match, mismatch and gap
 * lines beside them, and the aligned text below. A caller gets a window from open() and fills it
 * with showResult. Printing and add-to-list read back what showResult wrote into the name fields,
 * the count labels and the editor, so they carry a result only after that call. startUp is handed
 * FormShow, which runs the language step.
 */
#include "gui/alignment/AlignResult_form55.h"

#include "core/alignment/windowrules.h"
#include "gui/alignment/alignmentwidgets.h"
#include "gui/alignment/companions.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/language.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

using namespace yarwick;
namespace widgets = yarwick::alignment::widgets;

// The start-up reference that open() passes to platform::openWindow.
yarwick::platform::StartupReference<TForm55> Form55;

namespace {

// Each key matches an object name given in the constructor (the head widgets through resultHead,
// Label5 and Label6 through namedLabel). The middle, English entry is empty in every row, so only
// Spanish texts are listed.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", {}, u"Alineamiento. Método 1" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"BitADDToLIST", {}, u"Añadir a lista de alineamiento" },
    { u"ButtonPRINT", {}, u"Imprimir" },
    { u"Label5", {}, u"Secuencia A" },
    { u"Label6", {}, u"Secuencia B" },
};

// Designed at 1280×760, scaled by the staged fit at 80 and shown maximized.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Align 1"),
    .spanishCaption = QStringLiteral("Alineamiento 1"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 760),
    .fit = platform::stagedFit<80>,
    .showing = platform::Showing::Maximized,
};

} // namespace

TForm55::TForm55(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    setObjectName(QStringLiteral("Form55"));
    // resultHead places the title and the three buttons in the body. Add-to-list is wired to
    // BitADDToLISTClick and print to FuncionImprimirClick. The close button gets no handler here.
    const widgets::ResultHead head = widgets::resultHead(
        this, body(), QStringLiteral("Align"), QStringLiteral("Save or  add To Alignment List"),
        [this] { BitADDToLISTClick(); }, [this] { FuncionImprimirClick(); });
    Cabecera = head.title;
    BitADDToLIST = head.addToList;
    ButtonPRINT = head.print;
    ButtonCERRAR = head.close;
    // The title is bold Verdana at 20 pixels, two pixels above the count lines.
    Cabecera->setFont(platform::pixelFont(QStringLiteral("Verdana"), 20, true));
    BitADDToLIST->setToolTip(QStringLiteral("After alignment, create a list"));

    AdvSmoothLabel1 = widgets::namedLabel("AdvSmoothLabel1", QStringLiteral("Sequence A"));
    AdvSmoothLabel2 = widgets::namedLabel("AdvSmoothLabel2", QStringLiteral("Sequence B"));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Label1 = widgets::namedLabel("Label1", QStringLiteral("Matchs"));
    Label11 = widgets::namedLabel("Label11", QStringLiteral("Mismatchs"));
    LabelGap = widgets::namedLabel("LabelGap", QStringLiteral("Gap"));
    // The three count labels share one bold 18-pixel font, so the printed and shown counts read
    // alike.
    for (QLabel *l : { Label1, Label11, LabelGap })
        l->setFont(platform::pixelFont(QStringLiteral("Verdana"), 18, true));
    // Rows 0 and 1 hold caption, name field and count line for A and for B. The gap line sits
    // alone in row 2, column 2. Columns 1 and 2 stretch equally, so name fields and count lines
    // share the spare width.
    auto *facts = new QGridLayout;
    facts->addWidget(AdvSmoothLabel1, 0, 0);
    facts->addWidget(Edit1, 0, 1);
    facts->addWidget(Label1, 0, 2);
    facts->addWidget(AdvSmoothLabel2, 1, 0);
    facts->addWidget(Edit2, 1, 1);
    facts->addWidget(Label11, 1, 2);
    facts->addWidget(LabelGap, 2, 2);
    facts->setColumnStretch(1, 1);
    facts->setColumnStretch(2, 1);
    body()->addLayout(facts);

    Label5 = widgets::namedLabel("Label5", QStringLiteral("Sequence A"));
    Label6 = widgets::namedLabel("Label6", QStringLiteral("Sequence B"));
    auto *captions = new QHBoxLayout;
    captions->addWidget(Label5);
    captions->addWidget(Label6);
    captions->addStretch(1);
    body()->addLayout(captions);
    // addResultText supplies the editor wrapper, its widget and the print document. m_text is the
    // one that showResult fills and that printing and add-to-list read.
    const widgets::ResultText result = widgets::addResultText(this, body());
    m_text = result.editor;
    RichEdit3 = result.widget;
    RPrint = result.print;
    // The fit returned by startUp gives the scale percent that keepReadable uses for the result
    // text.
    const screenfit::Fit fit = startUp([this] { FormShow(); });
    // The alignment text stays readable on small screens: never below 9 pixels.
    widgets::keepReadable(RichEdit3, fit.percent);
}

TForm55::~TForm55() = default;

// Order matters: the names go in first and the window is shown maximized. The old text is emptied
// before the three count lines change, and the new text is written last.
void TForm55::showResult(
    const QString &nameA, const QString &nameB, int matches, int mismatches, int gaps, const QString &text)
{
    Edit1->setText(nameA);
    Edit2->setText(nameB);
    showMaximized();
    m_text->setText(QString());
    // The three labels hold formatted lines from the alignment helpers, not bare numbers. Printing
    // copies these lines as they stand.
    Label1->setText(alignment::matchesLine(matches));
    Label11->setText(alignment::mismatchesLine(mismatches));
    LabelGap->setText(alignment::gapsLine(gaps));
    m_text->setText(text);
}

// Always goes through platform::openWindow with the start-up reference. Per the header, each call
// yields a new window for showResult.
TForm55 *TForm55::open()
{
    return platform::openWindow(Form55);
}

void TForm55::FormShow()
{
    ButtonIDIOMAClick();
}

void TForm55::ButtonIDIOMAClick()
{
    takeLanguage();
}

// The print button is unchecked first, so it never stays pressed. The print lines are rebuilt from
// the visible fields on every call, so edits made in the window are printed.
void TForm55::FuncionImprimirClick()
{
    ButtonPRINT->setChecked(false);
    const QStringList lines = alignment::resultPrintLines(
        Edit1->text(), Edit2->text(), Label1->text(), Label11->text(), LabelGap->text(), m_text->text());
    // The left indent of the print buffer, 50 points. Each block of five
    // lines (numbers, ruler, A, match line, B) stays on one page.
    platform::fillReport(*RPrint, alignment::printParagraphs(lines, alignment::kResultPrintHeaderLines, 5),
        platform::ReportStyle { platform::courierFont(13), 50 });
    // Applied after fillReport: it acts on the paragraphs that fillReport has just written into
    // RPrint.
    platform::keepParagraphsOnOnePage(*RPrint);
    // Landscape with an empty title: long alignment rows need the page width.
    platform::printDocument(this, *RPrint, QString(), QPageLayout::Landscape);
}

// The list hook may be unset; then the click does nothing. The result text is split at each '\n',
// so every shown row becomes one list line in the same order.
void TForm55::BitADDToLISTClick()
{
    if (const auto &append = alignment::companions().listAppend)
        append(m_text->text().split(u'\n'));
}
