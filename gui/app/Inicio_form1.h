#pragma once
// The main window, "Sequence 1": the sequence editor with its record, the
// language flag every other window reads, and the launchers of the tools.

#include "core/app/openbyextension.h"
#include "gui/editor/SequenceEditorForm.h"

#include <QPointer>

class QMenuBar;

class TForm1 : public SequenceEditorForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Controls of the main window beyond the editor kind's
    QPushButton *BitEspanol = nullptr;
    QPushButton *BitEnglish = nullptr;
    QLabel *Image1 = nullptr;
    QFrame *Panel1 = nullptr;
    QPushButton *BtnMorvesa = nullptr;
    QPushButton *Btnwww = nullptr;
    QPushButton *ButtonGeneticCode = nullptr;
    QPushButton *BtnOtherSequences = nullptr;
    QPushButton *BtnSeQExample = nullptr;
    QPushButton *ButtonPROCESAR = nullptr;
    QLabel *AdvSmoothLabel2 = nullptr;
    QLabel *AdvSmoothLabel4 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *AdvSmoothLabel5 = nullptr;
    QPushButton *BitOPENSEQ2 = nullptr;
    QPushButton *BitOPENSEQ3 = nullptr;
    QPushButton *BitOPENSEQ4 = nullptr;
    QPushButton *BitOPENSEQ5 = nullptr;
    QPushButton *BtnAll = nullptr;
    QMenuBar *MainMenu1 = nullptr;

    // Character panel: the main window's own button
    QPushButton *ButtonRepeatsMayor4 = nullptr;

    QMenuBar *MainMenuEs = nullptr;

    /// The command-line arguments the creation step reads, program first
    /// as the application gets them (set before it runs).
    static void setCommandLine(const QStringList &arguments);

    // Life cycle
    void FormCreate();
    void FormShow();
    void ButtonCERRARClick();

    // Language and screen fit
    void BitEnglishClick();
    void BitEspanolClick();
    void ButtonPANTALLAClick();

    // Commands of the main window alone
    void BtnSeQExampleClick();
    // The other-sequences panel: sequence windows 2 to 5
    void BitOPENSEQ2Click() { openSequenceWindow(2); }
    void BitOPENSEQ3Click() { openSequenceWindow(3); }
    void BitOPENSEQ4Click() { openSequenceWindow(4); }
    void BitOPENSEQ5Click() { openSequenceWindow(5); }
    void BtnAllClick();
    void REGISTROClick();
    /// Opens the path in Edit6 by its marks (the start-up file).
    void BtnTipoFileClick();
    /// "Translation-ORF": a new translation window in the window's language.
    void BitOPENTRANSLATIONClick();

    // Companions: base composition and the sequence database
    void BotonAnalyzeSequenceClick();
    void BitOPENDATABASEClick();
    // Launchers, toggles, header links and function keys (launchers.cpp)
    void BitOPENPRIMERSClick();
    void BitOPENALIGNEMENTClick();
    void BitOPENContigClick();
    void BitOPENDRAWClick();
    void BitPROTEINClick();
    void BitBtn6Click();
    void BitCompareClick();
    void ButtonGeneticCodeClick();
    void BtnwwwClick();
    void Panel1Click();
    void BtnMorvesaClick();
    /// F3 to F9 as far as their launchers are enabled; other keys do nothing.
    void FormKeyDown(int key);

    // Character panel
    void BtnLabelOthersClick() override;

    /// The menu bar in use (MainMenu1 or MainMenuEs).
    QMenuBar *currentMenu() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void otherCharacters() override;
    void showEvent(QShowEvent *event) override;

private:
    void buildMain();
    /// Connects the launchers and keys above and enables those whose
    /// windows exist (launchers.cpp).
    void buildLaunchers();
    /// Opens a list or table file in a new window of its kind (openlists.cpp).
    void openListOrTable(const QString &path, yarwick::seqfile::FileKind kind);
    void buildMenus();
    void applyLanguage(bool spanish);
    /// Shows or hides the panel of sequence windows 2 to 5.
    void showOtherSequences(bool shown);
    /// The sequence branch of open by extension; false when the file could not be read.
    bool openSequenceFileByExtension(const QString &path);
    /// The Close question; true when the window may close.
    bool confirmClose();
    void closeOtherSequences();
    void openSequenceWindow(int number);
    bool m_closing = false;
    bool m_shown = false;
};

extern QPointer<TForm1> Form1;
