#pragma once
// All contigs: slides the upstream sequence of the contig window that opened
// it over the downstream one, one position at a time, and joins the rows of
// any position. It stays bound to the pair it was opened on: once that pair's
// window is closed its Contig command says so and builds nothing.

#include "core/alignment/contig.h"
#include "gui/alignment/contigpair.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QFrame;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}

class TForm49 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    /// source may be a QObject: once it is destroyed the window knows.
    explicit TForm49(yarwick::contigview::PairSource *source, QWidget *parent = nullptr);
    ~TForm49() override;

    /// A new all-contigs window over the source's two sequences, in front.
    static TForm49 *open(yarwick::contigview::PairSource &source);

    QLabel *Cabecera = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    QLabel *Image2 = nullptr; ///< the three kinds of placement, under the scale
    QLabel *LabelInicio = nullptr;
    QLabel *LabelFin = nullptr;
    QLabel *Label2 = nullptr; ///< "Position"
    QLabel *Label4 = nullptr; ///< "Alignment number:"
    QLineEdit *Edit4 = nullptr;
    QLabel *Label1 = nullptr; ///< "Match"
    QLineEdit *Edit2 = nullptr;
    QLabel *Label3 = nullptr; ///< "Mismatch"
    QLineEdit *Edit3 = nullptr;
    QPushButton *BtnCONTIG = nullptr;
    QTextEdit *RichEdit2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *BtnJoin = nullptr;
    QFrame *PanelProcesar = nullptr;
    QLabel *AdvSmoothLabel4 = nullptr; ///< "Send to:"
    QPushButton *SendTo[5] = {}; ///< Btn1 .. Btn5
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *ButtonPRINT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;

    QStringList ListBox4; ///< run records, one per Join
    yarwick::contig::Rows PaddedRows;
    QString JoinedContig;

    /// The number of positions the window was set up for.
    int positions() const { return m_positions; }

    void ScrollBar1Change();
    void Funcion2017Click();
    void BtnJoinClick();
    void sendTo(int number);
    void ButtonSALVARClick();
    void ButtonPRINTClick();
    void ButtonCERRARClick();
    /// Spanish texts when the opener's language is Spanish.
    void ButtonIDIOMAClick();

private:
    yarwick::platform::Language openerLanguage() const;
    /// The source while it lives.
    yarwick::contigview::PairSource *source() const;
    /// The scale's range, its end label and the count line from the
    /// source's texts as they stand.
    void followTexts();
    yarwick::contigview::PairSource *m_source = nullptr;
    QPointer<QObject> m_sourceLife;
    bool m_sourceIsObject = false;
    yarwick::editor::TextEditor *m_pane = nullptr;
    int m_positions = 0;
};

extern QPointer<TForm49> Form49;
