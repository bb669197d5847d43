// Test support: scenario texts built from vessel blocks, so that a test writes only what
// its case is about.
//
//   testsupport::StationScenario({"O2_TANK 42", CrewLine("Capt", "John_Doe", 35)})
//   testsupport::Scenario(testsupport::OrbitingShip("ISS", "KorvaneStation") +
//                         testsupport::OrbitingShip("Tug", "Tug", {"DOCKINFO 0:4,ISS"}, -30))
//   testsupport::ShipsScenario("ISS", {StationShip("ISS", {CargoLine({CargoEntry(0, 500,
//                              "FuelTank")})}), CrewShip("Vask_Ann", "6771000 -5.8 17")})
//
// A scenario is the environment (Earth), the focus (the first vessel unless named) and
// the vessel blocks in the order given. Scenarios that are themselves the case (the
// host's reading of odd files, a demo scenario) are written out where they are tested,
// and so are station lines whose text is the case (a malformed crew or cargo line).
// StationTest loads what these build from its one scenario file.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The station's usual place: RPOS 6771000 0 0, 400 km above Earth's surface, in a
// circular orbit.
constexpr double kOrbitRadiusM = 6771000.0;

// One vessel block: "NAME:CLASS", each line indented, "END".
std::string ShipBlock(const std::string& name, const std::string& className,
                      const std::vector<std::string>& lines = {});
// A vessel block in orbit around Earth at RPOS radius y z, with the velocity of the
// circular orbit at that radius turned to its place (RVEL), then `lines`, which may give
// another RVEL.
std::string OrbitingShip(const std::string& name, const std::string& className,
                         const std::vector<std::string>& lines = {}, double y = 0, double z = 0,
                         double radiusM = kOrbitRadiusM);
// The scenario of the given vessel blocks; `focus` empty gives the first vessel the focus.
std::string Scenario(const std::string& ships, const std::string& focus = "");
// One station "ISS" in orbit with its tank full (PRPLEVEL), its block holding `lines` after
// those.
std::string StationScenario(const std::vector<std::string>& lines = {});

// One vessel block as parts, for scenarios put together from several.
struct Ship {
    std::string name;
    std::string className;
    std::vector<std::string> lines;
};
// The scenario of the blocks in the order given, `focus` having the focus.
std::string ShipsScenario(const std::string& focus, const std::vector<Ship>& ships);
// A station at the fixed place RPOS `rpos` (global, metres), not moving, its tank full,
// with `lines`.
Ship StationShip(const std::string& name = "ISS", const std::vector<std::string>& lines = {},
                 const std::string& rpos = "6771000 0 0");
// A crew vessel near by at RPOS `rpos`, with the member line it came out with.
Ship CrewShip(const std::string& name, const std::string& rpos,
              const std::string& member = "MEMBER 30 70 70");
// ISS and ISS2 docked port 0 to port 0, ISS2 turned half round so that the ports meet,
// with these lines in their blocks.
std::string DockedStationsScenario(const std::vector<std::string>& issLines = {},
                                   const std::vector<std::string>& iss2Lines = {});

// A crew line of the station's block: function (empty for a passenger), name with "_"
// for a blank, age, pulse (5 or less is dead) and weight in kg.
std::string CrewLine(const std::string& function, const std::string& name, int age, int pulse = 70,
                     int weightKg = 70);
// One occupied slot of a cargo line: "@@slot,1,1,mass,name,".
std::string CargoEntry(int slot, int massKg, const std::string& cargo);
// A cargo line of the station's block holding the entries: "ZOLB @@0,1,1,500,FuelTank,".
std::string CargoLine(const std::vector<std::string>& entries);

// The lines of the block that starts with `header` ("ISS:KorvaneStation") in a scenario text,
// as written (indented), up to its END; none when there is no such block.
std::vector<std::string> SavedBlock(const std::string& scenario, const std::string& header);

// Lines of a block written as text ("  O2_TANK 42\n  FOOD_TANK 50\n"), without their
// indentation, for the forms above.
std::vector<std::string> BlockLines(const std::string& text);

} // namespace testsupport
