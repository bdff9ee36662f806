#pragma once
// "Type of aminoacids": one protein in an editor, where single residues,
// stops and five classes of residues are marked by colour and style, drawn
// as bars on a position strip, counted, and for hydropathy and charge
// charted. A click on the strip selects the stretch of text it points at.
// Every opener makes a new window; earlier ones stay open.

#include "core/app/clasesecuencia.h"
#include "core/protein/aminoclasses.h"
#include "gui/platform/toolwindow.h"

#include <QImage>
#include <QPointer>
#include <QString>

class QBarSet;
class QChartView;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}

class TForm30 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm30(QWidget *parent = nullptr);
    ~TForm30() override;

    QTextEdit *RichEdit1 = nullptr; ///< the protein
    /// The editor part behind RichEdit1.
    yarwick::editor::TextEditor &editor() const { return *m_edit; }
    QLineEdit *Edit3 = nullptr; ///< the opener's file path, shown by the opener
    QLabel *Cabecera = nullptr;
    QLabel *Image1 = nullptr; ///< the position strip
    QLabel *Label9 = nullptr; ///< residue name
    QLabel *Label12 = nullptr; ///< count caption
    QLabel *Label4 = nullptr; ///< hydropathy total
    QLabel *Label1 = nullptr, *Label5 = nullptr, *Label7 = nullptr; ///< hydropathy legend
    QLabel *Label2 = nullptr, *Label3 = nullptr; ///< charge legend
    QLabel *Label6 = nullptr; ///< hydroxyl note
    QFrame *PanelProcesar = nullptr;
    QLabel *AdvSmoothLabel2 = nullptr; ///< "Label:"
    QPushButton *SpeedButton[21] = {}; ///< SpeedButton1 ... SpeedButton20 (index 1 to 20)
    QPushButton *ButtonSTOPS = nullptr;
    QPushButton *Hydropathy = nullptr, *Aliphatic = nullptr, *Aromatic = nullptr, *Charged = nullptr,
                *Hidroxy = nullptr;
    QPushButton *ButtonCERRAR = nullptr, *BtnPRINT = nullptr, *ButtonABRIR = nullptr;
    QPushButton *BtnSeQExample = nullptr;
    QFrame *Panel2 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitOPENSEQ2 = nullptr, *BitOPENSEQ3 = nullptr, *BitOPENSEQ4 = nullptr,
                *BitOPENSEQ5 = nullptr;
    QChartView *Chart1 = nullptr;
    QBarSet *Series1 = nullptr, *Series2 = nullptr, *Series3 = nullptr;
    QTextDocument *RPrint = nullptr;

    /// The window's own sequence model, residue letter and count.
    yarwick::ClaseSecuencia Model;
    QChar MarkLetter;
    int MarkCount = 0;
    QImage Strip; ///< the picture Image1 shows

    // Hidden operations
    void TipoSecuenciaClick();
    void Button3To1Click();
    void ButtonGraphClick();
    void ButtonUpButtonsClick();
    void FuncionAminoacidosClick();
    void ButtonIDIOMAClick();

    // Commands
    void ButtonABRIRClick();
    /// Loads from protein window 1 to 5.
    void loadFromProtein(int number);
    void BtnSeQExampleClick();
    bool BtnPRINTClick();
    void ButtonCERRARClick();
    /// Residue button i (1 to 20).
    void SpeedButtonClick(int i);
    void ButtonSTOPSClick();
    void classCommand(yarwick::protein::AminoClass cls);
    /// A click on the strip at picture coordinates (x, y).
    void Image1MouseDown(int x, int y);

    /// The strip's width on this screen.
    int StripWidth() const;

    /// What an opener does: a new current window, shown, with the path and
    /// the cleaned text.
    static TForm30 *open(const QString &text, const QString &path);

private:
    yarwick::editor::TextEditor *m_edit = nullptr;
    void setEditorText(const QString &text);
    void applyRuns(const QList<yarwick::protein::FormatRun> &runs);
    void showStrip(const yarwick::picture::DisplayList &strip);
    void fillChart(const QStringList &titles, const QList<QColor> &colours, const QList<qsizetype> &values);
};

extern QPointer<TForm30> Form30;
