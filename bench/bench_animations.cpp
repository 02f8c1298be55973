// Reading and writing a large animation file, made of blocks like those of a
// real character: boxes, flips, colour effects, loop marks and comments.
#include "core/animations/ActionGif.h"
#include "core/animations/Air.h"
#include "core/animations/FrameDrawing.h"
#include "core/animations/GifColourOrder.h"
#include "core/animations/GifSpritePicture.h"
#include "core/animations/Playback.h"
#include "core/sprites/PCXEncoder.h"

#include "core/common/FileIO.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <memory>
#include <random>
#include <string>

namespace {

std::string airOfSize(std::size_t bytes) {
    std::string text = "; Animation data\r\n\r\n";
    for (int n = 0; text.size() < bytes; ++n) {
        const std::string num = std::to_string(n);
        text += ";---------------------------------------------------------------\r\n; Action " + num +
                "\r\n[Begin Action " + num + "]\r\nClsn2Default: 2\r\n Clsn2[0] = -13,  0, 16,-79\r\n"
                " Clsn2[1] =   5,-79, -7,-93\r\n";
        for (int f = 0; f < 8; ++f) {
            const std::string frame = num + "," + std::to_string(f) + ", 0,0, ";
            if (f == 2) text += "Clsn1: 1\r\n Clsn1[0] =  16,-80, 61,-71\r\nClsn2: 3\r\n"
                                " Clsn2[0] =  19,  0,-10,-80\r\n Clsn2[1] =   6,-94, 18,-78\r\n"
                                " Clsn2[2] =  19,-80, 61,-71\r\n";
            if (f == 4) text += "Loopstart\r\n";
            text += frame + (f % 3 == 0 ? "4, H\r\n" : f % 3 == 1 ? "7\r\n" : "2, ,A ; spark\r\n");
        }
        text += "\r\n";
    }
    return text;
}

void BM_ReadAir(benchmark::State& state) {
    const std::string text = airOfSize(std::size_t(state.range(0)) << 20);
    for (auto _ : state) {
        tessaron::TAIR air;
        air.LoadFromText(text);
        benchmark::DoNotOptimize(air.Actions.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_WriteAir(benchmark::State& state) {
    tessaron::TAIR air;
    air.LoadFromText(airOfSize(std::size_t(state.range(0)) << 20));
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string out = air.SaveToText();
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}

// The round trip of a save (read, then write) on the largest AIR file of the
// shared corpus, a character made for the engine's 1.1 release.
void BM_AirRoundTripCorpus(benchmark::State& state) {
    const QString file = QStringLiteral(TESSARON_SHARED_DIR "/corpus/modern/Anko Mitarashi/AnkoMitarashi.air");
    if (!QFileInfo(file).isFile()) {
        state.SkipWithError("the shared corpus is not there");
        return;
    }
    const std::string text = tessaron::readWholeTextFile(file);
    for (auto _ : state) {
        tessaron::TAIR air;
        air.LoadFromText(text);
        const std::string out = air.SaveToText();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

// A character's action: frames frames of w x h sprites of their own (an
// oval figure on colour 0), each with its offset, every third one mirrored.
struct SampleAction {
    tessaron::TSFF sff;
    tessaron::TAIRAction action;
};

SampleAction sampleAction(int frames, int w, int h) {
    SampleAction out;
    for (int n = 0; n < frames; ++n) {
        tessaron::TImage img;
        img.allocate(w, h, 8);
        for (int i = 0; i < 256; ++i) img.setColor(i, std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(n));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int dx = 2 * x - w, dy = 2 * y - h;
                if (dx * dx * h * h + dy * dy * w * w < w * w * h * h) img.line(y)[x] = std::uint8_t(1 + (x * 7 + y * 3 + n) % 250);
            }
        tessaron::TPCXEncoder e;
        e.Encode(img);
        auto s = std::make_unique<tessaron::TSFFSprite>();
        s->PcxData = e.Output;
        s->Group = 0;
        s->ImageNo = std::uint16_t(n);
        s->AxisX = std::int16_t(w / 2);
        s->AxisY = std::int16_t(h);
        out.sff.Sprites.push_back(std::move(s));
        tessaron::TAIRFrame f;
        f.Group = 0;
        f.Image = n;
        f.X = std::int16_t(n % 7 * 3);
        f.Y = std::int16_t(-(n % 5));
        f.Time = 1 + n % 6;
        if (n % 3 == 0) f.Flip = "H";
        out.action.Frames.push_back(f);
    }
    return out;
}

// The GIF of an action of 32 frames of 100 x 110, composed and encoded.
void BM_ActionGif(benchmark::State& state) {
    const SampleAction s = sampleAction(32, 100, 110);
    std::size_t size = 0;
    for (auto _ : state) {
        tessaron::TSpriteDisplayState display;
        TakeOpeningPalette(s.sff, display);
        const tessaron::Bytes gif = tessaron::ActionGif(s.action, s.sff, display);
        size = gif.size();
        benchmark::DoNotOptimize(gif.data());
    }
    state.counters["gif_bytes"] = double(size);
}

// The core's part of one playback tick: the next frame, its sprite decoded,
// mirrored and placed (the window then draws it with its boxes).
void BM_PlaybackTickPicture(benchmark::State& state) {
    const SampleAction s = sampleAction(8, int(state.range(0)), int(state.range(1)));
    tessaron::TSpriteDisplayState display;
    TakeOpeningPalette(s.sff, display);
    int shown = 0, loopStart = 0;
    for (auto _ : state) {
        const auto step = tessaron::PlaybackTick(s.action, shown, loopStart);
        shown = step->frame;
        loopStart = step->loopStart;
        const auto picture = tessaron::ShowFramePicture(s.action.Frames[std::size_t(shown)], s.sff, display, {200, 150});
        benchmark::DoNotOptimize(picture.picture.constBits());
    }
}

// A frame of the engine's 1.1 drawn as the view and the GIF draw it: the
// sprite scaled by 1.5 and 0.75 and turned by 30 degrees about its axis.
void BM_DrawSpriteTurned(benchmark::State& state) {
    const SampleAction s = sampleAction(1, int(state.range(0)), int(state.range(1)));
    tessaron::TSpriteDisplayState display;
    TakeOpeningPalette(s.sff, display);
    const QImage sprite = tessaron::ShowFramePicture(s.action.Frames[0], s.sff, display, {}).picture;
    tessaron::FrameDrawing drawing;
    drawing.xScale = 1.5;
    drawing.yScale = 0.75;
    drawing.angle = 30;
    const QPoint axis(sprite.width() / 2, sprite.height());
    for (auto _ : state) {
        const tessaron::DrawnSprite drawn = tessaron::DrawSprite(sprite, axis, drawing);
        benchmark::DoNotOptimize(drawn.picture.constBits());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * sprite.width() * sprite.height());
}

// The order of a full global table for that many distinct sets of colours
// that images draw, each of 2 to 80 of the 255 colours: the most of them an
// action's GIF could give before its images are valued alone.
void BM_GifColourOrder(benchmark::State& state) {
    std::mt19937 random(23);
    std::vector<tessaron::GifDrawnColours> drawn(std::size_t(state.range(0)));
    for (tessaron::GifDrawnColours& d : drawn) {
        const int first = int(random() % 255), size = 2 + int(random() % 79);
        for (int c = first; c < first + size; ++c) d.colours.set(std::size_t(c % 255));
        d.codes = 50 + random() % 2000;
    }
    for (auto _ : state) benchmark::DoNotOptimize(tessaron::GifColourOrder(255, drawn).data());
}

// A true-colour sprite made ready for a GIF (GifSpritePicture) once, as the
// GIF of an action does for each sprite it shows: w x h of a figure on a
// clear background, its edges partly transparent, its colours smooth
// gradients (tens of thousands of them, cut to 255).
void BM_GifSpritePicture(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    QImage picture(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x - w / 2.0) / (w / 2.5), dy = (y - h / 2.0) / (h / 2.5), d = dx * dx + dy * dy;
            const int alpha = d < 0.9 ? 255 : d < 1.0 ? int(255 * (1.0 - d) * 10) : 0;
            picture.setPixel(x, y, qRgba(x * 255 / w, y * 255 / h, (x + y) * 127 / (w + h) + 64, alpha));
        }
    for (auto _ : state) benchmark::DoNotOptimize(tessaron::GifSpritePicture(picture, 0xFFC0C0C0).bits());
    state.counters["Mpx/s"] = benchmark::Counter(double(state.iterations()) * w * h / 1e6, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_GifSpritePicture)->Args({320, 240})->Args({1280, 720})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSpriteTurned)->Args({100, 110})->Args({640, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActionGif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifColourOrder)->Arg(32)->Arg(512)->Arg(513)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackTickPicture)->Args({100, 110})->Args({640, 480})->Unit(benchmark::kMicrosecond);

// 5 MB is the measure; 1 and 20 MB show that the time grows with the size alone.
BENCHMARK(BM_ReadAir)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAir)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirRoundTripCorpus)->Unit(benchmark::kMicrosecond);
