#pragma once
// The protein comparison window: the amino-acid composition of two proteins
// side by side. One is created at start-up, hidden; protein window 1 shows
// it, protein windows 2 to 5 make new ones.

#include "core/app/clasesecuencia.h"
#include "core/protein/comparison.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QStringList>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}

class TForm32 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm32(QWidget *parent = nullptr);
    ~TForm32() override;

    enum Side { A = 0, B = 1 };

    QLabel *Cabecera = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr, *AdvSmoothLabel4 = nullptr;
    QLineEdit *Edit45 = nullptr, *Edit46 = nullptr; ///< names of A and B
    QTextEdit *RichEdit1 = nullptr, *RichEdit2 = nullptr; ///< texts of A and B
    QLineEdit *Edit41 = nullptr, *Edit47 = nullptr, *Edit42 = nullptr; ///< A: total, stops, other
    QLineEdit *Edit44 = nullptr, *Edit48 = nullptr, *Edit43 = nullptr; ///< B: total, stops, other
    QLabel *Label21 = nullptr, *Label5 = nullptr, *Label26 = nullptr;
    QLabel *Label27 = nullptr, *Label31 = nullptr, *Label32 = nullptr;
    QLineEdit *Edit[41] = {}; ///< Edit1 ... Edit40 (index 1 to 40)
    QPushButton *BtnCompareProts = nullptr, *ButtonCERRAR = nullptr, *ButtonABRIR = nullptr, *BtnPRINT = nullptr;
    QFrame *Panel11 = nullptr; ///< the open panel
    QLabel *AdvSmoothLabel1 = nullptr, *Label36 = nullptr, *Label37 = nullptr;
    QPushButton *BitOPENFILE = nullptr, *BtnOpenTo2 = nullptr;
    QPushButton *BitOPENSEQ[6] = {}; ///< BitOPENSEQ1 ... 5 (A)
    QPushButton *OpenToB[6] = {}; ///< ButtonOpenSeq1To2 ... BitBtnOpenSeq5To2 (B)
    QFrame *Panel20 = nullptr;
    QPushButton *BitOPENALIGNEMENT = nullptr, *BtnAnalyze = nullptr, *AnalyzeB = nullptr;
    QMenu *PopupMenu1 = nullptr, *PopupMenu1Es = nullptr;
    /// The editor whose popup menu was opened last: the menu acts on it.
    Side PopupSide = A;

    yarwick::ClaseSecuencia ModelA, ModelB;
    QStringList ListBox1; ///< the lines of the file being loaded
    QTextDocument *RPrint = nullptr;

    void BtnCompareProtsClick();
    void BtnSequenceTypeAClick() { typeCheck(A); }
    void BtnSequenceTypeBClick() { typeCheck(B); }
    void ButtonFUNCIONClick();
    void ButtonClearClick();
    void ButtonIDIOMAClick();
    void ButtonABRIRClick();
    /// A side from a sequence file chosen in the open dialog.
    void loadFile(Side side);
    /// A side from the lines of a file (what loadFile does after reading).
    void loadFileLines(Side side, const QString &path, const QStringList &lines);
    /// A side from protein window 1 to 5.
    void loadFromProtein(Side side, int number);
    /// Clipboard paste into a side, then its check.
    void pasteInto(Side side);
    bool BtnPRINTClick();
    void BitOPENALIGNEMENTClick();
    /// Hands a side to a new protein analysis window.
    void analyze(Side side);
    void ButtonCERRARClick();

    /// The editor parts behind RichEdit1 and RichEdit2.
    yarwick::editor::TextEditor &editor(Side side) const { return *m_edits[side]; }
    QLineEdit *nameBox(Side side) const { return side == A ? Edit45 : Edit46; }
    yarwick::ClaseSecuencia &model(Side side) { return side == A ? ModelA : ModelB; }

private:
    std::array<yarwick::editor::TextEditor *, 2> m_edits {};
    /// Each side's figures as the last comparison left them (names aside):
    /// the report prints these, not the boxes read back.
    std::array<yarwick::protein::ComparisonSide, 2> m_shown {};
    void typeCheck(Side side);
    /// Empties a side's residue column and its three totals.
    void clearColumn(Side side);
    void keepOtherName(Side side);
    void closePanelWhenBothFilled();
    void afterPaste(Side side);
    /// A side's name as a loader writes it, kept so that the name can go
    /// once the protein it names is pasted over or emptied.
    void nameLoaded(Side side, const QString &name);
    /// The side's name cleared when it is still the one a loader wrote; a
    /// name the user typed stays.
    void loadedTextReplaced(Side side);
    std::array<QString, 2> m_loadedName;
    bool m_loading = false;
};

extern yarwick::platform::StartupReference<TForm32> Form32;
