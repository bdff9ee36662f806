#pragma once
// The text import window: any text or rich-text file opened as it is,
// edited and formatted, saved as rich text, printed, classified and sent to
// a sequence window or, as protein, to protein window 1. A new window is
// created at each request; earlier ones stay open.

#include "core/app/importclassify.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QStringList>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTextEdit;
class SequenceEditorForm;

class TForm44 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm44(QWidget *parent = nullptr);
    ~TForm44() override;

    /// Creates a new window, owned by the application, as the current one
    /// (Form44), runs its language step first when the opener's language is
    /// Spanish, and shows it.
    static TForm44 *open(bool languageStep = false);

    // Header and toolbar
    QLabel *Cabecera = nullptr;
    QFrame *AdvSmoothPanel2 = nullptr;
    QPushButton *BitOpenTXT = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitTXT = nullptr;
    QPushButton *BitFontTXT = nullptr;
    QPushButton *SpeedBoldRE6 = nullptr;
    QPushButton *SpeedRE6Italic = nullptr;
    QPushButton *SpeedRE6Under = nullptr;
    QPushButton *SpeedRE6ClearAtt = nullptr;
    QPushButton *SpeedCOPYRE6 = nullptr;
    QPushButton *SpeedCUTRE6 = nullptr;
    QPushButton *SpeedPASTERE6 = nullptr;

    // Path field, import editor and the progress of a classification
    QLineEdit *Edit1 = nullptr;
    QTextEdit *RichEdit6 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    // Send panel, Close and Print
    QFrame *Panel3 = nullptr;
    QLabel *AdvSmoothLabel1 = nullptr;
    QPushButton *SEQ1 = nullptr;
    QPushButton *SEQ2 = nullptr;
    QPushButton *SEQ3 = nullptr;
    QPushButton *SEQ4 = nullptr;
    QPushButton *SEQ5 = nullptr;
    QPushButton *PROT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *BtnPRINT = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenuEs = nullptr;

    // Data the window holds in hidden controls
    QString Label2; ///< the classification's outcome ("Nucleotide", ...)
    QString RichEdit1; ///< the work copy: the editor's text cleaned
    QStringList RPrint { QString() }; ///< the print area

    // Life cycle
    void FormCreate();
    void FormShow();
    /// Spanish texts when the program's language is Spanish; otherwise nothing.
    void ButtonIDIOMAClick();
    void ButtonPANTALLAClick();
    void ButtonCERRARClick();

    // Files and printing
    void BitOpenTXTClick();
    void BitBtn1Click();
    void BitTXTClick();
    void BtnPRINTClick();

    // Formats and clipboard
    void BitFontTXTClick();
    void FontDialog3Apply(const yarwick::platform::FontChoice &choice);
    void SpeedBoldRE6Click();
    void SpeedRE6ItalicClick();
    void SpeedRE6UnderClick();
    void SpeedRE6ClearAttClick();
    void RichEdit6SelectionChange();
    void SpeedCOPYRE6Click();
    void SpeedCUTRE6Click();
    void SpeedPASTERE6Click();
    void Selectall1Click();

    // Classification and sending
    void TipoSecuenciaClick();
    void RemoveForNucClick();
    void SEQ1Click();
    void SEQ2Click();
    void SEQ3Click();
    void SEQ4Click();
    void SEQ5Click();
    void PROTClick();

    /// Loads a file into the editor and classifies it; false (after a
    /// message) when it cannot be read, the window unchanged.
    bool openFile(const QString &path);
    /// Writes the editor as rich text; false (after a message) on failure.
    bool saveFile(const QString &path);

private:
    void buildControls();
    void openWithDialog(const yarwick::platform::FileDialogRequest &request);
    /// The save dialog, then the file; true when a file was written.
    bool saveWithDialog();
    void sendTo(int number);
    /// The editor's whole text replaced by plain text, as one edit.
    void replaceEditorText(const QString &text);
    /// Colours the foreign characters red, the last one left selected.
    void markForeign();
    void handOverProtein();
    void applyStyleToggles();
    /// Empties the editor and the path, releases the main window's Import
    /// toggle and releases this window.
    void closeAndRelease();
    bool m_spanish = false;
};

extern QPointer<TForm44> Form44;
