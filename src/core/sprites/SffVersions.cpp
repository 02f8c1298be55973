/*
 * Converts a sprite list in memory between SFF 1.01, 2.00 and 2.01, and checks the stored pictures
 * of a list. ConvertSprites picks the path: toV1 decodes stored pictures to PCX data, fromV1 gives
 * each picture its own colours and builds a palette table, and a change within version 2 touches
 * only header bytes. Going to 1.01 relies on SettleSamePalettes, which replays the running palette
 * through the list and decides which sprites hold data, link or share colours.
 */
#include "core/sprites/SffVersions.h"

#include "core/common/Messages.h"
#include "core/common/Parallel.h"
#include "core/common/Product.h"
#include "core/sprites/PCX.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/SpriteDisplay.h"
#include "core/sprites/StoredPictures.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace tessaron {

namespace {

constexpr char kSignature[] = "ElecbyteSpr";

// Takes the last kPaletteBytes bytes as the colours; data too short to hold them gives none.
std::optional<PaletteColours> tailColours(const Bytes& pcx) {
    if (pcx.size() < kPaletteBytes) return std::nullopt;
    PaletteColours c;
    std::copy(pcx.end() - std::ptrdiff_t(kPaletteBytes), pcx.end(), c.begin());
    return c;
}

// For 2.01 the four bytes are 0, 1, 0, 2. Byte 13 is the one writeSff2 takes the minor version
// from.
void setVersionBytes(TSFF& sff, std::uint8_t major, std::uint8_t minor) {
    sff.FileHeader[12] = 0;
    sff.FileHeader[13] = minor;
    sff.FileHeader[14] = 0;
    sff.FileHeader[15] = major;
}

// A header of SFF v2 with no lists yet: the signature, the version and the
// version it is compatible with, the product's comment.
void freshV2Header(TSFF& sff, std::uint8_t minor) {
    sff.FileHeader.fill(0);
    // The array's size includes its closing zero, so 11 letters fill bytes 0 to 11, right up to
    // the version bytes.
    std::memcpy(sff.FileHeader.data(), kSignature, sizeof kSignature);
    setVersionBytes(sff, 2, minor);
    sff.FileHeader[25] = minor;
    sff.FileHeader[27] = 2;
    const std::string comment = std::string("Tessaron - ") + product::kWebAddress + " - " + product::kAuthorEmail;
    // At most kSffHeaderSize - 77 bytes go in from byte 76, which leaves the header's last byte at
    // the zero set by fill.
    std::memcpy(&sff.FileHeader[76], comment.data(), std::min<std::size_t>(comment.size(), kSffHeaderSize - 77));
}

void toV1(TSFF& sff, const SffWarningHandler& warn) {
    // Comes first, while the stored data and the table are still there; the flags it sets decide
    // below which sprites lose their own colours.
    SettleSamePalettes(sff);
    std::size_t unused = 0;
    for (std::size_t e = 0; e < sff.V2Palettes.size(); ++e) unused += SpritesUsingPalette(sff, e).empty() ? 1 : 0;
    std::vector<std::string> warnings;
    // Sprites sharing one decoded picture get the same pointer, so its warnings are passed on
    // once.
    std::set<const sff2::Converted*> seen;
    bool alpha = false, trueColour = false;
    for (int i = 0; i < sff.count(); ++i) {
        TSFFSprite& s = *sff.Sprites[std::size_t(i)];
        if (s.isStored()) {
            const auto pcx = SpritePcxData(sff, i);
            const auto c = sff.Decoded ? sff.Decoded->picture(sff, i) : nullptr;
            if (c && seen.insert(c.get()).second) {
                warnings.insert(warnings.end(), c->warnings.begin(), c->warnings.end());
                alpha = alpha || c->alphaDropped;
                trueColour = trueColour || c->trueColour;
            }
            Bytes data = *pcx;
            // A palettised sprite that shares the previous palette is kept without the colours at
            // its end. True-colour data has none there, though its flag is set too, and stays
            // whole.
            if (c && !c->trueColour && s.SamePalette != 0) data.resize(data.size() - std::min(data.size(), kPaletteBytes));
            s.PcxData = std::move(data);
        }
        s.V2Data.reset();
        s.V2Palette = 0;
    }
    sff.V2Palettes.clear();
    setVersionBytes(sff, 1, 1);
    if (alpha)
        warnings.push_back(Mensagens::tr("A transparência das figuras em cores reais foi descartada: o SFF v1 não a guarda.",
                                         "sprites.sff2Alpha")
                               .toStdString());
    if (trueColour)
        warnings.push_back(Mensagens::tr("As figuras em cores reais ficam como PCX de 24 bits, que o SFF v1 dos jogos não mostra.",
                                         "sprites.v1TrueColour")
                               .toStdString());
    if (unused > 0)
        warnings.push_back(Mensagens::tr("%1 paletas da tabela não são usadas por nenhum sprite e ficam de fora.",
                                         "sprites.v1UnusedPalettes")
                               .arg(unused)
                               .toStdString());
    if (warn)
        for (const std::string& w : warnings) warn(w);
}

// Each sprite with data gets the picture the display rules show for it,
// complete with its colours; the distinct colours become the palette table.
void fromV1(TSFF& sff, std::uint8_t minor) {
    // The state carries the palette in force from sprite to sprite, so the loop has to run in list
    // order.
    TSpriteDisplayState state;
    TakeOpeningPalette(sff, state);
    std::vector<Sff2PaletteEntry> table;
    for (int i = 0; i < sff.count(); ++i) {
        TSFFSprite& s = *sff.Sprites[std::size_t(i)];
        auto shown = ShownSpriteData(sff, i, state);
        // Sprites without data stay links, and a picture that cannot be shown is left as it is.
        if (!s.hasData() || !shown) continue;
        TPCX pcx;
        // Only 8-bit pictures get a palette entry. The data remains PCX here; writeSff2 turns it
        // into stored pictures when the list is saved.
        if (pcx.LoadFromBytes(*shown) && pcx.BitCount == 8)
            s.V2Palette = FindOrAddPalette(table, std::uint16_t(table.size()), pictureColours(pcx), minor);
        s.PcxData = std::move(*shown);
        // The data now brings its own colours, so it no longer leans on an earlier sprite.
        s.SamePalette = 0;
    }
    // The header changes only after the loop, so the display rules run on a list still marked as
    // 1.01.
    freshV2Header(sff, minor);
    sff.V2Palettes = std::move(table);
}

}  // namespace

const char* sffVersionText(SffVersion v) {
    switch (v) {
    case SffVersion::V101: return "1.01";
    case SffVersion::V200: return "2.00";
    case SffVersion::V201: return "2.01";
    }
    return "";
}

SffVersion sffVersionOf(const TSFF& sff) {
    if (!sff.isFromV2()) return SffVersion::V101;
    // Any version 2 header whose bytes 13 and 14 are not both zero counts as 2.01.
    return sff.FileHeader[13] == 0 && sff.FileHeader[14] == 0 ? SffVersion::V200 : SffVersion::V201;
}

void ConvertSprites(TSFF& sff, SffVersion v, const SffWarningHandler& warn) {
    const SffVersion from = sffVersionOf(sff);
    // A 1.01 list without a signature still goes through toV1, which sets its version bytes.
    if (from == v && (v != SffVersion::V101 || sff.hasSignature())) return;
    if (v == SffVersion::V101) return toV1(sff, warn);
    const std::uint8_t minor = v == SffVersion::V201 ? 1 : 0;
    if (from == SffVersion::V101) return fromV1(sff, minor);
    setVersionBytes(sff, 2, minor);
    sff.FileHeader[25] = minor;
}

void CheckStoredPictures(const TSFF& sff, const SffWarningHandler& warn) {
    // The first sprite of each distinct picture and colours, decoded on their own, not kept.
    std::set<std::pair<const Sff2Data*, std::optional<PaletteColours>>> known;
    std::vector<int> firsts;
    for (int i = 0; i < sff.count(); ++i) {
        const TSFFSprite& s = *sff.Sprites[std::size_t(i)];
        if (s.isStored() && known.emplace(s.V2Data.get(), StoredColours(sff, s)).second) firsts.push_back(i);
    }
    std::vector<std::vector<std::string>> warnings(firsts.size());
    // Each task writes only its own slot of a vector sized beforehand, so no lock is needed and
    // the warnings can be reported in sprite order afterwards.
    forEachOnThreads(firsts.size(), threadsFor(firsts.size()), [&](std::size_t k) {
        warnings[k] = DecodeStored(sff, firsts[k])->warnings;
    });
    if (warn)
        for (const auto& list : warnings)
            for (const std::string& w : list) warn(w);
}

void SettleSamePalettes(TSFF& sff) {
    // The palette in force at sprite i under the v1 rules, and below it the first sprite holding
    // each pair of picture and colours. With 0 and 2 sharing a picture in palette A and 1 in
    // palette B, sprite 2 finds holder 0 but B in force, so it keeps its data and puts A back in
    // force. Were 1 in A too, 2 would become a link to 0.
    std::optional<PaletteColours> current;
    std::map<std::pair<const Sff2Data*, std::optional<PaletteColours>>, int> holders;
    for (int i = 0; i < sff.count(); ++i) {
        TSFFSprite& s = *sff.Sprites[std::size_t(i)];
        if (s.PcxData) {
            if (s.SamePalette == 0)
                if (auto c = tailColours(*s.PcxData)) current = c;
            continue;
        }
        if (!s.V2Data) {
            const int r = sff.ResolveLink(i);
            if (r < 0 || !sff.Sprites[std::size_t(r)]->isStored()) continue;
            const TSFFSprite& source = *sff.Sprites[std::size_t(r)];
            const auto c = StoredColours(sff, source);
            // True-colour pictures have no palette colours and can stay links anywhere; sprite 0
            // has nothing before it and must hold its picture.
            if (i != 0 && (!c || c == current)) continue;
            s.V2Data = source.V2Data;
            s.V2Palette = source.V2Palette;
        }
        const auto c = StoredColours(sff, s);
        auto key = std::make_pair(s.V2Data.get(), c);
        const auto holder = holders.find(key);
        // A link that was just given data for having the wrong palette in force fails this test as
        // well, so it is not turned back. The limit is that of a 16-bit link.
        if (i != 0 && holder != holders.end() && holder->second <= 0xFFFF && (!c || c == current)) {
            s.V2Data.reset();
            s.LinkIndex = std::uint16_t(holder->second);
            continue;
        }
        holders.try_emplace(std::move(key), i);
        const bool same = !c || (current && *current == *c);
        s.SamePalette = same ? 1 : 0;
        if (!same) current = c;
    }
}

}  // namespace tessaron
