#pragma once
// The protein editor window kind: protein window 1 and protein windows 2 to
// 5 hold one protein sequence with its record (name, memo, species, date)
// and the path of its file; the protein tools read them from here.

#include <QMainWindow>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QHBoxLayout;

class ProteinWindow : public QMainWindow {
    Q_OBJECT
public:
    ProteinWindow(const QString &caption, QWidget *parent = nullptr);
    ~ProteinWindow() override;

    QLabel *Cabecera = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QGroupBox *AdvSmoothPanel1 = nullptr; ///< record band
    QLineEdit *Edit1 = nullptr; ///< name
    QLineEdit *Edit2 = nullptr; ///< memo
    QComboBox *ComboBox2 = nullptr; ///< species
    QDateEdit *AdvSmoothDatePicker1 = nullptr;
    QTextEdit *RichEdit1 = nullptr; ///< the protein sequence

    QString Edit3; ///< current file path
    QString LabelIdioma; ///< the window's language flag, "En" or "Es"

protected:
    QHBoxLayout *headerRow() const { return m_headerRow; }

private:
    QHBoxLayout *m_headerRow = nullptr;
};
