#include "gui/protein/Protein1_form29.h"

#include "gui/app/editorformat.h"

#include "core/app/sequencefile.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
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
}

void TForm29::showEvent(QShowEvent *event)
{
    ProteinWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm29::FormShow()
{
    // Every showing brings the window back to the main window's language.
    if (!Form1)
        return;
    if (Form1->LabelIdioma == QLatin1String("Es"))
        BitEspanolClick();
    else if (Form1->LabelIdioma == QLatin1String("En"))
        BitEnglishClick();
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
    LabelIdioma = spanish ? QStringLiteral("Es") : QStringLiteral("En");
    const QString title = spanish ? QStringLiteral("Proteína 1") : QStringLiteral("Protein 1");
    setWindowTitle(title);
    Cabecera->setText(title);
    ButtonCERRAR->setText(spanish ? QStringLiteral("Cerrar") : QStringLiteral("Close"));
    AdvSmoothPanel1->setTitle(spanish ? QStringLiteral("Datos de proteína") : QStringLiteral("Protein data"));
    // A field the user or a file filled keeps its text.
    auto placeholder
        = [](const QString &text, const QStringList &words) { return text.isEmpty() || words.contains(text); };
    if (placeholder(Edit1->text(), { "Name", "Nombre" }))
        Edit1->setText(spanish ? QStringLiteral("Nombre") : QStringLiteral("Name"));
    if (placeholder(Edit2->text(), { "Memo" }))
        Edit2->setText(QStringLiteral("Memo"));
    if (placeholder(ComboBox2->currentText(), { "Species", "Especie" }))
        ComboBox2->setCurrentText(spanish ? QStringLiteral("Especie") : QStringLiteral("Species"));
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
    const seqfile::SequenceFileContent &content = result.content;
    if (content.dateFromFile)
        AdvSmoothDatePicker1->setDate(content.record.date);
    Edit1->setText(content.record.name);
    Edit2->setText(content.record.memo);
    ComboBox2->setCurrentText(content.record.species);
    RichEdit1->setPlainText(content.sequenceText());
    app::applyRunsToEditor(RichEdit1, content.runs, { false, true });
    // As the window's own type check will: the decoration goes, and with a
    // rewritten text the formats go too.
    const QString clean = m_model.CleanSequence(RichEdit1->toPlainText());
    if (clean != RichEdit1->toPlainText())
        RichEdit1->setPlainText(clean);
    RichEdit1->document()->setModified(false);
}
