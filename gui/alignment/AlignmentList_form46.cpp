/*
 * Runs the alignment list window. A head row holds five checkable buttons, followed by a path
 * field (Edit1) and a no-wrap Courier editor for the list. Result windows feed the list through
 * appendLines or replaceText. Open, Save and openFile move the whole list to and from a ".YWA"
 * file as rich text: rtf::read parses the bytes and editor::setRichText loads them;
 * editor::richTextOf and rtf::write save them. Edit1 carries the path of the last file read or
 * written. Saving proposes a name from it, and printing puts it in the header lines. Every button
 * handler first unchecks its own button, so the toggles never stay pressed.
 */
#include "gui/alignment/AlignmentList_form46.h"

#include "core/alignment/windowrules.h"
#include "core/common/rtf.h"
#include "core/common/textfile.h"
#include "gui/alignment/alignmentwidgets.h"
#include "gui/editor/richtextdocument.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

using namespace yarwick;
namespace widgets = yarwick::alignment::widgets;

// A QPointer, so it reads null once the window object is destroyed. openWindow receives it from
// open().
QPointer<TForm46> Form46;

namespace {

// Checkable buttons, unlike the plain ones of the other windows. Each click handler must reset the
// checked state itself.
QPushButton *toggle(const char *name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    return b;
}

// No separate step for 480-pixel screens: 70 % on any screen up to 600 high.
screenfit::Fit listFit(int width, int height)
{
    // Example: on a screen 600 pixels high, a staged percent of 90 becomes 90 * 70 / 100 = 63
    // (integer division). Both button fonts drop to 6 on such a screen.
    screenfit::Fit fit = screenfit::stagedWindowFit(width, height, 80).fit;
    if (height <= 600) {
        fit.percent = fit.percent * 70 / 100;
        fit.plainButtonFont = 6;
        fit.bitmapButtonFont = 6;
    }
    return fit;
}

// Unlike the alignment and result windows, every row here gives both the English and the Spanish
// text.
constexpr CaptionText kCaptions[] = {
    { u"Cabecera", u"Alignment list (*.YWA files)", u"Lista de alineamiento (Archivos *.YWA)" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"ButtonABRIR", u"Open", u"Abrir" },
    { u"ButtonSALVAR", u"Save", u"Salvar" },
    { u"BtnPRINT", u"Print", u"Imprimir" },
    { u"BtnNew", u"New", u"Nueva" },
};

// The fit is listFit, not the plain staged fit, so small screens get the extra 70 % step.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Alignment list"),
    .spanishCaption = QStringLiteral("Lista de alineamiento"),
    .captions = kCaptions,
    .designedSize = QSize(1280, 760),
    .fit = listFit,
    // Opened maximised by the result windows and by a list file alike.
    .showing = platform::Showing::Maximized,
};

} // namespace

// Builds the head row, then the path field and the list editor, then connects the five buttons.
TForm46::TForm46(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    setObjectName(QStringLiteral("Form46"));
    Cabecera = new QLabel(QStringLiteral("Alignment list (*.YWA files)"));
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    Cabecera->setStyleSheet(platform::headerBandSheet());
    Cabecera->setFont(platform::pixelFont(QStringLiteral("Verdana"), 20, true));
    BtnNew = toggle("BtnNew", QStringLiteral("New"));
    ButtonABRIR = toggle("ButtonABRIR", QStringLiteral("Open"));
    ButtonSALVAR = toggle("ButtonSALVAR", QStringLiteral("Save"));
    BtnPRINT = toggle("BtnPRINT", QStringLiteral("Print"));
    ButtonCERRAR = toggle("ButtonCERRAR", QStringLiteral("Close"));
    auto *head = new QHBoxLayout;
    head->addWidget(Cabecera, 1);
    for (QPushButton *b : { BtnNew, ButtonABRIR, ButtonSALVAR, BtnPRINT, ButtonCERRAR })
        head->addWidget(b);
    body()->addLayout(head);

    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // m_list wraps the editor and RichEdit9 is its widget. Text calls go through m_list, and
    // document-level rich-text loads and saves go through RichEdit9.
    m_list = new editor::TextEditor(this);
    RichEdit9 = m_list->widget();
    RichEdit9->setObjectName(QStringLiteral("RichEdit9"));
    RichEdit9->setFont(platform::courierFont(13));
    // No wrapping, so each alignment row keeps its columns lined up on screen.
    RichEdit9->setLineWrapMode(QTextEdit::NoWrap);
    body()->addWidget(Edit1);
    body()->addWidget(RichEdit9, 1);
    // RPrint is owned by the window and used only as a scratch buffer for printing.
    RPrint = new QTextDocument(this);

    connect(BtnNew, &QPushButton::clicked, this, &TForm46::BtnNewClick);
    connect(ButtonABRIR, &QPushButton::clicked, this, &TForm46::ButtonABRIRClick);
    connect(ButtonSALVAR, &QPushButton::clicked, this, &TForm46::ButtonSALVARClick);
    connect(BtnPRINT, &QPushButton::clicked, this, &TForm46::BtnPRINTClick);
    // Close releases the window through the platform helper rather than hiding it.
    connect(ButtonCERRAR, &QPushButton::clicked, this, [this] { platform::releaseWindow(this); });
    const screenfit::Fit fit = startUp([this] { ButtonIDIOMAClick(); });
    // The list stays readable on small screens: never below 9 pixels.
    widgets::keepReadable(RichEdit9, fit.percent);
}

TForm46::~TForm46() = default;

void TForm46::replaceText(const QString &text)
{
    m_list->setText(text);
}

// Example: an empty list given {"x","y"} becomes "x\ny". A list holding "a" becomes "a\nx\ny". An
// empty lines list changes nothing, not even a trailing newline.
void TForm46::appendLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // Plain lines at the end, each a line of its own: a row is never read
    // as markup.
    const qsizetype end = m_list->length();
    // The insertion goes at the end through replaceRange, so the earlier text and its formatting
    // stay untouched.
    m_list->replaceRange(end, end, (m_list->isEmpty() ? QString() : QStringLiteral("\n")) + lines.join(u'\n'));
}

void TForm46::ButtonIDIOMAClick()
{
    takeLanguage();
}

// Yes clears both the path and the list, so a later Save proposes a name from an empty path. No
// only returns focus to the list.
void TForm46::BtnNewClick()
{
    BtnNew->setChecked(false);
    if (platform::ask(
            QStringLiteral("Yarwick"), QStringLiteral("The present list will be cleared"), platform::Buttons::YesNo)
        == platform::Answer::Yes) {
        Edit1->clear();
        m_list->setText(QString());
    } else {
        m_list->focus();
    }
}

// The file is read whole before anything changes. A read failure shows the path with the error,
// leaves the list and Edit1 as they were, and returns false.
bool TForm46::loadFile(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!text::readBytes(path, bytes, &error)) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("%1\n%2").arg(path, error));
        return false;
    }
    // Replaces the whole document, including any formatting, with the parsed file.
    editor::setRichText(*RichEdit9->document(), rtf::read(bytes));
    Edit1->setText(path);
    return true;
}

// Cancelling the dialog leaves everything as it is. loadFile reports its own failures, so its
// result is not checked here.
void TForm46::ButtonABRIRClick()
{
    ButtonABRIR->setChecked(false);
    platform::FileDialogRequest request;
    request.filter = platform::dialogFilter(QStringLiteral("Yarwick ANNEALING|*.YWA|All Files|*.*"));
    request.defaultSuffix = QStringLiteral("YWA");
    if (const std::optional<QString> path = platform::getOpenFileName(this, request))
        loadFile(*path);
}

// The proposed file name is derived from the current path. A write failure shows the path with the
// error and keeps the old path in Edit1. Only a successful write records the new path.
void TForm46::ButtonSALVARClick()
{
    ButtonSALVAR->setChecked(false);
    platform::FileDialogRequest request;
    request.filter = platform::dialogFilter(QStringLiteral("Yarwick ANNEALING (*.YWA)|*.YWA"));
    request.defaultSuffix = QStringLiteral("YWA");
    request.fileName = alignment::proposedListName(Edit1->text());
    const std::optional<QString> path = platform::getSaveFileName(this, request);
    if (!path)
        return;
    QString error;
    // What is saved is the rich text of the document, not the plain text that appendLines
    // inserted, so colours and fonts survive a round trip.
    if (!text::writeBytes(*path, rtf::write(editor::richTextOf(*RichEdit9->document())), &error)) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("%1\n%2").arg(*path, error));
        return;
    }
    Edit1->setText(*path);
}

// An empty list is refused before any print dialog appears.
void TForm46::BtnPRINTClick()
{
    BtnPRINT->setChecked(false);
    if (m_list->text().isEmpty()) {
        // Said before the dialog: there is nothing to choose a printer for.
        platform::inform(QStringLiteral("ALIGNMENT LIST"), QStringLiteral("The alignment list is Empty"));
        return;
    }
    // The list is split at each '\n'. listPrintLines adds its own lines built from the path.
    const QStringList lines = alignment::listPrintLines(Edit1->text(), m_list->text().split(u'\n'));
    // An indent of 0, unlike the 50 points used by the alignment result print.
    platform::fillReport(*RPrint, lines, platform::ReportStyle { platform::courierFont(13), 0 });
    platform::printDocument(this, *RPrint, QStringLiteral("Sequence 1"), QPageLayout::Portrait);
    // Emptied after printing, so the buffer never keeps the last list.
    RPrint->clear();
}

// Opens through platform::openWindow with the QPointer.
TForm46 *TForm46::open()
{
    return platform::openWindow(Form46);
}

// Reads the file before any window opens, so an unreadable file opens nothing and returns null. On
// success it fills a new window the way loadFile does.
TForm46 *TForm46::openFile(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!text::readBytes(path, bytes, &error)) {
        platform::inform(QStringLiteral("Yarwick"), QStringLiteral("%1\n%2").arg(path, error));
        return nullptr;
    }
    TForm46 *w = open();
    editor::setRichText(*w->RichEdit9->document(), rtf::read(bytes));
    w->Edit1->setText(path);
    return w;
}
