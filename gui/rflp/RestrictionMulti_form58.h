#pragma once
// The multi-sequence restriction window: the restriction sites of two lists
// of named sequences compared enzyme by enzyme. One is created at start-up,
// hidden; the RFLP window creates further ones.

#include "core/rflp/multicompare.h"
#include "gui/enzymes/enzymechecklist.h"
#include "gui/platform/toolwindow.h"
#include "gui/seqlist/sequencelist.h"

#include <QPointer>
#include <QStringList>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

class TForm58 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm58(QWidget *parent = nullptr);
    ~TForm58() override;

    /// A new multi-sequence RFLP window in front, with its own inputs.
    static TForm58 *open();

    // Visible controls, named as the window has always named them.
    QLabel *Cabecera = nullptr;
    QToolButton *BitEnglish = nullptr;
    QToolButton *BitEspanol = nullptr;
    QPushButton *BtnCOMPARE = nullptr;
    QPushButton *BtnSave = nullptr;
    QPushButton *BtnReset = nullptr;
    QPushButton *BtnPRINT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonABRIR2 = nullptr;
    QLabel *LabelFile = nullptr;
    QListWidget *ListFiles1 = nullptr;
    QLabel *LabelFile2 = nullptr;
    QListWidget *ListFiles2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *LabelOpen = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label19 = nullptr;
    yarwick::seqlist::SequenceList *REsecuence1 = nullptr; ///< list A, checkable items "name>sequence<"
    yarwick::seqlist::SequenceList *REsecuence2 = nullptr; ///< list B
    QPushButton *BtnUncheck = nullptr;
    QFrame *Panel1 = nullptr; ///< the result lists
    QLabel *AdvSmoothLabel5 = nullptr;
    QLabel *AdvSmoothLabel1 = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr;
    QListWidget *LBSame = nullptr;
    QListWidget *LBDif = nullptr;
    QListWidget *LBNocut = nullptr;
    QLabel *ASLDifferential = nullptr;
    QPushButton *ButSELECTALLEnzymes = nullptr;
    QPushButton *ButCLEARAllEnzymes = nullptr;
    yarwick::enzymes::EnzymeCheckList *CheckListBox1 = nullptr; ///< the enzyme catalogue, grayed = selected
    QLabel *AdvSmoothLabel2 = nullptr;
    QPushButton *Button2 = nullptr; ///< "Alleles"
    QPushButton *Button1 = nullptr; ///< "Orthologous"
    QPushButton *BitOPENRESTRICTION = nullptr;
    QPushButton *BitBtn6 = nullptr; ///< "Align-RFLP"
    QPushButton *Excel1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QFrame *Panel2 = nullptr; ///< the paste target
    QLabel *Label1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr; ///< hidden: no target chosen
    QToolButton *SpeedButton1 = nullptr;
    QFrame *Panel3 = nullptr; ///< rename
    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QToolButton *BtnRenombrar = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QMenu *PopMenuEn = nullptr;
    QMenu *PopMenuEs = nullptr;

    // Hidden working data.
    QString REPaste; ///< the text on its way into a list
    QStringList ListBoxOpen; ///< lines of the last opened file
    QStringList ListBox1; ///< site labels
    QStringList ListBox2; ///< sites
    QStringList LBXA; ///< hit lines of the last comparison
    QString LabelTipoSec = QStringLiteral("LabelTipoSec"); ///< "1" when the last text was accepted
    QString LabelContadorDeSecuencias = QStringLiteral("0");
    QString SeqSelected1, SeqSelected2; ///< position of the item to rename
    QString CurrentLabelA, CurrentSequenceA, CurrentLabelB, CurrentSequenceB;
    QString PairVerdict;
    QStringList ListBoxSave;

    // Operations.
    void BtnCOMPAREClick();
    void ClearParcialClick();
    void Enzimas4Click(); ///< the site tables of every length, in order
    void BtnFuncion1Click();
    void BtnResetClick();
    void FuncionAllButtonsUpClick();
    void HorizontalBarListClick();
    void ButSELECTALLEnzymesClick();
    void ButCLEARAllEnzymesClick();
    void BtnUncheckClick();
    void Quitarchequeo1Click();
    void Copy3Click();
    void DeleteClick();
    void Rename1Click();
    void BtnRenombrarClick();
    void SpeedButton2Click();
    void BitEnglishClick();
    void BitEspanolClick();
    void ButtonIDIOMAClick();
    void ButtonCERRARClick();
    void ButtonABRIRClick();
    void ButtonABRIR2Click();
    void Paste3Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void SpeedButton1Click();
    void Button2Click();
    void Button1Click();
    void TipoSecClick();
    void RemoveForNucClick();
    void BitOPENRESTRICTIONClick();
    void BitBtn6Click();
    void BtnSaveClick();
    void Excel1Click2();
    void BtnPRINTClick();

    /// The list the popup commands act on: the one last clicked or focused.
    QListWidget *focusedList() const;
    void setFocusedList(QListWidget *list);

private:
    bool spanish() const { return inSpanish(); }
    void message(const yarwick::TextPair &text);
    void openInto(yarwick::seqlist::SequenceList *list, QListWidget *names, QLabel *caption, QPushButton *button);
    void checkAllItems();
    void updateLabelOpen();
    /// Either list changed (a record in or out, renamed, checked or not):
    /// the last comparison no longer describes the lists and leaves the
    /// screen; the entries it found to differ stay selected, unmarked.
    void sequencesChanged();
    void buildLayout();
    void buildMenus();

    QListWidget *m_focused = nullptr;
};

extern yarwick::platform::StartupReference<TForm58> Form58;
