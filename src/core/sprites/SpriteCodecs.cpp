#include "core/sprites/SpriteCodecs.h"

#include <algorithm>
#include <cstring>

namespace tessaron {

namespace {

// The output side of a decoder: runs and copies are clipped at the end of
// the picture, and a clipped one ends the stream as an overrun.
class PixelOut {
public:
    explicit PixelOut(std::span<std::uint8_t> out) : begin_(out.data()), at_(out.data()), end_(at_ + out.size()) {}

    bool full() const { return at_ == end_; }
    std::size_t written() const { return std::size_t(at_ - begin_); }

    // False when the run did not fit.
    bool run(std::uint8_t v, std::size_t n) {
        const std::size_t room = std::size_t(end_ - at_);
        const std::size_t m = std::min(n, room);
        if (m <= 8) {
            for (std::size_t k = 0; k < m; ++k) at_[k] = v;
        } else {
            std::memset(at_, v, m);
        }
        at_ += m;
        return m == n;
    }

    void put(std::uint8_t v) { *at_++ = v; }

    // Copies n pixels from distance back; the two ranges may overlap, so
    // that a short distance repeats its pattern. distance must not exceed
    // written().
    bool copy(std::size_t distance, std::size_t n) {
        const std::size_t m = std::min(n, std::size_t(end_ - at_));
        const std::uint8_t* from = at_ - distance;
        if (distance >= m) {
            std::memcpy(at_, from, m);
        } else {
            for (std::size_t k = 0; k < m; ++k) at_[k] = from[k];
        }
        at_ += m;
        return m == n;
    }

private:
    std::uint8_t* begin_;
    std::uint8_t* at_;
    std::uint8_t* end_;
};

StreamEnd finished(const std::uint8_t* in, const std::uint8_t* end) {
    return in == end ? StreamEnd::Complete : StreamEnd::Overrun;
}

}  // namespace

StreamEnd decodeRaw(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    const std::size_t n = std::min(in.size(), out.size());
    if (n > 0) std::memcpy(out.data(), in.data(), n);
    if (in.size() < out.size()) return StreamEnd::Short;
    return in.size() == out.size() ? StreamEnd::Complete : StreamEnd::Overrun;
}

// A byte 01nnnnnn repeats the next byte n times; any other byte is a pixel.
StreamEnd decodeRle8(std::span<const std::uint8_t> input, std::span<std::uint8_t> out) {
    const std::uint8_t* in = input.data();
    const std::uint8_t* const end = in + input.size();
    PixelOut px(out);
    while (!px.full()) {
        if (in == end) return StreamEnd::Short;
        const std::uint8_t b = *in++;
        if ((b & 0xC0) != 0x40) {
            px.put(b);
            continue;
        }
        if (in == end) return StreamEnd::Short;
        if (!px.run(*in++, b & 0x3F)) return StreamEnd::Overrun;
    }
    return finished(in, end);
}

// Packets of a run length byte, a byte of "colour follows" (bit 7) and data
// length, the colour (0 when it does not follow), then data-length bytes
// each of a 5-bit colour and a 3-bit run length. Runs are one longer than
// their stored length.
StreamEnd decodeRle5(std::span<const std::uint8_t> input, std::span<std::uint8_t> out) {
    const std::uint8_t* in = input.data();
    const std::uint8_t* const end = in + input.size();
    PixelOut px(out);
    while (!px.full()) {
        if (end - in < 2) return StreamEnd::Short;
        const std::size_t run = std::size_t(in[0]) + 1;
        const std::uint8_t lengthByte = in[1];
        in += 2;
        std::uint8_t colour = 0;
        if (lengthByte & 0x80) {
            if (in == end) return StreamEnd::Short;
            colour = *in++;
        }
        if (!px.run(colour, run)) return StreamEnd::Overrun;
        for (int k = lengthByte & 0x7F; k > 0; --k) {
            if (px.full()) return StreamEnd::Overrun;
            if (in == end) return StreamEnd::Short;
            const std::uint8_t b = *in++;
            if (!px.run(b & 0x1F, std::size_t(b >> 5) + 1)) return StreamEnd::Overrun;
        }
    }
    return finished(in, end);
}

// A control byte tells for each of the next eight packets, lowest bit
// first, whether it is a copy (1) or a run (0).
// Run: colour in bits 0-4 and length in bits 5-7, or, for length 0, the
// length less 8 in the next byte.
// Copy: length less 1 in bits 0-5 and the distance less 1 in the next byte;
// every fourth such short copy takes its distance from the top two bits of
// the three before it and its own instead of a byte. Length bits 0 mean a
// long copy: distance less 1 from the top two bits and the next byte (10
// bits), length less 3 in the byte after.
StreamEnd decodeLz5(std::span<const std::uint8_t> input, std::span<std::uint8_t> out) {
    const std::uint8_t* in = input.data();
    const std::uint8_t* const end = in + input.size();
    PixelOut px(out);
    unsigned recycled = 0, recycledCount = 0;
    while (!px.full()) {
        if (in == end) return StreamEnd::Short;
        unsigned control = *in++;
        for (int packet = 0; packet < 8 && !px.full(); ++packet, control >>= 1) {
            if (in == end) return StreamEnd::Short;
            const unsigned b = *in++;
            if ((control & 1) == 0) {
                std::size_t n = b >> 5;
                if (n == 0) {
                    if (in == end) return StreamEnd::Short;
                    n = std::size_t(*in++) + 8;
                }
                if (!px.run(std::uint8_t(b & 0x1F), n)) return StreamEnd::Overrun;
                continue;
            }
            std::size_t distance = 0, n = 0;
            if ((b & 0x3F) == 0) {
                if (end - in < 2) return StreamEnd::Short;
                distance = (((b & 0xC0) << 2) | in[0]) + 1;
                n = std::size_t(in[1]) + 3;
                in += 2;
            } else {
                n = (b & 0x3F) + 1;
                recycled |= (b & 0xC0) >> (2 * recycledCount);
                if (++recycledCount < 4) {
                    if (in == end) return StreamEnd::Short;
                    distance = std::size_t(*in++) + 1;
                } else {
                    distance = recycled + 1;
                    recycled = 0;
                    recycledCount = 0;
                }
            }
            if (distance > px.written()) return StreamEnd::Damaged;
            if (!px.copy(distance, n)) return StreamEnd::Overrun;
        }
    }
    return finished(in, end);
}

std::uint64_t maxStreamPixels(Sff2Format format, std::size_t streamBytes) {
    const std::uint64_t n = streamBytes;
    switch (format) {
    case Sff2Format::Raw: return n;
    case Sff2Format::Rle8: return 32 * n;   // 2 bytes give at most 63 pixels
    case Sff2Format::Rle5: return 128 * n;  // 2 bytes give at most 256
    case Sff2Format::Lz5: return 132 * n;   // 2 bytes give at most 263
    default: return 0;
    }
}

const char* sff2FormatName(std::uint8_t format) {
    switch (Sff2Format(format)) {
    case Sff2Format::Raw: return "raw";
    case Sff2Format::Rle8: return "rle8";
    case Sff2Format::Rle5: return "rle5";
    case Sff2Format::Lz5: return "lz5";
    case Sff2Format::Png8: return "png8";
    case Sff2Format::Png24: return "png24";
    case Sff2Format::Png32: return "png32";
    }
    return "unknown";
}

}  // namespace tessaron
