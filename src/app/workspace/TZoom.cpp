/*
 * While enabled, each timer tick copies the pixels around the pointer into shown_, and the repaint
 * it requests stretches that copy over the whole widget. The copied area is the widget's size
 * divided by the zoom factor, so a larger factor takes in less of the screen.
 */
#include "app/workspace/TZoom.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tessaron::app {

namespace {
// One repaint per display frame: as often as the eye can follow, without
// keeping a core busy.
constexpr int kTickMs = 16;
}

TZoom::TZoom(QWidget* parent) : QWidget(parent) {
    setObjectName("Zoom1");
    setMinimumHeight(1);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &TZoom::tick);
}

void TZoom::setZoom(int factor) {
    if (factor <= 0) return;
    zoom_ = factor;
    update();
}

void TZoom::setZoomEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) timer_.start();
    else timer_.stop();
    // Cleared on enabling too, so that no old copy is painted before the first tick.
    shown_ = {};
    update();
}

void TZoom::tick() {
    if (!enabled_) return;
    shown_ = grabAround(QCursor::pos());
    update();
}

// Near a screen edge the rectangle is shifted inwards, not cut. With a control 99 wide, factor 3
// and p.x = 5, halfW is 16 and left would be -11; it becomes 0 and right 33, giving columns 0 to
// 32, since QRect takes inclusive corners.
QRect TZoom::sourceRect(QPoint p, QSize control, int z, QSize screen) {
    const int halfW = (control.width() / 2) / z, halfH = (control.height() / 2) / z;
    const int w = control.width() / z, h = control.height() / z;
    int left = p.x() - halfW, top = p.y() - halfH, right = p.x() + halfW, bottom = p.y() + halfH;
    if (left < 0) { left = 0; right = w; }
    if (screen.width() < w + left) { right = screen.width(); left = screen.width() - w; }
    if (top < 0) { top = 0; bottom = h; }
    if (screen.height() < h + top) { top = screen.height() - h; bottom = screen.height(); }
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QPixmap TZoom::grabAround(QPoint pointer) const {
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen) screen = this->screen();
    if (!screen) return {};
    // sourceRect counts from the screen's own corner, the pointer from the desktop's.
    const QRect source = sourceRect(pointer - screen->geometry().topLeft(), size(), zoom_, screen->geometry().size());
    QPixmap pixels = screen->grabWindow(0, source.x(), source.y(), source.width(), source.height());
    if (!pixels.isNull()) return pixels;
    // Where the platform gives no screen pixels, the program's own window serves.
    QWidget* top = window();
    const QPoint inside = top->mapFromGlobal(pointer);
    const QRect own = sourceRect(inside, size(), zoom_, top->size());
    return top->grab(own);
}

void TZoom::paintEvent(QPaintEvent*) {
    if (!enabled_) return;  // the parent's background shows through
    QPainter p(this);
    if (!shown_.isNull()) p.drawPixmap(rect(), shown_);
    // With the default black pen this mode inverts the pixels beneath, so the outline shows on
    // black and on white.
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(Qt::SolidLine);
    p.setBrush(Qt::NoBrush);
    const int w = width() / 2, h = height() / 2;
    p.drawRect(QRect(QPoint(w, h), QPoint(w + zoom_, h + zoom_)));
}

}  // namespace tessaron::app
