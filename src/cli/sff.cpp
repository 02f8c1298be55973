/*
 * Inspects, exports, converts, strips and crops sprite files. The verbs start from loadSprites,
 * which also gets io. Those that need pictures as seen in the editor, export and crop, then build
 * a display state with openedState and draw from it; save, strip and crop change the loaded TSFF
 * in memory and write it with Save. Standard output carries the result, and warnings go to the
 * error stream, so that a script can read the one without the other.
 */
#include "Kinds.h"
#include "SpriteFiles.h"
#include "core/common/Messages.h"

#include "core/common/Error.h"
#include "core/common/FileIO.h"
#include "core/sprites/PCX.h"
#include "core/sprites/PictureExport.h"
#include "core/sprites/PictureFiles.h"
#include "core/sprites/SFF.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/SffVersions.h"
#include "core/sprites/StoredPictures.h"
#include "core/sprites/SpriteCrop.h"
#include "core/sprites/SpriteDisplay.h"

#include <QDir>

#include <optional>
#include <ostream>
#include <utility>

namespace tessaron::cli {

namespace {

constexpr const char* kInfoUsage = "sff info FILE";
constexpr const char* kExportUsage = "sff export FILE DIR [--format png|pcx|bmp] [--palette PALFILE]";
constexpr const char* kSaveUsage = "sff save IN OUT [--version 1.01|2.00|2.01] [--global|--individual]";
constexpr const char* kStripUsage = "sff strip IN OUT";
constexpr const char* kCropUsage = "sff crop IN OUT [--palette PALFILE]";

// Width and height from the header of the data a sprite shows, 0 when the
// header describes no picture.
std::pair<int, int> shownSize(const TSFF& sff, int index) {
    // The size is that of the sprite shown in this one's place, which may be another sprite; a
    // negative index means that there is none to show.
    const int shown = ShownSpriteIndex(sff, index);
    if (shown < 0) return {0, 0};
    const TSFFSprite& s = *sff.Sprites[std::size_t(shown)];
    if (s.isStored()) return {s.V2Data->Width, s.V2Data->Height};
    const Bytes& data = *sff.Sprites[std::size_t(shown)]->PcxData;
    const auto h = PcxHeader::parse(data);
    // A header that claims more than the data can hold counts as no picture, so info does not
    // print a size that cannot be true.
    if (!h || h->Manufacturer != 10 || !pcxPictureFitsData(*h, data.size())) return {0, 0};
    return {h->width(), h->height()};
}

// Counts the sprite's own bytes and follows no link. A sprite without data of its own therefore
// gives 0 here, while its width and height may still come from the sprite it shows.
std::size_t dataBytes(const TSFFSprite& s) {
    if (s.PcxData) return s.PcxData->size();
    return s.V2Data ? s.V2Data->Stored.size() : 0;
}

int info(const Args& args, Io& io) {
    expectArgs(args, 1, 1, kInfoUsage);
    const TSFF sff = loadSprites(args[0], io);
    CheckStoredPictures(sff, [&io](const std::string& w) { io.err << "warning: " << w << '\n'; });
    // One sprite's entry at a time: a list of many thousand sprites is not held twice.
    Json sprites = Json::stream(std::size_t(sff.count()), [&sff](std::size_t index) {
        // The callback holds sff by reference and is called for one entry at a time, so sff has to
        // stay alive and unchanged until printJson has run at the end of info.
        const int i = int(index);
        const TSFFSprite& s = *sff.Sprites[index];
        const auto [w, h] = shownSize(sff, i);
        Json sprite = Json::object({{"index", i},
                                    {"group", unsigned(s.Group)},
                                    {"image", unsigned(s.ImageNo)},
                                    {"axis_x", int(s.AxisX)},
                                    {"axis_y", int(s.AxisY)},
                                    {"link", unsigned(s.LinkIndex)},
                                    {"same_palette", unsigned(s.SamePalette)},
                                    {"comment", s.comment()},
                                    {"data_bytes", dataBytes(s)},
                                    {"width", w},
                                    {"height", h}});
        // From here on the entry describes the sprite at the end of the link, not the link itself.
        // A link that leads nowhere gives a negative index, a null pictured and the encoding
        // "none".
        const int shown = sff.ResolveLink(i);
        const TSFFSprite* pictured = shown >= 0 ? sff.Sprites[std::size_t(shown)].get() : nullptr;
        sprite.set("encoding", pictured && pictured->isStored() ? sff2FormatName(pictured->V2Data->Format)
                               : pictured && pictured->PcxData ? "pcx"
                                                               : "none");
        // Format, depth and palette are left out for files that are not from version 2, and for
        // sprites whose picture is not stored in that form, so a script must expect these keys to
        // be absent.
        if (sff.isFromV2() && pictured && pictured->isStored()) {
            sprite.set("format", sff2FormatName(pictured->V2Data->Format));
            sprite.set("depth", unsigned(pictured->V2Data->Depth));
            sprite.set("palette", unsigned(pictured->V2Palette));
        }
        return sprite;
    });
    Json info = Json::object({{"version", sff.versionText()},
                              {"palette_type", unsigned(sff.FileHeader[32])},
                              {"sprites", std::move(sprites)}});
    if (sff.isFromV2()) {
        Json palettes = Json::array();
        // Alpha values are printed for version 2.01 alone; a 2.00 file gets its palettes without
        // that key.
        const bool withAlpha = sffVersionOf(sff) == SffVersion::V201;
        for (std::size_t e = 0; e < sff.V2Palettes.size(); ++e) {
            const Sff2PaletteEntry& p = sff.V2Palettes[e];
            Json palette = Json::object(
                {{"group", unsigned(p.Group)}, {"item", unsigned(p.Item)}, {"colours", unsigned(p.Colours)}});
            if (p.Linked) palette.set("link", unsigned(p.LinkIndex));
            if (withAlpha) {
                const auto alpha = paletteAlpha(sff.V2Palettes, e);
                Json values = Json::array();
                // Colours comes from the file, so the count is capped: 16 colours give 16 values,
                // while 1000 would give 256 and not run past the table.
                for (std::size_t k = 0; k < std::min<std::size_t>(p.Colours, 256); ++k) values.push(unsigned(alpha[k]));
                palette.set("alpha", std::move(values));
            }
            palettes.push(std::move(palette));
        }
        info.set("palettes", std::move(palettes));
    }
    printJson(io, info);
    return 0;
}

struct ExportOptions {
    std::string format = "png";
    std::string palette;
};

// Reads the options as pairs of name and value after FILE and DIR, and gives "png" and no palette
// when they are absent. If an option is repeated, the later value wins.
ExportOptions exportOptions(const Args& args) {
    ExportOptions o;
    for (std::size_t i = 2; i < args.size(); ++i) {
        // An odd argument at the end has no value to read, so it is refused before ++i could step
        // past the list.
        if (i + 1 >= args.size()) throw UsageError(std::string("usage: tessaron-cli ") + kExportUsage);
        if (args[i] == "--format") o.format = args[++i];
        else if (args[i] == "--palette") o.palette = args[++i];
        else throw UsageError(std::string("usage: tessaron-cli ") + kExportUsage);
    }
    if (o.format != "png" && o.format != "pcx" && o.format != "bmp")
        throw UsageError(std::string("usage: tessaron-cli ") + kExportUsage);
    return o;
}

// Every sprite that shows a picture, as the sprite tab shows it right after
// opening the file.
int exportSprites(const Args& args, Io& io) {
    // At most six: FILE, DIR and two options with a value each.
    expectArgs(args, 2, 6, kExportUsage);
    const ExportOptions opt = exportOptions(args);
    const TSFF sff = loadSprites(args[0], io);
    TSpriteDisplayState opened;
    // The result, which crop uses to refuse a file that wants a palette, is not looked at here:
    // export goes on with the state it gets.
    openedState(sff, opt.palette, opened);
    const QDir dir = outputFolder(args[1]);
    const PictureFormat format = opt.format == "pcx"   ? PictureFormat::Pcx
                                 : opt.format == "bmp" ? PictureFormat::Bmp
                                                       : PictureFormat::Png;
    // One instance for the whole run, because it has to know the names already given to tell
    // repeated pairs of group and image apart.
    ExportNames names;
    std::vector<PictureJob> jobs;
    for (int i = 0; i < sff.count(); ++i) {
        // A fresh copy for each sprite, so that what drawing one does to the state does not reach
        // the next and the result does not depend on the order of the list.
        TSpriteDisplayState state = opened;
        auto data = ShownSpriteData(sff, i, state);
        // Sprites with nothing to show are passed over before a name is asked for, so they take
        // none.
        if (!data) continue;
        const TSFFSprite& s = *sff.Sprites[std::size_t(i)];
        const std::string name = names.next(s.Group, s.ImageNo, std::size_t(i));
        // Jobs own their data, since it is moved into them, and they gather here until
        // WritePictures gets them together.
        jobs.push_back({i, dir.filePath(QString::fromStdString(name + "." + opt.format)), std::move(*data), format,
                        StoredTrueColour(sff, ShownSpriteIndex(sff, i))});
    }
    const ExportReport report = WritePictures(std::move(jobs));
    // Sprites that do not decode do not stop the others. They are listed first, then a writing
    // error ends the verb; without one the count is printed, and the verb still fails at the end
    // if a sprite was undecodable. A script can thus see a failure although pictures were written.
    for (const int i : report.undecodable) io.err << "warning: sprite " << i << " cannot be decoded\n";
    if (!report.errors.empty()) throw Error(report.errors.front());
    io.out << report.written << " pictures written\n";
    if (!report.undecodable.empty())
        throw Error(Mensagens::tr("%1 sprites não puderam ser decodificados", "cli.undecodable").arg(report.undecodable.size()));
    return 0;
}

// IN written as OUT, in IN's version unless --version names another; the
// conversion's losses are warnings.
int save(const Args& args, Io& io) {
    // At most five: IN, OUT, --version with its value, and one palette type.
    expectArgs(args, 2, 5, kSaveUsage);
    const auto usage = [] { return UsageError(std::string("usage: tessaron-cli ") + kSaveUsage); };
    std::optional<SffVersion> version;
    std::optional<PaletteType> type;
    // Options may come in either order, but once each. The tests on type and version send a repeat
    // to the usage error, as they do "--global --individual" and a --version with nothing after
    // it.
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--global" && !type) type = PaletteType::Global;
        else if (args[i] == "--individual" && !type) type = PaletteType::Individual;
        else if (args[i] == "--version" && !version && i + 1 < args.size()) {
            const std::string& v = args[++i];
            if (v == "1.01") version = SffVersion::V101;
            else if (v == "2.00") version = SffVersion::V200;
            else if (v == "2.01") version = SffVersion::V201;
            else throw usage();
        } else {
            throw usage();
        }
    }
    TSFF sff = loadSprites(args[0], io);
    const auto warn = [&io](const std::string& w) { io.err << "warning: " << w << '\n'; };
    // Conversion comes before the palette type, so that the type asked for is set on the sprites
    // in the version that is saved.
    if (version) ConvertSprites(sff, *version, warn);
    if (type) sff.setPaletteType(*type);
    sff.Save(path(args[1]));
    return 0;
}

int strip(const Args& args, Io& io) {
    expectArgs(args, 2, 2, kStripUsage);
    TSFF sff = loadSprites(args[0], io);
    std::uint32_t removed = 0;
    // Fills removed with the count, which is printed as a bare number once the file is saved.
    sff.StripPalettes(removed);
    sff.Save(path(args[1]));
    io.out << removed << '\n';
    return 0;
}

// "Cortar todos" right after opening IN, saved with IN's palette type.
int crop(const Args& args, Io& io) {
    // Allows three arguments too, but the test below lets through just two, or four with --palette
    // in third place.
    expectArgs(args, 2, 4, kCropUsage);
    std::string paletteFile;
    if (args.size() == 4 && args[2] == "--palette") paletteFile = args[3];
    else if (args.size() != 2) throw UsageError(std::string("usage: tessaron-cli ") + kCropUsage);
    TSFF sff = loadSprites(args[0], io);
    TSpriteDisplayState state;
    // Without the palette the editor asks for, sprites with their own palette
    // would be written with no palette at all: refused rather than spoilt.
    if (openedState(sff, paletteFile, state) && paletteFile.empty())
        throw Error(Mensagens::tr("O arquivo pede uma paleta para ser exibido: indique-a com --palette.", "cli.needsPalette"));
    // Uses the state openedState filled above, so the sprites are cropped as they look right after
    // opening, with the palette given on the command line if there was one.
    const int cropped = CropAllSprites(sff, state);
    sff.Save(path(args[1]));
    io.out << cropped << " sprites cropped\n";
    return 0;
}

}  // namespace

const Kind kSffKind = {"sff",
                       {{"info", kInfoUsage, info},
                        {"export", kExportUsage, exportSprites},
                        {"save", kSaveUsage, save},
                        {"strip", kStripUsage, strip},
                        {"crop", kCropUsage, crop}}};

}  // namespace tessaron::cli
