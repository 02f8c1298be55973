#include "core/animations/GifChanges.h"

#include <climits>
#include <cstring>

namespace tessaron {

namespace {

using Shown = GifChanges::Shown;
using Screen = GifChanges::Screen;
using Disposal = GifFileWriter::Disposal;

QRect opaqueBounds(const QImage& picture, QPoint at) {
    int left = picture.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.constScanLine(y);
        int first = 0;
        while (first < picture.width() && row[first] == 0) ++first;
        if (first == picture.width()) continue;
        int last = picture.width() - 1;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    if (top < 0) return {};
    return QRect(QPoint(left, top) + at, QPoint(right, bottom) + at);
}

// QRect::contains, where the compiler sees it: it is asked for every pixel.
bool inside(const QRect& r, int x, int y) { return x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom(); }

// A growing rectangle of pixels.
struct Bounds {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    void add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    QRect rect() const { return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)); }
};

// One screen row of a frame's picture: its indices and colours.
struct Row {
    const Shown* shown = nullptr;
    const uchar* pixels = nullptr;
    int holeLeft = 1, holeRight = 0;  // the hole's columns in this row, if any

    Row(const Screen& s, int y) {
        if (!s.shown || y < s.shown->rect.top() || y > s.shown->rect.bottom()) return;
        shown = s.shown;
        pixels = shown->picture.constScanLine(y - shown->rect.top());
        if (y >= s.hole.top() && y <= s.hole.bottom()) {
            holeLeft = s.hole.left();
            holeRight = s.hole.right();
        }
    }
    std::uint8_t index(int x) const {
        if (!pixels || x < shown->rect.left() || x > shown->rect.right() || (x >= holeLeft && x <= holeRight)) return 0;
        return pixels[x - shown->rect.left()];
    }
    QRgb colour(int x) const { return pixels ? shown->argb[index(x)] : 0; }
};

bool samePicture(const Shown& a, const Shown& b) {
    if (a.rect != b.rect || a.argb != b.argb) return false;
    if (a.picture.cacheKey() == b.picture.cacheKey()) return true;
    const auto width = std::size_t(a.rect.width());
    for (int y = 0; y < a.rect.height(); ++y)
        if (std::memcmp(a.picture.constScanLine(y), b.picture.constScanLine(y), width) != 0) return false;
    return true;
}

// What the next frame must draw over the screen: the rectangle of the
// pixels that differ, or not possible when the screen holds a pixel that the
// next frame leaves transparent.
struct Change {
    bool possible = true;
    QRect rect;
};

Change changeBetween(const Screen& screen, const Shown& next) {
    const QRect shownArea = screen.shown ? screen.shown->opaque : QRect();
    if (shownArea.isEmpty()) return {true, next.opaque};
    if (screen.hole.isEmpty()) {
        // The bounds are tight: a side of them outside the next picture has an opaque pixel there.
        if (!next.rect.contains(shownArea)) return {false, {}};
        if (samePicture(*screen.shown, next)) return {true, {}};
    }
    const Screen nextScreen{&next, {}};
    Bounds changed;
    // Where the screen may show something, then where only the next frame does.
    for (int y = shownArea.top(); y <= shownArea.bottom(); ++y) {
        const Row before(screen, y), after(nextScreen, y);
        for (int x = shownArea.left(); x <= shownArea.right(); ++x) {
            const QRgb b = before.colour(x), t = after.colour(x);
            if (b == t) continue;
            if (t == 0) return {false, {}};
            changed.add(x, y);
        }
    }
    for (int y = next.opaque.top(); y <= next.opaque.bottom(); ++y) {
        const Row after(nextScreen, y);
        for (int x = next.opaque.left(); x <= next.opaque.right(); ++x)
            if (!inside(shownArea, x, y) && after.index(x) != 0) changed.add(x, y);
    }
    return {true, changed.rect()};
}

// The hole to clear in the frame's picture so that the next frame can show:
// the rectangle the frame covers and its pixels that the next leaves transparent.
QRect holeFor(const Shown& current, const QRect& covered, const Shown& next) {
    Bounds hole;
    if (!covered.isEmpty()) {
        hole.add(covered.left(), covered.top());
        hole.add(covered.right(), covered.bottom());
    }
    const Screen mine{&current, {}}, theirs{&next, {}};
    for (int y = current.opaque.top(); y <= current.opaque.bottom(); ++y) {
        const Row r(mine, y), n(theirs, y);
        for (int x = current.opaque.left(); x <= current.opaque.right(); ++x)
            if (r.index(x) != 0 && n.index(x) == 0 && !inside(covered, x, y)) hole.add(x, y);
    }
    return hole.rect();
}

std::int64_t area(const QRect& r) { return r.isEmpty() ? 0 : std::int64_t(r.width()) * r.height(); }

}  // namespace

GifChanges::GifChanges(Sink sink) : sink_(std::move(sink)) {}

GifChanges::Shown GifChanges::shownOf(const QImage& picture, QPoint position, std::uint16_t delay) const {
    Shown s;
    s.delay = delay;
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return s;
    s.picture = picture.format() == QImage::Format_Indexed8 ? picture : picture.convertToFormat(QImage::Format_Indexed8);
    s.rect = QRect(position, s.picture.size());
    s.argb = ScreenColours(s.picture);
    // The same picture again (shared, as a cache hands it out) is measured once.
    const Shown* same = pending_ && pending_->picture.cacheKey() == s.picture.cacheKey() && pending_->argb == s.argb
                            ? &*pending_
                            : nullptr;
    if (same) {
        s.opaque = same->opaque.translated(position - same->rect.topLeft());
        s.counts = same->counts;
    } else {
        s.opaque = opaqueBounds(s.picture, position);
        s.counts = IndexCounts(s.picture);
    }
    return s;
}

const GifChanges::Shown& GifChanges::add(const QImage& picture, QPoint position, std::uint16_t delay) {
    Shown next = shownOf(picture, position, delay);
    if (!pending_) {
        pendingChange_ = next.opaque;
        return pending_.emplace(std::move(next));
    }
    // The same picture again only lengthens the one shown. A delay of 0 stays
    // a frame of its own: viewers show such frames for a time of their choosing.
    const bool same = pending_->rect.isEmpty() ? next.rect.isEmpty() : samePicture(*pending_, next);
    if (same && pending_->delay > 0 && delay > 0 && pending_->delay + delay <= 0xffff) {
        pending_->delay = std::uint16_t(pending_->delay + delay);
        return *pending_;
    }
    decidePending(&next);
    return pending_.emplace(std::move(next));
}

void GifChanges::finish() {
    if (pending_) decidePending(nullptr);
    pending_.reset();
    before_.reset();
    pixels_ = {};
}

void GifChanges::decidePending(const Shown* next) {
    const Shown& current = *pending_;
    const Screen before{before_ ? &*before_ : nullptr, beforeHole_};

    // The screens the next frame may find, each with what it costs to draw
    // on. After the last, nothing: a viewer starts the loop on a clear screen.
    Disposal disposal = Disposal::Keep;
    Change change;
    QRect rect = pendingChange_;
    if (next) {
        disposal = Disposal::RestorePrevious;
        change = changeBetween(before, *next);
        std::int64_t cost = change.possible ? area(change.rect) : INT64_MAX;
        const Change kept = changeBetween({&current, {}}, *next);
        if (kept.possible && area(kept.rect) <= cost) {
            disposal = Disposal::Keep;
            change = kept;
            cost = area(kept.rect);
        }
        // Nothing to draw cannot be bettered; a hole is sought only otherwise.
        const QRect hole = cost > 0 ? holeFor(current, pendingChange_, *next) : QRect();
        if (!hole.isEmpty()) {
            const Change cleared = changeBetween({&current, hole}, *next);
            const std::int64_t clearCost = area(cleared.rect) + area(hole) - area(pendingChange_);
            if (cleared.possible && clearCost < cost) {
                disposal = Disposal::Clear;
                change = cleared;
                rect = hole;
            }
        }
    }

    // An image covers one pixel at least; nothing changes there.
    if (rect.isEmpty()) rect = QRect(0, 0, 1, 1);
    pixels_.resize(std::size_t(rect.width()) * std::size_t(rect.height()));
    std::uint8_t* out = pixels_.data();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const Row screen(before, y), mine({&current, {}}, y);
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const std::uint8_t i = mine.index(x);
            // The screen already shows that colour: left transparent.
            *out++ = current.argb[i] == screen.colour(x) ? 0 : i;
        }
    }
    sink_({rect, disposal, current.delay, &current, pixels_});

    if (disposal == Disposal::Keep || disposal == Disposal::Clear) {
        before_ = current;
        beforeHole_ = disposal == Disposal::Clear ? rect : QRect();
    }
    pendingChange_ = change.rect;
}

}  // namespace tessaron
