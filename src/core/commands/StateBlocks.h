#pragma once

#include "core/commands/CommentGathering.h"
#include "core/commands/KeptLineSlots.h"
#include "core/commands/LineRules.h"
#include "core/commands/SourceLines.h"
#include "core/common/Numbers.h"

#include <optional>
#include <string>
#include <vector>

// What the command and constants readers do alike with statedef and state blocks.
namespace tessaron::commands {

// Where each statedef read and each of its states stands, with the slot that
// keeps its other lines, so that their comments can be gathered and their
// kept lines given to them once all blocks are read, and so that a caller
// can learn the lines of every block.
class StatedefHeaders {
public:
    void beginStatedef(int header, int slot) {
        statedefs_.emplace_back().header = header;
        statedefSlots_.push_back(slot);
        stateSlots_.emplace_back();
    }
    void addState(int header, int slot) {
        statedefs_.back().states.emplace_back().header = header;
        stateSlots_.back().push_back(slot);
    }
    // The lines of the statedef read last, and of its last state.
    BlockLines& statedef() { return statedefs_.back(); }
    BlockLines& state() { return statedefs_.back().states.back(); }
    int statedefSlot() const { return statedefSlots_.back(); }
    int stateSlot() const { return stateSlots_.back().back(); }

    int statedefSlot(std::size_t d) const { return statedefSlots_[d]; }
    int stateSlot(std::size_t d, std::size_t s) const { return stateSlots_[d][s]; }
    std::size_t size() const { return statedefs_.size(); }

    // The statedefs from `first` on in `list` are those that were logged.
    template <class StateDef>
    void addPending(std::vector<CommentSlot>& pending, std::vector<StateDef>& list, std::size_t first) const {
        for (std::size_t k = 0; k < statedefs_.size(); ++k) {
            StateDef& d = list[first + k];
            pending.push_back({statedefs_[k].header, statedefSlots_[k], &d.Comentario});
            for (std::size_t s = 0; s < d.States.size(); ++s)
                pending.push_back({statedefs_[k].states[s].header, stateSlots_[k][s], &d.States[s].Comentario});
        }
    }

    std::vector<StatedefLines> take() { return std::move(statedefs_); }

private:
    std::vector<StatedefLines> statedefs_;
    std::vector<int> statedefSlots_;
    std::vector<std::vector<int>> stateSlots_;
};

// What follows a header's number or label: from its "]" on, nothing when
// the line has none.
inline std::string headerEnd(std::string_view raw, std::size_t from) {
    const auto close = raw.find(']', from);
    return close == raw.npos ? std::string() : std::string(raw.substr(close));
}

// Opens the state headed by line v ("[State n, label]"): its label is the
// text after the first comma up to the "]"; a header without a comma has
// none. The number is kept only when it is not the statedef's.
template <class State>
State& openState(std::vector<State>& states, const WorkingLines& lines, int v, int statedefNumber) {
    State& s = states.emplace_back();
    const std::string_view raw = lines.raw(v);
    const std::size_t at = lines.test(v).find("[state");
    s.HeaderEnd = headerEnd(raw, at);
    const std::string_view inside = raw.substr(at + 6, raw.size() - s.HeaderEnd.size() - at - 6);
    const auto comma = inside.find(',');
    s.Labelled = comma != inside.npos;
    if (s.Labelled) s.Nome = std::string(text::trimLeft(inside.substr(comma + 1)));
    const std::string_view number = text::trim(inside.substr(0, comma));
    if (numbers::parseInt32(number) != std::optional<std::int32_t>(statedefNumber)) s.OwnNumber = std::string(number);
    return s;
}

inline std::string stateHeader(std::int32_t statedef, const std::optional<std::string>& ownNumber, bool labelled,
                               const std::string& name, const std::string& end) {
    std::string out = "[State " + (ownNumber ? *ownNumber : std::to_string(statedef));
    if (labelled || !name.empty()) out += ", " + name;
    return out + end;
}

// A "type" or "value" line that a later one of the same block replaces is
// kept before the block's own lines, so that the later one still wins.
inline void replaceKeyLine(WorkingLines& lines, int& lineRead, int v, int slot) {
    if (lineRead > 0) {
        lines.disown(lineRead);
        lines.keepAt(lineRead, slot, 0);
    }
    lineRead = v;
    lines.own(v, slot, 0);
}

// A "type" line: its value as written, trailing comment kept.
inline void keepType(WorkingLines& lines, int v, std::string& tipo, BlockLines& at, int slot) {
    tipo = std::string(text::trimLeft(afterEquals(lines.raw(v))));
    replaceKeyLine(lines, at.type, v, slot);
}

inline void keepTrigger(WorkingLines& lines, int v, std::string& triggers, BlockLines& at, int slot) {
    appendLine(triggers, lines.raw(v));
    lines.own(v, slot, int(at.triggers.size()));
    at.triggers.push_back(v);
}

}  // namespace tessaron::commands
