// The station's life cycle: the physical model, the start of every subsystem in a fixed
// order, the per-step dispatch and the small callbacks no subsystem owns.
#include "station/ShuttlePB.h"

#include "platform/Bitmap.h"
#include "platform/BoundedText.h"
#include "platform/Modules.h"
#include "ui/Dialogs.h"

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
    : VESSEL3(hVessel, flightmodel), helpText_{}, cargoLines_{}, messageLine_{}, crewLines_{} {}

ShuttlePB::~ShuttlePB() {
    ForgetStationBoxes(*this);
}

void ShuttlePB::clbkSetClassCaps(FILEHANDLE cfg) {
    SetSize(kStationSize);
    SetEmptyMass(kStationEmptyMass);
    SetCrossSections(_V(897.2, 3641.3, 610.8));

    for (int i = 0; i < kMaxDockPorts; ++i)
        dockIndex_[i] = i;
    // Before the crew system starts with the first port's airlock.
    classPorts_.Read(cfg);
    activeDock_ = 0;
    airlockDoorState_ = 1;
    selectedCrewIndex_ = 0;

    InitStation();

    const unsigned int mesh = AddMesh("Korvane_ISS");
    SetMeshVisibilityMode(mesh, kStationMeshVisibility);
}

void ShuttlePB::InitStation() {
    oxygen_.Start();
    food_.Start();
    lastStepLength_ = 0;

    saveVars_.ClearVariables();
    saveVars_.RegisterDouble("O2_TANK", oxygen_.LevelVariable());
    saveVars_.RegisterDouble("FOOD_TANK", food_.LevelVariable());
    saveVars_.RegisterDouble("CFG_MONTH_O2", oxygen_.MonthsVariable());
    saveVars_.RegisterDouble("CFG_MONTH_FOOD", food_.MonthsVariable());

    cargo_.Init(GetHandle());
    for (int slot = 0; slot < kStationCargoSlots; ++slot)
        cargo_.DeclareCargoSlot(slot, kCargoSlotGeometry[slot].position,
                                kCargoSlotGeometry[slot].rotation);
    cargo_.SetReleaseSpeed(kReleaseSpeed);
    selectedCargoSlot_ = 0;

    crew_.InitCrewManager(GetHandle());
    ApplyDockPort(0);
    crew_.SetMaxSeats(kStationSeats);

    livingCrewCount_ = 0;
    RebuildCrewLines();

    messageLine_[0] = '\0';
    PostMessage("Welcome in VASK & ZOLB ISS");

    addCrewDialog_ = AddCrewDialog{};
    keptCrewLines_.Clear();
    keptCargoLines_.Clear();
    hudPage_ = HudPage::Help;
    LoadHelpText(kHelpTextPath);
    RebuildCargoLines();
}

void ShuttlePB::clbkPostCreation() {
    // The simulator reads the class file's dock list only after clbkSetClassCaps: an
    // airlock or camera made from a dock is set up once the docks are there.
    if (!classPorts_.Given(activeDock_)) ApplyDockPort(activeDock_);
    sounds_.Connect(GetHandle());
    cargo_.ApplyUsedCargoVessels();
}

void ShuttlePB::clbkPreStep(double, double, double) {
    // Before any station's first scan, which comes after every vessel's PreStep; not at
    // the load, so that a scenario loaded only to be read (as the check does) changes no
    // file.
    crew_.RestorePendingRecord();
    cargo_.BeginStep();
}

void ShuttlePB::clbkFocusChanged(bool, OBJHANDLE, OBJHANDLE) {}

namespace {

// The message of a member who came aboard.
void PostCrewAboard(ShuttlePB& station, InboundResult inbound) {
    // By his place in the roster: a namesake aboard has another age and function.
    const CrewManager& crew = station.Crew();
    const int index = crew.GetLastEnteredCrewIndex();
    station.PostMessage(inbound == InboundResult::Entered
                            ? "%s \"%s\" aged %i entered into our ship"
                            : "%s \"%s\" aged %i was transfered to our ship",
                        crew.GetCrewFunctionByIndex(index), crew.GetLastEnteredCrewName(),
                        crew.GetCrewAgeByIndex(index));
    station.RebuildCrewLines();
}

// A transfer vessel for this station whose record is gone (a scenario loaded again after
// its member came aboard once) or overwritten stays outside with what it carries.
void PostTransferUnread(ShuttlePB& station) {
    station.PostMessage("Transfer vessel %s has no transfer record: it stays outside",
                        station.Crew().GetUnreadTransferName());
}

// A member whom nobody took aboard in his transfer is back.
void PostTransferReturned(ShuttlePB& station) {
    station.PostMessage("Transfer failed - nobody took %s aboard, he is back in our ship",
                        station.Crew().GetLastReturnedCrewName());
    station.RebuildCrewLines();
}

} // namespace

void ShuttlePB::clbkPostStep(double simt, double simdt, double) {
    lastStepLength_ = simdt;
    StepLifeSupport(simt, simdt);
    // What a steady step need not look at is skipped at one test each: an idle dialog,
    // cargo notices that have ended.
    if (addCrewDialog_.state != DialogIdle) ContinueAddCrewDialog(*this, addCrewDialog_);

    const InboundResult inbound = crew_.ProcessInboundCrew();
    if (inbound == InboundResult::Entered || inbound == InboundResult::Transferred)
        PostCrewAboard(*this, inbound);
    if (inbound == InboundResult::TransferUnread) PostTransferUnread(*this);
    if (crew_.AdvancePendingTransfer(simdt) == PendingResult::Returned) PostTransferReturned(*this);

    CheckCrash();
    if (cargo_.HasCargoNotices()) cargo_.ShowCargoNotices(kStationAddonName, kDownloadSiteAddress);
}

void ShuttlePB::clbkVisualCreated(VISHANDLE vis, int) {
    cargo_.CargoVisualCreated(vis);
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
    // The area is redrawn only when asked for; it shows nothing of its own.
    oapiRegisterPanelArea(1, area, PANEL_REDRAW_USER, PANEL_MOUSE_IGNORE, PANEL_MAP_BACKGROUND);
    return true;
}

bool ShuttlePB::clbkPanelMouseEvent(int, int, int, int) {
    return true;
}
bool ShuttlePB::clbkPanelRedrawEvent(int, int, SURFHANDLE) {
    return true;
}
