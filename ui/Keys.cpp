// The station's keyboard commands: one table row per key and modifier class, looked up on
// every buffered key press. Each row names the HUD page on which its result shows, the
// action, and whether the simulator should still see the key. A key whose modifiers match
// no row is left to the simulator untouched.
#include "ui/Keys.h"

#include "cargo/CargoResults.h"
#include "crew/CrewResults.h"
#include "ui/Dialogs.h"

namespace {

// SHIFT and CTRL decide which command a key means; ALT is never looked at. A key held
// with both SHIFT and CTRL means no command at all.
enum class Modifiers { None, Shift, Ctrl, Both };

Modifiers ModifierClass(const char* kstate) {
    if (!kstate) return Modifiers::None;
    const bool shift = KEYDOWN(kstate, OAPI_KEY_LSHIFT) || KEYDOWN(kstate, OAPI_KEY_RSHIFT);
    const bool ctrl = KEYDOWN(kstate, OAPI_KEY_LCONTROL) || KEYDOWN(kstate, OAPI_KEY_RCONTROL);
    if (shift && ctrl) return Modifiers::Both;
    if (shift) return Modifiers::Shift;
    if (ctrl) return Modifiers::Ctrl;
    return Modifiers::None;
}

// Texts that may come back empty or missing from a subsystem are shown as empty.
const char* Shown(const char* text) {
    return text ? text : "";
}

void PostText(StationControls& station, const char* text) {
    station.PostMessage("%s", text);
}

// Crew selection, EVA and transfer.

void PostSelectedMember(StationControls& station) {
    const CrewMemberView member = station.CrewMemberAt(station.SelectedCrewIndex());
    station.PostMessage("%s \"%s\" aged %i Selected for EVA or Transfer, please press \"E\" to EVA",
                        Shown(member.functionCode), Shown(member.name), member.age);
}

// The selection stops at the ends of the roster; it does not wrap around.
void SelectMember(StationControls& station, int step) {
    const int count = station.CrewCount();
    if (count <= 0) {
        PostText(station, "Sorry no one aboard unable to select");
        return;
    }
    const int index = station.SelectedCrewIndex();
    if (step > 0 && index < count - 1) station.SelectCrewIndex(index + 1);
    if (step < 0 && index > 0) station.SelectCrewIndex(index - 1);
    PostSelectedMember(station);
}

void SelectNextMember(StationControls& station) {
    SelectMember(station, +1);
}
void SelectPreviousMember(StationControls& station) {
    SelectMember(station, -1);
}

void EvaOrTransfer(StationControls& station) {
    const EvaResult result = station.EvaCrewMember(station.SelectedCrewIndex());

    using enum EvaResult;
    switch (result) {
    case EvaDone:
        station.PostMessage("EVA OK - %s left the ship", Shown(station.LastEvaCrewName()));
        station.SelectCrewIndex(0);
        break;
    case TransferDone:
        station.PostMessage("Transfer to docked ship Ok - %s transfered",
                            Shown(station.LastEvaCrewName()));
        station.SelectCrewIndex(0);
        break;
    case NoCrewAboard:
        PostText(station, "Error, no one on board, unable to EVA");
        break;
    case AirlockClosed:
        PostText(station, "Error, airlock is closed, unable to EVA");
        break;
    case TargetAirlockClosed:
        PostText(station, "Error, docked ship's airlock is closed, unable to transfer");
        break;
    case TargetFull:
        PostText(station, "Error, docked ship is already full transfer failed");
        break;
    case NoSuchMember:
        PostText(station, "Error, no crew by this name in ship");
        break;
    case TransferWaiting:
        PostText(station, "Error, an earlier transfer is not aboard yet, transfer again shortly");
        break;
    case ExchangeFileError:
        PostText(station,
                 "Error, the crew exchange file in Config cannot be written, unable to EVA");
        break;
    case CrewClassMissing:
        PostText(station,
                 "Error, no crew vessel class file Config\\Vessels\\Vask.cfg, unable to EVA");
        break;
    case TargetIncompatible:
        station.PostMessage("Error, docked ship do not use Vask 1.5, ask author to add it See %s",
                            kDownloadSiteAddress);
        break;
    case CrewSystemError:
        station.PostMessage("Misc error with VASK See %s to install it again",
                            kDownloadSiteAddress);
        break;
    }
}

void ReportSeats(StationControls& station) {
    // Dead members still take a seat.
    const int count = station.CrewCount();
    station.PostMessage("%i souls aboard ISS, %i seats available", count, kStationSeats - count);
}

void AddCrew(StationControls& station) {
    StartAddCrewDialog(station.CrewDialog());
}

// Active dock.

void PreviousDock(StationControls& station) {
    station.ChangeActiveDock(-1);
}
void NextDock(StationControls& station) {
    station.ChangeActiveDock(+1);
}

// Cargo.

void SelectCatalogueCargo(StationControls& station) {
    const char* entry = station.SelectNextCatalogueCargo();
    station.PostMessage("%s - selected", entry ? entry : "none");
}

void AddCatalogueCargo(StationControls& station) {
    PostText(station, station.AddSelectedCargo() ? "Cargo added to ship"
                                                 : "Error: cargo not added (ship full?)");
}

void SelectCargoSlot(StationControls& station, int step) {
    int slot = station.SelectedCargoSlot() + step;
    if (slot < 0) slot = 0;
    if (slot > kStationCargoSlots - 1) slot = kStationCargoSlots - 1;
    station.SelectCargoSlot(slot);
    station.PostMessage("Cargo slot %i selected, ready for grapple/release operations", slot + 1);
}

void SelectPreviousSlot(StationControls& station) {
    SelectCargoSlot(station, -1);
}
void SelectNextSlot(StationControls& station) {
    SelectCargoSlot(station, +1);
}

void Grapple(StationControls& station) {
    PostText(station, station.GrappleCargo(station.SelectedCargoSlot())
                          ? "Cargo grappled"
                          : "Unable to grapple cargo (not in range or slot not empty?)");
}

void Release(StationControls& station) {
    switch (station.ReleaseCargo(station.SelectedCargoSlot())) {
    case CargoReleaseResult::Released:
        PostText(station, "Cargo released");
        break;
    case CargoReleaseResult::NothingReleased:
        PostText(station, "Cargo not released (empty slot?)");
        break;
    case CargoReleaseResult::NoClassFile:
        PostText(station, "Cargo not released: its vessel class file is missing");
        break;
    case CargoReleaseResult::NoClassMesh:
        PostText(station, "Cargo not released: its vessel class mesh cannot be loaded");
        break;
    }
}

// Life support.

void RefillOxygen(StationControls& station) {
    station.RefillOxygen();
}
void RefillFood(StationControls& station) {
    station.RefillFood();
}
void RefillFuel(StationControls& station) {
    station.RefillFuel();
}
void OpenOxygenBox(StationControls& station) {
    OpenConsumptionBox(station, ReserveKind::Oxygen);
}
void OpenFoodBox(StationControls& station) {
    OpenConsumptionBox(station, ReserveKind::Food);
}

struct KeyCommand {
    DWORD key;
    Modifiers modifiers;
    bool setsPage; // false: the page stays as it was
    HudPage page;
    void (*action)(StationControls& station); // null: the key only switches the page
    int result;                               // 1 consumed; 0 the simulator handles the key too
};

constexpr bool kSetsPage = true;
constexpr bool kKeepsPage = false;

const KeyCommand kKeyCommands[] = {
    {OAPI_KEY_E, Modifiers::None, kSetsPage, HudPage::Crew, EvaOrTransfer, 1},
    {OAPI_KEY_1, Modifiers::None, kSetsPage, HudPage::Crew, SelectNextMember, 1},
    {OAPI_KEY_2, Modifiers::None, kSetsPage, HudPage::Crew, SelectPreviousMember, 1},
    {OAPI_KEY_S, Modifiers::None, kSetsPage, HudPage::Crew, ReportSeats, 1},
    {OAPI_KEY_S, Modifiers::Ctrl, kSetsPage, HudPage::Consumables, RefillFuel, 1},
    {OAPI_KEY_SUBTRACT, Modifiers::None, kSetsPage, HudPage::Crew, PreviousDock, 1},
    {OAPI_KEY_ADD, Modifiers::None, kSetsPage, HudPage::Crew, NextDock, 1},
    {OAPI_KEY_M, Modifiers::None, kSetsPage, HudPage::Crew, AddCrew, 1},
    {OAPI_KEY_F5, Modifiers::None, kSetsPage, HudPage::Help, nullptr, 1},
    {OAPI_KEY_F6, Modifiers::None, kSetsPage, HudPage::Crew, nullptr, 1},
    {OAPI_KEY_F7, Modifiers::None, kSetsPage, HudPage::Consumables, nullptr, 1},
    {OAPI_KEY_F8, Modifiers::None, kSetsPage, HudPage::Config, nullptr, 1},
    {OAPI_KEY_9, Modifiers::None, kSetsPage, HudPage::Consumables, SelectCatalogueCargo, 1},
    {OAPI_KEY_9, Modifiers::Shift, kSetsPage, HudPage::Consumables, AddCatalogueCargo, 1},
    {OAPI_KEY_UP, Modifiers::None, kSetsPage, HudPage::Consumables, SelectPreviousSlot, 1},
    {OAPI_KEY_DOWN, Modifiers::None, kSetsPage, HudPage::Consumables, SelectNextSlot, 1},
    {OAPI_KEY_C, Modifiers::None, kSetsPage, HudPage::Consumables, Grapple, 1},
    {OAPI_KEY_C, Modifiers::Shift, kSetsPage, HudPage::Consumables, Release, 1},
    // The consumption boxes leave the key to the simulator's own handling as well.
    {OAPI_KEY_O, Modifiers::Shift, kKeepsPage, HudPage::Help, OpenOxygenBox, 0},
    {OAPI_KEY_O, Modifiers::Ctrl, kSetsPage, HudPage::Consumables, RefillOxygen, 1},
    {OAPI_KEY_F, Modifiers::Shift, kKeepsPage, HudPage::Help, OpenFoodBox, 0},
    {OAPI_KEY_F, Modifiers::Ctrl, kSetsPage, HudPage::Consumables, RefillFood, 1},
    // Second keys for the commands whose key the simulator acts on too (options on F6,
    // the panel mode on F8, the quicksave on Ctrl+S, full thrust on numpad + and -, the
    // panel's shift on the arrows): keys that no release of it binds.
    {OAPI_KEY_6, Modifiers::None, kSetsPage, HudPage::Crew, nullptr, 1},
    {OAPI_KEY_8, Modifiers::None, kSetsPage, HudPage::Config, nullptr, 1},
    {OAPI_KEY_U, Modifiers::Ctrl, kSetsPage, HudPage::Consumables, RefillFuel, 1},
    {OAPI_KEY_3, Modifiers::None, kSetsPage, HudPage::Crew, NextDock, 1},
    {OAPI_KEY_4, Modifiers::None, kSetsPage, HudPage::Crew, PreviousDock, 1},
    {OAPI_KEY_I, Modifiers::None, kSetsPage, HudPage::Consumables, SelectPreviousSlot, 1},
    {OAPI_KEY_K, Modifiers::None, kSetsPage, HudPage::Consumables, SelectNextSlot, 1},
};

constexpr size_t kKeyCommandCount = sizeof kKeyCommands / sizeof kKeyCommands[0];

} // namespace

size_t KeyCommandCount() {
    return kKeyCommandCount;
}

KeyChord KeyCommandChord(size_t row) {
    if (row >= kKeyCommandCount) return KeyChord{};
    const KeyCommand& c = kKeyCommands[row];
    return KeyChord{c.key, c.modifiers == Modifiers::Shift, c.modifiers == Modifiers::Ctrl};
}

bool SameKeyCommand(size_t a, size_t b) {
    if (a >= kKeyCommandCount || b >= kKeyCommandCount) return false;
    const KeyCommand& x = kKeyCommands[a];
    const KeyCommand& y = kKeyCommands[b];
    return x.action == y.action && x.page == y.page && x.setsPage == y.setsPage &&
           x.result == y.result;
}

int ConsumeKey(StationControls& station, DWORD key, bool down, const char* kstate) {
    if (!down) return 0;
    const Modifiers modifiers = ModifierClass(kstate);
    for (const KeyCommand& command : kKeyCommands) {
        if (command.key != key || command.modifiers != modifiers) continue;
        if (command.setsPage) station.SetPage(command.page);
        if (command.action) command.action(station);
        return command.result;
    }
    return 0;
}
