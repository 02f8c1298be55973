#include "core/sprites/Sff2Palettes.h"

#include "core/common/Messages.h"
#include "core/sprites/Image.h"

#include <algorithm>
#include <cstring>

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
    e.Group = 1;
    for (const Sff2PaletteEntry& other : table)
        if (other.Group == 1) e.Item = std::max<std::uint16_t>(e.Item, std::uint16_t(other.Item + 1));
    e.Colours = 256;
    for (std::size_t k = 0; k < 256; ++k)
        e.Data.insert(e.Data.end(), {c[3 * k], c[3 * k + 1], c[3 * k + 2], std::uint8_t(minor == 1 && k != 0 ? 255 : 0)});
    table.push_back(std::move(e));
    return std::uint16_t(table.size() - 1);
}

std::vector<int> SpritesUsingPalette(const TSFF& sff, std::size_t index) {
    std::vector<int> users;
    for (int i = 0; i < sff.count(); ++i)
        if (sff.Sprites[std::size_t(i)]->isStored() && sff.Sprites[std::size_t(i)]->V2Palette == index) users.push_back(i);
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

void DeletePalette(TSFF& sff, std::size_t index) {
    checkEntry(sff, index);
    if (!SpritesUsingPalette(sff, index).empty())
        throw Error(Mensagens::tr("A paleta %1 é usada por sprites.", "sprites.paletteInUse").arg(index));
    auto& table = sff.V2Palettes;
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
