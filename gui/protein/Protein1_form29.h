#pragma once
// Protein window 1: the protein editor and the hub of the protein tools.
// Other windows hand it protein text (into its editor, then its type check)
// and protein files (the path into Edit3, the file's lines or its read
// content to FuncionImportarDesdeNucleotidos). It shows protein windows 2
// to 5 and hands its language down to them.

#include "core/app/sequencefile.h"
#include "gui/handover/sources.h"
#include "gui/platform/windows.h"
#include "gui/protein/ProteinWindow.h"

#include <QPointer>

class TForm29 : public ProteinWindow {
    Q_OBJECT
public:
    explicit TForm29(QWidget *parent = nullptr);

    QPushButton *BtnOtherSequences = nullptr; ///< "Other proteins"
    QFrame *Panel2 = nullptr; ///< the panel of protein windows 2 to 5
    QPushButton *BitOPENSEQ2 = nullptr;
    QPushButton *BitOPENSEQ3 = nullptr;
    QPushButton *BitOPENSEQ4 = nullptr;
    QPushButton *BitOPENSEQ5 = nullptr;
    QPushButton *BtnAllSequences = nullptr;

    /// Every showing takes the program's language.
    void FormShow();
    /// Reads ListBox1, the lines of a protein file another window handed
    /// over (its path already in Edit3). A file that does not read is
    /// reported and the window keeps what it held.
    void FuncionImportarDesdeNucleotidos();
    /// The same for a file another window has read and checked.
    void FuncionImportarDesdeNucleotidos(const yarwick::seqfile::SequenceFileContent &content);
    /// Protein 1 to 5 (Form29, Form51 to Form54); null for other numbers.
    static ProteinWindow *proteinWindow(int number);
    /// A protein from another window, into the window the hand-over names;
    /// null when it names the current one and there is none.
    static TForm29 *takeHandOver(const yarwick::handover::ProteinHandOver &protein);

    /// Whether opening shows the live Protein 1 (made when there is none)
    /// or makes a new one, which becomes Protein 1 for every later hand-over.
    enum class Opening { Live, New };
    /// The one way protein window 1 opens: shown, or shown maximised.
    static TForm29 *open(Opening opening, bool maximised);

    void BtnOtherSequencesClick();
    /// Shows protein window n (2 to 5) in this window's language.
    void BitOPENSEQClick(int n);
    void BtnAllSequencesClick();

protected:
    void fileCommandStarted() override;
    void importOpened() override;

private:
    void handLanguageDown(ProteinWindow *window) const;
};

extern yarwick::platform::StartupReference<TForm29> Form29;
