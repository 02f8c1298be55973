#include "animations/RectStream.h"

namespace tessaron {

void TRectStream::AddRect(const Rect& r) {
    ByteWriter out(data_);
    for (std::int32_t v : {r.left, r.top, r.right, r.bottom}) out.i32(v);
}

Rect TRectStream::GetRect(int i) const {
    if (i < 0 || i >= RectCount()) return {};
    ByteReader in(std::span<const std::uint8_t>(data_).subspan(std::size_t(i) * kRectSize, kRectSize), "");
    Rect r;
    r.left = in.i32();
    r.top = in.i32();
    r.right = in.i32();
    r.bottom = in.i32();
    return r;
}

}  // namespace tessaron
