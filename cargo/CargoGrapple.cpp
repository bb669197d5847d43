// Taking a cargo vessel floating near the station aboard: the search for the closest
// eligible cargo vessel (also used, with a content filter, to drain cargo where it
// floats) and the grapple that loads its cargo file into a slot and deletes the vessel.
#include "cargo/CargoFiles.h"
#include "cargo/CargoManager.h"
#include "platform/DeletedVessels.h"

#include <cstring>

namespace {

// Farther than any grapple range, so the first vessel in range is always closer.
constexpr double kNoCandidateDistance = 10000.0;

// Bits a cargo vessel's module reports through its attitude-control mode: the first says
// that it reports its state at all, the second, together with it, that it refuses to be
// taken.
constexpr DWORD kCargoReportsState = 0x10;
constexpr DWORD kCargoRefusesGrapple = 0x08;

struct ParentPoints {
    bool attached;
    bool marked;
};

ParentPoints ExamineParentPoints(VESSEL* vessel) {
    ParentPoints points = {false, false};
    const DWORD count = vessel->AttachmentCount(true);
    for (DWORD k = 0; k < count; ++k) {
        ATTACHMENTHANDLE point = vessel->GetAttachmentHandle(true, k);
        if (!point) continue;
        if (vessel->GetAttachmentStatus(point)) points.attached = true;
        const char* id = vessel->GetAttachmentId(point);
        if (id && std::strcmp(id, kCargoMarkerId) == 0) points.marked = true;
    }
    return points;
}

bool RefusesGrapple(VESSEL* vessel) {
    const DWORD mode = vessel->GetADCtrlMode();
    return (mode & kCargoReportsState) && (mode & kCargoRefusesGrapple);
}

// A refused load keeps its code: the grapple's codes share the numbers of the load's.
CargoGrappleResult GrappleResultOf(CargoLoadResult load) {
    switch (load) {
    case CargoLoadResult::Loaded:
        return CargoGrappleResult::Grappled;
    case CargoLoadResult::NotLoaded:
        return CargoGrappleResult::NothingInRange;
    case CargoLoadResult::BadMass:
        return CargoGrappleResult::BadMass;
    case CargoLoadResult::Incomplete:
        return CargoGrappleResult::Refused;
    }
    return CargoGrappleResult::Refused;
}

} // namespace

OBJHANDLE CargoManager::FindClosestCargo(CargoCandidate* candidate, const char* filter) {
    if (!candidate || !systemPresent_) return nullptr;
    *candidate = CargoCandidate{};
    if (!HasStation()) return nullptr;

    double bestDistance = kNoCandidateDistance;
    OBJHANDLE found = nullptr;
    VECTOR3 stationGlobal;
    oapiGetGlobalPos(station_, &stationGlobal);

    // The count is read again after every vessel, so the pass stays within the list
    // whatever the vessels do meanwhile.
    for (int i = 0; i < static_cast<int>(oapiGetVesselCount()); ++i) {
        OBJHANDLE handle = oapiGetVesselByIndex(i);
        if (!handle || handle == station_) continue;
        VESSEL* vessel = oapiGetVesselInterface(handle);
        if (!vessel) continue;
        // Most vessels hang on nothing: they are passed over before anything else is
        // asked, which is needed only for the vessels that might be cargo. All are plain
        // questions, so the order changes nothing else.
        if (vessel->AttachmentCount(true) == 0) continue;
        // A vessel taken aboard or used up this frame is still listed until the frame ends.
        if (platform::IsDeletedVessel(handle)) continue;
        const char* className = vessel->GetClassName();
        if (!className) continue;

        const ParentPoints points = ExamineParentPoints(vessel);
        if (points.attached || !points.marked) continue;

        VECTOR3 vesselGlobal;
        oapiGetGlobalPos(handle, &vesselGlobal);
        VECTOR3 stationLocal, vesselLocal;
        vessel_->Global2Local(stationGlobal, stationLocal);
        vessel_->Global2Local(vesselGlobal, vesselLocal);
        const double distance = length(vesselLocal - stationLocal);
        // An equal distance replaces the best, so a tie goes to the higher index.
        if (distance > grappleRange_ || distance > bestDistance) continue;

        if (RefusesGrapple(vessel)) continue;
        // The class file is read last, only for vessels that passed the cheaper tests.
        if (filter && filter[0] != '\0' && !ClassDescriptionContains(className, filter)) continue;

        bestDistance = distance;
        candidate->distance = distance;
        candidate->mass = vessel->GetMass();
        candidate->className = className;
        candidate->handle = handle;
        candidate->vessel = vessel;
        found = handle;
    }
    return found;
}

CargoGrappleResult CargoManager::GrappleCargo(int slot) {
    if (!systemPresent_) return CargoGrappleResult::Refused;
    if (slot < -1 || slot >= kCargoSlots || !HasStation()) return CargoGrappleResult::Refused;
    if (slot == -1) {
        slot = FirstFreeUsableSlot();
        if (slot == -1) return CargoGrappleResult::NoFreeSlot;
    }
    const CargoSlot& cargoSlot = slots_[slot];
    if (!cargoSlot.declared) return CargoGrappleResult::Refused;
    if (cargoSlot.occupied) return CargoGrappleResult::SlotOccupied;
    if (cargoSlot.usable == 0) return CargoGrappleResult::SlotNotUsable;

    // Only the closest cargo is tried: if it cannot be loaded the grapple fails.
    CargoCandidate candidate;
    if (!FindClosestCargo(&candidate, nullptr)) return CargoGrappleResult::NothingInRange;
    // The vessel's own mass comes aboard (below). A vessel heavier than any cargo may be,
    // with its tanks or by another mass in its class file, would hold its slot at a mass
    // that the next load refuses, and the cargo would be lost; it stays outside.
    if (!(candidate.mass >= 0.0 && candidate.mass <= kCargoMaxMassKg))
        return CargoGrappleResult::BadMass;
    // Its vessel must be remembered as deleted until it leaves, or it would be taken twice.
    if (!platform::HasRoomForDeletedVessel()) return CargoGrappleResult::NothingInRange;

    const CargoLoadResult result = LoadCargoIntoSlot(candidate.className, slot);
    if (result != CargoLoadResult::Loaded) return GrappleResultOf(result);

    oapiDeleteVessel(candidate.handle);
    platform::NoteDeletedVessel(candidate.handle);
    // A cargo that lost mass while it floated comes aboard with what is left of it.
    if (candidate.mass != slots_[slot].mass) {
        slots_[slot].mass = candidate.mass;
        RecountCargo();
        UpdateStationMass();
    }
    return CargoGrappleResult::Grappled;
}
