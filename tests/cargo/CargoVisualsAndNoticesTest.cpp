// Cargo meshes turned by their slots' rotations, and the cargo system's debug-line texts.
#include "CargoTest.h"

#include "ui/StationSettings.h"

#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

class CargoVisualsAndNotices : public CargoTest {};

void ExpectRotation(const MESHGROUP_TRANSFORM& t, int mesh, VECTOR3 axis, double degrees) {
    EXPECT_EQ(t.transform, MESHGROUP_TRANSFORM::ROTATE);
    EXPECT_EQ(t.nmesh, mesh);
    EXPECT_EQ(t.ngrp, -1);
    EXPECT_EQ(t.P.rotparam.ref.x, 0.0);
    EXPECT_EQ(t.P.rotparam.ref.y, 0.0);
    EXPECT_EQ(t.P.rotparam.ref.z, 0.0);
    EXPECT_EQ(t.P.rotparam.axis.x, axis.x);
    EXPECT_EQ(t.P.rotparam.axis.y, axis.y);
    EXPECT_EQ(t.P.rotparam.axis.z, axis.z);
    EXPECT_EQ(t.P.rotparam.angle, static_cast<float>(degrees * kPi / 180.0));
}

TEST_F(CargoVisualsAndNotices, EachNonZeroRotationComponentTurnsTheMeshOnce) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    ASSERT_EQ(cargo.Init(CarrierHandle()), 1);
    cargo.DeclareCargoSlot(0, _V(8, 0.78, 1.15), _V(41, 0, 0));
    cargo.DeclareCargoSlot(1, _V(10, 0.78, 1.15), _V(0, 0, 0));
    cargo.DeclareCargoSlot(2, _V(-8, 0.78, 1.15), _V(10, -20, 30));
    const int generation = Carrier()->visualGenerations;
    ASSERT_GT(generation, 0) << "the carrier has a visual once loaded";

    for (int slot = 0; slot < 3; ++slot)
        ASSERT_EQ(cargo.AddCargo("FuelTank", slot), CargoLoadResult::Loaded);
    const auto transforms = Transforms("Carrier", generation);
    ASSERT_EQ(transforms.size(), 4u) << "one for slot 0, none for slot 1, three for slot 2";
    ExpectRotation(transforms[0], 24, _V(1, 0, 0), 41);
    ExpectRotation(transforms[1], 26, _V(1, 0, 0), 10);
    ExpectRotation(transforms[2], 26, _V(0, 1, 0), -20);
    ExpectRotation(transforms[3], 26, _V(0, 0, 1), 30);

    // Empty slots and undeclared ones are never turned.
    cargo.OrientCargoMesh(3, nullptr);
    cargo.OrientCargoMesh(40, nullptr);
    EXPECT_EQ(Transforms("Carrier", generation).size(), 4u);
}

// Cargo loaded with the scenario comes aboard before the station's visual exists; it is
// turned when the visual is created, and again, once, on every visual made afterwards.
TEST_F(CargoVisualsAndNotices, EveryNewVisualGetsTheRotationsAfresh) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,500,FuelTank,@@4,1,1,480,OxygenTank,"}));
    ASSERT_EQ(Station()->Cargo().GetCargoCount(), 2);
    for (int pass = 0; pass < 3; ++pass) {
        if (pass > 0) {
            ASSERT_TRUE(host.RecreateVisual("ISS"));
        }
        const int generation = host.Find("ISS")->visualGenerations;
        const auto transforms = Transforms("ISS", generation);
        ASSERT_EQ(transforms.size(), 2u) << "visual " << generation;
        ExpectRotation(transforms[0], 24, _V(1, 0, 0), 41);
        ExpectRotation(transforms[1], 28, _V(1, 0, 0), -41);
    }
}

TEST_F(CargoVisualsAndNotices, ASetUpCargoSystemWritesNothing) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    host.SetStepLength(0.25);
    host.Step(200);
    EXPECT_EQ(host.DebugLine(), "");
}

TEST_F(CargoVisualsAndNotices, AnIncompleteSetupShowsItsErrorEveryTime) {
    LoadShips(Ship("Carrier", "Carrier"));
    struct Case {
        bool validHandle;
        const char* text;
    } cases[] = {
        {true, "ZOLB SDK ERROR: You forgot to call DeclareCargoSlot() in your code. See Doc!"},
        {false, "ZOLB SDK ERROR: You forgot to call Init() in your code. See doc !"},
    };
    for (const Case& c : cases) {
        CargoManager cargo;
        cargo.Init(c.validHandle ? CarrierHandle() : nullptr);
        for (int call = 0; call < 2; ++call) {
            oapiDebugString()[0] = '\0';
            cargo.ShowCargoNotices(kStationAddonName, kDownloadSiteAddress);
            EXPECT_EQ(host.DebugLine(), c.text);
        }
    }
}

// Without the marker file the station advertises the cargo system for 30 seconds of
// system time: two notices alternating on a 15-second cycle, then a blinking one.
TEST_F(CargoVisualsAndNotices, WithoutTheMarkerFileNoticesRunForThirtySeconds) {
    RemoveMarker();
    LoadShips(Ship("ISS", "KorvaneStation"));
    host.SetStepLength(0.25); // exact in binary, so the times below are met exactly
    const std::string compatibility =
        std::string(kStationAddonName) +
        " is compatible with \"Drevanik\" (ZOLB) addon. Download at " + kDownloadSiteAddress;
    struct Case {
        double sysTime;
        std::string text;
        const char* why;
    } cases[] = {
        {0.25, compatibility + " (30)", "cycle below 10 s"},
        {9.75, compatibility + " (20)", "still below 10 s"},
        {10.0, "ZOLB will push this addon one step further. (20)", "10 s into the cycle"},
        {12.0, "ZOLB will push this addon one step further. (18)", "12 s after start"},
        {15.0, compatibility + " (15)", "a new cycle"},
        {25.0, "Don't Miss Drevanik for Orbiter (ZOLB) (5)", "5 s left: blinking"},
        {27.0, "Don't Miss Drevanik for Orbiter (ZOLB) (3)", "on for the first 0.75 s"},
        {27.75, "", "off for the last quarter of the second"},
        {30.0, "Don't Miss Drevanik for Orbiter (ZOLB) (0)", "the end time itself"},
        {30.25, "", "over"},
        {60.0, "", "stays over"},
    };
    // The notice of a step is written with the clock as the step starts; the clock
    // moves on when the step is over.
    for (const Case& c : cases) {
        while (host.SysTime() < c.sysTime + 0.25)
            host.Step();
        ASSERT_EQ(host.SysTime() - 0.25, c.sysTime);
        EXPECT_EQ(host.DebugLine(), c.text) << c.why;
    }
}

} // namespace
