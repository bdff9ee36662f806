/*
 * Builds and runs the database window, a maximised tool window with three columns: the sequence
 * and protein record panels on the left (the opener leaves one visible), the GridPart in the
 * centre, and the Close, Open, Save and Print toggle buttons on the right. The table lives in
 * Grid, and every change here copies table(), edits the copy with seqdb or grid helpers and hands
 * it back with setTable. Files pass through ListBox1: loadLines fills it from disk, takeLines
 * parses it into the table and records the path, and Save writes the table's line image from it.
 * The constructor fits the window, then gives FormShow to startUp, which sizes the columns and
 * calls ButtonIDIOMAClick for the Spanish texts.
 */
#include "gui/app/Database_form15.h"

#include "core/app/sequencedatabase.h"
#include "core/common/dates.h"
#include "core/common/gridfile.h"
#include "core/common/textfile.h"
#include "gui/grid/gridpart.h"
#include "gui/handover/sources.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace yarwick;

// open hands this pointer to platform::openWindow; as a QPointer it reads null once the window it
// names is destroyed.
QPointer<TForm15> Form15;

namespace {

// The window takes the Spanish texts only; it never returns to English.
constexpr CaptionText kCaptions[] = {
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"Cabecera", {}, u"Base de datos de Yarwick" },
    { u"AdvSmoothPanel1", {}, u"Información de secuencia" },
    { u"AdvSmoothLabel2", {}, u"Nuevo encabezamiento" },
    { u"ButtonABRIR", {}, u"Abrir" },
    { u"ButtonSALVAR", {}, u"Salvar" },
    { u"BtnPRINT", {}, u"Imprimir" },
    { u"BtnADD", {}, u"Añadir datos a la tabla" },
    { u"BtnNew", {}, u"Nueva tabla" },
    { u"ButtonCHANGEHEADING", {}, u"Añadir" },
};

// The record fields' design words: the Spanish word replaces the English one
// only while a field still shows it or nothing (what a user or an opener
// wrote stays).
constexpr CaptionText kDesignWords[] = {
    { u"Edit1", u"Name", u"Nombre" },
    { u"ComboBox1", u"Vector", u"Vector" },
    { u"ComboBox2", u"Species", u"Especie" },
    { u"ComboBox3", u"Source", u"Origen" },
};

// What ToolWindow receives in the constructor: both captions, the Spanish caption table, the
// designed size scaled through databaseWindowFit, a Language menu pair and a maximised showing.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Database"),
    .spanishCaption = QStringLiteral("Base de datos"),
    .captions = kCaptions,
    .designedSize = QSize(1132, 628),
    .fit = screenfit::databaseWindowFit,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};
// Pixel widths for columns 0 to 7. The constructor stops at the smaller of the grid's column count
// and these eight, so a narrower table uses only the first entries and extra columns keep their
// default width.
constexpr int kDesignWidths[] = { 32, 132, 102, 85, 84, 77, 85, 522 };

// Both panels use this list; the sequence panel appends an empty item so its species box can be
// set back to blank from the list.
QStringList speciesItems()
{
    return { QStringLiteral("A.thaliana"), QStringLiteral("C.elegans"), QStringLiteral("H.sapiens"),
        QStringLiteral("R.norvergicus"), QStringLiteral("M.musculosus"), QStringLiteral("S.cerevisiae"),
        QStringLiteral("X.laevis") };
}

// Editable, so a value the user types that is not in the list is kept. setEditText comes after
// addItems, so the box shows the given design word (say "Vector") rather than the first item.
// findChild in replaceDesignWords looks the box up by its object name.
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

// Has a calendar popup and shows its date in the program's short date format.
QDateEdit *datePicker(const char *name, const QDate &date)
{
    auto *d = new QDateEdit(date);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(dates::shortDateFormat());
    return d;
}

// Close, Open and Print are made checkable so they stay pressed until their click handlers uncheck
// them.
QPushButton *button(const char *name, const QString &text, bool toggle = false)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(toggle);
    return b;
}

// Searches each name first as a line edit, then as a combo box, and replaces the text only when it
// is empty or still the English word. For example, ComboBox2 showing "Species" becomes "Especie",
// while one showing "H.sapiens" keeps it.
void replaceDesignWords(QWidget *window)
{
    for (const CaptionText &word : kDesignWords) {
        const QString name = word.control.toString();
        // A line edit that holds other text falls through to the combo search, which finds no
        // combo box by that name, so the text stays.
        if (auto *e = window->findChild<QLineEdit *>(name); e && (e->text().isEmpty() || e->text() == word.english))
            e->setText(word.spanish.toString());
        else if (auto *c = window->findChild<QComboBox *>(name);
                 c && (c->currentText().isEmpty() || c->currentText() == word.english))
            c->setEditText(word.spanish.toString());
    }
}

} // namespace

TForm15::TForm15(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // Parented to the window, so it is destroyed with it; BtnPRINTClick fills it and clears it
    // again for each report.
    RPrint = new QTextDocument(this);
    // White through the palette: a style sheet on the window would keep its
    // controls from taking the screen fit's scaled font.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // The builders must run before the layouts below, which place the widgets they create.
    buildMenus();
    buildHeader();
    buildPanels();
    buildGrid();

    // Both panels go into the layout; showPanel later hides one of them.
    auto *left = new QVBoxLayout;
    left->addWidget(AdvSmoothPanel1);
    left->addWidget(AdvSmoothPanel3);
    left->addWidget(BtnADD);
    left->addStretch(1);
    auto *centre = new QVBoxLayout;
    centre->addWidget(Grid->AdvSmoothPanel2);
    centre->addWidget(Grid->headingPanel);
    centre->addWidget(Grid->StringGrid1, 1);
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

    // Runs after buildGrid, so the column count is that of seqdb::initialTable.
    for (int c = 0; c < Grid->StringGrid1->columnCount() && c < int(std::size(kDesignWidths)); ++c)
        Grid->StringGrid1->setColumnWidth(c, kDesignWidths[c]);
    // Fits the window, writes English headings and sets the date text. It runs before the minimum
    // size is taken so that the size hint reflects the fitted window.
    ButtonPANTALLAClick();
    // Settled before the first showing, so that showing does not change
    // the window's size limits once it exists.
    setMinimumSize(minimumSizeHint());
    // FormShow goes to startUp as a callback instead of being called here.
    startUp([this] { FormShow(); });
}

TForm15::~TForm15() = default;

// The English lines go into MainMenu1's Help menu and the Spanish ones into MainMenuEs's Ayuda
// menu. The actions have no connections, so they only display text.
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
    // Its object name matches the "Cabecera" entry in kCaptions, which is how the Spanish header
    // text finds it.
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

// Both panels share one light palette, and auto-fill makes each group box paint it behind its
// fields.
void TForm15::buildPanels()
{
    QPalette panelColours = palette();
    panelColours.setColor(QPalette::Window, QColor(0xe8, 0xf1, 0xfb));

    AdvSmoothPanel1 = new QGroupBox(QStringLiteral("Sequence data"));
    AdvSmoothPanel1->setObjectName(QStringLiteral("AdvSmoothPanel1"));
    AdvSmoothPanel1->setPalette(panelColours);
    AdvSmoothPanel1->setAutoFillBackground(true);
    // Starts with the English design word, which replaceDesignWords changes to "Nombre" only if it
    // is still showing.
    Edit1 = lineEdit("Edit1", QStringLiteral("Name"));
    ComboBox1 = comboBox("ComboBox1", QStringLiteral("Vector"),
        { QStringLiteral("pBlueScript"), QStringLiteral("pcDNA"), QStringLiteral("pEGFP-C"), QStringLiteral("pEGFP-N"),
            QStringLiteral("pGEM-T"), QStringLiteral("pGEMT-EV"), QStringLiteral("pGEX-6P3"), QStringLiteral("pUC"),
            QStringLiteral("BAC"), QStringLiteral("YAC") });
    ComboBox2 = comboBox("ComboBox2", QStringLiteral("Species"), speciesItems() << QString());
    ComboBox3 = comboBox("ComboBox3", QStringLiteral("Source"),
        { QStringLiteral("Genomic"), QStringLiteral("cDNA"), QStringLiteral("Mitochondrial") });
    // "Memo" has no entry in kDesignWords, so it reads the same in both languages.
    Edit2 = lineEdit("Edit2", QStringLiteral("Memo"));
    DateTimePicker1 = datePicker("DateTimePicker1", QDate::currentDate());
    auto *seq = new QVBoxLayout(AdvSmoothPanel1);
    for (QWidget *w :
        std::initializer_list<QWidget *> { Edit1, DateTimePicker1, ComboBox1, ComboBox2, ComboBox3, Edit2 })
        seq->addWidget(w);
    // Both signals call the handler, so Edit6 follows the picker whether the date is picked from
    // the calendar or typed.
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm15::DateTimePicker1Change);
    connect(DateTimePicker1, &QDateEdit::editingFinished, this, &TForm15::DateTimePicker1Change);

    AdvSmoothPanel3 = new QGroupBox(QStringLiteral("Protein data"));
    AdvSmoothPanel3->setObjectName(QStringLiteral("AdvSmoothPanel3"));
    AdvSmoothPanel3->setPalette(panelColours);
    AdvSmoothPanel3->setAutoFillBackground(true);
    // Read-only and hidden until takeLines puts a file's path in it and shows it.
    Edit24 = lineEdit("Edit24", QString());
    Edit24->setReadOnly(true);
    Edit24->hide();
    // The protein panel starts with Spanish words and has no kDesignWords entries, so the language
    // switch leaves it unchanged.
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

void TForm15::buildGrid()
{
    // The new-table lambda reads platform::spanish() each time it runs, so a table made after the
    // language switch gets Spanish headings.
    gridview::GridPartSetup setup { "Panel8", "Edit23", "ButtonCHANGEHEADING", "SpeedButton1",
        seqdb::kNewTableQuestion.toString(), seqdb::kDeleteColumnQuestion.toString(),
        seqdb::kAddColumnFirstCaption.toString(), seqdb::kAddColumnFirstMessage.toString(),
        [] { return seqdb::newTable(platform::spanish()); }, &seqdb::newTableAsks, seqdb::kPixelsPerCharacter,
        gridview::MenuAttach::FirstLeftPress, gridview::NumberColumn::FixedOnceRowsChanged };
    Grid = new gridview::GridPart(this, std::move(setup));
    Grid->setTable(seqdb::initialTable());
    // The separator is given an object name so it can be found by name.
    Grid->PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    // When New table empties the grid, the sequence panel's fields are cleared with it.
    connect(Grid, &gridview::GridPart::tableCleared, this, &TForm15::clearSequenceFields);
}

const grid::GridTable &TForm15::table() const
{
    return Grid->table();
}

void TForm15::setTable(const grid::GridTable &table)
{
    Grid->setTable(table);
}

// Delegated to GridPart, which counts 1 as the first record row below the headings.
int TForm15::currentTableRow() const
{
    return Grid->currentTableRow();
}

bool TForm15::numberColumnFixed() const
{
    return Grid->numberColumnFixed();
}

// Exactly one panel is visible afterwards; BtnADDClick chooses its record by that visibility.
void TForm15::showPanel(bool sequencePanel)
{
    AdvSmoothPanel1->setVisible(sequencePanel);
    AdvSmoothPanel3->setVisible(!sequencePanel);
}

// ---- life cycle -----------------------------------------------------------

void TForm15::ButtonPANTALLAClick()
{
    {
        // Blocked so that setting today's date does not call DateTimePicker1Change at this point;
        // the call at the end of this method sets Edit6 once.
        const QSignalBlocker block(DateTimePicker1);
        DateTimePicker1->setDate(QDate::currentDate());
    }
    fitToShape();
    // A copy is edited and handed back, because table() gives only const access.
    grid::GridTable headed = table();
    seqdb::writeEnglishHeadings(headed);
    Grid->setTable(headed);
    DateTimePicker1Change();
    ButtonAnchoClick();
}

void TForm15::FormShow()
{
    ButtonAnchoClick();
    ButtonIDIOMAClick();
}

// Returns when takeLanguage gives false, so the design words and headings change only when it
// gives true.
void TForm15::ButtonIDIOMAClick()
{
    // The window takes the Spanish texts only; it never returns to English.
    if (!takeLanguage())
        return;
    replaceDesignWords(this);
    grid::GridTable headed = table();
    seqdb::writeSpanishHeadings(headed);
    Grid->setTable(headed);
}

void TForm15::ButtonCERRARClick()
{
    // Hidden, not released: nothing refers to it, and an unsaved table goes
    // with the program as it always did.
    ButtonCERRAR->setChecked(false);
    // The window is only hidden, so its table and fields are still there if it is shown again.
    hide();
}

// ---- records and report -----------------------------------------------------

void TForm15::DateTimePicker1Change()
{
    // Edit6 is the date text that goes into a sequence record, not a widget.
    Edit6 = dates::shortDateText(DateTimePicker1->date());
}

void TForm15::BtnADDClick()
{
    // Cleared first, so when neither panel is visible the record added is empty.
    RichEdit1.clear();
    // The sequence panel is asked first, as it always was.
    if (!AdvSmoothPanel1->isHidden()) {
        // The sequence panel uses Edit6 as it stands, so after New table its date cell stays empty
        // until the picker changes.
        RichEdit1 = seqdb::sequenceRecord(Edit1->text(), Edit6, ComboBox1->currentText(), ComboBox2->currentText(),
            ComboBox3->currentText(), Edit2->text())
                        .cells();
    } else if (!AdvSmoothPanel3->isHidden()) {
        RichEdit1 = seqdb::proteinRecord(Edit25->text(), dates::shortDateText(AdvSmoothDatePicker1->date()),
            ComboBox4->currentText(), Edit27->text())
                        .cells();
    }
    grid::GridTable added = table();
    seqdb::addRecord(added, RichEdit1);
    Grid->setTable(added);
    // Per the header, this call is what fixes column 0 as the number column once rows exist.
    Grid->rowsChanged();
    ButtonAnchoClick();
}

void TForm15::BtnPRINTClick()
{
    const platform::ReportStyle style { platform::courierFont(13), 0 };
    // Edit8 holds the last path read, or "-" when no file has been read, and seqdb::reportLines
    // uses it for the report.
    platform::fillReport(*RPrint, seqdb::reportLines(Edit8, table()), style);
    platform::printDocument(this, *RPrint, seqdb::kReportTitle.toString(), QPageLayout::Landscape);
    // Emptied after printing, so the next report starts from a blank document.
    RPrint->clear();
    BtnPRINT->setChecked(false);
}

// ---- file -------------------------------------------------------------------

bool TForm15::takeLines(const QString &path)
{
    // Parses whatever loadLines or an opener last put in ListBox1.
    const grid::GridFileResult result = grid::parseGridLines(ListBox1);
    // A refused file shows its message and returns before setTable, so the current table stays as
    // it was.
    if (!result.ok()) {
        platform::inform(QStringLiteral("Yarwick"), grid::gridFileErrorText(result, path));
        return false;
    }
    Grid->setTable(result.table);
    // The path goes to Edit8 for the report and to Edit24 for display.
    Edit8 = path;
    Edit24->setText(path);
    Edit24->show();
    ButtonAnchoClick();
    return true;
}

void TForm15::ButtonABRIRClick()
{
    const auto path = platform::getOpenFileName(this,
        { QStringLiteral("Open"), platform::dialogFilter(seqdb::kFileFilter.toString()), QString(),
            seqdb::kFileExtension.toString() });
    // A cancelled dialog returns here and leaves the Open button checked.
    if (!path)
        return;
    ButtonABRIR->setChecked(false);
    // takeLines runs only when the file was read, so an unreadable file produces one message and
    // leaves the table untouched.
    if (loadLines(*path))
        takeLines(*path);
}

bool TForm15::loadLines(const QString &path)
{
    const text::ReadResult read = text::readLines(path);
    if (!read.ok) {
        // Wrapping a read error in a GridFileResult lets gridFileErrorText word it like the parse
        // errors.
        grid::GridFileResult refused;
        refused.error = grid::GridFileError::Unreadable;
        refused.detail = read.error;
        platform::inform(QStringLiteral("Yarwick"), grid::gridFileErrorText(refused, path));
        return false;
    }
    ListBox1 = read.lines;
    return true;
}

// An empty path falls back to the path of handover sequence 1.
void TForm15::BtnAbrirExtClick(const QString &path)
{
    takeLines(!path.isEmpty() ? path : handover::sequence(1).path);
}

void TForm15::ButtonSALVARClick()
{
    // Filled before the dialog opens, so ListBox1 holds the table's line image even when saving is
    // cancelled.
    ListBox1 = grid::gridFileLines(table());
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
    Grid->BtnNewClick();
}

// Runs on GridPart's tableCleared signal and clears the sequence panel only; the protein fields
// keep their values.
void TForm15::clearSequenceFields()
{
    for (QLineEdit *e : { Edit1, Edit2 })
        e->clear();
    for (QComboBox *c : { ComboBox1, ComboBox2, ComboBox3 })
        c->setEditText(QString());
    // The colony handed over by openForSequence is dropped together with the other fields.
    Edit17.clear();
    Edit6.clear();
    // The date text stays empty until the picker is used.
    const QSignalBlocker block(DateTimePicker1);
    DateTimePicker1->setDate(QDate::currentDate());
}

void TForm15::AdvSmoothButton1Click()
{
    Grid->AddRowClick();
}

void TForm15::AdvSmoothButton2Click()
{
    Grid->RemoveLastRowClick();
}

void TForm15::AdvSmoothButton4Click()
{
    Grid->InsertRowBarClick();
}

void TForm15::AdvSmoothButton3Click()
{
    Grid->DeleteRowBarClick();
}

void TForm15::AdvSmoothButton5Click()
{
    Grid->AddColumnClick();
}

void TForm15::AdvSmoothButton6Click()
{
    Grid->DeleteLastColumnClick();
}

void TForm15::CopyCell1Click()
{
    Grid->CopyCell1Click();
}

void TForm15::PasteCell1Click()
{
    Grid->PasteCell1Click();
}

void TForm15::DeleteCell1Click()
{
    Grid->DeleteCell1Click();
}

void TForm15::CopyRow1Click()
{
    Grid->CopyRow1Click();
}

void TForm15::PasteRow1Click()
{
    Grid->PasteRow1Click();
}

void TForm15::InsertRow1Click()
{
    Grid->InsertRow1Click();
}

void TForm15::DeleteRow1Click()
{
    Grid->DeleteRow1Click();
}

void TForm15::ButtonCHANGEHEADINGClick()
{
    Grid->AddHeadingClick();
}

void TForm15::SpeedButton1Click()
{
    Grid->CloseHeadingClick();
}

// Called after every change of the table in this file, so the column widths follow the new
// contents.
void TForm15::ButtonAnchoClick()
{
    Grid->widthsStep();
}

// ---- openers ------------------------------------------------------------------

TForm15 *TForm15::open(bool sequencePanel)
{
    // Reuse::New makes a new window and stores it in Form15, and the lambda picks its panel before
    // it is returned.
    return platform::openWindow<TForm15>(
        Form15, platform::Reuse::New, [sequencePanel](TForm15 &w) { w.showPanel(sequencePanel); });
}

TForm15 *TForm15::openForSequence(const seqfile::SequenceRecord &record)
{
    TForm15 *w = open(true);
    w->Edit1->setText(record.name);
    // The colony has no widget; it is held only in Edit17, and BtnADDClick does not pass it to
    // sequenceRecord.
    w->Edit17 = record.colony;
    w->Edit2->setText(record.memo);
    w->ComboBox1->setEditText(record.vector);
    w->ComboBox2->setEditText(record.species);
    w->ComboBox3->setEditText(record.origin);
    return w;
}

TForm15 *TForm15::openWithSequencePanel()
{
    return open(true);
}

TForm15 *TForm15::openForProtein(const seqfile::SequenceRecord &record)
{
    TForm15 *w = open(false);
    w->Edit25->setText(record.name);
    w->Edit27->setText(record.memo);
    w->ComboBox4->setEditText(record.species);
    // Unlike openForSequence, the record's date is handed over here.
    w->AdvSmoothDatePicker1->setDate(record.date);
    return w;
}

TForm15 *TForm15::openFile(const QString &path)
{
    TForm15 *w = open(true);
    // If the file cannot be read, the message is shown and the new window keeps its initial table.
    if (w->loadLines(path))
        w->BtnAbrirExtClick(path);
    w->activateWindow();
    return w;
}
