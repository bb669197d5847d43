// The station's docking ports are its class file's docks: a class that gives no airlock
// gets one made from each dock (a box in front of the port, the door beside it, the
// camera at the port), on a station loaded and on one made while the simulation runs;
// the active dock goes as far as the class's last dock; the crew page shows the docks
// around the active one when the class has more than its lines.
#include "support/ExpectNear.h"
#include "support/ModuleFiles.h"
#include "support/StationTest.h"

#include <algorithm>

namespace {

using testsupport::ExpectNear;

// A class of the station's module without airlock keys: docks ahead, below (a direction
// not of unit length) and to the side (its rotation reference along its direction).
const char kHubClass[] = "Module = KorvaneStation\nSize = 12\nMass = 9000\n"
                         "PropellantResource1 = 100\nBEGIN_DOCKLIST\n"
                         "0 0 10   0 0 1    0 1 0\n"
                         "0 -4 0   0 -2 0   0 0 1\n"
                         "3 0 0    1 0 0    1 0 0\n"
                         "END_DOCKLIST\n";

struct MadePort {
    float box[6];
    VECTOR3 door, camera, cameraDirection;
};
const MadePort kHubPorts[] = {
    {{-1, 1, -1, 1, 11, 13}, {0, 2, 12}, {0, 0, 10}, {0, 0, 1}},
    {{-1, 1, -7, -5, -1, 1}, {0, -6, 2}, {0, -4, 0}, {0, -1, 0}},
    {{4, 6, -1, 1, -1, 1}, {5, 0, 2}, {3, 0, 0}, {1, 0, 0}},
};

class DockPortsTest : public testsupport::StationTest {
  protected:
    void WriteClass(const std::string& name, const std::string& text) {
        install.Write("Config/Vessels/" + name + ".cfg", text);
    }
    // A class of `docks` docks one behind the other along z, without airlock keys.
    void WriteRowClass(const std::string& name, int docks) {
        std::string text = "Module = KorvaneStation\nPropellantResource1 = 100\nBEGIN_DOCKLIST\n";
        for (int i = 0; i < docks; ++i)
            text += "0 0 " + std::to_string(10 * i) + "  0 0 1  0 1 0\n";
        WriteClass(name, text + "END_DOCKLIST\n");
    }
    bool LoadOne(const std::string& className, const std::vector<std::string>& lines = {}) {
        testsupport::Ship ship = testsupport::StationShip("S", lines);
        ship.className = className;
        return LoadScenario(testsupport::ShipsScenario("S", {ship}));
    }
    // The airlock point's box (x1, x2, y1, y2, z1, z2), the camera, and the station's door.
    void ExpectPort(const std::string& name, const MadePort& port) {
        const sim::Vessel* v = Vessel(name);
        const sim::Attachment* airlock = nullptr;
        for (const auto& point : v->toChild)
            if (point->id == "Vask") airlock = point.get();
        ASSERT_NE(airlock, nullptr);
        const double box[6] = {airlock->pos.x, airlock->pos.y, airlock->pos.z,
                               airlock->dir.x, airlock->dir.y, airlock->dir.z};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(box[i], port.box[i], 1e-6) << "box " << i;
        ExpectNear(v->cameraOffset, port.camera, 1e-9);
        ExpectNear(v->cameraDirection, port.cameraDirection, 1e-9);
        EXPECT_EQ(v->cameraTilt, 0);
        const DockPortRow row = Station(name)->DockPort(Station(name)->ActiveDock());
        ExpectNear(row.evaPosition, port.door, 1e-9);
        // The door is outside the box, so that a member is not taken back as he leaves.
        const bool inside = row.airlockBox[0] < port.door.x && port.door.x < row.airlockBox[1] &&
                            row.airlockBox[2] < port.door.y && port.door.y < row.airlockBox[3] &&
                            row.airlockBox[4] < port.door.z && port.door.z < row.airlockBox[5];
        EXPECT_FALSE(inside);
    }
    bool HudShows(const std::string& text) {
        const std::vector<std::string> texts = HudTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(DockPortsTest, AClassWithoutAirlocksGetsOneMadeFromEachDock) {
    WriteClass("Hub", kHubClass);
    ASSERT_TRUE(LoadOne("Hub", {"VASKCREW Capt-John_Doe-35-70-80"}));
    for (int port = 0; port < 3; ++port) {
        SCOPED_TRACE("dock " + std::to_string(port + 1));
        if (port > 0) {
            EXPECT_EQ(host.PressKey(OAPI_KEY_ADD), 1);
        }
        ExpectPort("S", kHubPorts[port]);
    }
    // The member leaves at the door of the active dock.
    ASSERT_EQ(Crew("S").EvaCrewMember("John Doe"), EvaResult::EvaDone);
    const sim::Vessel* member = Vessel("Vask_Capt-John_Doe");
    ASSERT_NE(member, nullptr);
    const sim::Vessel* hub = Vessel("S");
    ExpectNear(member->pos, hub->pos + mul(hub->rot, kHubPorts[2].door), 1e-6);
}

TEST_F(DockPortsTest, AStationMadeWhileRunningGetsItsAirlockFromItsDock) {
    WriteClass("Hub", kHubClass);
    ASSERT_TRUE(LoadOne("Hub"));
    ASSERT_NE(Spawn("Hub2", "Hub", _V(0, 0, 500), "S"), nullptr);
    ExpectPort("Hub2", kHubPorts[0]);
}

TEST_F(DockPortsTest, TheActiveDockGoesAsFarAsTheClassLastDock) {
    struct Case {
        int docks;
        int lastShown; // on the HUD, from 1
    };
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(std::to_string(c.docks) + " docks");
        WriteRowClass("Row", c.docks);
        ASSERT_TRUE(LoadOne("Row", {"VASKCREW Capt-John_Doe-35-70-80"}));
        for (int press = 0; press < c.docks + 2; ++press)
            EXPECT_EQ(host.PressKey(OAPI_KEY_ADD), 1);
        EXPECT_EQ(Station("S")->ActiveDock(), c.lastShown - 1);
        EXPECT_EQ(Message("S"), "Active dock number changed to: " + std::to_string(c.lastShown));
        // The crew system runs whatever the docks.
        EXPECT_EQ(Crew("S").GetCrewCount(), 1);
        host.Unload();
    }
}

TEST_F(DockPortsTest, TheCrewPageShowsTheDocksAroundTheActiveOne) {
    WriteRowClass("Ring", 7);
    ASSERT_TRUE(LoadOne("Ring"));
    Station("S")->SetPage(HudPage::Crew);
    struct Case {
        int active;      // from 1
        int first, last; // the dock lines shown
    };
    const Case cases[] = {{1, 1, 5}, {5, 1, 5}, {6, 2, 6}, {7, 3, 7},
                          {7, 3, 7}, {6, 2, 6}, {5, 1, 5}};
    int active = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("active dock " + std::to_string(c.active));
        while (active != c.active) {
            EXPECT_EQ(host.PressKey(active < c.active ? OAPI_KEY_ADD : OAPI_KEY_SUBTRACT), 1);
            active += active < c.active ? 1 : -1;
        }
        if (c.active == 7) host.PressKey(OAPI_KEY_ADD); // stays at the last
        for (int dock = 1; dock <= 7; ++dock)
            EXPECT_EQ(HudShows("Dock " + std::to_string(dock) + " status: free"),
                      dock >= c.first && dock <= c.last)
                << "dock " << dock;
        EXPECT_TRUE(HudShows("CAMERA ON ACTIVE DOCK " + std::to_string(c.active)));
    }
}

} // namespace
