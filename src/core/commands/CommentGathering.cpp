/*
 * Collects the comment lines above a block's header by walking upward, and makes them the block's
 * own so that no other block takes them again.
 */
#include "core/commands/CommentGathering.h"

namespace tessaron::commands {

std::string gatherComment(WorkingLines& lines, int header, int slot, bool (*isComment)(std::string_view)) {
    std::vector<int> found;
    for (int i = header - 1; i >= 1 && !lines.owned(i); --i) {
        const std::string_view raw = lines.raw(i);
        if (isBlankLine(raw)) continue;
        if (!isComment(raw)) break;
        // Found from the bottom up, hence the reversed loop below that restores file order.
        found.push_back(i);
    }
    std::string out;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (!out.empty()) out += text::kLineEnd;
        const std::string_view raw = lines.raw(*it);
        // Relies on isComment accepting just lines with a ";": substr throws on npos.
        out += raw.substr(raw.find(';'));
        lines.own(*it, slot);
    }
    return out;
}

void fillComments(WorkingLines& lines, const std::vector<CommentSlot>& pending, bool (*isComment)(std::string_view)) {
    for (const auto& s : pending) *s.comment = gatherComment(lines, s.header, s.slot, isComment);
}

}  // namespace tessaron::commands
