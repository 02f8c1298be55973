// The animated GIF and the frame export of tessaron-cli on the inputs that
// once made their memory grow with the frame count: time and peak resident
// memory of the command as a process (its own high-water mark, from wait4),
// and the size of what it wrote.
//
// The program run is the tessaron-cli of this build, or the one that
// TESSARON_CLI names (to measure another build beside it).
#include "SpriteTesting.h"

#include "core/sprites/SFF.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string cli() {
    if (const char* given = std::getenv("TESSARON_CLI")) return given;
    return TESSARON_CLI_PATH;
}

struct Run {
    double peakMb = 0;
    int status = -1;
};

// Runs the command with its output going nowhere.
Run runProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) throw std::runtime_error("cannot start " + args[0]);
    Run run;
    rusage usage{};
    if (wait4(pid, &run.status, 0, &usage) != pid) throw std::runtime_error("lost " + args[0]);
    run.peakMb = double(usage.ru_maxrss) / 1024.0;
    return run;
}

std::string frameLines(const std::string& frame, int count) {
    std::string text = "[Begin Action 0]\r\n";
    text.reserve(text.size() + std::size_t(count) * (frame.size() + 2));
    for (int i = 0; i < count; ++i) text += frame + "\r\n";
    return text;
}

void writeText(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

QString kfmSprites() {
    const QString file = QStringLiteral(TESSARON_SHARED_DIR "/corpus/kfm/kfm.sff");
    return QFileInfo(file).isFile() ? file : QString();
}

// A stage's backdrop of w x h: bands of colour with a few shapes in them, as
// large as the sprite files of stages hold.
QString writeStageSprites(const QString& path, int w, int h) {
    using namespace tessaron;
    TSFF sff;
    sff.Sprites.push_back(testing::spriteWith(testing::encode(testing::picture8(
        w, h, [](int x, int y) { return 1 + (y / 24 * 7 + ((x / 40 + y / 30) % 5 == 0 ? 3 : 0)) % 250; }, 9))));
    sff.Save(path);
    return path;
}

std::int64_t folderBytes(const QString& path) {
    std::int64_t total = 0;
    for (const QFileInfo& f : QDir(path).entryInfoList(QDir::Files)) total += f.size();
    return total;
}

// Runs `tessaron-cli air VERB AIR SFF 0 OUT` once an iteration and reports
// its peak memory, the time a frame takes and the bytes written to OUT.
void measureAirVerb(benchmark::State& state, const std::string& verb, const QString& air, const QString& sprites,
                    const QString& out, int frames) {
    double peakMb = 0;
    for (auto _ : state) {
        if (verb == "frames") QDir(out).removeRecursively();
        const Run run = runProcess({cli(), "air", verb, air.toStdString(), sprites.toStdString(), "0", out.toStdString()});
        if (run.status != 0) return state.SkipWithError("the command failed");
        peakMb = run.peakMb;
    }
    state.counters["frames"] = frames;
    state.counters["peak_MB"] = peakMb;
    state.counters["output_bytes"] = double(QFileInfo(out).isDir() ? folderBytes(out) : QFileInfo(out).size());
    state.counters["us_per_frame"] = benchmark::Counter(double(frames) * double(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The verb on an action of state.range(0) frames of KFM's portrait 9000,0,
// the worst case of a small AIR file: every frame the same large sprite.
void measurePortraitFrames(benchmark::State& state, const std::string& verb, const QString& outName) {
    const QString sprites = kfmSprites();
    if (sprites.isEmpty()) return state.SkipWithError("the shared corpus is not there");
    const int frames = int(state.range(0));
    QTemporaryDir dir;
    const QString air = dir.filePath("portrait.air");
    writeText(air, frameLines("9000,0, 0,0, 1", frames));
    measureAirVerb(state, verb, air, sprites, dir.filePath(outName), frames);
}

void BM_AirGifOfOneSpriteFrames(benchmark::State& state) { measurePortraitFrames(state, "gif", "portrait.gif"); }
BENCHMARK(BM_AirGifOfOneSpriteFrames)->Arg(25000)->Arg(50000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// `air gif` of 200 frames of one stage backdrop of 1920 x 1920 (an AIR of 3 KB).
void BM_AirGifOfALargeSprite(benchmark::State& state) {
    QTemporaryDir dir;
    const QString sprites = writeStageSprites(dir.filePath("stage.sff"), 1920, 1920);
    const QString air = dir.filePath("stage.air");
    writeText(air, frameLines("0,0, 0,0, 5", 200));
    measureAirVerb(state, "gif", air, sprites, dir.filePath("stage.gif"), 200);
}
BENCHMARK(BM_AirGifOfALargeSprite)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// `air frames`: one PNG a frame.
void BM_AirFramesOfOneSpriteFrames(benchmark::State& state) { measurePortraitFrames(state, "frames", "frames"); }
BENCHMARK(BM_AirFramesOfOneSpriteFrames)->Arg(2000)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
