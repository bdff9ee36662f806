/*
 * Shows where one residue letter, stop signs or a class of amino acids fall along a protein
 * sequence. The editor holds the sequence, Image1 shows a strip picture of the marked positions,
 * and Chart1 shows class counts as bars. Text arrives from the sequence example, from protein
 * windows 1 to 5 through Panel2, or through open(). Before marking, each mark command resets the
 * toggles, chart and labels (ButtonUpButtonsClick) and draws a blank strip (ButtonGraphClick); the
 * protein::mark functions read that strip's size, and their runs are then applied to the editor
 * and their strip to Image1. Strip holds the current picture, which both the mark commands and the
 * click handler use, and Model keeps the sequence kind found last.
 */
#include "gui/protein/Proteinaminoacidtypes_form30.h"

#include "core/protein/composition.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/protein/proteintools.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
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
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValueAxis>

#include <algorithm>
#include <utility>
#include <vector>

using namespace yarwick;
using protein::AminoClass;

// The single window of this kind. The QPointer turns null once the window is destroyed, and open()
// hands it to platform::openWindow.
QPointer<TForm30> Form30;

namespace {

// The size the layout is drawn for, given to the window shape as designedSize.
constexpr QSize kDesignedSize(1180, 720);

// One residue button: the letter it marks, plus its name and its count caption in English and in
// Spanish.
struct ResidueButton {
    char letter;
    const char *nameEn, *nameEs, *countEn, *countEs;
};
// Indexed by button number 1 to 20 (0 unused).
constexpr ResidueButton kResidueButtons[21] = {
    {},
    { 'A', "ALANINE", "Alanina", "Number of alanines=", "Número de alaninas=" },
    { 'C', "CYSTEINE", "Cisteina", "Number of cysteines=", "Número de cisteinas=" },
    { 'D', "ASPARTIC ACID", "Aspartato", "Number of aspartic acids=", "Número de aspartatos=" },
    { 'E', "GLUTAMIC ACID", "Glutamato", "Number of glutamic acids=", "Número de glutamatos=" },
    { 'F', "PHENYLALANINE", "Fenilalanina", "Number of phenylalanines=", "Número de fenilalaninas=" },
    { 'G', "GLYCINE", "Glicina", "Number of glycines=", "Número de glicinas=" },
    { 'H', "HISTIDINE", "Histidina", "Number of histidines=", "Número de histidinas=" },
    { 'I', "ISOLEUCINE", "Isoleucina", "Number of isoleucines=", "Número de isoleucinas=" },
    { 'K', "LYSINE", "Lisina", "Number of lysines=", "Número de lisinas=" },
    { 'L', "LEUCINE", "Leucina", "Number of leucines=", "Número de leucinas=" },
    { 'M', "METHIONINE", "Metionina", "Number of methionines=", "Número de metioninas=" },
    { 'N', "ASPARAGINE", "Asparragina", "Number of asparagines=", "Number of asparragines=" },
    { 'P', "PROLINE", "Prolina", "Number of prolines=", "Número de prolinas=" },
    { 'Q', "GLUTAMINE", "Glutamina", "Number of glutamines=", "Número de glutaminas=" },
    { 'R', "ARGININE", "Arginina", "Number of arginines=", "Number of argininas=" },
    { 'S', "SERINE", "Serina", "Number of serines=", "Número de serinas=" },
    { 'T', "THREONINE", "Treonina", "Number of threonines=", "Número de treoninas=" },
    { 'V', "VALINE", "Valina", "Number of valines=", "Número de valinas=" },
    { 'Y', "TYROSINE", "Tirosina", "Number of tyrosines=", "Número de tirosinas=" },
    { 'W', "TRYPTOPHAN", "Triptófano", "Number of tryptophans=", "Número de triptófanos=" },
};

// The strip picture takes clicks; everything else about it is a label.
class StripLabel : public QLabel {
public:
    // Called with the press position truncated to whole pixels; when it is empty the press only
    // reaches QLabel.
    std::function<void(int, int)> pressed;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (pressed)
            pressed(int(event->position().x()), int(event->position().y()));
        // The base handler still runs after the callback, so the label keeps its normal press
        // behaviour.
        QLabel::mousePressEvent(event);
    }
};

// Carries picture colours into Qt; the alpha is left at QColor's default.
QColor qcolor(picture::Color c)
{
    return QColor(c.r, c.g, c.b);
}

// Spanish texts for this window's controls, keyed by the object names the constructor gives them
// (for example "ButtonCERRAR").
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", {}, u"Tipos de aminoácidos" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"BtnPRINT", {}, u"Imprimir" },
    { u"Hydropathy", {}, u"Hidropatía" },
    { u"Aliphatic", {}, u"Alifáticos" },
    { u"Charged", {}, u"Cargados" },
    { u"Hidroxy", {}, u"Hidroxi" },
    { u"AdvSmoothLabel2", {}, u"Marcar:" },
    { u"Label5", {}, u"Hidrofóbicos: rojo" },
    { u"Label1", {}, u"Neutros: negro" },
    { u"Label7", {}, u"Hidrofilico: azúl" },
    { u"Label2", {}, u"Ácidos: D,E" },
    { u"Label3", {}, u"Básicos: K,R,H" },
};

// The shape handed to ToolWindow: both captions, the Spanish control texts, the designed size and
// a language menu.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Type of aminoacids"),
    .spanishCaption = QStringLiteral("Tipos de aminoácidos"),
    .captions = kCaptions,
    .designedSize = kDesignedSize,
    .fit = platform::stagedFit<80>,
    .menus = platform::WindowShape::Menus::Language,
};

// Bilingual messages for TipoSecuenciaClick and the count captions of classCommand; platform::text
// picks the language.
constexpr TextPair kEmptySequence { u"The sequence is empty. Load, write or paste one sequence",
    u"La secuencia está vacía; cargue, escriba o pegue una secuencia de aminoácidos" };
constexpr TextPair kNotAminoacids {
    u"Yarwick detected that the text contains characters that may be small letters or that they are not "
    u"nucleotides or aminoacids. ",
    u"Yarwick detecta que el texto contiene caracteres en minúsculas o que no pertenecen a un ácido nucleico o a "
    u"una proteína."
};
constexpr TextPair kLooksNucleotides {
    u"Yarwick detected that the sequence looks like nucleotides. Do you want to open the application of DNA/RNA?",
    u"Yarwick detecta que la secuencia parece de nucleotidos. ¿Quiere abrir la aplicación de ácidos nucléicos?"
};
constexpr TextPair kAssumesAminoacids { u"Then, this application assumes that A=Ala, T=Thr, G=Gly and C=Cys",
    u"Entonces, esta aplicación asume que A=Ala, T=Thr, G=Gly y C=Cys" };
constexpr TextPair kHelp { u"Help", u"Ayuda" };
constexpr TextPair kAromaticCount { u"Number of Aromatic amino acids= ", u"Número de aminoácidos aromáticos= " };
constexpr TextPair kChargedCount { u"Number of charged amino acids= ", u"Número de aminoácidos con carga= " };
constexpr TextPair kHydroxyCount { u"Number of Hidroxyl-aminoacids= ", u"Número de hidroxi-aminoácidos= " };
constexpr TextPair kAliphaticCount { u"Number of aliphatic amino acids= ", u"Número de aminoácidos alifáticos= " };

} // namespace

// Builds the window in three columns: residue buttons on the left, then the class buttons, editor,
// strip and legends, then the file and print buttons with the chart. After that it connects the
// commands and runs the screen fit.
TForm30::TForm30(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // The print document belongs to the window and is refilled on each print.
    RPrint = new QTextDocument(this);
    // Each menu bar gets its own help menu; MainMenuEs takes the Spanish texts and the other bar
    // the English ones.
    for (QMenuBar *bar : { MainMenu1, MainMenuEs }) {
        const bool es = bar == MainMenuEs;
        QMenu *help = bar->addMenu(platform::text(kHelp, es));
        if (es) {
            help->addAction(
                QStringLiteral("Presione los botones de aminoácidos a la izquierda para marcar uno en particular"));
            help->addAction(QStringLiteral("Presione los botones superirores para los tipos de aminoácidos"));
            help->addSeparator();
            help->addAction(QStringLiteral("El rectángulo de la gráfica representa la proteína, los colores indican la "
                                           "posición relativa de los tipos de aminoácidos"));
        } else {
            help->addAction(QStringLiteral("Press buttons to labell one particular aminoacid"));
            help->addAction(QStringLiteral("Press buttons to labell type of aminoacids"));
            help->addSeparator();
            help->addAction(QStringLiteral("The rectangle in teh graph represents the protein, colors display the "
                                           "position of aminoacids in the protein"));
        }
    }

    Cabecera = protein::headerBar(QStringLiteral("Type of amino acids"));
    body()->addWidget(Cabecera);

    // Left: the residue buttons beside their names, and the stop button.
    PanelProcesar = platform::colouredPanel(QStringLiteral("PanelProcesar"), platform::skyBlue());
    auto *left = new QGridLayout(PanelProcesar);
    AdvSmoothLabel2
        = protein::namedLabel(QStringLiteral("AdvSmoothLabel2"), QStringLiteral("Label:"), QStringLiteral("black"));
    left->addWidget(AdvSmoothLabel2, 0, 0, 1, 2);
    // Buttons are numbered as in kResidueButtons. The captured i lets one handler serve all 20,
    // and SpeedButtonClick(i) looks up the letter again.
    for (int i = 1; i <= 20; ++i) {
        SpeedButton[i] = protein::namedButton(
            QStringLiteral("SpeedButton%1").arg(i), QString(QChar(kResidueButtons[i].letter)), false);
        SpeedButton[i]->setFixedWidth(32);
        connect(SpeedButton[i], &QPushButton::clicked, this, [this, i] { SpeedButtonClick(i); });
    }
    // Grid rows follow protein::kResidueOrder, not table order. For each row the loop searches for
    // the button number whose letter matches, so the button sits beside its name and keeps its
    // table number.
    for (int row = 0; row < 20; ++row) {
        const QChar letter = protein::kResidueOrder[row];
        int number = 1;
        while (kResidueButtons[number].letter != letter.toLatin1())
            ++number;
        // Name labels are named Label13 to Label32, one per row.
        left->addWidget(protein::namedLabel(QStringLiteral("Label%1").arg(13 + row),
                            protein::residueName(row).toString(), QStringLiteral("black")),
            row + 1, 0);
        left->addWidget(SpeedButton[number], row + 1, 1);
    }
    ButtonSTOPS = protein::namedButton(QStringLiteral("ButtonSTOPS"), QStringLiteral("Stop"), false);
    left->addWidget(ButtonSTOPS, 21, 0, 1, 2);
    // The stretch after the stop button keeps the rows packed at the top.
    left->setRowStretch(22, 1);

    Hydropathy = protein::namedButton(QStringLiteral("Hydropathy"), QStringLiteral("Hydropathy"), true);
    Aliphatic = protein::namedButton(QStringLiteral("Aliphatic"), QStringLiteral("Aliphatic"), true);
    Aromatic = protein::namedButton(QStringLiteral("Aromatic"), QStringLiteral("Aromatic"), true);
    Charged = protein::namedButton(QStringLiteral("Charged"), QStringLiteral("Charged"), true);
    Hidroxy = protein::namedButton(QStringLiteral("Hidroxy"), QStringLiteral("Hidroxyl"), true);
    auto *classes = new QHBoxLayout;
    classes->addStretch(1);
    for (QPushButton *b : { Hydropathy, Aliphatic, Aromatic, Charged, Hidroxy })
        classes->addWidget(b);
    classes->addStretch(1);

    // The path field stays hidden until open() fills it.
    Edit3 = new QLineEdit;
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setFont(platform::pixelFont(QStringLiteral("Verdana"), 12));
    Edit3->hide();
    // RichEdit1 is the editor's widget. The commands work through m_edit and use RichEdit1
    // directly only for its settings and scrolling.
    m_edit = new editor::TextEditor(this);
    RichEdit1 = m_edit->widget();
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // Plain text only, so pasted formatting can't mix with the formats the marks apply.
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setFont(platform::courierFont(13));
    RichEdit1->setWordWrapMode(QTextOption::WrapAnywhere);

    // Presses on the strip go to Image1MouseDown with their pixel position.
    auto *strip = new StripLabel;
    strip->pressed = [this](int x, int y) { Image1MouseDown(x, y); };
    Image1 = strip;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setCursor(Qt::CrossCursor);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden until a mark command shows it.
    Image1->hide();
    Label9 = protein::namedLabel(QStringLiteral("Label9"), QString(), QStringLiteral("#1d3f73"));
    Label12 = protein::namedLabel(QStringLiteral("Label12"), QString(), QStringLiteral("#1d3f73"));
    Label4 = protein::namedLabel(QStringLiteral("Label4"), QStringLiteral("-"), QStringLiteral("blue"));
    Label1 = protein::namedLabel(QStringLiteral("Label1"), QStringLiteral("Neutral = Black"), QStringLiteral("black"));
    Label5 = protein::namedLabel(QStringLiteral("Label5"), QStringLiteral("Hydrophobic= Red"), QStringLiteral("red"));
    Label7
        = protein::namedLabel(QStringLiteral("Label7"), QStringLiteral("Hydrophilic = Blue"), QStringLiteral("blue"));
    Label2 = protein::namedLabel(QStringLiteral("Label2"), QStringLiteral("Acidic=D,E"), QStringLiteral("red"));
    Label3 = protein::namedLabel(QStringLiteral("Label3"), QStringLiteral("Basic=K,R,H"), QStringLiteral("blue"));
    Label6 = protein::namedLabel(QStringLiteral("Label6"),
        QStringLiteral("Hydroxil amino acids are polar, uncharged and hydrophilic"), QStringLiteral("black"));
    // Label9 and Label12 carry the name and count of the latest mark, and Label6 carries the
    // hydroxyl note; all three stay hidden until a command fills them.
    for (QLabel *l : { Label9, Label12, Label6 })
        l->hide();
    for (QLabel *l : { Label9, Label12 })
        l->setFont(platform::pixelFont(QStringLiteral("Verdana"), 13, true));

    // Three bar sets, one per chart column. fillChart relabels and recolours them for each class,
    // so these names and colours only hold until the first chart.
    Series1 = new QBarSet(QStringLiteral("Hydrophobic"));
    Series2 = new QBarSet(QStringLiteral("Neutral"));
    Series3 = new QBarSet(QStringLiteral("Hydrophilic"));
    Series2->setColor(Qt::black);
    Series3->setColor(QColor(128, 128, 255));
    auto *series = new QBarSeries;
    for (QBarSet *s : { Series1, Series2, Series3 }) {
        s->setLabelColor(Qt::black);
        series->append(s);
    }
    // Full-width bars over one category fill the plot area side by side.
    series->setBarWidth(1.0);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    auto *chart = new QChart;
    chart->addSeries(series);
    auto *categories = new QBarCategoryAxis;
    categories->append(QStringLiteral(" "));
    auto *values = new QValueAxis;
    // The scale is fixed, so counts of different proteins compare by eye.
    values->setRange(0, 787.5);
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
    // Both axes are hidden, so the bar labels outside the bars carry the numbers.
    categories->setVisible(false);
    values->setVisible(false);
    chart->setBackgroundBrush(Qt::white);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(platform::pixelFont(QStringLiteral("Verdana"), 10));
    Chart1 = new QChartView(chart);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setMinimumSize(300, 240);
    // Hidden until fillChart shows it.
    Chart1->hide();

    auto *centre = new QVBoxLayout;
    centre->addLayout(classes);
    centre->addWidget(Edit3);
    centre->addWidget(RichEdit1, 3);
    auto *captions = new QHBoxLayout;
    for (QLabel *l : { Label9, Label12, Label4 })
        captions->addWidget(l);
    captions->addStretch(1);
    centre->addLayout(captions);
    centre->addWidget(Image1);
    auto *legend = new QHBoxLayout;
    for (QLabel *l : { Label1, Label5, Label7, Label2, Label3, Label6 })
        legend->addWidget(l);
    legend->addStretch(1);
    centre->addLayout(legend);

    ButtonCERRAR = protein::namedButton(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"), true);
    BtnPRINT = protein::namedButton(QStringLiteral("BtnPRINT"), QStringLiteral("Print"), true);
    ButtonABRIR = protein::namedButton(QStringLiteral("ButtonABRIR"), QStringLiteral("Open"), true);
    BtnSeQExample = protein::namedButton(QStringLiteral("BtnSeQExample"), QStringLiteral("Sequence Example"), false);
    Panel2 = platform::colouredPanel(QStringLiteral("Panel2"), platform::skyBlue());
    auto *sources = new QVBoxLayout(Panel2);
    BitBtn1 = protein::namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Protein 1"), false);
    BitOPENSEQ2 = protein::namedButton(QStringLiteral("BitOPENSEQ2"), QStringLiteral("Protein 2"), false);
    BitOPENSEQ3 = protein::namedButton(QStringLiteral("BitOPENSEQ3"), QStringLiteral("Protein 3"), false);
    BitOPENSEQ4 = protein::namedButton(QStringLiteral("BitOPENSEQ4"), QStringLiteral("Protein 4"), false);
    BitOPENSEQ5 = protein::namedButton(QStringLiteral("BitOPENSEQ5"), QStringLiteral("Protein 5"), false);
    // The five source buttons load protein windows 1 to 5 in the order they are listed.
    int n = 1;
    for (QPushButton *b : { BitBtn1, BitOPENSEQ2, BitOPENSEQ3, BitOPENSEQ4, BitOPENSEQ5 }) {
        sources->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, n] { loadFromProtein(n); });
        ++n;
    }
    // Hidden until ButtonABRIR shows it; loadFromProtein hides it again.
    Panel2->hide();
    auto *right = new QVBoxLayout;
    for (QWidget *w :
        { static_cast<QWidget *>(ButtonCERRAR), static_cast<QWidget *>(BtnPRINT), static_cast<QWidget *>(ButtonABRIR),
            static_cast<QWidget *>(Panel2), static_cast<QWidget *>(BtnSeQExample) })
        right->addWidget(w);
    right->addWidget(Chart1);
    right->addStretch(1);

    auto *main = new QHBoxLayout;
    main->addWidget(PanelProcesar);
    main->addLayout(centre, 1);
    main->addLayout(right);
    body()->addLayout(main, 1);

    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm30::ButtonABRIRClick);
    connect(BtnSeQExample, &QPushButton::clicked, this, &TForm30::BtnSeQExampleClick);
    // A lambda, because BtnPRINTClick returns a bool that the connection drops.
    connect(BtnPRINT, &QPushButton::clicked, this, [this] { BtnPRINTClick(); });
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm30::ButtonCERRARClick);
    connect(ButtonSTOPS, &QPushButton::clicked, this, &TForm30::ButtonSTOPSClick);
    // Maps each class button to the class that classCommand marks.
    const struct {
        QPushButton *b;
        AminoClass cls;
    } classButtons[] = { { Hydropathy, AminoClass::Hydropathy }, { Aromatic, AminoClass::Aromatic },
        { Charged, AminoClass::Charged }, { Hidroxy, AminoClass::Hidroxy }, { Aliphatic, AminoClass::Aliphatic } };
    for (const auto &c : classButtons)
        connect(c.b, &QPushButton::clicked, this, [this, cls = c.cls] { classCommand(cls); });
    // Screen fit: the legends give way to the strip and chart.
    startUp();
    // Set after startUp, so the window starts with the smaller chart and with the legend labels
    // hidden until a class shows them.
    Chart1->setMinimumSize(220, 180);
    for (QLabel *l : { Label1, Label2, Label3, Label5, Label7 })
        l->hide();
}

TForm30::~TForm30() = default;

// Taken from the screen size on each call. The blank strip, the marks and the click mapping all
// use it, so they agree on the strip's geometry.
int TForm30::StripWidth() const
{
    return protein::stripWidth(platform::screenSize());
}

// Replaces the whole text, then resets the typing format so new typing doesn't take on the last
// mark's format.
void TForm30::setEditorText(const QString &text)
{
    m_edit->rewrite(text);
    m_edit->setTypingFormat(QTextCharFormat());
}

void TForm30::ButtonABRIRClick()
{
    Panel2->setVisible(true);
}

// Takes the text of protein window number (1 to 5) through the handover and cleans it with Model.
// The count label, chart and strip describe the old text, so they are hidden. When the source is
// empty only a message is shown, and the editor keeps its text.
void TForm30::loadFromProtein(int number)
{
    const handover::ProteinValue source = handover::protein(number);
    if (!source.text.isEmpty()) {
        setEditorText(Model.CleanSequence(source.text));
        for (QWidget *w :
            { static_cast<QWidget *>(Label12), static_cast<QWidget *>(Chart1), static_cast<QWidget *>(Image1) })
            w->hide();
    } else {
        platform::inform(QStringLiteral("Yarwick"),
            inSpanish() ? QStringLiteral("La secuencia en la proteína %1 está vacía").arg(number)
                        : QStringLiteral("The sequence in Protein %1 is empty").arg(number));
    }
    // In both cases the source panel closes and the Open toggle is released.
    Panel2->hide();
    ButtonABRIR->setChecked(false);
}

void TForm30::BtnSeQExampleClick()
{
    setEditorText(protein::classesExampleText());
}

// Checks the editor text with Model. Kind 'X' gets one retry in upper case and is replaced by the
// upper-case text when that passes. Kind 'N' is offered to the main window. Any other kind returns
// silently.
void TForm30::TipoSecuenciaClick()
{
    const QString text = m_edit->text();
    if (text.isEmpty()) {
        platform::inform(QStringLiteral("Yarwick"), platform::text(kEmptySequence, language()));
        return;
    }
    // ClassifySequence sets Model.Kind, which every branch below reads.
    Model.ClassifySequence(text);
    if (Model.Kind == 'X') {
        const QString upper = Model.ToUpperCase(text);
        Model.ClassifySequence(upper);
        if (Model.Kind == 'X')
            platform::inform(QStringLiteral("Yarwick"), platform::text(kNotAminoacids, language()));
        else
            setEditorText(upper);
        return;
    }
    if (Model.Kind != 'N')
        return;
    const platform::Answer answer = platform::ask(
        QStringLiteral("Yarwick"), platform::text(kLooksNucleotides, language()), platform::Buttons::YesNo);
    if (answer == platform::Answer::Yes) {
        // The main window asks its own question before its sequence goes;
        // "No" there keeps both texts where they are.
        using Hand = handover::SequenceHandOver;
        const auto &toMain = handover::entries().sequenceHandOver;
        // Moves the text only when the main window's entry exists and returns true. Only then is
        // the editor emptied and this window hidden.
        if (toMain
            && toMain({ .number = 1,
                .text = text,
                .question = Hand::Question::DeleteSequence,
                .typeCheck = true,
                .showing = Hand::Showing::Raised })) {
            m_edit->setText(QString());
            ButtonCERRARClick();
        }
        return;
    }
    // With "No", the sequence is read as amino acids, and Kind is set to 'A' so later checks treat
    // it as protein.
    platform::inform(QStringLiteral("Yarwick"), platform::text(kAssumesAminoacids, language()));
    Model.Kind = 'A';
}

// Runs protein::classesConversion on the text and replaces the editor text only when the result
// differs, so an unchanged text keeps its formats and caret. Label6 is hidden first; the hydroxyl
// command shows it again afterwards.
void TForm30::Button3To1Click()
{
    Label6->hide();
    const QString text = m_edit->text();
    const QString converted = protein::classesConversion(text, Model);
    if (converted != text)
        setEditorText(converted);
}

// The blank strip is StripWidth() + 90 pixels wide and 60 high. The mark functions read its size
// through Strip.size(), so this must run before they do.
void TForm30::ButtonGraphClick()
{
    showStrip(protein::emptyStrip(QSize(StripWidth() + 90, 60), StripWidth()));
}

// Keeps the rendered image in Strip, which Image1MouseDown paints on, and sizes the label to the
// image.
void TForm30::showStrip(const picture::DisplayList &strip)
{
    Strip = platform::renderDisplayList(strip);
    Image1->setPixmap(QPixmap::fromImage(Strip));
    Image1->setFixedSize(Strip.size());
}

// Clears the previous mark's display: hides the chart, releases every class and command toggle,
// and hides and empties the name label.
void TForm30::ButtonUpButtonsClick()
{
    Chart1->hide();
    for (QPushButton *b : { Hydropathy, Aliphatic, Aromatic, Charged, Hidroxy, ButtonCERRAR, BtnPRINT, ButtonABRIR })
        b->setChecked(false);
    for (QLabel *l : { Label1, Label2, Label3, Label5, Label7, Label9 })
        l->hide();
    Label9->clear();
}

// Groups the runs by format and keeps the order in which each format first appears. For example,
// runs (0,1,red), (1,1,black), (2,1,red) become red with [(0,1),(2,1)] and black with [(1,1)], so
// formatRanges is called twice instead of three times.
void TForm30::applyRuns(const QList<protein::FormatRun> &runs)
{
    // The runs of each format at once: a handful of formats over a protein
    // of many residues.
    std::vector<std::pair<protein::CharFormat, QList<editing::Span>>> byFormat;
    for (const protein::FormatRun &run : runs) {
        auto same = std::find_if(
            byFormat.begin(), byFormat.end(), [&run](const auto &group) { return group.first == run.format; });
        if (same == byFormat.end())
            same = byFormat.insert(byFormat.end(), { run.format, {} });
        same->second.append({ run.start, run.length });
    }
    for (const auto &[format, spans] : byFormat) {
        QTextCharFormat f;
        f.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
        f.setFontUnderline(format.underline);
        f.setForeground(qcolor(format.color));
        m_edit->formatRanges(spans, f);
    }
    // Afterwards the caret goes to the start, and typing is set to plain black so new text doesn't
    // continue the last run's colour.
    m_edit->caretToStart();
    QTextCharFormat black;
    black.setForeground(Qt::black);
    m_edit->setTypingFormat(black);
}

// Marks every MarkLetter in the text. Kind 'B' is run through Button3To1Click first, so the marks
// are made on the converted text. MarkCount keeps the first count for SpeedButtonClick's caption.
void TForm30::FuncionAminoacidosClick()
{
    ButtonUpButtonsClick();
    Model.ClassifySequence(m_edit->text());
    if (Model.Kind == 'B')
        Button3To1Click();
    const QString text = m_edit->text();
    ButtonGraphClick();
    Image1->show();
    const protein::Marking m = protein::markLetter(text, MarkLetter, Strip.size(), StripWidth());
    MarkCount = int(m.counts[0]);
    applyRuns(m.runs);
    showStrip(m.strip);
}

// MarkLetter must be set before FuncionAminoacidosClick runs, and the captions are written after
// it, because the reset inside it hides Label9.
void TForm30::SpeedButtonClick(int i)
{
    const ResidueButton &b = kResidueButtons[i];
    MarkLetter = QChar(b.letter);
    FuncionAminoacidosClick();
    const bool es = platform::spanish();
    Label9->setText(QString::fromUtf8(es ? b.nameEs : b.nameEn));
    Label9->show();
    Label12->setText(QString::fromUtf8(es ? b.countEs : b.countEn) + QString::number(MarkCount));
    Label12->show();
}

// Marks '*' like a residue letter. Here the conversion runs on every text, not only on kind 'B',
// and the caption takes the count directly from the marking.
void TForm30::ButtonSTOPSClick()
{
    ButtonUpButtonsClick();
    Image1->show();
    Label9->setText(QStringLiteral("STOPS"));
    Label9->show();
    ButtonGraphClick();
    Button3To1Click();
    const QString text = m_edit->text();
    const protein::Marking m = protein::markLetter(text, u'*', Strip.size(), StripWidth());
    applyRuns(m.runs);
    showStrip(m.strip);
    Label12->setText((platform::spanish() ? QStringLiteral("Número de stops=") : QStringLiteral("Number of stops="))
        + QString::number(m.counts[0]));
    Label12->show();
}

void TForm30::classCommand(AminoClass cls)
{
    QPushButton *own = nullptr;
    QString steps;
    switch (cls) {
    case AminoClass::Hydropathy:
        own = Hydropathy;
        steps = QStringLiteral("RDTCIVG");
        break;
    case AminoClass::Aromatic:
        own = Aromatic;
        steps = QStringLiteral("RTDhlCIVG");
        break;
    case AminoClass::Charged:
        own = Charged;
        steps = QStringLiteral("RDlCUTIVG");
        break;
    case AminoClass::Hidroxy:
        own = Hidroxy;
        steps = QStringLiteral("RDl6hCUTIGV");
        break;
    case AminoClass::Aliphatic:
        own = Aliphatic;
        steps = QStringLiteral("hRDlTCIVG");
        break;
    }
    // Order matters: the reset (R) releases every toggle, so D comes after it. Letters outside the
    // list are ignored.
    for (const QChar s : steps) {
        switch (s.unicode()) {
        case u'R':
            ButtonUpButtonsClick();
            break;
        case u'D':
            own->setChecked(true);
            break;
        case u'h':
            Chart1->hide();
            break;
        case u'l':
            Label12->hide();
            break;
        case u'6':
            Label6->show();
            break;
        // The type check may move a nucleotide text to the main window and empty the editor; the
        // empty check below then stops the marking.
        case u'T':
            TipoSecuenciaClick();
            break;
        case u'C':
            setEditorText(Model.CleanSequence(m_edit->text()));
            break;
        case u'U':
            setEditorText(Model.ToUpperCase(m_edit->text()));
            break;
        case u'I':
            Image1->show();
            break;
        case u'V':
            Button3To1Click();
            break;
        case u'G':
            ButtonGraphClick();
            break;
        default:
            break;
        }
    }
    const QString text = m_edit->text();
    // An empty editor leaves the strip blank and shows no count.
    if (text.isEmpty())
        return;
    // markClass returns counts in an order that depends on the class. Hydropathy has three
    // (hydrophobic, neutral, hydrophilic) and Charged two (acidic, basic); the other classes read
    // only the first.
    const protein::Marking m = protein::markClass(text, cls, Strip.size(), StripWidth());
    applyRuns(m.runs);
    showStrip(m.strip);
    const bool es = platform::spanish();
    switch (cls) {
    case AminoClass::Hydropathy:
        for (QLabel *l : { Label1, Label5, Label7 })
            l->show();
        Label12->hide();
        fillChart({ QStringLiteral("Hydrophobic"), QStringLiteral("Neutral"), QStringLiteral("Hydrophilic") },
            { Qt::red, Qt::black, Qt::blue }, { m.counts[0], m.counts[1], m.counts[2] });
        // The total is the sum of the three counts; for example, 10 hydrophobic, 5 neutral and 7
        // hydrophilic give "Total aminoacids: 22".
        Label4->setText(
            QStringLiteral("Total aminoacids: ") + QString::number(m.counts[0] + m.counts[1] + m.counts[2]));
        break;
    case AminoClass::Aromatic:
        Label12->setText(platform::text(kAromaticCount, es) + QString::number(m.counts[0]));
        Label12->show();
        break;
    case AminoClass::Charged:
        Label12->setText(platform::text(kChargedCount, es) + QString::number(m.counts[0] + m.counts[1]));
        Label12->show();
        Label2->show();
        Label3->show();
        // The chart only appears when some residue is charged; otherwise it stays hidden since the
        // reset. It gets two values, so the third bar set is empty and labelled "-".
        if (m.counts[0] + m.counts[1] > 0)
            fillChart({ QStringLiteral("Acidic"), QStringLiteral("Basic"), QStringLiteral("-") }, { Qt::red, Qt::blue },
                { m.counts[0], m.counts[1] });
        break;
    case AminoClass::Hidroxy:
        Label12->setText(platform::text(kHydroxyCount, es) + QString::number(m.counts[0]));
        Label12->show();
        Label6->show();
        break;
    case AminoClass::Aliphatic: {
        Label12->setText(platform::text(kAliphaticCount, es) + QString::number(m.counts[0]));
        Label12->show();
        // Puts the caret at position 10, or at the end of a shorter text (a text of 6 residues
        // gets 6), with nothing selected.
        m_edit->selectRange(std::min<qsizetype>(10, text.size()), 0);
        break;
    }
    }
}

// Up to three bars in one go. Each set is emptied and retitled (an empty title when titles runs
// short), and only sets with a value get a colour and a bar. The chart is shown either way.
void TForm30::fillChart(const QStringList &titles, const QList<QColor> &colours, const QList<qsizetype> &values)
{
    QBarSet *sets[] = { Series1, Series2, Series3 };
    for (int i = 0; i < 3; ++i) {
        sets[i]->remove(0, sets[i]->count());
        sets[i]->setLabel(titles.value(i));
        if (i < values.size()) {
            sets[i]->setColor(colours.value(i));
            sets[i]->append(double(values[i]));
        }
    }
    Chart1->show();
}

// Turns a press on the strip into a text range through protein::stripClickRange; presses outside
// any range do nothing.
void TForm30::Image1MouseDown(int x, int y)
{
    const int width = StripWidth();
    const QString text = m_edit->text();
    const auto range = protein::stripClickRange(x, y, text.size(), width);
    if (!range)
        return;
    // The square is painted into Strip itself, so squares build up over clicks until the next
    // showStrip replaces the picture.
    QPainter painter(&Strip);
    picture::DisplayList square;
    square.add(protein::clickSquare(x, y));
    platform::paintDisplayList(painter, square);
    painter.end();
    Image1->setPixmap(QPixmap::fromImage(Strip));
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    // The range is underlined on top of the mark formats, then selected and scrolled into view.
    m_edit->formatRanges({ { range->start, range->length } }, underline);
    m_edit->selectRange(range->start, range->length);
    m_edit->focus();
    RichEdit1->ensureCursorVisible();
}

// Prints a title line, a blank line and the editor's lines as one report. The button is released
// only when the print goes through, and the result goes back to the caller.
bool TForm30::BtnPRINTClick()
{
    QStringList lines { QStringLiteral("Types of aminoacids. Yarwick"), QString() };
    lines += m_edit->text().split(u'\n');
    platform::fillReport(*RPrint, lines, platform::ReportStyle { platform::courierFont(13), 50 });
    const bool printed = platform::printDocument(this, *RPrint, QStringLiteral("Sequence 1"), QPageLayout::Portrait);
    if (printed)
        BtnPRINT->setChecked(false);
    return printed;
}

// Only hides the window; the QPointer keeps it, along with its text, for the next open().
void TForm30::ButtonCERRARClick()
{
    hide();
}

void TForm30::ButtonIDIOMAClick()
{
    takeLanguage();
}

// Opens this window through platform::openWindow and fills it: the path field is set and shown,
// and the text is cleaned by Model before it goes into the editor.
TForm30 *TForm30::open(const QString &text, const QString &path)
{
    TForm30 *w = platform::openWindow(Form30);
    w->Edit3->setText(path);
    w->Edit3->show();
    w->setEditorText(w->Model.CleanSequence(text));
    return w;
}
