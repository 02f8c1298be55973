#include "core/sprites/Sff2Reader.h"

#include "core/common/Messages.h"
#include "core/sprites/Sff2Picture.h"
#include "core/sprites/Sff2Records.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <map>
#include <thread>
#include <tuple>

namespace tessaron {

namespace {

using namespace sff2;

constexpr char kSignature[] = "ElecbyteSpr";
// Below this many pixels in all, threads cost more than they save.
constexpr std::uint64_t kParallelPixels = 1 << 18;
constexpr std::uint64_t kPixelsPerThread = 1 << 17;

// Runs job(i) for every i below n, on several threads when the work is
// large enough to pay for them. The first exception is passed on.
template <class Job>
void forEachSprite(std::size_t n, std::uint64_t pixels, unsigned maxThreads, const Job& job) {
    const std::uint64_t wanted = pixels < kParallelPixels ? 1 : pixels / kPixelsPerThread;
    const unsigned most = maxThreads != 0 ? maxThreads : std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::size_t(std::min<std::uint64_t>({wanted, most, std::uint64_t(n)}));
    if (threads <= 1) {
        for (std::size_t i = 0; i < n; ++i) job(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    auto work = [&] {
        for (std::size_t i; !failed && (i = next++) < n;) {
            try {
                job(i);
            } catch (...) {
                if (!failed.exchange(true)) error = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (error) std::rethrow_exception(error);
}

// What makes two records show one picture: the same data, read the same
// way, with the same colours.
struct DataKey {
    bool translated;
    std::uint32_t offset, length;
    std::uint8_t format, depth;
    std::uint16_t width, height;
    std::size_t colours;

    auto tied() const { return std::tie(translated, offset, length, format, depth, width, height, colours); }
    bool operator<(const DataKey& o) const { return tied() < o.tied(); }
};

DataKey keyOf(const Sff2SpriteNode& n, const PaletteTable& palettes) {
    return {n.inTranslatedBlock(), n.Offset, n.Length, n.Format, n.Depth, n.Width, n.Height, palettes.setOf(n.Palette)};
}

// The records with data that are decoded: the first record of each distinct
// data (and colours), which the records sharing it show.
struct Pictures {
    std::map<DataKey, std::size_t> ofKey;  // job of each distinct data
    std::vector<std::size_t> first;        // the record of each job
    std::vector<Converted> converted;      // each job's picture

    std::size_t jobOf(const Sff2SpriteNode& n, const PaletteTable& palettes) const {
        return ofKey.at(keyOf(n, palettes));
    }
};

// The sprite list up to the first record whose data lies outside its block
// (damage), and the distinct data among its records.
std::size_t listPictures(SpriteList& list, const Header& h, const PaletteTable& palettes, Pictures& pictures,
                         std::optional<std::size_t>& damage) {
    std::size_t count = 0;
    for (; count < h.spriteCount; ++count) {
        const Sff2SpriteNode n = list.at(count);
        if (n.Length == 0) continue;
        if (!within(n.Offset, n.Length, h.blockLength(n))) {
            damage = count;
            break;
        }
        if (pictures.ofKey.try_emplace(keyOf(n, palettes), pictures.first.size()).second) pictures.first.push_back(count);
    }
    return count;
}

void decodePictures(Source& src, SpriteList& list, const Header& h, const PaletteTable& palettes, Pictures& pictures,
                    unsigned maxThreads) {
    std::vector<Sff2SpriteNode> nodes;
    nodes.reserve(pictures.first.size());
    std::uint64_t pixels = 0;
    for (const std::size_t i : pictures.first) {
        nodes.push_back(list.at(i));
        pixels += std::uint64_t(nodes.back().Width) * nodes.back().Height;
    }
    pictures.converted.resize(nodes.size());
    forEachSprite(nodes.size(), pixels, maxThreads, [&](std::size_t k) {
        const Sff2SpriteNode& n = nodes[k];
        Bytes scratch;
        const auto data = src.read(h.blockOffset(n) + n.Offset, n.Length, scratch);
        convertSprite(palettes, pictures.first[k], n, data, pictures.converted[k]);
    });
}

// Where the picture of each sprite comes from, and what it shows.
class Shown {
public:
    Shown(const TSFF& sff, const PaletteTable& palettes, const Pictures& pictures)
        : sff_(sff), palettes_(palettes), pictures_(pictures) {}

    // The sprite whose picture sprite i shows: itself, the first that holds
    // the same data, or where its links end (likewise); none when they lead
    // nowhere.
    std::optional<std::size_t> source(std::size_t i) const {
        const auto nodeAt = [this](std::size_t k) -> const Sff2SpriteNode& { return *sff_.Sprites[k]->V2Node; };
        const auto end = followLinks(sff_.Sprites.size(), nodeAt, i);
        if (!end) return std::nullopt;
        return pictures_.first[pictures_.jobOf(nodeAt(*end), palettes_)];
    }
    // The colour set of the picture that sprite i, which has one, shows (none for true colour).
    std::optional<std::size_t> colours(std::size_t i) const {
        const auto s = source(i);
        return s ? pictures_.converted[pictures_.jobOf(*sff_.Sprites[*s]->V2Node, palettes_)].colours : std::nullopt;
    }

private:
    const TSFF& sff_;
    const PaletteTable& palettes_;
    const Pictures& pictures_;
};

// "Same palette" where a palettised sprite shows the colours the sprite tab
// would take for it anyway: those of the nearest sprite before it with data
// and a palette of its own; such data loses its palette, as in files the
// engine writes. True-colour data is marked too, so that the tab's palette
// rules pass over it and leave its end alone.
// A sprite that shows another's picture (a link, or a record sharing its
// data) is a link where the tab shows it with that picture's colours, that
// is, where the palette found from the link's own place is the picture's;
// elsewhere it gets a copy of the data (sprite 0 always, since it shows only
// data of its own).
void settlePalettes(TSFF& sff, const Shown& shown, std::optional<std::size_t> firstColours) {
    const std::size_t n = sff.Sprites.size();
    std::vector<std::int32_t> colours(n, -1);
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < n; ++i) {
        TSFFSprite& s = *sff.Sprites[i];
        std::optional<std::size_t> c = i == 0 && s.hasData() && !shown.source(0) ? firstColours : std::nullopt;
        if (!s.hasData()) {
            const auto source = shown.source(i);
            if (!source) continue;
            c = shown.colours(*source);
            // A record sharing another's data can only link to where a link field reaches.
            const bool shares = s.V2Node->Length != 0;
            if (i != 0 && (!shares || *source <= 0xFFFF) && (!c || c == current)) {
                if (shares) s.LinkIndex = std::uint16_t(*source);
                continue;
            }
            s.PcxData = sff.Sprites[*source]->PcxData;
        } else if (shown.source(i)) {
            c = shown.colours(i);
        }
        if (c) colours[i] = std::int32_t(*c);
        const bool same = !c || (current && *current == *c);
        s.SamePalette = same ? 1 : 0;
        if (!same) current = c;
    }
    for (std::size_t i = 0; i < n; ++i) {
        TSFFSprite& s = *sff.Sprites[i];
        if (!s.hasData() || s.SamePalette == 0 || colours[i] < 0) continue;
        s.PcxData->resize(s.PcxData->size() - kPaletteBytes);
        s.PcxData->shrink_to_fit();
    }
}

}  // namespace

bool isSff2Header(std::span<const std::uint8_t> header) {
    return header.size() >= 16 && std::memcmp(header.data(), kSignature, sizeof kSignature) == 0 && header[15] == 2;
}

void readSff2(std::span<const std::uint8_t> file, TSFF& sff, const SffWarningHandler& warn, unsigned maxThreads) {
    MemorySource src(file);
    readSff2(src, sff, warn, maxThreads);
}

void readSff2(QIODevice& device, TSFF& sff, const SffWarningHandler& warn) {
    DeviceSource src(device);
    readSff2(src, sff, warn, 0);
}

void readSff2(sff2::Source& src, TSFF& sff, const SffWarningHandler& warn, unsigned maxThreads) {
    sff.Sprites.clear();
    sff.V2Palettes.clear();
    const Header h = readHeader(src);
    // The list keeps the file's version bytes, and individual palettes.
    sff.FileHeader.fill(0);
    std::copy(h.version.begin(), h.version.end(), sff.FileHeader.begin());

    std::vector<std::string> warnings;
    std::vector<Sff2PaletteNode> paletteNodes = readPaletteNodes(src, h);
    const PaletteTable palettes = readPalettes(src, h, paletteNodes, warnings);

    // Each distinct picture is decoded once, before the sprites take their
    // memory: the list is read twice rather than held.
    SpriteList list(src, h);
    Pictures pictures;
    std::optional<std::size_t> damage;
    const std::size_t count = listPictures(list, h, palettes, pictures, damage);
    decodePictures(src, list, h, palettes, pictures, maxThreads);

    sff.Sprites.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Sff2SpriteNode n = list.at(i);
        auto s = std::make_unique<TSFFSprite>();
        s->AxisX = n.AxisX;
        s->AxisY = n.AxisY;
        s->Group = n.Group;
        s->ImageNo = n.Image;
        s->LinkIndex = n.LinkIndex;
        s->V2Node = n;
        if (n.Length != 0) {
            const std::size_t job = pictures.jobOf(n, palettes);
            if (pictures.first[job] == i) s->PcxData = std::move(pictures.converted[job].pcx);
        }
        sff.Sprites.push_back(std::move(s));
    }

    // The warnings in the order of the sprites; those of shared data come with the first sprite that holds it.
    const Shown shown(sff, palettes, pictures);
    bool alphaDropped = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Sff2SpriteNode& n = *sff.Sprites[i]->V2Node;
        if (n.Length != 0) {
            const Converted& c = pictures.converted[pictures.jobOf(n, palettes)];
            if (!sff.Sprites[i]->hasData()) continue;
            alphaDropped = alphaDropped || c.alphaDropped;
            warnings.insert(warnings.end(), c.warnings.begin(), c.warnings.end());
        } else if (!shown.source(i) && !(damage && n.LinkIndex >= *damage)) {
            warnings.push_back(Mensagens::tr("O sprite %1 está ligado a um sprite que não existe.", "sprites.sff2Link")
                                   .arg(spriteName(i, n))
                                   .toStdString());
        }
    }
    // Sprite 0 shows only data of its own: without a source it shows an
    // empty picture.
    std::optional<std::size_t> firstColours;
    if (count > 0 && !shown.source(0)) {
        firstColours = palettes.setOf(sff.Sprites[0]->V2Node->Palette);
        sff.Sprites[0]->PcxData = encodePcx8(Bytes(1, 0), 1, 1, palettes.sets[*firstColours]);
    }
    settlePalettes(sff, shown, firstColours);
    sff.V2Palettes = std::move(paletteNodes);
    if (alphaDropped)
        warnings.push_back(Mensagens::tr("A transparência das figuras em cores reais foi descartada: o SFF v1 não a guarda.",
                                         "sprites.sff2Alpha")
                               .toStdString());
    if (warn)
        for (const std::string& w : warnings) warn(w);
    if (damage) damaged(Mensagens::tr("os dados do sprite %1 ficam fora do bloco de dados", "sprites.sff2SpriteData").arg(*damage));
}

}  // namespace tessaron
