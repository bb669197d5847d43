// The station module as it is shipped: the host loads Modules\ShuttlePB.dll (the shared
// object on Linux) from the installation, as the simulator does, and the station it
// makes behaves as the same code linked into the test program: the same HUD, drawn on
// Windows with the real GDI calls, and the panel bitmap found through the module's own
// instance handle.
#include "sim/Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel);
DLLCLBK void ovcExit(VESSEL* vessel);

namespace fs = std::filesystem;

namespace {

// A copy of the demo installation in a scratch folder, with a scenario whose class and
// paths are spelt in another case than the files on disk.
class BuiltModule : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "built-module-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::copy(STATION_INSTALL_DIR, root_, fs::copy_options::recursive);
        std::ofstream(root_ / "Scenarios" / "Mixed.scn", std::ios::binary)
            << "BEGIN_FOCUS\n  Ship ISS\nEND_FOCUS\nBEGIN_SHIPS\nISS:shuttlepb\n"
               "  STATUS Orbiting Earth\n  RPOS 6771000 0 0\nEND\nEND_SHIPS\n";
    }
    void TearDown() override {
        host_.Unload();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The HUD of a few steps and a redraw, as the runner's hud file shows it.
    std::string RunAndDrawHud() {
        std::string error;
        EXPECT_TRUE(host_.Load(root_.string(), "scenarios\\MIXED.scn", &error)) << error;
        host_.Step(5);
        return sim::FormatHud(host_.DrawHud());
    }

    fs::path root_;
    sim::Host host_;
};

TEST_F(BuiltModule, DrawsTheSameHudAsTheLinkedModule) {
    const std::string shipped = RunAndDrawHud();
    ASSERT_EQ(host_.VesselCount(), 1);
    EXPECT_NE(host_.Interface<VESSEL>("ISS"), nullptr);
    EXPECT_FALSE(shipped.empty()) << "the station draws its HUD page";
    host_.Unload();

    host_.RegisterModule("ShuttlePB", ovcInit, ovcExit);
    EXPECT_EQ(RunAndDrawHud(), shipped);
}

TEST_F(BuiltModule, FindsThePanelBitmapInItsOwnResources) {
    std::string error;
    ASSERT_TRUE(host_.Load(root_.string(), "Scenarios\\ISS.scn", &error)) << error;
    EXPECT_TRUE(host_.LoadPanel(0));
    ASSERT_EQ(host_.Panel().backgrounds.size(), 1u);
    EXPECT_EQ(host_.Panel().backgrounds[0].width, 14);
    EXPECT_EQ(host_.Panel().backgrounds[0].height, 9);
}

} // namespace
