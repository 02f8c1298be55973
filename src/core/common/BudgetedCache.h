#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace tessaron {

// Values kept for as long as they are asked for again, within a budget of
// bytes: the least recently asked for are dropped first, and a value larger
// than the whole budget is never kept. sizeOf(value) gives a value's bytes.
template <class Key, class Value, class SizeOf>
class BudgetedCache {
public:
    explicit BudgetedCache(std::size_t budget, SizeOf sizeOf = {}) : budget_(budget), sizeOf_(sizeOf) {}

    // The value kept for key, now the most recently asked for; null when none is kept.
    const Value* find(const Key& key) {
        const auto at = entries_.find(key);
        if (at == entries_.end()) return nullptr;
        uses_.splice(uses_.begin(), uses_, at->second.use);
        return &at->second.value;
    }

    // Keeps value for key (which is not kept yet) when it fits the budget,
    // dropping the least recently asked for to make room.
    void put(Key key, const Value& value) {
        const std::size_t size = sizeOf_(value);
        if (size > budget_) return;
        while (held_ + size > budget_ && !uses_.empty()) {
            const auto last = entries_.find(*uses_.back());
            held_ -= sizeOf_(last->second.value);
            uses_.pop_back();
            entries_.erase(last);
        }
        const auto [at, added] = entries_.emplace(std::move(key), Entry{value, {}});
        if (!added) return;
        uses_.push_front(&at->first);
        at->second.use = uses_.begin();
        held_ += size;
    }

    std::size_t heldBytes() const { return held_; }
    void clear() {
        entries_.clear();
        uses_.clear();
        held_ = 0;
    }

private:
    struct Entry {
        Value value;
        typename std::list<const Key*>::iterator use;
    };

    std::size_t budget_;
    SizeOf sizeOf_;
    std::size_t held_ = 0;
    std::map<Key, Entry> entries_;
    std::list<const Key*> uses_;  // the most recently asked for first
};

}  // namespace tessaron
