#pragma once

#include "core/animations/Air.h"

namespace tessaron::air {

// What a text holds: its actions in the order they stand, and the lines
// before the first one that are not its comment.
struct ReadText {
    std::vector<TAIRAction> actions;
    text::KeptLines preamble;
};

// Reads a text by the forgiving rules of the format: a line that cannot be
// read goes to warn and reading goes on. Nothing is lost: a line the model
// does not cover (a comment, a line of no known kind, one that cannot be
// read, one the layout would write differently) is kept, anchored to the
// line of the layout it followed, and written back there.
// With where, also the line of each action header and frame.
//
// Memory: the text twice (as read and in small letters) and 12 bytes a line
// while reading; then each frame's fields (about 150 bytes) and, for the few
// lines that keep something, those lines' own text. So a reading takes memory
// proportional to the text, whatever it holds.
ReadText readActions(const text::TextLines& lines, const text::WarningHandler& warn, AirLines* where = nullptr);

// Single lines, as the reader takes them apart.
bool readFrameLine(std::string_view key, TAIRFrame& frame);
std::optional<Rect> readBoxLine(std::string_view raw);
std::optional<std::int32_t> readHeaderNumber(std::string_view raw);

}  // namespace tessaron::air
