/*
 * Builds the primer database window around a shared grid part, which owns the table, its bar, its
 * heading panel and its menu; this code adds opening and saving files, importing pairs from the
 * primer window, the printed report and the Spanish switch. Every table change follows one
 * pattern: copy Grid->table(), edit the copy with a primerdb function, write it back with setTable
 * and then rerun widthsStep. File text passes through ListBox1 in both directions. Opening fills
 * it and takeLines parses it. Saving fills it from the table before the file is written.
 */
#include "gui/primers/PrimerDatabase_form25.h"

#include "core/common/dates.h"
#include "core/common/gridfile.h"
#include "core/common/textfile.h"
#include "core/primers/primerdatabase.h"
#include "gui/grid/gridpart.h"
#include "gui/handover/sources.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/layouting.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QDate>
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
using platform::layouting::named;

// Global handle to the window; being a QPointer, it reads null once the window is destroyed, and
// open() hands it to openWindow.
QPointer<TForm25> Form25;

namespace {

// The size the layout was designed for, given to the window shape together with the staged fit.
constexpr QSize kDesignedSize(1280, 810);

// Date text stamped into every imported row through Edit17, so each import carries the day it was
// made.
QString today()
{
    return dates::shortDateText(QDate::currentDate());
}

// Spanish captions keyed by the widgets' object names; the English column is left empty, so the
// English texts are the ones the constructor writes.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", {}, u"Base de datos de primers" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"ButtonABRIR", {}, u"Abrir" },
    { u"ButtonSALVAR", {}, u"Salvar" },
    { u"BtnPRINT", {}, u"Imprimir" },
    { u"AdvSmoothPanel1", {}, u"Información de secuencia" },
    { u"AdvSmoothButton7", {}, u"Incluir en la tabla los 2 primers seleccionados de la aplicación Cebadores" },
    { u"AdvSmoothButton8", {}, u"Incluir en la tabla todos los primers de las listas de la aplicación Cebadores" },
    { u"BtnNew", {}, u"Nueva tabla" },
    { u"AdvSmoothLabel2", {}, u"Nuevo encabezamiento" },
    { u"Button1", {}, u"Añadir" },
};

// English and Spanish window titles, the captions, the Language menu and a maximized first
// showing.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Primer database"),
    .spanishCaption = QStringLiteral("Base de datos de cebadores"),
    .captions = kCaptions,
    .designedSize = kDesignedSize,
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

} // namespace

TForm25::TForm25(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    setObjectName(QStringLiteral("Form25"));
    // The grid part learns its control names, its confirmation questions and its sizing factor.
    // The factory lambda asks platform::spanish() at the moment a new table is made, so a new
    // table takes the language in force then.
    gridview::GridPartSetup setup { "Panel7", "Edit1", "Button1", "SpeedButton4",
        primerdb::kNewTableQuestion.toString(), primerdb::kDeleteColumnQuestion.toString(),
        primerdb::kAddColumnFirstCaption.toString(), primerdb::kAddColumnFirstMessage.toString(),
        [] { return primerdb::newTable(platform::spanish()); }, &primerdb::newTableAsks,
        primerdb::kPixelsPerCharacter };
    // The grid must exist before the layouts below, which place its panels and its StringGrid1.
    Grid = new gridview::GridPart(this, std::move(setup));
    // Starts with the English headings; spanishTable rewrites them once the window turns Spanish.
    Grid->setTable(primerdb::initialTable(false));

    QMenu *help = MainMenu1->addMenu(QStringLiteral("Help"));
    // A "-" entry becomes a separator; every other entry is a plain action without a slot, shown
    // only as help text.
    for (const char *t : { "Create a database of primers by filling cells",
             "Primers selected in the PRIMERS form can be imported and included in the table with the button",
             "All primers in the PRIMER form can be imported and included in the table with the button", "-",
             "The Data base is saved as one  *.YWP  file", "Open with the button any database *.YWP" })
        t == std::string_view("-") ? help->addSeparator() : help->addAction(QString::fromUtf8(t));
    // The same help in Spanish, with the same "-" rule for separators.
    QMenu *ayuda = MainMenuEs->addMenu(QStringLiteral("Ayuda"));
    for (const char *t : { "Cree una base de datos de primers rellenando las celdas",
             "Los cebadores seleccionados en la aplicación CEBADORES pueden ser importados e incluidos en la tabla "
             "con el botón",
             "Todos los cebadores de las listas sense y antisense de la aplicación CEBADORES pueden ser importados e "
             "incluidos en la tabla usando el botón",
             "-", "La base de datos se salva como un archivo  *.YWP  ",
             "Abra con el botón cualquier base de datos *YWP" })
        t == std::string_view("-") ? ayuda->addSeparator() : ayuda->addAction(QString::fromUtf8(t));

    Cabecera = new QLabel(QStringLiteral("Primer database"), this);
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    QFont headerFont = Cabecera->font();
    // The header is drawn six points larger than the default label font, and bold.
    headerFont.setPointSize(headerFont.pointSize() + 6);
    headerFont.setBold(true);
    Cabecera->setFont(headerFont);
    ButtonCERRAR = named<QPushButton>("ButtonCERRAR", QStringLiteral("Close"), this);
    BtnPRINT = named<QPushButton>("BtnPRINT", QStringLiteral("Print"), this);
    ButtonABRIR = named<QPushButton>("ButtonABRIR", QStringLiteral("Open"), this);
    ButtonSALVAR = named<QPushButton>("ButtonSALVAR", QStringLiteral("Save"), this);
    // Read-only display of the path of the table's file, hidden until a file has been opened or
    // saved.
    Edit24 = new QLineEdit(this);
    Edit24->setObjectName(QStringLiteral("Edit24"));
    Edit24->setReadOnly(true);
    Edit24->hide();

    AdvSmoothPanel1 = new QGroupBox(QStringLiteral("Import primers"), this);
    AdvSmoothPanel1->setObjectName(QStringLiteral("AdvSmoothPanel1"));
    auto *imports = new QVBoxLayout(AdvSmoothPanel1);
    AdvSmoothButton7 = named<QPushButton>("AdvSmoothButton7",
        QStringLiteral("Include in the table the two selected primers in the Primers form"), AdvSmoothPanel1);
    AdvSmoothButton8 = named<QPushButton>("AdvSmoothButton8",
        QStringLiteral("Include in the table all sense an antisense primers in the Primers form"), AdvSmoothPanel1);
    imports->addWidget(AdvSmoothButton7);
    imports->addWidget(AdvSmoothButton8);

    auto *top = new QHBoxLayout;
    top->addWidget(Cabecera, 1);
    top->addWidget(ButtonCERRAR);
    auto *centre = new QVBoxLayout;
    auto *importRow = new QHBoxLayout;
    importRow->addWidget(AdvSmoothPanel1);
    importRow->addStretch(1);
    centre->addLayout(importRow);
    centre->addWidget(Grid->AdvSmoothPanel2);
    centre->addWidget(Grid->headingPanel);
    centre->addWidget(Edit24);
    centre->addWidget(Grid->StringGrid1, 1);
    auto *right = new QVBoxLayout;
    for (QPushButton *b : { BtnPRINT, ButtonABRIR, ButtonSALVAR })
        right->addWidget(b);
    right->addStretch(1);
    auto *main = new QHBoxLayout;
    main->addLayout(centre, 1);
    main->addLayout(right);
    body()->addLayout(top);
    body()->addLayout(main, 1);

    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm25::ButtonCERRARClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &TForm25::BtnPRINTClick);
    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm25::ButtonABRIRClick);
    connect(ButtonSALVAR, &QPushButton::clicked, this, &TForm25::ButtonSALVARClick);
    connect(AdvSmoothButton7, &QPushButton::clicked, this, &TForm25::AdvSmoothButton7Click);
    connect(AdvSmoothButton8, &QPushButton::clicked, this, &TForm25::AdvSmoothButton8Click);
    // The language step runs when the window starts up, not during construction.
    startUp([this] { ButtonIDIOMA(); });
}

void TForm25::BtnPANTALLA()
{
    fitToShape();
}

void TForm25::ButtonIDIOMA()
{
    // The Spanish table headings follow only when takeLanguage returns true.
    if (takeLanguage())
        spanishTable();
}

void TForm25::ButtonIDIOMA(platform::Language opener)
{
    // The opener's Spanish holds even where the program's language is
    // English; once Spanish, the window never returns to English.
    if (opener != platform::Language::Spanish || inSpanish())
        return;
    // Because of the guard above, a second Spanish opener finds the window already in Spanish and
    // rewrites nothing.
    setLanguageTexts(true);
    spanishTable();
}

// Sets the heading box to the Spanish default and writes Spanish column headings into a copy of
// the table, which then replaces the shown one.
void TForm25::spanishTable()
{
    Grid->headingBox->setText(QStringLiteral("Nombre"));
    grid::GridTable table = Grid->table();
    primerdb::writeHeadings(table, true);
    Grid->setTable(table);
}

// ---- file -------------------------------------------------------------------

bool TForm25::takeLines(const QString &shownPath)
{
    // The path is shown before the parse, so a refused file still leaves its path on screen beside
    // the error message.
    Edit24->setText(shownPath);
    Edit24->show();
    // The file is read and checked whole; a refused one changes nothing.
    const grid::GridFileResult result = grid::parseGridLines(ListBox1);
    if (!result.ok()) {
        platform::inform(QStringLiteral("Yarwick"), grid::gridFileErrorText(result, shownPath));
        return false;
    }
    Grid->setTable(result.table);
    // Column widths are refitted to the new content.
    Grid->widthsStep();
    return true;
}

void TForm25::ButtonABRIRClick()
{
    // Cancelling the dialog yields no path, and nothing changes.
    const auto path = platform::getOpenFileName(this,
        { QStringLiteral("Open"), platform::dialogFilter(primerdb::kOpenFilter.toString()), QString(),
            primerdb::kFileExtension.toString() });
    if (!path)
        return;
    const text::ReadResult read = text::readLines(*path);
    if (!read.ok) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("%1\n%2").arg(*path, read.error));
        return;
    }
    // The lines are kept in ListBox1 for takeLines; a read failure stops before this, so the table
    // stays as it was.
    ListBox1 = read.lines;
    takeLines(primerdb::shownPath(*path));
}

void TForm25::BtnAbrirExtClick(const QString &path)
{
    // Relies on ListBox1 already holding the file's lines, as open(path) fills them just before
    // calling this.
    takeLines(primerdb::shownPath(path));
}

void TForm25::ButtonSALVARClick()
{
    // ListBox1 is refilled from the table before the dialog, so it holds the current table even
    // when the user cancels.
    ListBox1 = grid::gridFileLines(Grid->table());
    const auto path = platform::getSaveFileName(this,
        { QStringLiteral("Save"), platform::dialogFilter(primerdb::kSaveFilter.toString()),
            grid::saveNamePreset(Grid->headingBox->text()), primerdb::kFileExtension.toString() });
    if (!path)
        return;
    QString error;
    // On a write error the message shows and Edit24 keeps the previous path.
    if (!text::writeLines(*path, ListBox1, &error)) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("The file could not be saved: %1").arg(error));
        return;
    }
    Edit24->setText(*path);
    Edit24->show();
}

// ---- imports ------------------------------------------------------------------

void TForm25::AdvSmoothButton8Click()
{
    // The handover entry may be unset; an empty PrimerPairs then stands in and ends in the "no
    // pairs" message.
    const auto &source = handover::entries().primerPairs;
    const handover::PrimerPairs pairs = source ? source() : handover::PrimerPairs {};
    // Only the sense list is tested: sense lines without antisense lines still go to
    // importAllPairs.
    if (pairs.sense.isEmpty()) {
        platform::inform(QStringLiteral("Yarwick"), primerdb::kNoPairs.toString());
        return;
    }
    Edit17 = today();
    grid::GridTable table = Grid->table();
    primerdb::importAllPairs(table, pairs.sense, pairs.antisense, Edit17);
    Grid->setTable(table);
    Grid->widthsStep();
}

void TForm25::AdvSmoothButton7Click()
{
    const auto &source = handover::entries().primerPairs;
    const handover::PrimerPairs pairs = source ? source() : handover::PrimerPairs {};
    // The date and the selected pair are stored before the check, so they keep their new values
    // even when the import is refused.
    Edit17 = today();
    Edit4 = pairs.selectedSense;
    Edit5 = pairs.selectedAntisense;
    // Both primers of the pair must be present; one empty side refuses the whole import.
    if (Edit4.isEmpty() || Edit5.isEmpty()) {
        platform::inform(QStringLiteral("Yarwick"), primerdb::kNoSelectedPair.toString());
        return;
    }
    grid::GridTable table = Grid->table();
    primerdb::importSelectedPair(table, Edit4, Edit5, Edit17);
    Grid->setTable(table);
    Grid->widthsStep();
}

// ---- report and frame -----------------------------------------------------------

void TForm25::BtnPRINTClick()
{
    QTextDocument report;
    // The report lines are built from the shown path and the current table.
    platform::fillReport(report, primerdb::reportLines(Edit24->text(), Grid->table()), 8);
    platform::printDocument(this, report, primerdb::kReportTitle.toString(), QPageLayout::Landscape);
}

void TForm25::ButtonCERRARClick()
{
    // Closing goes through releaseWindow rather than a direct close.
    platform::releaseWindow(this);
}

TForm25 *TForm25::open()
{
    return platform::openWindow(Form25);
}

// Opening by file extension: the window opens first and the file is read after it, so a read error
// is reported over a visible window that shows the failed path.
TForm25 *TForm25::open(const QString &path)
{
    TForm25 *w = open();
    const text::ReadResult read = text::readLines(path);
    if (!read.ok) {
        w->Edit24->setText(primerdb::shownPath(path));
        w->Edit24->show();
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("%1\n%2").arg(path, read.error));
        return w;
    }
    // Same order as ButtonABRIRClick: the lines go into ListBox1, then the path-based entry parses
    // them; a refused file leaves the initial table.
    w->ListBox1 = read.lines;
    w->BtnAbrirExtClick(path);
    w->activateWindow();
    return w;
}
