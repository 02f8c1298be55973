// Any text: the reader neither crashes nor hangs, and saving settles: a save
// read and saved again gives its bytes back after at most one more round
// (texts made to confuse the box counts may move a kept line once).
#include "core/animations/Air.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using tessaron::TAIR;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TAIR first;
    first.LoadFromText(text, [](int) {});
    const std::string once = first.SaveToText();

    TAIR second;
    second.LoadFromText(once, [](int) {});
    const std::string twice = second.SaveToText();
    TAIR third;
    third.LoadFromText(twice, [](int) {});
    if (third.SaveToText() != twice) std::abort();

    // One action's text reads back as that action.
    for (int i = 0; i < int(third.Actions.size()) && i < 8; ++i) {
        TAIR single;
        single.InsertActionText(0, third.ActionText(i), [](int) {});
        if (single.Actions.size() != 1 || single.Actions[0] != third.Actions[std::size_t(i)]) std::abort();
    }
    return 0;
}
