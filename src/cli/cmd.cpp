/*
 * Gives the command line its "cmd" verbs for TCMD documents: info prints one as JSON, save writes
 * IN out again as OUT. Both verbs hand their arguments to templates shared with the other text
 * documents, passing the document type and a usage text. Info also passes documentJson, which
 * turns the commands and the statedefs with their nested states into one object.
 */
#include "Kinds.h"
#include "TextDocumentVerbs.h"

#include "core/commands/KeptSections.h"
#include "core/commands/TCMD.h"

namespace tessaron::cli {

namespace {

constexpr const char* kInfoUsage = "cmd info FILE";
constexpr const char* kSaveUsage = "cmd save IN OUT";

Json stateJson(const TST& s) {
    return Json::object({{"comment", s.Comentario},
                         {"name", s.Nome},
                         {"type", s.Tipo},
                         {"value", s.Valor},
                         {"triggers", s.Triggers}});
}

Json documentJson(const TCMD& doc) {
    Json commands = Json::array();
    // A Tempo equal to NoTime goes out as an empty Json value, so that a script does not take the
    // sentinel for a real time.
    for (const TComando& c : doc.Comandos)
        commands.push(Json::object({{"comment", c.Comentario},
                                    {"name", c.Nome},
                                    {"command", c.Comando},
                                    {"time", c.Tempo == NoTime ? Json() : Json(c.Tempo)}}));
    Json statedefs = Json::array();
    // States are nested under their statedef in list order, so a state's owner follows from its
    // place and needs no key of its own.
    for (const TSTDef& d : doc.StateDefs) {
        Json states = Json::array();
        for (const TST& s : d.States) states.push(stateJson(s));
        statedefs.push(Json::object({{"comment", d.Comentario}, {"number", d.Numero}, {"states", states}}));
    }
    // Last, what a save keeps that the document does not read.
    return Json::object(
        {{"commands", commands}, {"statedefs", statedefs}, {"kept_sections", Json::strings(keptSections(doc))}});
}

int info(const Args& args, Io& io) { return printDocument<TCMD>(args, io, kInfoUsage, documentJson); }
int save(const Args& args, Io& io) { return saveAsRead<TCMD>(args, io, kSaveUsage); }

}  // namespace

const Kind kCmdKind = {"cmd", {{"info", kInfoUsage, info}, {"save", kSaveUsage, save}}};

}  // namespace tessaron::cli
