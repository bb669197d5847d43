// Test support: scenario texts.
#include "support/Scenario.h"

#include "sim/Bodies.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace testsupport {

namespace {

// A coordinate as a scenario writes it: whole metres without a fraction.
std::string Number(double value) {
    // 17 significant digits are enough to read the same double back, and %g drops trailing zeros,
    // so 6771000.0 becomes "6771000". The longest result, with sign and exponent, fits in the
    // buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

// ShipBlock("Tug", "Tug", {"AROT 0 180 0"}) gives "Tug:Tug", "  AROT 0 180 0" and "END", each
// ending in a newline, so blocks can be joined as they are.
std::string ShipBlock(const std::string& name, const std::string& className,
                      const std::vector<std::string>& lines) {
    std::string block = name;
    block.append(":").append(className).append("\n");
    for (const std::string& line : lines)
        block.append("  ").append(line).append("\n");
    return block.append("END\n");
}

std::string OrbitingShip(const std::string& name, const std::string& className,
                         const std::vector<std::string>& lines, double y, double z,
                         double radiusM) {
    // Turning with the circular orbit at radiusM: a vessel along the track keeps its
    // place on that orbit, one beside it crosses the orbit's plane once per half orbit.
    const double rate = std::sqrt(sim::FindBody("Earth")->gm / (radiusM * radiusM * radiusM));
    // The velocity is a turn about the y axis, so y has no part in it: x gets -rate * z and z gets
    // rate * radiusM. A ship at z = 30 therefore moves slightly in x as well.
    std::vector<std::string> all = {"STATUS Orbiting Earth",
                                    "RPOS " + Number(radiusM) + " " + Number(y) + " " + Number(z),
                                    "RVEL " + Number(-rate * z) + " 0 " + Number(rate * radiusM)};
    // The caller's lines come after the computed ones, so an RVEL among them follows the one
    // written here.
    all.insert(all.end(), lines.begin(), lines.end());
    return ShipBlock(name, className, all);
}

std::string Scenario(const std::string& ships, const std::string& focus) {
    // The name ends at the first colon: "ISS:KorvaneStation" gives the focus to ISS. Empty ships
    // text gives an empty focus name.
    const std::string focusName = focus.empty() ? ships.substr(0, ships.find(':')) : focus;
    return "BEGIN_ENVIRONMENT\n  System Sol\nEND_ENVIRONMENT\n"
           "BEGIN_FOCUS\n  Ship " +
           focusName + "\nEND_FOCUS\nBEGIN_SHIPS\n" + ships + "END_SHIPS\n";
}

// A scenario's vessel starts with empty tanks unless its block fills them.
const char kFullTank[] = "PRPLEVEL 0:1.000000";

// The full tank is written first, ahead of whatever the caller adds to the block.
std::string StationScenario(const std::vector<std::string>& lines) {
    std::vector<std::string> all = {kFullTank};
    all.insert(all.end(), lines.begin(), lines.end());
    return Scenario(OrbitingShip("ISS", "KorvaneStation", all));
}

std::string ShipsScenario(const std::string& focus, const std::vector<Ship>& ships) {
    std::string blocks;
    for (const Ship& ship : ships)
        blocks += ShipBlock(ship.name, ship.className, ship.lines);
    return Scenario(blocks, focus);
}

Ship StationShip(const std::string& name, const std::vector<std::string>& lines,
                 const std::string& rpos) {
    // Unlike OrbitingShip this writes no RVEL, so the place is given without a velocity.
    std::vector<std::string> all = {"STATUS Orbiting Earth", "RPOS " + rpos, kFullTank};
    all.insert(all.end(), lines.begin(), lines.end());
    return Ship{name, "KorvaneStation", all};
}

Ship CrewShip(const std::string& name, const std::string& rpos, const std::string& member) {
    std::vector<std::string> lines = {"STATUS Orbiting Earth", "RPOS " + rpos};
    // An empty member leaves the line out altogether instead of writing a blank one.
    if (!member.empty()) lines.push_back(member);
    return Ship{name, "Vask", lines};
}

std::string DockedStationsScenario(const std::vector<std::string>& issLines,
                                   const std::vector<std::string>& iss2Lines) {
    // Only the block of ISS names the docking. ISS2 supplies the half turn and a place 41 m along
    // z, and the two must be changed together if the ports are to meet.
    std::vector<std::string> first = {"DOCKINFO 0:0,ISS2"};
    first.insert(first.end(), issLines.begin(), issLines.end());
    std::vector<std::string> second = {"AROT 0 180 0"};
    second.insert(second.end(), iss2Lines.begin(), iss2Lines.end());
    return ShipsScenario("ISS",
                         {StationShip("ISS", first), StationShip("ISS2", second, "6771000 0 41")});
}

std::string CrewLine(const std::string& function, const std::string& name, int age, int pulse,
                     int weightKg) {
    // The fields are joined by dashes, so a dash inside the function or name would shift all that
    // follow. An empty function gives a leading dash: "VASKCREW -John_Doe-35-70-70".
    return "VASKCREW " + function + "-" + name + "-" + std::to_string(age) + "-" +
           std::to_string(pulse) + "-" + std::to_string(weightKg);
}

std::string CargoEntry(int slot, int massKg, const std::string& cargo) {
    // The leading "@@" and the closing comma let CargoLine put entries one after another without a
    // separator of its own.
    return "@@" + std::to_string(slot) + ",1,1," + std::to_string(massKg) + "," + cargo + ",";
}

std::string CargoLine(const std::vector<std::string>& entries) {
    std::string line = "ZOLB ";
    for (const std::string& entry : entries)
        line += entry;
    return line;
}

std::vector<std::string> SavedBlock(const std::string& scenario, const std::string& header) {
    std::vector<std::string> lines;
    std::istringstream in(scenario);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        // The header must match the whole line and is not part of the result. END counts only
        // without indentation, and a block that lacks it runs to the end of the text.
        if (!inside)
            inside = line == header;
        else if (line == "END")
            break;
        else
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> BlockLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Only blanks are stripped, not tabs, and a line that is empty or all blanks is dropped.
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos) lines.push_back(line.substr(start));
    }
    return lines;
}

} // namespace testsupport
