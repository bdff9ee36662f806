#pragma once
// The multi-sequence primer window: several named sequences in one record
// store, one set of primer conditions, the unique and shared primers across
// the sequences, the 3'-distinct pairs for the SNP window, the pairs that
// detect a length polymorphism, and the length map that marks a clicked
// primer. A new window opens at each request, in English; the single-template
// window may switch it once after opening it.

#include "core/common/displaylist.h"
#include "core/primers/multiconditions.h"
#include "core/primers/multisearch.h"
#include "core/primers/reports.h"
#include "gui/platform/toolwindow.h"
#include "gui/primers/primerwidgets.h"

#include <QPointer>
#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStringListModel;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}

class TForm33 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);
    ~TForm33() override;

    /// A new multi-sequence window, maximized and in front.
    static TForm33 *open();

    // Header.
    QLabel *Cabecera = nullptr;
    QPushButton *BitEnglish = nullptr;
    QPushButton *BitEspanol = nullptr;
    QPushButton *BtnPRIMERS = nullptr;
    QPushButton *BtnFindLP = nullptr;
    QPushButton *BtnReset = nullptr;
    QPushButton *BtnPRINT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;

    // Record store.
    QPushButton *ButtonABRIR = nullptr;
    QLabel *LabelOpen = nullptr;
    QLabel *AdvSmoothLabelLength = nullptr; ///< "Number of sequences: n"
    QTextEdit *REsecuence = nullptr; ///< the record store, read and written through its editor part
    QLabel *LabelFile = nullptr;
    QListWidget *ListFiles = nullptr;

    // Conditions.
    QGroupBox *AdvSmoothPanel1 = nullptr;
    QPushButton *AdvSmoothButton3 = nullptr; ///< "Default values"
    QLineEdit *EditLengthS = nullptr;
    QLineEdit *EditGCS = nullptr;
    QLineEdit *EdRangeGC = nullptr;
    QComboBox *ComboTM = nullptr;
    QLineEdit *TMUser = nullptr;
    QLineEdit *TMvar = nullptr;
    QLineEdit *EditLengthMin = nullptr;
    QLineEdit *EditLengthMax = nullptr;
    QLineEdit *EditRepeat = nullptr;
    QLineEdit *EditDINT = nullptr;
    QLineEdit *Edit1 = nullptr; ///< "1=0" in place of EditRepeat
    QLineEdit *Edit2 = nullptr; ///< "1=0" in place of EditDINT
    QLabel *Label1 = nullptr, *Label20 = nullptr, *Label7 = nullptr, *Label25 = nullptr, *Label30 = nullptr,
           *Label31 = nullptr;

    // Unique and shared results.
    QLabel *LabelAllPrimers = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QFrame *PanelSimDif = nullptr; ///< the six lists, where the length panel shows instead
    QLabel *Label16 = nullptr, *Label11 = nullptr, *Label26 = nullptr, *Label13 = nullptr, *Label14 = nullptr;
    QListView *LBDifferent = nullptr;
    QListView *LBDifferentAS = nullptr;
    QListView *LBSame = nullptr;
    QListView *LBSameAS = nullptr;
    QListView *LBSameAllS = nullptr;
    QListView *LBSameAllAS = nullptr;
    QLabel *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label22 = nullptr, *Label32 = nullptr,
           *Label2 = nullptr;

    // Length-polymorphism results.
    QFrame *PanelDelIn = nullptr;
    /// The panel of hidden controls, never shown. It holds a list of primers
    /// unique in all sequences that nothing fills; while the list's own
    /// visibility stays on (until the first "Clear all") the unique-primers
    /// report prints its heading and lines.
    QFrame *Panel4 = nullptr;
    QListView *ListBoxUnique = nullptr;
    QLabel *LabelUniqueAll = nullptr;
    QLabel *Label15 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label12 = nullptr;
    QListView *ListBoxSense = nullptr;
    QListView *ListBoxAntiSense = nullptr;
    QListView *LBSEQ = nullptr;

    // Length map.
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *Image1 = nullptr;

    // Side panel.
    QFrame *Panel20 = nullptr;
    QLabel *AdvSmoothLabel2 = nullptr; ///< "Example Sequences"
    QPushButton *Button3 = nullptr; ///< "InsertionDeletion"
    QPushButton *Button2 = nullptr; ///< "SNP Alleles"
    QPushButton *Button5 = nullptr; ///< "Triplet expansion"
    QPushButton *Button6 = nullptr; ///< "Species "
    QPushButton *BitBtn7 = nullptr; ///< oligonucleotide analysis
    QPushButton *Excel1 = nullptr;
    QPushButton *BitBtn2 = nullptr; ///< back to the single-template window
    QPushButton *ImageMaker = nullptr; ///< the maker's picture

    // Print selection, shown by Print while the length panel is hidden.
    QFrame *Panel2 = nullptr;
    QLabel *Label23 = nullptr; ///< "Print selection"
    QPushButton *Image2 = nullptr; ///< cancel
    QLabel *Label24 = nullptr; ///< "Cancel"
    QRadioButton *RadioButton1 = nullptr; ///< identical primers in pairs
    QRadioButton *RadioButton2 = nullptr; ///< unique primers
    QRadioButton *RadioButton3 = nullptr; ///< all
    QRadioButton *RadioButton5 = nullptr; ///< identical primers in all
    QRadioButton *RadioButton4 = nullptr; ///< hidden: checked so that none of the others is

    QMenu *PopMenuEn = nullptr;
    QMenu *PopMenuEs = nullptr;

    // Hidden state (members, not widgets).
    /// The primer texts' own flag, "En" or "Es", written from primerLanguage().
    const QString &LabelLanguaje = m_primerFlag;
    yarwick::platform::Language primerLanguage() const { return m_primerLanguage; }
    void setPrimerLanguage(yarwick::platform::Language language);
    QStringList LBSecA; ///< sense pool, in discovery order
    QStringList LBSecAAS; ///< antisense pool (record-strand texts)
    QStringList LBBestS; ///< 3'-distinct sense pairs
    QStringList LBBestAS; ///< 3'-distinct antisense pairs
    QString EditTemporal;
    bool CheckOKPassed = false;

    /// The lines a result list holds (for the reports, the export and tests).
    QStringList linesOf(const QListView *list) const;
    /// The record store as its lines ("label>SEQ<") and the names list.
    QStringList recordLines() const;
    QStringList fileNames() const;
    /// The conditions panel as texts.
    yarwick::primers::ConditionTexts conditionTexts() const;
    /// True while the length-polymorphism results are on show.
    bool lengthPanelShown() const { return m_delInShown; }

    /// The two-sequence window's hand-over: records and names appended as
    /// they are; nothing else of the window changes.
    void takeRecords(const QStringList &records, const QStringList &names);

public slots:
    void BitEnglishClick();
    void BitEspanolClick();
    void ButtonCERRARClick();
    void ButtonABRIRClick();
    void PasteClick();
    void CopyClick();
    void CutClick();
    void SelectAllClick();
    void Button3Click();
    void Button2Click();
    void Button5Click();
    void Button6Click();
    void BtnResetClick();
    void BtnClearList();
    void BtnClearList2();
    /// The store changed (a record added, typed into or cut from): every
    /// result list and counter of the last search goes, as they would no
    /// longer describe the records.
    void recordsChanged();
    void AdvSmoothButton3Click();
    void ButtonTM();
    void CheckOK();
    void BtnPRIMERSClick();
    void BtnFindLPClick();
    void FuncionSimDif();
    void BtnBestPrimers();
    void FuncionDelIn();
    void DibujaSecuencia();
    void DibujarEnDiferentesSecuencias(int row);
    void ListSize();
    void BitBtn7Click();
    void BitBtn2Click();
    /// The reports and the spreadsheet export hook in here.
    void PrintClick();
    void Excel1Click();
    /// A choice of the print-selection panel: its list report.
    void RadioButtonClick(QRadioButton *choice);
    /// Hides the print-selection panel; nothing is printed.
    void Image2Click();
    /// The report's view of this window: the files and conditions of the
    /// search its lists show (the fields while they show none), in the
    /// window's language of the moment.
    yarwick::primers::MultiReportSource reportSource() const;
    /// The unique and shared lists with the visibility the reports follow.
    yarwick::primers::SharedPrimerLists sharedPrimerLists() const;
    yarwick::primers::LengthPolymorphismLists lengthPolymorphismLists() const;

private:
    yarwick::platform::Language m_primerLanguage = yarwick::platform::Language::English;
    QString m_primerFlag = yarwick::platform::languageFlag(m_primerLanguage);
    bool say(const yarwick::primers::MultiNotice &notice);
    bool say(yarwick::primers::MultiMessage message);
    bool ask(yarwick::primers::MultiMessage message);
    template <typename F> bool guarded(F &&f);
    void applyLanguage(bool spanish);
    void setCondition(QLineEdit *edit, const QString &text);
    void appendRecord(const QString &line, const QString &entry);
    void refreshCounter();
    void loadExample(int which);
    void markPrimer(QListView *list);
    void setLengthPanelShown(bool shown);
    void setResultCountersShown(bool shown);
    QListView *focusedResultList() const;
    QStringListModel *modelOf(const QListView *list) const;
    void setLines(QListView *list, const QStringList &lines);
    int primerLength() const;
    std::vector<yarwick::primers::MultiRecord> records() const;
    void runAssignments(const std::vector<yarwick::primers::Assignment> &steps, int example);

    void showLengthOutcome();
    void showMap(const yarwick::picture::DisplayList &map);

    yarwick::editor::TextEditor *m_store = nullptr; // behind REsecuence
    QList<QListView *> m_resultLists; // the six unique/shared lists
    // The length-polymorphism pairs and the records they were found in; the
    // three lists read their lines from here.
    yarwick::primers::LengthOutcome m_lengthOutcome;
    std::vector<yarwick::primers::MultiRecord> m_lengthRecords;
    // The files and conditions the lists' search ran on; none while the
    // lists hold no search's results.
    std::optional<yarwick::primers::MultiReportSource> m_run;
    bool m_delInShown = false;
    bool m_comboReset = false;
    yarwick::primers::widgets::Commands m_commands;
};

extern QPointer<TForm33> Form33;
