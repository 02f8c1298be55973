#pragma once

#include "app/documents/RecordDocument.h"
#include "core/commands/TCNS.h"

#include <cstdint>
#include <string>

namespace tessaron::app {

// The constants file of the CMD/CNS editor: its constants, whether they are
// written, and its statedefs with their states. Every edit goes through a
// method here. A constant is addressed by its entry in constantItems().
class ConstantsDocument : public RecordDocument {
    Q_OBJECT
public:
    explicit ConstantsDocument(QObject* parent = nullptr);

    const TCNS& cns() const { return cns_; }
    const TSTDef2& statedef(int index) const { return cns_.StateDefs[std::size_t(index)]; }
    const TST2& state(int statedef, int index) const { return this->statedef(statedef).States[std::size_t(index)]; }

    // "Novo" makes one statedef 0 with one new state; no constants are written.
    DocumentKind kind() const override { return DocumentKind::CNS; }
    void newDocument() override;
    void load(const QString& fileName, const ReadWarnings& warn = {}) override;
    void save(const QString& fileName, const SaveOptions& options = {}) override;
    int count(Level level, int statedef) const override;

    // Unticking keeps the values; they are only not written.
    void setHasConstants(bool has);
    double constant(int item) const;
    void setConstant(int item, double value);

    int insertStatedef(int after);
    void removeStatedef(int index);
    void setStatedefNumber(int index, std::int32_t number);
    void setStatedefType(int index, std::string type);
    void setStatedefTriggers(int index, std::string triggers);

    int insertState(int statedef, int after);
    void removeState(int statedef, int index);
    void setStateName(int statedef, int index, std::string name);
    void setStateType(int statedef, int index, std::string type);
    void setStateTriggers(int statedef, int index, std::string triggers);

signals:
    void hasConstantsChanged(bool has);
    void constantChanged(int item);
    // An undone or redone constant asks to be shown.
    void constantRequested(int item);

private:
    ListOf<TSTDef2> statedefs() {
        return [this]() -> std::vector<TSTDef2>& { return cns_.StateDefs; };
    }

    TCNS cns_;
};

}  // namespace tessaron::app
