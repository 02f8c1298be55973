#pragma once

#include <QObject>

#include <array>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace tessaron {
struct TAIRFrame;
}

namespace tessaron::app {

class AIRTab;

// The fields of the engine's 1.1 frame on the AIR tab: x scale, y scale and
// angle (an empty field: the frame does not give it), and the four
// Interpolate lines above the frame. Each change is one step of the
// animation document; the tab then shows the frame again.
class FrameTransformFields : public QObject {
    Q_OBJECT
public:
    // The controls stand on the tab from top down to bottom().
    FrameTransformFields(AIRTab& tab, int top);
    int bottom() const { return bottom_; }

    // Fills the fields from the frame; writes nothing back.
    void show(const TAIRFrame& frame);

public slots:
    // Stores the three numbers in the current frame; a field that is not a
    // number says so and stores nothing.
    void UpdateExitEscala();
    void FrameInterpClick();

private:
    AIRTab& tab_;
    QLineEdit* FrameEscalaX_;
    QLineEdit* FrameEscalaY_;
    QLineEdit* FrameAngulo_;
    // Offset, Blend, Scale, Angle, in the order of the frame's flags.
    std::array<QCheckBox*, 4> FrameInterp_{};
    int bottom_ = 0;
};

}  // namespace tessaron::app
