#pragma once

#include "core/animations/GifColours.h"
#include "core/animations/GifFileWriter.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QIODevice;

namespace tessaron {

// The frames of an animated GIF written one after the other, each showing
// exactly its picture on an otherwise transparent screen (colour 0 of a
// picture transparent), as if the screen were cleared before every frame;
// viewers start each loop on a clear screen.
//
// What reaches the file is only what changes: a frame covers the rectangle
// of the pixels that differ from what the screen shows before it, and its
// pixels that stay the same are transparent. What the screen shows before a
// frame is chosen, by the previous frame's disposal, among the previous
// picture kept, the screen restored to what it was before the previous
// frame, and the previous frame's rectangle cleared (enlarged to the pixels
// the next frame leaves transparent), whichever leaves the least to draw; a
// picture is never drawn over a pixel that it leaves transparent. Frames are
// written with the global table (GifColourPlan) when it holds their colours.
// A frame that shows the same picture as the one before adds its delay to
// that one's instead (when neither delay is 0 and the sum fits 16 bits).
//
// The first frame carries the loop extension (for ever) and the comment.
//
// Memory: three pictures (the frame waiting for the next, which decides its
// disposal, the one arriving and the screen's content), whatever the number
// of frames; pictures are kept as shared, never copied.
class GifFrameStream {
public:
    // Writes the file's header at once. Throws Error.
    GifFrameStream(QIODevice& out, QSize screen, const GifColourTable& global, const std::string& comment);

    // The next frame: an indexed picture (or null: nothing shown) whose
    // top-left lies at position on the screen, shown for delay hundredths of
    // a second. The picture must lie within the screen. Throws Error.
    void add(const QImage& picture, QPoint position, std::uint16_t delay);

    // Writes the last frame and the trailer. Throws Error.
    void finish();

    // A frame as the stream keeps it.
    struct Shown {
        QImage picture;          // Indexed8, or null
        QRect rect;              // where it lies; empty for no picture
        QRect opaque;            // the smallest rectangle holding its opaque pixels
        std::array<QRgb, 256> argb{};  // index to screen colour; 0 for transparent
        GifFrameColours::Written written;
        std::uint16_t delay = 0;
    };
    // What the screen shows: a frame's picture, but for a cleared hole.
    struct Screen {
        const Shown* shown = nullptr;
        QRect hole;
    };

private:
    Shown shownOf(const QImage& picture, QPoint position, std::uint16_t delay);
    void writePending(const Shown* next);

    GifFileWriter writer_;
    GifFrameColours colours_;
    std::string comment_;
    bool first_ = true;
    // The frame waiting to be written and the rectangle it must cover.
    std::optional<Shown> pending_;
    QRect pendingChange_;
    // What the screen shows before it: a frame's picture but for a hole, or nothing.
    std::optional<Shown> before_;
    QRect beforeHole_;
};

}  // namespace tessaron
