#pragma once

#include "core/common/Bytes.h"

#include <cstdint>

namespace tessaron {

// One collision box as the file writes it (x1, y1, x2, y2), never reordered.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const Rect&) const = default;
};

// The boxes of one kind of one frame: rectangles back to back, 16 bytes each
// (left, top, right, bottom, signed 32-bit little-endian).
class TRectStream {
public:
    static constexpr std::size_t kRectSize = 16;

    void AddRect(const Rect& r);
    int RectCount() const { return int(data_.size() / kRectSize); }
    // A copy of box i; an index outside the list gives an empty box.
    Rect GetRect(int i) const;

    const Bytes& Data() const { return data_; }
    bool operator==(const TRectStream&) const = default;

private:
    Bytes data_;
};

}  // namespace tessaron
