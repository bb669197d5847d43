// The keys of a vessel's scenario lines that the simulator reads itself, for
// `station-sim check`. The simulator compares only the start of a line with each key,
// without regard to case and in this order, so "STATUSES Landed Moon" is a STATUS line
// and "ALTITUDE 5" an ALT line; the host compares whole words.
#pragma once

#include <string_view>

namespace checker {

// The simulator's key that a line with this first word is read as, or null.
const char* SimulatorScenarioKey(std::string_view firstWord);

} // namespace checker
