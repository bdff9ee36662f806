// The platform layer: dialogs, screen fit, printing, window references.
#include "gui/platform/dialogs.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/fontdialog.h"
#include "gui/platform/printing.h"
#include "gui/platform/screenfitter.h"
#include "gui/platform/windows.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace yarwick::platform;

TEST(FindReplaceDialog, EmptyTextToFindIsRefused)
{
    FindReplaceDialog dlg(FindReplaceDialog::Mode::Replace);
    int finds = 0, alls = 0;
    QObject::connect(&dlg, &FindReplaceDialog::findNext, [&] { ++finds; });
    QObject::connect(&dlg, &FindReplaceDialog::replaceAll, [&] { ++alls; });
    const auto buttons = dlg.findChildren<QPushButton *>();
    auto press = [&](const QString &text) {
        for (QPushButton *b : buttons)
            if (b->text() == text)
                b->click();
    };
    press("Find Next");
    press("Replace All");
    EXPECT_EQ(finds + alls, 0);
    dlg.setFindText("GAATTC");
    press("Find Next");
    press("Replace All");
    EXPECT_EQ(finds, 1);
    EXPECT_EQ(alls, 1);
}

TEST(FontColorDialog, ChoiceKeepsStylesAndNamedColour)
{
    FontChoice in;
    in.font = QFont("Courier New", 11);
    in.font.setBold(true);
    in.font.setStrikeOut(true);
    in.color = QColor(128, 0, 128);
    FontColorDialog dlg(in);
    const FontChoice out = dlg.choice();
    EXPECT_TRUE(out.font.bold());
    EXPECT_TRUE(out.font.strikeOut());
    EXPECT_FALSE(out.font.italic());
    EXPECT_EQ(out.font.pointSize(), 11);
    EXPECT_EQ(out.color, QColor(128, 0, 128));
    EXPECT_EQ(FontColorDialog::namedColours().size(), 16);
}

TEST(ScreenFitter, ScalesOnceAndShrinksButtonFonts)
{
    QWidget w;
    auto *b = new QPushButton("Reverse", &w);
    auto *e = new QLineEdit(&w);
    QFont f = e->font();
    f.setPointSize(20);
    e->setFont(f);
    yarwick::screenfit::Fit fit { 50, 5, 4 };
    EXPECT_EQ(applyScreenFit(&w, QSize(1000, 800), fit), QSize(500, 400));
    EXPECT_EQ(e->font().pointSize(), 10);
    // 5 points would be under 7 pixels: raised to the smallest readable size.
    EXPECT_EQ(QFontInfo(b->font()).pixelSize(), 9);
    applyScreenFit(&w, QSize(1000, 800), fit);
    EXPECT_EQ(e->font().pointSize(), 10);
}

TEST(Printing, DocumentToPdf)
{
    QTemporaryDir dir;
    QTextDocument doc;
    fillReport(doc, { "Yarwick", " ", "ACGT" });
    EXPECT_EQ(doc.defaultFont().family(), "Courier New");
    const QString path = dir.filePath("r.pdf");
    ASSERT_TRUE(printDocumentToPdf(doc, path, QPageLayout::Landscape));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST(WindowReferences, ReleasedWindowLeavesANullReference)
{
    QPointer<QWidget> ref;
    QWidget *w = createCurrent(ref);
    EXPECT_EQ(ref.data(), w);
    releaseWindow(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ref.isNull());
    releaseAllWindows(); // nothing left to release twice
}

TEST(FileDialogs, FilterPairsBecomeDialogFilters)
{
    EXPECT_EQ(dialogFilter("YarwickDATA (*.YWD)|*.YWD|All Files|*.*"), "YarwickDATA (*.YWD *.ywd);;All Files (*)");
    EXPECT_EQ(dialogFilter("Lists|*.YWE;*.txt"), "Lists (*.YWE *.ywe *.txt)");
    EXPECT_EQ(dialogFilter("odd"), "");
}
