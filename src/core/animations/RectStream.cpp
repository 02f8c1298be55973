/*
 * Keeps boxes packed in one byte buffer, so that a field is found by arithmetic: the right edge of
 * box 2 is at 2 * 16 + 8 = 40.
 */
#include "core/animations/RectStream.h"

namespace tessaron {

void TRectStream::AddRect(const Rect& r) {
    const std::size_t at = data_.size();
    data_.resize(at + kRectSize);
    std::size_t field = at;
    for (std::int32_t v : {r.left, r.top, r.right, r.bottom}) {
        putU32At(data_, field, std::uint32_t(v));
        field += 4;
    }
}

Rect TRectStream::GetRect(int i) const {
    if (i < 0 || i >= RectCount()) return {};
    // RectCount() counts whole boxes, so all four fields lie within data_.
    const std::size_t at = std::size_t(i) * kRectSize;
    auto field = [&](std::size_t n) { return std::int32_t(u32At(data_, at + 4 * n)); };
    return {field(0), field(1), field(2), field(3)};
}

}  // namespace tessaron
