/*
 * Sorts the lines of a file that no block has turned into values to the blocks they belong to, and
 * puts them back among the block's own lines on a save. assign gives every kept line a slot and an
 * anchor, the index of the own line it stands before. writeAnchored merges kept and own lines by
 * these anchors, and the fold functions move comments at the end of a kept list into a block's
 * comment. Folding and writing share writtenOrder, so both agree on which lines come last.
 */
#include "core/commands/KeptLineSlots.h"

#include <algorithm>

namespace tessaron::commands {

std::vector<std::vector<KeptLineSlots::Kept>> KeptLineSlots::assign(const WorkingLines& lines,
                                                                   bool (*isComment)(std::string_view)) const {
    const int n = lines.last();
    // Lines count from 1, so entry 0 is unused. -1 marks a line that no slot keeps: blank lines,
    // and owned lines that are not kept whole.
    std::vector<int> slotOf(std::size_t(n) + 1, -1);
    int current = kDocument;
    std::vector<int> trailingComments;  // of the current slot, since its last other line
    for (int i = 1; i <= n; ++i) {
        if (lines.owned(i)) {
            // An owner below kDocument counts as the document, which keeps current usable as an
            // index.
            current = std::max(lines.owner(i), kDocument);
            if (lines.keptWhole(i)) slotOf[std::size_t(i)] = current;
            trailingComments.clear();
            continue;
        }
        const std::string_view raw = lines.raw(i);
        if (isBlankLine(raw)) continue;
        // A header that no block owns ends a section-like slot. It goes to the document, and so do
        // the lines after it up to the next owned line.
        if (sectionLike_[std::size_t(current)] && looksLikeHeader(lines.test(i))) {
            // The comments directly above such a header belong to it and not to the block before,
            // so they move along.
            for (int c : trailingComments) slotOf[std::size_t(c)] = kDocument;
            current = kDocument;
        }
        slotOf[std::size_t(i)] = current;
        if (isComment(raw))
            trailingComments.push_back(i);
        else
            trailingComments.clear();
    }

    std::vector<int> before(std::size_t(n) + 1, kAfterAll);
    int nextOwner = WorkingLines::kNoOwner, nextAnchor = 0;
    for (int i = n; i >= 1; --i) {
        if (lines.owned(i)) {
            nextOwner = lines.owner(i);
            nextAnchor = lines.anchor(i);
            before[std::size_t(i)] = nextAnchor;
        } else if (slotOf[std::size_t(i)] == nextOwner) {
            before[std::size_t(i)] = nextAnchor;
        }
    }
    std::vector<std::vector<Kept>> out(sectionLike_.size());
    for (int i = 1; i <= n; ++i)
        if (slotOf[std::size_t(i)] >= 0) out[std::size_t(slotOf[std::size_t(i)])].push_back({i, before[std::size_t(i)]});
    return out;
}

text::KeptLines linesOf(const WorkingLines& lines, const std::vector<KeptLineSlots::Kept>& kept) {
    text::KeptLines out;
    out.reserve(kept.size());
    for (const auto& k : kept) out.emplace_back(lines.raw(k.line));
    return out;
}

AnchoredLines anchoredLinesOf(const WorkingLines& lines, const std::vector<KeptLineSlots::Kept>& kept) {
    AnchoredLines out;
    out.reserve(kept.size());
    for (const auto& k : kept) out.push_back({k.before, std::string(lines.raw(k.line))});
    // In the order they are written, which the next read gives them in.
    std::stable_sort(out.begin(), out.end(),
                     [](const AnchoredLine& a, const AnchoredLine& b) { return a.before < b.before; });
    return out;
}

namespace {

// The line has to contain a ";", as substr throws when find gives npos.
std::string commentPart(std::string_view line) { return std::string(line.substr(line.find(';'))); }

void appendComment(std::string& comment, std::string_view line) {
    if (!comment.empty()) comment += text::kLineEnd;
    comment += commentPart(line);
}

// The kept lines in the order writeAnchored writes them; -1 for an own line.
std::vector<int> writtenOrder(const AnchoredLines& kept, int ownLines, bool hasBefore0) {
    // By anchor, file order kept among equals; past the last own line is one place.
    const int past = std::max(ownLines, 1);
    auto place = [&](int k) { return std::min(kept[std::size_t(k)].before, past); };
    std::vector<int> byAnchor(kept.size());
    for (int k = 0; k < int(kept.size()); ++k) byAnchor[std::size_t(k)] = k;
    std::stable_sort(byAnchor.begin(), byAnchor.end(), [&](int a, int b) { return place(a) < place(b); });

    std::vector<int> order;
    order.reserve(kept.size() + std::size_t(ownLines) + 1);
    std::size_t next = 0;
    // next just moves forward, so the places have to be asked for in rising order.
    auto keptAt = [&](int at) {
        while (next < byAnchor.size() && place(byAnchor[next]) == at) order.push_back(byAnchor[next++]);
    };
    // With two own lines, before0 and the anchors 0, 1 and 9 the order is 0, -1, -1, 1, -1, 2: the
    // 9 is brought down to 2, the place past the last own line.
    keptAt(0);
    if (hasBefore0) order.push_back(-1);
    for (int line = 0; line < ownLines; ++line) {
        if (line > 0) keptAt(line);
        order.push_back(-1);
    }
    keptAt(past);
    return order;
}

}  // namespace

void foldTrailingComments(text::KeptLines& kept, std::string& comment, bool (*isComment)(std::string_view)) {
    std::size_t from = kept.size();
    while (from > 0 && isComment(kept[from - 1])) --from;
    for (std::size_t k = from; k < kept.size(); ++k) appendComment(comment, kept[k]);
    kept.resize(from);
}

void foldTrailingComments(AnchoredLines& kept, int ownLines, bool hasBefore0, std::string& comment,
                          bool (*isComment)(std::string_view)) {
    // The last lines of the vector need not be the last ones written, so the end is looked for in
    // the written order.
    const std::vector<int> order = writtenOrder(kept, ownLines, hasBefore0);
    std::vector<int> trailing;
    // An own line, marked -1, ends the search: comments above it stay where they are.
    for (auto it = order.rbegin(); it != order.rend() && *it >= 0 && isComment(kept[std::size_t(*it)].line); ++it)
        trailing.push_back(*it);
    if (trailing.empty()) return;
    // Found from the end backward; sorting brings the comments into the order of the kept list.
    std::sort(trailing.begin(), trailing.end());
    for (int k : trailing) appendComment(comment, kept[std::size_t(k)].line);
    // Erases from the highest index down, so that the remaining indexes still point at their
    // lines.
    for (auto it = trailing.rbegin(); it != trailing.rend(); ++it) kept.erase(kept.begin() + *it);
}

void foldLeadingComments(text::KeptLines& kept, std::string& comment, bool (*isComment)(std::string_view)) {
    // Comments at the end of kept stood above the block, so they go before the comment it already
    // has: "; a" and "; b" become "; a", CR LF, "; b".
    std::string moved;
    foldTrailingComments(kept, moved, isComment);
    if (moved.empty()) return;
    comment = comment.empty() ? moved : moved + std::string(text::kLineEnd) + comment;
}

std::size_t linesAboveEveryBlock(const text::KeptLines& kept, bool (*isComment)(std::string_view)) {
    std::size_t header = 0;
    while (header < kept.size() && !looksLikeHeader(text::toLowerAscii(text::cutAtComment(kept[header])))) ++header;
    // Without a header all lines count as standing above the blocks.
    if (header == kept.size()) return header;
    while (header > 0 && isComment(kept[header - 1])) --header;
    // For "x=1", "; c", "[foo]" the header is at 2 and its comment at 1, so the result is 1.
    return header;
}

void writeKept(std::string& out, const text::KeptLines& kept) {
    for (const std::string& line : kept) appendLine(out, line);
}

void writeAnchored(std::string& out, std::string_view ownLines, const AnchoredLines& kept, const std::string& before0) {
    if (kept.empty()) {  // most blocks: their own lines as they stand
        out += before0;
        out += ownLines;
        // The own lines may come without a final line end, and the next block must not start on
        // the same line.
        if (!ownLines.empty() && !ownLines.ends_with(text::kLineEnd)) out += text::kLineEnd;
        return;
    }
    // The pieces are views into the caller's text. A final CR LF adds no empty line.
    std::vector<std::string_view> own;
    while (!ownLines.empty()) {
        const auto end = ownLines.find(text::kLineEnd);
        own.push_back(ownLines.substr(0, end));
        ownLines.remove_prefix(end == ownLines.npos ? ownLines.size() : end + text::kLineEnd.size());
    }
    // The first own place in the order is that of before0.
    int nextOwn = -1;
    // The place of before0 is asked for even if it is empty, since the counting below takes the
    // first -1 for it.
    for (int k : writtenOrder(kept, int(own.size()), true)) {
        // nextOwn goes from -1 to 0 at before0, then to 1 at the first own line, which is own[0].
        // before0 is added as it stands and has to bring its own line end.
        if (k >= 0)
            appendLine(out, kept[std::size_t(k)].line);
        else if (nextOwn++ < 0)
            out += before0;
        else
            appendLine(out, own[std::size_t(nextOwn - 1)]);
    }
}

}  // namespace tessaron::commands
