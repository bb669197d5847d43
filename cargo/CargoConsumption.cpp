// Using up cargo by its content: mass is taken from the closest matching cargo vessel in
// grapple range first, then from the first matching cargo aboard; a cargo used up ends
// (its vessel is deleted, or it leaves its slot).
#include "cargo/CargoManager.h"
#include "platform/DeletedVessels.h"

namespace {

// A request is served once the mass taken is within this much of it; a request of this
// size or less takes nothing.
constexpr double kConsumeToleranceKg = 45.0;
constexpr double kNothingTaken = -1.0;

bool HasWord(const char* content) {
    return content && content[0] != '\0';
}

} // namespace

double CargoManager::TakeFromClosestCargo(const char* content, double amountKg) {
    if (!systemPresent_ || !HasStation() || !HasWord(content) || !(amountKg > 0.0))
        return kNothingTaken;

    SyncEmptyMass();

    // Cargo floating nearby: its own mass falls, the station's does not change.
    CargoCandidate candidate;
    if (FindClosestCargo(&candidate, content)) {
        const double massKg = candidate.mass;
        if (amountKg < massKg) {
            // The lower mass must reach the next save through this station's block, or a
            // reload would fill the vessel again; a vessel that cannot be remembered keeps
            // its mass and the request ends here.
            if (!usedVessels_.Note(candidate.handle)) return kNothingTaken;
            usedVessels_.NoteInOthers(candidate.handle);
            candidate.vessel->SetEmptyMass(massKg - amountKg);
            return amountKg;
        }
        // A vessel that could not be remembered as deleted would be found and taken again
        // before it leaves: it stays, and the request ends here, served as far as it was.
        if (!platform::HasRoomForDeletedVessel()) return kNothingTaken;
        usedVessels_.Forget(candidate.handle);
        oapiDeleteVessel(candidate.handle);
        platform::NoteDeletedVessel(candidate.handle);
        return massKg;
    }

    int slot = -1;
    for (int k = 0; k < kCargoSlots && slot == -1; ++k) {
        const CargoSlot& cargoSlot = slots_[k];
        if (cargoSlot.declared == 1 && cargoSlot.occupied == 1 && cargoSlot.mass > 0.0 &&
            FindTextNoCase(cargoSlot.description, content))
            slot = k;
    }
    if (slot == -1) return kNothingTaken;

    CargoSlot& cargoSlot = slots_[slot];
    double takenKg = amountKg;
    if (amountKg < cargoSlot.mass) {
        cargoSlot.mass -= amountKg;
        RecountCargo();
    } else {
        takenKg = cargoSlot.mass;
        EmptySlot(slot);
    }
    UpdateStationMass();
    return takenKg;
}

double CargoManager::ConsumeCargo(const char* content, double amountKg) {
    if (!systemPresent_ || !HasStation() || !HasWord(content)) return kNothingTaken;
    if (baseEmptyMass_ < 0.0) baseEmptyMass_ = vessel_->GetEmptyMass();

    // Each pass takes from one cargo; what was taken before a failure is kept.
    double totalKg = 0.0;
    while (totalKg < amountKg - kConsumeToleranceKg) {
        const double takenKg = TakeFromClosestCargo(content, amountKg - totalKg);
        if (takenKg <= kNothingTaken) break;
        totalKg += takenKg;
    }
    return totalKg != 0.0 ? totalKg : kNothingTaken;
}

double CargoManager::ConsumeFuelCargo(double amountKg) {
    if (!systemPresent_) return kNothingTaken;
    return ConsumeCargo("fuel", amountKg);
}

double CargoManager::ConsumeOxygenCargo(double amountKg) {
    if (!systemPresent_) return kNothingTaken;
    return ConsumeCargo("oxygen", amountKg);
}
