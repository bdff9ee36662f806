/*
 * Shows two primers, sense and antisense, and for each one computes its length, GC content,
 * molecular weight, base counts and two melting temperatures, along with three complementarity
 * diagrams: one for each primer against itself and one between the two. The figures and diagrams
 * come from the core oligo functions. Other windows hand primers in through takePrimers, which
 * fills the fields and runs the analysis at once. Printing reads the fields and lists back into
 * three reports. The language step renames the window's captions and both panels' labels by object
 * name.
 */
#include "gui/primers/OligoAnalysis_form26.h"

#include "core/primers/oligo.h"
#include "gui/platform/language.h"
#include "gui/platform/layouting.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <utility>

using namespace yarwick;
using platform::layouting::named;

// Holds the single window that open() hands out through platform::openWindow; as a QPointer it
// reads null once that window is destroyed.
QPointer<TForm26> Form26;

namespace {

constexpr QSize kDesignedSize(1280, 810);

const QString kDesignCaption = QStringLiteral("Yarwick-PRIMER DESIGN");

// Fields are read-only by default; only the two primer entry fields are built with readOnly false,
// so every figure and position field is for display only.
QLineEdit *field(QWidget *owner, const char *name, bool readOnly = true)
{
    auto *e = named<QLineEdit>(name, owner);
    e->setReadOnly(readOnly);
    return e;
}

// Uses a bold 13-point Courier font, which is fixed-width, so the paired bases of a diagram stay
// in their columns; a horizontal scroll bar appears instead of cutting long lines.
QListWidget *diagramList(QWidget *owner, const char *name)
{
    auto *l = new QListWidget(owner);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = platform::courierFont(13);
    f.setBold(true);
    l->setFont(f);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return l;
}

// The panel's own labels, kept for the Spanish step.
struct PanelLabels {
    QLabel *length, *gc, *weight, *tm, *basic, *salt;
};

// Matches fields to the nine texts by position, in the order below. For example, the sense panel
// passes Edit2..Edit10, so Edit5..Edit8 get the A, G, C and T counts and Edit9 and Edit10 get the
// two Tm values.
void showFigures(const primers::OligoFigures &f, std::initializer_list<QLineEdit *> fields)
{
    // Order: length, GC, weight, A, G, C, T, Tm basic, Tm salt.
    const QString texts[] = { f.length, f.gc, f.weight, f.aText, f.gText, f.cText, f.tText, f.tmBasic, f.tmSalt };
    int i = 0;
    for (QLineEdit *e : fields)
        e->setText(texts[i++]);
}

// Replaces the list's lines rather than appending, so each analysis shows only its own diagram.
void fillList(QListWidget *list, const QStringList &lines)
{
    list->clear();
    list->addItems(lines);
}

// Reads the item texts in row order; the print step uses it to turn each diagram back into report
// lines.
QStringList listLines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Spanish caption for each object name; the middle entry is empty in every row. The panel labels
// are not listed here; ButtonIDIOMA renames them.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", {}, u"Análisis de oligos" },
    { u"BtnAnalysis", {}, u"Análisis" },
    { u"AdvSmoothLabel3", {}, u"Autocomplementaridad del cebador sentido" },
    { u"AdvSmoothLabel5", {}, u"Complementaridad entre los dos cebadores" },
    { u"AdvSmoothLabel4", {}, u"Autocomplementaridad del cebador antisentido" },
    { u"AdvSmoothLabel1", {}, u"Sentido" },
    { u"AdvSmoothLabel2", {}, u"Antisentido" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"BtnPRINT", {}, u"Imprimir" },
};

// Describes the window to ToolWindow: its English and Spanish captions, the caption table, the
// designed size, and that it opens maximized.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Oligo analysis"),
    .spanishCaption = QStringLiteral("Análisis de oligo"),
    .captions = kCaptions,
    .designedSize = kDesignedSize,
    .fit = platform::stagedFit<80>,
    .showing = platform::Showing::Maximized,
};

} // namespace

// Lays out a header row, then the two primer panels on the left and the three diagram lists on the
// right, wiring the buttons at the end.
TForm26::TForm26(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    setObjectName(QStringLiteral("Form26"));
    auto *top = new QHBoxLayout;
    Cabecera = named<QLabel>("Cabecera", QStringLiteral("Oligonucleotide analysis"), this);
    QFont headerFont = Cabecera->font();
    headerFont.setPointSize(headerFont.pointSize() + 6);
    headerFont.setBold(true);
    Cabecera->setFont(headerFont);
    BtnAnalysis = named<QPushButton>("BtnAnalysis", QStringLiteral("Analysis"), this);
    BtnReset = named<QPushButton>("BtnReset", QStringLiteral("Reset"), this);
    BtnPRINT = named<QPushButton>("BtnPRINT", QStringLiteral("Print"), this);
    ButtonCERRAR = named<QPushButton>("ButtonCERRAR", QStringLiteral("Close"), this);
    // Reset stays hidden until an analysis with an antisense primer swaps it in for Analysis.
    BtnReset->hide();
    top->addWidget(Cabecera, 1);
    top->addWidget(BtnPRINT);
    top->addWidget(ButtonCERRAR);
    body()->addLayout(top);

    auto *middle = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    // Builds one primer panel. The results array must be ordered length, GC, weight, A, G, C, T,
    // Tm basic, Tm salt: the grid places entries 0..2 in rows 2..4, entries 3..6 beside the base
    // letters, and entries 7 and 8 in rows 7 and 8, the same order that showFigures fills.
    auto panel = [this, left](QLabel *&title, const QString &caption, const char *titleName, QLineEdit *&primer,
                     const char *primerName, QLineEdit *&position, const char *positionName,
                     std::array<QLineEdit **, 9> results, std::array<const char *, 9> names) {
        title = named<QLabel>(titleName, caption, this);
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        left->addWidget(title);
        auto *grid = new QGridLayout;
        primer = field(this, primerName, false);
        primer->setFont(platform::courierFont(14));
        grid->addWidget(new QLabel(QStringLiteral("5\u00B4"), this), 0, 0);
        grid->addWidget(primer, 0, 1, 1, 4);
        grid->addWidget(new QLabel(QStringLiteral("3\u00B4"), this), 0, 5);
        auto *posLabel = new QLabel(QStringLiteral("Position in sequence:"), this);
        auto *bpLabel = new QLabel(QStringLiteral("bp"), this);
        position = field(this, positionName);
        grid->addWidget(posLabel, 1, 1);
        grid->addWidget(position, 1, 2);
        grid->addWidget(bpLabel, 1, 3);
        // Collects both panels' position label, bp label and field, so showPositions toggles all
        // six together.
        m_positionControls << posLabel << bpLabel << position;
        for (int i = 0; i < 9; ++i)
            *results[i] = field(this, names[i]);
        // Both panels create labels under the same object names, so the language step finds two of
        // each.
        PanelLabels labels { named<QLabel>("LabelLength", QStringLiteral("Length"), this),
            named<QLabel>("LabelGC", QStringLiteral("GC content"), this),
            named<QLabel>("LabelWeight", QStringLiteral("Molecular weight"), this),
            named<QLabel>("LabelTm", QStringLiteral("Melting temperature (Tm)"), this),
            named<QLabel>("LabelBasic", QStringLiteral("basic"), this),
            named<QLabel>("LabelSalt", QStringLiteral("salt (50 mM Na)"), this) };
        grid->addWidget(labels.length, 2, 1);
        grid->addWidget(*results[0], 2, 2);
        grid->addWidget(labels.gc, 3, 1);
        grid->addWidget(*results[1], 3, 2);
        grid->addWidget(labels.weight, 4, 1);
        grid->addWidget(*results[2], 4, 2);
        const char *bases[] = { "A", "G", "C", "T" };
        for (int i = 0; i < 4; ++i) {
            grid->addWidget(new QLabel(QString::fromLatin1(bases[i]), this), 2 + i, 3);
            grid->addWidget(*results[3 + i], 2 + i, 4);
        }
        grid->addWidget(labels.tm, 6, 1);
        grid->addWidget(labels.basic, 7, 1);
        grid->addWidget(*results[7], 7, 2);
        grid->addWidget(labels.salt, 8, 1);
        grid->addWidget(*results[8], 8, 2);
        left->addLayout(grid);
    };
    panel(AdvSmoothLabel1, QStringLiteral("Sense"), "AdvSmoothLabel1", Edit1, "Edit1", Edit22, "Edit22",
        { &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10 },
        { "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10" });
    // The antisense fields are passed out of numeric order: Edit11, Edit13 and Edit14 take length,
    // GC and weight, Edit17..Edit20 take the bases, and Edit15 and Edit16 take the two Tm values.
    panel(AdvSmoothLabel2, QStringLiteral("Antisense"), "AdvSmoothLabel2", Edit12, "Edit12", Edit23, "Edit23",
        { &Edit11, &Edit13, &Edit14, &Edit17, &Edit18, &Edit19, &Edit20, &Edit15, &Edit16 },
        { "Edit11", "Edit13", "Edit14", "Edit17", "Edit18", "Edit19", "Edit20", "Edit15", "Edit16" });
    // A handed-over position names where that primer lies; a primer the user
    // types has no position, so the field is emptied rather than shown and
    // printed beside the wrong primer.
    for (const auto &[primer, position] : { std::pair { Edit1, Edit22 }, std::pair { Edit12, Edit23 } })
        connect(primer, &QLineEdit::textEdited, position, &QLineEdit::clear);
    left->addStretch(1);
    auto *analysisRow = new QHBoxLayout;
    analysisRow->addWidget(BtnAnalysis);
    analysisRow->addWidget(BtnReset);
    analysisRow->addStretch(1);
    left->addLayout(analysisRow);
    middle->addLayout(left, 2);

    auto *right = new QVBoxLayout;
    AdvSmoothLabel3 = named<QLabel>("AdvSmoothLabel3", QStringLiteral("Self complementarity of sense primer"), this);
    ListBox1 = diagramList(this, "ListBox1");
    AdvSmoothLabel5 = named<QLabel>("AdvSmoothLabel5", QStringLiteral("Complementarity between the 2 primers"), this);
    ListBox3 = diagramList(this, "ListBox3");
    AdvSmoothLabel4
        = named<QLabel>("AdvSmoothLabel4", QStringLiteral("Self complementarity of antisense primer"), this);
    ListBox2 = diagramList(this, "ListBox2");
    for (QWidget *w : { (QWidget *)AdvSmoothLabel3, (QWidget *)ListBox1, (QWidget *)AdvSmoothLabel5,
             (QWidget *)ListBox3, (QWidget *)AdvSmoothLabel4, (QWidget *)ListBox2 })
        right->addWidget(w);
    middle->addLayout(right, 3);
    body()->addLayout(middle, 1);

    // Positions stay hidden until takePrimers is called with withPositions set.
    showPositions(false);

    connect(BtnAnalysis, &QPushButton::clicked, this, &TForm26::BtnAnalysisClick);
    connect(BtnReset, &QPushButton::clicked, this, &TForm26::BtnResetClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &TForm26::BtnPRINTClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm26::ButtonCERRARClick);
    // The language step is handed to startUp rather than run inside the constructor.
    startUp([this] { ButtonIDIOMA(); });
}

void TForm26::BtnPANTALLA()
{
    fitToShape();
}

// Shows or hides the position controls collected from both panels.
void TForm26::showPositions(bool visible)
{
    for (QWidget *w : std::as_const(m_positionControls))
        w->setVisible(visible);
}

TForm26 *TForm26::open()
{
    return platform::openWindow(Form26);
}

// Without withPositions, the position fields and their visibility are left as they were. Either
// way, the analysis runs straight after the primers are written.
void TForm26::takePrimers(const QString &sense, const QString &antisense, const QString &sensePosition,
    const QString &antisensePosition, bool withPositions)
{
    Edit1->setText(sense);
    Edit12->setText(antisense);
    if (withPositions) {
        Edit22->setText(sensePosition);
        Edit23->setText(antisensePosition);
        showPositions(true);
    }
    BtnAnalysisClick();
}

// When both primers are empty, the message is shown but the method still goes on to clear the two
// self-complementarity lists. Each primer is otherwise analysed only if present.
void TForm26::BtnAnalysisClick()
{
    if (Edit1->text().isEmpty() && Edit12->text().isEmpty()) {
        platform::inform(QStringLiteral("Yarwick-RESTRICTION"),
            QStringLiteral("Either, select primers in the PRIMERS FORM or write sequences of primers"));
        BtnAnalysis->show();
        BtnReset->hide();
    }
    bool valid = true;
    ListBox1->clear();
    if (!Edit1->text().isEmpty()) {
        // Blanks are stripped and written back, so the field shows exactly the text that was
        // analysed and later printed.
        Edit1->setText(primers::withoutBlanks(Edit1->text()));
        const primers::OligoFigures f = primers::oligoFigures(Edit1->text());
        // An invalid sense primer still has its figures shown, but its diagram is skipped, and the
        // flag also holds back the antisense figures and diagram below.
        if (!f.valid) {
            platform::inform(kDesignCaption, QStringLiteral("One caption is not A,G,C,T. Please, check and remove"));
            valid = false;
        }
        showFigures(f, { Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10 });
        if (valid)
            fillList(ListBox1, primers::senseSelfDiagram(Edit1->text()));
    }
    ListBox2->clear();
    if (!Edit12->text().isEmpty()) {
        // Once an antisense primer is present, Analysis gives way to Reset.
        BtnAnalysis->hide();
        BtnReset->show();
        Edit12->setText(primers::withoutBlanks(Edit12->text()));
        const primers::OligoFigures f = primers::oligoFigures(Edit12->text());
        if (!f.valid) {
            platform::inform(kDesignCaption, QStringLiteral("One caption is not A,G,C,T"));
            valid = false;
        }
        // A refused sense primer stops the antisense figures of this run; the
        // fields are blanked so that an earlier primer's figures do not pass
        // for this one's.
        const primers::OligoFigures shown = valid ? f : primers::oligoFigures(QString());
        showFigures(shown, { Edit11, Edit13, Edit14, Edit17, Edit18, Edit19, Edit20, Edit15, Edit16 });
        if (valid)
            fillList(ListBox2,
                primers::complementarityDiagram(Edit12->text(), Edit12->text(), primers::kAntisenseSelfClose));
    }
    // The cross diagram needs both primers and is drawn with the cross-complementarity closeness
    // setting, not the antisense self one.
    if (!Edit12->text().isEmpty() && !Edit1->text().isEmpty()) {
        BtnAnalysis->hide();
        BtnReset->show();
        fillList(ListBox3, primers::complementarityDiagram(Edit1->text(), Edit12->text(), primers::kCrossClose));
    }
}

// Clears every line edit of the window, including both primers and the position fields, then
// empties all three diagrams.
void TForm26::BtnResetClick()
{
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    ListBox1->clear();
    ListBox2->clear();
    ListBox3->clear();
    BtnAnalysis->show();
}

// Builds each panel's printed texts from its fields and diagram, then prints three reports in
// portrait.
void TForm26::BtnPRINTClick()
{
    // The v order here differs from showFigures: length, GC, weight, Tm basic, Tm salt, then A, G,
    // C, T. So the sense call below passes Edit9 and Edit10 fourth and fifth, and Edit5..Edit8
    // after them.
    auto panel = [](QLineEdit *seq, QLineEdit *pos, std::array<QLineEdit *, 9> v, QListWidget *list) {
        primers::OligoPanelTexts p;
        p.sequence = seq->text();
        p.position = pos->text();
        p.length = v[0]->text();
        p.gc = v[1]->text();
        p.weight = v[2]->text();
        p.tmBasic = v[3]->text();
        p.tmSalt = v[4]->text();
        p.a = v[5]->text();
        p.g = v[6]->text();
        p.c = v[7]->text();
        p.t = v[8]->text();
        p.diagram = listLines(list);
        return p;
    };
    const primers::OligoPanelTexts sense
        = panel(Edit1, Edit22, { Edit2, Edit3, Edit4, Edit9, Edit10, Edit5, Edit6, Edit7, Edit8 }, ListBox1);
    const primers::OligoPanelTexts antisense
        = panel(Edit12, Edit23, { Edit11, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20 }, ListBox2);
    // The line under the antisense heading carries the range sign of the
    // primer window's GC range; it is the same sign whichever window is open.
    const QList<QStringList> reports
        = primers::oligoReports(sense, antisense, listLines(ListBox3), QStringLiteral("        \u00B1"));
    // Makes one document per report; the documents live on the stack, so they stay valid only
    // until printDocuments returns.
    QTextDocument docs[3];
    const QTextDocument *list[3];
    for (int i = 0; i < 3; ++i) {
        platform::fillReport(docs[i], reports[i], 10);
        list[i] = &docs[i];
    }
    platform::printDocuments(this, list, QStringLiteral("Print"), QPageLayout::Portrait);
}

// Gives the window back through platform::releaseWindow rather than closing it directly.
void TForm26::ButtonCERRARClick()
{
    platform::releaseWindow(this);
}

// Does nothing unless takeLanguage reports a switch. It then renames the panel labels by object
// name; findChildren returns both panels' copies of each name.
void TForm26::ButtonIDIOMA()
{
    if (!takeLanguage())
        return;
    const std::pair<const char *, const char *> panelTexts[] = {
        { "LabelLength", "Longitud" },
        { "LabelGC", "Contenido GC" },
        { "LabelWeight", "Peso molecular" },
        { "LabelTm", "Temperatura de fundido" },
        { "LabelBasic", "base" },
        { "LabelSalt", "sal (50 mM Na)" },
    };
    for (const auto &[name, text] : panelTexts)
        for (QLabel *l : findChildren<QLabel *>(QString::fromLatin1(name)))
            l->setText(QString::fromUtf8(text));
}
