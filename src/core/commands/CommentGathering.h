#pragma once

#include "commands/LineRules.h"

#include <string>
#include <vector>

namespace tessaron::commands {

// The comment lines standing above the header at index `header`, joined by
// CR LF. Both walks end at a line that a block keeps whole: its trailing
// comment stays with it instead of being copied above the next header on
// every save.

// Command file: a line with a ";" anywhere gives its comment part (a key
// line's trailing comment too); empty lines are passed over; a header line
// gives its comment part and ends the walk.
std::string gatherCmdComment(const WorkingLines& lines, int header);
// Constants file: only a line whose first ";" is its first or second
// character gives its comment part; empty lines are passed over.
std::string gatherCnsComment(const WorkingLines& lines, int header);

// A block whose comment is gathered once every block of the file is read.
struct CommentSlot {
    int header;
    std::string* comment;
};

// Fills every slot; the first block of the file loses our own header lines
// (see text::withoutOwnHeader).
void fillComments(const WorkingLines& lines, const std::vector<CommentSlot>& pending,
                  std::string (*gather)(const WorkingLines&, int));

}  // namespace tessaron::commands
