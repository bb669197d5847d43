// Frames and motion of the host: the vessel frame's transforms, the step under gravity
// with a one-step force, spin, and touching the ground.
#include "ProbeTest.h"
#include "sim/Bodies.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kEarthRadius = 6371000.0;

using testsupport::ExpectNear;

class FramesTest : public probe::ProbeTest {
  protected:
    void SetUp() override {
        install.Write("Config/Vessels/Box.cfg", "Mass = 1000\nSize = 2\nCOG_OverGround = 1\n");
        UseProbe();
    }

    // One vessel B of `cls` with the given state lines.
    bool LoadOne(const std::string& cls, const std::string& lines) {
        return LoadScenarioText("BEGIN_SHIPS\nB:" + cls + "\n" + lines + "END\nEND_SHIPS\n");
    }

    VESSEL* B() { return host.Interface<VESSEL>("B"); }
};

TEST_F(FramesTest, LocalAndGlobalFramesAreInverse) {
    ASSERT_TRUE(LoadOne("Box", "  RPOS 7000000 100 -250\n  AROT 30 -20 45\n"));
    const VECTOR3 pos = {7000000, 100, -250};
    const VECTOR3 points[] = {{0, 0, 0}, {1, 0, 0}, {-3.5, 12, 40}, {100, -200, 0.25}};
    for (const VECTOR3& p : points) {
        VECTOR3 rel, back, rotated;
        B()->Local2Rel(p, rel);
        B()->Global2Local(rel, back);
        B()->GlobalRot(p, rotated);
        ExpectNear(back, p, 1e-6, "Global2Local undoes Local2Rel");
        ExpectNear(rel - pos, rotated, 1e-6, "Local2Rel is the turn plus the position");
        EXPECT_NEAR(length(rotated), length(p), 1e-9) << "a turn keeps lengths";
    }
    VECTOR3 global;
    oapiGetGlobalPos(B()->GetHandle(), &global);
    ExpectNear(global, pos, 1e-9, "global position");
}

TEST_F(FramesTest, EulerAnglesTurnAboutTheGlobalAxes) {
    // AROT 0 0 90 turns the vessel a quarter about z: its x axis points along global y.
    ASSERT_TRUE(LoadOne("Box", "  RPOS 7000000 0 0\n  AROT 0 0 90\n"));
    VECTOR3 g;
    B()->GlobalRot(_V(1, 0, 0), g);
    ExpectNear(g, _V(0, 1, 0), 1e-12, "x axis");
    B()->GlobalRot(_V(0, 1, 0), g);
    ExpectNear(g, _V(-1, 0, 0), 1e-12, "y axis");
    MATRIX3 r;
    oapiGetRotationMatrix(B()->GetHandle(), &r);
    EXPECT_NEAR(r.m21, 1, 1e-12);
}

TEST_F(FramesTest, AForceActsForTheStepItIsGivenIn) {
    // B and its twin C start alike; gravity moves both, the force only B.
    install.Write("Scenarios/Twins.scn",
                  "BEGIN_SHIPS\n"
                  "B:Box\n  RPOS 7000000 0 0\n  RVEL 1 0 0\n  AROT 0 0 90\nEND\n"
                  "C:Box\n  RPOS 7000000 0 0\n  RVEL 1 0 0\n  AROT 0 0 90\nEND\n"
                  "END_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/Twins.scn"));
    const sim::Vessel* b = host.Find("B");
    const sim::Vessel* c = host.Find("C");
    host.SetStepLength(0.1);
    // 2000 N along the vessel's y axis, which points along global -x: 2 m/s^2.
    B()->AddForce(_V(0, 2000, 0), _V(0, 0, 0));
    host.Step();
    // To within what gravity's pull differs over the centimetres between them.
    ExpectNear(b->vel - c->vel, _V(-0.2, 0, 0), 1e-7, "F/m x dt added once");
    ExpectNear(b->pos - c->pos, _V(-0.01, 0, 0), 1e-9, "a steady push over the step");
    host.Step();
    ExpectNear(b->vel - c->vel, _V(-0.2, 0, 0), 1e-7, "no force in the next step");
    ExpectNear(b->pos - c->pos, _V(-0.03, 0, 0), 1e-8, "coasting apart");
    EXPECT_LT(c->vel.x, 1 - 0.19) << "gravity pulls at 8 m/s^2 here";
}

TEST_F(FramesTest, SpinTurnsTheVesselAboutItsOwnAxis) {
    ASSERT_TRUE(LoadOne("Box", "  RPOS 7000000 0 0\n  VROT 0 0 9\n"));
    host.SetStepLength(1);
    host.Step(10); // 90 degrees about z
    VECTOR3 g;
    B()->GlobalRot(_V(1, 0, 0), g);
    ExpectNear(g, _V(0, 1, 0), 1e-9, "x axis after a quarter turn");
}

TEST_F(FramesTest, TheStepThatTouchesShowsItsSpeedThenTheVesselStands) {
    // 1.5 m up with the centre of gravity 1 m above the ground, sinking at 10 m/s.
    const double r = kEarthRadius + 1.5;
    ASSERT_TRUE(LoadOne("Probe", "  STATUS Orbiting Earth\n  RPOS " + std::to_string(r) +
                                     " 0 0\n  RVEL -10 0 0\n"));
    auto* p = host.Interface<probe::Probe>("B");
    host.SetStepLength(0.1);
    EXPECT_FALSE(p->GroundContact());
    host.Step(); // down to 0.5 m: touches
    ASSERT_EQ(p->steps.size(), 1u);
    EXPECT_TRUE(p->steps[0].groundContact);
    // clbkPostStep still sees the state of the step's start: the speed it touches with,
    // before the step's pull of gravity; the ground's turn adds nothing vertical.
    EXPECT_NEAR(p->steps[0].airspeed.y, -10, 1e-3) << "vertical, negative descending";
    host.Step();
    ASSERT_EQ(p->steps.size(), 2u);
    EXPECT_TRUE(p->steps[1].groundContact);
    EXPECT_NEAR(p->steps[1].airspeed.y, 0, 1e-12) << "landed and stopped";
    EXPECT_NEAR(p->GetAltitude(), 1, 1e-6) << "stands on its centre-of-gravity height";
    VESSELSTATUS s;
    p->GetStatus(s);
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(host.SaveText().find("STATUS Landed Earth"), std::string::npos);
}

TEST_F(FramesTest, DockedVesselsMoveWithTheirRoot) {
    install.Write("Scenarios/Two.scn",
                  "BEGIN_SHIPS\n"
                  "A:Probe\n  RPOS 7000000 0 0\n  RVEL 0 5 0\n  DOCKINFO 0:1,B\nEND\n"
                  "B:Probe\n  RPOS 7000000 0 4\n  DOCKINFO 1:0,A\nEND\n"
                  "END_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/Two.scn"));
    host.SetStepLength(1);
    host.Step(2);
    EXPECT_NEAR(host.Find("A")->pos.y, 10, 1e-4);
    ExpectNear(host.Find("B")->pos - host.Find("A")->pos, _V(0, 0, 4), 1e-9,
               "B keeps its place at A's port");
    EXPECT_EQ(host.Interface<probe::Probe>("A")->DockMate(0), "B");
    EXPECT_EQ(host.Interface<probe::Probe>("B")->DockMate(1), "A");

    // Deleting one releases the other's port when it ends, at the frame's end.
    ASSERT_TRUE(host.Delete("A"));
    EXPECT_EQ(host.Interface<probe::Probe>("B")->DockMate(1), "A");
    host.Step();
    EXPECT_EQ(host.Interface<probe::Probe>("B")->DockMate(1), "none");
}

} // namespace
