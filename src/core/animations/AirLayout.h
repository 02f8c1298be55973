#pragma once

#include "core/animations/Air.h"

#include <string>
#include <string_view>

// The lines of the layout a save writes, one function per kind of line, each
// appending the line (without its line end) to out. The reader asks for them
// too: a line read that the layout would write differently is kept as read.
namespace tessaron::air {

void appendHeaderLine(std::string& out, std::int32_t number);
// kind: 1 or 2.
void appendBoxHeaderLine(std::string& out, int kind, bool isDefault, int count);
void appendBoxLine(std::string& out, int kind, int index, const Rect& box);
// Group, image, offset, time, flip and colour, then the 1.1 fields up to the
// last one given (the ones before it left empty).
void appendFrameLine(std::string& out, const TAIRFrame& frame);
// bit: 0 to 3, in the order of FrameInterpolation.
std::string_view interpolateLine(int bit);
inline constexpr std::string_view kLoopStartLine = "Loopstart";

// Whether a line says what the layout's line says: blanks, letter case and
// empty fields at the end of the line aside. Both without their comment; a
// line that had one must also have the same empty fields before it.
bool sameContent(std::string_view read, std::string_view layout, bool commented = false);

}  // namespace tessaron::air
