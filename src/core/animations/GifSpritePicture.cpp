/*
 * Reduces a sprite to indexed pixels that are either transparent (index 0) or opaque. Indexed
 * input keeps its layout and has only its table and some indices rewritten. Other input is
 * flattened over the workspace colour, its distinct colours are counted and median cut groups them
 * into boxes, each of which becomes one table entry. The grouping reorders the colour list in
 * place, so boxes are ranges of that one list and mean something only together with it.
 */
#include "core/animations/GifSpritePicture.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tessaron {

namespace {

// The colour seen where `colour` is drawn over the opaque `under`, as
// QPainter blends a colour that is not premultiplied.
QRgb over(QRgb colour, QRgb under) {
    const int a = qAlpha(colour);
    if (a == 255) return colour | 0xFF000000u;
    // Adding 127 before the division rounds to the nearest: 10 over 0 at alpha 200 gives 2127 /
    // 255 = 8, where plain truncation of 2000 / 255 would give 7.
    auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(colour), qRed(under)), mix(qGreen(colour), qGreen(under)), mix(qBlue(colour), qBlue(under)));
}

QImage indexed(const QImage& picture, QRgb workspace) {
    QList<QRgb> colours = picture.colorTable();
    bool opaque = true;
    for (QRgb c : colours) opaque = opaque && qAlpha(c) == 255;
    // An empty table passes as opaque too.
    if (opaque) return picture;
    // Starts as the identity over all 256 byte values, so that an index past the end of the table
    // is looked up within bounds and stays as it is.
    std::vector<std::uint8_t> moved(256);
    for (int i = 0; i < 256; ++i) moved[std::size_t(i)] = std::uint8_t(i);
    for (qsizetype k = 0; k < colours.size(); ++k) {
        if (qAlpha(colours[k]) == 0) moved[std::size_t(k)] = 0;
        colours[k] = over(colours[k], workspace);
    }
    QImage out = picture.copy();
    out.setColorTable(colours);
    for (int y = 0; y < out.height(); ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x) row[x] = moved[row[x]];
    }
    return out;
}

struct Counted {
    QRgb colour;
    std::uint64_t count;
};

int channel(QRgb c, int which) { return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c); }

// A range of the colours being cut, with the widest range of one channel
// among them.
struct Box {
    // Half-open: last is one past the final colour.
    std::size_t first = 0, last = 0;
    int range = 0, along = 0;
};

Box boxOf(const std::vector<Counted>& colours, std::size_t first, std::size_t last) {
    // Starting at -1 tells the cases apart: an empty range stays at -1, a single colour gets 0. On
    // a tie the earlier channel wins, red before green before blue.
    Box box{first, last, -1, 0};
    for (int ch = 0; ch < 3; ++ch) {
        int lo = 255, hi = 0;
        for (std::size_t i = first; i < last; ++i) {
            lo = std::min(lo, channel(colours[i].colour, ch));
            hi = std::max(hi, channel(colours[i].colour, ch));
        }
        if (hi - lo > box.range) {
            box.range = hi - lo;
            box.along = ch;
        }
    }
    return box;
}

// Median cut of the colours into at most `boxes` boxes, reordering them.
std::vector<Box> medianCut(std::vector<Counted>& colours, std::size_t boxes) {
    std::vector<Box> cut{boxOf(colours, 0, colours.size())};
    while (cut.size() < boxes) {
        const auto chosen = std::max_element(cut.begin(), cut.end(), [](const Box& a, const Box& b) { return a.range < b.range; });
        // The colours are distinct, so a box of range 0 holds just one and cannot be split. A box
        // that passes has at least two. With 255 colours or fewer every colour thus ends in a box
        // of its own.
        if (chosen->range <= 0) break;
        // A copy, because the chosen element is overwritten below while box.last is still needed.
        const Box box = *chosen;
        const int along = box.along;
        std::sort(colours.begin() + std::ptrdiff_t(box.first), colours.begin() + std::ptrdiff_t(box.last),
                  [along](const Counted& a, const Counted& b) { return channel(a.colour, along) < channel(b.colour, along); });
        std::uint64_t total = 0;
        for (std::size_t i = box.first; i < box.last; ++i) total += colours[i].count;
        std::size_t split = box.first + 1;
        // Stops once the left part holds half the pixels: counts 2, 3, 4, 1, 1 (total 11) split
        // after the third, where 2 * 9 reaches 11. The bound at last - 1 leaves the right part at
        // least one colour, as with counts 1, 1, 8.
        for (std::uint64_t seen = colours[box.first].count; split < box.last - 1 && 2 * seen < total; ++split)
            seen += colours[split].count;
        *chosen = boxOf(colours, box.first, split);
        cut.push_back(boxOf(colours, split, box.last));
    }
    return cut;
}

QImage trueColour(const QImage& picture, QRgb workspace) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    // The colours seen, in the order they come; 0 for a transparent pixel.
    std::vector<QRgb> seen(std::size_t(w) * std::size_t(h));
    std::unordered_map<QRgb, std::uint64_t> counts;
    std::vector<QRgb> order;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // 0 can stand for transparent because over() returns alpha 255 for whatever it blends,
            // so opaque black is 0xFF000000.
            const QRgb c = qAlpha(row[x]) == 0 ? 0 : over(row[x], workspace);
            seen[std::size_t(y) * std::size_t(w) + std::size_t(x)] = c;
            if (c == 0) continue;
            // The map has no defined iteration order; this list makes the order of the colours
            // depend on the pixels alone.
            if (counts[c]++ == 0) order.push_back(c);
        }
    }
    std::vector<Counted> colours;
    colours.reserve(order.size());
    for (QRgb c : order) colours.push_back({c, counts[c]});
    std::unordered_map<QRgb, std::uint8_t> index;
    QList<QRgb> table{qRgb(0, 0, 0)};
    for (const Box& box : medianCut(colours, 255)) {
        // A picture with no visible pixel yields one empty box, which would divide by n = 0 below.
        if (box.first == box.last) continue;
        std::uint64_t n = 0, r = 0, g = 0, b = 0;
        for (std::size_t i = box.first; i < box.last; ++i) {
            const Counted& c = colours[i];
            n += c.count;
            r += c.count * std::uint64_t(qRed(c.colour));
            g += c.count * std::uint64_t(qGreen(c.colour));
            b += c.count * std::uint64_t(qBlue(c.colour));
            // The size before the push below is the index this box's entry will get: 1 for the
            // first box, 255 at most, which still fits a byte.
            index[c.colour] = std::uint8_t(table.size());
        }
        // The mean weighted by pixels, rounded to the nearest. A box of one colour gives back
        // exactly that colour.
        table.push_back(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
    }
    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < h; ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const QRgb c = seen[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            row[x] = c == 0 ? 0 : index[c];
        }
    }
    return out;
}

}  // namespace

QImage GifSpritePicture(const QImage& picture, QRgb workspace) {
    if (picture.isNull()) return picture;
    if (picture.format() == QImage::Format_Indexed8) return indexed(picture, workspace);
    return trueColour(picture, workspace);
}

}  // namespace tessaron
