#pragma once
// The contig window: an upstream sequence A and a downstream sequence B,
// the ungapped placement of B against A at which the most facing letters
// agree, and the contig joined from it. The main window, the sequence
// windows and the two-sequence window create one at each press; several
// can be open, and each keeps its own rows, contig and run records.

#include "core/alignment/contig.h"
#include "gui/alignment/contigpair.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTextDocument;
class QTextEdit;
class QFrame;

namespace yarwick::editor {
class TextEditor;
}
namespace yarwick::platform {
class Progress;
}

class TForm31 : public yarwick::platform::ToolWindow, public yarwick::contigview::PairSource {
    Q_OBJECT
public:
    explicit TForm31(QWidget *parent = nullptr);

    /// A new contig window in front, maximised whichever launcher, key or
    /// hand-over asks for it; prepare runs on it before it shows.
    static TForm31 *open(const std::function<void(TForm31 &)> &prepare = {});
    ~TForm31() override;

    QLabel *Cabecera = nullptr;
    QTextEdit *RichEdit7 = nullptr; ///< sequence A, upstream
    QLineEdit *Edit9 = nullptr; ///< name of A
    QTextEdit *RichEdit8 = nullptr; ///< sequence B, downstream
    QLineEdit *Edit10 = nullptr; ///< name of B
    QLabel *AdvSmoothLabel3 = nullptr; ///< "Sequence A. Up"
    QLabel *AdvSmoothLabel4 = nullptr; ///< "Sequence B. Down"
    QPushButton *AdvSmoothButton1 = nullptr; ///< swap A and B
    QPushButton *ButtonABRIR = nullptr;
    QFrame *Panel22 = nullptr; ///< the open panel
    QLabel *AdvSmoothLabel1 = nullptr; ///< "Open 2 sequences"
    QLabel *Label35 = nullptr; ///< "Upstream"
    QLabel *Label36 = nullptr; ///< "Downstream"
    QPushButton *BitOPENFILE = nullptr;
    QPushButton *BitOPENSEQ[5] = {}; ///< BitOPENSEQ1 .. BitOPENSEQ5, into A
    QPushButton *BtnOpenTo2 = nullptr;
    QPushButton *OpenSeqTo2[5] = {}; ///< ButtonOpenSeq1To2 .. BitBtnOpenSeq5To2, into B
    QPushButton *BtnCONTIG = nullptr;
    QPushButton *BtnClear = nullptr;
    QPushButton *BtnSeQExample = nullptr;
    QPushButton *ButtonPRINT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *BitEspanol = nullptr;
    QPushButton *BitEnglish = nullptr;
    QFrame *Panel7 = nullptr; ///< the result panel
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *BtnJoin = nullptr;
    QTextEdit *RichEdit2 = nullptr; ///< the result pane
    QFrame *PanelProcesar = nullptr; ///< "Send to:"
    QLabel *AdvSmoothLabel2 = nullptr;
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *SendTo[5] = {}; ///< Btn1 .. Btn5
    QFrame *Panel1 = nullptr;
    QPushButton *BtnAll = nullptr;
    QPushButton *BitBtn1 = nullptr; ///< "Align"
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu1Es = nullptr;

    QStringList ListBox4; ///< run records, one per Join
    yarwick::contig::Rows PaddedRows; ///< the rows of the last search
    QString JoinedContig; ///< the contig of the last Join

    /// The texts of A and B as they stand.
    QString sequenceA() const override;
    QString sequenceB() const override;
    yarwick::platform::Language language() const override { return ToolWindow::language(); }
    void stepAside() override { showMinimized(); }
    /// A pair handed over by another window (the two-sequence window): the
    /// texts and their names.
    void takePair(const QString &a, const QString &nameA, const QString &b, const QString &nameB);

    // Commands
    void ButtonABRIRClick();
    /// Loads A (target 0) or B (target 1) from sequence window 1 to 5.
    void loadFromWindow(int target, int number);
    /// Loads A (0) or B (1) from a sequence file.
    void loadFromFile(int target);
    void BtnSeQExampleClick();
    void BtnClearClick();
    void AdvSmoothButton1Click();
    void BtnCONTIGClick();
    void BtnJoinClick();
    void ButtonSALVARClick();
    /// Sends the contig to sequence window 1 to 5.
    void sendTo(int number);
    void ButtonPRINTClick();
    void BtnAllClick();
    void BitBtn1Click();
    void ButtonCERRARClick();
    void BitEspanolClick();
    void BitEnglishClick();

    // Hidden operations
    /// Type checks of A and B, each on its own text; each returns its
    /// verdict (the model's Kind, 0 for an empty side).
    char TipoSecuenciaA();
    char TipoSecuenciaB();
    /// Releases every toggle button and hides the send panel.
    void BtnUP();
    /// Follows the main window's language.
    void ButtonIDIOMAClick();
    /// The identity warnings.
    void ButtonCompareSeqClick();
    /// The search and its display; false when no placement agrees anywhere.
    bool Funcion2017Click();

private:
    /// One search: the cleaned texts, the winner and its rows; nothing
    /// when the user cancelled it.
    struct SearchRun {
        QString a;
        QString b;
        yarwick::contig::Placement best;
        yarwick::contig::Rows rows;
    };
    std::optional<SearchRun> search(const QString &a, const QString &b, yarwick::platform::Progress &progress);
    /// Writes a search's rows into the result pane, the last part of the
    /// progress; false, and the pane as it was, when the user cancels.
    bool showRun(const SearchRun &run, yarwick::platform::Progress &progress);
    /// Keeps a search shown; false when no placement agrees anywhere.
    bool showSearch(const SearchRun &run);
    char typeCheck(int target);
    QLineEdit *nameOf(int target) const;
    void closeOpenPanelWhenBothHoldText();
    void setLanguage(bool spanish);
    void showBlocks(const yarwick::contig::Rows &rows, const QString &match);
    QString flagText(const yarwick::TextPair &pair) const;

    yarwick::editor::TextEditor *m_a = nullptr;
    yarwick::editor::TextEditor *m_b = nullptr;
    yarwick::editor::TextEditor *m_result = nullptr;
};

extern QPointer<TForm31> Form31;
