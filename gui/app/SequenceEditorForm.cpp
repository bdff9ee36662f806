#include "app/SequenceEditorForm.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QFont courier(int pixels)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(pixels);
    return f;
}

QFrame *panel(const QString &name, const QString &style)
{
    auto *p = new QFrame;
    p->setObjectName(name);
    p->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(name, style));
    return p;
}

} // namespace

SequenceEditorForm::SequenceEditorForm(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildEditor();
}

SequenceEditorForm::~SequenceEditorForm() = default;

QPushButton *SequenceEditorForm::makeButton(const QString &name, const QString &text, bool toggle)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setCheckable(toggle);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void SequenceEditorForm::buildEditor()
{
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("central"));
    central->setStyleSheet(QStringLiteral("QWidget#central { background: white; }"));
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);
    setCentralWidget(central);

    // Header band
    m_headerRow = new QHBoxLayout;
    Cabecera = new QLabel;
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Cabecera->setStyleSheet(QStringLiteral(
        "QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 white, stop:1 rgb(153,204,255));"
        " font: 24px 'Tahoma'; padding: 4px; }"));
    AdvSmoothLabel3 = new QLabel;
    AdvSmoothLabel3->setObjectName(QStringLiteral("AdvSmoothLabel3"));
    AdvSmoothLabel3->setStyleSheet(QStringLiteral("font: 26px 'Tahoma'; color: navy;"));
    AdvSmoothLabel3->hide();
    ButtonCERRAR = makeButton(QStringLiteral("ButtonCERRAR"), tr("Close"), true);
    ButtonCERRAR->setStyleSheet(QStringLiteral("font: bold italic 16px 'Verdana';"));
    m_headerRow->addWidget(Cabecera, 1);
    m_headerRow->addWidget(AdvSmoothLabel3);
    m_headerRow->addWidget(ButtonCERRAR);
    outer->addLayout(m_headerRow);

    // Record panel
    AdvSmoothPanel1 = new QGroupBox(QStringLiteral("Sequence data"));
    AdvSmoothPanel1->setObjectName(QStringLiteral("AdvSmoothPanel1"));
    AdvSmoothPanel1->setStyleSheet(QStringLiteral("QGroupBox { font: 15px 'Tahoma'; color: blue; }"));
    auto *rec = new QGridLayout(AdvSmoothPanel1);
    Label3 = new QLabel(QStringLiteral("File:"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit6 = new QLineEdit;
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setReadOnly(true);
    auto line = [](const QString &name, const QString &text) {
        auto *e = new QLineEdit(text);
        e->setObjectName(name);
        return e;
    };
    auto combo = [](const QString &name, const QStringList &items) {
        auto *c = new QComboBox;
        c->setObjectName(name);
        c->setEditable(true);
        c->addItems(items);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    Edit1 = line(QStringLiteral("Edit1"), QStringLiteral("Name"));
    Edit17 = line(QStringLiteral("Edit17"), QStringLiteral("Colony"));
    Edit17->hide();
    Edit2 = line(QStringLiteral("Edit2"), QStringLiteral("Memo"));
    ComboBox1 = combo(QStringLiteral("ComboBox1"),
                      {"pBlueScript", "pcDNA", "pEGFP-C", "pEGFP-N", "pGEM-T", "pGEMT-EV", "pGEX-6P3",
                       "pUC", "BAC", "YAC"});
    ComboBox2 = combo(QStringLiteral("ComboBox2"),
                      {"A.thaliana", "Z.mays", "C.elegans", "H.sapiens", "R.norvergicus", "M.musculosus",
                       "S.cerevisiae", "X.laevis"});
    ComboBox3 = combo(QStringLiteral("ComboBox3"), {"Genomic", "cDNA", "Mitochondrial", "Chloroplast"});
    ComboBox1->setCurrentText(QStringLiteral("Vector"));
    ComboBox2->setCurrentText(QStringLiteral("Species"));
    ComboBox3->setCurrentText(QStringLiteral("Origin"));
    AdvSmoothDatePicker1 = new QDateEdit(QDate::currentDate());
    AdvSmoothDatePicker1->setObjectName(QStringLiteral("AdvSmoothDatePicker1"));
    AdvSmoothDatePicker1->setCalendarPopup(true);
    rec->addWidget(Label3, 0, 0);
    rec->addWidget(Edit6, 0, 1, 1, 3);
    rec->addWidget(AdvSmoothDatePicker1, 0, 5);
    rec->addWidget(Edit1, 1, 0);
    rec->addWidget(ComboBox1, 1, 1);
    rec->addWidget(ComboBox2, 1, 2);
    rec->addWidget(ComboBox3, 1, 3);
    rec->addWidget(Edit2, 1, 4, 1, 2);
    rec->addWidget(Edit17, 1, 6);
    rec->setColumnStretch(4, 2);
    outer->addWidget(AdvSmoothPanel1);

    // File commands
    m_fileRow = new QHBoxLayout;
    ButtonABRIR = makeButton(QStringLiteral("ButtonABRIR"), QStringLiteral("Open"), true);
    ButtonSALVAR = makeButton(QStringLiteral("ButtonSALVAR"), QStringLiteral("Save"), true);
    BtnOPENtxt = makeButton(QStringLiteral("BtnOPENtxt"), QStringLiteral("Import"), true);
    BtnReset = makeButton(QStringLiteral("BtnReset"), QStringLiteral("Clear all"), true);
    BtnPRINT = makeButton(QStringLiteral("BtnPRINT"), QStringLiteral("Print"));
    for (QPushButton *b : {ButtonABRIR, ButtonSALVAR, BtnOPENtxt, BtnReset})
        m_fileRow->addWidget(b);
    m_fileRow->addStretch(1);
    outer->addLayout(m_fileRow);

    // Body: editing panel | editor | tools
    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);

    PanelEditar = panel(QStringLiteral("PanelEditar"), QStringLiteral("background: rgb(135,206,235);"));
    auto *ed = new QVBoxLayout(PanelEditar);
    ed->setSpacing(3);
    AdvSmoothLabel1 = new QLabel(QStringLiteral("_____Edit_______"));
    AdvSmoothLabel1->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    AdvSmoothLabel1->setStyleSheet(QStringLiteral("font: 20px 'Tahoma';"));
    ed->addWidget(AdvSmoothLabel1);
    BtnClear = makeButton(QStringLiteral("BtnClear"), QStringLiteral("Delete sequence"));
    BotonAnalyzeSequence = makeButton(QStringLiteral("BotonAnalyzeSequence"), QStringLiteral("Sequence analysis"));
    BtnLongitud = makeButton(QStringLiteral("BtnLongitud"), QStringLiteral("Display length"));
    BtnRevCom = makeButton(QStringLiteral("BtnRevCom"), QStringLiteral("Reverse-complementary"));
    BtnReversa = makeButton(QStringLiteral("BtnReversa"), QStringLiteral("Reverse"));
    BtnComplementaria = makeButton(QStringLiteral("BtnComplementaria"), QStringLiteral("Complementary"));
    BotonFont = makeButton(QStringLiteral("BotonFont"), QStringLiteral("Font"));
    AdvSmoothButton8 = makeButton(QStringLiteral("AdvSmoothButton8"), QStringLiteral("Find"));
    AdvSmoothButton9 = makeButton(QStringLiteral("AdvSmoothButton9"), QStringLiteral("Replace"));
    BtnDivide10 = makeButton(QStringLiteral("BtnDivide10"), QStringLiteral("ACGT\u00B7ACGT"));
    BtnDivide10->setToolTip(QStringLiteral("Groups of ten"));
    BtnLineal = makeButton(QStringLiteral("BtnLineal"), QStringLiteral("ACGTACGT"));
    BtnLineal->setToolTip(QStringLiteral("Continuous text"));
    BotonMayus = makeButton(QStringLiteral("BotonMayus"), QStringLiteral("CAPITAL"));
    BotonMinus = makeButton(QStringLiteral("BotonMinus"), QStringLiteral("Small"));
    BtnLabelOthers = makeButton(QStringLiteral("BtnLabelOthers"), QStringLiteral("Label characters"));
    BotonEncontrarRepeticiones =
        makeButton(QStringLiteral("BotonEncontrarRepeticiones"), QStringLiteral("Find repetitions"));
    BtnUndo = makeButton(QStringLiteral("BtnUndo"), QStringLiteral("Undo"));
    for (QPushButton *b : {BtnClear, BotonAnalyzeSequence, BtnRevCom, BtnReversa, BtnComplementaria,
                           AdvSmoothButton8, BotonEncontrarRepeticiones, AdvSmoothButton9, BtnLongitud})
        ed->addWidget(b);
    auto *row1 = new QHBoxLayout;
    row1->addWidget(BtnDivide10);
    row1->addWidget(BotonFont);
    row1->addWidget(BtnLineal);
    ed->addLayout(row1);
    auto *row2 = new QHBoxLayout;
    row2->addWidget(BotonMayus);
    row2->addWidget(BotonMinus);
    ed->addLayout(row2);
    ed->addWidget(BtnLabelOthers);
    ed->addWidget(BtnUndo);
    ed->addStretch(1);
    PanelEditar->setFixedWidth(250);
    body->addWidget(PanelEditar);

    m_editorColumn = new QVBoxLayout;
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFont(courier(13));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setWordWrapMode(QTextOption::WrapAnywhere);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    m_editorColumn->addWidget(RichEdit1, 1);
    PanelCaracteres = panel(QStringLiteral("PanelCaracteres"), QStringLiteral("background: rgb(135,206,235);"));
    PanelCaracteres->hide();
    m_editorColumn->addWidget(PanelCaracteres);
    Panel5 = panel(QStringLiteral("Panel5"), QString());
    auto *sb = new QHBoxLayout(Panel5);
    sb->setContentsMargins(0, 0, 0, 0);
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    const int widths[3] = {50, 250, 200};
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel;
        m_status[i]->setMinimumWidth(widths[i]);
        StatusBar1->addWidget(m_status[i]);
    }
    sb->addWidget(StatusBar1);
    m_editorColumn->addWidget(Panel5);
    body->addLayout(m_editorColumn, 1);

    m_rightColumn = new QVBoxLayout;
    m_rightColumn->addWidget(BtnPRINT);
    PanelProcesar = panel(QStringLiteral("PanelProcesar"), QStringLiteral("background: rgb(135,206,235);"));
    auto *tools = new QGridLayout(PanelProcesar);
    auto tool = [this](const QString &name, const QString &text) {
        QPushButton *b = makeButton(name, text);
        b->setMinimumSize(110, 60);
        b->setStyleSheet(QStringLiteral("font: 13px 'Verdana';"));
        return b;
    };
    BitCompare = tool(QStringLiteral("BitCompare"), QStringLiteral("Two sequences"));
    BitOPENTRANSLATION = tool(QStringLiteral("BitOPENTRANSLATION"), QStringLiteral("Translation-ORF"));
    BitOPENRESTRICTION = tool(QStringLiteral("BitOPENRESTRICTION"), QStringLiteral("Restriction"));
    BitOPENALIGNEMENT = tool(QStringLiteral("BitOPENALIGNEMENT"), QStringLiteral("Align"));
    BitOPENContig = tool(QStringLiteral("BitOPENContig"), QStringLiteral("Contig"));
    BitOPENPRIMERS = tool(QStringLiteral("BitOPENPRIMERS"), QStringLiteral("Primers"));
    BitBtn6 = tool(QStringLiteral("BitBtn6"), QStringLiteral("RFLP"));
    BitPROTEIN = tool(QStringLiteral("BitPROTEIN"), QStringLiteral("Protein"));
    BitOPENDRAW = tool(QStringLiteral("BitOPENDRAW"), QStringLiteral("Draw vector"));
    BitOPENDATABASE = tool(QStringLiteral("BitOPENDATABASE"), QStringLiteral("Sequences database"));
    const QPushButton *grid[5][2] = {{BitCompare, BitOPENTRANSLATION}, {BitOPENRESTRICTION, BitOPENALIGNEMENT},
                                     {BitOPENContig, BitOPENPRIMERS}, {BitBtn6, BitPROTEIN},
                                     {BitOPENDRAW, BitOPENDATABASE}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c)
            tools->addWidget(const_cast<QPushButton *>(grid[r][c]), r, c);
    tools->setRowStretch(5, 1);
    m_rightColumn->addWidget(PanelProcesar, 1);
    body->addLayout(m_rightColumn);

    // Popup menus of the editor
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenuEs = new QMenu(this);
    PopupMenuEs->setObjectName(QStringLiteral("PopupMenuEs"));
}

QList<QPushButton *> SequenceEditorForm::toggleButtons() const
{
    QList<QPushButton *> out;
    const auto all = findChildren<QPushButton *>();
    for (QPushButton *b : all)
        if (b->isCheckable())
            out.append(b);
    return out;
}

QString SequenceEditorForm::statusPanel(int index) const
{
    return (index >= 0 && index < 3) ? m_status[index]->text() : QString();
}

void SequenceEditorForm::setStatusPanel(int index, const QString &text)
{
    if (index >= 0 && index < 3)
        m_status[index]->setText(text);
}
