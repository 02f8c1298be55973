/*
 * Stores a frame's kept lines in a vector sorted by slot and searched by bisection. The vector is
 * allocated when at() first needs it and freed when erasing or pruning empties it, so lookups must
 * accept a null pointer.
 */
#include "core/animations/AirKept.h"

#include <algorithm>

namespace tessaron {

namespace {
// entries() returns a reference to this when there is no vector, so it has to outlive the call.
const std::vector<AirKeptSlots::Entry> kNone;
}

namespace {
auto lowerBound(std::vector<AirKeptSlots::Entry>& v, AirSlot s) {
    return std::lower_bound(v.begin(), v.end(), s, [](const AirKeptSlots::Entry& e, AirSlot x) { return e.first < x; });
}
}  // namespace

const AirKeptLine* AirKeptSlots::find(AirSlot s) const {
    if (!entries_) return nullptr;
    auto it = lowerBound(*entries_, s);
    return it != entries_->end() && it->first == s ? &it->second : nullptr;
}

// Kept in slot order, so that two tables of the same lines compare equal.
AirKeptLine& AirKeptSlots::at(AirSlot s) {
    if (!entries_) entries_ = std::make_unique<std::vector<Entry>>();
    auto it = lowerBound(*entries_, s);
    if (it != entries_->end() && it->first == s) return it->second;
    // With slots 1 and 9 held, slot 3 goes in before 9. Inserting can move entries, so references
    // from earlier calls end here.
    return entries_->insert(it, {s, AirKeptLine{}})->second;
}

void AirKeptSlots::erase(AirSlot s) {
    eraseIf([s](AirSlot v) { return v == s; });
}

void AirKeptSlots::prune() {
    if (!entries_) return;
    std::erase_if(*entries_, [](const Entry& e) { return e.second.empty(); });
    if (entries_->empty()) entries_.reset();
}

const std::vector<AirKeptSlots::Entry>& AirKeptSlots::entries() const { return entries_ ? *entries_ : kNone; }

bool AirKeptSlots::operator==(const AirKeptSlots& o) const { return entries() == o.entries(); }

}  // namespace tessaron
