// The station's spine through the host: the physical model, the panel, the scenario
// block's lines the station leaves to the simulator, and two stations side by side.
#include "station/ShuttlePB.h"
#include "support/StationTestAccess.h"
#include "sim/ModuleLoader.h"
#include "support/StationTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

namespace {

// The station from the installation's module file, as the simulator loads it, unless a
// test asks for the linked one.
class StationSpineTest : public testsupport::StationTest {};

// ASSERT guards each pointer or element that later lines reach through, so a failed load ends the
// test instead of crashing it; the plain values use EXPECT, so one wrong number does not hide the
// others.
TEST_F(StationSpineTest, PhysicalModelFromTheLoadedModule) {
    ASSERT_TRUE(Load("Scenarios/ISS.scn"));
    const sim::Vessel* iss = Vessel("ISS");
    ASSERT_NE(iss, nullptr);
    ASSERT_NE(iss->module, nullptr);
#ifdef _WIN32
    const char* const modulePath = "Modules\\KorvaneStation.dll";
#else
    const char* const modulePath = "Modules/KorvaneStation.so";
#endif
    // The path also holds the temporary installation's folder, which differs from run to run, so
    // only the part below it is looked for.
    EXPECT_NE(iss->module->path.find(modulePath), std::string::npos)
        << "the module file of the installation, loaded dynamically";
    EXPECT_DOUBLE_EQ(iss->size, 55);
    EXPECT_DOUBLE_EQ(iss->emptyMass, 450000);
    EXPECT_DOUBLE_EQ(iss->crossSections.x, 897.2);
    EXPECT_DOUBLE_EQ(iss->crossSections.y, 3641.3);
    EXPECT_DOUBLE_EQ(iss->crossSections.z, 610.8);
    ASSERT_EQ(iss->meshes.size(), 1u);
    EXPECT_EQ(iss->meshes[0].name, "Korvane_ISS");
    EXPECT_NE(iss->meshes[0].mesh, nullptr) << "Meshes\\Korvane_ISS.msh exists";
    EXPECT_DOUBLE_EQ(iss->meshes[0].offset.x + iss->meshes[0].offset.y + iss->meshes[0].offset.z,
                     0);
    EXPECT_EQ(iss->meshes[0].visibility, 0x13);
    EXPECT_EQ(iss->docks.size(), 5u) << "from the class file";
    EXPECT_EQ(iss->tanks.size(), 1u);
}

// Follows one host through three panel requests in a row: panel 0 made by the load, panel 1
// refused, panel 0 again. The order matters, because the refused one has to clear what the first
// left and the last has to build it anew.
TEST_F(StationSpineTest, PanelZeroRegistersBackgroundAndAreaOtherPanelsOnlySetTheHud) {
    ASSERT_TRUE(Load("Scenarios/ISS.scn"));
    // The focus at load gets its cockpit: the station has no generic one, so its panel 0.
    EXPECT_EQ(host.HudModeRequests(), (std::vector<int>{HUD_SURFACE}));
    EXPECT_EQ(host.Panel().backgrounds.size(), 1u);
    // A refused panel still has effects: the answer is false, yet the HUD mode is requested and
    // the background registered during the load is gone.
    EXPECT_FALSE(host.LoadPanel(1));
    EXPECT_EQ(host.HudMode(), HUD_SURFACE);
    EXPECT_TRUE(host.Panel().backgrounds.empty());
    EXPECT_TRUE(host.Panel().areas.empty());

    EXPECT_TRUE(host.LoadPanel(0));
    // The requests add up from the load on, one for each panel tried: the load's own, the refused
    // panel 1 and this panel 0 make three.
    EXPECT_EQ(host.HudModeRequests(), (std::vector<int>{HUD_SURFACE, HUD_SURFACE, HUD_SURFACE}));
    const sim::PanelRecord& panel = host.Panel();
    ASSERT_EQ(panel.backgrounds.size(), 1u);
    EXPECT_EQ(panel.backgrounds[0].width, 14);
    EXPECT_EQ(panel.backgrounds[0].height, 9);
    EXPECT_EQ(panel.backgrounds[0].flag, 2u);
    EXPECT_EQ(panel.backgrounds[0].colourKey, 0xFFFFFFu);
    EXPECT_TRUE(panel.neighboursSet);
    EXPECT_EQ(std::vector<int>(panel.neighbours, panel.neighbours + 4),
              (std::vector<int>{-1, -1, -1, -1}));
    ASSERT_EQ(panel.areas.size(), 1u);
    EXPECT_EQ(panel.areas[0].id, 1);
    EXPECT_EQ(panel.areas[0].rect.left, 0);
    EXPECT_EQ(panel.areas[0].rect.top, 0);
    EXPECT_EQ(panel.areas[0].rect.right, 5);
    EXPECT_EQ(panel.areas[0].rect.bottom, 5);
    EXPECT_EQ(panel.areas[0].drawEvent, 4) << "redrawn only when the module asks";
    EXPECT_EQ(panel.areas[0].mouseEvent, PANEL_MOUSE_IGNORE);
    EXPECT_EQ(panel.areas[0].bkMode, PANEL_MAP_BACKGROUND);

    // The callbacks are called directly on the vessel's interface, without the host between, so
    // the answers are the station's own. The redraw is answered true even with no surface to draw
    // on.
    VESSEL2* station = Vessel("ISS")->iface;
    EXPECT_FALSE(station->clbkLoadGenericCockpit());
    EXPECT_TRUE(station->clbkPanelMouseEvent(1, 0, 2, 2));
    EXPECT_TRUE(station->clbkPanelRedrawEvent(1, 0, nullptr));
}

// The list of unknown lines is compared whole, so it shows two things: the unknown line arrives
// without its indent, and neither STATUS nor RPOS is counted among the unknown ones.
TEST_F(StationSpineTest, LinesTheStationDoesNotKnowGoToTheSimulator) {
    install.Write("Scenarios/Lines.scn", "BEGIN_SHIPS\n"
                                         "ISS:KorvaneStation\n"
                                         "  STATUS Orbiting Earth\n"
                                         "  RPOS 6800000 10 20\n"
                                         "  NOT_A_STATION_KEY 7 8\n"
                                         "END\n"
                                         "END_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/Lines.scn"));
    const sim::Vessel* iss = Vessel("ISS");
    EXPECT_EQ(iss->unknownLines, (std::vector<std::string>{"NOT_A_STATION_KEY 7 8"}));
    // x and z are the first and third numbers of the RPOS line, which stands before the unknown
    // one in the block.
    EXPECT_DOUBLE_EQ(iss->pos.x, 6800000) << "the host's own lines reached it too";
    EXPECT_DOUBLE_EQ(iss->pos.z, 20);
}

// Looks for state shared between stations: both are checked to start alike, one is changed, the
// simulation is stepped, and the other must still hold its starting values.
TEST_F(StationSpineTest, TwoStationsAreIndependentObjects) {
    ASSERT_TRUE(LoadScenario("BEGIN_SHIPS\n"
                             "ISS:KorvaneStation\n  RPOS 6771000 0 0\nEND\n"
                             "ISS2:KorvaneStation\n  RPOS 6771000 0 500\nEND\n"
                             "END_SHIPS\n"));
    auto* a = Station("ISS");
    auto* b = Station("ISS2");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a->GetHandle(), b->GetHandle());
    EXPECT_STREQ(a->GetName(), "ISS");
    EXPECT_STREQ(b->GetName(), "ISS2");
    // These starting values are the baseline for the checks after the steps, where b has to show
    // the same ones again.
    for (ShuttlePB* s : {a, b}) {
        EXPECT_STREQ(s->MessageText(), "Welcome in VASK & ZOLB ISS");
        EXPECT_EQ(s->Sounds().Id(), -1) << "no sound engine in this installation";
        EXPECT_DOUBLE_EQ(s->Oxygen().Level(), 100);
        EXPECT_EQ(s->ActiveDock(), 0);
    }
    // Each value written here differs from the baseline (40 for 100, 3 for 0, another text), so a
    // member shared by the two would show up in b.
    a->Oxygen().SetLevel(40);
    StationTestAccess::ActiveDock(*a) = 3;
    std::strcpy(StationTestAccess::MessageLine(*a), "only a");
    // Stepping after the change also catches state that passes between stations only while they
    // run. The 0.1 expected below is the length of the last step alone, not the sum of the steps.
    host.Step(10);
    EXPECT_DOUBLE_EQ(b->Oxygen().Level(), 100);
    EXPECT_EQ(b->ActiveDock(), 0);
    EXPECT_STREQ(b->MessageText(), "Welcome in VASK & ZOLB ISS");
    EXPECT_NEAR(b->LastStepLength(), 0.1, 1e-12) << "each station's post-step ran";
    EXPECT_NEAR(a->LastStepLength(), 0.1, 1e-12);
}

TEST_F(StationSpineTest, OneProcessLoadsOneInstallationAfterAnother) {
    // Taken before the load, so that the comparison after Unload shows a change of folder that was
    // not undone.
    char before[4096];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    ASSERT_TRUE(Load("Scenarios/ISS.scn"));
    // A copy of the path, so that it can still be compared after Unload and the second load.
    const std::string firstModule = Vessel("ISS")->module->path;
    host.Unload();
    char after[4096];
    ASSERT_NE(::getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(after, before) << "Unload goes back to the folder it came from";

    testsupport::TempInstall other;
    other.CopyDemo();
    std::string error;
    ASSERT_TRUE(host.Load(other.Root(), "Scenarios/ISS.scn", &error)) << error;
    // Each TempInstall has a root of its own, so equal paths would mean that the first module was
    // still in use.
    EXPECT_NE(Vessel("ISS")->module->path, firstModule) << "the other installation's module";
    host.Step(3);
    EXPECT_STREQ(host.Interface<VESSEL>("ISS")->GetName(), "ISS");
}

} // namespace
