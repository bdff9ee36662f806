#pragma once
// The main window, "Sequence 1": the sequence editor with its record, the
// language flag every other window reads, and the launchers of the tools.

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

    // Companions: base composition and the sequence database
    void BotonAnalyzeSequenceClick();
    void BitOPENDATABASEClick();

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
    void buildMenus();
    void applyLanguage(bool spanish);
    /// The sequence branch of open by extension; false when the file could not be read.
    bool openSequenceFileByExtension(const QString &path);
    /// The Close question; true when the window may close.
    bool confirmClose();
    void buildCharacterPanel();
    bool m_closing = false;
    bool m_shown = false;
};

extern QPointer<TForm1> Form1;
