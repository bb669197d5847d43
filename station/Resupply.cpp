// Refilling the oxygen and food reserves and the propellant tank by consuming cargo that
// holds them, nearby cargo vessels first and then cargo aboard; emptied food cargo
// leaves trash cargo behind.
#include "station/ShuttlePB.h"

#include "platform/BoundedText.h"

namespace {

// A reserve or tank missing less than this is treated as full.
constexpr double kMinimumRefillKg = 20.0;
constexpr const char* kTrashCargo = "CargoSpaceTrashR34.cfg";
// Food cargo used up aboard leaves one trash cargo per one and a half items, at least
// one and at most this many.
constexpr double kEmptiedItemsPerTrash = 1.5;
constexpr int kMaxTrashCargo = 8;

int TrashCargoFor(int emptiedItems) {
    const int trash = static_cast<int>(emptiedItems / kEmptiedItemsPerTrash);
    return trash < 1 ? 1 : (trash > kMaxTrashCargo ? kMaxTrashCargo : trash);
}

} // namespace

void ShuttlePB::RefillOxygen() {
    const double missing = oxygen_.MissingKg();
    if (missing < kMinimumRefillKg) {
        PostMessage("Oxygen tanks almost full");
        return;
    }
    const double taken = cargo_.ConsumeOxygenCargo(missing);
    if (taken < 0) {
        PostMessage("no oxygen cargo found aboard or in vincinity");
        return;
    }
    oxygen_.AddPercent(taken / kReserveKgPerPercent);
    PostMessage("%.2fkg of oxygen added to ISS tank", taken);
    RebuildCargoLines();
}

void ShuttlePB::RefillFood() {
    const int before = cargo_.GetCargoCount();
    const double missing = food_.MissingKg();
    if (missing < kMinimumRefillKg) {
        PostMessage("Food reserve almost full");
        return;
    }
    const double taken = cargo_.ConsumeCargo("food", missing);
    if (taken < 0) {
        PostMessage("no food cargo found aboard or in vincinity");
        return;
    }
    food_.AddPercent(taken / kReserveKgPerPercent);

    const int after = cargo_.GetCargoCount();
    if (after < before) {
        // Food taken from cargo floating outside leaves its trash out there.
        const int trash = TrashCargoFor(before - after);
        for (int i = 0; i < trash; ++i)
            cargo_.AddCargo(kTrashCargo, -1); // a full ship simply keeps less trash
        PostMessage("%.2fkg of food added to ISS reserve (%i trash cargo produced, "
                    "deorbit them please)",
                    taken, trash);
    } else {
        PostMessage("%.2fkg of food added to ISS reserve", taken);
    }
    RebuildCargoLines();
}

void ShuttlePB::RefillFuel() {
    PROPELLANT_HANDLE tank = GetPropellantHandleByIndex(0);
    if (!tank) {
        PostMessage("ERROR NO PROPELLANT HANDLE");
        return;
    }
    const double current = GetPropellantMass(tank);
    const double missing = GetPropellantMaxMass(tank) - current;
    if (missing < kMinimumRefillKg) {
        PostMessage("Fuel tanks almost full");
        return;
    }
    const double taken = cargo_.ConsumeFuelCargo(missing);
    if (taken < 0) {
        PostMessage("no fuel cargo found aboard or in vincinity");
        return;
    }
    SetPropellantMass(tank, current + taken);
    PostMessage("%.2fkg of fuel added to RCS tank", taken);
    RebuildCargoLines();
}
