// The scan for crew coming aboard a station: a crew vessel inside the airlock box, or a
// transfer vessel addressed to the station, and the member it found. The scan looks at
// every crew vessel of the simulation, so it runs only about four times per second of
// simulated time, each station with its own random phase. Every station owns its own.
#pragma once

#include "crew/AirlockPoint.h"
#include "crew/CrewTransferRecord.h"
#include "crew/CrewVessel.h"
#include "simapi/VesselInterface.h"

#include <cstdint>

constexpr int kInboundNameChars = 39;
constexpr int kInboundDefaultWeight = 60;
constexpr double kInboundScanSeconds = 0.25; // simulated time between scans

// What a scan found.
enum class ScanResult : int {
    Nothing = 0,
    AirlockEntry = 1,
    Transfer = 2,
    // A transfer vessel addressed to this station without a transfer record of its own:
    // it stays outside with its data, and is reported once.
    TransferUnread = 3,
    NoStation = -3,
};

struct InboundScan {
    double timer; // seconds of simulated time since the last scan
    OBJHANDLE foundVessel;
    int32_t foundIndex; // the vessel index where the scan found foundVessel
    // The member foundVessel carries, as the scan read him.
    char memberName[kInboundNameChars + 1];
    int32_t memberAge, memberPulse, memberWeight;
    // For a transfer vessel: its name and the transfer record it was found with.
    char foundName[kObjectNameChars + 1];
    CrewTransferRecord foundRecord;
    // The last transfer vessel reported as having no record, so that it is reported once.
    OBJHANDLE reportedTransfer;
    char unreadTransferName[kObjectNameChars + 1];

    // The values a station's scan starts with; the phase is the first timer value.
    void Reset(double phase);

    // Looks, at most every kInboundScanSeconds, for a crew vessel inside the airlock box
    // or a transfer vessel addressed to the airlock's station; sets foundVessel and the
    // member.
    ScanResult Detect(const AirlockPoint& airlock);
    // The scan of Detect once it is due, over the vessels from index `first` on: a vessel
    // that is not for this station is passed over, and so is one taken aboard in vain,
    // when the scan goes on after it.
    ScanResult ScanFrom(const AirlockPoint& airlock, int first);
};

// Defined in the header: between scans, nearly every step, this test is all of the
// station's inbound work, so it stays in the caller's code.
inline ScanResult InboundScan::Detect(const AirlockPoint& airlock) {
    timer += oapiGetSimStep();
    if (timer <= kInboundScanSeconds) return ScanResult::Nothing;
    timer = 0;
    return ScanFrom(airlock, 0);
}
