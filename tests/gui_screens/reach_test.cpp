// Every window and every panel a command opens, as a person sees them on a
// real 1366 x 768 or 800 x 600 screen, in English and in Spanish: each
// visible, enabled control lies inside the screen's available area or
// inside a scroll area that brings it into view, and its caption fits its
// width. The offscreen platform is given the screen's real size
// (YARWICK_TEST_SCREEN, see the test list), so that a maximised window
// takes the size it would take there. Set YARWICK_SCREENSHOT_DIR to keep
// the pictures.
#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignmentList_form46.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/AllContigs_form49.h"
#include "gui/alignment/Contig_form31.h"
#include "gui/app/About_form14.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/primers/MultiPrimers_form33.h"
#include "gui/primers/Primers_form23.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/ProteinComparison_form32.h"
#include "gui/protein/Proteinaminoacidtypes_form30.h"
#include "gui/protein/Proteinanalysis_form19.h"
#include "gui/restriction/EnzymeReport_form37.h"
#include "gui/restriction/RestrictionSites_form40.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/restriction/Restrictiongel_form20.h"
#include "gui/restriction/Restrictiongrafic_form18.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/RflpGraph_form47.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/translation/Geneticcode_form45.h"
#include "gui/translation/Orf_form27.h"
#include "gui/translation/Translation_form3.h"
#include "gui/translation/Translationgraphic_form17.h"
#include "gui/twoseq/SequenceComparison_form22.h"
#include "gui/twoseq/TwoSequences_form43.h"
#include "screen_rects.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QThread>

#include <algorithm>
#include <functional>

using namespace yarwick;

namespace {

bool onDisplay()
{
    return qEnvironmentVariableIsSet("YARWICK_TEST_ON_DISPLAY");
}

void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    // A real window manager answers a showing, a maximising and a move in
    // its own time.
    if (onDisplay()) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 400) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
    }
}

// A person answers whatever the commands on the way ask: every box gets
// its first answer.
class AnswerEveryBox : public platform::MessageResponder {
public:
    AnswerEveryBox() { m_previous = platform::setMessageResponder(this); }
    ~AnswerEveryBox() override { platform::setMessageResponder(m_previous); }
    platform::Answer answer(const platform::MessageBox &box) override
    {
        return box.buttons == platform::Buttons::Ok || box.buttons == platform::Buttons::OkCancel
            ? platform::Answer::Ok
            : platform::Answer::Yes;
    }

private:
    platform::MessageResponder *m_previous = nullptr;
};

void press(QAbstractButton *button)
{
    ASSERT_TRUE(button);
    button->setEnabled(true);
    button->click();
    settle();
}

QString captionOf(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return {};
}

// Whether the caption a person reads is cut by the width it was given.
bool captionCut(const QWidget *w)
{
    const QString text = captionOf(w);
    if (text.trimmed().isEmpty())
        return false;
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->wordWrap() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(text) || text.contains(u'\n'))
            return false;
        const int needed = l->fontMetrics().horizontalAdvance(text) + 2 * l->frameWidth() + 2 * l->margin()
            + l->contentsMargins().left() + l->contentsMargins().right() - 2 * l->frameWidth();
        return needed > l->width() + 1;
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return w->width() + 2 < w->sizeHint().width();
    if (qobject_cast<const QGroupBox *>(w))
        return w->width() + 2 < w->minimumSizeHint().width();
    if (const auto *b = qobject_cast<const QPushButton *>(w)) {
        QString shown = text;
        shown.remove(u'&');
        int needed = b->fontMetrics().horizontalAdvance(shown) + 4;
        if (!b->icon().isNull())
            needed += b->iconSize().width() + 4;
        return needed > b->width();
    }
    return false;
}

bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLabel *>(w)
        || qobject_cast<const QGroupBox *>(w);
}

// The part of the window's own coordinates through which a widget can be
// seen: cut by every parent on the way up, except that a scroll area's
// content can be moved until any part of it shows, so there the widget
// stands for the scroll area's view. Empty: nothing of it can be seen.
QRect reachableRect(const QWidget *w, const QWidget *window)
{
    QRect r = w->rect();
    const QWidget *child = w;
    for (const QWidget *p = w->parentWidget(); p && child != window; child = p, p = p->parentWidget()) {
        r.translate(child->pos());
        const auto *scroll = p->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(p->parentWidget()) : nullptr;
        if (scroll && scroll->viewport() == p && qobject_cast<const QScrollArea *>(scroll)) {
            // Within the content it must lie whole; then the view can show it.
            const QRect content(QPoint(), child->size());
            if (!content.contains(r.translated(-child->pos())))
                return {};
            r = p->rect();
            continue;
        }
        if (!QRect(QPoint(), p->size()).contains(r))
            return {};
    }
    return r;
}

QString describe(const QWidget *w)
{
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QString caption = captionOf(w).left(30);
    if (!caption.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(caption);
    return name;
}

/// What a person cannot reach or read in a window.
QStringList faults(QWidget *window, const QRect &available)
{
    QStringList found;
    const QRect frame = window->frameGeometry();
    if (!available.contains(frame))
        found << QStringLiteral("window %1 outside %2")
                     .arg(QString::fromStdString(test::rectText(frame)),
                         QString::fromStdString(test::rectText(available)));
    // Content that scrolls is worth every pixel the screen has: a window
    // that scrolls inside a box smaller than the area hides more than it
    // must.
    if (const auto *scroll = window->findChild<const QAbstractScrollArea *>(QStringLiteral("yarwickContentScroll"))) {
        const bool scrolls
            = (scroll->horizontalScrollBar()->isVisibleTo(window) && scroll->horizontalScrollBar()->maximum() > 0)
            || (scroll->verticalScrollBar()->isVisibleTo(window) && scroll->verticalScrollBar()->maximum() > 0);
        if (scrolls && frame.size() != available.size())
            found << QStringLiteral("window %1 scrolls in less than %2")
                         .arg(QString::fromStdString(test::rectText(frame)),
                             QString::fromStdString(test::rectText(available)));
    }
    const QRect client(window->mapToGlobal(QPoint()), window->size());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !isControl(w) || w->window() != window)
            continue;
        // Parts of compound controls (a scroll bar, a spin box's editor) go
        // with their owner.
        if (qobject_cast<const QAbstractScrollArea *>(w->parentWidget())
            && !qobject_cast<const QScrollArea *>(w->parentWidget()))
            continue;
        if (w->objectName().startsWith(u"qt_"))
            continue;
        if (w->isEnabled()) {
            const QRect r = reachableRect(w, window);
            if (r.isEmpty() || !available.contains(r.translated(client.topLeft())))
                found << describe(w) + QStringLiteral(" out of reach");
        }
        if (captionCut(w))
            found << describe(w) + QStringLiteral(" cut (%1 px)").arg(w->width());
    }
    return found;
}

struct Opening {
    const char *name;
    /// Opens the window from a started program whose main window is shown;
    /// returns the window to look at.
    std::function<QWidget *()> open;
};

QWidget *fromMain(QPushButton *launcher, const std::function<QWidget *()> &opened)
{
    press(launcher);
    return opened();
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow *>(w))
            shown << w;
    return shown;
}

// Presses the named buttons one after the other, from the main window on:
// each press that shows a new window goes on in that window. The last press
// must show one; it is returned.
QWidget *pressInTurn(std::initializer_list<const char *> buttons)
{
    QWidget *current = Form1.data();
    for (const char *name : buttons) {
        auto *button = current ? current->findChild<QPushButton *>(QString::fromLatin1(name)) : nullptr;
        if (!button) {
            ADD_FAILURE() << "no button " << name;
            return nullptr;
        }
        const QList<QWidget *> before = shownWindows();
        press(button);
        const QWidget *was = current;
        for (QWidget *w : shownWindows())
            if (!before.contains(w))
                current = w;
        if (name == *std::prev(buttons.end()) && current == was)
            return nullptr;
    }
    return current;
}

// The restriction window with the example cut lineally by every entry; the
// cut itself opens the sites window.
void cutExample()
{
    press(Form1->BitOPENRESTRICTION);
    press(Form2->BtnSeQExample);
    press(Form2->ButSELECTALLEnzymes);
    press(Form2->BtnCutLineal);
}

// The alignment window with a short pair aligned.
void alignShortPair()
{
    press(Form1->BitOPENALIGNEMENT);
    Form4->RichEdit1->setPlainText(QStringLiteral("GATTACAGATTACA"));
    Form4->RichEdit2->setPlainText(QStringLiteral("GCATGCTGATTCA"));
    press(Form4->BtnALIGN);
}

// The contact panel of the main window is clicked, not pressed.
void clickContactPanel()
{
    const QPoint at = Form1->Panel1->rect().center();
    QMouseEvent down(
        QEvent::MouseButtonPress, at, Form1->Panel1->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(
        QEvent::MouseButtonRelease, at, Form1->Panel1->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Form1->Panel1, &down);
    QApplication::sendEvent(Form1->Panel1, &up);
    settle();
}

const std::vector<Opening> &openings()
{
    static const std::vector<Opening> list {
        { "drawing", [] { return pressInTurn({ "BitOPENDRAW" }); } },
        { "database", [] { return pressInTurn({ "BitOPENDATABASE" }); } },
        { "composition",
            [] {
                return pressInTurn({ "BtnSeQExample", "BotonAnalyzeSequence" });
            } },
        { "import", [] { return pressInTurn({ "BtnOPENtxt" }); } },
        { "web_links", [] { return pressInTurn({ "Btnwww" }); } },
        { "restriction_lab_list",
            [] {
                return pressInTurn({ "BitOPENRESTRICTION", "BitOPENLABLIST" });
            } },
        { "oligo",
            [] {
                return pressInTurn({ "BitOPENPRIMERS", "BtnSeQExample", "BitBtn7" });
            } },
        { "primer_database",
            [] {
                return pressInTurn({ "BitOPENPRIMERS", "BitOPENDATABASE" });
            } },
        { "snp_primers",
            [] {
                return pressInTurn({ "BitOPENPRIMERS", "BitBtn8", "Button2", "BtnPRIMERS" });
            } },
        { "save_contig",
            [] {
                return pressInTurn({ "BitOPENContig", "BtnSeQExample", "BtnCONTIG", "ButtonSALVAR" });
            } },
        { "main", [] { return Form1.data(); } },
        { "about",
            [] {
                clickContactPanel();
                return static_cast<QWidget *>(Form14.data());
            } },
        { "main_other_sequences",
            [] {
                press(Form1->BtnOtherSequences);
                return Form1.data();
            } },
        { "main_edit_panel",
            [] {
                Form1->RichEdit1->setPlainText(QStringLiteral("ACGTACGTAC"));
                return Form1.data();
            } },
        { "sequence2", [] { return fromMain(Form1->BitOPENSEQ2, [] { return Form10.data(); }); } },
        { "sequence5",
            [] {
                press(Form1->BtnOtherSequences);
                press(Form1->BitOPENSEQ5);
                return Form13.data();
            } },
        { "restriction", [] { return fromMain(Form1->BitOPENRESTRICTION, [] { return Form2.data(); }); } },
        { "restriction_sites",
            [] {
                cutExample();
                return static_cast<QWidget *>(Form40.data());
            } },
        { "restriction_graph",
            [] {
                cutExample();
                press(Form2->BitGraphic);
                return static_cast<QWidget *>(Form18.data());
            } },
        { "restriction_gel",
            [] {
                cutExample();
                press(Form2->BitGel);
                return static_cast<QWidget *>(Form20.data());
            } },
        { "enzyme_report",
            [] {
                cutExample();
                press(Form2->BtnReportEnzymes);
                return static_cast<QWidget *>(Form37.data());
            } },
        { "translation", [] { return fromMain(Form1->BitOPENTRANSLATION, [] { return Form3.data(); }); } },
        { "translation_graph",
            [] {
                press(Form1->BitOPENTRANSLATION);
                press(Form3->BtnSeQExample);
                press(Form3->Btn1LetterCode);
                press(Form3->BitGraphic);
                return Form17.data();
            } },
        { "orf",
            [] {
                press(Form1->BitOPENTRANSLATION);
                press(Form3->BtnSeQExample);
                press(Form3->Btn1LetterCode);
                press(Form3->BitOpenORF);
                return Form27.data();
            } },
        { "genetic_code", [] { return fromMain(Form1->ButtonGeneticCode, [] { return Form45.data(); }); } },
        { "primers", [] { return fromMain(Form1->BitOPENPRIMERS, [] { return Form23.data(); }); } },
        { "primers_side_panels",
            [] {
                press(Form1->BitOPENPRIMERS);
                press(Form23->BtnSeQExample);
                press(Form23->BtnPRIMERS);
                press(Form23->ButtonABRIR);
                return Form23.data();
            } },
        { "multi_primers",
            [] {
                press(Form1->BitOPENPRIMERS);
                press(Form23->BitBtn8);
                return Form33.data();
            } },
        { "multi_primers_example",
            [] {
                press(Form1->BitOPENPRIMERS);
                press(Form23->BitBtn8);
                press(Form33->Button2);
                press(Form33->BtnPRIMERS);
                return Form33.data();
            } },
        { "alignment", [] { return fromMain(Form1->BitOPENALIGNEMENT, [] { return Form4.data(); }); } },
        { "alignment_result",
            [] {
                alignShortPair();
                return static_cast<QWidget *>(Form55.data());
            } },
        { "alignment_list",
            [] {
                alignShortPair();
                press(Form55->BitADDToLIST);
                return static_cast<QWidget *>(Form46.data());
            } },
        { "contig", [] { return fromMain(Form1->BitOPENContig, [] { return Form31.data(); }); } },
        { "all_contigs",
            [] {
                press(Form1->BitOPENContig);
                press(Form31->BtnSeQExample);
                press(Form31->BtnAll);
                return Form49.data();
            } },
        { "rflp", [] { return fromMain(Form1->BitBtn6, [] { return Form39.data(); }); } },
        { "multi_restriction",
            [] {
                press(Form1->BitBtn6);
                press(Form39->BitBtn1);
                return Form58.data();
            } },
        { "rflp_graph",
            [] {
                press(Form1->BitBtn6);
                press(Form39->BtnSeQExample);
                press(Form39->ButSELECTALLEnzymes);
                press(Form39->BtnALIGN);
                press(Form39->BitGraphic);
                return static_cast<QWidget *>(Form47.data());
            } },
        { "two_sequences", [] { return fromMain(Form1->BitCompare, [] { return Form43.data(); }); } },
        { "sequence_comparison",
            [] {
                press(Form1->BitOPENALIGNEMENT);
                press(Form4->BtnSeQExample);
                press(Form4->BitCompare);
                return Form22.data();
            } },
        { "protein1", [] { return fromMain(Form1->BitPROTEIN, [] { return Form29.data(); }); } },
        { "protein1_other_proteins",
            [] {
                press(Form1->BitPROTEIN);
                press(Form29->BtnOtherSequences);
                return Form29.data();
            } },
        { "protein_analysis",
            [] {
                press(Form1->BitPROTEIN);
                press(Form29->BtnSeQExample);
                press(Form29->BtnAnalyze);
                return Form19.data();
            } },
        { "aminoacid_types",
            [] {
                press(Form1->BitPROTEIN);
                press(Form29->BtnSeQExample);
                press(Form29->BtnAminoacid);
                return Form30.data();
            } },
        { "protein_comparison",
            [] {
                press(Form1->BitPROTEIN);
                press(Form29->BitCompare);
                return Form32.data();
            } },
    };
    return list;
}

// The windows whose list lines must all be readable: shown whole, or
// brought into view by the list's own sideways scroll bar. The graph and
// gel take the whole screen: there a list the fit narrowed takes back the
// room its neighbours do not need, and shows its lines whole. So does the
// restriction window's enzyme list where the screen is wide enough for it
// beside the sequence editor's designed width; on a smaller one it scrolls
// rather than narrow the editor, whose map lines would wrap.
enum class Lines { Any, Reachable, Whole };

bool oneOf(const char *opening, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [opening](const char *w) { return qstrcmp(w, opening) == 0; });
}

Lines listLines(const char *opening, int screenWidth)
{
    if (oneOf(opening, { "restriction_graph", "restriction_gel" })
        || (screenWidth >= 1366 && oneOf(opening, { "restriction" })))
        return Lines::Whole;
    if (oneOf(opening, { "restriction", "restriction_sites", "enzyme_report" }))
        return Lines::Reachable;
    return Lines::Any;
}

// The lines of the window's lists that show cut (at the item's edge, or
// with "...") where the list's own scroll bar cannot bring the rest into
// view; with whole, also those it must scroll to.
QStringList cutLines(const QWidget *window, bool whole)
{
    QStringList found;
    for (const QListView *list : window->findChildren<const QListView *>()) {
        if (!list->isVisibleTo(window) || !list->model())
            continue;
        const QScrollBar *bar = list->horizontalScrollBar();
        const bool scrolls = !whole && list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        const int reach = list->viewport()->width() + (scrolls ? bar->maximum() : 0);
        // As the list would measure a line if it measured each one.
        const QStyledItemDelegate plain;
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.widget = list;
        option.font = list->font();
        int cut = 0;
        QString first;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, list->modelColumn());
            const int need = plain.sizeHint(option, index).width();
            const QRect item = list->visualRect(index);
            const int right = item.left() + bar->value() + need;
            if (need > item.width() || right > reach) {
                if (cut++ == 0)
                    first = index.data().toString().trimmed();
            }
        }
        if (cut > 0)
            found << QStringLiteral("%1: %2 lines cut (\"%3\")%4, %5 px wide")
                         .arg(describe(list))
                         .arg(cut)
                         .arg(first)
                         .arg(whole && bar->maximum() > 0 ? QStringLiteral(" or scrolled to") : QString())
                         .arg(list->width());
    }
    return found;
}

// The windows whose content fits the screen's width at its smallest.
bool fitsAcross(const char *opening)
{
    return QByteArray(opening).startsWith("main")
        || oneOf(opening, { "restriction", "two_sequences", "restriction_graph" });
}

class ScreenReach : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::releaseAllWindows();
        settle();
        platform::setLanguage(platform::Language::English);
    }

    // The program as it starts on this screen: the main window maximised
    // over the available area.
    static void start(bool spanish)
    {
        platform::setScreenSizeOverride({});
        TForm1::setCommandLine({});
        root::createStartupWindows();
        ASSERT_TRUE(Form1);
        Form1->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        Form1->showMaximized();
        settle();
        if (spanish)
            press(Form1->BitEspanol);
    }

    static QString screenName()
    {
        const QSize s = QGuiApplication::primaryScreen()->size();
        return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
    }
};

void keep(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        // On a real display, the screen as a person sees it, frames and all.
        const QPixmap shot = onDisplay() ? w->screen()->grabWindow(0) : w->grab();
        EXPECT_TRUE(shot.toImage().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    }
}

} // namespace

TEST_F(ScreenReach, EveryControlOfEveryWindowAndPanelIsWithinReachAndReadable)
{
    if (!qEnvironmentVariableIsSet("YARWICK_TEST_SCREEN") && !onDisplay())
        GTEST_SKIP() << "runs on a screen of a real size (YARWICK_TEST_SCREEN)";
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    AnswerEveryBox answers;
    QStringList all;
    for (const bool spanish : { false, true }) {
        for (const Opening &o : openings()) {
            start(spanish);
            QWidget *w = o.open();
            const QString name
                = QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(o.name), screenName(), spanish ? u"es" : u"en");
            if (!w || !w->isVisible()) {
                all << name + QStringLiteral(": did not open");
            } else {
                settle();
                for (const QString &f : faults(w, available))
                    all << name + QStringLiteral(": ") + f;
                // The main window's launchers, Print and Close lie within
                // its width at its smallest, and so do the restriction and
                // two-sequence windows' commands and the restriction
                // graph's map and its scroll bar: no sideways scrolling to
                // reach them.
                const auto *scroll = w->findChild<const QAbstractScrollArea *>(QStringLiteral("yarwickContentScroll"));
                if (fitsAcross(o.name) && scroll && scroll->horizontalScrollBar()->maximum() > 0)
                    all << name + QStringLiteral(": scrolls sideways");
                if (const Lines lines = listLines(o.name, available.width()); lines != Lines::Any)
                    for (const QString &f : cutLines(w, lines == Lines::Whole))
                        all << name + QStringLiteral(": ") + f;
                keep(w, name);
            }
            platform::releaseAllWindows();
            settle();
        }
    }
    EXPECT_TRUE(all.isEmpty()) << all.size() << " faults:\n" << all.join(u'\n').toStdString();
}

// A panel a button opens may widen nothing: the window keeps its size and
// state while the panel shows and after it closes.
TEST_F(ScreenReach, ClosingAPanelGivesBackTheWindowsSize)
{
    if (!qEnvironmentVariableIsSet("YARWICK_TEST_SCREEN") && !onDisplay())
        GTEST_SKIP() << "runs on a screen of a real size (YARWICK_TEST_SCREEN)";
    AnswerEveryBox answers;
    struct Panel {
        const char *name;
        std::function<QWidget *()> open;
        std::function<QPushButton *()> toggle;
    };
    const Panel panels[] = {
        { "other sequences", [] { return Form1.data(); }, [] { return Form1->BtnOtherSequences; } },
        { "other proteins", [] { return fromMain(Form1->BitPROTEIN, [] { return Form29.data(); }); },
            [] { return Form29->BtnOtherSequences; } },
    };
    for (const bool spanish : { false, true }) {
        for (const Panel &p : panels) {
            SCOPED_TRACE(testing::Message() << p.name << (spanish ? " es" : " en"));
            start(spanish);
            QWidget *w = p.open();
            ASSERT_TRUE(w);
            settle();
            const QRect before = w->frameGeometry();
            const bool maximised = w->isMaximized();
            press(p.toggle());
            EXPECT_EQ(w->frameGeometry(), before) << test::rectText(w->frameGeometry());
            press(p.toggle());
            EXPECT_EQ(w->frameGeometry(), before) << test::rectText(w->frameGeometry());
            EXPECT_EQ(w->isMaximized(), maximised);
            platform::releaseAllWindows();
            settle();
        }
    }
}
