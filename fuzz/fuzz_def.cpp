// The INI layer and the definition reader on any bytes: reading must give back
// the text unchanged, and writing the definition read must succeed and be
// found again by the profile rules.
#include "definition/Definition.h"
#include "definition/IniFile.h"

#include <cstdlib>
#include <string>
#include <string_view>

using namespace tessaron;

namespace {

std::string profileView(std::string_view v) {
    while (!v.empty() && static_cast<unsigned char>(v.front()) <= ' ') v.remove_prefix(1);
    while (!v.empty() && static_cast<unsigned char>(v.back()) <= ' ') v.remove_suffix(1);
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
    return std::string(v.substr(0, IniFile::kMaxProfileValue));
}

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
    check(def.PaletasACT.size() == std::size_t(kReadPalettes));

    writeDefinition(def, ini);
    const IniFile written(ini.text());
    check(written.text() == ini.text());
    for (const auto& k : definitionKeys()) {
        const std::string& v = def.*k.field;
        auto got = written.value(k.section, k.key);
        check(got.has_value());
        check(*got == (k.quoted ? v.substr(0, IniFile::kMaxProfileValue) : profileView(v)));
    }
    for (int n = 1; n <= kReadPalettes; ++n) {
        auto got = written.value("Files", "pal" + std::to_string(n));
        check(got.has_value() && *got == profileView(def.PaletasACT[std::size_t(n - 1)]));
    }
    return 0;
}
