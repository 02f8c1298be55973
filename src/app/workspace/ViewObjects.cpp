/*
 * Widgets that paint themselves from stored state: pictures enlarged by a whole factor, crosses,
 * the sizing handle and collision boxes. A picture's setters store the value, resize the widget
 * where its size depends on it and request a repaint, which reads the result later. The image
 * given is kept beside the copy that is painted, so leaving out colour 0 can be undone.
 */
#include "app/workspace/ViewObjects.h"

#include <QPaintEvent>
#include <QPainter>

namespace tessaron::app {

ZoomedPicture::ZoomedPicture(const QImage& image, double opacity, QWidget* parent)
    : QWidget(parent), image_(image), painted_(image), opacity_(opacity) {
    resize(image_.size());
}

void ZoomedPicture::setImage(const QImage& image) {
    image_ = image;
    preparePainted();
    resize(image_.size() * zoom_);
    update();
}

void ZoomedPicture::setLeavesOutColour0(bool leaveOut) {
    if (leaveOut == leaveOut_) return;
    leaveOut_ = leaveOut;
    preparePainted();
    update();
}

// Must run whenever the image or the flag changes, before the repaint. Clearing the top byte of
// colour 0 makes it fully transparent: 0xff336699 becomes 0x00336699. Writing to the colour table
// detaches painted_ from image_, which keeps its own colours. Pictures that are not indexed are
// painted whole.
void ZoomedPicture::preparePainted() {
    painted_ = image_;
    if (!leaveOut_ || painted_.format() != QImage::Format_Indexed8 || painted_.colorCount() == 0) return;
    painted_.setColor(0, painted_.color(0) & 0x00ffffff);
}

void ZoomedPicture::setZoom(int factor) {
    if (factor == zoom_) return;
    zoom_ = factor;
    resize(image_.size() * zoom_);
    update();
}

void ZoomedPicture::paintEvent(QPaintEvent* event) {
    if (painted_.isNull()) return;
    QPainter p(this);
    p.setOpacity(opacity_);
    if (zoom_ == 1) {
        p.drawImage(0, 0, painted_);
        return;
    }
    // Only the pixels the exposed part shows are enlarged, with no smoothing.
    const QRect exposed = event->rect();
    // Both corners round down to whole picture pixels. At factor 3, exposed columns 4 to 10 give
    // source columns 1 to 3, which are drawn over columns 3 to 11 and so cover the exposed part.
    const QRect source = QRect(QPoint(exposed.left() / zoom_, exposed.top() / zoom_),
                               QPoint(exposed.right() / zoom_, exposed.bottom() / zoom_))
                             .intersected(painted_.rect());
    p.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), painted_, source);
}

ViewPicture::ViewPicture(QWidget* parent) : ZoomedPicture({}, 1.0, parent) {
    setObjectName("ImgView");
    resize(0, 0);
}

GhostPicture::GhostPicture(const QImage& image, QPoint at, QWidget* parent)
    : ZoomedPicture(image, kOpacity, parent), at_(at) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLeavesOutColour0(true);
}

CrossMark::CrossMark(Style style, QWidget* parent) : QWidget(parent), image_(artwork(style)) {
    setObjectName(style == Style::Sprite ? "Cruz" : "CruzAIR");
    resize(kSize, kSize);
}

QImage CrossMark::artwork(Style style) {
    const QColor line = style == Style::Sprite ? Qt::black : Qt::white;
    const QColor edge = style == Style::Sprite ? Qt::white : Qt::blue;
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The arms run from 1 to 13, which leaves a pixel at each tip for the edge colour. Coordinates
    // outside the image, which the neighbour search below asks for, give false.
    auto onLine = [](int x, int y) {
        const bool arm = (x == kMiddle && y >= 1 && y <= kSize - 2) || (y == kMiddle && x >= 1 && x <= kSize - 2);
        return arm && !(x == kMiddle && y == kMiddle);
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (onLine(x, y)) {
                image.setPixelColor(x, y, line);
                continue;
            }
            // The middle touches the arms, so without this skip it would take the edge colour.
            if (x == kMiddle && y == kMiddle) continue;
            bool nearLine = false;
            for (int dy = -1; dy <= 1 && !nearLine; ++dy)
                for (int dx = -1; dx <= 1 && !nearLine; ++dx)
                    nearLine = onLine(x + dx, y + dy);
            if (nearLine) image.setPixelColor(x, y, edge);
        }
    // The SFF cross leaves its middle open; the AIR cross marks it black.
    if (style == Style::Animation) image.setPixelColor(kMiddle, kMiddle, Qt::black);
    return image;
}

void CrossMark::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, image_); }

SizerHandle::SizerHandle(QWidget* parent) : QWidget(parent) {
    setObjectName("ClsnSizer");
    resize(kSize, kSize);
    setCursor(Qt::SizeFDiagCursor);
    hide();
}

void SizerHandle::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Qt::black); }

ClsnShape::ClsnShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

QColor ClsnShape::outline() const { return kind_ == Kind::Clsn1 ? QColor(255, 0, 0) : QColor(0, 0, 255); }

void ClsnShape::setHatched(bool hatched) {
    if (hatched_ == hatched) return;
    hatched_ = hatched;
    update();
}

void ClsnShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (hatched_) p.fillRect(rect(), QBrush(outline(), Qt::BDiagPattern));
    p.setPen(outline());
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen reaches one pixel past the rectangle's width and height. For a box 20 wide,
    // the reduced width of 19 puts the right line on column 19, the last one inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tessaron::app
