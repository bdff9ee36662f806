#pragma once
// The translation graph window: the three forward frames of the translation
// window that opened it as bars with stop and methionine markers, over a
// text pane of the frames that a click on a bar highlights; printed, and
// handed to a new drawing window. Each window keeps its own frame texts.

#include "core/app/editing.h"
#include "core/common/displaylist.h"
#include "core/translation/graph.h"
#include "gui/translation/companion.h"

#include <QImage>
#include <QPointer>
#include <QTextCharFormat>

#include <array>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;
namespace yarwick::editor {
class TextEditor;
}

class TForm17 : public TranslationCompanion {
    Q_OBJECT
public:
    /// A new translation graph window on the translation window's frames, made the
    /// current one, through its creation step and shown.
    static TForm17 *open(const FrameSource &source);

    explicit TForm17(QWidget *parent = nullptr);

    QLabel *Cabecera = nullptr;
    QLabel *AdvSmoothLabel1 = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr; ///< the click hint, kept hidden
    QFrame *Panel4 = nullptr; ///< the graph panel
    QLabel *Image1 = nullptr; ///< the picture
    QFrame *Panel1 = nullptr;
    QTextEdit *RichEdit3 = nullptr; ///< the frame pane, shown by the editor part
    QFrame *Panel20 = nullptr;
    QPushButton *BtnLabelStops = nullptr;
    QPushButton *BtnLabelMet = nullptr;
    QPushButton *AdvSmoothButton1 = nullptr; ///< "Label Met and Stops"
    QPushButton *AdvSmoothButton2 = nullptr; ///< "Clear"
    QPushButton *BitOPENDRAW = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *ButtonPRINT = nullptr;

    // The window's frames and marker mode
    std::array<QString, 3> GraphFrame; ///< frames 1 to 3 as the graph reads them
    bool MarkStops = false;
    bool MarkMet = false;
    int ClickX = 0;
    int ClickY = 0;

    const yarwick::picture::DisplayList &picture() const { return m_picture; }
    QImage pictureImage() const;

    // Creation, show, language, screen fit
    void FormCreate();
    void FormShow();
    void ButtonIDIOMAClick();
    void ButtonPANTALLAClick();

    // The graph
    void BitVIEWGRAPHClick();
    void EscribirRE3Click();
    void BtnRepaintClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void BtnLabelStopsClick();
    void BtnLabelMetClick();
    void AdvSmoothButton1Click();
    void AdvSmoothButton2Click();
    /// A mouse button pressed on the picture at (x, y).
    void Image1MouseDown(int x, int y);

    // Print, hand-over, close
    void ButtonPRINTClick();
    void BitOPENDRAWClick();
    void ButtonCERRARClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    QString codeMode() const;
    QString graphChoice() const;
    /// The bars alone in the picture, not yet shown.
    void drawBars();
    void showPicture();
    void markers(int frame);
    /// Adds the frame's markers of the present kind, not yet shown.
    void addMarkers(int frame);
    void showImage(const QImage &image);
    static QTextCharFormat plainFormat();
    void clearPaneMarks();
    /// The runs of the pane each mark formats.
    yarwick::translation::GraphPaneMarks paneMarks(bool stops, bool met) const;
    /// The pane's old marks taken off and these set, in one pass.
    void markPane(const yarwick::translation::GraphPaneMarks &marks);
    /// A labelling command: marks cleared, then the chosen ones set in the
    /// pane and on the bars, the picture shown once; under progress, where
    /// Cancel leaves the window as it was.
    void label(bool stops, bool met);

    yarwick::picture::DisplayList m_picture;
    yarwick::editor::TextEditor *m_pane = nullptr;
    /// What the pane was written from, while it holds that text unedited.
    struct WrittenPane {
        std::array<QString, 3> graphTexts;
        QString codeMode;
        qsizetype length = 0;
    };
    std::optional<WrittenPane> m_written;
    bool m_thinPen = true; ///< frame 1's outline takes a 1-pixel pen (first drawing, after a click)
};

extern QPointer<TForm17> Form17;
