#pragma once

#include "core/common/Bytes.h"
#include "core/sprites/SFF.h"
#include "core/sprites/Sff2Format.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QIODevice;

// The parts of an SFF v2 file as the reader takes them: where they are read
// from, the header, the lists and the palettes.
namespace tessaron::sff2 {

// Where a file is read from: bytes in memory, or a device read piece by piece,
// so that a file is never copied whole. Reads may come from several threads.
class Source {
public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    // The n bytes at pos, which the caller has checked lie in the file; held
    // in scratch when they had to be read.
    virtual std::span<const std::uint8_t> read(std::uint64_t pos, std::size_t n, Bytes& scratch) = 0;
};

class MemorySource final : public Source {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::span<const std::uint8_t> read(std::uint64_t pos, std::size_t n, Bytes&) override {
        return bytes_.subspan(std::size_t(pos), n);
    }

private:
    std::span<const std::uint8_t> bytes_;
};

class DeviceSource final : public Source {
public:
    explicit DeviceSource(QIODevice& device);
    std::uint64_t size() const override { return size_; }
    std::span<const std::uint8_t> read(std::uint64_t pos, std::size_t n, Bytes& scratch) override;

private:
    QIODevice& device_;
    std::uint64_t size_;
    std::mutex mutex_;
};

struct Header {
    std::array<std::uint8_t, 16> version{};  // the signature and version bytes
    std::uint32_t spriteOffset, spriteCount, paletteOffset, paletteCount;
    std::uint32_t literalOffset, literalLength, translatedOffset, translatedLength;

    std::uint64_t blockOffset(const Sff2SpriteNode& n) const {
        return n.inTranslatedBlock() ? translatedOffset : literalOffset;
    }
    std::uint32_t blockLength(const Sff2SpriteNode& n) const {
        return n.inTranslatedBlock() ? translatedLength : literalLength;
    }
};

bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size);
[[noreturn]] void damaged(const QString& what);
// "%1 (%2,%3)": the number of a sprite, then its group and image.
QString spriteName(std::size_t index, const Sff2SpriteNode& n);

// Throws Error when a list or block lies outside the file.
Header readHeader(Source& src);

// The sprite list read front to back in pieces of a few thousand records.
class SpriteList {
public:
    SpriteList(Source& src, const Header& h) : src_(src), h_(h) {}
    Sff2SpriteNode at(std::size_t i);

private:
    static constexpr std::size_t kChunk = 2048;
    Source& src_;
    const Header& h_;
    Bytes scratch_;
    std::span<const std::uint8_t> chunk_;
    std::size_t first_ = 0;
};

using Colours = std::array<std::uint8_t, kPaletteBytes>;  // red, green, blue per colour

// The palette table: each entry with its colours as stored. Throws Error
// for colours outside the literal block; warns of entries that state more
// colours than they hold and of links that lead nowhere.
std::vector<Sff2PaletteEntry> readPaletteEntries(Source& src, const Header& h, std::vector<std::string>& warnings);

// Where a chain of links from index ends: the first record with data, or
// none when the chain leaves the list or loops. node(i) gives record i.
template <class NodeAt>
std::optional<std::size_t> followLinks(std::size_t count, const NodeAt& node, std::size_t index) {
    for (std::size_t steps = 0; steps <= count; ++steps) {
        if (index >= count) return std::nullopt;
        const auto& n = node(index);
        if (n.Length != 0) return index;
        index = n.LinkIndex;
    }
    return std::nullopt;
}

}  // namespace tessaron::sff2
