// "Salvar todos os sons..." of a large sound list: the batch on one thread
// and on several, the batch as it chooses, and each sound saved on its own
// (one flush per file) for comparison.
#include "core/common/BatchSave.h"
#include "core/common/FileIO.h"
#include "core/sounds/SND.h"
#include "core/sounds/SoundExport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

using namespace tessaron;

struct Sounds {
    QTemporaryDir dir;
    TSND snd;
    std::size_t bytes = 0;

    Sounds(int count, std::size_t size) {
        for (int i = 0; i < count; ++i) {
            TSNDSound s;
            s.Data = Bytes(size, std::uint8_t(i));
            bytes += size;
            snd.Sounds.push_back(std::move(s));
        }
    }
    std::vector<BatchFile> batch() const {
        std::vector<BatchFile> out;
        for (std::size_t i = 0; i < snd.Sounds.size(); ++i)
            out.push_back({SaveAllSoundsName(dir.filePath("N"), i), *snd.Sounds[i].Data, {}});
        return out;
    }
};

// state.range(0): sounds; range(1): bytes per sound.
Sounds& sounds(const benchmark::State& state) {
    static std::map<std::pair<std::int64_t, std::int64_t>, std::unique_ptr<Sounds>> made;
    auto& s = made[{state.range(0), state.range(1)}];
    if (!s) s = std::make_unique<Sounds>(int(state.range(0)), std::size_t(state.range(1)));
    return *s;
}

void BM_SaveBatchOnThreads(benchmark::State& state) {
    const Sounds& s = sounds(state);
    const auto batch = s.batch();
    for (auto _ : state) saveBatch(batch, unsigned(state.range(2)));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(s.bytes));
}

void BM_SaveAllSounds(benchmark::State& state) {
    const Sounds& s = sounds(state);
    state.SetLabel(std::to_string(batchThreads(s.batch())) + " threads");
    for (auto _ : state) SaveAllSounds(s.snd, s.dir.filePath("N"));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(s.bytes));
}

void BM_SaveEachSoundAlone(benchmark::State& state) {
    const Sounds& s = sounds(state);
    for (auto _ : state)
        for (std::size_t i = 0; i < s.snd.Sounds.size(); ++i)
            writeFileAtomic(SaveAllSoundsName(s.dir.filePath("N"), i), *s.snd.Sounds[i].Data);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(s.bytes));
}

// A character's sound list (some tens of short sounds), a large one, and a
// few long samples.
const std::vector<std::vector<std::int64_t>> kLists = {{40, 20000}, {400, 20000}, {8, 2000000}};

void listsOnThreads(benchmark::internal::Benchmark* b) {
    for (const auto& l : kLists)
        for (std::int64_t threads : {1, 2, 4, 8}) b->Args({l[0], l[1], threads});
}

void lists(benchmark::internal::Benchmark* b) {
    for (const auto& l : kLists) b->Args({l[0], l[1]});
}

BENCHMARK(BM_SaveBatchOnThreads)->Apply(listsOnThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveAllSounds)->Apply(lists)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveEachSoundAlone)->Apply(lists)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
