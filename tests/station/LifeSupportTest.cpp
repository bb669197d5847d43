// Food and oxygen over simulated time through the headless host: endurance, the 10 %
// warning, death when a reserve runs out, disabled reserves, settings and the crash.
#include "station/ShuttlePB.h"
#include "support/Scenario.h"
#include "support/StationTest.h"
#include "support/StationTestAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string kOxygenWarning = "WARNING: ZOLB ISS OXYGEN RESERVE LOWER THAN 10%";
const std::string kFoodWarning = "WARNING: ZOLB ISS FOOD RESERVE LOWER THAN 10%";
const std::string kOxygenDeath = "Oooh no ! No more oxygen - All crew aboard died";
const std::string kWelcome = "Welcome in VASK & ZOLB ISS";

class LifeSupportTest : public testsupport::StationTest {
  protected:
    // The demo station in orbit, made by the module code linked into the test.
    void LoadStation(const std::string& scenario = "Scenarios/ISS.scn") {
        ASSERT_TRUE(LoadScenarioFile(scenario));
        ASSERT_NE(station, nullptr);
    }
    // Crew members aboard, all with the given pulse; the crew lines are rebuilt as every
    // roster change of the station does.
    void AddCrew(int count, int pulse = 70) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "Crew" + std::to_string(station->Crew().GetCrewCount());
            ASSERT_EQ(station->Crew().AddCrewMember(name.c_str(), 30, pulse, 70, "Ast"), 1);
        }
        station->RebuildCrewLines();
    }
    void ExpectAllCrewDead() {
        EXPECT_EQ(station->LivingCrewCount(), 0);
        for (int i = 0; i < station->Crew().GetCrewCount(); ++i)
            EXPECT_EQ(station->Crew().GetCrewPulseByIndex(i), 0) << "member " << i;
    }
    // Steps of `seconds` of simulation time each (real time at time acceleration 1).
    void SetStep(double seconds) {
        host.SetWarp(1);
        host.SetStepLength(seconds);
    }
};

TEST_F(LifeSupportTest, FullOxygenReserveLastsItsSetting) {
    LoadStation();
    AddCrew(8);
    // Six months, eight living members: 6 x 100 / (8 x 4.75e-6) s = 15789473.7 s. Food,
    // with its slightly smaller constant, lasts about 6650 s longer.
    const double endurance = 6 * 100 / (8 * 4.75e-6);
    SetStep(1000);
    const int lastLivingStep = static_cast<int>(endurance / 1000);
    host.Step(lastLivingStep);
    EXPECT_EQ(station->LivingCrewCount(), 8);
    EXPECT_GT(station->Oxygen().Level(), 0);
    EXPECT_NEAR(station->Oxygen().Level(), 100 - lastLivingStep * 1000 * 8 * 4.75e-6 / 6, 1e-9);
    EXPECT_NEAR(station->Oxygen().UsedLastStep(), 1000 * 8 * 4.75e-6 / 6, 1e-12);
    // Each reserve warned once on the way down, each time setting time acceleration 1.
    EXPECT_EQ(host.WarpRequests(), (std::vector<double>{1, 1}));

    host.Step();
    ExpectAllCrewDead();
    EXPECT_STREQ(station->MessageText(), kOxygenDeath.c_str());
    EXPECT_EQ(station->Oxygen().Level(), 0);
    EXPECT_GT(station->Food().Level(), 0);
    EXPECT_EQ(station->Food().UsedLastStep(), 0);
}

TEST_F(LifeSupportTest, WarningOncePerDownwardCrossing) {
    LoadStation();
    AddCrew(8);
    host.SetStepLength(0.1);
    host.SetWarp(10); // one simulated second per step
    station->Oxygen().SetLevel(10.0);
    host.Step();

    EXPECT_LT(station->Oxygen().Level(), 10);
    EXPECT_STREQ(station->MessageText(), kOxygenWarning.c_str());
    EXPECT_EQ(host.Warp(), 1);
    EXPECT_TRUE(HasEvent("warp\t1"));
    EXPECT_EQ(host.DebugLine(), kOxygenWarning);
    const double warningEnd = host.SimTime() + 10;
    EXPECT_DOUBLE_EQ(station->Oxygen().WarningUntil(), warningEnd);

    // The line stays for ten simulated seconds, then is emptied once; further steps
    // below 10 % raise no new warning.
    StationTestAccess::MessageLine(*station)[0] = '\0';
    while (host.SimTime() + host.StepLength() < warningEnd) {
        host.Step();
        ASSERT_EQ(host.DebugLine(), kOxygenWarning) << "at " << host.SimTime();
    }
    host.Step(2);
    EXPECT_EQ(host.DebugLine(), "");
    EXPECT_EQ(station->Oxygen().WarningUntil(), 0);
    EXPECT_STREQ(station->MessageText(), "");
    EXPECT_EQ(host.WarpRequests().size(), 1u);

    // Refilled above the mark, it warns again when it crosses again.
    station->Oxygen().SetLevel(10.0);
    host.Step();
    EXPECT_EQ(host.WarpRequests().size(), 2u);
    EXPECT_STREQ(station->MessageText(), kOxygenWarning.c_str());
}

TEST_F(LifeSupportTest, BothWarningsInOneStep) {
    LoadStation();
    AddCrew(2);
    SetStep(1);
    station->Oxygen().SetLevel(10.0);
    station->Food().SetLevel(10.0);
    host.Step();
    // Food posts after oxygen, so its message is the one kept; the oxygen warning is
    // written to the debug line last, so it is the one shown there.
    EXPECT_STREQ(station->MessageText(), kFoodWarning.c_str());
    EXPECT_EQ(host.DebugLine(), kOxygenWarning);
    EXPECT_EQ(host.WarpRequests().size(), 2u);
}

TEST_F(LifeSupportTest, ReserveAtZeroKeepsCrewAliveBelowZeroKills) {
    LoadStation();
    AddCrew(4);
    SetStep(1);
    // Exact binary amounts: 4 members x 0.25 % per second take 1 % per step.
    StationTestAccess::Rate(station->Oxygen()) = 0.25;
    station->Oxygen().SetLevel(1.0);
    station->Food().SetLevel(10.0); // the food warning starts on this step
    host.Step();
    EXPECT_EQ(station->Oxygen().Level(), 0);
    EXPECT_EQ(station->Oxygen().UsedLastStep(), 1.0);
    EXPECT_EQ(station->LivingCrewCount(), 4);
    EXPECT_STREQ(station->MessageText(), kFoodWarning.c_str());

    const double foodBefore = station->Food().Level();
    host.Step();
    ExpectAllCrewDead();
    EXPECT_STREQ(station->MessageText(), kOxygenDeath.c_str());
    EXPECT_EQ(station->Oxygen().Level(), 0);        // clamped back to the range
    EXPECT_EQ(station->Oxygen().UsedLastStep(), 0); // counted with the crew already dead
    // The food block found nobody alive: nothing consumed and no second death message.
    EXPECT_EQ(station->Food().Level(), foodBefore);
    EXPECT_EQ(station->Food().UsedLastStep(), 0);
    EXPECT_EQ(host.DebugLine(), kFoodWarning);
    for (int i = 0; i < station->CrewHudLines().count; ++i)
        EXPECT_NE(std::string(station->CrewHudLines().lines[i]).find(" (dead!!!)"),
                  std::string::npos);

    // Nobody left to die: the message is not repeated.
    StationTestAccess::MessageLine(*station)[0] = '\0';
    host.Step();
    EXPECT_STREQ(station->MessageText(), "");

    // A living member who comes aboard while the reserve is empty dies with the rest.
    AddCrew(1);
    EXPECT_EQ(station->LivingCrewCount(), 1);
    host.Step();
    ExpectAllCrewDead();
    EXPECT_STREQ(station->MessageText(), kOxygenDeath.c_str());
}

TEST_F(LifeSupportTest, DisabledReserveKeepsItsLevelAndLastUse) {
    LoadStation();
    AddCrew(4);
    SetStep(10);
    host.Step();
    const double lastUse = station->Oxygen().UsedLastStep();
    EXPECT_NEAR(lastUse, 10 * 4 * 4.75e-6 / 6, 1e-15);

    station->SetConsumptionMonths(ReserveKind::Oxygen, 0);
    station->Oxygen().SetLevel(-5); // neither consumed, nor clamped, nor deadly while disabled
    const double foodBefore = station->Food().Level();
    host.Step(3);
    EXPECT_EQ(station->Oxygen().Level(), -5);
    EXPECT_EQ(station->Oxygen().UsedLastStep(), lastUse);
    EXPECT_EQ(station->LivingCrewCount(), 4);
    EXPECT_LT(station->Food().Level(), foodBefore);
}

TEST_F(LifeSupportTest, NoLivingCrewConsumesNothing) {
    LoadStation();
    AddCrew(3, 5); // a pulse of 5 is dead
    EXPECT_EQ(station->LivingCrewCount(), 0);
    SetStep(1000);
    host.Step(5);
    EXPECT_EQ(station->Oxygen().Level(), 100);
    EXPECT_EQ(station->Food().Level(), 100);
    EXPECT_EQ(station->Oxygen().UsedLastStep(), 0);
    EXPECT_EQ(station->Food().UsedLastStep(), 0);
    EXPECT_STREQ(station->MessageText(), kWelcome.c_str());
}

TEST_F(LifeSupportTest, ConsumptionSettings) {
    LoadStation();
    struct Case {
        ReserveKind reserve;
        double months;
        double storedMonths;
        double rate;
        const char* why;
    };
    const Case cases[] = {
        {ReserveKind::Oxygen, 3, 3, 4.75e-6 / 3, "the oxygen constant"},
        {ReserveKind::Food, 3, 3, 4.748e-6 / 3, "the food constant differs"},
        {ReserveKind::Oxygen, 150, 100, 4.75e-6 / 100, "held at 100 months"},
        {ReserveKind::Food, -2, 0, 0, "held at 0, which disables"},
        {ReserveKind::Oxygen, 0, 0, 0, "0 disables"},
    };
    for (const Case& c : cases) {
        station->SetConsumptionMonths(c.reserve, c.months);
        const bool oxygen = c.reserve == ReserveKind::Oxygen;
        EXPECT_EQ(oxygen ? station->Oxygen().Months() : station->Food().Months(), c.storedMonths)
            << c.why;
        EXPECT_DOUBLE_EQ(oxygen ? station->Oxygen().Rate() : station->Food().Rate(), c.rate)
            << c.why;
    }
    // Not a number of months at all: the setting stays as it was.
    station->SetConsumptionMonths(ReserveKind::Food, std::nan(""));
    EXPECT_EQ(station->Food().Months(), 0);
    EXPECT_EQ(station->Food().Rate(), 0);
}

TEST_F(LifeSupportTest, CrashOnlyAboveSixMetresPerSecondAtEveryStepLength) {
    struct Case {
        const char* body;
        double dropM; // from rest, from this height above where it touches
        int crew;
        bool killed;
        const char* why;
    };
    // A drop of h metres touches at sqrt(2 g h): 9.8 m/s^2 on the Earth, 1.62 on the Moon.
    const Case cases[] = {
        {"Earth", 1.2, 3, false, "4.9 m/s: a firm landing is survived"},
        {"Earth", 2.5, 3, true, "7.0 m/s: a crash kills everyone aboard"},
        {"Earth", 2.5, 0, false, "no crew aboard: nothing to report"},
        {"Earth", 1000, 2, true, "a fall of a kilometre"},
        {"Moon", 12, 2, true, "6.2 m/s on the Moon"},
        {"Moon", 10, 2, false, "5.7 m/s on the Moon"},
    };
    // The state a station reads of itself is the one its step began with: a long step
    // (time acceleration) may begin at rest above the ground and end on it. The landing
    // is the same at every step length.
    const double stepsS[] = {0.01, 0.1, 1, 10, 100};
    for (const Case& c : cases)
        for (double stepS : stepsS) {
            SCOPED_TRACE(std::string(c.why) + ", steps of " + std::to_string(stepS) + " s");
            ASSERT_TRUE(LoadScenario(testsupport::Scenario(testsupport::ShipBlock(
                "ISS", "KorvaneStation",
                {std::string("STATUS Orbiting ") + c.body, "RPOS 9000000 0 0", "RVEL 0 0 0"}))));
            ASSERT_NE(station, nullptr);
            AddCrew(c.crew);
            const double cogElev = station->GetCOG_elev();
            const double radius = std::string(c.body) == "Moon" ? 1737400.0 : 6371000.0;
            std::string error;
            ASSERT_TRUE(host.Place("ISS", c.body, _V(radius + cogElev + c.dropM, 0, 0), &error))
                << error;
            SetStep(stepS);
            for (int i = 0; i < 100000 && !station->GroundContact(); ++i)
                host.Step();
            ASSERT_TRUE(station->GroundContact());
            EXPECT_EQ(station->LivingCrewCount(), c.killed ? 0 : c.crew);
            EXPECT_STREQ(station->MessageText(),
                         c.killed ? "Oooh no ! Crash - All crew aboard killed" : kWelcome.c_str());
            if (c.killed) ExpectAllCrewDead();
            // Standing on the ground afterwards, turning with it, is no further crash.
            SetStep(0.1);
            host.Step(300);
            EXPECT_TRUE(host.Find("ISS")->landed);
            EXPECT_EQ(station->LivingCrewCount(), c.killed ? 0 : c.crew);
            host.Unload();
        }
}

TEST_F(LifeSupportTest, AStationAtRestFallsFromItsOrbitAndTheCrashKillsTheCrew) {
    // What the demo's stations did before they were given their orbit's speed: 400 km
    // up at rest, the station falls for some five minutes and hits the ground.
    ASSERT_TRUE(LoadScenario(testsupport::Scenario(testsupport::ShipBlock(
        "ISS", "KorvaneStation", {"STATUS Orbiting Earth", "RPOS 6771000 0 0", "RVEL 0 0 0"}))));
    ASSERT_NE(station, nullptr);
    AddCrew(3);
    SetStep(0.1);
    host.Run(240);
    EXPECT_FALSE(station->GroundContact());
    EXPECT_EQ(station->LivingCrewCount(), 3);
    host.Run(200);
    EXPECT_TRUE(station->GroundContact());
    ExpectAllCrewDead();
    EXPECT_STREQ(station->MessageText(), "Oooh no ! Crash - All crew aboard killed");

    // In its circular orbit the demo's station keeps its height and its crew.
    host.Unload();
    LoadStation("Scenarios/Crewed.scn");
    SetStep(1);
    host.Run(2 * 5554); // two orbits
    const double altitude = station->GetAltitude();
    EXPECT_NEAR(altitude, 400000, 100);
    EXPECT_EQ(station->LivingCrewCount(), 3);
}

} // namespace
