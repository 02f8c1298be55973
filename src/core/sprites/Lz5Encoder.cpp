#include "core/sprites/PixelRuns.h"
#include "core/sprites/SpriteEncoders.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace tessaron {

namespace {

// The packets of the stream (decodeLz5 in SpriteCodecs.cpp tells them):
// a run of 1 to 7 pixels takes 1 byte, one of 8 to 263 takes 2; a short
// copy of 2 to 64 pixels from at most 256 back takes 2 bytes, or 1 when it
// is the fourth of its kind since the last one that took 1; a long copy of
// 3 to 258 pixels from at most 1024 back takes 3.
constexpr std::size_t kWindow = 1024;
constexpr std::size_t kShortReach = 256;
constexpr std::size_t kShortCopyMax = 64;
constexpr std::size_t kLongCopyMax = 258;
constexpr std::size_t kShortRunMax = 7;
constexpr std::size_t kRunMax = 263;

// What each packet takes, in quarters of a byte: short copies are priced at
// what four of them take, 7 bytes.
constexpr unsigned kRunQuarters = 4, kLongRunQuarters = 8, kShortCopyQuarters = 7, kLongCopyQuarters = 12;

// How many earlier places with the same three pixels are tried after the
// distances of the last copies: the more, the smaller the stream and the
// slower the encoder (4 and 4: about 100 million pixels a second of the
// corpus's sprites, 9 % more bytes than the files' own tools wrote; 8
// and 8 save 1 % at about half the speed).
constexpr int kChainDepth = 4;
// Of a run, only the last places are remembered for later copies: the ones
// a copy that also holds the pixels after the run can start from.
constexpr std::size_t kRunTail = 16;
// The distances of that many of the last copies are tried first.
constexpr std::size_t kRecent = 4;
// A copy shorter than this is set against one starting a pixel later.
constexpr std::size_t kLazyBelow = 16;

// Where each key of three pixels (5 bits each) was last seen, and before
// that, for the places of the last 1024 pixels. Places are stored as stamps,
// base + place, so that a new picture starts with nothing seen without
// clearing the tables: a stamp below base is of an earlier picture.
struct MatchTables {
    std::array<std::uint32_t, 1u << 15> head{};
    std::array<std::uint32_t, kWindow> previous{};
    std::array<std::uint32_t, 1u << 10> pairs{};  // the last place of each two pixels
    std::uint32_t base = 1;

    void startPicture(std::size_t pixels) {
        if (pixels + 2 > std::numeric_limits<std::uint32_t>::max() - base) {
            head.fill(0);
            pairs.fill(0);
            previous.fill(0);
            base = 1;
        }
    }
    void endPicture(std::size_t pixels) { base += std::uint32_t(pixels + 1); }
};

MatchTables& tablesOfThisThread() {
    thread_local std::unique_ptr<MatchTables> tables = std::make_unique<MatchTables>();
    return *tables;
}

// A copy found: its length and distance, and the bytes it takes.
struct Copy {
    std::size_t length = 0;
    std::size_t distance = 0;
    unsigned cost = kRunQuarters;  // in quarters of a byte

    // Pixels per byte, compared without dividing; a tie goes to the longer.
    bool betterThan(std::size_t otherLength, unsigned otherCost) const {
        const std::size_t a = length * otherCost, b = otherLength * cost;
        return a > b || (a == b && length > otherLength);
    }
};

class Lz5Writer {
public:
    Lz5Writer(std::span<const std::uint8_t> pixels, MatchTables& t)
        : p_(pixels.data()), n_(pixels.size()), t_(t), out_(lz5MaxBytes(pixels.size())), o_(out_.data()) {}

    // Nothing when an index is above 31. The tables forget the picture
    // either way.
    std::optional<Bytes> run() {
        t_.startPicture(n_);
        const bool whole = packAll();
        t_.endPicture(n_);
        if (!whole) return std::nullopt;
        out_.resize(std::size_t(o_ - out_.data()));
        out_.shrink_to_fit();
        return std::move(out_);
    }

private:
    bool packAll() {
        std::size_t i = 0;
        while (i < n_) {
            if (p_[i] >= 32) return false;
            Copy a = choose(i);
            std::size_t remembered = i;
            // One pixel on, a better copy may start: the pixel is then a run.
            if (a.distance != 0 && a.length < kLazyBelow && i + 1 < n_ && p_[i + 1] < 32) {
                remember(i, 1);
                remembered = i + 1;
                const Copy b = choose(i + 1);
                if ((1 + b.length) * a.cost > a.length * (kRunQuarters + b.cost)) {
                    put(Copy{1, 0, kRunQuarters}, i);
                    a = b;
                    ++i;
                }
            }
            put(a, i);
            if (a.distance != 0 || a.length <= kRunTail) {
                remember(remembered, i + a.length - remembered);
            } else {
                remember(std::max(remembered, i + a.length - kRunTail), std::min(a.length, kRunTail));
            }
            i += a.length;
        }
        return true;
    }

    // The better of the run at i and the best copy to i, by pixels per byte.
    Copy choose(std::size_t i) const {
        const std::size_t r = runLength(p_ + i, std::min(n_ - i, kRunMax));
        const Copy run{r, 0, r > kShortRunMax ? kLongRunQuarters : kRunQuarters};
        const Copy c = bestCopy(i);
        return c.length >= 2 && c.betterThan(run.length, run.cost) ? c : run;
    }

    void put(const Copy& c, std::size_t i) {
        if (c.distance == 0) putRun(p_[i], c.length);
        else putCopy(c);
    }

    unsigned key(std::size_t at) const {
        return unsigned(p_[at] & 31) | unsigned(p_[at + 1] & 31) << 5 | unsigned(p_[at + 2] & 31) << 10;
    }
    unsigned pairKey(std::size_t at) const { return unsigned(p_[at] & 31) | unsigned(p_[at + 1] & 31) << 5; }

    void remember(std::size_t from, std::size_t count) {
        const std::size_t end = std::min(from + count, n_ - 1);
        for (std::size_t at = from; at < end; ++at) {
            t_.pairs[pairKey(at)] = t_.base + std::uint32_t(at);
            if (at + 2 >= n_) continue;
            std::uint32_t& head = t_.head[key(at)];
            t_.previous[at % kWindow] = head;
            head = t_.base + std::uint32_t(at);
        }
    }

    // What a copy of that length and distance takes, as the packet it would
    // be written as, with its length cut to what that packet holds.
    Copy priced(std::size_t length, std::size_t distance) const {
        if (distance <= kShortReach && length <= kShortCopyMax) return {length, distance, kShortCopyQuarters};
        if (distance <= kShortReach && std::min(length, kLongCopyMax) * kShortCopyQuarters <= kShortCopyMax * kLongCopyQuarters)
            return {kShortCopyMax, distance, kShortCopyQuarters};
        return {std::min(length, kLongCopyMax), distance, kLongCopyQuarters};
    }

    Copy bestCopy(std::size_t i) const {
        Copy best;
        if (n_ - i < 2) return best;
        const std::uint32_t pair = t_.pairs[pairKey(i)];
        if (pair >= t_.base && i - (pair - t_.base) <= kShortReach &&
            matchLength(p_ + i, p_ + (pair - t_.base), 2) == 2)
            best = priced(2, i - (pair - t_.base));
        if (n_ - i < 3) return best;
        const std::size_t most = std::min(n_ - i, kLongCopyMax);
        auto consider = [&](std::size_t distance) {
            const std::size_t length = matchLength(p_ + i, p_ + i - distance, most);
            if (length < 3) return false;
            const Copy c = priced(length, distance);
            if (c.betterThan(best.length, best.cost)) best = c;
            return length == most;
        };
        // The distances of the last copies first: rows of a picture repeat
        // at the same distance, often over pixels the chains hold too many of.
        for (const std::size_t d : recentDistances_)
            if (d != 0 && d <= i && consider(d)) return best;
        std::uint32_t stamp = t_.head[key(i)];
        for (int depth = kChainDepth; depth > 0 && stamp >= t_.base; --depth) {
            const std::size_t at = stamp - t_.base;
            const std::size_t distance = i - at;
            if (distance > kWindow) break;
            if (consider(distance)) break;
            stamp = t_.previous[at % kWindow];
        }
        return best;
    }

    void startPacket(bool copy) {
        if (packets_ == 8) {
            control_ = o_++;
            *control_ = 0;
            packets_ = 0;
        }
        if (copy) *control_ |= std::uint8_t(1u << packets_);
        ++packets_;
    }

    void putRun(std::uint8_t v, std::size_t r) {
        startPacket(false);
        if (r <= kShortRunMax) {
            *o_++ = std::uint8_t(r << 5 | v);
        } else {
            *o_++ = v;
            *o_++ = std::uint8_t(r - 8);
        }
    }

    // Of four short copies, the first three keep their distance in a byte
    // of their own and the fourth's, two bits each, in their top bits.
    void putCopy(const Copy& c) {
        startPacket(true);
        // The distance moves to the front of the recent ones.
        std::size_t* const end = recentDistances_ + kRecent;
        std::size_t* const at = std::find(recentDistances_, end - 1, c.distance);
        std::rotate(recentDistances_, at, at + 1);
        recentDistances_[0] = c.distance;
        const std::size_t d = c.distance - 1;
        if (c.cost == kLongCopyQuarters) {
            *o_++ = std::uint8_t((d >> 8) << 6);
            *o_++ = std::uint8_t(d);
            *o_++ = std::uint8_t(c.length - 3);
            return;
        }
        if (shortCopies_ < 3) {
            pendingShort_[shortCopies_++] = o_;
            *o_++ = std::uint8_t(c.length - 1);
            *o_++ = std::uint8_t(d);
            return;
        }
        for (int k = 0; k < 3; ++k) *pendingShort_[k] |= std::uint8_t(((d >> (6 - 2 * k)) & 3) << 6);
        *o_++ = std::uint8_t((c.length - 1) | (d & 3) << 6);
        shortCopies_ = 0;
    }

    const std::uint8_t* p_;
    std::size_t n_;
    MatchTables& t_;
    Bytes out_;
    std::uint8_t* o_;
    std::uint8_t* control_ = nullptr;
    unsigned packets_ = 8;
    std::uint8_t* pendingShort_[3] = {};
    unsigned shortCopies_ = 0;
    std::size_t recentDistances_[kRecent] = {};
};

}  // namespace

std::optional<Bytes> encodeLz5(std::span<const std::uint8_t> pixels) {
    // Places are stamped in 32 bits; a sprite has at most 65535 x 65535 pixels.
    if (pixels.size() > std::numeric_limits<std::uint32_t>::max() - 2) throw std::length_error("LZ5 picture too large");
    return Lz5Writer(pixels, tablesOfThisThread()).run();
}

}  // namespace tessaron
