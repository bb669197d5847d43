// Crew through the airlocks of a station class of an add-on maker's own: the demo's
// outpost (class Outpost, three docks, each airlock given in its class file). A member
// leaves at the door of the outpost's active dock, comes home only into that dock's box,
// crosses to the ISS and back, and many outposts scan in one step as the ISS does.
#include "EvaStationTest.h"

namespace crewtest {
namespace {

// The outpost's docks as its class file gives them, in its own frame.
struct OutpostDock {
    VECTOR3 door;
    VECTOR3 boxCentre;
    double doorTurnZZ; // the crew vessel's z axis along the outpost's: 1, or -1 turned round
};
const OutpostDock kOutpostDocks[] = {
    {{0, 0, 4}, {0, 0, 4.25}, 1},
    {{0, 0, -4}, {0, 0, -4.25}, -1},
    {{0, 3.5, 0}, {0, 3.5, 0}, 1},
};

Ship OutpostShip(const std::string& name, const std::vector<std::string>& lines = {},
                 const std::string& rpos = "6771000 0 0") {
    Ship ship = StationShip(name, lines, rpos);
    ship.className = "Outpost";
    return ship;
}

std::string Rpos(double x, double y, double z) {
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z);
}

class OutpostAirlocksTest : public EvaStationTest {
  protected:
    // Steps the station's active dock up to `port` (from 0) with the numpad's key.
    void MakeActive(const std::string& name, int port) {
        while (Station(name)->ActiveDock() < port)
            Station(name)->ChangeActiveDock(1);
        ASSERT_EQ(Station(name)->ActiveDock(), port);
    }
};

TEST_F(OutpostAirlocksTest, AMemberLeavesAtTheDoorOfTheActiveDock) {
    for (int port = 0; port < 3; ++port) {
        SCOPED_TRACE("dock " + std::to_string(port + 1));
        ASSERT_TRUE(LoadShips(ShipsScenario(
            "Kestrel", {OutpostShip("Kestrel", {"VASKCREW Tech-Kesh_Morrow-33-70-77"})})));
        MakeActive("Kestrel", port);
        ASSERT_EQ(Crew("Kestrel").EvaCrewMember("Kesh Morrow"), EvaDone);
        const sim::Vessel* member = Vessel("Vask_Tech-Kesh_Morrow");
        ASSERT_NE(member, nullptr);
        ExpectNear(member->pos, GlobalOf("Kestrel", kOutpostDocks[port].door), 1e-6);
        EXPECT_NEAR(member->rot.m33, kOutpostDocks[port].doorTurnZZ, 1e-4);
        host.Unload();
    }
}

TEST_F(OutpostAirlocksTest, AMemberComesHomeOnlyIntoTheBoxOfTheActiveDock) {
    // Ann floats in dock 3's box; Bob where the ISS's first box would be.
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "Kestrel", {OutpostShip("Kestrel"), CrewShip("Vask_Ann", Rpos(6771000, 3.5, 0)),
                    CrewShip("Vask_Bob", Rpos(6771000, -5.8, 17.5))})));
    for (int port = 0; port < 2; ++port) {
        MakeActive("Kestrel", port);
        StepOneScan();
        EXPECT_EQ(Crew("Kestrel").GetCrewCount(), 0) << "dock " << port + 1;
    }
    MakeActive("Kestrel", 2);
    StepOneScan();
    EXPECT_EQ(Names("Kestrel"), (std::vector<std::string>{"Ann"}));
    EXPECT_TRUE(Exists("Vask_Bob"));
    EXPECT_EQ(Message("Kestrel"), " \"Ann\" aged 30 entered into our ship");
}

TEST_F(OutpostAirlocksTest, AMemberCrossesToTheOutpostAndBack) {
    ASSERT_TRUE(LoadScenarioFile("Scenarios/Outpost.scn"));
    // The ISS's dock 1 holds the outpost, whose airlock point shows its dock 1's box.
    ASSERT_EQ(Crew().EvaCrewMember("Brannoc Vey"), TransferDone);
    const sim::Vessel* transfer = Vessel("VaskTKestrel");
    ASSERT_NE(transfer, nullptr);
    ExpectNear(transfer->pos, GlobalOf("Kestrel", kOutpostDocks[0].boxCentre), 1e-6);
    host.Run(0.5);
    EXPECT_EQ(Names("Kestrel"), (std::vector<std::string>{"Kesh Morrow", "Brannoc Vey"}));
    EXPECT_EQ(Names("ISS"), (std::vector<std::string>{"Idra Solm"}));

    // Back from the outpost's dock 2, where the ISS is, into the ISS's dock 1 box.
    MakeActive("Kestrel", 1);
    ASSERT_EQ(Crew("Kestrel").EvaCrewMember("Brannoc Vey"), TransferDone);
    const sim::Vessel* back = Vessel("VaskTISS");
    ASSERT_NE(back, nullptr);
    ExpectNear(back->pos, GlobalOf("ISS", _V(0, -5.8, 17.5)), 1e-6);
    host.Run(0.5);
    EXPECT_EQ(Names("ISS"), (std::vector<std::string>{"Idra Solm", "Brannoc Vey"}));
    EXPECT_EQ(Names("Kestrel"), (std::vector<std::string>{"Kesh Morrow"}));
    EXPECT_EQ(Message("ISS"), "Sci \"Brannoc Vey\" aged 39 was transfered to our ship");
}

TEST_F(OutpostAirlocksTest, ManyOutpostsAndTheIssEachTakeTheirOwnInOneStep) {
    // Each outpost 1 km from the next, each with another dock active and a member in that
    // dock's box; the ISS among them with one in its first box.
    std::vector<Ship> ships = {StationShip("ISS", {}, Rpos(6771000, 0, -1000)),
                               CrewShip("Vask_Ida", Rpos(6771000, -5.8, -1000 + 17.5))};
    const char* const members[] = {"Vask_Ann", "Vask_Bob", "Vask_Cid"};
    for (int i = 0; i < 3; ++i) {
        const double z = 1000.0 * i;
        const VECTOR3& centre = kOutpostDocks[i].boxCentre;
        ships.push_back(OutpostShip("Post" + std::to_string(i), {}, Rpos(6771000, 0, z)));
        ships.push_back(CrewShip(members[i], Rpos(6771000 + centre.x, centre.y, z + centre.z)));
    }
    ASSERT_TRUE(LoadShips(ShipsScenario("ISS", ships)));
    for (int i = 0; i < 3; ++i)
        MakeActive("Post" + std::to_string(i), i);
    host.SetWarp(3); // every station scans in every step
    host.Step();
    EXPECT_EQ(Names("ISS"), (std::vector<std::string>{"Ida"}));
    EXPECT_EQ(Names("Post0"), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(Names("Post1"), (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(Names("Post2"), (std::vector<std::string>{"Cid"}));
}

} // namespace
} // namespace crewtest
