#pragma once

#include "core/common/Bytes.h"

#include <string>
#include <vector>

namespace tessaron::testing {

struct RiffChunk {
    std::string id;  // four letters
    Bytes body;
};

// A RIFF file of this form ("WAVE", "PAL ") holding the chunks in order, each
// padded to an even length, with a RIFF size that matches.
inline Bytes riffFile(const std::string& form, const std::vector<RiffChunk>& chunks) {
    Bytes out;
    ByteWriter o(out);
    auto tag = [&](const std::string& t) { o.bytes(std::span(reinterpret_cast<const std::uint8_t*>(t.data()), 4)); };
    tag("RIFF");
    o.u32(0);
    tag(form);
    for (const auto& [id, body] : chunks) {
        tag(id);
        o.u32(std::uint32_t(body.size()));
        o.bytes(body);
        if (body.size() % 2) o.u8(0);
    }
    o.patchU32(4, std::uint32_t(out.size() - 8));
    return out;
}

}  // namespace tessaron::testing
