// Crew coming aboard: a crew vessel that floats into the airlock box, or a transfer
// vessel that a docked vessel sent to this station. The scan looks at every crew vessel
// of the simulation, so it runs only about four times per second of simulated time, each
// station with its own random phase; the crew vessels are found by one walk of the
// vessel list per step for all stations (crew/InboundCandidates.h).
#include "crew/CrewManager.h"
#include "crew/CrewTransferRecord.h"
#include "crew/InboundCandidates.h"

#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr size_t kPrefixChars = 5;       // "Vask_" or "VaskT"
constexpr size_t kInboundTextChars = 32; // what follows the prefix: code, "-", name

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

// Whether a transfer record belongs to the transfer vessel of this name. A record names
// its vessel; one from a sender that names none is taken for the vessel whose data point
// shows the same member.
bool RecordIsFor(const CrewTransferRecord& record, const VESSEL* vessel, const char* vesselName) {
    if (record.mesh[0] != '\0') return std::strcmp(record.mesh, vesselName) == 0;
    int32_t age = 0, pulse = 0, weight = 0;
    if (!ReadCrewDataPoint(vessel, age, pulse, weight)) return true;
    return age == record.age && pulse == record.pulse && weight == record.weight;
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
    return ScanForInbound(0);
}

// The scan itself, from the vessel at index `first` on.
int CrewAirlock::ScanForInbound(int first) {
    if (open != 1) return ScanNothing;
    if (!station || !stationHandle) return ScanNoStation;
    // A full station leaves everyone outside, and a transfer file unread, until a seat
    // is free; the member is not lost at the door.
    if (freeSeats <= 0) return ScanNothing;

    inboundVessel = nullptr;
    inboundIndex = -1;
    // The name of the transfer vessels addressed to this station, made when one is seen.
    char ownTransferName[kCrewVesselNameChars + 1] = "";
    OBJHANDLE unread = nullptr;
    char unreadName[kObjectNameChars + 1] = "";
    // Only the crew vessels, from the list that the first scan of this step made for
    // every station.
    const InboundCandidates& crewVessels = InboundCandidates::ForThisStep();
    for (InboundCandidates::Cursor c = crewVessels.From(first); c.Next();) {
        const int i = c.Index();
        OBJHANDLE handle = c.Handle();
        if (handle == stationHandle) continue;
        const VESSEL* vessel = c.Vessel();
        if (vessel->AttachmentCount(true) < 2) continue;

        char objectName[kObjectNameChars + 1];
        oapiGetObjectName(handle, objectName, sizeof objectName);
        objectName[kObjectNameChars] = '\0';

        if (std::strncmp(objectName, kTransferVesselPrefix, kPrefixChars) == 0) {
            // A transfer vessel addressed to another station is passed over.
            const char* ownName = station->GetName();
            if (!ownName) continue;
            if (ownTransferName[0] == '\0')
                MakeTransferVesselName(ownName, ownTransferName, sizeof ownTransferName);
            if (std::strcmp(objectName, ownTransferName) != 0) continue;
            // Without its own record the member is not known: the vessel stays outside
            // with its data rather than bring aboard someone made up.
            CrewTransferRecord record;
            if (!ReadTransferRecord(kTransferExchangeFile, record) ||
                !RecordIsFor(record, vessel, objectName)) {
                if (!unread && handle != reportedTransfer) {
                    unread = handle;
                    platform::CopyText(unreadName, sizeof unreadName, objectName);
                }
                continue;
            }
            platform::CopyText(inboundName, sizeof inboundName, record.name, kInboundNameChars);
            inboundAge = record.age;
            inboundPulse = record.pulse;
            inboundWeight = record.weight;
            inboundVessel = handle;
            inboundIndex = i;
            return ScanTransfer;
        }

        int32_t age = 0, pulse = 0, weight = 0;
        if (!ReadCrewDataPoint(vessel, age, pulse, weight)) continue;

        // Both positions through the station's frame, so the difference is in it.
        VECTOR3 vesselGlobal{}, stationGlobal{}, vesselLocal{}, stationLocal{};
        oapiGetGlobalPos(handle, &vesselGlobal);
        oapiGetGlobalPos(stationHandle, &stationGlobal);
        station->Global2Local(vesselGlobal, vesselLocal);
        station->Global2Local(stationGlobal, stationLocal);
        const VECTOR3 p = vesselLocal - stationLocal;
        if (xMin < p.x && p.x < xMax && yMin < p.y && p.y < yMax && zMin < p.z && p.z < zMax) {
            inboundAge = age;
            inboundPulse = pulse;
            inboundWeight = weight;
            NameFromVessel(vessel, inboundName, sizeof inboundName);
            inboundVessel = handle;
            inboundIndex = i;
            return ScanAirlockEntry;
        }
    }
    if (unread) {
        reportedTransfer = unread;
        platform::CopyText(unreadTransferName, sizeof unreadTransferName, unreadName);
        return ScanTransferUnread;
    }
    return ScanNothing;
}

int CrewManager::ProcessInboundCrew() {
    if (!Ready()) return InboundNotReady;
    if (!airlockOpen_) return InboundNone;
    int found = airlock_.DetectInboundCrew();
    // A vessel the roster refuses stays outside, and the scan goes on behind it, so that
    // it holds back no one else.
    while (found > 0) {
        if (found == ScanTransferUnread) return InboundTransferUnread;
        const int taken = TakeInboundAboard(found);
        if (taken != InboundNone) return taken;
        found = airlock_.ScanForInbound(airlock_.inboundIndex + 1);
    }
    return InboundNone;
}

int CrewManager::TakeInboundAboard(int found) {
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

    // The vessel stays in the vessel list until the frame ends, and every other scan of
    // this step must pass it over; without room to note that, it waits a step.
    if (!InboundCandidates::CanNoteTaken()) return InboundNone;
    // The member is added before his vessel goes, so that a refusal leaves him outside
    // rather than nowhere.
    if (!AddCrewMember(name, airlock_.inboundAge, airlock_.inboundPulse, airlock_.inboundWeight,
                       code))
        return InboundNone;

    // The record is used up only now that its member is aboard.
    if (found == ScanTransfer) platform::RemoveFile(kTransferExchangeFile);
    // The user may have been flying the crew vessel that came in through the airlock.
    if (found == ScanAirlockEntry) oapiSetFocusObject(stationHandle_);
    oapiDeleteVessel(vessel);
    InboundCandidates::NoteTaken(vessel);
    airlock_.inboundVessel = nullptr;

    // The name as the roster keeps it, so that the queries by name find the member.
    platform::CopyText(lastEnteredName_, sizeof lastEnteredName_, name);
    SanitizeCrewName(lastEnteredName_);
    return found == ScanTransfer ? InboundTransferred : InboundEntered;
}
