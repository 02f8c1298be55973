#pragma once

#include <array>
#include <string_view>

namespace tessaron::app {

// The seven kinds of a character's files, in the order the associations are
// written. iconIndex is the position of the kind's icon in the artwork list.
struct FileKindInfo {
    std::string_view name;      // in capitals, e.g. "SFF"
    std::string_view extension; // in small letters, without the point
    int iconIndex;
};

inline constexpr std::array<FileKindInfo, 7> kAssociatedKinds{{
    {"SFF", "sff", 5},
    {"SND", "snd", 6},
    {"AIR", "air", 1},
    {"ACT", "act", 4},
    {"CMD", "cmd", 2},
    {"CNS", "cns", 3},
    {"DEF", "def", 7},
}};

}  // namespace tessaron::app
