#pragma once

#include "animations/Air.h"

namespace tessaron::air {

// The actions of a text in the order they stand, read by the forgiving rules
// of the format: a line that cannot be read goes to warn and is passed over.
// With where, also the line of each action header and frame.
std::vector<TAIRAction> readActions(const text::TextLines& lines, const text::WarningHandler& warn,
                                    AirLines* where = nullptr);

// Single lines, as the reader takes them apart.
bool readFrameLine(std::string_view key, TAIRFrame& frame);
std::optional<Rect> readBoxLine(std::string_view raw);
std::optional<std::int32_t> readHeaderNumber(std::string_view raw);

}  // namespace tessaron::air
