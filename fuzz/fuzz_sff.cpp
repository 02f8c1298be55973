// TSFF::Load from memory, then the display rules over what it read.
#include "SpriteFuzz.h"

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
    tessaron::fuzz::showFirstSprites(sff);
    std::uint32_t removed = 0;
    sff.StripPalettes(removed);
    return 0;
}
