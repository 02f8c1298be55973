#pragma once

#include <vector>

namespace tessaron {

// Where the blocks of a read command or constants file stood: 1-based line
// numbers, in the order of the document's lists. The documents do not keep
// them (edits would make them stale); the readers report them to a caller
// that asks, such as the character check.
struct BlockLines {
    int header = 0;
    int type = 0;                // the "type" line; 0 when there is none
    int value = 0;               // command file states: the "value" line read; 0 when none
    std::vector<int> triggers;   // one per line of the block's Triggers text
};

struct StatedefLines : BlockLines {  // the statedef's own lines (constants file)
    std::vector<BlockLines> states;
};

struct CommandFileLines {
    std::vector<int> commands;  // the "[Command]" header of each command (command file)
    std::vector<StatedefLines> statedefs;
};

}  // namespace tessaron
