/*
 * Turns the text of a constants and states file into a TCNS and back, carrying along the lines it
 * has no field for. Loading makes two passes over shared working lines: the constant sections
 * first, then the statedefs with their states, which skip lines already claimed. Comments and
 * unread lines are shared out afterwards, by the slot each block got when its header was met.
 * Saving walks the same records and puts kept lines back at their anchors. The header list and
 * StateDefs must grow in step, since later steps pair them by index.
 */
#include "core/commands/TCNS.h"

#include "core/commands/StateBlocks.h"
#include "core/common/FileIO.h"

namespace tessaron {

using namespace commands;

namespace {

constexpr int kSections = 4;

// The trailing comment of a key line; the list ends with its last comment.
void setKeyComment(std::vector<std::string>& comments, std::size_t key, std::string_view comment) {
    // The list grows only for a real comment: key 3 on an empty list makes four entries, the first
    // three empty. Clearing key 3 again shrinks it back to none.
    if (key >= comments.size()) {
        if (comment.empty()) return;
        comments.resize(key + 1);
    }
    comments[key] = std::string(comment);
    while (!comments.empty() && comments.back().empty()) comments.pop_back();
}

// Serves one load: call run once, then where. It holds references to the document and the warning
// handler, so both must outlive it.
class CnsReader {
public:
    CnsReader(TCNS& doc, std::string_view text, const text::WarningHandler& warning)
        : doc_(doc), lines_(text), warning_(warning) {}

    CommandFileLines where() { return {{}, headers_.take()}; }

    void run() {
        doc_.ByteOrderMark = lines_.byteOrderMark();
        // A load appends, so earlier statedefs may be present. With two of them, the first header
        // read here belongs to StateDefs[2].
        const std::size_t firstStatedef = doc_.StateDefs.size();
        ReadConstants();
        ReadStateDefs();
        // Gathered only once StateDefs has stopped growing, as a slot points at the Comentario
        // string it fills and a growing vector would move those strings.
        std::vector<CommentSlot> pending;
        for (const Section& s : sections_)
            if (s.header > 0) pending.push_back({s.header, s.slot, s.comment});
        headers_.addPending(pending, doc_.StateDefs, firstStatedef);
        fillComments(lines_, pending, isCnsCommentLine);
        keepTheRest(firstStatedef);
    }

private:
    struct Section {
        int header = 0;
        // Stays -1 until the section's header is met; keepInSection tests this before using it as
        // an index.
        int slot = -1;
        std::string* comment = nullptr;
        // 0 means that no line has given the key a value yet.
        std::vector<int> keyLines;  // by key: the line the value was read from
    };

    void warn(int line) {
        if (warning_) warning_(line);
    }

    void ReadConstants() {
        const int n = lines_.last();
        for (int i = 0; i <= n; ++i) {
            // Each reader may move i forward. If [Data] at 5 ends at a [Size] header at 20, the
            // Size reader gets i = 20 in the same turn.
            readSection(i, doc_.Data, sections_[0]);
            readSection(i, doc_.Size, sections_[1]);
            readSection(i, doc_.Velocity, sections_[2]);
            readSection(i, doc_.Movement, sections_[3]);
        }
    }

    // When line i heads the record's section, reads it and leaves i on the
    // line that ends it, so the sections after it in the pass see that line.
    template <class Record>
    void readSection(int& i, Record& record, Section& at) {
        const int n = lines_.last();
        const std::string_view match = sectionOf<Record>().match;
        // An earlier reader in the same turn may have run to the end and left i at n + 1.
        if (i > n || !contains(lines_.test(i), match)) return;
        // The header alone is enough, even with no readable key below it; a save then writes all
        // four sections.
        doc_.HasConstants = true;
        if (at.slot < 0) {
            at.slot = slots_.add(true);
            at.comment = &record.Comentario;
            at.keyLines.assign(sectionOf<Record>().keys.size(), 0);
        }
        // A section is headed by its first header. Another header of it
        // stands where it was, a line of no block, and its keys are read.
        if (at.header > 0) {
            lines_.markTaken(i);
        } else {
            at.header = i;
            lines_.own(i, at.slot);
            record.Kept.HeaderEnd = headerEnd(lines_.raw(i), lines_.test(i).find(match));
        }
        for (++i; i <= n && !contains(lines_.test(i), "["); ++i) {
            const std::string_view t = lines_.test(i);
            const int key = constantKeyOf<Record>(t);
            // An unknown key is left unclaimed here, so that keepTheRest can place it.
            if (key < 0) continue;
            if (!readConstantLine(key, t, record)) {
                warn(i);
                // The line stays at its key's place. keyLines is not changed, so an earlier line
                // that did read still counts as the source.
                lines_.keepAt(i, at.slot, key);
                continue;
            }
            int& before = at.keyLines[std::size_t(key)];
            if (before > 0) lines_.keepAt(before, at.slot, key);
            before = i;
            lines_.own(i, at.slot, key);
            // What lies beyond the length of the cut line is the comment. A winning line without
            // one clears the comment of the line it replaces.
            setKeyComment(record.Kept.KeyComments, std::size_t(key), lines_.raw(i).substr(lines_.cut(i).size()));
        }
    }

    void ReadStateDefs() {
        const int n = lines_.last();
        for (int i = 0; i <= n; ++i) {
            const std::string_view t = lines_.test(i);
            if (!contains(t, "[statedef")) continue;
            TSTDef2 d;
            // Without a number no block is opened: the scan goes on to the next "[statedef", and
            // the states in between are not read as blocks.
            if (!statedefNumber(t, d.Numero)) {
                warn(i);
                continue;
            }
            d.HeaderEnd = headerEnd(lines_.raw(i), t.find("[statedef"));
            const int slot = slots_.add(false);
            lines_.own(i, slot);
            headers_.beginStatedef(i, slot);
            for (++i; i <= n; ++i) {
                const std::string_view own = lines_.test(i);
                if (contains(own, "[state")) break;
                // Lines claimed by ReadConstants may lie inside this range, which is why that pass
                // has to come first.
                if (lines_.owned(i) || lines_.taken(i)) continue;
                if (beginsWith(own, "type"))
                    keepType(lines_, i, d.Tipo, headers_.statedef(), slot);
                else if (!own.empty())
                    keepTrigger(lines_, i, d.Triggers, headers_.statedef(), slot);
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
            // Tested before "[state", which is part of it; the other way round a new statedef
            // would open as a state. Returning v - 1 lets the caller's ++i reach this header.
            if (contains(t, "[statedef")) return v - 1;
            if (contains(t, "[state")) {
                // Fetched anew at each header, because adding a state can move the earlier ones in
                // memory.
                current = &openState(statedef.States, lines_, v, statedef.Numero);
                const int slot = slots_.add(false);
                lines_.own(v, slot);
                headers_.addState(v, slot);
            } else if (!current || lines_.owned(v) || lines_.taken(v)) {
                continue;
            } else if (beginsWith(t, "type")) {
                keepType(lines_, v, current->Tipo, headers_.state(), headers_.stateSlot());
            } else if (!t.empty()) {
                keepTrigger(lines_, v, current->Triggers, headers_.state(), headers_.stateSlot());
            }
        }
        return v - 1;
    }

    // Every line no block reads goes to the block it followed (see KeptLineSlots).
    void keepTheRest(std::size_t firstStatedef) {
        const auto kept = slots_.assign(lines_, isCnsCommentLine);
        const text::KeptLines own = linesOf(lines_, kept[KeptLineSlots::kDocument]);
        // Appended, as the document may hold lines from an earlier load, whereas the sections'
        // kept lines are replaced.
        doc_.Kept.insert(doc_.Kept.end(), own.begin(), own.end());
        keepInSection(doc_.Data, sections_[0], kept);
        keepInSection(doc_.Size, sections_[1], kept);
        keepInSection(doc_.Velocity, sections_[2], kept);
        keepInSection(doc_.Movement, sections_[3], kept);
        for (std::size_t k = 0; k < headers_.size(); ++k) {
            // Relies on one beginStatedef call for each statedef pushed, in the same order.
            TSTDef2& d = doc_.StateDefs[firstStatedef + k];
            d.Kept = anchoredLinesOf(lines_, kept[std::size_t(headers_.statedefSlot(k))]);
            for (std::size_t s = 0; s < d.States.size(); ++s)
                d.States[s].Kept = anchoredLinesOf(lines_, kept[std::size_t(headers_.stateSlot(k, s))]);
        }
        // Has to come last: it works on the Kept lists filled above.
        keepCommentsWithTheirBlocks();
    }

    template <class Record>
    void keepInSection(Record& record, const Section& at,
                       const std::vector<std::vector<KeptLineSlots::Kept>>& kept) {
        if (at.slot >= 0) record.Kept.Lines = anchoredLinesOf(lines_, kept[std::size_t(at.slot)]);
    }

    // See foldTrailingComments: the last block written keeps its own.
    void keepCommentsWithTheirBlocks() {
        auto& defs = doc_.StateDefs;
        const bool statesFollow = !defs.empty();
        // Decides whether anything is written after Movement, the last of the sections.
        const bool keptFollow = statesFollow || !doc_.Kept.empty();
        auto section = [&](auto& record, bool last) {
            // The number of keys serves as the end anchor, as the number of trigger lines does for
            // statedefs and states.
            if (!last) foldTrailingComments(record.Kept.Lines, int(sectionOf<std::decay_t<decltype(record)>>().keys.size()),
                                            false, record.Comentario, isCnsCommentLine);
        };
        section(doc_.Data, false);
        section(doc_.Size, false);
        section(doc_.Velocity, false);
        section(doc_.Movement, !keptFollow);
        if (statesFollow) foldLeadingComments(doc_.Kept, defs.front().Comentario, isCnsCommentLine);
        for (std::size_t k = 0; k < defs.size(); ++k) {
            TSTDef2& d = defs[k];
            // Only one block of the states part is exempt. With two statedefs of two and one
            // states, it is the single state of the second; a last statedef that has states is
            // itself followed by them.
            const bool lastDef = k + 1 == defs.size();
            if (!(lastDef && d.States.empty()))
                foldTrailingComments(d.Kept, lineCount(d.Triggers), !d.Tipo.empty(), d.Comentario, isCnsCommentLine);
            for (std::size_t s = 0; s < d.States.size(); ++s) {
                TST2& st = d.States[s];
                if (!(lastDef && s + 1 == d.States.size()))
                    foldTrailingComments(st.Kept, lineCount(st.Triggers), !st.Tipo.empty(), st.Comentario,
                                         isCnsCommentLine);
            }
        }
    }

    TCNS& doc_;
    WorkingLines lines_;
    const text::WarningHandler& warning_;
    Section sections_[kSections];
    KeptLineSlots slots_;
    StatedefHeaders headers_;
};

// A statedef's or state's own lines: the lines anchored at 0, its type, then
// its triggers with their kept lines, and the empty line the triggers end with.
void appendStateBlock(std::string& out, const std::string& tipo, const std::string& triggers,
                      const AnchoredLines& kept) {
    // An empty tipo passes an empty string, so no "type" line is written.
    writeAnchored(out, triggers, kept, tipo.empty() ? std::string() : "type = " + tipo + std::string(text::kLineEnd));
    appendLine(out, "");
}

}  // namespace

// Nothing is cleared first: statedefs and lines of no block add up over several loads, while
// ByteOrderMark is overwritten.
void TCNS::LoadFromText(std::string_view text, const text::WarningHandler& warning, CommandFileLines* lines) {
    CnsReader reader(*this, text, warning);
    reader.run();
    if (lines) *lines = reader.where();
}

void TCNS::LoadFromFile(const QString& path, const text::WarningHandler& warning, CommandFileLines* lines) {
    // The file is read before the document is touched, so a failed read leaves it as it was.
    LoadFromText(readWholeTextFile(path), warning, lines);
}

std::string TCNS::SaveToText() const {
    std::string out = fileStart(ByteOrderMark);
    const std::size_t above = HasConstants ? linesAboveEveryBlock(Kept, isCnsCommentLine) : 0;
    for (std::size_t k = 0; k < above; ++k) appendLine(out, Kept[k]);
    if (HasConstants) {
        writeConstantSection(out, Data);
        writeConstantSection(out, Size);
        writeConstantSection(out, Velocity);
        writeConstantSection(out, Movement);
    }
    for (std::size_t k = above; k < Kept.size(); ++k) appendLine(out, Kept[k]);
    for (const TSTDef2& d : StateDefs) {
        appendLine(out, d.Comentario);
        appendLine(out, "[Statedef " + std::to_string(d.Numero) + d.HeaderEnd);
        appendStateBlock(out, d.Tipo, d.Triggers, d.Kept);
        for (const TST2& s : d.States) {
            appendLine(out, "");
            appendLine(out, s.Comentario);
            // The statedef's current number is passed in, so a state without an OwnNumber follows
            // when Numero changes.
            appendLine(out, stateHeader(d.Numero, s.OwnNumber, s.Labelled, s.Nome, s.HeaderEnd));
            appendStateBlock(out, s.Tipo, s.Triggers, s.Kept);
        }
    }
    appendLine(out, "");
    return out;
}

void TCNS::SaveToFile(const QString& path) const { writeFileAtomic(path, SaveToText()); }

}  // namespace tessaron
