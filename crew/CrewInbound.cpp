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

// Whether the point p of the station's frame lies in the box grown by `margin` on every
// side, by the scan's strict comparisons.
bool InBox(const CrewAirlock& a, const VECTOR3& p, double margin) {
    return a.xMin - margin < p.x && p.x < a.xMax + margin && a.yMin - margin < p.y &&
           p.y < a.yMax + margin && a.zMin - margin < p.z && p.z < a.zMax + margin;
}

// Where the vessel lies in the station's frame: both positions through that frame, so
// the difference is in it.
VECTOR3 InStationFrame(const CrewAirlock& a, OBJHANDLE handle) {
    VECTOR3 vesselGlobal{}, stationGlobal{}, vesselLocal{}, stationLocal{};
    oapiGetGlobalPos(handle, &vesselGlobal);
    oapiGetGlobalPos(a.stationHandle, &stationGlobal);
    a.station->Global2Local(vesselGlobal, vesselLocal);
    a.station->Global2Local(stationGlobal, stationLocal);
    return vesselLocal - stationLocal;
}

// A transfer vessel is set at the centre of its receiver's airlock box. The margin keeps
// it there for a box of no size along an axis, and for a receiver that turns a little
// before its scan.
constexpr double kTransferBoxMargin = 1.0; // m

} // namespace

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

namespace {

// Whether a transfer record belongs to the transfer vessel of this name: the vessel's
// data point shows the record's member, and the record names the vessel (a sender that
// names none leaves the field empty). A record left from a later run of the same
// scenario names the same vessel, but another member.
bool RecordIsFor(const CrewTransferRecord& record, const VESSEL* vessel, const char* vesselName) {
    int32_t age = 0, pulse = 0, weight = 0;
    if (!ReadCrewDataPoint(vessel, age, pulse, weight)) return false;
    if (age != record.age || pulse != record.pulse || weight != record.weight) return false;
    return record.mesh[0] == '\0' || std::strcmp(record.mesh, vesselName) == 0;
}

// The vessel's name, as the member's display name: "_" stands for a space, and a "."
// with the number that made a taken name free is left out (a name holds no ".").
void NameFromVessel(const VESSEL* vessel, char* out, size_t size) {
    platform::CopyText(out, size, vessel->GetName(), kInboundNameChars);
    if (char* dot = std::strrchr(out, '.')) {
        const char* digit = dot + 1;
        while (*digit >= '0' && *digit <= '9')
            ++digit;
        if (*digit == '\0') *dot = '\0';
    }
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
            // Two stations whose names are alike as far as a vessel name holds them are
            // both addressed: the one it was sent to has it in its airlock box.
            if (!InBox(*this, InStationFrame(*this, handle), kTransferBoxMargin)) continue;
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

        if (InBox(*this, InStationFrame(*this, handle), 0)) {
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
    // The record is used up before the member comes aboard, and he comes aboard only when
    // it is: a record left behind would let his sender take him back as well.
    if (found == ScanTransfer && (name[0] == '\0' || memberCount_ >= maxSeats_ ||
                                  platform::RemoveFile(kTransferExchangeFile) != 0))
        return InboundNone;
    // The member is added before his vessel goes, so that a refusal leaves him outside
    // rather than nowhere.
    if (!AddCrewMember(name, airlock_.inboundAge, airlock_.inboundPulse, airlock_.inboundWeight,
                       code))
        return InboundNone;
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
