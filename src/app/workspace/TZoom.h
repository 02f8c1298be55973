#pragma once

#include <QTimer>
#include <QWidget>

namespace tessaron::app {

// The magnifier below the workspace (Zoom1): while enabled, it shows the
// screen around the mouse pointer enlarged by Zoom, with the pointer's pixel
// outlined in the middle.
class TZoom : public QWidget {
    Q_OBJECT
public:
    explicit TZoom(QWidget* parent = nullptr);

    int Zoom() const { return zoom_; }
    // 0 is ignored.
    void setZoom(int factor);
    // The magnifier's own Enabled (not the widget's): starts or stops the
    // timer; stopped, the control shows the workspace's background.
    bool zoomEnabled() const { return enabled_; }
    void setZoomEnabled(bool enabled);
    // One timer event: the screen around the pointer is copied and shown.
    void tick();

    // The part of the screen that a control of size (w, h) shows at factor z
    // with the pointer at p, on a screen of the given size.
    static QRect sourceRect(QPoint p, QSize control, int z, QSize screen);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap grabAround(QPoint pointer) const;

    QPixmap shown_;
    QTimer timer_;
    int zoom_ = 3;
    bool enabled_ = false;
};

}  // namespace tessaron::app
