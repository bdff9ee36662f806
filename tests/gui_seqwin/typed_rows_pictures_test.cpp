// Pictures of a long sequence typed into in the middle, in the main window
// and Protein 1, and of its length display, for a person to look at: written only when
// YARWICK_SCREENSHOT_DIR names a folder.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace yarwick;

namespace {

void typeInTheMiddle(editor::TextEditor &ed, const QString &letters)
{
    ed.selectRange(ed.length() / 2, 0);
    ed.widget()->ensureCursorVisible();
    QCoreApplication::processEvents();
    for (const QChar c : letters) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_A + (c.toUpper().unicode() - u'A'), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(ed.widget(), &down);
    }
    QCoreApplication::processEvents();
}

} // namespace

TEST(TypedRowsPictures, MainWindowAndProteinOneAfterTypingInTheMiddle)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "no picture folder";
    test::ScriptedMessages none;
    QString dna(1'000'000, u'A');
    for (qsizetype i = 0; i < dna.size(); ++i)
        dna[i] = QChar("ACGT"[(i * 7 + i / 13) % 4]);
    const QString protein = QStringLiteral("MKVLAAGIVGLLLAQWERTYPSDFHKC").repeated(37'000);
    for (const QSize screen : { QSize(1366, 768), QSize(800, 600) }) {
        platform::setScreenSizeOverride(screen);
        TForm1::setCommandLine({});
        root::createStartupWindows();
        Form1->resize(screen);
        Form1->show();
        Form1->setEditorText(dna);
        QCoreApplication::processEvents();
        typeInTheMiddle(Form1->editor(), QStringLiteral("gattaca"));
        Form1->grab().save(QStringLiteral("%1/typed_main_%2.png").arg(dir).arg(screen.width()));
        // The length display: hundreds of thousands of short lines, looked
        // at in the middle.
        Form1->BtnLongitudClick();
        Form1->editor().selectRange(Form1->editor().length() / 2, 0);
        Form1->editor().widget()->ensureCursorVisible();
        QCoreApplication::processEvents();
        Form1->grab().save(QStringLiteral("%1/length_main_%2.png").arg(dir).arg(screen.width()));
        TForm29 *w = TForm29::open(TForm29::Opening::Live, false);
        w->resize(screen);
        w->show();
        w->editor().setText(protein);
        QCoreApplication::processEvents();
        typeInTheMiddle(w->editor(), QStringLiteral("wwwww"));
        w->grab().save(QStringLiteral("%1/typed_protein1_%2.png").arg(dir).arg(screen.width()));
        platform::releaseAllWindows();
    }
    platform::setScreenSizeOverride({});
}
