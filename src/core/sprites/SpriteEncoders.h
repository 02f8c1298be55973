#pragma once

#include "core/common/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tessaron {

// Encoders of an indexed picture (one byte per pixel, rows top first, the
// rows one after another) into the pixel streams of SFF v2 sprites. Each
// gives the stream alone, without the 4-byte size the file puts before it:
// what decodeRle8, decodeRle5 and decodeLz5 (SpriteCodecs.h) take, and what
// they decode back into the same pixels, filling the picture exactly. An
// empty picture gives an empty stream.

// RLE8: a run of 2 to 63 pixels, or a single pixel whose value reads as a
// run's header (64 to 127), takes 2 bytes; any other pixel 1. Any index.
// At most rle8MaxBytes(pixels) bytes.
Bytes encodeRle8(std::span<const std::uint8_t> pixels);
constexpr std::size_t rle8MaxBytes(std::size_t pixels) { return 2 * pixels; }

// RLE5: packets of a run of 1 to 256 pixels of any index, then up to 127
// runs of 1 to 8 pixels of an index below 32. Any index: one above 31 leads
// a packet of its own. At most rle5MaxBytes(pixels) bytes.
Bytes encodeRle5(std::span<const std::uint8_t> pixels);
constexpr std::size_t rle5MaxBytes(std::size_t pixels) { return 3 * pixels; }

// LZ5: runs of one index and copies of earlier pixels, the copies found with
// hash chains over the last 1024 pixels. Its runs hold indices below 32
// only: a picture with an index above 31 gives nothing. Pictures of up to
// 2^32 - 3 pixels (std::length_error beyond), which every sprite is. At most
// lz5MaxBytes(pixels) bytes: no packet takes more bytes than it gives
// pixels, and a control byte stands before every eight packets.
std::optional<Bytes> encodeLz5(std::span<const std::uint8_t> pixels);
constexpr std::size_t lz5MaxBytes(std::size_t pixels) { return pixels + (pixels + 7) / 8; }

// Whether every index is below 32, the pictures LZ5 holds.
bool fitsLz5(std::span<const std::uint8_t> pixels);

}  // namespace tessaron
