#include "gui/seqwin/SequenceWindow.h"

#include "core/windowrules/screenfit.h"
#include "gui/handover/sources.h"
#include "gui/launch/launch.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace yarwick;

namespace {

const char kOtherCharactersEs[] = "Yarwick detecta que el texto contiene caracteres que no pertenece a un ácido "
                                  "nucleíco o a una proteína. ¿Quiere marcar caracteres diferentes de A,G,C,T?";
const char kEmptyEs[] = "La secuencia está vacía. Cargue, escriba o pegue una secuencia";

const SequenceWindow::Instance kInstances[] = {
    { 2, "Sequence 2", "BtnSAVE", "La secuencia está vacía; cargue, escriba o pegue una secuencia", "LabelCharacters",
        "Marcar caracteres",
        "Yarwick borró números y detectó que el texto contiene caracteres que no pertenece a un ácido nucleíco o a "
        "una proteína. ¿Quiere marcar caracteres diferentes de A,G,C,T?",
        true, true, false, 30 },
    { 3, "Sequence3", "ButtonSALVAR", kEmptyEs, "LabelCharacters", "Marcar caracteres", kOtherCharactersEs, false,
        false, false, 30 },
    { 4, "Sequence 4", "ButtonSALVAR", kEmptyEs, "LabelCharacters", "Marcar caracteres", kOtherCharactersEs, false,
        true, false, 40 },
    { 5, "Sequence 5", "ButtonSALVAR", kEmptyEs, "BtnLabelOthers", "Otros caracteres", kOtherCharactersEs, false, true,
        true, 40 },
};

// The Spanish texts leave the two-sequences caption as it is, the English
// ones the character panel's labelling button.
constexpr CaptionText kCaptions[] = {
    { u"BitOPENTRANSLATION", u"Translation-ORF", u"Traducción" },
    { u"BitOPENPRIMERS", u"Primers", u"Cebadores" },
    { u"BitOPENDATABASE", u"Sequences database", u"Base de datos" },
    { u"BitOPENDRAW", u"Draw vector", u"Dibujar vectores" },
    { u"BitCompare", u"Two sequences", {} },
    { u"LabelOthers", {}, u"Marcar otros caracteres" },
};

// Each window asks it in Spanish in its own words (its instance's).
constexpr QStringView kOtherCharacters = u"Yarwick has deleted numbers and detected that the text contains characters "
                                         u"that are neither nucleotides nor aminoacids. Do you want to label other "
                                         u"characters than A,G,C,T?";

const editor::EditorShape kShape {
    .ownCaptions = kCaptions,
    .designedSize = QSize(1370, 740),
    .fit = screenfit::sequenceWindowFit,
};

} // namespace

const SequenceWindow::Instance &SequenceWindow::instance(int number)
{
    return kInstances[std::clamp(number, 2, 5) - 2];
}

namespace {

std::function<SequenceWindow *(int)> &windowFinder()
{
    static std::function<SequenceWindow *(int)> find;
    return find;
}

} // namespace

SequenceWindow *SequenceWindow::window(int number)
{
    const auto &find = windowFinder();
    return find && number >= 2 && number <= 5 ? find(number) : nullptr;
}

void SequenceWindow::provideWindows(std::function<SequenceWindow *(int number)> find)
{
    windowFinder() = std::move(find);
}

SequenceWindow::SequenceWindow(const Instance &instance, QWidget *parent)
    : SequenceEditorForm(kShape, parent)
    , m_instance(instance)
{
    const QString name = QStringLiteral("Sequence %1").arg(instance.number);
    // English texts never write the caption or the header back.
    const QString spanishName = QStringLiteral("Secuencia %1").arg(instance.number);
    instanceCaptions().add(QString(), QString(), spanishName);
    instanceCaptions().add(QStringLiteral("Cabecera"), QString(), spanishName);
    instanceCaptions().add(QString::fromLatin1(instance.saveButton), QStringLiteral("Save"), QStringLiteral("Salvar"));
    instanceCaptions().add(
        QString::fromLatin1(instance.opener), QStringLiteral("Label characters"), QString::fromUtf8(instance.openerEs));
    setWindowTitle(QString::fromUtf8(instance.caption));
    Cabecera->setText(name);
    // The path field stays hidden until a file is opened, and has no label.
    Edit6->hide();
    Label3->hide();
    ListBox1 = ListBoxOPEN = seqfile::SequenceFileTemplate();

    m_rules = { false, false, true, 0, true, instance.letterKeepsSelection };
    m_saveEmptyEs = QString::fromUtf8(instance.saveEmptyEs);
    m_print = { name, true, 0 };
    // The find dialogs stay where they are and search on from the start.
    m_search = { false, 0, false, false };
    m_popup = PopupMenu1;

    ButtonSALVAR->setObjectName(QString::fromLatin1(instance.saveButton));
    if (instance.number == 2)
        BtnSAVE = ButtonSALVAR;
    BtnLabelOthers->setObjectName(QString::fromLatin1(instance.opener));
    Panel12 = PanelCaracteres;
    Panel12->setObjectName(QStringLiteral("Panel12"));
    if (instance.importInEditPanel)
        static_cast<QVBoxLayout *>(PanelEditar->layout())->insertWidget(0, BtnOPENtxt);
    if (instance.windowPopup) {
        centralWidget()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(centralWidget(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->exec(centralWidget()->mapToGlobal(p)); });
    }
    // Unlike the main window's, these lists write two species with a blank
    // after the genus.
    const QString species = ComboBox2->currentText();
    ComboBox2->clear();
    ComboBox2->addItems({ QStringLiteral("A.thaliana"), QStringLiteral("Z. mays"), QStringLiteral("C.elegans"),
        QStringLiteral("H.sapiens"), QStringLiteral("R.norvergicus"), QStringLiteral("M.musculosus"),
        QStringLiteral("S.cerevisiae"), QStringLiteral("X. laevis") });
    ComboBox2->setCurrentText(species);
    // The editor keeps its distance from the tool panel.
    rightColumn()->setContentsMargins(instance.editorMargin - 20, 0, 0, 0);

    yarwick::launch::setLauncherHints(this);
    connect(BitPROTEIN, &QPushButton::clicked, this, &SequenceWindow::BitPROTEINClick);
    connect(BitOPENTRANSLATION, &QPushButton::clicked, this, &SequenceWindow::BitOPENTRANSLATIONClick);
    connect(BitOPENDATABASE, &QPushButton::clicked, this, &SequenceWindow::BitOPENDATABASEClick);
    connect(BotonAnalyzeSequence, &QPushButton::clicked, this, &SequenceWindow::BotonAnalyzeSequenceClick);
    connect(BtnOPENtxt, &QPushButton::clicked, this, &SequenceWindow::BtnOPENtxtClick);
    connect(ButtonCERRAR, &QPushButton::clicked, this, &SequenceWindow::ButtonCERRARClick);
    connect(BitOPENRESTRICTION, &QPushButton::clicked, this,
        [this] { openTool(yarwick::launch::ToolWindow::Restriction); });
    connect(BitOPENPRIMERS, &QPushButton::clicked, this, [this] { openTool(yarwick::launch::ToolWindow::Primers); });
    connect(BitOPENDRAW, &QPushButton::clicked, this, [this] { openTool(yarwick::launch::ToolWindow::Drawing); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { openTool(yarwick::launch::ToolWindow::Rflp); });
    // New, empty windows of the pair tools, through their entry points. The
    // alignment and two-sequence windows take this window's Spanish; the
    // contig window keeps to the program's language.
    struct PairTool {
        QPushButton *button;
        std::function<void(const yarwick::handover::SequencePair &)> *entry;
        bool language;
    };
    const PairTool pairTools[] = {
        { BitOPENALIGNEMENT, &yarwick::handover::entries().alignmentPair, true },
        { BitOPENContig, &yarwick::handover::entries().contigPair, false },
        { BitCompare, &yarwick::handover::entries().twoSequences, true },
    };
    for (const PairTool &t : pairTools)
        connect(t.button, &QPushButton::clicked, this, [this, t] {
            yarwick::handover::SequencePair empty;
            if (t.language)
                empty.language = language();
            if (*t.entry)
                (*t.entry)(empty);
        });
    yarwick::platform::whenShown(this, [this] { FormShow(); });
}

SequenceWindow::~SequenceWindow() = default;

void SequenceWindow::openTool(yarwick::launch::ToolWindow kind)
{
    yarwick::launch::LaunchContext context = launchContext(QStringLiteral("Sequence %1").arg(m_instance.number));
    context.trigger = yarwick::launch::Trigger::SequenceWindow;
    yarwick::launch::openWindow(kind, context);
}

void SequenceWindow::BitOPENTRANSLATIONClick()
{
    openTool(yarwick::launch::ToolWindow::Translation);
}

void SequenceWindow::BitOPENDATABASEClick()
{
    openTool(yarwick::launch::ToolWindow::Database);
}

void SequenceWindow::BotonAnalyzeSequenceClick()
{
    if (sequencePrologue())
        openTool(yarwick::launch::ToolWindow::Composition);
}

void SequenceWindow::BtnOPENtxtClick()
{
    // The import window writes the sequence into this window when the user
    // sends it here; the toggle is the import window's to release.
    openTool(yarwick::launch::ToolWindow::Import);
}

void SequenceWindow::FormCreate()
{
    ButtonPANTALLAClick();
    // The main window selected the program's language in its own creation
    // step, which runs before this one.
    setLanguage(yarwick::platform::language());
}

void SequenceWindow::ButtonPANTALLAClick()
{
    AdvSmoothDatePicker1->setDate(QDate::currentDate());
    fitToShape();
}

void SequenceWindow::FormShow()
{
    ButtonIDIOMAClick();
}

void SequenceWindow::ButtonCERRARClick()
{
    close();
}

void SequenceWindow::hideEvent(QHideEvent *event)
{
    // A find or replace dialog has nothing to work on in a hidden window.
    for (QWidget *dialog : { static_cast<QWidget *>(FindDialog1), static_cast<QWidget *>(ReplaceDialog1) })
        if (dialog)
            dialog->close();
    SequenceEditorForm::hideEvent(event);
}

void SequenceWindow::ButtonIDIOMAClick()
{
    yarwick::platform::followLanguage([this](bool spanish) { applyTexts(spanish); });
}

void SequenceWindow::applyTexts(bool spanish)
{
    setSpanish(spanish);
    // English texts never bring the English popup back.
    if (spanish)
        m_popup = PopupMenuEs;
    applyEditorLanguage();
}

QMenu *SequenceWindow::editorPopup() const
{
    return m_popup;
}

void SequenceWindow::otherCharacters()
{
    using namespace platform;
    editor().colourCharacters([](QChar c) { return QStringLiteral("AaTtGgCc").indexOf(c) < 0; }, Qt::red);
    if (ask(QStringLiteral("Yarwick"), text({ kOtherCharacters, QString::fromUtf8(m_instance.otherCharactersEs) }),
            Buttons::YesNo)
        == Answer::Yes) {
        Panel12->show();
        LabelOthersClick();
    } else {
        inform(QStringLiteral("Yarwick"), QStringLiteral("Sorry, this text can not be used in Yarwick"));
    }
}

void SequenceWindow::BtnRevComClick()
{
    // Complementary runs the type check itself; running it here first would
    // ask the user the same question twice in a row.
    if (editorText().isEmpty()) {
        BtnSequenceEmptyClick();
        return;
    }
    BtnComplementariaClick();
    if (m_model.Kind != 'N')
        return;
    BtnReversaClick();
    AdvSmoothLabel3->setText(QStringLiteral("Reverse-Complementary"));
    AdvSmoothLabel3->show();
}

void SequenceWindow::checkOpenedText(const LoadRequest &request)
{
    // Only a file with format records is type-checked; the others are cleaned.
    if (request.content.runs.isEmpty())
        setEditorText(m_model.CleanSequence(editorText()));
    else
        TipoSecuenciaClick();
}

void SequenceWindow::handProteinFile(const QString &path, const seqfile::SequenceFileContent &content)
{
    SequenceEditorForm::handProteinFile(path, content);
    Edit6->clear();
    // The window keeps a header to save into; nothing of the protein file stays.
    ListBox1 = seqfile::SequenceFileTemplate();
}

void SequenceWindow::restoreLayoutAfterRemoval(const QString &before)
{
    m_model.ClassifySequence(before);
    if (m_model.RulerMark == 'P')
        BtnLongitudClick();
    if (m_model.GroupsMark == 'D')
        BtnDivide10Click();
}

void SequenceWindow::BitPROTEINClick()
{
    openTool(yarwick::launch::ToolWindow::Protein);
}

void SequenceWindow::showFromMain(int number)
{
    SequenceWindow *w = window(number);
    if (!w)
        return;
    w->show();
    if (platform::spanish())
        w->ButtonIDIOMAClick();
}

void SequenceWindow::showAllCascaded()
{
    for (int n = 2; n <= 5; ++n) {
        if (SequenceWindow *w = window(n)) {
            w->show();
            w->move(10 * (n - 1), 50 * (n - 1));
        }
    }
}
