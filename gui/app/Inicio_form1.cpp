#include "app/Inicio_form1.h"

#include "platform/messages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace yarwick;

QPointer<TForm1> Form1;

namespace {

QStringList &commandLine()
{
    static QStringList args;
    return args;
}

// Small painted flags, so the buttons need no picture files.
QIcon flagIcon(bool spanish)
{
    QPixmap pm(32, 20);
    QPainter p(&pm);
    if (spanish) {
        p.fillRect(0, 0, 32, 20, QColor(198, 11, 30));
        p.fillRect(0, 5, 32, 10, QColor(255, 196, 0));
    } else {
        p.fillRect(0, 0, 32, 20, QColor(1, 33, 105));
        p.setPen(QPen(Qt::white, 6));
        p.drawLine(0, 0, 32, 20);
        p.drawLine(0, 20, 32, 0);
        p.fillRect(13, 0, 6, 20, Qt::white);
        p.fillRect(0, 7, 32, 6, Qt::white);
        p.fillRect(14, 0, 4, 20, QColor(200, 16, 46));
        p.fillRect(0, 8, 32, 4, QColor(200, 16, 46));
    }
    return QIcon(pm);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : SequenceEditorForm(parent)
{
    setWindowTitle(QStringLiteral("Yarwick"));
    buildMain();
}

TForm1::~TForm1() = default;

void TForm1::setCommandLine(const QStringList &arguments)
{
    commandLine() = arguments;
}

void TForm1::buildMain()
{
    Cabecera->setText(QStringLiteral("   Yarwick.23"));

    BitEspanol = makeButton(QStringLiteral("BitEspanol"), QString());
    BitEspanol->setIcon(flagIcon(true));
    BitEspanol->setToolTip(QStringLiteral("Español"));
    BitEnglish = makeButton(QStringLiteral("BitEnglish"), QString());
    BitEnglish->setIcon(flagIcon(false));
    BitEnglish->setToolTip(QStringLiteral("English"));
    headerRow()->insertWidget(0, BitEnglish);
    headerRow()->insertWidget(0, BitEspanol);

    Image1 = new QLabel(QStringLiteral("\u2B2E"));
    Image1->setObjectName(QStringLiteral("Image1"));
    headerRow()->insertWidget(2, Image1);

    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->hide();
    BtnMorvesa = makeButton(QStringLiteral("BtnMorvesa"), QString());
    BtnMorvesa->hide();

    ButtonPROCESAR = makeButton(QStringLiteral("ButtonPROCESAR"), QStringLiteral("Processing"), true);
    ButtonPROCESAR->hide();

    Btnwww = makeButton(QStringLiteral("Btnwww"), QStringLiteral("www"), true);
    ButtonGeneticCode = makeButton(QStringLiteral("ButtonGeneticCode"), QStringLiteral("Genetic code"), true);
    BtnOtherSequences = makeButton(QStringLiteral("BtnOtherSequences"), QStringLiteral("Other sequences"), true);
    BtnSeQExample = makeButton(QStringLiteral("BtnSeQExample"), QStringLiteral("Sequence Example"));
    // Order of the file row: Open, Save, Import, www, Genetic code, Other
    // sequences, then the example and Clear all.
    fileRow()->insertWidget(3, Btnwww);
    fileRow()->insertWidget(4, ButtonGeneticCode);
    fileRow()->insertWidget(5, BtnOtherSequences);
    fileRow()->insertWidget(6, BtnSeQExample);

    Panel2 = new QFrame;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    AdvSmoothLabel5 = new QLabel;
    AdvSmoothLabel5->setObjectName(QStringLiteral("AdvSmoothLabel5"));
    p2->addWidget(AdvSmoothLabel5);
    BitOPENSEQ2 = makeButton(QStringLiteral("BitOPENSEQ2"), QStringLiteral("Sequence 2"));
    BitOPENSEQ3 = makeButton(QStringLiteral("BitOPENSEQ3"), QStringLiteral("Sequence 3"));
    BitOPENSEQ4 = makeButton(QStringLiteral("BitOPENSEQ4"), QStringLiteral("Sequence 4"));
    BitOPENSEQ5 = makeButton(QStringLiteral("BitOPENSEQ5"), QStringLiteral("Sequence 5"));
    BtnAll = makeButton(QStringLiteral("BtnAll"), QStringLiteral("All sequences"));
    for (QPushButton *b : {BitOPENSEQ2, BitOPENSEQ3, BitOPENSEQ4, BitOPENSEQ5, BtnAll})
        p2->addWidget(b);
    Panel2->hide();
    fileRow()->insertWidget(6, Panel2);

    AdvSmoothLabel2 = new QLabel(QStringLiteral("Processing"));
    AdvSmoothLabel2->setObjectName(QStringLiteral("AdvSmoothLabel2"));
    rightColumn()->insertWidget(1, AdvSmoothLabel2);
    AdvSmoothLabel4 = new QLabel(QStringLiteral("_____Edit_______"));
    AdvSmoothLabel4->setObjectName(QStringLiteral("AdvSmoothLabel4"));
    AdvSmoothLabel4->hide();

    // Two menu bars in one holder, one shown at a time, so switching the
    // language never destroys a menu that other code may still hold.
    auto *holder = new QWidget;
    auto *hl = new QVBoxLayout(holder);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(0);
    MainMenu1 = new QMenuBar;
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenuEs = new QMenuBar;
    MainMenuEs->setObjectName(QStringLiteral("MainMenuEs"));
    MainMenuEs->hide();
    hl->addWidget(MainMenu1);
    hl->addWidget(MainMenuEs);
    setMenuWidget(holder);

    LabelIdioma = QStringLiteral("IDIOMA");
    ListBox1 = ListBoxOPEN = QStringList();

    connect(ButtonCERRAR, &QPushButton::clicked, this, &TForm1::ButtonCERRARClick);
}

QMenuBar *TForm1::currentMenu() const
{
    return MainMenuEs->isVisibleTo(menuWidget()) ? MainMenuEs : MainMenu1;
}

void TForm1::FormCreate()
{
    const QStringList &args = commandLine();
    if (args.size() == 1)
        Edit6->setText(args.first());
    LabelIdioma = QStringLiteral("En");
}

void TForm1::FormShow()
{
}

void TForm1::showEvent(QShowEvent *event)
{
    SequenceEditorForm::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

bool TForm1::confirmClose()
{
    if (RichEdit1->toPlainText().isEmpty() || !RichEdit1->document()->isModified())
        return true;
    const auto a = platform::ask(QStringLiteral("Yarwick"),
                                 QStringLiteral("Do you Want To Save this Sequence before you leave?"),
                                 platform::Buttons::YesNoCancel);
    if (a == platform::Answer::No)
        return true;
    if (a == platform::Answer::Cancel)
        RichEdit1->setFocus();
    return false;
}

void TForm1::ButtonCERRARClick()
{
    ButtonCERRAR->setChecked(false);
    if (confirmClose()) {
        m_closing = true;
        close();
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The title bar's close box asks the same question as the Close button.
    if (m_closing || confirmClose()) {
        m_closing = true;
        event->accept();
    } else {
        event->ignore();
    }
}
