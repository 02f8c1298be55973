#pragma once

#include "app/documents/Document.h"
#include "core/commands/SourceLines.h"
#include "core/common/TextLines.h"

#include <functional>
#include <vector>

namespace tessaron::app {

// What the command and the constants documents share: the three levels of
// records the CMD/CNS editor browses (commands, statedefs, the states of a
// statedef) with their signals, and edits of them as steps of the history.
// The editor keeps at least one record at every level: "-" on the only
// record of a level clears it, and a file that leaves a level empty is shown
// with one empty record there, which is not written while it stays empty.
// "Novo" makes one new record on every level; a read warns of the lines it
// passes over through warn.line.
class RecordDocument : public Document {
    Q_OBJECT
public:
    enum class Level { Command, Statedef, State };
    Q_ENUM(Level)

    explicit RecordDocument(QObject* parent = nullptr) : Document(parent) {}

    // The number of records on the level (of the statedef, for states).
    virtual int count(Level level, int statedef) const = 0;
    // Where the blocks stood in the file read, while the document stands as
    // read (standsAsRead); nullptr after an edit or save.
    const CommandFileLines* linesRead() const { return standsAsRead() ? &linesRead_ : nullptr; }

signals:
    // The whole document is new ("Novo", open).
    void reset();
    // statedef is the statedef of a state, -1 on the other levels.
    void recordInserted(Level level, int statedef, int index);
    void recordRemoved(Level level, int statedef, int index);
    // The record's own fields changed.
    void recordChanged(Level level, int statedef, int index);
    // The record was made new, its states too (clearing the only one).
    void recordReplaced(Level level, int statedef, int index);
    // An undone or redone step asks for the record it was about.
    void currentRequested(Level level, int statedef, int index);

protected:
    // What the reader of the file reported; empty after "Novo".
    CommandFileLines linesRead_;

    template <class T>
    using ListOf = std::function<std::vector<T>&()>;

    // One field of the index-th record of a list, set as one step; a value
    // that changes nothing is no step.
    template <class T, class V>
    void setField(StepName name, ListOf<T> list, V T::*field, V value, Level level, int statedef, int index) {
        V before = list()[std::size_t(index)].*field;
        if (before == value) return;
        auto put = [this, list, field, level, statedef, index](const V& v) {
            list()[std::size_t(index)].*field = v;
            emit recordChanged(level, statedef, index);
        };
        step(
            std::move(name), [put, value] { put(value); }, [put, before] { put(before); },
            requester(level, statedef, index));
    }

    // "+": a new record right after `after`; returns its index.
    template <class T>
    int insertRecord(StepName name, ListOf<T> list, int after, T fresh, Level level, int statedef) {
        const int at = after + 1;
        step(
            std::move(name),
            [this, list, at, fresh, level, statedef] {
                list().insert(list().begin() + at, fresh);
                if (level == Level::Statedef) emptyStatesRead_.insert(emptyStatesRead_.begin() + at, false);
                emit recordInserted(level, statedef, at);
            },
            [this, list, at, level, statedef] {
                list().erase(list().begin() + at);
                if (level == Level::Statedef) emptyStatesRead_.erase(emptyStatesRead_.begin() + at);
                emit recordRemoved(level, statedef, at);
            },
            [this, at, level, statedef](bool undone) { emit currentRequested(level, statedef, undone ? at - 1 : at); });
        return at;
    }

    // "-": removes the record, or makes the only one new.
    template <class T>
    void removeRecord(StepName name, ListOf<T> list, int index, T fresh, Level level, int statedef) {
        const T removed = list()[std::size_t(index)];
        const bool emptyRead = level == Level::Statedef && emptyStatesRead_[std::size_t(index)];
        if (list().size() == 1) {
            auto put = [this, list, level, statedef](const T& record, bool flag) {
                list()[0] = record;
                if (level == Level::Statedef) emptyStatesRead_[0] = flag;
                emit recordReplaced(level, statedef, 0);
            };
            step(
                std::move(name), [put, fresh] { put(fresh, false); },
                [put, removed, emptyRead] { put(removed, emptyRead); }, requester(level, statedef, 0));
            return;
        }
        step(
            std::move(name),
            [this, list, index, level, statedef] {
                list().erase(list().begin() + index);
                if (level == Level::Statedef) emptyStatesRead_.erase(emptyStatesRead_.begin() + index);
                emit recordRemoved(level, statedef, index);
            },
            [this, list, index, removed, emptyRead, level, statedef] {
                list().insert(list().begin() + index, removed);
                if (level == Level::Statedef) emptyStatesRead_.insert(emptyStatesRead_.begin() + index, emptyRead);
                emit recordInserted(level, statedef, index);
            },
            [this, index, level, statedef](bool undone) {
                emit currentRequested(level, statedef, undone ? index : std::max(0, index - 1));
            });
    }

    // The statedef and state levels, alike in both documents.
    template <class Def>
    int insertStatedefIn(ListOf<Def> defs, int after) {
        return insertRecord([] { return tr("inserir statedef"); }, defs, after, newStatedef<Def>(), Level::Statedef,
                            -1);
    }
    template <class Def>
    void removeStatedefIn(ListOf<Def> defs, int index) {
        removeRecord([] { return tr("excluir statedef"); }, defs, index, newStatedef<Def>(), Level::Statedef, -1);
    }
    template <class Def, class State = typename decltype(Def::States)::value_type>
    int insertStateIn(ListOf<Def> defs, int statedef, int after) {
        return insertRecord<State>([] { return tr("inserir state"); }, statesOf(defs, statedef), after, {},
                                   Level::State, statedef);
    }
    template <class Def, class State = typename decltype(Def::States)::value_type>
    void removeStateIn(ListOf<Def> defs, int statedef, int index) {
        removeRecord<State>([] { return tr("excluir state"); }, statesOf(defs, statedef), index, {}, Level::State,
                            statedef);
    }
    template <class Def, class State = typename decltype(Def::States)::value_type>
    static ListOf<State> statesOf(ListOf<Def> defs, int statedef) {
        return [defs, statedef]() -> std::vector<State>& { return defs()[std::size_t(statedef)].States; };
    }
    template <class Def>
    static int countIn(const std::vector<Def>& defs, Level level, int statedef) {
        return level == Level::Statedef ? int(defs.size()) : int(defs[std::size_t(statedef)].States.size());
    }

    // A new statedef with its one new state.
    template <class Def>
    static Def newStatedef() {
        Def d;
        d.States.emplace_back();
        return d;
    }
    // After "Novo": nothing was read.
    void forgetEmptyLevels(std::size_t statedefs) {
        emptyStatedefsRead_ = false;
        emptyStatesRead_.assign(statedefs, false);
    }
    // After reading: one empty record wherever the file left a level empty.
    template <class Def>
    void fillEmptyLevels(std::vector<Def>& defs) {
        emptyStatedefsRead_ = defs.empty();
        if (defs.empty()) defs.push_back(newStatedef<Def>());
        emptyStatesRead_.assign(defs.size(), false);
        for (std::size_t k = 0; k < defs.size(); ++k)
            if (defs[k].States.empty()) {
                defs[k].States.emplace_back();
                emptyStatesRead_[k] = true;
            }
    }
    // The statedefs as they are written: without the empty records that
    // stand where the file had none.
    template <class Def>
    std::vector<Def> statedefsToWrite(const std::vector<Def>& defs) const {
        if (emptyStatedefsRead_ && defs.size() == 1 && defs[0] == newStatedef<Def>()) return {};
        using State = typename decltype(Def::States)::value_type;
        std::vector<Def> out = defs;
        for (std::size_t k = 0; k < out.size(); ++k)
            if (emptyStatesRead_[k] && out[k].States.size() == 1 && out[k].States[0] == State{}) out[k].States.clear();
        return out;
    }

    // What an undone or redone step about the record does: shows it.
    std::function<void(bool)> requester(Level level, int statedef, int index) {
        return [this, level, statedef, index](bool) { emit currentRequested(level, statedef, index); };
    }

private:

    bool emptyStatedefsRead_ = false;
    std::vector<bool> emptyStatesRead_;  // per statedef: read without states
};

}  // namespace tessaron::app
