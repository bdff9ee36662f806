// The RFLP window's two sequence editors and its result text as a user
// meets them: the clipboard menus and keys of each editor in both
// languages, the fixed-width result, and a pair too long to align.
#include "core/alignment/globalalignment.h"
#include "gui/handover/sources.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/rflp/Rflp_form39.h"
#include "test_responders.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

using namespace yarwick;

namespace {

class RflpEditing : public ::testing::Test {
protected:
    RflpEditing()
    {
        platform::setLanguage(platform::Language::English);
        w.show();
        QApplication::setActiveWindow(&w);
    }
    ~RflpEditing() override { platform::setLanguage(platform::Language::English); }

    // A right-click on the editor: the menu that opens, with its entry of
    // the given text chosen, as a user chooses it (the menu closes, then the
    // entry runs).
    static QMenu *chooseFromPopup(QTextEdit *editor, const QString &entry)
    {
        QMenu *shown = nullptr;
        QTimer::singleShot(0, editor, [&shown, entry] {
            shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!shown)
                return;
            QAction *chosen = nullptr;
            for (QAction *a : shown->actions())
                if (a->text() == entry)
                    chosen = a;
            shown->close();
            if (chosen)
                chosen->trigger();
        });
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor->viewport()->mapToGlobal(at));
        QApplication::sendEvent(editor->viewport(), &event);
        return shown;
    }

    static void select(QTextEdit *editor, int from, int to)
    {
        // A popup that closed leaves no window active on this platform.
        QApplication::setActiveWindow(editor->window());
        editor->setFocus();
        QTextCursor c(editor->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        editor->setTextCursor(c);
    }

    static QStringList texts(const QMenu *menu)
    {
        QStringList out;
        for (const QAction *a : menu->actions())
            out << a->text();
        return out;
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

    test::ScriptedMessages messages;
    TForm39 w;
};

} // namespace

// Each editor's own menu acts on its own editor; in Spanish both editors
// show the Spanish entries, each still acting on the editor it was opened
// for.
TEST_F(RflpEditing, EachEditorsPopupActsOnItsEditorInBothLanguages)
{
    w.RichEdit1->setPlainText(QStringLiteral("AAAACCCC"));
    w.RichEdit2->setPlainText(QStringLiteral("GGGGTTTT"));
    const struct {
        QMenu *menu;
        QStringList names;
    } menus[] = {
        { w.PopupMenu1, { "Cut3", "Copy3", "Paste3", "SelectAll3" } },
        { w.PopupMenu2, { "Cut2", "Copy2", "Paste2", "SelectAll2" } },
    };
    const QKeySequence keys[] = { QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll };
    for (const auto &m : menus) {
        ASSERT_NE(m.menu, nullptr);
        EXPECT_EQ(texts(m.menu), QStringList({ "Cut", "Copy", "Paste", "Select All" }));
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(m.menu->actions().at(k)->objectName(), m.names[k]);
            EXPECT_EQ(m.menu->actions().at(k)->shortcut(), keys[k]);
        }
    }

    const struct {
        bool spanish;
        QTextEdit *editor;
        int from, to;
        const char *entry;
        QMenu *expected;
        const char *copied;
    } rows[] = {
        { false, w.RichEdit2, 0, 4, "Copy", w.PopupMenu2, "GGGG" },
        { false, w.RichEdit1, 4, 8, "Copy", w.PopupMenu1, "CCCC" },
        { true, w.RichEdit2, 4, 8, "Copiar", w.PopupMenu1Es, "TTTT" },
        { true, w.RichEdit1, 0, 4, "Copiar", w.PopupMenu1Es, "AAAA" },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.copied);
        if (r.spanish && !w.inSpanish()) {
            platform::setLanguage(platform::Language::Spanish);
            w.ButtonIDIOMAClick();
            EXPECT_EQ(texts(w.PopupMenu1Es), QStringList({ "Cortar", "Copiar", "Pegar", "Seleccionar todo" }));
        }
        QGuiApplication::clipboard()->clear();
        select(r.editor, r.from, r.to);
        EXPECT_EQ(chooseFromPopup(r.editor, QString::fromUtf8(r.entry)), r.expected);
        EXPECT_EQ(clipboard(), QString::fromUtf8(r.copied));
    }

    // A's Select All needs A's focus; B's takes the focus.
    select(w.RichEdit2, 0, 0);
    EXPECT_EQ(chooseFromPopup(w.RichEdit2, QStringLiteral("Seleccionar todo")), w.PopupMenu1Es);
    EXPECT_EQ(w.RichEdit2->textCursor().selectedText(), QStringLiteral("GGGGTTTT"));
    w.RichEdit1->setTextCursor(QTextCursor(w.RichEdit1->document()));
    QApplication::setActiveWindow(&w);
    w.PopupMenu1->findChild<QAction *>(QStringLiteral("SelectAll3"))->trigger();
    EXPECT_FALSE(w.RichEdit1->textCursor().hasSelection()) << "A's Select All without A's focus";
    w.RichEdit1->setFocus();
    w.PopupMenu2->findChild<QAction *>(QStringLiteral("SelectAll2"))->trigger();
    EXPECT_TRUE(w.RichEdit2->hasFocus());
    EXPECT_EQ(w.RichEdit2->textCursor().selectedText(), QStringLiteral("GGGGTTTT"));
    // Cut acts only in the focused editor.
    select(w.RichEdit1, 0, 4);
    w.PopupMenu2->findChild<QAction *>(QStringLiteral("Cut2"))->trigger();
    EXPECT_EQ(w.RichEdit2->toPlainText(), QStringLiteral("GGGGTTTT"));
    w.PopupMenu1->findChild<QAction *>(QStringLiteral("Cut3"))->trigger();
    EXPECT_EQ(w.RichEdit1->toPlainText(), QStringLiteral("CCCC"));
}

// Ctrl+V in B pastes into B, runs only B's type check and leaves B wholly in
// "Courier New" (its colours kept) with the caret at the start; Paste from
// either menu pastes into whichever editor has the focus.
TEST_F(RflpEditing, PasteRunsTheSidesCheckAndSetsCourierNew)
{
    w.RichEdit1->setPlainText(QStringLiteral("MKVLWAALLVTFLAGCQA")); // A's check would speak
    auto *rich = new QMimeData;
    rich->setHtml(QStringLiteral("<span style=\"font-family:'DejaVu Sans'; color:#ff0000\">MKVLWAALLV</span>"));
    rich->setText(QStringLiteral("MKVLWAALLV"));
    QGuiApplication::clipboard()->setMimeData(rich);
    w.RichEdit2->setFocus();
    messages.expect(QStringLiteral("aminoacids"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(w.RichEdit2, &paste);
    EXPECT_EQ(messages.shown.size(), 1) << "only B's check";
    EXPECT_EQ(w.RichEdit2->toPlainText(), QStringLiteral("MKVLWAALLV"));
    EXPECT_EQ(w.RichEdit1->toPlainText(), QStringLiteral("MKVLWAALLVTFLAGCQA"));
    EXPECT_EQ(w.RichEdit2->textCursor().position(), 0);
    for (QTextBlock::iterator it = w.RichEdit2->document()->begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
        EXPECT_EQ(f.foreground().color(), QColor(Qt::red)) << "the colour stays";
    }

    w.RichEdit2->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("gaattc"));
    w.RichEdit2->setFocus();
    w.PopupMenu1->findChild<QAction *>(QStringLiteral("Paste3"))->trigger();
    EXPECT_EQ(w.RichEdit2->toPlainText(), QStringLiteral("gaattc")) << "neither cleaned nor upper-cased";
    EXPECT_EQ(w.RichEdit1->toPlainText(), QStringLiteral("MKVLWAALLVTFLAGCQA"));
}

// The site labels stand over their columns only in a fixed-width font,
// whatever font change the screen fit made.
TEST_F(RflpEditing, ResultAndSequencesStayFixedWidthOnEveryScreen)
{
    for (const QSize screen : { QSize(1366, 768), QSize(800, 600) }) {
        SCOPED_TRACE(screen.width());
        platform::setScreenSizeOverride(screen);
        TForm39 fitted;
        fitted.show();
        messages.expect(QStringLiteral("Select enzimes"));
        fitted.BtnSeQExample->click();
        fitted.ButSELECTALLEnzymes->click();
        fitted.BtnALIGN->click();
        ASSERT_FALSE(fitted.RichEdit3->toPlainText().isEmpty());
        for (QTextEdit *e : { fitted.RichEdit1, fitted.RichEdit2, fitted.RichEdit3 }) {
            EXPECT_TRUE(QFontInfo(e->document()->defaultFont()).fixedPitch()) << e->objectName().toStdString();
            const QTextBlock first = e->document()->begin();
            for (QTextBlock::iterator it = first.begin(); !it.atEnd(); ++it)
                EXPECT_TRUE(
                    QFontInfo(it.fragment().charFormat().font().resolve(e->document()->defaultFont())).fixedPitch());
        }
    }
    platform::setScreenSizeOverride({});
}

// A pair whose alignment would pass the cell limit is refused from its
// lengths, with a message naming the limit, before either editor is
// rewritten (lower case shows they were not).
TEST_F(RflpEditing, APairTooLongToAlignIsRefusedUpFront)
{
    // Just past the alignment's cell limit: a side of 20,001 five-letter runs
    // is longer than the square root of the limit.
    const std::int64_t limit = yarwick::alignment::Options::kDefaultCellLimit;
    ASSERT_GT(std::int64_t(100005) * 100005, limit);
    const QString a = QStringLiteral("acgtt").repeated(20001);
    const QString b = QStringLiteral("ggcaa").repeated(20001);
    w.RichEdit1->setPlainText(a);
    w.RichEdit2->setPlainText(b);
    w.ButSELECTALLEnzymes->click();
    messages.expect(QString::number(limit));
    w.BtnALIGN->click();
    EXPECT_EQ(w.RichEdit1->toPlainText(), a);
    EXPECT_EQ(w.RichEdit2->toPlainText(), b);
    EXPECT_FALSE(w.BtnALIGN->isChecked());
    EXPECT_TRUE(w.RichEdit3->toPlainText().isEmpty());
}

// Pictures of the clipboard menus to look at, only when a folder is given.
TEST_F(RflpEditing, ScreenshotsOfThePopups)
{
    const QString folder = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "YARWICK_SCREENSHOT_DIR not set";
    platform::setLanguage(platform::Language::Spanish);
    w.ButtonIDIOMAClick();
    for (QMenu *menu : { w.PopupMenu1, w.PopupMenu2, w.PopupMenu1Es }) {
        menu->adjustSize();
        menu->grab().save(QStringLiteral("%1/form39_%2.png").arg(folder, menu->objectName()));
    }
}

// A side's name names the text a load put there. Once the user's paste or
// cut leaves none of that text, the name goes with it; an edit inside the
// text keeps it, and a name the user typed stays whatever comes in.
TEST_F(RflpEditing, LoadedNameGoesWhenItsTextIsReplaced)
{
    handover::SequenceValue one;
    one.available = true;
    one.text = QStringLiteral("acgtacgt");
    handover::provideSequence(1, [&] { return one; });
    const auto key = [](QTextEdit *editor, QKeySequence::StandardKey k) {
        const QKeySequence seq(k);
        QKeyEvent e(QEvent::KeyPress, seq[0].key(), seq[0].keyboardModifiers());
        QApplication::sendEvent(editor, &e);
    };
    const auto typeLetter = [](QTextEdit *editor) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(editor, &e);
    };
    const struct {
        const char *how;
        std::function<void()> change;
        const char *nameB;
    } rows[] = {
        { "Ctrl+V over all of B",
            [&] {
                select(w.RichEdit2, 0, 0);
                key(w.RichEdit2, QKeySequence::SelectAll);
                key(w.RichEdit2, QKeySequence::Paste);
            },
            "" },
        { "menu Paste at B's start",
            [&] {
                select(w.RichEdit2, 0, 0);
                w.PopupMenu2->findChild<QAction *>(QStringLiteral("Paste2"))->trigger();
            },
            "" },
        { "all of B cut",
            [&] {
                select(w.RichEdit2, 0, 0);
                key(w.RichEdit2, QKeySequence::SelectAll);
                key(w.RichEdit2, QKeySequence::Cut);
            },
            "" },
        { "a letter typed into B",
            [&] {
                select(w.RichEdit2, 3, 3);
                typeLetter(w.RichEdit2);
            },
            "CHO_CLRP>" },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.how);
        messages.expect(QStringLiteral("Select enzimes"));
        w.BtnSeQExample->click();
        ASSERT_EQ(w.Edit2->text(), QStringLiteral("CHO_CLRP>"));
        w.BitOPENSEQ[0]->click();
        ASSERT_EQ(w.Edit1->text(), QStringLiteral("Sequence 1"));
        QGuiApplication::clipboard()->setText(QStringLiteral("GGATCC"));
        r.change();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Edit2->text(), QString::fromUtf8(r.nameB));
        EXPECT_EQ(w.Edit1->text(), QStringLiteral("Sequence 1")) << "A keeps its own";
    }

    // The user's own name is no load's: a paste leaves it.
    w.Edit2->setText(QStringLiteral("mine"));
    QGuiApplication::clipboard()->setText(QStringLiteral("TTTT"));
    select(w.RichEdit2, 0, 0);
    key(w.RichEdit2, QKeySequence::SelectAll);
    key(w.RichEdit2, QKeySequence::Paste);
    EXPECT_EQ(w.RichEdit2->toPlainText(), QStringLiteral("TTTT"));
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("mine"));
    handover::provideSequence(1, {});
}
