#include "gui/protein/ProteinWindow.h"

#include "gui/platform/language.h"
#include "gui/platform/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace yarwick;

ProteinWindow::ProteinWindow(const QString &caption, QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(caption);
    auto *central = new QWidget;
    m_outer = new QVBoxLayout(central);
    setCentralWidget(central);

    m_headerRow = new QHBoxLayout;
    Cabecera = new QLabel(caption);
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Cabecera->setFont(platform::pixelFont(QStringLiteral("Tahoma"), 29));
    ButtonCERRAR = new QPushButton(QStringLiteral("Close"));
    ButtonCERRAR->setObjectName(QStringLiteral("ButtonCERRAR"));
    ButtonCERRAR->setCheckable(true);
    m_headerRow->addWidget(Cabecera, 1);
    m_headerRow->addWidget(ButtonCERRAR);
    m_outer->addLayout(m_headerRow);

    m_record = new editor::RecordPanel(editor::RecordPanel::proteinFields());
    AdvSmoothPanel1 = m_record;
    static_cast<editor::RecordFields &>(*this) = m_record->fields();
    m_outer->addWidget(AdvSmoothPanel1);

    m_editor = new editor::TextEditor(ListBox4, this);
    RichEdit1 = m_editor->widget();
    m_outer->addWidget(RichEdit1, 1);

    connect(ButtonCERRAR, &QPushButton::clicked, this, &QWidget::close);
}

ProteinWindow::~ProteinWindow() = default;

void ProteinWindow::applyProteinTexts(bool spanish, const QString &captionEn, const QString &captionEs)
{
    LabelIdioma = platform::languageFlag(spanish ? platform::Language::Spanish : platform::Language::English);
    const QString title = spanish ? captionEs : captionEn;
    setWindowTitle(title);
    Cabecera->setText(title);
    platform::applyCaptions({ { ButtonCERRAR, "Close", "Cerrar" } }, spanish);
    m_record->setLanguage(spanish);
    m_record->writePlaceholders(spanish, false);
}
