// Sequence 1 to 5 and Protein 1 to 5 read through the hand-over service, as
// every tool window reads them.
#include "gui/app/Inicio_form1.h"
#include "gui/editor/texteditor.h"
#include "gui/handover/sources.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein4_form53.h"
#include "gui/root/startup.h"
#include "gui/seqwin/SequenceWindow.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace yarwick;

TEST(HandoverSources, SequencesAndProteinsAsValues)
{
    // Empty command line, then the startup windows, then the main window's create step. The other
    // tests here use the same order before they touch any window.
    TForm1::setCommandLine({});
    root::createStartupWindows();
    Form1->FormCreate();
    Form1->editor().setText(QStringLiteral("ACGT"));
    Form1->Edit6->setText(QStringLiteral("/tmp/one.ywk"));
    SequenceWindow::window(3)->editor().setText(QStringLiteral("GGCC"));
    Form53->editor().setText(QStringLiteral("MKV"));

    const handover::SequenceValue one = handover::sequence(1);
    EXPECT_TRUE(one.available);
    EXPECT_EQ(one.text, QStringLiteral("ACGT"));
    EXPECT_EQ(one.path, QStringLiteral("/tmp/one.ywk"));
    EXPECT_EQ(handover::sequence(3).text, QStringLiteral("GGCC"));
    EXPECT_TRUE(handover::sequence(2).available);
    EXPECT_EQ(handover::protein(4).text, QStringLiteral("MKV"));
    EXPECT_TRUE(handover::protein(1).available);

    // 0, 6 and -1 lie outside the numbers 1 to 5, so neither service may report a window for them.
    for (const int outside : { 0, 6, -1 }) {
        EXPECT_FALSE(handover::sequence(outside).available) << outside;
        EXPECT_FALSE(handover::protein(outside).available) << outside;
    }

    // A released window reads as unavailable, never as a dangling pointer.
    delete Form53.data();
    EXPECT_FALSE(handover::protein(4).available);
}
