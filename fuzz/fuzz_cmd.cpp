// Any text reads, and its canonical form is written and read again, without
// crashing, hanging or running out of memory.
#include "core/commands/TCMD.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tessaron::TCMD doc;
    doc.LoadFromText(text, [](int) {});
    tessaron::TCMD back;
    back.LoadFromText(doc.SaveToText());
    return 0;
}
