/*
 * Builds the protein comparison window. An open panel loads protein A or B from a file or from
 * protein windows 1 to 5. Two editors have their name and total boxes, a middle grid holds twenty
 * residue counts per side, and further buttons lead to alignment and analysis. Comparing
 * type-checks both sides, rewrites each text in its comparison form, counts it, and keeps the
 * shown figures in m_shown, so printing reports the last comparison under the current names.
 * m_loading is set while a load rewrites an editor, so the emptied-text and name hooks ignore the
 * load's own changes, and m_loadedName remembers each loaded name so that replacing the text
 * clears it.
 */
#include "gui/protein/ProteinComparison_form32.h"

#include "core/common/textfile.h"
#include "core/protein/comparison.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/protein/companions.h"
#include "gui/protein/proteintools.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

using namespace yarwick;

// The program-wide reference to the comparison window.
yarwick::platform::StartupReference<TForm32> Form32;

namespace {

// The size the layout is designed for, given to the window shape together with comparisonFit.
constexpr QSize kDesignedSize(1240, 760);

// A named line edit capped at width pixels; the name boxes pass 16777215, Qt's largest widget
// size, so they are in effect uncapped.
QLineEdit *box(const QString &name, int width = 70)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setMaximumWidth(width);
    return e;
}

// Kinds 'A' and 'B' count as protein; typeCheck turns empty and nucleotide text into 'A', so the
// kinds refused here are the others, such as 'X'.
bool isProteinKind(char kind)
{
    return kind == 'A' || kind == 'B';
}

// The small-screen step applies twice on such screens.
screenfit::Fit comparisonFit(int width, int height)
{
    // The further percentage is applied twice with integer division after each step: percent 100
    // with further 90 gives 100 * 90 / 100 = 90, then 90 * 90 / 100 = 81.
    const screenfit::StagedFit staged = screenfit::stagedWindowFit(width, height, 80);
    screenfit::Fit fit = staged.fit;
    fit.percent = fit.percent * staged.further / 100 * staged.further / 100;
    return fit;
}

// Spanish captions by object name, each matching a name the constructor sets; the English slot is
// left empty in every entry.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", {}, u"Comparar proteínas" },
    { u"ButtonCERRAR", {}, u"Cerrar" },
    { u"ButtonABRIR", {}, u"Abrir" },
    { u"BtnCompareProts", {}, u"Comparar" },
    { u"BtnPRINT", {}, u"Imprimir" },
    { u"Label36", {}, u"Proteína A" },
    { u"Label37", {}, u"Proteína B" },
    { u"AdvSmoothLabel1", {}, u"Abrir dos proteínas" },
    { u"AdvSmoothLabel3", {}, u"Proteína A" },
    { u"AdvSmoothLabel4", {}, u"Proteína B" },
    { u"BitOPENFILE", {}, u"Archivo YWK" },
    { u"BtnOpenTo2", {}, u"Archivo YWK" },
    { u"BitOPENSEQ1", {}, u"Proteína 1" },
    { u"ButtonOpenSeq1To2", {}, u"Proteína 1" },
    { u"BitOPENSEQ2", {}, u"Proteína 2" },
    { u"ButtonOpenSeq2To2", {}, u"Proteína 2" },
    { u"BitOPENSEQ3", {}, u"Proteína 3" },
    { u"BitBtnOpenSeq3To2", {}, u"Proteína 3" },
    { u"BitOPENSEQ4", {}, u"Proteína 4" },
    { u"BitBtnOpenSeq4To2", {}, u"Proteína 4" },
    { u"BitOPENSEQ5", {}, u"Proteína 5" },
    { u"BitBtnOpenSeq5To2", {}, u"Proteína 5" },
    { u"Label21", {}, u"Aminoácidos totales" },
    { u"Label27", {}, u"Aminoácidos totales" },
    { u"Label26", {}, u"Otros" },
    { u"Label32", {}, u"Otros" },
    { u"BitOPENALIGNEMENT", {}, u"Alineamiento" },
    { u"BtnAnalyze", {}, u"Analizar proteína A" },
    { u"AnalyzeB", {}, u"Analizar proteína B" },
};

// The window opens maximized and is scaled through comparisonFit against the designed size.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Protein comparison"),
    .spanishCaption = QStringLiteral("Comparar proteínas"),
    .captions = kCaptions,
    .designedSize = kDesignedSize,
    .fit = comparisonFit,
    .showing = platform::Showing::Maximized,
};

// Shown after a comparison when both rewritten texts come out the same.
constexpr TextPair kIdentical { u"The sequences are identical", u"Las secuencias son idénticas" };

} // namespace

// Builds the header, the hidden open panel, the two side panels around the residue grid and the
// command panel, then wires the buttons and sets the language.
TForm32::TForm32(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // Parented to the window; BtnPRINTClick fills it for each print and clears it afterwards.
    RPrint = new QTextDocument(this);

    Cabecera = protein::headerBar(QStringLiteral("Protein comparison"));
    ButtonABRIR = protein::namedButton(QStringLiteral("ButtonABRIR"), QStringLiteral("Open"), true);
    BtnPRINT = protein::namedButton(QStringLiteral("BtnPRINT"), QStringLiteral("Print"), true);
    ButtonCERRAR = protein::namedButton(QStringLiteral("ButtonCERRAR"), QStringLiteral("Close"), true);
    auto *header = new QHBoxLayout;
    header->addWidget(ButtonABRIR);
    header->addWidget(Cabecera, 1);
    header->addWidget(BtnPRINT);
    header->addWidget(ButtonCERRAR);
    body()->addLayout(header);

    // The open panel.
    Panel11 = platform::colouredPanel(QStringLiteral("Panel11"), platform::skyBlue());
    auto *open = new QGridLayout(Panel11);
    AdvSmoothLabel1 = protein::namedLabel(
        QStringLiteral("AdvSmoothLabel1"), QStringLiteral("  Open two proteins"), QStringLiteral("black"));
    Label36 = protein::namedLabel(QStringLiteral("Label36"), QStringLiteral("Protein A"), QStringLiteral("black"));
    Label37 = protein::namedLabel(QStringLiteral("Label37"), QStringLiteral("Protein B"), QStringLiteral("black"));
    BitOPENFILE = protein::namedButton(QStringLiteral("BitOPENFILE"), QStringLiteral("YWK file"));
    BtnOpenTo2 = protein::namedButton(QStringLiteral("BtnOpenTo2"), QStringLiteral("YWK file"));
    open->addWidget(AdvSmoothLabel1, 0, 0, 1, 2);
    open->addWidget(Label36, 1, 0);
    open->addWidget(Label37, 1, 1);
    open->addWidget(BitOPENFILE, 2, 0);
    open->addWidget(BtnOpenTo2, 2, 1);
    // Indexed by protein number, so slot 0 is unused; the names follow the captions table, which
    // uses a different pattern for windows 1-2 than for 3-5.
    const char *toB[6] = { nullptr, "ButtonOpenSeq1To2", "ButtonOpenSeq2To2", "BitBtnOpenSeq3To2", "BitBtnOpenSeq4To2",
        "BitBtnOpenSeq5To2" };
    for (int n = 1; n <= 5; ++n) {
        BitOPENSEQ[n] = protein::namedButton(QStringLiteral("BitOPENSEQ%1").arg(n),
            n == 1 ? QStringLiteral("Protein1") : QStringLiteral("Protein %1").arg(n));
        OpenToB[n] = protein::namedButton(
            QString::fromLatin1(toB[n]), n == 5 ? QStringLiteral("Protein5") : QStringLiteral("Protein %1").arg(n));
        open->addWidget(BitOPENSEQ[n], 2 + n, 0);
        open->addWidget(OpenToB[n], 2 + n, 1);
        // Each pair of buttons loads protein window n into side A or B, with n captured by value.
        connect(BitOPENSEQ[n], &QPushButton::clicked, this, [this, n] { loadFromProtein(A, n); });
        connect(OpenToB[n], &QPushButton::clicked, this, [this, n] { loadFromProtein(B, n); });
    }
    // Row 8 is the first row after the five protein rows (3 to 7), so it takes the spare height.
    open->setRowStretch(8, 1);
    Panel11->hide();

    // The two protein panels with the residue panel between them.
    PopupMenu1 = new QMenu(this);
    PopupMenu1Es = new QMenu(this);
    // Builds one side's column and stores its widgets in the A or B members; Side also indexes
    // m_edits and the two-row tables below, so A has to be 0 and B 1.
    auto sidePanel = [this](Side side) {
        auto *panel = new QVBoxLayout;
        QLabel *title
            = protein::namedLabel(side == A ? QStringLiteral("AdvSmoothLabel3") : QStringLiteral("AdvSmoothLabel4"),
                side == A ? QStringLiteral("Protein A") : QStringLiteral("Protein B"), QStringLiteral("black"));
        title->setFont(platform::pixelFont(QStringLiteral("Verdana"), 14, true));
        (side == A ? AdvSmoothLabel3 : AdvSmoothLabel4) = title;
        QLineEdit *name = box(side == A ? QStringLiteral("Edit45") : QStringLiteral("Edit46"), 16777215);
        (side == A ? Edit45 : Edit46) = name;
        // The TextEditor is parented to the window and kept in m_edits[side]; its QTextEdit
        // becomes the side's RichEdit.
        auto *part = new editor::TextEditor(this);
        m_edits[side] = part;
        QTextEdit *edit = part->widget();
        edit->setObjectName(side == A ? QStringLiteral("RichEdit1") : QStringLiteral("RichEdit2"));
        edit->setAcceptRichText(false);
        edit->setFont(platform::courierFont(13));
        edit->setWordWrapMode(QTextOption::WrapAnywhere);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        // Ctrl+V: the part's paste runs the side's check.
        part->setTypeCheck([this, side] {
            loadedTextReplaced(side);
            typeCheck(side);
        });
        connect(edit, &QTextEdit::textChanged, this, [this, part, side] {
            // A command's rewrite passes through an empty text; only a text
            // still empty once the command is over was emptied.
            if (m_loading || !part->isEmpty())
                return;
            // Deferred to the next event-loop pass and checked again there, so a text refilled in
            // the meantime keeps its name.
            QTimer::singleShot(0, this, [this, part, side] {
                if (part->isEmpty())
                    loadedTextReplaced(side);
            });
        });
        // Both editors share the two menus, so the side is recorded for the menu actions, and the
        // Spanish or English menu is picked by the current language.
        connect(edit, &QWidget::customContextMenuRequested, this, [this, edit, side](const QPoint &at) {
            PopupSide = side;
            edit->setFocus();
            (inSpanish() ? PopupMenu1Es : PopupMenu1)->exec(edit->mapToGlobal(at));
        });
        (side == A ? RichEdit1 : RichEdit2) = edit;
        auto *totals = new QGridLayout;
        // Row 0 names side A's widgets and row 1 side B's; columns 0-2 are the labels and 3-5 the
        // matching boxes for total, stops and others.
        const QString names[2][6] = { { "Label21", "Label5", "Label26", "Edit41", "Edit47", "Edit42" },
            { "Label27", "Label31", "Label32", "Edit44", "Edit48", "Edit43" } };
        const QString texts[3]
            = { QStringLiteral("Total amino acids"), QStringLiteral("Stops (*)"), QStringLiteral("Other") };
        QLabel **labels[2][3] = { { &Label21, &Label5, &Label26 }, { &Label27, &Label31, &Label32 } };
        QLineEdit **boxes[2][3] = { { &Edit41, &Edit47, &Edit42 }, { &Edit44, &Edit48, &Edit43 } };
        for (int i = 0; i < 3; ++i) {
            *labels[side][i] = protein::namedLabel(names[side][i], texts[i], QStringLiteral("black"));
            *boxes[side][i] = box(names[side][3 + i]);
            totals->addWidget(*labels[side][i], i, 0);
            totals->addWidget(*boxes[side][i], i, 1);
        }
        panel->addWidget(title);
        panel->addWidget(name);
        panel->addWidget(edit, 1);
        panel->addLayout(totals);
        return panel;
    };
    auto *residues = new QGridLayout;
    BtnCompareProts = protein::namedButton(QStringLiteral("BtnCompareProts"), QStringLiteral("Compare"), true);
    residues->addWidget(BtnCompareProts, 0, 0, 1, 3);
    // Rows 1 to 20 follow this order; Edit[r] holds side A's count and Edit[r + 20] side B's, so
    // -Cys- (r = 5) uses Edit5 and Edit25.
    static const char *const kRowLabels[20] = { "-Ala-", "-Arg-", "-Asn-", "-Asp-", "-Cys-", "-Gln-", "-Glu-", "-Gly-",
        "-His-", "-Ile-", "-Leu-", "-Lys-", "-Met-", "-Phe-", "-Pro-", "-Ser-", "-Thr-", "-Trp-", "-Tyr-", "-Val-" };
    for (int r = 1; r <= 20; ++r) {
        Edit[r] = box(QStringLiteral("Edit%1").arg(r));
        Edit[r + 20] = box(QStringLiteral("Edit%1").arg(r + 20));
        residues->addWidget(Edit[r], r, 0);
        residues->addWidget(new QLabel(QString::fromLatin1(kRowLabels[r - 1])), r, 1, Qt::AlignCenter);
        residues->addWidget(Edit[r + 20], r, 2);
    }
    // Row 21 takes the spare height, so the counts stay packed at the top.
    residues->setRowStretch(21, 1);

    Panel20 = platform::colouredPanel(QStringLiteral("Panel20"), platform::skyBlue());
    auto *commands = new QVBoxLayout(Panel20);
    BitOPENALIGNEMENT = protein::namedButton(QStringLiteral("BitOPENALIGNEMENT"), QStringLiteral("Alignment"));
    BtnAnalyze = protein::namedButton(QStringLiteral("BtnAnalyze"), QStringLiteral("Analyze protein A"));
    AnalyzeB = protein::namedButton(QStringLiteral("AnalyzeB"), QStringLiteral("Analyze protein B"));
    for (QPushButton *b : { BitOPENALIGNEMENT, BtnAnalyze, AnalyzeB })
        commands->addWidget(b);
    commands->addStretch(1);

    // Left to right: the open panel, side A, the residue grid, side B and the command panel; only
    // the two sides stretch.
    auto *main = new QHBoxLayout;
    main->addWidget(Panel11);
    main->addLayout(sidePanel(A), 1);
    main->addLayout(residues);
    main->addLayout(sidePanel(B), 1);
    main->addWidget(Panel20);
    body()->addLayout(main, 1);

    // Clipboard menus act on the editor they were opened on; the keys are
    // the editors' own, and their paste runs the same check.
    platform::fillEditPopups(PopupMenu1, PopupMenu1Es, this,
        { [this] { editor(PopupSide).widget()->cut(); }, [this] { editor(PopupSide).widget()->copy(); },
            [this] { pasteInto(PopupSide); }, [this] { editor(PopupSide).widget()->selectAll(); } });

    connect(BtnCompareProts, &QPushButton::clicked, this, &TForm32::BtnCompareProtsClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm32::ButtonCERRARClick);
    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm32::ButtonABRIRClick);
    connect(BtnPRINT, &QPushButton::clicked, this, [this] { BtnPRINTClick(); });
    connect(BitOPENFILE, &QPushButton::clicked, this, [this] { loadFile(A); });
    connect(BtnOpenTo2, &QPushButton::clicked, this, [this] { loadFile(B); });
    connect(BitOPENALIGNEMENT, &QPushButton::clicked, this, &TForm32::BitOPENALIGNEMENTClick);
    connect(BtnAnalyze, &QPushButton::clicked, this, [this] { analyze(A); });
    connect(AnalyzeB, &QPushButton::clicked, this, [this] { analyze(B); });
    // ButtonIDIOMAClick is registered with startUp; it switches to the Spanish texts when the
    // program or protein window 1 is Spanish.
    startUp([this] { ButtonIDIOMAClick(); });
    // The flag at creation is protein window 1's.
    setLanguage(platform::spanish() ? platform::Language::Spanish : platform::Language::English);
    // When protein window 1 is available, its language overrides the program's.
    if (const handover::ProteinValue protein1 = handover::protein(1); protein1.available)
        setLanguage(protein1.language == platform::Language::Spanish ? platform::Language::Spanish
                                                                     : platform::Language::English);
}

TForm32::~TForm32() = default;

// At least one side must hold text, so an empty side is compared as an empty protein; the
// comparison runs only when both sides come out as protein kinds.
void TForm32::BtnCompareProtsClick()
{
    // Unchecked first, so the button is released on every path, the early return included.
    BtnCompareProts->setChecked(false);
    if (m_edits[A]->text().isEmpty() && m_edits[B]->text().isEmpty()) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("Please open protein sequences for this function"));
        return;
    }
    BtnSequenceTypeAClick();
    BtnSequenceTypeBClick();
    if (isProteinKind(ModelA.Kind) && isProteinKind(ModelB.Kind)) {
        ButtonFUNCIONClick();
        return;
    }
    // A refused side shows no figures: the last comparison's would be taken
    // for this text's, on the screen and in the printout.
    for (const Side side : { A, B })
        if (!isProteinKind(model(side).Kind))
            clearColumn(side);
}

// Empties one side's stored figures and boxes: side A clears Edit1-20 and side B Edit21-40, plus
// the side's three totals, while the name box is kept.
void TForm32::clearColumn(Side side)
{
    m_shown[side] = {};
    for (int r = 1; r <= 20; ++r)
        Edit[r + 20 * side]->clear();
    QLineEdit *const totals[2][3] = { { Edit41, Edit47, Edit42 }, { Edit44, Edit48, Edit43 } };
    for (QLineEdit *e : totals[side])
        e->clear();
}

// Sets model(side).Kind from the editor text. A nucleotide text is reported and then treated as
// protein 'A', while 'X' is only reported and stays refused by isProteinKind.
void TForm32::typeCheck(Side side)
{
    const QString text = editor(side).text();
    ClaseSecuencia &m = model(side);
    if (text.isEmpty()) {
        // An empty side is no nucleotide sequence: it is compared as an
        // empty protein and gets the side's "no residues" message.
        m.Kind = 'A';
        return;
    }
    m.ClassifySequence(text);
    if (m.Kind == 'X') {
        platform::inform(QStringLiteral("Yarwick"),
            inSpanish()
                ? QStringLiteral("Yarwick detecta que el texto contiene caracteres que no pertenece a un ácido "
                                 "nucleíco o a una proteína. ¿Quiere marcar caracteres diferentes de aminoácidos?")
                : QStringLiteral("Yarwick detected that the text contains characters that are neither nucleotides "
                                 "nor aminoacids. Do you want to label other characters than aminoacids?"));
    } else if (m.Kind == 'N') {
        platform::inform(QStringLiteral("Yarwick"),
            QStringLiteral("The text in Protein %1 seems to be a nucleotide sequence. The application assumes that "
                           "A=Ala, T=Thr, G=Gly and C=Cys")
                .arg(side == A ? QStringLiteral("A") : QStringLiteral("B")));
        m.Kind = 'A';
    }
}

// For each side, rewrites the editor with its comparison text, counts it, and writes the figures
// into the boxes and into m_shown, which printing reads. The identical check compares the
// rewritten texts, so inputs that differ only in what comparisonText changes are reported
// identical.
void TForm32::ButtonFUNCIONClick()
{
    QString texts[2];
    for (const Side side : { A, B }) {
        editor::TextEditor &e = editor(side);
        const QString text = protein::comparisonText(e.text(), model(side).Kind);
        e.setText(text);
        texts[side] = text;
        const protein::SideCounts s = protein::countSide(text);
        // A side with no residues still shows its zero counts; only the message is added.
        if (s.total == 0)
            platform::inform(QStringLiteral("Yarwick"),
                side == B ? QStringLiteral("Revise Protein B. Are they Aminoacids?, Is the aminoacid code correctly "
                                           "indicated?")
                    : inSpanish()
                    ? QStringLiteral("Revise Proteína A. ¿Son aminoácidos?. ¿Está el código de aminoácidos en 1 ó 3 "
                                     "letras bien escrito?")
                    : QStringLiteral("Revise Protein A. Are they Aminoacids?. Is the aminoacid 1 or 3 letter code "
                                     "correctly indicated?"));
        protein::ComparisonSide &shown = m_shown[side];
        shown.total = QString::number(s.total);
        shown.others = QString::number(s.other);
        // Cleared before the 20 counts are appended, so counts holds one entry per residue row.
        shown.counts.clear();
        (side == A ? Edit41 : Edit44)->setText(shown.total);
        (side == A ? Edit47 : Edit48)->setText(QString::number(s.stops));
        (side == A ? Edit42 : Edit43)->setText(shown.others);
        for (int r = 0; r < 20; ++r) {
            shown.counts << QString::number(s.counts[std::size_t(r)]);
            // Side A fills Edit1-20 and side B Edit21-40, in kRowLabels order.
            Edit[1 + r + 20 * side]->setText(shown.counts.last());
        }
    }
    if (texts[A] == texts[B])
        platform::inform(QStringLiteral("Yarwick"), platform::text(kIdentical, language()));
}

// Clears the stored figures, all forty counts, both sides' totals and both name boxes; the editor
// texts and m_loadedName are left as they are.
void TForm32::ButtonClearClick()
{
    m_shown = {};
    for (int i = 1; i <= 40; ++i)
        Edit[i]->clear();
    for (QLineEdit *e : { Edit41, Edit42, Edit43, Edit44, Edit47, Edit48, Edit45, Edit46 })
        e->clear();
}

// A load into one side clears all figures and both names, then restores the other side's name, so
// only the loaded side's name changes.
void TForm32::keepOtherName(Side side)
{
    QLineEdit *other = nameBox(side == A ? B : A);
    const QString name = other->text();
    ButtonClearClick();
    other->setText(name);
}

// The open panel closes itself once both editors hold text.
void TForm32::closePanelWhenBothFilled()
{
    if (!m_edits[A]->text().isEmpty() && !m_edits[B]->text().isEmpty()) {
        Panel11->hide();
        ButtonABRIR->setChecked(false);
    }
}

void TForm32::ButtonABRIRClick()
{
    Panel11->setVisible(ButtonABRIR->isChecked());
}

// A cancelled dialog returns before anything changes.
void TForm32::loadFile(Side side)
{
    const auto path = platform::getOpenFileName(this,
        { QString(), platform::dialogFilter(QStringLiteral("Yarwick (*.YWK)|*.YWK|Text|*.txt|All Files|*.*")), {},
            QStringLiteral("YWK") });
    if (!path)
        return;
    const text::ReadResult file = text::readLines(*path);
    if (!file.ok) {
        // Nothing is blanked: the file is read before anything changes.
        platform::inform(QStringLiteral("Yarwick"), file.error);
        return;
    }
    loadFileLines(side, *path, file.lines);
}

// m_loading stays set until the function returns, so the rewrites and name changes below don't
// clear the loaded name. The text is rewritten twice: first from the file lines, then, once
// typeCheck has set the kind, with the model's cleaned sequence.
void TForm32::loadFileLines(Side side, const QString &path, const QStringList &lines)
{
    const QScopedValueRollback loading(m_loading, true);
    keepOtherName(side);
    ListBox1 = lines;
    nameLoaded(side, protein::shortenedName(path));
    editor(side).rewrite(protein::comparisonSequenceFromLines(ListBox1));
    closePanelWhenBothFilled();
    typeCheck(side);
    editor(side).rewrite(model(side).CleanSequence(editor(side).text()));
}

// An empty protein window leaves both sides unchanged. Otherwise the text goes in before
// keepOtherName, and the name falls back to "Protein n" when the source has no path. No type check
// runs here; comparing or analysing does it.
void TForm32::loadFromProtein(Side side, int number)
{
    const handover::ProteinValue source = handover::protein(number);
    if (source.text.isEmpty()) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("Protein %1 is empty").arg(number));
        return;
    }
    const QScopedValueRollback loading(m_loading, true);
    editor(side).rewrite(source.text);
    keepOtherName(side);
    nameLoaded(side, source.path.isEmpty() ? QStringLiteral("Protein %1").arg(number) : source.path);
    closePanelWhenBothFilled();
}

void TForm32::pasteInto(Side side)
{
    // The menu's paste, with or without the focus, then the side's check.
    editor(side).widget()->paste();
    loadedTextReplaced(side);
    afterPaste(side);
}

// Remembers the name put in the box, so loadedTextReplaced can tell it apart from a name the user
// typed.
void TForm32::nameLoaded(Side side, const QString &name)
{
    nameBox(side)->setText(name);
    m_loadedName[side] = name;
}

// Outside a load, clears the name box only while it still holds the loaded name, then forgets that
// name; a later call leaves a user-typed name alone.
void TForm32::loadedTextReplaced(Side side)
{
    if (m_loading)
        return;
    if (!m_loadedName[side].isEmpty() && nameBox(side)->text() == m_loadedName[side])
        nameBox(side)->clear();
    m_loadedName[side].clear();
}

void TForm32::afterPaste(Side side)
{
    // Both menus' paste check the text ("Pegar" as well as "Paste").
    typeCheck(side);
    editor(side).widget()->setFont(platform::courierFont(13));
    editor(side).caretToStart();
}

// Copies m_shown, so the names added for the report leave the stored figures untouched; the
// document is cleared after printing, and the result tells whether it printed.
bool TForm32::BtnPRINTClick()
{
    // The names are the user's; the figures are the last comparison's.
    std::array<protein::ComparisonSide, 2> sides = m_shown;
    for (const Side side : { A, B })
        sides[side].name = nameBox(side)->text();
    platform::fillReport(
        *RPrint, protein::comparisonReport(sides[A], sides[B]), platform::ReportStyle { platform::courierFont(13), 0 });
    const bool printed
        = platform::printDocument(this, *RPrint, protein::kComparisonReportTitle.toString(), QPageLayout::Portrait);
    BtnPRINT->setChecked(false);
    RPrint->clear();
    return printed;
}

// Needs text on both sides; the 0x00B7 characters are removed only from the copies handed over,
// and nothing happens when no alignment entry is registered.
void TForm32::BitOPENALIGNEMENTClick()
{
    if (m_edits[A]->text().isEmpty() || m_edits[B]->text().isEmpty()) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("First Load Two Sequences"));
        return;
    }
    const auto &toAlignment = handover::entries().alignmentPair;
    if (!toAlignment)
        return;
    QString a = m_edits[A]->text();
    QString b = m_edits[B]->text();
    a.remove(QChar(0x00B7));
    b.remove(QChar(0x00B7));
    toAlignment({ a, b, Edit45->text(), Edit46->text(), platform::Language::Unset });
}

// Runs typeCheck again, so a nucleotide text is reported and analysed as protein, while a refused
// kind stops here.
void TForm32::analyze(Side side)
{
    if (editor(side).text().isEmpty()) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("Please, load one amino acid sequence"));
        return;
    }
    typeCheck(side);
    if (!isProteinKind(model(side).Kind))
        return;
    // Nothing happens when no analysis companion is registered.
    if (const auto &analyse = protein::companions().analysis)
        analyse(editor(side).text(), nameBox(side)->text());
}

// Hides rather than deletes, so the window and its contents remain for the next showing.
void TForm32::ButtonCERRARClick()
{
    ButtonCERRAR->setChecked(false);
    hide();
}

// Only switches to Spanish; when neither the program nor protein window 1 is Spanish, the texts
// are left as they are.
void TForm32::ButtonIDIOMAClick()
{
    const bool protein1Spanish = handover::protein(1).language == platform::Language::Spanish;
    if (!platform::spanish() && !protein1Spanish)
        return;
    setLanguageTexts(true);
}
