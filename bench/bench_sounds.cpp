// Loading and saving a large sound file against plain reading and writing of
// the same bytes: what the sound list costs on top of the file itself.
#include "core/common/FileIO.h"
#include "core/sounds/SND.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using namespace tessaron;

constexpr int kSounds = 2000;
constexpr std::size_t kSoundBytes = 20000;  // about 40 MB in all

struct Files {
    // Must stay the first member: the two paths below are initialised from it.
    QTemporaryDir dir;
    QString input = dir.filePath("in.snd");
    QString output = dir.filePath("out.snd");
    std::size_t size = 0;

    Files() {
        TSND snd;
        for (int i = 0; i < kSounds; ++i) {
            TSNDSound s;
            // Ten samples to a group, so no pair occurs twice: sound 1234 is group 123, sample 4.
            s.Group = i / 10;
            s.Sample = i % 10;
            s.Data = Bytes(kSoundBytes, std::uint8_t(i));
            snd.Sounds.push_back(std::move(s));
        }
        snd.SaveToFile(input);
        // The size of the finished file, with all that the format adds to the sound data; all four
        // benchmarks count these bytes, which makes their rates comparable.
        size = readWholeFile(input).size();
    }
};

Files& files() {
    static Files f;
    return f;
}

void BM_PlainRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(readWholeFile(files().input));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(files().size));
}

void BM_TSNDLoad(benchmark::State& state) {
    for (auto _ : state) {
        // A new list each pass, so every load starts empty; freeing the sounds is timed too.
        TSND snd;
        snd.LoadFromFile(files().input);
        benchmark::DoNotOptimize(snd.Sounds.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(files().size));
}

void BM_PlainWrite(benchmark::State& state) {
    // Read before the loop, so only the writing is timed, and of the same bytes that the list was
    // saved as.
    const Bytes bytes = readWholeFile(files().input);
    for (auto _ : state) writeFileAtomic(files().output, bytes);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(files().size));
}

void BM_TSNDSave(benchmark::State& state) {
    TSND snd;
    snd.LoadFromFile(files().input);
    // Saves go to the output path, so the input stays as built for the other benchmarks, whatever
    // their order.
    for (auto _ : state) snd.SaveToFile(files().output);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(files().size));
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TSNDLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TSNDSave)->Unit(benchmark::kMillisecond);

}  // namespace
