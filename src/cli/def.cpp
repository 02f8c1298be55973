#include "Kinds.h"

#include "definition/Definition.h"

namespace tessaron::cli {

namespace {

constexpr const char* kInfoUsage = "def info FILE";
constexpr const char* kSaveUsage = "def save IN OUT";

int info(const Args& args, Io& io) {
    expectArgs(args, 1, 1, kInfoUsage);
    TDefinition def;
    OpenDEF(def, path(args[0]));
    Json out = Json::object();
    for (const auto& k : definitionKeys()) out.set(k.key, def.*k.field);
    Json pal = Json::array();
    for (const auto& line : def.PaletasACT) pal.push(line);
    out.set("pal", std::move(pal));
    printJson(io, out);
    return 0;
}

int save(const Args& args, Io&) {
    expectArgs(args, 2, 2, kSaveUsage);
    TDefinition def;
    OpenDEF(def, path(args[0]));
    WriteDEF(def, path(args[1]));
    return 0;
}

int run(const std::string& verb, const Args& args, Io& io) {
    if (verb == "info") return info(args, io);
    if (verb == "save") return save(args, io);
    throw UsageError("def: unknown verb \"" + verb + "\"; see --help");
}

}  // namespace

const Kind kDefKind = {"def", {kInfoUsage, kSaveUsage}, run};

}  // namespace tessaron::cli
