// Start-up of a station's crew system and its airlock settings: the check for the crew
// vessel module, the first station's identity table, the roster's defaults, and the
// airlock box, door and docking port that the station chooses.
#include "crew/CrewIdentity.h"
#include "crew/CrewManager.h"
#include "crew/CrewVessel.h"
#include "crew/InboundCandidates.h"

CrewStartResult CrewManager::InitCrewManager(OBJHANDLE station) {
    if (!station) return CrewStartResult::NoStation;
    startupDone_ = false;
    // Every station keeps an airlock record and an inbound scan of its own, so any number
    // of stations stay independent of each other.
    airlock_.Reset(station);
    inbound_.Reset(oapiRand());
    activeDock_ = 0;
    // A station starting may be the first of a new simulation, whose vessels the list of
    // crew vessels does not know.
    InboundCandidates::Forget();
    if (CheckCrewModule() != CrewStartResult::Started) return CrewStartResult::ModuleMissing;
    VESSEL* vessel = oapiGetVesselInterface(station);
    if (!vessel) return CrewStartResult::NoStation;
    airlock_.station = vessel;

    // The identity table is shared by every station of the loaded module and is built by
    // the first station that starts; stations that fail to start leave it to the next.
    EnsureIdentityTable();

    ClearRoster();
    maxSeats_ = kDefaultSeats;
    airlockOpen_ = true;
    loadPending_ = true;
    auxValue_ = kCrewAuxValue;
    doorPosition_ = _V(0, 0, 3);
    doorRotation_ = _V(0, 0, 0);
    lastEvaName_[0] = '\0';
    lastEnteredName_[0] = '\0';
    lastEnteredIndex_ = -1;
    airlockDefined_ = false;
    // The point does not exist yet; it shows these once the airlock is defined.
    PublishSeats();

    startupDone_ = true;
    return CrewStartResult::Started;
}

int CrewManager::DefineAirlock(int open, float xMin, float xMax, float yMin, float yMax, float zMin,
                               float zMax) {
    if (xMax < xMin || yMax < yMin || zMax < zMin) return 0;
    if (open != 0 && open != 1) return 0;
    if (!airlock_.station) return 0;

    airlock_.open = open == 1;
    airlock_.xMin = xMin;
    airlock_.xMax = xMax;
    airlock_.yMin = yMin;
    airlock_.yMax = yMax;
    airlock_.zMin = zMin;
    airlock_.zMax = zMax;
    airlock_.WritePoint();

    airlockDefined_ = true;
    airlockOpen_ = open == 1;
    airlock_.PublishFreeSeats(maxSeats_ - memberCount_);
    return 1;
}

int CrewManager::SetAirlockDoor(const VECTOR3& position, const VECTOR3& rotation) {
    if (!Ready()) return 0;
    doorPosition_ = position;
    doorRotation_ = rotation;
    return 1;
}

int CrewManager::SetActiveDock(int dock) {
    if (!Ready()) return 0;
    activeDock_ = dock;
    return 1;
}
