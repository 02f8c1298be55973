// Any text: the reader neither crashes nor hangs, and after one save the
// canonical layout is a fixed point of reading and writing.
#include "animations/Air.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using tessaron::TAIR;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TAIR first;
    first.LoadFromText(text, [](int) {});
    const std::string once = first.SaveToText();

    int warnings = 0;
    TAIR second;
    second.LoadFromText(once, [&](int) { ++warnings; });
    if (warnings != 0) std::abort();
    const std::string twice = second.SaveToText();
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
