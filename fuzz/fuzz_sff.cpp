// TSFF::Load from memory, then the display rules over what it read.
#include "sprites/SFF.h"
#include "sprites/SpriteDisplay.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    tessaron::TSFF sff;
    try {
        sff.Load(buffer);
    } catch (const tessaron::Error&) {
    }
    tessaron::TSpriteDisplayState state;
    tessaron::TakeOpeningPalette(sff, state);
    for (int i = 0; i < sff.count() && i < 64; ++i) {
        tessaron::TSpriteDisplayState s = state;
        (void)tessaron::ShownSpriteData(sff, i, s);
    }
    std::uint32_t removed = 0;
    sff.StripPalettes(removed);
    return 0;
}
