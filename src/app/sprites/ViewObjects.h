#pragma once

#include <QImage>
#include <QWidget>

namespace tessaron::app {

// The objects of the sprite view. Each paints itself; the view moves them
// and handles their mouse events.

// ImgView: the current sprite, drawn 1:1 with every colour as it is (colour 0
// included: the view invents no transparency).
class ViewPicture : public QWidget {
public:
    explicit ViewPicture(QWidget* parent);
    const QImage& image() const { return image_; }
    // The widget takes the picture's size; an empty picture leaves nothing to see.
    void setImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage image_;
};

// A faint picture behind ImgView (a neighbouring frame of an animation).
class GhostPicture : public QWidget {
public:
    static constexpr double kOpacity = 0.3;
    GhostPicture(const QImage& image, QWidget* parent);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage image_;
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
// attack boxes and blue for collision boxes, hatched while selected.
class ClsnShape : public QWidget {
public:
    enum class Kind { Clsn1, Clsn2 };
    ClsnShape(Kind kind, QWidget* parent);

    Kind kind() const { return kind_; }
    QColor outline() const;
    bool hatched() const { return hatched_; }
    void setHatched(bool hatched);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    bool hatched_ = false;
};

}  // namespace tessaron::app
