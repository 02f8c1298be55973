/*
 * Turns frames placed in view coordinates into the bytes of a GIF. FitGIFBounds comes first,
 * because WriteGif takes positions and screen as they stand. WriteGif goes over the frames twice:
 * GlobalGifColours feeds them to a GifColourPlan for the table, then a GifFrameStream built with
 * that table writes them. EncodeGif does the same into memory through GifBytes.
 */
#include "core/animations/AnimatedGif.h"

#include "core/animations/GifColourPlan.h"
#include "core/animations/GifFrameStream.h"
#include "core/common/Error.h"
#include "core/common/Messages.h"
#include "core/common/Product.h"

#include <QBuffer>

#include <algorithm>
#include <climits>

namespace tessaron {

namespace {

constexpr std::int64_t kGifSideMax = 65535;

}  // namespace

std::uint16_t GifDelay(std::int32_t time) {
    if (time < 0) return std::uint16_t(std::uint32_t(time));
    if (time == 0) return 0;
    // Adding half the divisor rounds to nearest: Time 7 gives 730 / 60 = 12. The product is taken
    // in 64 bits because a large Time would overflow 32.
    const std::int64_t hundredths = (std::int64_t(time) * 100 + 30) / 60;
    return std::uint16_t(std::clamp<std::int64_t>(hundredths, 1, 65535));
}

void GifBounds::add(const QRect& r) {
    if (r.isEmpty()) return;
    left_ = std::min<std::int64_t>(left_, r.x());
    top_ = std::min<std::int64_t>(top_, r.y());
    // The right and bottom edges are exclusive, so their difference from left and top is the size
    // itself.
    right_ = std::max(right_, std::int64_t(r.x()) + r.width());
    bottom_ = std::max(bottom_, std::int64_t(r.y()) + r.height());
}

GifBounds::Fitted GifBounds::fit() const {
    // Nothing was added: return before the subtraction below, which would overflow on the start
    // values.
    if (right_ == INT64_MIN) return {QSize(1, 1), QPoint()};
    if (right_ - left_ > kGifSideMax || bottom_ - top_ > kGifSideMax)
        throw Error(Mensagens::tr("A animação não cabe num GIF: ela passa de 65535 pixels.", "animations.gifTooBig"));
    return {QSize(int(right_ - left_), int(bottom_ - top_)), QPoint(int(-left_), int(-top_))};
}

void FitGIFBounds(AnimatedGif& gif) {
    GifBounds bounds;
    for (const GifFrame& f : gif.frames)
        if (f.holdsPicture()) bounds.add(QRect(f.position, f.picture.size()));
    // All bounds are gathered before a frame moves, so when fit() throws the frames are unchanged.
    const GifBounds::Fitted fitted = bounds.fit();
    for (GifFrame& f : gif.frames) f.position = fitted.place(f);
    gif.screen = fitted.screen;
}

std::string GifComment() {
    return std::string("Criado no ") + product::kName + "\r\nE-mail: " + product::kAuthorEmail + "\r\n" +
           product::kSiteName + ": " + product::kWebAddress;
}

GifColourTable GlobalGifColours(const AnimatedGif& gif) {
    GifColourPlan plan;
    for (const GifFrame& f : gif.frames) plan.add(f.holdsPicture() ? f.picture : QImage(), f.position, f.delay);
    return plan.global();
}

void WriteGif(const AnimatedGif& gif, QIODevice& out) {
    if (gif.frames.empty()) throw Error(Mensagens::tr("A ação não tem frames.", "animations.noFrames"));
    // A screen that was never set has sides of -1 and becomes 1 × 1.
    GifFrameStream stream(out, QSize(std::max(1, gif.screen.width()), std::max(1, gif.screen.height())),
                          GlobalGifColours(gif), GifComment());
    for (const GifFrame& f : gif.frames) stream.add(f.holdsPicture() ? f.picture : QImage(), f.position, f.delay);
    stream.finish();
}

Bytes GifBytes(const std::function<void(QIODevice&)>& write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return Bytes(bytes.begin(), bytes.end());
}

Bytes EncodeGif(const AnimatedGif& gif) {
    return GifBytes([&](QIODevice& out) { WriteGif(gif, out); });
}

}  // namespace tessaron
