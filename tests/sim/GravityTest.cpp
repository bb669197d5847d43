// The host's two bodies: orbits under the reference body's gravity as the simulator's core
// runs them, an orbit that keeps its height through time acceleration, and a landed
// vessel that turns with the surface and reports its place as the simulator does.
#include "sim/Bodies.h"
#include "support/ExpectNear.h"
#include "support/HostTest.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

using testsupport::ExpectNear;

class GravityTest : public testsupport::HostTest {
  protected:
    void SetUp() override {
        install.Write("Config/Vessels/Box.cfg", "Mass = 1000\nSize = 2\nCOG_OverGround = 2.5\n");
    }
    VESSEL* Interface(const std::string& name) { return host.Interface<VESSEL>(name); }
};

TEST_F(GravityTest, OrbitsRunAsInTheSimulatorsCore) {
    // The demo's cargo scenario as the simulator's core ran it: every vessel given the
    // speed of a circular orbit through its place, then 600 s in steps of 0.1 s. Its
    // saved positions, to the millimetre; the host's two bodies leave out the Sun and
    // the Moon, whose pull moves the vessels by some centimetres in that time.
    struct Case {
        const char* name;
        VECTOR3 start, saved;
    };
    const Case cases[] = {
        {"ISS", {6771000, 0, 0}, {5265398.181, 0.002, 4256996.966}},
        {"FuelNear", {6771000, 30, 0}, {5265398.189, 23.330, 4256996.935}},
        {"OxygenNear", {6771000, -25, 10}, {5265399.588, -19.440, 4257005.204}},
        {"FoodNear", {6771000, 0, -35}, {5265393.297, 0.001, 4256967.985}},
        {"Trash", {6771040, 0, 0}, {5265454.971, -0.002, 4256990.291}},
        {"FuelFar", {6771000, 80, 0}, {5265398.190, 62.212, 4256996.935}},
    };
    const double gm = sim::FindBody("Earth")->gm;
    std::string ships;
    for (const Case& c : cases)
        ships +=
            testsupport::ShipBlock(c.name, "Box",
                                   {"STATUS Orbiting Earth",
                                    "RPOS " + std::to_string(c.start.x) + " " +
                                        std::to_string(c.start.y) + " " + std::to_string(c.start.z),
                                    "RVEL 0 0 " + std::to_string(std::sqrt(gm / length(c.start)))});
    ASSERT_TRUE(LoadScenarioText(testsupport::Scenario(ships)));
    host.SetStepLength(0.1);
    host.Step(6000);
    for (const Case& c : cases)
        ExpectNear(host.Find(c.name)->pos, c.saved, 0.25, c.name);
}

TEST_F(GravityTest, AnOrbitKeepsItsHeightThroughTimeAcceleration) {
    // A month in steps of 10 000 s, each longer than the orbit: the same path on every
    // run, and the height of the circular orbit kept.
    auto run = [this](VECTOR3* end) {
        ASSERT_TRUE(
            LoadScenarioText(testsupport::Scenario(testsupport::OrbitingShip("Sat", "Box"))));
        host.SetStepLength(0.1);
        host.SetWarp(100000);
        for (int i = 0; i < 260; ++i) {
            host.Step();
            ASSERT_NEAR(Interface("Sat")->GetAltitude(), 400000, 1000) << "step " << i;
        }
        *end = host.Find("Sat")->pos;
        host.Unload();
    };
    VECTOR3 first{}, second{};
    run(&first);
    run(&second);
    EXPECT_EQ(first.x, second.x);
    EXPECT_EQ(first.y, second.y);
    EXPECT_EQ(first.z, second.z);
}

TEST_F(GravityTest, ALandedVesselTurnsWithTheSurfaceAndGivesItsPlaceAsTheSimulatorDoes) {
    // The demo's base on the Moon, as the simulator's core saved it after 600 s:
    // AROT 0.000 23.470 89.330 for POS 23.47 0.67 and HEADING 90.
    ASSERT_TRUE(LoadScenarioText(
        "BEGIN_ENVIRONMENT\n  Body Moon\nEND_ENVIRONMENT\nBEGIN_SHIPS\n" +
        testsupport::ShipBlock("Base", "Box",
                               {"STATUS Landed Moon", "POS 23.47 0.67", "HEADING 90"}) +
        "END_SHIPS\n"));
    VESSEL* base = Interface("Base");
    const sim::Vessel* record = host.Find("Base");
    const VECTOR3 startPos = record->pos;
    host.SetStepLength(1);
    host.Step(600);

    VESSELSTATUS2 ex{};
    ex.version = 2;
    base->GetStatusEx(&ex);
    EXPECT_EQ(ex.status, 1);
    ExpectNear(ex.arot / kDeg, _V(0, 23.47, 89.33), 1e-9, "attitude against the Moon's frame");
    ExpectNear(ex.vrot, _V(2.5, 0, 0), 1e-9, "the centre of gravity's height");
    ExpectNear(_V(ex.surf_lng, ex.surf_lat, ex.surf_hdg) / kDeg, _V(23.47, 0.67, 90), 1e-9,
               "its place");
    VESSELSTATUS vs;
    base->GetStatus(vs);
    EXPECT_EQ(vs.status, 1);
    ExpectNear(vs.arot, ex.arot, 1e-12, "GetStatus: attitude");
    ExpectNear(vs.vrot, ex.vrot, 1e-12, "GetStatus: height");
    ExpectNear(vs.vdata[0] / kDeg, _V(23.47, 0.67, 90), 1e-9, "GetStatus: place");

    // Its place in the global frame has turned with the Moon, about the polar y axis, by
    // 600 s of the 27.3-day turn, eastward; it moves at the ground's speed.
    const double rate = 2 * std::numbers::pi / sim::FindBody("Moon")->rotationPeriodS;
    const double angle = rate * 600;
    const MATRIX3 turn = {std::cos(angle), 0, -std::sin(angle), 0, 1, 0,
                          std::sin(angle), 0, std::cos(angle)};
    ExpectNear(vs.rpos, mul(turn, startPos), 1e-6, "turned with the surface");
    ExpectNear(vs.rvel, _V(-rate * vs.rpos.z, 0, rate * vs.rpos.x), 1e-9, "the ground's speed");
    MATRIX3 moon;
    oapiGetRotationMatrix(vs.rbody, &moon);
    ExpectNear(tmul(moon, vs.rpos) / length(vs.rpos),
               _V(std::cos(0.67 * kDeg) * std::cos(23.47 * kDeg), std::sin(0.67 * kDeg),
                  std::cos(0.67 * kDeg) * std::sin(23.47 * kDeg)),
               1e-12, "the Moon's rotation matrix takes it back to its place");
    VECTOR3 airspeed{1, 1, 1};
    EXPECT_TRUE(base->GetHorizonAirspeedVector(airspeed));
    ExpectNear(airspeed, _V(0, 0, 0), 1e-12, "still against the ground");
    EXPECT_TRUE(base->GroundContact());

    // Saved as the simulator saves it.
    EXPECT_EQ(
        testsupport::SavedBlock(host.SaveText(), "Base:Box"),
        (std::vector<std::string>{"  STATUS Landed Moon", "  POS 23.4700000 0.6700000",
                                  "  HEADING 90.00", "  ALT 2.500", "  AROT 0.000 23.470 89.330"}));
}

// What a vessel in flight reads of its speed through the air and of its weight: the
// airspeed in each frame is one vector turned (the horizon one as the older call gives
// it), and the weight is the body's pull on its mass, straight down.
TEST_F(GravityTest, AirspeedInEveryFrameAndTheWeight) {
    ASSERT_TRUE(LoadScenarioText(testsupport::Scenario(
        testsupport::ShipBlock("Box", "Box",
                               {"STATUS Orbiting Moon", "RPOS 1000000 1200000 300000",
                                "RVEL 300 -200 1500", "AROT 10 20 30"}))));
    host.SetStepLength(1);
    host.Step(3);
    const VESSEL* box = Interface("Box");
    const sim::Vessel* v = host.Find("Box");

    VECTOR3 horizon{}, viaFrame{}, global{}, local{}, reflocal{};
    EXPECT_TRUE(box->GetHorizonAirspeedVector(horizon));
    EXPECT_TRUE(box->GetAirspeedVector(FRAME_HORIZON, viaFrame));
    EXPECT_EQ(viaFrame.x, horizon.x);
    EXPECT_EQ(viaFrame.y, horizon.y);
    EXPECT_EQ(viaFrame.z, horizon.z);
    EXPECT_TRUE(box->GetAirspeedVector(FRAME_GLOBAL, global));
    EXPECT_TRUE(box->GetAirspeedVector(FRAME_LOCAL, local));
    EXPECT_TRUE(box->GetAirspeedVector(FRAME_REFLOCAL, reflocal));
    EXPECT_NEAR(length(global), length(horizon), 1e-9) << "one speed in every frame";
    ExpectNear(mul(v->rot, local), global, 1e-9, "the vessel's own frame");
    MATRIX3 moon;
    oapiGetRotationMatrix(box->GetSurfaceRef(), &moon);
    ExpectNear(mul(moon, reflocal), global, 1e-9, "the Moon's turning frame");
    // Climbing or sinking is the same in the horizon frame as along the radius.
    EXPECT_NEAR(horizon.y, dotp(global, v->pos) / length(v->pos), 1e-9) << "the vertical speed";

    VECTOR3 weight{};
    EXPECT_TRUE(box->GetWeightVector(weight));
    const double r = length(v->pos);
    ExpectNear(mul(v->rot, weight), v->pos * (-sim::FindBody("Moon")->gm * 1000 / (r * r * r)),
               1e-9, "the pull on 1000 kg, towards the centre");
}

} // namespace
