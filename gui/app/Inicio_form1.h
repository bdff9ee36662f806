#pragma once
// The main window, "Sequence 1": the sequence editor with its record, the
// language flag every other window reads, and the launchers of the tools.

#include "core/app/sequencefile.h"
#include "gui/app/SequenceEditorForm.h"

#include <QPointer>

class QMenuBar;
class QTextDocument;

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

    /// The print composition.
    QTextDocument *RPrint = nullptr;
    QMenuBar *MainMenuEs = nullptr;

    /// The command-line arguments the creation step reads (set before it runs).
    static void setCommandLine(const QStringList &arguments);

    // Life cycle
    void FormCreate();
    void FormShow();
    void ButtonCERRARClick();

    // Language and screen fit
    void BitEnglishClick();
    void BitEspanolClick();
    void ButtonPANTALLAClick();
    void AdvSmoothDatePicker1Change();

    // Type check and the commands of the main window alone
    void TipoSecuenciaClick() override;
    void BtnSeQExampleClick();
    void REGISTROClick();
    /// The Close question's "Yes": the save dialog, then the file; true
    /// when the file was written.
    bool saveWithDialog();

    // Sequence file
    void ButtonSALVARClick();
    void ButtonABRIRClick();
    void BtnTipoFileClick();
    /// Builds the file image from the window (the save dialog's confirmation).
    void SaveDialog1CanClose();

    // Character panel, printing
    void BtnLabelOthersClick();
    void SpeedButton1Click();
    void BtnPRINTClick();

    /// The menu bar in use (MainMenu1 or MainMenuEs).
    QMenuBar *currentMenu() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildMain();
    void buildMenus();
    void applyLanguage(bool spanish);
    /// The Close question; true when the window may close.
    bool confirmClose();
    void buildCharacterPanel();
    yarwick::seqfile::SequenceRecord record() const;
    void showReadError(const QString &path, const yarwick::seqfile::SequenceFileResult &result);
    void handProteinFile(const QString &path, const yarwick::seqfile::SequenceFileContent &content);
    QString m_saveName = QStringLiteral(" ");
    /// Writes the image to the path; on failure a message and the editor
    /// stays marked modified.
    bool writeImage(const QString &path);
    /// Loads a read file into the editor and record fields.
    void loadSequence(const struct LoadRequest &request);
    friend struct LoadRequest;
    bool m_closing = false;
    bool m_shown = false;
};

extern QPointer<TForm1> Form1;
