#pragma once

#include "app/documents/RecordDocument.h"
#include "core/commands/TCMD.h"

#include <cstdint>
#include <string>

namespace tessaron::app {

// The command file of the CMD/CNS editor: its commands and its statedefs
// with their states. Every edit goes through a method here.
class CommandsDocument : public RecordDocument {
    Q_OBJECT
public:
    explicit CommandsDocument(QObject* parent = nullptr);

    const TCMD& cmd() const { return cmd_; }
    const TComando& command(int index) const { return cmd_.Comandos[std::size_t(index)]; }
    const TSTDef& statedef(int index) const { return cmd_.StateDefs[std::size_t(index)]; }
    const TST& state(int statedef, int index) const { return this->statedef(statedef).States[std::size_t(index)]; }

    // "Novo" makes one new command and one statedef 0 with one new state.
    DocumentKind kind() const override { return DocumentKind::CMD; }
    void newDocument() override;
    void load(const QString& fileName, const ReadWarnings& warn = {}) override;
    void save(const QString& fileName, const SaveOptions& options = {}) override;
    int count(Level level, int statedef) const override;

    int insertCommand(int after);
    void removeCommand(int index);
    void setCommandName(int index, std::string name);
    void setCommandText(int index, std::string command);
    void setCommandTime(int index, std::int32_t time);  // NoTime: no "time" line

    int insertStatedef(int after);
    void removeStatedef(int index);
    void setStatedefNumber(int index, std::int32_t number);

    int insertState(int statedef, int after);
    void removeState(int statedef, int index);
    void setStateName(int statedef, int index, std::string name);
    void setStateType(int statedef, int index, std::string type);
    void setStateValue(int statedef, int index, std::int32_t value);
    void setStateTriggers(int statedef, int index, std::string triggers);

private:
    ListOf<TComando> commands() {
        return [this]() -> std::vector<TComando>& { return cmd_.Comandos; };
    }
    ListOf<TSTDef> statedefs() {
        return [this]() -> std::vector<TSTDef>& { return cmd_.StateDefs; };
    }

    TCMD cmd_;
    bool emptyCommandsRead_ = false;
};

}  // namespace tessaron::app
