// Any text: the reader neither crashes nor hangs, and the first save is
// already a fixed point of reading and writing. A frame text that
// holds one of the reader's keys (possible after a box count that ran into a
// frame line) makes its written line read as that key, so such documents only
// have to read without harm.
#include "animations/Air.h"
#include "common/TextLines.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using tessaron::TAIR;

namespace {
bool holdsKey(const std::string& s) {
    const std::string low = tessaron::text::toLowerAscii(s);
    return low.find("clsn") != std::string::npos || low.find("loopstart") != std::string::npos ||
           low.find("[begin action") != std::string::npos;
}

bool framesHoldKeys(const TAIR& air) {
    for (const auto& a : air.Actions)
        for (const auto& f : a.Frames)
            if (holdsKey(f.Flip) || holdsKey(f.Color)) return true;
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TAIR first;
    first.LoadFromText(text, [](int) {});
    const std::string once = first.SaveToText();
    if (framesHoldKeys(first)) return 0;

    int warnings = 0;
    TAIR second;
    second.LoadFromText(once, [&](int) { ++warnings; });
    if (warnings != 0) std::abort();
    const std::string twice = second.SaveToText();
    if (twice != once) std::abort();
    TAIR third;
    third.LoadFromText(twice);
    if (third.SaveToText() != twice) std::abort();

    // One action's text reads back as that action.
    for (int i = 0; i < int(third.Actions.size()) && i < 8; ++i) {
        TAIR single;
        single.InsertActionText(0, third.ActionText(i));
        if (single.Actions.size() != 1 || single.Actions[0] != third.Actions[std::size_t(i)]) std::abort();
    }
    return 0;
}
