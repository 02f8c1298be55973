#include "core/sounds/WaveformImage.h"

#include <algorithm>

namespace tessaron {

namespace {

// The row of a sample value in a band of `rows` rows starting at `top`:
// 32767 on the top row, -32768 on the bottom one, rounded to the nearest.
int rowOf(int value, int top, int rows) {
    return top + int((std::int64_t(32767 - value) * (rows - 1) + 32767) / 65535);
}

}  // namespace

QImage DrawWaveform(const Waveform& waveform, int height, const WaveformColours& colours) {
    if (height < 1 || waveform.width < 1 || waveform.channels < 1) return {};
    QImage image(waveform.width, height, QImage::Format_RGB32);
    if (image.isNull()) return {};  // too large to allocate
    image.fill(colours.background);
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + stride * y); };
    for (unsigned c = 0; c < waveform.channels; ++c) {
        const int top = int(std::int64_t(height) * c / waveform.channels);
        const int rows = int(std::int64_t(height) * (c + 1) / waveform.channels) - top;
        if (rows < 1) continue;
        QRgb* const axis = row(rowOf(0, top, rows));
        std::fill(axis, axis + waveform.width, colours.axis);
        for (int x = 0; x < waveform.width; ++x) {
            const WaveColumn col = waveform.at(c, x);
            for (int y = rowOf(col.max, top, rows), last = rowOf(col.min, top, rows); y <= last; ++y)
                row(y)[x] = colours.wave;
        }
    }
    return image;
}

QImage WaveformImage(std::span<const std::uint8_t> wav, QSize size, const WaveformColours& colours) {
    if (size.isEmpty()) return {};
    const auto waveform = SummarizeWaveform(wav, size.width());
    return waveform ? DrawWaveform(*waveform, size.height(), colours) : QImage();
}

}  // namespace tessaron
