// The SFF v2 stream encoders against the decoders: any pixels encode into
// RLE8, RLE5 and LZ5 (its indices masked below 32) streams within their
// bounds that the reader's decoders and the plain ones of the tests decode
// back into the same pixels, filling the picture exactly. The first byte
// narrows the indices (to that many, 0 for all 256), so that runs and
// repeats come often.
#include "PlainSff2Decoders.h"

#include "core/sprites/SpriteCodecs.h"
#include "core/sprites/SpriteEncoders.h"

#include <cstdlib>

namespace {

using namespace tessaron;

void expectBack(const Bytes& pixels, const Bytes& stream, std::size_t bound,
                StreamEnd (*decode)(std::span<const std::uint8_t>, std::span<std::uint8_t>),
                std::optional<Bytes> (*plain)(const Bytes&, std::size_t)) {
    if (stream.size() > bound) std::abort();
    Bytes out(pixels.size());
    if (decode(stream, out) != StreamEnd::Complete || out != pixels) std::abort();
    if (plain(stream, pixels.size()) != pixels) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace plain = tessaron::testing::plain;
    if (size < 1) return 0;
    const unsigned alphabet = data[0] == 0 ? 256 : data[0];
    Bytes pixels(data + 1, data + size);
    for (std::uint8_t& v : pixels) v = std::uint8_t(v % alphabet);
    expectBack(pixels, encodeRle8(pixels), rle8MaxBytes(pixels.size()), decodeRle8, plain::rle8);
    expectBack(pixels, encodeRle5(pixels), rle5MaxBytes(pixels.size()), decodeRle5, plain::rle5);
    const std::optional<Bytes> refused = encodeLz5(pixels);
    if (refused.has_value() != fitsLz5(pixels)) std::abort();
    for (std::uint8_t& v : pixels) v &= 31;
    expectBack(pixels, *encodeLz5(pixels), lz5MaxBytes(pixels.size()), decodeLz5, plain::lz5);
    return 0;
}
