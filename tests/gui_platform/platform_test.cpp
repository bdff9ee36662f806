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
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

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

// At 800 x 600 (43 %, fonts at their 9-pixel floor): a text's room shrinks
// as its font did, a container's and that of widgets the fit's fonts do not
// reach follow the percentage, and a container keeps what its content needs
// up to its designed width.
TEST(ScreenFitter, RoomThatIsNotATextsFollowsThePercentage)
{
    QWidget w;
    w.setFont(QFont(QStringLiteral("Verdana"), 8));
    auto *rows = new QVBoxLayout(&w);
    const auto panel = [rows](int width, const QString &caption) {
        auto *p = new QFrame;
        p->setFixedWidth(width);
        (new QVBoxLayout(p))->addWidget(new QPushButton(caption));
        rows->addWidget(p);
        return p;
    };
    QFrame *roomy = panel(300, QStringLiteral("Find"));
    QFrame *squeezed = panel(200, QStringLiteral("Select all the enzymes of the catalogue"));
    auto *caption = new QPushButton(QStringLiteral("Cut lineal"));
    caption->setMinimumWidth(200);
    QFont own = caption->font();
    own.setPixelSize(11);
    caption->setFont(own);
    rows->addWidget(caption);
    // Beside a style sheet's window, whose font does not pass to it.
    QWidget sheeted;
    sheeted.setStyleSheet(QStringLiteral("QWidget#sheeted { background: white; }"));
    sheeted.setObjectName(QStringLiteral("sheeted"));
    sheeted.setFont(QFont(QStringLiteral("Verdana"), 8));
    auto *toggle = new QPushButton(QStringLiteral("Cut"), &sheeted);
    toggle->setCheckable(true);
    toggle->setMinimumWidth(400);
    (new QVBoxLayout(&sheeted))->addWidget(toggle);

    const yarwick::screenfit::Fit fit { 43, 6, 6 };
    applyScreenFit(&w, QSize(1000, 800), fit);
    applyScreenFit(&sheeted, QSize(1000, 800), fit);
    EXPECT_EQ(QFontInfo(caption->font()).pixelSize(), 9);
    EXPECT_EQ(caption->minimumWidth(), 200 * 9 / 11);
    EXPECT_EQ(roomy->minimumWidth(), 129);
    EXPECT_EQ(roomy->maximumWidth(), 129);
    EXPECT_EQ(squeezed->minimumWidth(), std::min(squeezed->minimumSizeHint().width(), 200));
    EXPECT_GT(squeezed->minimumWidth(), 86);
    EXPECT_EQ(toggle->minimumWidth(), 172);
}

// A list in a panel the fit narrowed takes back, up to the panel's designed
// width, as much of the room a stretching neighbour has beyond its least
// width as its lines want, and gives it back when the window narrows; where
// no room stands free, or its lines show whole, it keeps the fitted width.
// A text editor beside it keeps the least width it was designed with.
TEST(ScreenFitter, AListTakesBackTheRoomItsWindowDoesNotNeed)
{
    QMainWindow w;
    auto *content = new QWidget;
    auto *columns = new QHBoxLayout(content);
    auto *map = new QFrame;
    map->setMinimumWidth(400);
    columns->addWidget(map, 1);
    auto *editor = new QTextEdit;
    editor->setMinimumWidth(200);
    columns->addWidget(editor, 1);
    auto *panel = new QFrame;
    panel->setFixedWidth(160);
    auto *list = new QListWidget;
    list->addItem(QStringLiteral("or Asp718I"));
    (new QVBoxLayout(panel))->addWidget(list);
    columns->addWidget(panel);
    w.setCentralWidget(contentScrollArea(content));
    applyScreenFit(&w, QSize(1000, 800), { 44, 0, 0 });
    // What the list needs, below the designed width.
    const int fitted = panel->maximumWidth();
    ASSERT_LT(fitted, 160);
    const int between = (fitted + 160) / 2;
    const auto settle = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    // The map keeps its fitted least width, the editor its designed one; the
    // layout's margins and spacing take the rest.
    ASSERT_LT(map->minimumWidth(), 400);
    ASSERT_LT(editor->minimumWidth(), 200);
    const int least = map->minimumWidth() + 200;
    const int around = columns->contentsMargins().left() + columns->contentsMargins().right() + 2 * columns->spacing();
    struct Case {
        const char *line;
        int windowWidth;
        int panelWidth;
    };
    const char *const longLine = "BcgI CGANNNNNNTGC/GCANNNNNNTCG and more";
    const Case cases[] = {
        { "or Bsp1286I", 800, fitted }, // the lines show whole
        { longLine, 800, 160 }, // room to spare: the designed width
        { longLine, least + around + between, between }, // what the map leaves
        { longLine, least + around + fitted - 20, fitted }, // none: the fitted width
    };
    w.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.windowWidth);
        list->item(0)->setText(QString::fromLatin1(c.line));
        w.resize(c.windowWidth, 300);
        settle();
        EXPECT_EQ(panel->width(), c.panelWidth);
        EXPECT_GE(map->width(), map->minimumWidth());
        // Room the list took never comes out of the editor's design.
        if (c.panelWidth > fitted) {
            EXPECT_GE(editor->width(), 200);
        }
    }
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
