#pragma once

#include "core/common/KeptLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessaron {

// What one line of the layout (an action header, a box header or box line, a
// "Loopstart" or "Interpolate" line, a frame line) held beyond what the model
// says, so that a save loses nothing of it.
struct AirKeptLine {
    // The line as read, written in place of the layout's line: only for a line
    // that the layout would write differently (more fields than the model
    // has, numbers it cannot hold, an unreadable field, a misspelt header).
    std::string verbatim;
    // The line's comment from its ";" on, written after the layout's line.
    std::string comment;
    // The lines that followed it in the file (comments, lines of no known
    // kind, lines that cannot be read), up to the next line of the layout.
    text::KeptLines after;
    // Lines written right before it: a box header that made no list, left by
    // its frame, with the lines after it; the header stood right above this
    // line and reads it again as no box line.
    text::KeptLines before;
    // A box line that was also the frame line below it (a box count that ran
    // into the frame): written once, as that frame.
    bool absorbed = false;
    // The first box of a list read under the header of the other kind's
    // boxes, right after them ("Clsn1: 1", a Clsn1 box, a Clsn2 box): written
    // so again, since a line kept after those boxes could otherwise be read
    // as such a list.
    bool shared = false;

    bool empty() const {
        return verbatim.empty() && comment.empty() && after.empty() && before.empty() && !absorbed && !shared;
    }
    bool operator==(const AirKeptLine&) const = default;
};

// Which line of a frame's part of the layout a AirKeptLine belongs to.
using AirSlot = std::uint64_t;
namespace airslot {
inline constexpr AirSlot Frame = 1;
inline constexpr AirSlot LoopStart = 2;
// Offset, Blend, Scale, Angle in the order of the frame's flags.
inline constexpr AirSlot Interpolate(int bit) { return 3 + AirSlot(bit); }
// kind: 1 for Clsn1, 2 for Clsn2.
inline constexpr AirSlot BoxHeader(int kind) { return 8 + AirSlot(kind); }
// A box header that made no list (kind 0: neither Clsn1 nor Clsn2).
inline constexpr AirSlot ListlessHeader(int kind) { return 12 + AirSlot(kind); }
// A box header that a later one of its list's kind replaced while the list
// of kind read under it (right after its boxes) stayed: the header and its
// boxes as read, written right before that list, which has no header of its own.
inline constexpr AirSlot DepartedHeader(int kind) { return 16 + AirSlot(kind); }
inline constexpr AirSlot Box(int kind, int index) { return (AirSlot(kind) << 32) | std::uint32_t(index); }
inline constexpr bool IsBox(AirSlot s, int kind) { return (s >> 32) == AirSlot(kind); }
}  // namespace airslot

// The kept lines of a frame by slot. Most frames keep nothing, so the table
// costs one pointer until it holds a line.
class AirKeptSlots {
public:
    using Entry = std::pair<AirSlot, AirKeptLine>;

    AirKeptSlots() = default;
    AirKeptSlots(const AirKeptSlots& o) : entries_(o.entries_ ? std::make_unique<std::vector<Entry>>(*o.entries_) : nullptr) {}
    AirKeptSlots(AirKeptSlots&&) noexcept = default;
    AirKeptSlots& operator=(const AirKeptSlots& o) {
        if (this != &o) entries_ = o.entries_ ? std::make_unique<std::vector<Entry>>(*o.entries_) : nullptr;
        return *this;
    }
    AirKeptSlots& operator=(AirKeptSlots&&) noexcept = default;

    bool empty() const { return !entries_ || entries_->empty(); }
    const AirKeptLine* find(AirSlot s) const;
    AirKeptLine* findMutable(AirSlot s) { return const_cast<AirKeptLine*>(std::as_const(*this).find(s)); }
    // The line of the slot, made empty when there was none.
    AirKeptLine& at(AirSlot s);
    void erase(AirSlot s);
    // Drops the entries of the slots that pred accepts.
    template <class Pred>
    void eraseIf(Pred pred) {
        if (!entries_) return;
        std::erase_if(*entries_, [&](const Entry& e) { return pred(e.first); });
        if (entries_->empty()) entries_.reset();
    }
    // The lines of the slots pred accepts are written in the layout from now
    // on (their values were edited); their comments and following lines stay.
    template <class Pred>
    void forgetAsRead(Pred pred) {
        if (!entries_) return;
        for (Entry& e : *entries_)
            if (pred(e.first)) {
                e.second.verbatim.clear();
                e.second.absorbed = e.second.shared = false;
            }
        prune();
    }
    // Entries that keep nothing are dropped.
    void prune();
    const std::vector<Entry>& entries() const;

    bool operator==(const AirKeptSlots& o) const;

private:
    std::unique_ptr<std::vector<Entry>> entries_;
};

}  // namespace tessaron
