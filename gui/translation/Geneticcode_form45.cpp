/*
 * Builds the genetic-code window and answers look-ups in it. The constructor lays out a header
 * with a Close toggle, the codon entry with its Translate toggle, the amino-acid field, and a grid
 * with one button for each entry of codonButtons(). A codon button fills the entry. Every change
 * to the entry empties the amino-acid field, and Translate fills it from lookUpCodonEntry. The
 * scale from start-up is replaced by the one FormCreate fits, and the Spanish header font is sized
 * from it. Close runs the release callback the main window installed before the window is
 * released.
 */
#include "gui/translation/Geneticcode_form45.h"

#include "core/translation/geneticcodewindow.h"
#include "core/windowrules/geneticcodefit.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/translation/codonbuttons.h"
#include "gui/translation/windowtexts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// As a QPointer it becomes null by itself once the window object is destroyed; open() and
// createGeneticCodeWindow() hand it to the platform helpers.
QPointer<TForm45> Form45;

using namespace yarwick;
namespace tr = yarwick::translation;

namespace {

// The window's own rule: a percentage of its design size, fonts and
// places otherwise as designed.
screenfit::Fit geneticCodeFit(int width, int height)
{
    // Only the percentage is set; the Fit's other members keep their default initialisers, so
    // fonts and positions stay as designed.
    return { .percent = tr::geneticCodeWindowFit(width, height) };
}

const platform::WindowShape kShape {
    .caption = QStringLiteral("Genetic code"),
    .spanishCaption = QStringLiteral("Código genético"),
    .captions = tr::kGeneticCodeCaptions,
    .designedSize = QSize(780, 596), // the client area the screen fit scales
    .fit = geneticCodeFit,
};

// A function-local static, so all genetic-code windows share one release callback; it stays empty
// until setMainToggleRelease() is called.
std::function<void()> &mainToggleRelease()
{
    static std::function<void()> release;
    return release;
}

QLabel *label(const QString &name, const QString &text, int pixels)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    l->setFont(platform::pixelFont(QStringLiteral("Tahoma"), pixels));
    return l;
}

// The toggles are checkable, so the Translate handler unchecks its button after each click to make
// it pop back up.
QPushButton *toggle(const QString &name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setFont(platform::pixelFont(QStringLiteral("Verdana"), 16, true, true));
    return b;
}

} // namespace

void TForm45::setMainToggleRelease(std::function<void()> release)
{
    // Replaces any earlier callback; passing an empty function makes Close release nothing.
    mainToggleRelease() = std::move(release);
}

TForm45::TForm45(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    setObjectName(QStringLiteral("Form45"));
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));

    auto *header = new QHBoxLayout;
    AdvSmoothLabel4 = label(QStringLiteral("AdvSmoothLabel4"), QStringLiteral("Genetic code"), 29);
    AdvSmoothLabel4->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 rgb(153,204,255));"
                       "padding: 4px;"));
    ButtonCERRAR = toggle(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"));
    header->addWidget(AdvSmoothLabel4, 1);
    header->addWidget(ButtonCERRAR);
    body()->addLayout(header);

    // Entry and answer, each in its framed box
    auto *boxes = new QHBoxLayout;
    // The title sits above a row holding the field and the optional extra widget; the trailing
    // stretch keeps both at the left edge.
    auto framed = [](QWidget *title, QWidget *field, QWidget *extra) {
        auto *f = new QFrame;
        f->setFrameShape(QFrame::Box);
        auto *l = new QVBoxLayout(f);
        l->addWidget(title);
        auto *row = new QHBoxLayout;
        row->addWidget(field);
        if (extra)
            row->addWidget(extra);
        row->addStretch(1);
        l->addLayout(row);
        return f;
    };
    Label8 = label(QStringLiteral("Label8"), QStringLiteral("Enter codon              "), 28);
    MaskEdit1 = new QLineEdit;
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setMaxLength(3);
    MaskEdit1->setPlaceholderText(QStringLiteral("***"));
    MaskEdit1->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 27));
    MaskEdit1->setFixedWidth(113);
    ButtonGeneticCode = toggle(QStringLiteral("ButtonGeneticCode"), QStringLiteral("Translate"));
    ButtonGeneticCode->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 2px solid lime; padding: 6px; }")
            .arg(platform::skyBlue()));
    Label9 = label(QStringLiteral("Label9"), QStringLiteral("Amino acid           "), 28);
    Edit13 = new QLineEdit;
    Edit13->setObjectName(QStringLiteral("Edit13"));
    Edit13->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 27));
    Edit13->setFixedWidth(160);
    boxes->addWidget(framed(Label8, MaskEdit1, ButtonGeneticCode));
    boxes->addWidget(framed(Label9, Edit13, nullptr));
    body()->addLayout(boxes);

    // The codon table: second base across, first base down, third base
    // down each block of four rows.
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("Second nucleotide"), 16);
    Label5->setAlignment(Qt::AlignHCenter);
    body()->addWidget(Label5);
    auto *tableRow = new QHBoxLayout;
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("5'-First nucleotide                  "), 16);
    tableRow->addWidget(Label3, 0, Qt::AlignVCenter);
    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *grid = new QGridLayout(Panel1);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(0);
    const QString bases = QStringLiteral("UCAG");
    for (int i = 0; i < 4; ++i) {
        auto *column = label(QStringLiteral("ColumnHead%1").arg(i + 1), bases.mid(i, 1), 15);
        column->setAlignment(Qt::AlignCenter);
        grid->addWidget(column, 0, i + 1);
        auto *row = label(QStringLiteral("RowHead%1").arg(i + 1), bases.mid(i, 1), 15);
        row->setAlignment(Qt::AlignCenter);
        // Each row head spans the four rows of its block: i = 0 gives rows 1 to 4, i = 1 rows 6 to
        // 9, i = 3 rows 16 to 19.
        grid->addWidget(row, 1 + i * 5, 0, 4, 1);
    }
    // Rows 1 to 4 hold first base U, 6 to 9 C and so on: an empty row
    // between the blocks, as the table is designed.
    int index = 0;
    for (const tr::CodonButton &c : tr::codonButtons()) {
        auto *b = new QPushButton(c.caption.toString());
        b->setObjectName(c.name.toString());
        b->setFont(platform::pixelFont(QStringLiteral("Verdana"), 12));
        b->setMinimumSize(tr::kCodonButtonWidth, tr::kCodonButtonHeight);
        // The list order is read as first base slowest and third base fastest. For example, index
        // 22 gives first 1 (C), second 1 (C) and third 2 (A), so the button for CCA lands at grid
        // row 8, column 2.
        const int first = index / 16, second = (index / 4) % 4, third = index % 4;
        grid->addWidget(b, 1 + first * 5 + third, 1 + second);
        // The button is captured, so one handler serves all 64 buttons and reads the pressed
        // button's caption.
        connect(b, &QPushButton::clicked, this, [this, b] { codonButtonClick(b); });
        codonButtons.append(b);
        ++index;
    }
    for (int first = 1; first < 4; ++first)
        grid->setRowMinimumHeight(first * 5, 10);
    tableRow->addWidget(Panel1);
    tableRow->addStretch(1);
    body()->addLayout(tableRow);
    body()->addStretch(1);

    // textEdited fires only on user edits, not on setText, so the correction below cannot call
    // itself again; the setText still emits textChanged, which empties the amino-acid field.
    connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString &typed) {
        // The entry takes letters only, three at most.
        const QString kept = tr::codonEntryText(typed);
        if (kept != typed)
            MaskEdit1->setText(kept);
    });
    connect(MaskEdit1, &QLineEdit::textChanged, this, &TForm45::MaskEdit1Change);
    connect(ButtonGeneticCode, &QPushButton::clicked, this, &TForm45::ButtonGeneticCodeClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm45::ButtonCERRARClick);
    // This scale is provisional: FormCreate overwrites it with the result of fitToShape().
    m_scale = startUp([this] { ButtonIDIOMAClick(); }).percent;
}

TForm45 *TForm45::open()
{
    // Reuse::New makes every call create a further window, and FormCreate runs inside the helper's
    // callback.
    return platform::openWindow<TForm45>(Form45, platform::Reuse::New, [](TForm45 &w) { w.FormCreate(); });
}

TForm45 *createGeneticCodeWindow()
{
    TForm45 *w = platform::createCurrent(Form45);
    w->FormCreate();
    return w;
}

void TForm45::FormCreate()
{
    m_scale = fitToShape().percent;
}

void TForm45::ButtonIDIOMAClick()
{
    // When takeLanguage() returns false, nothing changes; otherwise only the header font is
    // adjusted here.
    if (!takeLanguage())
        return;
    QFont f = AdvSmoothLabel4->font();
    // The header's font is given in points; the screen fit's scale stays.
    f.setPixelSize(tr::kGeneticCodeSpanishHeaderFontSize * 96 * m_scale / (72 * 100));
    AdvSmoothLabel4->setFont(f);
}

void TForm45::codonButtonClick(QPushButton *button)
{
    // Setting the entry emits textChanged, so a previous answer is cleared until Translate is
    // pressed.
    MaskEdit1->setText(tr::codonOfButton(button->text()));
}

void TForm45::MaskEdit1Change()
{
    Edit13->clear();
}

void TForm45::ButtonGeneticCodeClick()
{
    ButtonGeneticCode->setChecked(false);
    const tr::CodonLookup r = tr::lookUpCodonEntry(MaskEdit1->text());
    // The entry is rewritten only when the look-up normalised it, so an unchanged entry emits no
    // extra textChanged.
    if (MaskEdit1->text() != r.entry)
        MaskEdit1->setText(r.entry);
    const QString caption = tr::kGeneticCodeMessageCaption.toString();
    // There is no return here: an incomplete entry that also yields no amino acid shows both
    // messages in turn.
    if (r.incomplete)
        platform::inform(caption, tr::kEnterThreeNucleotides.toString());
    if (r.aminoAcid.isEmpty()) {
        platform::inform(caption, tr::kNotACodon.toString());
        return;
    }
    Edit13->setText(r.aminoAcid);
}

void TForm45::ButtonCERRARClick()
{
    // The callback is empty until the main window installs one, so it is tested before the call.
    if (mainToggleRelease())
        mainToggleRelease()();
    platform::releaseWindow(this);
}
