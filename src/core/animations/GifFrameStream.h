#pragma once

#include "core/animations/GifChanges.h"
#include "core/animations/GifColours.h"
#include "core/animations/GifFileWriter.h"

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>

#include <array>
#include <cstdint>
#include <string>

class QIODevice;

namespace tessaron {

// The frames of an animated GIF written one after the other as the images
// GifChanges makes of them: each frame shows exactly its picture, and what
// reaches the file is only what changes. Frames are written with the global
// table (GifColourPlan) when it holds their colours, with a table of their
// own otherwise.
//
// The first image carries the loop extension (for ever) and the comment.
//
// Memory: that of GifChanges (three pictures), whatever the number of frames.
class GifFrameStream {
public:
    // Writes the file's header at once. Throws Error.
    GifFrameStream(QIODevice& out, QSize screen, const GifColourTable& global, const std::string& comment);
    GifFrameStream(const GifFrameStream&) = delete;
    GifFrameStream& operator=(const GifFrameStream&) = delete;

    // The next frame: an indexed picture (or null: nothing shown) whose
    // top-left lies at position on the screen, shown for delay hundredths of
    // a second. The picture must lie within the screen. Throws Error.
    void add(const QImage& picture, QPoint position, std::uint16_t delay);

    // Writes the last frame and the trailer. Throws Error.
    void finish();

private:
    void write(const GifChanges::Image& image);

    GifFileWriter writer_;
    GifFrameColours colours_;
    std::string comment_;
    bool first_ = true;
    // How the last image's frame was written, for the images of the same picture after it.
    qint64 writtenPicture_ = 0;
    std::array<QRgb, 256> writtenArgb_{};
    GifFrameColours::Written written_;
    GifChanges changes_;  // last: it writes through the members above
};

}  // namespace tessaron
