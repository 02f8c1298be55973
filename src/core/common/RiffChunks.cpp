#include "core/common/RiffChunks.h"

#include "core/common/Bytes.h"

#include <algorithm>
#include <cstring>

namespace tessaron::riff {

namespace {

constexpr std::size_t kFormHeader = 12;
constexpr std::size_t kChunkHeader = 8;

bool tagAt(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return tag.size() == 4 && b.size() >= at + 4 && std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

}  // namespace

bool isForm(std::span<const std::uint8_t> file, std::string_view form) {
    return tagAt(file, 0, "RIFF") && tagAt(file, 8, form);
}

std::optional<Chunk> findChunk(std::span<const std::uint8_t> file, std::string_view id) {
    std::uint64_t pos = kFormHeader;
    while (pos + kChunkHeader <= file.size()) {
        const std::uint32_t size = u32At(file, std::size_t(pos) + 4);
        const std::size_t body = std::size_t(pos) + kChunkHeader;
        if (tagAt(file, std::size_t(pos), id))
            return Chunk{file.subspan(body, std::min<std::size_t>(size, file.size() - body)), size};
        pos = std::uint64_t(body) + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace tessaron::riff
