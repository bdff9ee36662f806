#include "gui/protein/Protein1_form29.h"

#include "core/app/sequencefile.h"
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
