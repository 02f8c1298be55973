#include "animations/AirReader.h"

#include "common/Numbers.h"

namespace tessaron::air {

namespace {

bool has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// The line cannot be read: warn and go on with the next one.
struct LineFault {};
// A box count ran past the end of the text: warn and stop reading.
struct PastEnd {};

// Boxes, flags and the loop mark gathered for the next frame line.
struct Pending {
    bool loopStart = false;
    bool clsn1Default = false;
    bool clsn2Default = false;
    std::optional<TRectStream> clsn1;
    std::optional<TRectStream> clsn2;
};

class Reader {
public:
    Reader(const text::TextLines& lines, const text::WarningHandler& warn, AirLines* where)
        : lines_(lines), end_(lines.last() + 1), warn_(warn), where_(where) {}

    std::vector<TAIRAction> run() {
        // The walk ends before the empty line added after the text.
        int i = 0;
        while (i < end_) {
            try {
                step(i);
            } catch (const LineFault&) {
                warn(i);
            } catch (const PastEnd&) {
                warn(i);
                break;
            }
            ++i;
        }
        return std::move(actions_);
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
    void warn(int line) const {
        if (warn_) warn_(line);
    }

    void step(int& i) {
        if (has(key(i), "[begin action")) {
            startAction(i);
            ++i;  // the rest of the step looks at the line after the header
        }
        if (has(key(i), "clsn") && has(key(i), ":")) readBoxes(i);
        if (has(key(i), "loopstart")) pending_.loopStart = true;
        if (has(key(i), ",") && !has(key(i), "=")) addFrame(i);
    }

    void startAction(int h) {
        TAIRAction action;
        const std::string_view above = raw(h - 1);
        if (auto semi = above.find(';'); semi != std::string_view::npos) action.Name = above.substr(semi + 1);
        action.Comment = commentAbove(h);
        const auto number = readHeaderNumber(raw(h));
        action.Number = number.value_or(0);
        actions_.push_back(std::move(action));
        if (where_) {
            where_->actions.push_back(h);
            where_->frames.emplace_back();
        }
        if (!number) throw LineFault{};
    }

    // The comment lines above the name line, up to the first line that is
    // neither blank nor a comment. An earlier action header also ends them:
    // it belongs to the block above, and it keeps every line in at most one
    // comment, so that reading stays linear in the size of the text.
    std::string commentAbove(int h) const {
        std::vector<std::string_view> parts;
        for (int j = h - 2; j >= 1; --j) {
            const std::string_view line = lines_.raw(j);
            if (text::trim(line).empty()) continue;
            const auto semi = line.find(';');
            if (semi == std::string_view::npos || has(lines_.test(j), "[begin action")) break;
            parts.push_back(line.substr(semi));
        }
        std::string comment;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
            if (it != parts.rbegin()) comment += text::kLineEnd;
            comment += *it;
        }
        return comment;
    }

    // A "Clsn…: n" header and the n box lines after it. The first box line
    // decides which list receives the boxes; the header decides the Default
    // flag. Box lines are the next lines that are neither blank nor comments:
    // files edited by hand have such lines among them, and the engine reads
    // past them too.
    void readBoxes(int& i) {
        const int header = i;
        const std::string_view key0 = key(i);
        const auto count = numbers::parseInt32AfterSpaces(text::trim(key0.substr(key0.find(':') + 1)));
        if (!count) throw LineFault{};
        if (has(key0, "clsn1default"))
            pending_.clsn1Default = true;
        else if (has(key0, "clsn2default"))
            pending_.clsn2Default = true;
        int last = header;  // the step ends on the last line read
        ++i;
        skipBlank(i);
        if (*count <= 0) {
            // A box under a count of 0 cannot be kept: say so. No list is
            // made, so that the next save writes what a second reading gives.
            if (isBoxLine(key(i))) warn(i);
        } else {
            if (has(key(i), "clsn1[")) pending_.clsn1 = readBoxList(i, *count, last);
            skipBlank(i);
            if (has(key(i), "clsn2[")) pending_.clsn2 = readBoxList(i, *count, last);
        }
        i = last;
    }

    static bool isBoxLine(std::string_view key) { return has(key, "clsn1[") || has(key, "clsn2["); }

    // Passes over blank and comment lines, never past the empty line added
    // after the text.
    void skipBlank(int& i) const {
        while (i < end_ && text::trim(key(i)).empty()) ++i;
    }

    // Every one of the count box lines gives a box, so that the count holds;
    // an unreadable one gives an empty box and a warning. Leaves i after them
    // and last on the last of them.
    TRectStream readBoxList(int& i, int count, int& last) {
        TRectStream list;
        for (int n = 0; n < count; ++n, ++i) {
            skipBlank(i);
            const auto box = readBoxLine(raw(i));
            if (!box) warn(i);
            list.AddRect(box.value_or(Rect{}));
            last = i;
        }
        return list;
    }

    void addFrame(int i) {
        TAIRFrame frame;
        frame.LoopStart = pending_.loopStart;
        frame.Clsn1Default = pending_.clsn1Default;
        frame.Clsn2Default = pending_.clsn2Default;
        frame.Clsn1 = std::move(pending_.clsn1);
        frame.Clsn2 = std::move(pending_.clsn2);
        pending_ = {};
        if (actions_.empty()) throw LineFault{};
        const bool whole = readFrameLine(key(i), frame);
        actions_.back().Frames.push_back(std::move(frame));
        if (where_) where_->frames.back().push_back(i);
        if (!whole) throw LineFault{};
    }

    const text::TextLines& lines_;
    const int end_;
    const text::WarningHandler& warn_;
    AirLines* where_;
    std::vector<TAIRAction> actions_;
    Pending pending_;
};

}  // namespace

std::vector<TAIRAction> readActions(const text::TextLines& lines, const text::WarningHandler& warn,
                                    AirLines* where) {
    return Reader(lines, warn, where).run();
}

}  // namespace tessaron::air
