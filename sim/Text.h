// Small text helpers of the host: trimming, splitting into words, comparing without
// regard to case, reading numbers strictly and writing them deterministically.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sim {

std::string_view Trim(std::string_view text);
std::vector<std::string> SplitWords(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);

// The whole text as a number; false for anything else (empty, trailing characters,
// not finite).
bool ParseNumber(std::string_view text, double* value);
bool ParseInt(std::string_view text, long* value);

// Fixed-point with `decimals` places; a value that prints as zero prints without a sign,
// so that a save followed by a load and a save gives the same text.
std::string FormatFixed(double value, int decimals);
// Shortest form that reads back to the same value.
std::string FormatShort(double value);

} // namespace sim
