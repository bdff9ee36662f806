#pragma once
// The restriction window: one nucleotide sequence, the enzyme catalogue as a
// check list, and every intermediate result of a restriction analysis in
// hidden working storage. Its creation step creates its companion windows,
// which read the hidden lists and run the hidden operations below.

#include "core/app/clasesecuencia.h"
#include "core/restriction/restrictionsnapshot.h"
#include "core/restriction/resultlines.h"
#include "core/restriction/site_search.h"
#include "core/restriction/textmap.h"
#include "core/restriction/vectorsets.h"
#include "gui/enzymes/enzymechecklist.h"
#include "gui/platform/toolwindow.h"
#include "gui/restriction/restrictiontarget.h"

#include <QPointer>
#include <QStringList>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
namespace yarwick::editor {
class TextEditor;
}
namespace yarwick::platform {
class FindReplaceDialog;
class Progress;
}
namespace yarwick::restriction {
class MapView;
}

class TForm2 : public yarwick::platform::ToolWindow, public yarwick::restriction::RestrictionTarget {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    /// A new restriction window, owned by the application, made the current
    /// one (Form2) and shown maximised. runLanguageAgain: the opener's own
    /// flag reads "Es", so the Spanish texts are applied once more.
    static TForm2 *open(bool runLanguageAgain);

    // Header and commands
    QLabel *Cabecera = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr; ///< state of the last cut: "", "LINEAL", "CIRCULAR"
    QLabel *AdvSmoothLabel5 = nullptr; ///< vector tag, written by the vector sets
    QPushButton *BtnSeQExample = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *ButtonPRINT = nullptr;
    QPushButton *ButtonABRIR = nullptr; ///< "Open": shows the load panel
    QPushButton *BtnCutLineal = nullptr;
    QPushButton *BtnCutCircular = nullptr;
    QPushButton *BtnCutVectors = nullptr;
    QPushButton *BtnShowProtein = nullptr; ///< "Display protein", shown after a cut

    // Load panel
    QFrame *Panel1 = nullptr;
    QPushButton *BitOPENFILE = nullptr;
    QPushButton *BitOPENSEQ1 = nullptr;
    QPushButton *BitOPENSEQ2 = nullptr;
    QPushButton *BitOPENSEQ3 = nullptr;
    QPushButton *BitOPENSEQ4 = nullptr;
    QPushButton *BitOPENSEQ5 = nullptr;

    // Vector and frame panels
    QFrame *Panel5 = nullptr;
    QFrame *Panel22 = nullptr;
    QPushButton *ButtonFrame1 = nullptr;
    QPushButton *ButtonFrame2 = nullptr;
    QPushButton *ButtonFrame3 = nullptr;
    QPushButton *ButtonClearFrame = nullptr;

    // Sequence and catalogue
    QLineEdit *Edit6 = nullptr; ///< file path or source name (hidden until a load)
    QTextEdit *RichEdit1 = nullptr; ///< the sequence, later the text map, shown by the editor part
    QPushButton *ButSELECTALLEnzymes = nullptr;
    QPushButton *ButCLEARAllEnzymes = nullptr;
    QPushButton *ButOPENEditenzymes = nullptr;
    yarwick::enzymes::EnzymeCheckList *CheckListBox1 = nullptr; ///< the enzyme catalogue, grayed = selected
    QProgressBar *ProgressBar1 = nullptr;

    // Right-hand command panel
    QFrame *Panel20 = nullptr;
    QPushButton *BtnReload = nullptr;
    QPushButton *AdvSmoothButton8 = nullptr; ///< "Find"
    QPushButton *BtnRestrictionSites = nullptr;
    QPushButton *BtnReportEnzymes = nullptr;
    QPushButton *BitBtn6 = nullptr; ///< "RFLP"
    QPushButton *BitOPENLABLIST = nullptr;
    QPushButton *BitGraphic = nullptr;
    QPushButton *BitGel = nullptr;
    QPlainTextEdit *RichEdit10 = nullptr; ///< legend of the ambiguity codes

    // Popup menus of the editor
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenuEs = nullptr;

    // Hidden working storage
    QString RichEdit6; ///< the kept copy: the loaded sequence, cleaned and upper case
    QString RichEdit2; ///< scratch text of the site search
    QString RichEdit3; ///< the upper-case sequence as the site search began
    /// The finished text map, kept as a value: its text (lines separated by
    /// "\n") is written only for a command that reads it.
    yarwick::restriction::TextMap RichEdit9;
    QString RPrint; ///< the print text
    /// The result lists hold a line per site, a million or more for a
    /// genome, so they are kept as values whose rows are written when read.
    yarwick::restriction::ResultLines ListBox1; ///< the linear result list
    yarwick::restriction::ResultLines ListBox2; ///< the circular result list
    yarwick::restriction::ResultLines ListBox32; ///< the cut-position list
    QStringList ListBox4; ///< the lines of the last file opened

    /// A sequence handed over by another window: the window shown (maximised
    /// or not), the sender's language taken when it has one, and the
    /// text, when there is one, in the editor without digits and blanks.
    void takeSequence(const std::optional<QString> &text, yarwick::platform::Language language, bool maximised);

    // What a vector window does to this window, as named operations.
    /// The vector panel closes.
    void hideVectorPanel() override;
    /// A vector window opened: the vectors button springs back up.
    void releaseVectorButton() override;
    /// Only the vector's entries chosen: all cleared, then the given states.
    void selectVectorEntries(std::span<const yarwick::restriction::SelectionState> states) override;
    /// A vector's cut: a new map of the vector's own sequence under its tag,
    /// its entries chosen and the linear cut run; a circular cut then closes
    /// the linear result into a circle.
    void cutVector(
        const QString &tag, std::span<const yarwick::restriction::SelectionState> states, bool linear) override;
    /// The laboratory list's circular cut: shown, the kept sequence back in
    /// the editor when a cut is on show, the state and the result list
    /// cleared, the given entries chosen and the circular cut run.
    void cutCircularWith(std::span<const yarwick::restriction::SelectionState> states) override;
    /// The laboratory list's linear cut: the given entries chosen, the kept
    /// copy back in the editor, the result list cleared and "Cut lineal" run.
    void cutLinealWith(std::span<const yarwick::restriction::SelectionState> states) override;
    /// The kept copy back in the editor.
    void showKeptCopy() override;
    QString keptCopy() const override { return RichEdit6; }
    QObject *targetObject() override { return this; }

    /// The editor part that shows the sequence and the map.
    yarwick::editor::TextEditor &editor() const { return *m_editor; }

    /// The window's own sequence model; the type check classifies into it.
    yarwick::ClaseSecuencia &model() { return m_model; }

    /// The catalogue entries' states in index order.
    QList<yarwick::restriction::SelectionState> selectionStates() const;
    void setSelectionStates(std::span<const yarwick::restriction::SelectionState> states);
    /// The text shown, with "\n" line breaks: the editor's, or the map's
    /// when the map view shows a long map.
    QString editorText() const;
    /// What the refusal checks read of the text shown: the text itself, or
    /// for a map in the map view each character it holds once (the checks
    /// ask only whether the text is empty or holds a character).
    QString shownTextForChecks() const override;
    /// The view that shows a map too long for the editor, in the editor's
    /// place; hidden otherwise.
    yarwick::restriction::MapView *mapView() const { return m_mapView; }
    /// Maps up to this many characters are shown in the editor as text;
    /// longer ones in the map view, whose rows are made as they show.
    static constexpr qsizetype kEditorMapLimit = 1'000'000;
    /// Replaces the editor's text by plain black "Courier New" text, the
    /// caret at the start; the window keeps no undo of its rewrites.
    void setEditorText(const QString &text);

    // Life cycle and language
    /// The creation step: the window's companions of every kind.
    void FormCreate();
    void FormShow();
    /// Spanish texts when the main window's flag reads "Es"; otherwise nothing.
    void ButtonIDIOMAClick();
    void ButtonCERRARClick();
    void ButtonABRIRClick();
    void FuncionAllButtonsUpClick() override;

    // Loading
    void BitOPENSEQ1Click();
    void BitOPENSEQ2Click();
    void BitOPENSEQ3Click();
    void BitOPENSEQ4Click();
    void BitOPENSEQ5Click();
    /// "YWK file": a sequence file or text file; a protein file goes to Protein 1.
    void BtnOpenTo1Click();
    void BtnSeQExampleClick();
    void BtnReloadClick();
    void BtnNewClick();
    void TipoSecuenciaClick();
    void RemoveForNucClick();
    void FuncionQuitaEspaciosNumerosPuntosClick();

    // Editor popup menu
    void Cut2Click();
    void Copy2Click();
    void Paste2Click();
    void SelectAll1Click();

    // Selection and cutting
    void ButSELECTALLEnzymesClick();
    void ButCLEARAllEnzymesClick();
    void ClearAllEnzymesClick();
    void BtnCutLinealClick();
    void BtnCutCircularClick();
    /// The linear cut without the refusal checks; true when it ran (the
    /// type check found nucleotides), whether or not an entry cut.
    bool BtnCUTClick();
    /// The circular fragments; true when there are any.
    bool BitCUTPlasmidClick();
    void ButtonPOSICIONDEDIANASClick();
    /// The catalogue search: the linear result list and the entries that cut.
    void ButtonENZIMASClick();
    /// The text map of the cut positions, then the restriction-sites report.
    void ButtonESCRIBIRLINEALClick();
    /// The restriction-sites report of the last cut.
    void BtnRestrictionSitesClick();

    // Find, print, the companions and the frames under the map
    yarwick::platform::FindReplaceDialog *FindDialog1 = nullptr;
    void AdvSmoothButton8Click();
    void FindDialog1Find();
    void ButtonPRINTClick();
    void BitGraphicClick();
    void BitGelClick();
    /// "RFLP": a new RFLP window, current, shown and emptied.
    void BitBtn6Click();
    void BtnReportEnzymesClick();
    void BtnShowProteinClick();
    void ButtonFrame1Click();
    void ButtonFrame2Click();
    void ButtonFrame3Click();
    void ButtonClearFrameClick();
    /// What a graph or gel window opened now keeps of the last cut.
    yarwick::restriction::RestrictionSnapshot snapshot() const;
    // User enzyme, laboratory list and cloning-vector sets
    void ButOPENEditenzymesClick();
    /// The cut with an enzyme the catalogue lacks: the site marked with
    /// "/name/" in the editor and highlighted, its fragments in ListBox1.
    void BitEditEnzymeClick(const QString &site, const QString &name) override;
    void BitOPENLABLISTClick();
    /// "Cut for vectors": shows or hides the vector panel.
    void BtnCutVectorsClick();
    void ButOPENpGEMTClick();
    void ButOpenpGEMTEVClick();
    void ButOPENpCDNAClick();
    void ButOPENpegfpc1Click();
    void ButOPENpegfpn1Click();
    void ButOPENpBlueScriptClick();
    /// The source line (path or "Sequence n") and the state line, as the
    /// companions' printouts name them.
    QString sourceText() const override;
    QString stateText() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    /// A vector button: the set's window acting on this one.
    void openVectorSet(yarwick::restriction::VectorKind kind);
    void buildMenus();
    void connectCommands();
    /// Wires and enables the find, print, report and frame commands.
    void connectViewCommands();
    void showFrame(int frame);
    /// The copy from the main window (1) or a sequence window (2 to 5).
    void copyFromSequenceWindow(int number);
    /// A refusal's message and buttons; false when the cut may run.
    bool refused(QPushButton *pressed);
    void clearResults();
    /// The kept copy back into the editor, unless nothing was kept yet.
    void restoreKeptCopy();
    void setStateLabel(const QString &text);
    /// Colours red every character that is not a base letter.
    void markNonBases();
    /// What a cut changes, kept so that a cancelled cut leaves the window
    /// as it was.
    struct CutState;
    CutState cutState() const;
    void restoreCutState(const CutState &state);
    /// The cut's progress report; false once the user has cancelled. True
    /// when no cut runs.
    bool cutGoesOn(double fraction);
    /// Shows a map: in the editor when it is short, else in the map view.
    void showMap(const yarwick::restriction::TextMap &map);
    bool mapInView() const;

    yarwick::ClaseSecuencia m_model;
    yarwick::editor::TextEditor *m_editor = nullptr;
    yarwick::restriction::MapView *m_mapView = nullptr;
    /// Where the next Find starts in a map shown by the map view.
    qsizetype m_mapFindFrom = 0;
    /// The progress of the cut that runs, if one does.
    yarwick::platform::Progress *m_cutProgress = nullptr;
    QList<QPushButton *> m_toggles;
};

extern yarwick::platform::StartupReference<TForm2> Form2;
