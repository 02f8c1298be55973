#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Decoders of the SFF v2 pixel streams written for the tests as plainly as
// the format reads, one byte at a time, sharing nothing with the program's
// own. Each gives the picture of exactly `pixels` pixels, or nothing when
// the stream ends early, overruns the picture, copies from before its start
// or leaves bytes unread.
namespace tessaron::testing::plain {

using Pixels = std::vector<std::uint8_t>;

class Input {
public:
    explicit Input(const Pixels& s) : s_(s) {}
    bool more() const { return at_ < s_.size(); }
    bool next(unsigned& v) {
        if (at_ >= s_.size()) return false;
        v = s_[at_++];
        return true;
    }

private:
    const Pixels& s_;
    std::size_t at_ = 0;
};

inline std::optional<Pixels> finish(const Pixels& out, std::size_t pixels, const Input& in) {
    if (out.size() != pixels || in.more()) return std::nullopt;
    return out;
}

// Byte 0x40 + n: the next byte n times. Any other byte: itself.
inline std::optional<Pixels> rle8(const Pixels& stream, std::size_t pixels) {
    Input in(stream);
    Pixels out;
    unsigned b = 0, v = 0;
    while (out.size() < pixels) {
        if (!in.next(b)) return std::nullopt;
        if (b >= 0x40 && b < 0x80) {
            if (!in.next(v)) return std::nullopt;
            out.insert(out.end(), b - 0x40, std::uint8_t(v));
        } else {
            out.push_back(std::uint8_t(b));
        }
        if (out.size() > pixels) return std::nullopt;
    }
    return finish(out, pixels, in);
}

// Packet: run length - 1; bit 7 "a colour byte follows" and 7 bits of count;
// the colour (else 0) run length times; count bytes of run length - 1 in
// the top 3 bits and a colour in the low 5.
inline std::optional<Pixels> rle5(const Pixels& stream, std::size_t pixels) {
    Input in(stream);
    Pixels out;
    unsigned run = 0, flags = 0, colour = 0, b = 0;
    while (out.size() < pixels) {
        if (!in.next(run) || !in.next(flags)) return std::nullopt;
        colour = 0;
        if (flags >= 128 && !in.next(colour)) return std::nullopt;
        out.insert(out.end(), run + 1, std::uint8_t(colour));
        for (unsigned k = 0; k < flags % 128; ++k) {
            if (!in.next(b)) return std::nullopt;
            out.insert(out.end(), b / 32 + 1, std::uint8_t(b % 32));
        }
        if (out.size() > pixels) return std::nullopt;
    }
    return finish(out, pixels, in);
}

// A control byte, lowest bit first, says of each of the next 8 packets
// whether it copies (1) or runs (0).
// Run: low 5 bits a colour, top 3 bits the length, or when those are 0 the
// length is 8 + the next byte.
// Copy, low 6 bits nonzero: length = those + 1; distance = the next byte + 1,
// except for every fourth such copy, whose distance - 1 is made of the top
// 2 bits of the four, first copy's highest. Low 6 bits zero: distance - 1 =
// top 2 bits * 256 + the next byte; length = the byte after + 3.
inline std::optional<Pixels> lz5(const Pixels& stream, std::size_t pixels) {
    Input in(stream);
    Pixels out;
    unsigned control = 0, b = 0, x = 0, y = 0;
    unsigned topBits[4] = {};
    int shortCopies = 0;
    int packet = 8;
    while (out.size() < pixels) {
        if (packet == 8) {
            if (!in.next(control)) return std::nullopt;
            packet = 0;
        }
        const bool copy = (control >> packet) & 1;
        ++packet;
        if (!in.next(b)) return std::nullopt;
        if (!copy) {
            std::size_t length = b / 32;
            if (length == 0) {
                if (!in.next(x)) return std::nullopt;
                length = 8 + x;
            }
            out.insert(out.end(), length, std::uint8_t(b % 32));
        } else {
            std::size_t length = 0, distance = 0;
            if (b % 64 == 0) {
                if (!in.next(x) || !in.next(y)) return std::nullopt;
                distance = (b / 64) * 256 + x + 1;
                length = y + 3;
            } else {
                length = b % 64 + 1;
                topBits[shortCopies++] = b / 64;
                if (shortCopies < 4) {
                    if (!in.next(x)) return std::nullopt;
                    distance = x + 1;
                } else {
                    distance = topBits[0] * 64 + topBits[1] * 16 + topBits[2] * 4 + topBits[3] + 1;
                    shortCopies = 0;
                }
            }
            if (distance > out.size()) return std::nullopt;
            for (std::size_t k = 0; k < length; ++k) out.push_back(out[out.size() - distance]);
        }
        if (out.size() > pixels) return std::nullopt;
    }
    return finish(out, pixels, in);
}

}  // namespace tessaron::testing::plain
