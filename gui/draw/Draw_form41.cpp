/*
 * Provides a drawing window: a white 2000 by 500 canvas on which the mouse draws lines and
 * outlined or filled shapes, erases, and places tags. The canvas also carries a sequence record's
 * header texts and can be opened from or saved to a picture file, or printed. TDrawCanvas only
 * turns mouse events into signals. TForm41 builds and connects the controls and keeps the drawing
 * state that its press, move and release handlers share: ShapeTool, the checked tool buttons, the
 * pen and brush, MouseState, and a copy of the canvas taken at each press. Record fields typed by
 * hand, taken from a handover sequence or read from a sequence file repaint their parts of the
 * header. Other windows hand pictures in through takeGraphPicture, and Form41 holds the current
 * window.
 */
#include "gui/draw/Draw_form41.h"

#include "core/app/clasesecuencia.h"
#include "core/app/editing.h"
#include "core/common/displaylist.h"
#include "core/common/textfile.h"
#include "core/draw/drawing.h"
#include "core/draw/vector.h"
#include "gui/draw/picturebytes.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/fontdialog.h"
#include "gui/platform/language.h"
#include "gui/platform/layouting.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

// As a QPointer, Form41 reads as null once the window is deleted; the Close button marks the
// window for deletion.
QPointer<TForm41> Form41;

namespace platform = yarwick::platform;
namespace draw = yarwick::draw;
using namespace yarwick::platform::layouting;

namespace {

// The canvas as designed.
constexpr QSize kCanvasSize(2000, 500);
// Rows of white kept under a handed-over picture.
constexpr int kCanvasMargin = 10;
// A printed picture grows to at most three times its own size.
constexpr double kPrintFactor = 3.0;
// What a picture reader may take while decoding: the largest accepted
// picture as 32-bit pixels, and some room for the reader's own buffers.
constexpr int kPictureAllocationMiB = int(yarwick::draw::kMaxPicturePixels * 4 / (1024 * 1024)) + 16;

// The one canvas font, the pictures' own, so that every machine writes the
// header alike and the tags and captions match it.
QFont canvasFont()
{
    return yarwick::platform::pictureFont();
}

// Only the "Sequence 1" load uses it, as the main window's cleaner.
yarwick::ClaseSecuencia &sequenceCleaner()
{
    // A function-local static is built on first use, so it is made only if Sequence 1 is ever
    // loaded, and it is kept for the rest of the program's life.
    static yarwick::ClaseSecuencia cleaner;
    return cleaner;
}

// The window takes the Spanish texts only; it never returns to English.
constexpr yarwick::CaptionText kCaptions[] = {
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"ButtonABRIR", {}, u"Abrir" },
    { u"ButtonSALVAR", {}, u"Salvar" },
    { u"BtnPRINT", {}, u"Imprimir" },
    { u"BtnNew", {}, u"Nueva gráfica" },
    { u"BtnDrawVector", {}, u"Dibujar vector" },
    { u"BtnResist", {}, u"Resistencia" },
    { u"BtnPoly", {}, u"Polilinker" },
    { u"BtnPromo", {}, u"Promotor" },
    { u"BtnTagSelected", {}, u"Marca selección" },
    { u"BtnTagNucleo", {}, u"Marca nucleótidos" },
    { u"BtnTagMouse", {}, u"Marca posición ratón" },
    { u"BtnADD", {}, u"Añadir secuencia a la gráfica" },
    { u"BitOPENFILE", {}, u"Archivo YWK" },
    { u"AdvSmoothButton29", {}, u"Buscar" },
    { u"AdvSmoothButton30", {}, u"Texto fuente" },
    { u"AdvSmoothLabel21", {}, u"Plásmido" },
    { u"AdvSmoothLabel16", {}, u"Nombre" },
    { u"AdvSmoothLabel17", {}, u"Tamaño" },
    { u"AdvSmoothLabel20", {}, u"Otros" },
    { u"BitOPENSEQ1", {}, u"Secuencia 1" },
    { u"BitOPENSEQ2", {}, u"Secuencia 2" },
    { u"BitOPENSEQ3", {}, u"Secuencia 3" },
    { u"BitOPENSEQ4", {}, u"Secuencia 4" },
    { u"BitOPENSEQ5", {}, u"Secuencia 5" },
    { u"Edit19", {}, u"Nombre" },
    { u"ComboBox3", {}, u"Especie" },
    { u"ComboBox4", {}, u"Origen" },
    // The map, tag and vector panels
    { u"AdvSmoothLabel6", {}, u"Seleccione resistencia" },
    { u"AdvSmoothLabel7", {}, u"Otro" },
    { u"AdvSmoothLabel8", {}, u"Seleccione promotor" },
    { u"AdvSmoothLabel2", {}, u"Seleccione secuencia con el ratón y marque" },
    { u"Label23", {}, u"Nucleótido inicial" },
    { u"Label24", {}, u"Nucleótidos seleccionados" },
    { u"AdvSmoothLabel12", {}, u"Introducir datos de polilinker" },
    { u"AdvSmoothLabel13", {}, u"Enzimas a izquierda" },
    { u"AdvSmoothLabel14", {}, u"Enzimas a derecha" },
    { u"AdvSmoothLabel1", {}, u"Introducir texto" },
    { u"Label8", {}, u"Número" },
    { u"Label17", {}, u"Inicial" },
    { u"Label18", {}, u"Final" },
    { u"Label19", {}, u"pb" },
    { u"Label20", {}, u"pb" },
    { u"AdvSmoothLabel5", {}, u"Introducir texto" },
    { u"Label10", {}, u"El ratón está en:" },
    // 31 blanks between the two heads, as in the English text.
    { u"AdvSmoothLabel9", {}, u"Otro izda.                               Otro dcha." },
    { u"AdvSmoothButton14", {}, u"Etiquetar" },
    { u"AdvSmoothButton1", {}, u"Etiquetar" },
    { u"AdvSmoothButton2", {}, u"Etiquetar" },
    { u"AdvSmoothButton13", {}, u"Etiquetar" },
    { u"AdvSmoothButton12", {}, u"Etiquetar" },
};

// This is the fixed description passed to ToolWindow. The captions table gives only the Spanish
// control texts; the English ones are the texts set in the constructor.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Draw"),
    .spanishCaption = QStringLiteral("Dibujar"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 810),
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

// showSelectionLabels picks one text of each pair by language and appends the number after it.
constexpr yarwick::TextPair kNucleotideStart { u"Nucleotide Start= ", u"Nucleótido inicial= " };
constexpr yarwick::TextPair kSelected { u"Selected =", u"Selección=" };

QComboBox *combo(const QString &name, const QString &text, const QStringList &items)
{
    // The combo is editable, so any species, source or vector can be typed. The given text is set
    // after the items, so it shows in place of the first item, which addItems would otherwise make
    // current.
    auto *c = named<QComboBox>(name);
    c->setEditable(true);
    c->addItems(items);
    c->setEditText(text);
    return c;
}

// A tool button's glyph: the shape it draws, or the brush it fills with.
QIcon toolIcon(int kind, Qt::BrushStyle brush = Qt::NoBrush)
{
    // Drawn on a transparent 22 by 22 pixmap, and only kinds 2 and 3 (ellipse and rounded
    // rectangle) are antialiased. Kind 0 is a line, 1 to 3 the shape tools, 4 the eraser, and any
    // other kind a square filled with the given brush style; the brush buttons use kind 9.
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, kind == 2 || kind == 3);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(brush);
    const QRect box(3, 5, 16, 12);
    switch (kind) {
    case 0:
        p.drawLine(3, 18, 19, 18);
        break;
    case 1:
        p.drawRect(box);
        break;
    case 2:
        p.drawEllipse(box);
        break;
    case 3:
        p.drawRoundedRect(box, 4, 4);
        break;
    case 4: // eraser
        p.setBrush(Qt::white);
        p.drawRect(4, 8, 14, 8);
        p.fillRect(4, 8, 5, 8, Qt::darkGray);
        break;
    default: // a brush sample
        p.drawRect(QRect(2, 2, 18, 18));
        break;
    }
    return QIcon(pm);
}

QToolButton *tool(const QString &name, const QIcon &icon, const QString &text = {})
{
    // Tool buttons are checkable so the chosen one stays down. A non-empty text replaces the icon,
    // as with the line button's "___".
    auto *b = named<QToolButton>(name);
    b->setCheckable(true);
    if (text.isEmpty())
        b->setIcon(icon);
    else
        b->setText(text);
    return b;
}

void fillHelp(QMenuBar *bar, const QString &title, const QStringList &items)
{
    // A lone "-" item becomes a separator. Every other item is an action connected to nothing, so
    // the help menus only show text.
    QMenu *menu = bar->addMenu(title);
    for (const QString &item : items) {
        if (item == QLatin1String("-"))
            menu->addSeparator();
        else
            menu->addAction(item);
    }
}

QString fromUtf(const char *text)
{
    // The Spanish help texts contain non-ASCII letters written as UTF-8 literals, so they are
    // converted with fromUtf8.
    return QString::fromUtf8(text);
}

} // namespace

TDrawCanvas::TDrawCanvas(QWidget *parent)
    : PictureView(parent)
{
    // Mouse tracking delivers move events with no button held, which the position readout, the
    // stamps and the icon placement need.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void TDrawCanvas::mousePressEvent(QMouseEvent *event)
{
    // The base view handles the press first. The point is in the canvas widget's own coordinates,
    // rounded to whole pixels.
    PictureView::mousePressEvent(event);
    emit mouseDown(event->position().toPoint());
}

void TDrawCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // Moves and releases go only to the signals and are not passed on to PictureView.
    emit mouseMove(event->position().toPoint());
}

void TDrawCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->position().toPoint());
}

// The constructor builds every control, lays the controls out and connects them, then paints the
// blank canvas and hands the language step to startUp. The blank image must exist before the date
// is first written, and setUpMapAndVector must run before startUp so that the fit scales its
// panels.
TForm41::TForm41(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // The controls, in the order the window reads. Top bar: pen, tools,
    // brush.
    AdvSmoothPanel2 = panel(QStringLiteral("AdvSmoothPanel2"));
    PenSize = named<QSpinBox>(QStringLiteral("PenSize"));
    // Pen widths run from 1 to 50 pixels.
    PenSize->setRange(1, 50);
    AdvSmoothButton3 = button(QStringLiteral("AdvSmoothButton3"), QStringLiteral("Pen colour"));
    AdvSmoothButton5 = button(QStringLiteral("AdvSmoothButton5"), QStringLiteral("Arrow"));
    AdvSmoothButton6 = button(QStringLiteral("AdvSmoothButton6"), QStringLiteral("Arrow "));
    AdvSmoothButton8 = button(QStringLiteral("AdvSmoothButton8"), QStringLiteral("5'-  -3'"));
    AdvSmoothButton9 = button(QStringLiteral("AdvSmoothButton9"), QStringLiteral("3'-  -5'"));
    BtnLINEA = tool(QStringLiteral("BtnLINEA"), {}, QStringLiteral("___"));
    RectangleButton = tool(QStringLiteral("RectangleButton"), toolIcon(1));
    EllipseButton = tool(QStringLiteral("EllipseButton"), toolIcon(2));
    RoundRectButton = tool(QStringLiteral("RoundRectButton"), toolIcon(3));
    BtnBORRA = tool(QStringLiteral("BtnBORRA"), toolIcon(4));
    Panel15 = panel(QStringLiteral("Panel15"));
    // The brush bar stays hidden until a filled shape tool (rectangle, ellipse or rounded
    // rectangle) is chosen, and the line tool hides it again.
    Panel15->hide();
    BrushColor = named<QToolButton>(QStringLiteral("BrushColor"));
    BrushColor->setText(QStringLiteral("Brush"));
    // A QButtonGroup is exclusive by default, so exactly one of the eight brush buttons stays
    // down.
    m_brushes = new QButtonGroup(this);
    const std::tuple<QToolButton **, const char *, Qt::BrushStyle> styles[] = {
        { &SolidBrush, "SolidBrush", Qt::SolidPattern },
        { &ClearBrush, "ClearBrush", Qt::NoBrush },
        // The hatch buttons' names and glyphs cross over: the one called
        // horizontal shows, and draws, vertical lines.
        { &HorizontalBrush, "HorizontalBrush", Qt::VerPattern },
        { &VerticalBrush, "VerticalBrush", Qt::HorPattern },
        { &FDiagonalBrush, "FDiagonalBrush", Qt::FDiagPattern },
        { &BDiagonalBrush, "BDiagonalBrush", Qt::BDiagPattern },
        { &CrossBrush, "CrossBrush", Qt::CrossPattern },
        { &DiagCrossBrush, "DiagCrossBrush", Qt::DiagCrossPattern },
    };
    for (const auto &[member, name, style] : styles) {
        *member = tool(QString::fromLatin1(name), toolIcon(9, style));
        // The member is created through its pointer in the table, and then the same button joins
        // the exclusive group.
        m_brushes->addButton(*member);
    }
    // The solid button starts down. m_brushStyle itself is set only by a brush click or by
    // strandEnds.
    SolidBrush->setChecked(true);

    // Canvas.
    Image1 = named<TDrawCanvas>(QStringLiteral("Image1"));
    ScrollBox1 = named<QScrollArea>(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Mid);
    // The scroll area holds the canvas, so a canvas larger than the view scrolls. That covers 2000
    // by 500 and anything larger after takeGraphPicture.
    ScrollBox1->setWidget(Image1);
    // The icon sits on the canvas and scrolls with it; the pointer passes
    // through it to the canvas.
    Image2 = named<QLabel>(QStringLiteral("Image2"), Image1);
    // The icon is a child of the canvas. It is rendered once from draw::canvasIcon's display list
    // and sized to its pixmap.
    Image2->setPixmap(QPixmap::fromImage(yarwick::platform::renderDisplayList(draw::canvasIcon())));
    Image2->setFixedSize(Image2->pixmap().size());
    Image2->setAttribute(Qt::WA_TransparentForMouseEvents);
    // It is placed from Label11 as it stands at this point, and every mouse move places it again.
    Image2->move(draw::canvasIconPosition(Label11));

    // Record panel and editor.
    Panel16 = panel(QStringLiteral("Panel16"));
    Edit19 = lineEdit(QStringLiteral("Edit19"), QStringLiteral("Name"));
    Edit6 = lineEdit(QStringLiteral("Edit6"), QStringLiteral("Memo"));
    ComboBox3 = combo(QStringLiteral("ComboBox3"), QStringLiteral("Species"),
        { QStringLiteral("A.thaliana"), QStringLiteral("C.elegans"), QStringLiteral("H.sapiens"),
            QStringLiteral("R.norvergicus"), QStringLiteral("M.musculosus"), QStringLiteral("S.cerevisiae"),
            QStringLiteral("X.laevis") });
    ComboBox4 = combo(QStringLiteral("ComboBox4"), QStringLiteral("Source"),
        { QStringLiteral("Genomic"), QStringLiteral("cDNA"), QStringLiteral("Mitochondrial") });
    DateTimePicker1 = named<QDateEdit>(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    // Holds the record's date text only.
    Edit9 = named<QLineEdit>(QStringLiteral("Edit9"), this);
    Edit9->hide();
    BitOPENFILE = button(QStringLiteral("BitOPENFILE"), QStringLiteral("YWK file"));
    for (int n = 1; n <= 5; ++n) {
        BitOPENSEQ[n - 1] = button(QStringLiteral("BitOPENSEQ%1").arg(n), QStringLiteral("Sequence %1").arg(n));
        if (n > 1)
            BitOPENSEQ[n - 1]->setToolTip(QStringLiteral("Access to Sequence %1").arg(n));
    }
    Edit5 = lineEdit(QStringLiteral("Edit5"));
    Edit5->setReadOnly(true);
    m_editor = new yarwick::editor::TextEditor(this);
    RichEdit1 = m_editor->widget();
    RichEdit1->setFont(QFont(QStringLiteral("Courier New"), 10));
    RichEdit1->setMaximumHeight(110); // the canvas is the window's work area
    // The font dialog's own font until the Font command first loads one:
    // plain "Courier New" 13 pixels high in the window-text colour.
    FontDialog1 = { platform::courierFont(13), palette().color(QPalette::WindowText) };
    AdvSmoothButton29 = button(QStringLiteral("AdvSmoothButton29"), QStringLiteral("Find"));
    AdvSmoothButton30 = button(QStringLiteral("AdvSmoothButton30"), QStringLiteral("Font"));
    BtnADD = button(QStringLiteral("BtnADD"), QStringLiteral("Add sequence to graph"));

    // Command column: file buttons, then map, vector and tag commands,
    // offered later; the vector combo and colony field are also the record's.
    Panel20 = panel(QStringLiteral("Panel20"));
    ButtonCERRAR = button(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"));
    ButtonABRIR = button(QStringLiteral("ButtonABRIR"), QStringLiteral("Open"));
    ButtonSALVAR = button(QStringLiteral("ButtonSALVAR"), QStringLiteral("Save"));
    BtnPRINT = button(QStringLiteral("BtnPRINT"), QStringLiteral("Print"));
    BtnNew = button(QStringLiteral("BtnNew"), QStringLiteral("New graph"));
    BtnDrawVector = button(QStringLiteral("BtnDrawVector"), QStringLiteral("Draw vector"));
    QFrame *panel1 = panel(QStringLiteral("Panel1"));
    Edit12 = lineEdit(QStringLiteral("Edit12"));
    Edit13 = lineEdit(QStringLiteral("Edit13"));
    ComboBox2 = combo(QStringLiteral("ComboBox2"), QStringLiteral("Vector"),
        { QStringLiteral("BAC"), QStringLiteral("pBlueScript"), QStringLiteral("pcDNA"), QStringLiteral("pEGFP-C"),
            QStringLiteral("pEGFP-N"), QStringLiteral("pGEM-T"), QStringLiteral("pGEMT-EV"), QStringLiteral("pGEX-6P3"),
            QStringLiteral("pUC"), QStringLiteral("YAC") });
    Edit8 = lineEdit(QStringLiteral("Edit8"));
    AdvSmoothLabel21 = label(QStringLiteral("AdvSmoothLabel21"), QStringLiteral("Plasmid"));
    AdvSmoothLabel16 = label(QStringLiteral("AdvSmoothLabel16"), QStringLiteral("Name"));
    AdvSmoothLabel17 = label(QStringLiteral("AdvSmoothLabel17"), QStringLiteral("Size"));
    AdvSmoothLabel20 = label(QStringLiteral("AdvSmoothLabel20"), QStringLiteral("Other"));
    BtnResist = button(QStringLiteral("BtnResist"), QStringLiteral("Resistance"));
    BtnPoly = button(QStringLiteral("BtnPoly"), QStringLiteral("Polylinker"));
    BtnPromo = button(QStringLiteral("BtnPromo"), QStringLiteral("Promoter"));
    QFrame *panel11 = panel(QStringLiteral("Panel11"));
    BtnTagSelected = button(QStringLiteral("BtnTagSelected"), QStringLiteral("Tag selected sequence"));
    BtnTagNucleo = button(QStringLiteral("BtnTagNucleo"), QStringLiteral("Tag nucleotide position"));
    BtnTagMouse = button(QStringLiteral("BtnTagMouse"), QStringLiteral("Tag in mouse position"));

    // Never shown: the polylinker sub-panels and the picture size fields.
    Panel4 = panel(QStringLiteral("Panel4"));
    Panel17 = panel(QStringLiteral("Panel17"));
    Panel18 = panel(QStringLiteral("Panel18"));
    // Panel4 is given the window as parent, so it belongs to no layout here and never appears.
    Panel4->setParent(this);
    Panel4->hide();
    // Empty until a graph window hands its picture over.
    Edit2 = named<QLineEdit>(QStringLiteral("Edit2"), this);
    Edit4 = named<QLineEdit>(QStringLiteral("Edit4"), this);
    Edit2->hide();
    Edit4->hide();

    // How they stand.
    Row { new QLabel(QStringLiteral("Pen")), PenSize, AdvSmoothButton3, AdvSmoothButton5, AdvSmoothButton6,
        AdvSmoothButton8, AdvSmoothButton9 }
        .margins(4, 2, 4, 2)
        .attachTo(AdvSmoothPanel2);
    Row { BrushColor, SolidBrush, ClearBrush, HorizontalBrush, VerticalBrush, FDiagonalBrush, BDiagonalBrush,
        CrossBrush, DiagCrossBrush }
        .margins(2, 2, 2, 2)
        .attachTo(Panel15);
    Grid {
        { Edit19, Edit6, ComboBox3, ComboBox4, DateTimePicker1 },
        { span(Row { BitOPENFILE, BitOPENSEQ[0], BitOPENSEQ[1], BitOPENSEQ[2], BitOPENSEQ[3], BitOPENSEQ[4],
                   stretch(Edit5, 1) },
            5) },
        { span(RichEdit1, 5) },
        { span(Row { AdvSmoothButton29, AdvSmoothButton30, Stretch {}, BtnADD }, 5) },
    }
        .attachTo(Panel16);
    Grid {
        { span(AdvSmoothLabel21, 2) },
        { AdvSmoothLabel16, Edit12 },
        { AdvSmoothLabel17, Edit13 },
        { span(ComboBox2, 2) },
        { AdvSmoothLabel20, Edit8 },
        { span(BtnResist, 2) },
        { span(BtnPoly, 2) },
        { span(BtnPromo, 2) },
    }
        .attachTo(panel1);
    Column { BtnTagSelected, BtnTagNucleo, BtnTagMouse }.attachTo(panel11);
    Column {
        Grid { { ButtonABRIR, ButtonCERRAR }, { ButtonSALVAR, BtnPRINT } },
        BtnNew,
        BtnDrawVector,
        panel1,
        panel11,
        Stretch {},
    }
        .attachTo(Panel20);
    Row { Panel17, Panel18 }.attachTo(Panel4);
    Column { new QLabel(QStringLiteral("Enzymes in the left polylinker")) }.attachTo(Panel17);
    Column { new QLabel(QStringLiteral("Enzymes in the right polylinker")) }.attachTo(Panel18);
    // The canvas column takes all spare width (stretch 1). Inside it the scroll area takes the
    // spare height, the record panel keeps its own height, and the command column sits at the
    // right.
    body()->addLayout(
        Row {
            stretch(
                Column {
                    Row { AdvSmoothPanel2, BtnLINEA, RectangleButton, EllipseButton, RoundRectButton, BtnBORRA, Panel15,
                        Stretch {} },
                    stretch(ScrollBox1, 3),
                    stretch(Panel16, 0),
                },
                1),
            Panel20,
        }
            .layout(),
        1);

    // Panel 0 shows the point of the last press and panel 1 the pointer's current position.
    StatusPanel0 = label(QStringLiteral("StatusPanel0"));
    StatusPanel0->setMinimumWidth(200);
    StatusPanel1 = label(QStringLiteral("StatusPanel1"));
    StatusPanel1->setMinimumWidth(200);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1);

    // The editor's popup menus: the same four commands in either language.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // One menu per language, built with the same four shortcuts and actions. Paste goes through
    // Paste3Click, so pasted text loses its formatting.
    const auto editorMenu = [this](const QString &name, const QStringList &texts) {
        auto *menu = new QMenu(this);
        menu->setObjectName(name);
        const QKeySequence keys[]
            = { QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll };
        const std::function<void()> actions[] = { [this] { RichEdit1->cut(); }, [this] { RichEdit1->copy(); },
            [this] { Paste3Click(); }, [this] { RichEdit1->selectAll(); } };
        for (int i = 0; i < 4; ++i) {
            QAction *a = menu->addAction(texts[i], this, actions[i]);
            a->setShortcut(keys[i]);
        }
        return menu;
    };
    PopupMenu1 = editorMenu(QStringLiteral("PopupMenu1"),
        { QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Select All") });
    PopupMenuEs = editorMenu(QStringLiteral("PopupMenuEs"),
        { QStringLiteral("Cortar"), QStringLiteral("Copiar"), QStringLiteral("Pegar"),
            QStringLiteral("Seleecionar todo") });
    // The menu is picked by language at each request, so a change of language needs no new
    // connection.
    connect(RichEdit1, &QTextEdit::customContextMenuRequested, this,
        [this](QPoint at) { (inSpanish() ? PopupMenuEs : PopupMenu1)->popup(RichEdit1->mapToGlobal(at)); });
    // The selection-tag panel's labels follow the caret and the selection.
    Label23 = named<QLabel>(QStringLiteral("Label23"), QStringLiteral("Nucleotide Start"), this);
    Label24 = named<QLabel>(QStringLiteral("Label24"), QStringLiteral("Selected nucleotides"), this);
    Label23->hide();
    Label24->hide();
    // Both signals update the labels: a click moves the caret without any selection, and a drag
    // changes the selection.
    connect(RichEdit1, &QTextEdit::cursorPositionChanged, this, &TForm41::showSelectionLabels);
    connect(RichEdit1, &QTextEdit::selectionChanged, this, &TForm41::showSelectionLabels);

    // fillHelp adds the items as plain actions; a lone "-" becomes a separator.
    fillHelp(MainMenu1, QStringLiteral("Help"),
        { QStringLiteral("This application displays graphically the sequences "), QStringLiteral("-"),
            QStringLiteral("1-Load one sequence which will be represented as one rectangle in the graph"),
            QStringLiteral("2-Tag labels in the sequence using buttons:"),
            QStringLiteral("Mouse position: click with the mouse in the graph, add a label in that position "),
            QStringLiteral("Nucleotide Position: write inital and final position of nucleotides in the sequence, label "
                           "in the graph at that position"),
            QStringLiteral("Selected Secuence: select nucleotides in the sequence and label in the graphe"),
            QStringLiteral("-"), QStringLiteral("Drawing a vector:"),
            QStringLiteral("-Add a circular figure by clicking Add vector"), QStringLiteral("-Add resistance tags"),
            QStringLiteral("-Add promoter information"), QStringLiteral("-Add Polylinker information"),
            QStringLiteral("-"), QStringLiteral("The graph can be saved as a bitmap image") });
    fillHelp(MainMenuEs, QStringLiteral("Ayuda"),
        { fromUtf("Esta aplicación muestra las secuencias gráficamente"), QStringLiteral("-"),
            fromUtf("1-Load one sequence which will be represented as one rectangle in the 1-Cargue una secuencia "
                    "que será representada como un rectángulo en la gráfica"),
            fromUtf("2-Incluya etiquetas en la secuencia usando los botones:"),
            fromUtf("Posición ratón=Coloque el ratón en algún lugar de la gráfica, escriba un texto en esa "
                    "posición"),
            fromUtf("Posición nucleótido=Indique el número de nucleótido inicial y final y añada un texto"),
            fromUtf("Secuencia seleccionada=Seleccione un fragmento de la secuencia con el ratón y escriba un texto"),
            QStringLiteral("-"), fromUtf("Dibujar un vector:"),
            fromUtf("-Añadir una figura circular apretando el botón añdair vector"),
            fromUtf("-Añada etiquetas de resistencia"), fromUtf("-Añada información del promotor"),
            fromUtf("Añada información del polylinker"), QStringLiteral("-"),
            fromUtf("La gráfica puede salvarse como un a imagen bitmpap") });

    // What the controls do.
    onClicked(this,
        { { BtnLINEA, &TForm41::BtnLINEAClick }, { RectangleButton, &TForm41::RectangleButtonClick },
            { EllipseButton, &TForm41::EllipseButtonClick }, { RoundRectButton, &TForm41::RoundRectButtonClick },
            { BtnBORRA, &TForm41::BtnBORRAClick }, { BrushColor, &TForm41::BrushColorClick },
            { AdvSmoothButton3, &TForm41::AdvSmoothButton3Click },
            { AdvSmoothButton8, &TForm41::AdvSmoothButton8Click },
            { AdvSmoothButton9, &TForm41::AdvSmoothButton9Click }, { ButtonABRIR, &TForm41::ButtonABRIRClick },
            { ButtonSALVAR, &TForm41::ButtonSALVARClick }, { BtnPRINT, &TForm41::BtnPRINTClick },
            { BitOPENFILE, &TForm41::BitOPENFILEClick }, { AdvSmoothButton29, &TForm41::AdvSmoothButton29Click },
            { AdvSmoothButton30, &TForm41::AdvSmoothButton30Click } });
    // With delete-on-close set just before close(), the window is deleted and the Form41 pointer
    // becomes null.
    onClicked(this, { { ButtonCERRAR, [this] {
                           setAttribute(Qt::WA_DeleteOnClose);
                           close();
                       } } });
    // Each brush button stores the style it was built with. ClearBrush stores NoBrush, and
    // drawCurrentShape also checks ClearBrush directly.
    for (const auto &[member, name, style] : styles)
        connect(*member, &QToolButton::clicked, this, [this, s = style] { m_brushStyle = s; });
    // n is captured by value, so each button loads its own sequence number.
    for (int n = 1; n <= 5; ++n)
        connect(BitOPENSEQ[n - 1], &QPushButton::clicked, this, [this, n] { BitOPENSEQClick(n); });
    connect(Image1, &TDrawCanvas::mouseDown, this, &TForm41::Image1MouseDown);
    connect(Image1, &TDrawCanvas::mouseMove, this, &TForm41::Image1MouseMove);
    connect(Image1, &TDrawCanvas::mouseUp, this, &TForm41::Image1MouseUp);

    // Record edits write their header text as they change.
    connect(Edit19, &QLineEdit::textChanged, this, [this](const QString &t) {
        // Each record field has its own place in the header: name at (50,5), source (50,20),
        // species (50,35), memo (50,50), colony (650,35) and date (650,5).
        writeCanvasText({ 50, 5 }, QStringLiteral(" NAME of the INSERT= ") + t);
    });
    // textActivated fires only when an item is picked or Enter is pressed, so typing in a combo
    // does not repaint its header text, and neither does setEditText.
    connect(ComboBox4, &QComboBox::textActivated, this, [this](const QString &t) {
        writeCanvasText({ 50, 20 }, QStringLiteral("Source= ") + t);
    });
    connect(ComboBox3, &QComboBox::textActivated, this, [this](const QString &t) {
        // Species is padded with 32 blanks, so the white box behind it is wide enough to cover a
        // longer name written there before.
        writeCanvasText({ 50, 35 }, t + QString(32, QLatin1Char(' ')));
    });
    connect(Edit6, &QLineEdit::textChanged, this, [this](const QString &t) {
        writeCanvasText({ 50, 50 }, QStringLiteral("Memo= ") + t);
    });
    connect(Edit8, &QLineEdit::textChanged, this, [this](const QString &t) {
        writeCanvasText({ 650, 35 }, QStringLiteral("Colony= ") + t);
    });
    // The date is written without the white box, so a new date is drawn over whatever lies there.
    connect(Edit9, &QLineEdit::textChanged, this, [this](const QString &t) { writeCanvasText({ 650, 5 }, t, false); });
    // A picked date reaches the canvas only through Edit9: the picker sets Edit9's text, and that
    // change writes it.
    connect(DateTimePicker1, &QDateEdit::dateChanged, this,
        [this](QDate d) { Edit9->setText(QLocale().toString(d, QLocale::ShortFormat)); });

    // Creation: a white canvas, today's date, the origin tag, the empty
    // sequence bar; then the screen fit.
    QImage blank(kCanvasSize, QImage::Format_RGB32);
    // The canvas must hold an image before setDate below: writeCanvasText does nothing on a null
    // image, so otherwise the first date would not be drawn.
    blank.fill(Qt::white);
    Image1->setImage(blank);
    SelectionTagAbove = QStringLiteral("yes");
    DateTimePicker1->setDate(QDate::currentDate());
    Edit9->setText(QLocale().toString(DateTimePicker1->date(), QLocale::ShortFormat));
    Label11 = QStringLiteral("Lineal");
    {
        QImage c = Image1->image();
        QPainter p(&c);
        p.setPen(Qt::blue);
        p.setBrush(Qt::white);
        p.drawRect(QRect(105, 130, 574, 9)); // outline pixels 105..679 and 130..139
        p.end();
        Image1->setImage(c);
    }
    // The map and vector panels are made before the fit, which scales them.
    setUpMapAndVector();
    // startUp is given the language step. ButtonIDIOMAClick only calls takeLanguage.
    startUp([this] { ButtonIDIOMAClick(); });
}

TForm41 *TForm41::open(bool maximised)
{
    return platform::openWindow<TForm41>(Form41, platform::Reuse::New, [maximised](TForm41 &w) {
        // The maximise flag is added to the window's current state, so its other state flags are
        // kept.
        if (maximised)
            w.setWindowState(w.windowState() | Qt::WindowMaximized);
    });
}

QImage TForm41::canvas() const
{
    return Image1->image();
}

void TForm41::takeGraphPicture(const QImage &picture, QPoint at, const QString &origin, const QString &lengthLine)
{
    // Label11 takes the origin so the canvas icon moves aside on the next mouse move. Edit2 and
    // Edit4 keep the picture's width and height.
    Label11 = origin;
    Panel17->hide();
    Panel18->hide();
    Edit2->setText(QString::number(picture.width()));
    Edit4->setText(QString::number(picture.height()));
    // The canvas grows to hold the whole picture where it is put, so that no
    // row or column of it is lost.
    const QSize size(std::max(kCanvasSize.width(), at.x() + picture.width()),
        std::max(kCanvasSize.height(), at.y() + picture.height() + kCanvasMargin));
    // Example: a 2100 by 600 picture put at (10,10) gives a canvas of max(2000, 2110) = 2110 by
    // max(500, 10 + 600 + 10) = 620, with ten white rows under the picture.
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(at, picture);
    yarwick::picture::DisplayList line;
    // The length line is painted after the picture, so at (300,35) it lies over the picture, black
    // on white.
    line.add(yarwick::picture::Text { 300, 35, lengthLine, yarwick::picture::kBlack, yarwick::picture::kWhite });
    yarwick::platform::paintDisplayList(painter, line);
    painter.end();
    Image1->setImage(canvas);
}

void TForm41::focusSequence()
{
    RichEdit1->setFocus();
}

void TForm41::ButtonIDIOMAClick()
{
    takeLanguage();
}

// ---- Tools ----

void TForm41::BtnUp()
{
    // Only the five drawing tools are released; the brush buttons keep their own exclusive group.
    for (QToolButton *b : { BtnLINEA, RectangleButton, EllipseButton, RoundRectButton, BtnBORRA })
        b->setChecked(false);
}

void TForm41::pressTool(QToolButton *t)
{
    BtnUp();
    t->setChecked(true);
}

// pressTool releases the other tools first. The line needs no brush, so the brush bar is hidden.
void TForm41::BtnLINEAClick()
{
    pressTool(BtnLINEA);
    ShapeTool = 0;
    Panel15->hide();
}

void TForm41::RectangleButtonClick()
{
    pressTool(RectangleButton);
    Panel15->show();
    ShapeTool = 1;
    // The crosshair replaces the eraser's forbidden cursor at once. The other shape tools get the
    // crosshair back on their next press.
    Image1->setCursor(Qt::CrossCursor);
}

void TForm41::EllipseButtonClick()
{
    pressTool(EllipseButton);
    Panel15->show();
    ShapeTool = 2;
}

void TForm41::RoundRectButtonClick()
{
    pressTool(RoundRectButton);
    Panel15->show();
    ShapeTool = 3;
}

// ShapeTool keeps its old value. The mouse handlers recognise the eraser by its checked button
// before they draw anything, and drawCurrentShape finds no shape button down.
void TForm41::BtnBORRAClick()
{
    pressTool(BtnBORRA);
    Image1->setCursor(Qt::ForbiddenCursor);
}

void TForm41::BrushColorClick()
{
    // A cancelled colour dialog returns nothing and leaves the colour as it was.
    if (const auto c = platform::getColor(this, m_brushColor))
        m_brushColor = *c;
}

void TForm41::AdvSmoothButton3Click()
{
    if (const auto c = platform::getColor(this, m_penColor))
        m_penColor = *c;
}

void TForm41::strandEnds(const QString &leftEnd, const QString &rightEnd)
{
    // BtnUp releases every tool, so drags draw nothing until a tool is chosen again.
    BtnUp();
    // Three blanks go first, each with its white box, and then the end text over them. Both ends
    // sit just outside the bar painted in the constructor (x 105 to 679): the left end at x 90 and
    // the right end at x 685.
    for (const QString &t : { QStringLiteral("   "), leftEnd })
        writeCanvasText({ 90, 120 }, t);
    for (const QString &t : { QStringLiteral("   "), rightEnd })
        writeCanvasText({ 685, 120 }, t);
    SolidBrush->setChecked(true);
    m_brushStyle = Qt::SolidPattern;
}

void TForm41::AdvSmoothButton8Click()
{
    strandEnds(QStringLiteral("5'-"), QStringLiteral("-3'"));
}

void TForm41::AdvSmoothButton9Click()
{
    strandEnds(QStringLiteral("3'-"), QStringLiteral("-5'"));
}

void TForm41::drawCurrentShape(QImage &on, QPoint from, QPoint to) const
{
    // The line is only ever drawn as the current tool. The loop below starts at ShapeTool, so an
    // earlier button in this order is never picked.
    const QToolButton *order[] = { BtnLINEA, RectangleButton, EllipseButton, RoundRectButton };
    if (ShapeTool < 0 || ShapeTool > 3)
        return;
    // The first tool button down, starting at the current tool; the line
    // is only drawn as the current tool itself.
    int shape = -1;
    // Example: with ShapeTool 2 and EllipseButton down, shape is 2. With ShapeTool 1 and all
    // buttons released, as after strandEnds or a click on the eraser, no index matches and nothing
    // is drawn.
    for (int i = std::max(ShapeTool, 0); i < 4 && shape < 0; ++i)
        if (order[i]->isChecked() && (i > 0 || ShapeTool == 0))
            shape = i;
    if (shape < 0)
        return;
    QPainter p(&on);
    // The pen width comes from PenSize. Square caps and mitre joins keep line ends and rectangle
    // corners sharp.
    p.setPen(QPen(m_penColor, PenSize->value(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (shape == int(draw::Shape::Line)) {
        p.drawLine(from, to);
        return;
    }
    // ClearBrush overrides the stored style, so the shape is only outlined.
    if (ClearBrush->isChecked())
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(QBrush(m_brushColor, m_brushStyle));
    const QRect box = draw::shapeBox(from, to);
    if (shape == int(draw::Shape::Rectangle))
        p.drawRect(box);
    else if (shape == int(draw::Shape::Ellipse))
        p.drawEllipse(box);
    else {
        const QSize corner = draw::roundRectCorner(from, to);
        // The radii are half the absolute corner size, so a drag in any direction gives positive
        // radii.
        p.drawRoundedRect(box, std::abs(corner.width()) / 2.0, std::abs(corner.height()) / 2.0);
    }
}

void TForm41::Image1MouseDown(QPoint at)
{
    MouseState = QStringLiteral("Down");
    if (Panel6->isVisible()) {
        Label3->setText(QString::number(at.x()));
        Label4->setText(QString::number(at.y()));
    }
    // The eraser whitens a square around the press and starts no drag, so the release that follows
    // returns at once.
    if (BtnBORRA->isChecked()) {
        QImage c = Image1->image();
        QPainter(&c).fillRect(draw::eraserSquare(at), Qt::white);
        Image1->setImage(c);
        return;
    }
    Image1->setCursor(Qt::CrossCursor);
    DragActive = true;
    // The canvas as it stood at the press is kept. Each move draws the band over this copy, and
    // the release draws the final shape over it once.
    DragStart = DragEnd = at;
    m_beforeDrag = Image1->image();
    StatusPanel0->setText(draw::originText(at));
}

void TForm41::Image1MouseMove(QPoint at)
{
    LastMouseX = at.x();
    LastMouseY = at.y();
    // The eraser works on moves only while MouseState is "Down". Its return also skips the icon,
    // rubber band and status updates for that move.
    if (BtnBORRA->isChecked()) {
        Image1->setCursor(Qt::ForbiddenCursor);
        if (MouseState == QLatin1String("Down")) {
            QImage c = Image1->image();
            QPainter(&c).fillRect(draw::eraserSquare(at), Qt::white);
            Image1->setImage(c);
            return;
        }
    }
    // Image15 and Image16 follow the pointer while they are visible, placed by stampCorner, and
    // the pointer turns to an arrow.
    for (QLabel *stamp : { Image15, Image16 })
        if (stamp->isVisible()) {
            stamp->move(draw::stampCorner(at));
            Image1->setCursor(Qt::ArrowCursor);
        }
    // The origin tag's one visible effect: a picture from the RFLP graph
    // holds its own drawing at the top left, so the icon moves aside.
    Image2->move(draw::canvasIconPosition(Label11));
    if (DragActive) {
        // The rubber band is drawn over the canvas as it was at the press,
        // so earlier bands leave no trace.
        DragEnd = at;
        QImage band = m_beforeDrag;
        drawCurrentShape(band, DragStart, DragEnd);
        Image1->setImage(band);
    }
    // Panel 1 follows the pointer on every move, whether or not a button is held.
    StatusPanel1->setText(draw::positionText(at));
}

void TForm41::Image1MouseUp(QPoint at)
{
    MouseState = QStringLiteral("Up");
    if (!DragActive)
        return;
    // The shape ends at the release point, not the last move. With no stored copy, the shape is
    // drawn on the current canvas.
    QImage c = m_beforeDrag.isNull() ? Image1->image() : m_beforeDrag;
    drawCurrentShape(c, DragStart, at);
    Image1->setImage(c);
    // Dropping the copy frees its memory until the next press.
    m_beforeDrag = QImage();
    DragActive = false;
}

// ---- Files and printing ----

bool TForm41::openPicture(const QString &path)
{
    // Through the one reader of outside files: only a regular file within
    // the size limit is read, and a pipe never blocks the window.
    QByteArray bytes;
    QString error;
    if (!yarwick::text::readBytes(path, bytes, &error)) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("%1 could not be opened: %2").arg(path, error));
        return false;
    }
    const bool es = inSpanish();
    const auto refuse = [](const QString &text) {
        platform::inform(QStringLiteral("Yarwick"), text);
        return false;
    };
    // decodePicture receives the size test and the allocation cap. A bad_alloc raised while
    // decoding or converting becomes the not-enough-memory message instead of leaving the
    // function.
    try {
        const draw::DecodedPicture picture
            = draw::decodePicture(bytes, draw::pictureSizeAccepted, kPictureAllocationMiB);
        if (picture.outcome == draw::DecodedPicture::Outcome::TooLarge)
            return refuse(draw::pictureTooLargeText(path, picture.size, es));
        if (picture.outcome == draw::DecodedPicture::Outcome::NoPicture)
            return refuse(
                QStringLiteral("%1 could not be opened as a picture: it is no picture kind this program reads")
                    .arg(path));
        const QImage &read = picture.image;
        // Whatever the file's kind, the canvas becomes a plain opaque bitmap
        // that can be drawn on, saved and printed.
        QImage c(read.size(), QImage::Format_RGB32);
        // A null image here means the allocation failed, so it takes the same path as bad_alloc.
        if (c.isNull())
            throw std::bad_alloc();
        c.fill(Qt::white);
        // Painting over white flattens any transparency, so the transparent parts of a PNG or GIF
        // become white.
        QPainter(&c).drawImage(0, 0, read);
        Image1->setImage(c);
    } catch (const std::bad_alloc &) {
        return refuse(draw::notEnoughMemoryText(path, es));
    }
    return true;
}

bool TForm41::savePicture(const QString &path)
{
    // The bitmap is made whole in memory, then written through the one safe
    // writer: a full disk leaves the old picture as it was and names the
    // reason, and a folder whose name is not UTF-8 is reached as it is.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    // A failed BMP encoding and a failed write share one message; only the reason differs.
    if (!Image1->image().save(&buffer, "BMP"))
        reason = QStringLiteral("the picture could not be made into a bitmap");
    else if (yarwick::text::writeBytes(path, bytes, &reason))
        return true;
    // The message text follows the window's language.
    platform::inform(QStringLiteral("Yarwick"),
        platform::text({ u"%1 could not be written: %2", u"%1 no pudo escribirse: %2" }, language()).arg(path, reason));
    return false;
}

void TForm41::ButtonABRIRClick()
{
    const auto path = platform::getOpenFileName(this,
        { QStringLiteral("Open"),
            platform::dialogFilter(
                QStringLiteral("Pictures (*.bmp;*.png;*.jpg;*.jpeg;*.gif)|*.bmp;*.png;*.jpg;*.jpeg;*.gif|Bitmap files "
                               "(*.bmp)|*.bmp|All files|*.*")),
            PictureFile, QStringLiteral("bmp") });
    if (!path)
        return;
    // PictureFile is shared by Open and Save, so the next dialog starts at this path. It is kept
    // even when the file then fails to open.
    PictureFile = *path;
    openPicture(PictureFile);
}

void TForm41::ButtonSALVARClick()
{
    const auto path = platform::getSaveFileName(this,
        { QStringLiteral("Save"), platform::dialogFilter(QStringLiteral("Bitmap files (*.bmp)|*.bmp|All files|*.*")),
            PictureFile, QStringLiteral("bmp") });
    if (!path)
        return;
    PictureFile = *path;
    savePicture(PictureFile);
}

void TForm41::BtnPRINTClick()
{
    // The page is portrait and titled with the window title, and the picture grows at most
    // threefold.
    platform::printImage(this, Image1->image(), windowTitle(), QPageLayout::Portrait, kPrintFactor);
}

// ---- Canvas texts and the record ----

void TForm41::writeCanvasText(QPoint at, const QString &text, bool whiteBrush)
{
    QImage c = Image1->image();
    // Nothing is written on a null canvas.
    if (c.isNull())
        return;
    QPainter p(&c);
    p.setFont(canvasFont());
    const QFontMetrics fm(p.font());
    // The box is exactly as wide as the text in the picture font, with its top left at the given
    // point. Only that width is cleared, so longer texts are padded with blanks.
    const QRect box(at, QSize(fm.horizontalAdvance(text), fm.height()));
    if (whiteBrush)
        p.fillRect(box, Qt::white);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    p.end();
    Image1->setImage(c);
}

draw::Record TForm41::record() const
{
    // The fields go in draw::Record's order. An editable combo's currentText is the text typed in
    // it.
    return { Edit19->text(), ComboBox4->currentText(), ComboBox3->currentText(), Edit6->text(), Edit9->text(),
        ComboBox2->currentText(), Edit8->text() };
}

void TForm41::writeRecordHeader()
{
    // The whole header is rewritten from the record, and then the length line is written from the
    // editor's current length.
    for (const draw::HeaderText &h : draw::recordHeader(record()))
        writeCanvasText(h.at, h.text);
    writeCanvasText(draw::kLengthLineAt, draw::lengthLine(m_editor->length()));
}

void TForm41::BitOPENSEQClick(int number)
{
    const yarwick::handover::SequenceValue v = yarwick::handover::sequence(number);
    // Only a non-empty text loads. An empty one leaves every field and the canvas as they were.
    if (v.text.isEmpty()) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("Sequence %1 is Empty").arg(number));
        return;
    }
    Edit5->setText(QStringLiteral("Sequence %1").arg(number));
    Label11 = QStringLiteral("Sequence");
    const auto &r = v.record;
    Edit19->setText(r.name);
    Edit8->setText(r.colony);
    Edit6->setText(r.memo);
    // setEditText sends no textActivated, so the vector, species and source reach the canvas only
    // through writeRecordHeader at the end.
    ComboBox2->setEditText(r.vector);
    ComboBox3->setEditText(r.species);
    ComboBox4->setEditText(r.origin);
    QString text = v.text;
    // Sequence 1 is cleaned by the shared cleaner. The others lose only middle dots (U+00B7) and
    // spaces: for example, "ACGT·ACGT AC" becomes "ACGTACGTAC".
    if (number == 1) {
        text = sequenceCleaner().NucleotidesOnly(text);
    } else {
        text.remove(QChar(0x00B7));
        text.remove(QLatin1Char(' '));
    }
    m_editor->rewrite(text);
    m_editor->caretToStart();
    // An invalid record date keeps the picker's date.
    if (r.date.isValid())
        DateTimePicker1->setDate(r.date);
    writeRecordHeader();
}

void TForm41::BitOPENFILEClick()
{
    const auto path = platform::getOpenFileName(this,
        { QStringLiteral("Open"),
            platform::dialogFilter(QStringLiteral("Yarwick (*.YWK)|*.YWK|Text|*.txt|All Files|*.*")), {},
            QStringLiteral("YWK") });
    // A cancelled dialog still rewrites the header from the current fields.
    if (path)
        loadSequenceFile(*path);
    else
        writeRecordHeader();
}

void TForm41::loadSequenceFile(const QString &path)
{
    // The picker's current date is passed to the file reader along with the path.
    const auto result = yarwick::seqfile::readSequenceFile(path, DateTimePicker1->date());
    if (!result.ok()) {
        platform::inform(
            QStringLiteral("Yarwick"), QStringLiteral("%1 could not be read: %2").arg(path, result.detail));
        return;
    }
    const auto &c = result.content;
    // A date in another locale's form is read leniently; one that is no
    // date at all keeps the picker's date and the load goes on.
    std::optional<QDate> date;
    if (c.dateFromFile)
        date = c.record.date;
    else
        date = draw::readRecordDate(c.dateText);
    if (date)
        DateTimePicker1->setDate(*date);
    // Edit9 is set after the picker because the picker's change rewrites Edit9 in the short locale
    // form. Set in this order, the file's own date text is the one kept and drawn.
    Edit9->setText(c.dateText);
    Edit8->setText(c.record.colony);
    Edit19->setText(c.record.name);
    Edit6->setText(c.record.memo);
    ComboBox2->setEditText(c.record.vector);
    ComboBox3->setEditText(c.record.species);
    ComboBox4->setEditText(c.record.origin);
    // The lines are joined and every middle dot and whitespace character is removed. For example,
    // "ACGT ACGT\r\n" and "AC·G" together become "ACGTACGTACG".
    QString text = c.sequenceLines.join(QString());
    for (const QChar ch : { QChar(0x00B7), QChar(' '), QChar('\r'), QChar('\n'), QChar('\t'), QChar('\v') })
        text.remove(ch);
    m_editor->rewrite(text);
    m_editor->caretToStart();
    Edit5->setText(path);
    Label11 = QStringLiteral("Sequence");
    writeRecordHeader();
}

bool TForm41::findInEditor(const QString &text, QTextDocument::FindFlags flags)
{
    // The search runs on from the end of the occurrence found last.
    const qsizetype found = text.isEmpty()
        ? -1
        : yarwick::editing::findText(m_editor->text(), text, m_editor->selectionEnd(),
            flags.testFlag(QTextDocument::FindCaseSensitively), flags.testFlag(QTextDocument::FindWholeWords));
    // Selecting the hit moves selectionEnd past it, so the next search starts after it. An empty
    // query counts as not found.
    if (found >= 0)
        m_editor->selectRange(found, text.size());
    m_editor->focus();
    if (found < 0) {
        // On a miss the caret first goes to the end and then, after the message, back to the
        // start, so the next search wraps to the top.
        m_editor->selectRange(m_editor->length(), 0);
        platform::inform(QStringLiteral("Find in Sequence"), QStringLiteral("End of Document Reached!"));
        m_editor->caretToStart();
    }
    return found >= 0;
}

void TForm41::AdvSmoothButton29Click()
{
    // Each new find starts from the top of the text.
    m_editor->caretToStart();
    // Middle dots split the text into groups, so a query can fail to match across them; the user
    // is only warned.
    if (m_editor->text().contains(QChar(0x00B7)))
        platform::inform(QStringLiteral("Finding"),
            QStringLiteral("Edition of Sequence 1 in groups of 10 nucleotides may not find your query"));
    // The dialog is made once and reused. Its signals are connected only on this first creation.
    if (!FindDialog1) {
        FindDialog1 = new platform::FindReplaceDialog(platform::FindReplaceDialog::Mode::Find, this);
        FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
        // Its Cancel button and its close box both end in finished().
        connect(FindDialog1, &QDialog::finished, this, &TForm41::FindDialog1Close);
        connect(FindDialog1, &platform::FindReplaceDialog::findNext, this, [this] {
            QTextDocument::FindFlags flags;
            if (FindDialog1->wholeWord())
                flags |= QTextDocument::FindWholeWords;
            if (FindDialog1->matchCase())
                flags |= QTextDocument::FindCaseSensitively;
            findInEditor(FindDialog1->findText(), flags);
        });
    }
    // The query is cleared at each opening.
    FindDialog1->setFindText(QString());
    FindDialog1->show();
}

void TForm41::Paste3Click()
{
    RichEdit1->paste();
    // A paste leaves the whole text in the editor's one plain style.
    QTextCursor all(RichEdit1->document());
    all.select(QTextCursor::Document);
    // Only colour, weight, style, underline, strike-out and family are set. Merging keeps each
    // character's size, and a font chosen earlier through the Font button is lost.
    QTextCharFormat plain;
    plain.setForeground(Qt::black);
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    plain.setFontStrikeOut(false);
    plain.setFontFamilies({ QStringLiteral("Courier New") });
    // The caret goes back to the start after the paste.
    all.mergeCharFormat(plain);
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->setFocus();
}

void TForm41::showSelectionLabels()
{
    const qsizetype start = m_editor->selectionStart();
    // The start is shown 1-based. Example: a selection from offset 4 to 10 shows "Nucleotide
    // Start= 5" and "Selected =6 bp".
    Label23->setText(platform::text(kNucleotideStart, language()) + QString::number(start + 1));
    // Without a selection Label24 keeps its last text.
    if (m_editor->hasSelection())
        Label24->setText(platform::text(kSelected, language()) + QString::number(m_editor->selectionEnd() - start)
            + QStringLiteral(" bp"));
}

namespace {

// The selection (or, with none, the text typed next) in a font and colour.
void setSelectionFont(QTextEdit *editor, const platform::FontChoice &choice)
{
    QTextCharFormat f;
    // FontPropertiesAll makes every font property of the choice replace the current one.
    f.setFont(choice.font, QTextCharFormat::FontPropertiesAll);
    f.setForeground(choice.color);
    editor->mergeCurrentCharFormat(f);
}

} // namespace

void TForm41::AdvSmoothButton30Click()
{
    // The dialog opens on the selection's font, its styles taken from the
    // selection alone; a cancelled dialog keeps that font for the next close
    // of the find dialog.
    const QTextCharFormat selection = RichEdit1->currentCharFormat();
    QFont font = selection.font();
    font.setBold(selection.fontWeight() >= QFont::Bold);
    font.setItalic(selection.fontItalic());
    font.setUnderline(selection.fontUnderline());
    font.setStrikeOut(selection.fontStrikeOut());
    // A foreground with no brush means the selection has no colour of its own, so the editor's
    // text colour is used.
    FontDialog1 = { font,
        selection.foreground().style() == Qt::NoBrush ? RichEdit1->textColor() : selection.foreground().color() };
    // The dialog takes FontDialog1 as its starting font.
    const auto choice = platform::FontColorDialog::getFont(this, FontDialog1);
    if (!choice)
        return;
    FontDialog1 = *choice;
    setSelectionFont(RichEdit1, FontDialog1);
}

void TForm41::FindDialog1Close()
{
    // Whatever FontDialog1 holds is applied to the selection, or to the text typed next: the
    // constructor's Courier New 13 until the Font button is first used.
    setSelectionFont(RichEdit1, FontDialog1);
}
