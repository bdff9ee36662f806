#pragma once
// The RFLP window: where two aligned sequences differ in their restriction
// sites. One is created at start-up; the main window's "RFLP" button
// creates further ones.

#include "core/restriction/site_search.h"
#include "core/rflp/rflpsearch.h"
#include "gui/enzymes/enzymechecklist.h"
#include "gui/platform/toolwindow.h"
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}
namespace yarwick::handover {
struct RflpPair;
}
namespace yarwick::platform {
class FindReplaceDialog;
}

class TForm39 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm39(QWidget *parent = nullptr);

    /// The RFLP window in front: a new one, or the live one when reuse says
    /// so.
    static TForm39 *open(yarwick::platform::Reuse reuse = yarwick::platform::Reuse::New);

private:
    // RichEdit1 and RichEdit2 are their widgets.
    yarwick::editor::TextEditor *m_editA = nullptr;
    yarwick::editor::TextEditor *m_editB = nullptr;

public:
    QLabel *Cabecera = nullptr;
    QTextEdit *RichEdit1 = nullptr; ///< sequence A
    QTextEdit *RichEdit2 = nullptr; ///< sequence B
    /// The editor parts behind RichEdit1 and RichEdit2.
    yarwick::editor::TextEditor &editorA() const { return *m_editA; }
    yarwick::editor::TextEditor &editorB() const { return *m_editB; }
    QLineEdit *Edit1 = nullptr; ///< name of A
    QLineEdit *Edit2 = nullptr; ///< name of B
    QTextEdit *RichEdit3 = nullptr; ///< the RFLP result text
    QTextEdit *RichEdit10 = nullptr; ///< legend of the ambiguity codes
    QFrame *Panel12 = nullptr; ///< the open panel
    QFrame *Panel20 = nullptr; ///< the tool panel
    yarwick::enzymes::EnzymeCheckList *CheckListBox1 = nullptr; ///< the enzyme catalogue, by catalogue index
    QPushButton *BtnALIGN = nullptr;
    QPushButton *ClearResults = nullptr;
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonPRINT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *BtnSeQExample = nullptr;
    QPushButton *BitOPENLABLIST = nullptr;
    QPushButton *BitGraphic = nullptr;
    QPushButton *BitCompare = nullptr;
    QPushButton *BtnFind = nullptr;
    QPushButton *ButCLEARAllEnzymes = nullptr;
    QPushButton *BitBtn1 = nullptr; ///< "RFLP MultiSequence"
    QPushButton *ButSELECTALLEnzymes = nullptr;
    QPushButton *BitOPENFILE = nullptr; ///< file into A
    QPushButton *BtnOpenTo2 = nullptr; ///< file into B
    QList<QPushButton *> BitOPENSEQ; ///< Sequence 1 to 5 into A
    QList<QPushButton *> OpenSeqTo2; ///< Sequence 1 to 5 into B
    QProgressBar *ProgressBar1 = nullptr;
    QMenu *PopupMenu1 = nullptr; ///< sequence A's clipboard menu: Cut3, Copy3, Paste3, SelectAll3
    QMenu *PopupMenu2 = nullptr; ///< sequence B's: Cut2, Copy2, Paste2, SelectAll2
    /// The Spanish entries, shown in both editors once the window is in
    /// Spanish; each entry acts on the editor the menu was opened for.
    QMenu *PopupMenu1Es = nullptr;

    // The prepared alignment and the search's working lists.
    QString RichEdit6; ///< aligned row A
    QString RichEdit7; ///< aligned row B
    QString RichEdit8; ///< match line
    std::vector<yarwick::rflp::SiteHit> RichEdit14; ///< A sites, each written as its site line
    std::vector<yarwick::rflp::SiteHit> RichEdit15; ///< B sites
    QStringList ListBox1; ///< site labels
    QStringList ListBox2; ///< sites
    QString RichEdit17; ///< number ruler of the last result
    QStringList RPrint; ///< lines of the last print

    /// "Alignment-Restriction": the checks, the line-up and the search.
    void BtnALIGNClick();
    /// The type checks: true when the side holds nucleotides (an empty side
    /// passes; the entry has refused it already).
    bool TipoSecuenciaAClick();
    bool TipoSecuenciaBClick();
    /// Both sequences without digits, blanks, line breaks, "|" and "·".
    void QuitaNumerosRayasClick();
    /// Results and selection cleared; the legend stays.
    void ClearResultsClick();
    /// The global alignment; false when it was refused as too large.
    bool ALIGNNEUMANSClick();
    /// The site search on the prepared rows (the 4- to 8-base tables and
    /// their window searches, then the interrupted sites), then the result.
    void Button3Click();
    /// The result text into RichEdit3, B-site lines in red; clean-up.
    void ButtonEscribirClick();
    /// "Select All Enzymes": every catalogue entry checked.
    void ButSELECTALLEnzymesClick();
    /// "Clear All Enzymes": every catalogue entry unchecked.
    void ButCLEARAllEnzymesClick();
    /// As the main window's RFLP button leaves it: no result text, no
    /// enzyme checked, the open panel folded away.
    void showEmpty();

    // Clipboard of the two sequence editors. Each command acts only while its
    // editor has the focus, but for B's Select All, which takes it.
    void Cut3Click();
    void Copy3Click();
    /// Pastes into the editor that has the focus, then its type check, the
    /// whole text in "Courier New" and the caret at the start.
    void Paste3Click();
    void SelectAll3Click();
    void Cut2Click();
    void Copy2Click();
    void SelectAll2Click();

    // Input
    void ButtonABRIRClick();
    void BtnOpenTo1Click();
    void BtnOpenTo2Click();
    /// Sequence n (1 = the main window) into side A (0) or B (1).
    void openFromWindow(int number, int side);
    void BtnSeQExampleClick();

    // Hand-overs and tools
    void ButtonPRINTClick();
    void BitGraphicClick();
    void BitOPENLABLISTClick();
    void BitCompareClick();
    /// A new multi-sequence restriction window, made current and shown.
    void BitBtn1Click();
    void BtnFindClick();
    void ButtonIDIOMAClick();
    void ButtonPANTALLAClick();
    void ButtonCERRARClick();

    /// A laboratory list's selection (grayed entries) and the run.
    void takeLabSelection(const QList<yarwick::restriction::SelectionState> &states);
    /// A pair handed over by another window: sequences, names, selection and
    /// language, then the run when asked.
    void takePair(const yarwick::handover::RflpPair &pair);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    yarwick::editor::TextEditor &partOf(const QTextEdit *editor) const
    {
        return editor == RichEdit2 ? *m_editB : *m_editA;
    }
    /// The site search on the rows with the given progress; nothing when it
    /// was cancelled. Leaves the window as it is.
    std::optional<yarwick::rflp::RflpHits> searchSites(
        const yarwick::rflp::AlignedRows &rows, const std::function<bool(double)> &progress) const;
    /// A result text written, not yet shown.
    struct WrittenResult {
        std::unique_ptr<QTextDocument> document;
        QString numberRuler;
        bool noDifferences = false;
    };
    /// The result text of the rows and hits, written into a document of its
    /// own with the given progress; nothing when it is past what the editor
    /// can show (the user is told) or the progress was cancelled. Leaves the
    /// window as it is.
    std::optional<WrittenResult> writeResult(const yarwick::rflp::AlignedRows &rows,
        const yarwick::rflp::RflpHits &hits, const std::function<bool(double)> &progress);
    /// The result of a run into the window: the rows and the result text.
    void showRun(const yarwick::rflp::AlignedRows &rows, WrittenResult result);
    /// The written result into RichEdit3, the message when no site differs,
    /// and the clean-up for the next run.
    void showResult(WrittenResult result);
    bool typeCheck(QTextEdit *editor);
    void buildPopups();
    /// The clipboard command (0 cut, 1 copy, 2 paste, 3 select all) of the
    /// editor's own menu.
    void editorCommand(const QTextEdit *editor, int command);
    QTextEdit *m_popupFor = nullptr; ///< the editor the Spanish menu was opened for
    void loadFile(int side);
    /// A side's name as a load writes it, kept so that the name can go
    /// once the text it names is gone.
    void nameLoaded(int side, const QString &name);
    /// The side's name cleared when it is still the one a load wrote: the
    /// text it named was pasted over or emptied. A name the user typed
    /// stays.
    void loadedTextReplaced(int side);
    QString m_loadedName[2];
    bool m_loading = false;
    void applyPanelRule();
    void findNext();
    yarwick::platform::FindReplaceDialog *m_find = nullptr;
};

extern yarwick::platform::StartupReference<TForm39> Form39;
