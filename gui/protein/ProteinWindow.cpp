/*
 * Builds and runs a protein sequence editing window whose buttons, captions and several behaviours
 * are set by a ProteinWindowRules value, so one class serves several protein windows. The
 * constructor registers the window's own captions, builds the header, record, command,
 * editing-column, editor and tool rows, wires each button to its handler, then fits the window to
 * the screen and sets today's date. Most editing commands check that the editor holds text, then
 * run TipoSecuenciaClick, which sets m_model.Kind ('A' for one-letter code, 'B' for three-letter
 * names, 'X' when the user must be asked) and may hand the text to the main window. ListBox1 holds
 * the file image: record fields are mirrored into it as they change, loading replaces it with a
 * file's header, and saving rebuilds it from the record, the text and the reduced runs.
 */
#include "gui/protein/ProteinWindow.h"
#include "gui/protein/proteintools.h"

#include "core/app/weblinks.h"
#include "core/common/dates.h"
#include "core/protein/cleaning.h"
#include "core/protein/example.h"
#include "core/protein/report.h"
#include "core/protein/residues.h"
#include "gui/handover/sources.h"
#include "gui/launch/launch.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/language.h"
#include "gui/platform/menus.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/screenfitter.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace yarwick;
using protein::Message;

namespace {

// The captions every protein window shares; the caption, the header, the
// clear and the methionine buttons are each window's (its rules).
constexpr CaptionText kCaptions[] = {
    { u"ButtonSALVAR", u"Save", u"Salvar" },
    { u"Btn1letter", u"1 letter code", u"Código 1 letra" },
    { u"Btn3letter", u"3 letter code", u"Código 3 letras" },
    { u"BtnAminoacid", u"Type of aminoacids", u"Tipo de aminoácidos" },
    { u"BtnAnalyze", u"Analyze protein", u"Analizar proteína" },
    { u"BitOPENDATABASE", u"Data base", u"Base de datos" },
    { u"BtnLongitud", u"Protein length", u"Longitud de secuencia" },
    { u"BtnTagStop", u"Tag stops", u"Marcar stops" },
    { u"BtnORF", u"Tag open reading frame", u"Marcar marco de lectura" },
    { u"AdvSmoothButton10", u"Font", u"Fuente de texto" },
    { u"BtnLabelOthers", u"Label other characteres", u"Marcar otros caracteres" },
    { u"DeleteOthers", u"Delete other characters", u"Eliminar otros caracteres" },
    { u"BitCompare", u"Compare", u"Comparar" },
};

// The designed size is not cut to the screen: the staged rule's further
// step does that.
editor::EditorShape proteinShape(const protein::ProteinWindowRules &rules, std::span<const CaptionText> own)
{
    // Shared captions come from kCaptions and the window's own from the span passed in; the screen
    // bound is left to the fit function rather than to the shape.
    return {
        .captions = kCaptions,
        .ownCaptions = own,
        .designedSize = QSize(1280, 810),
        .boundedToScreen = false,
        .fit =
            [percent = rules.percentAt1024x768](int width, int height) {
                // The staged rule takes the screen's width and height and the rules' percent for a
                // 1024 by 768 screen.
                const auto staged = protein::proteinWindowFit(width, height, percent);
                screenfit::Fit fit = staged.fit;
                // The two percentages multiply: a fit of 80 with a further step of 90 gives 80 *
                // 90 / 100 = 72.
                fit.percent = fit.percent * staged.further / 100;
                return fit;
            },
    };
}

// The editing column scrolls on a short screen rather than stretching the
// window past it: the panel of the other protein windows adds five buttons
// to it. Its width stays what the column's buttons need.
class ColumnScroll final : public QScrollArea {
public:
    // The column stretches to the viewport's width and height, and only a vertical bar can ever
    // appear.
    explicit ColumnScroll(QWidget *column)
    {
        setObjectName(QStringLiteral("PanelEditarScroll"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setWidget(column);
    }
    QSize minimumSizeHint() const override
    {
        // The height comes from the scroll area, not from the column, so the window may get
        // shorter than the buttons and the column scrolls instead.
        return { columnWidth(widget()->minimumSizeHint().width()), QScrollArea::minimumSizeHint().height() };
    }
    QSize sizeHint() const override
    {
        // The preferred height is the column's full height, so with room to spare no bar is
        // needed.
        return { columnWidth(widget()->sizeHint().width()), widget()->sizeHint().height() };
    }

private:
    // Takes the larger of the hint and the column's minimum width (PanelEditar sets 250), then
    // adds the bar: a hint of 200 with a 15-pixel bar gives 250 + 15 = 265.
    int columnWidth(int hint) const
    {
        // Room for the bar whether it shows or not, so that the window
        // never relays out when it comes.
        return std::max(hint, widget()->minimumWidth()) + verticalScrollBar()->sizeHint().width();
    }
};

// A button that also runs its command when the keyboard moves the focus to
// it (Tab), as a click does; a mouse click gives the focus too and must not
// run it twice.
class FocusRunFilter : public QObject {
public:
    // The filter is a child of the object passed in and is deleted with it; the button it watches
    // is that parent.
    FocusRunFilter(QObject *parent, std::function<void()> run)
        : QObject(parent)
        , m_run(std::move(run))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only Tab and Backtab count, so focus given by a mouse click, which also fires clicked,
        // does not run the command a second time.
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                m_run();
        }
        // The event is never swallowed: the button still takes the focus.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_run;
};

// The format used for tagged residues: bold, underlined, in the given colour.
QTextCharFormat tagFormat(const QColor &colour)
{
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setFontUnderline(true);
    f.setForeground(colour);
    return f;
}

// Copies each span's start and length unchanged, in order, into the editor's own span type.
QList<editing::Span> toEditorSpans(const QList<protein::Span> &spans)
{
    QList<editing::Span> out;
    out.reserve(spans.size());
    for (const auto &s : spans)
        out.append({ s.start, s.length });
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// Controls

QPushButton *ProteinWindow::commandButton(const char *name, const char *text, bool toggle)
{
    // Made inside the window: a button shown before a layout takes it would
    // otherwise flash up as a window of its own.
    auto *b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromUtf8(name));
    b->setCheckable(toggle);
    return b;
}

// The caption rows are registered before the language is set, so that setLanguage can find them.
ProteinWindow::ProteinWindow(
    const protein::ProteinWindowRules &rules, QWidget *parent, std::span<const CaptionText> ownCaptions)
    : EditorWindow(proteinShape(rules, ownCaptions), parent)
    , m_rules(rules)
{
    // The window caption serves both the title (the empty control name) and the Cabecera header
    // label.
    const QString caption = QString::fromUtf8(rules.caption);
    const QString spanishCaption = QString::fromUtf8(rules.spanishCaption);
    for (const QString &control : { QString(), QStringLiteral("Cabecera") })
        instanceCaptions().add(control, caption, spanishCaption);
    // The clear and methionine buttons take their object names from the rules, so their captions
    // are added under those same names.
    instanceCaptions().add(QString::fromUtf8(rules.clearButtonName), QString::fromUtf8(rules.clearCaption),
        QString::fromUtf8(rules.clearSpanishCaption));
    instanceCaptions().add(QString::fromUtf8(rules.tagMethioninesName), QStringLiteral("Tag methionine"),
        QStringLiteral("Marcar metioninas"));
    setLanguage(platform::Language::English);
    // Replace with nothing selected leaves the focus where it is.
    m_search = { false, 0, true, true };
    setObjectName(QString::fromUtf8(rules.className));
    setWindowTitle(QString::fromUtf8(rules.caption));
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));
    // The flag shows the language just set; applyTexts refreshes it when the language changes.
    if (rules.secondLanguageLabel)
        Label3 = platform::languageFlag(language());
    // Controls must exist before they are connected, and the date set by ButtonPANTALLAClick then
    // passes through the date handler into the file image.
    buildControls();
    connectControls();
    ButtonPANTALLAClick();
}

ProteinWindow::~ProteinWindow() = default;

void ProteinWindow::buildControls()
{
    // The window's content is one vertical stack: header, record panel, path row, command row,
    // body, with the status bar below.
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    setCentralWidget(central);

    m_headerRow = new QHBoxLayout;
    Cabecera = new QLabel(QString::fromUtf8(m_rules.caption));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Cabecera->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 29));
    // The language buttons and the example button are built in every window but shown only where
    // the rules ask.
    BitEspanol = commandButton("BitEspanol", "ES", false);
    BitEnglish = commandButton("BitEnglish", "EN", false);
    BitEspanol->setVisible(m_rules.spanishButtonShown);
    BitEnglish->setVisible(m_rules.englishButtonShown);
    BtnSeQExample = commandButton("BtnSeQExample", "Sequence Example", false);
    BtnSeQExample->setVisible(m_rules.exampleButton);
    ButtonCERRAR = commandButton("ButtonCERRAR", "Close");
    m_headerRow->addWidget(BitEspanol);
    m_headerRow->addWidget(BitEnglish);
    // The header label takes all spare width, pushing the language buttons left and the example
    // and close buttons right.
    m_headerRow->addWidget(Cabecera, 1);
    m_headerRow->addWidget(BtnSeQExample);
    m_headerRow->addWidget(ButtonCERRAR);
    outer->addLayout(m_headerRow);

    placeRecordPanel(new editor::RecordPanel(editor::RecordPanel::proteinFields()));
    // The name and species fields start with these placeholder words.
    Edit1->setText(QStringLiteral("Nombre"));
    ComboBox2->setCurrentText(QStringLiteral("Especie"));
    outer->addWidget(AdvSmoothPanel1);
    auto *dataRow = new QHBoxLayout;
    AdvLongitud = new QLabel;
    AdvLongitud->setObjectName(QStringLiteral("AdvLongitud"));
    AdvLongitud->hide();
    // The path of the file last opened or saved; read-only and hidden until a file is loaded.
    Edit3.widget = new QLineEdit;
    Edit3.widget->setObjectName(QStringLiteral("Edit3"));
    Edit3.widget->setReadOnly(true);
    Edit3.widget->hide();
    dataRow->addWidget(AdvLongitud);
    dataRow->addWidget(Edit3.widget, 1);
    // The row keeps its height while the length label and the path come and
    // go, so the editor below never jumps.
    for (QWidget *w : { static_cast<QWidget *>(AdvLongitud), static_cast<QWidget *>(Edit3.widget) }) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    outer->addLayout(dataRow);

    // Open, save, import and clear all sit left, the letter-code buttons centre, print right, with
    // stretches between.
    m_commandRow = new QHBoxLayout;
    ButtonABRIR = commandButton("ButtonABRIR", "Open");
    ButtonSALVAR = commandButton("ButtonSALVAR", "Save");
    BtnOPENtxt = commandButton("BtnOPENtxt", "Import");
    AdvSmoothToggleButton2 = commandButton("AdvSmoothToggleButton2", "Clear all");
    Btn1letter = commandButton("Btn1letter", "Display 1 letter code");
    Btn3letter = commandButton("Btn3letter", "Display 3 letter code");
    BtnPRINT = commandButton("BtnPRINT", "Print");
    for (QWidget *w : { ButtonABRIR, ButtonSALVAR, BtnOPENtxt, AdvSmoothToggleButton2 })
        m_commandRow->addWidget(w);
    m_commandRow->addStretch(1);
    m_commandRow->addWidget(Btn1letter);
    m_commandRow->addWidget(Btn3letter);
    m_commandRow->addStretch(1);
    m_commandRow->addWidget(BtnPRINT);
    outer->addLayout(m_commandRow);

    // The body holds the editing column, the editor taking all spare width, and the tools panel.
    auto *body = new QHBoxLayout;
    // The editor keeps half the window's margin on each side.
    body->setSpacing(m_rules.editorMargin / 2);
    PanelEditar = platform::colouredPanel(QStringLiteral("PanelEditar"), platform::skyBlue());
    PanelEditar->setMinimumWidth(250);
    m_editingColumn = new QVBoxLayout(PanelEditar);
    // Named by the rules so that the caption registered in the constructor for that name applies
    // to it.
    BtnClear = commandButton(m_rules.clearButtonName, "Delete Sequence", false);
    BtnLongitud = commandButton("BtnLongitud", "Display length", false);
    BtnTagStop = commandButton("BtnTagStop", "Tag stops", false);
    BtnTagMet = commandButton(m_rules.tagMethioninesName, "Tag methionines", false);
    BtnORF = commandButton("BtnORF", "Tag open reading frame", false);
    AdvSmoothButton10 = commandButton("AdvSmoothButton10", "Texto Fuente", false);
    AdvSmoothButton8 = commandButton("AdvSmoothButton8", "Find", false);
    AdvSmoothButton9 = commandButton("AdvSmoothButton9", "Replace", false);
    // The two picture buttons: groups of ten, and continuous text.
    BtnDivide10 = commandButton("BtnDivide10", "ABC\u00B7DEF", false);
    BtnContinue = commandButton("BtnContinue", "ABCDEF", false);
    BtnLabelOthers = commandButton("BtnLabelOthers", "Label other characters", false);
    DeleteOthers = commandButton("DeleteOthers", m_rules.deleteOthersCaption, false);
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(BtnDivide10);
    pictureRow->addWidget(BtnContinue);
    // The order here is the column's top-to-bottom order.
    for (QWidget *w :
        { BtnClear, BtnLongitud, BtnTagStop, BtnTagMet, BtnORF, AdvSmoothButton10, AdvSmoothButton8, AdvSmoothButton9 })
        m_editingColumn->addWidget(w);
    m_editingColumn->addLayout(pictureRow);
    m_editingColumn->addWidget(BtnLabelOthers);
    m_editingColumn->addWidget(DeleteOthers);
    m_editingColumn->addStretch(1);
    // The column goes in through ColumnScroll so a short screen scrolls it rather than growing the
    // window.
    body->addWidget(new ColumnScroll(PanelEditar));

    auto *centre = new QVBoxLayout;
    // Only plain text is accepted, so a paste brings no formatting of its own into the sequence.
    RichEdit1->setAcceptRichText(false);
    {
        // The selection stays marked while the focus is elsewhere.
        QPalette p = RichEdit1->palette();
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
        RichEdit1->setPalette(p);
    }
    // Hidden until a three-letter conversion shows it.
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFixedHeight(17);
    ProgressBar1->hide();
    centre->addWidget(RichEdit1, 1);
    centre->addWidget(ProgressBar1);
    body->addLayout(centre, 1);

    PanelProcesar = platform::colouredPanel(QStringLiteral("PanelProcesar"), platform::skyBlue());
    PanelProcesar->setMinimumWidth(238);
    auto *tools = new QVBoxLayout(PanelProcesar);
    // Each entry names the member to fill, the object name, the button text and the tooltip.
    const struct {
        QPushButton **member;
        const char *name, *text, *hint;
    } toolButtons[] = {
        { &BitCompare, "BitCompare", "Compare ", "Compare 2 proteins" },
        { &BitOPENALIGNEMENT, "BitOPENALIGNEMENT", "Align", "Align sequences" },
        { &BtnAnalyze, "BtnAnalyze", "Analyze protein", "Analyze the protein" },
        { &BitOPENDATABASE, "BitOPENDATABASE", "Data base", "Access Sequences Database" },
        { &BtnAminoacid, "BtnAminoacid", "Types of aminoacids", "Display types of aminoacids" },
        { &BitBtn1, "BitBtn1", "Nucleotide sequences", "Go to nucleotide sequences" },
    };
    for (const auto &t : toolButtons) {
        *t.member = commandButton(t.name, t.text, false);
        (*t.member)->setToolTip(QString::fromUtf8(t.hint));
        (*t.member)->setMinimumHeight(60);
        (*t.member)->setFont(platform::pixelFont(QStringLiteral("Verdana"), 13));
        // The tool windows come with their own work; until then their
        // hand-offs do not pretend to work. The database window is built.
        (*t.member)->setEnabled(*t.member == BitOPENDATABASE);
        tools->addWidget(*t.member);
    }
    // The loop above left this button disabled; it is enabled again here and shown only where the
    // rules ask.
    BitBtn1->setVisible(m_rules.nucleotideButton);
    BitBtn1->setEnabled(true); // the main window is always there
    // The orange panel of web page buttons, shown only where the rules ask.
    Panel9 = platform::colouredPanel(QStringLiteral("Panel9"), QStringLiteral("orange"));
    auto *www = new QVBoxLayout(Panel9);
    www->addWidget(new QLabel(QStringLiteral("www")));
    Button5 = commandButton("Button5", "Protein Data Bank", false);
    Button9 = commandButton("Button9", "Swiss-Model", false);
    Button10 = commandButton("Button10", "Uniprot", false);
    for (QWidget *w : { Button5, Button9, Button10 })
        www->addWidget(w);
    tools->addWidget(Panel9);
    Panel9->setVisible(m_rules.webLinks);
    tools->addStretch(1);
    body->addWidget(PanelProcesar);
    outer->addLayout(body, 1);

    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);

    buildEditorPopups();
    // The fresh file image that the record fields are mirrored into until a file is loaded.
    ListBox1 = protein::proteinDesignImage();
}

void ProteinWindow::connectControls()
{
    yarwick::protein::connectProteinTools(*this);
    // Every handler in this table takes no argument and returns nothing; the save handler returns
    // a bool and is connected apart below.
    const struct {
        QPushButton *button;
        void (ProteinWindow::*handler)();
    } clicks[] = {
        { BitEspanol, &ProteinWindow::BitEspanolClick },
        { BitEnglish, &ProteinWindow::BitEnglishClick },
        { BtnSeQExample, &ProteinWindow::BtnSeQExampleClick },
        { ButtonCERRAR, &ProteinWindow::ButtonCERRARClick },
        { ButtonABRIR, &ProteinWindow::ButtonABRIRClick },
        { AdvSmoothToggleButton2, &ProteinWindow::AdvSmoothToggleButton2Click },
        { Btn1letter, &ProteinWindow::Btn1letterClick },
        { Btn3letter, &ProteinWindow::Btn3letterClick },
        { BtnPRINT, &ProteinWindow::BtnPRINTClick },
        { BtnClear, &ProteinWindow::BtnClearClick },
        { BtnLongitud, &ProteinWindow::BtnLongitudClick },
        { BtnTagStop, &ProteinWindow::BtnTagStopClick },
        { BtnTagMet, &ProteinWindow::BtnTagMetClick },
        { BtnORF, &ProteinWindow::BtnORFClick },
        { AdvSmoothButton10, &ProteinWindow::AdvSmoothButton10Click },
        { AdvSmoothButton8, &ProteinWindow::AdvSmoothButton8Click },
        { AdvSmoothButton9, &ProteinWindow::AdvSmoothButton9Click },
        { BtnDivide10, &ProteinWindow::BtnDivide10Click },
        { BtnContinue, &ProteinWindow::BtnContinueClick },
        { BtnLabelOthers, &ProteinWindow::BtnLabelOthersClick },
        { DeleteOthers, &ProteinWindow::DeleteOthersClick },
        { BitBtn1, &ProteinWindow::BitBtn1Click },
        { BtnOPENtxt, &ProteinWindow::BtnOPENtxtClick },
        { BitOPENDATABASE, &ProteinWindow::BitOPENDATABASEClick },
        { Button5, &ProteinWindow::Button5Click },
        { Button9, &ProteinWindow::Button9Click },
        { Button10, &ProteinWindow::Button10Click },
    };
    // Each click goes straight to its handler; the clicked flag is dropped.
    for (const auto &c : clicks)
        connect(c.button, &QPushButton::clicked, this, c.handler);
    // The lambda drops the save's result.
    connect(ButtonSALVAR, &QPushButton::clicked, this, [this] { ButtonSALVARClick(); });
    // Only where the rules ask does tabbing onto the one-letter button run it; the filter dies
    // with the button.
    if (m_rules.oneLetterOnFocus)
        Btn1letter->installEventFilter(new FocusRunFilter(Btn1letter, [this] { Btn1letterClick(); }));
    // A paste arrives as one cleaned line and is checked like any new text;
    // the cleaned line replaces the text, marks and all.
    m_editor->setTypeCheck([this] {
        // The cleaned text is written first, so the type check sees the cleaned sequence, not the
        // raw paste.
        m_editor->rewrite(m_model.CleanSequence(m_editor->text()));
        TipoSecuenciaClick();
    });

    // The record fields are mirrored into the file image at once, for the
    // windows that read it between saves.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) { protein::mirrorField(ListBox1, 10, t); });
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString &t) { protein::mirrorField(ListBox1, 11, t); });
    connect(ComboBox2, &QComboBox::currentTextChanged, this,
        [this](const QString &t) { protein::mirrorField(ListBox1, 13, t); });
    connect(AdvSmoothDatePicker1, &QDateEdit::dateChanged, this, [this](QDate d) {
        // Edit4 keeps the date as short text for the image and for later loads.
        Edit4 = dates::shortDateText(d);
        protein::mirrorField(ListBox1, 8, Edit4);
    });
}

void ProteinWindow::ButtonPANTALLAClick()
{
    // The window is fitted to the screen before the date is set.
    fitToShape();
    AdvSmoothDatePicker1->setDate(QDate::currentDate());
    // Edit4 is set here too, because a picker already showing today emits no change and its
    // handler would not run.
    Edit4 = dates::shortDateText(AdvSmoothDatePicker1->date());
}

// ---------------------------------------------------------------------------
// Messages

void ProteinWindow::say(Message message, qsizetype count) const
{
    // The count is passed into the text, for messages that report how many characters were found
    // or changed.
    platform::inform(protein::messageCaption(message), protein::messageText(message, spanish(), count));
}

platform::Answer ProteinWindow::askAbout(Message message, bool withCancel) const
{
    // Cancel is offered only when asked for; otherwise the answer is Yes or No.
    return platform::ask(protein::messageCaption(message), protein::messageText(message, spanish()),
        withCancel ? platform::Buttons::YesNoCancel : platform::Buttons::YesNo);
}

bool ProteinWindow::notEmpty(Message message) const
{
    // An editor with text passes silently; an empty one shows the given message and stops the
    // caller.
    if (!m_editor->isEmpty())
        return true;
    say(message);
    return false;
}

// ---------------------------------------------------------------------------
// The nucleotide windows

void ProteinWindow::BtnOPENtxtClick()
{
    // The toggle stays down: the next click opens one more import window.
    launch::openWindow(launch::ToolWindow::Import, launch::pressed(spanish()));
    // Runs after the import window is opened.
    importOpened();
}

void ProteinWindow::BitBtn1Click()
{
    // Minimising this window leaves the main window in front.
    if (const auto &showMain = handover::entries().showMain)
        showMain();
    showMinimized();
}

// ---------------------------------------------------------------------------
// Language

void ProteinWindow::BitEspanolClick()
{
    applyTexts(true);
}

void ProteinWindow::BitEnglishClick()
{
    applyTexts(false);
}

void ProteinWindow::applyTexts(bool es)
{
    // The language is set first, so the flag and the editor texts that follow use the new one.
    setSpanish(es);
    if (m_rules.secondLanguageLabel)
        Label3 = platform::languageFlag(language());
    // Placeholder words never overwrite a name, memo or species the user
    // typed or a file filled in.
    applyEditorLanguage();
}

// ---------------------------------------------------------------------------
// Close and clears

void ProteinWindow::releaseToggles()
{
    // findChildren searches the whole tree, so checkable buttons in nested panels are released
    // too.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->isCheckable())
            b->setChecked(false);
}

void ProteinWindow::ButtonCERRARClick()
{
    ButtonCERRAR->setChecked(false);
    // Nothing to lose, so the window hides without a question.
    if (m_editor->isEmpty() || !m_editor->isModified()) {
        hide();
        return;
    }
    // Yes saves and leaves the window open, No hides it, and Cancel (or any other answer) returns
    // the focus to the editor.
    switch (askAbout(Message::SaveBeforeLeaving, true)) {
    case platform::Answer::Yes:
        // The window stays open after the save, whether it was written or not.
        ButtonSALVARClick();
        break;
    case platform::Answer::No:
        hide();
        break;
    default:
        m_editor->focus();
        break;
    }
}

void ProteinWindow::BtnClearClick()
{
    // An empty editor is left as it is, with no message.
    if (m_editor->isEmpty())
        return;
    if (askAbout(Message::WillClear) != platform::Answer::Yes) {
        m_editor->focus();
        return;
    }
    // The sequence, the path and the length label go; the record fields stay, unlike in clear all.
    ListBox1 = protein::blankedImage(ListBox1);
    ListBox4.clear();
    releaseToggles();
    Edit3 = QString();
    Edit3.widget->hide();
    AdvLongitud->clear();
    AdvLongitud->hide();
    m_editor->setText(QString());
    // Resetting the date also mirrors it into the blanked image whenever the picker's date
    // changes.
    AdvSmoothDatePicker1->setDate(QDate::currentDate());
}

void ProteinWindow::AdvSmoothToggleButton2Click()
{
    // The toggle is released whenever nothing is cleared, so it never stays down after a refusal.
    if (m_editor->isEmpty()) {
        AdvSmoothToggleButton2->setChecked(false);
        return;
    }
    if (askAbout(Message::WillClearAll) != platform::Answer::Yes) {
        AdvSmoothToggleButton2->setChecked(false);
        m_editor->focus();
        return;
    }
    // Beyond what BtnClearClick does, this also drops the kept date text and writes the
    // placeholders back into the record fields; the path box and length label are left as they
    // are.
    ListBox1 = protein::blankedImage(ListBox1);
    ListBox4.clear();
    Edit4.clear();
    // The species list stays: only the fields' texts go back to the words
    // of the window's language.
    m_record->writePlaceholders(spanish(), true);
    releaseToggles();
    m_editor->setText(QString());
    AdvSmoothDatePicker1->setDate(QDate::currentDate());
}

// ---------------------------------------------------------------------------
// Type check and foreign characters

void ProteinWindow::TipoSecuenciaClick()
{
    // ClassifySequence sets m_model.Kind, which the callers read once this returns.
    if (!notEmpty())
        return;
    const QString text = m_editor->text();
    m_model.ClassifySequence(text);
    switch (protein::typeCheck(text).action) {
    case protein::TypeCheckAction::WarnAndLabel:
        // Foreign characters are reported, then marked at once.
        say(Message::OtherCharacters);
        BtnLabelOthersClick();
        break;
    case protein::TypeCheckAction::OfferNucleotideWindow: {
        // Into the main window as if typed there: no path, no question, no
        // type check.
        const auto &toMain = handover::entries().sequenceHandOver;
        // The text moves only when the user says yes, a hand-over handler is registered and it
        // accepts the text; otherwise the text stays and is taken as one-letter code.
        if (askAbout(Message::LooksLikeNucleotides) == platform::Answer::Yes && toMain
            && toMain({ .number = 1, .text = text, .path = QString() })) {
            // Emptying the editor first lets ButtonCERRARClick hide the window without asking to
            // save.
            m_editor->setText(QString());
            ButtonCERRARClick();
        } else {
            say(Message::AssumeAlaThrGlyCys);
            m_model.Kind = 'A';
        }
        break;
    }
    default:
        break;
    }
}

void ProteinWindow::BitOPENDATABASEClick()
{
    // Only the record fields go to the database window; the sequence text does not.
    seqfile::SequenceRecord record;
    record.name = Edit1->text();
    record.memo = Edit2->text();
    record.species = ComboBox2->currentText();
    record.date = AdvSmoothDatePicker1->date();
    if (const auto &open = handover::entries().proteinDatabase)
        open(record);
}

void ProteinWindow::BtnLabelOthersClick()
{
    if (!notEmpty())
        return;
    const QString text = m_editor->text();
    // The answer picks one-letter or three-letter labelling.
    const bool oneLetter = askAbout(Message::OneLetterQuestion) == platform::Answer::Yes;
    const protein::Labelling lab = oneLetter ? protein::labelOneLetter(text) : protein::labelThreeLetter(text);
    // The text is rewritten when the labelling changed it, or for a one-letter labelling where the
    // rules say it replaces.
    if (lab.rewritten || (oneLetter && m_rules.labellingReplaces))
        m_editor->rewrite(lab.text);
    // The marks are applied after any rewrite, so their positions refer to the text now in the
    // editor.
    m_editor->formatRanges(toEditorSpans(lab.marks), tagFormat(Qt::red));
    say(lab.report, lab.count);
    // What is typed next stands out; the text itself is not touched.
    m_editor->clearSelection();
    m_editor->setTypingFormat(tagFormat(Qt::black));
}

void ProteinWindow::DeleteOthersClick()
{
    if (!notEmpty())
        return;
    TipoSecuenciaClick();
    // An 'X' result is settled by asking: yes makes it one-letter ('A'), no makes it three-letter
    // ('B') with a message saying so.
    if (m_model.Kind == 'X') {
        if (askAbout(Message::IsOneLetterProtein) == platform::Answer::Yes) {
            m_model.Kind = 'A';
        } else {
            m_model.Kind = 'B';
            say(Message::ThenThreeLetter);
        }
    }
    // The text as the check left it: a one-letter labelling upper-cased it.
    const QString text = m_editor->text();
    protein::Deletion d;
    // Only 'A' and 'B' texts are cleaned; any other kind leaves the text untouched.
    if (m_model.Kind == 'A')
        d = protein::deleteOneLetter(text, m_rules.deleteKeepsSeparator);
    else if (m_model.Kind == 'B')
        d = protein::deleteThreeLetter(text);
    else
        return;
    m_editor->rewrite(d.text);
    say(d.report, d.count);
}

void ProteinWindow::BtnContinueClick()
{
    const QString text = m_editor->text();
    // The text is rewritten only when a continuous form comes back; there is no emptiness check or
    // type check first.
    if (const auto t = protein::continuousText(text, protein::continuousKind(text, m_model.Kind)))
        m_editor->rewrite(*t);
}

// ---------------------------------------------------------------------------
// Display transforms

void ProteinWindow::Btn1letterClick()
{
    if (!notEmpty()) {
        // The toggle is released when there is nothing to convert.
        Btn1letter->setChecked(false);
        return;
    }
    Btn3letter->setChecked(false);
    AdvLongitud->clear();
    AdvLongitud->show();
    TipoSecuenciaClick();
    // Only three-letter text is converted; one-letter text is already in the wanted form.
    if (m_model.Kind != 'B')
        return;
    const QString one = protein::toOneLetter(protein::residuesOf(m_editor->text(), 'B'));
    // An empty result leaves the text as it was rather than blanking the editor.
    if (!one.isEmpty())
        m_editor->rewrite(one);
}

void ProteinWindow::Btn3letterClick()
{
    if (!notEmpty()) {
        Btn3letter->setChecked(false);
        return;
    }
    AdvLongitud->clear();
    AdvLongitud->show();
    Btn1letter->setChecked(false);
    TipoSecuenciaClick();
    // Only one-letter text is converted to names.
    if (m_model.Kind != 'A')
        return;
    ProgressBar1->show();
    // The bar marks 25 before the conversion and 90 after it, then is hidden.
    ProgressBar1->setValue(25);
    const QString names = protein::toThreeLetter(m_editor->text());
    ProgressBar1->setValue(90);
    // Text forced to one-letter code may hold no residue at all: the editor
    // keeps it rather than going blank.
    if (!names.isEmpty())
        m_editor->rewrite(names);
    ProgressBar1->hide();
}

void ProteinWindow::BtnDivide10Click()
{
    if (!notEmpty())
        return;
    TipoSecuenciaClick();
    // Groups are made only when a grouped form comes back; the rules decide the grouping of
    // one-letter text.
    if (const auto t = protein::groupedText(m_editor->text(), m_model.Kind, m_rules.oneLetterGroups)) {
        m_editor->rewrite(*t);
        m_editor->caretToStart();
    }
}

void ProteinWindow::BtnLongitudClick()
{
    if (!notEmpty())
        return;
    TipoSecuenciaClick();
    // Kinds other than 'A' and 'B' produce no listing.
    if (m_model.Kind == 'A')
        ButtonLongitud1LetraClick();
    else if (m_model.Kind == 'B')
        ButtonLongitud3LetraClick();
}

void ProteinWindow::ButtonLongitud1LetraClick()
{
    if (!notEmpty(Message::EmptyListing))
        return;
    AdvLongitud->clear();
    AdvLongitud->show();
    // Checked again here, so this listing may also be called on its own.
    TipoSecuenciaClick();
    if (m_model.Kind != 'A')
        return;
    // The bare letters give both the listing and the length label.
    const QString letters = protein::residuesOf(m_editor->text(), 'A');
    m_editor->rewrite(protein::oneLetterListing(letters, m_rules.listingEnd));
    m_editor->caretToStart();
    AdvLongitud->setText(protein::oneLetterLengthLabel(letters));
}

void ProteinWindow::ButtonLongitud3LetraClick()
{
    if (!notEmpty(Message::EmptyListing))
        return;
    AdvLongitud->clear();
    AdvLongitud->show();
    // Kind is not checked again here: it is whatever the last type check left, as BtnLongitudClick
    // sets it just before the call.
    if (m_model.Kind != 'B')
        return;
    const QString names = protein::residuesOf(m_editor->text(), 'B');
    // The label is built from the bare names before the listing replaces the text.
    AdvLongitud->setText(protein::threeLetterLengthLabel(names));
    m_editor->rewrite(protein::threeLetterListing(names, m_rules.listingEnd));
    // Leaves the caret at position 1 with no selection.
    m_editor->selectRange(1, 0);
}

void ProteinWindow::tagFrom(QChar what, qsizetype width, Qt::CaseSensitivity cs, const QColor &colour, Message none)
{
    const QString text = m_editor->text();
    // Where the rules ask, the search starts at the end of the selection, otherwise at the start
    // of the text.
    const qsizetype from = m_rules.tagFromCaret ? m_editor->selectionEnd() : 0;
    // Hits are found in the slice and moved back into whole-text positions: a hit at 5 in a slice
    // starting at 40 is tagged at 45.
    QList<protein::Span> hits = protein::tagHits(QStringView(text).mid(from), what, width, cs);
    for (auto &h : hits)
        h.start += from;
    m_editor->formatRanges(toEditorSpans(hits), tagFormat(colour));
    m_editor->caretToStart();
    // The message is shown only when nothing was tagged.
    if (hits.isEmpty())
        say(none);
}

void ProteinWindow::BtnTagMetClick()
{
    if (!notEmpty())
        return;
    TipoSecuenciaClick();
    // The type check may have moved the text to the main window: there is
    // nothing left to tag and nothing to report.
    if (m_editor->text().isEmpty())
        return;
    // The case-sensitive "Met" decides the width: 3 for three-letter names, 1 for one-letter code;
    // the tag search itself ignores case.
    const bool names = m_editor->text().contains(QStringLiteral("Met"));
    tagFrom(u'M', names ? 3 : 1, Qt::CaseInsensitive, QColor(0, 128, 0), Message::NoMethionine);
}

void ProteinWindow::BtnTagStopClick()
{
    if (!notEmpty())
        return;
    TipoSecuenciaClick();
    // Only one-letter and three-letter text is searched for stops.
    if (m_model.Kind != 'A' && m_model.Kind != 'B')
        return;
    // Stops are tagged in red and case-sensitively, three characters wide for three-letter text.
    tagFrom(u'*', m_model.Kind == 'B' ? 3 : 1, Qt::CaseSensitive, Qt::red, Message::NoStop);
}

void ProteinWindow::BtnORFClick()
{
    if (!notEmpty())
        return;
    TipoSecuenciaClick();
    if (m_model.Kind != 'A' && m_model.Kind != 'B')
        return;
    const QString residues = protein::residuesOf(m_editor->text(), m_model.Kind);
    const auto orf = protein::longestOpenReadingFrame(residues);
    // With no open reading frame the text is left as it was.
    if (!orf) {
        say(Message::NoOpenReadingFrame);
        return;
    }
    // The cleaned sequence replaces the text, so the old text's tags go even
    // where its letters stay.
    m_editor->rewrite(residues);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    // The span indexes into the cleaned residues just written, so it lines up with the editor's
    // text.
    m_editor->formatRanges({ { orf->start, orf->length } }, underline);
    // The caret goes to the frame's start, with nothing selected.
    m_editor->selectRange(orf->start, 0);
}

void ProteinWindow::BtnSeQExampleClick()
{
    // The example replaces the text without a question or a type check.
    m_editor->rewrite(protein::exampleProteinText());
}

// ---------------------------------------------------------------------------
// Protein file

void ProteinWindow::loadProteinFile(const protein::ProteinFileContent &content, const QString &path)
{
    fileCommandStarted();
    // The open button is released once the file is in.
    ButtonABRIR->setChecked(false);
    Edit3 = path;
    Edit3.widget->show();
    const auto &file = content.file;
    // The image is replaced before the date and record change, so the field handlers mirror into
    // the loaded header rather than the old one.
    ListBox1 = file.header;
    if (file.dateFromFile)
        AdvSmoothDatePicker1->setDate(file.record.date);
    // A date read from the file keeps its text as the file wrote it; otherwise the picker's date
    // is used.
    Edit4 = file.dateFromFile ? dates::dateTextAsKept(file.dateText, file.record.date)
                              : dates::shortDateText(AdvSmoothDatePicker1->date());
    m_record->showRecord(file.record);
    // A new file starts from its own runs: those of an earlier sequence
    // would be written into it by the next save.
    m_editor->setText(QString());
    m_editor->setText(content.sequence);
    // The file's runs become the editor's run list and are applied to the new text.
    m_editor->setRunList(content.runs);
    m_editor->applyRuns(content.runs, { false, true });
    m_editor->caretToStart();
    // Typing after the load starts from a plain format, not from the last applied run.
    m_editor->setTypingFormat(QTextCharFormat());
    // Marked unmodified so closing straight after a load hides without asking.
    m_editor->setModified(false);
    // A loaded protein is checked like any new text.
    TipoSecuenciaClick();
}

void ProteinWindow::ButtonABRIRClick()
{
    const auto path = askOpenPath();
    // Released whether or not a path was chosen.
    ButtonABRIR->setChecked(false);
    if (!path)
        return;
    // The whole file is read and checked before anything in the window changes.
    const auto result = protein::readProteinFile(*path, QDate::currentDate());
    if (!result.ok()) {
        // A read error leaves the window unchanged.
        showReadError(*path, result.error, result.detail);
        return;
    }
    loadProteinFile(result.content, *path);
}

void ProteinWindow::SaveDialog1CanClose()
{
    // The reduced runs replace the editor's own list, so the list and the saved file agree.
    const auto runs = seqfile::reduceRuns(m_editor->runList());
    m_editor->setRunList(runs);
    // The rules decide whether the vector line is written blank.
    ListBox1 = protein::proteinSaveImage(m_record->record(), m_editor->text(), runs, m_rules.vectorLineBlank);
}

bool ProteinWindow::ButtonSALVARClick()
{
    // The suggested file name comes from the current path and the name field.
    const auto path = askSavePath(protein::saveDialogName(Edit3, Edit1->text()));
    fileCommandStarted();
    ButtonSALVAR->setChecked(false);
    // Returns false on cancel or a failed write; the path box changes only after a successful
    // write.
    if (!path)
        return false;
    SaveDialog1CanClose();
    if (!writeImage(*path))
        return false;
    Edit3 = *path;
    return true;
}

// ---------------------------------------------------------------------------
// Font, find and replace, clipboard, print

void ProteinWindow::AdvSmoothButton10Click()
{
    // A selection as long as the protein starts the run list afresh. The
    // protein's length comes from the text as it stands now, not from
    // whatever the last check saw.
    const QString text = m_editor->text();
    // A fresh model is used, so m_model's Kind is left as the last check set it.
    ClaseSecuencia now;
    now.ClassifySequence(text);
    // One-letter and three-letter text counts residues; any other text counts the cleaned
    // characters.
    const qsizetype length = (now.Kind == 'A' || now.Kind == 'B') ? protein::residuesOf(text, now.Kind).size()
                                                                  : now.CleanSequence(text).size();
    m_editor->chooseFont(this, length);
}

void ProteinWindow::openSearch(bool replace)
{
    // The dialog is taken before the emptiness check, which can still stop the search.
    platform::FindReplaceDialog *dialog = searchDialog(replace);
    if (!notEmpty())
        return;
    TipoSecuenciaClick();
    m_editor->caretToStart();
    // A warning is shown when the text holds the group separator, since it may stand between the
    // letters being searched for.
    if (m_editor->text().contains(QChar(protein::kGroupSeparator)))
        say(replace ? Message::DotsMayHideReplace : Message::DotsMayHideFind);
    // The dialog opens with no search text filled in.
    showSearchDialog(dialog, QString());
}

void ProteinWindow::AdvSmoothButton8Click()
{
    openSearch(false);
}

void ProteinWindow::AdvSmoothButton9Click()
{
    openSearch(true);
}

void ProteinWindow::BtnPRINTClick()
{
    // The printed date comes from the picker, not from Edit4.
    const protein::ReportFields fields { Edit1->text(), ComboBox2->currentText(),
        dates::shortDateText(AdvSmoothDatePicker1->date()), Edit2->text(), Edit3 };
    const QStringList lines = protein::reportLines(m_rules.report, fields, seqfile::editorLines(m_editor->text()));
    // Only the ProteinOne report style is printed indented, by 50; every other style by 0.
    const bool indented = m_rules.report == protein::ReportStyle::ProteinOne;
    printReport(lines, indented ? 50.0 : 0.0, protein::reportTitle(m_rules.report));
    BtnPRINT->setChecked(false);
}

// ---------------------------------------------------------------------------
// Web pages

namespace {
void openPage(weblinks::Page page)
{
    const QUrl url = weblinks::pageUrl(page);
    // An invalid address opens nothing and shows no message.
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
} // namespace

void ProteinWindow::Button5Click()
{
    // Opens the protein structures page.
    openPage(weblinks::Page::ProteinStructures);
}

void ProteinWindow::Button9Click()
{
    // Opens the homology modelling page.
    openPage(weblinks::Page::HomologyModelling);
}

void ProteinWindow::Button10Click()
{
    // Opens the protein sequences page.
    openPage(weblinks::Page::ProteinSequences);
}
