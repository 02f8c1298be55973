#pragma once

#include "core/commands/TCMD.h"
#include "core/commands/TCNS.h"
#include "core/common/TextLines.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tessaron::testing {

// The lines joined by CR LF, with a CR LF after the last, as the engine's tools write them.
inline std::string crlf(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines) out += std::string(l) + "\r\n";
    return out;
}

// Reads text and keeps the line numbers of its warnings.
template <class Doc>
struct Read {
    Doc doc;
    std::vector<int> warnings;
    explicit Read(const std::string& text) {
        doc.LoadFromText(text, [this](int line) { warnings.push_back(line); });
    }
};

// Our own header's four comment lines, joined as a gathered comment.
inline std::string ownHeaderComment() {
    const std::string h = text::fileHeader();
    return h.substr(0, h.size() - 4);
}

}  // namespace tessaron::testing
