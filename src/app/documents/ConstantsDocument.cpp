/*
 * Keeps one TCNS and turns edits of it into undoable steps. Constants are reached through the
 * closures of constantItems(), while statedefs and states go through the record helpers of the
 * base class, which get a function returning the list. Each step changes cns_ and then emits its
 * signal, on the first run as well as on undo and redo. Reading and "Novo" replace cns_, set up
 * the marks of empty levels, and only then clear the history and emit reset.
 */
#include "app/documents/ConstantsDocument.h"

#include "app/documents/ConstantItems.h"

namespace tessaron::app {

using L = RecordDocument::Level;

ConstantsDocument::ConstantsDocument(QObject* parent) : RecordDocument(parent) { newDocument(); }

void ConstantsDocument::newDocument() {
    cns_ = {};
    cns_.StateDefs.push_back(newStatedef<TSTDef2>());
    // The count must match the one statedef just added, since the base class keeps one mark per
    // statedef.
    forgetEmptyLevels(1);
    linesRead_ = {};
    started({});
    emit reset();
}

void ConstantsDocument::load(const QString& fileName, const ReadWarnings& warn) {
    // Reading goes into locals, so a throw leaves cns_, the lines and the history as they were.
    TCNS read;
    CommandFileLines lines;
    read.LoadFromFile(fileName, warn.line, &lines);
    cns_ = std::move(read);
    linesRead_ = std::move(lines);
    // Must come before reset: listeners may then count on at least one statedef, each with at
    // least one state.
    fillEmptyLevels(cns_.StateDefs);
    started(fileName);
    emit reset();
}

void ConstantsDocument::save(const QString& fileName, const SaveOptions&) {
    // A copy is trimmed, so the placeholder records stay in the editor but not in the file; a
    // throw while writing skips saved() and the document stays modified.
    TCNS written = cns_;
    written.StateDefs = statedefsToWrite(cns_.StateDefs);
    written.SaveToFile(fileName);
    saved(fileName);
}

int ConstantsDocument::count(Level level, int statedef) const { return countIn(cns_.StateDefs, level, statedef); }

void ConstantsDocument::setHasConstants(bool has) {
    if (cns_.HasConstants == has) return;
    auto put = [this](bool on) {
        cns_.HasConstants = on;
        emit hasConstantsChanged(on);
    };
    // Undo can simply put !has, because the check above lets through only a real change.
    step([has] { return has ? tr("gravar constantes") : tr("não gravar constantes"); }, [put, has] { put(has); },
         [put, has] { put(!has); });
}

// The item must be a value entry; a section name or an empty entry has no get to call.
double ConstantsDocument::constant(int item) const { return constantItems()[std::size_t(item)].get(cns_); }

void ConstantsDocument::setConstant(int item, double value) {
    const ConstantItem& it = constantItems()[std::size_t(item)];
    const double before = it.get(cns_);
    const bool writtenBefore = !it.written || it.written(cns_);
    // An equal value is still a step when the y part was not written: if y reads 0 and is
    // unwritten, entering 0 marks it written, and undo takes the mark away again.
    if (before == value && writtenBefore) return;
    // Holding the entry by reference is sound because constantItems() returns a static list that
    // is not changed once built.
    auto put = [this, &it, item](double v, bool written) {
        it.set(cns_, v);
        if (it.setWritten) it.setWritten(cns_, written);
        emit constantChanged(item);
    };
    step([] { return tr("alterar constante"); }, [put, value] { put(value, true); },
         [put, before, writtenBefore] { put(before, writtenBefore); },
         [this, item](bool) { emit constantRequested(item); });
}

// The new record lands at after + 1, so -1 inserts at the front and 2 returns index 3.
int ConstantsDocument::insertStatedef(int after) { return insertStatedefIn(statedefs(), after); }
void ConstantsDocument::removeStatedef(int index) { removeStatedefIn(statedefs(), index); }
void ConstantsDocument::setStatedefNumber(int index, std::int32_t number) {
    setField([] { return tr("alterar número"); }, statedefs(), &TSTDef2::Numero, number, L::Statedef, -1, index);
}
void ConstantsDocument::setStatedefType(int index, std::string type) {
    setField([] { return tr("alterar tipo"); }, statedefs(), &TSTDef2::Tipo, std::move(type), L::Statedef, -1, index);
}
void ConstantsDocument::setStatedefTriggers(int index, std::string triggers) {
    setField([] { return tr("alterar triggers"); }, statedefs(), &TSTDef2::Triggers, std::move(triggers), L::Statedef,
             -1, index);
}

int ConstantsDocument::insertState(int statedef, int after) { return insertStateIn(statedefs(), statedef, after); }
void ConstantsDocument::removeState(int statedef, int index) { removeStateIn(statedefs(), statedef, index); }
void ConstantsDocument::setStateName(int statedef, int index, std::string name) {
    // statesOf finds the statedef by index at each call; a kept reference to its States would
    // dangle once the statedef list reallocates.
    setField([] { return tr("alterar número"); }, statesOf(statedefs(), statedef), &TST2::Nome, std::move(name),
             L::State, statedef, index);
}
void ConstantsDocument::setStateType(int statedef, int index, std::string type) {
    setField([] { return tr("alterar tipo"); }, statesOf(statedefs(), statedef), &TST2::Tipo, std::move(type), L::State,
             statedef, index);
}
void ConstantsDocument::setStateTriggers(int statedef, int index, std::string triggers) {
    setField([] { return tr("alterar triggers"); }, statesOf(statedefs(), statedef), &TST2::Triggers,
             std::move(triggers), L::State, statedef, index);
}

}  // namespace tessaron::app
