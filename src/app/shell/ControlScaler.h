#pragma once

class QWidget;

namespace tessaron::app {

// "Aumetar Controles" / "Diminuir Controles": scales the named controls of a
// window (positions and sizes where no layout places them, fixed sizes,
// splitter sizes, layout margins and fonts) by numerator/denominator of their
// current size. The factors multiply: 110 then 90 leaves 99 %. Each control
// remembers its size at the first scaling, so repeated use does not drift by
// rounding.
class ControlScaler {
public:
    explicit ControlScaler(QWidget* window) : window_(window) {}

    void scaleBy(int numerator, int denominator);
    // The widget and everything in it keep their own positions, sizes and
    // fonts: what they show is measured in a document's pixels, not in
    // controls (the sprite view's picture, crosses and boxes).
    static void keepUnscaled(QWidget* widget);
    double factor() const { return factor_; }

private:
    QWidget* window_;
    double factor_ = 1.0;
};

}  // namespace tessaron::app
