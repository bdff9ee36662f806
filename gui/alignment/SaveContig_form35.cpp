/*
 * Collects the details for saving a contig and writes it as a .YWK sequence file. ListBox6 is the
 * file image: it starts from the sequence-file template, and signal handlers copy each field into
 * its fixed line as the user edits. takeContig fills the editor with the contig and replaces the
 * run records. AlAbrirClick paints those runs red, and ButtonSALVARClick rebuilds the image from
 * the fields, the text and the records that still fit, writes it, and closes only on success.
 */
#include "gui/alignment/SaveContig_form35.h"

#include "core/alignment/contig.h"
#include "core/app/sequencefile.h"
#include "core/common/dates.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace yarwick;

QPointer<TForm35> Form35;

namespace {

// Makes an editable combo that starts with no item selected (index -1), so the given text shows in
// place of the first item.
QComboBox *combo(const char *name, const QString &text, const QStringList &items)
{
    auto *c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(text);
    return c;
}

QLineEdit *edit(const char *name, const QString &text)
{
    auto *e = new QLineEdit(text);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// Spanish only: the window is built in English.
constexpr CaptionText kCaptions[] = {
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"ButtonSALVAR", {}, u"Salvar" },
    { u"AdvSmoothPanel1", {}, u"Información de secuencia" },
};

// Designed at 924 by 454, fitted by the save-contig rule of screenfit.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Save Contig"),
    .spanishCaption = QStringLiteral("Salvar contig"),
    .captions = kCaptions,
    .designedSize = QSize(924, 454),
    .fit = screenfit::saveContigWindowFit,
};

} // namespace

TForm35::TForm35(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // English is set before any widget is built, because the captions table holds only Spanish
    // texts.
    setLanguage(platform::Language::English);
    // The template has to reach every line index the handlers below write to (name, memo, colony,
    // vector, species, origin, date).
    ListBox6 = seqfile::SequenceFileTemplate();

    ButtonSALVAR = new QPushButton(QStringLiteral("Save"));
    ButtonSALVAR->setObjectName(QStringLiteral("ButtonSALVAR"));
    ButtonCERRAR = new QPushButton(QStringLiteral("Close"));
    ButtonCERRAR->setObjectName(QStringLiteral("ButtonCERRAR"));
    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(ButtonSALVAR);
    top->addWidget(ButtonCERRAR);
    body()->addLayout(top);

    AdvSmoothPanel1 = new QGroupBox(QStringLiteral("Sequence information"));
    AdvSmoothPanel1->setObjectName(QStringLiteral("AdvSmoothPanel1"));
    Edit4 = edit("Edit4", QStringLiteral("Name"));
    Edit5 = edit("Edit5", QStringLiteral("Memo"));
    Edit17 = edit("Edit17", QStringLiteral("Colony"));
    // Edit17 is hidden, yet its text is still copied to the colony line and into the saved record.
    Edit17->hide();
    ComboBox1 = combo("ComboBox1", QStringLiteral("Vector"),
        { "pBlueScript", "pcDNA", "pEGFP-C", "pEGFP-N", "pGEM-T", "pGEMT-EV", "pGEX-6P3", "pUC", "BAC", "YAC" });
    ComboBox2 = combo("ComboBox2", QStringLiteral("Species"),
        { "A.thaliana", "C.elegans", "H.sapiens", "R.norvergicus", "M.musculosus", "S.cerevisiae", "X.laevis" });
    ComboBox3 = combo("ComboBox3", QStringLiteral("Source"), { "Genomic", "cDNA", "Mitochondrial" });
    // The picker starts at today. Hidden Edit6 holds the date's short text, which is what the file
    // uses.
    DateTimePicker1 = new QDateEdit(QDate::currentDate());
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    Edit6 = edit("Edit6", QString());
    Edit6->hide();
    auto *fields = new QGridLayout(AdvSmoothPanel1);
    fields->addWidget(Edit4, 0, 0);
    fields->addWidget(Edit5, 0, 1, 1, 2);
    fields->addWidget(ComboBox1, 1, 0);
    fields->addWidget(ComboBox2, 1, 1);
    fields->addWidget(ComboBox3, 1, 2);
    fields->addWidget(DateTimePicker1, 0, 3);
    body()->addWidget(AdvSmoothPanel1);

    m_editor = new editor::TextEditor(this);
    RichEdit1 = m_editor->widget();
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFont(platform::pixelFont(QStringLiteral("Courier New"), 15));
    body()->addWidget(RichEdit1, 1);

    // The file image follows the fields while the user types.
    connect(Edit4, &QLineEdit::textChanged, this, [this](const QString &t) { ListBox6[seqfile::kNameLine] = t; });
    connect(Edit5, &QLineEdit::textChanged, this, [this](const QString &t) { ListBox6[seqfile::kMemoLine] = t; });
    connect(Edit17, &QLineEdit::textChanged, this, [this](const QString &t) { ListBox6[seqfile::kColonyLine] = t; });
    // Pairs each combo with its file line. A typed value also reaches the image through
    // currentTextChanged.
    const std::pair<QComboBox *, qsizetype> combos[] = { { ComboBox1, seqfile::kVectorLine },
        { ComboBox2, seqfile::kSpeciesLine }, { ComboBox3, seqfile::kOriginLine } };
    for (const auto &[box, line] : combos)
        connect(box, &QComboBox::currentTextChanged, this, [this, line](const QString &t) { ListBox6[line] = t; });
    // A new date refreshes Edit6 first, and the file line takes Edit6's text.
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        Edit6->setText(dates::shortDateText(d));
        ListBox6[seqfile::kDateLine] = Edit6->text();
    });
    connect(ButtonSALVAR, &QPushButton::clicked, this, &TForm35::ButtonSALVARClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm35::ButtonCERRARClick);
    // After the language step, the runs of any records already held are painted.
    startUp([this] {
        ButtonIDIOMAClick();
        AlAbrirClick();
    });
    platform::centreOnScreen(this);
}

TForm35::~TForm35() = default;

// The date goes back to today and Edit6 is refreshed to match. The new records replace the
// previous ones as a whole.
void TForm35::takeContig(const QString &contig, const QStringList &runRecords)
{
    m_editor->setText(contig);
    DateTimePicker1->setDate(QDate::currentDate());
    Edit6->setText(dates::shortDateText(DateTimePicker1->date()));
    ListBox4 = runRecords;
}

TForm35 *TForm35::open(const QString &contig, const QStringList &runRecords)
{
    // Asks openWindow for a new window (Reuse::New), and the contig and records are handed to it
    // through the prepare step.
    return platform::openWindow<TForm35>(
        Form35, platform::Reuse::New, [&](TForm35 &w) { w.takeContig(contig, runRecords); });
}

void TForm35::AlAbrirClick()
{
    // Each record is read as a start and a length. On a text of 12 letters, start 10 with length 5
    // reaches 15, which is past 12, so that run is skipped.
    QList<editing::Span> runs;
    const qsizetype length = m_editor->text().size();
    for (const QString &record : ListBox4) {
        int start = 0, n = 0;
        // A record that does not read, or reaches past the text, paints nothing.
        if (contig::parseRunRecord(record, &start, &n) && start + qsizetype(n) <= length)
            runs.append({ start, n });
    }
    QTextCharFormat red;
    red.setForeground(Qt::red);
    m_editor->formatRanges(runs, red);
    // The caret returns to the start, so the view opens at the contig's beginning.
    m_editor->caretToStart();
}

bool TForm35::ButtonSALVARClick()
{
    // Suggests the name field as the file name, with the YWK filter and extension.
    const auto path = platform::getSaveFileName(this,
        { QString(), platform::dialogFilter(QStringLiteral("Yarwick(*.YWK)|*.YWK")), Edit4->text(),
            QStringLiteral("YWK") });
    // A cancelled dialog returns false and leaves the window and the file image as they were.
    if (!path)
        return false;
    // Edit6 is refreshed from the picker so the file carries the date shown.
    Edit6->setText(dates::shortDateText(DateTimePicker1->date()));
    seqfile::SequenceRecord record;
    record.colony = Edit17->text();
    record.name = Edit4->text();
    record.memo = Edit5->text();
    record.vector = ComboBox1->currentText();
    record.species = ComboBox2->currentText();
    record.origin = ComboBox3->currentText();
    const QString contigText = m_editor->text();
    // Records are not recomputed after an edit of the contig: those that no
    // longer fit it are dropped rather than written past its end.
    ListBox6 = contig::contigFileLines(
        Edit6->text(), record, contigText, contig::recordsWithin(ListBox4, int(contigText.size())));
    QString error;
    // Written first; the window closes only once the file is safe.
    if (!seqfile::writeSequenceFile(*path, ListBox6, &error)) {
        platform::inform(
            QStringLiteral("Yarwick"), QStringLiteral("The contig could not be saved to %1\n%2").arg(*path, error));
        return false;
    }
    close();
    return true;
}

void TForm35::ButtonCERRARClick()
{
    // Handed to releaseWindow rather than closed here.
    platform::releaseWindow(this);
}

void TForm35::ButtonIDIOMAClick()
{
    if (!takeLanguage())
        return;
    // Overwrites the name field and the three combo texts. Through their change signals, the
    // Spanish words also replace those file-image lines.
    Edit4->setText(QStringLiteral("Nombre"));
    ComboBox1->setEditText(QStringLiteral("Vector"));
    ComboBox2->setEditText(QStringLiteral("Especie"));
    ComboBox3->setEditText(QStringLiteral("Origen"));
}
