/*
 * Checks the state controllers of a character's command, constants and states files against what
 * its other documents define, and adds a finding for each literal reference that leads nowhere. A
 * checker first gathers action, sound, command and state numbers or names into sets, then walks
 * the statedefs and their controllers line by line. Each trigger line is searched for command
 * names and for tests that guard an action, and the controller's value is looked at after all its
 * lines. A document that was not read turns off the checks that depend on it, so that its absence
 * does not produce an error for every reference.
 */
#include "core/character/CheckContext.h"

#include "core/common/Numbers.h"
#include "core/common/TextLines.h"

#include <cstdint>
#include <optional>
#include <unordered_set>

// The rules over the state controllers of the command and states files.
// Values are taken only where they are literal numbers; an expression is not
// evaluated and gives no finding.
namespace tessaron::check {

namespace {

using K = CharacterFileKind;
using Item = FindingItem;

// Folds the letters A to Z and nothing else, so other bytes have to match exactly and the result
// does not depend on the locale.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool beginsNoCase(std::string_view s, std::string_view part) {
    return s.size() >= part.size() && equalsNoCase(s.substr(0, part.size()), part);
}

// "key = value ; comment": the key and the value, trimmed, without the comment.
struct KeyLine {
    // Both views point into the line they were cut from, so they are valid as long as that text
    // is.
    std::string_view key;
    std::string_view value;
};

// The comment is cut first, so that a "=" inside it does not make a key line. The first "="
// splits: trigger1 = command = "x" gives the key trigger1 and the value command = "x". No value
// when the line has no "=".
std::optional<KeyLine> keyLine(std::string_view line) {
    line = text::cutAtComment(line);
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyLine{text::trim(line.substr(0, eq)), text::trim(line.substr(eq + 1))};
}

// The controller type as written after "type =", without its comment.
std::string_view controllerType(std::string_view tipo) { return text::trim(text::cutAtComment(tipo)); }

std::optional<std::int32_t> literalNumber(std::string_view v) { return numbers::parseInt32(text::trim(v)); }

// "g, n" of the character's own sounds; nothing for "F…" (the engine's
// common sounds), "S…" and anything that is not two literal numbers.
std::optional<std::pair<std::int32_t, std::int32_t>> literalSound(std::string_view v) {
    // "5, 0" gives {5, 0}. In "F5, 0" the part before the comma is no number, so there is no
    // result and the sound is not checked.
    const auto comma = v.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto g = literalNumber(v.substr(0, comma));
    const auto n = literalNumber(v.substr(comma + 1));
    if (!g || !n) return std::nullopt;
    return std::pair{*g, *n};
}

// The "." counts as part of a name, so a word joined to another by a dot is not taken for the word
// alone.
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// Every command name a trigger compares with: command = "x", command != "x".
std::vector<std::string_view> commandNames(std::string_view expr) {
    // The names are views into expr. For command = "a" || command != "b" the result is a, b, in
    // the order written and with repeats kept.
    std::vector<std::string_view> out;
    static constexpr std::string_view kWord = "command";
    // The sum on the left avoids expr.size() - kWord.size(), which would wrap around for a text
    // shorter than the word.
    for (std::size_t at = 0; at + kWord.size() <= expr.size(); ++at) {
        if (!equalsNoCase(expr.substr(at, kWord.size()), kWord)) continue;
        // The characters on both sides are tested, so that neither "mycommand" nor "commands"
        // counts as the word.
        if (at > 0 && isNameChar(expr[at - 1])) continue;
        std::size_t p = at + kWord.size();
        if (p < expr.size() && isNameChar(expr[p])) continue;
        while (p < expr.size() && (expr[p] == ' ' || expr[p] == '\t')) ++p;
        // The "!" is optional and the "=" after it is not, which lets both = and != through the
        // same path.
        if (p < expr.size() && expr[p] == '!') ++p;
        if (p >= expr.size() || expr[p] != '=') continue;
        ++p;
        while (p < expr.size() && (expr[p] == ' ' || expr[p] == '\t')) ++p;
        if (p >= expr.size() || expr[p] != '"') continue;
        const auto close = expr.find('"', p + 1);
        if (close == std::string_view::npos) continue;
        out.push_back(expr.substr(p + 1, close - p - 1));
        // Goes on behind the closing quote, so that a command whose own name contains the word is
        // not searched again.
        at = close;
    }
    return out;
}

// The numbers N of every SelfAnimExist(N) in a trigger: a state that tests
// whether the action is there before it plays it refers to it on purpose.
void animGuards(std::string_view expr, std::unordered_set<std::int32_t>& out) {
    static constexpr std::string_view kWord = "selfanimexist";
    for (std::size_t at = 0; at + kWord.size() <= expr.size(); ++at) {
        if (!equalsNoCase(expr.substr(at, kWord.size()), kWord)) continue;
        const std::size_t open = expr.find_first_not_of(" \t", at + kWord.size());
        if (open == std::string_view::npos || expr[open] != '(') continue;
        // The first ")" ends the argument. SelfAnimExist( 200 ) gives 200, while
        // SelfAnimExist(var(1)) leaves "var(1", which is no literal number and adds no guard.
        const std::size_t close = expr.find(')', open);
        if (close == std::string_view::npos) continue;
        if (auto n = literalNumber(expr.substr(open + 1, close - open - 1))) out.insert(*n);
    }
}

// The lines of a Triggers text, each without its CR LF.
template <class F>
void forEachLine(std::string_view text, F f) {
    // k counts every line from 0, empty ones too, because callers use it as an index into the line
    // numbers recorded for the block. A text that ends in CR LF gives no extra empty line after
    // it.
    std::size_t k = 0;
    while (!text.empty()) {
        // Before "::" just namespaces and types are looked up, so text::kLineEnd is the
        // namespace's constant although the parameter has the same name.
        auto end = text.find(text::kLineEnd);
        const std::string_view line = text.substr(0, end);
        f(k++, line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + text::kLineEnd.size());
    }
}

// 0 stands for an unknown line: either no line numbers were recorded or fewer than the text has
// lines.
int lineAt(const BlockLines* lines, std::size_t k) {
    return lines && k < lines->triggers.size() ? lines->triggers[k] : 0;
}

// Made for a single run. It holds references to the context and its documents, which have to
// outlive it.
class StateChecker {
public:
    // A document that is not there leaves its set empty. The checks below therefore test the
    // document's pointer and not the set: an animation file that was read but has no actions still
    // gives findings.
    explicit StateChecker(Context& ctx) : ctx_(ctx), c_(ctx.c) {
        if (c_.air)
            for (const TAIRAction& a : c_.air->Actions) actions_.insert(a.Number);
        if (c_.snd)
            for (const TSNDSound& s : c_.snd->Sounds) sounds_.insert(key(s.Group, s.Sample));
        // The names are stored as written and compared exactly, so a trigger that differs from the
        // definition in letter case gives a finding.
        if (c_.cmd)
            for (const TComando& cmd : c_.cmd->Comandos) commands_.insert(cmd.Nome);
        statesKnown_ = collectStates();
    }

    // The common states file is not walked here. It contributes its state numbers in collectStates
    // and gets no findings of its own.
    void run() {
        if (c_.cmd) checkCmd(*c_.cmd, c_.cmdLines);
        if (c_.cns.doc) checkCns(c_.cns, K::Constants, ctx_.nameOf(K::Constants));
        for (const StateFileDocument& s : c_.states) checkCns(s.states, K::States, utf8(s.name));
        // One note takes the place of all the state number checks that state() skipped.
        if (!statesKnown_)
            ctx_.add(FindingLevel::Note, K::Definition, 0, {},
                     said(Mensagens::tr("os números de estado de ChangeState e SelfState não foram verificados: %1 "
                                        "não foi lido",
                                        "character.statesUnchecked")
                              .arg(arg8(utf8(missingStates_)))));
    }

private:
    // Packs the pair into one number, the group in the high half. The step through uint32 matters
    // for negative numbers: (1, -1) gives 0x00000001FFFFFFFF, whereas a sign-extended -1 would
    // fill the high half and make every group look alike.
    static std::uint64_t key(std::int32_t g, std::int32_t n) {
        return (std::uint64_t(std::uint32_t(g)) << 32) | std::uint32_t(n);
    }

    // The statedefs of every state file; false when a state file the DEF
    // names was not read, so that state numbers cannot be checked.
    bool collectStates() {
        const TDefinition* d = c_.definition;
        auto add = [this](const StatesDocument& s) {
            if (s.doc)
                for (const TSTDef2& sd : s.doc->StateDefs) states_.insert(sd.Numero);
        };
        // Statedefs may stand in the command file as well, and the same number in several files is
        // simply one entry of the set.
        if (c_.cmd)
            for (const TSTDef& sd : c_.cmd->StateDefs) states_.insert(sd.Numero);
        add(c_.cns);
        for (const StateFileDocument& s : c_.states) add(s.states);
        add(c_.common);
        // A single unread file of these three kinds is enough to give up, since the state looked
        // for might be defined in it. The first such file is the one the note names.
        for (const OpenedFile& f : c_.files) {
            const bool needed = f.file.kind == K::Constants || f.file.kind == K::States || f.file.kind == K::CommonStates;
            if (needed && f.outcome != OpenedFile::Outcome::Opened) {
                missingStates_ = f.file.name;
                return false;
            }
        }
        // A window may give no document for a file it has not open.
        auto missing = [this](const std::string* named, const StatesDocument& s) {
            // A file the DEF does not name is not missing, it just adds no states.
            if (!named || named->empty() || s.doc) return false;
            missingStates_ = *named;
            return true;
        };
        // The "&&" stops at the first missing file, so missingStates_ keeps that name and is not
        // overwritten by the second call.
        return !missing(d ? &d->cns : nullptr, c_.cns) && !missing(d ? &d->stcommon : nullptr, c_.common);
    }

    // Takes the file name from file_, so checkCmd or checkCns has to set that before anything is
    // reported.
    void report(K kind, int line, Item item, std::string message) {
        ctx_.add(FindingLevel::Error, kind, file_, line, std::move(item), std::move(message));
    }

    void anim(K kind, int line, const Item& item, std::int32_t number,
              const std::unordered_set<std::int32_t>* guards = nullptr) {
        // A guard silences the finding for its own number alone: with SelfAnimExist(900) in the
        // triggers a ChangeAnim to 900 passes, one to 901 is still looked up.
        if (!c_.air || actions_.count(number) || (guards && guards->count(number))) return;
        report(kind, line, item,
               said(Mensagens::tr("a ação %1 não está em %2", "character.actionMissing")
                        .arg(number)
                        .arg(arg8(ctx_.nameOf(K::Animations)))));
    }

    void state(K kind, int line, const Item& item, std::int32_t number) {
        if (!statesKnown_ || states_.count(number)) return;
        report(kind, line, item,
               said(Mensagens::tr("o estado %1 não está definido em nenhum arquivo de estados", "character.stateMissing")
                        .arg(number)));
    }

    void sound(K kind, int line, const Item& item, std::pair<std::int32_t, std::int32_t> s) {
        if (!c_.snd || sounds_.count(key(s.first, s.second))) return;
        report(kind, line, item,
               said(Mensagens::tr("o som %1,%2 não está em %3", "character.soundMissing")
                        .arg(s.first)
                        .arg(s.second)
                        .arg(arg8(ctx_.nameOf(K::Sounds)))));
    }

    // Looks at lines whose key begins with "trigger" (trigger1, triggerall) and searches just the
    // value part. A name used twice in a line is reported twice.
    void commandsIn(K kind, int line, const Item& item, std::string_view triggerLine) {
        if (!c_.cmd) return;
        const auto kl = keyLine(triggerLine);
        if (!kl || !beginsNoCase(kl->key, "trigger")) return;
        for (std::string_view name : commandNames(kl->value))
            if (!commands_.count(std::string(name)))
                report(kind, line, item,
                       said(Mensagens::tr("o comando \"%1\" não está em %2", "character.commandMissing")
                                .arg(arg8(utf8(name)), arg8(ctx_.nameOf(K::Commands)))));
    }

    // A controller's value, by its type.
    void value(K kind, int line, const Item& item, std::string_view type, std::string_view v,
               const std::unordered_set<std::int32_t>& guards) {
        // The type decides what the number refers to. Any other type is passed over, as is a value
        // that is not literal.
        if (equalsNoCase(type, "ChangeAnim") || equalsNoCase(type, "ChangeAnim2")) {
            if (auto n = literalNumber(v)) anim(kind, line, item, *n, &guards);
        } else if (equalsNoCase(type, "ChangeState") || equalsNoCase(type, "SelfState")) {
            if (auto n = literalNumber(v)) state(kind, line, item, *n);
        } else if (equalsNoCase(type, "PlaySnd")) {
            if (auto s = literalSound(v)) sound(kind, line, item, *s);
        }
    }

    // The command file keeps a state's value as a number; "value" lines it
    // could not read as one were warned about and are not there.
    void checkCmd(const TCMD& cmd, const CommandFileLines* lines) {
        file_ = ctx_.nameOf(K::Commands);
        for (std::size_t d = 0; d < cmd.StateDefs.size(); ++d) {
            const TSTDef& sd = cmd.StateDefs[d];
            const StatedefLines* sl = lines && d < lines->statedefs.size() ? &lines->statedefs[d] : nullptr;
            for (std::size_t s = 0; s < sd.States.size(); ++s) {
                const TST& st = sd.States[s];
                const BlockLines* bl = sl && s < sl->states.size() ? &sl->states[s] : nullptr;
                const Item item = stateItem(sd.Numero, d, s, st);
                // One set per controller, so a guard in one controller does not excuse the next.
                std::unordered_set<std::int32_t> guards;
                forEachLine(st.Triggers, [&](std::size_t k, std::string_view line) {
                    commandsIn(K::Commands, lineAt(bl, k), item, line);
                    animGuards(line, guards);
                });
                // Without the lines of the read, a value of 0 may be one that no line gave.
                const bool hasValue = bl ? bl->value > 0 : true;
                // The number goes back into text so that value() serves both kinds of file. Having
                // no comma, it gives no sound, so a PlaySnd in the command file is not checked
                // here.
                if (hasValue)
                    value(K::Commands, bl ? bl->value : 0, item, controllerType(st.Tipo), std::to_string(st.Valor),
                          guards);
            }
        }
    }

    // file: the name the findings give, as the DEF names the file.
    void checkCns(const StatesDocument& doc, K kind, std::string file) {
        file_ = std::move(file);
        const CommandFileLines* lines = doc.lines;
        for (std::size_t d = 0; d < doc.doc->StateDefs.size(); ++d) {
            const TSTDef2& sd = doc.doc->StateDefs[d];
            const StatedefLines* sl = lines && d < lines->statedefs.size() ? &lines->statedefs[d] : nullptr;
            // The -1 in place of a state index marks the statedef itself as the item, not one of
            // its controllers.
            const Item own{Item::Kind::Statedef, int(d), -1,
                           said(Mensagens::tr("statedef %1", "character.statedefItem").arg(sd.Numero))};
            forEachLine(sd.Triggers, [&](std::size_t k, std::string_view line) {
                const auto kl = keyLine(line);
                // No guards are passed here, so a literal anim number of the header is reported
                // whenever the action is not there.
                if (kl && equalsNoCase(kl->key, "anim"))
                    if (auto n = literalNumber(kl->value)) anim(kind, lineAt(sl, k), own, *n);
            });
            for (std::size_t s = 0; s < sd.States.size(); ++s) {
                const TST2& st = sd.States[s];
                const BlockLines* bl = sl && s < sl->states.size() ? &sl->states[s] : nullptr;
                const Item item = stateItem(sd.Numero, d, s, st);
                // The first "value" line is the controller's value.
                std::optional<std::pair<int, std::string_view>> valueLine;
                std::unordered_set<std::int32_t> guards;
                forEachLine(st.Triggers, [&](std::size_t k, std::string_view line) {
                    const auto kl = keyLine(line);
                    if (!kl) return;
                    // The first line wins even if its value is an expression: after value = var(1)
                    // a later value = 200 is not looked at. The stored view points into
                    // st.Triggers, which stays unchanged during the check.
                    if (!valueLine && equalsNoCase(kl->key, "value")) valueLine.emplace(lineAt(bl, k), kl->value);
                    commandsIn(kind, lineAt(bl, k), item, line);
                    animGuards(line, guards);
                });
                // Comes after the loop because a trigger with SelfAnimExist may stand below the
                // value line, and all guards have to be known by then.
                if (valueLine) value(kind, valueLine->first, item, controllerType(st.Tipo), valueLine->second, guards);
            }
        }
    }

    // A state whose header has no label ("[State 0]") is named by its number alone.
    template <class State>
    static Item stateItem(std::int32_t statedef, std::size_t d, std::size_t s, const State& state) {
        // A header that has a label is shown with it even if the label is empty, so both
        // conditions have to hold for the short form.
        const auto text = !state.Labelled && state.Nome.empty()
                              ? Mensagens::tr("estado %1", "character.stateItemUnlabelled").arg(statedef)
                              : Mensagens::tr("estado %1, %2", "character.stateItem").arg(statedef).arg(arg8(utf8(state.Nome)));
        return {Item::Kind::State, int(d), int(s), said(text)};
    }

    Context& ctx_;
    const CharacterDocuments& c_;
    std::unordered_set<std::int32_t> actions_;
    // Packed by key().
    std::unordered_set<std::uint64_t> sounds_;
    std::unordered_set<std::string> commands_;
    std::unordered_set<std::int32_t> states_;
    // While false, state() reports nothing and run() adds the note.
    bool statesKnown_ = false;
    // Set when collectStates gives false, and read by the note alone.
    std::string missingStates_;
    std::string file_;  // the file being checked
};

}  // namespace

void checkStates(Context& ctx) {
    StateChecker(ctx).run();
}

}  // namespace tessaron::check
