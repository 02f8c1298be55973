#pragma once

#include "core/sounds/Waveform.h"

#include <QImage>
#include <QSize>

#include <span>

namespace tessaron {

struct WaveformColours {
    QRgb background = qRgb(255, 255, 255);
    QRgb axis = qRgb(200, 200, 200);   // the zero line of each channel
    QRgb wave = qRgb(0, 0, 160);
};

// The waveform as a picture as wide as its columns: each channel in a band of
// its own, top to bottom (the first channel on top), the band's top row the
// highest sample value and its bottom row the lowest; each column filled from
// its highest to its lowest sample. Null for a height below 1.
QImage DrawWaveform(const Waveform& waveform, int height, const WaveformColours& colours = {});

// What the sound tab shows for a sound's data: its waveform summarized to the
// size's width and drawn at its height; a null image when the data cannot be
// drawn (SummarizeWaveform) or the size is empty.
QImage WaveformImage(std::span<const std::uint8_t> wav, QSize size, const WaveformColours& colours = {});

}  // namespace tessaron
