// A floating cargo vessel that a refill used in part keeps what is left of it through a
// save: the station that used it writes a ZOLBLEFT line, and the mass goes back to the
// vessel once the loaded scenario's vessels exist.
#include "CargoOperationsTest.h"

#include <sstream>

namespace {

class UsedCargoVessels : public CargoOperationsTest {
  protected:
    void SetUp() override {
        CargoOperationsTest::SetUp();
        WriteMarkedCargo("Oxy100", "Oxygen bottles", 100);
    }

    // The station's ZOLBLEFT lines in a saved text, without their indent.
    static std::vector<std::string> LeftLines(const std::string& saved) {
        std::vector<std::string> lines;
        std::istringstream in(saved);
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.find("ZOLBLEFT");
            if (at != std::string::npos) lines.push_back(line.substr(at));
        }
        return lines;
    }

    double MassOf(const std::string& name) const { return host.Find(name)->emptyMass; }
};

const std::string kOutside = "ZOLB\\Cargos\\Oxy100";

TEST_F(UsedCargoVessels, WhatIsLeftComesBackAfterAReloadAndIsNotTakenTwice) {
    LoadShips(Ship("ISS", "KorvaneStation") +
              Ship("Outside", kOutside, {}, testsupport::kOrbitRadiusM + 20));
    EXPECT_EQ(Cargo().ConsumeOxygenCargo(60), 60.0);
    const std::string saved = host.SaveText();
    EXPECT_EQ(LeftLines(saved), std::vector<std::string>{"ZOLBLEFT Outside 40.000000"});

    // The vessel is listed after the station: its mass is back once the load has made
    // every vessel, before any step or key.
    ASSERT_TRUE(LoadScenario(saved));
    EXPECT_EQ(MassOf("Outside"), 40.0);
    EXPECT_EQ(LeftLines(host.SaveText()), LeftLines(saved));
    EXPECT_EQ(Cargo().ConsumeOxygenCargo(100), 40.0);
    host.Step();
    EXPECT_FALSE(Exists("Outside"));
    EXPECT_TRUE(LeftLines(host.SaveText()).empty()) << "a vessel used up leaves no line";
}

TEST_F(UsedCargoVessels, TwoStationsThatUsedOneVesselSaveItsMassAlike) {
    LoadShips(Ship("Outside", kOutside, {}, testsupport::kOrbitRadiusM + 20) +
              Ship("ISS", "KorvaneStation") +
              Ship("ISS2", "KorvaneStation", {}, testsupport::kOrbitRadiusM + 40));
    EXPECT_EQ(Cargo("ISS").ConsumeOxygenCargo(50), 50.0);
    EXPECT_EQ(Cargo("ISS2").ConsumeOxygenCargo(46), 46.0);
    const std::string saved = host.SaveText();
    EXPECT_EQ(LeftLines(saved),
              (std::vector<std::string>{"ZOLBLEFT Outside 4.000000", "ZOLBLEFT Outside 4.000000"}));
    ASSERT_TRUE(LoadScenario(saved));
    EXPECT_EQ(MassOf("Outside"), 4.0);
}

// Every station writes the line, so it outlives the one that used the vessel.
TEST_F(UsedCargoVessels, TheMassOutlivesTheStationThatUsedTheVessel) {
    LoadShips(Ship("ISS", "KorvaneStation") +
              Ship("ISS2", "KorvaneStation", {}, testsupport::kOrbitRadiusM + 400) +
              Ship("Outside", kOutside, {}, testsupport::kOrbitRadiusM + 20));
    EXPECT_EQ(Cargo("ISS").ConsumeOxygenCargo(60), 60.0);
    ASSERT_TRUE(host.Delete("ISS"));
    host.Step();
    const std::string saved = host.SaveText();
    EXPECT_EQ(LeftLines(saved), std::vector<std::string>{"ZOLBLEFT Outside 40.000000"});
    ASSERT_TRUE(LoadScenario(saved));
    EXPECT_EQ(MassOf("Outside"), 40.0);
}

// Lines written by hand: none makes a vessel heavier or touches the station, and a line
// whose vessel is not there is gone from the next save.
TEST_F(UsedCargoVessels, AHandWrittenLineOnlyEverLowersACargoVessel) {
    const struct {
        const char* line;
        double outsideKg;
        double stationKg;
        bool kept;
    } cases[] = {
        {"ZOLBLEFT Outside 25", 25, kStationEmptyMass, true},
        {"ZOLBLEFT Outside 250", 100, kStationEmptyMass, true},
        {"ZOLBLEFT Nobody 25", 100, kStationEmptyMass, false},
        {"ZOLBLEFT ISS 25", 100, kStationEmptyMass, false},
        {"zolbleft Outside 25.5 ", 25.5, kStationEmptyMass, true},
        {"ZOLBLEFT Outside", 100, kStationEmptyMass, false},
        {"ZOLBLEFT Outside nan", 100, kStationEmptyMass, false},
    };
    for (const auto& c : cases) {
        LoadShips(Ship("ISS", "KorvaneStation", {c.line}) +
                  Ship("Outside", kOutside, {}, testsupport::kOrbitRadiusM + 20));
        EXPECT_EQ(MassOf("Outside"), c.outsideKg) << c.line;
        EXPECT_EQ(MassOf("ISS"), c.stationKg) << c.line;
        EXPECT_EQ(LeftLines(host.SaveText()).size(), c.kept ? 1u : 0u) << c.line;
    }
}

} // namespace
