#pragma once

#include "commands/CommentGathering.h"
#include "commands/LineRules.h"
#include "commands/SourceLines.h"

#include <string>
#include <vector>

// What the command and constants readers do alike with statedef and state blocks.
namespace tessaron::commands {

// Where each statedef read and each of its states stands, so that their
// comments can be gathered once all blocks are read, and so that a caller
// can learn the lines of every block.
class StatedefHeaders {
public:
    void beginStatedef(int header) { statedefs_.emplace_back().header = header; }
    void addState(int header) { statedefs_.back().states.emplace_back().header = header; }
    // The lines of the statedef read last, and of its last state.
    BlockLines& statedef() { return statedefs_.back(); }
    BlockLines& state() { return statedefs_.back().states.back(); }

    // The statedefs from `first` on in `list` are those that were logged.
    template <class StateDef>
    void addPending(std::vector<CommentSlot>& pending, std::vector<StateDef>& list, std::size_t first) const {
        for (std::size_t k = 0; k < statedefs_.size(); ++k) {
            StateDef& d = list[first + k];
            pending.push_back({statedefs_[k].header, &d.Comentario});
            for (std::size_t s = 0; s < d.States.size(); ++s)
                pending.push_back({statedefs_[k].states[s].header, &d.States[s].Comentario});
        }
    }

    std::vector<StatedefLines> take() { return std::move(statedefs_); }

private:
    std::vector<StatedefLines> statedefs_;
};

// Opens the state headed by line v: its name is the header's text after the
// first comma, up to the first "]".
template <class State>
State& openState(std::vector<State>& states, const WorkingLines& lines, int v) {
    State& s = states.emplace_back();
    const std::string_view raw = lines.raw(v);
    s.Nome = std::string(text::trimLeft(afterComma(std::string_view(raw).substr(0, raw.find(']')))));
    return s;
}

// A "type" line: its value as written, trailing comment kept.
inline void keepType(WorkingLines& lines, int v, std::string& tipo, BlockLines& at) {
    tipo = std::string(text::trimLeft(afterEquals(lines.raw(v))));
    lines.markKept(v);
    at.type = v;
}

inline void keepTrigger(WorkingLines& lines, int v, std::string& triggers, BlockLines& at) {
    appendLine(triggers, lines.raw(v));
    lines.markKept(v);
    at.triggers.push_back(v);
}

}  // namespace tessaron::commands
