/*
 * Finds open reading frames in the three frames that its source translation window provides, and
 * shows them as a list, two captions and a drawn map. Start-up and FormShow load the frames, the
 * editor's nucleotide count and the bases translated into member state that every search reads.
 * Three mode toggles each float a choice panel. Frame radios run the largest-ORF or all-ORF
 * search. A start-codon radio together with a frame box runs the alternative-start search. Each
 * search first resets the map, then fills ListBox10, the captions and the map, whose display list
 * is kept so that printing can redraw it. uncheck() clears choices without running their actions,
 * so the same choice can be made again.
 */
#include "gui/translation/Orf_form27.h"

#include "core/app/clasesecuencia.h"
#include "core/app/weblinks.h"
#include "core/translation/frames.h"
#include "core/translation/orfmap.h"
#include "core/translation/orftexts.h"
#include "core/windowrules/orfmessages.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/translation/windowtexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

// Handed to openOn() in open(); as a QPointer it is nulled when the window object is destroyed.
QPointer<TForm27> Form27;

using namespace yarwick;
namespace tr = yarwick::translation;

namespace {

// The designed client area is what the screen fit scales.
const platform::WindowShape kShape = companionShape(QStringLiteral("Open Reading Frame"), tr::kOrfWindowCaptions,
    QSize(1378, 788), platform::WindowShape::Menus::Language);
// The map prints at most four times its size.
constexpr double kMapPrintFactor = 4.0;

// Checkable mode toggles; the style sheet turns a checked one lime, so the open mode stays marked.
QPushButton *modeButton(const QString &name, const QString &text, int pixels = 16)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setCheckable(true);
    platform::styleWidget(b, platform::pixelFont(QStringLiteral("Verdana"), pixels, true, true),
        QStringLiteral("QPushButton { background: %1; padding: 6px; } QPushButton:checked { background: lime; }")
            .arg(platform::skyBlue()));
    return b;
}

QLabel *headerLabel(const QString &name, const QString &text, int pixels)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    platform::styleWidget(l, platform::pixelFont(QStringLiteral("Tahoma"), pixels),
        QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, "
                       "stop:1 rgb(153,204,255)); padding: 2px; }"));
    return l;
}

// Creates any widget type that takes its text in the constructor, named and set in 21 px Tahoma;
// the radios and frame boxes are made with it.
template <class T> T *named(const QString &name, const QString &text)
{
    auto *w = new T(text);
    w->setObjectName(name);
    w->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 21));
    return w;
}

} // namespace

TForm27::TForm27(QWidget *parent)
    : TranslationCompanion(kShape, parent)
{
    // The widgets are built before the menus. FormShow is handed to startCompanion, so loading
    // follows each language pass.
    buildWindow();
    buildMenus();
    startCompanion([this] { FormShow(); });
}

void TForm27::buildWindow()
{
    setObjectName(QStringLiteral("Form27"));
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));

    auto *header = new QHBoxLayout;
    Cabecera = headerLabel(QStringLiteral("Cabecera"), QStringLiteral("Open reading frame"), 29);
    BtnPRINT = modeButton(QStringLiteral("BtnPRINT"), QStringLiteral("Print"));
    ButtonCERRAR = modeButton(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"));
    header->addWidget(Cabecera, 1);
    header->addWidget(BtnPRINT);
    header->addWidget(ButtonCERRAR);
    body()->addLayout(header);

    auto *modes = new QHBoxLayout;
    BtnLargest = modeButton(QStringLiteral("BtnLargest"), QStringLiteral("The largest ORF"));
    BtnAll = modeButton(QStringLiteral("BtnAll"), QStringLiteral("All possible ORF"));
    BtnGRAM = modeButton(QStringLiteral("BtnGRAM"), QStringLiteral("Alternative start (GRAM+)"), 13);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Shown only while allOrfsIn() runs a search.
    ProgressBar1->hide();
    BitPROTEIN = new QPushButton(QStringLiteral("Protein"));
    BitPROTEIN->setObjectName(QStringLiteral("BitPROTEIN"));
    BitPROTEIN->setToolTip(QStringLiteral("Access Protein Analysis"));
    platform::styleWidget(BitPROTEIN, platform::pixelFont(QStringLiteral("Verdana"), 15));
    // Stays hidden until a search lists peptides; BitPROTEINClick needs a selected peptide line.
    BitPROTEIN->hide();
    for (QWidget *w : std::initializer_list<QWidget *> { BtnLargest, BtnAll, BtnGRAM, ProgressBar1 })
        modes->addWidget(w);
    modes->addStretch(1);
    modes->addWidget(BitPROTEIN);
    body()->addLayout(modes);

    Edit7 = new QLineEdit;
    Edit7->setObjectName(QStringLiteral("Edit7"));
    // Read-only; ButtonPANTALLAClick fills it with the source's path.
    Edit7->setReadOnly(true);
    Edit7->setFont(platform::pixelFont(QStringLiteral("Verdana"), 15));
    body()->addWidget(Edit7);

    auto *captions = new QHBoxLayout;
    AdvSmoothLabel7 = new QLabel;
    AdvSmoothLabel7->setObjectName(QStringLiteral("AdvSmoothLabel7"));
    AdvSmoothLabel5 = new QLabel;
    AdvSmoothLabel5->setObjectName(QStringLiteral("AdvSmoothLabel5"));
    for (QLabel *l : { AdvSmoothLabel7, AdvSmoothLabel5 }) {
        l->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 19));
        l->hide();
    }
    captions->addWidget(AdvSmoothLabel7);
    captions->addWidget(AdvSmoothLabel5, 1);
    body()->addLayout(captions);

    ListBox10 = new QListWidget;
    ListBox10->setObjectName(QStringLiteral("ListBox10"));
    ListBox10->setFont(platform::courierFont(15));
    ListBox10->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    body()->addWidget(ListBox10, 3);

    AdvSmoothLabel4 = headerLabel(
        QStringLiteral("AdvSmoothLabel4"), QStringLiteral("  Position of nucleotides of the ORF in the DNA"), 24);
    body()->addWidget(AdvSmoothLabel4);
    Image4 = new QLabel;
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidget(Image4);
    ScrollBox1->setMinimumHeight(137);
    body()->addWidget(ScrollBox1, 2);
    // Starts with an empty map of length 0 in English. m_drawnOnce stays false, so the first
    // ButtonNEWGRAPHClick still draws as a first drawing.
    showMap(tr::orfMapReset(0, false, true));

    // The choice panels float over the window under their mode buttons.
    auto choicePanel = [this](const QString &name) {
        QFrame *p = platform::colouredPanel(name, QStringLiteral("rgb(214,129,35)"));
        // Parented to the central widget but placed in no layout, so the panels float above the
        // content wherever showUnder() moves them.
        p->setParent(centralWidget());
        p->setFrameShape(QFrame::Box);
        p->hide();
        return p;
    };
    auto radio = [](const QString &name, const QString &text, QButtonGroup *group, QVBoxLayout *l) {
        auto *r = named<QRadioButton>(name, text);
        group->addButton(r);
        l->addWidget(r);
        return r;
    };
    Panel4 = choicePanel(QStringLiteral("Panel4"));
    {
        auto *l = new QVBoxLayout(Panel4);
        // The group makes the panel's radios exclusive; uncheck() has to lift that exclusivity for
        // a moment to clear them.
        auto *g = new QButtonGroup(Panel4);
        RadioButton9 = radio(QStringLiteral("RadioButton9"), QStringLiteral("in frame 1"), g, l);
        RadioButton10 = radio(QStringLiteral("RadioButton10"), QStringLiteral("in frame 2"), g, l);
        RadioButton11 = radio(QStringLiteral("RadioButton11"), QStringLiteral("in frame 3"), g, l);
        RadioButton12 = radio(QStringLiteral("RadioButton12"), QStringLiteral("in all frames"), g, l);
    }
    Panel5 = choicePanel(QStringLiteral("Panel5"));
    {
        auto *l = new QVBoxLayout(Panel5);
        auto *g = new QButtonGroup(Panel5);
        RadioButton6 = radio(QStringLiteral("RadioButton6"), QStringLiteral("in frame 1"), g, l);
        RadioButton7 = radio(QStringLiteral("RadioButton7"), QStringLiteral("in frame 2"), g, l);
        RadioButton8 = radio(QStringLiteral("RadioButton8"), QStringLiteral("in frame 3"), g, l);
    }
    Panel9 = choicePanel(QStringLiteral("Panel9"));
    Panel9->setStyleSheet(QStringLiteral("QFrame#Panel9 { background: white; }"));
    {
        auto *l = new QVBoxLayout(Panel9);
        AdvSmoothLabel3 = headerLabel(QStringLiteral("AdvSmoothLabel3"), QStringLiteral("All ORF"), 19);
        AdvSmoothLabel6 = new QLabel(QStringLiteral("Select start codon and frame"));
        AdvSmoothLabel6->setObjectName(QStringLiteral("AdvSmoothLabel6"));
        l->addWidget(AdvSmoothLabel3);
        l->addWidget(AdvSmoothLabel6);
        auto *row = new QHBoxLayout;
        auto *codons = new QVBoxLayout;
        auto *frames = new QVBoxLayout;
        auto *g = new QButtonGroup(Panel9);
        const auto codonText = [](tr::StartCodon c) { return tr::startCodonRadioCaption(c).toString(); };
        RadioButton2 = radio(QStringLiteral("RadioButton2"), codonText(tr::StartCodon::Gtg), g, codons);
        RadioButton3 = radio(QStringLiteral("RadioButton3"), codonText(tr::StartCodon::Ttg), g, codons);
        RadioButton4 = radio(QStringLiteral("RadioButton4"), codonText(tr::StartCodon::Ctg), g, codons);
        RadioButton5 = radio(QStringLiteral("RadioButton5"), codonText(tr::StartCodon::Att), g, codons);
        // The frame boxes are in no group; frameBoxClicked() unchecks the other two boxes, so they
        // act as one choice.
        CheckBox4 = named<QCheckBox>(QStringLiteral("CheckBox4"), QStringLiteral("in frame 1   "));
        CheckBox5 = named<QCheckBox>(QStringLiteral("CheckBox5"), QStringLiteral("in frame 2    "));
        CheckBox6 = named<QCheckBox>(QStringLiteral("CheckBox6"), QStringLiteral("in frame 3    "));
        for (QCheckBox *c : { CheckBox4, CheckBox5, CheckBox6 })
            frames->addWidget(c);
        row->addLayout(codons);
        row->addLayout(frames);
        l->addLayout(row);
    }

    // A radio button acts when it becomes checked, from a click or from code.
    const auto onChecked = [this](QRadioButton *r, auto action) {
        // toggled also fires when a radio is unchecked; only the checked state runs the action.
        connect(r, &QRadioButton::toggled, this, [action](bool on) {
            if (on)
                action();
        });
    };
    onChecked(RadioButton9, [this] { ButtonLargestin1Click(); });
    onChecked(RadioButton10, [this] { ButtonLargestin2Click(); });
    onChecked(RadioButton11, [this] { ButtonLargestin3Click(); });
    onChecked(RadioButton12, [this] { Button4LargestInAllClick(); });
    onChecked(RadioButton6, [this] { allOrfsIn(1); });
    onChecked(RadioButton7, [this] { allOrfsIn(2); });
    onChecked(RadioButton8, [this] { allOrfsIn(3); });
    onChecked(RadioButton2, [this] { codonChosen(tr::StartCodon::Gtg); });
    onChecked(RadioButton3, [this] { codonChosen(tr::StartCodon::Ttg); });
    onChecked(RadioButton4, [this] { codonChosen(tr::StartCodon::Ctg); });
    onChecked(RadioButton5, [this] { codonChosen(tr::StartCodon::Att); });
    // clicked fires on user clicks only, whether the box was checked or unchecked, and
    // frameBoxClicked() runs in both cases.
    connect(CheckBox4, &QCheckBox::clicked, this, &TForm27::CheckBox4Click2);
    connect(CheckBox5, &QCheckBox::clicked, this, &TForm27::CheckBox5Click2);
    connect(CheckBox6, &QCheckBox::clicked, this, &TForm27::CheckBox6Click2);
    connect(BtnLargest, &QPushButton::clicked, this, &TForm27::BtnLargestClick);
    connect(BtnAll, &QPushButton::clicked, this, &TForm27::BtnAllClick);
    connect(BtnGRAM, &QPushButton::clicked, this, &TForm27::BtnGRAMClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &TForm27::BtnPRINTClick);
    connect(BitPROTEIN, &QPushButton::clicked, this, &TForm27::BitPROTEINClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm27::ButtonCERRARClick);
}

void TForm27::buildMenus()
{
    QMenu *help = MainMenu1->addMenu(tr::kOrfHelpMenuTitle.toString());
    for (const tr::MenuItemText &item : tr::kOrfHelpMenu) {
        // Only the item named GeneticCodesLink1 is connected, and its caption is the page address;
        // the other help items have no action.
        const bool link = item.name == u"GeneticCodesLink1";
        const QString caption
            = link ? weblinks::pageUrl(weblinks::Page::GeneticCodes).toString() : item.caption.toString();
        QAction *a = help->addAction(caption);
        a->setObjectName(item.name.toString());
        if (link)
            connect(a, &QAction::triggered, this, &TForm27::GeneticCodesLink1Click);
    }
    QMenu *ayuda = MainMenuEs->addMenu(tr::kOrfHelpMenuTitleSpanish.toString());
    // The Spanish help items are captions only; none is connected.
    for (const QStringView text : tr::kOrfHelpMenuSpanish)
        ayuda->addAction(text.toString());
}

// ---------------------------------------------------------------------------
// Creation, language, screen fit, close

TForm27 *TForm27::open(const FrameSource &source)
{
    return openOn(Form27, source);
}

void TForm27::FormCreate()
{
    // The screen fit runs here, and the frames are loaded along with it.
    ButtonPANTALLAClick();
}

void TForm27::FormShow()
{
    // The language pass comes first, then the frames are reloaded from the source.
    ButtonIDIOMAClick();
    BtnCargaSecuenciasClick();
}

void TForm27::ButtonPANTALLAClick()
{
    // The fit itself is applied once, at creation: a later call changes nothing.
    fitCompanion();
    AdvSmoothLabel5->clear();
    AdvSmoothLabel5->show();
    // Without a source the path field and language stay as they were, and the load below also
    // returns early.
    if (const auto frames = sourceFrames()) {
        Edit7->setText(frames->path);
        setLanguage(frames->language);
    }
    BtnCargaSecuenciasClick();
}

void TForm27::ButtonIDIOMAClick()
{
    followSourceIntoSpanish();
}

void TForm27::ButtonCERRARClick()
{
    // Close clears the results, the working bases and the caption before the window is released.
    ListBox10->clear();
    RichEdit2.clear();
    AdvSmoothLabel5->clear();
    AdvSmoothLabel5->show();
    platform::releaseWindow(this);
}

void TForm27::message(const QString &text)
{
    platform::inform(tr::kOrfMessageCaption.toString(), text);
}

// ---------------------------------------------------------------------------
// Loading and the map

void TForm27::BtnCargaSecuenciasClick()
{
    // The window that opened this one; once it is gone, the last load stays.
    const std::optional<TranslationFrames> source = sourceFrames();
    if (!source)
        return;
    // Only nucleotides of the editor text are counted. This length sizes every map, except in the
    // alternative-start search, which uses the frame's own length.
    OrfInputLength = ClaseSecuencia().NucleotidesOnly(source->editorText).size();
    for (int k = 0; k < 3; ++k)
        OrfFrameText[k] = tr::loadFrame(source->frames[k]);
    // The bases the frames were translated from, so that the alternative
    // starts meet the frames' cells whatever the editor holds around them.
    RichEdit2 = tr::prepareTranslationText(source->translationSource);
}

void TForm27::showMap(const picture::DisplayList &map)
{
    // The display list is kept so that mapImage() can render the map again when printing.
    m_map = map;
    const QImage image = platform::renderDisplayList(m_map);
    Image4->setPixmap(QPixmap::fromImage(image));
    // The label is resized to the image, so the scroll area can scroll over the whole map.
    Image4->resize(image.size());
}

QImage TForm27::mapImage() const
{
    return platform::renderDisplayList(m_map);
}

void TForm27::ButtonNEWGRAPHClick()
{
    // Passes true only on the first call, then false on every later one.
    showMap(tr::orfMapReset(OrfInputLength, inSpanish(), !m_drawnOnce));
    m_drawnOnce = true;
}

// ---------------------------------------------------------------------------
// The largest ORF

void TForm27::largestIn(int frame)
{
    // The slot of frame 1 to 3 in LargestOrf is reset, then replaced by this search's result;
    // Button4LargestInAllClick compares all three slots afterwards.
    tr::LargestOrf &result = LargestOrf[frame - 1];
    result = {};
    result.cells = QStringLiteral("0");
    ButtonNEWGRAPHClick();
    Panel4->hide();
    ListBox10->clear();
    AdvSmoothLabel7->setText(tr::orfFrameCaption(frame, inSpanish()));
    AdvSmoothLabel7->show();
    result = tr::largestOrf(OrfFrameText[frame - 1]);
    // There are two early exits: without a Met and a stop the user gets a message and the no-ORF
    // caption; when the result is otherwise not found, nothing is shown.
    if (!result.hasMetAndStop) {
        message(tr::noOrfInFrameMessage(frame, inSpanish()));
        AdvSmoothLabel5->setText(tr::kNoOrfCaption.choose(inSpanish()).toString());
        return;
    }
    if (!result.found())
        return;
    ListBox10->addItems(tr::largestOrfLines(frame, result, inSpanish()));
    AdvSmoothLabel5->setText(tr::largestPeptideCaption(frame, result.aminoAcids(), inSpanish()));
    AdvSmoothLabel5->show();
    showMap(tr::largestOrfMap(OrfInputLength, result, inSpanish()));
    BitPROTEIN->show();
}

void TForm27::ButtonLargestin1Click()
{
    largestIn(1);
}

void TForm27::ButtonLargestin2Click()
{
    largestIn(2);
}

void TForm27::ButtonLargestin3Click()
{
    largestIn(3);
}

void TForm27::Button4LargestInAllClick()
{
    // Each frame is searched with largestIn(), which may show its own no-ORF message; the
    // per-frame output is then cleared so that only the comparison remains.
    Panel4->hide();
    for (int k = 1; k <= 3; ++k)
        largestIn(k);
    ListBox10->clear();
    AdvSmoothLabel7->clear();
    AdvSmoothLabel5->clear();
    ButtonNEWGRAPHClick();
    const tr::LargestInAll r = tr::largestInAll(LargestOrf);
    // NoOrf gets a message and the caption, a tie between two frames gets a message naming them,
    // AllEqual ends silently, and only Winner goes on to list and draw.
    switch (r.outcome) {
    case tr::LargestInAll::Outcome::NoOrf:
        message(tr::kNoOrfInSequence.choose(inSpanish()).toString());
        AdvSmoothLabel5->setText(tr::kNoOrfCaption.choose(inSpanish()).toString());
        return;
    case tr::LargestInAll::Outcome::Tie12:
    case tr::LargestInAll::Outcome::Tie23:
    case tr::LargestInAll::Outcome::Tie13:
        message(tr::tieMessage(r.outcome, inSpanish()));
        return;
    case tr::LargestInAll::Outcome::AllEqual:
        return;
    case tr::LargestInAll::Outcome::Winner:
        break;
    }
    // r.frame counts from 1, hence the index r.frame - 1.
    const tr::LargestOrf &winner = LargestOrf[r.frame - 1];
    AdvSmoothLabel7->setText(tr::winnerFrameLabel(r.frame, inSpanish()));
    ListBox10->addItem(winner.peptide());
    AdvSmoothLabel5->setText(tr::winnerCaption(r.frame, winner.aminoAcids(), inSpanish()));
    AdvSmoothLabel5->show();
    showMap(tr::largestInAllMap(OrfInputLength, winner, inSpanish()));
}

// ---------------------------------------------------------------------------
// Every ORF of a frame

void TForm27::ButtonALLORFSClick()
{
    AdvSmoothLabel5->clear();
    Panel5->hide();
    ButtonNEWGRAPHClick();
    const QRadioButton *radios[3] = { RadioButton6, RadioButton7, RadioButton8 };
    const QCheckBox *boxes[3] = { CheckBox4, CheckBox5, CheckBox6 };
    int frame = 0;
    // The first frame whose radio or frame box is checked wins; with RadioButton7 checked, for
    // example, frame becomes 2.
    for (int k = 0; k < 3 && !frame; ++k)
        if (radios[k]->isChecked() || boxes[k]->isChecked())
            frame = k + 1;
    // Without a chosen frame or frame text the map is already reset, while the list keeps its
    // earlier lines.
    if (!frame || OrfFrameText[frame - 1].text.isEmpty())
        return;
    const tr::LoadedFrame &loaded = OrfFrameText[frame - 1];
    ListBox10->clear();
    ListBox1.clear();
    ListBox3.clear();
    ListBox4.clear();
    const tr::NestedListing listing = tr::nestedOrfs(loaded);
    // The message does not end the search: any lines the listing holds are still added below.
    if (listing.noOrfMessage) {
        message(tr::noOrfInFrameMessage(frame, inSpanish()));
        AdvSmoothLabel5->setText(tr::kNoOrfCaption.choose(inSpanish()).toString());
    }
    for (const tr::NestedOrf &o : listing.orfs) {
        ListBox1 << QString::number(o.base);
        ListBox4 << QString::number(o.stopBase);
        ListBox3 << QString::number(o.length());
    }
    ListBox10->addItems(tr::nestedOrfLines(loaded, listing.orfs));
    // With no ORFs, the search returns before drawing, and the choices stay checked.
    if (listing.orfs.empty())
        return;
    showMap(tr::nestedOrfMap(OrfInputLength, frame, listing.orfs, inSpanish()));
    // ListBox4 with its stop bases is kept, while the other work lists are cleared. The radios are
    // then cleared silently, so picking the same frame again emits toggled and searches again.
    ListBox1.clear();
    ListBox3.clear();
    Panel5->hide();
    uncheck({ RadioButton6, RadioButton7, RadioButton8 });
    Panel9->hide();
    uncheck({ CheckBox4, CheckBox5, CheckBox6 });
    BitPROTEIN->show();
}

void TForm27::allOrfsIn(int frame)
{
    // Shown at 20% only for the duration of the search, then hidden again.
    ProgressBar1->setValue(20);
    ProgressBar1->show();
    ButtonALLORFSClick();
    // The caption is set after the search, so it names the frame even when nothing was listed.
    AdvSmoothLabel7->setText(tr::orfFrameCaption(frame, inSpanish()));
    AdvSmoothLabel7->show();
    ProgressBar1->hide();
}

// ---------------------------------------------------------------------------
// Alternative start codons

void TForm27::alternativeStart(tr::StartCodon codon)
{
    ButtonNEWGRAPHClick();
    // Only the frame boxes choose the frame here; the all-ORF radios play no part.
    const QCheckBox *boxes[3] = { CheckBox4, CheckBox5, CheckBox6 };
    int frame = 0;
    for (int k = 0; k < 3 && !frame; ++k)
        if (boxes[k]->isChecked())
            frame = k + 1;
    if (frame && !OrfFrameText[frame - 1].text.isEmpty()) {
        const tr::LoadedFrame &loaded = OrfFrameText[frame - 1];
        ListBox10->clear();
        ListBox1.clear();
        ListBox3.clear();
        ListBox4.clear();
        // RichEdit2, the bases prepared at load time, is searched together with the loaded frame,
        // so positions match the frame's cells.
        const std::vector<tr::AlternativeStartOrf> orfs = tr::alternativeStartOrfs(RichEdit2, loaded, frame, codon);
        if (!orfs.empty()) {
            for (const tr::AlternativeStartOrf &o : orfs) {
                ListBox1 << QString::number(o.start);
                ListBox3 << QString::number(o.length);
                ListBox4 << o.text;
            }
            ListBox10->addItems(tr::alternativeStartLines(orfs, inSpanish()));
            // The map length here is the frame text's length, not OrfInputLength.
            showMap(tr::alternativeStartMap(loaded.text.size(), orfs, codon));
        } else {
            AdvSmoothLabel5->setText(tr::kNoOrfCaption.choose(inSpanish()).toString());
            message(tr::kNoOrfInSequence.choose(inSpanish()).toString());
            // An empty display list of the map's size replaces the previous map.
            picture::DisplayList white;
            white.width = tr::kOrfMapWidth;
            white.height = tr::kOrfMapHeight;
            showMap(white);
        }
    }
    // This runs even when no frame box was checked, so every attempt ends with Panel9 closed and
    // its codon and frame choices cleared.
    ListBox1.clear();
    ListBox3.clear();
    Panel9->hide();
    uncheck({ RadioButton2, RadioButton3, RadioButton4, RadioButton5 });
    uncheck({ CheckBox4, CheckBox5, CheckBox6 });
}

void TForm27::ButtonGTGClick2()
{
    alternativeStart(tr::StartCodon::Gtg);
}

void TForm27::ButtonTTGClick2()
{
    alternativeStart(tr::StartCodon::Ttg);
}

void TForm27::ButtonCTGClick2()
{
    alternativeStart(tr::StartCodon::Ctg);
}

void TForm27::ButtonATTClick2()
{
    alternativeStart(tr::StartCodon::Att);
}

void TForm27::codonChosen(tr::StartCodon codon)
{
    // The caption names the codon at once. The search runs only if a frame box is already checked;
    // otherwise frameBoxClicked() starts it later.
    AdvSmoothLabel5->setText(tr::startCodonCaption(codon).toString());
    AdvSmoothLabel5->show();
    if (CheckBox4->isChecked() || CheckBox5->isChecked() || CheckBox6->isChecked())
        alternativeStart(codon);
}

void TForm27::frameBoxClicked(QCheckBox *box, int frame)
{
    // Unchecking the other two boxes makes the three boxes exclusive by hand.
    QList<QAbstractButton *> others;
    for (QCheckBox *b : { CheckBox4, CheckBox5, CheckBox6 })
        if (b != box)
            others << b;
    uncheck(others);
    AdvSmoothLabel7->setText(tr::orfFrameCaption(frame, inSpanish()));
    AdvSmoothLabel7->show();
    const std::pair<QRadioButton *, tr::StartCodon> codons[]
        = { { RadioButton2, tr::StartCodon::Gtg }, { RadioButton3, tr::StartCodon::Ttg },
              { RadioButton4, tr::StartCodon::Ctg }, { RadioButton5, tr::StartCodon::Att } };
    // Only the first checked codon radio is searched. If the clicked box has just been unchecked,
    // alternativeStart() finds no frame and only resets the panel.
    for (const auto &[radio, codon] : codons) {
        if (radio->isChecked()) {
            alternativeStart(codon);
            return;
        }
    }
}

void TForm27::CheckBox4Click2()
{
    frameBoxClicked(CheckBox4, 1);
}

void TForm27::CheckBox5Click2()
{
    frameBoxClicked(CheckBox5, 2);
}

void TForm27::CheckBox6Click2()
{
    frameBoxClicked(CheckBox6, 3);
}

void TForm27::uncheck(const QList<QAbstractButton *> &buttons)
{
    // Unchecking from code runs no action; a radio group has to let go of
    // its exclusivity for a moment so that none stays checked.
    for (QAbstractButton *b : buttons) {
        // An exclusive group refuses to uncheck its checked button through setChecked(false), so
        // exclusivity is lifted around the call and restored at once.
        QButtonGroup *group = b->group();
        if (group)
            group->setExclusive(false);
        // The blocker is scoped to one iteration, so each button's signals are restored right
        // after it is cleared.
        const QSignalBlocker block(b);
        b->setChecked(false);
        if (group)
            group->setExclusive(true);
    }
}

// ---------------------------------------------------------------------------
// Modes

namespace {
// A choice panel opens under its mode button.
void showUnder(QFrame *panel, QWidget *button)
{
    // The parent is the central widget. The button's bottom-left corner is mapped into its
    // coordinates, and raise() puts the panel above the laid-out widgets.
    QWidget *area = panel->parentWidget();
    panel->adjustSize();
    panel->move(button->mapTo(area, QPoint(0, button->height())));
    panel->show();
    panel->raise();
}
} // namespace

void TForm27::BtnLargestClick()
{
    // The three mode toggles behave as one choice: opening one unchecks the others and hides their
    // panels.
    BtnAll->setChecked(false);
    BtnGRAM->setChecked(false);
    Panel5->hide();
    // The frame radios are cleared each time, so picking the same frame after reopening emits
    // toggled again.
    uncheck({ RadioButton9, RadioButton10, RadioButton11, RadioButton12 });
    // A second click on the open mode closes its panel and unchecks its button. isHidden() tests
    // only the panel's own hidden flag.
    if (!Panel4->isHidden()) {
        BtnLargest->setChecked(false);
        Panel4->hide();
        return;
    }
    showUnder(Panel4, BtnLargest);
    Panel9->hide();
}

void TForm27::BtnAllClick()
{
    BtnLargest->setChecked(false);
    BtnGRAM->setChecked(false);
    Panel4->hide();
    if (!Panel5->isHidden()) {
        BtnAll->setChecked(false);
        Panel5->hide();
        return;
    }
    showUnder(Panel5, BtnAll);
    Panel9->hide();
    AdvSmoothLabel5->clear();
    AdvSmoothLabel5->show();
}

void TForm27::BtnGRAMClick()
{
    BtnLargest->setChecked(false);
    BtnAll->setChecked(false);
    Panel4->hide();
    // The order is reversed here: a hidden panel opens, while an open one closes with its codon
    // and frame choices cleared.
    if (Panel9->isHidden()) {
        showUnder(Panel9, BtnGRAM);
        Panel5->hide();
        AdvSmoothLabel5->clear();
        AdvSmoothLabel5->show();
        return;
    }
    uncheck({ RadioButton2, RadioButton3, RadioButton4, RadioButton5 });
    uncheck({ CheckBox4, CheckBox5, CheckBox6 });
    BtnGRAM->setChecked(false);
    Panel9->hide();
}

// ---------------------------------------------------------------------------
// Print, protein hand-over, help link

void TForm27::BtnPRINTClick()
{
    QStringList results;
    // Every list line goes into the report, selected or not.
    for (int i = 0; i < ListBox10->count(); ++i)
        results << ListBox10->item(i)->text();
    QTextDocument RPrint;
    platform::fillReport(
        RPrint, tr::orfPrintLines(AdvSmoothLabel5->text(), AdvSmoothLabel7->text(), results, inSpanish()));
    // The dialog comes first: a cancelled one prints neither the map nor
    // the report, and the clipboard is never used.
    platform::printPictureAndReport(
        this, mapImage(), kMapPrintFactor, RPrint, tr::kOrfPrintTitle.toString(), QPageLayout::Landscape);
    // The toggle is unchecked whether or not anything was printed.
    BtnPRINT->setChecked(false);
}

void TForm27::BitPROTEINClick()
{
    const QListWidgetItem *item = ListBox10->currentItem();
    // A line must be current and selected. orfProteinText() may still refuse it, and either case
    // only shows the message.
    const std::optional<QString> text
        = item && item->isSelected() ? tr::orfProteinText(item->text()) : std::optional<QString>();
    if (!text) {
        message(tr::kClickOnePeptide.choose(inSpanish()).toString());
        return;
    }
    handover::ProteinHandOver protein;
    // The peptide goes to a new, maximised protein window in 13-point Courier, with its record
    // filled from fixed texts.
    protein.window = handover::ProteinHandOver::Window::New;
    protein.maximised = true;
    // A new window's record holds nothing of the user's yet.
    seqfile::SequenceRecord record;
    record.name = tr::kOrfProteinName.toString();
    record.memo = tr::kOrfProteinMemo.toString();
    record.species = tr::kOrfProteinSpecies.toString();
    protein.record = record;
    protein.text = *text;
    protein.courier13 = true;
    protein.typeCheck = true;
    protein.path = QString();
    // Without a registered protein hand-over, the click does nothing.
    if (const auto &entry = handover::entries().proteinHandOver)
        entry(protein);
}

void TForm27::GeneticCodesLink1Click()
{
    const QUrl url = weblinks::pageUrl(weblinks::Page::GeneticCodes);
    // The page opens only when the address is valid and not empty.
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url);
}
