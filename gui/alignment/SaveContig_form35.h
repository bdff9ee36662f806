#pragma once
// Save contig: a joined contig with its red runs and the record fields,
// written as a sequence file. Each Save of a contig window creates one; it
// closes once the file is written, and stays open when the write fails.

#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}

class TForm35 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm35(QWidget *parent = nullptr);
    ~TForm35() override;

    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QGroupBox *AdvSmoothPanel1 = nullptr; ///< "Sequence information"
    QLineEdit *Edit4 = nullptr; ///< name, also the proposed file name
    QLineEdit *Edit5 = nullptr; ///< memo
    QLineEdit *Edit17 = nullptr; ///< colony (hidden)
    QComboBox *ComboBox1 = nullptr; ///< vector
    QComboBox *ComboBox2 = nullptr; ///< species
    QComboBox *ComboBox3 = nullptr; ///< origin
    QDateEdit *DateTimePicker1 = nullptr;
    QLineEdit *Edit6 = nullptr; ///< the date as short-date text (hidden)
    QTextEdit *RichEdit1 = nullptr; ///< the contig

    QStringList ListBox6; ///< the file image being built
    QStringList ListBox4; ///< run records handed over

    /// What an opener writes: the contig, today's date and a copy of its
    /// run records.
    void takeContig(const QString &contig, const QStringList &runRecords);
    /// A new save window in front, holding the contig and the records.
    static TForm35 *open(const QString &contig, const QStringList &runRecords);

    /// Paints every run red.
    void AlAbrirClick();
    /// Writes the file; false when cancelled or the write failed.
    bool ButtonSALVARClick();
    void ButtonCERRARClick();
    /// Spanish texts when the main window's language is Spanish.
    void ButtonIDIOMAClick();

private:
    yarwick::editor::TextEditor *m_editor = nullptr;
};

extern QPointer<TForm35> Form35;
