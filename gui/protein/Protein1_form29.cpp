/*
 * Builds protein window 1 on top of ProteinWindow. It adds a checkable "Other proteins" button
 * that shows or hides a panel of buttons for protein windows 2 to 5. It also offers static entry
 * points through which other windows hand proteins in. takeHandOver picks or creates the window
 * through open, fills the name, memo and species boxes, the editor text and its font, and then
 * either imports a file through FuncionImportarDesdeNucleotidos or runs the type check. The panel
 * hides again when a file command starts, when an import opens, or when a window is chosen from
 * it, and each window it shows is given this window's language.
 */
#include "gui/protein/Protein1_form29.h"

#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/protein/companions.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

// The program-wide reference to the live protein window 1; open and takeHandOver test it for null
// before using it.
yarwick::platform::StartupReference<TForm29> Form29;

using namespace yarwick;

namespace {

// English brings the buttons' own words back too.
constexpr CaptionText kCaptions[] = {
    { u"BtnOtherSequences", u"Other proteins", u"Otras proteínas" },
    { u"BitOPENSEQ2", u"Protein 2", u"Proteína 2" },
    { u"BitOPENSEQ3", u"Protein 3", u"Proteína 3" },
    { u"BitOPENSEQ4", u"Protein 4", u"Proteína 4" },
    { u"BitOPENSEQ5", u"Protein 5", u"Proteína 5" },
    { u"BtnAllSequences", u"All Protein Forms", u"Todas las secuencias" },
};

} // namespace

// Asks the registered companion lookup for the window; with no lookup registered the result is
// null, so each caller tests it.
ProteinWindow *TForm29::proteinWindow(int number)
{
    const auto &find = protein::companions().window;
    return find ? find(number) : nullptr;
}

// Passes window 1's rules and the caption table to the base, then adds this window's own controls
// into the base's layouts.
TForm29::TForm29(QWidget *parent)
    : ProteinWindow(protein::proteinWindowRules(1), parent, kCaptions)
{
    BtnOtherSequences = new QPushButton(QStringLiteral("Other proteins"));
    BtnOtherSequences->setObjectName(QStringLiteral("BtnOtherSequences"));
    BtnOtherSequences->setCheckable(true);
    // Inserted at position 4 of the base's command row rather than appended at its end.
    commandRow()->insertWidget(4, BtnOtherSequences);

    Panel2 = platform::colouredPanel(QStringLiteral("Panel2"), QStringLiteral("white"));
    auto *panel = new QVBoxLayout(Panel2);
    // Pointers to the four member fields, so the loop can store each new button in its field:
    // index n - 2 maps n = 2 to BitOPENSEQ2 and n = 5 to BitOPENSEQ5.
    QPushButton **buttons[] = { &BitOPENSEQ2, &BitOPENSEQ3, &BitOPENSEQ4, &BitOPENSEQ5 };
    for (int n = 2; n <= 5; ++n) {
        auto *b = new QPushButton(QStringLiteral("Protein %1").arg(n));
        b->setObjectName(QStringLiteral("BitOPENSEQ%1").arg(n));
        // The hints number the windows from 3, as they always did.
        b->setToolTip(QStringLiteral("Access to Sequence %1").arg(n + 1));
        panel->addWidget(b);
        *buttons[n - 2] = b;
        // n is captured by value, so each button opens its own window; the pass with n = 4
        // connects to BitOPENSEQClick(4).
        connect(b, &QPushButton::clicked, this, [this, n] { BitOPENSEQClick(n); });
    }
    BtnAllSequences = new QPushButton(QStringLiteral("All Protein Forms"));
    BtnAllSequences->setObjectName(QStringLiteral("BtnAllSequences"));
    panel->addWidget(BtnAllSequences);
    // Starts hidden and is placed first in the editing column; BtnOtherSequencesClick shows it
    // while the button is checked.
    Panel2->hide();
    editingColumn()->insertWidget(0, Panel2);

    connect(BtnOtherSequences, &QPushButton::clicked, this, &TForm29::BtnOtherSequencesClick);
    connect(BtnAllSequences, &QPushButton::clicked, this, &TForm29::BtnAllSequencesClick);
    platform::whenShown(this, [this] { FormShow(); });
}

void TForm29::FormShow()
{
    // Every showing brings the window back to the program's language.
    platform::followLanguage([this](bool spanish) { applyTexts(spanish); });
}

// Hides the panel but leaves the button's checked state as it is, unlike importOpened.
void TForm29::fileCommandStarted()
{
    Panel2->hide();
}

// Hides the panel and unchecks the button, so the two agree once an import opens.
void TForm29::importOpened()
{
    Panel2->hide();
    BtnOtherSequences->setChecked(false);
}

// ---------------------------------------------------------------------------
// Files handed over

TForm29 *TForm29::open(Opening opening, bool maximised)
{
    // A window is made when a new one is asked for or when Form29 is null; so Opening::Live with
    // no window still creates one.
    TForm29 *w = opening == Opening::New || !Form29 ? platform::createCurrent(Form29) : Form29.data();
    if (maximised)
        w->showMaximized();
    else
        w->show();
    return w;
}

// Applies the hand-over in a fixed order: window, record fields, text, font, then file content,
// file lines or the type check.
TForm29 *TForm29::takeHandOver(const handover::ProteinHandOver &protein)
{
    using Window = handover::ProteinHandOver::Window;
    // Any other window value goes on to open, which creates a live window if there is none.
    if (protein.window == Window::Current && !Form29)
        return nullptr;
    TForm29 *w = open(protein.window == Window::New ? Opening::New : Opening::Live, protein.maximised);
    if (protein.record) {
        w->Edit1->setText(protein.record->name);
        w->Edit2->setText(protein.record->memo);
        w->ComboBox2->setEditText(protein.record->species);
    }
    if (protein.text) {
        // Emptied first when asked, so that the text arrives plain whatever
        // it held.
        if (protein.emptiedFirst)
            w->editor().setText(QString());
        w->editor().setText(*protein.text);
    }
    // Runs after the text is set, so the whole document, including the text just placed, takes
    // Courier 13 in black; the caret then returns to the start.
    if (protein.courier13) {
        QTextCursor all(w->RichEdit1->document());
        all.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setFont(platform::courierFont(13));
        f.setForeground(Qt::black);
        all.mergeCharFormat(f);
        w->RichEdit1->moveCursor(QTextCursor::Start);
    }
    // A hand-over with file content returns here, so its typeCheck flag is not acted on; the path
    // goes into Edit3 first because the import reads it.
    if (protein.file) {
        if (protein.path)
            w->Edit3 = *protein.path;
        w->FuncionImportarDesdeNucleotidos(*protein.file);
        return w;
    }
    // The editor is emptied before the lines are stored in ListBox1 and parsed.
    if (protein.fileLines) {
        w->RichEdit1->clear();
        if (protein.path)
            w->Edit3 = *protein.path;
        w->ListBox1 = *protein.fileLines;
        w->FuncionImportarDesdeNucleotidos();
        return w;
    }
    // Reached only when neither file content nor file lines came with the hand-over.
    if (protein.typeCheck)
        w->TipoSecuenciaClick();
    if (protein.path)
        w->Edit3 = *protein.path;
    return w;
}

void TForm29::FuncionImportarDesdeNucleotidos()
{
    // Parses ListBox1 with today's date; any failure is reported as a too-short read of the path
    // in Edit3, whatever the parser's reason.
    const auto result = protein::parseProteinFile(ListBox1, QDate::currentDate());
    if (!result.ok()) {
        showReadError(Edit3.text(), seqfile::ReadError::TooShort, QString());
        return;
    }
    loadProteinFile(result.content, Edit3);
}

void TForm29::FuncionImportarDesdeNucleotidos(const seqfile::SequenceFileContent &content)
{
    // Converts content that is already read into protein content; no parsing or error report
    // happens here.
    loadProteinFile(protein::proteinContent(content), Edit3);
}

// ---------------------------------------------------------------------------
// Protein windows 2 to 5

void TForm29::BtnOtherSequencesClick()
{
    // The panel follows the button's checked state, so a second click hides it.
    Panel2->setVisible(BtnOtherSequences->isChecked());
}

void TForm29::handLanguageDown(ProteinWindow *window) const
{
    // Texts and flag go together, so messages and captions never disagree.
    if (spanish())
        window->BitEspanolClick();
    else
        window->BitEnglishClick();
}

// A number with no window found only closes the panel.
void TForm29::BitOPENSEQClick(int n)
{
    if (ProteinWindow *w = proteinWindow(n)) {
        w->show();
        handLanguageDown(w);
    }
    Panel2->hide();
    BtnOtherSequences->setChecked(false);
}

void TForm29::BtnAllSequencesClick()
{
    for (int n = 2; n <= 5; ++n)
        if (ProteinWindow *w = proteinWindow(n)) {
            w->show();
            // Staggers the windows: n = 2 goes to (10, 50) and n = 5 goes to (40, 200).
            w->move(10 * (n - 1), 50 * (n - 1));
        }
    BtnOtherSequences->setChecked(false);
    Panel2->hide();
    // Languages are handed down in a second pass, after all the windows found are shown and
    // placed.
    for (int n = 2; n <= 5; ++n)
        if (ProteinWindow *w = proteinWindow(n))
            handLanguageDown(w);
}
