/*
 * Builds the "Protein analysis" window and computes the composition of the protein text it is
 * handed. open() stores the text and path, then runs BitANALYZEClick. That call counts residues
 * through the protein helpers and spreads the result over the totals boxes, the 22-by-4 table, the
 * 20-bar chart and a bitmap picture. The table and the path feed Print1Click's report, and Enter
 * in the window runs the analysis again. RichEdit1, ListBox1 and Picture carry the state of the
 * last run between these calls.
 */
#include "gui/protein/Proteinanalysis_form19.h"

#include "core/app/clasesecuencia.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/language.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/protein/proteintools.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QValueAxis>

using namespace yarwick;

// Points at the current analysis window; as a QPointer it turns null once that window is
// destroyed.
QPointer<TForm19> Form19;

namespace {

// Legend text of the bar set, picked by the program's language each time it is set.
constexpr TextPair kResidues { u"Amino acids", u"Aminoácidos" };

constexpr QSize kDesignedSize(1100, 720);
// Bitmap size of the composition picture; its scroll area asks for at least half this height, 215
// / 2 = 107 pixels.
constexpr QSize kPictureSize(533, 215);

// Label in bold 12-pixel Verdana, coloured through namedLabel's style sheet; dark blue unless a
// colour is given.
QLabel *readoutLabel(const QString &name, const QString &text, const QString &colour = QStringLiteral("#1d3f73"))
{
    QLabel *l = protein::namedLabel(name, text, colour);
    l->setFont(platform::pixelFont(QStringLiteral("Verdana"), 12, true));
    return l;
}

// Read-out box named so it can be found by object name, at least 120 pixels wide.
QLineEdit *valueBox(const char *name)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setFont(platform::pixelFont(QStringLiteral("Verdana"), 13));
    e->setMinimumWidth(120);
    return e;
}

// Spanish texts for the widgets with these object names, handed to the window shape below.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", {}, u"Análisis de proteína" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"BtnPRINT", {}, u"Imprimir" },
    { u"AdvSmoothLabel3", {}, u"Número total de aminoácidos" },
    { u"AdvSmoothLabel1", {}, u"Peso molecular total (Da)" },
    { u"AdvSmoothLabel2", {}, u"Otros caracteres" },
};

const platform::WindowShape kShape {
    .caption = QStringLiteral("Protein analysis"),
    .spanishCaption = QStringLiteral("Análisis de proteína"),
    .captions = kCaptions,
    .designedSize = kDesignedSize,
    .fit = platform::stagedFit<80>,
    .showing = platform::Showing::Maximized,
};

} // namespace

TForm19::TForm19(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    RichEdit2 = new QTextDocument(this);

    Cabecera = protein::headerBar(QStringLiteral("Protein analysis"));
    BtnPRINT = protein::namedButton(QStringLiteral("BtnPRINT"), QStringLiteral("Print"), true);
    ButtonCERRAR = protein::namedButton(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"), true);
    auto *header = new QHBoxLayout;
    header->addWidget(Cabecera, 1);
    header->addWidget(BtnPRINT);
    header->addWidget(ButtonCERRAR);
    body()->addLayout(header);

    Edit7 = valueBox("Edit7");
    body()->addWidget(Edit7);

    // Columns of 83 and rows of 21 pixels give a minimum of 4 × 83 + 4 = 336 by 22 × 21 + 4 = 466
    // pixels; cells are read-only.
    StringGrid1 = new QTableWidget(22, 4);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setFont(platform::pixelFont(QStringLiteral("Verdana"), 11));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(83);
    StringGrid1->verticalHeader()->setDefaultSectionSize(21);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setMinimumSize(4 * 83 + 4, 22 * 21 + 4);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    AdvSmoothLabel3 = readoutLabel(QStringLiteral("AdvSmoothLabel3"), QStringLiteral("Total number of amino acids"));
    AdvSmoothLabel1 = readoutLabel(QStringLiteral("AdvSmoothLabel1"), QStringLiteral("Total molecular weight (Da)"));
    AdvSmoothLabel2 = readoutLabel(QStringLiteral("AdvSmoothLabel2"), QStringLiteral("Other characters"));
    Label3 = readoutLabel(QStringLiteral("Label3"), QStringLiteral("Stops/*"), QStringLiteral("red"));
    Edit1 = valueBox("Edit1");
    Edit2 = valueBox("Edit2");
    Edit6 = valueBox("Edit6");
    Edit3 = valueBox("Edit3");
    auto *totals = new QGridLayout;
    // Each label goes in column 0 and its box in column 1 of the same grid row, rows 0 to 3 in
    // this order.
    const struct {
        QLabel *label;
        QLineEdit *box;
    } rows[]
        = { { AdvSmoothLabel3, Edit1 }, { AdvSmoothLabel1, Edit2 }, { AdvSmoothLabel2, Edit6 }, { Label3, Edit3 } };
    int r = 0;
    for (const auto &row : rows) {
        totals->addWidget(row.label, r, 0);
        totals->addWidget(row.box, r, 1);
        ++r;
    }

    buildChart();
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidget(Image1);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setMinimumHeight(kPictureSize.height() / 2);

    auto *right = new QVBoxLayout;
    right->addLayout(totals);
    // The chart takes twice the picture's share of the spare height.
    right->addWidget(Chart1, 2);
    right->addWidget(ScrollBox1, 1);
    auto *main = new QHBoxLayout;
    main->addWidget(StringGrid1);
    main->addLayout(right, 1);
    body()->addLayout(main, 1);

    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm19::ButtonCERRARClick);
    // The print result is dropped; a click only prints.
    connect(BtnPRINT, &QPushButton::clicked, this, [this] { Print1Click(); });
    startUp();
    // The table keeps room for its four columns.
    StringGrid1->setMinimumWidth(4 * 83 + StringGrid1->verticalScrollBar()->sizeHint().width() + 4);
    // Lowers the 220-pixel minimum height set in buildChart to 200.
    Chart1->setMinimumSize(320, 200);
    // Enter anywhere re-runs the analysis; the key still reaches its control.
    installEventFilter(this);
    // The filter reaches only widgets that exist at this point, which is after every widget above
    // has been built.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

TForm19::~TForm19() = default;

// Makes one bar set with a bar for each letter of kResidueOrder, on a category axis below and an
// integer value axis on the left, and puts the view into Chart1.
void TForm19::buildChart()
{
    auto *chart = new QChart;
    auto *series = new QBarSeries;
    // The legend names what the bars count, not the series.
    Series2 = new QBarSet(platform::text(kResidues));
    Series2->setObjectName(QStringLiteral("Series2"));
    Series2->setColor(Qt::blue);
    Series2->setLabelColor(Qt::black);
    series->append(Series2);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsPrecision(12);
    chart->addSeries(series);
    auto *categories = new QBarCategoryAxis;
    for (const QChar c : protein::kResidueOrder)
        categories->append(QString(c));
    auto *values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
    chart->setBackgroundBrush(Qt::white);
    // The chart's own texts keep a small fixed size, so the 20 letters fit
    // under their bars on a small screen.
    categories->setLabelsFont(platform::pixelFont(QStringLiteral("Verdana"), 10));
    values->setLabelsFont(platform::pixelFont(QStringLiteral("Verdana"), 10));
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    Series2->setLabelFont(platform::pixelFont(QStringLiteral("Verdana"), 10));
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->legend()->setFont(platform::pixelFont(QStringLiteral("Verdana"), 9));
    Chart1 = new QChartView(chart);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setMinimumSize(320, 220);
}

// Each run starts by emptying the counts, bars, legend and table, so nothing from an earlier text
// survives a shorter or empty one.
void TForm19::BitANALYZEClick()
{
    ListBox1.clear();
    Series2->remove(0, Series2->count());
    Series2->setLabel(platform::text(kResidues));
    StringGrid1->clearContents();

    // A fresh model is used for each run, and the rewritten text replaces RichEdit1 before
    // counting.
    ClaseSecuencia model;
    RichEdit1 = protein::analysisText(RichEdit1, model);
    const protein::Composition composition = protein::countComposition(RichEdit1);
    Edit6->setText(QString::number(composition.others));
    Edit1->setText(QString::number(composition.total()));
    qsizetype highest = 0;
    // Bars follow the order of composition.counts, one per residue, while highest tracks the
    // tallest.
    for (const qsizetype c : composition.counts) {
        Series2->append(double(c));
        highest = std::max(highest, c);
    }
    // A 15% headroom above the tallest bar keeps its outside label in view: highest 40 gives a
    // range of 0 to 46. With no residues the range is 0 to 1 rather than empty.
    if (const auto axes = Chart1->chart()->axes(Qt::Vertical); !axes.isEmpty())
        axes.first()->setRange(0.0, std::max(1.0, double(highest) * 1.15));

    if (composition.total() == 0) {
        // Nothing to weigh: the stops, weight and picture of an earlier run
        // would describe another text, so they go too.
        Edit3->clear();
        Edit2->clear();
        Picture = QImage();
        Image1->clear();
        return;
    }
    // ListBox1 is filled only for a non-empty protein, so after an empty run it stays empty.
    for (const qsizetype c : composition.counts)
        ListBox1 << QString::number(c);
    Edit3->setText(QString::number(composition.stops));
    // Table texts follow the program's language at the time of the run.
    const auto table = protein::analysisTable(composition, platform::spanish());
    for (int row = 0; row < table.size(); ++row)
        for (int col = 0; col < table[row].size(); ++col)
            StringGrid1->setItem(row, col, new QTableWidgetItem(table[row][col]));
    Edit2->setText(protein::molecularWeightText(composition));
    drawPicture(composition);
}

// Keeps one bitmap across runs. It is made and painted white only when null, that is on the first
// run or after an empty analysis cleared it. The display list for its size is then painted onto it
// and shown.
void TForm19::drawPicture(const protein::Composition &composition)
{
    if (Picture.isNull()) {
        Picture = QImage(kPictureSize, QImage::Format_RGB32);
        Picture.fill(Qt::white);
    }
    QPainter painter(&Picture);
    platform::paintDisplayList(painter, protein::compositionPicture(composition, Picture.width(), Picture.height()));
    painter.end();
    Image1->setPixmap(QPixmap::fromImage(Picture));
}

// Takes the program's language for this window's texts.
void TForm19::ButtonIDIOMAClick()
{
    takeLanguage();
}

// Rebuilds the report from what the table shows now, so it prints the last analysis; a cell that
// was never set prints as an empty string.
bool TForm19::Print1Click()
{
    QList<QStringList> table;
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < StringGrid1->columnCount(); ++col) {
            const QTableWidgetItem *item = StringGrid1->item(row, col);
            cells << (item ? item->text() : QString());
        }
        table << cells;
    }
    // The header fields go in this order: path, total residues, weight, other characters.
    const QStringList lines = protein::analysisReport(
        { Edit7->text(), Edit1->text(), Edit2->text(), Edit6->text() }, table, platform::spanish());
    platform::fillReport(*RichEdit2, lines, platform::ReportStyle { platform::courierFont(15), 0 });
    const bool printed
        = platform::printDocument(this, *RichEdit2, protein::kAnalysisReportTitle.toString(), QPageLayout::Portrait);
    // BtnPRINT is a toggle button, so it is unchecked again whether or not printing went ahead.
    BtnPRINT->setChecked(false);
    return printed;
}

void TForm19::ButtonCERRARClick()
{
    // The protein text is dropped before the window is released.
    RichEdit1.clear();
    platform::releaseWindow(this);
}

bool TForm19::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // With every child filtered, one key press can reach several filters as it passes to
        // parents. Accepting it only for the window itself or the focus widget runs the analysis
        // once per press.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (watched == this || watched == focusWidget()))
            BitANALYZEClick();
    }
    // The event is never consumed here, so the control still gets Enter.
    return ToolWindow::eventFilter(watched, event);
}

// Takes the window openWindow gives for Form19, shows the path in Edit7, stores the text and
// analyses it at once.
TForm19 *TForm19::open(const QString &text, const QString &path)
{
    TForm19 *w = platform::openWindow(Form19);
    w->Edit7->setText(path);
    w->RichEdit1 = text;
    w->BitANALYZEClick();
    return w;
}
