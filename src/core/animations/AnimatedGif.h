#pragma once

#include "core/animations/GifColours.h"
#include "core/common/Bytes.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QIODevice;

namespace tessaron {

// An animated GIF as the animation editor makes it: one picture per frame of
// an action, colour 0 transparent, each frame showing its picture alone,
// looping for ever.

struct GifFrame {
    QImage picture;       // null: the frame holds no picture
    QPoint position;      // in the view while composing; on the GIF's screen after FitGIFBounds
    std::uint16_t delay = 0;  // hundredths of a second

    bool holdsPicture() const { return !picture.isNull() && picture.width() > 0 && picture.height() > 0; }
};

struct AnimatedGif {
    std::vector<GifFrame> frames;
    QSize screen;  // set by FitGIFBounds
};

// The delay of a frame of that Time (ticks of 1/60 s): hundredths, rounded,
// at least 1; Time 0 gives 0, and a negative Time its low 16 bits, so -1
// gives 65535 and a holding frame holds.
std::uint16_t GifDelay(std::int32_t time);

// Moves the frames that hold a picture so that together they start at the
// screen's top-left (the smallest left and top become 0), and makes the
// screen the union of their pictures. Frames without a picture stand at 0, 0.
// Throws Error when the union is larger than a GIF can describe.
void FitGIFBounds(AnimatedGif& gif);

// The same rule for frames that come one at a time: add each picture's
// rectangle in the view, then fit() gives the screen and what moves a
// picture from its place in the view to its place on the screen.
class GifBounds {
public:
    void add(const QRect& pictureInView);  // an empty rectangle: no picture
    struct Fitted {
        QSize screen;
        QPoint shift;
        QPoint place(const GifFrame& f) const { return f.holdsPicture() ? f.position + shift : QPoint(); }
    };
    Fitted fit() const;  // throws Error

private:
    std::int64_t left_ = INT64_MAX, top_ = INT64_MAX, right_ = INT64_MIN, bottom_ = INT64_MIN;
};

// The three lines frame 0 carries as its comment.
std::string GifComment();

// The GIF's global table: the colours the frames show, in the order the
// images WriteGif makes of them need (GifColourPlan).
GifColourTable GlobalGifColours(const AnimatedGif& gif);

// The GIF file (after FitGIFBounds): GIF89a, the global table of
// GlobalGifColours, the loop extension (count 0) and the comment on frame 0,
// a graphic control extension on every frame (its delay, colour 0
// transparent), each frame drawing only what changes (GifFrameStream),
// giflib's LZW. A frame whose picture shows nothing new is one transparent
// pixel, so that its delay still holds. Throws Error (an action without
// frames too).
// Memory: the pictures the AnimatedGif holds, and the bytes written.
void WriteGif(const AnimatedGif& gif, QIODevice& out);
Bytes EncodeGif(const AnimatedGif& gif);

// What a writer of a GIF writes, in memory.
Bytes GifBytes(const std::function<void(QIODevice&)>& write);

}  // namespace tessaron
