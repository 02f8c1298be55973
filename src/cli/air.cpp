#include "Kinds.h"

#include "animations/Air.h"

namespace tessaron::cli {

namespace {

Json boxes(const std::optional<TRectStream>& list) {
    if (!list) return nullptr;
    Json out = Json::array();
    for (int i = 0; i < list->RectCount(); ++i) {
        const Rect r = list->GetRect(i);
        out.push(Json::array({r.left, r.top, r.right, r.bottom}));
    }
    return out;
}

Json frameJson(const TAIRFrame& f) {
    return Json::object({{"group", f.Group},
                         {"image", f.Image},
                         {"x", int(f.X)},
                         {"y", int(f.Y)},
                         {"time", f.Time},
                         {"flip", f.Flip},
                         {"color", f.Color},
                         {"loopstart", f.LoopStart},
                         {"clsn1_default", f.Clsn1Default},
                         {"clsn2_default", f.Clsn2Default},
                         {"clsn1", boxes(f.Clsn1)},
                         {"clsn2", boxes(f.Clsn2)}});
}

Json actionJson(const TAIRAction& a) {
    Json frames = Json::array();
    for (const TAIRFrame& f : a.Frames) frames.push(frameJson(f));
    return Json::object({{"number", a.Number}, {"name", a.Name}, {"comment", a.Comment}, {"frames", frames}});
}

int info(const Args& args, Io& io) {
    expectArgs(args, 1, 1, "air info FILE");
    TAIR air;
    air.LoadFromFile(path(args[0]), warningPrinter(io));
    Json actions = Json::array();
    for (const TAIRAction& a : air.Actions) actions.push(actionJson(a));
    printJson(io, Json::object({{"actions", actions}}));
    return 0;
}

int save(const Args& args, Io& io) {
    expectArgs(args, 2, 2, "air save IN OUT");
    TAIR air;
    air.LoadFromFile(path(args[0]), warningPrinter(io));
    air.SaveToFile(path(args[1]));
    return 0;
}

int run(const std::string& verb, const Args& args, Io& io) {
    if (verb == "info") return info(args, io);
    if (verb == "save") return save(args, io);
    throw UsageError("air: unknown verb \"" + verb + "\"; see --help");
}

}  // namespace

const Kind kAirKind = {"air", {"air info FILE", "air save IN OUT"}, run};

}  // namespace tessaron::cli
