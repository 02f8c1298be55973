#pragma once

#include <QImage>
#include <QWidget>

namespace tessaron::app {

// The objects of the sprite view. Each paints itself; the view moves them
// and handles their mouse events.

// A picture drawn at a whole factor, each of its pixels a square of factor
// × factor screen pixels with its colour as it is (colour 0 included: the
// view invents no transparency, unless told to leave colour 0 out); the
// widget takes the enlarged size.
class ZoomedPicture : public QWidget {
public:
    const QImage& image() const { return image_; }
    // An empty picture leaves nothing to see.
    void setImage(const QImage& image);
    int zoom() const { return zoom_; }
    void setZoom(int factor);
    // Colour 0 of an indexed picture is drawn or left out, as the engine
    // leaves out a sprite's background; the picture itself is not changed.
    bool leavesOutColour0() const { return leaveOut_; }
    void setLeavesOutColour0(bool leaveOut);

protected:
    ZoomedPicture(const QImage& image, double opacity, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    void preparePainted();

    QImage image_;
    QImage painted_;  // image_, or a copy of it without colour 0
    double opacity_;
    int zoom_ = 1;
    bool leaveOut_ = false;
};

// ImgView: the current sprite.
class ViewPicture : public ZoomedPicture {
public:
    explicit ViewPicture(QWidget* parent);
};

// A faint picture behind ImgView (a neighbouring frame of an animation), with
// its top-left at a view pixel, colour 0 left out.
class GhostPicture : public ZoomedPicture {
public:
    static constexpr double kOpacity = 0.3;
    GhostPicture(const QImage& image, QPoint at, QWidget* parent);
    QPoint at() const { return at_; }
    void moveAt(QPoint at) { at_ = at; }

private:
    QPoint at_;
};

// Cruz and CruzAIR: a 15 x 15 plus sign whose middle pixel marks a point.
class CrossMark : public QWidget {
public:
    enum class Style { Sprite, Animation };
    static constexpr int kSize = 15;
    static constexpr int kMiddle = 7;  // the mark's distance from the left and top edges

    CrossMark(Style style, QWidget* parent);
    static QImage artwork(Style style);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage image_;
};

// ClsnSizer: the 10 x 10 handle on the selected box's bottom-right corner.
class SizerHandle : public QWidget {
public:
    static constexpr int kSize = 10;
    static constexpr int kHalf = 5;
    explicit SizerHandle(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A collision box on screen: an outlined rectangle without a name, red for
// attack boxes and blue for collision boxes, hatched while selected. Its
// area is in view pixels; the view sets it and places the widget over it.
class ClsnShape : public QWidget {
public:
    enum class Kind { Clsn1, Clsn2 };
    ClsnShape(Kind kind, QWidget* parent);

    Kind kind() const { return kind_; }
    const QRect& area() const { return area_; }
    void setArea(const QRect& area) { area_ = area; }
    QColor outline() const;
    bool hatched() const { return hatched_; }
    void setHatched(bool hatched);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    QRect area_;
    bool hatched_ = false;
};

}  // namespace tessaron::app
