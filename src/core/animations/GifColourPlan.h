#pragma once

#include "core/animations/GifChanges.h"
#include "core/animations/GifColours.h"

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace tessaron {

// The global colour table of a GIF, planned in a pass over its frames before
// the file is written: the frames are given as the GifFrameStream will be
// given them, and made into the same images (GifChanges).
//
// The table holds every colour any frame shows when they are 255 or fewer
// (so that no frame needs a table of its own), otherwise the colours shown
// with the palette most frames have. Only colours that are shown count, so
// that the table, and the codes that index it, are no larger than the frames
// need. They are ordered by the colours the images written with the table
// draw (an image draws only what changes), so that as many of them as can
// use only the first entries, and so the fewest bits a pixel: the colour
// that the fewest images draw goes last, the images that draw it are then
// set aside, and so on.
//
// Memory: that of GifChanges (three pictures), and the colours of each
// distinct palette, picture and set of colours an image draws.
class GifColourPlan {
public:
    GifColourPlan();

    // The next frame: an indexed picture (or null: nothing shown) at its
    // position, for delay hundredths of a second.
    void add(const QImage& picture, QPoint position, std::uint16_t delay);

    // After the last frame; the plan takes no more frames.
    GifColourTable global();

private:
    void addFrame(const GifChanges::Shown& frame);
    void addImage(const GifChanges::Image& image);
    std::vector<int> idsOf(const std::array<QRgb, 256>& screenColours, const GifColourUse& counts);

    std::vector<QRgb> colours_;  // every colour shown, in the order they came
    std::unordered_map<QRgb, int> ids_;
    struct Palette {
        std::size_t frames = 0;
        std::size_t first = 0;
        std::vector<bool> shown;  // by colour
    };
    std::map<std::array<QRgb, 256>, Palette> palettes_;
    // By the colours of a frame's whole picture (which decide the table it is
    // written with): the sets of colours its images draw, and how many do.
    std::map<std::vector<int>, std::map<std::vector<int>, std::uint64_t>> drawn_;
    GifChanges changes_;
};

}  // namespace tessaron
