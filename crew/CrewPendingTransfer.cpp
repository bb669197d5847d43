// A member in transfer, as his sender keeps him: until a receiver takes him aboard, or,
// when none has after kTransferReturnSeconds, until he comes back aboard the sender. The
// transfer record in the exchange file is the token: a receiver takes the member only
// with it, and removes it and his vessel as he comes aboard. So the sender takes him back
// while the record is still there, or when his vessel still carries him at two looks
// without it (a vessel deleted in a frame goes only at the frame's end). The sender saves
// the member in a "VASKSENT" line, so that a scenario saved during the transfer knows
// his name again.
#include "crew/CrewLine.h"
#include "crew/CrewManager.h"
#include "crew/CrewTransferRecord.h"
#include "crew/CrewVessel.h"
#include "crew/InboundCandidates.h"
#include "crew/InboundScan.h"
#include "crew/PendingTransfer.h"

#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <cstring>

namespace {

constexpr size_t kLineChars = 400;
// Seconds between two tries when the member cannot come back yet (no free seat).
constexpr double kRetrySeconds = 1.0;

bool SameRecord(const CrewTransferRecord& a, const CrewTransferRecord& b) {
    return std::strcmp(a.name, b.name) == 0 && std::strcmp(a.mesh, b.mesh) == 0 && a.age == b.age &&
           a.pulse == b.pulse && a.weight == b.weight;
}

// oapiGetObjectByName takes the name as a writable text.
OBJHANDLE VesselNamed(const char* name) {
    char copy[kCrewVesselNameChars + 1];
    platform::CopyText(copy, sizeof copy, name);
    return oapiGetObjectByName(copy);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

CrewTransferRecord CrewManager::PendingRecord() const {
    const CrewMember& member = pending_.member;
    char displayName[kTransferTextBytes];
    MakeDisplayName(member, displayName, sizeof displayName);
    CrewTransferRecord record = MakeCrewVesselRecord(displayName, member.age, member.pulse,
                                                     auxValue_, static_cast<int>(member.weight));
    platform::CopyText(record.mesh, sizeof record.mesh, pending_.vesselName, kTransferTextChars);
    return record;
}

void CrewManager::BeginPendingTransfer(const CrewMember& member, const char* vesselName) {
    pending_ = PendingTransfer{};
    pending_.active = true;
    pending_.member = member;
    platform::CopyText(pending_.vesselName, sizeof pending_.vesselName, vesselName);
}

PendingResult CrewManager::AdvancePendingTransfer(double stepSeconds) {
    if (!pending_.active) return PendingResult::None;
    pending_.waitedSeconds += stepSeconds;
    pending_.sinceLookSeconds += stepSeconds;
    // Looked at about as often as the receivers scan: whether his vessel is still out,
    // and, once it has gone or his wait is over, whether his record went with him.
    if (!(pending_.sinceLookSeconds > kInboundScanSeconds)) return PendingResult::None;
    pending_.sinceLookSeconds = 0;
    if (VesselNamed(pending_.vesselName) && !(pending_.waitedSeconds >= kTransferReturnSeconds))
        return PendingResult::None;
    return SettlePendingTransfer();
}

bool CrewManager::PendingRecordThere() const {
    CrewTransferRecord onDisk;
    return ReadTransferRecord(kTransferExchangeFile, onDisk) && SameRecord(onDisk, PendingRecord());
}

PendingResult CrewManager::SettlePendingTransfer() {
    const CrewTransferRecord sent = PendingRecord();
    CrewTransferRecord onDisk;
    const bool read = ReadTransferRecord(kTransferExchangeFile, onDisk);
    const bool recordThere = read && SameRecord(onDisk, sent);
    // A record of another member for a vessel of the same name: a later transfer of a
    // station whose name is alike made that vessel after his went aboard with his record.
    const bool othersVessel = read && !recordThere && std::strcmp(onDisk.mesh, sent.mesh) == 0;

    OBJHANDLE vessel = VesselNamed(pending_.vesselName);
    const VESSEL* crewVessel = vessel ? oapiGetVesselInterface(vessel) : nullptr;
    const char* cls = crewVessel ? crewVessel->GetClassName() : nullptr;
    int32_t age = 0, pulse = 0, weight = 0;
    // A vessel taken this step is still listed until the frame ends, and is no longer his.
    const bool carriesHim =
        cls && std::strncmp(cls, kCrewVesselClass, std::strlen(kCrewVesselClass)) == 0 &&
        !InboundCandidates::TakenThisStep(vessel) &&
        ReadCrewDataPoint(crewVessel, age, pulse, weight) && age == sent.age &&
        pulse == sent.pulse && weight == sent.weight;

    if (!recordThere) {
        // His record and his vessel went with him to his receiver.
        if (!carriesHim || othersVessel) {
            pending_ = PendingTransfer{};
            return PendingResult::Arrived;
        }
        // Nobody can take him without his record; seen so twice, he is not being taken.
        if (!pending_.seenWithoutRecord) {
            pending_.seenWithoutRecord = true;
            return PendingResult::None;
        }
    }
    // Nobody took him. He waits outside until a seat is free and the record is used up,
    // so that no receiver can take him after he is back.
    if (memberCount_ >= maxSeats_ || (carriesHim && !InboundCandidates::CanNoteTaken()) ||
        (recordThere && platform::RemoveFile(kTransferExchangeFile) != 0)) {
        pending_.waitedSeconds = kTransferReturnSeconds - kRetrySeconds;
        return PendingResult::None;
    }
    const CrewMember& member = pending_.member;
    AddCrewMember(member.name, member.age, member.pulse, static_cast<int>(member.weight),
                  member.functionCode);
    // His vessel stays in the vessel list until the frame ends: the scans pass it over.
    if (carriesHim) {
        oapiDeleteVessel(vessel);
        InboundCandidates::NoteTaken(vessel);
    }
    platform::CopyText(lastReturnedName_, sizeof lastReturnedName_, member.name);
    pending_ = PendingTransfer{};
    return PendingResult::Returned;
}

void CrewManager::SavePendingTransfer(FILEHANDLE scn) const {
    if (!pending_.active || !scn) return;
    // A member whose vessel and record are both gone has come aboard elsewhere. (A save
    // comes between frames, when the vessels deleted in a frame are gone.)
    if (!VesselNamed(pending_.vesselName) && !PendingRecordThere()) return;
    const CrewMember& member = pending_.member;
    char code[kCrewCodeChars + 1];
    WriteFunctionCode(member.functionCode, code, sizeof code);
    char value[160];
    platform::FormatText(value, sizeof value, "%s %s-%s-%i-%i-%i", pending_.vesselName, code,
                         member.name, static_cast<int>(member.age), static_cast<int>(member.pulse),
                         static_cast<int>(member.weight));
    // The vessel name holds no blank; in the member's part a blank is written as "_".
    SpacesToUnderscores(value + std::strlen(pending_.vesselName) + 1);
    char key[kCrewLineKeyChars + 1];
    platform::CopyText(key, sizeof key, kPendingTransferKey);
    oapiWriteScenario_string(scn, key, value);
}

// "VASKSENT vessel code-name-age-pulse-weight". Reading the line changes no file: the
// record is put back before the first step (RestorePendingRecord).
bool CrewManager::LoadPendingTransferLine(const char* line) {
    if (pending_.active) return false; // one transfer at a time
    const char* p = line + kCrewLineKeyChars;
    while (IsBlank(*p))
        ++p;
    char vesselName[kCrewVesselNameChars + 1];
    size_t n = 0;
    while (p[n] != '\0' && !IsBlank(p[n]) && n < kCrewVesselNameChars) {
        vesselName[n] = p[n];
        ++n;
    }
    vesselName[n] = '\0';
    if (n == 0 || (p[n] != '\0' && !IsBlank(p[n])) ||
        std::strncmp(vesselName, kTransferVesselPrefix, std::strlen(kTransferVesselPrefix)) != 0)
        return false;

    // The member's part reads as a crew line's value.
    char crewLine[kLineChars + 1];
    platform::FormatText(crewLine, sizeof crewLine, "%s%s", kCrewScenarioKey, p + n);
    // A dead member in transfer comes back as he left, unlike a dead one aboard.
    CrewMember member;
    const CrewLineFault fault = ReadCrewLine(crewLine, member);
    if (fault != CrewLineFault::None &&
        !(fault == CrewLineFault::PulseOutOfRange && member.pulse == 0))
        return false;

    BeginPendingTransfer(member, vesselName);
    pending_.recordToRestore = true;
    return true;
}

// A record for another vessel is left alone; the member then comes back when his wait
// is over.
void CrewManager::RestorePendingRecord() {
    if (!pending_.active || !pending_.recordToRestore) return;
    pending_.recordToRestore = false;
    const CrewTransferRecord ours = PendingRecord();
    CrewTransferRecord onDisk;
    const bool read = ReadTransferRecord(kTransferExchangeFile, onDisk);
    if (!read || (std::strcmp(onDisk.mesh, pending_.vesselName) == 0 && !SameRecord(onDisk, ours)))
        WriteTransferRecord(kTransferExchangeFile, ours);
}
