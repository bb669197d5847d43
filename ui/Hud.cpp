// The HUD: the frame shared by the crew, consumables and configuration pages, the dock
// block, and the four page painters. Prepared text (crew, cargo and help lines, the last
// message) is only placed here; what changes every frame is formatted into buffers on
// the stack of the drawing call, so a frame allocates nothing, and built with the
// LineBuilder rather than printf, so a frame costs little more than its drawing.
#include "station/ShuttlePB.h"

#include "platform/BoundedText.h"
#include "platform/Gdi.h"
#include "ui/LineBuilder.h"
#include "ui/RemainingTime.h"

#include <cstring>

namespace {

// GDI colour values: blue in the high byte, red in the low one.
constexpr COLORREF kAmber = 0x00C8E4;
constexpr COLORREF kGrey = 0xE4E4E4;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kDimGreen = 0x00E400;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kWhite = 0xFFFFFF;

constexpr int kLinesPerHud = 60; // the line height is the HUD height divided by this
constexpr int kFrameTop = 10;
constexpr int kFrameX = 5;
constexpr int kBlockX = 15;           // pages and the dock block are indented
constexpr int kMessageTitleRise = 55; // "Last message:" stands this far above the bottom
constexpr int kMessageTextRise = 35;
constexpr int kScratchChars = 512;
constexpr int kDockedNameChars = 255;
constexpr double kLowReservePercent = 5.0;

const char* const kSelectorLines[] = {
    "Display:  [F5]=Help F6=Vask F7=Consumable F8=Config",
    "Display:  F5=Help [F6]=Vask F7=Consumable F8=Config",
    "Display:  F5=Help F6=Vask [F7]=Consumable F8=Config",
    "Display:  F5=Help F6=Vask F7=Consumable [F8]=Config",
};

// Draws a fixed text.
void DrawLabel(HDC dc, int x, int y, const char* text) {
    TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

// Draws the text held in a buffer, never reading past the buffer's end.
template <size_t N> void DrawBuffer(HDC dc, int x, int y, const char (&text)[N]) {
    TextOutA(dc, x, y, text, static_cast<int>(platform::BoundedLength(text, N)));
}

// Draws a line just built, whose length is known.
void DrawLine(HDC dc, int x, int y, const char* text, size_t length) {
    TextOutA(dc, x, y, text, static_cast<int>(length));
}

// What one reserve block shows; the oxygen and food blocks differ only in these.
struct ReserveBlock {
    const char* disabledText;
    const char* levelLabel;
    const char* timeName;
    double months;
    double level;
    double usedLastStep;
};

// Draws one reserve block from y and returns the y of what follows it: a disabled reserve
// takes one line and a gap, an enabled one two lines and a gap.
int DrawReserveBlock(HDC dc, int y, int a, const ReserveBlock& reserve, int livingCrew,
                     double stepLength) {
    if (reserve.months == 0) {
        DrawLabel(dc, kBlockX, y, reserve.disabledText);
        return y + 2 * a;
    }
    const bool low = reserve.level < kLowReservePercent;
    if (low) SetTextColor(dc, kRed);

    char line[kScratchChars];
    size_t length = LineBuilder(line, sizeof line)
                        .Text(reserve.levelLabel)
                        .Text(": ")
                        .Fixed(reserve.level, 2)
                        .Text("%")
                        .Length();
    DrawLine(dc, kBlockX, y, line, length);
    if (livingCrew <= 0)
        length = platform::CopyText(line, sizeof line, "No one aboard - no consumption");
    else
        length = FormatRemainingTime(line, sizeof line, reserve.timeName, reserve.level,
                                     reserve.usedLastStep, stepLength, livingCrew);
    DrawLine(dc, kBlockX, y + a, line, length);

    if (low) SetTextColor(dc, kGreen);
    return y + 3 * a;
}

// The status of the five ports on the crew page. Ports the simulator gives no dock for
// take no line. The active port's line is grey; the lines after it, and the active-dock
// line below them, are a dimmer green than those before it. Returns the y of the page.
int DrawDockBlock(const ShuttlePB& station, HDC dc, int y, int a) {
    SetTextColor(dc, kGrey);
    DrawLabel(dc, kBlockX, y, "Dock display  (numpad key + or - to select active dock)");
    DrawLabel(dc, kBlockX, y + a, "------------");
    SetTextColor(dc, kGreen);
    y += 2 * a;

    char line[kScratchChars];
    for (int port = 0; port < kDockPorts; ++port) {
        DOCKHANDLE dock = station.GetDockHandle(static_cast<unsigned int>(station.dockIndex[port]));
        if (!dock) continue;
        OBJHANDLE docked = station.GetDockStatus(dock);
        LineBuilder text(line, sizeof line);
        text.Text("Dock ").Int(port + 1).Text(" status: ");
        if (docked) {
            char name[kDockedNameChars];
            name[0] = '\0';
            oapiGetObjectName(docked, name, kDockedNameChars);
            name[kDockedNameChars - 1] = '\0';
            text.Text(name);
        } else {
            text.Text("free");
        }
        if (port == station.activeDock) {
            SetTextColor(dc, kGrey);
            DrawLine(dc, kBlockX, y, line, text.Length());
            SetTextColor(dc, kDimGreen);
        } else {
            DrawLine(dc, kBlockX, y, line, text.Length());
        }
        y += a;
    }

    const size_t length = LineBuilder(line, sizeof line)
                              .Text("Active dock for EVA,ingress or transfer: ")
                              .Int(station.activeDock + 1)
                              .Length();
    DrawLine(dc, kBlockX, y + a, line, length);
    return y + 4 * a;
}

} // namespace

void ShuttlePB::clbkDrawHUD(int, const HUDPAINTSPEC* hps, HDC hDC) {
    if (!hDC || !hps) return;
    const int a = hps->H / kLinesPerHud;
    SetBkMode(hDC, TRANSPARENT);
    SetTextAlign(hDC, TA_LEFT);

    if (hudPage == HudPage::Help) {
        SetTextColor(hDC, kAmber);
        DrawLabel(hDC, kFrameX, kFrameTop, kSelectorLines[static_cast<int>(HudPage::Help)]);
        SetTextColor(hDC, kGrey);
        DrawHelpPage(kFrameTop + 2 * a, hps, hDC);
        return;
    }
    if (hudPage != HudPage::Crew && hudPage != HudPage::Consumables && hudPage != HudPage::Config)
        return;

    char line[kScratchChars];
    SetTextColor(hDC, kAmber);
    SetTextAlign(hDC, TA_CENTER);
    const size_t length =
        LineBuilder(line, sizeof line).Text("CAMERA ON ACTIVE DOCK ").Int(activeDock + 1).Length();
    DrawLine(hDC, hps->W / 2, kFrameTop, line, length);
    SetTextAlign(hDC, TA_LEFT);

    SetTextColor(hDC, kGrey);
    DrawLabel(hDC, kFrameX, kFrameTop + a, "VASK & ZOLB ISS");
    DrawLabel(hDC, kFrameX, kFrameTop + 2 * a, "------------------------");
    SetTextColor(hDC, kAmber);
    DrawLabel(hDC, kFrameX, kFrameTop + 4 * a, kSelectorLines[static_cast<int>(hudPage)]);
    SetTextColor(hDC, kGrey);

    int y = kFrameTop + 7 * a;
    int messageX = kFrameX;
    if (hudPage == HudPage::Crew) {
        y = DrawDockBlock(*this, hDC, y, a);
        messageX = kBlockX;
    }

    SetTextColor(hDC, kGrey);
    switch (hudPage) {
    case HudPage::Crew:
        DrawCrewPage(y, hps, hDC);
        break;
    case HudPage::Consumables:
        DrawConsumablesPage(y, hps, hDC);
        break;
    default:
        DrawConfigPage(y, hps, hDC);
        break;
    }

    SetTextColor(hDC, kGreen);
    DrawLabel(hDC, messageX, hps->H - kMessageTitleRise, "Last message:");
    DrawBuffer(hDC, messageX, hps->H - kMessageTextRise, messageLine);
}

void ShuttlePB::DrawHelpPage(int y, const HUDPAINTSPEC* hps, HDC hDC) {
    const int a = hps->H / kLinesPerHud;
    SetTextColor(hDC, kGrey);
    DrawLabel(hDC, kFrameX, y, "VASK & ZOLB ISS HELP  (Press F6->F8 to change display)");
    DrawLabel(hDC, kFrameX, y + a, "-------------------");
    // Empty lines are drawn too, so the help block always takes the same height.
    for (int k = 0; k < kHelpLineCount; ++k)
        DrawBuffer(hDC, kFrameX, y + (2 + k) * a, helpText[k]);
    SetTextColor(hDC, kAmber);
    DrawLabel(hDC, kFrameX, y + (2 + kHelpLineCount + 1) * a,
              "ALL REQUIRED KEYBOARD KEY ARE LISTED IN EACH SCREEN");
}

void ShuttlePB::DrawCrewPage(int y, const HUDPAINTSPEC* hps, HDC hDC) {
    const int a = hps->H / kLinesPerHud;
    SetTextColor(hDC, kGrey);
    DrawLabel(hDC, kBlockX, y, "Vask display (1,2=select for EVA, E=eva, M=add a crew, S=info)");
    DrawLabel(hDC, kBlockX, y + a, "-----------");
    SetTextColor(hDC, kGreen);

    int count = crewLines.count;
    if (count > kCrewLineCount) count = kCrewLineCount;
    if (count <= 0) {
        DrawLabel(hDC, kBlockX, y + 2 * a, "No one aboard");
        return;
    }
    for (int i = 0; i < count; ++i)
        DrawBuffer(hDC, kBlockX, y + (2 + i) * a, crewLines.lines[i]);
}

void ShuttlePB::DrawConsumablesPage(int y, const HUDPAINTSPEC* hps, HDC hDC) {
    const int a = hps->H / kLinesPerHud;
    SetTextColor(hDC, kGrey);
    DrawLabel(hDC, kBlockX, y, "Consumable");
    DrawLabel(hDC, kBlockX, y + a, "----------");
    SetTextColor(hDC, kGreen);

    const ReserveBlock oxygen = {"O2 consumption disabled, see config",
                                 "Oxygen tank level",
                                 "O2",
                                 o2Months,
                                 o2Level,
                                 o2UsedLastStep};
    const ReserveBlock food = {"Food consumption disabled, see config",
                               "Food reserve level",
                               "Food",
                               foodMonths,
                               foodLevel,
                               foodUsedLastStep};
    const int foodY = DrawReserveBlock(hDC, y + 3 * a, a, oxygen, livingCrewCount, lastStepLength);
    const int r = DrawReserveBlock(hDC, foodY, a, food, livingCrewCount, lastStepLength);

    char line[kScratchChars];
    const size_t fuelLength = LineBuilder(line, sizeof line)
                                  .Text("RCS fuel tank: ")
                                  .Fixed(GetTotalPropellantMass(), 1)
                                  .Text("kg")
                                  .Length();
    DrawLine(hDC, kBlockX, r, line, fuelLength);

    SetTextColor(hDC, kWhite);
    DrawLabel(hDC, kBlockX, r + 3 * a,
              "Cargos (up/down arrow=select slot 9=Select from disk SHF+9=Add last selected)");
    DrawLabel(hDC, kBlockX, r + 4 * a, "------");
    SetTextColor(hDC, kGreen);
    for (int slot = 0; slot < kCargoLineCount; ++slot) {
        const int lineY = r + (6 + slot) * a;
        if (slot == selectedCargoSlot) {
            platform::CopyText(line, sizeof line, cargoLines[slot], kCargoLineChars - 1);
            platform::AppendText(line, sizeof line, "  (C=Grapple SHF+C=release)");
            SetTextColor(hDC, kGrey);
            DrawBuffer(hDC, kBlockX, lineY, line);
            SetTextColor(hDC, kGreen);
        } else {
            // The prepared line as it is, without a copy: at most the characters the
            // line's "%s" would give.
            TextOutA(
                hDC, kBlockX, lineY, cargoLines[slot],
                static_cast<int>(platform::BoundedLength(cargoLines[slot], kCargoLineChars - 1)));
        }
    }

    SetTextColor(hDC, kWhite);
    DrawLabel(hDC, kBlockX, r + 15 * a, "CTL+O=Consume closest O2 cargo");
    DrawLabel(hDC, kBlockX, r + 16 * a, "CTL+F=Consume closest food cargo");
    DrawLabel(hDC, kBlockX, r + 17 * a, "CTL+S=Consume closest fuel cargo (For RCS tank)");
}

void ShuttlePB::DrawConfigPage(int y, const HUDPAINTSPEC* hps, HDC hDC) {
    const int a = hps->H / kLinesPerHud;
    SetTextColor(hDC, kGrey);
    DrawLabel(hDC, kBlockX, y, "Configuration");
    DrawLabel(hDC, kBlockX, y + a, "-------------");
    DrawLabel(hDC, kBlockX, y + 3 * a,
              "You can set O2 and food consumption in month for a full crew of 8 aboard.");
    DrawLabel(hDC, kBlockX, y + 4 * a,
              "Max 100 month, set to 0 to disable consumption. Setting are saved in scenario.");

    char line[kScratchChars];
    SetTextColor(hDC, kGreen);
    size_t length = LineBuilder(line, sizeof line)
                        .Text("Current O2 consumption setting in month: ")
                        .Fixed(o2Months, 0)
                        .Text("  (SHF+O to change)")
                        .Length();
    DrawLine(hDC, kBlockX, y + 7 * a, line, length);
    length = LineBuilder(line, sizeof line)
                 .Text("Current Food consumption setting in month: ")
                 .Fixed(foodMonths, 0)
                 .Text("  (SHF+F to change)")
                 .Length();
    DrawLine(hDC, kBlockX, y + 8 * a, line, length);
}
