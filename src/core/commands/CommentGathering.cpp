#include "commands/CommentGathering.h"

#include <algorithm>

namespace tessaron::commands {

namespace {

std::string joinUpward(const std::vector<std::string_view>& found) {
    std::string out;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (it != found.rbegin()) out += text::kLineEnd;
        out += *it;
    }
    return out;
}

}  // namespace

std::string gatherCmdComment(const WorkingLines& lines, int header) {
    std::vector<std::string_view> found;
    for (int i = header - 1; i >= 0 && !lines.kept(i); --i) {
        const std::string_view raw = lines.raw(i);
        auto p = raw.find(';');
        if (p != raw.npos) {
            found.push_back(std::string_view(raw).substr(p));
            // Stopping here keeps every walk to the lines of one block.
            if (looksLikeHeader(lines.test(i))) break;
        } else if (!raw.empty()) {
            break;
        }
    }
    return joinUpward(found);
}

std::string gatherCnsComment(const WorkingLines& lines, int header) {
    std::vector<std::string_view> found;
    for (int i = header - 1; i >= 0 && !lines.kept(i); --i) {
        const std::string_view raw = lines.raw(i);
        auto p = raw.find(';');
        if (p == 0 || p == 1) {
            found.push_back(std::string_view(raw).substr(p));
        } else if (!raw.empty()) {
            break;
        }
    }
    return joinUpward(found);
}

void fillComments(const WorkingLines& lines, const std::vector<CommentSlot>& pending,
                  std::string (*gather)(const WorkingLines&, int)) {
    for (const auto& s : pending) *s.comment = gather(lines, s.header);
    auto first = std::min_element(pending.begin(), pending.end(),
                                  [](const CommentSlot& a, const CommentSlot& b) { return a.header < b.header; });
    if (first != pending.end()) *first->comment = text::withoutOwnHeader(*first->comment);
}

}  // namespace tessaron::commands
