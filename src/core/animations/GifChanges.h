#pragma once

#include "core/animations/GifColours.h"
#include "core/animations/GifFileWriter.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tessaron {

// The images that draw the frames of an animated GIF one after the other,
// each frame showing exactly its picture on an otherwise transparent screen
// (colour 0 of a picture transparent), as if the screen were cleared before
// every frame; viewers start each loop on a clear screen.
//
// An image holds only what changes: it covers the rectangle of the pixels
// that differ from what the screen shows before it, and its pixels that stay
// the same are transparent. What the screen shows before a frame is chosen,
// by the previous image's disposal, among the previous picture kept, the
// screen restored to what it was before the previous image, and the previous
// image's rectangle cleared (enlarged to the pixels the next frame leaves
// transparent), whichever leaves the least to draw; a picture is never drawn
// over a pixel that it leaves transparent. A frame that shows the same
// picture as the one before adds its delay to that one's instead (when
// neither delay is 0 and the sum fits 16 bits). A frame whose picture shows
// nothing new is one transparent pixel, so that its delay still holds.
//
// What is decided depends on the pictures, their colours and where they lie
// relative to each other only: frames given again, all moved alike, give the
// same images, moved alike.
//
// Memory: three pictures (the frame waiting for the next, which decides its
// disposal, the one arriving and the screen's content) and the pixels of the
// largest image, whatever the number of frames; pictures are kept as shared,
// never copied.
class GifChanges {
public:
    // A frame as it is kept.
    struct Shown {
        QImage picture;          // Indexed8, or null
        QRect rect;              // where it lies; empty for no picture
        QRect opaque;            // the smallest rectangle holding its opaque pixels
        std::array<QRgb, 256> argb{};  // index to screen colour; 0 for transparent
        GifColourUse counts{};   // of the whole picture's indices
        std::uint16_t delay = 0;
    };
    // An image as it is decided.
    struct Image {
        QRect rect;  // not empty
        GifFileWriter::Disposal disposal = GifFileWriter::Disposal::Keep;
        std::uint16_t delay = 0;
        const Shown* frame = nullptr;  // the frame it draws
        // The rect's indices of the frame's picture, row after row; 0 where
        // the screen already shows that colour. The sink may rewrite them.
        std::span<std::uint8_t> pixels;
    };
    using Sink = std::function<void(const Image&)>;

    explicit GifChanges(Sink sink);
    GifChanges(const GifChanges&) = delete;
    GifChanges& operator=(const GifChanges&) = delete;

    // The next frame: an indexed picture (or null: nothing shown) whose
    // top-left lies at position, shown for delay hundredths of a second.
    // The image of the frame before is decided now, and handed to the sink.
    // Gives the frame as kept: for a picture shown again, the frame it
    // lengthens; valid until the next call.
    const Shown& add(const QImage& picture, QPoint position, std::uint16_t delay);

    // Decides the last image and hands it to the sink; then nothing is held.
    void finish();

    // What the screen shows: a frame's picture, but for a cleared hole.
    struct Screen {
        const Shown* shown = nullptr;
        QRect hole;
    };

private:
    Shown shownOf(const QImage& picture, QPoint position, std::uint16_t delay) const;
    void decidePending(const Shown* next);

    Sink sink_;
    // The frame waiting to be decided and the rectangle it must cover.
    std::optional<Shown> pending_;
    QRect pendingChange_;
    // What the screen shows before it: a frame's picture but for a hole, or nothing.
    std::optional<Shown> before_;
    QRect beforeHole_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace tessaron
