#include "core/animations/GifCodeCount.h"

#include <algorithm>
#include <vector>

namespace tessaron {

namespace {

constexpr int kFirstCode = 258;  // after 256 pixels, the clear and the end code
constexpr int kLastCode = 4095;  // the dictionary is full there and starts again

// The dictionary of strings seen: a string is its prefix's code and one
// pixel more. Open addressing; twice the codes it can hold.
class Dictionary {
public:
    Dictionary() : keys_(kSlots, kEmpty), codes_(kSlots, 0) {}

    void clear() {
        std::fill(keys_.begin(), keys_.end(), kEmpty);
        next_ = kFirstCode;
    }
    // The code of prefix + pixel, or -1 after adding it.
    int find(int prefix, std::uint8_t pixel) {
        const std::uint32_t key = std::uint32_t(prefix) << 8 | pixel;
        std::size_t at = (key * 2654435761u) >> (32 - kSlotBits);
        while (keys_[at] != kEmpty) {
            if (keys_[at] == key) return codes_[at];
            at = (at + 1) & (kSlots - 1);
        }
        if (next_ < kLastCode) {
            keys_[at] = key;
            codes_[at] = std::uint16_t(next_++);
        } else {
            clear();
        }
        return -1;
    }

private:
    static constexpr int kSlotBits = 13;
    static constexpr std::size_t kSlots = std::size_t(1) << kSlotBits;
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    std::vector<std::uint32_t> keys_;
    std::vector<std::uint16_t> codes_;
    int next_ = kFirstCode;
};

}  // namespace

std::uint64_t GifCodeCount(std::span<const std::uint8_t> pixels) {
    if (pixels.empty()) return 0;
    Dictionary dictionary;
    std::uint64_t codes = 0;
    int current = pixels[0];
    for (std::size_t k = 1; k < pixels.size(); ++k) {
        const int longer = dictionary.find(current, pixels[k]);
        if (longer >= 0) {
            current = longer;
            continue;
        }
        ++codes;
        current = pixels[k];
    }
    return codes + 1;
}

}  // namespace tessaron
