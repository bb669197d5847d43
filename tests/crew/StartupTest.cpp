// Crew start-up: a station without the crew vessel module, the identity table shared by
// the stations of one loaded module, and many stations each keeping their own airlock.
#include "CrewStationTest.h"
#include "support/ModuleFiles.h"

#include <algorithm>

namespace crewtest {
namespace {

class StartupTest : public CrewStationTest {};

TEST_F(StartupTest, WithoutCrewModuleTheStationRunsWithoutCrew) {
    install.Remove("Modules/" + testsupport::ModuleFile("Vask"));
    ASSERT_TRUE(LoadStation({"VASKCREW Capt-John_Doe-35-70-70"}));

    EXPECT_EQ(CheckCrewModule(), CrewStartResult::ModuleMissing);
    CrewManager& crew = Crew();
    EXPECT_EQ(crew.GetCrewCount(), 0);
    EXPECT_EQ(crew.AddCrewMember("Ann", 30, 70, 70, ""), 0);
    EXPECT_EQ(crew.SetMaxSeats(8), 0);
    EXPECT_EQ(crew.DefineAirlock(1, -1, 1, -1, 1, -1, 1), 0);
    EXPECT_EQ(crew.EvaCrewMember("John Doe"), CrewSystemError);
    EXPECT_EQ(crew.InitCrewManager(Vessel("ISS")), CrewStartResult::ModuleMissing);
    EXPECT_TRUE(AirlockPoints(Vessel("ISS")).empty());
    EXPECT_EQ(EmptyMass(), kBaseMassKg);
    // The crew line is kept as it was read and saved again, for when the module is back.
    EXPECT_NE(host.SaveText().find("\n  VASKCREW Capt-John_Doe-35-70-70\n"), std::string::npos);
}

TEST_F(StartupTest, LaterStationsShareTheFirstStationsIdentityTable) {
    // Through the module file itself, so that the module's state begins with this load.
    ASSERT_TRUE(LoadScenario(StationScenario({"VASKCREW Surg-Ann-30-70-60"}),
                             testsupport::StationModule::Loaded));
    ASSERT_EQ(host.PressKey(OAPI_KEY_F6), 1);
    EXPECT_TRUE(HudContains("Ann - surgeon  aged 30"));

    // Identity files taken away while the module stays loaded are still known.
    install.Remove("Config/VASKIdConfig");
    ASSERT_TRUE(ReloadScenarioText(StationScenario({"VASKCREW Surg-Bob-40-70-60"})));
    ASSERT_EQ(host.PressKey(OAPI_KEY_F6), 1);
    EXPECT_TRUE(HudContains("Bob - surgeon  aged 40"));
}

TEST_F(StartupTest, TheInstalledCrewModuleMakesCrewVessels) {
    ASSERT_TRUE(LoadStation());
    std::string error;
    const sim::Vessel* member = host.Spawn("Vask_Ann", "Vask", "ISS", _V(0, -5.8, 16), &error);
    ASSERT_NE(member, nullptr) << error;
    EXPECT_EQ(member->className, "Vask");
    EXPECT_NE(member->module, nullptr); // driven by Modules/Vask, not the generic vessel
    EXPECT_EQ(member->toParent.size(), 1u);
}

// Each station's roster and airlock stay its own, however many stations there are.
class ManyStationsTest : public CrewStationTest, public ::testing::WithParamInterface<int> {};

TEST_P(ManyStationsTest, EachStationKeepsItsOwnRosterAndAirlock) {
    ASSERT_TRUE(LoadStation());
    const int stations = GetParam();
    for (int i = 1; i < stations; ++i) {
        std::string error;
        ASSERT_TRUE(host.Spawn("S" + std::to_string(i), "KorvaneStation", "ISS",
                               _V(0, 0, 200.0 * i), &error))
            << error;
    }
    std::vector<std::string> names = {"ISS"};
    for (int i = 1; i < stations; ++i)
        names.push_back("S" + std::to_string(i));

    for (int i = 0; i < stations; ++i) {
        CrewManager& crew = Crew(names[i]);
        const int members = i % 8;
        for (int m = 0; m < members; ++m)
            ASSERT_EQ(
                crew.AddCrewMember((names[i] + "m" + std::to_string(m)).c_str(), 30, 70, 70, ""),
                1);
        const float x = static_cast<float>(i);
        ASSERT_EQ(crew.DefineAirlock(i % 2, x, x + 1, 0, 1, 0, 1), 1);
    }
    for (int i = 0; i < stations; ++i) {
        SCOPED_TRACE(names[i]);
        const int members = i % 8;
        EXPECT_EQ(Crew(names[i]).GetCrewCount(), members);
        if (members > 0) {
            EXPECT_EQ(Crew(names[i]).GetCrewNameByIndex(0), names[i] + "m0");
        }
        EXPECT_DOUBLE_EQ(EmptyMass(names[i]), kBaseMassKg + 70.0 * members);
        const sim::Attachment& point = Airlock(names[i]);
        ExpectVector(point.pos, i, i + 1, 0);
        ExpectVector(point.rot, i % 2, 0, 8 - members);
    }
}

INSTANTIATE_TEST_SUITE_P(Stations, ManyStationsTest, ::testing::Values(2, 150));

} // namespace
} // namespace crewtest
