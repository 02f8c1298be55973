#pragma once

// What a viewer shows of a GIF, read with giflib's decoder apart from the
// writer: the screen after each image is drawn over what the images before
// it left (their disposal honoured: 1 keeps, 2 clears the image's rectangle,
// 3 restores what was there before it), pixels of the transparent index left
// as they were, each for its delay. Screens are ARGB, 0 where nothing shows.

#include "core/common/Bytes.h"

#include <gif_lib.h>

#include <QImage>
#include <QRect>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace tessaron::testing {

struct GifScreen {
    QImage screen;  // Format_ARGB32
    int delay = 0;  // hundredths of a second
    bool operator==(const GifScreen&) const = default;
};

// A screen for a time: consecutive screens alike, neither for no time, are
// one for the sum of their times (delay 0 is the viewer's own time).
inline void appendShown(std::vector<GifScreen>& timeline, GifScreen s) {
    if (!timeline.empty() && timeline.back().screen == s.screen && timeline.back().delay > 0 && s.delay > 0)
        timeline.back().delay += s.delay;
    else
        timeline.push_back(std::move(s));
}

struct GifScreens {
    std::vector<QImage> shown;       // after each image
    std::vector<GifScreen> timeline;  // what shows for how long
};

inline GifScreens readGifScreens(const Bytes& bytes) {
    struct Source {
        const Bytes* bytes;
        std::size_t at = 0;
    } source{&bytes};
    auto read = [](GifFileType* g, GifByteType* into, int n) {
        auto* s = static_cast<Source*>(g->UserData);
        const int k = int(std::min<std::size_t>(std::size_t(n), s->bytes->size() - s->at));
        std::memcpy(into, s->bytes->data() + s->at, std::size_t(k));
        s->at += std::size_t(k);
        return k;
    };
    int error = 0;
    GifFileType* g = DGifOpen(&source, read, &error);
    if (!g) throw std::runtime_error("DGifOpen failed");
    if (DGifSlurp(g) != GIF_OK) {
        DGifCloseFile(g, &error);
        throw std::runtime_error("DGifSlurp failed");
    }
    GifScreens out;
    QImage screen(g->SWidth, g->SHeight, QImage::Format_ARGB32);
    screen.fill(0);
    for (int i = 0; i < g->ImageCount; ++i) {
        const SavedImage& s = g->SavedImages[i];
        GraphicsControlBlock gcb{};
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(g, i, &gcb);
        const ColorMapObject* map = s.ImageDesc.ColorMap ? s.ImageDesc.ColorMap : g->SColorMap;
        const QRect rect(s.ImageDesc.Left, s.ImageDesc.Top, s.ImageDesc.Width, s.ImageDesc.Height);
        if (!QRect(0, 0, g->SWidth, g->SHeight).contains(rect)) throw std::runtime_error("image off the screen");
        const QImage before = screen.copy();
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x) {
                const int index = s.RasterBits[std::size_t(y) * std::size_t(rect.width()) + std::size_t(x)];
                if (index == gcb.TransparentColor) continue;
                if (!map || index >= map->ColorCount) throw std::runtime_error("index outside the colour table");
                const GifColorType c = map->Colors[index];
                screen.setPixel(rect.x() + x, rect.y() + y, qRgb(c.Red, c.Green, c.Blue));
            }
        out.shown.push_back(screen.copy());
        appendShown(out.timeline, {screen.copy(), gcb.DelayTime});
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x) screen.setPixel(x, y, 0);
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
            screen = before;
        }
    }
    DGifCloseFile(g, &error);
    return out;
}

// A screen of that size showing the indexed picture at its place alone,
// colour 0 transparent.
inline QImage screenShowing(QSize size, const QImage& picture, QPoint at) {
    QImage screen(size, QImage::Format_ARGB32);
    screen.fill(0);
    if (picture.isNull()) return screen;
    const QImage indexed = picture.format() == QImage::Format_Indexed8 ? picture : picture.convertToFormat(QImage::Format_Indexed8);
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) {
            const int index = indexed.pixelIndex(x, y);
            if (index == 0) continue;
            const QRgb c = index < indexed.colorCount() ? indexed.color(index) : qRgb(0, 0, 0);
            screen.setPixel(at.x() + x, at.y() + y, qRgb(qRed(c), qGreen(c), qBlue(c)));
        }
    return screen;
}

inline QImage emptyScreen(QSize size) { return screenShowing(size, QImage(), {}); }

// What shows for how long when each picture shows alone at its place for its delay.
struct Shown {
    QImage picture;  // indexed, or null
    QPoint at;
    int delay = 0;
};
inline std::vector<GifScreen> timelineShowing(QSize size, const std::vector<Shown>& frames) {
    std::vector<GifScreen> out;
    for (const Shown& f : frames) appendShown(out, {screenShowing(size, f.picture, f.at), f.delay});
    return out;
}

}  // namespace tessaron::testing
