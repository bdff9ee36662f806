#pragma once
// The restriction graph window: the map of a cut (circular or linear) in a
// scrollable picture, the result lines as "Fragments", and the sequence with
// a position ruler in a pane underneath. A click on the linear map marks the
// spot and selects that stretch of the sequence. The restriction window's
// Graph command opens a new one each time; it keeps the data it was opened
// with.

#include "core/restriction/restrictionsnapshot.h"
#include "gui/platform/toolwindow.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTextEdit;
namespace yarwick::editor {
class TextEditor;
}

namespace yarwick::platform {
class PictureView;
}
namespace yarwick::restriction::reportwindows {
class LineList;
}

class TForm18 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm18(const yarwick::restriction::RestrictionSnapshot &source = {}, QWidget *parent = nullptr);
    ~TForm18() override;

    /// The restriction window's Graph command: a new graph window of the
    /// cut, drawn, made the current one and shown maximised.
    static TForm18 *open(const yarwick::restriction::RestrictionSnapshot &source);

    // Visible controls
    QLabel *Cabecera = nullptr;
    QFrame *Panel3 = nullptr; ///< the graph panel
    QScrollArea *ScrollBox1 = nullptr;
    yarwick::platform::PictureView *Image1 = nullptr; ///< the picture
    QFrame *Panel5 = nullptr; ///< the fragments panel
    QLabel *AdvSmoothLabel2 = nullptr; ///< "Fragments"
    yarwick::restriction::reportwindows::LineList *ListBox1 = nullptr; ///< the result lines
    QLabel *AdvSmoothLabel3 = nullptr; ///< the hint under the picture
    QLabel *AdvSmoothLabel1 = nullptr; ///< the state of the cut
    QTextEdit *RichEdit3 = nullptr; ///< the sequence pane, shown by the editor part
    QFrame *Panel20 = nullptr;
    QPushButton *BitOPENDRAW = nullptr;
    QPushButton *ButtonPRINT = nullptr; ///< toggle
    QPushButton *ButtonCERRAR = nullptr; ///< toggle

    // Hidden working storage
    QString RichEdit1; ///< copy of the restriction window's clean sequence
    QString Label3; ///< the picture rows that printing uses, as decimal text
    QStringList ListBox12; ///< the pane's lines

    /// The picture as shown, click squares included.
    QImage picture() const;

    // Operations
    void ButtonPANTALLAClick(); ///< layout, then the drawing
    void BitVIEWGRAPHClick(); ///< draws the map and fills the lists and the pane
    void ButtonLineaRayaClick(); ///< fills the sequence pane
    void ButtonIDIOMAClick(); ///< the language step, also run at every show
    void Image1MouseDown(QPoint at); ///< click-to-locate
    void ButtonPRINTClick();
    void BitOPENDRAWClick();
    void ButtonCERRARClick();

private:
    void buildWindow();

    yarwick::restriction::RestrictionSnapshot m_source;
    QImage m_picture;
    std::vector<int> m_rowEdges; ///< where a printed page may end on the picture
    yarwick::editor::TextEditor *m_editor = nullptr;
};

extern QPointer<TForm18> Form18;
