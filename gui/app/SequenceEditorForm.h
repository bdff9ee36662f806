#pragma once
// The sequence editor window kind: the main window ("Sequence 1") and the
// four further sequence windows share its controls, its record fields and
// its editing commands; each instance adds what is its own.

#include "app/clasesecuencia.h"

#include <QDateEdit>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTextEdit;
class QFrame;
class QHBoxLayout;
class QVBoxLayout;

class SequenceEditorForm : public QMainWindow {
    Q_OBJECT
public:
    explicit SequenceEditorForm(QWidget *parent = nullptr);
    ~SequenceEditorForm() override;

    // Header
    QLabel *Cabecera = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr; ///< operation label
    QPushButton *ButtonCERRAR = nullptr;

    // Record panel
    QGroupBox *AdvSmoothPanel1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit6 = nullptr;  ///< current file path
    QLineEdit *Edit1 = nullptr;  ///< name
    QLineEdit *Edit17 = nullptr; ///< colony (hidden)
    QLineEdit *Edit2 = nullptr;  ///< memo
    QComboBox *ComboBox1 = nullptr; ///< vector
    QComboBox *ComboBox2 = nullptr; ///< species
    QComboBox *ComboBox3 = nullptr; ///< origin
    QDateEdit *AdvSmoothDatePicker1 = nullptr;

    // File commands
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *BtnOPENtxt = nullptr;
    QPushButton *BtnReset = nullptr;
    QPushButton *BtnPRINT = nullptr;

    // Editing panel
    QFrame *PanelEditar = nullptr;
    QLabel *AdvSmoothLabel1 = nullptr;
    QPushButton *BtnClear = nullptr;
    QPushButton *BotonAnalyzeSequence = nullptr;
    QPushButton *BtnLongitud = nullptr;
    QPushButton *BtnRevCom = nullptr;
    QPushButton *BtnReversa = nullptr;
    QPushButton *BtnComplementaria = nullptr;
    QPushButton *BotonFont = nullptr;
    QPushButton *AdvSmoothButton8 = nullptr; ///< find
    QPushButton *AdvSmoothButton9 = nullptr; ///< replace
    QPushButton *BtnDivide10 = nullptr;
    QPushButton *BtnLineal = nullptr;
    QPushButton *BotonMayus = nullptr;
    QPushButton *BotonMinus = nullptr;
    QPushButton *BtnLabelOthers = nullptr;
    QPushButton *BotonEncontrarRepeticiones = nullptr;
    QPushButton *BtnUndo = nullptr;

    // Editor, character panel, status bar
    QTextEdit *RichEdit1 = nullptr;
    QFrame *PanelCaracteres = nullptr;
    QFrame *Panel5 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    // Tool panel
    QFrame *PanelProcesar = nullptr;
    QPushButton *BitOPENTRANSLATION = nullptr;
    QPushButton *BitOPENRESTRICTION = nullptr;
    QPushButton *BitOPENPRIMERS = nullptr;
    QPushButton *BitOPENALIGNEMENT = nullptr;
    QPushButton *BitOPENContig = nullptr;
    QPushButton *BitOPENDATABASE = nullptr;
    QPushButton *BitOPENDRAW = nullptr;
    QPushButton *BitPROTEIN = nullptr;
    QPushButton *BitBtn6 = nullptr; ///< RFLP
    QPushButton *BitCompare = nullptr;

    // Popup menus of the editor
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenuEs = nullptr;

    // Data the window holds in hidden controls
    QString LabelIdioma;     ///< the window's language flag, "En" or "Es"
    QString Edit4;           ///< text of the date picker
    QString Edit15;          ///< scratch field of the save
    QStringList ListBox1;    ///< the sequence file image
    QStringList ListBoxOPEN; ///< lines of the file being opened
    QStringList ListBox4;    ///< the run list, one format record a line

    /// The window's own sequence model.
    yarwick::ClaseSecuencia &model() { return m_model; }

    /// Status bar panel texts (three panels).
    QString statusPanel(int index) const;
    void setStatusPanel(int index, const QString &text);

    /// True when the window's language flag asks for Spanish.
    bool spanish() const { return LabelIdioma == QLatin1String("Es"); }
    /// Picks the message of the window's language.
    QString tr2(const QString &en, const QString &es) const { return spanish() ? es : en; }

protected:
    /// Every toggle button of the window, for the commands that release them all.
    QList<QPushButton *> toggleButtons() const;
    QPushButton *makeButton(const QString &name, const QString &text, bool toggle = false);
    QHBoxLayout *headerRow() const { return m_headerRow; }
    QHBoxLayout *fileRow() const { return m_fileRow; }
    QVBoxLayout *editorColumn() const { return m_editorColumn; }
    QVBoxLayout *rightColumn() const { return m_rightColumn; }

    yarwick::ClaseSecuencia m_model;

private:
    void buildEditor();
    QHBoxLayout *m_headerRow = nullptr;
    QHBoxLayout *m_fileRow = nullptr;
    QVBoxLayout *m_editorColumn = nullptr;
    QVBoxLayout *m_rightColumn = nullptr;
    QLabel *m_status[3] = {nullptr, nullptr, nullptr};
};
