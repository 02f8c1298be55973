#include "animations/AnimatedGif.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "common/Product.h"

#include <gif_lib.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace tessaron {

namespace {

// Keeps positions left of or above the view positive.
constexpr std::int64_t kViewShift = 5000;
constexpr std::int64_t kGifSideMax = 65535;

[[noreturn]] void gifFailed(int code) {
    const char* why = GifErrorString(code);
    if (!why) throw Error(Mensagens::tr("Não foi possível criar o GIF animado.", "animations.gifFailed"));
    throw Error(Mensagens::tr("Não foi possível criar o GIF animado: %1.", "animations.gifFailedWhy").arg(QString::fromUtf8(why)));
}

int appendToBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};
using GifWriter = std::unique_ptr<GifFileType, GifCloser>;

struct MapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

void check(GifFileType* gif, int result) {
    if (result == GIF_ERROR) gifFailed(gif->Error);
}

// An extension of any length, in sub-blocks of at most 255 bytes.
void putExtension(GifFileType* gif, int code, const std::vector<std::string>& blocks) {
    check(gif, EGifPutExtensionLeader(gif, code));
    for (const std::string& block : blocks)
        for (std::size_t at = 0; at < block.size(); at += 255) {
            const std::string part = block.substr(at, 255);
            check(gif, EGifPutExtensionBlock(gif, int(part.size()), part.data()));
        }
    check(gif, EGifPutExtensionTrailer(gif));
}

void putLoopForEver(GifFileType* gif) {
    // Sub-block 1 holds the loop count, little-endian; 0 loops for ever.
    putExtension(gif, APPLICATION_EXT_FUNC_CODE, {"NETSCAPE2.0", std::string("\x01\x00\x00", 3)});
}

void putControl(GifFileType* gif, std::uint16_t delay) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_PREVIOUS;
    gcb.UserInputFlag = false;
    gcb.DelayTime = delay;
    gcb.TransparentColor = 0;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    check(gif, EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext));
}

int mapSizeFor(int colours) {
    int n = 2;
    while (n < colours) n *= 2;
    return n;
}

void putPicture(GifFileType* gif, const GifFrame& f) {
    if (!f.holdsPicture()) {
        const GifColorType black[2] = {};
        std::unique_ptr<ColorMapObject, MapFree> map(GifMakeMapObject(2, black));
        if (!map) gifFailed(E_GIF_ERR_NOT_ENOUGH_MEM);
        check(gif, EGifPutImageDesc(gif, 0, 0, 1, 1, false, map.get()));
        GifPixelType transparent = 0;
        check(gif, EGifPutLine(gif, &transparent, 1));
        return;
    }
    const QImage picture =
        f.picture.format() == QImage::Format_Indexed8 ? f.picture : f.picture.convertToFormat(QImage::Format_Indexed8);
    const int w = picture.width(), h = picture.height();
    int highest = 0;
    for (int y = 0; y < h; ++y) {
        const uchar* row = picture.constScanLine(y);
        highest = std::max<int>(highest, *std::max_element(row, row + w));
    }
    const QList<QRgb> table = picture.colorTable();
    const int size = mapSizeFor(std::max<int>(int(table.size()), highest + 1));
    std::unique_ptr<ColorMapObject, MapFree> map(GifMakeMapObject(size, nullptr));
    if (!map) gifFailed(E_GIF_ERR_NOT_ENOUGH_MEM);
    for (int i = 0; i < size; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    check(gif, EGifPutImageDesc(gif, f.position.x(), f.position.y(), w, h, false, map.get()));
    // giflib may mask the line it is given in place: it gets a copy, never
    // the picture, which other holders may share.
    std::vector<GifPixelType> line(std::size_t(w), 0);
    for (int y = 0; y < h; ++y) {
        std::copy_n(picture.constScanLine(y), w, line.begin());
        check(gif, EGifPutLine(gif, line.data(), w));
    }
}

}  // namespace

std::uint16_t GifDelay(std::int32_t time) {
    if (time < 0) return std::uint16_t(std::uint32_t(time));
    if (time == 0) return 0;
    const std::int64_t hundredths = (std::int64_t(time) * 100 + 30) / 60;
    return std::uint16_t(std::clamp<std::int64_t>(hundredths, 1, 65535));
}

void FitGIFBounds(AnimatedGif& gif) {
    std::int64_t left = INT64_MAX, top = INT64_MAX;
    for (const GifFrame& f : gif.frames) {
        if (!f.holdsPicture()) continue;
        left = std::min(left, f.position.x() + kViewShift);
        top = std::min(top, f.position.y() + kViewShift);
    }
    std::int64_t width = 1, height = 1;
    for (GifFrame& f : gif.frames) {
        if (!f.holdsPicture()) {
            f.position = {0, 0};
            continue;
        }
        const std::int64_t x = f.position.x() + kViewShift - left, y = f.position.y() + kViewShift - top;
        width = std::max(width, x + f.picture.width());
        height = std::max(height, y + f.picture.height());
        if (width > kGifSideMax || height > kGifSideMax)
            throw Error(Mensagens::tr("A animação não cabe num GIF: ela passa de 65535 pixels.", "animations.gifTooBig"));
        f.position = QPoint(int(x), int(y));
    }
    gif.screen = QSize(int(width), int(height));
}

std::string GifComment() {
    return std::string("Criado no ") + product::kName + "\r\nE-mail: " + product::kAuthorEmail + "\r\n" +
           product::kSiteName + ": " + product::kWebAddress;
}

Bytes EncodeGif(const AnimatedGif& gif) {
    if (gif.frames.empty()) throw Error(Mensagens::tr("A ação não tem frames.", "animations.noFrames"));
    Bytes out;
    int error = 0;
    GifWriter writer(EGifOpen(&out, appendToBytes, &error));
    if (!writer) gifFailed(error);
    GifFileType* g = writer.get();
    EGifSetGifVersion(g, true);
    check(g, EGifPutScreenDesc(g, std::max(1, gif.screen.width()), std::max(1, gif.screen.height()), 8, 0, nullptr));
    for (std::size_t i = 0; i < gif.frames.size(); ++i) {
        if (i == 0) {
            putLoopForEver(g);
            putExtension(g, COMMENT_EXT_FUNC_CODE, {GifComment()});
        }
        putControl(g, gif.frames[i].delay);
        putPicture(g, gif.frames[i]);
    }
    GifFileType* done = writer.release();
    if (EGifCloseFile(done, &error) == GIF_ERROR) gifFailed(error);
    return out;
}

}  // namespace tessaron
