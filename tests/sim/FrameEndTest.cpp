// The simulator's frame as the host runs it: the clock and the positions a vessel sees in
// its step callbacks, vessels deleted during a frame that stay in the list until its end
// (then the last vessel takes the slot), vessels created during a loop.
#include "ProbeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Four probes along a line, D moving.
constexpr const char* kFourProbes = "BEGIN_SHIPS\n"
                                    "A:Probe\n  RPOS 7000000 0 0\nEND\n"
                                    "B:Probe\n  RPOS 7000000 0 150\nEND\n"
                                    "C:Probe\n  RPOS 7000000 0 200\nEND\n"
                                    "D:Probe\n  RPOS 7000000 0 300\n  RVEL 0 0 10\nEND\n"
                                    "END_SHIPS\n";

class FrameEndTest : public probe::ProbeTest {
  protected:
    Lines Names() const {
        Lines names;
        for (int i = 0; i < host.VesselCount(); ++i)
            names.push_back(host.VesselAt(i)->name);
        return names;
    }
};

// What a vessel sees of the world during its step callbacks.
struct Watcher : probe::Probe {
    using Probe::Probe;
    void clbkPreStep(double simt, double, double) override {
        preTime = simt;
        preClock = oapiGetSimTime();
    }
    void clbkPostStep(double simt, double, double) override {
        postTime = simt;
        postClock = oapiGetSimTime();
        count = static_cast<int>(oapiGetVesselCount());
        OBJHANDLE d = oapiGetVesselByName(const_cast<char*>("D"));
        if (d) oapiGetGlobalPos(d, &seenD);
        if (deleteB) {
            oapiDeleteVessel(oapiGetVesselByName(const_cast<char*>("B")));
            deleteB = false;
        }
    }
    double preTime = -1, preClock = -1, postTime = -1, postClock = -1;
    int count = 0;
    VECTOR3 seenD{};
    bool deleteB = false;
};

TEST_F(FrameEndTest, StepCallbacksSeeTheStepsStart) {
    host.RegisterModule(
        "Probe", [](OBJHANDLE h, int f) -> VESSEL* { return new Watcher(h, f); }, &probe::Exit);
    ASSERT_TRUE(LoadScenarioText(kFourProbes));
    host.SetStepLength(1);
    host.Step();
    const Watcher* a = host.Interface<Watcher>("A");
    EXPECT_EQ(a->preTime, 0) << "clbkPreStep gets the step's start";
    EXPECT_EQ(a->postTime, 1) << "clbkPostStep gets its end";
    EXPECT_EQ(a->preClock, 0);
    EXPECT_EQ(a->postClock, 0) << "the clock moves on when the step is over";
    EXPECT_EQ(oapiGetSimTime(), 1);
    EXPECT_NEAR(a->seenD.z, 300, 1e-9) << "positions read in clbkPostStep: the step's start";
    EXPECT_NEAR(host.Find("D")->pos.z, 310, 1e-2) << "published after the loop";
}

TEST_F(FrameEndTest, ADeletedVesselStaysUntilTheFramesEndAndTheLastTakesItsSlot) {
    host.RegisterModule(
        "Probe", [](OBJHANDLE h, int f) -> VESSEL* { return new Watcher(h, f); }, &probe::Exit);
    ASSERT_TRUE(LoadScenarioText(kFourProbes));

    // Deleted between frames (as from a dialog): still there, by index and by name, for
    // the whole next step, and its callbacks still come.
    ASSERT_TRUE(host.Delete("B"));
    ASSERT_TRUE(host.Delete("B")) << "a second call is harmless";
    EXPECT_EQ(host.SaveText().find("B:Probe"), std::string::npos)
        << "a save between frames is the world once it has gone";
    EXPECT_EQ(host.VesselCount(), 4);
    EXPECT_NE(oapiGetVesselByName(const_cast<char*>("B")), nullptr);
    EXPECT_NE(oapiGetObjectByName(const_cast<char*>("B")), nullptr);
    EXPECT_EQ(oapiGetVesselByIndex(1), host.Find("B"));
    host.Step();
    EXPECT_EQ(host.Interface<Watcher>("A")->count, 4) << "in the list through clbkPostStep";
    EXPECT_EQ(Names(), (Lines{"A", "D", "C"})) << "the last vessel takes the slot";
    EXPECT_EQ(oapiGetVesselByName(const_cast<char*>("B")), nullptr);

    // Deleted in a clbkPostStep: the vessels after it in the loop still see it.
    host.Unload();
    ASSERT_TRUE(LoadScenarioText(kFourProbes));
    host.Interface<Watcher>("A")->deleteB = true;
    host.Step();
    EXPECT_EQ(host.Interface<Watcher>("C")->count, 4);
    EXPECT_EQ(Names(), (Lines{"A", "D", "C"}));
}

TEST_F(FrameEndTest, SeveralDeletionsEndFromTheLastVesselDownAndAPausedFrameEndsThemToo) {
    UseProbe();
    ASSERT_TRUE(LoadScenarioText(kFourProbes));
    ASSERT_TRUE(host.Delete("A"));
    ASSERT_TRUE(host.Delete("B"));
    probe::Log().clear();
    host.Step();
    // The walk from the last slot down ends B first (D takes its slot), then A (C takes
    // its slot); a walk from the front would have left D, C.
    EXPECT_EQ(Names(), (Lines{"C", "D"}));
    const Lines& log = probe::Log();
    const auto exitB = std::find(log.begin(), log.end(), "B:ovcExit");
    const auto exitA = std::find(log.begin(), log.end(), "A:ovcExit");
    ASSERT_NE(exitB, log.end());
    EXPECT_LT(exitB, exitA);

    // Paused, a frame calls no vessel and the clock stands, but the deletion is done.
    host.SetPaused(true);
    ASSERT_TRUE(host.Delete("D"));
    probe::Log().clear();
    const double before = host.SimTime();
    host.Step();
    EXPECT_EQ(Names(), (Lines{"C"}));
    EXPECT_EQ(host.SimTime(), before);
    EXPECT_EQ(std::count(log.begin(), log.end(), "C:clbkPreStep"), 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "D:ovcExit"), log.end());
}

TEST_F(FrameEndTest, TheFocusGoesToTheNearestVesselLeft) {
    UseProbe();
    ASSERT_TRUE(LoadScenarioText(kFourProbes));
    ASSERT_TRUE(host.Focus("C"));
    probe::Log().clear();
    ASSERT_TRUE(host.Delete("C"));
    EXPECT_EQ(host.FocusVessel()->name, "C") << "until the frame ends";
    host.Step();
    ASSERT_NE(host.FocusVessel(), nullptr);
    EXPECT_EQ(host.FocusVessel()->name, "B") << "50 m away, D 100 m, A 200 m";
    const Lines& log = probe::Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "C:clbkFocusChanged(false)"), log.end())
        << "the dying vessel is told";
}

TEST_F(FrameEndTest, AVesselCreatedInTheLoopIsCalledInTheSameLoop) {
    struct Maker : probe::Probe {
        using Probe::Probe;
        void clbkPostStep(double, double, double) override {
            Note("clbkPostStep");
            if (std::string(GetName()) != "A" || made) return;
            made = true;
            VESSELSTATUS vs;
            GetStatus(vs);
            oapiCreateVessel("E", "Probe", vs);
        }
        bool made = false;
    };
    host.RegisterModule(
        "Probe", [](OBJHANDLE h, int f) -> VESSEL* { return new Maker(h, f); }, &probe::Exit);
    ASSERT_TRUE(LoadScenarioText(kFourProbes));
    probe::Log().clear();
    host.Step();
    const Lines& log = probe::Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "E:clbkPostStep"), log.end())
        << "the loop reads the count at every turn";
}

} // namespace
