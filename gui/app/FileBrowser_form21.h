#pragma once
// The file browser: drives, folders and the program's files by type. It is
// created at start-up, hidden, and no command shows it.

#include "gui/platform/toolwindow.h"
#include <QPointer>
#include <QStringList>

class QComboBox;
class QFileSystemModel;
class QListView;
class QModelIndex;
class QPushButton;
class QTreeView;

class TForm21 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm21(QWidget *parent = nullptr);

    QComboBox *DriveComboBox1 = nullptr;
    QTreeView *DirectoryListBox1 = nullptr;
    QListView *FileListBox1 = nullptr;
    QComboBox *ComboBox1 = nullptr; ///< the file type
    QPushButton *BitOPENFILE = nullptr;
    QPushButton *BitBtn3 = nullptr; ///< "   Exit"
    QString Edit1; ///< the name of the file clicked last
    QString Edit2 = QStringLiteral("Edit2");

    /// The screen fit of the window's own rule.
    void FormCreate();
    /// The directory list shows the selected drive.
    void DriveComboBox1Change();
    /// The file list shows the directory selected in the directory list.
    void DirectoryListBox1Change();
    /// The file list's mask follows the file type.
    void ComboBox1Change();
    void FileListBox1Click(const QModelIndex &index);
    /// Hides the window.
    void BitBtn3Click();
    void BitOPENFILEClick() { }
    void Button1Click() { }

    /// The mask of the file list.
    QStringList fileMask() const;
    /// The folder the file list shows (empty before the window was used).
    QString fileDirectory() const;
    /// Selects a folder in the directory list, as a click on it would.
    void selectDirectory(const QString &path);
    /// The file list's model, once the window has been used.
    QFileSystemModel *fileModel() const { return m_files; }

private:
    /// The folder models are made when the window is first used: it is
    /// created at every start and as a rule never shown.
    void ensureModels();
    QFileSystemModel *m_dirs = nullptr;
    QFileSystemModel *m_files = nullptr;
};

extern yarwick::platform::StartupReference<TForm21> Form21;
