#pragma once
// The genetic-code window: the standard code as a table of 64 codon buttons
// in RNA letters, and the look-up of one codon typed or clicked into the
// entry. The main window's "Genetic code" toggle, its F9 key and the
// translation window's "Genetic code" button each create a new one.

#include "gui/platform/toolwindow.h"

#include <QList>
#include <QPointer>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm45 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    /// A new genetic-code window, made the current one, through its
    /// creation step and shown.
    static TForm45 *open();

    explicit TForm45(QWidget *parent = nullptr);

    QLabel *AdvSmoothLabel4 = nullptr; ///< header
    QPushButton *ButtonCERRAR = nullptr;
    QLabel *Label8 = nullptr; ///< "Enter codon"
    QLineEdit *MaskEdit1 = nullptr; ///< the codon entry: three letters
    QPushButton *ButtonGeneticCode = nullptr; ///< "Translate"
    QLabel *Label9 = nullptr; ///< "Amino acid"
    QLineEdit *Edit13 = nullptr; ///< the amino acid of the entry
    QLabel *Label5 = nullptr; ///< "Second nucleotide"
    QLabel *Label3 = nullptr; ///< "5'-First nucleotide"
    QFrame *Panel1 = nullptr; ///< the codon table
    QList<QPushButton *> codonButtons; ///< BitBtn2 ... BitBtn128, first base U, C, A, G

    /// The creation step: the window's own screen fit, once.
    void FormCreate();
    /// Spanish texts when the program's language is Spanish; otherwise nothing.
    void ButtonIDIOMAClick();
    /// A codon button puts its codon into the entry.
    void codonButtonClick(QPushButton *button);
    /// Every change of the entry empties the amino-acid field.
    void MaskEdit1Change();
    /// "Translate": the entry's amino acid, or the messages.
    void ButtonGeneticCodeClick();
    /// Releases the main window's "Genetic code" toggle, then closes and
    /// releases this window.
    void ButtonCERRARClick();
    /// The scale the creation step gave the window, in percent.
    int appliedScale() const { return m_scale; }

    /// How the Close button pops the main window's "Genetic code" toggle up;
    /// the main window installs it, so this window needs nothing of it.
    static void setMainToggleRelease(std::function<void()> release);

private:
    int m_scale = 100;
};

extern QPointer<TForm45> Form45;

/// Creates a genetic-code window (owned by the application), makes it the
/// current one and runs its creation step; it is not shown yet.
TForm45 *createGeneticCodeWindow();
