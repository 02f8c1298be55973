#pragma once

#include "commands/CommentGathering.h"
#include "commands/LineRules.h"

#include <string>
#include <vector>

// What the command and constants readers do alike with statedef and state blocks.
namespace tessaron::commands {

// Where each statedef read and each of its states stands, so that their
// comments can be gathered once all blocks are read.
class StatedefHeaders {
public:
    void beginStatedef(int header) {
        statedefs_.push_back(header);
        states_.emplace_back();
    }
    void addState(int header) { states_.back().push_back(header); }

    // The statedefs from `first` on in `list` are those that were logged.
    template <class StateDef>
    void addPending(std::vector<CommentSlot>& pending, std::vector<StateDef>& list, std::size_t first) const {
        for (std::size_t k = 0; k < statedefs_.size(); ++k) {
            StateDef& d = list[first + k];
            pending.push_back({statedefs_[k], &d.Comentario});
            for (std::size_t s = 0; s < d.States.size(); ++s) pending.push_back({states_[k][s], &d.States[s].Comentario});
        }
    }

private:
    std::vector<int> statedefs_;
    std::vector<std::vector<int>> states_;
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
inline void keepType(WorkingLines& lines, int v, std::string& tipo) {
    tipo = std::string(text::trimLeft(afterEquals(lines.raw(v))));
    lines.markKept(v);
}

inline void keepTrigger(WorkingLines& lines, int v, std::string& triggers) {
    appendLine(triggers, lines.raw(v));
    lines.markKept(v);
}

}  // namespace tessaron::commands
