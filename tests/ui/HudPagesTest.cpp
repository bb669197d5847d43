// What the HUD pages' golden files (HudGoldenTest) do not show: the line height at other
// HUD heights, the colour's edge at a low oxygen level, the room for crew lines, text
// buffers without their end, and frames the station does not draw.
#include "StagedReserves.h"
#include "StationHudTest.h"
#include "support/StationTestAccess.h"

#include "sim/Canvas.h"

#include <cstring>

namespace {

using HudHelpPage = StationHudTest;

TEST_F(HudHelpPage, LineHeightIsTheHeightOverSixtyRoundedDown) {
    Load();
    const struct {
        int height;
        int lineHeight;
    } cases[] = {{600, 10}, {659, 10}, {660, 11}, {599, 9}, {768, 12}};
    for (const auto& c : cases) {
        const Frame frame = Draw(800, c.height);
        const sim::HudText* footer =
            frame.Find("ALL REQUIRED KEYBOARD KEY ARE LISTED IN EACH SCREEN");
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->y, 10 + 55 * c.lineHeight) << "height " << c.height;
    }
}

using HudCrewPage = StationHudTest;

TEST_F(HudCrewPage, CountBeyondTheRoomDrawsOnlyTheLinesThereAre) {
    Load();
    station->SetPage(HudPage::Crew);
    StationTestAccess::CrewLinesOf(*station).count = 2;
    const size_t twoLines = Draw(1024, 600).texts.size();
    StationTestAccess::CrewLinesOf(*station).count = 50;
    EXPECT_EQ(Draw(1024, 600).texts.size(), twoLines - 2 + kCrewLineCount);
}

using HudConsumablesPage = StationHudTest;

TEST_F(HudConsumablesPage, OxygenIsRedBelowFivePercent) {
    Load();
    SetReserves(*station, {.o2Level = 4.99, .o2Used = 0.001});
    const Frame low = Draw(1024, 600);
    const sim::HudText* level = low.Find("Oxygen tank level: 4.99%");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->colour, kHudRed);

    station->Oxygen().SetLevel(5);
    const Frame atTheEdge = Draw(1024, 600);
    level = atTheEdge.Find("Oxygen tank level: 5.00%");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->colour, kHudGreen);
}

TEST_F(HudConsumablesPage, UnterminatedCargoLineIsDrawnWithinItsBuffer) {
    Load();
    SetReserves(*station, {});
    std::memset(StationTestAccess::CargoLinesOf(*station)[0], 'x', kCargoLineChars);
    station->SelectCargoSlot(0);
    const Frame frame = Draw(1024, 600);
    const std::string expected =
        std::string(kCargoLineChars - 1, 'x') + "  (C=Grapple SHF+C=release)";
    EXPECT_NE(frame.Find(expected), nullptr);
}

using HudFrame = StationHudTest;

TEST_F(HudFrame, NothingIsDrawnWithoutSketchpadOrPaintRecord) {
    // A frame drawn answers true, so that the simulator draws no device-context form
    // after it; one not drawn answers false.
    Load();
    station->SetPage(HudPage::Crew);
    sim::Canvas canvas;
    oapi::Sketchpad* skp = &canvas;
    canvas.BeginFrame();
    HUDPAINTSPEC hps{1024, 768, 512, 384, 384, 19};
    EXPECT_FALSE(station->clbkDrawHUD(HUD_ORBIT, nullptr, skp));
    EXPECT_TRUE(canvas.Texts().empty());
    oapi::Sketchpad* none = nullptr;
    EXPECT_FALSE(station->clbkDrawHUD(HUD_ORBIT, &hps, none)); // must not touch anything
    EXPECT_TRUE(station->clbkDrawHUD(HUD_ORBIT, &hps, skp));
    EXPECT_FALSE(canvas.Texts().empty());
}

TEST_F(HudFrame, LongMessageIsDrawnWhole) {
    Load();
    station->SetPage(HudPage::Config);
    std::memset(StationTestAccess::MessageLine(*station), 'm', kMessageChars - 1);
    StationTestAccess::MessageLine(*station)[kMessageChars - 1] = '\0';
    const Frame frame = Draw(1024, 768);
    EXPECT_NE(frame.Find(std::string(kMessageChars - 1, 'm')), nullptr);
}

} // namespace
