// The file browser: created hidden at start, its type list and masks (in
// either letter case), the clicked file's name, Exit, and its screen rule.
#include "gui/app/FileBrowser_form21.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"
#include "test_responders.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <QThread>
#include <functional>

#include <algorithm>

using namespace yarwick;

namespace {

// The browser is tested as created at a start whose command line holds only "yarwick". Teardown
// also clears the screen-size override that one test sets.
class FileBrowser : public ::testing::Test {
protected:
    void SetUp() override
    {
        TForm1::setCommandLine({ QStringLiteral("yarwick") });
        root::createStartupWindows();
    }
    void TearDown() override
    {
        platform::releaseAllWindows();
        // An empty QSize ends the override, so later tests see the real screen again.
        platform::setScreenSizeOverride(QSize());
        TForm1::setCommandLine({});
    }

    /// The names the file list shows, once the folder has been read.
    // The model reads folders on a thread of its own: wait until the list
    // shows what is expected (or give up after a while and show what is there).
    static QStringList shownFiles(const std::function<bool(const QStringList &)> &done)
    {
        // The loop runs until done() accepts the list or ten seconds pass. On each pass it handles
        // events for up to 50 ms, rebuilds the list from the model's rows under the view's root,
        // sorts it and checks it, and it sleeps 10 ms between passes.
        QStringList names;
        const QDeadlineTimer deadline(10000);
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            names.clear();
            QFileSystemModel *m = Form21->fileModel();
            const QModelIndex root = Form21->FileListBox1->rootIndex();
            for (int r = 0; r < m->rowCount(root); ++r)
                names.append(m->fileName(m->index(r, 0, root)));
            // Sorting makes the result independent of the model's row order, so the callers give
            // their expected lists already sorted.
            names.sort();
            if (done(names))
                break;
            QThread::msleep(10);
        } while (!deadline.hasExpired());
        // The last list read is returned even when done() never accepted it, so a failed
        // comparison shows what the browser did list.
        return names;
    }
    // Waits until the list equals the expected names exactly.
    static QStringList shownFiles(const QStringList &expected)
    {
        return shownFiles([&](const QStringList &names) { return names == expected; });
    }
    // Waits until the list holds exactly count entries, for the "all files" mask where the exact
    // names are not the point.
    static QStringList shownFiles(int count)
    {
        return shownFiles([&](const QStringList &names) { return names.size() == count; });
    }
};

} // namespace

TEST_F(FileBrowser, IsCreatedHiddenWithItsTypeList)
{
    ASSERT_TRUE(Form21);
    EXPECT_FALSE(Form21->isVisible());
    EXPECT_EQ(Form21->windowTitle(), "Yarwick  Archives");
    // The model is checked before any folder is chosen; a null fileModel() means no folder is read
    // while the window is unused.
    EXPECT_EQ(Form21->fileModel(), nullptr) << "no folder is read while the window is not used";
    const QStringList items
        = { "Sequences (*.YWK)", "Sequences Data Base (*.YWD)", "Alignement List (*. YWA)", "Primer Data Base (*.YWP)",
              "Laboratory  Enzymes (*.YWE)", "Text (*.Txt) ", "Sequencing (*.SEQ)", "All Files (*.*)" };
    ASSERT_EQ(Form21->ComboBox1->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(Form21->ComboBox1->itemText(i), items[i]);
    EXPECT_EQ(Form21->ComboBox1->currentText(), "Sequences (*.YWK)");
    // Index i of the type list gives the single mask masks[i]. For example, index 5 ("Text (*.Txt)
    // ") gives "*.TXT" and index 7 gives "*".
    const QStringList masks = { "*.YWK", "*.YWD", "*.YWA", "*.YWP", "*.YWE", "*.TXT", "*.SEQ", "*" };
    for (int i = 0; i < masks.size(); ++i) {
        Form21->ComboBox1->setCurrentIndex(i);
        EXPECT_EQ(Form21->fileMask(), QStringList { masks[i] }) << i;
    }
}

TEST_F(FileBrowser, FileListFollowsTheFolderAndTheTypeInEitherLetterCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // There are six empty files. a.YWK and b.ywk differ only in letter case, and f.ywk.bak ends in
    // something other than .ywk.
    for (const char *name : { "a.YWK", "b.ywk", "c.txt", "d.SEQ", "e.YWE", "f.ywk.bak" }) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Form21->show();
    Form21->selectDirectory(dir.path());
    EXPECT_EQ(Form21->fileDirectory(), dir.path());
    // The first type, *.YWK, lists both a.YWK and b.ywk, so the match ignores letter case. It
    // leaves out f.ywk.bak because the name does not end in the extension.
    EXPECT_EQ(shownFiles(QStringList({ "a.YWK", "b.ywk" })), QStringList({ "a.YWK", "b.ywk" }));
    Form21->ComboBox1->setCurrentIndex(5);
    EXPECT_EQ(shownFiles(QStringList({ "c.txt" })), QStringList({ "c.txt" }));
    Form21->ComboBox1->setCurrentIndex(6);
    EXPECT_EQ(shownFiles(QStringList({ "d.SEQ" })), QStringList({ "d.SEQ" }));
    Form21->ComboBox1->setCurrentIndex(7);
    // The "*" mask of index 7 lists all six files, including f.ywk.bak.
    EXPECT_EQ(shownFiles(6).size(), 6);

    Form21->ComboBox1->setCurrentIndex(4);
    ASSERT_EQ(shownFiles(QStringList({ "e.YWE" })), QStringList({ "e.YWE" }));
    const QModelIndex e = Form21->fileModel()->index(dir.filePath("e.YWE"));
    // The click handler is given the model index of e.YWE directly, without a mouse click in the
    // view.
    Form21->FileListBox1Click(e);
    EXPECT_EQ(Form21->Edit1, "e.YWE");
    Form21->BitOPENFILEClick(); // does nothing
    Form21->BitBtn3->click();
    EXPECT_FALSE(Form21->isVisible());
    // After Exit the global pointer still holds the window, so Exit hides the window without
    // destroying it.
    ASSERT_TRUE(Form21) << "Exit only hides the window";
}

TEST_F(FileBrowser, ScalesOnlyOnItsThreeScreens)
{
    // Only 800x600, 1152x864 and 1366x768 give a fixed size (624x356, 896x512 and 800x457); a
    // 640x480 screen gives a maximised window.
    struct {
        QSize screen;
        QSize size;
        bool maximised;
    } cases[] = {
        { { 800, 600 }, { 624, 356 }, false },
        { { 1152, 864 }, { 896, 512 }, false },
        { { 1366, 768 }, { 800, 457 }, false },
        { { 640, 480 }, { 640, 365 }, true },
    };
    for (const auto &c : cases) {
        platform::setScreenSizeOverride(c.screen);
        // A fresh window is made for each screen size and FormCreate is called on it directly; the
        // window is deleted at the end of each pass so the cases do not affect one another.
        QPointer<TForm21> w = new TForm21;
        w->FormCreate();
        EXPECT_EQ(w->windowState().testFlag(Qt::WindowMaximized), c.maximised) << c.screen.width();
        if (!c.maximised) {
            EXPECT_EQ(w->size(), c.size) << c.screen.width();
            // A window whose minimum size equals its maximum size cannot be resized, which is how
            // the fixed border shows up in Qt.
            EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "a fixed border";
        }
        delete w.data();
    }
}
