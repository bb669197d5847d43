// The active-dock keys: stepping through the five ports without wrapping, the camera set
// up for the port every time, the message, and the keys refused with SHIFT or CTRL.
#include "StationHudTest.h"
#include "support/StationTestAccess.h"

#include "platform/BoundedText.h"

#include <cstring>

namespace {

using HudDockKeys = StationHudTest;

// What the station sets up for each port: the camera's offset and default direction, and
// the airlock box (x1, x2, y1, y2, z1, z2) that the crew system publishes.
struct PortSetup {
    VECTOR3 offset, direction;
    float box[6];
};
const PortSetup kPortSetups[] = {
    {{0.08, -10, 10.8}, {0, 0.5, 0}, {-1, 1, -6.8f, -4.8f, 15, 20}},
    {{0.08, -22, -10.8}, {0, 0.5, 0}, {-1, 1, -22.9f, -17.9f, -5, -2}},
    {{0.08, -14, -30.8}, {0, 0.8, -0.2}, {-1, 1, -5.3f, -3.3f, -41, -36.3f}},
    {{0.05, -10.7, 0.3}, {0, 0.2, 0.8}, {-1, 1, -14.7f, -7.7f, 8, 12}},
    {{0.08, -22, -15.8}, {0, 0.2, -0.8}, {-1, 1, -22.9f, -18.9f, -25, -20}},
};

// The airlock point carries the box in its position (x1, x2, y1) and direction (y2, z1, z2).
const sim::Attachment* AirlockPoint(const sim::Vessel& v) {
    for (const auto& point : v.toChild)
        if (point->id == "Vask") return point.get();
    return nullptr;
}

void ExpectPortApplied(const sim::Vessel& v, int port) {
    const PortSetup& p = kPortSetups[port];
    EXPECT_DOUBLE_EQ(v.cameraOffset.x, p.offset.x) << "port " << port;
    EXPECT_DOUBLE_EQ(v.cameraOffset.y, p.offset.y) << "port " << port;
    EXPECT_DOUBLE_EQ(v.cameraOffset.z, p.offset.z) << "port " << port;
    EXPECT_DOUBLE_EQ(v.cameraDirection.x, p.direction.x) << "port " << port;
    EXPECT_DOUBLE_EQ(v.cameraDirection.y, p.direction.y) << "port " << port;
    EXPECT_DOUBLE_EQ(v.cameraDirection.z, p.direction.z) << "port " << port;
    EXPECT_DOUBLE_EQ(v.cameraTilt, 3.14) << "port " << port;

    const sim::Attachment* airlock = AirlockPoint(v);
    ASSERT_NE(airlock, nullptr);
    const double box[6] = {airlock->pos.x, airlock->pos.y, airlock->pos.z,
                           airlock->dir.x, airlock->dir.y, airlock->dir.z};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(box[i], static_cast<double>(p.box[i])) << "port " << port << " box " << i;
}

// Moves the camera and the airlock away so that a key that sets them up again can be
// seen to do so.
void DisturbPort(ShuttlePB* station) {
    station->SetCameraOffset(_V(99, 99, 99));
    station->SetCameraDefaultDirection(_V(0, 0, 1), 0);
    station->Crew().DefineAirlock(1, 0, 0, 0, 0, 0, 0);
}

TEST_F(HudDockKeys, StationStartsOnPortOne) {
    Load();
    EXPECT_EQ(station->ActiveDock(), 0);
    ExpectPortApplied(*host.Find("ISS"), 0);
}

TEST_F(HudDockKeys, PlusStepsUpAndStopsAtTheLastPort) {
    Load();
    const int expected[] = {1, 2, 3, 4, 4};
    for (int port : expected) {
        DisturbPort(station);
        station->SetPage(HudPage::Help);
        EXPECT_EQ(host.PressKey(OAPI_KEY_ADD), 1);
        EXPECT_EQ(station->ActiveDock(), port);
        EXPECT_EQ(station->Page(), HudPage::Crew);
        EXPECT_EQ(std::string(station->MessageText()),
                  "Active dock number changed to: " + std::to_string(port + 1));
        ExpectPortApplied(*host.Find("ISS"), port);
    }
    const Frame frame = Draw(1024, 600);
    EXPECT_NE(frame.Find("CAMERA ON ACTIVE DOCK 5"), nullptr);
    EXPECT_NE(frame.Find("Active dock for EVA,ingress or transfer: 5"), nullptr);
}

TEST_F(HudDockKeys, MinusStepsDownAndStopsAtTheFirstPort) {
    Load();
    StationTestAccess::ActiveDock(*station) = 2;
    const int expected[] = {1, 0, 0};
    for (int port : expected) {
        DisturbPort(station);
        EXPECT_EQ(host.PressKey(OAPI_KEY_SUBTRACT), 1);
        EXPECT_EQ(station->ActiveDock(), port);
        EXPECT_EQ(std::string(station->MessageText()),
                  "Active dock number changed to: " + std::to_string(port + 1));
        ExpectPortApplied(*host.Find("ISS"), port);
    }
}

TEST_F(HudDockKeys, RefusedWithShiftOrCtrlAndOnRelease) {
    Load();
    StationTestAccess::ActiveDock(*station) = 2;
    platform::CopyText(StationTestAccess::MessageLine(*station), kMessageChars, "untouched");
    DisturbPort(station);
    const struct {
        DWORD key;
        bool shift, ctrl, alt;
    } refused[] = {
        {OAPI_KEY_ADD, true, false, false},      {OAPI_KEY_ADD, false, true, false},
        {OAPI_KEY_ADD, true, true, false},       {OAPI_KEY_SUBTRACT, true, false, false},
        {OAPI_KEY_SUBTRACT, false, true, false}, {OAPI_KEY_SUBTRACT, true, true, true},
    };
    for (const auto& k : refused) {
        EXPECT_EQ(host.PressKey(k.key, k.shift, k.ctrl, k.alt), 0);
        EXPECT_EQ(station->ActiveDock(), 2);
        EXPECT_EQ(station->Page(), HudPage::Help);
        EXPECT_STREQ(station->MessageText(), "untouched");
    }
    EXPECT_DOUBLE_EQ(host.Find("ISS")->cameraOffset.x, 99);

    // The right-hand modifier keys count as well.
    char kstate[256] = {};
    kstate[OAPI_KEY_RSHIFT] = static_cast<char>(0x80);
    EXPECT_EQ(station->clbkConsumeBufferedKey(OAPI_KEY_ADD, true, kstate), 0);
    kstate[OAPI_KEY_RSHIFT] = 0;
    kstate[OAPI_KEY_RCONTROL] = static_cast<char>(0x80);
    EXPECT_EQ(station->clbkConsumeBufferedKey(OAPI_KEY_SUBTRACT, true, kstate), 0);
    kstate[OAPI_KEY_RCONTROL] = 0;
    EXPECT_EQ(station->clbkConsumeBufferedKey(OAPI_KEY_ADD, false, kstate), 0);
    EXPECT_EQ(station->ActiveDock(), 2);

    // ALT alone is not looked at.
    EXPECT_EQ(host.PressKey(OAPI_KEY_ADD, false, false, true), 1);
    EXPECT_EQ(station->ActiveDock(), 3);
}

TEST_F(HudDockKeys, FunctionKeysOnlyChooseThePage) {
    Load();
    platform::CopyText(StationTestAccess::MessageLine(*station), kMessageChars, "untouched");
    const struct {
        DWORD key;
        HudPage page;
    } keys[] = {{OAPI_KEY_F7, HudPage::Consumables},
                {OAPI_KEY_F8, HudPage::Config},
                {OAPI_KEY_F6, HudPage::Crew},
                {OAPI_KEY_F5, HudPage::Help}};
    for (const auto& k : keys) {
        EXPECT_EQ(host.PressKey(k.key), 1);
        EXPECT_EQ(station->Page(), k.page);
        EXPECT_EQ(host.PressKey(k.key, true, false), 0);
    }
    EXPECT_STREQ(station->MessageText(), "untouched");
    EXPECT_EQ(station->ActiveDock(), 0);
}

} // namespace
