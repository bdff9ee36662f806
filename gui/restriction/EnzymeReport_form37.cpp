/*
 * Shows one enzyme report in a report window: the selected, cutting and non-cutting counts and the
 * two entry lists. open gets the companion window through openCompanion for the opener, then
 * showReport copies the report into m_report and into the widgets. Printing later reads m_report,
 * not the widgets, and takes the source text from the opener when there is one. The two tristate
 * check boxes sit beside the counts, and their click handlers force each of them into a fixed
 * state.
 */
#include "gui/restriction/EnzymeReport_form37.h"

#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/restriction/captiontables.h"
#include "gui/restriction/companions.h"
#include "gui/restriction/reportwindows.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

// Guarded pointer to the current report window; QPointer makes it null once that window is
// destroyed.
QPointer<TForm37> Form37;

using namespace yarwick;
namespace rs = yarwick::restriction;
namespace rw = yarwick::restriction::reportwindows;

namespace {

// A read-only count box in 16-pixel navy Verdana, shared by all three counts.
QLineEdit *countField(const QString &name)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setReadOnly(true);
    platform::styleWidget(e, platform::pixelFont(QStringLiteral("Verdana"), 16), QStringLiteral("color: navy;"));
    return e;
}

} // namespace

TForm37::TForm37(QWidget *parent)
    : ReportWindow(rs::kReportWindowTitle, rs::enzymeReportCaptions(), QSize(649, 688), parent)
{
    buildControls();
    startUp();
}

TForm37 *TForm37::open(rs::RestrictionTarget *opener, const rs::EnzymeReport &report)
{
    TForm37 *w = rs::openCompanion(Form37, opener);
    // The report is shown only after the window exists, because showReport writes into its
    // controls.
    w->showReport(report);
    return w;
}

void TForm37::buildControls()
{
    setStyleSheet(QStringLiteral("TForm37 { background: white; }"));
    centralWidget()->setStyleSheet(QStringLiteral("background: white;"));

    AdvSmoothLabel4 = rw::caption(QStringLiteral("AdvSmoothLabel4"), QStringLiteral("Enzymes report"), 29);
    AdvSmoothLabel4->setStyleSheet(platform::headerBandSheet());
    ButtonCLOSE = new QPushButton(QStringLiteral("Close"));
    ButtonCLOSE->setObjectName(QStringLiteral("ButtonCLOSE"));
    ButtonPRINT = new QPushButton(QStringLiteral("Print"));
    ButtonPRINT->setObjectName(QStringLiteral("ButtonPRINT"));
    // Both buttons are checkable, and each handler unchecks its own button, so the pressed look
    // lasts only while the handler runs.
    for (QPushButton *b : { ButtonCLOSE, ButtonPRINT }) {
        b->setCheckable(true);
        b->setMinimumSize(162, 40);
    }
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(ButtonCLOSE);
    buttons->addWidget(ButtonPRINT);
    auto *head = new QHBoxLayout;
    head->addWidget(AdvSmoothLabel4, 1, Qt::AlignTop);
    head->addLayout(buttons);
    body()->addLayout(head);

    auto *total = new QFrame;
    total->setObjectName(QStringLiteral("Bevel1"));
    total->setFrameShape(QFrame::Panel);
    total->setFrameShadow(QFrame::Raised);
    AdvSmoothLabel3
        = rw::caption(QStringLiteral("AdvSmoothLabel3"), QStringLiteral("Total number of selected enzymes:"), 16);
    Edit5 = countField(QStringLiteral("Edit5"));
    auto *totalRow = new QHBoxLayout(total);
    totalRow->addWidget(AdvSmoothLabel3, 1);
    totalRow->addWidget(Edit5);
    body()->addWidget(total);

    Panel12 = new QFrame;
    Panel12->setObjectName(QStringLiteral("Panel12"));
    auto *columns = new QGridLayout(Panel12);
    AdvSmoothLabel2 = rw::caption(QStringLiteral("AdvSmoothLabel2"), QStringLiteral("Did not cut the sequence"), 16);
    Edit7 = countField(QStringLiteral("Edit7"));
    CheckBox1 = new QCheckBox;
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // CheckBox1 starts checked and CheckBox2 partially checked; after any click their handlers pin
    // them to partially checked and checked.
    CheckBox1->setTristate(true);
    CheckBox1->setCheckState(Qt::Checked);
    ListBox1 = new rw::LineList(QStringLiteral("ListBox1"), 13);
    AdvSmoothLabel5 = rw::caption(QStringLiteral("AdvSmoothLabel5"), QStringLiteral("Cut the sequence"), 16);
    Edit6 = countField(QStringLiteral("Edit6"));
    CheckBox2 = new QCheckBox;
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setTristate(true);
    CheckBox2->setCheckState(Qt::PartiallyChecked);
    ListBox3 = new rw::LineList(QStringLiteral("ListBox3"), 13);

    // Builds one row per column: the count, then its check box, then a stretch that pushes both to
    // the left.
    const auto column = [](QLineEdit *count, QCheckBox *legend) {
        auto *row = new QHBoxLayout;
        row->addWidget(count);
        row->addWidget(legend);
        row->addStretch(1);
        return row;
    };
    // The left column is the not-cut side (Edit7, ListBox1) and the right column is the cut side
    // (Edit6, ListBox3).
    columns->addWidget(AdvSmoothLabel2, 0, 0);
    columns->addLayout(column(Edit7, CheckBox1), 1, 0);
    columns->addWidget(ListBox1, 2, 0);
    columns->addWidget(AdvSmoothLabel5, 0, 1);
    columns->addLayout(column(Edit6, CheckBox2), 1, 1);
    columns->addWidget(ListBox3, 2, 1);
    columns->setHorizontalSpacing(40);
    // The stretch factor of 1 gives this panel the window's spare height, so the two lists grow
    // with the window.
    body()->addWidget(Panel12, 1);

    connect(ButtonCLOSE, &QPushButton::clicked, this, &TForm37::ButtonCLOSEClick);
    connect(ButtonPRINT, &QPushButton::clicked, this, &TForm37::ButtonPRINTClick);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm37::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm37::CheckBox2Click);
}

void TForm37::showReport(const rs::EnzymeReport &report)
{
    // The whole report is kept so that a later print uses the report as shown, with the same
    // selected count and the same lists.
    m_report = report;
    Edit5->setText(QString::number(report.selected));
    Edit6->setText(QString::number(report.cut));
    Edit7->setText(QString::number(report.notCut));
    ListBox1->setLines(report.notCutList);
    ListBox3->setLines(report.cutList);
}

void TForm37::ButtonPRINTClick()
{
    // The header names the source of the window this report was made from,
    // even when another restriction window is the current one by now.
    const QString source = Opener ? Opener->sourceText() : QString();
    // The print lines come from m_report, with the selected count passed as text; the source is
    // empty when the opener is gone.
    RPrint
        = rs::enzymeReportPrintLines(source, QString::number(m_report.selected), m_report.notCutList, m_report.cutList);
    QTextDocument document;
    platform::fillReport(document, RPrint);
    const bool printed
        = platform::printDocument(this, document, rs::kReportPrintTitle.toString(), QPageLayout::Portrait);
    // The button is unchecked whether or not the print went through.
    ButtonPRINT->setChecked(false);
    // RPrint is cleared only after a successful print; a cancelled or failed print leaves the last
    // lines in it.
    if (printed)
        RPrint.clear();
}

void TForm37::ButtonCLOSEClick()
{
    // The three counts and the cut list are emptied before the window closes.
    ButtonCLOSE->setChecked(false);
    Edit5->clear();
    Edit6->clear();
    Edit7->clear();
    ListBox3->clear();
    close();
}

void TForm37::CheckBox1Click()
{
    // Whatever state the click produced, CheckBox1 ends partially checked, so the user's toggle
    // never shows.
    CheckBox1->setCheckState(Qt::PartiallyChecked);
}

void TForm37::CheckBox2Click()
{
    // Likewise, CheckBox2 always ends checked after a click.
    CheckBox2->setCheckState(Qt::Checked);
}
