#include "animations/AnimatedGif.h"

#include "animations/GifFrameStream.h"
#include "common/Error.h"
#include "common/Messages.h"
#include "common/Product.h"

#include <QBuffer>

#include <algorithm>
#include <climits>

namespace tessaron {

namespace {

// Keeps positions left of or above the view positive.
constexpr std::int64_t kViewShift = 5000;
constexpr std::int64_t kGifSideMax = 65535;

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

GifColourTable GlobalGifColours(const AnimatedGif& gif) {
    GifColourPlan plan;
    for (const GifFrame& f : gif.frames)
        if (f.holdsPicture())
            plan.add(f.picture.format() == QImage::Format_Indexed8 ? f.picture : f.picture.convertToFormat(QImage::Format_Indexed8));
    return plan.global();
}

void WriteGif(const AnimatedGif& gif, QIODevice& out) {
    if (gif.frames.empty()) throw Error(Mensagens::tr("A ação não tem frames.", "animations.noFrames"));
    GifFrameStream stream(out, QSize(std::max(1, gif.screen.width()), std::max(1, gif.screen.height())),
                          GlobalGifColours(gif), GifComment());
    for (const GifFrame& f : gif.frames) stream.add(f.holdsPicture() ? f.picture : QImage(), f.position, f.delay);
    stream.finish();
}

Bytes EncodeGif(const AnimatedGif& gif) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteGif(gif, buffer);
    return Bytes(bytes.begin(), bytes.end());
}

}  // namespace tessaron
