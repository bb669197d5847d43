// The inbound scan: the crew vessels are found by one walk of the vessel list per step
// for all stations (crew/InboundCandidates.h); each station then looks at them for one
// inside its airlock box or addressed to it.
#include "crew/InboundScan.h"

#include "crew/CrewLine.h"
#include "crew/CrewTransferRecord.h"
#include "crew/InboundCandidates.h"

#include "platform/BoundedText.h"

#include <cstring>

namespace {

// Whether the point p of the station's frame lies in the box grown by `margin` on every
// side, by the scan's strict comparisons.
bool InBox(const AirlockPoint& a, const VECTOR3& p, double margin) {
    return a.xMin - margin < p.x && p.x < a.xMax + margin && a.yMin - margin < p.y &&
           p.y < a.yMax + margin && a.zMin - margin < p.z && p.z < a.zMax + margin;
}

// Where the vessel lies in the station's frame: both positions through that frame, so
// the difference is in it.
VECTOR3 InStationFrame(const AirlockPoint& a, OBJHANDLE handle) {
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
    UnderscoresToSpaces(out);
}

} // namespace

void InboundScan::Reset(double phase) {
    timer = phase;
    foundVessel = nullptr;
    foundIndex = -1;
    reportedTransfer = nullptr;
    unreadTransferName[0] = '\0';
    memberName[0] = '\0';
    memberAge = 0;
    memberPulse = 0;
    memberWeight = kInboundDefaultWeight;
    foundName[0] = '\0';
    foundRecord = CrewTransferRecord{};
}

ScanResult InboundScan::ScanFrom(const AirlockPoint& airlock, int first) {
    if (!airlock.open) return ScanResult::Nothing;
    const VESSEL* station = airlock.station;
    OBJHANDLE stationHandle = airlock.stationHandle;
    if (!station || !stationHandle) return ScanResult::NoStation;
    // A full station leaves everyone outside, and a transfer file unread, until a seat
    // is free; the member is not lost at the door.
    if (airlock.freeSeats <= 0) return ScanResult::Nothing;

    foundVessel = nullptr;
    foundIndex = -1;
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

        if (std::strncmp(objectName, kTransferVesselPrefix, kCrewVesselPrefixChars) == 0) {
            // A transfer vessel addressed to another station is passed over.
            const char* ownName = station->GetName();
            if (!ownName) continue;
            if (ownTransferName[0] == '\0')
                MakeTransferVesselName(ownName, ownTransferName, sizeof ownTransferName);
            if (std::strcmp(objectName, ownTransferName) != 0) continue;
            // Two stations whose names are alike as far as a vessel name holds them are
            // both addressed: the one it was sent to has it in its airlock box.
            if (!InBox(airlock, InStationFrame(airlock, handle), kTransferBoxMargin)) continue;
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
            platform::CopyText(memberName, sizeof memberName, record.name, kInboundNameChars);
            memberAge = record.age;
            memberPulse = record.pulse;
            memberWeight = record.weight;
            platform::CopyText(foundName, sizeof foundName, objectName);
            foundRecord = record;
            foundVessel = handle;
            foundIndex = i;
            return ScanResult::Transfer;
        }

        int32_t age = 0, pulse = 0, weight = 0;
        if (!ReadCrewDataPoint(vessel, age, pulse, weight)) continue;

        if (InBox(airlock, InStationFrame(airlock, handle), 0)) {
            memberAge = age;
            memberPulse = pulse;
            memberWeight = weight;
            NameFromVessel(vessel, memberName, sizeof memberName);
            foundVessel = handle;
            foundIndex = i;
            return ScanResult::AirlockEntry;
        }
    }
    if (unread) {
        reportedTransfer = unread;
        platform::CopyText(unreadTransferName, sizeof unreadTransferName, unreadName);
        return ScanResult::TransferUnread;
    }
    return ScanResult::Nothing;
}
