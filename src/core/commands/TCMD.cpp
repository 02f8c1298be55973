#include "commands/TCMD.h"

#include "commands/StateBlocks.h"
#include "common/FileIO.h"
#include "common/Numbers.h"

namespace tessaron {

using namespace commands;

namespace {

class CmdReader {
public:
    CmdReader(TCMD& doc, std::string_view text, const text::WarningHandler& warning)
        : doc_(doc), lines_(text), warning_(warning) {}

    CommandFileLines where() { return {commandHeaders_, headers_.take()}; }

    void run() {
        const std::size_t firstCommand = doc_.Comandos.size(), firstStatedef = doc_.StateDefs.size();
        ReadCommands();
        ReadStateDefs();
        // Pointers into the lists stay valid from here on.
        std::vector<CommentSlot> pending;
        for (std::size_t k = 0; k < commandHeaders_.size(); ++k)
            pending.push_back({commandHeaders_[k], &doc_.Comandos[firstCommand + k].Comentario});
        headers_.addPending(pending, doc_.StateDefs, firstStatedef);
        fillComments(lines_, pending, gatherCmdComment);
    }

private:
    void warn(int line) {
        if (warning_) warning_(line);
    }

    void ReadCommands() {
        const int n = lines_.last();
        for (int i = 0; i <= n; ++i) {
            if (!contains(lines_.test(i), "[command]")) continue;
            // The three key lines must lie within the list (the empty line after the file included).
            if (i + 3 > n + 1) {
                warn(i);
                continue;
            }
            TComando c;
            bool ok = true;
            std::vector<int> keyLines;
            for (int k = i + 1; k <= i + 3 && ok; ++k) {
                if (looksLikeHeader(lines_.test(k))) break;
                bool matched = false;
                ok = readKeyLine(lines_.cut(k), lines_.test(k), c, matched);
                if (matched) keyLines.push_back(k);
            }
            if (!ok) {
                warn(i);
                continue;
            }
            doc_.Comandos.push_back(std::move(c));
            commandHeaders_.push_back(i);
            // A block that was not read stays where it stands, so nothing of it is lost.
            lines_.markTaken(i);
            for (int k : keyLines) lines_.markTaken(k);
        }
    }

    // All three tests, in this order; a later match overwrites an earlier one.
    static bool readKeyLine(std::string_view r, std::string_view lower, TComando& c, bool& matched) {
        if (contains(lower, "name")) {
            matched = true;
            std::string_view v = text::trim(afterEquals(r));
            if (!v.empty()) v.remove_prefix(1);
            c.Nome = std::string(v.substr(0, v.find('"')));
        }
        if (contains(lower, "command")) {
            matched = true;
            c.Comando = std::string(text::trimLeft(afterEquals(r)));
        }
        if (contains(lower, "time")) {
            matched = true;
            auto t = numbers::parseInt32(text::trim(afterEquals(r)));
            if (!t) return false;
            c.Tempo = *t;
        }
        return true;
    }

    void ReadStateDefs() {
        const int n = lines_.last();
        for (int i = 0; i <= n; ++i) {
            const std::string_view t = lines_.test(i);
            if (!contains(t, "[statedef")) continue;
            TSTDef d;
            if (!statedefNumber(t, d.Numero)) {
                warn(i);
                continue;
            }
            headers_.beginStatedef(i);
            i = ReadStates(i + 1, d);
            doc_.StateDefs.push_back(std::move(d));
        }
    }

    // Returns the index of the statedef's last line.
    int ReadStates(int v, TSTDef& statedef) {
        const int n = lines_.last();
        // Lines before the first state header belong to no state and are not kept.
        TST* current = nullptr;
        for (; v <= n; ++v) {
            const std::string_view t = lines_.test(v);
            if (contains(t, "[statedef")) return v - 1;
            if (contains(t, "[state")) {
                current = &openState(statedef.States, lines_, v);
                headers_.addState(v);
            } else if (lines_.taken(v)) {
                continue;
            } else if (beginsWith(t, "type")) {
                if (current) keepType(lines_, v, current->Tipo, headers_.state());
            } else if (contains(t, "value")) {
                auto value = numbers::parseInt32(text::trim(afterEquals(t)));
                if (!value) {
                    warn(v);
                } else if (current) {
                    current->Valor = *value;
                    headers_.state().value = v;
                }
            } else if (current && !t.empty()) {
                keepTrigger(lines_, v, current->Triggers, headers_.state());
            }
        }
        return v - 1;
    }

    TCMD& doc_;
    WorkingLines lines_;
    const text::WarningHandler& warning_;
    std::vector<int> commandHeaders_;
    StatedefHeaders headers_;
};

}  // namespace

void TCMD::LoadFromText(std::string_view text, const text::WarningHandler& warning, CommandFileLines* lines) {
    CmdReader reader(*this, text, warning);
    reader.run();
    if (lines) *lines = reader.where();
}

void TCMD::LoadFromFile(const QString& path, const text::WarningHandler& warning, CommandFileLines* lines) {
    LoadFromText(readWholeTextFile(path), warning, lines);
}

std::string TCMD::SaveToText() const {
    std::string out = text::fileHeader();
    for (const TComando& c : Comandos) {
        appendLine(out, c.Comentario);
        appendLine(out, "[Command]");
        appendLine(out, "name = \"" + c.Nome + "\"");
        appendLine(out, "command = " + c.Comando);
        if (c.Tempo != NoTime) appendLine(out, "time = " + std::to_string(c.Tempo));
        appendLine(out, "");
    }
    for (const TSTDef& d : StateDefs) {
        const std::string number = std::to_string(d.Numero);
        appendLine(out, d.Comentario);
        appendLine(out, "[Statedef " + number + "]");
        for (const TST& s : d.States) {
            appendLine(out, "");
            appendLine(out, s.Comentario);
            appendLine(out, "[State " + number + ", " + s.Nome + "]");
            appendLine(out, "type = " + s.Tipo);
            appendLine(out, "value = " + std::to_string(s.Valor));
            appendLine(out, s.Triggers);
        }
    }
    appendLine(out, "");
    return out;
}

void TCMD::SaveToFile(const QString& path) const { writeFileAtomic(path, SaveToText()); }

}  // namespace tessaron
