#include "gui/protein/Protein1_form29.h"

#include "core/app/sequencefile.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

QPointer<TForm29> Form29;

TForm29::TForm29(QWidget *parent)
    : ProteinWindow(QStringLiteral("Protein 1"), parent)
{
    Edit1->setText(QStringLiteral("Nombre"));
    ComboBox2->setCurrentText(QStringLiteral("Especie"));
    BitEspanol = new QPushButton(QStringLiteral("ES"));
    BitEspanol->setObjectName(QStringLiteral("BitEspanol"));
    BitEnglish = new QPushButton(QStringLiteral("EN"));
    BitEnglish->setObjectName(QStringLiteral("BitEnglish"));
    headerRow()->insertWidget(0, BitEnglish);
    headerRow()->insertWidget(0, BitEspanol);
    connect(BitEspanol, &QPushButton::clicked, this, &TForm29::BitEspanolClick);
    connect(BitEnglish, &QPushButton::clicked, this, &TForm29::BitEnglishClick);
    yarwick::platform::whenShown(this, [this] { FormShow(); });
}

void TForm29::FormShow()
{
    // Every showing brings the window back to the program's language.
    yarwick::platform::followLanguage([this](bool spanish) { applyTexts(spanish); });
}

void TForm29::BitEspanolClick()
{
    applyTexts(true);
}

void TForm29::BitEnglishClick()
{
    applyTexts(false);
}

void TForm29::applyTexts(bool spanish)
{
    applyProteinTexts(spanish, QStringLiteral("Protein 1"), QString::fromUtf8("Proteína 1"));
}

void TForm29::FuncionImportarDesdeNucleotidos()
{
    using namespace yarwick;
    const auto result = seqfile::parseSequenceFile(ListBox1, QDate::currentDate());
    if (!result.ok()) {
        const bool es = LabelIdioma == QLatin1String("Es");
        platform::inform(QStringLiteral("Yarwick"),
            (es ? QStringLiteral("%1 no es un archivo YWK completo.")
                : QStringLiteral("%1 is not a complete YWK file."))
                .arg(Edit3));
        return;
    }
    FuncionImportarDesdeNucleotidos(result.content);
}

void TForm29::FuncionImportarDesdeNucleotidos(const yarwick::seqfile::SequenceFileContent &content)
{
    using namespace yarwick;
    ListBox1 = content.header;
    if (content.dateFromFile)
        AdvSmoothDatePicker1->setDate(content.record.date);
    recordPanel().showRecord(content.record);
    // A new text starts from plain characters, whatever the editor held.
    editor().setText(QString());
    editor().setText(content.sequenceText());
    editor().applyRuns(content.runs, { false, true });
    // As the window's own type check will: the decoration goes, and with a
    // rewritten text the formats go too.
    editor().setText(m_model.CleanSequence(editor().text()));
    RichEdit1->document()->setModified(false);
}

void TForm29::TipoSecuenciaClick()
{
    using namespace yarwick;
    const bool es = LabelIdioma == QLatin1String("Es");
    const QString caption = QStringLiteral("Yarwick");
    const QString text = editor().text();
    if (text.isEmpty()) {
        platform::inform(caption,
            es ? QString::fromUtf8("La secuencia está vacía; cargue, escriba o pegue una secuencia de aminoácidos")
               : QStringLiteral("The sequence is empty. Load, write or paste one sequence"));
        return;
    }
    m_model.ClassifySequence(text);
    if (m_model.Kind == 'X') {
        platform::inform(caption,
            es ? QString::fromUtf8("Yarwick detecta que el texto contiene caracteres en minúsculas o que no pertenecen "
                                   "a un ácido nucleico o a una proteína. ¿Quiere marcar caracteres diferentes de "
                                   "aminoácidos?")
               : QStringLiteral("Yarwick detected that the text contains characters that may be small letters or "
                                "that they are not nucleotides or aminoacids. Do you want to label other characters "
                                "than aminoacids?"));
    } else if (m_model.Kind == 'N') {
        const auto answer = platform::ask(caption,
            es ? QString::fromUtf8(
                "Yarwick detecta que la secuencia parece de nucleotidos. ¿Quiere abrir la aplicación "
                "de ácidos nucléicos?")
               : QStringLiteral("Yarwick detected that the sequence looks like nucleotides. Do you want to open the "
                                "application of DNA/RNA?"),
            platform::Buttons::YesNo);
        if (answer == platform::Answer::Yes && Form1) {
            Form1->show();
            Form1->setEditorText(text);
            editor().setText(QString());
            close();
        } else {
            platform::inform(caption,
                es ? QString::fromUtf8("Entonces, esta aplicación asume que A=Ala, T=Thr, G=Gly y C=Cys")
                   : QStringLiteral("Then, this application assumes that A=Ala, T=Thr, G=Gly and C=Cys"));
            m_model.Kind = 'A';
        }
    }
}
