/*
 * Shows the composition of one sequence: its total and other-character counts, a count and percent
 * for each of A, G, C, T and U, the GC percent, molecular weights, and a bar chart of the counts.
 * open creates a new window, stores the sequence text and its source name, and runs
 * ButtonFUNCTIONClick at once. That method may convert the text to DNA after asking, then analyses
 * the text and fills the boxes and the chart through showComposition. A converted text goes back
 * to its source window through writeBack and the registered hand-over entry. Printing builds a
 * report from the boxes' current texts.
 */
#include "gui/app/Composition_form48.h"

#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QValueAxis>

#include <algorithm>

using namespace yarwick;

QPointer<TForm48> Form48;

namespace {

// The window has only Spanish texts to take; it never returns to English.
constexpr CaptionText kCaptions[] = {
    { u"AdvSmoothLabel4", {}, u"Análisis de secuencia" },
    { u"AdvSmoothLabel1", {}, u"Nucleótidos totales" },
    { u"AdvSmoothLabel2", {}, u"Otros caracteres" },
    { u"AdvSmoothLabel3", {}, u"P.M. ADN dos hebras" },
    { u"AdvSmoothLabel5", {}, u"P.M. ADN una hebra" },
    { u"AdvSmoothLabel6", {}, u"P.M. ARN" },
    { u"BtnPRINT", {}, u"Imprimir" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
};

// Each kCaptions entry names a control by the object name it is given below, such as BtnPRINT or
// AdvSmoothLabel4.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Sequence analysis"),
    .spanishCaption = QStringLiteral("Análisis de secuencia"),
    .captions = kCaptions,
    .designedSize = QSize(653, 498),
    .fit = screenfit::compositionWindowFit,
};

QLabel *namedLabel(const char *name, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    platform::styleWidget(
        l, platform::pixelFont(QStringLiteral("Verdana"), 12, true), QStringLiteral("color: #1d3f73;"));
    return l;
}

QLineEdit *valueBox(const char *name)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    platform::styleWidget(e, platform::pixelFont(QStringLiteral("Verdana"), 13), QStringLiteral("color: black;"));
    e->setMinimumWidth(140);
    return e;
}

QPushButton *toggleButton(const char *name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    return b;
}

} // namespace

TForm48::TForm48(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // RPrint is parented to the window; it is filled only while printing and cleared afterwards.
    RPrint = new QTextDocument(this);

    AdvSmoothLabel4 = new QLabel(QStringLiteral("Analysis of sequence"));
    AdvSmoothLabel4->setObjectName(QStringLiteral("AdvSmoothLabel4"));
    platform::styleWidget(AdvSmoothLabel4, platform::pixelFont(QStringLiteral("Verdana"), 18, true),
        QStringLiteral("color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1d3f73, "
                       "stop:1 #5b8fd1); padding: 6px;"));
    BtnPRINT = toggleButton("BtnPRINT", QStringLiteral("Print"));
    ButtonCERRAR = toggleButton("ButtonCERRAR", QStringLiteral("Close"));
    auto *header = new QHBoxLayout;
    header->addWidget(AdvSmoothLabel4, 1);
    header->addWidget(BtnPRINT);
    header->addWidget(ButtonCERRAR);
    body()->addLayout(header);

    Edit6 = valueBox("Edit6");
    // Edit6 is restyled after valueBox with an 11-pixel font instead of 13. It holds the source's
    // path or name, which showComposition, writeBack and currentTexts all read.
    platform::styleWidget(Edit6, platform::pixelFont(QStringLiteral("Verdana"), 11), QStringLiteral("color: black;"));
    body()->addWidget(Edit6);

    AdvSmoothLabel1 = namedLabel("AdvSmoothLabel1", QStringLiteral("Total nucleotides"));
    AdvSmoothLabel2 = namedLabel("AdvSmoothLabel2", QStringLiteral("Other characters"));
    AdvSmoothLabel11 = namedLabel("AdvSmoothLabel11", QStringLiteral("A"));
    AdvSmoothLabel10 = namedLabel("AdvSmoothLabel10", QStringLiteral("G"));
    AdvSmoothLabel9 = namedLabel("AdvSmoothLabel9", QStringLiteral("C"));
    AdvSmoothLabel12 = namedLabel("AdvSmoothLabel12", QStringLiteral("T"));
    AdvSmoothLabel14 = namedLabel("AdvSmoothLabel14", QStringLiteral("U"));
    AdvSmoothLabel8 = namedLabel("AdvSmoothLabel8", QStringLiteral("% "));
    AdvSmoothLabel7 = namedLabel("AdvSmoothLabel7", QStringLiteral("% GC"));
    AdvSmoothLabel3 = namedLabel("AdvSmoothLabel3", QStringLiteral("M.W. Double DNA"));
    AdvSmoothLabel5 = namedLabel("AdvSmoothLabel5", QStringLiteral("M.W. Single DNA"));
    AdvSmoothLabel6 = namedLabel("AdvSmoothLabel6", QStringLiteral("M.W. RNA"));
    Edit13 = valueBox("Edit13");
    Edit18 = valueBox("Edit18");
    Edit7 = valueBox("Edit7");
    Edit8 = valueBox("Edit8");
    Edit9 = valueBox("Edit9");
    Edit10 = valueBox("Edit10");
    Edit14 = valueBox("Edit14");
    Edit1 = valueBox("Edit1");
    Edit2 = valueBox("Edit2");
    Edit3 = valueBox("Edit3");
    Edit4 = valueBox("Edit4");
    Edit16 = valueBox("Edit16");
    Edit5 = valueBox("Edit5");
    Edit11 = valueBox("Edit11");
    Edit12 = valueBox("Edit12");
    Edit15 = valueBox("Edit15");

    // Left: totals, the count and percent columns per letter, GC, weights.
    auto *values = new QGridLayout;
    values->setVerticalSpacing(3);
    values->addWidget(AdvSmoothLabel1, 0, 1);
    values->addWidget(AdvSmoothLabel2, 0, 2);
    values->addWidget(Edit13, 1, 1);
    values->addWidget(Edit18, 1, 2);
    values->addWidget(AdvSmoothLabel8, 2, 2);
    // Each row pairs a letter label with its count and percent boxes, in the same letter order (A,
    // G, C, T, U) as the counts and percents arrays of showComposition and currentTexts. The rows
    // are laid from grid row 3 down.
    const struct {
        QLabel *letter;
        QLineEdit *count, *percent;
    } rows[] = { { AdvSmoothLabel11, Edit7, Edit1 }, { AdvSmoothLabel10, Edit8, Edit2 },
        { AdvSmoothLabel9, Edit9, Edit3 }, { AdvSmoothLabel12, Edit10, Edit4 }, { AdvSmoothLabel14, Edit14, Edit16 } };
    int r = 3;
    for (const auto &row : rows) {
        values->addWidget(row.letter, r, 0);
        values->addWidget(row.count, r, 1);
        values->addWidget(row.percent, r, 2);
        ++r;
    }
    // After the five letter rows r is 8: GC goes in row 8, the two weight labels in 9 and their
    // boxes in 10, the RNA label and box in 11 and 12, and stretch row 13 keeps them all at the
    // top.
    values->addWidget(AdvSmoothLabel7, r, 1, Qt::AlignRight);
    values->addWidget(Edit5, r, 2);
    ++r;
    values->addWidget(AdvSmoothLabel3, r, 1);
    values->addWidget(AdvSmoothLabel5, r, 2);
    values->addWidget(Edit11, r + 1, 1);
    values->addWidget(Edit12, r + 1, 2);
    values->addWidget(AdvSmoothLabel6, r + 2, 1);
    values->addWidget(Edit15, r + 3, 1);
    values->setRowStretch(r + 4, 1);

    buildChart();
    auto *main = new QHBoxLayout;
    main->addLayout(values);
    main->addWidget(Chart1, 1);
    body()->addLayout(main, 1);

    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm48::ButtonCERRARClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &TForm48::BtnPRINTClick);
    startUp([this] { FormShow(); });
    // Settled before the first showing, so that showing does not change
    // the window's size limits once it exists.
    setMinimumSize(minimumSizeHint());
    // Centres the window on the primary screen's available area once the minimum size is set;
    // without a primary screen the window stays where it was placed.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

TForm48::~TForm48() = default;

void TForm48::buildChart()
{
    auto *chart = new QChart;
    chart->setTitle(composition::kChartTitle.toString());
    auto *series = new QBarSeries;
    // Bar i is stored through the i-th entry, so it becomes Series(i+1), matching the object name
    // set below.
    QBarSet **sets[] = { &Series1, &Series2, &Series3, &Series4, &Series5 };
    // Called with no counts only to get each bar's title and colour; the values arrive in
    // showComposition.
    const auto bars = composition::chartBars({});
    for (std::size_t i = 0; i < bars.size(); ++i) {
        auto *set = new QBarSet(bars[i].title);
        set->setObjectName(QStringLiteral("Series%1").arg(i + 1));
        set->setColor(QColor::fromRgb(bars[i].rgb));
        set->setBorderColor(Qt::black);
        set->setLabelColor(Qt::black);
        *sets[i] = set;
        series->append(set);
    }
    series->setBarWidth(0.9);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);
    auto *categories = new QBarCategoryAxis;
    // A single category holds all five bars side by side. The axis is hidden, so its text never
    // shows.
    categories->append(QStringLiteral("ACGTU"));
    auto *axisY = new QValueAxis;
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(axisY);
    categories->setVisible(false);
    axisY->setVisible(false);
    // The range stays 0 to 1 until the first counts arrive; showComposition widens it.
    axisY->setRange(0, 1);
    chart->legend()->setAlignment(Qt::AlignRight);
    // The chart draws its own texts; they take sizes of their own so that
    // a small screen keeps the letters under the legend's marks.
    chart->setTitleFont(platform::pixelFont(QStringLiteral("Verdana"), 13, true));
    chart->legend()->setFont(platform::pixelFont(QStringLiteral("Verdana"), 11));
    // Twelve significant digits label large counts as whole numbers instead of rounding them.
    series->setLabelsPrecision(12);
    Chart1 = new QChartView(chart);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setMinimumSize(240, 260);
}

void TForm48::ButtonFUNCTIONClick()
{
    // The text is copied before any change, so analyse gets the text as it was handed together
    // with whether it was changed to DNA.
    const QString handed = RichEdit1;
    bool changed = false;
    // The question is asked only when asksChangeToDna holds for the text. Only a Yes replaces
    // RichEdit1 and writes it back.
    if (composition::asksChangeToDna(handed)
        && platform::ask(composition::kQuestionCaption.toString(),
               composition::changeToDnaQuestion(platform::spanish()), platform::Buttons::YesNo)
            == platform::Answer::Yes) {
        changed = true;
        RichEdit1 = composition::dnaText(handed);
        writeBack(RichEdit1);
    }
    const composition::Composition result = composition::analyse(handed, changed);
    showComposition(result);
    // Nothing to count: zeros in the boxes and the source's empty message.
    if (result.empty && SourceEmpty)
        SourceEmpty();
}

void TForm48::showComposition(const composition::Composition &result)
{
    const composition::CompositionTexts t = composition::boxTexts(result, Edit6->text());
    Edit13->setText(t.total);
    Edit18->setText(t.others);
    QLineEdit *counts[] = { Edit7, Edit8, Edit9, Edit10, Edit14 };
    QLineEdit *percents[] = { Edit1, Edit2, Edit3, Edit4, Edit16 };
    for (std::size_t i = 0; i < 5; ++i) {
        counts[i]->setText(t.counts[i]);
        percents[i]->setText(t.percent[i]);
    }
    Edit5->setText(t.gc);
    // The weights of the other kind of nucleic acid are left as they are.
    const struct {
        QLineEdit *box;
        const QString &text;
    } weights[] = { { Edit11, t.doubleStrandDna }, { Edit12, t.singleStrandDna }, { Edit15, t.rna } };
    // An empty weight text leaves that box with its previous value.
    for (const auto &w : weights) {
        if (!w.text.isEmpty())
            w.box->setText(w.text);
    }

    QBarSet *sets[] = { Series1, Series2, Series3, Series4, Series5 };
    const auto bars = composition::chartBars(result.counts);
    qint64 highest = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Each set holds a single value; removing the old one first keeps the set from growing a
        // bar with every analysis.
        if (sets[i]->count() > 0)
            sets[i]->remove(0, sets[i]->count());
        sets[i]->append(double(bars[i].value));
        highest = std::max(highest, bars[i].value);
    }
    // Room above the highest bar for its value.
    const auto axes = Chart1->chart()->axes(Qt::Vertical);
    if (!axes.isEmpty())
        axes.first()->setRange(0.0, std::max<double>(1.0, double(highest) * 1.15));
}

void TForm48::writeBack(const QString &text)
{
    // In place of what the window holds: no question, no type check, the
    // window left where it is.
    if (const auto &replace = handover::entries().sequenceHandOver)
        replace({ .number = composition::writeBackWindow(Edit6->text()),
            .text = text,
            .showing = handover::SequenceHandOver::Showing::NotShown });
}

// Reads the boxes back as they are shown, so a print includes any weights left from an earlier
// analysis.
composition::CompositionTexts TForm48::currentTexts() const
{
    composition::CompositionTexts t;
    t.source = Edit6->text();
    t.total = Edit13->text();
    t.others = Edit18->text();
    const QLineEdit *counts[] = { Edit7, Edit8, Edit9, Edit10, Edit14 };
    const QLineEdit *percents[] = { Edit1, Edit2, Edit3, Edit4, Edit16 };
    for (std::size_t i = 0; i < 5; ++i) {
        t.counts[i] = counts[i]->text();
        t.percent[i] = percents[i]->text();
    }
    t.gc = Edit5->text();
    t.doubleStrandDna = Edit11->text();
    t.singleStrandDna = Edit12->text();
    t.rna = Edit15->text();
    return t;
}

void TForm48::FormShow()
{
    ButtonIDIOMAClick();
}

void TForm48::ButtonIDIOMAClick()
{
    takeLanguage();
}

void TForm48::BtnPRINTClick()
{
    platform::ReportStyle style { platform::courierFont(15), 0 };
    // The report is built from the boxes and the sequence text, printed, and then cleared, so
    // RPrint holds nothing between prints.
    platform::fillReport(*RPrint, composition::reportLines(currentTexts(), RichEdit1), style);
    const bool printed
        = platform::printDocument(this, *RPrint, composition::kReportTitle.toString(), QPageLayout::Portrait);
    RPrint->clear();
    // The print toggle is released only when printDocument reports true; otherwise it stays
    // checked.
    if (printed)
        BtnPRINT->setChecked(false);
}

void TForm48::ButtonCERRARClick()
{
    platform::releaseWindow(this);
}

TForm48 *TForm48::open(
    const handover::SequenceValue &source, const QString &sourceName, std::function<void()> sourceEmpty)
{
    // Reuse::New asks for a new window on each call; the setup lambda moves sourceEmpty into that
    // window's SourceEmpty.
    TForm48 *w = platform::openWindow<TForm48>(
        Form48, platform::Reuse::New, [&sourceEmpty](TForm48 &f) { f.SourceEmpty = std::move(sourceEmpty); });
    w->RichEdit1 = source.text;
    // The source's path names it when it has one; otherwise the name handed in is used.
    w->Edit6->setText(source.path.isEmpty() ? sourceName : source.path);
    // Runs the analysis at once, so the window opens with its boxes and chart filled.
    w->ButtonFUNCTIONClick();
    return w;
}
