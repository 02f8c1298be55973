#include "core/commands/TCMD.h"

#include "core/commands/StateBlocks.h"
#include "core/common/FileIO.h"
#include "core/common/Numbers.h"

namespace tessaron {

using namespace commands;

namespace {

// The key of a command block's line: "name", "command" or "time" when the
// text before its first "=" is that word (a longer key such as buffer.time
// is a parameter of its own); empty for any other line.
std::string_view commandKey(std::string_view test) {
    const auto eq = test.find('=');
    if (eq == test.npos) return {};
    const std::string_view key = text::trim(test.substr(0, eq));
    return key == "name" || key == "command" || key == "time" ? key : std::string_view();
}

class CmdReader {
public:
    CmdReader(TCMD& doc, std::string_view text, const text::WarningHandler& warning)
        : doc_(doc), lines_(text), warning_(warning) {}

    CommandFileLines where() { return {commandHeaders_, headers_.take()}; }

    void run() {
        doc_.ByteOrderMark = lines_.byteOrderMark();
        firstCommand_ = doc_.Comandos.size();
        firstStatedef_ = doc_.StateDefs.size();
        ReadCommands();
        ReadStateDefs();
        // Pointers into the lists stay valid from here on.
        std::vector<CommentSlot> pending;
        for (std::size_t k = 0; k < commandHeaders_.size(); ++k)
            pending.push_back({commandHeaders_[k], commandSlots_[k], &doc_.Comandos[firstCommand_ + k].Comentario});
        headers_.addPending(pending, doc_.StateDefs, firstStatedef_);
        fillComments(lines_, pending, isCmdCommentLine);
        keepTheRest();
    }

private:
    void warn(int line) {
        if (warning_) warning_(line);
    }

    // The key lines of a block are the three after its header, up to the
    // next header; near the end of the file, those that are there.
    void ReadCommands() {
        const int n = lines_.last();
        for (int i = 0; i <= n; ++i) {
            if (!contains(lines_.test(i), "[command]")) continue;
            TComando c;
            bool ok = true;
            int name = 0, command = 0, time = 0;  // the lines read
            for (int k = i + 1; k <= i + 3 && k <= n && ok; ++k) {
                const std::string_view test = lines_.test(k);
                if (looksLikeHeader(test)) break;
                const std::string_view key = commandKey(test);
                if (key.empty()) continue;
                ok = readKeyLine(key, k, c);
                (key == "name" ? name : key == "command" ? command : time) = k;
            }
            if (!ok) {
                warn(i);
                continue;
            }
            c.HeaderEnd = headerEnd(lines_.raw(i), lines_.test(i).find("[command]"));
            const int slot = slots_.add(true);
            lines_.own(i, slot);
            for (int k : {name, command, time})
                if (k > 0) lines_.own(k, slot);
            doc_.Comandos.push_back(std::move(c));
            commandHeaders_.push_back(i);
            commandSlots_.push_back(slot);
        }
    }

    bool readKeyLine(std::string_view key, int k, TComando& c) {
        const std::string_view raw = lines_.raw(k), r = lines_.cut(k);
        const std::string_view comment = raw.substr(r.size());
        if (key == "name") {
            std::string_view v = text::trim(afterEquals(r));
            // The name stands between double quotes; one written without them is taken whole.
            if (beginsWith(v, "\"")) v.remove_prefix(1);
            const auto close = v.find('"');
            c.Nome = std::string(v.substr(0, close));
            c.NameTail = close == v.npos ? std::string(comment)
                                         : std::string(raw.substr(std::size_t(v.data() - raw.data()) + close + 1));
        } else if (key == "command") {
            c.Comando = std::string(text::trimLeft(afterEquals(r)));
            c.CommandTail = std::string(comment);
        } else {
            auto t = numbers::parseInt32(text::trim(afterEquals(r)));
            if (!t) return false;
            c.Tempo = *t;
            c.TimeTail = std::string(comment);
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
            d.HeaderEnd = headerEnd(lines_.raw(i), t.find("[statedef"));
            const int slot = slots_.add(true);
            lines_.own(i, slot);
            headers_.beginStatedef(i, slot);
            i = ReadStates(i + 1, d);
            doc_.StateDefs.push_back(std::move(d));
        }
    }

    // Returns the index of the statedef's last line.
    int ReadStates(int v, TSTDef& statedef) {
        const int n = lines_.last();
        // The lines before the first state header belong to no state: the
        // statedef keeps them as they are.
        TST* current = nullptr;
        int expression = 0;  // the line of the current state's ValueLine
        for (; v <= n; ++v) {
            const std::string_view t = lines_.test(v);
            if (contains(t, "[statedef")) return v - 1;
            if (contains(t, "[state")) {
                current = &openState(statedef.States, lines_, v, statedef.Numero);
                expression = 0;
                const int slot = slots_.add(false);
                lines_.own(v, slot);
                headers_.addState(v, slot);
            } else if (lines_.owned(v)) {
                continue;
            } else if (beginsWith(t, "type")) {
                if (current) keepType(lines_, v, current->Tipo, headers_.state(), headers_.stateSlot());
            } else if (contains(t, "value")) {
                auto value = numbers::parseInt32(text::trim(afterEquals(t)));
                if (!value) {
                    warn(v);
                    if (current && isValueKey(t)) keepValueExpression(v, *current, expression);
                } else if (current) {
                    current->Valor = *value;
                    replaceKeyLine(lines_, headers_.state().value, v, headers_.stateSlot());
                    if (expression > 0) keepInstead(expression, *current);
                }
            } else if (current && !t.empty()) {
                keepTrigger(lines_, v, current->Triggers, headers_.state(), headers_.stateSlot());
            }
        }
        return v - 1;
    }

    // A "value" key line, not one that holds the word elsewhere.
    static bool isValueKey(std::string_view test) {
        const auto eq = test.find('=');
        return eq != test.npos && text::trim(test.substr(0, eq)) == "value";
    }

    // The state's value is the expression of line v, which is written where
    // its value line stands; the value line read before it, if any, is kept
    // before the state's own lines, as a replaced one is.
    void keepValueExpression(int v, TST& state, int& expression) {
        if (expression > 0) keepInstead(expression, state);
        int& read = headers_.state().value;
        if (read > 0) {
            lines_.disown(read);
            lines_.keepAt(read, headers_.stateSlot(), 0);
        }
        state.ValueLine = std::string(lines_.raw(v));
        lines_.own(v, headers_.stateSlot(), 0);
        expression = v;
    }
    // A later value line replaces the expression: it is kept as a replaced line is.
    void keepInstead(int& expression, TST& state) {
        lines_.disown(expression);
        lines_.keepAt(expression, headers_.stateSlot(), 0);
        state.ValueLine.clear();
        expression = 0;
    }

    // Every line no block reads goes to the block it followed (see KeptLineSlots).
    void keepTheRest() {
        const auto kept = slots_.assign(lines_, isCmdCommentLine);
        const text::KeptLines own = linesOf(lines_, kept[KeptLineSlots::kDocument]);
        doc_.Kept.insert(doc_.Kept.end(), own.begin(), own.end());
        for (std::size_t k = 0; k < commandSlots_.size(); ++k)
            doc_.Comandos[firstCommand_ + k].Kept = linesOf(lines_, kept[std::size_t(commandSlots_[k])]);
        for (std::size_t k = 0; k < headers_.size(); ++k) {
            TSTDef& d = doc_.StateDefs[firstStatedef_ + k];
            d.Kept = linesOf(lines_, kept[std::size_t(headers_.statedefSlot(k))]);
            for (std::size_t s = 0; s < d.States.size(); ++s)
                d.States[s].Kept = anchoredLinesOf(lines_, kept[std::size_t(headers_.stateSlot(k, s))]);
        }
        keepCommentsWithTheirBlocks();
    }

    // See foldTrailingComments: the last block written keeps its own.
    void keepCommentsWithTheirBlocks() {
        auto& commands = doc_.Comandos;
        auto& defs = doc_.StateDefs;
        if (!commands.empty())
            foldLeadingComments(doc_.Kept, commands.front().Comentario, isCmdCommentLine);
        else if (!defs.empty())
            foldLeadingComments(doc_.Kept, defs.front().Comentario, isCmdCommentLine);
        for (std::size_t k = 0; k < commands.size(); ++k)
            if (k + 1 < commands.size() || !defs.empty())
                foldTrailingComments(commands[k].Kept, commands[k].Comentario, isCmdCommentLine);
        for (std::size_t k = 0; k < defs.size(); ++k) {
            TSTDef& d = defs[k];
            const bool lastDef = k + 1 == defs.size();
            if (!(lastDef && d.States.empty())) foldTrailingComments(d.Kept, d.Comentario, isCmdCommentLine);
            for (std::size_t s = 0; s < d.States.size(); ++s) {
                TST& st = d.States[s];
                if (!(lastDef && s + 1 == d.States.size()))
                    foldTrailingComments(st.Kept, lineCount(st.Triggers), true, st.Comentario, isCmdCommentLine);
            }
        }
    }

    TCMD& doc_;
    WorkingLines lines_;
    const text::WarningHandler& warning_;
    std::size_t firstCommand_ = 0, firstStatedef_ = 0;
    std::vector<int> commandHeaders_;
    std::vector<int> commandSlots_;
    KeptLineSlots slots_;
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
    std::string out = fileStart(ByteOrderMark);
    writeKept(out, Kept);
    for (const TComando& c : Comandos) {
        appendLine(out, c.Comentario);
        appendLine(out, "[Command" + c.HeaderEnd);
        out.append("name = \"").append(c.Nome).append("\"").append(c.NameTail).append(text::kLineEnd);
        out.append("command = ").append(c.Comando).append(c.CommandTail).append(text::kLineEnd);
        if (c.Tempo != NoTime)
            appendLine(out, "time = " + std::to_string(c.Tempo) + (c.TimeTail.empty() ? "" : " " + c.TimeTail));
        // The block's kept lines stand after its three key lines, where no
        // reading takes them for its name, command or time.
        if (c.Tempo == NoTime && !c.Kept.empty() && !commandKey(text::toLowerAscii(text::cutAtComment(c.Kept.front()))).empty())
            appendLine(out, "");
        writeKept(out, c.Kept);
        appendLine(out, "");
    }
    std::string typeAndValue;  // of one state at a time
    for (const TSTDef& d : StateDefs) {
        appendLine(out, d.Comentario);
        appendLine(out, "[Statedef " + std::to_string(d.Numero) + d.HeaderEnd);
        writeKept(out, d.Kept);
        for (const TST& s : d.States) {
            appendLine(out, "");
            appendLine(out, s.Comentario);
            appendLine(out, stateHeader(d.Numero, s.OwnNumber, s.Labelled, s.Nome, s.HeaderEnd));
            typeAndValue.assign("type = ").append(s.Tipo).append(text::kLineEnd);
            if (s.ValueLine.empty())
                typeAndValue.append("value = ").append(std::to_string(s.Valor)).append(text::kLineEnd);
            else
                typeAndValue.append(s.ValueLine).append(text::kLineEnd);
            writeAnchored(out, s.Triggers, s.Kept, typeAndValue);
            appendLine(out, "");
        }
    }
    appendLine(out, "");
    return out;
}

void TCMD::SaveToFile(const QString& path) const { writeFileAtomic(path, SaveToText()); }

}  // namespace tessaron
