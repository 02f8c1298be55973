#include "core/sprites/Sff2Reader.h"

#include "core/common/Messages.h"
#include "core/sprites/Sff2Picture.h"
#include "core/sprites/Sff2Records.h"
#include "core/sprites/SffVersions.h"
#include "core/sprites/StoredPictures.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace tessaron {

namespace {

using namespace sff2;

constexpr char kSignature[] = "ElecbyteSpr";

// What makes two records show one stored picture: the same data, read the
// same way.
struct DataKey {
    bool translated;
    std::uint32_t offset, length;
    std::uint8_t format, depth;
    std::uint16_t width, height;

    auto tied() const { return std::tie(translated, offset, length, format, depth, width, height); }
    bool operator<(const DataKey& o) const { return tied() < o.tied(); }
};

DataKey keyOf(const Sff2SpriteNode& n) {
    return {n.inTranslatedBlock(), n.Offset, n.Length, n.Format, n.Depth, n.Width, n.Height};
}

// The stored data of each distinct block, read once.
class StoredData {
public:
    StoredData(Source& src, const Header& h) : src_(src), h_(h) {}

    std::shared_ptr<const Sff2Data> of(const Sff2SpriteNode& n) {
        auto& held = known_[keyOf(n)];
        if (held) return held;
        auto d = std::make_shared<Sff2Data>();
        d->Format = n.Format;
        d->Depth = n.Depth;
        d->Width = n.Width;
        d->Height = n.Height;
        d->Translated = n.inTranslatedBlock();
        Bytes scratch;
        const auto bytes = src_.read(h_.blockOffset(n) + n.Offset, n.Length, scratch);
        if (bytes.data() == scratch.data()) d->Stored = std::move(scratch);
        else d->Stored.assign(bytes.begin(), bytes.end());
        held = std::move(d);
        return held;
    }

private:
    Source& src_;
    const Header& h_;
    std::map<DataKey, std::shared_ptr<const Sff2Data>> known_;
};

// A record as a chain of links sees it, before any record takes another's picture.
struct LinkOf {
    const TSFFSprite& s;
    std::uint32_t Length = s.V2Data ? 1 : 0;
    std::uint16_t LinkIndex = s.LinkIndex;
};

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

void readSff2(sff2::Source& src, TSFF& sff, const SffWarningHandler& warn, unsigned) {
    sff.Sprites.clear();
    sff.V2Palettes.clear();
    // The list keeps the file's header, and individual palettes, also when
    // the file is refused.
    if (src.size() >= kSff2HeaderSize) {
        Bytes scratch;
        const auto header = src.read(0, kSff2HeaderSize, scratch);
        std::copy(header.begin(), header.end(), sff.FileHeader.begin());
        sff.FileHeader[32] = 0;
    }
    const Header h = readHeader(src);

    std::vector<std::string> warnings;
    sff.V2Palettes = readPaletteEntries(src, h, warnings);

    SpriteList list(src, h);
    StoredData stored(src, h);
    std::optional<std::size_t> damage;
    sff.Sprites.reserve(h.spriteCount);  // the list lies in the file: 28 bytes a record
    for (std::size_t i = 0; i < h.spriteCount; ++i) {
        const Sff2SpriteNode n = list.at(i);
        if (n.Length != 0 && !within(n.Offset, n.Length, h.blockLength(n))) {
            damage = i;
            break;
        }
        auto s = std::make_unique<TSFFSprite>();
        s->AxisX = n.AxisX;
        s->AxisY = n.AxisY;
        s->Group = n.Group;
        s->ImageNo = n.Image;
        s->LinkIndex = n.LinkIndex;
        s->V2Palette = n.Palette;
        if (n.Length != 0) s->V2Data = stored.of(n);
        sff.Sprites.push_back(std::move(s));
    }

    const std::size_t count = sff.Sprites.size();
    const auto nodeAt = [&sff](std::size_t k) { return LinkOf{*sff.Sprites[k]}; };
    for (std::size_t i = 0; i < count; ++i) {
        const TSFFSprite& s = *sff.Sprites[i];
        Sff2SpriteNode n;
        n.Group = s.Group;
        n.Image = s.ImageNo;
        n.LinkIndex = s.LinkIndex;
        n.Palette = s.V2Palette;
        if (s.V2Data) {
            if (!isTrueColourFormat(s.V2Data->Format) && n.Palette >= sff.V2Palettes.size())
                warnings.push_back(Mensagens::tr("O sprite %1 usa a paleta %2, que não existe.", "sprites.sff2NoPalette")
                                       .arg(spriteName(i, n))
                                       .arg(n.Palette)
                                       .toStdString());
        } else if (!followLinks(count, nodeAt, i) && !(damage && n.LinkIndex >= *damage)) {
            warnings.push_back(Mensagens::tr("O sprite %1 está ligado a um sprite que não existe.", "sprites.sff2Link")
                                   .arg(spriteName(i, n))
                                   .toStdString());
        }
    }
    // Sprite 0 shows only a picture of its own: it takes the one its links
    // end at, or, where they lead nowhere, an empty one.
    if (count > 0 && !sff.Sprites[0]->V2Data) {
        TSFFSprite& first = *sff.Sprites[0];
        if (const auto end = followLinks(count, nodeAt, 0)) {
            first.V2Data = sff.Sprites[*end]->V2Data;
            first.V2Palette = sff.Sprites[*end]->V2Palette;
        } else {
            first.PcxData = encodePcx8(Bytes(1, 0), 1, 1, paletteColoursOrGrey(sff.V2Palettes, first.V2Palette));
        }
    }
    SettleSamePalettes(sff);
    if (warn)
        for (const std::string& w : warnings) warn(w);
    if (damage) damaged(Mensagens::tr("os dados do sprite %1 ficam fora do bloco de dados", "sprites.sff2SpriteData").arg(*damage));
}

}  // namespace tessaron
