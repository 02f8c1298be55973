#include "core/animations/AirReader.h"

#include "core/animations/AirLayout.h"
#include "core/common/Numbers.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace tessaron::air {

namespace {

bool has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// A line that holds nothing but a comment, or nothing at all.
bool isCommentOrBlank(std::string_view raw) {
    const std::string_view t = text::trimLeft(raw);
    return t.empty() || t.front() == ';';
}

bool isBoxLine(std::string_view key) { return has(key, "clsn1[") || has(key, "clsn2["); }

// Whether the line after a box header (or after a list's boxes) begins a
// list of kind. An action header never does, whatever else it holds: read as
// a box, it would take its action with it, and a line kept above a header
// could take the header as its box in a save read again. Within a list's
// count every line is a box, as the count says.
bool startsList(std::string_view key, int kind) {
    return has(key, kind == 1 ? "clsn1[" : "clsn2[") && !has(key, "[begin action");
}

// The flag a line of the form "Interpolate …" sets, as the engine reads it
// (Ikemen GO: the trimmed line begins with the words); -1 for none.
int interpolateBit(std::string_view key) {
    const std::string_view t = text::trim(key);
    static constexpr std::string_view words[] = {"interpolate offset", "interpolate blend", "interpolate scale",
                                                 "interpolate angle"};
    for (int bit = 0; bit < kInterpolationKinds; ++bit)
        if (t.starts_with(words[bit])) return bit;
    return -1;
}

// A box count ran past the end of the text: warn and stop reading.
struct PastEnd {};

// Where the lines the model does not cover go: after the line of the layout
// they followed.
struct Anchor {
    enum Kind { Preamble, Header, Frame, Pending } kind = Preamble;
    int action = 0;    // of a header or frame
    int frame = 0;     // of a frame
    AirSlot slot = 0;  // of a pending line
};

// A line of the layout read for the next frame, not yet given to one. If it
// never is, it stays in the file after the line of the layout it followed.
struct Record {
    AirSlot slot;
    int line;
    Anchor home;
};

// Boxes, flags, marks and the lines that gave them, gathered for the next frame line.
struct Pending {
    bool loopStart = false;
    bool clsnDefault[3] = {};  // by kind, 1 and 2
    bool defaultHere[3] = {};  // set by a line below the current action's header
    std::optional<TRectStream> clsn[3];
    std::uint8_t interpolate = 0;
    std::vector<Record> records;  // in the order of the text
    std::vector<int> droppedLines;  // of the records dropped since the last frame
    AirKeptSlots kept;
    // The box line that was read last, and its kind.
    AirSlot lastBox = 0;
    int lastBoxLine = -1;
};

class Reader {
public:
    Reader(const text::TextLines& lines, const text::WarningHandler& warn, AirLines* where)
        : lines_(lines), end_(lines.last() + 1), warn_(warn), where_(where) {}

    ReadText run() {
        // Line 0 is the empty line put in front; the walk ends before the one after the text.
        int i = 1;
        while (i < end_) {
            try {
                step(i);
            } catch (const PastEnd&) {
                warn(i);
                break;
            }
            ++i;
        }
        finish();
        return std::move(read_);
    }

private:
    // Index end_ is the empty line added after the text; nothing lies beyond it.
    std::string_view raw(int i) const {
        if (i < end_) return lines_.raw(i);
        if (i == end_) return {};
        throw PastEnd{};
    }
    std::string_view key(int i) const {
        if (i < end_) return lines_.test(i);
        if (i == end_) return {};
        throw PastEnd{};
    }
    std::string_view cut(int i) const { return i < end_ ? lines_.cut(i) : std::string_view(); }
    // The line's comment from its ";" on, where the cut line ends.
    std::string commentOf(int i) const { return std::string(raw(i).substr(cut(i).size())); }
    void warn(int line) const {
        if (warn_) warn_(line);
    }

    // One step of the walk: a header and the line after it, a box header and
    // its box lines, or one line.
    void step(int& i) {
        if (has(key(i), "[begin action")) {
            // A header whose number cannot be read ends the step.
            if (!startAction(i)) return;
            ++i;  // the rest of the step looks at the line after the header
            if (i >= end_) return;
        }
        bool recorded = false;
        bool boxLine = false;
        if (has(key(i), "clsn") && has(key(i), ":")) {
            const int header = i;
            if (!readBoxes(i)) {
                // An unreadable count: nothing of the header, which stays in the file.
                warn(header);
                keepUnknown(header);
                return;
            }
            recorded = true;
            boxLine = i != header;
        }
        const std::string_view k = key(i);
        const bool frameLine = has(k, ",") && !has(k, "=");
        // A box line's text is its box's, whatever word it holds.
        if (!boxLine && has(k, "loopstart")) {
            pending_.loopStart = true;
            if (!recorded && !frameLine) record(airslot::LoopStart, i, kLoopStartLine);
            recorded = recorded || !frameLine;
        }
        if (!recorded && !frameLine) {
            if (const int bit = interpolateBit(k); bit >= 0) {
                pending_.interpolate |= std::uint8_t(1u << bit);
                record(airslot::Interpolate(bit), i, interpolateLine(bit));
                recorded = true;
            }
        }
        if (frameLine) {
            addFrame(i, boxLine);
            recorded = true;
        }
        if (!recorded) keepUnknown(i);
    }

    // --- kept lines --------------------------------------------------------

    text::KeptLines& anchored(const Anchor& a) {
        switch (a.kind) {
        case Anchor::Preamble: return read_.preamble;
        case Anchor::Header: return read_.actions[std::size_t(a.action)].HeaderKept.after;
        case Anchor::Frame:
            return read_.actions[std::size_t(a.action)].Frames[std::size_t(a.frame)].Kept.at(airslot::Frame).after;
        case Anchor::Pending: return pending_.kept.at(a.slot).after;
        }
        return read_.preamble;
    }

    // Comment and blank lines wait: those right above a header are its comment.
    void flushTail() {
        if (tail_.empty()) return;
        text::KeptLines& to = anchored(current_);
        for (int line : tail_) to.emplace_back(raw(line));
        tail_.clear();
    }

    void keepUnknown(int i) {
        if (isCommentOrBlank(raw(i))) {
            tail_.push_back(i);
            return;
        }
        flushTail();
        anchored(current_).emplace_back(raw(i));
    }

    // A line of the layout for the next frame. A later line of the same slot
    // takes its place; the earlier one is kept as read.
    void record(AirSlot s, int line, std::string_view layout) {
        beginRecord(s, line);
        keepBeyond(s, line, layout);
    }

    // What a line of the layout for the next frame holds beyond the layout's
    // line: its comment, and its text when the layout would write it
    // otherwise (or when its fields did not all read). Most lines hold
    // nothing more and take no place in the table.
    void keepBeyond(AirSlot s, int line, std::string_view layout, bool whole = true) {
        std::string comment = commentOf(line);
        const bool asRead = !whole || !sameContent(cut(line), layout, !comment.empty());
        if (comment.empty() && !asRead) return;
        AirKeptLine& k = pending_.kept.at(s);
        k.comment = std::move(comment);
        if (asRead) k.verbatim = std::string(cut(line));
    }

    bool hasRecord(AirSlot s) const {
        for (const Record& r : pending_.records)
            if (r.slot == s) return true;
        return false;
    }

    // The layout's line of a kind, built in a buffer that lasts from line to line.
    std::string& layoutBuffer() {
        layout_.clear();
        return layout_;
    }

    // Ready for the next frame. A copy of an empty one, which leaves the
    // records the room they had.
    void resetPending() {
        static const Pending empty;
        pending_ = empty;
    }

    void beginRecord(AirSlot s, int line) {
        flushTail();
        dropPending([s](AirSlot x) { return x == s; });
        pending_.records.push_back({s, line, stable_});
        current_ = pendingAnchor(s);
    }

    static bool sameAnchor(const Anchor& a, const Anchor& b) {
        return a.kind == b.kind && a.action == b.action && a.frame == b.frame && a.slot == b.slot;
    }

    static Anchor pendingAnchor(AirSlot s) {
        Anchor a;
        a.kind = Anchor::Pending;
        a.slot = s;
        return a;
    }

    // The pending lines of the slots pred accepts leave the next frame: they
    // are kept as read after the last line that stayed before them (a frame
    // line, a header, or the preamble), in the order they stood.
    template <class Pred>
    void dropPending(Pred pred) {
        bool any = false;
        for (const Record& r : pending_.records) any = any || pred(r.slot);
        if (!any) return;
        for (const Record& r : pending_.records) {
            if (!pred(r.slot)) continue;
            pending_.droppedLines.push_back(r.line);
            text::KeptLines block{std::string(raw(r.line))};
            if (const AirKeptLine* k = pending_.kept.find(r.slot))
                block.insert(block.end(), k->after.begin(), k->after.end());
            putDropped(r, std::move(block));
        }
        std::erase_if(pending_.records, [&](const Record& r) { return pred(r.slot); });
        pending_.kept.eraseIf(pred);
        if (current_.kind == Anchor::Pending && pred(current_.slot)) current_ = stable_;
    }

    // The Default flag of the next frame. One set only above the action's
    // header holds while a line that set it goes with the frame (the header
    // of its list, or a header without boxes over a frame without a list of
    // that kind): a line the frame leaves stays above the header, so that
    // the action's own text gives what its frames hold.
    bool defaultHolds(int kind) const {
        if (!pending_.clsnDefault[kind]) return false;
        if (pending_.defaultHere[kind]) return true;
        for (const Record& r : pending_.records) {
            if (!setsDefault(r, kind)) continue;
            const bool listless = r.slot == airslot::ListlessHeader(0) || r.slot == airslot::ListlessHeader(1) ||
                                  r.slot == airslot::ListlessHeader(2);
            if (!listless || !pending_.clsn[kind]) return true;
        }
        return false;
    }

    // Whether the record is a box header's whose line set that Default flag
    // (its boxes may be of the other kind).
    bool setsDefault(const Record& r, int kind) const {
        bool header = false;
        for (int k = 0; k <= 2; ++k)
            header = header || r.slot == airslot::ListlessHeader(k) ||
                     (k > 0 && (r.slot == airslot::BoxHeader(k) || r.slot == airslot::DepartedHeader(k)));
        return header && has(key(r.line), kind == 1 ? "clsn1default" : "clsn2default");
    }

    // Lines dropped from the pending ones stand in their home in the order of
    // the text, whatever order they were dropped in (a later line may replace
    // its slot before an earlier one does), so that a save read again drops
    // them to the same places.
    void putDropped(const Record& r, text::KeptLines block) {
        text::KeptLines& to = anchored(r.home);
        auto& blocks = dropped_[{int(r.home.kind), r.home.action, r.home.frame}];
        std::size_t at = to.size();
        auto it = blocks.begin();
        while (it != blocks.end() && it->line < r.line) ++it;
        if (it != blocks.end()) at = it->start;
        const std::size_t n = block.size();
        to.insert(to.begin() + std::ptrdiff_t(at), std::make_move_iterator(block.begin()),
                  std::make_move_iterator(block.end()));
        for (auto later = it; later != blocks.end(); ++later) later->start += n;
        blocks.insert(it, {r.line, at});
    }

    // --- action headers ----------------------------------------------------

    // False when the number cannot be read (the action is made all the same).
    bool startAction(int h) {
        // A Default flag read above the header holds only as defaultHolds says.
        for (int kind = 1; kind <= 2; ++kind) pending_.defaultHere[kind] = false;
        TAIRAction action;
        const std::string_view above = raw(h - 1);
        if (auto semi = above.find(';'); semi != std::string_view::npos) action.Name = above.substr(semi + 1);
        action.Comment = commentAbove(h);
        tail_.clear();  // the name line and the comment are the action's
        const auto number = readHeaderNumber(raw(h));
        action.Number = number.value_or(0);
        action.HeaderKept.comment = commentOf(h);
        std::string& layout = layoutBuffer();
        appendHeaderLine(layout, action.Number);
        if (!number || !sameContent(cut(h), layout, !action.HeaderKept.comment.empty()))
            action.HeaderKept.verbatim = std::string(cut(h));
        read_.actions.push_back(std::move(action));
        if (where_) {
            where_->actions.push_back(h);
            where_->frames.emplace_back();
        }
        current_.kind = stable_.kind = Anchor::Header;
        current_.action = stable_.action = int(read_.actions.size()) - 1;
        if (!number) warn(h);
        return number.has_value();
    }

    // The comment lines above the name line, up to the first line that is
    // neither blank nor a comment line. A line with text before its ";" ends
    // them: taking only its comment would lose the text.
    std::string commentAbove(int h) const {
        std::vector<std::string_view> parts;
        for (int j = h - 2; j >= 1; --j) {
            const std::string_view line = lines_.raw(j);
            if (text::trim(line).empty()) continue;
            if (!isCommentOrBlank(line)) break;
            parts.push_back(line.substr(line.find(';')));
        }
        std::string comment;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
            if (it != parts.rbegin()) comment += text::kLineEnd;
            comment += *it;
        }
        return comment;
    }

    // --- boxes -------------------------------------------------------------

    // A "Clsn…: n" header and the n box lines after it. The first box line
    // decides which list receives the boxes; the header decides the Default
    // flag. Box lines are the next lines that are neither blank nor comments:
    // files edited by hand have such lines among them, and the engine reads
    // past them too. Leaves i on the last line read. False when the count
    // cannot be read.
    bool readBoxes(int& i) {
        const int header = i;
        const std::string_view key0 = key(i);
        const auto count = numbers::parseInt32AfterSpaces(text::trim(key0.substr(key0.find(':') + 1)));
        if (!count) return false;
        int headerKind = has(key0, "clsn1") ? 1 : has(key0, "clsn2") ? 2 : 0;
        int defaultKind = 0;
        if (has(key0, "clsn1default")) {
            defaultKind = headerKind = 1;
        } else if (has(key0, "clsn2default")) {
            defaultKind = headerKind = 2;
        }
        int last = header;
        std::vector<int> skipped;
        ++i;
        skipBlank(i, skipped);
        int firstKind = 0;
        if (*count <= 0) {
            // A box under a count of 0 cannot be kept in a list: say so. It
            // stays in the file as a line of no known kind.
            if (isBoxLine(key(i))) warn(i);
        } else {
            if (startsList(key(i), 1)) firstKind = 1;
            else if (startsList(key(i), 2)) firstKind = 2;
            if (firstKind) {
                keepSharedListInPlace(firstKind);
                departSharingHeader(firstKind);
                beginRecord(airslot::BoxHeader(firstKind), header);
                dropPending([firstKind](AirSlot s) {
                    return airslot::IsBox(s, firstKind) || s == airslot::DepartedHeader(firstKind);
                });
                current_ = pendingAnchor(airslot::BoxHeader(firstKind));
                if (std::string c = commentOf(header); !c.empty())
                    pending_.kept.at(airslot::BoxHeader(firstKind)).comment = std::move(c);
                readBoxList(firstKind, i, *count, last, skipped);
                skipBlank(i, skipped);
                const int second = 3 - firstKind;
                if (startsList(key(i), second)) {
                    dropPending([second](AirSlot s) {
                        return airslot::IsBox(s, second) || s == airslot::BoxHeader(second) ||
                               s == airslot::DepartedHeader(second);
                    });
                    readBoxList(second, i, *count, last, skipped);
                    pending_.kept.at(airslot::Box(second, 0)).shared = true;
                }
            }
        }
        if (!firstKind) {
            // No list: the header only sets its flag. The lines after it are
            // walked again as lines of their own.
            const std::string_view k = key(header);
            if (!(has(k, ",") && !has(k, "="))) {
                beginRecord(airslot::ListlessHeader(headerKind), header);
                if (std::string c = commentOf(header); !c.empty())
                    pending_.kept.at(airslot::ListlessHeader(headerKind)).comment = std::move(c);
            }
        }
        if (defaultKind) {
            pending_.clsnDefault[defaultKind] = true;
            pending_.defaultHere[defaultKind] = !read_.actions.empty();
        }
        i = last;
        return true;
    }

    // A list read under the other kind's header, right after its boxes, that
    // a later header replaces: its lines stay after those boxes, where they
    // stood. Above the header, one of them could read as a header of its own.
    void keepSharedListInPlace(int kind) {
        const AirKeptLine* first = pending_.kept.find(airslot::Box(kind, 0));
        // A list whose header left already leaves with that header's lines.
        if (!first || !first->shared || pending_.kept.find(airslot::DepartedHeader(kind))) return;
        const Record* before = nullptr;
        text::KeptLines lines;
        for (const Record& r : pending_.records) {
            if (airslot::IsBox(r.slot, 3 - kind)) before = &r;
            if (!airslot::IsBox(r.slot, kind)) continue;
            lines.emplace_back(raw(r.line));
            if (const AirKeptLine* k = pending_.kept.find(r.slot)) lines.insert(lines.end(), k->after.begin(), k->after.end());
        }
        if (!before) return;
        text::KeptLines& to = pending_.kept.at(before->slot).after;
        to.insert(to.end(), lines.begin(), lines.end());
        if (current_.kind == Anchor::Pending && airslot::IsBox(current_.slot, kind)) current_ = pendingAnchor(before->slot);
        const auto isList = [kind](AirSlot s) { return airslot::IsBox(s, kind); };
        std::erase_if(pending_.records, [&](const Record& r) { return isList(r.slot); });
        pending_.kept.eraseIf(isList);
    }

    // A header of kind's list replaced by a later one, while the list read
    // under it, right after its boxes, stays for the frame: the header and
    // its boxes go on with that list, as read, so that they are written
    // where they stood, followed by it. Left where the header was, the line
    // after its boxes would be another (it could read as a frame or as such
    // a list).
    void departSharingHeader(int kind) {
        const int other = 3 - kind;
        const AirKeptLine* shared = pending_.kept.find(airslot::Box(other, 0));
        if (!shared || !shared->shared || pending_.kept.find(airslot::DepartedHeader(other))) return;
        const auto isHeaderLine = [kind](AirSlot s) { return s == airslot::BoxHeader(kind) || airslot::IsBox(s, kind); };
        auto header = std::find_if(pending_.records.begin(), pending_.records.end(),
                                   [kind](const Record& r) { return r.slot == airslot::BoxHeader(kind); });
        if (header == pending_.records.end()) return;
        AirKeptLine departed;
        departed.verbatim = std::string(cut(header->line));
        departed.comment = commentOf(header->line);
        for (const Record& r : pending_.records) {
            if (!isHeaderLine(r.slot)) continue;
            if (r.slot != airslot::BoxHeader(kind)) departed.after.emplace_back(raw(r.line));
            if (const AirKeptLine* k = pending_.kept.find(r.slot))
                departed.after.insert(departed.after.end(), k->after.begin(), k->after.end());
        }
        header->slot = airslot::DepartedHeader(other);
        std::erase_if(pending_.records, [&](const Record& r) { return isHeaderLine(r.slot); });
        pending_.kept.eraseIf(isHeaderLine);
        pending_.kept.at(airslot::DepartedHeader(other)) = std::move(departed);
        if (current_.kind == Anchor::Pending && isHeaderLine(current_.slot))
            current_ = pendingAnchor(airslot::DepartedHeader(other));
    }

    // Passes over blank and comment lines, never past the empty line added
    // after the text; skipped gets them.
    void skipBlank(int& i, std::vector<int>& skipped) const {
        while (i < end_ && text::trim(key(i)).empty()) skipped.push_back(i++);
    }

    // Every one of the count box lines gives a box, so that the count holds;
    // an unreadable one gives an empty box and a warning. The blank and
    // comment lines passed over stay after the line before them. Leaves i
    // after the boxes and last on the last of them.
    void readBoxList(int kind, int& i, int count, int& last, std::vector<int>& skipped) {
        TRectStream list;
        for (int n = 0; n < count; ++n, ++i) {
            skipBlank(i, skipped);
            // Lines passed over before this box belong to the line before it.
            if (!skipped.empty()) {
                text::KeptLines& before = anchored(current_);
                for (int s : skipped) before.emplace_back(raw(s));
                skipped.clear();
            }
            const auto box = readBoxLine(raw(i));
            if (!box) warn(i);
            const Rect r = box.value_or(Rect{});
            list.AddRect(r);
            last = i;
            // The empty line after the text is no line to keep.
            if (i >= end_) continue;
            const AirSlot s = airslot::Box(kind, n);
            pending_.records.push_back({s, i, stable_});
            std::string& layout = layoutBuffer();
            appendBoxLine(layout, kind, n, r);
            keepBeyond(s, i, layout);
            current_ = pendingAnchor(s);
            pending_.lastBox = s;
            pending_.lastBoxLine = i;
        }
        pending_.clsn[kind] = std::move(list);
    }

    // --- frames ------------------------------------------------------------

    void addFrame(int i, bool alsoBox) {
        flushTail();
        if (read_.actions.empty()) {
            // A frame before the first action belongs to none: it stays in
            // the file, with the lines gathered for it.
            const bool inBoxes = alsoBox && pending_.lastBoxLine == i;
            dropPending([](AirSlot) { return true; });
            resetPending();
            if (!inBoxes) read_.preamble.emplace_back(raw(i));
            warn(i);
            return;
        }
        // A frame line that also opens an action is one only right below its
        // header, where a save could not write what was gathered above that
        // header for it: it takes none of it, which waits for the next frame.
        if (!alsoBox && has(key(i), "[begin action")) {
            Pending gathered = std::move(pending_);
            resetPending();
            makeFrame(i, false);
            pending_ = std::move(gathered);
            return;
        }
        makeFrame(i, alsoBox);
    }

    void makeFrame(int i, bool alsoBox) {
        TAIRFrame frame;
        frame.LoopStart = pending_.loopStart;
        frame.Clsn1Default = defaultHolds(1);
        frame.Clsn2Default = defaultHolds(2);
        frame.Clsn1 = std::move(pending_.clsn[1]);
        frame.Clsn2 = std::move(pending_.clsn[2]);
        frame.Interpolate = pending_.interpolate;
        settleHeaders(frame);
        const bool whole = readFrameLine(key(i), frame);
        std::string& layout = layoutBuffer();
        appendFrameLine(layout, frame);
        keepBeyond(airslot::Frame, i, layout, whole);
        AirKeptSlots kept = std::move(pending_.kept);
        if (alsoBox && pending_.lastBoxLine == i) {
            AirKeptLine& box = kept.at(pending_.lastBox);
            const bool shared = box.shared;
            box = AirKeptLine{};
            box.absorbed = true;
            box.shared = shared;
        }
        kept.prune();
        frame.Kept = std::move(kept);
        resetPending();
        read_.actions.back().Frames.push_back(std::move(frame));
        if (where_) where_->frames.back().push_back(i);
        stable_.kind = Anchor::Frame;
        stable_.action = int(read_.actions.size()) - 1;
        stable_.frame = int(read_.actions.back().Frames.size()) - 1;
        current_ = stable_;
        if (!whole) warn(i);
    }

    // A header whose line the layout would write otherwise (another kind
    // than its boxes, a Default flag its list does not have) is kept as read;
    // a header that made no list is kept as read unless it is the one the
    // layout writes for a Default flag without boxes.
    void settleHeaders(const TAIRFrame& frame) {
        if (pending_.records.empty()) return;
        const bool flag[3] = {false, frame.Clsn1Default, frame.Clsn2Default};
        const bool list[3] = {false, frame.Clsn1.has_value(), frame.Clsn2.has_value()};
        for (const Record& r : pending_.records) {
            for (int kind = 1; kind <= 2; ++kind) {
                if (r.slot != airslot::BoxHeader(kind)) continue;
                std::string layout;
                appendBoxHeaderLine(layout, kind, flag[kind], (kind == 1 ? frame.Clsn1 : frame.Clsn2)->RectCount());
                const AirKeptLine* k = pending_.kept.find(r.slot);
                if (!sameContent(cut(r.line), layout, k && !k->comment.empty()))
                    pending_.kept.at(r.slot).verbatim = std::string(cut(r.line));
            }
        }
        const auto leaves = [&](AirSlot s) {
            for (int kind = 0; kind <= 2; ++kind) {
                if (s != airslot::ListlessHeader(kind)) continue;
                if (kind == 0 || !flag[kind] || list[kind]) return true;
                std::string layout;
                appendBoxHeaderLine(layout, kind, true, 0);
                const AirKeptLine* k = pending_.kept.find(s);
                for (const Record& r : pending_.records)
                    if (r.slot == s) return !sameContent(cut(r.line), layout, k && !k->comment.empty());
            }
            return false;
        };
        // Where the layout writes a Default header without boxes, a header of
        // its kind stays before it, as a save wrote it.
        keepAboveNextLine([&](AirSlot s) {
            for (int kind = 1; kind <= 2; ++kind)
                if (s == airslot::ListlessHeader(kind) && flag[kind] && !list[kind]) return false;
            return leaves(s);
        }, leaves);
        dropPending(leaves);
    }

    // A header that made no list and leaves the frame stays right above the
    // line of the layout that came next, when that line goes with the frame
    // (the frame line when none did): elsewhere the line after it could be a
    // box line, and the header would read a list. When the next line was
    // dropped before, the header is dropped beside it.
    template <class Movable, class Pred>
    void keepAboveNextLine(Movable movable, Pred leaves) {
        std::vector<Record> staying;
        for (const Record& r : pending_.records) {
            if (!movable(r.slot)) continue;
            const Record* next = nullptr;
            for (const Record& q : pending_.records)
                if (q.line > r.line && !leaves(q.slot) && (!next || q.line < next->line)) next = &q;
            bool droppedFirst = false;
            for (int d : pending_.droppedLines) droppedFirst = droppedFirst || (d > r.line && (!next || d < next->line));
            // Read above the action's header: it stays there.
            if (droppedFirst || !sameAnchor(r.home, stable_)) continue;
            const AirSlot to = next ? next->slot : airslot::Frame;
            text::KeptLines& before = pending_.kept.at(to).before;
            before.emplace_back(raw(r.line));
            if (const AirKeptLine* k = pending_.kept.find(r.slot)) before.insert(before.end(), k->after.begin(), k->after.end());
            staying.push_back(r);
        }
        for (const Record& r : staying) {
            std::erase_if(pending_.records, [&](const Record& x) { return x.line == r.line && x.slot == r.slot; });
            pending_.kept.erase(r.slot);
        }
    }

    // The end of the text: what was gathered for a frame that never came is
    // kept as read, and so are the comment lines after the last line.
    void finish() {
        dropPending([](AirSlot) { return true; });
        while (!tail_.empty() && text::trim(raw(tail_.back())).empty()) tail_.pop_back();
        if (current_.kind == Anchor::Pending) current_ = stable_;
        flushTail();
        settleBoundaries();
        dropOwnHeader(read_.preamble);
    }

    // The kept lines written last before an action's comment: the preamble's
    // before the first action, the last frame line's (or the header's) before
    // the others, and those at the end of the file.
    text::KeptLines* keptBefore(std::size_t action) {
        if (action == 0) return &read_.preamble;
        TAIRAction& a = read_.actions[action - 1];
        if (a.Frames.empty()) return &a.HeaderKept.after;
        TAIRFrame& last = a.Frames.back();
        return last.Kept.find(airslot::Frame) ? &last.Kept.at(airslot::Frame).after : nullptr;
    }

    // Comment and blank lines kept last before an action stand right above
    // its comment, where a reading takes them into it (and the layout's own
    // empty lines join them): they are that comment already. At the end of
    // the file only the empty lines go, which the layout writes itself.
    void settleBoundaries() {
        const std::size_t n = read_.actions.size();
        for (std::size_t a = 0; a <= n; ++a) {
            text::KeptLines* kept = keptBefore(a == n ? n : a);
            if (a == n && n == 0) kept = &read_.preamble;
            if (!kept) continue;
            std::size_t from = kept->size();
            while (from > 0 && isCommentOrBlank((*kept)[from - 1]) && (a < n || text::trim((*kept)[from - 1]).empty()))
                --from;
            if (a < n) {
                std::string moved;
                for (std::size_t k = from; k < kept->size(); ++k) {
                    const std::string& line = (*kept)[k];
                    if (text::trim(line).empty()) continue;
                    if (!moved.empty()) moved += text::kLineEnd;
                    moved += line.substr(line.find(';'));
                }
                std::string& comment = read_.actions[a].Comment;
                if (!moved.empty()) comment = comment.empty() ? moved : moved + std::string(text::kLineEnd) + comment;
            }
            kept->erase(kept->begin() + std::ptrdiff_t(from), kept->end());
        }
        for (TAIRAction& a : read_.actions)
            if (!a.Frames.empty()) a.Frames.back().Kept.prune();
    }

    // A file we wrote begins with our header, which is no line of the file's own.
    static void dropOwnHeader(text::KeptLines& lines) {
        const std::string own = text::fileHeader();
        const auto ownLines = text::splitLines(own);  // the four comment lines and the empty one
        if (lines.size() < 4) return;
        for (std::size_t n = 0; n < 4; ++n)
            if (lines[n] != ownLines[n]) return;
        std::size_t drop = 4;
        if (lines.size() > 4 && text::trim(lines[4]).empty()) drop = 5;
        lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(drop));
    }

    const text::TextLines& lines_;
    const int end_;
    const text::WarningHandler& warn_;
    AirLines* where_;
    ReadText read_;
    Pending pending_;
    std::vector<int> tail_;
    std::string layout_;
    Anchor current_;
    Anchor stable_;
    struct Dropped {
        int line;
        std::size_t start;
    };
    std::map<std::tuple<int, int, int>, std::vector<Dropped>> dropped_;
};

}  // namespace

ReadText readActions(const text::TextLines& lines, const text::WarningHandler& warn, AirLines* where) {
    return Reader(lines, warn, where).run();
}

}  // namespace tessaron::air
