// Encoding the indexed sprites of the corpus's SFF v2 files (Kung Fu Man of
// the 1.0 release, its stages, the small v2 samples) on one thread, in
// pixels a second, and the bytes of each stream against the bytes the
// files' own tools stored (counter "vs_stored", the stored LZ5 streams for
// LZ5, all stored streams otherwise).
#include "Sff2Pictures.h"

#include "core/sprites/SpriteEncoders.h"

#include <benchmark/benchmark.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

const std::vector<StoredPicture>& pictures() {
    static const std::vector<StoredPicture> all = corpusV2Pictures();
    return all;
}

template <class Encode>
void encodeAll(benchmark::State& state, bool lz5Only, Encode encode) {
    std::vector<const StoredPicture*> chosen;
    for (const StoredPicture& p : pictures())
        if (!lz5Only || fitsLz5(p.pixels)) chosen.push_back(&p);
    if (chosen.empty()) return state.SkipWithError("no v2 pictures (shared corpus absent)");
    std::size_t pixels = 0, stored = 0, ours = 0;
    for (auto _ : state) {
        ours = 0;
        for (const StoredPicture* p : chosen) {
            const std::size_t n = encode(p->pixels);
            benchmark::DoNotOptimize(n);
            ours += n;
        }
    }
    for (const StoredPicture* p : chosen) {
        pixels += p->pixels.size();
        if (!lz5Only || p->format == Sff2Format::Lz5) stored += p->storedBytes;
    }
    if (lz5Only) {
        ours = 0;
        for (const StoredPicture* p : chosen)
            if (p->format == Sff2Format::Lz5) ours += encodeLz5(p->pixels)->size();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * pixels));
    state.counters["pictures"] = double(chosen.size());
    state.counters["vs_stored"] = double(ours) / double(stored);
}

void BM_EncodeLz5(benchmark::State& state) {
    encodeAll(state, true, [](const Bytes& px) { return encodeLz5(px)->size(); });
}
void BM_EncodeRle8(benchmark::State& state) {
    encodeAll(state, false, [](const Bytes& px) { return encodeRle8(px).size(); });
}
void BM_EncodeRle5(benchmark::State& state) {
    encodeAll(state, false, [](const Bytes& px) { return encodeRle5(px).size(); });
}

}  // namespace

BENCHMARK(BM_EncodeLz5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRle8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRle5)->Unit(benchmark::kMillisecond);
