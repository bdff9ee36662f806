#include "gui/app/Database_form15.h"

#include "core/app/sequencedatabase.h"
#include "core/common/dates.h"
#include "core/common/gridfile.h"
#include "core/common/textfile.h"
#include "gui/editor/recordpanel.h"
#include "gui/grid/gridpart.h"
#include "gui/handover/sources.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace yarwick;

QPointer<TForm15> Form15;

namespace {

constexpr QSize kDesignedSize(1132, 628);
// A press closer than this to the grid's left edge selects whole rows.
constexpr int kRowSelectionMargin = 23;
constexpr int kDesignWidths[] = { 32, 132, 102, 85, 84, 77, 85, 522 };

QStringList speciesItems()
{
    return { QStringLiteral("A.thaliana"), QStringLiteral("C.elegans"), QStringLiteral("H.sapiens"),
        QStringLiteral("R.norvergicus"), QStringLiteral("M.musculosus"), QStringLiteral("S.cerevisiae"),
        QStringLiteral("X.laevis") };
}

QComboBox *comboBox(const char *name, const QString &text, const QStringList &items)
{
    auto *c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->addItems(items);
    c->setEditText(text);
    return c;
}

QLineEdit *lineEdit(const char *name, const QString &text)
{
    auto *e = new QLineEdit(text);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QDateEdit *datePicker(const char *name, const QDate &date)
{
    auto *d = new QDateEdit(date);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(dates::shortDateFormat());
    return d;
}

QPushButton *button(const char *name, const QString &text, bool toggle = false)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(toggle);
    return b;
}

using Picture = gridview::BarPicture;
using gridview::barPicture;

// A combo box's or edit's design word is replaced by the Spanish one only
// while it still shows the word or nothing (what a user or an opener wrote stays).
void replaceWord(QLineEdit *e, const QString &english, const QString &spanish)
{
    if (e->text().isEmpty() || e->text() == english)
        e->setText(spanish);
}

void replaceWord(QComboBox *c, const QString &english, const QString &spanish)
{
    if (c->currentText().isEmpty() || c->currentText() == english)
        c->setEditText(spanish);
}

} // namespace

TForm15::TForm15(QWidget *parent)
    : ToolWindow(QStringLiteral("Database"), parent, Menus::Language)
{
    RPrint = new QTextDocument(this);
    m_table = seqdb::initialTable();
    // White through the palette: a style sheet on the window would keep its
    // controls from taking the screen fit's scaled font.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    buildMenus();
    buildHeader();
    buildPanels();
    buildBar();
    buildGrid();

    auto *left = new QVBoxLayout;
    left->addWidget(AdvSmoothPanel1);
    left->addWidget(AdvSmoothPanel3);
    left->addWidget(BtnADD);
    left->addStretch(1);
    auto *centre = new QVBoxLayout;
    centre->addWidget(AdvSmoothPanel2);
    centre->addWidget(Panel8);
    centre->addWidget(StringGrid1, 1);
    auto *right = new QVBoxLayout;
    for (QPushButton *b : { ButtonCERRAR, ButtonABRIR, ButtonSALVAR, BtnPRINT })
        right->addWidget(b);
    right->addStretch(1);
    auto *main = new QHBoxLayout;
    main->addLayout(left);
    main->addLayout(centre, 1);
    main->addLayout(right);
    body()->addWidget(Cabecera);
    body()->addLayout(main, 1);

    refreshGrid();
    for (int c = 0; c < StringGrid1->columnCount() && c < int(std::size(kDesignWidths)); ++c)
        StringGrid1->setColumnWidth(c, kDesignWidths[c]);
    ButtonPANTALLAClick();
    // Settled before the first showing, so that showing does not change
    // the window's size limits once it exists.
    setMinimumSize(minimumSizeHint());
    platform::whenShown(this, [this] { FormShow(); });
}

TForm15::~TForm15() = default;

void TForm15::buildMenus()
{
    QMenu *help = MainMenu1->addMenu(QStringLiteral("Help"));
    for (const char *t : { "This application creates a base data of sequence information",
             "-Transfer sequence data to table clicking the button Add",
             "-Use buttons to either add or remove columns or rows" })
        help->addAction(QString::fromUtf8(t));
    QMenu *ayuda = MainMenuEs->addMenu(QStringLiteral("Ayuda"));
    for (const char *t : { "Esta aplicación crea una base de datos con la información de las secuencias",
             "-Transfiera la  información de la secuencia a la base de datos con un click al botón añadir",
             "-Use los botones para añadir o eliminar clumnas o filas o crear una nueva tabla" })
        ayuda->addAction(QString::fromUtf8(t));
}

void TForm15::buildHeader()
{
    Cabecera = new QLabel(QStringLiteral("Yarwick database"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    platform::styleWidget(Cabecera, platform::pixelFont(QStringLiteral("Verdana"), 20, true),
        QStringLiteral("color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1d3f73, "
                       "stop:1 #5b8fd1); padding: 6px;"));
    ButtonCERRAR = button("ButtonCERRAR", QStringLiteral("Close"), true);
    ButtonABRIR = button("ButtonABRIR", QStringLiteral("Open"), true);
    ButtonSALVAR = button("ButtonSALVAR", QStringLiteral("Save"), true);
    BtnPRINT = button("BtnPRINT", QStringLiteral("Print"), true);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm15::ButtonCERRARClick);
    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm15::ButtonABRIRClick);
    connect(ButtonSALVAR, &QPushButton::clicked, this, &TForm15::ButtonSALVARClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &TForm15::BtnPRINTClick);
}

void TForm15::buildPanels()
{
    QPalette panelColours = palette();
    panelColours.setColor(QPalette::Window, QColor(0xe8, 0xf1, 0xfb));

    AdvSmoothPanel1 = new QGroupBox(QStringLiteral("Sequence data"));
    AdvSmoothPanel1->setObjectName(QStringLiteral("AdvSmoothPanel1"));
    AdvSmoothPanel1->setPalette(panelColours);
    AdvSmoothPanel1->setAutoFillBackground(true);
    Edit1 = lineEdit("Edit1", QStringLiteral("Name"));
    ComboBox1 = comboBox("ComboBox1", QStringLiteral("Vector"),
        { QStringLiteral("pBlueScript"), QStringLiteral("pcDNA"), QStringLiteral("pEGFP-C"), QStringLiteral("pEGFP-N"),
            QStringLiteral("pGEM-T"), QStringLiteral("pGEMT-EV"), QStringLiteral("pGEX-6P3"), QStringLiteral("pUC"),
            QStringLiteral("BAC"), QStringLiteral("YAC") });
    ComboBox2 = comboBox("ComboBox2", QStringLiteral("Species"), speciesItems() << QString());
    ComboBox3 = comboBox("ComboBox3", QStringLiteral("Source"),
        { QStringLiteral("Genomic"), QStringLiteral("cDNA"), QStringLiteral("Mitochondrial") });
    Edit2 = lineEdit("Edit2", QStringLiteral("Memo"));
    DateTimePicker1 = datePicker("DateTimePicker1", QDate::currentDate());
    auto *seq = new QVBoxLayout(AdvSmoothPanel1);
    for (QWidget *w :
        std::initializer_list<QWidget *> { Edit1, DateTimePicker1, ComboBox1, ComboBox2, ComboBox3, Edit2 })
        seq->addWidget(w);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm15::DateTimePicker1Change);
    connect(DateTimePicker1, &QDateEdit::editingFinished, this, &TForm15::DateTimePicker1Change);

    AdvSmoothPanel3 = new QGroupBox(QStringLiteral("Protein data"));
    AdvSmoothPanel3->setObjectName(QStringLiteral("AdvSmoothPanel3"));
    AdvSmoothPanel3->setPalette(panelColours);
    AdvSmoothPanel3->setAutoFillBackground(true);
    Edit24 = lineEdit("Edit24", QString());
    Edit24->setReadOnly(true);
    Edit24->hide();
    Edit25 = lineEdit("Edit25", QStringLiteral("Nombre"));
    ComboBox4 = comboBox("ComboBox4", QStringLiteral("Especie"), speciesItems());
    AdvSmoothDatePicker1 = datePicker("AdvSmoothDatePicker1", QDate(2010, 10, 7));
    Edit27 = lineEdit("Edit27", QStringLiteral("Memo"));
    auto *prot = new QVBoxLayout(AdvSmoothPanel3);
    for (QWidget *w : std::initializer_list<QWidget *> { Edit24, Edit25, AdvSmoothDatePicker1, ComboBox4, Edit27 })
        prot->addWidget(w);
    for (QGroupBox *panel : { AdvSmoothPanel1, AdvSmoothPanel3 })
        panel->setMinimumWidth(220);

    BtnADD = button("BtnADD", QStringLiteral("Add sequence data to table"));
    connect(BtnADD, &QPushButton::clicked, this, &TForm15::BtnADDClick);
}

void TForm15::buildBar()
{
    AdvSmoothPanel2 = platform::colouredPanel(QStringLiteral("AdvSmoothPanel2"), platform::skyBlue());
    auto *bar = new QHBoxLayout(AdvSmoothPanel2);
    bar->setContentsMargins(4, 4, 4, 4);
    const struct {
        QPushButton **member;
        const char *name;
        Picture picture;
        const char *hint;
        void (TForm15::*command)();
    } buttons[] = {
        { &AdvSmoothButton1, "AdvSmoothButton1", Picture::AddRow, "Add a row", &TForm15::AdvSmoothButton1Click },
        { &AdvSmoothButton2, "AdvSmoothButton2", Picture::RemoveLastRow, "Remove the last row",
            &TForm15::AdvSmoothButton2Click },
        { &AdvSmoothButton4, "AdvSmoothButton4", Picture::InsertRow, "Insert a row", &TForm15::AdvSmoothButton4Click },
        { &AdvSmoothButton3, "AdvSmoothButton3", Picture::DeleteRow, "Delete the row",
            &TForm15::AdvSmoothButton3Click },
        { &AdvSmoothButton5, "AdvSmoothButton5", Picture::AddColumn, "Add a column", &TForm15::AdvSmoothButton5Click },
        { &AdvSmoothButton6, "AdvSmoothButton6", Picture::DeleteColumn, "Delete the last column",
            &TForm15::AdvSmoothButton6Click },
    };
    for (const auto &b : buttons) {
        QPushButton *w = button(b.name, QString());
        w->setIcon(barPicture(b.picture));
        w->setIconSize(QSize(28, 24));
        w->setToolTip(QString::fromLatin1(b.hint));
        connect(w, &QPushButton::clicked, this, b.command);
        bar->addWidget(w);
        *b.member = w;
    }
    bar->addStretch(1);
    BtnNew = button("BtnNew", QStringLiteral("New table"));
    connect(BtnNew, &QPushButton::clicked, this, &TForm15::BtnNewClick);
    bar->addWidget(BtnNew);

    Panel8 = platform::colouredPanel(QStringLiteral("Panel8"), QStringLiteral("#fff7d6"));
    auto *heading = new QHBoxLayout(Panel8);
    heading->setContentsMargins(4, 4, 4, 4);
    AdvSmoothLabel2 = new QLabel(QStringLiteral("New column heading"));
    AdvSmoothLabel2->setObjectName(QStringLiteral("AdvSmoothLabel2"));
    Edit23 = lineEdit("Edit23", QString());
    ButtonCHANGEHEADING = button("ButtonCHANGEHEADING", QStringLiteral("Add heading"));
    SpeedButton1 = button("SpeedButton1", QStringLiteral("\u2715"));
    SpeedButton1->setFixedWidth(28);
    heading->addWidget(AdvSmoothLabel2);
    heading->addWidget(Edit23, 1);
    heading->addWidget(ButtonCHANGEHEADING);
    heading->addWidget(SpeedButton1);
    Panel8->hide();
    connect(ButtonCHANGEHEADING, &QPushButton::clicked, this, &TForm15::ButtonCHANGEHEADINGClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm15::SpeedButton1Click);
}

void TForm15::buildGrid()
{
    StringGrid1 = new QTableWidget;
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    StringGrid1->setTabKeyNavigation(true);
    StringGrid1->setContextMenuPolicy(Qt::NoContextMenu);
    m_gridViewport = StringGrid1->viewport();
    StringGrid1->viewport()->installEventFilter(this);
    connect(StringGrid1, &QTableWidget::cellChanged, this, &TForm15::cellEdited);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->exec(StringGrid1->viewport()->mapToGlobal(p)); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        QAction **member;
        const char *name, *text;
        QKeySequence key;
        void (TForm15::*command)();
    } items[] = {
        { &CopyCell1, "CopyCell1", "Copy Cell", QKeySequence(QStringLiteral("Ctrl+C")), &TForm15::CopyCell1Click },
        { &PasteCell1, "PasteCell1", "Paste Cell", QKeySequence(QStringLiteral("Ctrl+V")), &TForm15::PasteCell1Click },
        { &DeleteCell1, "DeleteCell1", "Delete Cell", QKeySequence(QStringLiteral("Ctrl+X")),
            &TForm15::DeleteCell1Click },
        { nullptr, "N1", nullptr, {}, nullptr },
        { &CopyRow1, "CopyRow1", "Copy Row", {}, &TForm15::CopyRow1Click },
        { &PasteRow1, "PasteRow1", "Paste Row", {}, &TForm15::PasteRow1Click },
        { &InsertRow1, "InsertRow1", "Insert Row", {}, &TForm15::InsertRow1Click },
        { &DeleteRow1, "DeleteRow1", "Delete Row", {}, &TForm15::DeleteRow1Click },
        { nullptr, "N2", nullptr, {}, nullptr },
    };
    for (const auto &i : items) {
        if (!i.member) {
            PopupMenu1->addSeparator()->setObjectName(QString::fromLatin1(i.name));
            continue;
        }
        QAction *a = PopupMenu1->addAction(QString::fromLatin1(i.text), this, i.command);
        a->setObjectName(QString::fromLatin1(i.name));
        if (!i.key.isEmpty()) {
            // The cell shortcuts act while the grid itself has the focus;
            // a cell being edited keeps its own clipboard keys.
            a->setShortcut(i.key);
            a->setShortcutContext(Qt::WidgetShortcut);
            StringGrid1->addAction(a);
        }
        *i.member = a;
    }
}

bool TForm15::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_gridViewport && event->type() == QEvent::MouseButtonPress) {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton) {
            StringGrid1->setSelectionBehavior(e->position().x() < kRowSelectionMargin ? QAbstractItemView::SelectRows
                                                                                      : QAbstractItemView::SelectItems);
            // The context menu belongs to the grid from its first left press.
            StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void TForm15::setTable(const grid::GridTable &table)
{
    m_table = table;
    refreshGrid();
}

void TForm15::refreshGrid()
{
    m_refreshing = true;
    const int rows = m_table.rowCount() - 1;
    const int columns = m_table.columnCount();
    const int currentRow = StringGrid1->currentRow();
    const int currentColumn = StringGrid1->currentColumn();
    StringGrid1->setColumnCount(columns);
    StringGrid1->setRowCount(std::max(0, rows));
    QStringList headings;
    for (int c = 0; c < columns; ++c)
        headings << m_table.cell(0, c);
    StringGrid1->setHorizontalHeaderLabels(headings);
    const QBrush fixedBackground(QColor(232, 232, 232));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            QTableWidgetItem *item = StringGrid1->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                StringGrid1->setItem(r, c, item);
            }
            item->setText(m_table.cell(r + 1, c));
            const bool fixed = c == 0 && m_numberColumnFixed;
            item->setFlags(fixed ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                 : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            item->setBackground(fixed ? fixedBackground : QBrush());
        }
    }
    if (rows > 0) {
        StringGrid1->setCurrentCell(
            std::clamp(currentRow, 0, rows - 1), std::clamp(currentColumn, m_numberColumnFixed ? 1 : 0, columns - 1));
    }
    m_refreshing = false;
}

void TForm15::cellEdited(int row, int column)
{
    if (m_refreshing)
        return;
    m_table.setCell(row + 1, column, StringGrid1->item(row, column)->text());
}

int TForm15::currentTableRow() const
{
    return std::max(0, StringGrid1->currentRow()) + 1;
}

bool TForm15::currentCellWritable() const
{
    return StringGrid1->currentRow() >= 0 && !(m_numberColumnFixed && StringGrid1->currentColumn() == 0);
}

void TForm15::rowsChanged(bool fixNumberColumn)
{
    if (fixNumberColumn)
        m_numberColumnFixed = true;
    refreshGrid();
}

void TForm15::showPanel(bool sequencePanel)
{
    AdvSmoothPanel1->setVisible(sequencePanel);
    AdvSmoothPanel3->setVisible(!sequencePanel);
}

// ---- life cycle -----------------------------------------------------------

void TForm15::ButtonPANTALLAClick()
{
    {
        const QSignalBlocker block(DateTimePicker1);
        DateTimePicker1->setDate(QDate::currentDate());
    }
    const QSize screen = platform::screenSize();
    fitToScreen(kDesignedSize, screenfit::databaseWindowFit(screen.width(), screen.height()));
    seqdb::writeEnglishHeadings(m_table);
    refreshGrid();
    DateTimePicker1Change();
    ButtonAnchoClick();
}

void TForm15::FormShow()
{
    ButtonAnchoClick();
    ButtonIDIOMAClick();
}

void TForm15::ButtonIDIOMAClick()
{
    // The window takes the Spanish texts only; it never returns to English.
    if (!takeSpanishFromMain(QStringLiteral("Base de datos")))
        return;
    platform::applyCaptions(
        {
            { ButtonCERRAR, nullptr, "Cerrar" },
            { Cabecera, nullptr, "Base de datos de Yarwick" },
            { AdvSmoothPanel1, nullptr, "Información de secuencia" },
            { AdvSmoothLabel2, nullptr, "Nuevo encabezamiento" },
            { ButtonABRIR, nullptr, "Abrir" },
            { ButtonSALVAR, nullptr, "Salvar" },
            { BtnPRINT, nullptr, "Imprimir" },
            { BtnADD, nullptr, "Añadir datos a la tabla" },
            { BtnNew, nullptr, "Nueva tabla" },
            { ButtonCHANGEHEADING, nullptr, "Añadir" },
        },
        true);
    replaceWord(Edit1, QStringLiteral("Name"), QStringLiteral("Nombre"));
    replaceWord(ComboBox1, QStringLiteral("Vector"), QStringLiteral("Vector"));
    replaceWord(ComboBox2, QStringLiteral("Species"), QStringLiteral("Especie"));
    replaceWord(ComboBox3, QStringLiteral("Source"), QStringLiteral("Origen"));
    seqdb::writeSpanishHeadings(m_table);
    refreshGrid();
}

void TForm15::ButtonCERRARClick()
{
    // Hidden, not released: nothing refers to it, and an unsaved table goes
    // with the program as it always did.
    ButtonCERRAR->setChecked(false);
    hide();
}

// ---- records and report -----------------------------------------------------

void TForm15::DateTimePicker1Change()
{
    Edit6 = dates::shortDateText(DateTimePicker1->date());
}

void TForm15::BtnADDClick()
{
    RichEdit1.clear();
    // The sequence panel is asked first, as it always was.
    if (!AdvSmoothPanel1->isHidden()) {
        RichEdit1 = seqdb::sequenceRecord(Edit1->text(), Edit6, ComboBox1->currentText(), ComboBox2->currentText(),
            ComboBox3->currentText(), Edit2->text())
                        .cells();
    } else if (!AdvSmoothPanel3->isHidden()) {
        RichEdit1 = seqdb::proteinRecord(Edit25->text(), dates::shortDateText(AdvSmoothDatePicker1->date()),
            ComboBox4->currentText(), Edit27->text())
                        .cells();
    }
    seqdb::addRecord(m_table, RichEdit1);
    rowsChanged(true);
    ButtonAnchoClick();
}

void TForm15::BtnPRINTClick()
{
    const platform::ReportStyle style { platform::courierFont(13), 0 };
    platform::fillReport(*RPrint, seqdb::reportLines(Edit8, m_table), style);
    platform::printDocument(this, *RPrint, seqdb::kReportTitle.toString(), QPageLayout::Landscape);
    RPrint->clear();
    BtnPRINT->setChecked(false);
}

// ---- file -------------------------------------------------------------------

bool TForm15::takeLines(const QString &path)
{
    const grid::GridFileResult result = grid::parseGridLines(ListBox1);
    if (!result.ok()) {
        platform::inform(QStringLiteral("Yarwick"), grid::gridFileErrorText(result, path));
        return false;
    }
    m_table = result.table;
    Edit8 = path;
    Edit24->setText(path);
    Edit24->show();
    refreshGrid();
    ButtonAnchoClick();
    return true;
}

void TForm15::ButtonABRIRClick()
{
    const auto path = platform::getOpenFileName(this,
        { QStringLiteral("Open"), platform::dialogFilter(seqdb::kFileFilter.toString()), QString(),
            seqdb::kFileExtension.toString() });
    if (!path)
        return;
    ButtonABRIR->setChecked(false);
    if (loadLines(*path))
        takeLines(*path);
}

bool TForm15::loadLines(const QString &path)
{
    const text::ReadResult read = text::readLines(path);
    if (!read.ok) {
        grid::GridFileResult refused;
        refused.error = grid::GridFileError::Unreadable;
        refused.detail = read.error;
        platform::inform(QStringLiteral("Yarwick"), grid::gridFileErrorText(refused, path));
        return false;
    }
    ListBox1 = read.lines;
    return true;
}

void TForm15::BtnAbrirExtClick(const QString &path)
{
    takeLines(!path.isEmpty() ? path : handover::sequence(1).path);
}

void TForm15::ButtonSALVARClick()
{
    ListBox1 = grid::gridFileLines(m_table);
    const auto path = platform::getSaveFileName(this,
        { QStringLiteral("Save"), platform::dialogFilter(seqdb::kFileFilter.toString()),
            grid::saveNamePreset(Edit1->text()), seqdb::kFileExtension.toString() });
    if (!path)
        return;
    QString error;
    if (!text::writeLines(*path, ListBox1, &error))
        platform::inform(
            QStringLiteral("Yarwick"), QStringLiteral("The file %1 could not be saved: %2").arg(*path, error));
}

// ---- table commands -----------------------------------------------------------

void TForm15::BtnNewClick()
{
    if (!seqdb::newTableAsks(m_table))
        return;
    if (platform::ask(QStringLiteral("Yarwick"), seqdb::kNewTableQuestion.toString(), platform::Buttons::YesNo)
        != platform::Answer::Yes)
        return;
    m_table = seqdb::newTable(platform::spanish());
    for (QLineEdit *e : { Edit1, Edit2 })
        e->clear();
    for (QComboBox *c : { ComboBox1, ComboBox2, ComboBox3 })
        c->setEditText(QString());
    Edit17.clear();
    Edit6.clear();
    {
        // The date text stays empty until the picker is used.
        const QSignalBlocker block(DateTimePicker1);
        DateTimePicker1->setDate(QDate::currentDate());
    }
    rowsChanged(true);
}

void TForm15::AdvSmoothButton1Click()
{
    grid::addRow(m_table);
    rowsChanged(true);
}

void TForm15::AdvSmoothButton2Click()
{
    grid::removeLastRow(m_table);
    rowsChanged(true);
}

void TForm15::AdvSmoothButton4Click()
{
    grid::insertRow(m_table, currentTableRow());
    rowsChanged(true);
}

void TForm15::AdvSmoothButton3Click()
{
    grid::deleteRow(m_table, currentTableRow(), grid::LastRecordRow::Keep);
    rowsChanged(true);
}

void TForm15::AdvSmoothButton5Click()
{
    grid::addColumn(m_table);
    refreshGrid();
    Panel8->show();
}

void TForm15::AdvSmoothButton6Click()
{
    if (!grid::canDeleteLastColumn(m_table))
        return;
    if (platform::ask(QStringLiteral("Yarwick"), seqdb::kDeleteColumnQuestion.toString(), platform::Buttons::OkCancel)
        != platform::Answer::Ok)
        return;
    grid::deleteLastColumn(m_table);
    refreshGrid();
}

void TForm15::CopyCell1Click()
{
    if (StringGrid1->currentRow() < 0)
        return;
    QApplication::clipboard()->setText(m_table.cell(currentTableRow(), StringGrid1->currentColumn()));
}

void TForm15::PasteCell1Click()
{
    if (!currentCellWritable())
        return;
    // A cell is one line of the table file.
    m_table.setCell(
        currentTableRow(), StringGrid1->currentColumn(), grid::singleLine(QApplication::clipboard()->text()));
    refreshGrid();
}

void TForm15::DeleteCell1Click()
{
    if (!currentCellWritable())
        return;
    m_table.setCell(currentTableRow(), StringGrid1->currentColumn(), QString());
    refreshGrid();
}

void TForm15::CopyRow1Click()
{
    RowClipboard = grid::copyRow(m_table, currentTableRow());
}

void TForm15::PasteRow1Click()
{
    grid::pasteRow(m_table, currentTableRow(), RowClipboard);
    rowsChanged(false);
}

void TForm15::InsertRow1Click()
{
    grid::insertRow(m_table, currentTableRow());
    rowsChanged(false);
}

void TForm15::DeleteRow1Click()
{
    grid::deleteRow(m_table, currentTableRow(), grid::LastRecordRow::Empty);
    rowsChanged(false);
}

void TForm15::ButtonCHANGEHEADINGClick()
{
    if (grid::addHeading(m_table, Edit23->text()) == grid::HeadingResult::NoEmptyHeading)
        platform::inform(seqdb::kAddColumnFirstCaption.toString(), seqdb::kAddColumnFirstMessage.toString());
    Edit23->clear();
    Panel8->hide();
    refreshGrid();
}

void TForm15::SpeedButton1Click()
{
    Panel8->hide();
}

void TForm15::ButtonAnchoClick()
{
    const auto widths = seqdb::columnWidths(m_table);
    for (int c = 0; c < widths.size() && c < StringGrid1->columnCount(); ++c) {
        if (widths[c])
            StringGrid1->setColumnWidth(c, *widths[c]);
    }
}

// ---- openers ------------------------------------------------------------------

TForm15 *TForm15::createShown()
{
    TForm15 *w = platform::createCurrent(Form15);
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
    w->show();
    return w;
}

TForm15 *TForm15::openForSequence(const editor::RecordFields &source)
{
    TForm15 *w = createShown();
    w->showPanel(true);
    w->Edit1->setText(source.Edit1->text());
    w->Edit17 = source.Edit17 ? source.Edit17->text() : QString();
    w->Edit2->setText(source.Edit2->text());
    w->ComboBox1->setEditText(source.ComboBox1->currentText());
    w->ComboBox2->setEditText(source.ComboBox2->currentText());
    w->ComboBox3->setEditText(source.ComboBox3->currentText());
    return w;
}

TForm15 *TForm15::openForSequence(const seqfile::SequenceRecord &record)
{
    TForm15 *w = createShown();
    w->showPanel(true);
    w->Edit1->setText(record.name);
    w->Edit17 = record.colony;
    w->Edit2->setText(record.memo);
    w->ComboBox1->setEditText(record.vector);
    w->ComboBox2->setEditText(record.species);
    w->ComboBox3->setEditText(record.origin);
    return w;
}

TForm15 *TForm15::openWithSequencePanel()
{
    TForm15 *w = createShown();
    w->showPanel(true);
    return w;
}

TForm15 *TForm15::openForProtein(const editor::RecordFields &source)
{
    TForm15 *w = createShown();
    w->showPanel(false);
    w->Edit25->setText(source.Edit1->text());
    w->Edit27->setText(source.Edit2->text());
    w->ComboBox4->setEditText(source.ComboBox2->currentText());
    w->AdvSmoothDatePicker1->setDate(source.AdvSmoothDatePicker1->date());
    return w;
}

TForm15 *TForm15::openForProtein(const seqfile::SequenceRecord &record)
{
    TForm15 *w = createShown();
    w->showPanel(false);
    w->Edit25->setText(record.name);
    w->Edit27->setText(record.memo);
    w->ComboBox4->setEditText(record.species);
    w->AdvSmoothDatePicker1->setDate(record.date);
    return w;
}

TForm15 *TForm15::openFile(const QString &path)
{
    TForm15 *w = createShown();
    w->showPanel(true);
    if (w->loadLines(path))
        w->BtnAbrirExtClick(path);
    w->activateWindow();
    return w;
}
