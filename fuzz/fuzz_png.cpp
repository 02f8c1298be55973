// PNG sprites of SFF v2 files: the first byte chooses PNG8, PNG24 or PNG32,
// the rest is the PNG data of the only sprite of a file made around it.
#include "Sff2Builder.h"
#include "core/sprites/SFF.h"

#include <QBuffer>
#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    using tessaron::Sff2Format;
    using tessaron::testing::Sff2Builder;
    const Sff2Format format = data[0] % 3 == 0 ? Sff2Format::Png8 : data[0] % 3 == 1 ? Sff2Format::Png24 : Sff2Format::Png32;
    Sff2Builder b;
    b.palettes.push_back(Sff2Builder::ramp(256, 3));
    b.sprites.push_back(Sff2Builder::sprite(format, 0, 0, Sff2Builder::sized({data + 1, data + size}, 0)));
    const tessaron::Bytes file = b.build();
    QByteArray bytes(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    tessaron::TSFF sff;
    sff.Load(buffer, [](const std::string&) {});
    return 0;
}
