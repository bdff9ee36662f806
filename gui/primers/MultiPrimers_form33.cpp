/*
 * Builds and runs a maximised multi-sequence primer window. The user opens, pastes or loads
 * example nucleotide records into an editor-backed store, sets primer conditions, and runs either
 * the shared-primer search, which fills six sense and antisense lists, or the length-polymorphism
 * search, which fills three lists whose lines are written on demand. Records are rebuilt from the
 * store text and the names list each time they are needed, and any change to the store clears
 * earlier results. Commands run through m_commands' guarded runner, and the map picture is redrawn
 * from the records after most steps. Clipboard keys, printing, spreadsheet export and hand-offs to
 * other windows all read the lists as they are shown.
 */
#include "gui/primers/MultiPrimers_form33.h"

#include "core/app/clasesecuencia.h"
#include "core/app/weblinks.h"
#include "core/common/textfile.h"
#include "core/primers/conditions.h"
#include "core/primers/messages.h"
#include "core/primers/multiconditions.h"
#include "core/primers/multiexamples.h"
#include "core/primers/multimap.h"
#include "core/primers/multirecords.h"
#include "core/primers/multisearch.h"
#include "core/primers/multiwindow_texts.h"
#include "core/primers/templatefile.h"
#include "core/windowrules/screenfit.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/layouting.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/style.h"
#include "gui/platform/webpages.h"
#include "gui/platform/windows.h"
#include "gui/primers/companions.h"
#include "gui/primers/primeroutputs.h"
#include "gui/primers/primerwidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <exception>

using namespace yarwick;
using namespace yarwick::primers::widgets;
using namespace yarwick::platform::layouting;
using primers::MultiMessage;

// The kind's current window, a guarded pointer that turns null once the window is deleted.
QPointer<TForm33> Form33;

namespace {

// Caption of the notice shown for Select All in a result list.
const QString kCaption = QStringLiteral("YWKPrimer");

// A result list; its lines come from a string list unless the caller
// brings a model of its own.
QListView *resultList(const char *name, QObject *owner, QAbstractItemModel *model = nullptr)
{
    auto *v = named<QListView>(name);
    // A string-list model made here is parented to owner, so it lives as long as the window; a
    // caller's model is used as it is.
    v->setModel(model ? model : new QStringListModel(owner));
    v->setUniformItemSizes(true);
    v->setFont(platform::courierFont(12));
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Single selection keeps selectedRow's reading of only the first selected index enough.
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    // Custom policy: the window shows its own language popup through popupAt instead of the view's
    // default menu.
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    v->setMinimumHeight(48);
    return v;
}

// A length-polymorphism list: a loose search finds millions of pairs, so
// each line is written only when the view asks for it.
class LazyLineModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void reset(qsizetype count, std::function<QString(qsizetype)> line)
    {
        // Wrapped in a reset so that attached views drop any cached rows and ask rowCount again.
        beginResetModel();
        m_count = count;
        m_line = std::move(line);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat list: only the invisible root has rows.
        return parent.isValid() ? 0 : static_cast<int>(m_count);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Other roles, invalid indexes and rows past the count give an empty variant, so the line
        // function is only called for rows below the count.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_count)
            return {};
        return m_line(index.row());
    }

private:
    qsizetype m_count = 0;
    std::function<QString(qsizetype)> m_line;
};

// The editor's and the lists' own clipboard keys would bypass the window's
// commands (a paste must become a record, a copy from a list only the
// primer): the keys are taken here and run the commands.
class ClipboardKeys : public QObject {
public:
    ClipboardKeys(QObject *parent, std::function<void(QKeySequence::StandardKey)> run)
        : QObject(parent)
        , m_run(std::move(run))
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Both events are watched: ShortcutOverride decides whether a key goes to the widget or to
        // a shortcut, and the KeyPress that follows carries it.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        for (QKeySequence::StandardKey k :
            { QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll }) {
            if (!key->matches(k))
                continue;
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept(); // delivered as a key press, not as the window's shortcut
                return false;
            }
            // The key press runs the window's command and is consumed, so the editor's or list's
            // built-in clipboard handling never sees it.
            m_run(k);
            return true;
        }
        return false;
    }

private:
    std::function<void(QKeySequence::StandardKey)> m_run;
};

// Gives -1 when nothing is selected; with single selection the first index is the only one.
int selectedRow(const QListView *list)
{
    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Object names with their English and Spanish texts. An empty text leaves that control as it is in
// that language, which is why the Label7 and Label25 pair carry English only and the Label30 and
// Label31 pair Spanish only.
const CaptionText kCaptions[] = {
    { u"Cabecera", u"YWKPrimer ", u"YWKPrimer" },
    { u"LabelOpen", u"Open or paste at least two sequences of nucleotides",
        u"Abrir o pegar al menos dos secuencias de nucleótidos" },
    { u"LabelFile", u"Files", u"Archivo" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"ButtonABRIR", u"Open", u"Abrir" },
    { u"BtnPRINT", u"Print", u"Imprimir" },
    { u"BtnReset", u"Clear all", u"Borrar todo" },
    { u"BtnPRIMERS", u"Find unique/identical Primers", u"Encontrar cebadores únicos/idénticos" },
    { u"BtnFindLP", u"Find primers that detect length polymorhism",
        u"Cebadores que detectan polimorfismo en longitud" },
    { u"AdvSmoothButton3", u"Default values", u"Predeterminados" },
    { u"AdvSmoothPanel1", u"Primer conditions", u"Condiciones de cebador" },
    { u"AdvSmoothLabel2", u"Example Sequences", u"Secuencias Ejemplo" },
    { u"LabelAllPrimers",
        u"All primers are shown 5'->3'. Click the lists to see the primer position in the graph or to select "
        u"that primer for primer analysis             ",
        u"Los cebadores se muestran 5'->3'. Click las listas para ver la posición del primer en la gráfica o "
        u"para seleccionarlo en el análisis de oligonucleótidos                " },
    { u"Label1", u"Primer Length:", u"Longitud cebador:" },
    { u"Label20", u"Length of DNA between primers", u"Longitud de ADN entre primers" },
    { u"Label7", u"Allow primers with              nt repeats   ", {} },
    { u"Label25", u"with               dinucleotide repeats               ", {} },
    { u"Label30", {}, u"Permitir cebadores con                   repetición de nt" },
    { u"Label31", {}, u"con           repeticiones de dinucleótidos" },
    { u"Label11", u"Identical primers in pairs of sequences", u"Cebadores idénticos en pares de secuencias" },
    { u"Label16", u"Unique primers in sequences", u"Cebadores únicos en secuencias" },
    { u"Label26", u"Identical primers in all sequences", u"Cebadores idénticos en todas las secuencias" },
    { u"Label13", u"Sense", u"Sentido" },
    { u"Label14", u"Antisense", u"AntiSentido" },
    { u"Label4", u"Sense", u"Sentido" },
    { u"Label6", u"AntiSense", u"AntiSentido" },
    { u"Label12", u"Length between selected sense and antisense primers in pairs of sequences",
        u"Longitud del amplicón entre los cebadores sentido y antisentido en cada par de secuencias "
        u"comparadas   " },
    { u"Label15", u"Pairs of identical primers in the sequences that detect length polymorphism        ",
        u"Pares de cebadores idénticos en las secuencias que detectan polimorfismo de longitud" },
    { u"BitBtn2", u"Primers in single DNA template", u"Cebadores en un único DNA" },
    { u"BitBtn7", u"Primer analysis", u"Análisis de cebadores" },
    { u"Label23", u"Print selection", u"Selección impresora" },
    { u"Label24", u"Cancel", u"Cancelar" },
    { u"RadioButton1", u"Identical primers in pairs   ", u"Cebadores idénticos en pares   " },
    { u"RadioButton2", u"Unique primers    ", u"Cebadores únicos   " },
    { u"RadioButton3", u"All", u"Todos" },
    { u"RadioButton5", u"Identical primers in all    ", u"Cebadores idénticos en todas    " },
};

// Designed at 1280 x 810 and fitted by the staged rule at 80 percent for a 1024 x 768 screen; the
// language menu pair is installed and the window shows maximised.
const platform::WindowShape kShape {
    .caption = QStringLiteral("YWKPrimer. Multi-sequence"),
    .spanishCaption = QStringLiteral("Cebadores diferenciales"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 810),
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
    .showing = platform::Showing::Maximized,
};

} // namespace

TForm33::TForm33(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // Every multi-sequence window has a taskbar entry of its own.
    setWindowFlag(Qt::Window);

    // The controls, in the order the window reads.
    Cabecera = headerTitle();
    BitEnglish = button("BitEnglish", QStringLiteral("EN"));
    BitEspanol = button("BitEspanol", QStringLiteral("ES"));
    for (QPushButton *flag : { BitEnglish, BitEspanol })
        flag->setFixedSize(34, 23);
    BtnPRIMERS = button("BtnPRIMERS", QString(), true);
    BtnFindLP = button("BtnFindLP", QString(), true);
    BtnReset = button("BtnReset", QString(), true);
    BtnPRINT = button("BtnPRINT", QString(), true);
    ButtonCERRAR = button("ButtonCERRAR", QString(), true);
    // The search buttons are the window's green commands.
    for (QPushButton *b : { BtnPRIMERS, BtnFindLP })
        b->setStyleSheet(QStringLiteral("QPushButton { background: #2e8b3e; color: white; padding: 4px 8px; }"
                                        "QPushButton:checked { background: #1f5f2a; }"));

    // Print selection: a row under the header while it is wanted.
    Panel2 = panel("Panel2");
    // Hidden until Print is pressed while the shared lists are showing.
    Panel2->hide();
    Label23 = label("Label23");
    platform::styleWidget(Label23, platform::pixelFont(QStringLiteral("Verdana"), 13, true));
    RadioButton1 = named<QRadioButton>("RadioButton1");
    RadioButton2 = named<QRadioButton>("RadioButton2");
    RadioButton3 = named<QRadioButton>("RadioButton3");
    RadioButton5 = named<QRadioButton>("RadioButton5");
    // RadioButton4 is never shown and is not wired to a click; PrintClick checks it so that none
    // of the visible choices starts selected.
    RadioButton4 = named<QRadioButton>("RadioButton4");
    RadioButton4->hide();
    Image2 = button("Image2", QStringLiteral("\u2715"));
    Label24 = label("Label24");

    ButtonABRIR = button("ButtonABRIR", QString(), true);
    LabelOpen = label("LabelOpen");
    AdvSmoothLabelLength = label("AdvSmoothLabelLength");
    platform::styleWidget(AdvSmoothLabelLength, platform::pixelFont(QStringLiteral("Verdana"), 13, true));
    AdvSmoothLabelLength->hide();

    // The text editor holds the record store; REsecuence is its widget, and the rest of the window
    // reads records by parsing m_store's text.
    m_store = new editor::TextEditor(this);
    REsecuence = m_store->widget();
    REsecuence->setObjectName(QStringLiteral("REsecuence"));
    REsecuence->setAcceptRichText(false);
    REsecuence->setLineWrapMode(QTextEdit::NoWrap);
    REsecuence->setMinimumHeight(60);
    // The window's language popup takes the place of the editor's own menu.
    REsecuence->setContextMenuPolicy(Qt::CustomContextMenu);
    // Whatever changes the records, by a command or by the user's hand.
    connect(m_store, &editor::TextEditor::edited, this, &TForm33::recordsChanged);
    // A change that leaves the store empty also clears the results, whatever caused it, including
    // Reset's setText with an empty text.
    connect(REsecuence, &QTextEdit::textChanged, this, [this] {
        if (m_store->isEmpty())
            recordsChanged();
    });
    LabelFile = label("LabelFile");
    ListFiles = named<QListWidget>("ListFiles");
    ListFiles->setMaximumHeight(64);
    // Both appear with the first record opened, pasted or loaded.
    LabelFile->hide();
    ListFiles->hide();

    AdvSmoothPanel1 = named<QGroupBox>("AdvSmoothPanel1");
    makeConditionFields(*this);
    Label1 = label("Label1");
    Label20 = label("Label20");
    Label7 = label("Label7");
    Label25 = label("Label25");
    Label30 = label("Label30");
    Label31 = label("Label31");
    for (QLabel *l : { Label7, Label25, Label30, Label31 })
        l->setWordWrap(true);
    QHBoxLayout *repeats = repeatBox(EditRepeat, "UpDown2", Edit1, "Edit1");
    repeats->addWidget(new QLabel(QStringLiteral("nt")));
    AdvSmoothButton3 = button("AdvSmoothButton3", QString());

    LabelAllPrimers = label("LabelAllPrimers");
    LabelAllPrimers->setWordWrap(true);
    LabelAllPrimers->hide();
    ProgressBar1 = named<QProgressBar>("ProgressBar1");
    // The bar counts up to 5000 and is handed to m_commands, which runs every guarded command.
    // CheckOK shows it and each search hides it.
    ProgressBar1->setRange(0, 5000);
    ProgressBar1->hide();
    m_commands.setProgressBar(ProgressBar1);

    PanelSimDif = panel("PanelSimDif");
    Label16 = label("Label16");
    Label11 = label("Label11");
    Label26 = label("Label26");
    Label13 = label("Label13");
    Label14 = label("Label14");
    LBDifferent = resultList("LBDifferent", this);
    LBDifferentAS = resultList("LBDifferentAS", this);
    LBSame = resultList("LBSame", this);
    LBSameAS = resultList("LBSameAS", this);
    LBSameAllS = resultList("LBSameAllS", this);
    LBSameAllAS = resultList("LBSameAllAS", this);
    // The six shared-primer lists, in the order that clearing, focus lookup and click wiring go
    // through.
    m_resultLists = { LBDifferent, LBDifferentAS, LBSame, LBSameAS, LBSameAllS, LBSameAllAS };
    Label17 = label("Label17", QStringLiteral("0"));
    Label18 = label("Label18", QStringLiteral("0"));
    Label19 = label("Label19", QStringLiteral("0"));
    Label22 = label("Label22", QStringLiteral("0"));
    Label32 = label("Label32", QStringLiteral("0"));
    Label2 = label("Label2", QStringLiteral("0"));
    for (QLabel *heading : { Label16, Label11, Label26 })
        platform::styleWidget(
            heading, platform::pixelFont(QStringLiteral("Verdana"), 14, true), QStringLiteral("color: #1d3f73;"));

    PanelDelIn = panel("PanelDelIn");
    PanelDelIn->hide();
    Label15 = label("Label15");
    Label4 = label("Label4");
    Label6 = label("Label6");
    Label12 = label("Label12");
    Label12->setWordWrap(true);
    platform::styleWidget(
        Label15, platform::pixelFont(QStringLiteral("Verdana"), 13, true), QStringLiteral("color: #1d3f73;"));
    // The three length lists use LazyLineModel, so modelOf and setLines, which expect a
    // string-list model, are not used on them; linesOf handles both kinds.
    ListBoxSense = resultList("ListBoxSense", this, new LazyLineModel(this));
    ListBoxAntiSense = resultList("ListBoxAntiSense", this, new LazyLineModel(this));
    LBSEQ = resultList("LBSEQ", this, new LazyLineModel(this));

    Panel4 = panel("Panel4");
    Panel4->hide();
    LabelUniqueAll
        = label("LabelUniqueAll", QStringLiteral("Primers that are unique in the comparison of all sequences"));
    ListBoxUnique = resultList("ListBoxUnique", this);

    ScrollBox1 = named<QScrollArea>("ScrollBox1");
    Image1 = label("Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setWidget(Image1);
    // Not resizable: the label keeps the rendered map's size and the area scrolls over it, with
    // its height held between 70 and 130 pixels.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setMinimumHeight(70);
    ScrollBox1->setMaximumHeight(130);

    Panel20 = panel("Panel20");
    AdvSmoothLabel2 = label("AdvSmoothLabel2");
    platform::styleWidget(AdvSmoothLabel2, platform::pixelFont(QStringLiteral("Verdana"), 12, true));
    Button3 = button("Button3", QStringLiteral("InsertionDeletion"));
    Button2 = button("Button2", QStringLiteral("SNP Alleles"));
    Button5 = button("Button5", QStringLiteral("Triplet expansion"));
    Button6 = button("Button6", QStringLiteral("Species "));
    BitBtn7 = sideButton(button("BitBtn7", QString()));
    Excel1 = sideButton(button("Excel1", QStringLiteral("Excel")));
    BitBtn2 = sideButton(button("BitBtn2", QString()));
    ImageMaker = makerButton();

    // How they stand.
    Row {
        Label23, RadioButton1, RadioButton2, RadioButton3, RadioButton5, RadioButton4, Image2, Label24, Stretch {}
    }.attachTo(Panel2);
    // The English and Spanish repeat labels share one cell each through together, and
    // applyLanguage shows only the pair of the current language.
    Grid {
        { Label1, withUpDown(EditLengthS, "UpDown8", 0, 100), new QLabel(QStringLiteral("nt")) },
        { new QLabel(QStringLiteral("% GC")), withUpDown(EditGCS, "UpDown5", 0, 100), plusMinus(),
            withUpDown(EdRangeGC, "UpDown1", 0, 100) },
        { new QLabel(QStringLiteral("Tm")), span(ComboTM, 3) },
        { Skip {}, TMUser, plusMinus(), withUpDown(TMvar, "UpDown3", 0, 100) },
        { span(Label20, 4) },
        { aligned(new QLabel(QStringLiteral("Min:")), Qt::AlignRight), withUpDown(EditLengthMin, "UpDown6", 0, 1000),
            aligned(new QLabel(QStringLiteral("Max:")), Qt::AlignRight),
            withUpDown(EditLengthMax, "UpDown7", 0, 1000) },
        { span(together({ Label7, Label30 }), 2), span(repeats, 2) },
        { span(together({ Label25, Label31 }), 2), span(repeatBox(EditDINT, "UpDown10", Edit2, "Edit2"), 2) },
        { span(AdvSmoothButton3, 4) },
    }
        .attachTo(AdvSmoothPanel1);
    // Sense lists on the left and antisense on the right, each with a counter below: Label17 and
    // Label18 for unique primers, Label19 and Label22 for identical in pairs, Label32 and Label2
    // for identical in all.
    Grid {
        { Label13, Label14 },
        { span(Label16, 2) },
        { LBDifferent, LBDifferentAS },
        { Label17, Label18 },
        { span(Label11, 2) },
        { LBSame, LBSameAS },
        { Label19, Label22 },
        { span(Label26, 2) },
        { LBSameAllS, LBSameAllAS },
        { Label32, Label2 },
    }
        .attachTo(PanelSimDif);
    // Column 2, the list of lengths between the primers, takes the spare width.
    Grid {
        { span(Label15, 3) },
        { Label4, Label6, Label12 },
        { ListBoxSense, ListBoxAntiSense, LBSEQ },
    }
        .columnStretch(2, 1)
        .attachTo(PanelDelIn);
    Column { LabelUniqueAll, ListBoxUnique }.attachTo(Panel4);
    Column { AdvSmoothLabel2, Button3, Button2, Button5, Button6, Space { 12 }, BitBtn7, Excel1, BitBtn2, Stretch {},
        ImageMaker }
        .attachTo(Panel20);

    // The left column takes 4 parts of the width and the results column 6; the side panel Panel20
    // sits at the right at its own width.
    body()->addLayout(Row {
        stretch(
            Column {
                Row { Column { BitEnglish, BitEspanol }.spacing(1), stretch(Cabecera, 1), BtnPRIMERS, BtnFindLP,
                    BtnReset, BtnPRINT, ButtonCERRAR },
                Panel2,
                Row { ButtonABRIR, LabelOpen, Stretch {}, AdvSmoothLabelLength },
                stretch(
                    Row {
                        stretch(Column { stretch(REsecuence, 1), LabelFile, ListFiles, AdvSmoothPanel1,
                                    stretch(ScrollBox1, 1) },
                            4),
                        stretch(Column { LabelAllPrimers, ProgressBar1, stretch(PanelSimDif, 3), stretch(PanelDelIn, 3),
                                    Panel4 },
                            6),
                    },
                    1),
            },
            1),
        Panel20,
    }
                          .layout());

    // Menus: static help lines.
    platform::fillHelpMenu(MainMenu1, QStringLiteral("Help"),
        { QStringLiteral("1-Open or paste two or several sequences. Use example sequences to familiarize the "
                         "application"),
            QStringLiteral("2-Enter primer conditions: length, %GC, and Tm. "),
            QStringLiteral("    (Alternativley, click the DEFAULT button to display preselected values)"),
            QStringLiteral("    Proportion GC= (Count GC/ Primer length) * 100"), QStringLiteral("    Select Tm:"),
            QStringLiteral("          Basic: Count ATx2 + Count GCx4"),
            QStringLiteral("          Simple: 64.9\u00B0C+41\u00B0Cx(GC-16.4)/Primer length"),
            QStringLiteral("          Salt 50 mM: 81.5\u00B0C+16.6\u00B0Cx(log10[0.05])+0.41\u00B0Cx(%GC)-675/Primer "
                           "length                      "),
            QStringLiteral("3-Press one of the FIND PRIMERS applications"), QString(),
            QStringLiteral("After the primers are displayed:"),
            QStringLiteral("Select one primer in one of the lists to Primer analisys of chemical properties and "
                           "self-alignment") });
    platform::fillHelpMenu(MainMenuEs, QStringLiteral("Ayuda"),
        { QStringLiteral("1-Abrir dos o más secuencias. Puede cargar las secuencias ejemplo para familiarizarse con la "
                         "aplicación"),
            QStringLiteral("2-Introducir condiciones de los primers: longitud, %GC, y Tm. Alternativamente, click el "
                           "botón Predeterminados para valores establecidos"),
            QStringLiteral("    Proportion GC= (Count GC/ Primer length) * 100"),
            QStringLiteral("    Tm= Count AT*2 + Count GC*4"), QStringLiteral("3-Click Encontrar primers"), QString(),
            QStringLiteral("Una vez que se muestren los cebadores:"),
            QStringLiteral(
                "Seleccione un cebador de cualquier lista para el análisis de nucleótidos o para añadir a la "
                "base de datos") });

    PopMenuEn = new QMenu(this);
    PopMenuEn->setObjectName(QStringLiteral("PopMenuEn"));
    PopMenuEs = new QMenu(this);
    PopMenuEs->setObjectName(QStringLiteral("PopMenuEs"));
    // One table builds both popups, with the same four commands in each language.
    const struct {
        QMenu *menu;
        const char *cut, *copy, *paste, *selectAll;
    } popups[] = { { PopMenuEn, "Cut ", "Copy", "Paste", "Select All" },
        { PopMenuEs, "Cortar", "Copiar", "Pegar", "Seleccionar todo" } };
    const char *itemNames[2][4]
        = { { "Cut1", "Copy3", "Paste3", "SelectAll1" }, { "Cortar1", "MenuItem9", "MenuItem10", "Seleccionartodo1" } };
    for (int i = 0; i < 2; ++i) {
        QMenu *menu = popups[i].menu;
        QAction *actions[] = {
            menu->addAction(QString::fromUtf8(popups[i].cut), QKeySequence::Cut, this, &TForm33::CutClick),
            menu->addAction(QString::fromUtf8(popups[i].copy), QKeySequence::Copy, this, &TForm33::CopyClick),
            menu->addAction(QString::fromUtf8(popups[i].paste), QKeySequence::Paste, this, &TForm33::PasteClick),
            menu->addAction(QString::fromUtf8(popups[i].selectAll), this, &TForm33::SelectAllClick),
        };
        for (int k = 0; k < 4; ++k) {
            actions[k]->setObjectName(QString::fromLatin1(itemNames[i][k]));
            // Each action gets an object name from itemNames and a widget-with-children context,
            // so its shortcut fires only while focus is inside this window.
            actions[k]->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
    }
    // The shortcuts act wherever the focus is in the window; each command
    // decides by the focused control. The editors' own shortcuts are
    // overridden so that a paste becomes a record.
    addActions(PopMenuEn->actions());
    auto popupAt = [this](QAbstractScrollArea *area) {
        connect(area, &QWidget::customContextMenuRequested, this, [this, area](const QPoint &p) {
            // Focus moves to the clicked area first because Cut, Copy, Paste and Select All choose
            // their target by focus. The popup follows m_primerLanguage, the window's own
            // language.
            area->setFocus();
            (m_primerLanguage == platform::Language::Spanish ? PopMenuEs : PopMenuEn)
                ->exec(area->viewport()->mapToGlobal(p));
        });
    };
    popupAt(REsecuence);
    // Keys reach the same four slots as the popup; Select All is the only key left for the default
    // branch.
    auto *keys = new ClipboardKeys(this, [this](QKeySequence::StandardKey k) {
        switch (k) {
        case QKeySequence::Cut:
            CutClick();
            break;
        case QKeySequence::Copy:
            CopyClick();
            break;
        case QKeySequence::Paste:
            PasteClick();
            break;
        default:
            SelectAllClick();
            break;
        }
    });
    // Only the editor and the six shared lists take the filter; the three length lists keep their
    // own keys.
    REsecuence->installEventFilter(keys);
    for (QListView *list : { LBDifferent, LBDifferentAS, LBSame, LBSameAS, LBSameAllS, LBSameAllAS }) {
        popupAt(list);
        list->installEventFilter(keys);
    }

    // What the controls do.
    onClicked(this,
        { { BitEnglish, &TForm33::BitEnglishClick }, { BitEspanol, &TForm33::BitEspanolClick },
            { ButtonCERRAR, &TForm33::ButtonCERRARClick }, { ButtonABRIR, &TForm33::ButtonABRIRClick },
            { Button3, &TForm33::Button3Click }, { Button2, &TForm33::Button2Click },
            { Button5, &TForm33::Button5Click }, { Button6, &TForm33::Button6Click },
            { BtnReset, &TForm33::BtnResetClick }, { AdvSmoothButton3, &TForm33::AdvSmoothButton3Click },
            { BtnPRIMERS, &TForm33::BtnPRIMERSClick }, { BtnFindLP, &TForm33::BtnFindLPClick },
            { BtnPRINT, &TForm33::PrintClick }, { Excel1, &TForm33::Excel1Click }, { BitBtn7, &TForm33::BitBtn7Click },
            { BitBtn2, &TForm33::BitBtn2Click }, { Image2, &TForm33::Image2Click } });
    // Each choice passes itself so that RadioButtonClick can pick the report.
    for (QRadioButton *choice : { RadioButton1, RadioButton2, RadioButton3, RadioButton5 })
        connect(choice, &QRadioButton::clicked, this, [this, choice] { RadioButtonClick(choice); });
    // A click in a shared list marks that primer on the map.
    for (QListView *list : std::as_const(m_resultLists))
        connect(list, &QListView::clicked, this, [this, list] { markPrimer(list); });
    // A click in any length list selects the same row in all three and marks that pair on the map.
    for (QListView *list : { ListBoxSense, ListBoxAntiSense, LBSEQ })
        connect(list, &QListView::clicked, this, [this](const QModelIndex &i) {
            DibujarEnDiferentesSecuencias(i.row());
            ListSize();
        });

    // Change handlers of the conditions.
    auto recomputeWhenSet = [this] {
        // The Tm target is recomputed only when length and %GC are both non-zero; after Reset
        // writes "0" into them, nothing is recomputed.
        if (EditLengthS->text() != u"0" && EditGCS->text() != u"0")
            ButtonTM();
    };
    // Each handler runs inside a guarded command, the same way as the buttons.
    connect(EditLengthS, &QLineEdit::textChanged, this, [this, recomputeWhenSet] { guarded(recomputeWhenSet); });
    connect(EditGCS, &QLineEdit::textChanged, this, [this, recomputeWhenSet] { guarded(recomputeWhenSet); });
    connect(EdRangeGC, &QLineEdit::textChanged, this, [this, recomputeWhenSet] {
        guarded([this, recomputeWhenSet] {
            recomputeWhenSet();
            // The Tm tolerance field follows the %GC range text through toleranceFromRange.
            m_commands.set(TMvar, primers::toleranceFromRange(EdRangeGC->text()));
        });
    });
    // m_comboReset is raised by BtnResetClick around its index change; followTmChoice gets its
    // address along with the help notice and the recompute step.
    followTmChoice(
        ComboTM, &m_comboReset, [this] { say(MultiMessage::ComboHelp); }, [this] { guarded([this] { ButtonTM(); }); });
    connect(TMUser, &QLineEdit::textChanged, this, [this](const QString &t) {
        // setText is called only when the cut text differs, which ends the chain of textChanged
        // signals once the text is stable.
        const QString cut = primers::cutTwoDecimals(t);
        if (cut != t)
            TMUser->setText(cut);
    });

    // The window follows its own flags, not the program's language.
    fitToShape();
    // The first map is drawn from the still-empty store.
    DibujaSecuencia();
    // The window starts in English whatever the program's language is.
    BitEnglishClick();
    // showAsShaped maximises again at each showing; this sets the state before the first one.
    setWindowState(windowState() | Qt::WindowMaximized);
}

TForm33::~TForm33() = default;

// ---- state readers --------------------------------------------------------

QStringListModel *TForm33::modelOf(const QListView *list) const
{
    // Expects the string-list model that resultList makes by default.
    return static_cast<QStringListModel *>(list->model());
}

QStringList TForm33::linesOf(const QListView *list) const
{
    // String-list lists give their strings directly; a lazy list is asked row by row, which writes
    // every one of its lines.
    if (auto *plain = qobject_cast<QStringListModel *>(list->model()))
        return plain->stringList();
    QStringList out;
    const QAbstractItemModel *m = list->model();
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->data(m->index(i, 0)).toString();
    return out;
}

void TForm33::setLines(QListView *list, const QStringList &lines)
{
    modelOf(list)->setStringList(lines);
}

QStringList TForm33::recordLines() const
{
    QStringList out;
    // Each record becomes label>sequence<; a record labelled A with ACGT gives A>ACGT<.
    for (const primers::StoreRecord &r : primers::parseStore(m_store->text()))
        out << r.label + u'>' + r.sequence + u'<';
    return out;
}

QStringList TForm33::fileNames() const
{
    QStringList out;
    for (int i = 0; i < ListFiles->count(); ++i)
        out << ListFiles->item(i)->text();
    return out;
}

std::vector<primers::MultiRecord> TForm33::records() const
{
    // Rebuilt from the store text and the names list on each call, so the records always reflect
    // the latest edits.
    return primers::pairRecords(m_store->text(), fileNames());
}

primers::ConditionTexts TForm33::conditionTexts() const
{
    // One length and one target serve both strands.
    primers::ConditionTexts t = readConditionFields(*this);
    // The antisense fields take the sense values, whatever the form holds for them.
    t.lengthAS = t.lengthS;
    t.tmUserAs = t.tmUser;
    t.tmVarAs = t.tmVar;
    return t;
}

int TForm33::primerLength() const
{
    return primers::toInt(EditLengthS->text());
}

QListView *TForm33::focusedResultList() const
{
    // Only the six shared lists count; focus in the editor or a length list gives null.
    for (QListView *list : m_resultLists)
        if (list->hasFocus())
            return list;
    return nullptr;
}

// ---- messages -------------------------------------------------------------

bool TForm33::say(const primers::MultiNotice &notice)
{
    // An empty text means the notice has nothing to say in this language: no dialog is shown and
    // false is returned.
    const QString text = primers::multiMessageText(notice, platform::languageFlag(m_primerLanguage));
    if (!text.isEmpty())
        platform::inform(primers::multiMessageCaption(notice.message), text);
    return !text.isEmpty();
}

bool TForm33::say(primers::MultiMessage message)
{
    primers::MultiNotice notice;
    notice.message = message;
    return say(notice);
}

bool TForm33::ask(primers::MultiMessage message)
{
    primers::MultiNotice notice;
    notice.message = message;
    const QString text = primers::multiMessageText(notice, platform::languageFlag(m_primerLanguage));
    // With no text there is no question, and the answer counts as no.
    return !text.isEmpty()
        && platform::ask(primers::multiMessageCaption(message), text, platform::Buttons::YesNo)
        == platform::Answer::Yes;
}

template <typename F> bool TForm33::guarded(F &&f)
{
    // Every guarded command goes through m_commands.run, and its result is returned.
    return m_commands.run(std::forward<F>(f));
}

// ---- frame ----------------------------------------------------------------

void TForm33::BitEnglishClick()
{
    // The flag buttons set both the window's primer language and its texts.
    setPrimerLanguage(platform::Language::English);
    applyLanguage(false);
}

void TForm33::BitEspanolClick()
{
    setPrimerLanguage(platform::Language::Spanish);
    applyLanguage(true);
}

void TForm33::setPrimerLanguage(platform::Language language)
{
    m_primerLanguage = language;
    m_primerFlag = platform::languageFlag(language);
}

void TForm33::applyLanguage(bool es)
{
    toggleCaptionFaces(this, false);
    setLanguageTexts(es);
    // Only the repeat-label pair that has text in this language shows.
    Label7->setVisible(!es);
    Label25->setVisible(!es);
    Label30->setVisible(es);
    Label31->setVisible(es);
    for (QLabel *heading : { Label16, Label26, Label11 }) {
        QFont f = heading->font();
        // Headings are 12 pixels in Spanish and 14 in English, set on the widget's own font so
        // that the screen fit scales them.
        f.setPixelSize(es ? 12 : 14);
        heading->setFont(f);
    }
    // The side panel is fitted again once its buttons carry the new language's texts.
    fitSidePanel(Panel20, { BitBtn7, BitBtn2 });
}

TForm33 *TForm33::open()
{
    // openWindow's default reuse is New, so each call makes a new window and makes it current.
    return platform::openWindow(Form33);
}

void TForm33::ButtonCERRARClick()
{
    // The window hides now and is deleted once control returns to the event loop.
    platform::releaseWindow(this);
}

void TForm33::BitBtn2Click()
{
    // With no hand-off registered, the button does nothing.
    const auto &back = handover::entries().singleTemplatePrimers;
    if (back)
        back(m_primerLanguage);
}

primers::MultiReportSource TForm33::reportSource() const
{
    // After a search, m_run holds the file names and conditions that search used; before any
    // search, the current ones are read. The language is always the window's current one.
    primers::MultiReportSource source = m_run.value_or(primers::MultiReportSource { fileNames(), conditionTexts() });
    source.spanish = m_primerLanguage == platform::Language::Spanish;
    return source;
}

primers::SharedPrimerLists TForm33::sharedPrimerLists() const
{
    // Whether the identical-in-all and unique lists are showing travels with their lines.
    return { linesOf(LBDifferent), linesOf(LBDifferentAS), linesOf(LBSame), linesOf(LBSameAS), linesOf(LBSameAllS),
        linesOf(LBSameAllAS), !LBSameAllS->isHidden(), !ListBoxUnique->isHidden(), linesOf(ListBoxUnique) };
}

primers::LengthPolymorphismLists TForm33::lengthPolymorphismLists() const
{
    return { linesOf(ListBoxSense), linesOf(ListBoxAntiSense), linesOf(LBSEQ) };
}

void TForm33::PrintClick()
{
    // With the length panel up, Print goes straight to the length report; otherwise Panel2 opens
    // to choose a report on the shared lists.
    if (lengthPanelShown()) {
        Panel2->hide();
        // The repeat limit is read before the dialog: a limit that is not a
        // number stops here, with nothing printed.
        guarded([this] {
            primers::printPrimerReport(this,
                primers::lengthPolymorphismReportLines(reportSource(), lengthPolymorphismLists()),
                platform::courierFont(15));
        });
        // The checkable Print button is released on both paths.
        BtnPRINT->setChecked(false);
        return;
    }
    // None of the choices selected, so that a click on any takes effect.
    RadioButton4->setChecked(true);
    // The identical-in-all choice is offered only while that list is shown.
    RadioButton5->setVisible(!LBSameAllAS->isHidden());
    Panel2->show();
}

void TForm33::RadioButtonClick(QRadioButton *choice)
{
    Panel2->hide();
    // Any choice other than the first three falls through to IdenticalInAll, which is
    // RadioButton5's report.
    const primers::ListReport report = choice == RadioButton1 ? primers::ListReport::IdenticalInPairs
        : choice == RadioButton2                              ? primers::ListReport::Unique
        : choice == RadioButton3                              ? primers::ListReport::All
                                                              : primers::ListReport::IdenticalInAll;
    primers::printPrimerReport(
        this, primers::listReportLines(report, reportSource(), sharedPrimerLists()), platform::courierFont(15));
    BtnPRINT->setChecked(false);
}

void TForm33::Image2Click()
{
    Panel2->hide();
}

void TForm33::Excel1Click()
{
    // Exports whichever result panel is showing, in the window's own language.
    primers::exportPrimerCells(lengthPanelShown() ? primers::lengthPolymorphismCells(lengthPolymorphismLists())
                                                  : primers::sharedPrimerCells(sharedPrimerLists()),
        m_primerLanguage);
}

// ---- clipboard ------------------------------------------------------------

void TForm33::CopyClick()
{
    // The store takes the copy when it can; otherwise the focused shared list's selected line is
    // copied.
    if (m_store->copy())
        return;
    QListView *list = focusedResultList();
    if (!list)
        return;
    const int row = selectedRow(list);
    if (row < 0)
        return;
    guarded([this, list, row] {
        // left keeps the first primer-length characters of the line; a negative length reads as 0,
        // which copies nothing.
        EditTemporal = linesOf(list).at(row).left(std::max(0, primerLength()));
        if (!EditTemporal.isEmpty())
            QApplication::clipboard()->setText(EditTemporal);
    });
}

void TForm33::CutClick()
{
    // In a result list, a cut removes the selected line from that list only; nothing reaches the
    // clipboard, and the map is drawn again.
    if (QListView *list = focusedResultList()) {
        const int row = selectedRow(list);
        if (row < 0)
            return;
        modelOf(list)->removeRows(row, 1);
        DibujaSecuencia();
        return;
    }
    // A cut in the store may only take what leaves every record whole: a
    // selection with a record's ">" or "<" would put the store and the
    // names list out of step, so it is left alone.
    if (REsecuence->hasFocus()) {
        const QString selected = m_store->selectedText();
        if (!selected.contains(u'>') && !selected.contains(u'<'))
            m_store->cut();
    }
}

void TForm33::SelectAllClick()
{
    // The store selects all when it can; in a result list only a notice is shown.
    if (m_store->selectAll())
        return;
    if (focusedResultList()) {
        const QString text = primers::selectAllInListsText(platform::languageFlag(m_primerLanguage));
        if (!text.isEmpty())
            platform::inform(kCaption, text);
    }
}

// ---- record store ---------------------------------------------------------

void TForm33::appendRecord(const QString &line, const QString &entry)
{
    // Appended as an edit so the editor's undo keeps working.
    const qsizetype end = m_store->length();
    // The first record goes in without a leading newline and each later one on a line of its own,
    // with one names-list item added for each record.
    m_store->replaceRange(end, end, m_store->isEmpty() ? line : u'\n' + line);
    ListFiles->addItem(entry);
}

void TForm33::refreshCounter()
{
    // The counter shows the number of records, and the open prompt hides once there are two or
    // more.
    AdvSmoothLabelLength->setText(primers::counterText(ListFiles->count()));
    AdvSmoothLabelLength->show();
    if (ListFiles->count() >= 2)
        LabelOpen->hide();
}

void TForm33::takeRecords(const QStringList &lines, const QStringList &names)
{
    // The names come from editable fields: each record is written anew so
    // that no ">" or "<" of a name splits it.
    for (qsizetype i = 0; i < lines.size(); ++i)
        appendRecord(primers::handedRecordLine(lines[i]), i < names.size() ? names[i] : QString());
}

void TForm33::ButtonABRIRClick()
{
    // Released at once, so the click acts as a plain command.
    ButtonABRIR->setChecked(false);
    // The file is read whole before the store changes: a file that cannot
    // be read leaves it as it was.
    const std::optional<OpenedFile> file = openSequenceFile(
        this, QStringLiteral("Yarwick(*.YWK)|*.YWK|Text|*.txt|All Files|*.*"), QStringLiteral("Open Archive"));
    if (!file)
        return;
    // The names list shows even when the file turns out not to hold nucleotides.
    ListFiles->show();
    LabelFile->show();
    const primers::NewRecord added = primers::fileRecord(file->path, file->lines);
    // Only a nucleotide file adds a record; protein and other files raise a notice and leave the
    // store as it was.
    switch (added.kind) {
    case primers::NewRecord::Kind::Nucleotides:
        appendRecord(added.line, added.entry);
        DibujaSecuencia();
        break;
    case primers::NewRecord::Kind::Protein:
        say(primers::MultiMessage::ProteinFile);
        break;
    case primers::NewRecord::Kind::Other:
        say(primers::MultiMessage::NotNucleotidesFile);
        break;
    }
    // The counter is refreshed whatever the file held.
    refreshCounter();
}

void TForm33::PasteClick()
{
    // A paste into a result list is refused with a notice; outside the editor, nothing happens.
    if (focusedResultList()) {
        say(primers::MultiMessage::PasteInLists);
        return;
    }
    if (!REsecuence->hasFocus())
        return;
    // The clipboard text becomes one record, built with the current number of names.
    const primers::NewRecord added = primers::pasteRecord(QApplication::clipboard()->text(), ListFiles->count());
    ListFiles->show();
    LabelFile->show();
    appendRecord(added.line, added.entry);
    DibujaSecuencia();
    refreshCounter();
}

// ---- clearing -------------------------------------------------------------

void TForm33::setCondition(QLineEdit *edit, const QString &text)
{
    m_commands.set(edit, text);
}

void TForm33::setResultCountersShown(bool shown)
{
    // Each of the six counters is reset to 0, whether it is shown or hidden.
    for (QLabel *count : { Label17, Label18, Label19, Label22, Label32, Label2 }) {
        count->setText(QStringLiteral("0"));
        count->setVisible(shown);
    }
}

void TForm33::setLengthPanelShown(bool shown)
{
    // The length panel takes the place of the six lists.
    m_delInShown = shown;
    PanelDelIn->setVisible(shown);
    PanelSimDif->setVisible(!shown);
}

void TForm33::BtnResetClick()
{
    BtnPRIMERS->setChecked(false);
    BtnFindLP->setChecked(false);
    BtnPRINT->setChecked(false);
    // m_comboReset is true only across this index change, which followTmChoice sees through its
    // pointer.
    m_comboReset = true;
    ComboTM->setCurrentIndex(0);
    m_comboReset = false;
    // Empties the store; the textChanged hook then clears the results.
    m_store->setText({});
    LabelOpen->show();
    setLengthPanelShown(false);
    setResultCountersShown(false);
    for (QWidget *w : std::initializer_list<QWidget *> {
             Label26, LBSameAllS, LBSameAllAS, ListBoxUnique, LabelUniqueAll, AdvSmoothLabelLength, LabelAllPrimers })
        w->hide();
    // Every edit reads "0", each firing its change handler; the range goes
    // first so that the %GC handler finds a number there.
    guarded([this] {
        for (QLineEdit *e :
            { EdRangeGC, EditGCS, EditLengthS, TMUser, TMvar, EditLengthMin, EditLengthMax, EditRepeat, EditDINT })
            m_commands.set(e, QStringLiteral("0"));
    });
    Edit1->setText(QStringLiteral("1=0"));
    Edit2->setText(QStringLiteral("1=0"));
    // BtnClearList also empties the names list, so store and names are both empty afterwards.
    BtnClearList();
    ListSize();
    DibujaSecuencia();
}

void TForm33::BtnClearList()
{
    // A full clear: the names, the unique list and both identical-in-all counters, on top of
    // BtnClearList2.
    ListFiles->clear();
    setLines(ListBoxUnique, {});
    BtnClearList2();
    for (QLabel *count : { Label32, Label2 })
        count->setText(QStringLiteral("0"));
}

void TForm33::BtnClearList2()
{
    // Clears only the results of the last search; records and names stay.
    for (QListView *list : std::as_const(m_resultLists))
        setLines(list, {});
    // The outcome and its records are emptied before showLengthOutcome, so the three length lists
    // reset to zero rows.
    m_lengthOutcome = {};
    m_lengthRecords.clear();
    // Without m_run, reports read the current names and conditions again.
    m_run.reset();
    showLengthOutcome();
    // The pools and best-primer lines from the shared search go too.
    LBSecA.clear();
    LBSecAAS.clear();
    LBBestS.clear();
    LBBestAS.clear();
    for (QLabel *count : { Label17, Label18, Label19, Label22 })
        count->setText(QStringLiteral("0"));
}

void TForm33::recordsChanged()
{
    // Any change to the records drops every result, since the results describe the old records.
    BtnClearList2();
    setLines(ListBoxUnique, {});
    for (QLabel *count : { Label32, Label2 })
        count->setText(QStringLiteral("0"));
}

// ---- conditions -----------------------------------------------------------

void TForm33::AdvSmoothButton3Click()
{
    // -1 marks that no example is running, so the show-message step stays silent.
    runAssignments(primers::multiDefaultAssignments(), -1);
}

void TForm33::runAssignments(const std::vector<primers::Assignment> &steps, int example)
{
    // All the steps run inside one guarded command.
    guarded([&] {
        for (const primers::Assignment &a : steps) {
            // Each step names a control. A few reserved names run an action instead: kRunDefaults
            // calls AdvSmoothButton3Click, which starts another guarded run. Any other name is
            // looked up among the window's line edits and set through m_commands.
            const QString control = QString::fromLatin1(a.control);
            if (control == QLatin1String(primers::kRunDefaults))
                AdvSmoothButton3Click();
            else if (control == QLatin1String(primers::kRunButtonTM))
                ButtonTM();
            else if (control == QLatin1String(primers::kShowMessage)) {
                // Only an example's steps show its message.
                if (example >= 0)
                    say(primers::multiExample(static_cast<primers::MultiExample>(example)).message);
            } else if (control == QLatin1String(primers::kHideProgress))
                ProgressBar1->hide();
            else
                setCondition(findChild<QLineEdit *>(control), QString::fromLatin1(a.text));
        }
    });
}

void TForm33::ButtonTM()
{
    // With no target, TMUser keeps its text.
    const std::optional<double> target = primers::multiTarget(conditionTexts());
    if (target)
        TMUser->setText(primers::targetText(*target));
}

void TForm33::CheckOK()
{
    // CheckOKPassed carries the result to the search commands, which stop when it is false.
    const primers::MultiCheck check = primers::multiCheck(conditionTexts(), records());
    CheckOKPassed = check.passed;
    if (check.notice)
        say(*check.notice);
    // The check can release the search button along with its notice.
    if (check.releaseSearch)
        BtnPRIMERS->setChecked(false);
    // Progress shows only after a check that passed.
    if (check.passed)
        ProgressBar1->show();
}

// ---- searches -------------------------------------------------------------

void TForm33::BtnPRIMERSClick()
{
    // The two searches and Reset uncheck each other so that only one looks active.
    BtnFindLP->setChecked(false);
    BtnReset->setChecked(false);
    setLengthPanelShown(false);
    // The check and the search run as one guarded command; a failed check ends it before anything
    // is drawn.
    guarded([this] {
        CheckOK();
        if (!CheckOKPassed)
            return;
        DibujaSecuencia();
        FuncionSimDif();
    });
}

void TForm33::BtnFindLPClick()
{
    BtnPRIMERS->setChecked(false);
    BtnReset->setChecked(false);
    // The counters and the identical-in-all heading hide before the check, whatever its result.
    setResultCountersShown(false);
    Label26->hide();
    guarded([this] {
        CheckOK();
        if (!CheckOKPassed)
            return;
        DibujaSecuencia();
        setLengthPanelShown(true);
        // Hidden again after the panel switch, because the length panel takes the place of the
        // shared lists.
        Label26->hide();
        LBSameAllS->hide();
        LBSameAllAS->hide();
        FuncionDelIn();
        // The map is drawn again after the search.
        DibujaSecuencia();
    });
}

void TForm33::FuncionSimDif()
{
    // Earlier results are cleared first; m_run is set again below.
    BtnClearList2();
    DibujaSecuencia();
    setLengthPanelShown(false);
    AdvSmoothLabelLength->show();
    LabelAllPrimers->show();
    setResultCountersShown(false);
    Label26->hide();
    // The conditions are read once, so the search and the saved report source match.
    const primers::ConditionTexts conditions = conditionTexts();
    const primers::SharedOutcome o = primers::sharedPrimerSearch(records(), conditions);
    m_run = primers::MultiReportSource { fileNames(), conditions };
    // The sense and antisense pools are kept for later steps.
    LBSecA = o.poolSense;
    LBSecAAS = o.poolAntisense;
    // Notices show before the lists are filled.
    for (const primers::MultiNotice &n : o.notices)
        say(n);
    const std::pair<QListView *, const primers::MultiPrimerList *> filled[] = {
        { LBDifferent, &o.different },
        { LBDifferentAS, &o.differentAS },
        { LBSame, &o.same },
        { LBSameAS, &o.sameAS },
        { LBSameAllS, &o.sameAllS },
        { LBSameAllAS, &o.sameAllAS },
    };
    for (const auto &[list, lines] : filled)
        setLines(list, primers::lineTexts(*lines));
    const std::pair<QLabel *, QListView *> counts[] = { { Label17, LBDifferent }, { Label18, LBDifferentAS },
        { Label19, LBSame }, { Label22, LBSameAS }, { Label32, LBSameAllS }, { Label2, LBSameAllAS } };
    // Counts come from the models after filling; 12 lines in LBSame give Label19 the text 12.
    for (const auto &[count, list] : counts)
        count->setText(QString::number(list->model()->rowCount()));
    for (QLabel *count : { Label17, Label18, Label19, Label22 })
        count->show();
    // The identical-in-all lists and their counters show only when the outcome says those lists
    // apply.
    for (QWidget *w : std::initializer_list<QWidget *> { Label26, Label32, Label2, LBSameAllS, LBSameAllAS })
        w->setVisible(o.allRecordLists);
    // Best pairs are kept only when a unique list has lines.
    if (!o.different.empty() || !o.differentAS.empty()) {
        BtnBestPrimers();
        LBBestS = primers::lineTexts(o.bestS);
        LBBestAS = primers::lineTexts(o.bestAS);
        const auto &snp = primers::companions().snpPrimers;
        // The SNP companion opens only if the outcome asks, the user agrees and a companion is
        // registered. Its callback holds a guarded pointer, so once this window is gone it gets
        // nullopt instead of the window's language and report source.
        if (o.asksBestPrimers() && ask(MultiMessage::ShowBestPrimers) && snp)
            snp(LBBestS, LBBestAS, [window = QPointer<const TForm33>(this)]() -> std::optional<SnpFollowed> {
                if (!window)
                    return std::nullopt;
                return SnpFollowed { window->primerLanguage(), window->reportSource() };
            });
    }
    LabelAllPrimers->show();
    ProgressBar1->hide();
    ListSize();
}

void TForm33::BtnBestPrimers()
{
    // The pairing runs inside the search, on the lists as found.
}

void TForm33::FuncionDelIn()
{
    BtnClearList2();
    DibujaSecuencia();
    setLengthPanelShown(true);
    AdvSmoothLabelLength->show();
    LabelAllPrimers->show();
    ProgressBar1->show();
    // The records are read once and kept in m_lengthRecords, because the lazy lines are written
    // later from the same records the search saw.
    const std::vector<primers::MultiRecord> searched = records();
    const primers::ConditionTexts conditions = conditionTexts();
    primers::LengthOutcome o = primers::lengthPolymorphismSearch(searched, conditions);
    m_run = primers::MultiReportSource { fileNames(), conditions };
    m_lengthRecords = searched;
    // The outcome is moved into the member before showLengthOutcome, whose line functions point at
    // that member.
    m_lengthOutcome = std::move(o);
    showLengthOutcome();
    for (const primers::MultiNotice &n : m_lengthOutcome.notices)
        say(n);
    // With no pairs found, the shared panel comes back instead of an empty length panel.
    if (m_lengthOutcome.empty())
        setLengthPanelShown(false);
    ProgressBar1->hide();
}

void TForm33::showLengthOutcome()
{
    // The line functions capture pointers to the members, not copies, so each row is written from
    // the current outcome when a view asks for it; row 5 of ListBoxSense asks for senseLine of the
    // records and 5.
    const qsizetype n = m_lengthOutcome.size();
    const primers::LengthOutcome *o = &m_lengthOutcome;
    const std::vector<primers::MultiRecord> *recs = &m_lengthRecords;
    static_cast<LazyLineModel *>(ListBoxSense->model())->reset(n, [o, recs](qsizetype i) {
        return o->senseLine(*recs, i);
    });
    static_cast<LazyLineModel *>(ListBoxAntiSense->model())->reset(n, [o, recs](qsizetype i) {
        return o->antisenseLine(*recs, i);
    });
    static_cast<LazyLineModel *>(LBSEQ->model())->reset(n, [o, recs](qsizetype i) { return o->lengthLine(*recs, i); });
}

// ---- map ------------------------------------------------------------------

void TForm33::DibujaSecuencia()
{
    // The map is drawn from the records alone; markPrimer and DibujarEnDiferentesSecuencias add
    // their marks to a fresh map of their own.
    const picture::DisplayList map = primers::lengthMap(records());
    showMap(map);
}

void TForm33::showMap(const picture::DisplayList &map)
{
    const QImage image = platform::renderDisplayList(map);
    // The label is resized to the image because the scroll area does not resize its widget.
    Image1->setPixmap(QPixmap::fromImage(image));
    Image1->resize(image.size());
}

void TForm33::markPrimer(QListView *list)
{
    // A click on one list leaves some other lists' selections: the hand-off
    // can then fill both of its fields.
    const std::pair<QListView *, QList<QListView *>> cleared[] = {
        { LBDifferent, { LBSame, LBSameAS, LBDifferentAS, LBSameAllS, LBSameAllAS } },
        { LBDifferentAS, {} },
        { LBSame, { LBDifferent, LBSameAS, LBDifferentAS, LBSameAllS, LBSameAllAS } },
        { LBSameAS, { LBDifferent, LBSame, LBDifferentAS, LBSameAllS, LBSameAllAS } },
        { LBSameAllS, { LBDifferent, LBSame, LBSameAS, LBDifferentAS, LBSameAllAS } },
        { LBSameAllAS, { LBDifferent, LBSame, LBSameAS, LBDifferentAS, LBSameAllS } },
    };
    for (const auto &[clicked, others] : cleared)
        if (clicked == list)
            for (QListView *other : others)
                other->clearSelection();
    // The clicked list's own selection is read after the others are cleared.
    const int row = selectedRow(list);
    if (row < 0)
        return;
    guarded([this, list, row] {
        const bool antisense = list == LBDifferentAS || list == LBSameAS || list == LBSameAllAS;
        // firstOnly is set for the two unique lists, and antisense for the three antisense lists.
        const bool firstOnly = list == LBDifferent || list == LBDifferentAS;
        const QString primer = primers::primerOfLine(linesOf(list).at(row), primerLength(), antisense);
        const std::vector<primers::MultiRecord> recs = records();
        picture::DisplayList map = primers::lengthMap(recs);
        primers::markPrimer(map, recs, primer, firstOnly);
        showMap(map);
    });
    ListSize();
}

void TForm33::DibujarEnDiferentesSecuencias(int row)
{
    // All three length lists show the same row, because row i in each describes the same pair.
    for (QListView *list : { ListBoxSense, ListBoxAntiSense, LBSEQ }) {
        const QModelIndex i = list->model()->index(row, 0);
        list->setCurrentIndex(i);
        list->scrollTo(i);
    }
    guarded([this, row] {
        const std::vector<primers::MultiRecord> recs = records();
        picture::DisplayList map = primers::lengthMap(recs);
        // The pair of the chosen row is marked at the current primer length.
        primers::markPair(map, recs, m_lengthOutcome, row, primerLength());
        showMap(map);
    });
}

void TForm33::ListSize()
{
    // The list views scroll sideways by themselves.
}

// ---- examples -------------------------------------------------------------

void TForm33::loadExample(int which)
{
    // Resets the window first, then appends the example's records, then runs its condition steps,
    // which can show the example's message.
    const primers::MultiExampleSet set = primers::multiExample(static_cast<primers::MultiExample>(which));
    BtnResetClick();
    LabelFile->show();
    ListFiles->show();
    for (const primers::MultiExampleRecord &r : set.records)
        appendRecord(primers::recordLine(r.name, r.sequence), r.name);
    // The counter is set straight from the names count here.
    AdvSmoothLabelLength->setText(primers::counterText(ListFiles->count()));
    AdvSmoothLabelLength->show();
    DibujaSecuencia();
    runAssignments(set.steps, which);
}

void TForm33::Button3Click()
{
    loadExample(static_cast<int>(primers::MultiExample::InsertionDeletion));
}

void TForm33::Button2Click()
{
    loadExample(static_cast<int>(primers::MultiExample::SnpAlleles));
}

void TForm33::Button5Click()
{
    loadExample(static_cast<int>(primers::MultiExample::TripletExpansion));
}

void TForm33::Button6Click()
{
    loadExample(static_cast<int>(primers::MultiExample::Species));
}

// ---- oligonucleotide hand-off ---------------------------------------------

void TForm33::BitBtn7Click()
{
    // With no oligo-analysis hand-off registered, nothing happens.
    const auto &open = handover::entries().oligoAnalysis;
    if (!open)
        return;
    // Opens the analysis with no primers; every path that stops early uses it.
    auto empty = [&open] { open(false, {}, {}, {}, {}); };
    guarded([&] {
        const int length = std::max(0, primerLength());
        bool anyLines = false, anySelected = false;
        QString sense, antisense;
        if (!m_delInShown) {
            // A later list overwrites an earlier one, in this order.
            for (QListView *list : { LBSame, LBDifferent, LBDifferentAS, LBSameAS, LBSameAllS, LBSameAllAS }) {
                // anyLines records that some shared list has lines, and anySelected that some list
                // has a selection.
                anyLines = anyLines || list->model()->rowCount() > 0;
                const int row = selectedRow(list);
                if (row < 0)
                    continue;
                anySelected = true;
                const bool senseList = list == LBSame || list == LBDifferent || list == LBSameAllS;
                (senseList ? sense : antisense) = linesOf(list).at(row).left(length);
            }
        } else {
            // In the length panel, lines exist when the outcome has any pairs, and they are
            // written from the kept records.
            anyLines = m_lengthOutcome.size() > 0;
            const int senseRow = selectedRow(ListBoxSense);
            const int antisenseRow = selectedRow(ListBoxAntiSense);
            // A selection in the lengths list alone counts as selected but fills neither field.
            anySelected = senseRow >= 0 || antisenseRow >= 0 || selectedRow(LBSEQ) >= 0;
            if (senseRow >= 0)
                sense = m_lengthOutcome.senseLine(m_lengthRecords, senseRow).left(length);
            if (antisenseRow >= 0)
                antisense = m_lengthOutcome.antisenseLine(m_lengthRecords, antisenseRow).left(length);
        }
        if (!anyLines) {
            empty();
            return;
        }
        if (!anySelected) {
            empty();
            say(MultiMessage::MaySelectPrimers);
            return;
        }
        // The user confirms before the primers go across; answering no opens the analysis empty.
        if (!ask(MultiMessage::AnalyzeSelected)) {
            empty();
            return;
        }
        open(true, sense, antisense, {}, {});
        // In the length panel a notice follows, saying the selected pair was shown.
        if (m_delInShown)
            say(MultiMessage::ShowsSelectedPair);
    });
}
