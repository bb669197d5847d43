// Crew coming aboard: a crew vessel that floats into the airlock box, or a transfer
// vessel that a docked vessel sent to this station. The scan walks every vessel of the
// simulation, so it runs only about four times per second of simulated time, each
// station with its own random phase.
#include "crew/CrewManager.h"
#include "crew/CrewTransferRecord.h"

#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int kObjectNameChars = 94;
constexpr size_t kPrefixChars = 5;       // "Vask_" or "VaskT"
constexpr size_t kInboundTextChars = 32; // what follows the prefix: code, "-", name

// Whether text begins with prefix, compared character by character: the scan asks it of
// every vessel in the simulation, and a call into the library would cost more than the
// four characters.
bool StartsWith(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix)
        if (*text != *prefix) return false;
    return true;
}

bool HasCrewVesselClass(const VESSEL* vessel) {
    const char* cls = vessel->GetClassName();
    return cls && StartsWith(cls, kCrewVesselClass);
}

// The member data a crew vessel carries on its last parent point, when that point is
// its data point.
bool ReadCrewDataPoint(const VESSEL* vessel, int32_t& age, int32_t& pulse, int32_t& weight) {
    const DWORD count = vessel->AttachmentCount(true);
    if (count == 0) return false;
    ATTACHMENTHANDLE point = vessel->GetAttachmentHandle(true, count - 1);
    const char* id = point ? vessel->GetAttachmentId(point) : nullptr;
    if (!id || std::strcmp(id, kCrewDataPointId) != 0) return false;
    VECTOR3 data{}, direction{}, rotation{};
    vessel->GetAttachmentParams(point, data, direction, rotation);
    age = CutToInt(data.x);
    pulse = CutToInt(data.y);
    weight = CutToInt(data.z);
    return true;
}

// The vessel's name, as the member's display name: "_" stands for a space.
void NameFromVessel(const VESSEL* vessel, char* out, size_t size) {
    platform::CopyText(out, size, vessel->GetName(), kInboundNameChars);
    for (char* c = out; *c; ++c)
        if (*c == '_') *c = ' ';
}

} // namespace

int32_t CutToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int CrewAirlock::DetectInboundCrew() {
    scanTimer += oapiGetSimStep();
    if (scanTimer <= kInboundScanSeconds) return ScanNothing;
    scanTimer = 0;
    return ScanForInbound();
}

// The scan itself, out of line: the step between scans, which every station takes after
// every simulation step, is then only the timer.
[[gnu::noinline]] int CrewAirlock::ScanForInbound() {
    if (open != 1) return ScanNothing;
    if (!station || !stationHandle) return ScanNoStation;
    // A full station leaves everyone outside, and a transfer file unread, until a seat
    // is free; the member is not lost at the door.
    if (freeSeats <= 0) return ScanNothing;

    inboundVessel = nullptr;
    const int count = oapiGetVesselCount();
    for (int i = 0; i < count; ++i) {
        OBJHANDLE handle = oapiGetVesselByIndex(i);
        if (!handle || handle == stationHandle) continue;
        const VESSEL* vessel = oapiGetVesselInterface(handle);
        if (!vessel || !HasCrewVesselClass(vessel) || vessel->AttachmentCount(true) < 2) continue;

        char objectName[kObjectNameChars + 1];
        oapiGetObjectName(handle, objectName, sizeof objectName);
        objectName[kObjectNameChars] = '\0';

        if (std::strncmp(objectName, kTransferVesselPrefix, kPrefixChars) == 0) {
            // The first transfer vessel ends the scan, whoever it is addressed to.
            const char* ownName = station->GetName();
            if (!ownName || std::strcmp(objectName + kPrefixChars, ownName) != 0)
                return ScanNothing;
            CrewTransferRecord record;
            const bool haveRecord = ReadTransferRecord(kTransferExchangeFile, record);
            platform::RemoveFile(kTransferExchangeFile);
            if (haveRecord) {
                platform::CopyText(inboundName, sizeof inboundName, record.name, kInboundNameChars);
                inboundAge = record.age;
                inboundPulse = record.pulse;
                inboundWeight = record.weight;
            } else {
                // Without the file the vessel itself carries the member.
                if (!ReadCrewDataPoint(vessel, inboundAge, inboundPulse, inboundWeight))
                    return ScanNothing;
                NameFromVessel(vessel, inboundName, sizeof inboundName);
            }
            inboundVessel = handle;
            return ScanTransfer;
        }

        int32_t age = 0, pulse = 0, weight = 0;
        if (!ReadCrewDataPoint(vessel, age, pulse, weight)) continue;
        inboundAge = age;
        inboundPulse = pulse;
        inboundWeight = weight;
        NameFromVessel(vessel, inboundName, sizeof inboundName);

        // Both positions through the station's frame, so the difference is in it.
        VECTOR3 vesselGlobal{}, stationGlobal{}, vesselLocal{}, stationLocal{};
        oapiGetGlobalPos(handle, &vesselGlobal);
        oapiGetGlobalPos(stationHandle, &stationGlobal);
        station->Global2Local(vesselGlobal, vesselLocal);
        station->Global2Local(stationGlobal, stationLocal);
        const VECTOR3 p = vesselLocal - stationLocal;
        if (xMin < p.x && p.x < xMax && yMin < p.y && p.y < yMax && zMin < p.z && p.z < zMax) {
            inboundVessel = handle;
            return ScanAirlockEntry;
        }
    }
    return ScanNothing;
}

int CrewManager::ProcessInboundCrew() {
    if (!Ready()) return InboundNotReady;
    if (!airlockOpen_) return InboundNone;
    const int found = airlock_.DetectInboundCrew();
    if (found <= 0) return InboundNone;
    return TakeInboundAboard(found);
}

// Out of line for the same reason as the scan: most steps find nobody.
[[gnu::noinline]] int CrewManager::TakeInboundAboard(int found) {
    // After the prefix: "code-name", or the name alone.
    char text[kInboundTextChars + 1];
    const size_t nameLength = platform::BoundedLength(airlock_.inboundName, kInboundNameChars + 1);
    platform::CopyText(text, sizeof text,
                       nameLength > kPrefixChars ? airlock_.inboundName + kPrefixChars : "",
                       kInboundTextChars);
    char code[kInboundTextChars + 1] = "";
    char name[kCrewNameChars + 1];
    if (char* dash = std::strchr(text, '-')) {
        *dash = '\0';
        platform::CopyText(code, sizeof code, text);
        platform::CopyText(name, sizeof name, dash + 1, kCrewNameChars);
    } else {
        platform::CopyText(name, sizeof name, text, kCrewNameChars);
    }

    OBJHANDLE vessel = airlock_.inboundVessel;
    if (!vessel) return InboundNone;

    // The member is added before his vessel goes, so that a refusal leaves him outside
    // rather than nowhere.
    if (!AddCrewMember(name, airlock_.inboundAge, airlock_.inboundPulse, airlock_.inboundWeight,
                       code))
        return InboundNone;

    // The user may have been flying the crew vessel that came in through the airlock.
    if (found == ScanAirlockEntry) oapiSetFocusObject(stationHandle_);
    oapiDeleteVessel(vessel);
    airlock_.inboundVessel = nullptr;

    // The name as the roster keeps it, so that the queries by name find the member.
    platform::CopyText(lastEnteredName_, sizeof lastEnteredName_, name);
    SanitizeCrewName(lastEnteredName_);
    return found == ScanTransfer ? InboundTransferred : InboundEntered;
}
