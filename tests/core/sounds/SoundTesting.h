/*
 * Builds WAV and SND bytes by hand and turns files and TSND objects into values that tests can
 * compare. A test usually starts a file with sndHeader, appends subfiles with putSubfile, loads
 * the bytes and compares the text from describe. The raw builders do no consistency checks, which
 * is what lets tests produce damaged files.
 */
#pragma once

#include "core/common/Bytes.h"
#include "core/sounds/SND.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <string>

namespace tessaron::testing {

// A canonical 44-byte-header WAV with dataBytes of samples behind it.
struct WavFormat {
    // Tests fill these by position, as in {2, 44100, 16, 8}, so the order of the fields must stay.
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 8;
    std::uint32_t dataBytes = 100;
};

inline Bytes makeWav(const WavFormat& w) {
    Bytes out;
    ByteWriter o(out);
    auto tag = [&](const char* t) { o.bytes(std::span(reinterpret_cast<const std::uint8_t*>(t), 4)); };
    tag("RIFF");
    // The RIFF size leaves out its own 8 bytes: 100 data bytes give 136 in a file of 144.
    o.u32(36 + w.dataBytes);
    tag("WAVE");
    tag("fmt ");
    o.u32(16);
    o.u16(1);
    o.u16(w.channels);
    o.u32(w.rate);
    o.u32(w.rate * w.channels * w.bits / 8);
    o.u16(std::uint16_t(w.channels * w.bits / 8));
    o.u16(w.bits);
    tag("data");
    o.u32(w.dataBytes);
    // 31 is odd, so the byte values repeat only after 256 bytes and shifted data shows up as a
    // difference. An odd dataBytes gets no pad byte.
    for (std::uint32_t i = 0; i < w.dataBytes; ++i) o.u8(std::uint8_t(i * 31 + 7));
    return out;
}

inline TSNDSound sound(std::int32_t group, std::int32_t sample, std::optional<Bytes> data) {
    TSNDSound s;
    s.Group = group;
    s.Sample = sample;
    s.Data = std::move(data);
    return s;
}

// A raw subfile as a file may hold it, with whatever header fields a test needs.
inline void putSubfile(Bytes& file, std::uint32_t next, std::uint32_t length, std::int32_t group,
                       std::int32_t sample, const Bytes& data) {
    // Adds to the end of the file; next and length are written as passed, even when they
    // contradict the data.
    ByteWriter o(file);
    o.u32(next);
    o.u32(length);
    o.i32(group);
    o.i32(sample);
    o.bytes(data);
}

inline Bytes sndHeader(std::uint32_t count) {
    Bytes file(512, 0);
    // Copies 12 bytes for 11 letters, because the literal's closing zero belongs to the signature.
    std::memcpy(file.data(), "ElecbyteSnd", 12);
    file[16] = std::uint8_t(count), file[17] = std::uint8_t(count >> 8);
    file[18] = std::uint8_t(count >> 16), file[19] = std::uint8_t(count >> 24);
    file[20] = 0, file[21] = 2;  // 512
    return file;
}

inline std::uint32_t u32At(const Bytes& b, std::size_t at) {
    return std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8 | std::uint32_t(b.at(at + 2)) << 16 |
           std::uint32_t(b.at(at + 3)) << 24;
}

inline Bytes readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so comparing two missing files would pass.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray all = f.readAll();
    return Bytes(all.begin(), all.end());
}

inline void writeFile(const QString& path, const Bytes& bytes) {
    QFile f(path);
    // ASSERT_TRUE needs a function returning void, and it leaves only this one: the calling test
    // carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

// The sounds as comparable values (header fields and data).
inline std::string describe(const TSND& snd) {
    std::string out;
    for (const TSNDSound& s : snd.Sounds) {
        out += std::to_string(s.Group) + "," + std::to_string(s.Sample) + ":";
        // Empty data gives nothing after the colon, which keeps it apart from a sound without
        // data.
        out += s.HasData() ? std::string(s.Data->begin(), s.Data->end()) : std::string("<none>");
        out += "|";
    }
    return out;
}

}  // namespace tessaron::testing
