#include "gui/seqwin/SequenceWindow.h"

#include "gui/app/Inicio_form1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>

SequenceWindow::SequenceWindow(int number, const QString &caption, QWidget *parent)
    : SequenceEditorForm(parent)
    , m_number(number)
{
    setWindowTitle(caption);
    Cabecera->setText(QStringLiteral("Sequence %1").arg(number));
    // The path field stays hidden until a file is opened.
    Edit6->hide();
    LabelIdioma = QStringLiteral("Idioma");
    connect(ButtonCERRAR, &QPushButton::clicked, this, &SequenceWindow::ButtonCERRARClick);
}

SequenceWindow::~SequenceWindow() = default;

void SequenceWindow::FormCreate()
{
    // The main window selected its language in its own creation step, which
    // runs before this one.
    if (Form1)
        LabelIdioma = Form1->LabelIdioma;
}

void SequenceWindow::FormShow()
{
    ButtonIDIOMAClick();
}

void SequenceWindow::showEvent(QShowEvent *event)
{
    SequenceEditorForm::showEvent(event);
    // A restore from the window system is no new showing of the window.
    if (!event->spontaneous())
        FormShow();
}

void SequenceWindow::ButtonCERRARClick()
{
    close();
}

void SequenceWindow::ButtonIDIOMAClick()
{
    if (!Form1)
        return;
    if (Form1->LabelIdioma == QLatin1String("Es"))
        applyTexts(true);
    else if (Form1->LabelIdioma == QLatin1String("En"))
        applyTexts(false);
}

void SequenceWindow::applyTexts(bool spanish)
{
    LabelIdioma = spanish ? QStringLiteral("Es") : QStringLiteral("En");
    if (spanish) {
        // English texts never write the caption or the header back.
        const QString title = QStringLiteral("Secuencia %1").arg(m_number);
        setWindowTitle(title);
        Cabecera->setText(title);
    }
    struct Text {
        QPushButton *button;
        const char *en;
        const char *es;
    };
    const Text texts[] = {
        { ButtonCERRAR, "Close", "Cerrar" },
        { ButtonABRIR, "Open", "Abrir" },
        { ButtonSALVAR, "Save", "Salvar" },
        { BtnOPENtxt, "Import", "Importar" },
        { BtnClear, "Delete sequence", "Borrar secuencia" },
        { BotonAnalyzeSequence, "Sequence analysis", "Analizar secuencia" },
        { BtnLongitud, "Display length", "Longitud de secuencia" },
        { BtnRevCom, "Reverse-complementary", "Reversa y Complementaria" },
        { BtnReversa, "Reverse", "Reversa" },
        { BtnComplementaria, "Complementary", "Complementaria" },
        { BotonFont, "Font", "Fuente" },
        { AdvSmoothButton8, "Find", "Buscar" },
        { AdvSmoothButton9, "Replace", "Reemplazar" },
        { BotonMayus, "CAPITAL", "MAYÚSCULAS" },
        { BotonMinus, "Small", "Minúsculas" },
        { BotonEncontrarRepeticiones, "Find repetitions", "Encontrar repeticiones" },
        { BtnUndo, "Undo", "Deshacer" },
        { BtnPRINT, "Print", "Imprimir" },
        { BitOPENTRANSLATION, "Translation-ORF", "Traducción" },
        { BitOPENRESTRICTION, "Restriction", "Restricción" },
        { BitOPENPRIMERS, "Primers", "Cebadores" },
        { BitOPENALIGNEMENT, "Align", "Alineamiento" },
        { BitOPENContig, "Contig", "Concatenación" },
        { BitOPENDATABASE, "Sequences database", "Base de datos" },
        { BitOPENDRAW, "Draw vector", "Dibujar vectores" },
        { BitPROTEIN, "Protein", "Proteínas" },
    };
    for (const Text &t : texts)
        t.button->setText(QString::fromUtf8(spanish ? t.es : t.en));
    if (!spanish)
        BitCompare->setText(QStringLiteral("Two sequences"));
    AdvSmoothPanel1->setTitle(spanish ? QStringLiteral("Datos de secuencia") : QStringLiteral("Sequence data"));
    writePlaceholders(false);
}

void SequenceWindow::TipoSecuenciaClick()
{
    const QString raw = editorText();
    if (raw.isEmpty())
        return;
    setEditorText(m_model.CleanSequence(raw));
    m_model.ClassifySequence(raw);
    if (m_model.Kind == 'N') {
        AdvSmoothLabel3->show();
        const bool dna = m_model.NucleicAcidMark == '1';
        setStatusPanel(0,
            dna ? tr2(QStringLiteral("DNA"), QStringLiteral("ADN"))
                : tr2(QStringLiteral("RNA"), QStringLiteral("ARN")));
    }
}
