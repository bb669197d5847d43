// The order in which the host calls a vessel module: at load, per step, for a vessel
// created while running, on save, on deletion and at the end.
#include "ProbeTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

// A has a block of lines and is docked to B; B has none and has the focus.
constexpr const char* kDockedProbes = "BEGIN_FOCUS\n  Ship B\nEND_FOCUS\n"
                                      "BEGIN_SHIPS\n"
                                      "A:Probe\n  RPOS 7000000 0 0\n  DOCKINFO 0:1,B\nEND\n"
                                      "B:Probe\nEND\n"
                                      "END_SHIPS\n";

class CallbackOrderTest : public probe::ProbeTest {
  protected:
    void SetUp() override { UseProbe(); }

    Lines TakeLog() {
        Lines log;
        log.swap(probe::Log());
        return log;
    }
};

TEST_F(CallbackOrderTest, LoadStepCreateSaveDeleteEnd) {
    ASSERT_TRUE(LoadScenarioText(kDockedProbes));
    EXPECT_EQ(TakeLog(), (Lines{
                             "A:ovcInit",
                             "A:clbkSetClassCaps",
                             "A:clbkLoadStateEx dock0=none", // docks are bound later
                             "B:ovcInit",
                             "B:clbkSetClassCaps",
                             "B:clbkLoadStateEx dock0=none", // for an empty block too
                             "B:clbkFocusChanged(true)",
                             "B:clbkLoadGenericCockpit", // every new focus gets its cockpit
                             "B:clbkLoadPanel 0",        // the 2D panel, having no generic one
                             "A:clbkPostCreation dock0=B",
                             "B:clbkPostCreation dock0=none",
                             "A:clbkVisualCreated",
                             "B:clbkVisualCreated",
                         }));

    host.Step();
    EXPECT_EQ(TakeLog(), (Lines{"A:clbkPreStep", "B:clbkPreStep", "A:clbkPostStep",
                                "B:clbkPostStep", "B:clbkDrawHUD"}));

    std::string error;
    ASSERT_NE(host.Spawn("C", "Probe", "A", _V(0, 50, 0), &error), nullptr) << error;
    EXPECT_EQ(TakeLog(), (Lines{"C:ovcInit", "C:clbkSetClassCaps", "C:clbkPostCreation dock0=none",
                                "C:clbkVisualCreated"}));

    host.SaveText();
    EXPECT_EQ(TakeLog(), (Lines{"A:clbkSaveState", "B:clbkSaveState", "C:clbkSaveState"}));

    EXPECT_EQ(host.PressKey(OAPI_KEY_K, true), 1);
    EXPECT_EQ(TakeLog(), (Lines{"B:key 37 down shift", "B:key 37 up shift"}));

    ASSERT_TRUE(host.Focus("A"));
    EXPECT_EQ(TakeLog(), (Lines{"B:clbkFocusChanged(false)", "A:clbkFocusChanged(true)",
                                "A:clbkLoadGenericCockpit", "A:clbkLoadPanel 0"}));

    ASSERT_TRUE(host.Delete("B"));
    EXPECT_EQ(TakeLog(), Lines{}) << "B stays until the frame's end";
    EXPECT_EQ(host.VesselCount(), 3);
    host.Step();
    EXPECT_EQ(TakeLog(), (Lines{"A:clbkPreStep", "B:clbkPreStep", "C:clbkPreStep", "A:clbkPostStep",
                                "B:clbkPostStep", "C:clbkPostStep", "B:clbkVisualDestroyed",
                                "B:ovcExit", "A:clbkDrawHUD"}));
    EXPECT_EQ(host.VesselCount(), 2);
    EXPECT_EQ(host.VesselAt(1)->name, "C") << "the last vessel takes the slot";

    host.Unload();
    const Lines end = TakeLog();
    EXPECT_EQ(std::count(end.begin(), end.end(), "A:ovcExit"), 1);
    EXPECT_EQ(std::count(end.begin(), end.end(), "C:ovcExit"), 1);
}

TEST_F(CallbackOrderTest, AVesselDeletedDuringAStepEndsAfterThePostStepLoop) {
    ASSERT_TRUE(LoadScenarioText(kDockedProbes));
    // The first vessel deletes the second in its post-step.
    struct Deleter : probe::Probe {
        using Probe::Probe;
        void clbkPostStep(double, double, double) override {
            Note("clbkPostStep");
            oapiDeleteVessel(oapiGetVesselByName(const_cast<char*>("B")));
            seenCount = oapiGetVesselCount();
        }
        int seenCount = -1;
    };
    host.Unload();
    host.RegisterModule(
        "Probe", [](OBJHANDLE h, int f) -> VESSEL* { return new Deleter(h, f); }, &probe::Exit);
    ASSERT_TRUE(LoadScenarioText(kDockedProbes));
    TakeLog();
    host.Step();
    // B stays in the list for the rest of the step and still gets its post-step; after
    // the loop it hands the focus on (and is told so) and ends, before the HUD frame.
    EXPECT_EQ(
        TakeLog(),
        (Lines{"A:clbkPreStep", "B:clbkPreStep", "A:clbkPostStep", "B:clbkPostStep",
               "B:clbkFocusChanged(false)", "A:clbkFocusChanged(true)", "A:clbkLoadGenericCockpit",
               "A:clbkLoadPanel 0", "B:clbkVisualDestroyed", "B:ovcExit", "A:clbkDrawHUD"}));
    EXPECT_EQ(host.Interface<Deleter>("A")->seenCount, 2) << "still in the list";
    EXPECT_EQ(host.FocusVessel()->name, "A") << "the focus moves on";
}

} // namespace
