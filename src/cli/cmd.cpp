#include "Kinds.h"

#include "core/commands/KeptSections.h"
#include "core/commands/TCMD.h"

namespace tessaron::cli {

namespace {

Json stateJson(const TST& s) {
    return Json::object({{"comment", s.Comentario},
                         {"name", s.Nome},
                         {"type", s.Tipo},
                         {"value", s.Valor},
                         {"triggers", s.Triggers}});
}

Json documentJson(const TCMD& doc) {
    Json commands = Json::array();
    for (const TComando& c : doc.Comandos)
        commands.push(Json::object({{"comment", c.Comentario},
                                    {"name", c.Nome},
                                    {"command", c.Comando},
                                    {"time", c.Tempo == NoTime ? Json() : Json(c.Tempo)}}));
    Json statedefs = Json::array();
    for (const TSTDef& d : doc.StateDefs) {
        Json states = Json::array();
        for (const TST& s : d.States) states.push(stateJson(s));
        statedefs.push(Json::object({{"comment", d.Comentario}, {"number", d.Numero}, {"states", states}}));
    }
    // Last, what a save keeps that the document does not read.
    return Json::object(
        {{"commands", commands}, {"statedefs", statedefs}, {"kept_sections", Json::strings(keptSections(doc))}});
}

int run(const std::string& verb, const Args& args, Io& io) {
    TCMD doc;
    if (verb == "info") {
        expectArgs(args, 1, 1, "cmd info FILE");
        doc.LoadFromFile(path(args[0]), warningPrinter(io));
        printJson(io, documentJson(doc));
        return 0;
    }
    if (verb == "save") {
        expectArgs(args, 2, 2, "cmd save IN OUT");
        doc.LoadFromFile(path(args[0]), warningPrinter(io));
        doc.SaveToFile(path(args[1]));
        return 0;
    }
    throw UsageError("cmd: unknown verb \"" + verb + "\"; see --help");
}

}  // namespace

const Kind kCmdKind = {"cmd", {"cmd info FILE", "cmd save IN OUT"}, run};

}  // namespace tessaron::cli
