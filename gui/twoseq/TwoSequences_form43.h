#pragma once
// The two-sequence window: two editable sequences A and B side by side,
// each loaded, edited and saved on its own, joined, searched together and
// handed as a pair to the alignment, contig, RFLP, primer and comparison
// windows. The main window's "Two sequences" button creates one at each
// press.

#include "core/app/clasesecuencia.h"
#include "core/twoseq/twoseq.h"
#include "gui/handover/sources.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}
namespace yarwick::platform {
class FindReplaceDialog;
}

class TForm43 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);

    /// A new two-sequence window in front.
    static TForm43 *open();
    ~TForm43() override;

private:
    // Made first: ListBox4 and ListBox5 are their run lists.
    yarwick::editor::TextEditor *m_editorA;
    yarwick::editor::TextEditor *m_editorB;

public:
    // Top bar
    QPushButton *ButtonABRIR = nullptr; ///< "Open" toggle: the open panel
    QPushButton *BtnJoin = nullptr;
    QPushButton *BtnFindAB = nullptr;
    QDateEdit *AdvSmoothDatePicker1 = nullptr;
    QPushButton *BtnSeQExample = nullptr;
    QPushButton *ButtonCERRAR = nullptr;

    // Sequence A and B panels
    QFrame *Panel11 = nullptr;
    QFrame *Panel6 = nullptr;
    QLabel *AdvSmoothLabel4 = nullptr; ///< "Sequence A"
    QLabel *AdvSmoothLabel5 = nullptr; ///< "Sequence B"
    QLabel *AdvSmoothLabel3 = nullptr; ///< A's state label
    QLabel *AdvSmoothLabel7 = nullptr; ///< B's state label
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QTextEdit *RichEdit1 = nullptr;
    QTextEdit *RichEdit2 = nullptr;
    QPushButton *ButtonSALVAR1 = nullptr;
    QPushButton *ButtonSALVAR2 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu1Es = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QMenu *PopupMenu2Es = nullptr;

    // Per-side tools (A / B)
    QPushButton *Reverse1 = nullptr, *Reverse2 = nullptr;
    QPushButton *Comp1 = nullptr, *Complement2 = nullptr;
    QPushButton *RevCom1 = nullptr, *RevCom2 = nullptr;
    QPushButton *Divide10Uno = nullptr, *Divide10Dos = nullptr;
    QPushButton *SinPuntos1 = nullptr, *SinPuntos2 = nullptr;
    QPushButton *BtnLongitud1 = nullptr, *BtnLongitud2 = nullptr;
    QPushButton *BtnFind1 = nullptr, *BotonFind2 = nullptr;
    QPushButton *BotonReplace1 = nullptr, *BotonReplace2 = nullptr;
    QPushButton *BtnFont1 = nullptr, *Font2 = nullptr;
    QPushButton *BitPRINT1 = nullptr, *BitPRINTSEQ2 = nullptr;
    QPushButton *BtnUNDO1 = nullptr, *BtnUNDO2 = nullptr;

    // Status, other characters, hand-overs, open panel
    QFrame *Panel3 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QFrame *PanelCaracteres = nullptr;
    QPushButton *BtnRemoveN = nullptr;
    QFrame *PanelProcesar = nullptr;
    QPushButton *BitCompare = nullptr;
    QPushButton *BitOPENALIGNEMENT = nullptr;
    QPushButton *BitOpenRFLP = nullptr;
    QPushButton *BitOPENContig = nullptr;
    QPushButton *BitOpenPrimers = nullptr;
    QFrame *Panel8 = nullptr;
    QLabel *AdvSmoothLabel1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label18 = nullptr;
    QPushButton *BitOPENFILE = nullptr; ///< A from a file
    QPushButton *BtnOpenTo2 = nullptr; ///< B from a file
    /// "Sequence 1" to "Sequence 5" into A (BitOPENSEQ1..5) and into B
    /// (ButtonOpenSeq1To2, ButtonOpenSeq2To2, BitBtnOpenSeq3To2..5).
    std::array<QPushButton *, 5> OpenToA {};
    std::array<QPushButton *, 5> OpenToB {};

    // Working lists: file images and format lists of A and B.
    QStringList ListBox1;
    QStringList ListBox3;
    QStringList &ListBox4; ///< side A's run list
    QStringList &ListBox5; ///< side B's run list
    /// The sides' sequence models, this window's own.
    yarwick::ClaseSecuencia SequenceModelA;
    yarwick::ClaseSecuencia SequenceModelB;

    /// The status bar's four panels.
    QString statusText(int panel) const;

    // Window
    /// Spanish texts and menu when the main window's flag reads "Es";
    /// otherwise nothing (the window never returns to English).
    void BtnIDIOMAClick();
    void ButtonABRIRClick();
    /// Closes and releases this window, never another.
    void ButtonCERRARClick();
    void BtnSeQExampleClick();
    /// The alignment window's hand-over: both editors and names replaced.
    void takePair(const yarwick::handover::SequencePair &pair);

    // Loading and saving
    void BtnOpenTo1Click();
    void BtnOpenTo2Click();
    /// Sequence window n (1 the main window) into side A or B.
    void openFromWindow(yarwick::twoseq::Side side, int n);
    void ButtonSALVAR1Click();
    void ButtonSALVAR2Click();

    // Per-side tools
    void Reverse1Click();
    void Reverse2Click();
    void Comp1Click();
    void Complement2Click();
    void RevCom1Click();
    void RevCom2Click();
    void Divide10UnoClick();
    void Divide10DosClick();
    void SinPuntos1Click();
    void SinPuntos2Click();
    void BitPRINT1Click();
    void BitPRINTSEQ2Click();
    void BtnUNDO1Click();
    void BtnUNDO2Click();
    void BtnFind1Click();
    void BotonFind2Click();
    void BotonReplace1Click();
    void BotonReplace2Click();
    void BtnFont1Click();
    void Font2Click();
    void Cut3Click();
    void Copy3Click();
    void Paste3Click();
    void SelectAll3Click();
    void Cut2Click();
    void Copy2Click();
    void Paste2Click();
    void SelectAll2Click();

    // Type checks and other characters
    void TipoSecuenciaAClick();
    void TipoSecuenciaBClick();
    void LabelOthersClick();
    void BtnRemoveNClick();

    // Join, length, find in both
    void BtnJoinClick();
    void BtnLongitud1Click();
    void BtnLongitud2Click();
    void BtnFindABClick();
    void FindDialog3Find();

    // Hand-overs
    void BitCompareClick();
    void BitOPENALIGNEMENTClick();
    void BitOPENContigClick();
    void BitOpenRFLPClick();
    void BitOpenPrimersClick();

    /// The find dialogs of A, B and both, for tests and placement.
    yarwick::platform::FindReplaceDialog *findDialog(int which) const;
    yarwick::platform::FindReplaceDialog *replaceDialog(int which) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct SidePart;
    SidePart &part(yarwick::twoseq::Side side) const;

    void build();
    void buildSide(yarwick::twoseq::Side side, QFrame *panel);
    void buildOpenPanel();
    void connectCommands();

    bool toolStart(SidePart &s);
    void reverse(SidePart &s);
    /// False when the user refused to change RNA to DNA.
    bool complement(SidePart &s);
    void reverseComplement(SidePart &s);
    void groupsOfTen(SidePart &s);
    void continuous(SidePart &s);
    void toggleState(SidePart &s, const QString &caption);
    void printSide(SidePart &s);
    void undo(SidePart &s);
    void findButton(SidePart &s);
    void replaceButton(SidePart &s);
    void fontCommand(SidePart &s);
    void pasteInto(SidePart &s);
    void typeCheck(SidePart &s);
    void lengthDisplay(SidePart &s);
    void openFile(SidePart &s);
    void save(SidePart &s);
    void openPanelCheck();
    void statusOnPress(SidePart &s);
    void statusOnRelease(SidePart &s);
    /// Both type checks (both always run); true when both sides are
    /// nucleotides.
    bool bothNucleotides();

    std::unique_ptr<SidePart> m_a;
    std::unique_ptr<SidePart> m_b;
    std::array<QLabel *, 4> m_status {};
    yarwick::platform::FindReplaceDialog *FindDialog3 = nullptr;
};

extern QPointer<TForm43> Form43;
