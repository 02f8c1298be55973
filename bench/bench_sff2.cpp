// SFF v2: LZ5 and RLE8 decoding speed per pixel (to set beside
// BM_PcxDecode640x480 of bench_sprites), and reading a v2 file, conversion
// included, against reading the v1 file of the same pictures, on one thread
// and on as many as pay.
#include "Sff2Builder.h"
#include "core/common/FileIO.h"
#include "core/sprites/SFF.h"
#include "core/sprites/Sff2Reader.h"
#include "core/sprites/SpriteCodecs.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace tessaron;
using testing::Sff2Builder;

namespace {

// A character-like sprite of w x h, 5-bit colours: blobs over a transparent
// background, a little noise. The same picture as the PCX benchmark's, with
// its colours folded into 31.
Bytes spritePixels(int w, int h, unsigned seed) {
    Bytes px(std::size_t(w) * std::size_t(h), 0);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The shape is an ellipse twice as wide as high: at 640 x 480, r is 320 * 5 / 12 =
            // 133, so it reaches about 266 pixels to each side and 133 up and down.
            const int dx = x - w / 2, dy = y - h / 2, r = std::min(w / 2, h) * 5 / 12;
            if (dx * dx / 4 + dy * dy > r * r) continue;
            const int v = ((x / 6) + (y / 9)) % 200 + 1 + ((rng() & 15) == 0 ? int(rng() % 50) : 0);
            // Colours end up in 1 to 31: 0 is left to the background, and the value fits the five
            // bits a short LZ5 run has for it.
            px[std::size_t(y) * std::size_t(w) + std::size_t(x)] = std::uint8_t(v % 31 + 1);
        }
    return px;
}

// Runs, then copies of the row above, then single pixels, as an LZ5 writer
// might choose them.
Bytes encodeLz5(const Bytes& px, int w) {
    Bytes out;
    // An index and not a pointer, since out may move as it grows. Starting packet at 8 makes the
    // first packet open a control byte.
    std::size_t control = 0;
    int packet = 8;
    auto begin = [&](bool copy) {
        if (packet == 8) {
            control = out.size();
            out.push_back(0);
            packet = 0;
        }
        // One control byte serves the eight packets after it, lowest bit first; a set bit means a
        // copy, a clear one a run.
        if (copy) out[control] |= std::uint8_t(1 << packet);
        ++packet;
    };
    const std::size_t dist = std::size_t(w);
    for (std::size_t i = 0; i < px.size();) {
        // A long run stores its length less 8 in one byte, hence the limit of 263.
        std::size_t run = 1;
        while (i + run < px.size() && px[i + run] == px[i] && run < 263) ++run;
        std::size_t match = 0;
        // The first row has nothing above it to copy. Further down, a match may be longer than
        // dist; the copy then reads pixels it has itself just produced.
        if (i >= dist)
            while (i + match < px.size() && px[i + match] == px[i + match - dist] && match < 258) ++match;
        // On a tie the run wins, as it takes at most two bytes and this copy takes three.
        if (match >= 3 && match > run) {
            begin(true);
            // The distance less 1 has ten bits, the top two here and the rest in the next byte:
            // 640 gives 639, stored as 0x80 and 0x7F. The low six bits stay zero to mark the long
            // form, whose length follows less 3. Rows wider than 1024 would not fit.
            out.push_back(std::uint8_t(((dist - 1) >> 2) & 0xC0));
            out.push_back(std::uint8_t((dist - 1) & 0xFF));
            out.push_back(std::uint8_t(match - 3));
            i += match;
        } else if (run >= 8) {
            begin(false);
            // With colours below 32 the top three bits are zero, which marks a long run with its
            // length in the next byte.
            out.push_back(px[i]);
            out.push_back(std::uint8_t(run - 8));
            i += run;
        } else {
            begin(false);
            // Length in the top three bits, colour in the low five: three pixels of colour 5
            // become 0x65.
            out.push_back(std::uint8_t(px[i] | (std::min<std::size_t>(run, 7) << 5)));
            i += std::min<std::size_t>(run, 7);
        }
    }
    return out;
}

Bytes encodeRle8(const Bytes& px) {
    Bytes out;
    for (std::size_t i = 0; i < px.size();) {
        std::size_t run = 1;
        while (i + run < px.size() && px[i + run] == px[i] && run < 63) ++run;
        // A byte whose top bits are 01 announces a run, so a single pixel of 0x40 to 0x7F must
        // also be written as a run, of length 1. Four pixels of colour 5 become 0x44, 0x05.
        if (run > 1 || (px[i] & 0xC0) == 0x40) {
            out.push_back(std::uint8_t(0x40 | run));
            out.push_back(px[i]);
        } else {
            out.push_back(px[i]);
        }
        i += run;
    }
    return out;
}

void pixelRate(benchmark::State& state, std::size_t pixels) {
    state.counters["MP/s"] =
        benchmark::Counter(double(pixels) * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

template <class Decode>
void decodeBench(benchmark::State& state, const Bytes& stream, std::size_t pixels, Decode decode) {
    // Allocated once, outside the timed loop, so the rate is that of decoding alone.
    Bytes out(pixels);
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode(stream, out));
        // Makes the compiler treat the pixels in out as read, so that their writes are not
        // dropped.
        benchmark::ClobberMemory();
    }
    state.counters["data_KB"] = double(stream.size()) / 1024.0;
    pixelRate(state, pixels);
}

void BM_Lz5Decode640x480(benchmark::State& state) {
    const Bytes px = spritePixels(640, 480, 2);
    decodeBench(state, encodeLz5(px, 640), px.size(), decodeLz5);
}
BENCHMARK(BM_Lz5Decode640x480)->Unit(benchmark::kMicrosecond);

void BM_Rle8Decode640x480(benchmark::State& state) {
    const Bytes px = spritePixels(640, 480, 2);
    decodeBench(state, encodeRle8(px), px.size(), decodeRle8);
}
BENCHMARK(BM_Rle8Decode640x480)->Unit(benchmark::kMicrosecond);

// 600 sprites of 160 x 200 (19 Mpx), LZ5 in two palettes of 32 colours,
// some linked; and the same list saved as SFF v1.
struct SampleFiles {
    QTemporaryDir dir;
    QString v2, v1;
    Bytes v2Bytes;
    // Linked sprites add nothing here: 540 pictures of 32000 pixels make 17.28 million.
    std::size_t pixels = 0;

    SampleFiles() {
        Sff2Builder b;
        b.palettes = {Sff2Builder::ramp(32, 1), Sff2Builder::ramp(32, 2)};
        for (int i = 0; i < 600; ++i) {
            // Every tenth sprite links to the one before it, which is never a link itself, since
            // its index ends in 8.
            if (i % 10 == 9) {
                b.sprites.push_back(Sff2Builder::link(std::uint16_t(i - 1), std::uint16_t(i / 10), 9));
                continue;
            }
            const Bytes px = spritePixels(160, 200, unsigned(i));
            pixels += px.size();
            b.sprites.push_back(Sff2Builder::sprite(Sff2Format::Lz5, 160, 200,
                                                    Sff2Builder::sized(encodeLz5(px, 160), std::uint32_t(px.size())),
                                                    std::uint16_t(i / 300), std::uint16_t(i / 10), std::uint16_t(i % 10)));
        }
        v2Bytes = b.build();
        v2 = dir.filePath("big2.sff");
        v1 = dir.filePath("big1.sff");
        writeFileAtomic(v2, v2Bytes);
        TSFF sff;
        sff.Load(v2);
        sff.Save(v1);
    }
};

SampleFiles& samples() {
    static SampleFiles files;
    return files;
}

void fileCounters(benchmark::State& state, const QString& file) {
    state.counters["file_MB"] = double(QFile(file).size()) / (1024.0 * 1024.0);
    pixelRate(state, samples().pixels);
}

void BM_SffLoadV1OfTheSamePictures(benchmark::State& state) {
    for (auto _ : state) {
        // A new list each pass, so a load never starts from filled sprites; freeing it is part of
        // the time.
        TSFF sff;
        sff.Load(samples().v1);
        benchmark::DoNotOptimize(sff.Sprites.data());
    }
    fileCounters(state, samples().v1);
}
BENCHMARK(BM_SffLoadV1OfTheSamePictures)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SffLoadV2(benchmark::State& state) {
    for (auto _ : state) {
        TSFF sff;
        sff.Load(samples().v2);
        benchmark::DoNotOptimize(sff.Sprites.data());
    }
    fileCounters(state, samples().v2);
}
BENCHMARK(BM_SffLoadV2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The conversion alone, the file already in memory, on at most N threads.
void BM_Sff2ConvertThreads(benchmark::State& state) {
    // Fetched before the loop, so that building the samples stays out of the time.
    const Bytes& file = samples().v2Bytes;
    for (auto _ : state) {
        TSFF sff;
        readSff2(file, sff, {}, unsigned(state.range(0)));
        benchmark::DoNotOptimize(sff.Sprites.data());
    }
    pixelRate(state, samples().pixels);
}
// Real time, because CPU time would by default cover the calling thread only and miss the work of
// the others.
BENCHMARK(BM_Sff2ConvertThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
