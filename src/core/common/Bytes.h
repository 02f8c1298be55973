#pragma once

#include "core/common/Error.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace tessaron {

using Bytes = std::vector<std::uint8_t>;

// Little-endian numbers at a fixed place of a header the caller has sized.
inline std::uint16_t u16At(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}
inline std::uint32_t u32At(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}
inline void putU32At(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// Little-endian reading over bytes in memory. Every read is checked against
// the end of the data; running past it throws Error with the text given at
// construction, so a damaged file is refused with the format's own message.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> data, std::string damagedText)
        : data_(data), damaged_(std::move(damagedText)) {}

    std::size_t size() const { return data_.size(); }
    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool has(std::size_t n) const { return n <= remaining(); }

    void seek(std::size_t pos) {
        if (pos > data_.size()) fail();
        pos_ = pos;
    }
    void skip(std::size_t n) { need(n); pos_ += n; }

    std::uint8_t u8() { need(1); return data_[pos_++]; }
    std::uint16_t u16() {
        need(2);
        pos_ += 2;
        return u16At(data_, pos_ - 2);
    }
    std::uint32_t u32() {
        need(4);
        pos_ += 4;
        return u32At(data_, pos_ - 4);
    }
    std::int16_t i16() { return std::int16_t(u16()); }
    std::int32_t i32() { return std::int32_t(u32()); }

    // A view of the next n bytes; valid as long as the underlying data.
    std::span<const std::uint8_t> bytes(std::size_t n) {
        need(n);
        auto s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

    [[noreturn]] void fail() const { throw Error(damaged_); }

private:
    void need(std::size_t n) const {
        if (n > remaining()) fail();
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    std::string damaged_;
};

// Little-endian writing into a growing byte buffer.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& out) : out_(out) {}

    std::size_t pos() const { return out_.size(); }
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) { u8(std::uint8_t(v)); u8(std::uint8_t(v >> 8)); }
    void u32(std::uint32_t v) { u16(std::uint16_t(v)); u16(std::uint16_t(v >> 16)); }
    void i16(std::int16_t v) { u16(std::uint16_t(v)); }
    void i32(std::int32_t v) { u32(std::uint32_t(v)); }
    void bytes(std::span<const std::uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }
    void zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
    // Overwrite a 32-bit field written earlier (offsets known only later).
    void patchU32(std::size_t at, std::uint32_t v) {
        if (at + 4 > out_.size()) throw std::out_of_range("patchU32");
        putU32At(out_, at, v);
    }

private:
    Bytes& out_;
};

}  // namespace tessaron
