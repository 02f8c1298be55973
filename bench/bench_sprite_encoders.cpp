// Encoding the indexed sprites of the corpus's SFF v2 files (Kung Fu Man of
// the 1.0 release, its stages, the small v2 samples) on one thread, in
// pixels a second, and the bytes of each stream against the bytes the
// files' own tools stored (counter "vs_stored": against the stored LZ5
// streams for LZ5, the PNG8 ones for PNG8, all stored streams otherwise).
// The PNG encoders' compressed rows are also set against the same rows at
// zlib's highest level (counter "vs_level9"), on the corpus's indexed
// pictures and on true-colour pictures made from the corpus's.
#include "AlphaPictures.h"
#include "Sff2Pictures.h"

#include "core/common/Parallel.h"
#include "core/sprites/PngEncoders.h"
#include "core/sprites/SFF.h"
#include "core/sprites/SpriteDisplay.h"
#include "core/sprites/SpriteEncoding.h"
#include "core/sprites/SpriteEncoders.h"

#include <QPainter>

#include <benchmark/benchmark.h>
#include <zlib.h>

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

// A PNG file's compressed rows (its IDAT chunks' data, in bytes) and those
// rows inflated.
struct PngRows {
    std::size_t compressed = 0;
    Bytes rows;
};
PngRows rowsOf(const Bytes& png) {
    Bytes idat;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = std::size_t(png[at]) << 24 | std::size_t(png[at + 1]) << 16 |
                                   std::size_t(png[at + 2]) << 8 | png[at + 3];
        if (std::equal(png.begin() + long(at) + 4, png.begin() + long(at) + 8, "IDAT"))
            idat.insert(idat.end(), png.begin() + long(at) + 8, png.begin() + long(at + 8 + length));
        at += 12 + length;
    }
    Bytes rows(64 << 20);
    uLongf size = uLongf(rows.size());
    if (uncompress(rows.data(), &size, idat.data(), uLong(idat.size())) != Z_OK) return {};
    rows.resize(size);
    return {idat.size(), std::move(rows)};
}

// The bytes of those rows compressed at zlib's highest level.
std::size_t level9Bytes(const Bytes& rows) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&z, uLong(rows.size())));
    z.next_in = const_cast<Bytef*>(rows.data());
    z.avail_in = uInt(rows.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    const std::size_t bytes = z.total_out;
    deflateEnd(&z);
    return bytes;
}

// Sets "vs_level9": the PNG files' compressed rows against the same rows at level 9.
void setAgainstLevel9(benchmark::State& state, const std::vector<Bytes>& pngs) {
    std::size_t ours = 0, level9 = 0;
    for (const Bytes& png : pngs) {
        const PngRows r = rowsOf(png);
        ours += r.compressed;
        level9 += level9Bytes(r.rows);
    }
    state.counters["vs_level9"] = double(ours) / double(level9);
}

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
    std::vector<Bytes> pngs;
    for (const StoredPicture& p : pictures()) pngs.push_back(encodePng8(p.pixels, p.width, p.height, colours));
    if (!pngs.empty()) setAgainstLevel9(state, pngs);
}

// A sprite of a corpus file as the sprite view shows it, in true colour;
// with `cut`, colour 0 transparent, as the engine draws it.
QImage corpusSprite(const TSFF& sff, std::uint16_t group, std::uint16_t image, bool cut) {
    TSpriteDisplayState state;
    QImage p = ShownSpritePicture(sff, sff.FindSprite(group, image), state);
    if (cut && p.format() == QImage::Format_Indexed8 && p.colorCount() > 0) p.setColor(0, 0);
    return p.convertToFormat(QImage::Format_ARGB32);
}

// True-colour pictures as a high-definition remake of the corpus's 1.0
// Kung Fu Man and its stage would have them, their pixels smoothly scaled
// from the corpus's: 0, the stage's pieces laid out on a screen of 1280 x
// 720; 1, its sky alone over that screen (the smoothest kind); 2, every
// 14th sprite of Kung Fu Man three times its size, with soft edges of
// partial alpha. None without the corpus.
std::vector<QImage> trueColourPictures(int kind) {
    if (!haveCorpus()) return {};
    TSFF sff;
    sff.Load(corpusFile(kind == 2 ? "mugen10/kfm/kfm.sff" : "mugen10/stages/kfm.sff"));
    if (kind == 2) {
        std::vector<QImage> out;
        for (int i = 0; i < sff.count(); i += 14) {
            const TSFFSprite& s = sff.sprite(i);
            const QImage p = corpusSprite(sff, s.Group, s.ImageNo, true);
            if (p.width() >= 8 && p.height() >= 8)
                out.push_back(p.scaled(p.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        return out;
    }
    const QImage sky = corpusSprite(sff, 0, 0, false);
    if (kind == 1) return {sky.scaled(1280, 720, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
    QImage screen(1280, 720, QImage::Format_ARGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, 1280, 347), sky);
    const std::pair<std::uint16_t, std::uint16_t> pieces[] = {{1, 0}, {1, 1}, {11, 0}};
    for (int k = 0; k < 3; ++k) {
        const QImage piece = corpusSprite(sff, pieces[k].first, pieces[k].second, false);
        painter.drawImage(QRect(QPoint(420 * k, 300), piece.size() * 8 / 3), piece);
    }
    painter.drawImage(QRect(0, 560, 1280, 160), corpusSprite(sff, 10, 0, false));
    painter.end();
    return {screen};
}

// Those pictures as PNG32, one after another on one thread: pixels a
// second, the time of one 1280 x 720 screen for kinds 0 and 1, "bytes" of
// all and "vs_level9".
void BM_EncodePng32Corpus(benchmark::State& state) {
    const std::vector<QImage> images = trueColourPictures(int(state.range(0)));
    if (images.empty()) return state.SkipWithError("no true-colour pictures (shared corpus absent)");
    std::vector<Bytes> rgba;
    std::int64_t pixels = 0;
    for (const QImage& image : images) {
        rgba.push_back(rgbaOf(image));
        pixels += std::int64_t(image.width()) * image.height();
    }
    std::vector<Bytes> pngs(images.size());
    for (auto _ : state)
        for (std::size_t i = 0; i < images.size(); ++i)
            pngs[i] = encodePng32(rgba[i], images[i].width(), images[i].height());
    std::size_t bytes = 0;
    for (const Bytes& png : pngs) bytes += png.size();
    state.SetItemsProcessed(state.iterations() * pixels);
    state.SetLabel(std::to_string(images.size()) + " pictures");
    state.counters["bytes"] = double(bytes);
    setAgainstLevel9(state, pngs);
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
BENCHMARK(BM_EncodePng32Corpus)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeLz5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRle8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRle5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePng8)->Unit(benchmark::kMillisecond);
