#include "core/sprites/Sff2Palettes.h"

#include "core/common/Messages.h"
#include "core/sprites/Image.h"
#include "core/sprites/StoredPictures.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace tessaron {

namespace {

// The entry whose colours entry index shows, or none.
const Sff2PaletteEntry* colourSource(const std::vector<Sff2PaletteEntry>& table, std::size_t index) {
    for (std::size_t steps = 0; steps <= table.size(); ++steps) {
        if (index >= table.size()) return nullptr;
        const Sff2PaletteEntry& e = table[index];
        if (!e.Linked) return &e;
        index = e.LinkIndex;
    }
    return nullptr;
}

std::size_t statedColours(const Sff2PaletteEntry& e) {
    return std::min<std::size_t>({e.Colours, e.Data.size() / 4, 256});
}

void checkEntry(const TSFF& sff, std::size_t index) {
    if (index >= sff.V2Palettes.size())
        throw Error(Mensagens::tr("A paleta %1 não existe.", "sprites.noPaletteEntry").arg(index));
}

std::uint8_t minorOf(const TSFF& sff) { return sff.FileHeader[13]; }

// The first n colours of rgb, four bytes each, with the alpha of a new entry
// of version 2.minor: 2.01's colour 0 transparent and the others opaque, 0 in 2.00.
Bytes withNewAlpha(const PaletteColours& rgb, std::size_t n, std::uint8_t minor) {
    Bytes out;
    out.reserve(4 * n);
    for (std::size_t k = 0; k < n; ++k)
        out.insert(out.end(), {rgb[3 * k], rgb[3 * k + 1], rgb[3 * k + 2], std::uint8_t(minor == 1 && k != 0 ? 255 : 0)});
    return out;
}

void checkColours(std::span<const std::uint8_t> rgba) {
    if (rgba.size() % 4 != 0 || rgba.size() > 4 * 256)
        throw Error(Mensagens::tr("Uma paleta tem de 0 a 256 cores de 4 bytes.", "sprites.paletteSize"));
}

}  // namespace

std::optional<PaletteColours> paletteColours(const std::vector<Sff2PaletteEntry>& table, std::size_t index) {
    const Sff2PaletteEntry* e = colourSource(table, index);
    if (!e) return std::nullopt;
    PaletteColours c{};
    for (std::size_t k = 0, n = statedColours(*e); k < n; ++k) std::memcpy(&c[3 * k], &e->Data[4 * k], 3);
    return c;
}

PaletteColours paletteColoursOrGrey(const std::vector<Sff2PaletteEntry>& table, std::size_t index) {
    if (auto c = paletteColours(table, index)) return *c;
    PaletteColours grey{};
    for (int k = 0; k < 256; ++k) {
        const QRgb g = missingPaletteColor(k);
        grey[3 * k] = std::uint8_t(qRed(g));
        grey[3 * k + 1] = std::uint8_t(qGreen(g));
        grey[3 * k + 2] = std::uint8_t(qBlue(g));
    }
    return grey;
}

std::array<std::uint8_t, 256> paletteAlpha(const std::vector<Sff2PaletteEntry>& table, std::size_t index) {
    std::array<std::uint8_t, 256> alpha;
    alpha.fill(255);
    if (const Sff2PaletteEntry* e = colourSource(table, index))
        for (std::size_t k = 0, n = statedColours(*e); k < n; ++k) alpha[k] = e->Data[4 * k + 3];
    return alpha;
}

PaletteColours pictureColours(const TImage& picture) {
    PaletteColours c;
    for (int k = 0; k < 256; ++k) {
        const QRgb rgb = picture.color(k);
        c[3 * std::size_t(k)] = std::uint8_t(qRed(rgb));
        c[3 * std::size_t(k) + 1] = std::uint8_t(qGreen(rgb));
        c[3 * std::size_t(k) + 2] = std::uint8_t(qBlue(rgb));
    }
    return c;
}

std::uint16_t FindOrAddPalette(std::vector<Sff2PaletteEntry>& table, std::uint16_t preferred, const PaletteColours& c,
                               std::uint8_t minor) {
    if (preferred < table.size() && paletteColours(table, preferred) == c) return preferred;
    for (std::size_t e = 0; e < table.size(); ++e)
        if (paletteColours(table, e) == c) return std::uint16_t(e);
    if (table.size() > 0xFFFF) throw Error(Mensagens::tr("A tabela de paletas está cheia.", "sprites.paletteTableFull"));
    Sff2PaletteEntry e;
    std::tie(e.Group, e.Item) = NewPaletteNumber(table);
    e.Colours = 256;
    e.Data = withNewAlpha(c, 256, minor);
    table.push_back(std::move(e));
    return std::uint16_t(table.size() - 1);
}

std::pair<std::uint16_t, std::uint16_t> NewPaletteNumber(const std::vector<Sff2PaletteEntry>& table) {
    std::vector<bool> used(0x10000);
    int highest = -1;
    for (const Sff2PaletteEntry& e : table)
        if (e.Group == 1) used[e.Item] = true, highest = std::max<int>(highest, e.Item);
    if (highest < 0xFFFF) return {1, std::uint16_t(highest + 1)};
    const auto free = std::find(used.begin(), used.end(), false);
    return {1, std::uint16_t(free == used.end() ? 0 : free - used.begin())};
}

Bytes NewPaletteColours(const TSFF& sff, const PaletteColours& rgb) { return withNewAlpha(rgb, 256, minorOf(sff)); }

Bytes EditedPaletteColours(const TSFF& sff, std::size_t index, const PaletteColours& rgb) {
    checkEntry(sff, index);
    const Sff2PaletteEntry* source = colourSource(sff.V2Palettes, index);
    std::size_t n = source ? statedColours(*source) : 0;
    for (std::size_t k = 256; k > n; --k)
        if (rgb[3 * k - 3] || rgb[3 * k - 2] || rgb[3 * k - 1]) {
            n = k;
            break;
        }
    Bytes out = withNewAlpha(rgb, n, minorOf(sff));
    const std::array<std::uint8_t, 256> alpha = paletteAlpha(sff.V2Palettes, index);
    for (std::size_t k = 0, kept = source ? statedColours(*source) : 0; k < kept; ++k) out[4 * k + 3] = alpha[k];
    return out;
}

std::vector<int> SpritesUsingPalette(const TSFF& sff, std::size_t index) {
    std::vector<int> users;
    for (int i = 0; i < sff.count(); ++i)
        if (sff.Sprites[std::size_t(i)]->isStored() && sff.Sprites[std::size_t(i)]->V2Palette == index) users.push_back(i);
    return users;
}

std::vector<std::vector<int>> PaletteUsers(const TSFF& sff) {
    std::vector<std::vector<int>> users(sff.V2Palettes.size());
    // Links mostly name earlier sprites, whose ends are known by then.
    std::vector<int> ends(std::size_t(sff.count()), -1);
    for (int i = 0; i < sff.count(); ++i) {
        const TSFFSprite& own = sff.sprite(i);
        const int shown = ends[std::size_t(i)] = i == 0 || own.hasData() ? i
                                                  : own.LinkIndex < i    ? ends[own.LinkIndex]
                                                                         : sff.ResolveLink(i);
        if (shown < 0) continue;
        const TSFFSprite& s = sff.sprite(shown);
        if (s.isStored() && !isTrueColourFormat(s.V2Data->Format) && s.V2Palette < users.size())
            users[s.V2Palette].push_back(i);
    }
    return users;
}

void SetPaletteColours(TSFF& sff, std::size_t index, std::span<const std::uint8_t> rgba) {
    checkEntry(sff, index);
    checkColours(rgba);
    Sff2PaletteEntry& e = sff.V2Palettes[index];
    e.Linked = false;
    e.LinkIndex = 0;
    e.Colours = std::uint16_t(rgba.size() / 4);
    e.Data.assign(rgba.begin(), rgba.end());
}

std::size_t AddPalette(TSFF& sff, std::uint16_t group, std::uint16_t item, std::span<const std::uint8_t> rgba) {
    checkColours(rgba);
    if (sff.V2Palettes.size() > 0xFFFF)
        throw Error(Mensagens::tr("A tabela de paletas está cheia.", "sprites.paletteTableFull"));
    Sff2PaletteEntry e;
    e.Group = group;
    e.Item = item;
    e.Colours = std::uint16_t(rgba.size() / 4);
    e.Data.assign(rgba.begin(), rgba.end());
    sff.V2Palettes.push_back(std::move(e));
    return sff.V2Palettes.size() - 1;
}

QString paletteEntryName(const Sff2PaletteEntry& entry) { return QString("%1,%2").arg(entry.Group).arg(entry.Item); }

void DeletePalette(TSFF& sff, std::size_t index) {
    checkEntry(sff, index);
    auto& table = sff.V2Palettes;
    if (!SpritesUsingPalette(sff, index).empty()) {
        // Told as the sprites that show it, links too.
        const std::vector<int> users = PaletteUsers(sff)[index];
        const QString entry = paletteEntryName(table[index]);
        if (users.size() == 1) {
            const TSFFSprite& s = sff.sprite(users.front());
            throw Error(Mensagens::tr("A paleta %1 é usada pelo sprite %2,%3.", "sprites.paletteInUseByOne")
                            .arg(entry)
                            .arg(s.Group)
                            .arg(s.ImageNo));
        }
        throw Error(
            Mensagens::tr("A paleta %1 é usada por %2 sprites.", "sprites.paletteInUse").arg(entry).arg(users.size()));
    }
    // Entries linked to it keep the colours it shows, as their own.
    const Sff2PaletteEntry* source = colourSource(table, index);
    const Sff2PaletteEntry kept = source ? *source : Sff2PaletteEntry{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        Sff2PaletteEntry& e = table[i];
        if (i == index || !e.Linked || e.LinkIndex != index) continue;
        e.Linked = false;
        e.LinkIndex = 0;
        e.Colours = kept.Colours;
        e.Data = kept.Data;
    }
    table.erase(table.begin() + std::ptrdiff_t(index));
    for (Sff2PaletteEntry& e : table)
        if (e.Linked && e.LinkIndex > index) --e.LinkIndex;
    for (auto& s : sff.Sprites)
        if (s->V2Palette > index) --s->V2Palette;
}

void SetSpritePalette(TSFF& sff, int index, std::uint16_t palette) {
    TSFFSprite& s = sff.sprite(index);
    checkEntry(sff, palette);
    if (!s.isStored()) throw Error(kNotFoundText.text());
    s.V2Palette = palette;
}

}  // namespace tessaron
