// The SND tab refreshed on a ten-second 44.1 kHz stereo sample, its
// description and waveform drawn and painted, as every step of the selector
// does; and a palette file opened into the ACT tab's grid and the grid
// painted; and the ACT tab's palette table written out again after an edit of
// one sprite, as every edit of an SFF v2 list does. Each should take well
// under a frame (16 ms).
#include "OffscreenMain.h"
#include "Sff2Builder.h"
#include "app/documents/SoundDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/palettes/ACTTab.h"
#include "app/palettes/TPaletaCor.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/TNoteBook.h"
#include "app/mainwindow/TabIndex.h"
#include "app/sounds/SNDTab.h"
#include "app/sounds/SoundWaveform.h"
#include "core/palettes/PaletteFile.h"

#include "core/common/Bytes.h"
#include "core/common/FileIO.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace tessaron;
using namespace tessaron::app;

namespace {

// Ten seconds of 16-bit stereo at 44.1 kHz: a tone on the left, another on the right.
Bytes tenSecondsOfStereo() {
    constexpr std::uint32_t rate = 44100, frames = rate * 10;
    Bytes wav;
    ByteWriter o(wav);
    auto tag = [&](const char* t) { o.bytes(std::span(reinterpret_cast<const std::uint8_t*>(t), 4)); };
    tag("RIFF");
    o.u32(36 + frames * 4);
    tag("WAVE");
    tag("fmt ");
    o.u32(16);
    o.u16(1);
    o.u16(2);
    o.u32(rate);
    o.u32(rate * 4);
    o.u16(4);
    o.u16(16);
    tag("data");
    o.u32(frames * 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        o.i16(std::int16_t(20000 * std::sin(t * 440 * 6.2832) * std::sin(t * 0.3)));
        o.i16(std::int16_t(12000 * std::sin(t * 660 * 6.2832)));
    }
    return wav;
}

struct Window {
    TForm1 form;
    Window() {
        form.resize(900, 700);
        form.show();
        QApplication::processEvents();
    }
};

void BM_SoundTabRefresh(benchmark::State& state) {
    Window w;
    w.form.NoteBook1()->setCurrentIndex(SNDTabIndex);
    auto* tab = w.form.findChild<SNDTab*>("SNDTab");
    auto* wave = w.form.findChild<SoundWaveform*>("Waveform");
    w.form.workspace().sounds().addSound(0, tenSecondsOfStereo());
    tab->showAt(1);
    if (wave->picture().isNull()) {
        state.SkipWithError("no waveform drawn");
        return;
    }
    for (auto _ : state) {
        tab->SelSomChange();
        wave->repaint();
    }
    state.counters["samples"] = double(44100 * 10 * 2);
}

void BM_OpenPaletteAndPaintTheGrid(benchmark::State& state) {
    QTemporaryDir dir;
    // Two palettes that differ in every entry, opened in turn, so that every cell changes.
    QString files[2];
    for (int k = 0; k < 2; ++k) {
        PaletteBlock p{};
        for (std::size_t i = 0; i < p.size(); ++i) p[i] = std::uint8_t(i * 7 + 100 * k);
        files[k] = dir.filePath(QString("p%1.act").arg(k));
        palette::SaveToFile(p, files[k]);
    }
    Window w;
    auto* tab = w.form.findChild<ACTTab*>("ACTTab");
    int k = 0;
    for (auto _ : state) {
        tab->documentFiles()->open(files[k ^= 1]);
        tab->PaletaCor1()->repaint();
    }
}

// An SFF v2 list of state.range(0) sprites over 16 palette table entries,
// most of them on the first (as a character's sprites are), shown on the
// ACT tab; each step changes one sprite's comment, and the table's rows
// and hints are made again.
void BM_PaletteTableAfterAnEdit(benchmark::State& state) {
    using B = testing::Sff2Builder;
    const int sprites = int(state.range(0));
    B b;
    for (std::uint16_t e = 0; e < 16; ++e) b.palettes.push_back(B::ramp(256, std::uint8_t(e), 1, std::uint16_t(e + 1)));
    for (int i = 0; i < sprites; ++i)
        b.sprites.push_back(B::sprite(Sff2Format::Raw, 2, 2, {1, 2, 3, 4}, std::uint16_t(i % 10 == 0 ? i % 16 : 0),
                                      std::uint16_t(i / 100), std::uint16_t(i % 100)));
    QTemporaryDir dir;
    const QString file = dir.filePath("table.sff");
    writeFileAtomic(file, b.build());
    Window w;
    w.form.NoteBook1()->setCurrentIndex(ACTTabIndex);
    SpriteDocument& doc = w.form.workspace().sprites();
    doc.load(file);
    auto* table = w.form.findChild<QListWidget*>("PaletteTable");
    if (table->count() != 16) {
        state.SkipWithError("no palette table shown");
        return;
    }
    int k = 0;
    for (auto _ : state) doc.setComment(1, (k ^= 1) ? "a" : "b");
    state.counters["sprites"] = sprites;
}

}  // namespace

BENCHMARK(BM_SoundTabRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPaletteAndPaintTheGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaletteTableAfterAnEdit)->Arg(300)->Arg(5000)->Unit(benchmark::kMillisecond);

TESSARON_OFFSCREEN_BENCHMARK_MAIN()
