// Encoding the indexed sprites of the corpus's SFF v2 files (Kung Fu Man of
// the 1.0 release, its stages, the small v2 samples) on one thread, in
// pixels a second, and the bytes of each stream against the bytes the
// files' own tools stored (counter "vs_stored": against the stored LZ5
// streams for LZ5, the PNG8 ones for PNG8, all stored streams otherwise).
#include "Sff2Pictures.h"

#include "core/common/Parallel.h"
#include "core/sprites/PngEncoders.h"
#include "core/sprites/SpriteEncoding.h"
#include "core/sprites/SpriteEncoders.h"

#include <benchmark/benchmark.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

const std::vector<StoredPicture>& pictures() {
    static const std::vector<StoredPicture> all = corpusV2Pictures();
    return all;
}

// Encodes every picture chosen; "vs_stored" sets the bytes of those stored
// in the format `against` (any, when none) beside the bytes the files hold.
template <class Choose, class Encode>
void encodeAll(benchmark::State& state, Choose choose, std::optional<Sff2Format> against, Encode encode) {
    std::vector<const StoredPicture*> chosen;
    for (const StoredPicture& p : pictures())
        if (choose(p)) chosen.push_back(&p);
    if (chosen.empty()) return state.SkipWithError("no v2 pictures (shared corpus absent)");
    for (auto _ : state)
        for (const StoredPicture* p : chosen) benchmark::DoNotOptimize(encode(*p));
    std::size_t pixels = 0, stored = 0, ours = 0;
    for (const StoredPicture* p : chosen) {
        pixels += p->pixels.size();
        if (against && p->format != *against) continue;
        stored += p->storedBytes;
        ours += encode(*p);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * pixels));
    state.counters["pictures"] = double(chosen.size());
    state.counters["vs_stored"] = double(ours) / double(stored);
}

bool any(const StoredPicture&) { return true; }

void BM_EncodeLz5(benchmark::State& state) {
    encodeAll(state, [](const StoredPicture& p) { return fitsLz5(p.pixels); }, Sff2Format::Lz5,
              [](const StoredPicture& p) { return encodeLz5(p.pixels)->size(); });
}
void BM_EncodeRle8(benchmark::State& state) {
    encodeAll(state, any, std::nullopt, [](const StoredPicture& p) { return encodeRle8(p.pixels).size(); });
}
void BM_EncodeRle5(benchmark::State& state) {
    encodeAll(state, any, std::nullopt, [](const StoredPicture& p) { return encodeRle5(p.pixels).size(); });
}
// PNG8 with a palette of 256 colours, as the corpus's PNG8 sprites have.
void BM_EncodePng8(benchmark::State& state) {
    const Bytes colours(4 * 256, 255);
    encodeAll(state, any, Sff2Format::Png8, [&](const StoredPicture& p) {
        return encodePng8(p.pixels, p.width, p.height, colours).size();
    });
}

// The corpus's pictures, eight times over, encoded together as a save of
// version 2.0x encodes its changed sprites: on every core, in real time;
// "per_core" is the pixels a second of each thread.
void BM_EncodePictures(benchmark::State& state) {
    const auto minor = std::uint8_t(state.range(0));
    const Bytes colours(4 * 256, 255);
    std::vector<PictureToEncode> batch;
    for (int k = 0; k < 8; ++k)
        for (const StoredPicture& p : pictures()) batch.push_back({p.width, p.height, p.pixels, false, colours});
    if (batch.empty()) return state.SkipWithError("no v2 pictures (shared corpus absent)");
    std::size_t pixels = 0;
    for (const PictureToEncode& p : batch) pixels += p.pixels.size();
    for (auto _ : state) benchmark::DoNotOptimize(encodeSff2Pictures(batch, minor));
    state.SetItemsProcessed(std::int64_t(state.iterations() * pixels));
    const unsigned threads = threadsFor(batch.size());
    state.counters["threads"] = threads;
    state.counters["per_core"] = benchmark::Counter(double(state.iterations()) * double(pixels) / threads,
                                                    benchmark::Counter::kIsRate);
}

// The same pictures once, one after another on one thread: what a core does.
void BM_EncodePictureAlone(benchmark::State& state) {
    const auto minor = std::uint8_t(state.range(0));
    const Bytes colours(4 * 256, 255);
    encodeAll(state, any, std::nullopt, [&](const StoredPicture& p) {
        return encodeSff2Picture({p.width, p.height, p.pixels, false, colours}, minor).stream.size();
    });
}

// A true-colour picture of 640 x 480, a gradient with a soft-edged figure
// of partly transparent pixels, as PNG32.
void BM_EncodePng32(benchmark::State& state) {
    const int w = 640, h = 480;
    Bytes rgba(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = rgba.data() + 4 * (std::size_t(y) * w + x);
            const int dx = x - w / 2, dy = y - h / 2, d = dx * dx + dy * dy;
            p[0] = std::uint8_t(x * 255 / w), p[1] = std::uint8_t(y * 255 / h), p[2] = std::uint8_t((x ^ y) & 0xF0);
            p[3] = std::uint8_t(d < 150 * 150 ? 255 : d < 170 * 170 ? 128 : 0);
        }
    std::size_t bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = encodePng32(rgba, w, h).size());
    state.SetItemsProcessed(std::int64_t(state.iterations()) * w * h);
    state.counters["bytes"] = double(bytes);
}

}  // namespace

BENCHMARK(BM_EncodePictureAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePng32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeLz5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRle8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRle5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePng8)->Unit(benchmark::kMillisecond);
