#pragma once

#include "animations/Air.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron::testing {

struct ReadResult {
    TAIR air;
    std::vector<int> warnings;
};

inline ReadResult readAir(std::string_view text) {
    ReadResult r;
    r.air.LoadFromText(text, [&r](int line) { r.warnings.push_back(line); });
    return r;
}

// The lines of a small file, each ended by CR LF.
inline std::string airText(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (auto l : lines) out.append(l).append("\r\n");
    return out;
}

inline TRectStream boxes(std::initializer_list<Rect> rects) {
    TRectStream s;
    for (const Rect& r : rects) s.AddRect(r);
    return s;
}

}  // namespace tessaron::testing
