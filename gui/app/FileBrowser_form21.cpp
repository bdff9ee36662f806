/*
 * Builds a tool window for browsing drives and folders and listing one chosen type of file, and
 * keeps the name of the last file clicked. The two file-system models are made only on first use
 * in ensureModels. That function is handed to startUp and is also called first by the drive and
 * directory handlers and by selectDirectory. A drive choice sets the directory tree's root and
 * current folder. The tree's currentChanged then sets the file list's root, and the type combo
 * sets the file model's name filters through fileMask. FormCreate sizes the window from the
 * screen-fit rule, either maximising it or fixing and centring it.
 */
#include "gui/app/FileBrowser_form21.h"

#include "core/windowrules/screenfit.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace yarwick;

// The window's global handle, declared extern in the header.
yarwick::platform::StartupReference<TForm21> Form21;

namespace {

// fit passes on only the fit part of fileBrowserFit; FormCreate asks the same rule separately
// whether to maximise.
const platform::WindowShape kShape {
    .caption = QStringLiteral("Yarwick  Archives"),
    .designedSize = QSize(800, 457),
    .fit = [](int width, int height) { return screenfit::fileBrowserFit(width, height).fit; },
};

// item is the text shown in ComboBox1 and mask is the glob handed to the file model; the last
// row's "*" lets every name through.
struct FileTypeRow {
    const char *item;
    const char *mask;
};

// The type list's items and, by the same index, the file list's masks.
constexpr FileTypeRow kFileTypes[] = {
    { "Sequences (*.YWK)", "*.YWK" },
    { "Sequences Data Base (*.YWD)", "*.YWD" },
    { "Alignement List (*. YWA)", "*.YWA" },
    { "Primer Data Base (*.YWP)", "*.YWP" },
    { "Laboratory  Enzymes (*.YWE)", "*.YWE" },
    { "Text (*.Txt) ", "*.TXT" },
    { "Sequencing (*.SEQ)", "*.SEQ" },
    { "All Files (*.*)", "*" },
};

// Display only: each pair becomes a bold mask label and a description in the legend grid. Nothing
// reads it back, so it need not line up row by row with kFileTypes.
constexpr const char *kLegend[][2] = {
    { "*.YWK", "Nucletotide Sequences" },
    { "*.YWD", "Sequence Data Base" },
    { "*.YWA", "List of aligned sequences" },
    { "*.YWP", "Primer Data Base" },
    { "*.YWE", "List of Enzymes in the Lab" },
    { "*.TXT", "Text " },
    { "*.SEQ", "Sequencing " },
    { "*.TXT/*.SEQ", "Text or Sequencing Data" },
};

// The label is made without a parent; it gets one when the layout it is added to is installed on a
// widget.
QLabel *label(const QString &text, bool bold = false)
{
    auto *l = new QLabel(text);
    platform::styleWidget(l, platform::pixelFont(QStringLiteral("Verdana"), 12, bold));
    return l;
}

} // namespace

TForm21::TForm21(QWidget *parent)
    : ToolWindow(kShape, parent)
{
    // The heading is made at 12 pixels and then restyled at 18 with its own colours.
    auto *heading = label(QStringLiteral("Find Yarwick files in drivers and directories"), true);
    platform::styleWidget(heading, platform::pixelFont(QStringLiteral("Verdana"), 18, true),
        QStringLiteral("color: white; background: rgb(0,70,140); padding: 6px;"));
    body()->addWidget(heading);

    DriveComboBox1 = new QComboBox;
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    // Each drive root plus the home folder, in native separators; removeDuplicates drops the home
    // entry when it equals a root.
    QStringList drives;
    for (const QFileInfo &drive : QDir::drives())
        drives.append(QDir::toNativeSeparators(drive.absolutePath()));
    drives.append(QDir::toNativeSeparators(QDir::homePath()));
    drives.removeDuplicates();
    DriveComboBox1->addItems(drives);
    // addItems has already selected the first entry. Resetting to -1 before the signals are
    // connected lets ensureModels later pick index 0 and so fire currentIndexChanged into
    // DriveComboBox1Change.
    DriveComboBox1->setCurrentIndex(-1);

    DirectoryListBox1 = new QTreeView;
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setHeaderHidden(true);
    FileListBox1 = new QListView;
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Items go in kFileTypes order, so combo index i is row i, which fileMask relies on.
    for (const FileTypeRow &t : kFileTypes)
        ComboBox1->addItem(QString::fromLatin1(t.item));

    BitOPENFILE = new QPushButton(QStringLiteral("   OPEN SELECTED FILE"));
    BitOPENFILE->setObjectName(QStringLiteral("BitOPENFILE"));
    BitBtn3 = new QPushButton(QStringLiteral("   Exit"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));

    auto *columns = new QHBoxLayout;
    auto *browse = new QGridLayout;
    browse->addWidget(label(QStringLiteral("Driver")), 0, 0);
    browse->addWidget(DriveComboBox1, 1, 0);
    browse->addWidget(label(QStringLiteral("Directories")), 2, 0);
    browse->addWidget(DirectoryListBox1, 3, 0);
    browse->addWidget(label(QStringLiteral("Search File Type")), 0, 1);
    browse->addWidget(ComboBox1, 1, 1);
    browse->addWidget(label(QStringLiteral("Files (Click To Select)")), 2, 1);
    browse->addWidget(FileListBox1, 3, 1);
    // Only the row holding the two lists grows, and the browse grid takes three parts of the width
    // to the legend's one.
    browse->setRowStretch(3, 1);
    columns->addLayout(browse, 3);

    auto *legend = new QGridLayout;
    legend->addWidget(label(QStringLiteral("        Yarwick File Types"), true), 0, 0, 1, 2);
    int row = 1;
    for (const auto &pair : kLegend) {
        legend->addWidget(label(QString::fromLatin1(pair[0]), true), row, 0);
        legend->addWidget(label(QString::fromLatin1(pair[1])), row, 1);
        ++row;
    }
    // A stretch row under the last pair keeps the legend packed at the top.
    legend->setRowStretch(row, 1);
    columns->addLayout(legend, 1);
    body()->addLayout(columns, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitOPENFILE);
    buttons->addWidget(BitBtn3);
    body()->addLayout(buttons);

    QMenu *help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("HELP OF THIS FORM"));
    help->addSeparator();
    // The help entries are plain actions with no handlers.
    for (const char *step : { "1-Select one driver", "2-Select one directory in the driver",
             "3-Choose the type of Yarwick file that you wish to find",
             "4-Select with the mouse the file you want to open  in the list of Files", "5-Press Open the File" })
        help->addAction(QString::fromLatin1(step));

    // The directory tree's selection signal is connected later in ensureModels, since the tree's
    // selection model is replaced when its model is set.
    connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, &TForm21::DriveComboBox1Change);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm21::ComboBox1Change);
    connect(FileListBox1, &QListView::clicked, this, &TForm21::FileListBox1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm21::BitBtn3Click);
    connect(BitOPENFILE, &QPushButton::clicked, this, &TForm21::BitOPENFILEClick);
    // The models are made at start-up through this callback, or earlier if a handler needs them
    // first.
    startUp([this] { ensureModels(); });
}

// The window is fitted first; only when the screen rule says maximise is it left resizable.
void TForm21::FormCreate()
{
    fitToShape();
    const QSize screen = platform::screenSize();
    if (screenfit::fileBrowserFit(screen.width(), screen.height()).maximised) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    // A single fixed border, centred on the screen.
    setFixedSize(size());
    platform::centreOnScreen(this);
}

// m_dirs is set before anything else, so calls made again through the signals fired below return
// at once. Both models are children of the window and are freed with it.
void TForm21::ensureModels()
{
    if (m_dirs)
        return;
    m_dirs = new QFileSystemModel(this);
    // Folders only, without "." and "..".
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    DirectoryListBox1->setModel(m_dirs);
    // Every column but the name is hidden.
    for (int c = 1; c < m_dirs->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    m_files = new QFileSystemModel(this);
    // Files only; the name filters come from ComboBox1Change.
    m_files->setFilter(QDir::Files);
    // Files that do not match are left out, not shown greyed.
    m_files->setNameFilterDisables(false);
    FileListBox1->setModel(m_files);
    // The folder is read in the background; once it is, the list is anchored
    // on it again, as a late answer about an earlier folder may have moved it.
    connect(m_files, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
        // A folder loaded after the user has moved on is ignored; only the current root re-anchors
        // the list.
        if (path == m_files->rootPath())
            FileListBox1->setRootIndex(m_files->index(path));
    });
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &TForm21::DirectoryListBox1Change);
    // Applies the current mask now that m_files exists; earlier calls returned early.
    ComboBox1Change();
    // With no drive chosen yet, setting index 0 reaches DriveComboBox1Change through the signal.
    // If a drive was already chosen, no index change will come, so the handler is called directly.
    if (DriveComboBox1->currentIndex() < 0)
        DriveComboBox1->setCurrentIndex(0);
    else
        DriveComboBox1Change();
}

void TForm21::DriveComboBox1Change()
{
    ensureModels();
    // The combo holds native separators, and the model is given '/' ones, e.g. "C:\" becomes
    // "C:/".
    const QString drive = QDir::fromNativeSeparators(DriveComboBox1->currentText());
    // The text is empty while the combo's index is -1.
    if (drive.isEmpty())
        return;
    // setRootPath starts loading the drive and returns its index, which becomes the tree's root.
    DirectoryListBox1->setRootIndex(m_dirs->setRootPath(drive));
    // Making the drive current fires currentChanged, so the file list follows the drive's own
    // folder.
    DirectoryListBox1->setCurrentIndex(m_dirs->index(drive));
}

void TForm21::DirectoryListBox1Change()
{
    ensureModels();
    const QModelIndex current = DirectoryListBox1->currentIndex();
    // An invalid current index, for example after the selection is cleared, gives an empty path.
    const QString dir = current.isValid() ? m_dirs->filePath(current) : QString();
    // With an empty path the file list keeps its previous folder.
    if (!dir.isEmpty())
        FileListBox1->setRootIndex(m_files->setRootPath(dir));
}

// Goes through the tree's current index, so the file list follows by way of currentChanged, just
// as it would after a click.
void TForm21::selectDirectory(const QString &path)
{
    ensureModels();
    DirectoryListBox1->setCurrentIndex(m_dirs->index(path));
}

// Empty only while the models do not yet exist.
QString TForm21::fileDirectory() const
{
    return m_files ? m_files->rootPath() : QString();
}

void TForm21::ComboBox1Change()
{
    // Before the models exist there is nothing to filter.
    if (!m_files)
        return; // applied when the models are made
    m_files->setNameFilters(fileMask());
}

// Returns the mask at the combo's index, e.g. index 1 gives {"*.YWD"} and index 7 gives {"*"}.
QStringList TForm21::fileMask() const
{
    const int i = ComboBox1->currentIndex();
    // An index of -1 or one outside the table falls back to "*", showing every file.
    if (i < 0 || i >= int(std::size(kFileTypes)))
        return { QStringLiteral("*") };
    // Masks match either letter case: "x.ywk" is a sequence file too.
    return { QString::fromLatin1(kFileTypes[i].mask) };
}

// Only the bare file name is kept; its folder is fileDirectory().
void TForm21::FileListBox1Click(const QModelIndex &index)
{
    if (m_files && index.isValid())
        Edit1 = m_files->fileName(index);
}

// The window is hidden rather than closed, so its models and choices stay for the next use.
void TForm21::BitBtn3Click()
{
    hide();
}
