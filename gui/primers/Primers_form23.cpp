/*
 * The single-template primer window: a template comes from a file, a numbered sequence, the
 * example, typing or a paste; the user sets the conditions and searches pairs or one strand.
 * Results go into two PrimerListModels that build each line from the searched template on demand.
 * Clicking a line selects the same row in both lists and fills Edit20/Edit21 with the primers and
 * Edit32/Edit33 with their positions. drawMap then draws the amplicon map and, for a pair, fills
 * the product panel and tags the primers in the editor. RichEdit1 is the checked working copy of
 * the editor text, and m_searchedTemplate is the template that the lists, the map and the product
 * all refer to. Most commands run through guarded, which hands them to m_commands.
 */
#include "gui/primers/Primers_form23.h"

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"
#include "core/app/weblinks.h"
#include "core/common/textfile.h"
#include "core/primers/examplesequence.h"
#include "core/primers/product.h"
#include "core/primers/reports.h"
#include "core/primers/templatefile.h"
#include "core/windowrules/screenfit.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/layouting.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/webpages.h"
#include "gui/platform/windows.h"
#include "gui/primers/primeroutputs.h"
#include "gui/primers/primerwidgets.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <exception>

using namespace yarwick;
using namespace yarwick::primers::widgets;
using namespace yarwick::platform::layouting;
using primers::Message;

// Global handle to the window; being a QPointer, it becomes null when the window is destroyed.
QPointer<TForm23> Form23;

// A result list read line by line from the search's positions: a loose
// search lists hundreds of thousands of pairs, which only a model shows fast.
class PrimerListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Resets the whole model so the views drop every row at once. The template is kept because
    // each line is rebuilt from it and a list position whenever it is read.
    void setList(const QString &templ, const primers::PrimerList &list)
    {
        beginResetModel();
        m_template = templ;
        m_list = list;
        endResetModel();
    }
    // An empty template and an empty list give zero rows.
    void clear() { setList({}, {}); }
    const primers::PrimerList &list() const { return m_list; }
    // Builds line i on each call; nothing is cached, so code reading every line does the full work
    // each time.
    QString line(qsizetype i) const { return m_list.line(m_template, i); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The list is flat, so any valid parent has no children.
        return parent.isValid() ? 0 : static_cast<int>(m_list.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only display text is served; other roles and rows past the end get an empty QVariant.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
            return {};
        return line(index.row());
    }

private:
    QString m_template;
    primers::PrimerList m_list;
};

namespace {

// The pair map prints across the page's width: its 660 pixels are narrower
// than an A4 page at 96 dpi, and four times is the largest enlargement any
// picture gets.
constexpr double kMapPrintFactor = 4;

// A click on a list below its lines is still a click on the list: it shows
// the map panel, as a click on a line does before anything else.
class BlankClick : public QObject {
public:
    // Parented to the view, so it is deleted with the view. The filter sits on the viewport
    // because that is where a list view's mouse events arrive.
    BlankClick(QListView *view, std::function<void()> action)
        : QObject(view)
        , m_view(view)
        , m_action(std::move(action))
    {
        view->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *e = static_cast<QMouseEvent *>(event);
            // An invalid index at the release point means the click fell below the last line, or
            // the list was empty.
            if (!m_view->indexAt(e->position().toPoint()).isValid())
                m_action();
        }
        // Never consumes the event, so the view still handles the click as usual.
        return false;
    }

private:
    QListView *m_view;
    std::function<void()> m_action;
};

QListView *primerList(const char *name, PrimerListModel *model)
{
    auto *v = named<QListView>(name);
    v->setModel(model);
    // Uniform item sizes let the view skip measuring each row, which keeps very long result lists
    // fast. The fixed-width font keeps the columns of the lines aligned.
    v->setUniformItemSizes(true);
    v->setFont(platform::courierFont(12));
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Custom context menus let the constructor route each list to one of the two popup menus.
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    return v;
}

// Builds every line of the model, so the cost grows with the list; printing and export pay this on
// each call.
QStringList modelLines(const PrimerListModel *m)
{
    QStringList out;
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->line(i);
    return out;
}

// English and Spanish captions keyed by object name, chosen by setLanguageTexts.
const CaptionText kCaptions[] = {
    { u"", u"Primers (PCR)", u"Cebadores (PCR)" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"ButtonABRIR", u"Open", u"Abrir" },
    { u"ButtonPRINT", u"Print", u"Imprimir" },
    { u"ButtonSALVAR", u"Save", u"Salvar" },
    { u"BtnReset", u"Clear all", u"Borrar todo" },
    { u"BitBtn8", u"Primers in different sequences", u"Cebadores en diferentes secuencias" },
    { u"BitBtn7", u"Primer analysis", u"Análisis de oligonucleótidos" },
    { u"BitOPENDATABASE", u"Primers database", u"Base de datos de cebadores" },
    { u"BtnPRIMERS", u"Find pairs of primers", u"Encontrar pares de primers" },
    { u"AdvSmoothButton1", u"Only Sense", u"Solo Sentido" },
    { u"AdvSmoothButton2", u"Only AntiSense", u"Solo AntiSentido" },
    { u"AdvSmoothButton3", u"Default values", u"Predeterminados" },
    { u"Label2", u"Length Sense", u"Longitud Sentido" },
    { u"Label7", u"Length AntiSense", u"Longitud AntiSentido" },
    { u"Label4", u"DNA length between primers", u"Longitud ADN entre cebadores" },
    { u"Label10", u"Nucleotide repeat", u"Repetición de nt" },
    { u"Label25", u"Dinucleotide repeats:", u"Repetición de dinucleotidos:" },
    { u"Label28", u"Allow primers with:", u"Permitir cebadores con:" },
    { u"LabelEnterPrimer", u"Find pairs using the primer:", u"Encontrar pares usando el cebador:" },
    { u"Label32", u"Sense 5'-3'", u"Sentido 5'-3'" },
    { u"Label33", u"Antisense 3'-5'", u"Antisentido 3'-5'" },
    { u"AdvSmoothLabel3", u"Click on lists to select primers and display the PCR product properties",
        u"Clic en una de las listas para seleccionar cebadores y mostrar el producto de PCR" },
    { u"ButtonFindS", u"Find 1 primer in the list", u"Encontrar 1 primer en la lista" },
    { u"ButtonFindAS", u"Find 1 primer in the list", u"Encontrar 1 primer en la lista" },
    { u"AdvSmoothLabel4", u"Amplicon properties", u"Propiedades Amplicon" },
    { u"Label22", u"Length ", u"Longitud" },
    { u"Label14", u"Amount ", u"Cantidad " },
    { u"LabelOpen", u"Open or paste one sequence of nucleotides", u"Abra o pegue una secuencia de nucleótidos" },
    { u"Cabecera", u"YWKPrimer ", u"YWKPrimer" },
    { u"AdvSmoothPanel1", u"Primer conditions", u"Condiciones" },
};

// The window title comes from this shape; the Spanish captions come from the table above.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Single DNA template application"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 810),
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

} // namespace

TForm23::TForm23(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // The controls, in the order the window reads.
    Cabecera = headerTitle();
    // The controls are made first; the layouts below refer to them all, and the signal wiring
    // further down needs them as well.
    BitEnglish = button("BitEnglish", QStringLiteral("EN"));
    BitEspanol = button("BitEspanol", QStringLiteral("ES"));
    ButtonABRIR = button("ButtonABRIR", QStringLiteral("Open"), true);
    ButtonSALVAR = button("ButtonSALVAR", QStringLiteral("Save"), true);
    ButtonPRINT = button("ButtonPRINT", QStringLiteral("Print"), true);
    BtnReset = button("BtnReset", QStringLiteral("Clear all"), true);
    ButtonCERRAR = button("ButtonCERRAR", QStringLiteral("Close"), true);
    BtnSeQExample = button("BtnSeQExample", QStringLiteral("Sequence Example"));

    LabelOpen = label("LabelOpen", QStringLiteral("Open or paste one sequence of nucleotides"));
    // The file path field stays hidden until a template is opened; it is given a 200-pixel floor
    // and no upper width limit.
    EditFile = field("EditFile", QString(), 360);
    EditFile->setMaximumWidth(QWIDGETSIZE_MAX);
    EditFile->setMinimumWidth(200);
    EditFile->hide();
    LabelLength = label("LabelLength");
    LabelLength->hide();
    PanelSecuencias = panel("PanelSecuencias");
    PanelSecuencias->hide();
    BitOPENFILE = button("BitOPENFILE", QStringLiteral("YWK file"));
    // Five buttons for sequences 1 to 5, stored at index n-1.
    for (int n = 1; n <= 5; ++n)
        BitOPENSEQ[n - 1] = button(QStringLiteral("BitOPENSEQ%1").arg(n), QStringLiteral("Sequence %1").arg(n));

    // The editor wraps RichEdit2. Plain text and wrapping anywhere suit a sequence, which has no
    // spaces to break at.
    m_editor = new editor::TextEditor(this);
    RichEdit2 = m_editor->widget();
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->setAcceptRichText(false);
    RichEdit2->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit2->setWordWrapMode(QTextOption::WrapAnywhere);
    RichEdit2->setMinimumHeight(120);
    RichEdit2->setContextMenuPolicy(Qt::CustomContextMenu);

    AdvSmoothPanel1 = named<QGroupBox>("AdvSmoothPanel1", QStringLiteral("Primer conditions"));
    // The shared condition fields are created here; this constructor adds only the antisense
    // fields and the entered-primer field.
    makeConditionFields(*this);
    EditLengthAS = field("EditLengthAS");
    TMUserAs = field("TMUserAs", QStringLiteral("0"), 80);
    TMVarAs = field("TMVarAs");
    EditEnterPrimer = field("EditEnterPrimer", QString(), 260);
    Label2 = label("Label2", QStringLiteral("Length Sense"));
    Label7 = label("Label7", QStringLiteral("Length AntiSense"));
    Label4 = label("Label4", QStringLiteral("DNA length between primers"));
    Label10 = label("Label10", QStringLiteral("Nucleotide repeat"));
    Label25 = label("Label25", QStringLiteral("Dinucleotide repeats:"));
    Label28 = label("Label28", QStringLiteral("Allow primers with:"));
    LabelEnterPrimer = label("LabelEnterPrimer", QStringLiteral("Find pairs using the primer:"));
    LabelGC = label("LabelGC", QStringLiteral("% GC"));
    LabelTm = label("LabelTm", QStringLiteral("Tm (\u00B0C)"));
    AdvSmoothButton3 = button("AdvSmoothButton3", QStringLiteral("Default values"));
    BtnPRIMERS = button("BtnPRIMERS", QStringLiteral("Find pairs of primers   "), true);
    AdvSmoothButton1 = button("AdvSmoothButton1", QStringLiteral("Only Sense"));
    AdvSmoothButton2 = button("AdvSmoothButton2", QStringLiteral("Only AntiSense"));

    AdvSmoothLabel3 = label(
        "AdvSmoothLabel3", QStringLiteral("Click on lists to select primers and display the PCR product properties"));
    AdvSmoothLabel3->setWordWrap(true);
    AdvSmoothLabel3->hide();
    m_senseModel = new PrimerListModel(this);
    m_antisenseModel = new PrimerListModel(this);
    ListBoxSense = primerList("ListBoxSense", m_senseModel);
    ListBoxAntiSense = primerList("ListBoxAntiSense", m_antisenseModel);
    Label32 = label("Label32", QStringLiteral("Sense 5'-3'"));
    Label33 = label("Label33", QStringLiteral("Antisense 3'-5'"));
    Label26 = label("Label26", QStringLiteral("0"));
    Label27 = label("Label27", QStringLiteral("0"));
    ButtonFindS = button("ButtonFindS", QStringLiteral("Find 1 primer in the list"));
    ButtonFindAS = button("ButtonFindAS", QStringLiteral("Find 1 primer in the list"));
    ButtonFindS->hide();
    ButtonFindAS->hide();
    ProgressBar1 = named<QProgressBar>("ProgressBar1");
    // Runs from 0 to 1000 and starts at 20; it is shown only while a search is running.
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(20);
    ProgressBar1->hide();
    // m_commands receives the progress bar, which the commands it runs can use.
    m_commands.setProgressBar(ProgressBar1);
    PanelFind = panel("PanelFind");
    PanelFind->hide();
    EditFind = field("EditFind", QString(), 200);
    Image3 = button("Image3", QStringLiteral("\u2315"));
    Image3->setToolTip(QStringLiteral("Find primer"));
    Image2 = button("Image2", QStringLiteral("\u2715"));

    Panel5 = panel("Panel5");
    Panel5->hide();
    Image4 = label("Image4");
    // The label is fixed to the map's size so the rendered pixmap fills it exactly.
    Image4->setFixedSize(primers::kMapWidth, primers::kMapHeight);
    Panel2 = panel("Panel2");
    Panel2->hide();
    AdvSmoothLabel4 = label("AdvSmoothLabel4", QStringLiteral("Amplicon properties"));
    platform::styleWidget(AdvSmoothLabel4, platform::pixelFont(QStringLiteral("Verdana"), 13, true));
    Label22 = label("Label22", QStringLiteral("Length "));
    Label14 = label("Label14", QStringLiteral("Amount "));
    Edit27 = field("Edit27", QStringLiteral("0"), 70);
    Edit19 = field("Edit19", QStringLiteral("0"), 70);
    Edit24 = field("Edit24", QStringLiteral("0"), 70);
    Edit25 = field("Edit25", QStringLiteral("0"), 70);
    Edit26 = field("Edit26", QStringLiteral("0"), 70);
    Edit28 = field("Edit28", QStringLiteral("0"), 70);
    Edit29 = field("Edit29", QStringLiteral("0"), 70);
    Edit30 = field("Edit30", QStringLiteral("0"), 70);
    Edit31 = field("Edit31", QStringLiteral("0"), 70);
    EditTMAmplicon = field("EditTMAmplicon", QStringLiteral("0"), 120);
    // The product fields are outputs only; ButtonSEGMENTClick writes them.
    for (QLineEdit *e : { Edit27, Edit19, Edit24, Edit25, Edit26, Edit28, Edit29, Edit30, Edit31, EditTMAmplicon })
        e->setReadOnly(true);

    Panel20 = panel("Panel20");
    BitBtn8 = sideButton(button("BitBtn8", QStringLiteral("Primers in different sequences")));
    BitBtn7 = sideButton(button("BitBtn7", QStringLiteral("Primer analysis")));
    BitOPENDATABASE = sideButton(button("BitOPENDATABASE", QStringLiteral("Primers database")));
    Excel1 = sideButton(button("Excel1", QStringLiteral("Excel")));
    BtnMorvesa = sideButton(button("BtnMorvesa", QStringLiteral("Institution")));
    ImageMaker = makerButton();

    // How they stand.
    Row { BitOPENFILE, BitOPENSEQ[0], BitOPENSEQ[1], BitOPENSEQ[2], BitOPENSEQ[3], BitOPENSEQ[4], Stretch {} }.attachTo(
        PanelSecuencias);
    // The condition grid has four columns, and each up-down is paired with its field at the given
    // range.
    Grid {
        { Label2, withUpDown(EditLengthS, "UpDown8", 0, 100), Label7, withUpDown(EditLengthAS, "UpDown9", 0, 100) },
        { LabelGC, withUpDown(EditGCS, "UpDown5", 0, 100), plusMinus(), withUpDown(EdRangeGC, "UpDown1", 0, 100) },
        { LabelTm, span(ComboTM, 3) },
        { aligned(new QLabel(QStringLiteral("S")), Qt::AlignRight), TMUser, plusMinus(),
            withUpDown(TMvar, "UpDown3", 0, 100) },
        { aligned(new QLabel(QStringLiteral("AS")), Qt::AlignRight), TMUserAs, plusMinus(),
            withUpDown(TMVarAs, "UpDown4", 0, 100) },
        { span(Label4, 4) },
        { aligned(new QLabel(QStringLiteral("Min")), Qt::AlignRight), withUpDown(EditLengthMin, "UpDown6", 0, 1000),
            aligned(new QLabel(QStringLiteral("Max")), Qt::AlignRight), withUpDown(EditLengthMax, "UpDown7", 0, 1000) },
        { span(Label28, 4) },
        { Label10, repeatBox(EditRepeat, "UpDown2", Edit1, "Edit1"), Label25,
            repeatBox(EditDINT, "UpDown10", Edit2, "Edit2") },
        { span(LabelEnterPrimer, 2), span(EditEnterPrimer, 2) },
        { span(AdvSmoothButton3, 2), span(BtnPRIMERS, 2) },
        { span(AdvSmoothButton1, 2), span(AdvSmoothButton2, 2) },
    }
        .attachTo(AdvSmoothPanel1);
    Row { new QLabel(QStringLiteral("Find primer")), stretch(EditFind, 1), Image3, Image2 }.attachTo(PanelFind);
    Column { Image4 }.attachTo(Panel5);
    Grid {
        { span(AdvSmoothLabel4, 3) },
        { Label22, Edit27, new QLabel(QStringLiteral("nt")) },
        { Skip {}, Label14, new QLabel(QStringLiteral("%")) },
        { new QLabel(QStringLiteral("A")), Edit19, Edit28 },
        { new QLabel(QStringLiteral("G")), Edit24, Edit29 },
        { new QLabel(QStringLiteral("C")), Edit25, Edit30 },
        { new QLabel(QStringLiteral("T")), Edit26, Edit31 },
        { new QLabel(QStringLiteral("Amplicon Tm")), span(EditTMAmplicon, 2) },
    }
        .attachTo(Panel2);
    Column { BitBtn8, BitBtn7, BitOPENDATABASE, Excel1, BtnMorvesa, Stretch {}, ImageMaker }.attachTo(Panel20);

    // The whole layout lives in a scroll area, so a small screen scrolls instead of squeezing the
    // controls.
    auto *content = new QWidget;
    Row {
        stretch(
            Column {
                Row { stretch(Cabecera, 1), BitEnglish, BitEspanol, ButtonABRIR, ButtonSALVAR, ButtonPRINT, BtnReset,
                    ButtonCERRAR },
                Row { LabelOpen, stretch(EditFile, 1), LabelLength, Stretch { 0 }, BtnSeQExample },
                PanelSecuencias,
                stretch(
                    Row {
                        stretch(Column { stretch(RichEdit2, 2), AdvSmoothPanel1 }, 3),
                        stretch(
                            Column {
                                AdvSmoothLabel3,
                                stretch(
                                    Grid {
                                        { Label32, Label33 },
                                        { ListBoxSense, ListBoxAntiSense },
                                        { Label26, Label27 },
                                        { ButtonFindS, ButtonFindAS },
                                    }
                                        .rowStretch(1, 1),
                                    1),
                                ProgressBar1,
                                PanelFind,
                            },
                            3),
                        stretch(Column { Panel2, Stretch {} }, 2),
                    },
                    1),
                Panel5,
            },
            1),
        Panel20,
    }
        .attachTo(content);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    body()->setContentsMargins(0, 0, 0, 0);
    body()->addWidget(scroll);

    // Menus.
    platform::fillHelpMenu(MainMenu1, QStringLiteral("Help"),
        { QStringLiteral("1-Open one sequence"), QStringLiteral("2-Enter the primer condigions: "),
            QStringLiteral("(Alternativley, click the Default button for preselected values)"),
            QStringLiteral("     Primer length"), QStringLiteral("     %GC in primer"),
            QStringLiteral("     Primer Tm:"), QStringLiteral("          Basic: Count ATx2 + Count GCx4"),
            QStringLiteral("          Simple: 64.9\u00B0C+41\u00B0Cx(GC-16.4)/Primer length"),
            QStringLiteral("          Salt 50 mM: 81.5\u00B0C+16.6\u00B0Cx(log10[0.05])+0.41\u00B0Cx(%GC)-675/Primer "
                           "length                      "),
            QStringLiteral("3-Enter the length of the amplicon segment between primers"),
            QStringLiteral("4-Press FIND PRIMERS"), QString(), QStringLiteral("After the primers are displayed:"),
            QStringLiteral("1-Select one pair of primers by clicking one of the lists with the mouse "),
            QStringLiteral("2-See in the graph the region of the amplified segment using these primers"),
            QStringLiteral("3-See the analysis of the segment between primers"), QString(),
            QStringLiteral("Button PRIMERS IN 2 SEQUENCES: Find unic and different primers in two or more sequences"),
            QStringLiteral("Button OLIGONUCLEOTIDE ANALYSIS: Calculate the length, molecular weigth and Tm of "
                           "primers") });
    platform::fillHelpMenu(MainMenuEs, QStringLiteral("Ayuda"),
        { QStringLiteral("1-Abrir una secuencia"),
            QStringLiteral("2-Introducir condiciones de los primers: longitud, %GC, y Tm. Alternativamente, click el "
                           "botón Predeterminados para valores establecidos"),
            QStringLiteral("3-Introducir la longitud del amplicon entre los primers"),
            QStringLiteral("4-Click Encontrar primers"), QString(),
            QStringLiteral("Una vez que se muestren los primers sentido y antisentido:"),
            QStringLiteral("1-Seleccione un par de primers haciendo click con el ratón en una de las listas de "
                           "primers"),
            QStringLiteral("2-Observe en la gráfica el segmento dentro de la secuencia (rectángulo) entre los "
                           "primers"),
            QStringLiteral("3-Observe el análisis de la composición del segmento entre los primers"), QString(),
            QStringLiteral("Botón Primers en 2 secuencias: Aplicación para encontrar primers únicos y diferentes en "
                           "dos secuencias"),
            QStringLiteral("Botón base de datos: Aplicación para almacenar y guardadr información de primers "
                           "seleccionados"),
            QStringLiteral("Botón Anlisis de oligonucleótidos: Aplicación para calcular la longitud, peso molecular "
                           "y TM de los primers") });
    PopupMenu1En = new QMenu(this);
    PopupMenu1En->setObjectName(QStringLiteral("PopupMenu1En"));
    PopupMenu1Es = new QMenu(this);
    PopupMenu1Es->setObjectName(QStringLiteral("PopupMenu1Es"));
    // Two popup menus with the same three commands and standard keys, one labelled in English and
    // one in Spanish.
    const std::pair<QMenu *, QStringList> popups[]
        = { { PopupMenu1En, { QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste") } },
              { PopupMenu1Es, { QStringLiteral("Cortar"), QStringLiteral("Copiar"), QStringLiteral("Pegar") } } };
    for (const auto &[menu, names] : popups) {
        menu->addAction(names[0], QKeySequence::Cut, this, &TForm23::CutClick);
        menu->addAction(names[1], QKeySequence::Copy, this, &TForm23::CopyClick);
        menu->addAction(names[2], QKeySequence::Paste, this, &TForm23::PasteClick);
        // With this context, a shortcut counts only while the focus is inside the widget that
        // holds the action.
        for (QAction *a : menu->actions())
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    // The shortcuts act wherever the focus is in the window; each command
    // decides by the focused control.
    addActions(PopupMenu1En->actions());
    // The sense list carries the Spanish menu and the antisense list the
    // English one, in both languages.
    connect(ListBoxSense, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1Es->exec(ListBoxSense->viewport()->mapToGlobal(p)); });
    connect(ListBoxAntiSense, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1En->exec(ListBoxAntiSense->viewport()->mapToGlobal(p)); });
    // The editor's menu follows the chosen language; Unset and English both get the English menu.
    connect(RichEdit2, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu *m = m_primerLanguage == platform::Language::Spanish ? PopupMenu1Es : PopupMenu1En;
        m->exec(RichEdit2->viewport()->mapToGlobal(p));
    });

    // What the controls do.
    onClicked(this,
        { { ButtonABRIR, &TForm23::ButtonABRIRClick }, { BitOPENFILE, &TForm23::BitOPENFILEClick },
            { BtnSeQExample, &TForm23::BtnSeQExampleClick }, { ButtonSALVAR, &TForm23::ButtonSALVARClick },
            { BtnReset, &TForm23::BtnResetClick }, { ButtonCERRAR, &TForm23::ButtonCERRARClick },
            { AdvSmoothButton3, &TForm23::AdvSmoothButton3Click }, { BtnPRIMERS, &TForm23::BtnPRIMERSClick },
            { AdvSmoothButton1, &TForm23::AdvSmoothButton1Click },
            { AdvSmoothButton2, &TForm23::AdvSmoothButton2Click }, { ButtonFindS, &TForm23::ButtonFindSClick },
            { ButtonFindAS, &TForm23::ButtonFindASClick }, { Image3, &TForm23::Image3Click },
            { Image2, &TForm23::Image2Click }, { BitBtn7, &TForm23::BitBtn7Click }, { BitBtn8, &TForm23::BitBtn8Click },
            { BitOPENDATABASE, &TForm23::BitOPENDATABASEClick }, { ButtonPRINT, &TForm23::ButtonPRINTClick },
            { Excel1, &TForm23::Excel1Click } });
    onClicked(this,
        { { BitEnglish,
              [this] {
                  // The language is stored first, because ButtonIDIOMA reads it.
                  setPrimerLanguage(platform::Language::English);
                  ButtonIDIOMA();
              } },
            { BitEspanol,
                [this] {
                    setPrimerLanguage(platform::Language::Spanish);
                    ButtonIDIOMA();
                } },
            { BtnMorvesa, [] { platform::openWebPage(weblinks::pageUrl(weblinks::Page::Institution)); } } });
    for (int n = 1; n <= 5; ++n)
        connect(BitOPENSEQ[n - 1], &QPushButton::clicked, this, [this, n] { BitOPENSEQClick(n); });
    // The editor's paste keys replace the template as the Paste item does;
    // pasted letters never reach the editor unchecked.
    m_editor->setPasteRoute([this](const QString &text) { pasteTemplate(text); });
    // Dropped and middle-clicked text goes in where it lands, as typing
    // does, and keeps the conditions and results: only the Paste command
    // replaces the template. The working copy follows the editor, checked.
    m_editor->setTypeCheck([this] {
        RichEdit1 = primers::workingCopyFrom(m_editor->text());
        TipoSecuencia();
    });
    // A click below the lines still shows the map panel.
    new BlankClick(ListBoxSense, [this] { Panel5->show(); });
    new BlankClick(ListBoxAntiSense, [this] { Panel5->show(); });
    connect(ListBoxSense, &QListView::clicked, this, &TForm23::ListBoxSenseClick);
    connect(ListBoxAntiSense, &QListView::clicked, this, &TForm23::ListBoxAntiSenseClick);
    // Any change to the editor hides the "Open or paste" prompt.
    connect(RichEdit2, &QTextEdit::textChanged, LabelOpen, &QWidget::hide);

    // Change handlers of the conditions.
    connect(EditGCS, &QLineEdit::textChanged, this, [this] {
        // Temperatures are recomputed only when both lengths and %GC differ from "0", the text the
        // reset writes. The Tm tolerance is derived from the %GC range and copied to both strands,
        // but only when %GC changes: editing the range alone does not refresh it.
        guarded([this] {
            const QString zero = QStringLiteral("0");
            if (EditLengthS->text() != zero && EditLengthAS->text() != zero && EditGCS->text() != zero)
                ButtonTM();
            const QString tolerance = primers::toleranceFromRange(EdRangeGC->text());
            m_commands.set(TMvar, tolerance);
            m_commands.set(TMVarAs, tolerance);
        });
    });
    for (QLineEdit *e : { EditLengthS, EditLengthAS })
        connect(e, &QLineEdit::textChanged, this, [this](const QString &t) {
            // A length of "0" does not trigger a recompute, so the reset's zeros stay quiet here.
            if (t != u"0")
                guarded([this] { ButtonTM(); });
        });
    // A change in the Tm method recomputes the targets; the help text is shown through say, which
    // uses the window's language.
    followTmChoice(
        ComboTM, &m_comboReset, [this] { say(Message::ComboHelp); }, [this] { guarded([this] { ButtonTM(); }); });
    for (QLineEdit *e : { TMUser, TMUserAs })
        connect(e, &QLineEdit::textChanged, this, [e](const QString &t) {
            // Writing the cut text fires this handler again; the text is then already cut, so the
            // loop ends after one round.
            const QString cut = primers::cutTwoDecimals(t);
            if (cut != t)
                e->setText(cut);
        });
    // The entered primer's length sets both lengths; for example, 20 letters give "20" twice, and
    // each of those fires its own Tm recompute.
    connect(EditEnterPrimer, &QLineEdit::textChanged, this, [this](const QString &t) {
        guarded([this, length = QString::number(t.size())] {
            m_commands.set(EditLengthS, length);
            m_commands.set(EditLengthAS, length);
        });
    });

    // Each side button is enabled only when its handover entry is set, which is checked once at
    // startup.
    startUp([this] {
        const auto &e = handover::entries();
        BitBtn7->setEnabled(bool(e.oligoAnalysis));
        BitBtn8->setEnabled(bool(e.multiSequencePrimers));
        BitOPENDATABASE->setEnabled(bool(e.primerDatabase));
        ButtonIDIOMA();
    });
    // Draws the empty map, since there are no positions yet, and applies the language if one is
    // already set.
    drawMap();
    ButtonIDIOMA();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TForm23::~TForm23() = default;

QStringList TForm23::senseLines() const
{
    return modelLines(m_senseModel);
}

QStringList TForm23::antisenseLines() const
{
    return modelLines(m_antisenseModel);
}

// The full lists plus the selected pair; the primer database imports from this.
handover::PrimerPairs TForm23::primerPairs() const
{
    return { senseLines(), antisenseLines(), Edit20, Edit21 };
}

qsizetype TForm23::senseCount() const
{
    return m_senseModel->rowCount();
}

qsizetype TForm23::antisenseCount() const
{
    return m_antisenseModel->rowCount();
}

primers::ConditionTexts TForm23::conditionTexts() const
{
    // The shared fields are read by readConditionFields; the antisense and entered-primer fields
    // are added here.
    primers::ConditionTexts t = readConditionFields(*this);
    t.lengthAS = EditLengthAS->text();
    t.tmUserAs = TMUserAs->text();
    t.tmVarAs = TMVarAs->text();
    t.enterPrimer = EditEnterPrimer->text();
    return t;
}

bool TForm23::say(Message message)
{
    // A message with no text in the current language shows nothing; the return value tells the
    // caller whether it was shown.
    const QString text = primers::messageText(message, platform::languageFlag(m_primerLanguage));
    if (!text.isEmpty())
        platform::inform(primers::messageCaption(message), text);
    return !text.isEmpty();
}

template <typename F> bool TForm23::guarded(F &&f)
{
    // Passes the command to m_commands, which runs it and returns its result. Field writes inside
    // it go through m_commands.set.
    return m_commands.run(std::forward<F>(f));
}

void TForm23::ButtonIDIOMA()
{
    // With no language chosen, the window keeps the texts set by the constructor.
    if (m_primerLanguage == platform::Language::Unset)
        return;
    const bool es = m_primerLanguage == platform::Language::Spanish;
    setLanguageTexts(es);
    // The toggle buttons' captions take size 10 and keep it afterwards; the
    // larger caption must not be cut by a squeezed layout.
    if (es)
        toggleCaptionFaces(this, true);
    // The side panel is refitted after each caption change, because the widths of these three
    // buttons change with the language.
    fitSidePanel(Panel20, { BitBtn8, BitBtn7, BitOPENDATABASE });
}

void TForm23::ButtonTM()
{
    const primers::Targets t = primers::targetTemperatures(conditionTexts());
    // When no target can be derived, both temperature fields keep their old text.
    if (!t.set)
        return;
    TMUser->setText(primers::targetText(t.sense));
    TMUserAs->setText(primers::targetText(t.antisense));
}

void TForm23::TipoSecuencia()
{
    // Records the template that was checked, so typeCheckOnce can tell whether the current copy
    // has already had its message.
    m_typeChecked = RichEdit1;
    if (const std::optional<Message> m = primers::typeCheckMessage(RichEdit1))
        say(*m);
}

void TForm23::typeCheckOnce()
{
    // Text typed into the editor never met an input's check; a template
    // that did has had its message and is not told it again.
    if (RichEdit1 != m_typeChecked)
        TipoSecuencia();
}

void TForm23::FuncionQuitaEspaciosNumerosPuntos()
{
    // Rewrites the working copy through ClaseSecuencia's cleaning.
    RichEdit1 = ClaseSecuencia().CleanSequence(RichEdit1);
}

// Empties both lists and the selected primers. The positions in Edit32/Edit33 are not changed
// here.
void TForm23::BtnClearList()
{
    AdvSmoothLabel3->hide();
    Edit20.clear();
    Edit21.clear();
    ButtonFindS->hide();
    ButtonFindAS->hide();
    m_senseModel->clear();
    m_antisenseModel->clear();
}

void TForm23::setCondition(const QString &control, const QString &text)
{
    // Looks up the field by its object name, which lets the default assignments name their fields
    // as text.
    m_commands.set(findChild<QLineEdit *>(control), text);
}

void TForm23::BtnResetClick()
{
    // m_searchedTemplate is emptied as well, so the final drawMap sees a template of length 0.
    m_editor->setText({});
    RichEdit1.clear();
    m_searchedTemplate.clear();
    for (QWidget *w : { static_cast<QWidget *>(LabelLength), static_cast<QWidget *>(ButtonFindS),
             static_cast<QWidget *>(ButtonFindAS), static_cast<QWidget *>(Panel5),
             static_cast<QWidget *>(PanelSecuencias), static_cast<QWidget *>(PanelFind) })
        w->hide();
    ButtonABRIR->setChecked(false);
    // Every edit reads "0", each firing its change handler; the range goes
    // first so the %GC handler finds a number there.
    guarded([this] {
        for (QLineEdit *e : { EdRangeGC, EditGCS, EditLengthS, EditLengthAS, TMUser, TMvar, TMUserAs, TMVarAs,
                 EditLengthMin, EditLengthMax, EditRepeat, EditDINT, Edit27, Edit19, Edit24, Edit25, Edit26, Edit28,
                 Edit29, Edit30, Edit31, EditTMAmplicon, EditFind })
            m_commands.set(e, QStringLiteral("0"));
    });
    // The selected positions go back to 0, so drawMap draws no pair.
    Edit32 = Edit33 = QStringLiteral("0");
    EditTemporal = QStringLiteral("0");
    EditEnterPrimer->clear();
    EditFile->clear();
    BtnClearList();
    clearCounters();
    // Both repeat boxes go back to "1=0".
    Edit1->setText(QStringLiteral("1=0"));
    Edit2->setText(QStringLiteral("1=0"));
    BtnReset->setChecked(false);
    drawMap();
}

void TForm23::ButtonABRIRClick()
{
    // Open is a toggle: it shows or hides the row of sources and keeps its own checked state in
    // step.
    if (PanelSecuencias->isVisible()) {
        PanelSecuencias->hide();
        ButtonABRIR->setChecked(false);
    } else {
        PanelSecuencias->show();
        ButtonABRIR->setChecked(true);
        BtnReset->setChecked(false);
    }
}

void TForm23::loadTemplate(const QString &text)
{
    // The loaded text becomes both the working copy and the searched template, so the map and
    // product refer to it even before any search.
    RichEdit1 = primers::workingCopyFrom(text);
    m_searchedTemplate = RichEdit1;
    m_editor->rewrite(RichEdit1);
    TipoSecuencia();
}

void TForm23::BitOPENFILEClick()
{
    // The file is read whole before anything of the window changes: a file
    // that cannot be read leaves the sequence as it was.
    const std::optional<OpenedFile> file
        = openSequenceFile(this, QStringLiteral("Yarwick (*.YWK)|*.YWK|Text|*.txt|All Files|*.*"));
    if (!file)
        return;
    // The window is cleared only after a file has been chosen and read.
    m_editor->setText({});
    RichEdit1.clear();
    BtnClearList();
    clearCounters();
    Panel2->hide();
    Panel5->hide();
    ButtonABRIR->setChecked(false);
    EditFile->show();
    EditFile->setText(file->path);
    // The file's lines are kept so that saving can rebuild the file around the edited sequence.
    ListBoxSave = file->lines;
    // The path decides whether the whole text or a part of the lines forms the template.
    loadTemplate(primers::templateFromLines(file->lines, primers::readsWholeText(file->path)));
    LabelLength->setText(QStringLiteral("Length sequence: %1").arg(m_editor->length()));
    LabelLength->show();
    drawMap();
    PanelSecuencias->hide();
}

void TForm23::BitOPENSEQClick(int number)
{
    // Here the window is cleared before the sequence is checked, so asking for an empty sequence,
    // such as number 3 with nothing in it, leaves an empty window with a message.
    m_editor->setText({});
    RichEdit1.clear();
    BtnClearList();
    clearCounters();
    Panel2->hide();
    Panel5->hide();
    ButtonABRIR->setChecked(false);
    EditFile->show();
    const handover::SequenceValue value = handover::sequence(number);
    if (!value.available || value.text.isEmpty()) {
        platform::inform(QStringLiteral("Yarwick"), primers::sequenceEmptyText(number));
        return;
    }
    loadTemplate(value.text);
    LabelLength->setText(QStringLiteral("Length sequence: %1").arg(m_editor->length()));
    LabelLength->show();
    EditFile->setText(value.path);
    PanelSecuencias->hide();
}

void TForm23::BtnSeQExampleClick()
{
    // Everything runs inside one command: the reset, the example, the example variant of the
    // defaults, then the temperatures and the notice.
    guarded([this] {
        BtnResetClick();
        RichEdit1 = QString::fromLatin1(primers::kExampleTemplate);
        m_searchedTemplate = RichEdit1;
        m_editor->rewrite(RichEdit1);
        for (const primers::Assignment &a : primers::defaultAssignments(true))
            setCondition(QString::fromLatin1(a.control), QString::fromLatin1(a.text));
        ButtonTM();
        say(Message::ExampleLoaded);
    });
}

void TForm23::ButtonSALVARClick()
{
    const QString editor = m_editor->text();
    // An empty editor is refused, and the Save button is released.
    if (editor.isEmpty()) {
        say(Message::SaveEmpty);
        ButtonSALVAR->setChecked(false);
        return;
    }
    // A name is proposed from the opened file; without one, the name from the last save is
    // offered.
    if (!EditFile->text().isEmpty())
        m_saveName = primers::proposedSaveName(EditFile->text());
    platform::FileDialogRequest request;
    request.filter = platform::dialogFilter(QStringLiteral("Yarwick(*.YWK)|*.YWK"));
    request.defaultSuffix = QStringLiteral("YWK");
    request.fileName = m_saveName;
    const std::optional<QString> path = platform::getSaveFileName(this, request);
    if (path) {
        // The saved lines are rebuilt from the kept file lines and the editor's text.
        const QStringList image = primers::saveImage(ListBoxSave, editor);
        QString error;
        if (seqfile::writeSequenceFile(*path, image, &error)) {
            // ListBoxSave, the path and the save name change only when the write succeeds.
            ListBoxSave = image;
            EditFile->setText(*path);
            m_saveName = *path;
        } else {
            platform::inform(QStringLiteral("Yarwick"), error);
        }
    }
    // The button is released whether the user saved, cancelled or got an error.
    ButtonSALVAR->setChecked(false);
}

void TForm23::ButtonCERRARClick()
{
    platform::releaseWindow(this);
}

void TForm23::AdvSmoothButton3Click()
{
    guarded([this] {
        // The same assignments as the example uses, with false instead of true; the temperatures
        // are recomputed afterwards.
        for (const primers::Assignment &a : primers::defaultAssignments(false))
            setCondition(QString::fromLatin1(a.control), QString::fromLatin1(a.text));
        ButtonTM();
    });
}

void TForm23::applyCounters()
{
    Label26->setText(QString::number(senseCount()));
    Label27->setText(QString::number(antisenseCount()));
}

void TForm23::clearCounters()
{
    // A one-strand search leaves the pair search's counts standing, but a
    // new template empties both lists: counts of lines no longer shown
    // would describe the template before.
    Label26->setText(QStringLiteral("0"));
    Label27->setText(QStringLiteral("0"));
}

void TForm23::showFindButtons()
{
    // The find buttons appear only for a list with more than one line.
    if (senseCount() > 1)
        ButtonFindS->show();
    if (antisenseCount() > 1)
        ButtonFindAS->show();
}

void TForm23::showOutcome(const primers::SearchOutcome &outcome, bool counters)
{
    // A snapshot of the search for the report: the path, the template size and the conditions. The
    // two empty lists are filled at print time.
    m_searched = { EditFile->text(), m_searchedTemplate.size(), conditionTexts(), {}, {} };
    // The lists are filled even when a condition stopped the search, so whatever it found stays
    // visible.
    m_senseModel->setList(m_searchedTemplate, outcome.sense);
    m_antisenseModel->setList(m_searchedTemplate, outcome.antisense);
    if (outcome.hintShown)
        AdvSmoothLabel3->setVisible(*outcome.hintShown);
    for (Message m : outcome.messages)
        say(m);
    // The messages due before a condition failed are shown; then the
    // failure ends the command.
    if (outcome.stoppedBy)
        std::rethrow_exception(outcome.stoppedBy);
    // One-strand searches pass false, which leaves the counters of the last pair search standing.
    if (counters)
        applyCounters();
}

void TForm23::BtnPRIMERSClick()
{
    guarded([this] {
        if (!EditEnterPrimer->text().isEmpty()) {
            // Before every search, the entered primer's length rewrites both lengths and the
            // temperatures.
            const QString length = QString::number(EditEnterPrimer->text().size());
            m_commands.set(EditLengthS, length);
            m_commands.set(EditLengthAS, length);
            ButtonTM();
        }
        // The search reads what the editor shows now, typed text included.
        RichEdit1 = primers::workingCopyFrom(m_editor->text());
        // Conditions, an empty editor and the template size are all checked before any list is
        // cleared; a failure leaves the old results and releases the button.
        const std::optional<Message> failure
            = primers::pairSearchCheck(conditionTexts(), m_editor->isEmpty(), RichEdit1.size());
        if (failure) {
            say(*failure);
            BtnPRIMERS->setChecked(false);
        } else {
            // The type check informs and stops nothing: a template with an
            // ambiguous base reads as a protein and is still searched.
            typeCheckOnce();
            BtnClearList();
            Panel5->hide();
            ProgressBar1->show();
            // An entered primer selects the search around that primer; otherwise all pairs are
            // searched, and the pair flag is set so that no single-strand list is the find target.
            if (!EditEnterPrimer->text().isEmpty()) {
                FuncionPrimerPrimer();
            } else {
                FuncionPrimer();
                RadioSenseAS = true;
                RadioSense = RadioASense = false;
            }
        }
    });
    // Runs after the command whatever its outcome, so existing lists keep their find buttons.
    showFindButtons();
}

void TForm23::FuncionPrimer()
{
    // With an empty editor the counters are refreshed from the already emptied lists, which gives
    // 0 and 0.
    if (m_editor->isEmpty()) {
        applyCounters();
        ProgressBar1->hide();
        return;
    }
    // A full pair search offers the one-strand buttons; the search around a primer hides them.
    AdvSmoothButton1->show();
    AdvSmoothButton2->show();
    BtnClearList();
    m_searchedTemplate = RichEdit1;
    showOutcome(primers::pairSearch(RichEdit1, conditionTexts()), true);
    ProgressBar1->hide();
}

void TForm23::FuncionPrimerPrimer()
{
    if (m_editor->isEmpty())
        return;
    // The upper-casing fires the field's handler, which writes the same length to both lengths
    // again.
    m_commands.set(EditEnterPrimer, EditEnterPrimer->text().toUpper());
    BtnClearList();
    AdvSmoothButton1->hide();
    AdvSmoothButton2->hide();
    m_searchedTemplate = RichEdit1;
    const primers::SearchOutcome o = primers::aroundPrimerSearch(RichEdit1, conditionTexts());
    showOutcome(o, true);
    // The pair flag is set only when the search found sense lines.
    if (!o.sense.empty()) {
        RadioSenseAS = true;
        RadioSense = RadioASense = false;
    }
    ProgressBar1->hide();
}

void TForm23::oneStrand(bool antisense)
{
    Panel5->hide();
    guarded([this, antisense] {
        // Like the pair search, it reads what the editor shows now, typed text included.
        RichEdit1 = primers::workingCopyFrom(m_editor->text());
        const QString editor = m_editor->text();
        const primers::OneStrandCheck check = primers::oneStrandCheck(
            conditionTexts(), antisense, editor.isEmpty(), primers::classifiesAsRna(editor), RichEdit1.size());
        // RNA stops without a word.
        if (check.result == primers::OneStrandCheck::Result::Silent)
            return;
        if (check.result == primers::OneStrandCheck::Result::Fail) {
            say(check.message);
            BtnPRIMERS->setChecked(false);
            return;
        }
        typeCheckOnce();
        BtnClearList();
        ProgressBar1->show();
        m_searchedTemplate = RichEdit1;
        showOutcome(primers::oneStrandSearch(RichEdit1, conditionTexts(), antisense), false);
        ProgressBar1->hide();
        // Records which strand is listed, so find searches that list.
        RadioSense = !antisense;
        RadioASense = antisense;
        RadioSenseAS = false;
    });
}

void TForm23::AdvSmoothButton1Click()
{
    oneStrand(false);
}

void TForm23::AdvSmoothButton2Click()
{
    oneStrand(true);
}

void TForm23::selectPair(bool fromSense)
{
    Panel5->show();
    QListView *clicked = fromSense ? ListBoxSense : ListBoxAntiSense;
    QListView *other = fromSense ? ListBoxAntiSense : ListBoxSense;
    PrimerListModel *clickedModel = fromSense ? m_senseModel : m_antisenseModel;
    PrimerListModel *otherModel = fromSense ? m_antisenseModel : m_senseModel;
    const QModelIndex current = clicked->currentIndex();
    // Only a row that is both current and selected counts; a click that deselects a line changes
    // nothing except showing the map panel.
    if (!current.isValid() || !clicked->selectionModel()->isSelected(current))
        return;
    const int row = current.row();
    // Fills the primer and its position for one side from that side's parsed line.
    auto setFields = [this](bool sense, const QString &line) {
        if (sense) {
            const primers::LineParts p = primers::parseSenseLine(line);
            Edit20 = p.primer;
            Edit32 = QString::number(p.position);
        } else {
            const primers::LineParts p = primers::parseAntisenseLine(line);
            Edit21 = p.primer;
            Edit33 = QString::number(p.position);
        }
    };
    setFields(fromSense, clickedModel->line(row));
    // Lines are paired by row: clicking sense row 5 selects antisense row 5, but only when the
    // other list has at least 6 rows.
    if (otherModel->rowCount() > row) {
        const QModelIndex i = otherModel->index(row);
        other->setCurrentIndex(i);
        other->scrollTo(i);
        setFields(!fromSense, otherModel->line(row));
    }
    drawMap();
}

void TForm23::drawMap()
{
    // Positions that are not numbers read as 0. The map's length is the searched template's, not
    // the editor's current text.
    const primers::AmpliconMap map = primers::ampliconMap(
        static_cast<int>(m_searchedTemplate.size()), Edit20, Edit21, Edit32.toInt(), Edit33.toInt());
    Image4->setPixmap(QPixmap::fromImage(platform::renderDisplayList(map.picture)));
    // Only a pair view fills the product panel and tags the editor.
    if (map.view == primers::MapView::Pair) {
        ButtonSEGMENTClick();
        BtnTagSequenceClick();
        Panel2->show();
    }
}

void TForm23::ListBoxSenseClick()
{
    selectPair(true);
}

void TForm23::ListBoxAntiSenseClick()
{
    selectPair(false);
}

void TForm23::ButtonSEGMENTClick()
{
    // The product runs from the sense position to the antisense position, with the antisense
    // length added.
    const primers::ProductProperties p
        = primers::productProperties(m_searchedTemplate, Edit32.toInt(), Edit33.toInt(), EditLengthAS->text().toInt());
    Edit19->setText(QString::number(p.a));
    Edit24->setText(QString::number(p.g));
    Edit25->setText(QString::number(p.c));
    Edit26->setText(QString::number(p.t));
    // A product without a single base has no percentages and no Tm.
    Edit27->setText(p.valid ? p.length : QStringLiteral("0"));
    Edit28->setText(p.percentA);
    Edit29->setText(p.percentG);
    Edit30->setText(p.percentC);
    Edit31->setText(p.percentT);
    EditTMAmplicon->setText(p.tm);
}

void TForm23::BtnTagSequenceClick()
{
    // Every old mark is cleared over the whole text first, so tags of an earlier pair never
    // remain.
    const qsizetype last = m_editor->length();
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    plain.setFontStrikeOut(false);
    plain.setForeground(Qt::black);
    m_editor->formatRanges({ { 0, last } }, plain);
    const primers::TagRanges r = primers::tagRanges(m_editor->text(), m_searchedTemplate, Edit20, Edit32.toInt(),
        EditLengthS->text().toInt(), EditLengthAS->text().toInt(), Edit27->text().toInt());
    if (r.found) {
        auto mark = [this, last](qsizetype start, qsizetype length, const QTextCharFormat &f) {
            // Ranges are clamped to the text; for example, start 990 with length 30 in 1000
            // letters marks 990 to 1000.
            const qsizetype from = std::clamp<qsizetype>(start, 0, last);
            const qsizetype to = std::clamp<qsizetype>(start + length, from, last);
            m_editor->formatRanges({ { from, to - from } }, f);
        };
        // Both primers bold and underlined in their colours, then the
        // product's stretch underlined alone: a primer reaching past a
        // product shorter than itself keeps its bold there.
        QTextCharFormat green;
        green.setFontWeight(QFont::Bold);
        green.setFontUnderline(true);
        green.setForeground(QColor(0, 128, 0));
        mark(r.start, r.senseLength, green);
        QTextCharFormat red = green;
        red.setForeground(Qt::red);
        mark(r.antisenseStart, r.antisenseLength, red);
        QTextCharFormat underlineOnly;
        underlineOnly.setFontWeight(QFont::Normal);
        underlineOnly.setFontItalic(false);
        underlineOnly.setFontStrikeOut(false);
        underlineOnly.setFontUnderline(true);
        mark(r.start, r.productLength, underlineOnly);
    }
    // The caret goes to the tagged place, or to the start when nothing was found, and the editor
    // scrolls to it.
    m_editor->selectRange(r.found ? r.caret : 0, 0);
    RichEdit2->ensureCursorVisible();
}

void TForm23::openFind(bool antisense)
{
    // Find opens only for a list with lines, and it sets that list as the one to search.
    if ((antisense ? antisenseCount() : senseCount()) > 0) {
        PanelFind->show();
        RadioSense = !antisense;
        RadioASense = antisense;
        RadioSenseAS = false;
    } else {
        say(Message::RunFirst);
        // Only the sense list's button lets the search button go.
        if (!antisense)
            BtnPRIMERS->setChecked(false);
    }
}

void TForm23::ButtonFindSClick()
{
    openFind(false);
}

void TForm23::ButtonFindASClick()
{
    openFind(true);
}

void TForm23::Image2Click()
{
    PanelFind->hide();
}

void TForm23::Image3Click()
{
    if (EditFind->text().isEmpty()) {
        say(Message::EnterSearchText);
        return;
    }
    const QString q = EditFind->text().toUpper();
    // After a pair search neither single-strand flag may be set; then no list is searched and the
    // "not in list" message shows.
    QListView *view = RadioSense ? ListBoxSense : (RadioASense ? ListBoxAntiSense : nullptr);
    PrimerListModel *model = RadioSense ? m_senseModel : (RadioASense ? m_antisenseModel : nullptr);
    qsizetype found = -1;
    if (model)
        found = primers::findLastLine(
            model->rowCount(), [model](qsizetype i) { return model->line(i); }, q);
    if (found >= 0) {
        // Selecting from here does not change the pair: no click runs.
        const QModelIndex i = model->index(static_cast<int>(found));
        view->setCurrentIndex(i);
        view->scrollTo(i);
        PanelFind->hide();
    } else {
        say(Message::NotInList);
    }
}

void TForm23::BitBtn7Click()
{
    const auto &open = handover::entries().oligoAnalysis;
    if (!open)
        return;
    // With both lists empty, analysis opens without primers.
    if (senseCount() == 0 && antisenseCount() == 0) {
        open(false, {}, {}, {}, {});
        return;
    }
    if (Edit20.isEmpty() && Edit21.isEmpty()) {
        say(Message::MaySelectPrimers);
        open(false, {}, {}, {}, {});
        return;
    }
    const QString question = primers::messageText(Message::AnalyzeSelected, platform::languageFlag(m_primerLanguage));
    // A question with no text counts as No, so the pair is passed without the analysis.
    const bool yes = !question.isEmpty()
        && platform::ask(primers::messageCaption(Message::AnalyzeSelected), question, platform::Buttons::YesNo)
            == platform::Answer::Yes;
    // The selected primers and positions are always passed; yes says whether they are to be
    // analysed.
    open(yes, Edit20, Edit21, Edit32, Edit33);
}

void TForm23::BitBtn8Click()
{
    const auto &open = handover::entries().multiSequencePrimers;
    if (!open)
        return;
    // The other window gets this window's language, and this window minimizes itself.
    open(m_primerLanguage);
    showMinimized();
}

void TForm23::BitOPENDATABASEClick()
{
    const auto &open = handover::entries().primerDatabase;
    if (open)
        open(m_primerLanguage);
}

void TForm23::ButtonPRINTClick()
{
    // Both lists are built in full for the report.
    const QStringList sense = senseLines();
    const QStringList antisense = antisenseLines();
    if (sense.isEmpty() && antisense.isEmpty()) {
        // The button stays down, as after a cancelled dialog.
        platform::inform(QStringLiteral("YWKPrimer"), primers::noDataToPrintMessage());
        return;
    }
    primers::SingleTemplateReport report = m_searched;
    report.sense = sense;
    report.antisense = antisense;
    QTextDocument RPrint;
    platform::fillReport(RPrint, primers::singleTemplateReportLines(report));
    const QString title = primers::kReportTitle.toString();
    bool printed = false;
    // The map is printed only when both primers of a pair are selected.
    if (!Edit20.isEmpty() && !Edit21.isEmpty()) {
        // The map follows the report in the same job, across the page's
        // width with its own proportions.
        const QImage map = Image4->pixmap().toImage();
        printed = platform::printReportAndPicture(this, RPrint, map, kMapPrintFactor, title, QPageLayout::Portrait);
    } else {
        printed = platform::printDocument(this, RPrint, title, QPageLayout::Portrait);
    }
    // The button is released only when printing went ahead.
    if (printed)
        ButtonPRINT->setChecked(false);
}

void TForm23::Excel1Click()
{
    // The cells come from the full lists, and the language decides how they are exported.
    primers::exportPrimerCells(primers::singleTemplateCells(senseLines(), antisenseLines()), m_primerLanguage);
}

TForm23 *TForm23::open(platform::Reuse reuse)
{
    return platform::openWindow(Form23, reuse);
}

void TForm23::takeLanguageFromMultiSequence(platform::Language language)
{
    // Shows this window again after the multi-sequence window, in that window's language.
    showMaximized();
    setPrimerLanguage(language);
    ButtonIDIOMA();
}

void TForm23::setPrimerLanguage(platform::Language language)
{
    m_primerLanguage = language;
    // The flag is stored together with the language, so the two always agree.
    m_primerFlag = platform::languageFlag(language);
}

void TForm23::CutClick()
{
    m_editor->cut();
}

void TForm23::CopyClick()
{
    // The editor copies first; the lists are tried only when the editor reports that it copied
    // nothing.
    if (m_editor->copy())
        return;
    const bool sense = ListBoxSense->hasFocus();
    QListView *list = sense ? ListBoxSense : (ListBoxAntiSense->hasFocus() ? ListBoxAntiSense : nullptr);
    if (!list)
        return;
    const QModelIndex i = list->currentIndex();
    if (!i.isValid() || !list->selectionModel()->isSelected(i))
        return;
    const QString line = list->model()->data(i).toString();
    bool ok = false;
    if (sense) {
        const int ls = EditLengthS->text().toInt(&ok);
        // A sense line yields the part after its first '-', cut to the sense length; for example
        // "15-ACGTACGT" with length 4 gives "ACGT". A length that is not a number keeps the rest
        // of the line.
        EditTemporal = line.mid(line.indexOf(u'-') + 1, ok ? ls : -1);
    } else {
        const int las = EditLengthAS->text().toInt(&ok);
        // An antisense line yields its first characters up to the antisense length; a length that
        // is not a number takes the text before the first '-', or the whole line when there is
        // none.
        EditTemporal = line.left(ok ? las : line.indexOf(u'-'));
    }
    QApplication::clipboard()->setText(EditTemporal);
}

void TForm23::PasteClick()
{
    // The lists refuse a paste; only the focused editor accepts one.
    if (ListBoxSense->hasFocus() || ListBoxAntiSense->hasFocus()) {
        say(Message::PasteInLists);
        return;
    }
    if (!RichEdit2->hasFocus())
        return;
    pasteTemplate(QApplication::clipboard()->text());
}

void TForm23::pasteTemplate(const QString &text)
{
    // A paste replaces everything: the reset clears the conditions and results before the text
    // becomes the new template.
    BtnResetClick();
    loadTemplate(text);
}
