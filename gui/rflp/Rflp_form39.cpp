#include "gui/rflp/Rflp_form39.h"

#include "core/rflp/rflpresult.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/restriction/cataloguelist.h"
#include "gui/rflp/RestrictionMulti_form58.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

QPointer<TForm39> Form39;

TForm39::TForm39(QWidget *parent)
    : ToolWindow(QStringLiteral("RFLP"), parent)
{
    Cabecera = new QLabel(QStringLiteral("Restriction fragment length polymorphism"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Panel12 = new QFrame;
    Panel12->setObjectName(QStringLiteral("Panel12"));
    RichEdit3 = new QTextEdit;
    RichEdit3->setObjectName(QStringLiteral("RichEdit3"));
    ButCLEARAllEnzymes = new QPushButton(QStringLiteral("Clear All Enzymes"));
    ButCLEARAllEnzymes->setObjectName(QStringLiteral("ButCLEARAllEnzymes"));
    ButSELECTALLEnzymes = new QPushButton(QStringLiteral("Select All Enzymes"));
    ButSELECTALLEnzymes->setObjectName(QStringLiteral("ButSELECTALLEnzymes"));
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    RichEdit3->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit3->document()->setDefaultFont([] {
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(15);
        return f;
    }());
    BitBtn1 = new QPushButton(QStringLiteral("RFLP MultiSequence"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    CheckListBox1 = new QListWidget;
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    yarwick::restriction::fillCatalogueCheckList(CheckListBox1, true);
    body()->addWidget(Cabecera);
    body()->addWidget(Panel12);
    auto *columns = new QHBoxLayout;
    columns->addWidget(RichEdit3, 1);
    auto *enzymes = new QVBoxLayout;
    enzymes->addWidget(BitBtn1);
    enzymes->addWidget(ButSELECTALLEnzymes);
    enzymes->addWidget(ButCLEARAllEnzymes);
    enzymes->addWidget(CheckListBox1, 1);
    columns->addLayout(enzymes);
    body()->addLayout(columns, 1);
    body()->addWidget(ProgressBar1);
    connect(ButCLEARAllEnzymes, &QPushButton::clicked, this, &TForm39::ButCLEARAllEnzymesClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm39::BitBtn1Click);
    connect(ButSELECTALLEnzymes, &QPushButton::clicked, this, &TForm39::ButSELECTALLEnzymesClick);
}

void TForm39::ButCLEARAllEnzymesClick()
{
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
}

void TForm39::BitBtn1Click()
{
    // Nothing is handed over: the new window has its own inputs and language.
    TForm58 *multi = yarwick::platform::createCurrent(Form58);
    multi->show();
}

void TForm39::ButSELECTALLEnzymesClick()
{
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(Qt::Checked);
}

void TForm39::Button3Click()
{
    using namespace yarwick::rflp;
    ProgressBar1->show();
    QList<Qt::CheckState> states;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        states << CheckListBox1->item(i)->checkState();
    // Entries handed over grayed take part like checked ones.
    const EnzymeSelection selection = selectionFromStates(states);
    const AlignedRows rows { RichEdit6, RichEdit7, RichEdit8 };
    SiteList list { ListBox2, ListBox1 };
    RflpHits hits { RichEdit14, RichEdit15 };
    for (int n = 4; n <= 8; ++n) {
        appendSiteTable(n, selection, SiteWindow::Rflp, list);
        windowSearch(n, rows, list, hits);
        ProgressBar1->setValue(10 * n);
    }
    interruptedSearch(rows, selection, hits);
    ListBox2 = list.sites;
    ListBox1 = list.labels;
    RichEdit14 = hits.a;
    RichEdit15 = hits.b;
    ButtonEscribirClick();
}

void TForm39::ButtonEscribirClick()
{
    using namespace yarwick::rflp;
    ProgressBar1->setValue(60);
    const RflpResult result = rflpResultText({ RichEdit6, RichEdit7, RichEdit8 }, { RichEdit14, RichEdit15 });
    RichEdit17 = result.numberRuler;
    // One edit block: the whole text is laid out once, in two colours.
    RichEdit3->clear();
    QTextCursor cursor(RichEdit3->document());
    cursor.beginEditBlock();
    QTextCharFormat black, red;
    black.setForeground(Qt::black);
    red.setForeground(Qt::red);
    for (std::size_t k = 0; k < result.lines.size(); ++k) {
        if (k > 0)
            cursor.insertBlock();
        cursor.insertText(result.lines[k].text, result.lines[k].red ? red : black);
    }
    cursor.endEditBlock();
    if (result.noDifferences)
        yarwick::platform::inform(QStringLiteral("Yarwick"), QStringLiteral("NO RESTRICTION DIFFERENCES WHERE FOUND"));
    RichEdit8.clear();
    RichEdit14.clear();
    RichEdit15.clear();
    ListBox1.clear();
    ListBox2.clear();
    ButCLEARAllEnzymesClick();
    ProgressBar1->hide();
}
