#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaron::text {

// Whole numbers as the files and the number fields hold them: optional
// leading spaces, an optional sign, decimal digits and nothing after them,
// within 32 bits. Anything else reads as no number.
std::optional<std::int32_t> readInteger(std::string_view s);

}  // namespace tessaron::text
