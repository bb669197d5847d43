// Scenario lines of a part of the station that is not installed (the crew vessel module
// or the cargo system): kept as they were read and written back unchanged when the
// scenario is saved, so that saving over a scenario never throws away the crew or the
// cargo it holds. A line too long for a record, or beyond the records, is not kept.
#pragma once

#include "simapi/SimulatorInterface.h"

#include <cstdint>

constexpr int kKeptScenarioLines = 64;
constexpr int kKeptScenarioLineChars = 511;

class KeptScenarioLines {
  public:
    void Clear() { count_ = 0; }
    // 1 when the line has been kept, 0 when there is no room for it.
    int Keep(const char* line);
    // Writes every kept line in the order read: its first word as the key, the rest,
    // after the one blank that follows the key, as the value.
    void Write(FILEHANDLE scn) const;
    int Count() const { return count_; }

  private:
    char lines_[kKeptScenarioLines][kKeptScenarioLineChars + 1] = {};
    int32_t count_ = 0;
};
