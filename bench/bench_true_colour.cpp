// True colour in a 2.01 list: what the sprite view's picture costs the first
// time (the PNG32 decoded into the list's cache) and every time after, a
// palettised 2.01 sprite with its palette's alpha, and a PNG going in as a
// stored PNG32 picture.
#include "AlphaPictures.h"
#include "Sff2Builder.h"
#include "core/sprites/PngEncoders.h"
#include "core/sprites/SFF.h"
#include "core/sprites/SpriteDisplay.h"
#include "core/sprites/StoredPictures.h"
#include "core/sprites/TrueColourSprites.h"

#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <random>

using namespace tessaron;
using testing::rgbaOf;
using testing::Sff2Builder;

namespace {

// A character-like picture of w x h: a lit blob with soft edges over a
// clear background, a little noise.
QImage blob(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    std::mt19937 rng(5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            const double d = dx * dx + dy * dy;
            const int a = d >= 1 ? 0 : int(255 * std::min(1.0, (1 - d) * 4));
            if (a == 0) image.setPixel(x, y, 0);
            else image.setPixel(x, y, qRgba(int(200 * (1 - d / 2)) + int(rng() % 8), 90 + (x / 16) % 40, 120 + (y / 12) % 60, a));
        }
    return image;
}

TSFF listOf(const Sff2Builder& b) {
    const Bytes file = b.build();
    QByteArray bytes(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TSFF sff;
    sff.Load(buffer);
    return sff;
}

// Sprite 0 palettised (w x h, colours 0 to 31, colour 0 transparent), sprite 1 a PNG32 of w x h.
TSFF trueColourList(int w, int h) {
    using B = Sff2Builder;
    B b;
    b.palettes = {B::ramp(32, 3)};
    for (int k = 1; k < 32; ++k) b.palettes[0].data[std::size_t(4 * k + 3)] = 255;
    Bytes indices(std::size_t(w) * std::size_t(h));
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = std::uint8_t((i / 7) % 32);
    b.sprites = {B::sprite(Sff2Format::Raw, w, h, indices),
                 B::sprite(Sff2Format::Png32, w, h, B::sized(encodePng32(rgbaOf(blob(w, h)), w, h), 0), 0, 1, 0)};
    return listOf(b);
}

void pixels(benchmark::State& state, int w, int h) {
    state.counters["Mpx/s"] = benchmark::Counter(double(w) * h * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

// The first show of a true-colour sprite: its PNG32 decoded (with the PCX
// data the other commands take) into a cache of its own each time.
void BM_ViewTrueColourFirst(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    TSFF sff = trueColourList(w, h);
    TSpriteDisplayState display;
    for (auto _ : state) {
        sff.Decoded = std::make_shared<StoredPictures>();
        const auto shown = SpriteViewPicture(sff, 1, display);
        benchmark::DoNotOptimize(shown->constBits());
    }
    pixels(state, w, h);
}
BENCHMARK(BM_ViewTrueColourFirst)->Args({320, 240})->Args({1280, 720})->Unit(benchmark::kMillisecond);

// Shown again: the cached pixels.
void BM_ViewTrueColourAgain(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const TSFF sff = trueColourList(w, h);
    TSpriteDisplayState display;
    SpriteViewPicture(sff, 1, display);
    for (auto _ : state) {
        const auto shown = SpriteViewPicture(sff, 1, display);
        benchmark::DoNotOptimize(shown->constBits());
    }
    pixels(state, w, h);
}
BENCHMARK(BM_ViewTrueColourAgain)->Args({320, 240})->Args({1280, 720})->Unit(benchmark::kMicrosecond);

// A palettised 2.01 sprite shown again: its cached PCX data decoded and its
// palette's alpha put in the colours, beside the opaque picture of the same.
void BM_ViewPalettised201(benchmark::State& state) {
    const int w = 640, h = 480;
    const TSFF sff = trueColourList(w, h);
    TSpriteDisplayState display;
    const bool withAlpha = state.range(0) == 1;
    for (auto _ : state) {
        const QImage shown = withAlpha ? *SpriteViewPicture(sff, 0, display) : ShownSpritePicture(sff, 0, display);
        benchmark::DoNotOptimize(shown.constBits());
    }
    state.SetLabel(withAlpha ? "SpriteViewPicture" : "ShownSpritePicture");
    pixels(state, w, h);
}
BENCHMARK(BM_ViewPalettised201)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A true-colour PNG going into a 2.01 list: its picture encoded as PNG32.
void BM_StoredPng32(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const QImage picture = blob(w, h);
    for (auto _ : state) benchmark::DoNotOptimize(storedPng32(picture)->Stored.data());
    pixels(state, w, h);
}
BENCHMARK(BM_StoredPng32)->Args({320, 240})->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace
