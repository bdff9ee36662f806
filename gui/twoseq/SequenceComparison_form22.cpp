/*
 * Builds the two-sequence comparison window: two coloured panels of read-only value boxes, one for
 * each sequence, a base-composition bar chart, and the print and close buttons. open() puts a
 * sequence pair's texts and names into the window that openWindow returns through Form22, then
 * runs ButtonCOMPAREClick. That method fills every box from twoseq::compareSequences and keeps the
 * result in m_last, which printing reads. The language follows the program's setting; the
 * constructor applies it, and the start-up's show step applies it again. Enter pressed on the
 * window itself, not in a text box, runs the comparison again.
 */
#include "gui/twoseq/SequenceComparison_form22.h"

#include "core/windowrules/screenfit.h"
#include "gui/platform/language.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QValueAxis>

#include <algorithm>

// Form22 is the current comparison window. The QPointer becomes null once that window is
// destroyed, so openWindow can tell whether one exists.
QPointer<TForm22> Form22;

using namespace yarwick;

namespace {

// These are the chart legend names; ButtonCOMPAREClick picks one by the window's language on each
// run.
constexpr TextPair kSequenceA { u"Sequence A", u"Secuencia A" };
constexpr TextPair kSequenceB { u"Sequence B", u"Secuencia B" };

// The designed size is the one the staged screen fit scales from.
const QSize kDesignedSize(1000, 640);

// An empty name leaves the object name unset. The caption tables look labels up by name, so such a
// label keeps its text in every language.
QLabel *label(const QString &name, const QString &text)
{
    auto *l = new QLabel(text);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// A value box never narrower than a weight's digits in the font it has now
// (ten before the point: the double-strand weight of a genome): a minimum
// width set once would shrink with the screen fit's percentage while the
// font stays readable, and cut the digits on small screens.
class ValueField : public QLineEdit {
public:
    // The width is recomputed from the current font on every call, so it grows and shrinks with
    // the font. Example: the advance of the 13 characters "0000000000.00", plus the left and right
    // margins, plus 8.
    QSize minimumSizeHint() const override
    {
        QSize least = QLineEdit::minimumSizeHint();
        const QMargins m = textMargins() + contentsMargins();
        // The frame and the box's own inner margin round the text.
        constexpr int kInner = 8;
        least.setWidth(std::max(least.width(),
            fontMetrics().horizontalAdvance(QStringLiteral("0000000000.00")) + m.left() + m.right() + kInner));
        return least;
    }
};

// Every value box is read-only. Its content comes only from ButtonCOMPAREClick.
QLineEdit *field(const QString &name)
{
    auto *e = new ValueField;
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

} // namespace

namespace {

// The English slots are empty, so each label keeps the English text the constructor gives it; only
// the Spanish is looked up here by object name.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", {}, u"Comparación de secuencias" },
    { u"AdvSmoothLabel1", {}, u"Secuencia A" },
    { u"AdvSmoothLabel2", {}, u"Secuencia B" },
    { u"AdvSmoothLabel5", {}, u"Composición" },
    { u"AdvSmoothLabel3", {}, u"Longitud" },
    { u"Label4", {}, u"Total nucleótidos" },
    { u"Label31", {}, u"Total nucleótidos" },
    { u"Label13", {}, u"P.M. una hebra" },
    { u"Label32", {}, u"P.M. una hebra" },
    { u"Label14", {}, u"P.M. doble hebra" },
    { u"Label33", {}, u"P.M. doble hebra" },
    { u"Label15", {}, u"P.M. ARN" },
    { u"Label34", {}, u"P.M. ARN" },
    { u"Label16", {}, u"Otros" },
    { u"Label17", {}, u"Otros" },
    { u"Label18", {}, u"Otros caracteres no se evalúan en el análisis" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"BtnPRINT", {}, u"Imprimir" },
};

// The window opens maximised and uses the same staged fit at 80 as the translation companions.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Sequence Comparison"),
    .spanishCaption = QStringLiteral("Comparación de secuencias"),
    .captions = kCaptions,
    .designedSize = kDesignedSize,
    .fit = platform::stagedFit<80>,
    .showing = platform::Showing::Maximized,
};

} // namespace

// All controls must exist before startUp runs at the end, because the fit and the language step
// work on the built widgets.
TForm22::TForm22(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    auto *top = new QHBoxLayout;
    Cabecera = label(QStringLiteral("Cabecera"), QStringLiteral("Sequence comparison"));
    Cabecera->setFont(platform::pixelFont(QStringLiteral("Verdana"), 20, true));
    BtnPRINT = new QPushButton(QStringLiteral("Print"));
    BtnPRINT->setObjectName(QStringLiteral("BtnPRINT"));
    ButtonCERRAR = new QPushButton(QStringLiteral("Close"));
    ButtonCERRAR->setObjectName(QStringLiteral("ButtonCERRAR"));
    top->addWidget(Cabecera, 1);
    top->addWidget(BtnPRINT);
    top->addWidget(ButtonCERRAR);
    body()->addLayout(top);

    auto *middle = new QHBoxLayout;
    // Each entry holds pointers to the member pointers, so one loop can build both panels and
    // still fill the named members that ButtonCOMPAREClick and the caption table use.
    struct Column {
        QLabel **heading;
        const char *headingName;
        const char *headingText;
        QLineEdit **name;
        const char *nameName;
        QLineEdit **boxes[11];
        const char *boxNames[11];
        QLabel **labels[5];
        const char *labelNames[5];
    };
    // The eleven boxes in each row line up with captions below and with the box lists in
    // ButtonCOMPAREClick; reorder all three together or values land in the wrong box.
    const Column columns[2] = {
        { &AdvSmoothLabel1, "AdvSmoothLabel1", "Sequence A", &Edit21, "Edit21",
            { &Edit7, &Edit8, &Edit9, &Edit10, &Edit25, &Edit18, &Edit4, &Edit1, &Edit5, &Edit15, &Edit23 },
            { "Edit7", "Edit8", "Edit9", "Edit10", "Edit25", "Edit18", "Edit4", "Edit1", "Edit5", "Edit15", "Edit23" },
            { &Label16, &Label4, &Label13, &Label14, &Label15 },
            { "Label16", "Label4", "Label13", "Label14", "Label15" } },
        { &AdvSmoothLabel2, "AdvSmoothLabel2", "Sequence B", &Edit22, "Edit22",
            { &Edit11, &Edit12, &Edit13, &Edit14, &Edit26, &Edit19, &Edit17, &Edit2, &Edit6, &Edit16, &Edit24 },
            { "Edit11", "Edit12", "Edit13", "Edit14", "Edit26", "Edit19", "Edit17", "Edit2", "Edit6", "Edit16",
                "Edit24" },
            { &Label17, &Label31, &Label32, &Label33, &Label34 },
            { "Label17", "Label31", "Label32", "Label33", "Label34" } },
    };
    // Indices 5 to 9 (Others, total and the three weights) are the captions that get named,
    // translatable labels.
    const char *captions[11] = { "A", "G", "C", "T", "U", "Others", "TOTAL NUCLEOTIDES", "M.W. SINGLE DNA",
        "M.W. DOUBLE DNA", "M.W. RNA", "% GC" };
    for (int k = 0; k < 2; ++k) {
        const Column &c = columns[k];
        QFrame *panel = platform::colouredPanel(k == 0 ? QStringLiteral("Panel4") : QStringLiteral("Panel5"),
            k == 0 ? QStringLiteral("#dbe8ff") : QStringLiteral("#dcf5dc"));
        auto *grid = new QGridLayout(panel);
        *c.heading = label(QString::fromLatin1(c.headingName), QString::fromLatin1(c.headingText));
        (*c.heading)->setFont(platform::pixelFont(QStringLiteral("Verdana"), 15, true));
        grid->addWidget(*c.heading, 0, 0, 1, 2);
        *c.name = new QLineEdit;
        (*c.name)->setObjectName(QString::fromLatin1(c.nameName));
        grid->addWidget(*c.name, 1, 0, 1, 2);
        // labelIndex advances only for i from 5 to 9, so labels[0..4] match labelNames in order:
        // Others, total, single strand, double strand, RNA. This is the order kCaptions
        // translates.
        int labelIndex = 0;
        for (int i = 0; i < 11; ++i) {
            QLabel *caption = nullptr;
            // Others, total and the weights carry translated captions.
            if (i >= 5 && i <= 9) {
                caption = label(QString::fromLatin1(c.labelNames[labelIndex]), QString::fromLatin1(captions[i]));
                *c.labels[labelIndex++] = caption;
            } else {
                caption = label(QString(), QString::fromLatin1(captions[i]));
            }
            *c.boxes[i] = field(QString::fromLatin1(c.boxNames[i]));
            // Rows 0 and 1 hold the heading and the name box, so the eleven values fill rows 2 to
            // 12.
            grid->addWidget(caption, 2 + i, 0);
            grid->addWidget(*c.boxes[i], 2 + i, 1);
        }
        // Row 13, just past the last value, takes the extra height, so the values stay packed at
        // the top.
        grid->setRowStretch(13, 1);
        grid->setColumnStretch(1, 1);
        middle->addWidget(panel, 1);
    }

    auto *right = new QVBoxLayout;
    AdvSmoothLabel5 = label(QStringLiteral("AdvSmoothLabel5"), QStringLiteral("Base composition"));
    Edit3 = field(QStringLiteral("Edit3"));
    AdvSmoothLabel3 = label(QStringLiteral("AdvSmoothLabel3"), QStringLiteral("Length"));
    Edit20 = field(QStringLiteral("Edit20"));
    right->addWidget(AdvSmoothLabel5);
    right->addWidget(Edit3);
    right->addWidget(AdvSmoothLabel3);
    right->addWidget(Edit20);
    // buildChart creates Chart1, so it has to run before Chart1 is added to the layout.
    buildChart();
    right->addWidget(Chart1, 1);
    Label18 = label(QStringLiteral("Label18"), QStringLiteral("Other characters do not count in the analysis"));
    // Label18 is built and has a Spanish caption, but it stays hidden.
    Label18->hide();
    right->addWidget(Label18);
    middle->addLayout(right, 2);
    body()->addLayout(middle, 1);

    connect(BtnPRINT, &QPushButton::clicked, this, &TForm22::BtnPRINTClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm22::ButtonCERRARClick);

    // The language is applied now and again as the start-up's show step; both times it reads the
    // program's current setting.
    ButtonIDIOMAClick();
    startUp([this] { ButtonIDIOMAClick(); });
    // StrongFocus lets the window itself take keyboard focus, so it can receive the Enter that
    // keyPressEvent handles.
    setFocusPolicy(Qt::StrongFocus);
}

TForm22::~TForm22() = default;

// Two bar sets, one for each sequence, share a single series, a category axis and a value axis.
// The value axis starts at 0 to 1 with integer labels until a comparison widens it.
void TForm22::buildChart()
{
    auto *chart = new QChart;
    auto *series = new QBarSeries;
    Series1 = new QBarSet(QStringLiteral("Sequence A"));
    Series1->setObjectName(QStringLiteral("Series1"));
    Series2 = new QBarSet(QStringLiteral("Sequence B"));
    Series2->setObjectName(QStringLiteral("Series2"));
    QLinearGradient blue(0, 0, 0, 1);
    // In object-bounding mode the 0 to 1 gradient spans each bar's own rectangle, from light blue
    // at the top to full blue at the bottom.
    blue.setCoordinateMode(QGradient::ObjectBoundingMode);
    blue.setColorAt(0, QColor(0x80, 0x80, 0xFF));
    blue.setColorAt(1, QColor(0, 0, 0xFF));
    Series1->setBrush(blue);
    Series2->setColor(QColor(0, 0x80, 0));
    for (QBarSet *set : { Series1, Series2 }) {
        set->setLabelColor(Qt::black);
        series->append(set);
    }
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);
    auto *categories = new QBarCategoryAxis;
    auto *axisY = new QValueAxis;
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(axisY);
    axisY->setRange(0, 1);
    axisY->setLabelFormat(QStringLiteral("%i"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    Chart1 = new QChartView(chart);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setMinimumSize(300, 260);
}

TForm22 *TForm22::open(const handover::SequencePair &pair)
{
    // openWindow returns a window through Form22; the texts are cleared before being replaced, and
    // the names go into the name boxes.
    TForm22 *w = platform::openWindow(Form22);
    w->RichEdit2.clear();
    w->RichEdit3.clear();
    w->RichEdit2 = pair.textA;
    w->RichEdit3 = pair.textB;
    w->Edit21->setText(pair.nameA);
    w->Edit22->setText(pair.nameB);
    // The comparison runs at once, so the window shows figures for the new pair without a click.
    w->ButtonCOMPAREClick();
    return w;
}

void TForm22::ButtonCOMPAREClick()
{
    // The comparison reads the texts as given. They are upper-cased only afterwards, so the stored
    // texts are upper-case from then on.
    const twoseq::Comparison r = twoseq::compareSequences(RichEdit2, RichEdit3);
    RichEdit2 = RichEdit2.toUpper();
    RichEdit3 = RichEdit3.toUpper();
    // m_last keeps this result, so the printed report shows this run's figures even if the boxes
    // change later.
    m_last = r;
    Edit3->setText(r.identity);
    Edit20->setText(r.length);
    const struct {
        const twoseq::ComparisonColumn &col;
        QLineEdit *boxes[11];
    } columns[2] = {
        { r.columnA, { Edit7, Edit8, Edit9, Edit10, Edit25, Edit18, Edit4, Edit1, Edit5, Edit15, Edit23 } },
        { r.columnB, { Edit11, Edit12, Edit13, Edit14, Edit26, Edit19, Edit17, Edit2, Edit6, Edit16, Edit24 } },
    };
    for (const auto &c : columns) {
        // The field order matches the box order: A, G, C, T, U, others, total, the three weights,
        // then GC.
        const QString *texts[11] = { &c.col.a, &c.col.g, &c.col.c, &c.col.t, &c.col.u, &c.col.others, &c.col.total,
            &c.col.singleDna, &c.col.doubleDna, &c.col.rna, &c.col.gc };
        for (int i = 0; i < 11; ++i) {
            c.boxes[i]->setText(*texts[i]);
            // Putting the cursor back at 0 shows long values from their first digit rather than
            // their end.
            c.boxes[i]->setCursorPosition(0);
        }
    }

    Series1->setLabel(platform::text(kSequenceA, language()));
    Series2->setLabel(platform::text(kSequenceB, language()));
    Chart1->chart()->setTitle(QString());
    // value(0) gives null when there is no such axis, and qobject_cast of null stays null, so the
    // appends below are skipped instead of crashing.
    auto *categories = qobject_cast<QBarCategoryAxis *>(Chart1->chart()->axes(Qt::Horizontal).value(0));
    // highest starts at 1, so the axis range never collapses to zero when every count is 0.
    int highest = 1;
    for (int k = 0; k < 5; ++k) {
        Series1->append(r.columnA.counts[k]);
        Series2->append(r.columnB.counts[k]);
        highest = std::max({ highest, r.columnA.counts[k], r.columnB.counts[k] });
        // Each run appends its five points, so a rerun doubles the bars; a
        // category axis wants distinct names, and trailing blanks keep the
        // letters as they read.
        if (categories)
            categories->append(QString(QChar(u"AGCTU"[k])) + QString(Series1->count() / 5 - 1, u' '));
    }
    if (auto *axisY = qobject_cast<QValueAxis *>(Chart1->chart()->axes(Qt::Vertical).value(0)))
        axisY->setRange(0, highest * 1.15);
}

void TForm22::ButtonIDIOMAClick()
{
    // The flag follows the program's language, English included.
    setLanguage(platform::language());
    // Spanish texts are applied only when Spanish is the language; the English texts are left as
    // the constructor set them.
    if (inSpanish())
        setLanguageTexts(true);
}

void TForm22::fillReport(QTextDocument &document) const
{
    // The names are the user's; the figures are the last run's, whatever
    // has been done to the fields since.
    platform::fillReport(document, twoseq::comparisonReportLines(m_last, Edit21->text(), Edit22->text()), 10);
}

void TForm22::BtnPRINTClick()
{
    // The report is built into a local document and printed in portrait under the name
    // SequenceComparison.
    QTextDocument report;
    fillReport(report);
    platform::printDocument(this, report, QStringLiteral("SequenceComparison"), QPageLayout::Portrait);
}

void TForm22::ButtonCERRARClick()
{
    platform::releaseWindow(this);
}

void TForm22::keyPressEvent(QKeyEvent *event)
{
    // Only a key the window itself receives: Enter typed in a name box,
    // which passes it on, is no request to compare again.
    const bool fromBox = qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr;
    // Return on the main keyboard and Enter on the keypad both count.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !fromBox) {
        ButtonCOMPAREClick();
        return;
    }
    // Every other key, and Enter from a text box, goes to ToolWindow's normal handling.
    ToolWindow::keyPressEvent(event);
}
