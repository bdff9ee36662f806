#pragma once
// The main window, "Sequence 1": the sequence editor with its record, the
// language flag every other window reads, and the launchers of the tools.

#include "app/SequenceEditorForm.h"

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
    QMenuBar *MainMenuEs = nullptr;

    /// The command-line arguments the creation step reads (set before it runs).
    static void setCommandLine(const QStringList &arguments);

    // Life cycle
    void FormCreate();
    void FormShow();
    void ButtonCERRARClick();

    /// The menu bar in use (MainMenu1 or MainMenuEs).
    QMenuBar *currentMenu() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildMain();
    /// The Close question; true when the window may close.
    bool confirmClose();
    bool m_closing = false;
    bool m_shown = false;
};

extern QPointer<TForm1> Form1;
