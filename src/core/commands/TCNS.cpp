#include "commands/TCNS.h"

#include "commands/StateBlocks.h"
#include "common/FileIO.h"

namespace tessaron {

using namespace commands;

namespace {

// A constants header met among a statedef's lines: the section is written
// with the constants, so the header belongs to no state. The lines under it
// that its section reads are taken by the constants pass; the others stay
// with the state they stand in.
bool isConstantsHeader(std::string_view t) {
    return contains(t, sectionOf<TCNSData>().match) || contains(t, sectionOf<TCNSSize>().match) ||
           contains(t, sectionOf<TCNSVelocity>().match) || contains(t, sectionOf<TCNSMovement>().match);
}

class CnsReader {
public:
    CnsReader(TCNS& doc, std::string_view text, const text::WarningHandler& warning)
        : doc_(doc), lines_(text), warning_(warning) {}

    CommandFileLines where() { return {{}, headers_.take()}; }

    void run() {
        const std::size_t firstStatedef = doc_.StateDefs.size();
        ReadConstants();
        ReadStateDefs();
        std::vector<CommentSlot> pending;
        for (const auto& [header, comment] : sectionHeaders_) pending.push_back({header, comment});
        headers_.addPending(pending, doc_.StateDefs, firstStatedef);
        fillComments(lines_, pending, gatherCnsComment);
    }

private:
    void warn(int line) {
        if (warning_) warning_(line);
    }

    void ReadConstants() {
        const int n = lines_.last();
        for (int i = 0; i <= n; ++i) {
            readSection(i, doc_.Data);
            readSection(i, doc_.Size);
            readSection(i, doc_.Velocity);
            readSection(i, doc_.Movement);
        }
    }

    // When line i heads the record's section, reads it and leaves i on the
    // line that ends it, so the sections after it in the pass see that line.
    template <class Record>
    void readSection(int& i, Record& record) {
        const int n = lines_.last();
        if (i > n || !contains(lines_.test(i), sectionOf<Record>().match)) return;
        doc_.HasConstants = true;
        setSectionHeader(i, &record.Comentario);
        for (++i; i <= n && !contains(lines_.test(i), "["); ++i) {
            if (isConstantKeyLine<Record>(lines_.test(i))) lines_.markTaken(i);
            if (!readConstantLine(lines_.test(i), record)) warn(i);
        }
    }

    // A section read twice takes the comment of its last header.
    void setSectionHeader(int header, std::string* comment) {
        for (auto& s : sectionHeaders_)
            if (s.second == comment) {
                s.first = header;
                return;
            }
        sectionHeaders_.emplace_back(header, comment);
    }

    void ReadStateDefs() {
        const int n = lines_.last();
        for (int i = 0; i <= n; ++i) {
            if (!contains(lines_.test(i), "[statedef")) continue;
            TSTDef2 d;
            if (!statedefNumber(lines_.test(i), d.Numero)) {
                warn(i);
                continue;
            }
            headers_.beginStatedef(i);
            for (++i; i <= n; ++i) {
                const std::string_view t = lines_.test(i);
                if (contains(t, "[state")) break;
                if (isConstantsHeader(t) || lines_.taken(i)) continue;
                if (beginsWith(t, "type"))
                    keepType(lines_, i, d.Tipo, headers_.statedef());
                else if (!t.empty())
                    keepTrigger(lines_, i, d.Triggers, headers_.statedef());
            }
            i = ReadStates(i, d);
            doc_.StateDefs.push_back(std::move(d));
        }
    }

    // Returns the index of the last line it used.
    int ReadStates(int v, TSTDef2& statedef) {
        const int n = lines_.last();
        TST2* current = nullptr;
        for (; v <= n; ++v) {
            const std::string_view t = lines_.test(v);
            if (contains(t, "[statedef")) return v - 1;
            if (contains(t, "[state")) {
                current = &openState(statedef.States, lines_, v);
                headers_.addState(v);
            } else if (!current || isConstantsHeader(t) || lines_.taken(v)) {
                continue;
            } else if (beginsWith(t, "type")) {
                keepType(lines_, v, current->Tipo, headers_.state());
            } else if (!t.empty()) {
                keepTrigger(lines_, v, current->Triggers, headers_.state());
            }
        }
        return v - 1;
    }

    TCNS& doc_;
    WorkingLines lines_;
    const text::WarningHandler& warning_;
    std::vector<std::pair<int, std::string*>> sectionHeaders_;
    StatedefHeaders headers_;
};

void appendStateBlock(std::string& out, const std::string& tipo, const std::string& triggers) {
    if (!tipo.empty()) appendLine(out, "type = " + tipo);
    appendLine(out, triggers);
}

}  // namespace

void TCNS::LoadFromText(std::string_view text, const text::WarningHandler& warning, CommandFileLines* lines) {
    CnsReader reader(*this, text, warning);
    reader.run();
    if (lines) *lines = reader.where();
}

void TCNS::LoadFromFile(const QString& path, const text::WarningHandler& warning, CommandFileLines* lines) {
    LoadFromText(readWholeTextFile(path), warning, lines);
}

std::string TCNS::SaveToText() const {
    std::string out = text::fileHeader();
    if (HasConstants) {
        writeConstantSection(out, Data);
        writeConstantSection(out, Size);
        writeConstantSection(out, Velocity);
        writeConstantSection(out, Movement);
    }
    for (const TSTDef2& d : StateDefs) {
        const std::string number = std::to_string(d.Numero);
        appendLine(out, d.Comentario);
        appendLine(out, "[Statedef " + number + "]");
        appendStateBlock(out, d.Tipo, d.Triggers);
        for (const TST2& s : d.States) {
            appendLine(out, "");
            appendLine(out, s.Comentario);
            appendLine(out, "[State " + number + ", " + s.Nome + "]");
            appendStateBlock(out, s.Tipo, s.Triggers);
        }
    }
    appendLine(out, "");
    return out;
}

void TCNS::SaveToFile(const QString& path) const { writeFileAtomic(path, SaveToText()); }

}  // namespace tessaron
