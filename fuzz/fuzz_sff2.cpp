// The SFF v2 file reader: any data read as an SFF v2 file (its first 16
// bytes made the signature and version), then shown, saved as SFF v1 and
// read back.
#include "SpriteFuzz.h"

#include "core/sprites/SffVersions.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.size() >= 16) std::memcpy(bytes.data(), "ElecbyteSpr\0\0\1\0\2", 16);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    tessaron::TSFF sff;
    std::size_t warnings = 0;
    try {
        sff.Load(buffer, [&](const std::string& text) { warnings += text.empty() ? 0 : 1; });
    } catch (const tessaron::Error&) {
    }
    tessaron::fuzz::showFirstSprites(sff);
    // What was read must save as SFF v1 and read back whole.
    tessaron::ConvertSprites(sff, tessaron::SffVersion::V101, {});
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    sff.Save(out);
    out.close();
    out.open(QIODevice::ReadOnly);
    tessaron::TSFF back;
    back.Load(out);
    if (back.count() != sff.count()) std::abort();
    for (int i = 0; i < sff.count(); ++i)
        if (back.sprite(i).PcxData != sff.sprite(i).PcxData) std::abort();
    return 0;
}
