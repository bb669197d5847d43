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
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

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
    std::vector<std::string> all = {"STATUS Orbiting Earth",
                                    "RPOS " + Number(radiusM) + " " + Number(y) + " " + Number(z),
                                    "RVEL " + Number(-rate * z) + " 0 " + Number(rate * radiusM)};
    all.insert(all.end(), lines.begin(), lines.end());
    return ShipBlock(name, className, all);
}

std::string Scenario(const std::string& ships, const std::string& focus) {
    const std::string focusName = focus.empty() ? ships.substr(0, ships.find(':')) : focus;
    return "BEGIN_ENVIRONMENT\n  System Sol\nEND_ENVIRONMENT\n"
           "BEGIN_FOCUS\n  Ship " +
           focusName + "\nEND_FOCUS\nBEGIN_SHIPS\n" + ships + "END_SHIPS\n";
}

std::string StationScenario(const std::vector<std::string>& lines) {
    return Scenario(OrbitingShip("ISS", "KorvaneStation", lines));
}

std::vector<std::string> SavedBlock(const std::string& scenario, const std::string& header) {
    std::vector<std::string> lines;
    std::istringstream in(scenario);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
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
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos) lines.push_back(line.substr(start));
    }
    return lines;
}

} // namespace testsupport
