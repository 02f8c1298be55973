#include "app/sounds/SoundWaveform.h"

#include "core/sounds/WaveformImage.h"

#include <QPainter>

namespace tessaron::app {

SoundWaveform::SoundWaveform(QWidget* parent) : QWidget(parent) {}

void SoundWaveform::setSample(const Bytes* wav) {
    hasSample_ = wav != nullptr;
    if (wav) wav_ = *wav;
    else wav_.clear();
    redraw();
}

void SoundWaveform::redraw() {
    picture_ = hasSample_ ? WaveformImage(wav_, size()) : QImage();
    update();
}

void SoundWaveform::resizeEvent(QResizeEvent*) { redraw(); }

void SoundWaveform::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter(this).drawImage(0, 0, picture_);
}

}  // namespace tessaron::app
