#include "core/animations/GifFileWriter.h"

#include "core/common/Error.h"
#include "core/common/FileIO.h"
#include "core/common/Messages.h"

#include <gif_lib.h>

#include <QIODevice>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace tessaron {

namespace {

[[noreturn]] void gifFailed(int code) {
    const char* why = GifErrorString(code);
    if (!why) throw Error(Mensagens::tr("Não foi possível criar o GIF animado.", "animations.gifFailed"));
    throw Error(Mensagens::tr("Não foi possível criar o GIF animado: %1.", "animations.gifFailedWhy").arg(QString::fromUtf8(why)));
}

struct MapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapFree>;

ColourMap colourMap(const GifColourTable& table) {
    ColourMap map(GifMakeMapObject(table.size(), nullptr));
    if (!map) gifFailed(E_GIF_ERR_NOT_ENOUGH_MEM);
    for (int i = 0; i < table.size(); ++i) {
        const QRgb c = table.colours[std::size_t(i)];
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    return map;
}

}  // namespace

int GifFileWriter::write(GifFileType* gif, const std::uint8_t* data, int length) {
    auto* self = static_cast<GifFileWriter*>(gif->UserData);
    // An exception must not cross giflib: the failure is kept and thrown once giflib returns.
    try {
        writeAll(self->out_, std::span(data, std::size_t(length)));
        return length;
    } catch (...) {
        if (!self->writeFailure_) self->writeFailure_ = std::current_exception();
        return 0;
    }
}

GifFileWriter::GifFileWriter(QIODevice& out, QSize screen, const GifColourTable& global) : out_(out) {
    int error = 0;
    gif_ = EGifOpen(this, write, &error);
    if (!gif_) gifFailed(error);
    try {
        EGifSetGifVersion(gif_, true);
        const ColourMap map = colourMap(global);
        check(EGifPutScreenDesc(gif_, screen.width(), screen.height(), 8, 0, map.get()));
    } catch (...) {
        close();
        throw;
    }
}

GifFileWriter::~GifFileWriter() { close(); }

void GifFileWriter::close() {
    if (!gif_) return;
    int ignored = 0;
    EGifCloseFile(gif_, &ignored);
    gif_ = nullptr;
}

void GifFileWriter::check(int result) {
    if (result != GIF_ERROR) return;
    if (writeFailure_) std::rethrow_exception(writeFailure_);
    gifFailed(gif_->Error);
}

void GifFileWriter::putLoopForEver() {
    // Sub-block 1 holds the loop count, little-endian; 0 loops for ever.
    check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0"));
    check(EGifPutExtensionBlock(gif_, 3, "\x01\x00\x00"));
    check(EGifPutExtensionTrailer(gif_));
}

void GifFileWriter::putComment(const std::string& text) {
    check(EGifPutExtensionLeader(gif_, COMMENT_EXT_FUNC_CODE));
    for (std::size_t at = 0; at < text.size(); at += 255) {
        const std::string part = text.substr(at, 255);
        check(EGifPutExtensionBlock(gif_, int(part.size()), part.data()));
    }
    check(EGifPutExtensionTrailer(gif_));
}

void GifFileWriter::putImage(const Image& image, std::span<const std::uint8_t> pixels) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = int(image.disposal);
    gcb.UserInputFlag = false;
    gcb.DelayTime = image.delay;
    gcb.TransparentColor = 0;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, ext));

    const QRect& r = image.rect;
    ColourMap local;
    if (image.colours) local = colourMap(*image.colours);
    // The LZW code size giflib writes is the bits of the image's table; an
    // image of the global table that uses only its first entries gets the
    // bits those need (at least 2), as the format allows.
    const int tableBits = gif_->SColorMap->BitsPerPixel;
    if (!image.colours) {
        int bits = 2;
        const std::uint8_t highest = pixels.empty() ? 0 : *std::max_element(pixels.begin(), pixels.end());
        while ((1 << bits) <= highest) ++bits;
        gif_->SColorMap->BitsPerPixel = std::min(bits, tableBits);
    }
    const int described = EGifPutImageDesc(gif_, r.x(), r.y(), r.width(), r.height(), false, local.get());
    gif_->SColorMap->BitsPerPixel = tableBits;
    check(described);
    // giflib masks the line it is given in place: it gets a copy.
    std::vector<GifPixelType> row(std::size_t(r.width()), 0);
    for (int y = 0; y < r.height(); ++y) {
        std::copy_n(pixels.begin() + std::ptrdiff_t(y) * r.width(), r.width(), row.begin());
        check(EGifPutLine(gif_, row.data(), r.width()));
    }
    // giflib keeps its copy of a local table until an image with another
    // replaces it, and drops it unfreed for an image without one.
    if (gif_->Image.ColorMap) {
        GifFreeMapObject(gif_->Image.ColorMap);
        gif_->Image.ColorMap = nullptr;
    }
}

void GifFileWriter::finish() {
    int error = 0;
    GifFileType* done = gif_;
    gif_ = nullptr;
    if (EGifCloseFile(done, &error) == GIF_ERROR) {
        if (writeFailure_) std::rethrow_exception(writeFailure_);
        gifFailed(error);
    }
}

}  // namespace tessaron
