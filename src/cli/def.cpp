#include "DefinitionJson.h"
#include "Kinds.h"

#include "core/common/FileIO.h"
#include "core/definition/Definition.h"
#include "core/definition/IniFile.h"

namespace tessaron::cli {

namespace {

constexpr const char* kInfoUsage = "def info FILE";
constexpr const char* kSaveUsage = "def save IN OUT";

// Unlike the tab's reading, a script's input that is not there is an error,
// not a definition of defaults.
TDefinition readInput(const std::string& arg) {
    TDefinition def;
    readDefinition(def, IniFile(readWholeTextFile(path(arg))), todayShortDate());
    return def;
}

int info(const Args& args, Io& io) {
    expectArgs(args, 1, 1, kInfoUsage);
    printJson(io, definitionJson(readInput(args[0])));
    return 0;
}

int save(const Args& args, Io&) {
    expectArgs(args, 2, 2, kSaveUsage);
    WriteDEF(readInput(args[0]), path(args[1]));
    return 0;
}

}  // namespace

Json definitionJson(const TDefinition& def) {
    Json out = Json::object();
    for (const auto& k : definitionKeys()) out.set(k.key, def.*k.field);
    Json pal = Json::array();
    for (const auto& line : def.pal) pal.push(line);
    out.set("pal", std::move(pal));
    // What a save keeps that the definition does not read.
    out.set("kept_sections", Json::strings(keptSections(def)));
    return out;
}

const Kind kDefKind = {"def", {{"info", kInfoUsage, info}, {"save", kSaveUsage, save}}};

}  // namespace tessaron::cli
