#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers in the text formats, whatever the user's locale: "." is the decimal
// separator on reading and on writing.
namespace tessaron::numbers {

// An optional sign and decimal digits, nothing else; empty when the text is
// not such a number or does not fit 32 bits.
std::optional<std::int32_t> parseInt32(std::string_view text);
// The same after any leading spaces: whole numbers as the AIR file and the
// number fields hold them.
std::optional<std::int32_t> parseInt32AfterSpaces(std::string_view text);

// An optional sign, digits with at most one ".", an optional exponent
// ("e"/"E", sign, digits); ".44" and "5." are numbers. Empty for anything
// else, for infinities and NaN, and for values out of the double range.
std::optional<double> parseDouble(std::string_view text);

// 15 significant digits, trailing zeros removed, no point for whole numbers;
// exponent form ("1.5E-6", "1E20") only for non-zero magnitudes below
// 0.00001 and for more than 15 digits before the point.
std::string formatDouble(double value);

}  // namespace tessaron::numbers
