// The station module as it is shipped: the host loads Modules\KorvaneStation.dll (the shared
// object on Linux) from the installation, as the simulator does, and the station it
// makes behaves as the same code linked into the test program: the same HUD, drawn on
// Windows with the real GDI calls, and the panel bitmap found through the module's own
// instance handle.
#include "sim/ModuleLoader.h"
#include "support/HostTest.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BuiltModule : public testsupport::HostTest {
  protected:
    // A scenario whose class and file name are spelt in another case than on disk.
    void SetUp() override {
        install.CopyDemo();
        install.Write("Scenarios/Mixed.scn",
                      testsupport::Scenario(testsupport::OrbitingShip("ISS", "korvanestation")));
    }

    // The HUD after a few steps, as the runner's hud file shows it.
    std::string RunAndDrawHud() {
        if (!Load("scenarios\\MIXED.scn")) return "";
        host.Step(5);
        return sim::FormatHud(host.DrawHud());
    }
};

TEST_F(BuiltModule, DrawsTheSameHudAsTheLinkedModule) {
    const std::string shipped = RunAndDrawHud();
    ASSERT_NE(Vessel("ISS"), nullptr);
    ASSERT_NE(Vessel("ISS")->module, nullptr);
    EXPECT_FALSE(Vessel("ISS")->module->path.empty()) << "loaded from the installation";
    EXPECT_FALSE(shipped.empty()) << "the station draws its HUD page";
    host.Unload();

    UseLinkedStation();
    EXPECT_EQ(RunAndDrawHud(), shipped);
}

TEST_F(BuiltModule, FindsThePanelBitmapInItsOwnResources) {
    ASSERT_TRUE(Load("Scenarios\\ISS.scn"));
    EXPECT_TRUE(host.LoadPanel(0));
    ASSERT_EQ(host.Panel().backgrounds.size(), 1u);
    EXPECT_EQ(host.Panel().backgrounds[0].width, 14);
    EXPECT_EQ(host.Panel().backgrounds[0].height, 9);
}

} // namespace
