// A member in transfer as his sender keeps him until the receiver takes him aboard or he
// comes back: his record, the transfer vessel's name and how long he has been waiting.
#pragma once

#include "crew/CrewMember.h"
#include "crew/CrewTransferRecord.h"
#include "crew/CrewVessel.h"

#include <cstdint>

// A transfer that no station takes aboard in this long (seconds of simulated time), and
// in no fewer than kTransferReturnSteps steps, comes back. A receiver with a crew system
// scans about four times a second, and in every step once a step is longer than that:
// either way every one that would take the member has had some forty chances, at any
// time acceleration.
constexpr double kTransferReturnSeconds = 10.0;
constexpr int kTransferReturnSteps = 40;

struct PendingTransfer {
    bool active;
    char vesselName[kCrewVesselNameChars + 1];
    CrewMember member;
    CrewTransferRecord record; // as written into the exchange file
    double waitedSeconds;
    int32_t waitedSteps;
    double sinceLookSeconds; // since the sender last looked for his vessel
    // His vessel was seen carrying him without his record at the last look.
    bool seenWithoutRecord;
    // Loaded from a scenario, his record is yet to be put back (RestorePendingRecord).
    bool recordToRestore;
    // A station of this module took him aboard at simulation time takenAt; he is there
    // for good once that step's frame has ended with the station still in the simulation.
    bool taken;
    const void* takenBy; // that station's crew manager, while it may still go
    double takenAt;
    // The station that took him went at the end of that same frame: he comes back.
    bool handedBack;
};
