#include "gui/seqwin/SequenceWindow.h"

#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/restriction/Restriction_form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    connect(BitOPENRESTRICTION, &QPushButton::clicked, this,
        [this] { TForm2::openNew(LabelIdioma == QLatin1String("Es")); });
    yarwick::platform::whenShown(this, [this] { FormShow(); });
}

SequenceWindow::~SequenceWindow() = default;

void SequenceWindow::FormCreate()
{
    // The main window selected the program's language in its own creation
    // step, which runs before this one.
    LabelIdioma = yarwick::platform::languageFlag(yarwick::platform::language());
}

void SequenceWindow::FormShow()
{
    ButtonIDIOMAClick();
}

void SequenceWindow::ButtonCERRARClick()
{
    close();
}

void SequenceWindow::ButtonIDIOMAClick()
{
    yarwick::platform::followLanguage([this](bool spanish) { applyTexts(spanish); });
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
    // The Spanish texts leave the two-sequences caption as it is.
    applyEditorTexts({
        { BitOPENTRANSLATION, "Translation-ORF", "Traducción" },
        { BitOPENPRIMERS, "Primers", "Cebadores" },
        { BitOPENDATABASE, "Sequences database", "Base de datos" },
        { BitOPENDRAW, "Draw vector", "Dibujar vectores" },
        { BitCompare, "Two sequences", nullptr },
    });
}

void SequenceWindow::TipoSecuenciaClick()
{
    const QString raw = editorText();
    if (!raw.isEmpty())
        classifyEditorText(raw);
}
