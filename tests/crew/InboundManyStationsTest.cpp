// Many stations scanning in one step: each takes its own members, one per scan, lower
// vessel index first, from the one list of crew vessels the step's first scan made; a
// vessel taken aboard by one station is passed over by the others; the list follows the
// vessel list as it changes, and a list too small for every crew vessel still lets the
// scans find them all.
#include "EvaStationTest.h"

#include "crew/InboundCandidates.h"

#include <vector>

namespace crewtest {
namespace {

// Steps longer than the scan interval: every station scans in every step.
constexpr double kScanEveryStep = 3; // warp, with the host's 0.1 s steps

// Where a vessel lies in the airlock box of a station at (6771000, 0, z), not turned.
std::string InBoxOf(double stationZ, double boxZ = 17.5) {
    return "6771000 -5.8 " + std::to_string(stationZ + boxZ);
}

// Far from every airlock.
std::string FarAway(int i) {
    return "6771000 500 " + std::to_string(10 * i);
}

class InboundManyStationsTest : public EvaStationTest {
  protected:
    void WritePlainClass() { install.Write("Config/Vessels/Satellite.cfg", "Mass = 1200\n"); }

    // The crew vessels the list gives from vessel index `first` on, as "index name".
    static std::vector<std::string> Listed(int first = 0) {
        std::vector<std::string> listed;
        const InboundCandidates& list = InboundCandidates::ForThisStep();
        for (InboundCandidates::Cursor c = list.From(first); c.Next();) {
            char name[64] = "";
            oapiGetObjectName(c.Handle(), name, sizeof name);
            listed.push_back(std::to_string(c.Index()) + " " + name);
        }
        return listed;
    }
    // The same from the host's own vessel list.
    std::vector<std::string> CrewVesselsInHost(int first = 0) const {
        std::vector<std::string> listed;
        for (int i = first; i < host.VesselCount(); ++i)
            if (host.VesselAt(i)->className.rfind("Vask", 0) == 0)
                listed.push_back(std::to_string(i) + " " + host.VesselAt(i)->name);
        return listed;
    }
};

TEST_F(InboundManyStationsTest, EveryStationTakesItsOwnMembersOnePerScanInListOrder) {
    // The crew vessels and the stations interleaved in the vessel list, each station's
    // second member before another station's first.
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "ISS", {StationShip("ISS"), CrewShip("Vask_Ann", InBoxOf(1000, 17), "MEMBER 30 70 60"),
                StationShip("ISS2", {}, "6771000 0 1000"),
                CrewShip("Vask_Bob", InBoxOf(0, 17), "MEMBER 31 70 60"),
                StationShip("ISS3", {}, "6771000 0 2000"),
                CrewShip("Vask_Cid", InBoxOf(2000, 17), "MEMBER 32 70 60"),
                CrewShip("Vask_Dan", InBoxOf(0, 18), "MEMBER 33 70 60"),
                CrewShip("Vask_Eve", InBoxOf(1000, 18), "MEMBER 34 70 60"),
                CrewShip("Vask_Fay", InBoxOf(2000, 18), "MEMBER 35 70 60")})));
    host.SetWarp(kScanEveryStep);
    host.Step();
    EXPECT_EQ(Names("ISS"), (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(Names("ISS2"), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(Names("ISS3"), (std::vector<std::string>{"Cid"}));
    host.Step();
    EXPECT_EQ(Names("ISS"), (std::vector<std::string>{"Bob", "Dan"}));
    EXPECT_EQ(Names("ISS2"), (std::vector<std::string>{"Ann", "Eve"}));
    EXPECT_EQ(Names("ISS3"), (std::vector<std::string>{"Cid", "Fay"}));
    EXPECT_EQ(Crew("ISS2").GetCrewAgeByIndex(1), 34);
}

TEST_F(InboundManyStationsTest, AVesselTakenAboardIsPassedOverByTheOtherStationsOfTheStep) {
    // ISS2 lies 1 m beyond ISS, so that their boxes (z 15..20 and 16..21) overlap: Ann is
    // in both, Bob only in ISS2's. The simulator keeps a deleted vessel in its list until
    // the frame ends; ISS2 must still not take Ann a second time, and must not be held up.
    ASSERT_TRUE(LoadShips(
        ShipsScenario("ISS", {StationShip("ISS"), StationShip("ISS2", {}, "6771000 0 1"),
                              CrewShip("Vask_Ann", InBoxOf(0, 17.5), "MEMBER 30 70 60"),
                              CrewShip("Vask_Bob", InBoxOf(0, 20.5), "MEMBER 40 70 90")})));
    host.SetWarp(kScanEveryStep);
    host.Step();
    EXPECT_EQ(Names("ISS"), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(Names("ISS2"), (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(Vessel("Vask_Ann"), nullptr);
    EXPECT_EQ(Vessel("Vask_Bob"), nullptr);
    host.Step(3);
    EXPECT_EQ(Crew("ISS").GetCrewCount() + Crew("ISS2").GetCrewCount(), 2);
}

TEST_F(InboundManyStationsTest, TheListFollowsTheVesselListWithinAStep) {
    WritePlainClass();
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "ISS", {StationShip("ISS"),
                Ship{"Sat", "Satellite", {"STATUS Orbiting Earth", "RPOS 6771000 900 0"}},
                CrewShip("Vask_Ann", FarAway(1)), CrewShip("Vask_Bob", FarAway(2))})));
    host.Step();
    // Indices in the list's order; from an index on, only those at or after it.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2 Vask_Ann", "3 Vask_Bob"}));
    EXPECT_EQ(Listed(3), (std::vector<std::string>{"3 Vask_Bob"}));
    EXPECT_EQ(Listed(4), (std::vector<std::string>{}));

    // Between two steps the simulation time stands still; the vessels created and deleted
    // meanwhile (an EVA by key, a grapple) are seen all the same, wherever the host puts
    // them. The last change keeps the vessel count.
    std::string error;
    ASSERT_NE(host.Spawn("Vask_Cid", "Vask", "ISS", _V(0, 300, 0), &error), nullptr) << error;
    EXPECT_EQ(Listed(), CrewVesselsInHost());
    EXPECT_EQ(Listed().size(), 3u);
    ASSERT_TRUE(host.Delete("Sat"));
    EXPECT_EQ(Listed(), CrewVesselsInHost());
    EXPECT_EQ(Listed(2), CrewVesselsInHost(2));
    ASSERT_TRUE(host.Delete("Vask_Ann"));
    ASSERT_NE(host.Spawn("Vask_Dan", "Vask", "ISS", _V(0, 310, 0), &error), nullptr) << error;
    EXPECT_EQ(Listed(), CrewVesselsInHost());
}

TEST_F(InboundManyStationsTest, CrewVesselsBeyondTheListAreFoundAllTheSame) {
    // More crew vessels than the list holds; the last of them in the airlock, the one
    // before it refused by the roster (it carries no member's name), so that the scan
    // goes on behind it.
    const int crewVessels = kMaxInboundCandidates + 20;
    std::vector<Ship> ships = {StationShip("ISS")};
    for (int i = 0; i < crewVessels - 2; ++i)
        ships.push_back(CrewShip("Vask_M" + std::to_string(i), FarAway(i)));
    ships.push_back(CrewShip("Vask_", InBoxOf(0, 17), "MEMBER 50 70 70"));
    ships.push_back(CrewShip("Vask_Amy", InBoxOf(0, 18), "MEMBER 44 70 70"));
    ASSERT_TRUE(LoadShips(ShipsScenario("ISS", ships)));
    host.SetWarp(kScanEveryStep);
    host.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Amy"}));
    EXPECT_NE(Vessel("Vask_"), nullptr);

    const InboundCandidates& list = InboundCandidates::ForThisStep();
    EXPECT_EQ(list.Count(), kMaxInboundCandidates);
    EXPECT_TRUE(list.Overflowed());
    // Every crew vessel, in the vessel list's order (Amy is aboard).
    EXPECT_EQ(Listed().size(), static_cast<size_t>(crewVessels - 1));
    EXPECT_EQ(Listed(), CrewVesselsInHost());
    EXPECT_EQ(Listed(crewVessels - 2), CrewVesselsInHost(crewVessels - 2));
}

} // namespace
} // namespace crewtest
