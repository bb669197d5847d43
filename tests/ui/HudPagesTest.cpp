// The HUD pages as the host's canvas records them: positions by line height, colours,
// alignment, the dock block, the reserve blocks and the cargo lines.
#include "StationHud.h"
#include "support/StationTestAccess.h"

#include "platform/BoundedText.h"
#include "sim/Canvas.h"

#include <cstring>

namespace {

constexpr unsigned kCentre = oapi::Sketchpad::CENTER;

void ExpectText(const Frame& frame, const std::string& text, int x, int y, COLORREF colour) {
    const sim::HudText* t = frame.Find(text);
    ASSERT_NE(t, nullptr) << "missing: " << text;
    EXPECT_EQ(t->x, x) << text;
    EXPECT_EQ(t->y, y) << text;
    EXPECT_EQ(t->colour, colour) << text;
    EXPECT_EQ(t->align, static_cast<unsigned>(oapi::Sketchpad::LEFT)) << text;
    EXPECT_EQ(t->bkMode, oapi::Sketchpad::BK_TRANSPARENT) << text;
}

using HudHelpPage = StationHudTest;

TEST_F(HudHelpPage, FreshStationShowsHelpWithoutFrameOrMessage) {
    Load();
    platform::CopyText(StationTestAccess::HelpTextOf(*station)[0], kHelpLineChars,
                       "first help line");
    platform::CopyText(StationTestAccess::HelpTextOf(*station)[49], kHelpLineChars,
                       "last help line");
    const int a = 10;
    const Frame frame = Draw(1024, 600);

    // Selector, title, dashes, fifty help lines (empty ones too) and the footer.
    ASSERT_EQ(frame.texts.size(), 54u);
    ExpectText(frame, "Display:  [F5]=Help F6=Vask F7=Consumable F8=Config", 5, 10, kHudAmber);
    const int title = 10 + 2 * a;
    ExpectText(frame, "VASK & ZOLB ISS HELP  (Press F6->F8 to change display)", 5, title, kHudGrey);
    ExpectText(frame, "-------------------", 5, title + a, kHudGrey);
    ExpectText(frame, "first help line", 5, title + 2 * a, kHudGrey);
    ExpectText(frame, "last help line", 5, title + 51 * a, kHudGrey);
    for (int k = 1; k < 49; ++k) {
        const sim::HudText& line = frame.texts[3 + k];
        EXPECT_EQ(line.text, "");
        EXPECT_EQ(line.y, title + (2 + k) * a);
    }
    ExpectText(frame, "ALL REQUIRED KEYBOARD KEY ARE LISTED IN EACH SCREEN", 5, title + 53 * a,
               kHudAmber);

    EXPECT_EQ(frame.FindPrefix("CAMERA ON ACTIVE DOCK"), nullptr);
    EXPECT_EQ(frame.Find("Last message:"), nullptr);
    EXPECT_EQ(frame.Find("Welcome in VASK & ZOLB ISS"), nullptr);
}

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

TEST_F(HudCrewPage, FrameAndDockBlockAroundTheActiveDock) {
    Load();
    station->SetPage(HudPage::Crew);
    StationTestAccess::ActiveDock(*station) = 2;
    platform::CopyText(StationTestAccess::MessageLine(*station), kMessageChars, "a message");
    const int a = 10;
    const Frame frame = Draw(1000, 600);

    const sim::HudText* camera = frame.Find("CAMERA ON ACTIVE DOCK 3");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->x, 500);
    EXPECT_EQ(camera->y, 10);
    EXPECT_EQ(camera->align, kCentre);
    EXPECT_EQ(camera->bkMode, oapi::Sketchpad::BK_TRANSPARENT);
    EXPECT_EQ(camera->colour, kHudAmber);
    ExpectText(frame, "VASK & ZOLB ISS", 5, 10 + a, kHudGrey);
    ExpectText(frame, "------------------------", 5, 10 + 2 * a, kHudGrey);
    ExpectText(frame, "Display:  F5=Help [F6]=Vask F7=Consumable F8=Config", 5, 10 + 4 * a,
               kHudAmber);

    const int block = 10 + 7 * a;
    ExpectText(frame, "Dock display  (numpad key + or - to select active dock)", 15, block,
               kHudGrey);
    ExpectText(frame, "------------", 15, block + a, kHudGrey);
    const COLORREF dockColours[] = {kHudGreen, kHudGreen, kHudGrey, kHudDimGreen, kHudDimGreen};
    for (int n = 1; n <= 5; ++n)
        ExpectText(frame, "Dock " + std::to_string(n) + " status: free", 15, block + (1 + n) * a,
                   dockColours[n - 1]);
    ExpectText(frame, "Active dock for EVA,ingress or transfer: 3", 15, block + 8 * a,
               kHudDimGreen);

    // With five docks the page starts eighteen line heights below the top line.
    ExpectText(frame, "Vask display (1,2=select for EVA, E=eva, M=add a crew, S=info)", 15,
               10 + 18 * a, kHudGrey);
    ExpectText(frame, "-----------", 15, 10 + 19 * a, kHudGrey);
    ExpectText(frame, "No one aboard", 15, 10 + 20 * a, kHudGreen);

    ExpectText(frame, "Last message:", 15, 600 - 55, kHudGreen);
    ExpectText(frame, "a message", 15, 600 - 35, kHudGreen);
}

TEST_F(HudCrewPage, PortsWithoutADockTakeNoLine) {
    StationSetup setup;
    setup.docks = 3;
    Load(setup);
    station->SetPage(HudPage::Crew);
    StationTestAccess::ActiveDock(*station) = 3; // a port the class gives no dock for
    const int a = 10;
    const Frame frame = Draw(1024, 600);

    const int block = 10 + 7 * a;
    for (int n = 1; n <= 3; ++n)
        ExpectText(frame, "Dock " + std::to_string(n) + " status: free", 15, block + (1 + n) * a,
                   kHudGreen);
    EXPECT_EQ(frame.FindPrefix("Dock 4"), nullptr);
    EXPECT_EQ(frame.FindPrefix("Dock 5"), nullptr);
    ExpectText(frame, "Active dock for EVA,ingress or transfer: 4", 15, block + 6 * a, kHudGreen);
    ExpectText(frame, "Vask display (1,2=select for EVA, E=eva, M=add a crew, S=info)", 15,
               10 + 16 * a, kHudGrey);
}

TEST_F(HudCrewPage, DockedVesselIsNamedInItsDockLine) {
    StationSetup setup;
    setup.extraVessels = "Cargo-Tug_7:Tug\n  STATUS Orbiting Earth\n  RPOS 6771000 -30 0\n"
                         "  RVEL 0 0 0\n  DOCKINFO 0:1,ISS\nEND\n";
    Load(setup);
    station->SetPage(HudPage::Crew);
    const Frame frame = Draw(1024, 600);
    EXPECT_NE(frame.Find("Dock 1 status: free"), nullptr);
    EXPECT_NE(frame.Find("Dock 2 status: Cargo-Tug_7"), nullptr);
    EXPECT_NE(frame.Find("Dock 3 status: free"), nullptr);
}

TEST_F(HudCrewPage, CrewLinesFollowTheTitle) {
    Load();
    station->SetPage(HudPage::Crew);
    StationTestAccess::CrewLinesOf(*station).count = 2;
    platform::CopyText(StationTestAccess::CrewLinesOf(*station).lines[0], kCrewLineChars,
                       "Mira - Abcd  aged 30");
    platform::CopyText(StationTestAccess::CrewLinesOf(*station).lines[1], kCrewLineChars,
                       "Olek - crew  aged 41 (dead!!!)");
    const int a = 10;
    const Frame frame = Draw(1024, 600);
    ExpectText(frame, "Mira - Abcd  aged 30", 15, 10 + 20 * a, kHudGreen);
    ExpectText(frame, "Olek - crew  aged 41 (dead!!!)", 15, 10 + 21 * a, kHudGreen);
    EXPECT_EQ(frame.Find("No one aboard"), nullptr);

    // A count beyond the room for lines draws only the lines there are.
    StationTestAccess::CrewLinesOf(*station).count = 50;
    EXPECT_EQ(Draw(1024, 600).texts.size(), frame.texts.size() - 2 + kCrewLineCount);
}

using HudConsumablesPage = StationHudTest;

struct Reserves {
    double o2Level = 50, foodLevel = 50;
    double o2Months = 6, foodMonths = 6;
    double o2Used = 0, foodUsed = 0;
    int living = 2;
};

void SetReserves(ShuttlePB* station, const Reserves& r) {
    station->SetPage(HudPage::Consumables);
    station->Oxygen().SetLevel(r.o2Level);
    station->Food().SetLevel(r.foodLevel);
    station->Oxygen().SetMonths(r.o2Months);
    station->Food().SetMonths(r.foodMonths);
    station->Oxygen().SetUsedLastStep(r.o2Used);
    station->Food().SetUsedLastStep(r.foodUsed);
    StationTestAccess::LastStepLength(*station) = 1;
    StationTestAccess::LivingCrewCount(*station) = r.living;
}

TEST_F(HudConsumablesPage, LowOxygenIsRedAndFoodGreenAgain) {
    Load();
    // 4.99 % used at 0.001 % per second lasts 4990 s.
    SetReserves(station, {.o2Level = 4.99, .o2Used = 0.001, .foodUsed = 50.0 / 5430});
    const int a = 10;
    const int y = 10 + 7 * a;
    const Frame frame = Draw(1024, 600);

    ExpectText(frame, "Consumable", 15, y, kHudGrey);
    ExpectText(frame, "----------", 15, y + a, kHudGrey);
    ExpectText(frame, "Oxygen tank level: 4.99%", 15, y + 3 * a, kHudRed);
    ExpectText(frame, "01:23 hours O2 remaining (2 crews aboard)", 15, y + 4 * a, kHudRed);
    ExpectText(frame, "Food reserve level: 50.00%", 15, y + 6 * a, kHudGreen);
    ExpectText(frame, "01:30 hours Food remaining (2 crews aboard)", 15, y + 7 * a, kHudGreen);
    ExpectText(frame, "Last message:", 5, 600 - 55, kHudGreen);
    ExpectText(frame, "Welcome in VASK & ZOLB ISS", 5, 600 - 35, kHudGreen);

    // Five percent is not low.
    station->Oxygen().SetLevel(5);
    EXPECT_EQ(Draw(1024, 600).Find("Oxygen tank level: 5.00%")->colour, kHudGreen);
}

TEST_F(HudConsumablesPage, DisabledReserveTakesOneLineLess) {
    Load();
    const int a = 10;
    const int y = 10 + 7 * a;
    const struct {
        double o2Months, foodMonths;
        int fuelY;
        const char* why;
    } cases[] = {
        {6, 6, y + 9 * a, "both reserves enabled"},
        {0, 6, y + 8 * a, "oxygen disabled"},
        {6, 0, y + 8 * a, "food disabled"},
        {0, 0, y + 7 * a, "both disabled"},
    };
    for (const auto& c : cases) {
        SetReserves(
            station,
            {.o2Months = c.o2Months, .foodMonths = c.foodMonths, .o2Used = 1e-4, .foodUsed = 1e-4});
        const Frame frame = Draw(1024, 600);
        const sim::HudText* fuel = frame.FindPrefix("RCS fuel tank: ");
        ASSERT_NE(fuel, nullptr) << c.why;
        EXPECT_EQ(fuel->y, c.fuelY) << c.why;
        const sim::HudText* cargoTitle = frame.FindPrefix("Cargos (up/down arrow");
        ASSERT_NE(cargoTitle, nullptr);
        EXPECT_EQ(cargoTitle->y, c.fuelY + 3 * a) << c.why;
        EXPECT_EQ(frame.Find("O2 consumption disabled, see config") != nullptr, c.o2Months == 0)
            << c.why;
        EXPECT_EQ(frame.Find("Food consumption disabled, see config") != nullptr, c.foodMonths == 0)
            << c.why;
    }
    const Frame bothOff = Draw(1024, 600);
    ExpectText(bothOff, "O2 consumption disabled, see config", 15, y + 3 * a, kHudGreen);
    ExpectText(bothOff, "Food consumption disabled, see config", 15, y + 5 * a, kHudGreen);
}

TEST_F(HudConsumablesPage, RemainingTimeNeedsLivingCrewAndAMeasuredStep) {
    Load();
    SetReserves(station, {.living = 0});
    StationTestAccess::CrewLinesOf(*station).count = 3; // members aboard, all of them dead
    Frame frame = Draw(1024, 600);
    int noConsumption = 0;
    for (const sim::HudText& t : frame.texts)
        noConsumption += t.text == "No one aboard - no consumption";
    EXPECT_EQ(noConsumption, 2);

    // Before the first step has used anything there is no rate to go by.
    SetReserves(station, {.o2Used = 0, .foodUsed = 0, .living = 3});
    frame = Draw(1024, 600);
    EXPECT_NE(frame.Find("Estimating O2 remaining time (3 crews aboard)"), nullptr);
    EXPECT_NE(frame.Find("Estimating Food remaining time (3 crews aboard)"), nullptr);
}

TEST_F(HudConsumablesPage, RemainingTimeFollowsTheCrewAboard) {
    Load();
    ASSERT_EQ(station->Crew().AddCrewMember("Mira", 30, 70, 70, "Abcd"), 1);
    ASSERT_EQ(station->Crew().AddCrewMember("Olek", 41, 70, 70, "Abcd"), 1);
    station->RebuildCrewLines();
    station->SetPage(HudPage::Consumables);
    EXPECT_NE(Draw(1024, 600).Find("Estimating O2 remaining time (2 crews aboard)"), nullptr);

    // Six months for eight, so a full reserve lasts two of these years for two.
    host.Step();
    Frame frame = Draw(1024, 600);
    EXPECT_NE(frame.Find("2 years O2 remaining (2 crews aboard)"), nullptr);
    EXPECT_NE(frame.Find("2 years Food remaining (2 crews aboard)"), nullptr);

    // Dead members stay on the crew page but consume nothing.
    for (int i = 0; i < 2; ++i)
        station->Crew().SetCrewPulseByIndex(i, 0);
    station->RebuildCrewLines();
    host.Step();
    frame = Draw(1024, 600);
    EXPECT_EQ(frame.FindPrefix("Oxygen tank level: ")->colour, kHudGreen);
    EXPECT_NE(frame.FindPrefix("No one aboard - no consumption"), nullptr);
    EXPECT_EQ(frame.FindPrefix("Estimating"), nullptr);
    station->SetPage(HudPage::Crew);
    frame = Draw(1024, 600);
    EXPECT_NE(frame.Find("Mira - Abcd  aged 30 (dead!!!)"), nullptr);
    EXPECT_NE(frame.Find("Olek - Abcd  aged 41 (dead!!!)"), nullptr);
}

TEST_F(HudConsumablesPage, PropellantAndCargoLines) {
    StationSetup setup;
    setup.stationLines = "  PRPLEVEL 0:0.5\n";
    Load(setup);
    SetReserves(station, {});
    for (int s = 0; s < kCargoLineCount; ++s)
        platform::FormatText(StationTestAccess::CargoLinesOf(*station)[s], kCargoLineChars,
                             "Cargo slot %i: none", s + 1);
    station->SelectCargoSlot(3);
    const int a = 10;
    const int r = 10 + 7 * a + 9 * a;
    const Frame frame = Draw(1024, 600);

    ExpectText(frame, "RCS fuel tank: 10000.0kg", 15, r, kHudGreen);
    ExpectText(frame,
               "Cargos (up/down arrow=select slot 9=Select from disk SHF+9=Add last selected)", 15,
               r + 3 * a, kHudWhite);
    ExpectText(frame, "------", 15, r + 4 * a, kHudWhite);
    for (int s = 0; s < kCargoLineCount; ++s) {
        const std::string line = "Cargo slot " + std::to_string(s + 1) + ": none";
        if (s == 3)
            ExpectText(frame, line + "  (C=Grapple SHF+C=release)", 15, r + (6 + s) * a, kHudGrey);
        else
            ExpectText(frame, line, 15, r + (6 + s) * a, kHudGreen);
    }
    ExpectText(frame, "CTL+O=Consume closest O2 cargo", 15, r + 15 * a, kHudWhite);
    ExpectText(frame, "CTL+F=Consume closest food cargo", 15, r + 16 * a, kHudWhite);
    ExpectText(frame, "CTL+S=Consume closest fuel cargo (For RCS tank)", 15, r + 17 * a, kHudWhite);
}

TEST_F(HudConsumablesPage, UnterminatedCargoLineIsDrawnWithinItsBuffer) {
    Load();
    SetReserves(station, {});
    std::memset(StationTestAccess::CargoLinesOf(*station)[0], 'x', kCargoLineChars);
    station->SelectCargoSlot(0);
    const Frame frame = Draw(1024, 600);
    const std::string expected =
        std::string(kCargoLineChars - 1, 'x') + "  (C=Grapple SHF+C=release)";
    EXPECT_NE(frame.Find(expected), nullptr);
}

using HudConfigPage = StationHudTest;

TEST_F(HudConfigPage, SettingsAndMessageAtTheLeftEdge) {
    Load();
    station->SetPage(HudPage::Config);
    station->Oxygen().SetMonths(12);
    station->Food().SetMonths(0);
    const int a = 12;
    const int y = 10 + 7 * a;
    const Frame frame = Draw(1024, 768);

    ExpectText(frame, "Display:  F5=Help F6=Vask F7=Consumable [F8]=Config", 5, 10 + 4 * a,
               kHudAmber);
    ExpectText(frame, "Configuration", 15, y, kHudGrey);
    ExpectText(frame, "-------------", 15, y + a, kHudGrey);
    ExpectText(frame, "You can set O2 and food consumption in month for a full crew of 8 aboard.",
               15, y + 3 * a, kHudGrey);
    ExpectText(frame,
               "Max 100 month, set to 0 to disable consumption. Setting are saved in scenario.", 15,
               y + 4 * a, kHudGrey);
    ExpectText(frame, "Current O2 consumption setting in month: 12  (SHF+O to change)", 15,
               y + 7 * a, kHudGreen);
    ExpectText(frame, "Current Food consumption setting in month: 0  (SHF+F to change)", 15,
               y + 8 * a, kHudGreen);
    ExpectText(frame, "Last message:", 5, 768 - 55, kHudGreen);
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
