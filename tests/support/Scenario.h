// Test support: scenario texts built from vessel blocks, so that a test writes only what
// its case is about.
//
//   install.Write("Scenarios/Test.scn", testsupport::StationScenario({"O2_TANK 42"}));
//   testsupport::Scenario(testsupport::OrbitingShip("ISS", "KorvaneStation") +
//                         testsupport::OrbitingShip("Tug", "Tug", {"DOCKINFO 0:4,ISS"}, -30))
//
// A scenario is the environment (Earth), the focus (the first vessel unless named) and
// the vessel blocks in the order given. Scenarios that are themselves the case (the
// host's reading of odd files, a demo scenario) are written out where they are tested.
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
// One station "ISS" in orbit, its block holding `lines` after the host's own.
std::string StationScenario(const std::vector<std::string>& lines = {});

// The lines of the block that starts with `header` ("ISS:KorvaneStation") in a scenario text,
// as written (indented), up to its END; none when there is no such block.
std::vector<std::string> SavedBlock(const std::string& scenario, const std::string& header);

// Lines of a block written as text ("  O2_TANK 42\n  FOOD_TANK 50\n"), without their
// indentation, for the forms above.
std::vector<std::string> BlockLines(const std::string& text);

} // namespace testsupport
