#pragma once
// A picture shown at its own size, for a scroll area: the graph, gel and
// drawing windows show their rendered pictures in one of these and learn
// where the user pressed on it, in picture coordinates.

#include <QImage>
#include <QWidget>

namespace yarwick::platform {

class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget *parent = nullptr);

    /// Shows the picture; the view takes its size.
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

    QSize sizeHint() const override { return m_image.size(); }

signals:
    /// Any mouse button went down at the point.
    void pressed(QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};

} // namespace yarwick::platform
