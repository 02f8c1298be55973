#pragma once

#include "ContentLines.h"
#include "core/animations/Air.h"

#include <gtest/gtest.h>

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

// The document without what its lines kept beyond the model: for comparing
// texts that differ only in comments and blank lines.
inline TAIR modelOnly(TAIR air) {
    air.Preamble.clear();
    for (TAIRAction& a : air.Actions) {
        a.HeaderKept = {};
        for (TAIRFrame& f : a.Frames) f.Kept = {};
    }
    return air;
}

inline TRectStream boxes(std::initializer_list<Rect> rects) {
    TRectStream s;
    for (const Rect& r : rects) s.AddRect(r);
    return s;
}

// The law of a save that loses nothing: read, save and read again gives the
// same document, a second save the same bytes, and every content line of the
// source stands in the save. Returns the save.
inline std::string expectLossless(std::string_view source, const std::string& name) {
    auto first = readAir(source);
    const std::string saved = first.air.SaveToText();
    auto second = readAir(saved);
    EXPECT_TRUE(second.air == first.air) << name << ": a second reading differs; saved:\n" << saved;
    EXPECT_EQ(second.air.SaveToText(), saved) << name;
    const auto missing = missingContentLines(source, saved);
    EXPECT_TRUE(missing.empty()) << name << ": " << describeMissing(missing) << "\nsaved:\n" << saved;
    return saved;
}

}  // namespace tessaron::testing
