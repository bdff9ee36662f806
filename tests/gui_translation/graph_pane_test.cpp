// The translation graph window's pane on a long translation: its labelling
// commands format the pane in one pass.
#include "gui/app/Inicio_form1.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/Translationgraphic_form17.h"
#include "random_dna.h"
#include "test_responders.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace yarwick;

namespace {

QColor colourAt(QTextEdit *edit, int pos)
{
    QTextCursor c(edit->document());
    c.setPosition(pos + 1);
    return c.charFormat().foreground().color();
}

} // namespace

// Each labelling command takes the old marks off and sets the new ones as
// one change of the pane, which its layout hears of once: not once for the
// clearing and once for each mark.
TEST(GraphPane, LabellingLaysThePaneOutOnce)
{
    TForm1::setCommandLine({});
    root::createStartupWindows();
    TForm3 *t = Form3.data();
    ASSERT_TRUE(t);
    test::ScriptedMessages none;
    t->editor().setText(test::randomDna(60'000, 3));
    t->Btn1LetterCode->click();
    t->BitGraphic->click();
    QCoreApplication::processEvents();
    TForm17 *g = Form17.data();
    ASSERT_TRUE(g);
    QTextEdit *pane = g->RichEdit3;
    for (QPushButton *b : { g->BtnLabelStops, g->BtnLabelMet, g->AdvSmoothButton1 }) {
        SCOPED_TRACE(b->objectName().toStdString());
        int changes = 0;
        const auto counted = QObject::connect(pane->document(), &QTextDocument::contentsChange, [&] { ++changes; });
        b->click();
        QObject::disconnect(counted);
        EXPECT_EQ(changes, 1);
        const QString text = pane->toPlainText();
        const bool stops = b != g->BtnLabelMet;
        const bool met = b != g->BtnLabelStops;
        const int stop = int(text.lastIndexOf(u'*'));
        const int m = int(text.lastIndexOf(u'M'));
        EXPECT_EQ(colourAt(pane, stop), stops ? QColor(Qt::red) : QColor(Qt::black));
        EXPECT_EQ(colourAt(pane, m), met ? QColor(0, 128, 0) : QColor(Qt::black));
    }
    platform::releaseAllWindows();
}
