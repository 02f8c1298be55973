#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The chunks of a RIFF file (WAV samples, RIFF palettes).
namespace tessaron::riff {

// Whether the bytes begin with "RIFF", a size and this four-letter form type
// ("WAVE", "PAL ").
bool isForm(std::span<const std::uint8_t> file, std::string_view form);

struct Chunk {
    std::span<const std::uint8_t> body;  // cut at the end of the file when the size says more
    std::uint32_t size = 0;              // as the chunk's header gives it
    bool whole() const { return body.size() == size; }
};

// The first chunk with this four-letter id among those behind the 12-byte
// form header, walked by their sizes (each padded to an even length). The
// file's own length bounds the walk; the RIFF size field is not trusted.
std::optional<Chunk> findChunk(std::span<const std::uint8_t> file, std::string_view id);

}  // namespace tessaron::riff
