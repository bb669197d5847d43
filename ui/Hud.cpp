// The HUD: the frame shared by the crew, consumables and configuration pages, the dock
// block, and the four page painters. Prepared text (crew, cargo and help lines, the last
// message) is only placed here; what changes every frame is formatted into buffers on
// the stack of the drawing call, so a frame allocates nothing, and built with the
// LineBuilder rather than printf, so a frame costs little more than its drawing.
#include "ui/Hud.h"

#include "platform/BoundedText.h"
#include "ui/LineBuilder.h"
#include "ui/RemainingTime.h"

#include <cstring>

namespace {

// The simulator's colour values: blue in the high byte, red in the low one.
constexpr DWORD kAmber = 0x00C8E4;
constexpr DWORD kGrey = 0xE4E4E4;
constexpr DWORD kGreen = 0x00FF00;
constexpr DWORD kDimGreen = 0x00E400;
constexpr DWORD kRed = 0x0000FF;
constexpr DWORD kWhite = 0xFFFFFF;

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
void DrawLabel(oapi::Sketchpad* skp, int x, int y, const char* text) {
    skp->Text(x, y, text, static_cast<int>(std::strlen(text)));
}

// Draws the text held in a buffer, never reading past the buffer's end.
template <size_t N> void DrawBuffer(oapi::Sketchpad* skp, int x, int y, const char (&text)[N]) {
    skp->Text(x, y, text, static_cast<int>(platform::BoundedLength(text, N)));
}

// Draws a line just built, whose length is known.
void DrawLine(oapi::Sketchpad* skp, int x, int y, const char* text, size_t length) {
    skp->Text(x, y, text, static_cast<int>(length));
}

// The words of one reserve's block; the oxygen and food blocks differ only in these.
struct ReserveWords {
    ReserveKind reserve;
    const char* disabledText;
    const char* levelLabel;
    const char* timeName;
};

constexpr ReserveWords kOxygenWords = {ReserveKind::Oxygen, "O2 consumption disabled, see config",
                                       "Oxygen tank level", "O2"};
constexpr ReserveWords kFoodWords = {ReserveKind::Food, "Food consumption disabled, see config",
                                     "Food reserve level", "Food"};

// Draws one reserve block from y and returns the y of what follows it: a disabled reserve
// takes one line and a gap, an enabled one two lines and a gap.
int DrawReserveBlock(const StationControls& station, oapi::Sketchpad* skp, int y, int lineHeight,
                     const ReserveWords& words) {
    if (station.ReserveMonths(words.reserve) == 0) {
        DrawLabel(skp, kBlockX, y, words.disabledText);
        return y + 2 * lineHeight;
    }
    const double level = station.ReserveLevel(words.reserve);
    const bool low = level < kLowReservePercent;
    if (low) skp->SetTextColor(kRed);

    char line[kScratchChars];
    size_t length = LineBuilder(line, sizeof line)
                        .Text(words.levelLabel)
                        .Text(": ")
                        .Fixed(level, 2)
                        .Text("%")
                        .Length();
    DrawLine(skp, kBlockX, y, line, length);
    const int livingCrew = station.LivingCrewCount();
    if (livingCrew <= 0)
        length = platform::CopyText(line, sizeof line, "No one aboard - no consumption");
    else
        length = FormatRemainingTime(line, sizeof line, words.timeName, level,
                                     station.ReserveUsedLastStep(words.reserve),
                                     station.LastStepLength(), livingCrew);
    DrawLine(skp, kBlockX, y + lineHeight, line, length);

    if (low) skp->SetTextColor(kGreen);
    return y + 3 * lineHeight;
}

// The status of the ports on the crew page, at most kDockLinesShown of them: from the
// first, or ending at the active port when it lies beyond them. Ports the simulator
// gives no dock for take no line. The active port's line is grey; the lines after it,
// and the active-dock line below them, are a dimmer green than those before it. Returns
// the y of the page.
int DrawDockBlock(const StationControls& station, oapi::Sketchpad* skp, int y, int lineHeight) {
    skp->SetTextColor(kGrey);
    DrawLabel(skp, kBlockX, y, "Dock display  (numpad key + or - to select active dock)");
    DrawLabel(skp, kBlockX, y + lineHeight, "------------");
    skp->SetTextColor(kGreen);
    y += 2 * lineHeight;

    char line[kScratchChars];
    const int active = station.ActiveDock();
    const int first = active >= kDockLinesShown ? active - kDockLinesShown + 1 : 0;
    int end = station.PortCount();
    if (end > first + kDockLinesShown) end = first + kDockLinesShown;
    for (int port = first; port < end; ++port) {
        OBJHANDLE docked = nullptr;
        if (!station.PortStatus(port, &docked)) continue;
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
        if (port == active) {
            skp->SetTextColor(kGrey);
            DrawLine(skp, kBlockX, y, line, text.Length());
            skp->SetTextColor(kDimGreen);
        } else {
            DrawLine(skp, kBlockX, y, line, text.Length());
        }
        y += lineHeight;
    }

    const size_t length = LineBuilder(line, sizeof line)
                              .Text("Active dock for EVA,ingress or transfer: ")
                              .Int(station.ActiveDock() + 1)
                              .Length();
    DrawLine(skp, kBlockX, y + lineHeight, line, length);
    return y + 4 * lineHeight;
}

// The help page below the selector line.
void DrawHelpPage(const StationControls& station, oapi::Sketchpad* skp, int y, int lineHeight) {
    skp->SetTextColor(kGrey);
    DrawLabel(skp, kFrameX, y, "VASK & ZOLB ISS HELP  (Press F6->F8 to change display)");
    DrawLabel(skp, kFrameX, y + lineHeight, "-------------------");
    // Empty lines are drawn too, so the help block always takes the same height.
    const HelpLines& help = station.HelpText();
    for (int k = 0; k < kHelpLineCount; ++k)
        DrawBuffer(skp, kFrameX, y + (2 + k) * lineHeight, help[k]);
    skp->SetTextColor(kAmber);
    DrawLabel(skp, kFrameX, y + (2 + kHelpLineCount + 1) * lineHeight,
              "ALL REQUIRED KEYBOARD KEY ARE LISTED IN EACH SCREEN");
}

void DrawCrewPage(const StationControls& station, oapi::Sketchpad* skp, int y, int lineHeight) {
    skp->SetTextColor(kGrey);
    DrawLabel(skp, kBlockX, y, "Vask display (1,2=select for EVA, E=eva, M=add a crew, S=info)");
    DrawLabel(skp, kBlockX, y + lineHeight, "-----------");
    skp->SetTextColor(kGreen);

    const CrewLines& crewLines = station.CrewHudLines();
    int count = crewLines.count;
    if (count > kCrewLineCount) count = kCrewLineCount;
    if (count <= 0) {
        DrawLabel(skp, kBlockX, y + 2 * lineHeight, "No one aboard");
        return;
    }
    for (int i = 0; i < count; ++i)
        DrawBuffer(skp, kBlockX, y + (2 + i) * lineHeight, crewLines.lines[i]);
}

void DrawConsumablesPage(const StationControls& station, oapi::Sketchpad* skp, int y,
                         int lineHeight) {
    skp->SetTextColor(kGrey);
    DrawLabel(skp, kBlockX, y, "Consumable");
    DrawLabel(skp, kBlockX, y + lineHeight, "----------");
    skp->SetTextColor(kGreen);

    const int foodY = DrawReserveBlock(station, skp, y + 3 * lineHeight, lineHeight, kOxygenWords);
    const int fuelY = DrawReserveBlock(station, skp, foodY, lineHeight, kFoodWords);

    char line[kScratchChars];
    const size_t fuelLength = LineBuilder(line, sizeof line)
                                  .Text("RCS fuel tank: ")
                                  .Fixed(station.PropellantKg(), 1)
                                  .Text("kg")
                                  .Length();
    DrawLine(skp, kBlockX, fuelY, line, fuelLength);

    skp->SetTextColor(kWhite);
    DrawLabel(skp, kBlockX, fuelY + 3 * lineHeight,
              "Cargos (up/down arrow=select slot 9=Select from disk SHF+9=Add last selected)");
    DrawLabel(skp, kBlockX, fuelY + 4 * lineHeight, "------");
    skp->SetTextColor(kGreen);
    const CargoLines& cargoLines = station.CargoHudLines();
    const int selectedSlot = station.SelectedCargoSlot();
    for (int slot = 0; slot < kCargoLineCount; ++slot) {
        const int lineY = fuelY + (6 + slot) * lineHeight;
        if (slot == selectedSlot) {
            platform::CopyText(line, sizeof line, cargoLines[slot], kCargoLineChars - 1);
            platform::AppendText(line, sizeof line, "  (C=Grapple SHF+C=release)");
            skp->SetTextColor(kGrey);
            DrawBuffer(skp, kBlockX, lineY, line);
            skp->SetTextColor(kGreen);
        } else {
            // The prepared line as it is, without a copy: at most the characters the
            // line's "%s" would give.
            skp->Text(
                kBlockX, lineY, cargoLines[slot],
                static_cast<int>(platform::BoundedLength(cargoLines[slot], kCargoLineChars - 1)));
        }
    }

    skp->SetTextColor(kWhite);
    DrawLabel(skp, kBlockX, fuelY + 15 * lineHeight, "CTL+O=Consume closest O2 cargo");
    DrawLabel(skp, kBlockX, fuelY + 16 * lineHeight, "CTL+F=Consume closest food cargo");
    DrawLabel(skp, kBlockX, fuelY + 17 * lineHeight,
              "CTL+S=Consume closest fuel cargo (For RCS tank)");
}

// The page's fixed texts name these numbers as players know them.
static_assert(kStationSeats == 8 && kMaxConsumptionMonths == 100.0,
              "the config page's texts name a full crew of 8 and at most 100 months");

void DrawConfigPage(const StationControls& station, oapi::Sketchpad* skp, int y, int lineHeight) {
    skp->SetTextColor(kGrey);
    DrawLabel(skp, kBlockX, y, "Configuration");
    DrawLabel(skp, kBlockX, y + lineHeight, "-------------");
    DrawLabel(skp, kBlockX, y + 3 * lineHeight,
              "You can set O2 and food consumption in month for a full crew of 8 aboard.");
    DrawLabel(skp, kBlockX, y + 4 * lineHeight,
              "Max 100 month, set to 0 to disable consumption. Setting are saved in scenario.");

    char line[kScratchChars];
    skp->SetTextColor(kGreen);
    size_t length = LineBuilder(line, sizeof line)
                        .Text("Current O2 consumption setting in month: ")
                        .Fixed(station.ReserveMonths(ReserveKind::Oxygen), 0)
                        .Text("  (SHF+O to change)")
                        .Length();
    DrawLine(skp, kBlockX, y + 7 * lineHeight, line, length);
    length = LineBuilder(line, sizeof line)
                 .Text("Current Food consumption setting in month: ")
                 .Fixed(station.ReserveMonths(ReserveKind::Food), 0)
                 .Text("  (SHF+F to change)")
                 .Length();
    DrawLine(skp, kBlockX, y + 8 * lineHeight, line, length);
}

} // namespace

bool DrawHud(const StationControls& station, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) {
    if (!skp || !hps) return false;
    const int lineHeight = hps->H / kLinesPerHud;
    skp->SetBackgroundMode(oapi::Sketchpad::BK_TRANSPARENT);
    skp->SetTextAlign(oapi::Sketchpad::LEFT, oapi::Sketchpad::TOP);

    const HudPage page = station.Page();
    if (page == HudPage::Help) {
        skp->SetTextColor(kAmber);
        DrawLabel(skp, kFrameX, kFrameTop, kSelectorLines[static_cast<int>(HudPage::Help)]);
        skp->SetTextColor(kGrey);
        DrawHelpPage(station, skp, kFrameTop + 2 * lineHeight, lineHeight);
        return true;
    }
    if (page != HudPage::Crew && page != HudPage::Consumables && page != HudPage::Config)
        return true;

    char line[kScratchChars];
    skp->SetTextColor(kAmber);
    skp->SetTextAlign(oapi::Sketchpad::CENTER, oapi::Sketchpad::TOP);
    const size_t length = LineBuilder(line, sizeof line)
                              .Text("CAMERA ON ACTIVE DOCK ")
                              .Int(station.ActiveDock() + 1)
                              .Length();
    DrawLine(skp, hps->W / 2, kFrameTop, line, length);
    skp->SetTextAlign(oapi::Sketchpad::LEFT, oapi::Sketchpad::TOP);

    skp->SetTextColor(kGrey);
    DrawLabel(skp, kFrameX, kFrameTop + lineHeight, "VASK & ZOLB ISS");
    DrawLabel(skp, kFrameX, kFrameTop + 2 * lineHeight, "------------------------");
    skp->SetTextColor(kAmber);
    DrawLabel(skp, kFrameX, kFrameTop + 4 * lineHeight, kSelectorLines[static_cast<int>(page)]);
    skp->SetTextColor(kGrey);

    int y = kFrameTop + 7 * lineHeight;
    int messageX = kFrameX;
    if (page == HudPage::Crew) {
        y = DrawDockBlock(station, skp, y, lineHeight);
        messageX = kBlockX;
    }

    skp->SetTextColor(kGrey);
    switch (page) {
    case HudPage::Crew:
        DrawCrewPage(station, skp, y, lineHeight);
        break;
    case HudPage::Consumables:
        DrawConsumablesPage(station, skp, y, lineHeight);
        break;
    default:
        DrawConfigPage(station, skp, y, lineHeight);
        break;
    }

    skp->SetTextColor(kGreen);
    DrawLabel(skp, messageX, hps->H - kMessageTitleRise, "Last message:");
    const char* message = station.MessageText();
    skp->Text(messageX, hps->H - kMessageTextRise, message,
              static_cast<int>(platform::BoundedLength(message, kMessageChars)));
    return true;
}
