/*
 * Gives the command line its "cns" verbs for TCNS documents, through the same shared templates as
 * the other text documents. Save passes IN through to OUT; info builds JSON from four records of
 * constants and the statedefs. The constants are printed from the key table of their section
 * rather than by hand, so a key added to a table appears in the output without a change here.
 */
#include "Kinds.h"
#include "TextDocumentVerbs.h"

#include "core/commands/KeptSections.h"
#include "core/commands/TCNS.h"

namespace tessaron::cli {

namespace {

constexpr const char* kInfoUsage = "cns info FILE";
constexpr const char* kSaveUsage = "cns save IN OUT";

// Record picks the table through sectionOf, and the pointers to members in that table pick the
// field, so one body serves the four sections.
template <class Record>
Json constantsJson(const Record& record) {
    Json out = Json::object();
    for (const auto& key : sectionOf<Record>().keys) {
        Json value;
        // The type tag decides which pointers may be followed: a pair uses both X and Y and prints
        // as [x, y], a single value uses X. There is no default, so a new KeyType needs its own
        // case or its keys print as an empty value.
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
    // The four sections are printed whether or not HasConstants is set, so a script has to look at
    // the flag before it relies on their numbers.
    return Json::object({{"has_constants", doc.HasConstants},
                         {"data", constantsJson(doc.Data)},
                         {"size", constantsJson(doc.Size)},
                         {"velocity", constantsJson(doc.Velocity)},
                         {"movement", constantsJson(doc.Movement)},
                         {"statedefs", statedefs},
                         {"kept_sections", Json::strings(keptSections(doc))}});  // what a save keeps unread
}

int info(const Args& args, Io& io) { return printDocument<TCNS>(args, io, kInfoUsage, documentJson); }
int save(const Args& args, Io& io) { return saveAsRead<TCNS>(args, io, kSaveUsage); }

}  // namespace

const Kind kCnsKind = {"cns", {{"info", kInfoUsage, info}, {"save", kSaveUsage, save}}};

}  // namespace tessaron::cli
