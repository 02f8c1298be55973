/*
 * Checks how TWAVfile reads the plain 44-byte WAV header and how SoundInfoText words the result.
 * Cases take a valid file from makeWav, patch single header fields by offset and load it through a
 * helper that first dirties the object. A file is either valid with its fields filled in, or
 * invalid with the checked fields at zero. Duration is worked out from the RIFF size field, not
 * from the bytes present, which the edge cases make visible.
 */
#include "SoundTesting.h"
#include "core/sounds/SoundInfo.h"
#include "core/sounds/WAVfile.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

TWAVfile described(const Bytes& data) {
    TWAVfile wav;
    // Without these, a loader that left old fields alone on a refused file would still pass.
    wav.FileSize = 77, wav.Channels = 9;  // stale values must go
    wav.LoadFromStream(data);
    return wav;
}

// Little-endian, low byte first, as RIFF stores its numbers; the offset must lie inside the
// buffer, since nothing checks it.
void put16(Bytes& b, std::size_t at, std::uint16_t v) { b[at] = std::uint8_t(v), b[at + 1] = std::uint8_t(v >> 8); }
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    put16(b, at, std::uint16_t(v));
    put16(b, at + 2, std::uint16_t(v >> 16));
}

}  // namespace

TEST(TWAVfile, OneSecondOfStereo16BitAt44100) {
    // 44100 frames of 4 bytes make 176400 data bytes, exactly one second.
    const Bytes data = makeWav({2, 44100, 16, 44100 * 4});
    const TWAVfile wav = described(data);
    ASSERT_TRUE(wav.Valid);
    EXPECT_EQ(wav.Channels, 2);
    EXPECT_EQ(wav.SampleRate, 44100u);
    EXPECT_EQ(wav.BitsPerSample, 16);
    EXPECT_EQ(wav.FileSize, std::int64_t(data.size()));
    EXPECT_EQ(wav.ChannelText(), "Stereo");
    EXPECT_DOUBLE_EQ(wav.Duration(), 1.0);
    EXPECT_EQ(SoundInfoText(sound(0, 0, data)),
              "Som Stereo.\n\r\n\rFrequência: 44100 hz.\n\r\n\rSom: 16 bit(s).\n\r\n\rDuração: 1.00 sec.");
    // 11025 / 4 is cut to 2756 bytes, which is 0.24998 seconds and prints as 0.25.
    EXPECT_EQ(SoundInfoText(sound(0, 0, makeWav({1, 11025, 8, 11025 / 4}))).substr(0, 10), "Som Mono.\n");
    EXPECT_NE(SoundInfoText(sound(0, 0, makeWav({1, 11025, 8, 11025 / 4}))).find("Duração: 0.25 sec."),
              std::string::npos);
}

TEST(TWAVfile, OtherLayoutsAreNotValid) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
    };
    // The offsets belong to the plain header: format size at 16, encoding at 20, channels at 22,
    // data tag at 36. Most cases alter one field and leave the rest valid, so the refusal can be
    // traced to that field; 43 bytes is one short of the header.
    const Case cases[] = {
        {"format chunk of 18 bytes", [](Bytes& b) { put32(b, 16, 18); }},
        {"compressed", [](Bytes& b) { put16(b, 20, 3); }},
        {"no channels", [](Bytes& b) { put16(b, 22, 0); }},
        {"three channels", [](Bytes& b) { put16(b, 22, 3); }},
        {"riff in small letters", [](Bytes& b) { b[0] = 'r'; }},
        {"not WAVE", [](Bytes& b) { b[11] = 'e'; }},
        {"fmt without its blank", [](Bytes& b) { b[15] = '_'; }},
        {"another chunk before data", [](Bytes& b) { std::memcpy(b.data() + 36, "LIST", 4); }},
        {"43 bytes", [](Bytes& b) { b.resize(43); }},
        {"nothing", [](Bytes& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        Bytes data = makeWav({});
        c.change(data);
        const TWAVfile wav = described(data);
        EXPECT_FALSE(wav.Valid) << c.name;
        EXPECT_EQ(wav.Channels, 0) << c.name;
        EXPECT_EQ(wav.SampleRate, 0u) << c.name;
        EXPECT_EQ(wav.BitsPerSample, 0) << c.name;
        EXPECT_EQ(wav.FileSize, 0) << c.name;
        EXPECT_EQ(wav.ChannelText(), "Unknown");
        EXPECT_EQ(wav.Duration(), 0.0) << c.name;
        // Data that cannot be read gives a dash, while a sound without data, below the loop, gives
        // an empty text.
        EXPECT_EQ(SoundInfoText(sound(0, 0, data)), "-") << c.name;
    }
    EXPECT_EQ(SoundInfoText(sound(0, 0, std::nullopt)), "");
}

TEST(TWAVfile, DurationAtTheEdges) {
    struct Case {
        const char* name;
        WavFormat format;
        std::function<void(Bytes&)> change;
        double duration;
    };
    // A zero rate or sample size must give 0 instead of a division by zero. A RIFF size of 0 means
    // a file of 8 bytes, less than the 44 of the header, and must not turn into a negative
    // duration. The largest size plus 8 no longer fits 32 bits, so the sum needs a wider type.
    const Case cases[] = {
        {"rate 0", {1, 0, 8, 100}, {}, 0.0},
        {"bits 0", {1, 8000, 0, 100}, {}, 0.0},
        {"rate above 65535 kept", {1, 96000, 8, 96000}, {}, 1.0},
        {"4-gigabyte rate", {1, 0xFFFFFFFFu, 8, 100}, {}, 100.0 * 8 / 0xFFFFFFFFu / 8},
        {"RIFF size below the header", {1, 8000, 8, 100}, [](Bytes& b) { put32(b, 4, 0); }, 0.0},
        {"largest RIFF size", {1, 8000, 8, 100}, [](Bytes& b) { put32(b, 4, 0xFFFFFFFFu); },
         (double(0xFFFFFFFFu) + 8 - 44) / 8000},
    };
    for (const Case& c : cases) {
        Bytes data = makeWav(c.format);
        // Most cases have no change, and calling an empty std::function would throw.
        if (c.change) c.change(data);
        const TWAVfile wav = described(data);
        // Odd numbers alone do not make a header invalid; only the duration falls back to 0.
        ASSERT_TRUE(wav.Valid) << c.name;
        EXPECT_DOUBLE_EQ(wav.Duration(), c.duration) << c.name;
        EXPECT_EQ(wav.SampleRate, c.format.rate) << c.name;
    }
    EXPECT_NE(SoundInfoText(sound(0, 0, makeWav({2, 192000, 24, 0}))).find("Frequência: 192000 hz."), std::string::npos);
}
