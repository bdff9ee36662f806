#pragma once
// The drawing window: a bitmap canvas for free shapes, sequence maps and
// the pictures the graph windows hand over, with a small sequence record
// and editor beside it. The main window's "Draw vector" button creates one
// at each press; the graph windows create one to hand their picture over.

#include "gui/pictures/pictureview.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/toolwindow.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTextDocument>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTextEdit;

namespace yarwick::editor {
class TextEditor;
}
class QToolButton;

namespace yarwick::platform {
class FindReplaceDialog;
}

namespace yarwick::draw {
struct Record;
enum class Stock;
}

namespace yarwick::picture {
struct DisplayList;
}

/// The canvas: the picture at its own size, reporting presses, moves and
/// releases in picture coordinates.
class TDrawCanvas : public yarwick::platform::PictureView {
    Q_OBJECT
public:
    explicit TDrawCanvas(QWidget *parent = nullptr);

signals:
    void mouseDown(QPoint at);
    void mouseMove(QPoint at);
    void mouseUp(QPoint at);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class TForm41 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    /// A new drawing window, made the current one and shown (maximised
    /// when asked).
    static TForm41 *open(bool maximised = false);

    explicit TForm41(QWidget *parent = nullptr);

    // Top bar: tools, pen and brush.
    QFrame *AdvSmoothPanel2 = nullptr;
    QSpinBox *PenSize = nullptr; ///< pen width
    QPushButton *AdvSmoothButton3 = nullptr; ///< pen colour
    QPushButton *AdvSmoothButton5 = nullptr; ///< stamp (vector drawing, not yet)
    QPushButton *AdvSmoothButton6 = nullptr; ///< stamp (vector drawing, not yet)
    QPushButton *AdvSmoothButton8 = nullptr; ///< strand ends 5'- -3'
    QPushButton *AdvSmoothButton9 = nullptr; ///< strand ends 3'- -5'
    QToolButton *BtnLINEA = nullptr;
    QToolButton *RectangleButton = nullptr;
    QToolButton *EllipseButton = nullptr;
    QToolButton *RoundRectButton = nullptr;
    QToolButton *BtnBORRA = nullptr;
    QFrame *Panel15 = nullptr; ///< brush colour and styles
    QToolButton *BrushColor = nullptr;
    QToolButton *SolidBrush = nullptr, *ClearBrush = nullptr, *FDiagonalBrush = nullptr, *BDiagonalBrush = nullptr,
                *CrossBrush = nullptr, *DiagCrossBrush = nullptr, *HorizontalBrush = nullptr, *VerticalBrush = nullptr;

    // File buttons.
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *BtnPRINT = nullptr;

    // Canvas.
    QScrollArea *ScrollBox1 = nullptr; ///< the scroll box around the canvas
    TDrawCanvas *Image1 = nullptr; ///< the drawing canvas
    QLabel *Image2 = nullptr; ///< the small canvas icon over the canvas's top edge

    // Record panel and editor.
    QFrame *Panel16 = nullptr;
    QLineEdit *Edit19 = nullptr; ///< name
    QLineEdit *Edit6 = nullptr; ///< memo
    QComboBox *ComboBox3 = nullptr; ///< species
    QComboBox *ComboBox4 = nullptr; ///< source
    QDateEdit *DateTimePicker1 = nullptr;
    QLineEdit *Edit9 = nullptr; ///< the date as text (hidden)
    QPushButton *BitOPENFILE = nullptr;
    QPushButton *BitOPENSEQ[5] = {}; ///< BitOPENSEQ1 to BitOPENSEQ5
    QLineEdit *Edit5 = nullptr; ///< where the sequence came from
    QTextEdit *RichEdit1 = nullptr; ///< the window's sequence editor, read through its editor part
    QPushButton *BtnADD = nullptr;
    QPushButton *AdvSmoothButton29 = nullptr; ///< Find
    QPushButton *AdvSmoothButton30 = nullptr; ///< Font
    QMenu *PopupMenu1 = nullptr; ///< editor commands, English
    QMenu *PopupMenuEs = nullptr; ///< editor commands, Spanish
    QLabel *Label23 = nullptr; ///< caret or selection start, 1-based
    QLabel *Label24 = nullptr; ///< selection length
    yarwick::platform::FindReplaceDialog *FindDialog1 = nullptr; ///< made at the first Find
    /// The font dialog's current font and colour: the Font command loads it
    /// from the selection, and closing the find dialog applies it.
    yarwick::platform::FontChoice FontDialog1;

    // Command column.
    QFrame *Panel20 = nullptr;
    QPushButton *BtnNew = nullptr, *BtnDrawVector = nullptr, *BtnResist = nullptr, *BtnPoly = nullptr,
                *BtnPromo = nullptr, *BtnTagSelected = nullptr, *BtnTagNucleo = nullptr, *BtnTagMouse = nullptr;
    QLineEdit *Edit12 = nullptr; ///< plasmid name
    QLineEdit *Edit13 = nullptr; ///< plasmid size
    QComboBox *ComboBox2 = nullptr; ///< vector
    QLineEdit *Edit8 = nullptr; ///< colony ("Other")
    QLabel *AdvSmoothLabel21 = nullptr, *AdvSmoothLabel16 = nullptr, *AdvSmoothLabel17 = nullptr,
           *AdvSmoothLabel20 = nullptr; ///< plasmid panel labels

    // Never shown.
    QFrame *Panel4 = nullptr; ///< polylinker panel
    QFrame *Panel17 = nullptr; ///< "Enzymes in the left polylinker"
    QFrame *Panel18 = nullptr; ///< "Enzymes in the right polylinker"
    QLineEdit *Edit2 = nullptr; ///< picture width
    QLineEdit *Edit4 = nullptr; ///< picture height
    QString Label11 = QStringLiteral("LinealorCircular"); ///< origin tag

    QLabel *StatusPanel0 = nullptr; ///< press point
    QLabel *StatusPanel1 = nullptr; ///< pointer position

    /// The canvas as it stands.
    QImage canvas() const;

    /// Takes a graph window's picture: the origin tag, the polylinker panels
    /// hidden, the size fields, a white canvas that holds the whole picture
    /// with its top-left corner at \a at, and \a lengthLine written above it.
    void takeGraphPicture(const QImage &picture, QPoint at, const QString &origin, const QString &lengthLine);

    /// Spanish texts and menu when the main window's flag reads "Es";
    /// otherwise nothing.
    void ButtonIDIOMAClick();
    /// The keyboard goes to the sequence editor, ready for typing.
    void focusSequence();

    // Tools.
    void BtnLINEAClick();
    void RectangleButtonClick();
    void EllipseButtonClick();
    void RoundRectButtonClick();
    void BtnBORRAClick();
    void BrushColorClick();
    void AdvSmoothButton3Click();
    void AdvSmoothButton8Click();
    void AdvSmoothButton9Click();
    void Image1MouseDown(QPoint at);
    void Image1MouseMove(QPoint at);
    void Image1MouseUp(QPoint at);

    // Files and printing.
    void ButtonABRIRClick();
    void ButtonSALVARClick();
    void BtnPRINTClick();
    /// Opens a picture file into the canvas; false, with a message and the
    /// canvas kept, when it is not a picture.
    bool openPicture(const QString &path);
    /// Writes the canvas as a Windows bitmap; false with a message on failure.
    bool savePicture(const QString &path);

    // Sequence input and editor.
    void BitOPENSEQClick(int number);
    void BitOPENFILEClick();
    void loadSequenceFile(const QString &path);
    void AdvSmoothButton29Click();
    void AdvSmoothButton30Click();
    /// The find dialog closed: the selection takes the font dialog's font.
    void FindDialog1Close();
    /// Finds text after the current selection, downwards; when absent it
    /// says so and puts the caret at the start for the next search.
    bool findInEditor(const QString &text, QTextDocument::FindFlags flags = {});
    /// Pastes, then sets the whole text in the editor's plain style.
    void Paste3Click();

    // Sequence map and tags.
    QFrame *Panel6 = nullptr; ///< mouse-position tag
    QLabel *Label3 = nullptr, *Label4 = nullptr; ///< X and Y of the last press while Panel6 shows
    QLineEdit *Edit3 = nullptr;
    QPushButton *AdvSmoothButton12 = nullptr, *AdvSmoothButton15 = nullptr, *SpeedButton4 = nullptr;
    QFrame *Panel10 = nullptr; ///< nucleotide-range tag
    QLineEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr; ///< start and end, digits only
    QLineEdit *Edit7 = nullptr;
    QPushButton *AdvSmoothButton13 = nullptr, *AdvSmoothButton16 = nullptr, *SpeedButton5 = nullptr;
    QFrame *Panel2 = nullptr; ///< selection tag
    QLineEdit *Edit1 = nullptr;
    QPushButton *AdvSmoothButton14 = nullptr, *AdvSmoothButton17 = nullptr, *SpeedButton7 = nullptr;
    QColor TagColor = Qt::blue; ///< the tag colour the colour buttons choose
    QLabel *AdvSmoothLabel1 = nullptr, *AdvSmoothLabel2 = nullptr, *AdvSmoothLabel5 = nullptr, *Label8 = nullptr,
           *Label10 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr;

    void BtnNewClick();
    void BtnTagMouseClick();
    void BtnTagNucleoClick();
    void BtnTagSelectedClick();
    void AdvSmoothButton12Click(); ///< mouse-position tag
    void AdvSmoothButton13Click(); ///< nucleotide-range tag
    void AdvSmoothButton14Click(); ///< selection tag
    void AdvSmoothButton15Click(); ///< tag colour
    /// A click into a position field puts the caret at its first place.
    void MaskEdit1Click();
    void MaskEdit2Click();
    void BtnADDClick();
    /// Hides the six option panels.
    void BtnClearPanels();

    // Vector drawing.
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    QFrame *Panel13 = nullptr; ///< resistance
    QRadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    QLineEdit *Edit16 = nullptr; ///< other resistance
    QFrame *Panel14 = nullptr; ///< promoter
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QLineEdit *Edit14 = nullptr, *Edit15 = nullptr; ///< other left and right promoter
    QLineEdit *Edit10 = nullptr, *Edit11 = nullptr; ///< left and right polylinker enzymes
    QPushButton *AdvSmoothButton1 = nullptr, *AdvSmoothButton2 = nullptr;
    QLabel *Image15 = nullptr, *Image16 = nullptr; ///< the arrow stamps over the canvas
    QLabel *AdvSmoothLabel6 = nullptr, *AdvSmoothLabel7 = nullptr, *AdvSmoothLabel8 = nullptr,
           *AdvSmoothLabel9 = nullptr, *AdvSmoothLabel12 = nullptr, *AdvSmoothLabel13 = nullptr,
           *AdvSmoothLabel14 = nullptr;

    void BtnDrawVectorClick();
    void BtnResistClick();
    void BtnPolyClick();
    void BtnPromoClick();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void Edit12Change(const QString &text);
    void Edit13Change(const QString &text);
    void Edit14Change(const QString &text);
    void Edit15Change(const QString &text);
    void Edit16Change(const QString &text);
    void ComboBox2Change(const QString &text);
    void AdvSmoothButton1Click(); ///< left polylinker tag
    void AdvSmoothButton2Click(); ///< right polylinker tag
    void AdvSmoothButton5Click(); ///< shows the left stamp
    void AdvSmoothButton6Click(); ///< shows the right stamp
    void Image15Click();
    void Image16Click();

    int ShapeTool = 0;
    bool DragActive = false;
    QPoint DragStart, DragEnd;
    int LastMouseX = 0, LastMouseY = 0;
    QString MouseState;
    QString PictureFile;
    QString SelectionTagAbove;

private:
    void BtnUp();
    void pressTool(QToolButton *tool);
    void drawCurrentShape(QImage &on, QPoint from, QPoint to) const;
    void writeCanvasText(QPoint at, const QString &text, bool whiteBrush = true);
    void writeRecordHeader();
    void showSelectionLabels();
    void strandEnds(const QString &left, const QString &right);
    yarwick::draw::Record record() const;

    // The map, tag and vector commands (Draw_form41_map.cpp).
    void setUpMapAndVector();
    void paintOnCanvas(const yarwick::picture::DisplayList &items);
    void transfer(yarwick::draw::Stock stock, QPoint at);
    void openOptionPanel(QFrame *panel, bool centred);
    void dropStamp(QLabel *stamp, yarwick::draw::Stock stock);
    qsizetype sequenceLength() const;

    yarwick::editor::TextEditor *m_editor = nullptr; ///< behind RichEdit1

    QColor m_penColor = Qt::black; ///< pen colour choice
    QColor m_brushColor = Qt::black; ///< brush colour choice
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    QImage m_beforeDrag; ///< the canvas under the rubber band
    QButtonGroup *m_brushes = nullptr;
};

extern QPointer<TForm41> Form41;
