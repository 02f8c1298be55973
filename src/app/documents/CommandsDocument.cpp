/*
 * Holds the commands and the statedefs with their states from a command file, and edits them
 * mostly through the shared record helpers of RecordDocument. The methods here choose the list,
 * the field and the level, and the helpers do the rest. A file without commands still gets one
 * blank command to edit, and emptyCommandsRead_ remembers this so that save can leave it out
 * again. The statedefs have a similar pair in fillEmptyLevels on load and statedefsToWrite on
 * save.
 */
#include "app/documents/CommandsDocument.h"

namespace tessaron::app {

using L = RecordDocument::Level;

// A virtual call inside a constructor reaches this class's own version, which is the one wanted
// here.
CommandsDocument::CommandsDocument(QObject* parent) : RecordDocument(parent) { newDocument(); }

void CommandsDocument::newDocument() {
    cmd_ = {};
    cmd_.Comandos.emplace_back();
    cmd_.StateDefs.push_back(newStatedef<TSTDef>());
    emptyCommandsRead_ = false;
    forgetEmptyLevels(1);
    linesRead_ = {};
    started({});
    emit reset();
}

void CommandsDocument::load(const QString& fileName, const ReadWarnings& warn) {
    TCMD read;
    CommandFileLines lines;
    read.LoadFromFile(fileName, warn.line, &lines);
    // The members change only after the whole file was read into locals, so an exception leaves
    // the open document as it was.
    cmd_ = std::move(read);
    linesRead_ = std::move(lines);
    // Noted before the blank command is added, because afterwards the list is no longer empty.
    emptyCommandsRead_ = cmd_.Comandos.empty();
    if (emptyCommandsRead_) cmd_.Comandos.emplace_back();
    fillEmptyLevels(cmd_.StateDefs);
    started(fileName);
    emit reset();
}

void CommandsDocument::save(const QString& fileName, const SaveOptions&) {
    // The blank records are dropped from a copy, so the document keeps them for further editing.
    TCMD written = cmd_;
    // The blank command is left out only while it is alone and equal to a default TComando. Once
    // it is given a name, or a second command is added, the commands are written.
    if (emptyCommandsRead_ && cmd_.Comandos.size() == 1 && cmd_.Comandos[0] == TComando{}) written.Comandos.clear();
    written.StateDefs = statedefsToWrite(cmd_.StateDefs);
    written.SaveToFile(fileName);
    saved(fileName);
}

int CommandsDocument::count(Level level, int statedef) const {
    // Commands belong to no statedef, so the statedef argument is ignored for them; the edits
    // below pass -1 in its place.
    return level == L::Command ? int(cmd_.Comandos.size()) : countIn(cmd_.StateDefs, level, statedef);
}

int CommandsDocument::insertCommand(int after) {
    return insertRecord([] { return tr("inserir comando"); }, commands(), after, {}, L::Command, -1);
}
void CommandsDocument::removeCommand(int index) {
    removeRecord([] { return tr("excluir comando"); }, commands(), index, {}, L::Command, -1);
}

void CommandsDocument::setCommandName(int index, std::string name) {
    setField([] { return tr("alterar nome"); }, commands(), &TComando::Nome, std::move(name), L::Command, -1, index);
}
void CommandsDocument::setCommandText(int index, std::string command) {
    setField([] { return tr("alterar comando"); }, commands(), &TComando::Comando, std::move(command), L::Command, -1,
             index);
}
void CommandsDocument::setCommandTime(int index, std::int32_t time) {
    setField([] { return tr("alterar tempo"); }, commands(), &TComando::Tempo, time, L::Command, -1, index);
}

int CommandsDocument::insertStatedef(int after) { return insertStatedefIn(statedefs(), after); }
void CommandsDocument::removeStatedef(int index) { removeStatedefIn(statedefs(), index); }
void CommandsDocument::setStatedefNumber(int index, std::int32_t number) {
    setField([] { return tr("alterar número"); }, statedefs(), &TSTDef::Numero, number, L::Statedef, -1, index);
}

int CommandsDocument::insertState(int statedef, int after) { return insertStateIn(statedefs(), statedef, after); }
void CommandsDocument::removeState(int statedef, int index) { removeStateIn(statedefs(), statedef, index); }
void CommandsDocument::setStateName(int statedef, int index, std::string name) {
    setField([] { return tr("alterar nome"); }, statesOf(statedefs(), statedef), &TST::Nome, std::move(name), L::State,
             statedef, index);
}
void CommandsDocument::setStateType(int statedef, int index, std::string type) {
    setField([] { return tr("alterar tipo"); }, statesOf(statedefs(), statedef), &TST::Tipo, std::move(type), L::State,
             statedef, index);
}
void CommandsDocument::setStateValue(int statedef, int index, std::int32_t value) {
    // A number set takes the place of an expression the file gave as the value.
    const auto states = statesOf(statedefs(), statedef);
    const TST& now = states()[std::size_t(index)];
    // Setting the number already held makes no step, and ValueLine stays as it is.
    if (now.Valor == value) return;
    // Valor and ValueLine are written together, and the state is fetched anew on each call. After
    // an expression is replaced by 7, ValueLine is empty; undo brings back both the old number and
    // the old line.
    auto put = [this, states, statedef, index](std::int32_t v, const std::string& line) {
        TST& s = states()[std::size_t(index)];
        s.Valor = v;
        s.ValueLine = line;
        emit recordChanged(L::State, statedef, index);
    };
    step([] { return tr("alterar valor"); }, [put, value] { put(value, {}); },
         [put, before = now.Valor, line = now.ValueLine] { put(before, line); }, requester(L::State, statedef, index));
}
void CommandsDocument::setStateTriggers(int statedef, int index, std::string triggers) {
    // The triggers are one text, replaced whole in a single step.
    setField([] { return tr("alterar triggers"); }, statesOf(statedefs(), statedef), &TST::Triggers,
             std::move(triggers), L::State, statedef, index);
}

}  // namespace tessaron::app
