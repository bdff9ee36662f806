#pragma once
// The simulated gel window: one lane per cutting enzyme with a band per
// fragment, the enzyme names under the lanes, a marker column on the same
// scale and the result lines as "Fragments". The restriction window's Gel
// command opens a new one each time; it keeps the data it was opened with.

#include "core/restriction/restrictionsnapshot.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace yarwick::platform {
class PictureView;
}
namespace yarwick::restriction::reportwindows {
class LineList;
}

class TForm20 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm20(const yarwick::restriction::RestrictionSnapshot &source = {}, QWidget *parent = nullptr);
    ~TForm20() override;

    /// The restriction window's Gel command: a new gel window, made the
    /// current one, shown, then drawn.
    static TForm20 *open(const yarwick::restriction::RestrictionSnapshot &source);

    // Visible controls
    QLabel *Cabecera = nullptr; ///< "Gel"
    QLabel *Label1 = nullptr; ///< "M.W" over the marker column
    yarwick::platform::PictureView *Image3 = nullptr; ///< the marker column
    QScrollArea *ScrollBox1 = nullptr; ///< the gel area
    yarwick::platform::PictureView *Image1 = nullptr; ///< the gel
    QFrame *Panel23 = nullptr; ///< the fragments panel
    QLabel *AdvSmoothLabel2 = nullptr; ///< "Fragments"
    yarwick::restriction::reportwindows::LineList *ListBox1 = nullptr; ///< the result lines
    QPushButton *ButtonCERRAR = nullptr; ///< toggle

    // Hidden working storage
    QString RichEdit1; ///< copy of the restriction window's clean sequence

    // Operations
    void BitVIEWGRAPHClick(); ///< draws the gel and the marker column
    void ButtonIDIOMAClick(); ///< the language step, also run at every show
    void ButtonCERRARClick();

private:
    void buildWindow();

    yarwick::restriction::RestrictionSnapshot m_source;
    QScrollArea *m_markerArea = nullptr;
};

extern QPointer<TForm20> Form20;
