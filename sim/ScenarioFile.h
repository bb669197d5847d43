// Scenario files in the simulator's layout, read into their parts and written back:
//   BEGIN_DESC ... END_DESC            free text, kept as it stands
//   BEGIN_ENVIRONMENT ... END_ENVIRONMENT   "Body NAME" (Earth, Moon or Mars; our own key),
//                                      "Date MJD x"; other lines are kept
//   BEGIN_FOCUS  Ship NAME  END_FOCUS
//   BEGIN_SHIPS, per vessel "NAME:CLASS", its lines, "END"; then END_SHIPS
// Any other BEGIN_X ... END_X block is kept as it stands and written back. Block
// keywords are matched at the start of the trimmed line without regard to case.
#pragma once

#include <string>
#include <vector>

namespace sim {

struct ShipBlock {
    std::string name;
    std::string className;
    std::vector<std::string> lines; // as they stand, without the line end
    int lineNumber = 0;             // of the "NAME:CLASS" line, from 1
};

struct ScenarioFile {
    bool hasDescription = false;
    std::vector<std::string> description;
    std::string bodyName; // empty: not named in the environment
    bool hasDate = false;
    double mjd = 51544.5;
    std::vector<std::string> environment; // other environment lines, trimmed
    std::string focus;
    std::vector<std::vector<std::string>> otherBlocks;
    std::vector<ShipBlock> ships;
};

// Parses the text of a scenario file; false with "line N: reason" for a broken layout.
bool ParseScenarioText(const std::string& text, ScenarioFile* out, std::string* error);

// Everything before BEGIN_SHIPS, for the given body, date and focus vessel.
std::string FormatScenarioHead(const ScenarioFile& head, const std::string& bodyName, double mjd,
                               const std::string& focus);

// Radius in metres of a reference body the host knows, or 0.
double BodyRadius(const std::string& name, std::string* canonicalName);

} // namespace sim
