// The SFF v2 file writer: any data read as an SFF v2 file (its first 16
// bytes made the signature and a version), written as that version and read
// back, gives the same list: the same sprites showing the same pictures, the
// same palette table; written again, the same bytes.
#include "core/common/Error.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/SpriteDisplay.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdlib>
#include <cstring>

namespace {

using namespace tessaron;

QByteArray saved(TSFF& sff) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    sff.Save(out);
    return out.data();
}

void read(TSFF& sff, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    sff.Load(buffer);
}

// What sprite i shows, as the PCX data the sprite tab decodes.
std::optional<Bytes> shown(const TSFF& sff, int i) {
    TSpriteDisplayState state;
    state.HoldDisplayPalette = false;
    return ShownSpriteData(sff, i, state);
}

bool same(const TSFF& a, const TSFF& b) {
    if (a.count() != b.count() || a.V2Palettes.size() != b.V2Palettes.size()) return false;
    for (std::size_t e = 0; e < a.V2Palettes.size(); ++e)
        if (paletteColours(a.V2Palettes, e) != paletteColours(b.V2Palettes, e)) return false;
    for (int i = 0; i < a.count(); ++i) {
        const TSFFSprite &x = a.sprite(i), &y = b.sprite(i);
        if (std::tie(x.Group, x.ImageNo, x.AxisX, x.AxisY) != std::tie(y.Group, y.ImageNo, y.AxisX, y.AxisY)) return false;
        if (shown(a, i) != shown(b, i)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.size() < 16) return 0;
    // The first byte chooses 2.00 or 2.01.
    const char minor = char(bytes[0] & 1);
    std::memcpy(bytes.data(), "ElecbyteSpr\0\0\0\0\2", 16);
    bytes[13] = minor;
    TSFF sff;
    try {
        read(sff, bytes);
    } catch (const Error&) {
    }
    QByteArray first;
    try {
        first = saved(sff);
    } catch (const Error&) {
        return 0;  // true colour in 2.00, or a list too large: refused, nothing to compare
    }
    TSFF back;
    read(back, first);
    if (back.versionText() != sff.versionText() || !same(sff, back)) std::abort();
    if (saved(back) != first) std::abort();
    return 0;
}
