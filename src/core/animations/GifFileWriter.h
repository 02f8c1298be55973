#pragma once

#include "core/animations/GifColours.h"

#include <QRect>
#include <QSize>

#include <cstdint>
#include <span>
#include <string>

class QIODevice;

struct GifFileType;

namespace tessaron {

// The blocks of a GIF89a file, written to a device as they come (giflib's
// LZW): the logical screen with its global colour table, then extensions and
// images. Nothing of an image stays in memory once it is written. Every
// image carries a graphic control extension that makes colour index 0
// transparent. Throws Error, for a write the device refuses too; after a
// throw the writer serves no more.
class GifFileWriter {
public:
    GifFileWriter(QIODevice& out, QSize screen, const GifColourTable& global);
    ~GifFileWriter();
    GifFileWriter(const GifFileWriter&) = delete;
    GifFileWriter& operator=(const GifFileWriter&) = delete;

    // The application extension "NETSCAPE2.0" with loop count 0 (for ever).
    void putLoopForEver();
    void putComment(const std::string& text);

    // What becomes of an image's rectangle before the next image shows.
    enum class Disposal { Keep = 1, Clear = 2, RestorePrevious = 3 };
    struct Image {
        QRect rect;                              // on the screen, not empty
        const GifColourTable* colours = nullptr;  // null: the global table
        std::uint16_t delay = 0;                 // hundredths of a second
        Disposal disposal = Disposal::Keep;
    };
    // The rect's colour indices, row after row. The codes are as narrow as
    // the highest index needs.
    void putImage(const Image& image, std::span<const std::uint8_t> pixels);

    // The trailer; the file is then complete.
    void finish();

private:
    void check(int result);
    void close();
    static int write(GifFileType* gif, const std::uint8_t* data, int length);

    QIODevice& out_;
    GifFileType* gif_ = nullptr;
    std::exception_ptr writeFailure_;
};

}  // namespace tessaron
