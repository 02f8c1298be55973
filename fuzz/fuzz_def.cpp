// The INI layer and the definition reader on any bytes: reading must give back
// the text unchanged, and a save of the definition read must read back to the
// same definition and save to the same bytes again.
#include "core/definition/Definition.h"
#include "core/definition/IniFile.h"

#include <cstdlib>
#include <string>
#include <string_view>

using namespace tessaron;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IniFile ini(text);
    check(ini.text() == text);

    TDefinition def;
    readDefinition(def, ini, "today");
    check(def.pal.size() == std::size_t(kReadPalettes));

    const std::string saved = definitionText(def);
    TDefinition again;
    readDefinition(again, IniFile(saved), "today");
    check(sameValues(again, def));
    check(definitionText(again) == saved);
    return 0;
}
