#include "core/sprites/SpriteCodecs.h"
#include "core/sprites/SpriteEncoders.h"

#include "PlainSff2Decoders.h"
#include "Sff2Pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <string>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

struct Picture {
    const char* what;
    Bytes pixels;
};

Bytes made(std::size_t n, const std::function<int(std::size_t)>& pixel) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = std::uint8_t(pixel(i));
    return out;
}

// Numbers that look random, the same on every run.
Bytes noise(std::size_t n, unsigned below) {
    std::uint32_t s = 12345;
    return made(n, [&](std::size_t) {
        s = s * 1103515245u + 12345u;
        return int((s >> 16) % below);
    });
}

// A figure on a transparent ground, rows 120 wide: what sprites mostly are.
Bytes figure(int w, int h) {
    return made(std::size_t(w) * std::size_t(h), [&](std::size_t i) {
        const int x = int(i % std::size_t(w)), y = int(i / std::size_t(w));
        const int dx = x - w / 2, dy = y - h / 2;
        if (dx * dx + dy * dy > (w / 3) * (w / 3)) return 0;
        return 1 + (x / 3 + y / 5) % 30;
    });
}

std::vector<Picture> pictures() {
    return {
        {"empty", {}},
        {"one pixel of 0", {0}},
        {"one pixel of 31", {31}},
        {"one pixel that reads as an RLE8 run (64)", {64}},
        {"one pixel of 200", {200}},
        {"a run of 63", Bytes(63, 5)},
        {"a run of 64", Bytes(64, 5)},
        {"a run of 256 of 0", Bytes(256, 0)},
        {"a run of 257 of 0", Bytes(257, 0)},
        {"a run of 263", Bytes(263, 9)},
        {"a run of 264", Bytes(264, 9)},
        {"a run of 5000 of 127", Bytes(5000, 127)},
        {"runs of 1 to 40 of turns of colour", made(820, [](std::size_t i) {
             std::size_t len = 1, at = 0;
             while (at + len <= i) at += len++;
             return int(len % 32);
         })},
        {"every index in turn", made(1024, [](std::size_t i) { return int(i % 256); })},
        {"indices 64 to 127 alone", made(500, [](std::size_t i) { return 64 + int(i % 64); })},
        {"distinct below 32", made(32, [](std::size_t i) { return int(i); })},
        {"noise below 32", noise(4000, 32)},
        {"noise below 4", noise(4000, 4)},
        {"noise of any index", noise(4000, 256)},
        {"a pattern 300 long repeated", made(3000, [](std::size_t i) { return int((i % 300) * 7 % 31); })},
        {"a pattern 1000 long repeated", made(5000, [](std::size_t i) { return int((i % 1000) * 13 % 29); })},
        {"a pattern 1100 long repeated, out of reach", made(5000, [](std::size_t i) { return int((i % 1100) * 13 % 29); })},
        {"a pattern of 3 repeated (copies that overlap)", made(2000, [](std::size_t i) { return int(i % 3) + 1; })},
        {"a figure", figure(120, 100)},
        {"a figure with an index above 31", [] {
             Bytes b = figure(120, 100);
             b[6000] = 32;
             return b;
         }()},
    };
}

void expectRoundTrip(const std::string& what, const Bytes& pixels) {
    SCOPED_TRACE(what);
    struct Codec {
        const char* name;
        std::optional<Bytes> stream;
        std::size_t bound;
        std::optional<Bytes> (*plain)(const Bytes&, std::size_t);
        StreamEnd (*own)(std::span<const std::uint8_t>, std::span<std::uint8_t>);
    };
    const std::size_t n = pixels.size();
    const Codec codecs[] = {
        {"RLE8", encodeRle8(pixels), rle8MaxBytes(n), plain::rle8, decodeRle8},
        {"RLE5", encodeRle5(pixels), rle5MaxBytes(n), plain::rle5, decodeRle5},
        {"LZ5", encodeLz5(pixels), lz5MaxBytes(n), plain::lz5, decodeLz5},
    };
    for (const Codec& c : codecs) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "LZ5") {
            ASSERT_EQ(c.stream.has_value(), fitsLz5(pixels));
            if (!c.stream) continue;
        }
        const Bytes& stream = *c.stream;
        EXPECT_LE(stream.size(), c.bound);
        EXPECT_EQ(stream.empty(), pixels.empty());
        const std::optional<Bytes> plainly = c.plain(stream, n);
        ASSERT_TRUE(plainly.has_value()) << "the plain decoder refuses the stream";
        EXPECT_TRUE(*plainly == pixels);
        Bytes own(n, 0xEE);
        EXPECT_EQ(c.own(stream, own), StreamEnd::Complete);
        EXPECT_TRUE(own == pixels);
    }
}

}  // namespace

TEST(SpriteEncoders, StreamsDecodeBackIntoTheirPicture) {
    for (const Picture& p : pictures()) expectRoundTrip(p.what, p.pixels);
}

TEST(SpriteEncoders, LongRunsAndRepeatsTakeFewBytes) {
    // Each bound is what the packets of the format allow at best, with a
    // little room: 263 pixels for 2 bytes of LZ5, 63 for 2 of RLE8, 256
    // for 2 of RLE5.
    const Bytes flat(26300, 0);
    EXPECT_LE(encodeLz5(flat)->size(), 230u);
    EXPECT_LE(encodeRle8(flat).size(), 2 * (26300 / 63 + 1));
    EXPECT_LE(encodeRle5(flat).size(), 2 * (26300 / 256 + 1));
    // A row 300 wide repeated: after the first, copies of up to 258 pixels
    // from one row back.
    const Bytes rows = made(300 * 100, [](std::size_t i) { return int((i % 300) * 7 % 31); });
    EXPECT_LE(encodeLz5(rows)->size(), 300 + 40 + 99 * 2 * 3 + 99);
}

TEST(SpriteEncoders, LeadsOfRle5TakeAnyIndex) {
    const Bytes high = made(600, [](std::size_t i) { return i % 50 < 25 ? 200 : 0; });
    const Bytes stream = encodeRle5(high);
    // 24 runs of 25: each a packet of its own, of 3 bytes for 200 and 2 for 0.
    EXPECT_LE(stream.size(), 12u * 3 + 12u * 2);
    EXPECT_TRUE(plain::rle5(stream, high.size()) == high);
}

// Every indexed sprite of the corpus's v2 files, decoded by the reader's
// decoders, encodes into streams that decode back into it. LZ5 takes at
// most an eighth more than the streams the files' own tools wrote.
TEST(SpriteEncoders, CorpusPicturesEncodeAndDecodeBack) {
    TESSARON_REQUIRE_CORPUS();
    const std::vector<StoredPicture> all = corpusV2Pictures();
    ASSERT_FALSE(all.empty());
    std::size_t lz5Stored = 0, lz5Ours = 0;
    for (const StoredPicture& p : all) {
        expectRoundTrip(p.name, p.pixels);
        if (p.format == Sff2Format::Lz5) {
            lz5Stored += p.storedBytes;
            lz5Ours += encodeLz5(p.pixels)->size();
        }
    }
    ASSERT_GT(lz5Stored, 0u) << all.size();
    EXPECT_LE(double(lz5Ours), 1.125 * double(lz5Stored));
}

// What LZ5 remembers of a picture it refuses halfway, or of any earlier
// one, never shapes the next: a picture encodes as it does on a thread
// that encoded nothing before.
TEST(SpriteEncoders, Lz5ForgetsEarlierPictures) {
    const Bytes picture = figure(120, 100);
    Bytes refused = picture;
    refused[9000] = 40;
    std::optional<Bytes> fresh;
    std::thread([&] { fresh = encodeLz5(picture); }).join();
    ASSERT_TRUE(fresh.has_value());
    for (const Bytes& before : {refused, noise(12000, 32), picture}) {
        (void)encodeLz5(before);
        EXPECT_TRUE(encodeLz5(picture) == fresh);
    }
}
