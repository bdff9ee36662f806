#pragma once
// The single-template primer design window: one DNA template, the primer
// conditions, the pair search, the one-strand lists and the pairs around a
// primer the user gives, the selected pair's map, product and marks. A new
// window opens at each press of a "Primers" launcher, empty and in English;
// it changes language with its own flag buttons and with the multi-sequence
// window's hand-back.

#include "core/primers/reports.h"
#include "core/primers/search.h"
#include "gui/handover/sources.h"
#include "gui/platform/toolwindow.h"
#include "gui/primers/primerwidgets.h"

#include <QPointer>
#include <QStringList>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QProgressBar;
class QPushButton;
class QTextEdit;
class PrimerListModel;

namespace yarwick::editor {
class TextEditor;
}

class TForm23 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);
    ~TForm23() override;

    /// The single-template window in front: a new one, or the live one when
    /// reuse says so.
    static TForm23 *open(yarwick::platform::Reuse reuse = yarwick::platform::Reuse::New);

    // Header and input.
    QLabel *Cabecera = nullptr;
    QPushButton *BitEnglish = nullptr;
    QPushButton *BitEspanol = nullptr;
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *ButtonPRINT = nullptr;
    QPushButton *BtnReset = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *BtnSeQExample = nullptr;
    QLabel *LabelOpen = nullptr;
    QLineEdit *EditFile = nullptr;
    QLabel *LabelLength = nullptr;
    QFrame *PanelSecuencias = nullptr;
    QPushButton *BitOPENFILE = nullptr;
    QPushButton *BitOPENSEQ[5] = {}; ///< BitOPENSEQ1 to BitOPENSEQ5
    QTextEdit *RichEdit2 = nullptr; ///< the visible editor, read and written through its editor part

    // Conditions.
    QGroupBox *AdvSmoothPanel1 = nullptr;
    QPushButton *AdvSmoothButton3 = nullptr; ///< "Default values"
    QLineEdit *EditLengthS = nullptr;
    QLineEdit *EditLengthAS = nullptr;
    QLineEdit *EditGCS = nullptr;
    QLineEdit *EdRangeGC = nullptr;
    QComboBox *ComboTM = nullptr;
    QLineEdit *TMUser = nullptr;
    QLineEdit *TMvar = nullptr;
    QLineEdit *TMUserAs = nullptr;
    QLineEdit *TMVarAs = nullptr;
    QLineEdit *EditLengthMin = nullptr;
    QLineEdit *EditLengthMax = nullptr;
    QLineEdit *EditRepeat = nullptr;
    QLineEdit *EditDINT = nullptr;
    QLineEdit *Edit1 = nullptr; ///< "1=0" in place of EditRepeat
    QLineEdit *Edit2 = nullptr; ///< "1=0" in place of EditDINT
    QLineEdit *EditEnterPrimer = nullptr;
    QLabel *Label2 = nullptr, *Label7 = nullptr, *Label4 = nullptr, *Label10 = nullptr, *Label25 = nullptr,
           *Label28 = nullptr, *LabelEnterPrimer = nullptr, *LabelGC = nullptr, *LabelTm = nullptr;
    QPushButton *BtnPRIMERS = nullptr;
    QPushButton *AdvSmoothButton1 = nullptr; ///< "Only Sense"
    QPushButton *AdvSmoothButton2 = nullptr; ///< "Only AntiSense"

    // Results.
    QListView *ListBoxSense = nullptr;
    QListView *ListBoxAntiSense = nullptr;
    QLabel *Label32 = nullptr, *Label33 = nullptr, *Label26 = nullptr, *Label27 = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr; ///< hint over the lists
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *ButtonFindS = nullptr;
    QPushButton *ButtonFindAS = nullptr;
    QFrame *PanelFind = nullptr;
    QLineEdit *EditFind = nullptr;
    QPushButton *Image3 = nullptr; ///< search
    QPushButton *Image2 = nullptr; ///< close the find panel
    QFrame *Panel5 = nullptr; ///< the map panel
    QLabel *Image4 = nullptr; ///< the map picture
    QFrame *Panel2 = nullptr; ///< "Amplicon properties"
    QLabel *AdvSmoothLabel4 = nullptr, *Label22 = nullptr, *Label14 = nullptr;
    QLineEdit *Edit27 = nullptr, *Edit19 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr,
              *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr, *EditTMAmplicon = nullptr;

    // Side panel.
    QFrame *Panel20 = nullptr;
    QPushButton *BitBtn8 = nullptr; ///< multi-sequence primers
    QPushButton *BitBtn7 = nullptr; ///< oligonucleotide analysis
    QPushButton *BitOPENDATABASE = nullptr;
    QPushButton *Excel1 = nullptr;
    QPushButton *BtnMorvesa = nullptr;
    QPushButton *ImageMaker = nullptr; ///< the picture linking to the maker's page

    QMenu *PopupMenu1En = nullptr;
    QMenu *PopupMenu1Es = nullptr;

    // Hidden state (members, not widgets).
    /// The primer texts' own flag, "En" or "Es", written from primerLanguage().
    const QString &LabelLanguaje = m_primerFlag;
    yarwick::platform::Language primerLanguage() const { return m_primerLanguage; }
    void setPrimerLanguage(yarwick::platform::Language language);
    QString RichEdit1; ///< the working copy every computation reads
    QStringList ListBoxSave; ///< the file image
    QString EditTemporal;
    QString Edit20, Edit21, Edit32 = QStringLiteral("0"), Edit33 = QStringLiteral("0"); ///< the selected pair
    bool RadioSense = false, RadioASense = false, RadioSenseAS = false;

    /// The result lists' texts (for readers and tests).
    QStringList senseLines() const;
    QStringList antisenseLines() const;
    /// Both primer lists and the selected pair, as other windows take them.
    yarwick::handover::PrimerPairs primerPairs() const;
    qsizetype senseCount() const;
    qsizetype antisenseCount() const;
    /// The conditions panel as texts.
    yarwick::primers::ConditionTexts conditionTexts() const;

public slots:
    void ButtonIDIOMA();
    void ButtonTM();
    void TipoSecuencia();
    void FuncionQuitaEspaciosNumerosPuntos();
    void BtnClearList();
    void BtnResetClick();
    void ButtonABRIRClick();
    void BitOPENFILEClick();
    void BitOPENSEQClick(int number);
    void BtnSeQExampleClick();
    void ButtonSALVARClick();
    void ButtonCERRARClick();
    void AdvSmoothButton3Click();
    void BtnPRIMERSClick();
    void FuncionPrimer();
    void FuncionPrimerPrimer();
    void AdvSmoothButton1Click();
    void AdvSmoothButton2Click();
    void ListBoxSenseClick();
    void ListBoxAntiSenseClick();
    void ButtonSEGMENTClick();
    void BtnTagSequenceClick();
    void ButtonFindSClick();
    void ButtonFindASClick();
    void Image3Click();
    void Image2Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitOPENDATABASEClick();
    /// The report of the conditions and pair lists, then the selected
    /// pair's map.
    void ButtonPRINTClick();
    /// The pair lists to the spreadsheet program.
    void Excel1Click();
    void CutClick();
    void CopyClick();
    void PasteClick();
    /// The editor part behind RichEdit2.
    yarwick::editor::TextEditor &editor() const { return *m_editor; }
    /// The multi-sequence window's hand-back: show this window maximised in
    /// the given language.
    void takeLanguageFromMultiSequence(yarwick::platform::Language language);

private:
    yarwick::platform::Language m_primerLanguage = yarwick::platform::Language::English;
    QString m_primerFlag = yarwick::platform::languageFlag(m_primerLanguage);
    bool say(yarwick::primers::Message message);
    template <typename F> bool guarded(F &&f);
    void setCondition(const QString &control, const QString &text);
    void oneStrand(bool antisense);
    /// The type check, unless the working copy already had it.
    void typeCheckOnce();
    void showOutcome(const yarwick::primers::SearchOutcome &outcome, bool counters);
    void selectPair(bool fromSense);
    void drawMap();
    void loadTemplate(const QString &text);
    /// The Paste command's text: everything cleared, then the template.
    void pasteTemplate(const QString &text);
    void applyCounters();
    /// The counters back at "0": a new template leaves no line to count.
    void clearCounters();
    void showFindButtons();
    void openFind(bool antisense);

    yarwick::editor::TextEditor *m_editor = nullptr; // behind RichEdit2
    PrimerListModel *m_senseModel = nullptr;
    PrimerListModel *m_antisenseModel = nullptr;
    QString m_searchedTemplate; // the working copy the lists' positions refer to
    QString m_typeChecked; // the working copy the type check last told about
    // The file, length and conditions of the search whose lists are on show:
    // the report prints them, whatever the fields say since.
    yarwick::primers::SingleTemplateReport m_searched;
    QString m_saveName; // what the save dialog last held
    bool m_comboReset = false;
    yarwick::primers::widgets::Commands m_commands;
};

extern QPointer<TForm23> Form23;
