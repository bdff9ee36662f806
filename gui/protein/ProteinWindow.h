#pragma once
// The protein editor window kind: protein window 1 and protein windows 2 to
// 5 hold one protein sequence with its record (name, memo, species, date)
// and the path of its file; the protein tools read them from here. They are
// built from the editor part and the record panel the sequence windows use.

#include "gui/editor/recordpanel.h"
#include "gui/editor/texteditor.h"

#include <QMainWindow>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QHBoxLayout;
class QVBoxLayout;

class ProteinWindow : public QMainWindow, public yarwick::editor::RecordFields {
    Q_OBJECT
public:
    ProteinWindow(const QString &caption, QWidget *parent = nullptr);
    ~ProteinWindow() override;

    QLabel *Cabecera = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    /// The record band; its name, memo, species and date are the members
    /// of RecordFields (the others stay null).
    QGroupBox *AdvSmoothPanel1 = nullptr;
    QTextEdit *RichEdit1 = nullptr; ///< the protein sequence

    QString Edit3; ///< current file path
    QString LabelIdioma; ///< the window's language flag, "En" or "Es"
    QStringList ListBox4; ///< the run list, one format record a line

    /// The editor part and the record panel the window is built from.
    yarwick::editor::TextEditor &editor() const { return *m_editor; }
    yarwick::editor::RecordPanel &recordPanel() const { return *m_record; }

protected:
    QHBoxLayout *headerRow() const { return m_headerRow; }
    QVBoxLayout *outerColumn() const { return m_outer; }
    /// The window's flag, caption, header, record title and placeholder
    /// words in one language; captionEn and captionEs name the window.
    void applyProteinTexts(bool spanish, const QString &captionEn, const QString &captionEs);

private:
    QHBoxLayout *m_headerRow = nullptr;
    QVBoxLayout *m_outer = nullptr;
    yarwick::editor::TextEditor *m_editor = nullptr;
    yarwick::editor::RecordPanel *m_record = nullptr;
};
