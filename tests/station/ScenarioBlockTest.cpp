// The station's whole scenario block: what a save writes and in which order, what a
// load restores, clamps and recomputes, and what every load starts afresh.
#include "station/ShuttlePB.h"
#include "support/RunStationSim.h"
#include "support/Scenario.h"
#include "support/StationTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The station in orbit with its velocity, then the block's lines as written.
std::string StationScenario(const std::string& blockLines) {
    std::vector<std::string> lines = {"RVEL 0 7670 0"};
    for (const std::string& line : testsupport::BlockLines(blockLines))
        lines.push_back(line);
    return testsupport::StationScenario(lines);
}

// A station with both kinds of crew line, cargo in slots 0 and 5 (slot 5 partly used:
// 300 kg of a 480 kg oxygen cargo), changed levels and settings.
const char* const kFullBlock =
    "  O2_TANK 42.50\n"
    "  FOOD_TANK 63.25\n"
    "  CFG_MONTH_O2 12.00\n"
    "  CFG_MONTH_FOOD 0.05\n"
    "  ZOLB @@0,1,1,500,FuelTank,@@1,1,0,0,@@2,1,0,0,@@3,1,0,0,@@4,1,0,0,"
    "@@5,1,1,300,OxygenTank,@@6,1,0,0,@@7,1,0,0,\n"
    "  VASKCREW Capt-John_Doe-35-70-82\n"
    "  VASKCREW -Mary_Ann-29-70-62\n";

// The lines of the station's own block in a saved scenario, in order.
std::vector<std::string> StationLines(const std::string& saved) {
    return testsupport::SavedBlock(saved, "ISS:KorvaneStation");
}

class ScenarioBlockTest : public testsupport::StationTest {
  protected:
    int RunStationSim(const std::string& args) {
        return testsupport::RunStationSim(install.Root(), "--root . " + args,
                                          install.Path("out.txt"), install.Path("err.txt"));
    }

    ShuttlePB* LoadLinked(const std::string& blockLines) {
        return LoadScenario(StationScenario(blockLines)) ? station : nullptr;
    }
};

TEST_F(ScenarioBlockTest, SaveLoadSaveThroughTheRunnerGivesTheSameText) {
    install.Write("Scenarios/Full.scn", StationScenario(kFullBlock));
    install.Write("save.script", "save First.scn\nvessels vessels.txt\n");
    ASSERT_EQ(RunStationSim("--script save.script Scenarios/Full.scn"), 0)
        << install.Read("err.txt");
    ASSERT_EQ(RunStationSim("--script save.script --save Second.scn First.scn"), 0)
        << install.Read("err.txt");

    const std::string first = install.Read("First.scn");
    EXPECT_EQ(first, install.Read("Second.scn"));

    // The registry, then the cargo, then the crew, after the host's own lines.
    const std::vector<std::string> lines = StationLines(first);
    std::vector<std::string> own;
    for (const std::string& line : lines)
        if (line.rfind("  O2_TANK", 0) == 0 || line.rfind("  FOOD_TANK", 0) == 0 ||
            line.rfind("  CFG_MONTH", 0) == 0 || line.rfind("  ZOLB", 0) == 0 ||
            line.rfind("  VASKCREW", 0) == 0)
            own.push_back(line);
    const std::vector<std::string> expected = {
        "  O2_TANK 42.50",
        "  FOOD_TANK 63.25",
        "  CFG_MONTH_O2 12.00",
        "  CFG_MONTH_FOOD 0.05",
        "  ZOLB @@0,1,1,500,FuelTank,@@1,1,0,0,@@2,1,0,0,@@3,1,0,0,@@4,1,0,0,"
        "@@5,1,1,300,OxygenTank,",
        "  ZOLB @@6,1,0,0,@@7,1,0,0,",
        "  VASKCREW Capt-John_Doe-35-70-82",
        "  VASKCREW -Mary_Ann-29-70-62",
    };
    EXPECT_EQ(own, expected);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("  STATUS", 0), 0u) << "the host's lines come first";

    // Empty mass after load: the station, the cargo as saved, the crew's weights.
    const std::string vessels = install.Read("vessels.txt");
    EXPECT_NE(vessels.find("ISS\tKorvaneStation\t450944.000\t"), std::string::npos) << vessels;
}

TEST_F(ScenarioBlockTest, LoadedValuesAreClampedAndRatesDerivedAgain) {
    struct Case {
        const char* lines;
        double o2Level, foodLevel, o2Months, foodMonths;
        const char* why;
    };
    const Case cases[] = {
        {"", 100, 100, 6, 6, "a block without the keys is a new station"},
        {"  O2_TANK -5\n  FOOD_TANK 250\n", 0, 100, 6, 6, "levels are held within 0..100"},
        {"  CFG_MONTH_O2 150\n  CFG_MONTH_FOOD -5\n", 100, 100, 100, 0,
         "months are held within 0..100; 0 disables"},
        {"  CFG_MONTH_FOOD 0.05\n", 100, 100, 6, 0.05, "the lower bound on load is 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ShuttlePB* station = LoadLinked(c.lines);
        ASSERT_NE(station, nullptr);
        EXPECT_DOUBLE_EQ(station->Oxygen().Level(), c.o2Level);
        EXPECT_DOUBLE_EQ(station->Food().Level(), c.foodLevel);
        EXPECT_DOUBLE_EQ(station->Oxygen().Months(), c.o2Months);
        EXPECT_DOUBLE_EQ(station->Food().Months(), c.foodMonths);
        EXPECT_DOUBLE_EQ(station->Oxygen().Rate(), c.o2Months > 0 ? 4.75e-6 / c.o2Months : 0.0);
        EXPECT_DOUBLE_EQ(station->Food().Rate(), c.foodMonths > 0 ? 4.748e-6 / c.foodMonths : 0.0);
        host.Unload();
    }
}

TEST_F(ScenarioBlockTest, EveryLoadStartsOnTheHelpPageAtPortZeroWithTheWelcome) {
    ASSERT_TRUE(LoadScenario(StationScenario(kFullBlock)));
    ASSERT_NE(station, nullptr);
    // Change everything that is not saved, then save and load again.
    station->ChangeActiveDock(+1);
    station->ChangeActiveDock(+1);
    station->SelectCargoSlot(5);
    station->SelectCrewIndex(1);
    host.Step();
    ASSERT_NE(station->Page(), HudPage::Help);
    std::string error;
    ASSERT_TRUE(host.Save(install.Path("Scenarios/Again.scn"), &error)) << error;
    host.Unload();

    ASSERT_TRUE(Load("Scenarios/Again.scn"));
    station = host.Interface<ShuttlePB>("ISS");
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->Page(), HudPage::Help);
    EXPECT_EQ(station->ActiveDock(), 0);
    EXPECT_EQ(station->SelectedCargoSlot(), 0);
    EXPECT_EQ(station->SelectedCrewIndex(), 0);
    EXPECT_STREQ(station->MessageText(), "Welcome in VASK & ZOLB ISS");
    EXPECT_EQ(station->Oxygen().UsedLastStep(), 0.0);
    EXPECT_EQ(station->Crew().GetCrewCount(), 2);
    EXPECT_EQ(station->Cargo().GetCargoCount(), 2);
    EXPECT_EQ(station->LivingCrewCount(), 2);
}

} // namespace
