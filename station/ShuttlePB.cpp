// The station's life cycle: the physical model, the start of every subsystem in a fixed
// order, the per-step dispatch and the small callbacks no subsystem owns.
#include "station/ShuttlePB.h"

#include "platform/Bitmap.h"
#include "platform/BoundedText.h"
#include "platform/Modules.h"
#include "sound/SoundLink.h"

namespace {

struct CargoSlotGeometry {
    VECTOR3 position; // metres, station frame
    VECTOR3 rotation; // degrees
};

const CargoSlotGeometry kCargoSlotGeometry[kStationCargoSlots] = {
    {{8, 0.78, 1.15}, {41, 0, 0}},    {{10, 0.78, 1.15}, {41, 0, 0}},
    {{-8, 0.78, 1.15}, {41, 0, 0}},   {{-10, 0.78, 1.15}, {41, 0, 0}},
    {{8, 0.78, -0.56}, {-41, 0, 0}},  {{10, 0.78, -0.56}, {-41, 0, 0}},
    {{-8, 0.78, -0.56}, {-41, 0, 0}}, {{-10, 0.78, -0.56}, {-41, 0, 0}},
};

constexpr float kReleaseSpeed = 0.01f; // handed over as single precision, widened
constexpr int kStationMeshVisibility = 0x13;

} // namespace

// The text buffers start cleared: lines past what the station formats (crew lines past the
// roster's count, the rest of a shorter text) hold nothing stale.
ShuttlePB::ShuttlePB(OBJHANDLE hVessel, int flightmodel)
    : VESSEL2(hVessel, flightmodel), soundSlotCounter(0), helpText{}, cargoLines{}, messageLine{},
      soundId(-1), crewLines{} {}

void ShuttlePB::clbkSetClassCaps(FILEHANDLE) {
    SetSize(kStationSize);
    SetEmptyMass(kStationEmptyMass);
    SetCrossSections(_V(897.2, 3641.3, 610.8));

    for (int i = 0; i < kDockPorts; ++i)
        dockIndex[i] = i;
    activeDock = 0;
    airlockDoorState = 1;
    selectedCrewIndex = 0;

    InitStation();

    const unsigned int mesh = AddMesh("Korvane_ISS");
    SetMeshVisibilityMode(mesh, kStationMeshVisibility);
}

void ShuttlePB::InitStation() {

    saveVars.ClearVariables();
    saveVars.RegisterDouble("O2_TANK", &o2Level);
    saveVars.RegisterDouble("FOOD_TANK", &foodLevel);
    saveVars.RegisterDouble("CFG_MONTH_O2", &o2Months);
    saveVars.RegisterDouble("CFG_MONTH_FOOD", &foodMonths);

    o2Level = 100;
    o2UsedLastStep = 0;
    SetConsumptionMonths(Reserve::Oxygen, kDefaultMonths);
    foodLevel = 100;
    foodUsedLastStep = 0;
    SetConsumptionMonths(Reserve::Food, kDefaultMonths);
    lastStepLength = 0;

    cargo.Init(GetHandle());
    for (int slot = 0; slot < kStationCargoSlots; ++slot)
        cargo.DeclareCargoSlot(slot, kCargoSlotGeometry[slot].position,
                               kCargoSlotGeometry[slot].rotation);
    cargo.SetReleaseSpeed(kReleaseSpeed);
    selectedCargoSlot = 0;

    crew.InitCrewManager(GetHandle());
    ApplyDockPort(0);
    crew.SetMaxSeats(kStationSeats);

    livingCrewCount = 0;
    RebuildCrewLines();

    messageLine[0] = '\0';
    platform::CopyText(PostMessageLine(), kMessageChars, "Welcome in VASK & ZOLB ISS");

    addCrewDialog = AddCrewDialog{};
    keptCrewLines.Clear();
    keptCargoLines.Clear();
    hudPage = HudPage::Help;
    LoadHelpText(kHelpTextPath);
    o2WarningUntil = 0;
    foodWarningUntil = 0;
    RebuildCargoLines();
}

void ShuttlePB::clbkPostCreation() {
    soundId = ConnectSound(GetHandle());
    if (soundId < 0) return;
    RegisterStationSounds();
}

void ShuttlePB::clbkFocusChanged(bool, OBJHANDLE, OBJHANDLE) {}

namespace {

// The message of a member who came aboard, out of line: the steps that bring nobody,
// nearly all of them, then save the work of keeping its values at hand.
[[gnu::noinline]] void PostCrewAboard(ShuttlePB& station, int inbound) {
    const char* name = station.crew.GetLastEnteredCrewName();
    const char* format = inbound == InboundEntered ? "%s \"%s\" aged %i entered into our ship"
                                                   : "%s \"%s\" aged %i was transfered to our ship";
    platform::FormatText(station.PostMessageLine(), kMessageChars, format,
                         station.crew.GetCrewFunctionByName(name), name,
                         station.crew.GetCrewAgeByName(name));
    station.RebuildCrewLines();
}

// A transfer vessel for this station whose record is gone (a scenario loaded again after
// its member came aboard once) or overwritten stays outside with what it carries.
[[gnu::noinline]] void PostTransferUnread(ShuttlePB& station) {
    platform::FormatText(station.PostMessageLine(), kMessageChars,
                         "Transfer vessel %s has no transfer record: it stays outside",
                         station.crew.GetUnreadTransferName());
}

} // namespace

void ShuttlePB::clbkPostStep(double simt, double simdt, double) {
    lastStepLength = simdt;
    StepLifeSupport(simt, simdt);
    AdvanceAddCrewDialog();

    const int inbound = crew.ProcessInboundCrew();
    if (inbound == InboundEntered || inbound == InboundTransferred) PostCrewAboard(*this, inbound);
    if (inbound == InboundTransferUnread) PostTransferUnread(*this);

    CheckCrash();
    cargo.ShowCargoNotices(kStationAddonName);
}

void ShuttlePB::clbkVisualCreated(VISHANDLE vis, int) {
    cargo.CargoVisualCreated(vis);
}

bool ShuttlePB::clbkLoadGenericCockpit() {
    return false;
}

bool ShuttlePB::clbkLoadPanel(int id) {
    oapiSetHUDMode(HUD_SURFACE);
    if (id != 0) return false;
    HBITMAP background =
        LoadBitmapA(platform::GetModuleInstance(), MAKEINTRESOURCEA(IDB_PANEL_BACKGROUND));
    if (!background) return false;
    oapiRegisterPanelBackground(background, PANEL_ATTACH_TOP, 0xFFFFFF);
    oapiSetPanelNeighbours(-1, -1, -1, -1);
    const RECT area = {0, 0, 5, 5};
    oapiRegisterPanelArea(1, area, PANEL_REDRAW_ALWAYS, PANEL_MOUSE_IGNORE, PANEL_MAP_BACKGROUND);
    return true;
}

bool ShuttlePB::clbkPanelMouseEvent(int, int, int, int) {
    return true;
}
bool ShuttlePB::clbkPanelRedrawEvent(int, int, SURFHANDLE) {
    return true;
}
