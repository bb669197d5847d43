// A member leaving the station: EVA through the airlock door, or transfer into the
// airlock of the vessel docked at the active port. Either way the member becomes a crew
// vessel of class "Vask", handed his data in an exchange file, and leaves the roster only
// once that vessel exists.
#include "crew/AirlockPoint.h"
#include "crew/CrewIdentity.h"
#include "crew/CrewLine.h"
#include "crew/CrewManager.h"
#include "crew/CrewTransferRecord.h"
#include "crew/CrewVessel.h"
#include "crew/DoorRotation.h"
#include "crew/WaitingTransfers.h"

#include "platform/BoundedText.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kDisplayNameChars = kCrewCodeChars + 1 + kCrewNameChars;
// Room for "." and the number that makes a taken name free.
constexpr size_t kVesselNameBytes = kCrewVesselNameChars + 5;

// Push out of the airlock per radian per second of the station's turn about x and y.
constexpr double kEvaPushPerTurn = 5.0;

// The first of base, base.1 … base.399 that names no object, with every blank of base
// written as "_". False when every one of them is taken: a second vessel of a taken name
// would be the wrong one found by name. The number stands after a "." because a member's
// name holds letters, digits and blanks only: the station he comes back to leaves ".1"
// out of his name, where "1" alone would be taken for part of it.
bool FindFreeVesselName(const char* base, char (&name)[kVesselNameBytes]) {
    char written[kCrewVesselNameChars + 1];
    platform::CopyText(written, sizeof written, base);
    SpacesToUnderscores(written);
    platform::CopyText(name, sizeof name, written);
    if (!oapiGetObjectByName(name)) return true;
    for (int number = 1; number <= kCrewVesselNumbers; ++number) {
        platform::FormatText(name, sizeof name, "%s.%i", written, number);
        if (!oapiGetObjectByName(name)) return true;
    }
    return false;
}

bool IsTransferVesselName(const char* name) {
    return std::strncmp(name, kTransferVesselPrefix, std::strlen(kTransferVesselPrefix)) == 0;
}

// Whether any crew vessel in the simulation is a transfer vessel.
bool AnyTransferVessel() {
    const int count = oapiGetVesselCount();
    for (int i = 0; i < count; ++i) {
        OBJHANDLE handle = oapiGetVesselByIndex(i);
        const VESSEL* vessel = handle ? oapiGetVesselInterface(handle) : nullptr;
        const char* cls = vessel ? vessel->GetClassName() : nullptr;
        if (!cls || std::strncmp(cls, kCrewVesselClass, std::strlen(kCrewVesselClass)) != 0)
            continue;
        char name[kObjectNameChars + 1];
        oapiGetObjectName(handle, name, sizeof name);
        name[kObjectNameChars] = '\0';
        if (IsTransferVesselName(name)) return true;
    }
    return false;
}

// Whether a transfer sent earlier is still on its way, so that sending another now would
// lose a member: the vessel name this transfer needs is taken (the receiver knows only
// that name, not a numbered one), or the exchange file holds a record whose sender waits
// for it or whose vessel has not been taken aboard yet, which a new record would
// overwrite. A record that names no vessel waits while any transfer vessel is outside.
bool EarlierTransferWaiting(const char* vesselName) {
    char name[kVesselNameBytes];
    platform::CopyText(name, sizeof name, vesselName);
    if (oapiGetObjectByName(name)) return true;
    CrewTransferRecord waiting;
    if (!ReadTransferRecord(kTransferExchangeFile, waiting)) return false;
    // A sender of this module still waits for it, even with its vessel gone: he takes his
    // member back by it.
    if (WaitingTransfers::Waits(waiting)) return true;
    if (IsTransferVesselName(waiting.mesh)) return oapiGetObjectByName(waiting.mesh) != nullptr;
    return AnyTransferVessel();
}

// How the docked vessel's airlock points stand for a transfer.
enum class DockedAirlock { Open, AllClosed, None };

// The first open airlock point of the docked vessel, in index order, and the centre of
// its box in the vessel's frame.
DockedAirlock FindOpenAirlock(const VESSEL& target, VECTOR3& centre) {
    bool closedSeen = false;
    const DWORD points = target.AttachmentCount(false);
    for (DWORD i = 0; i < points; ++i) {
        ATTACHMENTHANDLE point = target.GetAttachmentHandle(false, i);
        if (!IsAirlockPoint(&target, point)) continue;
        VECTOR3 boxLow{}, boxHigh{}, flags{};
        target.GetAttachmentParams(point, boxLow, boxHigh, flags);
        if (flags.x == 0) {
            closedSeen = true;
            continue;
        }
        // The point holds the box as xMin, xMax, yMin | yMax, zMin, zMax.
        centre =
            _V((boxLow.x + boxLow.y) / 2, (boxLow.z + boxHigh.x) / 2, (boxHigh.y + boxHigh.z) / 2);
        return DockedAirlock::Open;
    }
    return closedSeen ? DockedAirlock::AllClosed : DockedAirlock::None;
}

// Where a crew vessel starts, beside the vessel its member leaves.
struct CrewVesselStart {
    VESSELSTATUS status;
    MATRIX3 leftRotation; // of the vessel the member leaves
};

// The left vessel's status, moved to a point of its frame, in free flight: full fuel,
// engines off, and the spin the vessel's own, never a landed record's height.
CrewVesselStart StartBeside(const VESSEL& left, const VECTOR3& localPosition) {
    CrewVesselStart start;
    left.GetStatus(start.status);
    start.status.fuel = 1.0;
    start.status.eng_main = 0;
    start.status.eng_hovr = 0;
    start.status.status = 0;
    left.GetAngularVel(start.status.vrot);
    left.GetRotationMatrix(start.leftRotation);
    left.Local2Rel(localPosition, start.status.rpos);
    return start;
}

} // namespace

OBJHANDLE CrewManager::DockedAtActivePort() const {
    const VESSEL* station = airlock_.station;
    const int dock = activeDock_;
    if (!station || dock < 0 || static_cast<unsigned>(dock) >= station->DockCount()) return nullptr;
    DOCKHANDLE handle = station->GetDockHandle(static_cast<unsigned>(dock));
    return handle ? station->GetDockStatus(handle) : nullptr;
}

int CrewManager::GetDockedFreeSeats(int dock) const {
    const VESSEL* station = airlock_.station;
    if (!station || !airlock_.point || dock < 0) return -1;
    DOCKHANDLE handle = station->GetDockHandle(static_cast<unsigned>(dock));
    OBJHANDLE docked = handle ? station->GetDockStatus(handle) : nullptr;
    const VESSEL* target = docked ? oapiGetVesselInterface(docked) : nullptr;
    if (!target) return -1;
    const DWORD points = target->AttachmentCount(false);
    for (DWORD i = 0; i < points; ++i) {
        ATTACHMENTHANDLE point = target->GetAttachmentHandle(false, i);
        if (!IsAirlockPoint(target, point)) continue;
        VECTOR3 position{}, direction{}, rotation{};
        target->GetAttachmentParams(point, position, direction, rotation);
        return CutToInt(rotation.z);
    }
    return -1;
}

EvaResult CrewManager::EvaCrewMember(const char* name) {
    // Emptied first, so that every refusal leaves it empty.
    lastEvaName_[0] = '\0';
    if (!Ready()) return EvaResult::CrewSystemError;
    if (!name || platform::BoundedLength(name, kCrewNameQueryLimit) >= kCrewNameQueryLimit)
        return EvaResult::NoSuchMember;
    return LeaveStation(name, -1);
}

EvaResult CrewManager::EvaCrewMemberAt(int index) {
    lastEvaName_[0] = '\0';
    if (!Ready()) return EvaResult::CrewSystemError;
    return LeaveStation(nullptr, index);
}

EvaResult CrewManager::LeaveStation(const char* name, int index) {
    if (memberCount_ <= 0) return EvaResult::NoCrewAboard;
    if (!airlockOpen_) return EvaResult::AirlockClosed;

    // The docked vessel's seats are checked before the member is looked for.
    if (DockedAtActivePort()) {
        const int freeSeats = GetDockedFreeSeats(activeDock_);
        if (freeSeats == 0) return EvaResult::TargetFull;
        if (freeSeats < 0) return EvaResult::TargetIncompatible;
    }

    // By index the member is the one chosen, even beside a namesake.
    const CrewMember* member = name                                 ? FindByName(name)
                               : index >= 0 && index < memberCount_ ? &members_[index]
                                                                    : nullptr;
    if (!member) return EvaResult::NoSuchMember;
    const int memberIndex = static_cast<int>(member - members_);

    char displayName[kDisplayNameChars + 1];
    MakeDisplayName(*member, displayName, sizeof displayName);

    const SpawnResult spawned =
        SpawnCrewVessel(displayName, member->age, auxValue_, member->pulse,
                        static_cast<int>(member->weight), SelectCrewMesh(member->functionCode));
    switch (spawned) {
    case SpawnResult::Eva:
    case SpawnResult::Transfer: {
        // The member record goes with the removal; keep it first.
        const CrewMember leaving = members_[memberIndex];
        RemoveCrewMemberAt(memberIndex);
        platform::CopyText(lastEvaName_, sizeof lastEvaName_, leaving.name);
        if (spawned == SpawnResult::Eva) return EvaResult::EvaDone;
        // The sender keeps the member until someone takes him aboard.
        BeginPendingTransfer(leaving, spawnedName_);
        return EvaResult::TransferDone;
    }
    case SpawnResult::TargetClosed:
        return EvaResult::TargetAirlockClosed;
    case SpawnResult::NoTargetPoint:
        return EvaResult::TargetIncompatible;
    case SpawnResult::TransferWaiting:
        return EvaResult::TransferWaiting;
    case SpawnResult::FileNotWritten:
        return EvaResult::ExchangeFileError;
    case SpawnResult::NoClassFile:
        return EvaResult::CrewClassMissing;
    case SpawnResult::NotCreated:
    case SpawnResult::NoInterface:
    case SpawnResult::NoTransferInterface:
        break;
    }
    // No crew vessel exists, so the member stays aboard.
    return EvaResult::CrewSystemError;
}

SpawnResult CrewManager::SpawnCrewVessel(const char* displayName, int age, int auxValue, int pulse,
                                         int weight, const char* mesh) {
    spawnedName_[0] = '\0';
    if (!airlock_.station) return SpawnResult::NoInterface;
    if (!CrewClassFileExists()) return SpawnResult::NoClassFile;

    CrewTransferRecord record = MakeCrewVesselRecord(displayName, age, pulse, auxValue, weight);
    OBJHANDLE docked = DockedAtActivePort();
    return docked ? SpawnTransferVessel(docked, record) : SpawnEvaVessel(displayName, mesh, record);
}

SpawnResult CrewManager::SpawnEvaVessel(const char* displayName, const char* mesh,
                                        CrewTransferRecord& record) {
    const VESSEL& station = *airlock_.station;
    CrewVesselStart start = StartBeside(station, doorPosition_);
    // A turning station throws the member out along its +z axis.
    const VECTOR3& turn = start.status.vrot;
    const double push = (std::fabs(turn.x) + std::fabs(turn.y)) * kEvaPushPerTurn;
    VECTOR3 pushGlobal{};
    station.GlobalRot(_V(0, 0, push), pushGlobal);
    start.status.rvel = start.status.rvel + pushGlobal;

    char baseName[kCrewVesselNameChars + 1];
    platform::FormatText(baseName, sizeof baseName, "%s%s", kEvaVesselPrefix,
                         displayName ? displayName : "");
    // The name is settled before anything is written, so that a refusal leaves no trace.
    char vesselName[kVesselNameBytes];
    if (!FindFreeVesselName(baseName, vesselName)) return SpawnResult::NotCreated;
    platform::CopyText(record.mesh, sizeof record.mesh, mesh, kTransferTextChars);
    // Without its record the crew vessel would not know whom it carries: the member
    // stays aboard.
    if (!WriteTransferRecord(kEvaExchangeFile, record)) return SpawnResult::FileNotWritten;

    return CreateCrewVessel(vesselName, start.status, start.leftRotation) ? SpawnResult::Eva
                                                                          : SpawnResult::NotCreated;
}

SpawnResult CrewManager::SpawnTransferVessel(OBJHANDLE docked, CrewTransferRecord& record) {
    const VESSEL* target = oapiGetVesselInterface(docked);
    if (!target) return SpawnResult::NoInterface;
    VECTOR3 airlockCentre{};
    switch (FindOpenAirlock(*target, airlockCentre)) {
    case DockedAirlock::None:
        return SpawnResult::NoTargetPoint;
    case DockedAirlock::AllClosed:
        return SpawnResult::TargetClosed;
    case DockedAirlock::Open:
        break;
    }
    const CrewVesselStart start = StartBeside(*target, airlockCentre);

    char baseName[kCrewVesselNameChars + 1];
    MakeTransferVesselName(target->GetName(), baseName, sizeof baseName);
    // This station keeps one member in transfer at a time, until it has seen him aboard
    // elsewhere or back; it knows as soon as his receiver has taken him.
    SettleBeforeSending();
    if (pending_.active || EarlierTransferWaiting(baseName)) return SpawnResult::TransferWaiting;
    // The name is settled before anything is written, so that a refusal leaves no trace.
    char vesselName[kVesselNameBytes];
    if (!FindFreeVesselName(baseName, vesselName)) return SpawnResult::NotCreated;
    NoteArrivalsElsewhere();
    // The transfer record names the vessel it belongs to, in the field that carries the
    // mesh of an EVA record, so that the receiver never takes another vessel's member.
    platform::CopyText(record.mesh, sizeof record.mesh, vesselName, kTransferTextChars);
    if (!WriteTransferRecord(kTransferExchangeFile, record)) return SpawnResult::FileNotWritten;

    OBJHANDLE created = CreateCrewVessel(vesselName, start.status, start.leftRotation);
    VESSEL* crewVessel = created ? oapiGetVesselInterface(created) : nullptr;
    if (!crewVessel) return SpawnResult::NoTransferInterface;
    // The receiver compares the member on this point with the record.
    crewVessel->CreateAttachment(true, _V(record.age, record.pulse, record.weight), _V(0, 0, 0),
                                 _V(0, 0, 0), kCrewDataPointId, false);
    return SpawnResult::Transfer;
}

OBJHANDLE CrewManager::CreateCrewVessel(const char* name, const VESSELSTATUS& status,
                                        const MATRIX3& leftRotation) {
    OBJHANDLE created = oapiCreateVessel(name, kCrewVesselClass, status);
    if (!created) return nullptr;
    platform::CopyText(spawnedName_, sizeof spawnedName_, name);
    ApplyDoorRotation(doorRotation_, leftRotation, created);
    return created;
}
