/*
 * Turns a sequence of frames into the blocks of a GIF. Each picture goes to changes_, which calls
 * back into write() with the images it derives; write() maps their indices to the written table
 * and hands them to writer_. finish() has to come last, after the final add().
 */
#include "core/animations/GifFrameStream.h"

namespace tessaron {

// written_ is computed here from colours_ and writtenArgb_, so both must stay declared before it.
GifFrameStream::GifFrameStream(QIODevice& out, QSize screen, const GifColourTable& global, const std::string& comment)
    : writer_(out, screen, global),
      colours_(global),
      comment_(comment),
      written_(colours_.forFrame(writtenArgb_, {})),
      changes_([this](const GifChanges::Image& image) { write(image); }) {}

void GifFrameStream::add(const QImage& picture, QPoint position, std::uint16_t delay) {
    changes_.add(picture, position, delay);
}

void GifFrameStream::finish() {
    // Before the trailer, as this can still deliver images to write().
    changes_.finish();
    writer_.finish();
}

void GifFrameStream::write(const GifChanges::Image& image) {
    const GifChanges::Shown& frame = *image.frame;
    if (frame.picture.cacheKey() != writtenPicture_ || frame.argb != writtenArgb_) {
        writtenPicture_ = frame.picture.cacheKey();
        writtenArgb_ = frame.argb;
        written_ = colours_.forFrame(frame.argb, frame.counts);
    }
    if (first_) {
        writer_.putLoopForEver();
        writer_.putComment(comment_);
        first_ = false;
    }
    GifFileWriter::Image out;
    out.rect = image.rect;
    out.colours = written_.local ? &*written_.local : nullptr;
    out.delay = image.delay;
    out.disposal = image.disposal;
    for (std::uint8_t& p : image.pixels) p = written_.index[p];
    writer_.putImage(out, image.pixels);
}

}  // namespace tessaron
