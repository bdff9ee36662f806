#pragma once
// The main window, "Sequence 1": the sequence editor with its record, the
// language flag every other window reads, and the launchers of the tools.

#include "core/app/openbyextension.h"
#include "gui/app/SequenceEditorForm.h"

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

    // Character panel
    QLabel *Label1 = nullptr;
    QPushButton *SpeedButA = nullptr;
    QPushButton *SpeedButG = nullptr;
    QPushButton *SpeedButC = nullptr;
    QPushButton *SpeedButT = nullptr;
    QPushButton *SpeedButU = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *LabelOthers = nullptr;
    QPushButton *BtnRemoveN = nullptr;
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

    // Type check and the commands of the main window alone
    void TipoSecuenciaClick() override;
    void BtnSeQExampleClick();
    void REGISTROClick();
    /// Opens the path in Edit6 by its marks (the start-up file).
    void BtnTipoFileClick();
    /// "Translation-ORF": a new translation window in the window's language.
    void BitOPENTRANSLATIONClick();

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
    void BtnLabelOthersClick();
    void SpeedButton1Click();

    /// The menu bar in use (MainMenu1 or MainMenuEs).
    QMenuBar *currentMenu() const;

protected:
    void closeEvent(QCloseEvent *event) override;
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
    /// The Close question; true when the window may close.
    bool confirmClose();
    void buildCharacterPanel();
    bool m_closing = false;
    bool m_shown = false;
};

extern QPointer<TForm1> Form1;
