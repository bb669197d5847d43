// A member leaving the station: EVA through the airlock door, or transfer into the
// airlock of the vessel docked at the active port. Either way the member becomes a crew
// vessel of class "Vask", handed his data in an exchange file, and leaves the roster only
// once that vessel exists.
#include "crew/CrewIdentity.h"
#include "crew/CrewManager.h"
#include "crew/CrewTransferRecord.h"

#include "platform/BoundedText.h"

#include "platform/Paths.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kDisplayNameChars = kCrewCodeChars + 1 + kCrewNameChars;
// Room for "." and the number that makes a taken name free.
constexpr size_t kVesselNameBytes = kCrewVesselNameChars + 5;

// Push out of the airlock per radian per second of the station's turn about x and y.
constexpr double kEvaPushPerTurn = 5.0;

// Points a docked vessel publishes for the crew scheme: child points with the airlock
// id. The rotation holds the open flag (x) and the free seats (z).
bool IsAirlockPoint(const VESSEL* vessel, ATTACHMENTHANDLE point) {
    const char* id = point ? vessel->GetAttachmentId(point) : nullptr;
    return id && std::strcmp(id, kAirlockPointId) == 0;
}

int SentValue(int value, int max, int replacement) {
    return value < 0 || value > max ? replacement : value;
}

// The first of base, base.1 … base.399 that names no object. False when every one of
// them is taken: a second vessel of a taken name would be the wrong one found by name.
// The number stands after a "." because a member's name holds letters, digits and blanks
// only: the station he comes back to leaves ".1" out of his name, where "1" alone would
// be taken for part of it.
bool FindFreeVesselName(const char* base, char (&name)[kVesselNameBytes]) {
    platform::CopyText(name, sizeof name, base);
    if (!oapiGetObjectByName(name)) return true;
    for (int number = 1; number <= kCrewVesselNumbers; ++number) {
        platform::FormatText(name, sizeof name, "%s.%i", base, number);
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
// that name, not a numbered one), or the exchange file holds a record whose vessel has
// not been taken aboard yet, which a new record would overwrite. A record that names no
// vessel waits while any transfer vessel is outside.
bool EarlierTransferWaiting(const char* vesselName) {
    char name[kVesselNameBytes];
    platform::CopyText(name, sizeof name, vesselName);
    if (oapiGetObjectByName(name)) return true;
    CrewTransferRecord waiting;
    if (!ReadTransferRecord(kTransferExchangeFile, waiting)) return false;
    if (IsTransferVesselName(waiting.mesh)) return oapiGetObjectByName(waiting.mesh) != nullptr;
    return AnyTransferVessel();
}

} // namespace

int SentAge(int age) {
    return SentValue(age, kSentAgeMax, kSentAgeDefault);
}
int SentPulse(int pulse) {
    return SentValue(pulse, kSentPulseMax, kSentPulseDefault);
}
int SentAuxValue(int auxValue) {
    return SentValue(auxValue, kSentAuxMax, kSentAuxDefault);
}

bool CrewClassFileExists() {
    for (const char* path : kCrewClassFiles)
        if (FILE* file = platform::OpenFile(path, "r")) {
            std::fclose(file);
            return true;
        }
    return false;
}

void MakeDisplayName(const CrewMember& member, char* out, size_t size) {
    // The receiver splits the name at its first "-", so a "-" inside the code would make
    // the code part of the member's name.
    if (member.functionCode[0] != '\0') {
        char code[kCrewCodeChars + 1];
        WriteFunctionCode(member.functionCode, code, sizeof code);
        platform::FormatText(out, size, "%s-%s", code, member.name);
    } else {
        platform::CopyText(out, size, member.name);
    }
}

void MakeTransferVesselName(const char* destination, char* name, size_t size) {
    char cut[kCrewVesselNameChars + 1];
    platform::FormatText(cut, sizeof cut, "%s%s", kTransferVesselPrefix,
                         destination ? destination : "");
    SpacesToUnderscores(cut);
    platform::CopyText(name, size, cut);
}

MATRIX3 RotateByDoorAngles(const MATRIX3& R, const VECTOR3& a) {
    const double sx = std::sin(a.x), cx = std::cos(a.x);
    const double sy = std::sin(a.y), cy = std::cos(a.y);
    const double sz = std::sin(a.z), cz = std::cos(a.z);
    const MATRIX3 rx = _M(1, 0, 0, 0, cx, sx, 0, -sx, cx);
    const MATRIX3 ry = _M(cy, 0, sy, 0, 1, 0, -sy, 0, cy);
    const MATRIX3 rz = _M(cz, sz, 0, -sz, cz, 0, 0, 0, 1);
    return mul(mul(mul(R, rx), ry), rz);
}

void ApplyDoorRotation(const VECTOR3& angles, const MATRIX3& base, OBJHANDLE vessel) {
    VESSEL* created = oapiGetVesselInterface(vessel);
    if (!created) return;
    created->SetRotationMatrix(RotateByDoorAngles(base, angles));
}

OBJHANDLE CrewManager::DockedAtActivePort() const {
    const VESSEL* station = airlock_.station;
    const int dock = airlock_.activeDock;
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

int CrewManager::EvaCrewMember(const char* name) {
    // Emptied first, so that every refusal leaves it empty.
    lastEvaName_[0] = '\0';
    if (!Ready()) return CrewSystemError;
    if (!name || platform::BoundedLength(name, kCrewNameQueryLimit) >= kCrewNameQueryLimit)
        return NoSuchMember;
    if (memberCount_ <= 0) return NoCrewAboard;
    if (!airlockOpen_) return AirlockClosed;

    // The docked vessel's seats are checked before the member is looked for.
    if (DockedAtActivePort()) {
        const int freeSeats = GetDockedFreeSeats(airlock_.activeDock);
        if (freeSeats == 0) return TargetFull;
        if (freeSeats < 0) return TargetIncompatible;
    }

    const CrewMember* member = FindByName(name);
    if (!member) return NoSuchMember;

    char displayName[kDisplayNameChars + 1];
    MakeDisplayName(*member, displayName, sizeof displayName);

    const int spawned =
        SpawnCrewVessel(displayName, member->age, auxValue_, member->pulse,
                        static_cast<int>(member->weight), SelectCrewMesh(member->functionCode));
    switch (spawned) {
    case SpawnedEva:
    case SpawnedTransfer: {
        // The member record goes with the removal; keep it first.
        const CrewMember leaving = *member;
        RemoveCrewMember(leaving.name);
        platform::CopyText(lastEvaName_, sizeof lastEvaName_, leaving.name);
        // The sender keeps the member until someone takes him aboard.
        if (spawned == SpawnedTransfer) BeginPendingTransfer(leaving, spawnedName_);
        return spawned;
    }
    case SpawnTargetClosed:
        return TargetAirlockClosed;
    case SpawnNoTargetPoint:
        return TargetIncompatible;
    case SpawnTransferWaiting:
        return TransferWaiting;
    case SpawnFileNotWritten:
        return ExchangeFileError;
    case SpawnNoClassFile:
        return CrewClassMissing;
    default:
        // No crew vessel exists, so the member stays aboard.
        return CrewSystemError;
    }
}

int CrewManager::SpawnCrewVessel(const char* displayName, int age, int auxValue, int pulse,
                                 int weight, const char* mesh) {
    age = SentAge(age);
    auxValue = SentAuxValue(auxValue);
    pulse = SentPulse(pulse);
    spawnedName_[0] = '\0';

    VESSEL* station = airlock_.station;
    if (!station) return SpawnNoInterface;
    if (!CrewClassFileExists()) return SpawnNoClassFile;

    CrewTransferRecord record{};
    platform::FormatText(record.name, sizeof record.name, "%s%s", kEvaVesselPrefix,
                         displayName ? displayName : "");
    record.name[kTransferTextChars] = '\0';
    record.age = age;
    record.pulse = pulse;
    record.auxValue = auxValue;
    record.weight = weight;

    char baseName[kCrewVesselNameChars + 1];
    VESSELSTATUS status;
    MATRIX3 leftRotation; // of the vessel the member leaves from
    const char* exchangeFile = kEvaExchangeFile;
    OBJHANDLE docked = DockedAtActivePort();

    if (docked) {
        const VESSEL* target = oapiGetVesselInterface(docked);
        if (!target) return SpawnNoInterface;
        const DWORD points = target->AttachmentCount(false);
        if (points == 0) return SpawnNoTargetPoint;
        bool open = false, closedSeen = false;
        VECTOR3 boxLow{}, boxHigh{}, flags{};
        for (DWORD i = 0; i < points && !open; ++i) {
            ATTACHMENTHANDLE point = target->GetAttachmentHandle(false, i);
            if (!IsAirlockPoint(target, point)) continue;
            target->GetAttachmentParams(point, boxLow, boxHigh, flags);
            if (flags.x != 0)
                open = true;
            else
                closedSeen = true;
        }
        if (!open) return closedSeen ? SpawnTargetClosed : SpawnNoTargetPoint;

        // The point holds the box as xMin, xMax, yMin | yMax, zMin, zMax.
        const VECTOR3 centre =
            _V((boxLow.x + boxLow.y) / 2, (boxLow.z + boxHigh.x) / 2, (boxHigh.y + boxHigh.z) / 2);
        target->GetStatus(status);
        status.fuel = 1.0;
        status.eng_main = 0;
        status.eng_hovr = 0;
        status.status = 0;
        // Free flight: the spin is the vessel's own, never a landed record's height.
        target->GetAngularVel(status.vrot);
        target->GetRotationMatrix(leftRotation);
        target->Local2Rel(centre, status.rpos);

        MakeTransferVesselName(target->GetName(), baseName, sizeof baseName);
        // This station keeps one member in transfer at a time, until it has seen him
        // aboard elsewhere or back.
        if (pending_.active || EarlierTransferWaiting(baseName)) return SpawnTransferWaiting;
        exchangeFile = kTransferExchangeFile;
    } else {
        // A turning station throws the member out along its +z axis.
        VECTOR3 turn{};
        station->GetAngularVel(turn);
        const double push = (std::fabs(turn.x) + std::fabs(turn.y)) * kEvaPushPerTurn;
        station->GetStatus(status);
        status.fuel = 1.0;
        status.eng_main = 0;
        status.eng_hovr = 0;
        status.status = 0;
        // Free flight: the spin is the station's own, never a landed record's height.
        status.vrot = turn;
        station->GetRotationMatrix(leftRotation);
        VECTOR3 pushGlobal{};
        station->GlobalRot(_V(0, 0, push), pushGlobal);
        status.rvel = status.rvel + pushGlobal;
        station->Local2Rel(doorPosition_, status.rpos);

        platform::FormatText(baseName, sizeof baseName, "%s%s", kEvaVesselPrefix,
                             displayName ? displayName : "");
        platform::CopyText(record.mesh, sizeof record.mesh, mesh, kTransferTextChars);
    }
    SpacesToUnderscores(baseName);

    // The name is settled before anything is written, so that a refusal leaves no trace.
    char vesselName[kVesselNameBytes];
    if (!FindFreeVesselName(baseName, vesselName)) return SpawnNotCreated;
    // The transfer record names the vessel it belongs to, in the field that carries the
    // mesh of an EVA record, so that the receiver never takes another vessel's member.
    if (docked) platform::CopyText(record.mesh, sizeof record.mesh, vesselName, kTransferTextChars);

    // Without its record the crew vessel would not know whom it carries: the member
    // stays aboard.
    if (!WriteTransferRecord(exchangeFile, record)) return SpawnFileNotWritten;

    OBJHANDLE created = oapiCreateVessel(vesselName, kCrewVesselClass, status);
    if (created) platform::CopyText(spawnedName_, sizeof spawnedName_, vesselName);
    if (created) ApplyDoorRotation(doorRotation_, leftRotation, created);

    if (!docked) return created ? SpawnedEva : SpawnNotCreated;

    VESSEL* crewVessel = created ? oapiGetVesselInterface(created) : nullptr;
    if (!crewVessel) return SpawnNoTransferInterface;
    crewVessel->CreateAttachment(true, _V(age, pulse, weight), _V(0, 0, 0), _V(0, 0, 0),
                                 kCrewDataPointId, false);
    return SpawnedTransfer;
}
