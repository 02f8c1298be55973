#include "Kinds.h"

#include "core/commands/KeptSections.h"
#include "core/commands/TCNS.h"

namespace tessaron::cli {

namespace {

template <class Record>
Json constantsJson(const Record& record) {
    Json out = Json::object();
    for (const auto& key : sectionOf<Record>().keys) {
        Json value;
        switch (key.type) {
        case KeyType::Integer: value = record.*key.intX; break;
        case KeyType::Float: value = record.*key.floatX; break;
        case KeyType::IntegerPair: value = Json::array({record.*key.intX, record.*key.intY}); break;
        case KeyType::FloatPair: value = Json::array({record.*key.floatX, record.*key.floatY}); break;
        }
        out.set(std::string(key.written), std::move(value));
    }
    return out;
}

Json documentJson(const TCNS& doc) {
    Json statedefs = Json::array();
    for (const TSTDef2& d : doc.StateDefs) {
        Json states = Json::array();
        for (const TST2& s : d.States)
            states.push(Json::object(
                {{"comment", s.Comentario}, {"name", s.Nome}, {"type", s.Tipo}, {"triggers", s.Triggers}}));
        statedefs.push(Json::object({{"comment", d.Comentario},
                                     {"number", d.Numero},
                                     {"type", d.Tipo},
                                     {"triggers", d.Triggers},
                                     {"states", states}}));
    }
    return Json::object({{"has_constants", doc.HasConstants},
                         {"data", constantsJson(doc.Data)},
                         {"size", constantsJson(doc.Size)},
                         {"velocity", constantsJson(doc.Velocity)},
                         {"movement", constantsJson(doc.Movement)},
                         {"statedefs", statedefs},
                         {"kept_sections", Json::strings(keptSections(doc))}});  // what a save keeps unread
}

int run(const std::string& verb, const Args& args, Io& io) {
    TCNS doc;
    if (verb == "info") {
        expectArgs(args, 1, 1, "cns info FILE");
        doc.LoadFromFile(path(args[0]), warningPrinter(io));
        printJson(io, documentJson(doc));
        return 0;
    }
    if (verb == "save") {
        expectArgs(args, 2, 2, "cns save IN OUT");
        doc.LoadFromFile(path(args[0]), warningPrinter(io));
        doc.SaveToFile(path(args[1]));
        return 0;
    }
    throw UsageError("cns: unknown verb \"" + verb + "\"; see --help");
}

}  // namespace

const Kind kCnsKind = {"cns", {"cns info FILE", "cns save IN OUT"}, run};

}  // namespace tessaron::cli
