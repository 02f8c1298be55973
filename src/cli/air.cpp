#include "Kinds.h"
#include "SpriteFiles.h"
#include "TextDocumentVerbs.h"

#include "core/animations/ActionGif.h"
#include "core/animations/Air.h"
#include "core/common/Error.h"
#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/common/Numbers.h"
#include "core/sprites/PictureFiles.h"

#include <QDir>

#include <algorithm>
#include <charconv>
#include <ostream>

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

// A 1.1 field as its shortest text reads (1.1, not the float's 1.10000002);
// null when the frame does not give it.
Json number(const std::optional<float>& v) {
    if (!v) return nullptr;
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, *v);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

// The Interpolate lines above the frame, by the word after "Interpolate".
Json interpolation(const TAIRFrame& f) {
    static constexpr const char* words[] = {"offset", "blend", "scale", "angle"};
    Json out = Json::array();
    for (int bit = 0; bit < kInterpolationKinds; ++bit)
        if (f.Interpolate & (1u << bit)) out.push(words[bit]);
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
                         {"clsn2", boxes(f.Clsn2)},
                         {"xscale", number(f.XScale)},
                         {"yscale", number(f.YScale)},
                         {"angle", number(f.Angle)},
                         {"interpolate", interpolation(f)}});
}

Json actionJson(const TAIRAction& a) {
    Json frames = Json::stream(a.Frames.size(), [&a](std::size_t i) { return frameJson(a.Frames[i]); });
    return Json::object({{"number", a.Number}, {"name", a.Name}, {"comment", a.Comment}, {"frames", frames}});
}

// Memory: the document as read (see the reader), and the text of one frame
// at a time as it is printed.
int info(const Args& args, Io& io) {
    return printDocument<TAIR>(args, io, "air info FILE", [](const TAIR& air) {
        Json actions = Json::stream(air.Actions.size(), [&air](std::size_t i) { return actionJson(air.Actions[i]); });
        return Json::object({{"actions", actions}});
    });
}

int save(const Args& args, Io& io) { return saveAsRead<TAIR>(args, io, "air save IN OUT"); }

constexpr const char* kGifUsage = "air gif AIR SFF ACTION OUT.gif [--palette PALFILE]";
constexpr const char* kFramesUsage = "air frames AIR SFF ACTION DIR [--palette PALFILE]";

// Both files open in the editor and the action chosen, as they stand when
// "Prévia do GIF Animado" is pressed.
struct OpenAction {
    TAIR air;
    TSFF sff;
    TSpriteDisplayState state;
    std::size_t action = 0;
};

OpenAction openAction(const Args& args, const char* usage, Io& io) {
    expectArgs(args, 4, 6, usage);
    std::string palette;
    if (args.size() != 4) {
        if (args.size() != 6 || args[4] != "--palette") throw UsageError(std::string("usage: tessaron-cli ") + usage);
        palette = args[5];
    }
    const auto number = numbers::parseInt32(args[2]);
    if (!number) throw UsageError("air: ACTION is the number of an action, not \"" + args[2] + "\"");
    OpenAction open;
    open.air.LoadFromFile(path(args[0]), warningPrinter(io));
    open.sff = loadSprites(args[1], io);
    openedState(open.sff, palette, open.state);
    const auto& actions = open.air.Actions;
    const auto found = std::find_if(actions.begin(), actions.end(), [&](const TAIRAction& a) { return a.Number == *number; });
    if (found == actions.end()) throw Error(Mensagens::tr("O arquivo não tem a ação %1.", "cli.noAction").arg(arg8(args[2])));
    if (found->Frames.empty()) throw Error(Mensagens::tr("A ação %1 não tem frames.", "cli.actionWithoutFrames").arg(arg8(args[2])));
    open.action = std::size_t(found - actions.begin());
    return open;
}

// Memory: the documents, and what WriteActionGif holds (a few pictures),
// whatever the number of frames; the file is written as it is made.
int gif(const Args& args, Io& io) {
    OpenAction open = openAction(args, kGifUsage, io);
    const TAIRAction& action = open.air.Actions[open.action];
    writeFileAtomic(path(args[3]), [&](QIODevice& out) { WriteActionGif(action, open.sff, open.state, out); });
    io.out << action.Frames.size() << " frames written\n";
    return 0;
}

// The pictures of the GIF's frames as PNG files, colour 0 transparent, and
// where the GIF places them: for other tools and for comparing with them.
// Memory: the documents, what StreamActionGifFrames holds (a few pictures)
// and each picture's place and delay (20 bytes) and GifPicture (12 bytes)
// for the list printed at the end.
int frames(const Args& args, Io& io) {
    OpenAction open = openAction(args, kFramesUsage, io);
    const TAIRAction& action = open.air.Actions[open.action];
    // The GIF's pictures in order: the action's frame each shows and the tick
    // of its time (a frame that moves has a picture every other tick).
    const std::vector<GifPicture> shows = GifPictures(action);
    const QDir dir = outputFolder(args[3]);
    struct Written {
        QRect rect;  // empty: no picture, no file
        std::uint16_t delay;
    };
    std::vector<Written> written;
    written.reserve(shows.size());
    QSize screen;
    StreamActionGifFrames(
        action, open.sff, open.state, [&](const ActionGifScreen& s) { screen = s.screen; },
        [&](const GifFrame& f) {
            const bool file = f.holdsPicture();
            if (file) {
                QImage picture = f.picture.convertToFormat(QImage::Format_Indexed8);
                QList<QRgb> table = picture.colorTable();
                if (!table.isEmpty()) table[0] &= 0x00ffffff;
                picture.setColorTable(table);
                savePictureFile(picture, dir.filePath(QString::number(written.size()) + ".png"));
            }
            written.push_back({file ? QRect(f.position, f.picture.size()) : QRect(f.position, QSize()), f.delay});
        });
    const Json list = Json::stream(written.size(), [&](std::size_t i) {
        const Written& w = written[i];
        const bool file = !w.rect.isEmpty();
        return Json::object({{"index", int(i)}, {"frame", shows[i].frame}, {"tick", shows[i].tick},
                             {"file", file ? Json(std::to_string(i) + ".png") : Json(nullptr)}, {"left", w.rect.x()},
                             {"top", w.rect.y()}, {"width", file ? w.rect.width() : 0},
                             {"height", file ? w.rect.height() : 0}, {"delay", int(w.delay)}});
    });
    printJson(io, Json::object({{"width", screen.width()}, {"height", screen.height()}, {"frames", list}}));
    return 0;
}

}  // namespace

const Kind kAirKind = {"air",
                       {{"info", "air info FILE", info},
                        {"save", "air save IN OUT", save},
                        {"gif", kGifUsage, gif},
                        {"frames", kFramesUsage, frames}}};

}  // namespace tessaron::cli
