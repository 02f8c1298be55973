/*
 * Walks the bytes of a GIF once from front to back, with one position shared by small helpers that
 * throw when the data ends early. Extensions gather in a pending record until the image they
 * precede is read; the record is then stored and started afresh.
 */
#pragma once

// A small reader of the block structure of a GIF file, apart from the
// writer's library: the screen, the extensions before each image and each
// image's descriptor. The compressed pixels are passed over.

#include "core/common/Bytes.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaron::testing {

// A -1 or an empty optional means that no such extension came before the image.
struct GifImageBlocks {
    std::vector<std::string> extensions;  // in file order: "loop", "comment", "control", "other"
    std::optional<int> loopCount;
    std::optional<std::string> comment;
    int disposal = -1;
    bool transparent = false;
    int transparentIndex = -1;
    int delay = -1;
    int left = 0, top = 0, width = 0, height = 0;
    int localColours = 0;  // 0: no local colour table
    int codeSize = 0;      // the LZW minimum code size
};

struct GifStructure {
    std::string signature;
    int width = 0, height = 0;
    bool globalColours = false;
    int globalColourCount = 0;
    std::vector<GifImageBlocks> images;
    bool trailer = false;
};

inline GifStructure readGifStructure(const Bytes& b) {
    std::size_t at = 0;
    // Throws when fewer than n bytes are left. The global table is skipped without this call; the
    // next byte() then notices a file that ends inside it.
    auto need = [&](std::size_t n) {
        if (at + n > b.size()) throw std::runtime_error("GIF ends early");
    };
    auto byte = [&]() {
        need(1);
        return int(b[at++]);
    };
    auto word = [&]() {
        // The low byte is read in its own statement, because C++ doesn't fix which operand of | is
        // evaluated first. Bytes 2C 01 give 300.
        const int lo = byte();
        return lo | (byte() << 8);
    };
    // Each block starts with its length and a length of 0 ends the chain. The pieces are joined,
    // and the position is left just after the 0.
    auto subBlocks = [&]() {
        std::string data;
        for (int n = byte(); n != 0; n = byte()) {
            need(std::size_t(n));
            data.append(reinterpret_cast<const char*>(b.data() + at), std::size_t(n));
            at += std::size_t(n);
        }
        return data;
    };

    GifStructure gif;
    need(6);
    gif.signature.assign(reinterpret_cast<const char*>(b.data()), 6);
    at = 6;
    gif.width = word();
    gif.height = word();
    const int packed = byte();
    byte();  // background
    byte();  // aspect
    gif.globalColours = (packed & 0x80) != 0;
    if (gif.globalColours) {
        // A size field of 0 means 2 entries, 7 means 256.
        gif.globalColourCount = 1 << ((packed & 7) + 1);
        at += 3u * unsigned(gif.globalColourCount);
    }

    GifImageBlocks current;
    // Only the trailer leaves this loop without an exception, so a returned structure has trailer
    // set.
    for (;;) {
        const int intro = byte();
        if (intro == 0x3B) {
            gif.trailer = true;
            break;
        }
        if (intro == 0x21) {
            const int label = byte();
            if (label == 0xFF) {
                const std::string data = subBlocks();
                // The 11 bytes of the name and the next block of three (1, low byte, high byte)
                // are joined to 14.
                if (data.size() == 14 && data.compare(0, 11, "NETSCAPE2.0") == 0 && data[11] == 1) {
                    current.extensions.push_back("loop");
                    current.loopCount = std::uint8_t(data[12]) | (std::uint8_t(data[13]) << 8);
                } else {
                    current.extensions.push_back("other");
                }
            } else if (label == 0xFE) {
                current.extensions.push_back("comment");
                current.comment = subBlocks();
            } else if (label == 0xF9) {
                const std::string data = subBlocks();
                if (data.size() != 4) throw std::runtime_error("control extension of a wrong size");
                current.extensions.push_back("control");
                const int flags = std::uint8_t(data[0]);
                // Flags of 5, for example, are disposal 1 with a transparent index.
                current.disposal = (flags >> 2) & 7;
                current.transparent = (flags & 1) != 0;
                // char may be signed: without the casts A0, the low byte of 160, could turn
                // negative.
                current.delay = std::uint8_t(data[1]) | (std::uint8_t(data[2]) << 8);
                current.transparentIndex = std::uint8_t(data[3]);
            } else {
                current.extensions.push_back("other");
                subBlocks();
            }
            continue;
        }
        if (intro != 0x2C) throw std::runtime_error("unknown block " + std::to_string(intro));
        current.left = word();
        current.top = word();
        current.width = word();
        current.height = word();
        const int flags = byte();
        if (flags & 0x80) {
            current.localColours = 1 << ((flags & 7) + 1);
            need(std::size_t(current.localColours) * 3);
            at += std::size_t(current.localColours) * 3;
        }
        current.codeSize = byte();
        subBlocks();
        gif.images.push_back(current);
        // Without the reset the next image would inherit these extensions and this table size.
        current = {};
    }
    return gif;
}

}  // namespace tessaron::testing
