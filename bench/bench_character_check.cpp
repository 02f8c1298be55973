// The character check on Kung Fu Man, the engine's sample character: on its
// documents already open, as the editor runs it, and with the reading of
// every file it names.
#include "core/character/CharacterCheck.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

namespace {

const QString kKfm = QStringLiteral(TESSARON_SHARED_DIR "/corpus/kfm/kfm.def");

bool haveKfm(benchmark::State& state) {
    if (QFileInfo(kKfm).isFile()) return true;
    state.SkipWithError("the shared corpus is not there");
    return false;
}

void BM_CheckOpenCharacter(benchmark::State& state) {
    if (!haveKfm(state)) return;
    const tessaron::OpenedCharacter kfm = tessaron::openCharacter(kKfm, tessaron::OpenMode::EveryFile);
    const tessaron::CharacterDocuments documents = tessaron::documentsOf(kfm);
    std::size_t findings = 0;
    for (auto _ : state) {
        const auto found = tessaron::checkCharacter(documents);
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["findings"] = double(findings);
}
BENCHMARK(BM_CheckOpenCharacter)->Unit(benchmark::kMillisecond);

// As the editor's "Verificar char..." runs: the documents of the windows held,
// the files no window holds (common states, palettes, storyboards) read.
void BM_CheckHeldCharacter(benchmark::State& state) {
    if (!haveKfm(state)) return;
    const tessaron::OpenedCharacter kfm = tessaron::openCharacter(kKfm, tessaron::OpenMode::EveryFile);
    tessaron::HeldDocuments held;
    held.air = &kfm.air;
    held.sff = &kfm.sff;
    held.snd = &kfm.snd;
    held.cmd = &kfm.cmd;
    held.cns = &kfm.cns;
    for (const tessaron::OpenedFile& f : kfm.files) {
        using K = tessaron::CharacterFileKind;
        if (f.file.kind == K::Animations) held.airFile = f.file.path;
        if (f.file.kind == K::Sprites) held.sffFile = f.file.path;
        if (f.file.kind == K::Sounds) held.sndFile = f.file.path;
        if (f.file.kind == K::Commands) held.cmdFile = f.file.path;
        if (f.file.kind == K::Constants) held.cnsFile = f.file.path;
    }
    for (auto _ : state) {
        const auto found = tessaron::checkHeldCharacter(kKfm, kfm.definition, held);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_CheckHeldCharacter)->Unit(benchmark::kMillisecond);

void BM_ReadAndCheckCharacter(benchmark::State& state) {
    if (!haveKfm(state)) return;
    for (auto _ : state) {
        const auto found = tessaron::checkCharacterFiles(kKfm);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_ReadAndCheckCharacter)->Unit(benchmark::kMillisecond);

}  // namespace
