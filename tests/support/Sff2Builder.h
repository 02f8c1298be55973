#pragma once

#include "core/common/Bytes.h"
#include "core/sprites/Sff2Format.h"

#include <cstring>
#include <vector>

// SFF v2 files made in memory, for tests and fuzz targets. Data offsets
// and lengths are laid out by build() unless a record says to keep its own.
namespace tessaron::testing {

struct Sff2Builder {
    struct Sprite {
        Sff2SpriteNode node;
        Bytes data;  // empty: linked
        bool keepOffset = false;
    };
    struct Palette {
        Sff2PaletteNode node;
        Bytes data;  // 4 bytes per colour; empty: linked
        bool keepOffset = false;
    };
    std::vector<Sprite> sprites;
    std::vector<Palette> palettes;
    std::uint8_t minor = 1;  // 2.00 or 2.01

    // A stream with its leading 4-byte size.
    static Bytes sized(const Bytes& stream, std::uint32_t size) {
        Bytes out;
        ByteWriter(out).u32(size);
        out.insert(out.end(), stream.begin(), stream.end());
        return out;
    }

    // Colour i is (i, 255 - i, seed), count colours.
    static Palette ramp(int count, std::uint8_t seed, std::uint16_t group = 1, std::uint16_t item = 1) {
        Palette p;
        p.node.Group = group;
        p.node.Item = item;
        p.node.Colours = std::uint16_t(count);
        for (int i = 0; i < count; ++i) p.data.insert(p.data.end(), {std::uint8_t(i), std::uint8_t(255 - i), seed, 0});
        return p;
    }

    static Sprite sprite(Sff2Format format, int w, int h, Bytes data, std::uint16_t palette = 0,
                         std::uint16_t group = 0, std::uint16_t image = 0) {
        Sprite s;
        s.node.Group = group;
        s.node.Image = image;
        s.node.Width = std::uint16_t(w);
        s.node.Height = std::uint16_t(h);
        s.node.Format = std::uint8_t(format);
        s.node.Depth = format == Sff2Format::Png24 ? 24 : format == Sff2Format::Png32 ? 32 : 8;
        s.node.Palette = palette;
        s.data = std::move(data);
        return s;
    }

    static Sprite link(std::uint16_t to, std::uint16_t group = 0, std::uint16_t image = 0) {
        Sprite s;
        s.node.Group = group;
        s.node.Image = image;
        s.node.LinkIndex = to;
        return s;
    }

    Bytes build() const {
        Bytes literal, translated;
        std::vector<Sff2PaletteNode> pn;
        for (const Palette& p : palettes) {
            Sff2PaletteNode n = p.node;
            if (!p.keepOffset) {
                n.Offset = std::uint32_t(p.data.empty() ? 0 : literal.size());
                n.Length = std::uint32_t(p.data.size());
            }
            literal.insert(literal.end(), p.data.begin(), p.data.end());
            pn.push_back(n);
        }
        std::vector<Sff2SpriteNode> sn;
        for (const Sprite& s : sprites) {
            Sff2SpriteNode n = s.node;
            Bytes& block = n.inTranslatedBlock() ? translated : literal;
            if (!s.keepOffset) {
                n.Offset = std::uint32_t(s.data.empty() ? 0 : block.size());
                n.Length = std::uint32_t(s.data.size());
            }
            block.insert(block.end(), s.data.begin(), s.data.end());
            sn.push_back(n);
        }
        Bytes out(512, 0);
        std::memcpy(out.data(), "ElecbyteSpr", 12);
        out[13] = minor;
        out[15] = 2;
        out[25] = minor;
        out[27] = 2;
        const std::uint32_t paletteOffset = 512;
        const std::uint32_t spriteOffset = paletteOffset + std::uint32_t(16 * pn.size());
        const std::uint32_t literalOffset = spriteOffset + std::uint32_t(28 * sn.size());
        const std::uint32_t translatedOffset = literalOffset + std::uint32_t(literal.size());
        const std::uint32_t fields[] = {spriteOffset, std::uint32_t(sn.size()), paletteOffset, std::uint32_t(pn.size()),
                                        literalOffset, std::uint32_t(literal.size()), translatedOffset,
                                        std::uint32_t(translated.size())};
        for (int i = 0; i < 8; ++i) putU32At(out, 36 + 4 * std::size_t(i), fields[i]);
        ByteWriter w(out);
        for (const Sff2PaletteNode& n : pn) {
            w.u16(n.Group); w.u16(n.Item); w.u16(n.Colours); w.u16(n.LinkIndex); w.u32(n.Offset); w.u32(n.Length);
        }
        for (const Sff2SpriteNode& n : sn) {
            w.u16(n.Group); w.u16(n.Image); w.u16(n.Width); w.u16(n.Height); w.i16(n.AxisX); w.i16(n.AxisY);
            w.u16(n.LinkIndex); w.u8(n.Format); w.u8(n.Depth); w.u32(n.Offset); w.u32(n.Length);
            w.u16(n.Palette); w.u16(n.Flags);
        }
        w.bytes(literal);
        w.bytes(translated);
        return out;
    }
};

}  // namespace tessaron::testing
