#pragma once

#include "core/commands/LineRules.h"

#include <string>
#include <vector>

namespace tessaron::commands {

// The comment lines standing above the header at index `header`, joined by
// CR LF: the walk upward passes blank lines, takes every line that is
// nothing but a comment (isComment) from its ";" on, and ends at any other
// line. It also ends at a line a block owns: such a line is written back
// whole, its trailing comment with it, so a copy above the next header would
// grow with every save. The lines it takes become the block's (`slot`).
std::string gatherComment(WorkingLines& lines, int header, int slot, bool (*isComment)(std::string_view raw));

// A block whose comment is gathered once every block of the file is read.
struct CommentSlot {
    int header;
    int slot;
    std::string* comment;
};

void fillComments(WorkingLines& lines, const std::vector<CommentSlot>& pending,
                  bool (*isComment)(std::string_view raw));

}  // namespace tessaron::commands
