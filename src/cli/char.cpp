#include "DefinitionJson.h"
#include "Kinds.h"

#include "core/character/CharacterCheck.h"
#include "core/character/OpenedCharacter.h"
#include "core/common/Error.h"

#include <QFileInfo>

#include <ostream>

namespace tessaron::cli {

namespace {

constexpr const char* kInfoUsage = "char info DEF";
constexpr const char* kCheckUsage = "char check DEF [--json]";

// Exit codes of "char check": a DEF that cannot be read is 1, like every refused file.
constexpr int kCheckFoundErrors = 3;

// A path on disk, as UTF-8 text (not 8-bit file text).
Json pathJson(const QString& s) { return Json::utf8(s.toStdString()); }

// What the document of an opened file holds.
void setContents(Json& out, CharacterFileKind kind, const OpenedCharacter& c) {
    switch (kind) {
    case CharacterFileKind::Animations: out.set("actions", c.air.Actions.size()); break;
    case CharacterFileKind::Sprites: out.set("sprites", c.sff.Sprites.size()); break;
    case CharacterFileKind::Sounds: out.set("sounds", c.snd.Sounds.size()); break;
    case CharacterFileKind::Commands:
        out.set("commands", c.cmd.Comandos.size());
        out.set("statedefs", c.cmd.StateDefs.size());
        break;
    case CharacterFileKind::Constants: out.set("statedefs", c.cns.StateDefs.size()); break;
    default: break;
    }
}

Json openedJson(const OpenedFile& f, const OpenedCharacter& c) {
    Json out = Json::object({{"key", f.file.key}, {"name", f.file.name}, {"path", pathJson(f.file.path)}});
    out.set("opened", f.outcome == OpenedFile::Outcome::Opened);
    switch (f.outcome) {
    case OpenedFile::Outcome::Opened: {
        setContents(out, f.file.kind, c);
        Json warnings = Json::array();
        for (int line : f.warnings) warnings.push(line);
        out.set("warnings", std::move(warnings));
        break;
    }
    // The readers' messages are UTF-8 already, unlike the files' own text.
    case OpenedFile::Outcome::Failed: out.set("error", Json::utf8(f.error)); break;
    case OpenedFile::Outcome::NotReached: out.set("not_reached", true); break;
    }
    return out;
}

int info(const Args& args, Io& io) {
    expectArgs(args, 1, 1, kInfoUsage);
    const OpenedCharacter c = openCharacter(path(args[0]));
    Json files = Json::array();
    for (const OpenedFile& f : c.files) files.push(openedJson(f, c));
    // The files the DEF names that opening a character does not open: they
    // stand after those it opens.
    Json others = Json::array();
    const std::vector<CharacterFile> named = namedFiles(c.definition, c.defFile);
    for (std::size_t i = c.files.size(); i < named.size(); ++i) {
        const CharacterFile& f = named[i];
        others.push(Json::object({{"key", f.key}, {"name", f.name}, {"path", pathJson(f.path)},
                                  {"exists", QFileInfo(f.path).isFile()}}));
    }
    printJson(io, Json::object({{"def", pathJson(c.defFile)},
                                {"definition", definitionJson(c.definition)},
                                {"files", std::move(files)},
                                {"other_files", std::move(others)}}));
    for (const OpenedFile& f : c.files)
        if (f.outcome == OpenedFile::Outcome::Failed) {
            io.err << "tessaron-cli: " << f.error << '\n';
            return 1;
        }
    return 0;
}

const char* itemKindName(FindingItem::Kind kind) {
    using IK = FindingItem::Kind;
    switch (kind) {
    case IK::None: return nullptr;
    case IK::Action: return "action";
    case IK::Frame: return "frame";
    case IK::Sprite: return "sprite";
    case IK::Sound: return "sound";
    case IK::Statedef: return "statedef";
    case IK::State: return "state";
    }
    return nullptr;
}

Json findingJson(const Finding& f) {
    Json item;
    if (const char* kind = itemKindName(f.item.kind)) {
        item = Json::object({{"kind", kind}, {"text", Json::utf8(f.item.text)}, {"index", f.item.index}});
        if (f.item.sub >= 0) item.set("sub", f.item.sub);
    } else if (!f.item.text.empty()) {
        item = Json::object({{"text", Json::utf8(f.item.text)}});
    }
    // A finding's texts are UTF-8 already.
    return Json::object({{"level", levelName(f.level)},
                         {"file", Json::utf8(f.file)},
                         {"line", f.line > 0 ? Json(f.line) : Json()},
                         {"item", std::move(item)},
                         {"message", Json::utf8(f.message)}});
}

int check(const Args& args, Io& io) {
    expectArgs(args, 1, 2, kCheckUsage);
    if (args.size() == 2 && args[1] != "--json") throw UsageError(std::string("usage: tessaron-cli ") + kCheckUsage);
    const QString def = path(args[0]);
    const std::vector<Finding> findings = checkCharacterFiles(def);
    int counts[3] = {0, 0, 0};
    for (const Finding& f : findings) ++counts[int(f.level)];
    if (args.size() == 2) {
        Json list = Json::array();
        for (const Finding& f : findings) list.push(findingJson(f));
        printJson(io, Json::object({{"def", pathJson(def)},
                                    {"errors", counts[int(FindingLevel::Error)]},
                                    {"warnings", counts[int(FindingLevel::Warning)]},
                                    {"notes", counts[int(FindingLevel::Note)]},
                                    {"findings", std::move(list)}}));
    } else {
        for (const Finding& f : findings) io.out << findingLine(f) << '\n';
    }
    return counts[int(FindingLevel::Error)] > 0 ? kCheckFoundErrors : 0;
}

}  // namespace

const Kind kCharKind = {"char", {{"info", kInfoUsage, info}, {"check", kCheckUsage, check}}};

}  // namespace tessaron::cli
