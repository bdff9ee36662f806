#pragma once
// The RFLP graph window: one RFLP result drawn as two bars with the sites
// that differ as labelled ticks; printed, handed to the drawing window.
// The RFLP window creates a new one for each graph.

#include "core/common/displaylist.h"
#include "gui/platform/toolwindow.h"
#include "gui/rflp/companions.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

class TForm47 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm47(QWidget *parent = nullptr);

    QLabel *Cabecera = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *Image2 = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *ButtonPRINT = nullptr;
    QPushButton *BitOPENDRAW = nullptr;

    QString Label1; ///< height of the drawn picture
    QString Label2; ///< "Done" once drawn

    /// The run to draw; the RFLP window sets it before BitVIEWGRAPHClick.
    yarwick::rflp::GraphSource source;

    /// A new graph window made current, shown and drawn from the source: what
    /// the RFLP window's "Graph" command does after its checks.
    static TForm47 *open(const yarwick::rflp::GraphSource &source);

    void BitVIEWGRAPHClick();
    void ButtonPRINTClick();
    void BitOPENDRAWClick();
    void ButtonCERRARClick();
    void ButtonIDIOMAClick();

    /// The drawn picture (null before a drawing).
    const QImage &picture() const { return m_picture; }

private:
    QImage m_picture;
    yarwick::picture::DisplayList m_list;
    std::vector<int> m_rowEdges; ///< where a printed page may end
};

extern QPointer<TForm47> Form47;
