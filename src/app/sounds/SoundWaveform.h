#pragma once

#include "core/common/Bytes.h"

#include <QImage>
#include <QWidget>

namespace tessaron::app {

// The current sound's waveform under its description: each channel of the
// whole sample fitted to the widget's width. Samples that are not 8- or
// 16-bit PCM leave it blank.
class SoundWaveform : public QWidget {
public:
    explicit SoundWaveform(QWidget* parent = nullptr);

    // The sample's WAV bytes, or none; drawn again at once.
    void setSample(const Bytes* wav);
    // What is shown: a null image when nothing is drawn.
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void redraw();

    Bytes wav_;
    bool hasSample_ = false;
    QImage picture_;
};

}  // namespace tessaron::app
