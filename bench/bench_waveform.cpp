// The sound tab's waveform of a long sample: ten seconds of 44.1 kHz stereo
// 16-bit sound summarized to a 200-pixel column strip and drawn. The tab
// redraws it on every refresh, so all of it must fit well within a frame.
#include "core/common/Bytes.h"
#include "core/sounds/Waveform.h"
#include "core/sounds/WaveformImage.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace tessaron;

constexpr std::uint32_t kRate = 44100;
constexpr std::uint32_t kFrames = kRate * 10;
constexpr int kWidth = 200;
constexpr int kHeight = 100;

Bytes tenSecondsStereo() {
    Bytes out;
    ByteWriter o(out);
    auto tag = [&](const char* t) { o.bytes(std::span(reinterpret_cast<const std::uint8_t*>(t), 4)); };
    const std::uint32_t dataBytes = kFrames * 4;
    out.reserve(44 + dataBytes);
    tag("RIFF");
    o.u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    o.u32(16);
    o.u16(1);
    o.u16(2);
    o.u32(kRate);
    o.u32(kRate * 4);
    o.u16(4);
    o.u16(16);
    tag("data");
    o.u32(dataBytes);
    std::size_t at = out.size();
    out.resize(at + dataBytes);
    auto put = [&](double v) {
        const auto u = std::uint16_t(std::int16_t(v));
        out[at++] = std::uint8_t(u);
        out[at++] = std::uint8_t(u >> 8);
    };
    std::uint32_t noise = 1;
    for (std::uint32_t f = 0; f < kFrames; ++f) {
        const double t = double(f) / kRate;
        const double envelope = 1.0 - double(f) / kFrames;
        noise = noise * 1664525u + 1013904223u;
        put(20000 * envelope * std::sin(2 * M_PI * 440 * t));
        put(12000 * std::sin(2 * M_PI * 97 * t) + int(noise >> 20) - 2048);
    }
    return out;
}

const Bytes& sample() {
    static const Bytes s = tenSecondsStereo();
    return s;
}

void BM_WaveformSummary(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SummarizeWaveform(sample(), kWidth));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(sample().size()));
}

void BM_WaveformDraw(benchmark::State& state) {
    const Waveform w = *SummarizeWaveform(sample(), kWidth);
    for (auto _ : state) benchmark::DoNotOptimize(DrawWaveform(w, kHeight));
}

// What the tab calls: both steps.
void BM_WaveformImage(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WaveformImage(sample(), QSize(kWidth, kHeight)));
}

BENCHMARK(BM_WaveformSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaveformDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaveformImage)->Unit(benchmark::kMillisecond);

}  // namespace
