#pragma once
// The alignment window: two sequences A and B and the tools that take a
// pair. One is created at start-up; the main window's "Align" button only
// shows the current one.

#include "core/alignment/experiment.h"
#include "core/alignment/globalalignment.h"
#include "core/app/clasesecuencia.h"
#include "gui/handover/sources.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QStringList>
#include <QTextDocumentFragment>

#include <utility>

class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QWidget;

namespace yarwick::editor {
class TextEditor;
}

class TForm4 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    /// The alignment window in front: a new one, or the live one when reuse
    /// says so.
    static TForm4 *open(yarwick::platform::Reuse reuse = yarwick::platform::Reuse::New);

    QLabel *Cabecera = nullptr;
    QLabel *LabelCambio = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr; ///< caption of A; records A's last transform
    QLabel *AdvSmoothLabel4 = nullptr; ///< caption of B
    QLineEdit *Edit1 = nullptr; ///< name of A
    QLineEdit *Edit2 = nullptr; ///< name of B
    QTextEdit *RichEdit1 = nullptr; ///< sequence A
    QTextEdit *RichEdit2 = nullptr; ///< sequence B
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *BtnALIGN = nullptr;
    QPushButton *BtnSeQExample = nullptr;
    QPushButton *BtnReset = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *BtnRevCom = nullptr;
    QPushButton *BtnReversa = nullptr;
    QPushButton *BtnComplementaria = nullptr;
    QPushButton *AdvSmoothButton1 = nullptr; ///< B: reverse-complementary
    QPushButton *AdvSmoothButton2 = nullptr; ///< B: reverse
    QPushButton *AdvSmoothButton3 = nullptr; ///< B: complementary
    QWidget *Panel20 = nullptr;
    QPushButton *BitBtn1 = nullptr; ///< two sequences
    QPushButton *BitCompare = nullptr;
    QPushButton *BitBtn6 = nullptr; ///< RFLP
    QPushButton *BitADDToLIST = nullptr;
    QWidget *Panel11 = nullptr; ///< the loading panel
    QLabel *Label4 = nullptr;
    QLabel *Label18 = nullptr;
    QPushButton *BitOPENFILE = nullptr;
    QPushButton *BtnOpenTo2 = nullptr;
    /// The twenty window loaders: A from Sequence 1-5 and Protein 1-5, then
    /// B from the same, in the order of their names below.
    QList<QPushButton *> loaders;
    QProgressBar *ProgressBar1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu1Es = nullptr;
    QMenu *PopupMenu2Es = nullptr;

    QStringList ListBox1; ///< lines of the file last loaded into A
    QStringList ListBox2; ///< into B
    QString RichEdit9; ///< the last alignment text
    int Tmatch = 2;
    int Tmmatch = -1;
    int Tgap = -2;
    /// Cells beyond which Align refuses (the engine's limit unless a test
    /// lowers it).
    std::int64_t cellLimit = yarwick::alignment::Options::kDefaultCellLimit;

    yarwick::ClaseSecuencia modelA;
    yarwick::ClaseSecuencia modelB;
    QString alignedRowA;
    QString alignedRowB;
    QString matchLine;

    /// Spanish texts and menu when the main window's flag reads "Es";
    /// otherwise nothing.
    void ButtonIDIOMAClick();
    void ButtonABRIRClick();
    void BtnEditarREClick();
    void BtnSequenceEmptyClick();
    void BtnSeQExampleClick();
    void BtnResetClick();

    /// Slot 'A' or 'B' from Sequence n (1-5) or Protein n.
    void loadFromSequence(char slot, int number);
    void loadFromProtein(char slot, int number);
    /// Slot 'A' or 'B' from a sequence file chosen in the open dialog.
    void loadFromFile(char slot);
    /// A protein window's protein into the first empty slot, normalised.
    void takeProtein(const QString &text, const QString &name);
    /// A pair another window hands over: the texts into slots A and B as
    /// they are, the names into their fields, and the opener's Spanish when
    /// it hands one; nothing is aligned.
    void takePair(const yarwick::handover::SequencePair &pair);

    // The Align chain.
    void BtnALIGNClick();
    void TipoSecuenciaAClick();
    void TipoSecuenciaBClick();
    void SECUENCIASINCLUIDASClick();
    void NuevaReversaClick();
    void NuevaComplementaryClick();
    void NuevaRevComClick();
    void ALINEAMIENTOGLOBALClick();

    // Transforms and hand-offs.
    void BtnRevComClick();
    void BtnReversaClick();
    void BtnComplementariaClick();
    void AdvSmoothButton1Click();
    void AdvSmoothButton2Click();
    void AdvSmoothButton3Click();
    void BitCompareClick();
    void BitBtn1Click();
    void BitBtn6Click();

    // The method panel and the experiment panel: hidden operations and the
    // holders they write (bodies in Alignment_form4_methods.cpp).
    QString RichEdit6; ///< row A of the last method
    QString RichEdit7; ///< row B
    QString RichEdit8; ///< match line
    QString RichEdit10;
    QString RichEdit17;
    QString RichEdit13; ///< texts of the equal-matrix runs, one below the other
    QString RichEdit14; ///< texts of the progressive runs
    QString Edit3 = QStringLiteral("0"); ///< common block: matches, longest run, mismatches, gaps
    QString Edit4, Edit5, Edit6;
    QString Edit7 = QStringLiteral("0"); ///< equal-matrix counts
    QString Edit8, Edit9, Edit10;
    QString Edit11 = QStringLiteral("0"); ///< progressive counts
    QString Edit12, Edit13, Edit14;
    QString commonBlock; ///< the block the last common-block run found
    int commonBlockLength = 0;
    /// Cells beyond which the method panel refuses, and work beyond which
    /// the equal-matrix and progressive methods refuse (tests lower them).
    std::int64_t methodCellLimit = yarwick::alignment::kMethodCellLimit;
    std::int64_t experimentWorkLimit = yarwick::alignment::kExperimentWorkLimit;
    void ButtonAlignMethod2Click();
    void ButtonCODIGOALINEAMIENTOClick();
    void Button4Click();
    void Button8Click();
    void Button9Click();
    void ButtonSUPERCODIGOClick();
    void AlineamientoMaximoClick();
    void AlineaMaxMatriz5Matriz3Click();
    void MetodoMatricesIgualesClick();
    void MiProgAnnealClick();
    void RESULTClick();
    /// Clears the method holders, as Reset does.
    void clearMethodHolders();
    void runPanelButton(yarwick::alignment::PanelMethod method);

private:
    /// The loaders' Spanish texts of the language step.
    void spanishLoaders();
    /// What the Align chain may change before its alignment runs.
    struct ChainState {
        QTextDocumentFragment a;
        QTextDocumentFragment b;
        bool aModified;
        bool bModified;
        yarwick::ClaseSecuencia modelA;
        yarwick::ClaseSecuencia modelB;
        QString alignedRowA;
        QString alignedRowB;
        QString matchLine;
        QString resultText;
        bool progressShown;
        int progressValue;
    };
    ChainState chainState() const;
    void restoreChainState(const ChainState &state);
    enum class Transform { Reverse, Complement, ReverseComplement };
    void transform(char slot, Transform kind);
    void typeCheck(char slot);
    yarwick::editor::TextEditor *slotEditor(char slot) const;
    QString slotText(char slot) const;
    void setSlotText(char slot, const QString &text);
    void hidePanelWhenBothFilled();
    /// The checks of a nucleotide hand-off: a slot filled, every filled
    /// slot of nucleotides (the message otherwise).
    bool nucleotidePairReady(const QString &notNucleotides);
    void markNonNucleotidesRed(char slot);
    void showMenuFor(QTextEdit *widget, const QPoint &at);
    bool spanishHere() const;
    /// The progress box's label of an alignment.
    QString progressLabel() const;
    bool m_stopped = false; ///< a link of the chain ended it
    bool m_cancelled = false; ///< the user cancelled the alignment of the chain
    yarwick::editor::TextEditor *m_a = nullptr;
    yarwick::editor::TextEditor *m_b = nullptr;
};

extern yarwick::platform::StartupReference<TForm4> Form4;
