// A member in transfer as his sender keeps him until the receiver takes him aboard or he
// comes back: his record, the transfer vessel's name and how long he has been waiting.
#pragma once

#include "crew/CrewMember.h"
#include "crew/CrewVessel.h"

// A transfer that no station takes aboard in this long (seconds of simulated time) comes
// back: a receiver with a crew system scans about four times a second, so by then every
// one that would take the member has had forty chances.
constexpr double kTransferReturnSeconds = 10.0;

struct PendingTransfer {
    bool active;
    char vesselName[kCrewVesselNameChars + 1];
    CrewMember member;
    double waitedSeconds;
    double sinceLookSeconds; // since the sender last looked for his vessel
    // His vessel was seen carrying him without his record at the last look.
    bool seenWithoutRecord;
    // Loaded from a scenario, his record is yet to be put back (RestorePendingRecord).
    bool recordToRestore;
};
